| The leaping grab started at $052A5E: ground action $00AE, a leap (7.0 up, gravity 0.5, 4.5
| forward) in airborne action $00AF whose frames with bit 3 of +106 run check_grab_target_a; a
| grab stops the fighter and sends the opponent to $03DA7E, a landing starts action $00B0. The
| two grab tests (check_grab_target_a at $052B7A, check_grab_target_b at $053B64) share their
| failure exit at $052C14.
| Task block: handler +0, pos_x +32, height +40, motion longs, facing +88, frame flags +106,
| anim_flags +126, object_flags +127, opponent +148, hit_code +180, attack_bits +190, +206.
| Opponent (A3): pending handler +12, pos_x +32, height +40, +135, +142, hit code +180,
| attack_bits +190, attack_flags +202.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, queue_sound_command $075302,
| set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE, queue_object_type_sound $071AEC,
| set_attack_pointer $031186, end_fighter_move_after_animation $0458FE, lookup_type_byte $044F3A.

        .section .at_052A5E,"ax"
at_052A5E:                                      | the leaping grab
        jsr     0x45628.l                       | reset_fighter_action
at_052A64:
        move.l  #0x00400000,%d7
        jsr     0x31196.l                       | set_attack_data
at_052A70:
        move.b  #0x42,180(%a4)                  | hit code
        clr.b   169(%a4)
        clr.b   168(%a4)
        bset    #5,206(%a4)
        move.w  #0xae,%d0                       | the ground action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052A94:
        move.l  #0x00052a9a,(%a4)
at_052A9A:                                      | ground state
        btst    #7,126(%a4)
        bne.w   at_052AC0                       | the ground action has ended: take off
        jsr     0xea14.l                        | update_fighter_object
at_052AAA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_052AB0:
        tst.b   175(%a4)
        bne.s   at_052ABC
        move.b  #1,183(%a4)
at_052ABC:
        rts

        .section .at_052AC0,"ax"
at_052AC0:
        move.w  #0x1a8e,%d0                     | take-off
        jsr     0x75302.l                       | queue_sound_command
at_052ACA:
        move.l  #0x00008000,72(%a4)             | gravity 0.5
        move.l  #0x00070000,68(%a4)             | vertical speed 7.0
        move.l  #0x00048000,%d0                 | 4.5 forward
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_052AE6:
        move.l  #0x00400000,190(%a4)
        move.w  #0xaf,%d0                       | the airborne action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052AFE:
        move.l  #0x00052b04,(%a4)
at_052B04:                                      | airborne state
        jsr     0xefce.l                        | gravity_step
at_052B0A:
        tst.l   %d0
        ble.w   at_052B3C                       | landed at 0 and below
        btst    #3,106(%a4)                     | the grab frame
at_052B16:
        beq.s   at_052B22
        jsr     0x52b7a.l                       | check_grab_target_a
at_052B1E:
        beq.w   at_052C18                       | a grab
at_052B22:
        jsr     0xea14.l                        | update_fighter_object
at_052B28:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ inside 052B2C 052B28
|@ decode 052B2C "MOVE.B -(A0),-(A0)"
at_052B2E:
        tst.b   175(%a4)
        bne.s   at_052B3A
        move.b  #1,183(%a4)
at_052B3A:
        rts
at_052B3C:
        jsr     0x71aec.l                       | queue_object_type_sound
at_052B42:
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_052B4E:
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        clr.l   52(%a4)
        move.w  #0xb0,%d0                       | the landing action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052B72:
        jmp     0x458fe.l                       | end_fighter_move_after_animation

        .section .at_052B7A,"ax"
at_052B7A:                                      | check_grab_target_a: Z set = grab
        movea.l 148(%a4),%a3                    | the opponent
        tst.l   40(%a3)                         | off the ground
        beq.s   at_052B88
        bra.w   at_052C12
at_052B88:
        moveq   #0,%d0
        move.w  32(%a4),%d0
        move.w  32(%a3),%d1
        tst.b   88(%a4)                         | the side the fighter faces
        beq.s   at_052BA0
        cmp.w   %d1,%d0
        bgt.s   at_052BA8
        bra.w   at_052C14
at_052BA0:
        cmp.w   %d1,%d0
        blt.s   at_052BA8
        bra.w   at_052C14
at_052BA8:
        sub.w   %d1,%d0
        tst.w   %d0
        bpl.s   at_052BB0
        neg.w   %d0
at_052BB0:
        cmpi.w  #64,%d0                         | the X distance
        ble.s   at_052BBA
        bra.w   at_052C14
at_052BBA:
        cmpi.w  #64,40(%a4)                     | the fighter's height
        ble.s   at_052BC6
        bra.w   at_052C14
at_052BC6:
        cmpi.w  #32,40(%a4)
        bge.s   at_052BD2
        bra.w   at_052C14
at_052BD2:
        move.l  202(%a3),%d0
        andi.l  #0x0001ff18,%d0
        bne.w   at_052C12
        moveq   #8,%d0
        cmp.b   142(%a3),%d0
        bls.s   at_052BEC
        bra.w   at_052C14                       | +142 below 8
