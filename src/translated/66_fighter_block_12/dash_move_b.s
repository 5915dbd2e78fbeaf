| The dash move at $05663C, the shape of the one at $056508 with other values: action $AE with
| attack data $00400000 and hit code 66, $1EB4 and 5.5 for type 12, $1ECD and 7.5 otherwise; the
| follow-up plays sound $1A94 before action $AF, then action $B0. Its jump at $056772 is the
| block's last code.

        .section .at_05663C,"ax"
at_05663C:                                      | dash_move_b
        jsr     0x45628.l                       | reset_fighter_action
at_056642:
        move.l  #0x00400000,%d7
        jsr     0x31196.l                       | set_attack_data
at_05664E:
        move.b  #66,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0x00ae,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_05666C:
        move.l  #0x00058000,%d1
        move.w  #0x1eb4,%d0
        cmpi.w  #12,16(%a4)                     | the type
        beq.w   at_05668A
        move.l  #0x00078000,%d1
        move.w  #0x1ecd,%d0
at_05668A:
        jsr     0x75302.l                       | queue_sound_command
at_056690:
        move.l  %d1,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_056698:
        move.w  #0x1ab6,%d0
        jsr     0x75302.l
at_0566A2:
        move.l  #0x000566a8,(%a4)
at_0566A8:                                      | dash_move_b_dash
        btst    #4,126(%a4)
        bne.w   at_0566C6                       | paused: stop
        btst    #5,126(%a4)
        bne.w   at_0566FA                       | caught
        btst    #3,106(%a4)
        beq.w   at_0566D0
at_0566C6:
        clr.l   52(%a4)
at_0566CA:
        move.l  #0x000566d0,(%a4)
at_0566D0:                                      | dash_move_b_stopped
        btst    #7,126(%a4)
        beq.w   at_0566E0
        jmp     0x456e6.l                       | end_fighter_move
at_0566E0:
        jsr     0xea14.l                        | update_fighter_object
at_0566E6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0566EC:
        tst.b   175(%a4)
        bne.s   at_0566F8
        move.b  #1,183(%a4)
at_0566F8:
        rts
at_0566FA:
        clr.l   76(%a4)
        clr.l   80(%a4)
at_056702:
        clr.l   216(%a4)
at_056706:
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
at_056716:
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        movea.l 148(%a4),%a3                    | the opponent
        tst.l   40(%a3)                         | on the ground?
        bne.s   at_0566CA
        move.w  #0x1a94,%d0
        jsr     0x75302.l
at_056736:
        move.w  #0x00af,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_056746:
        move.l  #0x0005674c,(%a4)
at_05674C:                                      | dash_move_b_follow_up
        btst    #7,126(%a4)
        bne.s   at_056762
        jsr     0xea14.l
at_05675A:
        jsr     0x31120.l
at_056760:
        rts
at_056762:
        move.w  #0x00b0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_056772:
        jmp     0x458fe.l                       | end_fighter_move_after_animation
|@ inside 056662 056660
|@ decode 056662 "ORI.B #$7F,D6"
|@ inside 056668 056666
|@ decode 056668 "ORI.B #$DC,D0"
|@ inside 05670C 05670A
|@ decode 05670C "ORI.B #$AC,$38(A4,D0.W)"
|@ inside 05674E 05674C
|@ decode 05674E "ORI.B #$7E,D7"
|@ chosen 05666C 30 : MOVE.L # into D1 and MOVE.W # into D0 for each choice, CMPI.W # with BEQ.W
|@ chosen 05673A 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)
|@ chosen 056766 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

|@ chosen 056650 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0566AA 1 ignored : the unused high byte of the bit number word
|@ chosen 0566B4 1 ignored : the unused high byte of the bit number word
|@ chosen 0566BE 1 ignored : the unused high byte of the bit number word
|@ chosen 0566D2 1 ignored : the unused high byte of the bit number word
|@ chosen 0566F4 1 ignored : the unused high byte of the byte immediate word
