| The chain of four bouncing effects (handlers $04E36C, $04E3E6, $04E454, $04E4C0; effect number
| in +182). Each sets itself up from the record at $04EA3E, takes the links and the place of the
| linked object (+152) and waits for action $30 to end; effects 0-2 then start the next one as a
| child task, and each starts its own action and its bounces. The linked object's +140 starts the
| bounces at once, without a successor.
| A bounce: the row's gravity and speed, then flight until gravity_step lands it (landing action
| +2, then back and the next row). In flight the creator's +186 steers it: 1 ends it ($04E806),
| 3 makes it fall and jump toward the target point beside the object at +148, 2 and 4-127 stop
| it at a point from the word table at $04E58E, then it rises to the height of the table at
| $04E61A and counts 180 frames down.
| Task block: handler +0, parent +10, +32, +40, +52-+80, +96, +126, +127, +133, +148, +152, +164,
| +182, +186, +216, +220; the creator's +186; the linked object's +140; the +148 object's +16.
| Services: init_object_from_record $0121C0, create_task $00126E, set_object_action $00E9DC,
| update_object $00E9F8, add_object_to_display_list $0024EE, gravity_step $00EFCE,
| set_velocity_x_by_facing $00EFA6, remove_task $001326 (as the last handler); the block's
| $04E29A, $04E2CC, $04E31A, $04E964, $04E97C, $04E9E8, $04EAAA, $04EB12.

        .include "block_6_steps.inc"

| An effect's set-up: the record, its number, the links and the place, then its waiting handler.
        .macro  effect_setup base, number, waiting
        lea     (0x4ea3e-(\base+2),%pc),%a0     | the effects' record
        nop
        jsr     0x121c0.l                       | init_object_from_record
        move.b  #\number,182(%a4)
        .word   0x6100, (0x4e29a-(\base+0x14))&0xffff | bsr.w copy_links_from_parent
        .word   0x6100, (0x4e2cc-(\base+0x18))&0xffff | bsr.w place_at_linked_object
        move.l  #\waiting,(%a4)
        .endm

| The creator's state byte compared with 1 (the end).
        .macro  creator_ends
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the creator
        cmpi.b  #1,186(%a3)
        .endm

| update_object, add_object_to_display_list, back to the task runner.
        .macro  update_and_show
        jsr     0xe9f8.l                        | update_object
        jsr     0x24ee.l                        | add_object_to_display_list
        rts
        .endm

        .section .at_04E36C,"ax"
at_04E36C:                                      | effect 0
        effect_setup 0x04e36c, 0x00, 0x0004e38c
at_04E38C:                                      | effect 0 waits
        movea.l 152(%a4),%a3
        tst.b   140(%a3)
        bne.w   at_04E3D4
        btst    #7,126(%a4)
        beq.s   at_04E3C6
        lea     (at_04E3E6-.-2,%pc),%a6         | effect 1 as a child
        clr.w   %d7
        ori.w   #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04E3B2:
        action_change 0x0033
at_04E3C2:
        bra.w   at_04E4FA
at_04E3C6:                                      | every effect's waiting frame
        update_and_show
at_04E3D4:                                      | the linked object's +140: bounce now
        move.l  #0x0004e3da,(%a4)
at_04E3DA:
        btst    #7,126(%a4)
        bne.w   at_04E4FA
        bra.s   at_04E3B2

at_04E3E6:                                      | effect 1
        effect_setup 0x04e3e6, 0x01, 0x0004e406
at_04E406:                                      | effect 1 waits
        movea.l 152(%a4),%a3
at_04E40A:
        tst.b   140(%a3)
        bne.w   at_04E442
        btst    #7,126(%a4)
        beq.w   at_04E3C6
        lea     (at_04E454-.-2,%pc),%a6         | effect 2 as a child
        clr.w   %d7
        ori.w   #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04E42E:
        action_change 0x0032
at_04E43E:
        bra.w   at_04E4FA
at_04E442:
        move.l  #0x0004e448,(%a4)
at_04E448:
        btst    #7,126(%a4)
        bne.w   at_04E4FA
        bra.s   at_04E42E

