| The per-player follower bytes, indexed by +136 of the object at +152: follower_active
| (A5 + $0BB4) and follower_bits (A5 + $0BB2). While the player's follower is active nothing
| changes. $04EA4E turns bit 4 into bit 0 and $04EAAA bit +182 into bit +182 + 1 (6 and up, as a
| signed byte, wrap to 0), each with sound $1AC4 and a follower task $04EB54; $04EB12 moves bit
| +182 on the same way but clears the others first, without a sound or a follower.
| The follower: the record at $04EA3E, the motion cleared, action $0118; then each frame the
| owner's position 8 ahead by its facing, until its animation ends: follower_active cleared and
| the task removed.
| Task block: parent +10, pos_x +32, facing +88, +126, +127, +152, +182; the +152 object's +136.
| Services: queue_sound_command $075302, create_task $00126E, init_object_from_record $0121C0,
| set_object_action $00E9DC, copy_parent_position $046C82, update_object $00E9F8,
| add_object_to_display_list $0024EE, remove_task $001326.

        .include "block_6_steps.inc"

| The player's follower_active into A0/D0 (by the +152 object's +136); Z clear while it is on.
        .macro  follower_active_test
        lea     0x0bb4(%a5),%a0                 | follower_active
        moveq   #0,%d0
        movea.l 152(%a4),%a3
        move.b  136(%a3),%d0
        tst.b   (0,%a0,%d0.w)
        .endm

| Sound $1AC4 and a follower task, with D0-D1/A0-A1 kept over the calls.
        .macro  make_follower base
        movem.l %d0-%d1/%a0-%a1,-(%a7)
        move.w  #0x1ac4,%d0
        jsr     0x75302.l                       | queue_sound_command
        lea     (0x4eb54-(\base+2),%pc),%a6     | the follower
        nop
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
        movem.l (%a7)+,%d0-%d1/%a0-%a1
        .endm

        .section .at_04EA4E,"ax"
at_04EA4E:                                      | bit 4 and a follower
        follower_active_test
        .word   0x6704                          | beq.s $04EA66
        rts
        .section .at_04EA66,"ax"
at_04EA66:
        lea     0x0bb2(%a5),%a1                 | follower_bits
        bclr    #4,(0,%a1,%d0.w)
        .word   0x6604                          | bne.s $04EA76
        rts
        .section .at_04EA76,"ax"
at_04EA76:
        make_follower 0x04ea84
        move.b  #1,(0,%a0,%d0.w)
        ori.b   #1,(0,%a1,%d0.w)                | then bit 0
        rts
|@ decode 04EA4E "LEA $0BB4(A5),A0"
|@ path 04EA4E to 04EA5C = 40 4
|@ decode 04EA58 "MOVE.B $88(A3),D0"
|@ decode 04EA5C "TST.B $0(A0,D0.W)"
|@ cycles 04EA5C 14
|@ decode 04EA60 "BEQ.S $04EA66"
|@ path 04EA60 n to exit = 24 2
|@ cycles 04EA60 10 t
|@ decode 04EA66 "LEA $0BB2(A5),A1"
|@ cycles 04EA66 8
|@ decode 04EA6A "BCLR #4,$0(A1,D0.W)"
|@ cycles 04EA6A 22
|@ decode 04EA70 "BNE.S $04EA76"
|@ path 04EA70 n to exit = 24 2
|@ cycles 04EA70 10 t
|@ decode 04EA76 "MOVEM.L D0-D1/A0-A1,-(A7)"
|@ cycles 04EA76 40
|@ decode 04EA7A "MOVE.W #$1AC4,D0"
|@ path 04EA7A to exit = 28 2
|@ decode 04EA84 "LEA $CE(PC),A6"
|@ path 04EA84 to exit = 44 5
|@ decode 04EA96 "MOVEM.L (A7)+,D0-D1/A0-A1"
|@ cycles 04EA96 44
|@ decode 04EA9A "MOVE.B #$01,$0(A0,D0.W)"
|@ cycles 04EA9A 18
|@ decode 04EAA0 "ORI.B #$01,$0(A1,D0.W)"
|@ cycles 04EAA0 22
|@ cycles 04EAA6 16
|@ chosen 04EA61 1 : where the bit test and its return lie in the room before $04EA76 (two words no code gives)
|@ chosen 04EA66 14 : the same
|@ chosen 04EA84 12 : the instruction without effect in the five of the task creation, and where it lies among them

        .section .at_04EAAA,"ax"