at_052BEC:
        tst.b   135(%a3)
        bne.w   at_052C12
        move.l  190(%a3),%d1
        andi.l  #0x00001f38,%d1
        bne.w   at_052C12
        moveq   #0,%d0
        move.b  180(%a3),%d0                    | the opponent's hit code
        beq.w   at_052C12
at_052C0C:
        jsr     0x44f3a.l                       | lookup_type_byte
at_052C12:
        rts
at_052C14:                                      | a grab test fails
        moveq   #1,%d0
        rts
at_052C18:
        move.w  #0x1a74,%d0
        jsr     0x75302.l                       | queue_sound_command
at_052C22:
        move.w  #0x1cee,%d0
        jsr     0x75302.l                       | queue_sound_command
at_052C2C:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        movea.l 148(%a4),%a3
        move.l  #0x00052c68,(%a4)               | riding the grabbed opponent
        move.l  #0x0003da7e,12(%a3)             | the opponent's held state
        bset    #7,12(%a3)
        jsr     0xea14.l                        | update_fighter_object
at_052C5E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_052C64:
        rts

        .section .at_053B64,"ax"
at_053B64:                                      | check_grab_target_b: Z set = grab
        movea.l 148(%a4),%a3
        tst.l   40(%a3)
        beq.s   at_053B72
        bra.w   at_053BFE
at_053B72:
        moveq   #0,%d0
        move.w  32(%a4),%d0
        move.w  32(%a3),%d1
at_053B7C:
        tst.b   88(%a4)
        beq.s   at_053B8A
        cmp.w   %d1,%d0
        bgt.s   at_053B92
        .word   0x6000, (0x52c14-0x53b88)&0xffff
at_053B8A:
        cmp.w   %d1,%d0
        blt.s   at_053B92
        .word   0x6000, (0x52c14-0x53b90)&0xffff
at_053B92:
        sub.w   %d1,%d0
        tst.w   %d0
        bpl.s   at_053B9A
        neg.w   %d0
at_053B9A:
        cmpi.w  #48,%d0
        ble.s   at_053BA4
        .word   0x6000, (0x52c14-0x53ba2)&0xffff
at_053BA4:
        cmpi.w  #72,40(%a4)
        ble.s   at_053BB0
        .word   0x6000, (0x52c14-0x53bae)&0xffff
at_053BB0:
        cmpi.w  #24,40(%a4)
        bge.s   at_053BBC
        .word   0x6000, (0x52c14-0x53bba)&0xffff
at_053BBC:
        move.l  202(%a3),%d0
        andi.l  #0x0001ff18,%d0
        bne.w   at_053BFE
        move.w  #12,%d0
        cmp.b   142(%a3),%d0
        bls.s   at_053BD8
        .word   0x6000, (0x52c14-0x53bd6)&0xffff
at_053BD8:
        tst.b   135(%a3)
        bne.w   at_053BFE
        move.l  190(%a3),%d1
        andi.l  #0x00001f38,%d1
        bne.w   at_053BFE
        moveq   #0,%d0
        move.b  180(%a3),%d0
        beq.w   at_053BFE
at_053BF8:
        jsr     0x44f3a.l                       | lookup_type_byte
at_053BFE:
        rts
|@ chosen 052A64 6 : MOVE.L # into D7
|@ chosen 052A70 30 : MOVE.B #, CLR.B, BSET, MOVE.W # and BSET d16(A4) for the set-up of the action
|@ chosen 052A9A 10 : BTST with BNE.W to the take-off past the frame step
|@ chosen 052AB0 14 : TST.B with BNE.S over MOVE.B #1 and the RTS, with an unrun word after it
|@ chosen 052AC0 4 : MOVE.W # into D0
|@ chosen 052ACA 22 : MOVE.L # into the fields and D0
|@ chosen 052AE6 18 : MOVE.L #, MOVE.W # and BSET
|@ chosen 052B0A 14 : TST.L D0 with BLE.W to the landing, BTST and BEQ.S past the grab test
|@ chosen 052B18 6 : JSR abs.l after the BEQ.S, against BSR.W or JSR (d16,PC) after a BEQ.W
|@ chosen 052B36 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 052B42 6 : MOVE.L # into D0
|@ chosen 052B4E 30 : CLR.L d16(A4) five times, MOVE.W # and BSET
|@ chosen 052B7A 146 : the test's forms: BEQ.S over BRA.W for the return of the first test, BCC.S over BRA.W for each failure, MOVEQ, TST.W before the sign test
|@ chosen 052C18 4 : MOVE.W # into D0
|@ chosen 052C22 4 : MOVE.W # into D0
|@ chosen 052C2C 44 : CLR.L d16(A4), MOVEA.L, MOVE.L # and BSET on the opponent
|@ chosen 053B64 148 : the test's forms as in check_grab_target_a, with MOVE.W #12 for the least +142
|@ decode 053B86 "BRA.W $052C14"
|@ decode 053B8E "BRA.W $052C14"
|@ decode 053BA0 "BRA.W $052C14"
|@ decode 053BAC "BRA.W $052C14"
|@ decode 053BB8 "BRA.W $052C14"
|@ decode 053BD4 "BRA.W $052C14"
