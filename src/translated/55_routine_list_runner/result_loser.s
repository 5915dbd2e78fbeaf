| The loser's side of the result sequence: it records its type (player_fighter_type $105664),
| counts the loss (loss_count $105668/$105669; from the second loss on the type's routine of
| loss_routine_table $044200 may choose the action), plays the losing action, reports $88 at its
| end, plays the next action and holds once bit 6 of the byte +106 is set.
| Task block: handler +0, type +16, action +96, +106, action_flags +110, anim_flags +126,
| object_flags +127, player_index +136, +182, +186. Services: set_object_action $00E9DC,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, queue_step_sound_d $070880.

        .section .at_044146,"ax"
at_044146:                                      | loser_start
        move.w  16(%a4),-0x299c(%a5)            | player_fighter_type
        jsr     at_044190(%pc)                  | count_loss
at_044150:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04415C:
        clr.b   186(%a4)
        move.l  #0x44166,(%a4)
at_044166:                                      | loser_action_handler
        bclr    #0,110(%a4)
        beq.w   at_044176
        jsr     0x70880.l                       | queue_step_sound_d
at_044176:
        btst    #7,126(%a4)
        bne.w   at_0442A0
        jsr     0xea14.l
at_044186:
        jsr     0x31120.l
at_04418C:
        rts

        .section .at_044190,"ax"
at_044190:                                      | count_loss
        clr.b   182(%a4)
        move.w  #0x1b8,%d0
        tst.b   136(%a4)
        bne.w   at_0441BA
        addq.b  #1,0x105668.l                   | loss_count, side 0
        move.b  0x105668.l,%d1
        cmpi.b  #1,%d1                          | the first loss
        beq.w   at_0441B8
at_0441B4:
        jsr     at_0441D2(%pc)                  | call_loss_routine
at_0441B8:
        rts
at_0441BA:
        addq.b  #1,0x105669.l                   | side 1
        move.w  0x105668.l,%d1
        cmpi.b  #1,%d1
        bne.w   at_0441B4
        rts

        .section .at_0441D2,"ax"
at_0441D2:                                      | call_loss_routine
        moveq   #0,%d1
        move.w  16(%a4),%d2
        move.b  0x441f2-0x441da(%pc,%d2.w),%d1        | loss_routine_index_table
        tst.l   %d1
        beq.w   at_0441F0
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x44200-0x441e8(%pc),%a0                | loss_routine_table
        adda.l  %d1,%a0
        movea.l (%a0),%a0
        jsr     (%a0)
at_0441F0:
        rts
|@ chosen 044146 72 : loser_start and the losing action's frame written from the steps
|@ chosen 044190 64 : count_loss written from the steps
|@ chosen 0441D2 30 : call_loss_routine written from the steps

| Words of loss_routine_table that the stray entries run: the CHK of $044206, its bound word and
| the ORI.B that the third table long forms
        .section .at_044206,"ax"
at_044206:
        .word   0x43ba, 0x0004                  | chk.w 0x4420c(%pc),%d1
at_04420A:
        .word   0x4414                          | neg.b (%a4)
        .word   0x0004, 0x4426                  | ori.b #0x26,%d4
|@ decode 044206 "CHK $4(PC),D1"
|@ decode 04420A "NEG.B (A4)"
|@ decode 04420C "ORI.B #$26,D4"
|@ inside 044208 044206
|@ decode 044208 "ORI.B #$14,D4"
|@ chosen 04420E 1 ignored : the ORI.B's unused immediate byte

        .section .at_0442A0,"ax"
at_0442A0:                                      | the losing action's end
        move.b  #0x88,-0x2985(%a5)              | result_phase
        move.w  96(%a4),%d0
        addq.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0442B8:
        move.l  #0x442be,(%a4)
at_0442BE:                                      | loser_second_action_handler
        bclr    #0,110(%a4)
        beq.w   at_0442CE
        jsr     0x70880.l
at_0442CE:
        btst    #6,106(%a4)
        beq.w   at_0442DE
        move.l  #0x442de,(%a4)
at_0442DE:                                      | loser_hold_handler
        jsr     0xea14.l
at_0442E4:
        jsr     0x31120.l
at_0442EA:
        rts
|@ chosen 0442A0 76 : the losing action's end and the second action written from the steps
