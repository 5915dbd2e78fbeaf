| The dash move at $056508: action $AA with attack data $00800000 and hit code 62, a sound and a
| speed chosen by the type word ($1EB4 and 4.0 for type 12, $1ECD and 6.0 otherwise), sound
| $1AB6. The pause mark (bit 4 of +126) or the event mark (bit 3 of +106) stops the dash; the
| catch mark (bit 5) stops all motion and, with the opponent on the ground, starts the follow-up
| (action $AB, sound $1A94, then action $AC). The 40 bytes in front of it are data.

        .section .at_056508,"ax"
at_056508:                                      | dash_move_a
        jsr     0x45628.l                       | reset_fighter_action
at_05650E:
        move.l  #0x00800000,%d7
        jsr     0x31196.l                       | set_attack_data
at_05651A:
        move.b  #62,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0x00aa,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_056538:
        move.w  #0x1eb4,%d0
        move.l  #0x00040000,%d1
        cmpi.w  #12,16(%a4)                     | the type
        beq.w   at_056556
        move.w  #0x1ecd,%d0
        move.l  #0x00060000,%d1
at_056556:
        jsr     0x75302.l                       | queue_sound_command
at_05655C:
        move.l  %d1,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_056564:
        move.w  #0x1ab6,%d0
        jsr     0x75302.l
at_05656E:
        move.l  #0x00056574,(%a4)
at_056574:                                      | dash_move_a_dash
        btst    #4,126(%a4)
        bne.s   at_05658C                       | paused: stop
        btst    #5,126(%a4)
        bne.s   at_0565BE                       | caught
        btst    #3,106(%a4)
        beq.s   at_056596
at_05658C:
        clr.l   52(%a4)
at_056590:
        move.l  #0x00056596,(%a4)
at_056596:                                      | dash_move_a_stopped
        btst    #7,126(%a4)
        beq.s   at_0565A4
        jmp     0x456e6.l                       | end_fighter_move
at_0565A4:
        jsr     0xea14.l                        | update_fighter_object
at_0565AA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0565B0:
        tst.b   175(%a4)
        bne.s   at_0565BC
        move.b  #1,183(%a4)
at_0565BC:
        rts
at_0565BE:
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
        movea.l 148(%a4),%a3                    | the opponent
        tst.l   40(%a3)                         | on the ground?
        bne.s   at_056590
        move.w  #0x00ab,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_056600:
        move.w  #0x1a94,%d0
at_056604:
        jsr     0x75302.l
at_05660A:
        move.l  #0x00056610,(%a4)
at_056610:                                      | dash_move_a_follow_up
        btst    #7,126(%a4)
at_056616:
        bne.s   at_056626
        jsr     0xea14.l
at_05661E:
        jsr     0x31120.l
at_056624:
        rts
at_056626:
        move.w  #0x00ac,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_056636:
        jmp     0x458fe.l                       | end_fighter_move_after_animation
|@ inside 05652A 056528
|@ decode 05652A "ORI.L #$08EC0006,$7F(A2)"
|@ inside 056608 056604
|@ decode 056608 "SUBQ.B #1,D2"
|@ inside 05660C 05660A
|@ decode 05660C "ORI.B #$10,D5"
|@ inside 056620 05661E
|@ decode 056620 "ORI.B #$20,D3"
|@ inside 056622 05661E
|@ decode 056622 "MOVE.B -(A0),-(A0)"
|@ chosen 056538 30 : MOVE.W # into D0 and MOVE.L # into D1 for each choice, CMPI.W # with BEQ.W
|@ chosen 056596 8 : the end test as BTST #7 with BEQ.S (TST.B with BPL.W fills the same bytes)
|@ chosen 0565F4 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)
|@ chosen 05662A 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

|@ chosen 05652C 4 : bit 6 set by BSET rather than ORI.B #$40

|@ chosen 05651C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 056576 1 ignored : the unused high byte of the bit number word
|@ chosen 05657E 1 ignored : the unused high byte of the bit number word
|@ chosen 056586 1 ignored : the unused high byte of the bit number word
|@ chosen 0565B8 1 ignored : the unused high byte of the byte immediate word