at_04E454:                                      | effect 2
        effect_setup 0x04e454, 0x02, 0x0004e474
at_04E474:                                      | effect 2 waits
        movea.l 152(%a4),%a3
        tst.b   140(%a3)
        bne.s   at_04E4AE
        btst    #7,126(%a4)
        beq.w   at_04E3C6
        lea     (at_04E4C0-.-2,%pc),%a6         | effect 3 as a child
        clr.w   %d7
        ori.w   #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04E49A:
        action_change 0x0033
at_04E4AA:
        bra.w   at_04E4FA
at_04E4AE:
        move.l  #0x0004e4b4,(%a4)
at_04E4B4:
        btst    #7,126(%a4)
        bne.w   at_04E4FA
        bra.s   at_04E49A

at_04E4C0:                                      | effect 3, the last
        effect_setup 0x04e4c0, 0x03, 0x0004e4e0
at_04E4E0:                                      | effect 3 waits; it ignores +140
        btst    #7,126(%a4)
        beq.w   at_04E3C6
        move.w  #0x0032,%d0
        bset    #6,127(%a4)
at_04E4F4:
        jsr     0xe9dc.l                        | set_object_action
|@ chosen 04E370 2 : the instruction without effect between the record's address and its call
|@ chosen 04E3EC 2 : the same
|@ chosen 04E45A 2 : the same
|@ chosen 04E4C6 2 : the same
|@ decode 04E36C "LEA $6D0(PC),A0"
|@ path 04E36C to exit = 32 3
|@ decode 04E378 "MOVE.B #$00,$B6(A4)"
|@ cycles 04E378 16
|@ decode 04E37E "BSR.W $04E29A"
|@ path 04E37E to exit = 18 1
|@ decode 04E382 "BSR.W $04E2CC"
|@ path 04E382 to exit = 18 1
|@ decode 04E386 "MOVE.L #$0004E38C,(A4)"
|@ cycles 04E386 20
|@ cycles 04E38C 16
|@ decode 04E390 "TST.B $8C(A3)"
|@ cycles 04E390 12
|@ path 04E394 t to 04E3DA = 30 2
|@ path 04E394 n to 04E39E = 28 2
|@ cycles 04E39E 10 t
|@ decode 04E3A0 "LEA $44(PC),A6"
|@ path 04E39E n to exit = 52 6
|@ decode 04E3B2 "MOVE.W #$0033,D0"
|@ path 04E3B2 to 04E3BC = 28 2
|@ path 04E3BC to exit = 20 1
|@ path 04E3C2 to exit = 28 2
|@ path 04E3C6 to exit = 20 1
|@ path 04E3CC to exit = 20 1
|@ decode 04E3CC "JSR $0024EE.L"
|@ path 04E3D2 to exit = 16 1
|@ decode 04E3D4 "MOVE.L #$0004E3DA,(A4)"
|@ cycles 04E3DA 16
|@ path 04E3E0 t to exit = 28 2
|@ path 04E3E0 n to 04E3B2 = 22 2
|@ decode 04E3E6 "LEA $656(PC),A0"
|@ path 04E3E6 to exit = 32 3
|@ decode 04E3F2 "MOVE.B #$01,$B6(A4)"
|@ path 04E3F8 to exit = 18 1
|@ path 04E3FC to exit = 18 1
|@ decode 04E400 "MOVE.L #$0004E406,(A4)"
|@ path 04E40E n to 04E418 = 28 2
|@ path 04E40E t to 04E448 = 30 2
|@ cycles 04E418 10 t
|@ decode 04E41C "LEA $36(PC),A6"
|@ path 04E418 n to exit = 56 6
|@ decode 04E42E "MOVE.W #$0032,D0"
|@ path 04E42E to exit = 48 3
|@ path 04E43E to exit = 28 2
|@ decode 04E442 "MOVE.L #$0004E448,(A4)"
|@ path 04E448 t to exit = 44 3
|@ path 04E448 n to 04E42E = 38 3
|@ decode 04E454 "LEA $5E8(PC),A0"
|@ path 04E454 to exit = 32 3
|@ decode 04E460 "MOVE.B #$02,$B6(A4)"
|@ path 04E466 to exit = 18 1
|@ path 04E46A to exit = 18 1
|@ decode 04E46E "MOVE.L #$0004E474,(A4)"
|@ path 04E47C n to 04E484 = 24 2
|@ cycles 04E47C 10 t
|@ cycles 04E484 10 t
|@ decode 04E488 "LEA $36(PC),A6"
|@ path 04E484 n to exit = 56 6
|@ decode 04E49A "MOVE.W #$0033,D0"
|@ path 04E49A to exit = 48 3
|@ path 04E4AA to exit = 28 2
|@ decode 04E4AE "MOVE.L #$0004E4B4,(A4)"
|@ path 04E4B4 t to exit = 44 3
|@ path 04E4B4 n to 04E49A = 38 3
|@ decode 04E4C0 "LEA $57C(PC),A0"
|@ path 04E4C0 to exit = 32 3
|@ decode 04E4CC "MOVE.B #$03,$B6(A4)"
|@ path 04E4D2 to exit = 18 1
|@ path 04E4D6 to exit = 18 1
|@ decode 04E4DA "MOVE.L #$0004E4E0,(A4)"
|@ cycles 04E4E0 16
|@ cycles 04E4E6 10 t
|@ decode 04E4EA "MOVE.W #$0032,D0"
|@ path 04E4E6 n to 04E4F4 = 40 3
|@ path 04E4F4 to exit = 20 1

