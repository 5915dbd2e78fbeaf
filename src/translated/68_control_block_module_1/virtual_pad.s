| write_control_block_pad: the control block's stick code (+40) and button code (+41) become one
| pad byte through the direction table ($05B662, or $05B66B while the fighter faces the other
| way) and the button table ($05B674); the fighter's pad record at $1041AA + 4 x slot gets the
| byte, its newly set bits, and a button latch that lasts while the latch timer runs.

        .section .at_05B5EE,"ax"
at_05B5EE:                                      | write_control_block_pad
        lea     (0x5b662-0x5b5f0,%pc),%a0                | pad_direction_table
        lea     (0x5b674-0x5b5f4,%pc),%a1                | pad_button_table
        tst.b   88(%a4)                         | facing
        beq.s   p_codes
        lea     (0x5b66b-0x5b5fe,%pc),%a0                | pad_direction_table_mirrored
p_codes:
        moveq   #0,%d0
        moveq   #0,%d1
        move.b  40(%a6),%d0                     | stick code
at_05B608:
        move.b  41(%a6),%d1                     | button code
        move.b  0(%a0,%d0.w),%d0
        or.b    0(%a1,%d1.w),%d0                | the pad byte
        moveq   #0,%d1
        move.b  19(%a4),%d1                     | slot
        add.w   %d1,%d1
        add.w   %d1,%d1
at_05B61E:
        lea     -0x3e56(%a5),%a0                | object_slot_table
        lea     0(%a0,%d1.w),%a0
        move.b  (%a0),%d1                       | held before
        not.b   %d1
        and.b   %d0,%d1                         | newly set
        move.b  %d0,(%a0)
        move.b  %d1,2(%a0)                      | pressed
        move.b  %d1,%d0
        andi.b  #0xf0,%d0
        beq.s   p_no_button
        move.b  %d1,1(%a0)                      | latched: the whole new byte
        move.b  #4,3(%a0)                       | latch timer
        rts
p_no_button:
        subq.b  #1,3(%a0)
        bcs.s   p_expired
        move.b  1(%a0),%d0
        andi.b  #0xf0,%d0
        or.b    %d1,%d0
        move.b  %d0,1(%a0)
        rts
p_expired:
        move.b  %d1,1(%a0)
        rts
|@ inside 05B60A 05B608
|@ decode 05B608 "MOVE.B $29(A6),D1"
|@ decode 05B60A "ORI.B #$30,$0(A1)"
|@ decode 05B60C "MOVE.B $0(A0,D0.W),D0"
|@ decode 05B610 "OR.B $0(A1,D1.W),D0"
|@ inside 05B620 05B61E
|@ decode 05B61E "LEA -$3E56(A5),A0"
|@ decode 05B620 "AND.L D0,$41F0(A2)"
|@ decode 05B622 "LEA $0(A0,D1.W),A0"
|@ decode 05B624 "MOVE.B D0,D0"
|@ chosen 05B5F6 2 : TST.B against a load of the facing byte into a register cleared after it
|@ chosen 05B614 10 : the record's offset: MOVEQ, MOVE.B and two ADD.W (the room up to the entry at the record)
|@ chosen 05B626 60 : the record update: the new bits by NOT.B and AND.B, MOVE.B stores, ANDI.B #$F0 and short branches, SUBQ.B with BCS for the wrapped timer

        .section .at_05B674,"ax"
at_05B674:                                      | the first ten bytes of pad_button_table
        .word   0x0010, 0x0040
        .word   0x8030, 0x5090
        .word   0x60a0
|@ decode 05B674 "ORI.B #$40,(A0)"
|@ decode 05B678 "OR.B -$70(A0,D5.W),D0"
|@ decode 05B67C "BRA.S $05B61E"
|@ decode 05B5EE "LEA $72(PC),A0"                        | $05B662
|@ decode 05B5F2 "LEA $80(PC),A1"                        | $05B674
|@ decode 05B5FC "LEA $6D(PC),A0"                        | $05B66B
