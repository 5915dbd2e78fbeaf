| The second character's two leaping attacks: A from $048198, B from $04839E. A wind-up, a
| take-off (speed, gravity and upward speed of the attack, effect task $03F3B0, sound $1A14, 16
| pixels towards the facing), a rise, an apex (new hit code, five effect tasks; B also a new
| gravity and speed), a fall and a landing through the type's sound to $0458FE.
| Task block: handler +0, pos_x +32, motion longs, facing +88, action_flags +110, anim_flags
| +126, object_flags +127, hit code +180, attack bits +190.

        .section .at_048198,"ax"
at_048198:                                      | leaping attack A
        jsr     0x45628.l                       | reset_fighter_action
at_04819E:
        move.l  #0x00008000,%d7
        jsr     0x31196.l                       | set_attack_data
at_0481AA:
        move.b  #0x5e,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xca,%d0                       | the wind-up
        bset    #6,127(%a4)
|@ chosen 0481BC 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l                        | set_object_action
at_0481C8:
        move.l  #0x000481ce,(%a4)
at_0481CE:                                      | A's wind-up
        bclr    #0,110(%a4)
        beq.w   at_0481E2
        move.w  #0x1c51,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0481E2:
        btst    #7,126(%a4)
        .word   0x661c                          | BNE.S the take-off at $048206
|@ decode 0481E8 "BNE.S $048206"
        jsr     0xea14.l                        | update_fighter_object
at_0481F0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0481F6:
        tst.b   175(%a4)
        bne.s   at_048202
        move.b  #1,183(%a4)
at_048202:
        rts
|@ chosen 0481F6 14 : the tail's end test with BNE.S over the store, which leaves two unrun bytes before the code at $048206 that the next return point places; a BNE.W (or CMPI.B #0) would fill them
|@ chosen 0481E2 8 : BTST #7 with BNE.S to the take-off

        .section .at_048206,"ax"
at_048206:                                      | A's take-off
        move.l  #0x00400000,190(%a4)
        move.l  #0x00004400,72(%a4)
        move.l  #0x00066000,68(%a4)
        move.l  #0x00048000,%d0
|@ inside 048220 04821E
|@ decode 048220 "ORI.B #0,D4"
at_048224:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04822A:
        move.w  #0xcb,%d0
        bset    #6,127(%a4)
|@ chosen 04822E 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_04823A:
        move.w  #16,%d0                         | 16 pixels towards the facing
        tst.b   88(%a4)
        beq.w   at_048248
        neg.w   %d0
