| The partner hold move, $04949E-$049746, and the partner dash move, $049746-$0499EA. The
| fighter plays its actions with cue sounds and, when the first ends, asks its partner (+152)
| to switch to its start ($0495C6, $049892) at the end of the pass. The hold's partner is held
| 96 pixels in front of the fighter while the fighter's action is $CA-$CC, the dash's partner
| runs off on a decaying secondary velocity; bit 5 of the partner's +126 stops either early
| for a wait of its own, and the release ends through $045928. The hold's fighter waits for
| its link_state (+160) to clear; the dash's fighter marks player_move_latch (A5 + $0A88).
| Task block: handler +0, parent +10, pending handler +12, pos +32/+36/+40, facing +88,
| action +96, anim_flags +126, object_flags +127, link_state +160, state_timer +164.

        .section .at_04949E,"ax"
at_04949E:                                      | partner hold move
        jsr     0x45628.l                       | reset_fighter_action
at_0494A4:
        move.l  #0x00008000,%d7
        jsr     0x31196.l                       | set_attack_data
at_0494B0:
        move.b  #0x5e,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xca,%d0
        bset    #6,127(%a4)
|@ chosen 0494C2 4 : BSET #6 for the action start
        jsr     0xe9dc.l                        | set_object_action
at_0494CE:
        move.l  #0x000494d4,(%a4)
at_0494D4:                                      | the hold's opening
        bclr    #0,110(%a4)
        beq.w   at_0494E8
        move.w  #0x1c6f,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0494E8:
        btst    #7,126(%a4)
        beq.w   at_04950A
        movea.l 152(%a4),%a3                    | the partner switches at the end of the pass
        move.l  #0x000495c6,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x00049524,(%a4)
|@ inside 049506 049504
|@ decode 049506 "ORI.B #$24,D4"
at_04950A:
        jsr     0xea14.l                        | update_fighter_object
at_049510:
        jsr     0x31120.l                       | add_object_to_hit_list
at_049516:
        tst.b   175(%a4)
        bne.s   at_049522
        move.b  #1,183(%a4)
at_049522:
        rts
|@ chosen 0494FE 4 : BSET #7 for the switch request
at_049524:
        move.w  #0x1a1c,%d0
        jsr     0x75302.l
at_04952E:
        move.w  #0xcb,%d0
        bset    #6,127(%a4)
|@ chosen 049532 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_04953E:
        move.l  #0x00049544,(%a4)
at_049544:
        bclr    #0,110(%a4)
        beq.w   at_049558
        move.w  #0x1c70,%d0
        jsr     0x75302.l
at_049558:
        btst    #7,126(%a4)
        bne.s   at_04957A
        jsr     0xea14.l
at_049566:
        jsr     0x31120.l
at_04956C:
        tst.b   175(%a4)
        bne.s   at_049578
        move.b  #1,183(%a4)
at_049578:
        rts
at_04957A:
        move.w  #0xcc,%d0
        bset    #6,127(%a4)
|@ chosen 04957E 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_04958A:
        move.l  #0x00049590,(%a4)
at_049590:                                      | waiting for the partner to let go
        tst.b   160(%a4)
        beq.s   at_0495B0
        jsr     0xea14.l
at_04959C:
        jsr     0x31120.l
at_0495A2:
        tst.b   175(%a4)
        bne.s   at_0495AE
        move.b  #1,183(%a4)
at_0495AE:
        rts
at_0495B0:
        move.w  #0xcd,%d0                       | the closing action
        bset    #6,127(%a4)
|@ chosen 0495B4 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_0495C0:
        jmp     0x458fe.l                       | wait_animation_then_neutral
|@ chosen 049558 8 : BTST #7 with BNE.S to the third action

at_0495C6:                                      | the hold's partner
        move.w  #11,188(%a4)
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_0495D2:
        clr.b   112(%a4)
        move.w  #0x8a,%d0
        bset    #6,127(%a4)
|@ chosen 0495DA 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_0495E6:
        move.l  #0x000495ec,(%a4)
at_0495EC:                                      | the partner's opening
        btst    #5,126(%a4)
        bne.w   at_0496EC                       | the early exit
        btst    #7,126(%a4)
        bne.s   at_049618
        jsr     0xea14.l
at_049604:
        jsr     0x31120.l
|@ inside 049608 049604
|@ decode 049608 "MOVE.B -(A0),-(A0)"
at_04960A:
        tst.b   175(%a4)
        bne.s   at_049616
        move.b  #1,183(%a4)
at_049616:
        rts
at_049618:
        move.w  #0x8b,%d0
        bset    #6,127(%a4)
