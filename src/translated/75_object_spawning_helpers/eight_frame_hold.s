| The eight-frame hold of an actor and, in a second copy of the same code, of its parent: shown
| but neither moved nor animated, then back to the handler saved in +12.

        .section .at_06A5DC,"ax"
at_06A5DC:                                      | start_eight_frame_hold
        ori.b   #0x80,206(%a4)                  | hold_flags
        move.b  #8,139(%a4)                     | reaction_timer
        move.l  #0x6a5ee,(%a4)
at_06A5EE:                                      | eight_frame_hold
        jsr     0x24ee.l                        | add_object_to_display_list
at_06A5F4:
        subq.b  #1,139(%a4)
        bne.s   1f
        move.l  12(%a4),(%a4)                   | the saved handler
        andi.b  #0x3f,206(%a4)
1:      rts

        .section .at_06A608,"ax"
at_06A608:                                      | start_eight_frame_hold_b
        ori.b   #0x80,206(%a4)
        move.b  #8,139(%a4)
        move.l  #0x6a61a,(%a4)
at_06A61A:                                      | eight_frame_hold_b
        jsr     0x24ee.l                        | add_object_to_display_list
at_06A620:                                      | eight_frame_hold_count_b
        subq.b  #1,139(%a4)
        bne.s   1f
        move.l  12(%a4),(%a4)
        andi.b  #0x3f,206(%a4)
1:      rts
|@ decode 06A5DC "ORI.B #$80,$CE(A4)"
|@ decode 06A608 "ORI.B #$80,$CE(A4)"
|@ decode 06A5F4 "SUBQ.B #1,$8B(A4)"
|@ decode 06A620 "SUBQ.B #1,$8B(A4)"

|@ chosen 06A5E2 18 : the count by MOVE.B #8, the handler by MOVE.L #imm,(A4), JSR abs.l, a short BNE, the saved handler by MOVE.L 12(A4),(A4), ANDI.B #$3F
|@ chosen 06A5F8 12 : the count by MOVE.B #8, the handler by MOVE.L #imm,(A4), JSR abs.l, a short BNE, the saved handler by MOVE.L 12(A4),(A4), ANDI.B #$3F
|@ chosen 06A60E 18 : the count by MOVE.B #8, the handler by MOVE.L #imm,(A4), JSR abs.l, a short BNE, the saved handler by MOVE.L 12(A4),(A4), ANDI.B #$3F
|@ chosen 06A624 12 : the count by MOVE.B #8, the handler by MOVE.L #imm,(A4), JSR abs.l, a short BNE, the saved handler by MOVE.L 12(A4),(A4), ANDI.B #$3F

|@ chosen 06A5DE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06A60A 1 ignored : the unused high byte of the byte immediate word