|@ chosen 048242 6 : BEQ.W over NEG.W for the facing (BEQ.S over MOVE.W #-16,D0 is as long and as fast)
at_048248:
        add.w   %d0,32(%a4)
        move.w  #0x1a14,%d0
        jsr     0x75302.l
at_048256:
        lea     0x3f3b0.l,%a6                   | the take-off effect
|@ chosen 048256 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_048268:
        move.l  #0x0004826e,(%a4)
at_04826E:                                      | A rising
        bclr    #0,110(%a4)
        beq.w   at_048282
        move.w  #0x1c52,%d0
        jsr     0x75302.l
at_048282:
        jsr     0xefce.l                        | gravity_step
at_048288:
        tst.l   68(%a4)
        ble.w   at_0482AC                       | the apex
|@ decode 04828C "BLE.W $0482AC"
        jsr     0xea14.l
at_048296:
        jsr     0x31120.l
at_04829C:
        tst.b   175(%a4)
        bne.s   at_0482A8
        move.b  #1,183(%a4)
at_0482A8:
        rts
|@ chosen 04829C 14 : the tail's end test with BNE.S over the store, which leaves two unrun bytes before the code at $0482AC that the next return point places; a BNE.W (or CMPI.B #0) would fill them

        .section .at_0482AC,"ax"
at_0482AC:                                      | A's apex
        move.b  #0x5f,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xcc,%d0
        bset    #6,127(%a4)
|@ chosen 0482BE 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_0482CA:
        lea     0x3f44c.l,%a6                   | the five apex effects
|@ chosen 0482CA 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_0482DC:
        lea     0x3f4e8.l,%a6
|@ chosen 0482DC 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_0482EE:
        lea     0x3f500.l,%a6
|@ chosen 0482EE 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_048300:
        lea     0x3f518.l,%a6
|@ chosen 048300 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_048312:
        lea     0x3f530.l,%a6
|@ chosen 048312 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_048324:
        move.l  #0x0004832a,(%a4)
at_04832A:                                      | A falling
        jsr     0xefce.l
at_048330:
        tst.l   %d0
        ble.s   at_04834E                       | landed
        jsr     0xea14.l
at_04833A:
        jsr     0x31120.l
at_048340:
        tst.b   175(%a4)
        bne.s   at_04834C
        move.b  #1,183(%a4)
at_04834C:
        rts
at_04834E:                                      | A's landing
        jsr     0x71aec.l                       | queue_object_type_sound
at_048354:
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_048360:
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
        move.w  #0xcd,%d0
        bset    #6,127(%a4)
|@ chosen 04838C 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_048398:
        jmp     0x458fe.l                       | end_fighter_move_after_animation

at_04839E:                                      | leaping attack B
        jsr     0x45624.l                       | reset_fighter_state
at_0483A4:
        move.l  #0x00004000,%d7
        jsr     0x31196.l
at_0483B0:
        move.b  #0x62,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xce,%d0
        bset    #6,127(%a4)
|@ chosen 0483C2 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_0483CE:
        move.l  #0x000483d4,(%a4)
at_0483D4:                                      | B's wind-up
        btst    #7,126(%a4)
        .word   0x661c                          | BNE.S the take-off at $0483F8
|@ decode 0483DA "BNE.S $0483F8"
        jsr     0xea14.l
at_0483E2:
        jsr     0x31120.l
at_0483E8:
        tst.b   175(%a4)
        bne.s   at_0483F4
        move.b  #1,183(%a4)
at_0483F4:
        rts
|@ chosen 0483E8 14 : the tail's end test with BNE.S over the store, which leaves two unrun bytes before the code at $0483F8 that the next return point places; a BNE.W (or CMPI.B #0) would fill them
|@ chosen 0483D4 8 : BTST #7 with BNE.S to the take-off

        .section .at_0483F8,"ax"
at_0483F8:                                      | B's take-off
        move.l  #0x00400000,190(%a4)
        move.l  #0x00007000,72(%a4)
at_048408:
        move.l  #0x0007e000,68(%a4)
        move.l  #0x0003c000,%d0
        jsr     0xefa6.l
at_04841C:
        move.w  #0xcf,%d0
at_048420:
        bset    #6,127(%a4)
|@ chosen 048420 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_04842C:
        move.w  #16,%d0
        tst.b   88(%a4)
        beq.w   at_04843A
        neg.w   %d0
|@ chosen 048434 6 : BEQ.W over NEG.W for the facing (BEQ.S over MOVE.W #-16,D0 is as long and as fast)
at_04843A:
        add.w   %d0,32(%a4)
        move.w  #0x1a14,%d0
        jsr     0x75302.l
at_048448:
        lea     0x3f3b0.l,%a6
|@ chosen 048448 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04845A:
        move.l  #0x00048460,(%a4)
at_048460:                                      | B rising
        bclr    #0,110(%a4)
        beq.w   at_048474
        move.w  #0x1c53,%d0
        jsr     0x75302.l
at_048474:
        jsr     0xefce.l
at_04847A:
        tst.l   68(%a4)
        .word   0x6f1c                          | BLE.S the apex at $04849C
|@ decode 04847E "BLE.S $04849C"
        jsr     0xea14.l
at_048486:
        jsr     0x31120.l
at_04848C:
        tst.b   175(%a4)
        bne.s   at_048498
        move.b  #1,183(%a4)
at_048498:
        rts
|@ chosen 04848C 14 : the tail's end test with BNE.S over the store, which leaves two unrun bytes before the code at $04849C that the next return point places; a BNE.W (or CMPI.B #0) would fill them

        .section .at_04849C,"ax"
at_04849C:                                      | B's apex
        move.b  #0x63,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x00008000,72(%a4)
        move.l  #0x00060000,%d0
        jsr     0xefa6.l
at_0484BE:
        move.w  #0xd0,%d0
        bset    #6,127(%a4)
|@ chosen 0484C2 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_0484CE:
        lea     0x3f44c.l,%a6
|@ chosen 0484CE 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_0484E0:
        lea     0x3f4e8.l,%a6
|@ chosen 0484E0 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_0484F2:
        lea     0x3f500.l,%a6
|@ chosen 0484F2 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_048504:
        lea     0x3f518.l,%a6
|@ chosen 048504 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_048516:
        lea     0x3f530.l,%a6
|@ chosen 048516 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
at_048520:
        move.l  %a4,%d6
        jsr     0x126e.l
|@ inside 048524 048522
|@ decode 048524 "ORI.B #$6E,D0"
at_048528:
        move.l  #0x0004852e,(%a4)
at_04852E:                                      | B falling
        bclr    #0,110(%a4)
        beq.w   at_048542
        move.w  #0x1c54,%d0
        jsr     0x75302.l
at_048542:
        jsr     0xefce.l
at_048548:
        tst.l   %d0
        ble.s   at_048566
        jsr     0xea14.l
at_048552:
        jsr     0x31120.l
at_048558:
        tst.b   175(%a4)
        bne.s   at_048564
        move.b  #1,183(%a4)
at_048564:
        rts
at_048566:                                      | B's landing
        jsr     0x71aec.l
at_04856C:
        move.l  #0x80000000,%d0
        jsr     0x31186.l
at_048578:
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        clr.l   52(%a4)
        move.w  #0xd1,%d0
        bset    #6,127(%a4)
|@ chosen 048590 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_04859C:
        jmp     0x458fe.l

| Reaction starters: each points A0 at its record and jumps to the shared starter $0468DE.
at_0485A2:
        lea     0x485d4.l,%a0
        jmp     (0x468de-0x485aa,%pc)
at_0485AC:
        lea     0x485d8.l,%a0
        jmp     (0x468de-0x485b4,%pc)
at_0485B6:
        lea     0x485dc.l,%a0
        jmp     (0x468de-0x485be,%pc)
at_0485C0:
        move.w  #0x1c51,%d0
        jsr     0x75302.l
at_0485CA:
        lea     0x485e0.l,%a0
        jmp     (0x468de-0x485d2,%pc)
|@ decode 0485A8 "JMP -$1CCC(PC)"
|@ decode 0485B2 "JMP -$1CD6(PC)"
|@ decode 0485BC "JMP -$1CE0(PC)"
|@ decode 0485D0 "JMP -$1CF4(PC)"
|@ chosen 0485A2 30 : LEA.L of the record and JMP (d16,PC) in each starter
|@ chosen 0485CA 10 : LEA.L of the record and JMP (d16,PC)

        .section .at_04861C,"ax"
at_04861C:                                      | the third character's opening move
        jsr     0x45628.l
at_048622:
        move.l  #0x00800000,%d7
        jsr     0x31196.l
at_04862E:
        move.b  #0x3e,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xaa,%d0
        bset    #6,127(%a4)
|@ chosen 048640 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_04864C:
        move.w  #0x1c68,%d0                     | the opening voice
        jsr     0x75302.l
at_048656:
        move.l  #0x0004865c,(%a4)
at_04865C:                                      | wind-up
        btst    #7,126(%a4)
        .word   0x661c                          | BNE.S the take-off at $048680
|@ decode 048662 "BNE.S $048680"
        jsr     0xea14.l
at_04866A:
        jsr     0x31120.l
at_048670:
        tst.b   175(%a4)
        bne.s   at_04867C
        move.b  #1,183(%a4)
at_04867C:
        rts
|@ chosen 048670 14 : the tail's end test with BNE.S over the store, which leaves two unrun bytes before the code at $048680 that the next return point places; a BNE.W (or CMPI.B #0) would fill them
|@ chosen 04865C 8 : BTST #7 with BNE.S to the take-off

        .section .at_048680,"ax"
at_048680:                                      | take-off
        move.w  #0x1a11,%d0
        jsr     0x75302.l
at_04868A:
        move.l  #0x00400000,190(%a4)
        move.w  #0xab,%d0
        bset    #6,127(%a4)
|@ chosen 048696 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_0486A2:
        move.l  #0x00004000,72(%a4)
        move.l  #0x00030000,68(%a4)
        move.l  #0x00068000,%d0
        jsr     0xefa6.l
at_0486BE:
        move.w  #10,164(%a4)                    | the rise's countdown
        lea     0x3f5fe.l,%a6                   | the take-off effect
|@ chosen 0486C4 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_0486D6:
        move.l  #0x000486dc,(%a4)
at_0486DC:                                      | rise with the countdown
        subq.w  #1,164(%a4)
        bgt.s   at_0486F2
        move.w  #0x1c69,%d0
        jsr     0x75302.l
at_0486EC:
        move.l  #0x000486f2,(%a4)
at_0486F2:                                      | rise; the dive test
        jsr     0xefce.l
at_0486F8:
        tst.l   68(%a4)
        bpl.s   at_048706                       | not yet falling
        cmpi.w  #40,40(%a4)
|@ inside 048700 0486FE
|@ decode 048700 "ORI.B #$28,$6F1A(A0)"
        ble.s   at_048720                       | the dive
at_048706:
        jsr     0xea14.l
at_04870C:
        jsr     0x31120.l
at_048712:
        tst.b   175(%a4)
        bne.s   at_04871E
        move.b  #1,183(%a4)
at_04871E:
        rts
at_048720:                                      | the dive
        move.w  #0x1511,%d0
at_048724:
        jsr     0x75302.l
at_04872A:
        move.l  #0x00400000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_048736:
        move.l  #0x00024000,%d0
        jsr     0xefa6.l
at_048742:
        move.w  #0xac,%d0
        bset    #6,127(%a4)
|@ chosen 048746 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_048752:
        move.l  #0x00048758,(%a4)
at_048758:                                      | the dive state
        jsr     0xefce.l
at_04875E:
        tst.l   %d0
        bmi.s   at_04877C                       | landed
at_048762:
        jsr     0xea14.l
at_048768:
        jsr     0x31120.l
at_04876E:
        tst.b   175(%a4)
        bne.s   at_04877A
        move.b  #1,183(%a4)
at_04877A:
        rts
at_04877C:                                      | the landing
        jsr     0x71aec.l
at_048782:
        move.l  #0x80000000,190(%a4)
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
        move.w  #0xad,%d0
        bset    #6,127(%a4)
|@ chosen 0487B6 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_0487C2:
        jmp     0x458fe.l
|@ chosen 0486FC 2 : BPL.S for the vertical speed
|@ chosen 048760 2 : BMI.S for the landing test

|@ chosen 0481AC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0481D0 1 ignored : the unused high byte of the bit number word
|@ chosen 048270 1 ignored : the unused high byte of the bit number word
|@ chosen 0482AE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048348 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0483B2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048462 1 ignored : the unused high byte of the bit number word
|@ chosen 04849E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048560 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048630 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04871A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048776 1 ignored : the unused high byte of the byte immediate word
