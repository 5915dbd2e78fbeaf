| The leaping grab from $047360: a wind-up (action $B2), a leap forward (10.625 up, gravity
| 0.53125, 1.5 forward, action $B3), a descent (action $B4) whose frames with bit 4 of +106 try
| the grab test at $0474B0; a catch hands the opponent to $03CF10 and this fighter to the throw
| at $0475CC. The two landings reverse the facing and end in action $DC or $DA, then $0458FE.
| Task block: handler +0, pending handler +12, pos_x +32, height +40, motion longs, facing +88,
| frame flags +106, action_flags +110, anim_flags +126, object_flags +127, +135, +142, opponent
| +148, hit code +180, attack bits +190, attack flags +202, +206.

        .section .at_047360,"ax"
at_047360:                                      | the leaping grab
        jsr     0x45628.l                       | reset_fighter_action
at_047366:
        move.l  #0x00200000,%d7
        jsr     0x31196.l                       | set_attack_data
at_047372:
        move.b  #0x46,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xb2,%d0                       | the wind-up
        bset    #6,127(%a4)
|@ chosen 047384 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l                        | set_object_action
at_047390:
        move.l  #0x00047396,(%a4)
at_047396:                                      | wind-up state
        btst    #7,126(%a4)
        bne.w   at_0473BC
        jsr     0xea14.l                        | update_fighter_object
at_0473A6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0473AC:
        tst.b   175(%a4)
        bne.w   at_0473BA
        move.b  #1,183(%a4)
at_0473BA:
        rts
|@ chosen 0473B0 4 : BNE.W over the closing mark
at_0473BC:                                      | take-off
        bset    #5,206(%a4)
|@ chosen 0473BC 4 : bit 5 set by BSET (ORI.B #$20 is as long)
        move.l  #0x00400000,190(%a4)            | attack bits
        move.l  #0x00008800,72(%a4)             | gravity 0.53125
        move.l  #0x000aa000,68(%a4)             | 10.625 up
        move.l  #0x00018000,%d0                 | 1.5 forward
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0473E6:
        move.w  #0xb3,%d0                       | the leap
        bset    #6,127(%a4)
|@ chosen 0473EA 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_0473F6:
        move.w  #0x1a8f,%d0
        jsr     0x75302.l                       | queue_sound_command
at_047400:
        move.l  #0x00047406,(%a4)
at_047406:                                      | rising state
        bclr    #0,110(%a4)                     | the voice cue
|@ inside 047408 047406
|@ decode 047408 "ORI.B #$6E,D0"
        beq.w   at_04741A
at_047410:
        move.w  #0x1c4c,%d0
        jsr     0x75302.l
at_04741A:
        btst    #7,126(%a4)
at_047420:
        bne.w   at_04744A                       | the leap's action has ended: descend
at_047424:
        jsr     0xefce.l                        | gravity_step
at_04742A:
        tst.l   %d0
        ble.w   at_047520                       | landed
        jsr     0xea14.l
at_047436:
        jsr     0x31120.l
at_04743C:
        tst.b   175(%a4)
        bne.s   at_047448
        move.b  #1,183(%a4)
at_047448:
        rts
at_04744A:
        move.w  #0xb4,%d0                       | the descent
        bset    #6,127(%a4)
|@ chosen 04744E 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_04745A:
        move.l  #0x00047460,(%a4)
at_047460:                                      | descent state
        jsr     0xefce.l
at_047466:
        tst.l   %d0
        ble.w   at_047576                       | landed
        btst    #4,106(%a4)                     | the grab window
        beq.s   at_047494
        bsr.w   at_0474B0                       | the grab test
at_047478:
        bne.w   at_047494
        movea.l 148(%a4),%a3                    | the opponent is caught
        move.l  #0x0003cf10,12(%a3)
        bset    #7,12(%a3)
|@ chosen 047488 4 : bit 7 set by BSET (ORI.B #$80 is as long)
        move.l  #0x000475cc,(%a4)               | the throw
at_047494:
        jsr     0xea14.l
at_04749A:
        jsr     0x31120.l
at_0474A0:
        tst.b   175(%a4)
        bne.w   at_0474AE
        move.b  #1,183(%a4)
at_0474AE:
        rts
|@ chosen 047466 14 : TST.L with BLE.W to the landing, BEQ.S over the grab test
|@ chosen 047478 4 : BNE.W over the catch
|@ chosen 0474A4 4 : BNE.W over the closing mark

at_0474B0:                                      | the grab test: Z set and D0 = 0 allow a catch
        movea.l 148(%a4),%a3
        move.b  135(%a4),%d0
        cmp.b   135(%a3),%d0
        bne.w   at_04751C
        tst.b   135(%a4)
        bne.w   at_04751C
        move.w  32(%a4),%d0                     | the X distance
        sub.w   32(%a3),%d0
        bpl.s   at_0474D4
        neg.w   %d0
at_0474D4:
        cmpi.w  #32,%d0
        bgt.w   at_04751C
        tst.w   40(%a3)                         | the opponent on the ground
        bne.w   at_04751C
        cmpi.w  #32,40(%a4)                     | the own height
        bgt.w   at_04751C
        move.l  202(%a3),%d0
        andi.l  #0x0001ff18,%d0
        bne.w   at_04751C
        moveq   #8,%d0
        cmp.b   142(%a3),%d0
        bls.s   at_047508
        bra.w   at_04751C                       | +142 below 8
at_047508:
        moveq   #0,%d0
        move.b  180(%a3),%d0                    | the opponent's hit code
        beq.w   at_04751A
        .word   0x6100, (0x44f3a-0x47514)&0xffff  | BSR.W lookup_type_byte
|@ decode 047512 "BSR.W $044F3A"
at_047516:
        bne.s   at_04751C
        moveq   #0,%d0
at_04751A:
        rts
at_04751C:                                      | refused
        moveq   #1,%d0
        rts
|@ chosen 0474B0 108 : the loads, compares and branch forms of the grab test and its exits

at_047520:                                      | landing with action $DC
        jsr     0x71aec.l                       | queue_object_type_sound
|@ inside 047524 047520
|@ decode 047524 "MOVE.B $A2C(A4),(A5)+"
at_047526:
        eori.b  #0x80,88(%a4)                   | the facing reversed
|@ decode 047528 "ORI.L #$0058203C,D0"
        move.l  #0x80000000,%d0
|@ decode 04752E "OR.B D0,D0"
|@ decode 047530 "ORI.B #$B9,D0"
        jsr     0x31186.l                       | set_attack_pointer
|@ decode 047534 "ORI.B #$86,D3"
at_047538:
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
        move.w  #0xdc,%d0
        bset    #6,127(%a4)
|@ chosen 047564 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_047570:
        jmp     0x458fe.l                       | end_fighter_move_after_animation
at_047576:                                      | landing with action $DA
        jsr     0x71aec.l
at_04757C:
        eori.b  #0x80,88(%a4)
        move.l  #0x80000000,%d0
        jsr     0x31186.l
at_04758E:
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
        move.w  #0xda,%d0
        bset    #6,127(%a4)
|@ chosen 0475BA 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_0475C6:
        jmp     0x458fe.l

|@ chosen 04757C 4 : EORI.B #$80 against BCHG #7

|@ chosen 047374 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047398 1 ignored : the unused high byte of the bit number word
|@ chosen 0473B6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04741C 1 ignored : the unused high byte of the bit number word
|@ chosen 047444 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0474AA 1 ignored : the unused high byte of the byte immediate word
