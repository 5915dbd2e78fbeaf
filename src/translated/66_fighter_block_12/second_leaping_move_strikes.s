| The second leaping move after the catch: the fall, which switches the opponent to $03E4AA on
| landing; the strikes with sound $1E9C, the motion cleared, 3.0 forward and action $D0 six
| times, each with sound $1ACA, the opponent switched to $03E4AA at the first five ends and to
| $03E506 at the sixth, scroll_block_counter held at 3; then the closing slide of action $D1,
| and the landing of the plain flight.

        .section .at_05631C,"ax"
at_05631C:                                      | second_leaping_move_caught_fall
        jsr     0xefce.l                        | gravity_step
at_056322:
        tst.l   %d0
        bgt.s   at_05633E
        movea.l 148(%a4),%a3                    | the opponent
        move.l  #0x0003e4aa,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x0005634c,(%a4)
at_05633E:
        jsr     0xea14.l                        | update_fighter_object
at_056344:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05634A:
        rts
|@ chosen 056332 4 : the switch bit set as BSET #7 (ORI.B #$80 is as long and as fast)

at_05634C:                                      | second_leaping_move_strikes
        move.w  #0x1e9c,%d0
        jsr     0x75302.l                       | queue_sound_command
at_056356:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.l  #0x00030000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_05638A:
        move.w  #6,164(%a4)                     | strikes left
at_056390:                                      | second_leaping_move_next_strike
        move.w  #0x1aca,%d0
        jsr     0x75302.l
at_05639A:
        move.w  #0x00d0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0563AA:
        move.l  #0x000563b0,(%a4)
at_0563B0:                                      | second_leaping_move_strike
        move.w  #3,-0x75bc(%a5)                 | scroll_block_counter
        btst    #7,126(%a4)
        beq.w   at_0563DE
        subq.w  #1,164(%a4)
        bgt.s   at_0563EC
        movea.l 148(%a4),%a3
        move.l  #0x0003e506,12(%a3)             | the sixth end: released
        bset    #7,12(%a3)
        move.l  #0x00056412,(%a4)               | the closing slide
at_0563DE:
        jsr     0xea14.l
at_0563E4:
        jsr     0x31120.l
at_0563EA:
        rts
at_0563EC:
        movea.l 148(%a4),%a3
        move.l  #0x0003e4aa,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x00056390,(%a4)               | the next pass starts the next strike
        jsr     0xea14.l
at_05640A:
        jsr     0x31120.l
at_056410:
        rts
|@ inside 056368 056366
|@ decode 056368 "ORI.B #$AC,$38(A4,D0.W)"
|@ inside 056408 056404
|@ decode 056408 "ROXR.B #5,D4"
|@ chosen 05639E 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)
|@ chosen 0563B6 16 : the end test and the count: BTST #7 with BEQ.W and SUBQ.W with BGT.S (BEQ.S with BGT.W, or TST.B with BPL.W and BGT.W, fill the same bytes)
|@ chosen 0563D2 4 : the switch bit set as BSET #7 (ORI.B #$80 is as long and as fast)
|@ chosen 0563F8 4 : the switch bit set as BSET #7 (ORI.B #$80 is as long and as fast)

at_056412:                                      | second_leaping_move_slide
        clr.l   52(%a4)
        move.l  #0x00030000,%d0
        jsr     0x311a8.l                       | set_secondary_x_velocity
at_056422:
        move.l  #0x00001000,%d0
        jsr     0x311b4.l                       | set_secondary_x_acceleration
at_05642E:
        move.w  #0x00d1,%d0
at_056432:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_05643E:
        move.l  #0x00056444,(%a4)
at_056444:                                      | second_leaping_move_slide_first_event
        bclr    #0,110(%a4)
        beq.w   at_056476
        move.w  #0x1aca,%d0
        jsr     0x75302.l
at_056458:
        move.l  #0x00056462,(%a4)
        bra.w   at_056476
at_056462:                                      | second_leaping_move_slide_later_events
        bclr    #0,110(%a4)
        beq.w   at_056476
        move.w  #0x1a94,%d0
        jsr     0x75302.l
at_056476:
        btst    #7,126(%a4)
        beq.w   at_056486
        jmp     0x456e6.l                       | end_fighter_move
at_056486:
        jsr     0xea14.l
at_05648C:
        jsr     0x31120.l
at_056492:
        rts
|@ chosen 056432 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

at_056494:                                      | second_leaping_move_landing
        jsr     0x71aec.l                       | queue_object_type_sound
at_05649A:
        moveq   #7,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_0564A2:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #0x0009,%d0
        bset    #6,127(%a4)
at_0564D4:
        jsr     0xe9dc.l
at_0564DA:
        jmp     0x458fe.l                       | end_fighter_move_after_animation
|@ chosen 0564CE 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

|@ chosen 056446 1 ignored : the unused high byte of the bit number word
|@ chosen 056464 1 ignored : the unused high byte of the bit number word
|@ chosen 056478 1 ignored : the unused high byte of the bit number word
