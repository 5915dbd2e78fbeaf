| Request check routines, entered through the type's check table: each keeps the action request
| (+161) or cancels it in the shared tail at $04561E; and the action resets that begin nearly
| every move: the common flag reset, the facing taken from +132, the motion longs cleared and
| the attack long set to $80000000.

        .section .at_045560,"ax"
at_045560:                                      | kept while high enough, without a child
        tst.b   0xa0(%a4)
        bne.w   at_04561E
        tst.l   0x28(%a4)                       | height
        beq.w   at_04561E
        cmpi.w  #40,0x28(%a4)
        bcs.w   at_04561E
|@ words 045570 0C6C 0028 0028 6500 00A6
|@ inside 045574 045570
|@ decode 045574 "ORI.B #$0,$A6(A0)"
at_04557A:
        rts
at_04557C:                                      | kept on the ground while +163 is set
        tst.l   0x28(%a4)
        bne.w   at_04561E
        tst.b   0xa3(%a4)
        beq.w   at_04561E
        rts
at_04558E:                                      | kept on the ground while bit 1 of $10E003 or the opponent's child
        tst.l   0x28(%a4)
        bne.w   at_04561E
        btst    #1,0x10e003.l
        bne.w   1f
        movea.l 0x94(%a4),%a3                   | opponent_object
        tst.b   0xa0(%a3)
        beq.w   at_04561E
1:      rts
|@ chosen 04558E 34 : TST.L, BTST.L, MOVEA.L, TST.B, the word branches, RTS

        .section .at_0455B6,"ax"
at_0455B6:                                      | kept on the ground against an opponent not attacking
        tst.l   0x28(%a4)
        bne.w   at_04561E
        movea.l 0x94(%a4),%a3
        tst.b   0x87(%a3)
        bne.w   at_04561E
        move.l  0xbe(%a3),%d0                   | its attack_bits
        andi.l  #0x1f38,%d0
        bne.w   at_04561E
        rts
|@ chosen 0455CE 2 : ANDI.L against AND.L #imm,D0: no count given
at_0455DA:                                      | kept on the ground while a dispatch is pending
        tst.l   0x28(%a4)
        bne.w   at_04561E
        lea     0xa9d(%a5),%a0                  | dispatch_pending_flag
        moveq   #0,%d0
        move.b  0x88(%a4),%d0
        tst.b   0(%a0,%d0.w)
        beq.w   at_04561E
        rts
|@ chosen 0455DA 28 : TST.L, the flag through A5, the word branches, RTS
at_0455F6:                                      | cancelled whatever it finds: hit code 5 is then compared with 7
        tst.l   0x28(%a4)
        bne.w   at_04561E
        btst    #1,0xcd(%a4)
        beq.w   at_04561E
        cmpi.b  #5,0xb4(%a4)                    | hit_code
        bne.w   at_04561E
        cmpi.b  #7,0xb4(%a4)
        bne.w   at_04561E
        rts
at_04561E:                                      | the shared tail: the request is cancelled
        clr.b   0xa1(%a4)
        rts

at_045624:                                      | reset_fighter_state
        clr.w   0xb8(%a4)
at_045628:                                      | reset_fighter_action
        bsr.w   at_045694
at_04562C:
        move.b  0x58(%a4),0x59(%a4)             | facing_saved := facing_flags
        move.b  #0x80,0x85(%a4)
        move.b  0x84(%a4),0x58(%a4)             | the facing of +132
        move.b  0x84(%a4),0x59(%a4)
        clr.l   0x4c(%a4)                       | aux_vel_x
        clr.l   0x50(%a4)                       | aux_accel_x
        clr.l   0xd8(%a4)                       | extra_vel_x
        clr.l   0xdc(%a4)                       | extra_accel_x
        clr.l   0x34(%a4)                       | vel_x
        clr.l   0x38(%a4)                       | vel_y
        clr.l   0x3c(%a4)                       | vel_height
        clr.l   0x28(%a4)                       | height
        clr.l   0x44(%a4)                       | vspeed
        clr.l   0x48(%a4)                       | gravity
        move.l  #0x80000000,0xbe(%a4)           | attack_bits
        rts
at_045676:                                      | reset_action_flags
        bsr.w   at_045694
at_04567A:
        move.b  0x58(%a4),0x59(%a4)
        move.b  #0x80,0x85(%a4)
        move.b  0x84(%a4),0x58(%a4)
        move.b  0x84(%a4),0x59(%a4)
        rts
at_045694:                                      | the common flag reset
        move.b  0x58(%a4),0x59(%a4)
        move.b  #0x80,0x85(%a4)
        clr.b   0xa8(%a4)
        clr.b   0xa1(%a4)                       | action_request
        clr.b   0xab(%a4)
        clr.b   0xaa(%a4)
        move.b  0xcd(%a4),%d1
        andi.b  #0x1f,%d1
        move.b  %d1,0xcd(%a4)
        rts
|@ chosen 0456B4 2 : ANDI.B against AND.B #imm,D1: no count given

|@ chosen 045600 1 ignored : the unused high byte of the bit number word
|@ chosen 04560A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045614 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045634 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045682 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04569C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0456B6 1 ignored : the unused high byte of the byte immediate word
