| The leaping move after the catch: the fall with the caught opponent, which switches the
| opponent to $03E4AA on landing; then the follow-up with sounds $1A93 and $1E9B, 3.0 forward and
| action $CC three times, the opponent switched to $03E4AA at the first two ends and to $03E506
| at the third, scroll_block_counter held at 2 throughout.

        .section .at_056072,"ax"
at_056072:                                      | leaping_move_hand_back
        bra.s   at_056096
at_056074:                                      | leaping_move_caught_fall
        jsr     0xefce.l                        | gravity_step
at_05607A:
        tst.l   %d0
        bgt.s   at_056096
        movea.l 148(%a4),%a3                    | the opponent
        move.l  #0x0003e4aa,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x000560a4,(%a4)
at_056096:
        jsr     0xea14.l                        | update_fighter_object
at_05609C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0560A2:
        rts
|@ chosen 05608A 4 : the switch bit set as BSET #7 (ORI.B #$80 is as long and as fast)

at_0560A4:                                      | leaping_move_follow_up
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
        move.w  #0x1a93,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0560D6:
        move.w  #0x1e9b,%d0
        jsr     0x75302.l
at_0560E0:
        move.l  #0x00030000,%d0
at_0560E6:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0560EC:
        clr.b   182(%a4)
        move.w  #3,164(%a4)                     | plays of $CC
at_0560F6:                                      | leaping_move_follow_up_restart
        move.w  #0x00cc,%d0
        bset    #6,127(%a4)
at_056100:
        jsr     0xe9dc.l                        | set_object_action
at_056106:
        move.l  #0x0005610c,(%a4)
at_05610C:                                      | leaping_move_follow_up_play
        move.w  #2,-0x75bc(%a5)                 | scroll_block_counter
        btst    #7,126(%a4)
        beq.s   at_056138
        subq.w  #1,164(%a4)
        bgt.s   at_056146
        movea.l 148(%a4),%a3
        move.l  #0x0003e506,12(%a3)             | the third end: released
        bset    #7,12(%a3)
        move.l  #0x0005616c,(%a4)               | the closing slide
at_056138:
        jsr     0xea14.l
at_05613E:
        jsr     0x31120.l
at_056144:
        rts
at_056146:
        movea.l 148(%a4),%a3
        move.l  #0x0003e4aa,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x000560f6,(%a4)               | the next pass restarts $CC
        jsr     0xea14.l
at_056164:
        jsr     0x31120.l
at_05616A:
        rts
|@ inside 056108 056106
|@ decode 056108 "ORI.B #$0C,D5"
|@ inside 05613C 056138
|@ decode 05613C "ROXR.B #5,D4"
|@ inside 056142 05613E
|@ decode 056142 "MOVE.B -(A0),-(A0)"
|@ inside 056160 05615E
|@ decode 056160 "ORI.B #$14,D0"
|@ chosen 0560FA 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)
|@ chosen 056112 14 : the end test and the count: BTST #7 with BEQ.S and SUBQ.W with BGT.S (TST.B with BPL.W, or BPL.S with BGT.W, fill the same bytes)
|@ chosen 05612C 4 : the switch bit set as BSET #7 (ORI.B #$80 is as long and as fast)
|@ chosen 056152 4 : the switch bit set as BSET #7 (ORI.B #$80 is as long and as fast)
