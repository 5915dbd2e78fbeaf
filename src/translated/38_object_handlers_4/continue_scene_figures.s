| Figures of the continue scene, all created by its controller. "LOSE CHR" is the losing
| fighter: its action and depth word come from losing_fighter_figure_table ($01B6BC, per
| scene_fighter_type an action word and a depth word), its colour byte from scene_fighter_colour;
| it is drawn from its first pass. The two fixed objects (actions $190 and $1A5) draw from their
| second pass. None of them ever ends itself.
| Calls: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_01B66A,"ax"
at_01B66A:                                      | losing_fighter_figure_task
        move.l  #0x4c4f5345,24(%a4)             | "LOSE"
        move.l  #0x20434852,28(%a4)             | " CHR"
        lea     0x1b908-0x1b67c(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_01B684:
        move.b  -0x2962(%a5),112(%a4)           | scene_fighter_colour
        move.w  -0x2966(%a5),%d1                | scene_fighter_type
        add.w   %d1,%d1
        add.w   %d1,%d1                         | 4 bytes a type
        move.w  0x1b6bc-0x1b694(%pc,%d1.w),%d0  | the action
        move.w  0x1b6be-0x1b698(%pc,%d1.w),36(%a4) | the depth word
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01B6A8:
        move.l  #0x1b6ae,(%a4)                  | losing_fighter_figure_step, run at once
at_01B6AE:                                      | losing_fighter_figure_step
        jsr     0xe9f8.l                        | update_object
at_01B6B4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01B6BA:
        rts
|@ decode 01B67A "LEA $28C(PC),A0"
|@ decode 01B692 "MOVE.W $28(PC,D1.W),D0"
|@ decode 01B696 "MOVE.W $26(PC,D1.W),$24(A4)"
|@ chosen 01B684 14 : the colour copied through A5 and the type quadrupled by two ADD.W (a long absolute copy with LSL.W #2 fills the same bytes before the decoded table loads)
|@ chosen 01B69C 4 : BSET #6 on +127 rather than ORI.B #$40 (same length; the displacement word is common)

        .section .at_01B894,"ax"
at_01B894:                                      | continue_fixed_object_a_task
        lea     0x1b8ec-0x1b896(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_01B89E:
        move.w  #0x190,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01B8AE:
        move.l  #0x1b8de,(%a4)                  | continue_fixed_object_step from the next pass
        rts
at_01B8B6:                                      | continue_fixed_object_b_task
        lea     0x1b8fa-0x1b8b8(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_01B8C0:
        move.b  #0x84,117(%a4)
        move.w  #0x1a5,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01B8D6:
        move.l  #0x1b8de,(%a4)                  | continue_fixed_object_step from the next pass
        rts
at_01B8DE:                                      | continue_fixed_object_step
        jsr     0xe9f8.l                        | update_object
at_01B8E4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01B8EA:
        rts
|@ decode 01B894 "LEA $56(PC),A0"
|@ decode 01B8B6 "LEA $42(PC),A0"
|@ chosen 01B8A2 4 : BSET #6 on +127 rather than ORI.B #$40 (same length; the displacement word is common)
|@ chosen 01B8CA 4 : BSET #6 on +127 rather than ORI.B #$40 (same length; the displacement word is common)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01B8C2 1 ignored : the unused high byte of the byte immediate word
