| The steps of game mode 22: the opponent's palette task, the mode-22 sequence task or scene set
| 34, each waited for until its signal, then the hand-over to mode 23.

        .section .at_00D800,"ax"
at_00D800:                                      | end of route_after_scenes_34_38
        rts
at_00D802:                                      | start_opponent_palette_step
        move.w  #0x16,-0x3e30(%a5)              | game_mode := 22
        jsr     0x6a70a.l                       | start_opponent_palette_task
at_00D80E:
        move.l  #0x0000d814,(%a4)               | wait_opponent_palette_step, run at once
at_00D814:                                      | wait_opponent_palette_step
        cmpi.w  #-22,34(%a4)                    | flow_signal
        beq.s   at_00D820
        rts
        nop
at_00D820:
        .word   0x4eba,0x0942                   | reset_raster_effects
at_00D824:
        move.w  #0x8000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00D832:
        move.l  #0x0000d83a,(%a4)               | next: enter_mode_22_sequence
        rts
at_00D83A:                                      | enter_mode_22_sequence
        cmpi.b  #2,-0x2955(%a5)                 | result_rank
        bne.w   at_00D84C
        move.l  #0x0000d89e,(%a4)               | rank 2: scene set 34 next pass
        rts
at_00D84C:
        move.w  #0x16,-0x3e30(%a5)              | game_mode := 22
        jsr     0x72f84.l                       | clear_palette_slots
at_00D858:
        clr.w   34(%a4)                         | flow_signal
        jsr     0x28ac4.l                       | start_sequence_028B72
at_00D862:
        move.l  #0x0000d868,(%a4)               | wait_mode_22_sequence, run at once
at_00D868:                                      | wait_mode_22_sequence
        cmpi.w  #-22,34(%a4)
        beq.s   at_00D874
        rts
        nop
at_00D874:
        .word   0x4eba,0x08ee                   | reset_raster_effects
at_00D878:
        move.w  #0x8000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l
at_00D886:
        move.b  #0xff,48(%a4)                   | mode_22_marker
        move.b  36(%a4),40(%a4)                 | flow_sides kept to the end of play
        clr.b   36(%a4)
        move.l  #0x0000d8ea,(%a4)               | next: enter_mode_23_flow
        rts
at_00D89E:                                      | start_scene_34_step
        jsr     0x72f84.l                       | clear_palette_slots
at_00D8A4:
        clr.w   34(%a4)
        jsr     0x28540.l                       | start_scene_set_34
at_00D8AE:
        move.l  #0x0000d8b4,(%a4)               | wait_scene_34_step, run at once
at_00D8B4:                                      | wait_scene_34_step
        cmpi.w  #-22,34(%a4)
        beq.s   at_00D8C0
        rts
        nop
at_00D8C0:
        .word   0x4eba,0x08a2                   | reset_raster_effects
at_00D8C4:
        move.w  #0x8000,%d0
at_00D8C8:
        move.w  #0x9fff,%d1
        jsr     0x1362.l
at_00D8D2:
        move.b  #0xff,48(%a4)
        move.b  36(%a4),40(%a4)
        clr.b   36(%a4)
        move.l  #0x0000d8ea,(%a4)
        rts

|@ decode 00D800 "RTS" 16
|@ decode 00D802 "MOVE.W #$0016,-$3E30(A5)" 16
|@ decode 00D808 "JSR $6A70A.L" 20
|@ decode 00D814 "CMPI.W #$FFEA,$22(A4)" 16
|@ decode 00D81A "BEQ.S $00D820"
|@ decode 00D81E "NOP" 4
|@ decode 00D820 "JSR $942(PC)" 18
|@ decode 00D83A "CMPI.B #$02,-$2955(A5)" 16
|@ decode 00D840 "BNE.W $00D84C"
|@ decode 00D858 "CLR.W $22(A4)" 16
|@ decode 00D874 "JSR $8EE(PC)" 18
|@ decode 00D886 "MOVE.B #$FF,$30(A4)" 16
|@ decode 00D88C "MOVE.B $24(A4),$28(A4)" 20
|@ decode 00D892 "CLR.B $24(A4)" 16
|@ decode 00D8C0 "JSR $8A2(PC)" 18
|@ path 00D800 to exit = 16 1
|@ path 00D802 to exit = 36 2
|@ path 00D80E n to exit = 60 4
|@ path 00D80E t to exit = 64 4
|@ path 00D814 n to exit = 40 3
|@ path 00D814 t to exit = 44 3
|@ path 00D824 to exit = 36 3
|@ path 00D832 to exit = 36 2
|@ path 00D83A n to exit = 64 4
|@ path 00D83A t to exit = 62 4
|@ path 00D858 to exit = 36 2
|@ path 00D862 n to exit = 60 4
|@ path 00D862 t to exit = 64 4
|@ path 00D868 n to exit = 40 3
|@ path 00D868 t to exit = 44 3
|@ path 00D878 to exit = 36 3
|@ path 00D886 to exit = 88 5
|@ path 00D89E to exit = 20 1
|@ path 00D8A4 to exit = 36 2
|@ path 00D8AE n to exit = 60 4
|@ path 00D8AE t to exit = 64 4
|@ path 00D8B4 n to exit = 40 3
|@ path 00D8B4 t to exit = 44 3
|@ path 00D8C0 to exit = 18 1
|@ path 00D8C4 to exit = 36 3
|@ path 00D8C8 to exit = 28 2
|@ path 00D8D2 to exit = 88 5
| The last word of the mode store taken as MULS.W (A0),D0, then the palette task's call.
|@ inside 00D806 00D802
|@ decode 00D806 "MULS (A0),D0" 42
|@ path 00D806 to exit = 62 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00D83C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D888 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D8D4 1 ignored : the unused high byte of the byte immediate word