at_04EAAA:                                      | bit +182 and a follower
        follower_active_test
        .word   0x6704                          | beq.s $04EAC2
        rts
        .section .at_04EAC2,"ax"
at_04EAC2:
        move.b  182(%a4),%d1
        lea     0x0bb2(%a5),%a1                 | follower_bits
        bclr    %d1,(0,%a1,%d0.w)
        .word   0x6604                          | bne.s $04EAD4
        rts
        .section .at_04EAD4,"ax"
at_04EAD4:
        make_follower 0x04eae2
        addq.b  #1,%d1                          | the next bit
        cmpi.b  #6,%d1
        blt.w   at_04EB04
        moveq   #0,%d1
at_04EB04:
        move.b  #1,(0,%a0,%d0.w)
        bset    %d1,(0,%a1,%d0.w)
        rts
|@ path 04EAAA to 04EABC = 54 5
|@ path 04EABC n to exit = 24 2
|@ decode 04EABC "BEQ.S $04EAC2"
|@ cycles 04EABC 10 t
|@ decode 04EAC2 "MOVE.B $B6(A4),D1"
|@ cycles 04EAC2 12
|@ cycles 04EAC6 8
|@ decode 04EACA "BCLR D1,$0(A1,D0.W)"
|@ cycles 04EACA 18
|@ decode 04EACE "BNE.S $04EAD4"
|@ path 04EACE n to exit = 24 2
|@ cycles 04EACE 10 t
|@ cycles 04EAD4 40
|@ path 04EAD8 to exit = 28 2
|@ decode 04EAE2 "LEA $70(PC),A6"
|@ path 04EAE2 to exit = 44 5
|@ cycles 04EAF4 44
|@ decode 04EAF8 "ADDQ.B #1,D1"
|@ path 04EAF8 to 04EAFE = 12 2
|@ decode 04EAFE "BLT.W $04EB04"
|@ cycles 04EAFE 10 t
|@ path 04EAFE n to 04EB04 = 16 2
|@ decode 04EB04 "MOVE.B #$01,$0(A0,D0.W)"
|@ cycles 04EB04 18
|@ decode 04EB0A "BSET D1,$0(A1,D0.W)"
|@ cycles 04EB0A 18
|@ cycles 04EB0E 16
|@ chosen 04EABD 1 : where the bit test and its return lie in the room before $04EAD4 (two words no code gives)
|@ chosen 04EAC2 16 : the same
|@ chosen 04EAE2 12 : the instruction without effect in the five of the task creation, and where it lies among them

        .section .at_04EB12,"ax"
at_04EB12:                                      | bit +182 on, the others cleared
        follower_active_test
        .word   0x6704                          | beq.s $04EB2A
        rts
        .section .at_04EB2A,"ax"
at_04EB2A:
        move.b  182(%a4),%d1
        lea     0x0bb2(%a5),%a1                 | follower_bits
        bclr    %d1,(0,%a1,%d0.w)
        .word   0x6604                          | bne.s $04EB3C
        rts
        .section .at_04EB3C,"ax"
at_04EB3C:
        addq.b  #1,%d1                          | the next bit
        cmpi.b  #6,%d1
        blt.w   at_04EB48
        moveq   #0,%d1
at_04EB48:
        clr.b   (0,%a1,%d0.w)
        bset    %d1,(0,%a1,%d0.w)
        rts
