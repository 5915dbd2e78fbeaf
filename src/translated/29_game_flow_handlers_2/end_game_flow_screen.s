| The common exit of the game-flow screens: two sound commands, the phase byte cleared, the
| match counters added to the totals, raster and player-slot tasks parked, palettes faded back,
| and a deferred removal of every task of priority $5000-$9FFF; the caller stores the next step.

        .section .at_00D2CC,"ax"
at_00D2CC:                                      | add_match_totals
        btst    #0,36(%a4)                      | side 1 in the side byte?
        beq.w   at_00D2DA
        bsr.w   0xd2ea                          | add_side_1_totals
at_00D2DA:
        btst    #1,36(%a4)                      | side 2?
        beq.w   at_00D2E8
        bsr.w   0xd33a                          | add_side_2_totals
at_00D2E8:
        rts
|@ decode 00D2CC "BTST #0,$24(A4)" 16
|@ decode 00D2D2 "BEQ.W $00D2DA"
|@ cycles 00D2D2 10 t
|@ cycles 00D2D2 12 n
|@ decode 00D2D6 "BSR.W $00D2EA" 18
|@ chosen 00D2D6 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ decode 00D2DA "BTST #1,$24(A4)" 16
|@ decode 00D2E0 "BEQ.W $00D2E8"
|@ decode 00D2E4 "BSR.W $00D33A" 18
|@ chosen 00D2E4 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ decode 00D2E8 "RTS" 16
|@ path 00D2CC t t to exit = 68 5               | no side marked
|@ path 00D2CC n to exit = 46 3
|@ path 00D2DA n to exit = 46 3

        .section .at_00D38A,"ax"
at_00D38A:                                      | end_game_flow_screen
        move.w  #6,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00D394:
        move.w  #7,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00D39E:
        clr.b   -0x2986(%a5)                    | scene_phase
        bsr.w   0xd2cc                          | add_match_totals
at_00D3A6:
        bsr.w   0xe164                          | reset_raster_effects
at_00D3AA:
        bsr.w   0xe118                          | park_player_slot_tasks
at_00D3AE:
        bsr.w   0xe1ea                          | fade_to_base_palettes
at_00D3B2:
        clr.w   8(%a5)                          | flow_state_word
        move.w  #0x5000,%d0                     | removal band: $5000 ...
        move.w  #0x9fff,%d1                     | ... to $9FFF
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00D3C4:
        rts
|@ decode 00D38A "MOVE.W #$0006,D0" 8
|@ decode 00D38E "JSR $75302.L" 20
|@ decode 00D394 "MOVE.W #$0007,D0" 8
|@ decode 00D398 "JSR $75302.L" 20
|@ decode 00D39E "CLR.B -$2986(A5)" 16
|@ decode 00D3A2 "BSR.W $00D2CC" 18
|@ decode 00D3A6 "BSR.W $00E164" 18
|@ decode 00D3AA "BSR.W $00E118" 18
|@ decode 00D3AE "BSR.W $00E1EA" 18
|@ chosen 00D3A2 16 : BSR.W rather than JSR (d16,PC), same length and time
|@ decode 00D3B2 "CLR.W $8(A5)" 16
|@ decode 00D3B6 "MOVE.W #$5000,D0" 8
|@ decode 00D3BA "MOVE.W #$9FFF,D1" 8
|@ decode 00D3BE "JSR $1362.L" 20
|@ decode 00D3C4 "RTS" 16
|@ path 00D38A to exit = 28 2
|@ path 00D394 to exit = 28 2
|@ path 00D39E to exit = 34 2
|@ path 00D3A6 to exit = 18 1
|@ path 00D3AA to exit = 18 1
|@ path 00D3AE to exit = 18 1
|@ path 00D3B2 to exit = 52 4
|@ path 00D3C4 to exit = 16 1
| The JSR's address word taken as code: ORI.B #$62,D0, then the return.
|@ inside 00D3C0 00D3BE
|@ decode 00D3C0 "ORI.B #$62,D0" 8
|@ path 00D3C0 to exit = 24 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00D2CE 1 ignored : the unused high byte of the bit number word
|@ chosen 00D2DC 1 ignored : the unused high byte of the bit number word