at_04E4FA:                                      | a bounce starts: the next row
        .word   0x6100, (0x4e31a-0x4e4fc)&0xffff    | bsr.w load_bounce_row
at_04E4FE:
        beq.w   at_04E806
        move.l  #0x0004e508,(%a4)
at_04E508:                                      | in flight
        creator_ends
        beq.w   at_04E806
        cmpi.b  #3,186(%a3)
        beq.w   at_04E852
        cmpi.b  #2,186(%a3)
        blt.w   at_04E562
        .word   0x6100, (0x4eb12-0x4e532)&0xffff    | bsr.w the follower bit step
at_04E534:
        movea.l 148(%a4),%a3
        move.w  32(%a3),%d0
        bsr.w   at_04E57C                       | the stop offset
at_04E540:
        tst.b   88(%a4)
        bne.w   at_04E556
        add.w   %d1,%d0
        cmp.w   32(%a4),%d0
        ble.w   at_04E596                       | at or past the point going right
        bra.w   at_04E562
at_04E556:
        neg.w   %d1
        add.w   %d1,%d0
        cmp.w   32(%a4),%d0
        bge.w   at_04E596                       | at or past it going left
at_04E562:
        jsr     0xefce.l                        | gravity_step
at_04E568:
        tst.l   %d0
        ble.w   at_04E794                       | landed
        update_and_show
at_04E57C:                                      | the stop offset by effect number
        moveq   #0,%d7
        move.b  182(%a4),%d7
        andi.b  #3,%d7
        add.w   %d7,%d7
        move.w  (0x4e58e-0x4e58a,%pc,%d7.w),%d1
        rts
|@ decode 04E4FA "BSR.W $04E31A"
|@ path 04E4FA to exit = 18 1
|@ cycles 04E4FE 10 t
|@ decode 04E502 "MOVE.L #$0004E508,(A4)"
|@ path 04E4FE n to 04E508 = 32 2
|@ cycles 04E508 12
|@ path 04E50C to 04E518 = 32 2
|@ decode 04E512 "CMPI.B #$01,$BA(A3)"
|@ cycles 04E518 10 t
|@ decode 04E51C "CMPI.B #$03,$BA(A3)"
|@ path 04E518 n to 04E522 = 28 2
|@ cycles 04E522 10 t
|@ decode 04E526 "CMPI.B #$02,$BA(A3)"
|@ path 04E522 n to 04E52C = 28 2
|@ cycles 04E52C 10 t
|@ decode 04E530 "BSR.W $04EB12"
|@ path 04E52C n to exit = 30 2
|@ cycles 04E534 16
|@ decode 04E538 "MOVE.W $20(A3),D0"
|@ cycles 04E538 12
|@ path 04E53C to exit = 18 1
|@ cycles 04E540 12
|@ path 04E544 n to 04E54A = 16 2
|@ cycles 04E54A 12
|@ cycles 04E54E 10 t
|@ path 04E54E n to 04E562 = 22 2
|@ path 04E544 t to 04E558 = 14 2
|@ cycles 04E558 4
|@ cycles 04E55A 12
|@ cycles 04E55E 10 t
|@ path 04E55E n to 04E562 = 12 1
|@ path 04E562 to exit = 20 1
|@ path 04E568 n to exit = 36 3
|@ path 04E568 t to 04E798 = 38 3
|@ path 04E574 to exit = 20 1
|@ path 04E57A to exit = 16 1
|@ path 04E57C to 04E582 = 16 2
|@ decode 04E588 "MOVE.W $4(PC,D7.W),D1"
|@ path 04E582 to 04E58C = 26 3
|@ path 04E58C to exit = 16 1

        .section .at_04E596,"ax"
