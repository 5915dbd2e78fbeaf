| The master of scene set 33, its opening (created by start_scene_sets_32_34 with priority
| $8000): the palette set and four backdrop pieces, palette 0 and $76 claimed; the fighter of the
| side in play with its palette and $A6/$A7 claimed and the departing figure; the raster slot
| latch; the opening palettes by sequence 6 with sound $37 and a 60-turn wait; the first message
| (set 5), hurried by a button; a 60-turn hold or a button; phase 3 with palette 0 by sequence 5;
| and, once the departing figure has reported -3 in +130, the message box cleared.
| Globals (from A5 = $108000): screen_state $1041D9, screen_state_request $1041D8,
| scene_exit_code $1056A6, match_player_sides $1041D6, side_fighter_index_1/2 $10561C/$10561E,
| fighter_flags_init_1/2 $105624/$105625, scene_fighter_index $10569A, scene_fighter_flags
| $10569E, display_slot_mask $1051E2, display_slot_mask_latched $1051E3.
| ROM tables: fighter palettes $025872, palette words $02589E, first messages $024842.
| Services: load_palette_set $00FB44, create_task $00126E, claim_palette_slot $072EFE,
| start_palette_sequence $072EBE, queue_sound_command $075302, start_screen_message $022BCC,
| step_screen_message $022B1E, queue_fill_blank $001A00, hurry_screen_message $0258D4,
| poll_scene_buttons $0258C8; first handlers $022D1A, $022D3C, $022D5E, $022D80, $024C96.

        .section .at_024662,"ax"
at_024662:                                      | set33_master_start
        jsr     0xfb44.l                        | load_palette_set
at_024668:
        lea     0x22d1a-0x2466a(%pc),%a6        | scene_piece_constructor_a
        nop
        move.w  #0x9ff1,%d7
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l                        | create_task, not tested
at_02467A:
        lea     0x22d3c-0x2467c(%pc),%a6        | scene_piece_constructor_b
        nop
        move.w  #0x9ff2,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_02468C:
        lea     0x22d5e-0x2468e(%pc),%a6        | scene_piece_constructor_c
        nop
        move.w  #0x9ff3,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_02469E:
        lea     0x22d80-0x246a0(%pc),%a6        | scene_piece_constructor_d
        nop
        move.w  #0x9ff4,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_0246B0:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.w  #0,128(%a4)                     | phase 0
        move.w  #0,%d1                          | palette 0
at_0246C6:
        move.w  #0,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_0246D0:
        move.w  #0x76,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l
at_0246DE:
        clr.b   -0x295a(%a5)                    | scene_exit_code, high byte only
        move.l  #0x246ea,(%a4)                  | set33_master_fighter_palettes, next turn
        rts
at_0246EA:                                      | set33_master_fighter_palettes
        move.w  -0x29e4(%a5),%d0                | side_fighter_index_1
        move.b  -0x29dc(%a5),%d1                | fighter_flags_init_1
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides
        beq.w   side_chosen
at_0246FC:
        move.w  -0x29e2(%a5),%d0                | side_fighter_index_2
at_024700:
        move.b  -0x29db(%a5),%d1                | fighter_flags_init_2
side_chosen:
        move.w  %d0,-0x2966(%a5)                | scene_fighter_index
        move.b  %d1,-0x2962(%a5)                | scene_fighter_flags
        lea     0x25872-0x2470e(%pc),%a0        | fighter palettes
        add.b   0(%a0,%d0.w),%d1                | low byte only
        moveq   #14,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02471C:
        move.w  #0xa6,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l
at_02472A:
        move.w  #0xa7,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l
at_024738:
        lea     0x24c96-0x2473a(%pc),%a6        | the departing figure
        nop
        move.w  #0x9010,%d7
        move.l  %a4,%d6                         | the master is the parent
        jsr     0x126e.l                        | create_task, not tested
at_02474A:
        move.l  #0x24752,(%a4)                  | set33_master_latch_display_slots, next turn
        rts
