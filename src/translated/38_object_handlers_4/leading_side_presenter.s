| leading_side_presenter: after a round in which the human side is ahead, records the fighter
| types (the side ahead first), shows one object on the side ahead that slides in for eight
| passes at 32 pixels, is placed at x 104 (side 1) or 216 (side 2), holds for 60 or 120 passes,
| then writes $FFF0 into the dispatcher's word +34 and ends.

        .section .at_01A84E,"ax"
at_01A84E:                                      | leading_side_presenter
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the dispatcher
        cmpi.b  #2,45(%a3)                      | side ahead
at_01A85E:
        beq.w   at_01A904
        move.w  -0x7bf0(%a5),-0x299e(%a5)       | opponent_fighter_type := side 1's type
        move.w  -0x7af0(%a5),-0x299c(%a5)       | player_fighter_type := side 2's type
        lea     0x1a9a6-0x1a870(%pc),%a0        | leading_presenter_record_1
        jsr     0x121c0.l                       | init_object_from_record
at_01A878:
        move.w  #0x13b,%d0
        tst.w   0x10e052.l
        beq.s   side1_action_chosen
        move.w  #0x132,%d0
side1_action_chosen:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01A894:
        move.l  #0x200000,52(%a4)               | +32.0 a pass
        move.w  #8,22(%a4)
        move.l  #0x1a8a8,(%a4)                  | leading_presenter_slide_1, run at once
at_01A8A8:                                      | leading_presenter_slide_1
        subq.w  #1,22(%a4)
        bcs.w   at_01A8BE
        jsr     0xe9f8.l                        | update_object
at_01A8B6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01A8BC:
        rts
at_01A8BE:
        move.l  #0x680000,32(%a4)               | x = 104
        clr.l   52(%a4)
        move.w  #60,22(%a4)
        move.l  #0x1a8d6,(%a4)                  | leading_presenter_hold_1, run at once
at_01A8D6:                                      | leading_presenter_hold_1
        jsr     0xe9f8.l                        | update_object
at_01A8DC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01A8E2:
        subq.w  #1,22(%a4)
        bcs.w   at_01A8EC
        rts
at_01A8EC:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #0xfff0,34(%a3)                 | the presenter has finished
at_01A8FC:
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
        rts
at_01A904:                                      | side 2 ahead
        move.w  -0x7af0(%a5),-0x299e(%a5)       | opponent_fighter_type := side 2's type
        move.w  -0x7bf0(%a5),-0x299c(%a5)       | player_fighter_type := side 1's type
        lea     0x1a9b4-0x1a912(%pc),%a0        | leading_presenter_record_2
        jsr     0x121c0.l                       | init_object_from_record
at_01A91A:
        move.w  #0x13b,%d0
        tst.w   0x10e052.l
        beq.s   side2_action_chosen
        move.w  #0x132,%d0
side2_action_chosen:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01A936:
        move.l  #0xffe00000,52(%a4)             | -32.0 a pass
        move.w  #8,22(%a4)
        move.l  #0x1a94a,(%a4)                  | leading_presenter_slide_2, run at once
at_01A94A:                                      | leading_presenter_slide_2
        subq.w  #1,22(%a4)
        bcs.w   at_01A960
        jsr     0xe9f8.l                        | update_object
at_01A958:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01A95E:
        rts
at_01A960:
        move.l  #0xd80000,32(%a4)               | x = 216
        clr.l   52(%a4)
        move.w  #120,22(%a4)
        move.l  #0x1a978,(%a4)                  | leading_presenter_hold_2, run at once
at_01A978:                                      | leading_presenter_hold_2
        jsr     0xe9f8.l                        | update_object
at_01A97E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01A984:
        subq.w  #1,22(%a4)
        bcs.w   at_01A98E
        rts
at_01A98E:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #0xfff0,34(%a3)
        move.l  #0x1326,(%a4)
        rts
|@ inside 01A900 01A8FC
|@ decode 01A900 "MOVE.B -(A6),-(A1)"
|@ chosen 01A84E 10 : MOVEA.W/ADDA.L #imm rather than LEA abs.L/ADDA.W of +10 (same length and effect)
|@ chosen 01A87C 8 : TST.W of $10E052 at its absolute long address with BEQ.S rather than A5-relative with BEQ.W (same length)
|@ chosen 01A888 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01A8A8 8 : SUBQ.W with BCS.W rather than SUBI.W #1 with BCS.S (same length)
|@ chosen 01A8E2 8 : SUBQ.W with BCS.W rather than SUBI.W #1 with BCS.S (same length)
|@ chosen 01A8EC 10 : MOVEA.W/ADDA.L #imm rather than LEA abs.L/ADDA.W of +10 (same length and effect)
|@ chosen 01A91E 8 : TST.W of $10E052 at its absolute long address with BEQ.S rather than A5-relative with BEQ.W (same length)
|@ chosen 01A92A 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01A94A 8 : SUBQ.W with BCS.W rather than SUBI.W #1 with BCS.S (same length)
|@ chosen 01A984 8 : SUBQ.W with BCS.W rather than SUBI.W #1 with BCS.S (same length)
|@ chosen 01A98E 10 : MOVEA.W/ADDA.L #imm rather than LEA abs.L/ADDA.W of +10 (same length and effect)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01A85A 1 ignored : the unused high byte of the byte immediate word