at_04E596:                                      | the stop, after the offset table
        clr.l   52(%a4)
        clr.l   60(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.l  #0x00018000,60(%a4)             | up at 1.5
        move.b  #2,186(%a4)
        move.w  96(%a4),%d0
        addq.w  #4,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04E5C6:
        move.l  #0x0004e5cc,(%a4)
at_04E5CC:                                      | rising
        creator_ends
        beq.w   at_04E806
        .word   0x6100, (0x4eb12-0x4e5e2)&0xffff    | bsr.w the follower bit step
at_04E5E4:
        lea     (0x4e61a-0x4e5e6,%pc),%a0           | the height tables by effect number
        moveq   #0,%d0
        move.b  182(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        adda.l  %d0,%a0
        movea.l (%a0),%a0
        movea.l 148(%a4),%a3
        move.w  16(%a3),%d0                     | by the +148 object's type
        add.w   %d0,%d0
        adda.l  %d0,%a0
        move.w  (%a0),%d0
        cmp.w   40(%a4),%d0
        ble.w   at_04E69C                       | high enough
        update_and_show
|@ cycles 04E596 24
|@ cycles 04E59A 24
|@ cycles 04E59E 24
|@ cycles 04E5A2 24
|@ decode 04E5A6 "MOVE.L #$00018000,$3C(A4)"
|@ cycles 04E5A6 24
|@ decode 04E5AE "MOVE.B #$02,$BA(A4)"
|@ cycles 04E5AE 16
|@ cycles 04E5B4 12
|@ decode 04E5B8 "ADDQ.W #4,D0"
|@ cycles 04E5B8 4
|@ cycles 04E5BA 20
|@ path 04E5C0 to exit = 20 1
|@ decode 04E5C6 "MOVE.L #$0004E5CC,(A4)"
|@ cycles 04E5C6 20
|@ cycles 04E5CC 12
|@ path 04E5D0 to 04E5DC = 32 2
|@ cycles 04E5DC 10 t
|@ decode 04E5E0 "BSR.W $04EB12"
|@ path 04E5DC n to exit = 30 2
|@ decode 04E5E4 "LEA $34(PC),A0"
|@ path 04E5E4 to 04E5EE = 24 3
|@ cycles 04E5EE 4
|@ cycles 04E5F0 4
|@ path 04E5F2 to 04E5F6 = 18 2
|@ cycles 04E5F6 16
|@ decode 04E5FA "MOVE.W $10(A3),D0"
|@ cycles 04E5FA 12
|@ cycles 04E5FE 4
|@ path 04E600 to 04E604 = 14 2
|@ decode 04E604 "CMP.W $28(A4),D0"
|@ cycles 04E604 12
|@ cycles 04E608 10 t
|@ path 04E608 n to exit = 32 2
|@ path 04E60C to exit = 20 1
|@ path 04E612 to exit = 20 1
|@ path 04E618 to exit = 16 1

        .section .at_04E69C,"ax"
at_04E69C:                                      | the countdown starts
        clr.l   60(%a4)
        move.w  #0x00b4,164(%a4)                | 180 frames
        move.b  #4,186(%a4)
        moveq   #2,%d0
        .word   0x6100, (0x4e9e8-0x4e6b0)&0xffff    | bsr.w the action of column 2
at_04E6B2:
        move.l  #0x0004e6c6,(%a4)
        jsr     0xe9f8.l                        | update_object
at_04E6BE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04E6C4:
        rts
at_04E6C6:                                      | counting down
        creator_ends
        beq.w   at_04E806
        subq.w  #1,164(%a4)
        bcs.w   at_04E806
        .word   0x6100, (0x4eaaa-0x4e6e4)&0xffff    | bsr.w the numbered follower bit
at_04E6E6:
        update_and_show
at_04E6F4:                                      | near the target point: stop, count down
        clr.l   68(%a4)
        clr.l   72(%a4)
        clr.l   60(%a4)
        clr.l   52(%a4)
        bra.s   at_04E69C
|@ cycles 04E69C 24
|@ decode 04E6A0 "MOVE.W #$00B4,$A4(A4)"
|@ cycles 04E6A0 16
|@ decode 04E6A6 "MOVE.B #$04,$BA(A4)"
|@ cycles 04E6A6 16
|@ decode 04E6AE "BSR.W $04E9E8"
|@ path 04E6AC to exit = 22 2
|@ decode 04E6B2 "MOVE.L #$0004E6C6,(A4)"
|@ cycles 04E6B2 20
|@ path 04E6B8 to exit = 20 1
|@ path 04E6BE to exit = 20 1
|@ path 04E6C4 to exit = 16 1
|@ cycles 04E6C6 12
|@ path 04E6CA to 04E6D6 = 32 2
|@ cycles 04E6D6 10 t
|@ decode 04E6DA "SUBQ.W #1,$A4(A4)"
|@ path 04E6D6 n to 04E6DE = 28 2
|@ cycles 04E6DE 10 t
|@ decode 04E6E2 "BSR.W $04EAAA"
|@ path 04E6DE n to exit = 30 2
|@ path 04E6E6 to exit = 20 1
|@ path 04E6EC to exit = 20 1
|@ path 04E6F2 to exit = 16 1
|@ cycles 04E6F8 24
|@ cycles 04E6FC 24
|@ cycles 04E700 24
|@ cycles 04E704 10
|@ chosen 04E6F4 18 : where the near stop lies in the room after the countdown's RTS (the BRA form too)

        .section .at_04E794,"ax"
at_04E794:                                      | landed
        clear_ten_motion_longs
        addq.w  #1,164(%a4)                     | the next row
        move.w  96(%a4),%d0
        addq.w  #2,%d0                          | the landing action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04E7D2:
        move.l  #0x0004e7d8,(%a4)
at_04E7D8:                                      | the landing plays
        btst    #7,126(%a4)
        beq.w   at_04E7F8
        move.w  96(%a4),%d0
        subq.w  #2,%d0                          | back to the flight action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04E7F4:
        bra.w   at_04E4FA
at_04E7F8:
        jsr     0xe9f8.l                        | update_object
        jsr     0x24ee.l                        | add_object_to_display_list
        rts
|@ path 04E798 to 04E7BC = 216 9
|@ decode 04E7BC "ADDQ.W #1,$A4(A4)"
|@ cycles 04E7BC 16
|@ cycles 04E7C0 12
|@ decode 04E7C4 "ADDQ.W #2,D0"
|@ cycles 04E7C4 4
|@ cycles 04E7C6 20
|@ path 04E7CC to exit = 20 1
|@ decode 04E7D2 "MOVE.L #$0004E7D8,(A4)"
|@ cycles 04E7D2 20
|@ cycles 04E7D8 16
|@ cycles 04E7DE 10 t
|@ path 04E7DE n to 04E7E6 = 24 2
|@ decode 04E7E6 "SUBQ.W #2,D0"
|@ cycles 04E7E6 4
|@ cycles 04E7E8 20
|@ path 04E7EE to exit = 20 1
|@ inside 04E7F0 04E7EE
|@ decode 04E7F0 "ORI.B #$DC,D0"
|@ path 04E7F0 to 04E4FA = 18 2
|@ cycles 04E7F0 8
|@ cycles 04E7F4 10
|@ path 04E7F8 to exit = 20 1
|@ path 04E7FE to exit = 20 1
|@ path 04E804 to exit = 16 1

at_04E806:                                      | the end: motion stopped, state 1, action $30
        clr.l   68(%a4)
        clr.l   72(%a4)
        clr.l   52(%a4)
        clr.l   60(%a4)
        move.b  #1,186(%a4)
        action_change 0x0030
at_04E82C:
        move.l  #0x0004e832,(%a4)
at_04E832:                                      | the end plays, then remove_task
        btst    #7,126(%a4)
        beq.w   at_04E844
        move.l  #0x00001326,(%a4)               | remove_task at the next turn
        rts
at_04E844:
        jsr     0xe9f8.l                        | update_object
at_04E84A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04E850:
        rts
|@ path 04E806 to 04E816 = 96 4
|@ decode 04E816 "MOVE.B #$01,$BA(A4)"
|@ cycles 04E816 16
|@ decode 04E81C "MOVE.W #$0030,D0"
|@ path 04E81C to 04E826 = 28 2
|@ path 04E826 to exit = 20 1
|@ decode 04E82C "MOVE.L #$0004E832,(A4)"
|@ cycles 04E82C 20
|@ cycles 04E832 16
|@ cycles 04E838 10 t
|@ decode 04E83C "MOVE.L #$00001326,(A4)"
|@ path 04E838 n to exit = 48 3
|@ path 04E844 to exit = 20 1
|@ path 04E84A to exit = 20 1
|@ path 04E850 to exit = 16 1

at_04E852:                                      | creator state 3: fall
        move.b  #3,186(%a4)
        tst.l   40(%a4)
        ble.w   at_04E8C6                       | already on the ground
        move.l  #0x0004e866,(%a4)
at_04E866:                                      | falling
        creator_ends
        beq.w   at_04E806
        jsr     0xefce.l                        | gravity_step
at_04E880:
        tst.l   %d0
        ble.w   at_04E898
        .word   0x6100, (0x4eb12-0x4e888)&0xffff    | bsr.w the follower bit step
at_04E88A:
        jsr     0xe9f8.l                        | update_object
at_04E890:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04E896:
        rts
at_04E898:                                      | on the ground: column 1, turn to the point
        clear_ten_motion_longs
        moveq   #1,%d0
        .word   0x6100, (0x4e9e8-0x4e8c4)&0xffff    | bsr.w the action of column 1
at_04E8C6:
        move.b  #0,133(%a4)
        .word   0x6100, (0x4e964-0x4e8ce)&0xffff    | bsr.w the turn toward the point
at_04E8D0:
        move.l  #0x0004e8d6,(%a4)
at_04E8D6:                                      | waiting on the ground
        creator_ends
        beq.w   at_04E806
        btst    #7,126(%a4)
        bne.w   at_04E902
        jsr     0xe9f8.l                        | update_object
at_04E8FA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04E900:
        rts
at_04E902:                                      | the jump toward the point
        move.l  #0x00004800,72(%a4)
        move.l  #0x0001b000,68(%a4)
        move.l  #0x00028000,%d0                 | 2.5 by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04E91E:
        moveq   #0,%d0
        .word   0x6100, (0x4e9e8-0x4e922)&0xffff    | bsr.w the action of column 0
at_04E924:
        move.l  #0x0004e92a,(%a4)
at_04E92A:                                      | in the jump
        creator_ends
        beq.w   at_04E806
        .word   0x6100, (0x4e97c-0x4e940)&0xffff    | bsr.w the nearness test
at_04E942:
        beq.w   at_04E6F4
        jsr     0xefce.l                        | gravity_step
at_04E94C:
        tst.l   %d0
        ble.w   at_04E898
        .word   0x6100, (0x4eb12-0x4e954)&0xffff    | bsr.w the follower bit step
at_04E956:
        jsr     0xe9f8.l                        | update_object
at_04E95C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04E962:
        rts
|@ decode 04E852 "MOVE.B #$03,$BA(A4)"
|@ path 04E522 t to 04E858 = 26 2
|@ decode 04E858 "TST.L $28(A4)"
|@ cycles 04E858 16
|@ cycles 04E85C 10 t
|@ decode 04E860 "MOVE.L #$0004E866,(A4)"
|@ path 04E85C n to 04E866 = 32 2
|@ cycles 04E866 12
|@ path 04E86A to 04E876 = 32 2
|@ cycles 04E876 10 t
|@ path 04E876 n to exit = 32 2
|@ path 04E880 t to 04E898 = 14 2
|@ decode 04E886 "BSR.W $04EB12"
|@ path 04E880 n to exit = 34 3
|@ path 04E88A to exit = 20 1
|@ path 04E890 to exit = 20 1
|@ path 04E896 to exit = 16 1
|@ path 04E898 to 04E8C0 = 240 10
|@ decode 04E8C2 "BSR.W $04E9E8"
|@ path 04E8C0 to exit = 22 2
|@ decode 04E8C6 "MOVE.B #$00,$85(A4)"
|@ cycles 04E8C6 16
|@ decode 04E8CC "BSR.W $04E964"
|@ path 04E8CC to exit = 18 1
|@ cycles 04E8D0 20
|@ inside 04E8D2 04E8D0
|@ decode 04E8D2 "ORI.B #$D6,D4"
|@ path 04E8D2 to 04E8DA = 20 2
|@ cycles 04E8D6 12
|@ path 04E8DA to 04E8E6 = 32 2
|@ cycles 04E8E6 10 t
|@ path 04E8E6 n to 04E8F0 = 28 2
|@ path 04E8F0 n to exit = 32 2
|@ path 04E8F0 t to 04E90A = 34 2
|@ path 04E8FA to exit = 20 1
|@ path 04E900 to exit = 16 1
|@ decode 04E90A "MOVE.L #$0001B000,$44(A4)"
|@ cycles 04E90A 24
|@ decode 04E912 "MOVE.L #$00028000,D0"
|@ path 04E912 to exit = 32 2
|@ decode 04E920 "BSR.W $04E9E8"
|@ path 04E91E to exit = 22 2
|@ cycles 04E924 20
|@ cycles 04E92A 12
|@ path 04E92E to 04E93A = 32 2
|@ cycles 04E93A 10 t
|@ decode 04E93E "BSR.W $04E97C"
|@ path 04E93A n to exit = 30 2
|@ path 04E942 t to 04E6F8 = 34 2
|@ path 04E6F8 to 04E69C = 82 4
|@ path 04E942 n to exit = 32 2
|@ inside 04E948 04E946
|@ decode 04E948 "ORI.B #$CE,D0"
|@ path 04E94C t to 04E898 = 14 2
|@ path 04E94C n to exit = 34 3
|@ path 04E948 t to 04E898 = 22 3
|@ path 04E948 n to exit = 42 4
|@ path 04E956 to exit = 20 1
|@ path 04E95C to exit = 20 1
|@ path 04E962 to exit = 16 1
|@ chosen 04E944 2 : the near stop's place

|@ chosen 04E39A 1 ignored : the unused high byte of the bit number word
|@ chosen 04E414 1 ignored : the unused high byte of the bit number word
|@ chosen 04E44A 1 ignored : the unused high byte of the bit number word
|@ chosen 04E480 1 ignored : the unused high byte of the bit number word
|@ chosen 04E4B6 1 ignored : the unused high byte of the bit number word
|@ chosen 04E4F0 1 ignored : the unused high byte of the bit number word
|@ chosen 04E528 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04E5B0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04E5BC 1 ignored : the unused high byte of the bit number word
|@ chosen 04E6A8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04E7C8 1 ignored : the unused high byte of the bit number word
|@ chosen 04E7DA 1 ignored : the unused high byte of the bit number word
|@ chosen 04E7EA 1 ignored : the unused high byte of the bit number word
|@ chosen 04E818 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04E834 1 ignored : the unused high byte of the bit number word
|@ chosen 04E854 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04E8C8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04E8EC 1 ignored : the unused high byte of the bit number word