|@ path 04EB12 to 04EB24 = 54 5
|@ decode 04EB24 "BEQ.S $04EB2A"
|@ path 04EB24 n to exit = 24 2
|@ cycles 04EB24 10 t
|@ path 04EB2A to 04EB36 = 38 3
|@ decode 04EB36 "BNE.S $04EB3C"
|@ path 04EB36 n to exit = 24 2
|@ cycles 04EB36 10 t
|@ path 04EB3C to 04EB42 = 12 2
|@ cycles 04EB42 10 t
|@ path 04EB42 n to 04EB48 = 16 2
|@ decode 04EB48 "CLR.B $0(A1,D0.W)"
|@ cycles 04EB48 18
|@ cycles 04EB4C 18
|@ cycles 04EB50 16
|@ chosen 04EB25 1 : where the steps after the two early returns lie in the room before $04EB54 (three words no code gives)
|@ chosen 04EB2A 16 : the same
|@ chosen 04EB3C 22 : the same

        .section .at_04EB54,"ax"
at_04EB54:                                      | the follower's first run
        lea     (0x4ea3e-0x4eb56,%pc),%a0       | its record
        jsr     0x121c0.l                       | init_object_from_record
at_04EB5E:
        clear_ten_motion_longs
        action_change 0x0118
at_04EB96:
        move.l  #0x0004eb9c,(%a4)
at_04EB9C:                                      | each frame
        btst    #7,126(%a4)
        beq.w   at_04EBC8
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the owner
        movea.l 152(%a3),%a3
        moveq   #0,%d0
        move.b  136(%a3),%d0
        lea     0x0bb4(%a5),%a0                 | follower_active
        clr.b   (0,%a0,%d0.w)
        jmp     0x1326.l                        | remove_task
at_04EBC8:
        jsr     0x46c82.l                       | copy_parent_position
at_04EBCE:
        move.w  #8,%d0                          | 8 ahead by the facing
        tst.b   88(%a4)
        beq.w   at_04EBDC
        neg.w   %d0
at_04EBDC:
        add.w   %d0,32(%a4)
        jsr     0xe9f8.l                        | update_object
at_04EBE6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04EBEC:
        rts
|@ decode 04EB54 "LEA -$118(PC),A0"
|@ cycles 04EB54 8
|@ path 04EB58 to exit = 20 1
|@ path 04EB5E to 04EB86 = 240 10
|@ decode 04EB86 "MOVE.W #$0118,D0"
|@ path 04EB86 to 04EB90 = 28 2
|@ path 04EB90 to exit = 20 1
|@ decode 04EB96 "MOVE.L #$0004EB9C,(A4)"
|@ cycles 04EB96 20
|@ cycles 04EB9C 16
|@ cycles 04EBA2 10 t
|@ cycles 04EBA2 12 n
|@ cycles 04EBA6 12
|@ decode 04EBAA "ADDA.L #$00100000,A3"
|@ cycles 04EBAA 16
|@ decode 04EBB0 "MOVEA.L $98(A3),A3"
|@ cycles 04EBB0 16
|@ cycles 04EBB4 4
|@ cycles 04EBB6 12
|@ decode 04EBBA "LEA $0BB4(A5),A0"
|@ cycles 04EBBA 8
|@ cycles 04EBBE 18
|@ decode 04EBC2 "JMP $001326.L"
|@ cycles 04EBC2 12
|@ path 04EBC8 to exit = 20 1
|@ decode 04EBCE "MOVE.W #$0008,D0"
|@ cycles 04EBCE 8
|@ cycles 04EBD2 12
|@ cycles 04EBD6 10 t
|@ path 04EBD6 n to 04EBDC = 16 2
|@ decode 04EBDC "ADD.W D0,$20(A4)"
|@ cycles 04EBDC 16
|@ path 04EBE0 to exit = 20 1
|@ path 04EBE6 to exit = 20 1
|@ path 04EBEC to exit = 16 1

|@ chosen 04EB06 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04EB9E 1 ignored : the unused high byte of the bit number word
