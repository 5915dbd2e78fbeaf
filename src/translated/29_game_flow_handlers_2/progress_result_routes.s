| The result routes of progress 13 to 15: grade the score (or take an override or the
| low-score route) and start the result scene, or hand over to mode 9, 21 or 22.

        .section .at_00D462,"ax"
at_00D462:                                      | flags of the override byte's test
        bmi.w   at_00D558                       | negative: low-score route
        bgt.w   at_00D4BA                       | positive: override value
        move.w  -0x42(%a5),%d6                  | score_total
        tst.w   -0x46(%a5)                      | grade_deduction
        beq.w   at_00D482
        cmpi.w  #170,%d6
        blt.w   at_00D558
        sub.w   -0x46(%a5),%d6
at_00D482:
        move.w  #12,%d0
        moveq   #1,%d1
        cmpi.w  #160,%d6
        blt.w   at_00D4A4
        move.w  #13,%d0
        moveq   #2,%d1
        cmpi.w  #180,%d6
        blt.w   at_00D4A4
        moveq   #3,%d1
        move.w  #14,%d0
at_00D4A4:
        move.b  %d1,-0x2955(%a5)                | result_rank
        move.w  %d0,-0x44(%a5)                  | score_grade
at_00D4AC:
        jsr     0x2591e.l                       | start_scene_sets_35_37
at_00D4B2:
        move.l  #0xd4ce,(%a4)                   | await_scene_outcome
at_00D4B8:
        rts
at_00D4BA:
        move.b  -0x3e(%a5),-0x2955(%a5)         | result_override_value
        jsr     0x2591e.l
at_00D4C6:
        move.l  #0xd4ce,(%a4)
        rts
|@ decode 00D462 "BMI.W $00D558"
|@ decode 00D466 "BGT.W $00D4BA"
|@ decode 00D46A "MOVE.W -$42(A5),D6" 12
|@ decode 00D46E "TST.W -$46(A5)" 12
|@ decode 00D476 "CMPI.W #$00AA,D6" 8
|@ decode 00D47E "SUB.W -$46(A5),D6" 12
|@ decode 00D486 "MOVEQ #1,D1" 4
|@ decode 00D49E "MOVEQ #3,D1" 4
|@ decode 00D4A4 "MOVE.B D1,-$2955(A5)" 12
|@ decode 00D4A8 "MOVE.W D0,-$44(A5)" 12
|@ decode 00D4AC "JSR $2591E.L" 20
|@ decode 00D4B8 "RTS" 16
|@ decode 00D4BA "MOVE.B -$3E(A5),-$2955(A5)" 20
|@ decode 00D4C0 "JSR $2591E.L" 20
|@ decode 00D4CC "RTS" 16
|@ chosen 00D476 4 : CMPI.W #,D6 rather than CMP.W #,D6, same length and time
|@ chosen 00D488 4 : CMPI.W #,D6 rather than CMP.W #,D6, same length and time
|@ chosen 00D496 4 : CMPI.W #,D6 rather than CMP.W #,D6, same length and time

        .section .at_00D50A,"ax"
at_00D50A:                                      | progress 14
        cmpi.b  #3,-0x2955(%a5)                 | result_rank 3 or more: back to mode 9
        blt.w   at_00D52C
        clr.w   -0x2950(%a5)                    | progress_hand_over_word
        move.l  #0xc40c,%d0                     | game_mode_9_entry
        move.l  #0xc59a,%d1                     | then enter_mode_10_scenes
        jsr     0x12e8.l                        | set_task_handler
        rts
at_00D52C:                                      | progress 15 joins here
        tst.b   -0x3d(%a5)                      | progress_override_byte
        beq.s   at_00D538
        move.b  -0x3e(%a5),-0x2955(%a5)
at_00D538:
        cmpi.w  #11,-0x299e(%a5)                | opponent_fighter_type
        bge.w   at_00D572
        tst.b   -0x3f(%a5)                      | progress_variant_flag
        bne.w   at_00D572
        move.b  #0xff,-0x2954(%a5)              | result_route
        move.l  #0xd7b8,(%a4)                   | enter_mode_21_scenes_34_38
        rts
at_00D558:                                      | low-score route
        move.w  #170,-0x42(%a5)
        move.b  #0xff,-0x2955(%a5)
        move.b  #0xff,-0x2954(%a5)
        move.l  #0xd770,(%a4)                   | enter_mode_21_scene_27
        rts
at_00D572:                                      | to mode 22
        move.b  #0xfe,-0x2955(%a5)
        bsr.w   0xe164                          | reset_raster_effects
        move.w  #0x8000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
        move.b  #0xfe,-0x2954(%a5)
        move.l  #0xd83a,(%a4)                   | enter_mode_22_sequence
        rts
|@ decode 00D50A "CMPI.B #$03,-$2955(A5)" 16
|@ decode 00D514 "CLR.W -$2950(A5)" 16
|@ decode 00D524 "JSR $12E8.L" 20
|@ decode 00D52A "RTS" 16
|@ decode 00D52C "TST.B -$3D(A5)" 12
|@ decode 00D530 "BEQ.S $00D538"
|@ decode 00D532 "MOVE.B -$3E(A5),-$2955(A5)" 20
|@ decode 00D538 "CMPI.W #$000B,-$299E(A5)" 16
|@ decode 00D556 "RTS" 16
|@ decode 00D558 "MOVE.W #$00AA,-$42(A5)" 16
|@ decode 00D570 "RTS" 16
|@ decode 00D578 "BSR.W $00E164" 18
|@ chosen 00D578 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ decode 00D584 "JSR $1362.L" 20
|@ decode 00D58A "MOVE.B #$FE,-$2954(A5)" 16
|@ decode 00D596 "RTS" 16
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00D50C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D54C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D560 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D566 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D574 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D58C 1 ignored : the unused high byte of the byte immediate word
