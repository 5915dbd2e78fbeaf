| Game mode 21: scene set 27 or 34/38, each waited for until -21, then on to mode 23 or to
| the opponent palette step (mode 22 when result_rank is 2).

        .section .at_00D75C,"ax"
        .word   0x0000                          | data before the words that decode as code
        .word   0x4e54, 0x494e, 0x5545, 0x3f30, 0x3032, 0x3334, 0x3036, 0x3738, 0x3936
|@ chosen 00D75C 2 : a data word that no path reads as code
|@ decode 00D75E "LINK A4,#$494E" 16
|@ decode 00D762 "SUBQ.W #2,D5" 4
|@ decode 00D764 "MOVE.W $32(A0,D3.W),-(A7)" 18
|@ decode 00D768 "MOVE.W $36(A4,D3.W),-(A1)" 18
|@ decode 00D76C "MOVE.W $3936.W,-(A3)" 16
at_00D770:                                      | enter_mode_21_scene_27
        move.w  #21,-0x3e30(%a5)                | game_mode
        jsr     0x27228.l                       | start_scene_set_27
at_00D77C:
        move.l  #0xd782,(%a4)
at_00D782:                                      | await_scene_27_end
        cmpi.w  #0xffeb,34(%a4)                 | flow_signal -21
        beq.s   at_00D78E
        rts
        nop
at_00D78E:
        bsr.w   0xe164                          | reset_raster_effects
at_00D792:
        move.w  #0x8000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00D7A0:
        move.b  #0xff,48(%a4)                   | mode_22_marker
        move.b  36(%a4),40(%a4)                 | flow_sides kept to the end of play
        clr.b   36(%a4)
        move.l  #0xd8ea,(%a4)                   | enter_mode_23_flow
        rts
at_00D7B8:                                      | enter_mode_21_scenes_34_38
        move.w  #21,-0x3e30(%a5)
        jsr     0x27a66.l                       | start_scene_sets_34_38
at_00D7C4:
        move.l  #0xd7ca,(%a4)
at_00D7CA:                                      | await_scenes_34_38_end
        cmpi.w  #0xffeb,34(%a4)
        beq.s   at_00D7D6
        rts
        nop
at_00D7D6:
        bsr.w   0xe164
at_00D7DA:
        move.w  #0x8000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l
at_00D7E8:
        move.l  #0xd802,(%a4)                   | start_opponent_palette_step
at_00D7EE:                                      | route_after_scenes_34_38
        cmpi.b  #2,-0x2955(%a5)                 | result_rank 2: mode 22 instead
        beq.s   at_00D7FA
        rts
        nop
at_00D7FA:
        move.l  #0xd83a,(%a4)                   | enter_mode_22_sequence
        rts
|@ decode 00D770 "MOVE.W #$0015,-$3E30(A5)" 16
|@ decode 00D776 "JSR $27228.L" 20
|@ decode 00D782 "CMPI.W #$FFEB,$22(A4)" 16
|@ decode 00D78E "BSR.W $00E164" 18
|@ decode 00D7A6 "MOVE.B $24(A4),$28(A4)" 20
|@ decode 00D7AC "CLR.B $24(A4)" 16
|@ decode 00D7BE "JSR $27A66.L" 20
|@ decode 00D7D6 "BSR.W $00E164" 18
|@ decode 00D7EE "CMPI.B #$02,-$2955(A5)" 16
|@ decode 00D800 "RTS" 16
|@ chosen 00D78E 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ chosen 00D7D6 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ path 00D782 n to exit = 40 3
|@ path 00D7CA n to exit = 40 3
| Entries inside instructions.
|@ decode 00D7AA "ORI.B #$2C,$24(A0)" 20
|@ decode 00D7EA "ORI.B #$02,D0" 8
|@ decode 00D7EC "ADD.B D2,D4" 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00D7A2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D7F0 1 ignored : the unused high byte of the byte immediate word