|@ words 024662 4EB9 0000 FB44 4DFA E6B0 4E71 3E3C 9FF1 7C00 4EB9 0000 126E
|@ words 02467A 4DFA E6C0 4E71 3E3C 9FF2 7C00 4EB9 0000 126E 4DFA E6D0 4E71 3E3C 9FF3 7C00 4EB9 0000 126E
|@ words 02469E 4DFA E6E0 4E71 3E3C 9FF4 7C00 4EB9 0000 126E
|@ words 0246B0 1B7C 00FB C1D9 1B7C 00FF C1D8 397C 0000 0080 323C 0000 343C 0000 4EB9 0007 2EFE
|@ words 0246D0 323C 0076 343C 000E 4EB9 0007 2EFE 422D D6A6 28BC 0002 46EA 4E75
|@ words 0246EA 302D D61C 122D D624 0C6D 0001 C1D6 6700 000A 302D D61E 122D D625 3B40 D69A 1B41 D69E
|@ words 02470C 41FA 1164 D230 0000 740E 4EB9 0007 2EFE
|@ words 02471C 323C 00A6 343C 000E 4EB9 0007 2EFE 323C 00A7 343C 000E 4EB9 0007 2EFE
|@ words 024738 4DFA 055C 4E71 3E3C 9010 2C0C 4EB9 0000 126E 28BC 0002 4752 4E75
|@ inside 024706 024704
|@ decode 024706 "ADD.L (A2)+,D3"
|@ chosen 024668 72 : the four creation steps (PC-relative A6, a NOP, MOVE.W # into D7, MOVEQ #0 into D6), which place the return points 18 bytes apart
|@ chosen 0246B0 26 : byte immediates to the A5-relative globals, MOVE.W #0 into the phase and into D1 and D2
|@ chosen 0246D0 8 : word immediates to D1 and D2
|@ chosen 0246DE 12 : CLR.B of the high byte, the handler store, RTS
|@ chosen 0246EA 28 : the side's loads as the set-32 master has them, CMPI.W and BEQ.W, the opcode of the index store (its offset is fixed by the word taken as ADD.L)
|@ chosen 024708 14 : the flag store, a PC-relative LEA and an indexed ADD.B of the palette byte, MOVEQ for the whole-register 14
|@ chosen 02471C 8 : word immediates to D1 and D2
|@ chosen 02472A 8 : word immediates to D1 and D2
|@ chosen 024738 12 : the creation step (PC-relative A6, a NOP, MOVE.W # into D7, MOVE.L A4,D6)
|@ chosen 02474A 8 : the handler store and RTS

at_024752:                                      | set33_master_latch_display_slots
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x24766,(%a4)                  | set33_master_opening_palettes, next turn
        rts
at_024766:                                      | set33_master_opening_palettes
        move.w  #1,128(%a4)                     | phase 1
        move.b  #7,-0x3e27(%a5)                 | screen_state
        moveq   #0,%d0
        moveq   #0,%d2
        move.w  -0x2966(%a5),%d1                | scene_fighter_index
        lea     0x25872-0x2477c(%pc),%a0        | fighter palettes
        move.b  0(%a0,%d1.w),%d0
        lea     0x2589e-0x24784(%pc),%a0        | fighter palette words
        add.w   %d1,%d1
        move.w  0(%a0,%d1.w),%d2
        add.b   -0x2962(%a5),%d0                | + scene_fighter_flags, low bytes only
        add.b   -0x2962(%a5),%d2
        moveq   #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02479C:
        move.w  #0xa6,%d0
        move.w  #0xb3a,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_0247AE:
        move.w  #0xa7,%d0
        move.w  #0xb3b,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_0247C0:
        move.w  #0x37,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0247CA:
        move.w  #60,22(%a4)
        move.l  #0x247d6,(%a4)                  | set33_master_wait_opening, run now
at_0247D6:                                      | set33_master_wait_opening
        subq.w  #1,22(%a4)
        bcs.w   at_0247E0
        rts
at_0247E0:
        move.l  #0x247e8,(%a4)                  | set33_master_begin_first_message, next turn
        rts
at_0247E8:                                      | set33_master_begin_first_message
        move.w  #2,128(%a4)                     | phase 2
        .word   0x6100, 0x24830-0x247f0         | bsr.w start_set33_first_message
at_0247F2:
        move.l  #0x247f8,(%a4)                  | set33_master_first_message_step, run now
at_0247F8:                                      | set33_master_first_message_step
        .word   0x6100, 0x258d4-0x247fa         | bsr.w hurry_screen_message
at_0247FC:
        .word   0x6100, 0x22b1e-0x247fe         | bsr.w step_screen_message
at_024800:
        tst.w   %d0
        bmi.s   first_message_ended
at_024804:
        rts
first_message_ended:
        move.w  #60,22(%a4)                     | the hold
        move.l  #0x24816,(%a4)                  | set33_master_hold_first_message, next turn
        rts
| $024814 holds a word that no path runs.
|@ words 024752 1B6D D1E2 D1E3 002D 0080 D1E2 28BC 0002 4766 4E75
|@ words 024766 397C 0001 0080 1B7C 0007 C1D9 7000 7400 322D D69A 41FA 10F6 1030 1000 41FA 111A D241
|@ words 024788 3430 1000 D02D D69E D42D D69E 7206 4EB9 0007 2EBE
|@ words 02479C 303C 00A6 343C 0B3A 323C 0006 4EB9 0007 2EBE 303C 00A7 343C 0B3B 323C 0006 4EB9 0007 2EBE
|@ words 0247C0 303C 0037 4EB9 0007 5302 397C 003C 0016 28BC 0002 47D6 536C 0016 6500 0004 4E75
|@ words 0247E0 28BC 0002 47E8 4E75 397C 0002 0080 6100 0040 28BC 0002 47F8 6100 10DA 6100 E320
|@ words 024800 4A40 6B02 4E75 397C 003C 0016 28BC 0002 4816 4E75
|@ decode 0247EE "BSR.W $024830"
|@ decode 0247F8 "BSR.W $0258D4"
|@ decode 0247FC "BSR.W $022B1E"
|@ chosen 024752 20 : a memory-to-memory byte move, ORI.B for bit 7, the handler store, as the set-32 master has them
|@ chosen 024766 48 : MOVE.W #,d16(A4) for the phase, a byte immediate to screen_state, MOVEQ #0 for D0 and D2, a word load of the index, PC-relative LEAs and indexed reads of the two tables, ADD.W for the doubling, ADD.B of the flags, MOVEQ for the whole-register 6
|@ chosen 02479C 12 : word immediates to D0, D2 and D1
|@ chosen 0247AE 12 : word immediates to D0, D2 and D1
|@ chosen 0247C0 4 : MOVE.W # for the sound
|@ chosen 0247CA 36 : MOVE.W #,d16(A4) for the countdown, the handler stores, SUBQ.W on d16(A4), BCS.W over the RTS, MOVE.W #,d16(A4) for the phase
|@ chosen 0247F2 6 : the handler store
|@ chosen 024800 4 : TST.W and BMI.S over the RTS
|@ chosen 024806 14 : MOVE.W #,d16(A4) for the countdown, the handler store, RTS

        .section .at_024816,"ax"
at_024816:                                      | set33_master_hold_first_message
        .word   0x6100, 0x258c8-0x24818         | bsr.w poll_scene_buttons
at_02481A:
        bne.w   at_02484E                       | a button: send off at once
        subq.w  #1,22(%a4)
        bcs.w   at_024828
        rts
at_024828:
        move.l  #0x2484e,(%a4)                  | set33_master_send_off, next turn
        rts
at_024830:                                      | start_set33_first_message
        move.w  -0x2966(%a5),%d7                | scene_fighter_index
        move.b  0x24842-0x24836(%pc,%d7.w),%d7  | its message number, low byte only
        moveq   #5,%d6                          | message set 5
        jsr     0x22bcc.l                       | start_screen_message
at_024840:
        rts
| $024842-$02484D: the first messages by fighter, ROM data.
        .section .at_02484E,"ax"
at_02484E:                                      | set33_master_send_off
        move.w  #3,128(%a4)                     | phase 3: the departing figure walks off
        move.w  #0,%d0                          | palette 0
        move.w  #0xe,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_024866:
        move.l  #0x2486c,(%a4)                  | set33_master_await_departure, run now
at_02486C:                                      | set33_master_await_departure
        cmpi.w  #0xfffd,130(%a4)                | the departing figure has left
        beq.w   departed
        rts
departed:
        move.w  #0x1f,%d1                       | the message box: 32 columns
        move.w  #5,%d2                          | by 6 rows
        move.w  #0x7096,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_02488A:
        move.l  #0x24892,(%a4)                  | set33_master_clear_stage, next turn
        rts
|@ words 024816 6100 10B0 6600 0032 536C 0016 6500 0004 4E75 28BC 0002 484E 4E75
|@ words 024830 3E2D D69A 1E3B 700C 7C05 4EB9 0002 2BCC 4E75
|@ words 02484E 397C 0003 0080 303C 0000 343C 000E 323C 0005 4EB9 0007 2EBE 28BC 0002 486C
|@ words 02486C 0C6C FFFD 0082 6700 0004 4E75 323C 001F 343C 0005 363C 7096 4EB9 0000 1A00 28BC 0002 4892 4E75
|@ decode 024816 "BSR.W $0258C8"
|@ chosen 02481A 22 : BNE.W to the send-off, SUBQ.W on d16(A4), BCS.W over the RTS, the handler store, RTS
|@ chosen 024830 10 : a word load of the index, a PC-relative indexed byte read into D7, MOVEQ for the whole-register 5
|@ chosen 02484E 18 : MOVE.W #,d16(A4) for the phase, word immediates to D0, D2 and D1
|@ chosen 024866 32 : the handler stores, CMPI.W on d16(A4), BEQ.W over the RTS, word immediates to D1, D2 and D3