|@ chosen 04961C 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_049628:                                      | the hold start
        move.w  #48,164(%a4)
        move.l  #0x00049634,(%a4)
at_049634:                                      | held in front of the owner
        btst    #5,126(%a4)
        bne.w   at_0496EC
        subq.w  #1,164(%a4)
        bcs.w   at_0496AE                       | the release
        movea.w 10(%a4),%a3
        adda.l  #0x00100000,%a3
        cmpi.w  #0xca,96(%a3)
        blt.w   at_04968A
        cmpi.w  #0xcc,96(%a3)
        bgt.w   at_04968A
        move.w  32(%a3),32(%a4)
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        move.l  #0x00600000,%d0                 | 96 pixels in front
        tst.b   88(%a4)
        beq.w   at_049686
        neg.l   %d0
at_049686:
        add.l   %d0,32(%a4)
at_04968A:
        jsr     0xea14.l
at_049690:
        jsr     0x31120.l
at_049696:
        tst.b   175(%a4)
        bne.s   at_0496A2
        move.b  #1,183(%a4)
at_0496A2:
        rts
|@ chosen 0495F6 8 : BTST #7 with BNE.S to the hold
|@ chosen 04963E 8 : SUBQ.W with BCS.W to the release
|@ chosen 049646 10 : MOVEA.W of the parent word with ADDA.L of the work-RAM base
|@ chosen 04967C 8 : TST.B of the facing with BEQ.W over the NEG.L
|@ chosen 049656 4 : BLT.W past the placement, where short branches and longer forms elsewhere fill the same room
|@ chosen 049660 4 : BGT.W past the placement, where short branches and longer forms elsewhere fill the same room

        .section .at_0496AE,"ax"
at_0496AE:                                      | the release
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
        move.w  #0x8c,%d0
        bset    #6,127(%a4)
|@ chosen 0496DA 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_0496E6:
        jmp     0x45928.l                       | partner_attack_until_animation_end
at_0496EC:                                      | the early exit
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
        move.w  #0x8b,%d0
        bset    #6,127(%a4)
|@ chosen 049718 4 : BSET #6 for the action start
        jsr     0xe9dc.l
|@ inside 049720 04971E
|@ decode 049720 "ORI.B #$DC,D0"
at_049724:                                      | the wait start
        move.w  #60,164(%a4)
        move.l  #0x00049730,(%a4)
at_049730:                                      | waiting
        subq.w  #1,164(%a4)
        bcs.w   at_0496AE                       | the release
        jsr     0xea14.l
at_04973E:
        jsr     0x31120.l
at_049744:
        rts

at_049746:                                      | partner dash move
        jsr     0x45624.l                       | reset_fighter_state
at_04974C:
        move.l  #0x00004000,%d7
        jsr     0x31196.l
at_049758:
        move.b  #0x62,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xce,%d0
        bset    #6,127(%a4)
|@ chosen 04976A 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_049776:
        lea     0x0a88(%a5),%a0                 | player_move_latch
        moveq   #0,%d0
        move.b  136(%a4),%d0
        move.b  #0xff,0(%a0,%d0.w)
        move.l  #0x0004978c,(%a4)
at_04978C:                                      | the dash's first action
        bclr    #0,110(%a4)
        beq.w   at_0497A0
        move.w  #0x1c71,%d0
        jsr     0x75302.l
at_0497A0:
        btst    #7,126(%a4)
        beq.w   at_0497C2
        movea.l 152(%a4),%a3
        move.l  #0x00049892,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x000497dc,(%a4)
at_0497C2:
        jsr     0xea14.l
at_0497C8:
        jsr     0x31120.l
at_0497CE:
        tst.b   175(%a4)
        bne.s   at_0497DA
        move.b  #1,183(%a4)
at_0497DA:
        rts
|@ chosen 04977A 2 : MOVEQ #0 for the index
|@ chosen 0497B6 4 : BSET #7 for the switch request
at_0497DC:
        move.w  #0x1a1d,%d0
        jsr     0x75302.l
at_0497E6:
        move.w  #0xcf,%d0
        bset    #6,127(%a4)
|@ chosen 0497EA 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_0497F6:
        move.l  #0x000497fc,(%a4)
at_0497FC:                                      | second action
        bclr    #0,110(%a4)
        beq.w   at_049810
        move.w  #0x1c72,%d0
        jsr     0x75302.l
at_049810:
        btst    #7,126(%a4)
        bne.w   at_049834
        jsr     0xea14.l
at_049820:
        jsr     0x31120.l
at_049826:
        tst.b   175(%a4)
        bne.s   at_049832
        move.b  #1,183(%a4)
at_049832:
        rts
at_049834:
        move.w  #0xd0,%d0
        bset    #6,127(%a4)
