| Side choice and next-step chain: start side choice A, wait for its signal, clear the text layer,
| advance flow_selector (marking equal counters at 4), remove the band and wait two passes.

        .section .at_00D082,"ax"
at_00D082:                                      | mark_equal_counters
        move.w  #1,-0x2982(%a5)                 | equal_counters_flag
at_00D088:                                      | start_side_choice_a
        lea     0x1aa48.l,%a6                   | side_choice_handler_a
at_00D08E:
        move.w  #0x7000,%d7
at_00D092:
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_00D09A:
        clr.w   34(%a4)
        move.l  #0xd0a4,(%a4)
at_00D0A4:                                      | await_side_choice_a
        cmpi.w  #0xfff0,34(%a4)
        beq.s   at_00D0B0
at_00D0AC:
        rts
at_00D0AE:
        nop                                     | no path executes this word
at_00D0B0:
        move.b  #0xfe,-0x3e27(%a5)              | screen_state
        move.l  #0xd0bc,(%a4)
at_00D0BC:                                      | next_round_clear_wait
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
at_00D0C2:
        tst.b   -0x3e27(%a5)
        beq.s   at_00D0CC
        rts
at_00D0CA:
        nop                                     | no path executes this word
at_00D0CC:
        clr.b   -0x2986(%a5)                    | scene_phase
        addq.w  #1,-0x29d4(%a5)                 | flow_selector
        cmpi.w  #4,-0x29d4(%a5)
        blt.w   at_00D0F4
at_00D0DE:
        bgt.w   at_00D0F4
        move.b  -0x299a(%a5),%d0
at_00D0E6:
        cmp.b   -0x2999(%a5),%d0
        bne.w   at_00D0F4
        move.w  #1,-0x2982(%a5)
at_00D0F4:
        cmpi.w  #8,-0x29da(%a5)                 | stage_number
        beq.w   at_00D12C
        bsr.w   0xe164                          | reset_raster_effects
at_00D102:
        bsr.w   0xe118                          | park_player_slot_tasks
at_00D106:
        move.w  #0x6000,%d0
        move.w  #0x7fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00D114:
        move.b  #0xff,4(%a5)                    | flow_marker_byte
        move.w  #2,%d0
at_00D11E:
        lea     0xc81c.l,%a0
at_00D124:
        jsr     0x12fc.l                        | task_wait_frames
at_00D12A:
        rts
at_00D12C:                                      | stage 8
        bsr.w   0xe118
at_00D130:
        move.w  #0x6000,%d0
        move.w  #0x7fff,%d1
        jsr     0x1362.l
at_00D13E:
        move.b  #0xff,4(%a5)
        move.w  #2,%d0
        lea     0xc8fe.l,%a0
        jsr     0x12fc.l
at_00D154:
        rts
|@ decode 00D084 "ORI.B #$7E,D1" 8
|@ inside 00D084 00D082
|@ decode 00D090 "MOVEQ #0,D0" 4
|@ inside 00D090 00D08E
|@ decode 00D0C0 "MULS (A0)+,D0" 42
|@ inside 00D0C0 00D0BC
|@ decode 00D0E0 "ORI.B #$2D,(A4)" 16
|@ decode 00D0E4 "ADD.W -(A6),D3" 10
|@ inside 00D0E0 00D0DE
|@ decode 00D104 "MOVE.B (A4),D0" 8
|@ inside 00D104 00D102
|@ decode 00D120 "ORI.B #$1C,D0" 8
|@ inside 00D120 00D11E
|@ chosen 00D0AE 2 : the unexecuted word after the RTS, taken as NOP
|@ chosen 00D0CA 2 : the unexecuted word after the RTS, taken as NOP
|@ cycles 00D082 16
|@ cycles 00D088 12
|@ cycles 00D08E 8
|@ cycles 00D092 4
|@ cycles 00D094 20
|@ cycles 00D09A 16
|@ cycles 00D09E 20
|@ cycles 00D0A4 16
|@ cycles 00D0B0 16
|@ cycles 00D0BC 16
|@ cycles 00D0C2 12
|@ cycles 00D0CC 16
|@ cycles 00D0D0 16
|@ cycles 00D0D4 16
|@ cycles 00D0DA 10 t
|@ cycles 00D0DA 12 n
|@ cycles 00D0E2 12
|@ cycles 00D0E6 12
|@ cycles 00D0EE 16
|@ cycles 00D0F4 16
|@ cycles 00D0FE 18
|@ cycles 00D106 8
|@ cycles 00D10A 8
|@ cycles 00D114 16
|@ cycles 00D11A 8
|@ cycles 00D11E 12
|@ cycles 00D124 20
|@ cycles 00D12A 16
|@ path 00D0A4 n to exit = 40 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00D0B2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D0BE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D116 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D140 1 ignored : the unused high byte of the byte immediate word
