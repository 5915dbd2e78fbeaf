| The hold and throw that end fighter block 11's second move: wait for the follow-up action to
| end and force the opponent into its held state, step forward with sound $1C8B and action $C6,
| pass the two event marks of the animations on to the opponent (each with a freeze of 12 passes),
| then slide on a decaying extra velocity and end after action $C7's animation.

        .section .at_055584,"ax"
at_055584:                                      | hold_wait_for_follow_up_end
        btst    #7,126(%a4)
        beq.s   at_0555A4
        movea.l 148(%a4),%a3                    | the opponent
        move.l  #0x0003e2f0,12(%a3)             | its held state, at the end of the pass
        bset    #7,12(%a3)
        move.l  #0x000555b2,(%a4)
at_0555A4:
        jsr     0xea14.l                        | update_fighter_object
at_0555AA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0555B0:
        rts
|@ chosen 055584 8 : the end test as BTST #7 with BEQ.S (TST.B with BPL.W fills the same bytes)
|@ chosen 055598 4 : the switch bit set as BSET #7 (ORI.B #$80 is as long and as fast)

at_0555B2:                                      | hold_step_forward
        move.w  #0x1c8b,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0555BC:
        move.l  #0x00030000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0555C8:
        move.w  #0x00c6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0555D8:
        move.b  #7,167(%a4)
        move.l  #0x000555e4,(%a4)
|@ chosen 0555CC 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

at_0555E4:                                      | hold_first_event
        bclr    #3,106(%a4)
        beq.w   at_05562C
        lea     0x3ec30.l,%a6                   | the effect task
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_055600:
        movea.l 148(%a4),%a3
        bset    #3,106(%a3)                     | the opponent's first event mark
        move.b  #12,174(%a4)
        move.l  #0x00037dac,%d0                 | fighter_countdown_174_handler
        move.l  (%a4),%d1                       | then back to this state
        jsr     0x12e8.l                        | set_task_handler
at_05561E:
        jsr     0xea14.l
at_055624:
        jsr     0x31120.l
at_05562A:
        rts
at_05562C:
        btst    #7,126(%a4)
        bne.w   at_055644
        jsr     0xea14.l
at_05563C:
        jsr     0x31120.l
at_055642:
        rts
at_055644:
        move.w  #0x00c9,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_055654:
        move.l  #0x0005565a,(%a4)
|@ chosen 0555EE 2 : LEA abs.L into A6 (MOVEA.L # is as long and as fast)
|@ chosen 055604 4 : the opponent's event bit set as BSET #3 (ORI.B #$08 is as long and as fast)
|@ chosen 055648 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

at_05565A:                                      | hold_slide_start
        btst    #3,106(%a4)
        beq.s   at_055684
        clr.l   52(%a4)
        move.l  #0x00040000,%d0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_055672:
        move.l  #0x00002000,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_05567E:
        move.l  #0x00055684,(%a4)

at_055684:                                      | hold_second_event
        bclr    #4,106(%a4)
        beq.s   at_0556B8
        movea.l 148(%a4),%a3
        bset    #4,106(%a3)                     | the opponent's second event mark
        move.b  #12,174(%a4)
        move.l  #0x00037dac,%d0
        move.l  (%a4),%d1
        jsr     0x12e8.l
at_0556AA:
        jsr     0xea14.l
at_0556B0:
        jsr     0x31120.l
at_0556B6:
        rts
at_0556B8:
        btst    #7,126(%a4)
        bne.w   at_0556D6
        jsr     0x37d1c.l                       | horizontal_motion_step
at_0556C8:
        jsr     0xea14.l
at_0556CE:
        jsr     0x31120.l
at_0556D4:
        rts
at_0556D6:
        clr.l   52(%a4)
        move.w  #0x00c7,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0556EA:
        jmp     0x458fe.l                       | end_fighter_move_after_animation
|@ chosen 05568A 32 : BEQ.S after the BCLR, BSET #4 on the opponent and the call by JSR abs.L (BEQ.W with JSR $12E8.W, or ORI.B #$10, fill the same bytes)
|@ chosen 0556DE 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

|@ chosen 0555DA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0555E6 1 ignored : the unused high byte of the bit number word
|@ chosen 05560C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05562E 1 ignored : the unused high byte of the bit number word
|@ chosen 05565C 1 ignored : the unused high byte of the bit number word
|@ chosen 055686 1 ignored : the unused high byte of the bit number word
|@ chosen 0556BA 1 ignored : the unused high byte of the bit number word