|@ chosen 049838 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_049844:
        move.l  #0x0004984a,(%a4)
at_04984A:                                      | third action
        btst    #7,126(%a4)
        bne.w   at_049870
        jsr     0xea14.l
at_04985A:
        jsr     0x31120.l
at_049860:
        tst.b   175(%a4)
        bne.s   at_04986C
        move.b  #1,183(%a4)
at_04986C:
        rts
|@ chosen 049860 14 : the tail's end test with BNE.S over the store, which leaves two unrun bytes before the code at $049870 that the next return point places; a BNE.W (or CMPI.B #0) would fill them

        .section .at_049870,"ax"
at_049870:
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_04987C:
        move.w  #0xd1,%d0                       | the closing action
        bset    #6,127(%a4)
|@ chosen 049880 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_04988C:
        jmp     0x458fe.l

at_049892:                                      | the dash's partner
        move.w  #12,188(%a4)
        jsr     0x4693c.l
at_04989E:
        clr.b   112(%a4)
        move.w  #0x93,%d0
        bset    #6,127(%a4)
|@ chosen 0498A6 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_0498B2:
        move.l  #0x000498b8,(%a4)
at_0498B8:                                      | the partner's opening
        btst    #5,126(%a4)
        bne.w   at_049990                       | the early stop
        btst    #7,126(%a4)
        bne.w   at_0498E8                       | the run-off
        jsr     0xea14.l
at_0498D2:
        jsr     0x31120.l
at_0498D8:
        tst.b   175(%a4)
        bne.s   at_0498E4
        move.b  #1,183(%a4)
at_0498E4:
        rts
|@ chosen 0498D8 14 : the tail's end test with BNE.S over the store, which leaves two unrun bytes before the code at $0498E8 that the next return point places; a BNE.W (or CMPI.B #0) would fill them

        .section .at_0498E8,"ax"
at_0498E8:                                      | the run-off start
        move.l  #0x00048000,%d0
        jsr     0x311a8.l                       | set_secondary_x_velocity
at_0498F4:
        move.l  #0x00001000,%d0
        jsr     0x311b4.l                       | set_secondary_x_acceleration
at_049900:
        move.w  #0x94,%d0
        bset    #6,127(%a4)
|@ chosen 049904 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_049910:
        move.w  #65,164(%a4)
        move.l  #0x0004991c,(%a4)
at_04991C:                                      | running off
        btst    #5,126(%a4)
        bne.w   at_049990
        subq.w  #1,164(%a4)
        bcs.w   at_049952                       | the release
|@ chosen 049926 8 : SUBQ.W with BCS.W to the release
        jsr     0xea14.l
at_049934:
        jsr     0x31120.l
at_04993A:
        tst.b   175(%a4)
        bne.s   at_049946
        move.b  #1,183(%a4)
at_049946:
        rts

        .section .at_049952,"ax"
at_049952:                                      | the release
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
        move.w  #0x95,%d0
        bset    #6,127(%a4)
|@ chosen 04997E 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_04998A:
        jmp     0x45928.l
at_049990:                                      | the early stop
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
        move.w  #0x94,%d0
        bset    #6,127(%a4)
|@ chosen 0499BC 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_0499C8:                                      | the stand start
        move.w  #90,164(%a4)
        move.l  #0x000499d4,(%a4)
at_0499D4:                                      | standing
        subq.w  #1,164(%a4)
        ble.w   at_049952                       | the release
        jsr     0xea14.l
at_0499E2:
        jsr     0x31120.l
at_0499E8:
        rts

|@ chosen 0494B2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0494D6 1 ignored : the unused high byte of the bit number word
|@ chosen 0494EA 1 ignored : the unused high byte of the bit number word
|@ chosen 04951E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049546 1 ignored : the unused high byte of the bit number word
|@ chosen 049574 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0495AA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0495EE 1 ignored : the unused high byte of the bit number word
|@ chosen 049636 1 ignored : the unused high byte of the bit number word
|@ chosen 04969E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04975A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049782 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04978E 1 ignored : the unused high byte of the bit number word
|@ chosen 0497A2 1 ignored : the unused high byte of the bit number word
|@ chosen 0497D6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0497FE 1 ignored : the unused high byte of the bit number word
|@ chosen 049812 1 ignored : the unused high byte of the bit number word
|@ chosen 04982E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04984C 1 ignored : the unused high byte of the bit number word
|@ chosen 0498BA 1 ignored : the unused high byte of the bit number word
|@ chosen 0498C4 1 ignored : the unused high byte of the bit number word
|@ chosen 04991E 1 ignored : the unused high byte of the bit number word
|@ chosen 049942 1 ignored : the unused high byte of the byte immediate word
