| test_box_overlap: whether a box of the current object (A4, record at A2) meets a box of a second
| object (A3, record at A1). The depth words must be equal; then the height offsets (an 8-bit
| difference, times 4, scaled by A4's size) must bracket A3's height, and the width offsets
| (each side mirrored by its own flags, times 4, scaled) must bracket A3's x. Every comparison is
| strict. D0 = 0 when they meet, -1 when they do not.

        .section .at_00F490,"ax"
at_00F490:                                      | test_box_overlap
        move.w  36(%a4),%d1                     | depth
        cmp.w   36(%a3),%d1
        bne.w   at_00F55C
at_00F49C:
        move.b  1(%a2),%d1                      | A4's top
        move.b  2(%a2),%d2                      | A4's bottom
        sub.b   2(%a1),%d1                      | - A3's bottom, wrapping at 8 bits
        sub.b   1(%a1),%d2                      | - A3's top
at_00F4AC:
        ext.w   %d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        ext.w   %d2
        add.w   %d2,%d2
        add.w   %d2,%d2
        bsr.w   at_00F560                       | scale_box_offsets
at_00F4BC:
        add.w   40(%a4),%d1                     | A4's height
        add.w   40(%a4),%d2
        move.w  40(%a3),%d3                     | A3's height
        cmp.w   %d1,%d3
at_00F4CA:
        bge.w   at_00F55C
        cmp.w   %d2,%d3
        ble.w   at_00F55C
        move.b  3(%a2),%d1                      | A4's left
        move.b  4(%a2),%d2                      | A4's right
        ext.w   %d1
        ext.w   %d2
        add.w   %d1,%d1
at_00F4E2:
        add.w   %d1,%d1
at_00F4E4:
        add.w   %d2,%d2
        add.w   %d2,%d2
at_00F4E8:
        moveq   #0,%d0                          | mirrored = (frame word < 0) xor not_mirrored bit 0
        tst.w   106(%a4)
        bge.w   at_00F4F4
        moveq   #1,%d0
at_00F4F4:
        moveq   #1,%d3
        and.b   113(%a4),%d3
        eor.w   %d3,%d0
at_00F4FC:
        beq.w   at_00F506
at_00F500:
        exg     %d1,%d2                         | A4's box mirrored
        neg.w   %d1
        neg.w   %d2
at_00F506:
        move.b  3(%a1),%d3                      | A3's left
        move.b  4(%a1),%d4                      | A3's right
        ext.w   %d3
        ext.w   %d4
        add.w   %d3,%d3
        add.w   %d3,%d3
        add.w   %d4,%d4
        add.w   %d4,%d4
        moveq   #0,%d0                          | the same mirror rule for A3
        tst.w   106(%a3)
at_00F520:
        bge.w   at_00F526
        moveq   #1,%d0
at_00F526:
        moveq   #1,%d5
        and.b   113(%a3),%d5
        eor.w   %d5,%d0
        beq.w   at_00F538
        exg     %d3,%d4                         | A3's box mirrored
        neg.w   %d3
        neg.w   %d4
at_00F538:
        sub.w   %d4,%d1                         | A4's left - A3's right
        sub.w   %d3,%d2                         | A4's right - A3's left
        bsr.w   at_00F560                       | scale_box_offsets
at_00F540:
        add.w   32(%a4),%d1                     | A4's x
        add.w   32(%a4),%d2
        move.w  32(%a3),%d3                     | A3's x
        cmp.w   %d1,%d3
        ble.w   at_00F55C
        cmp.w   %d2,%d3
        bge.w   at_00F55C
        moveq   #0,%d0                          | the boxes meet
        rts
at_00F55C:
        moveq   #-1,%d0                         | they do not
        rts
|@ words 00F490 322C 0024 B26B 0024 6600 00C2
|@ words 00F49C 122A 0001 142A 0002 9229 0002 9429 0001
|@ words 00F4AC 4881 D241 D241 4882 D442 D442 6100 00A6
|@ words 00F4BC D26C 0028 D46C 0028 362B 0028 B641 6C00 0090 B642 6F00 008A
|@ words 00F4D4 122A 0003 142A 0004 4881 4882 D241 D241 D442 D442
|@ words 00F4E8 7000 4A6C 006A 6C00 0004 7001 7601 C62C 0071 B740 6700 0008
|@ words 00F500 C342 4441 4442
|@ words 00F506 1629 0003 1829 0004 4883 4884 D643 D643 D844 D844
|@ words 00F51A 7000 4A6B 006A 6C00 0004 7001 7A01 CA2B 0071 BB40 6700 0008 C744 4443 4444
|@ words 00F538 9244 9443 6100 0022
|@ words 00F540 D26C 0020 D46C 0020 362B 0020 B641 6F00 000C B642 6C00 0006 7000 4E75 70FF 4E75
|@ chosen 00F4EE 2 : BGE.W rather than BPL.W after the TST.W, which clears V; as for A3's test at $00F520
|@ chosen 00F500 2 : EXG D1,D2 with D1 in the first register field; the other order swaps alike
|@ chosen 00F532 2 : EXG D3,D4 with D3 in the first register field, for the same reason
|@ cycles 00F490 12
|@ cycles 00F494 12
|@ cycles 00F498 10 t
|@ cycles 00F498 12 n
|@ cycles 00F49C 12
|@ cycles 00F4A0 12
|@ cycles 00F4A4 12
|@ cycles 00F4A8 12
|@ cycles 00F4AC 4
|@ cycles 00F4AE 4
|@ cycles 00F4B0 4
|@ cycles 00F4B2 4
|@ cycles 00F4B4 4
|@ cycles 00F4B6 4
|@ cycles 00F4B8 18
|@ cycles 00F4BC 12
|@ cycles 00F4C0 12
|@ cycles 00F4C4 12
|@ cycles 00F4C8 4
|@ cycles 00F4CA 10 t
|@ cycles 00F4CA 12 n
|@ cycles 00F4CE 4
|@ cycles 00F4D0 10 t
|@ cycles 00F4D0 12 n
|@ cycles 00F4D4 12
|@ cycles 00F4D8 12
|@ cycles 00F4DC 4
|@ cycles 00F4DE 4
|@ cycles 00F4E0 4
|@ cycles 00F4E2 4
|@ cycles 00F4E4 4
|@ cycles 00F4E6 4
|@ cycles 00F4E8 4
|@ cycles 00F4EA 12
|@ cycles 00F4EE 10 t
|@ cycles 00F4EE 12 n
|@ cycles 00F4F2 4
|@ cycles 00F4F4 4
|@ cycles 00F4F6 12
|@ cycles 00F4FA 4
|@ cycles 00F4FC 10 t
|@ cycles 00F4FC 12 n
|@ cycles 00F500 6
|@ cycles 00F502 4
|@ cycles 00F504 4
|@ cycles 00F506 12
|@ cycles 00F50A 12
|@ cycles 00F50E 4
|@ cycles 00F510 4
|@ cycles 00F512 4
|@ cycles 00F514 4
|@ cycles 00F516 4
|@ cycles 00F518 4
|@ cycles 00F51A 4
|@ cycles 00F51C 12
|@ cycles 00F520 10 t
|@ cycles 00F520 12 n
|@ cycles 00F524 4
|@ cycles 00F526 4
|@ cycles 00F528 12
|@ cycles 00F52C 4
|@ cycles 00F52E 10 t
|@ cycles 00F52E 12 n
|@ cycles 00F532 6
|@ cycles 00F534 4
|@ cycles 00F536 4
|@ cycles 00F538 4
|@ cycles 00F53A 4
|@ cycles 00F53C 18
|@ cycles 00F540 12
|@ cycles 00F544 12
|@ cycles 00F548 12
|@ cycles 00F54C 4
|@ cycles 00F54E 10 t
|@ cycles 00F54E 12 n
|@ cycles 00F552 4
|@ cycles 00F554 10 t
|@ cycles 00F554 12 n
|@ cycles 00F558 4
|@ cycles 00F55A 16
|@ cycles 00F55C 4
|@ cycles 00F55E 16
| Different depth words fail at once.
|@ path 00F490 t to exit = 54 5
|@ path 00F490 n to exit = 126 14
|@ path 00F4BC n n t t t t to exit = 302 40
|@ path 00F540 n n to exit = 88 9
|@ path 00F55C to exit = 20 2
| Entered on the extension words of the height loads: their words run as ORI.B to D2 and D1.
|@ inside 00F4A2 00F4A0
|@ decode 00F4A2 "ORI.B #$29,D2"
|@ inside 00F4A6 00F4A4
|@ decode 00F4A6 "ORI.B #$29,D2"
|@ inside 00F4AA 00F4A8
|@ decode 00F4AA "ORI.B #$81,D1"
|@ cycles 00F4A2 8
|@ cycles 00F4A6 8
|@ cycles 00F4AA 8
|@ path 00F4A2 to exit = 62 9
|@ path 00F4AA to exit = 46 7
|@ inside 00F4BE 00F4BC
|@ decode 00F4BE "ORI.B #$6C,$28(A0)"
|@ cycles 00F4BE 20
|@ inside 00F4DA 00F4D8
|@ decode 00F4DA "ORI.B #$81,D4"
|@ cycles 00F4DA 8
|@ inside 00F51E 00F51C
|@ decode 00F51E "ORI.W #$6C00,$4(A2)"
|@ cycles 00F51E 20
|@ inside 00F53E 00F53C
|@ decode 00F53E "ORI.B #$6C,-(A2)"
|@ inside 00F542 00F540
|@ decode 00F542 "ORI.B #$6C,-(A0)"
|@ inside 00F546 00F544
|@ decode 00F546 "ORI.B #$2B,-(A0)"
|@ inside 00F54A 00F548
|@ decode 00F54A "ORI.B #$41,-(A0)"
|@ cycles 00F53E 18
|@ cycles 00F542 18
|@ cycles 00F546 18
|@ cycles 00F54A 18

| scale_box_offsets: each offset in D1.w and D2.w times (A4's scale byte + 1) / 256, by its
| magnitude, so that the result is truncated toward zero; a scale byte of $FF leaves them as they
| are. D0 = the factor (0 for $FF).
at_00F560:                                      | scale_box_offsets
        moveq   #0,%d0
        move.b  115(%a4),%d0                    | scale, low byte
at_00F566:
        addq.b  #1,%d0
        bne.s   . + 6                           | not $FF: to $00F56E, past the RTS and one word
        rts
        .section .at_00F56E,"ax"
at_00F56E:
        tst.w   %d1
        bmi.w   at_00F584
        muls.w  %d0,%d1
        asr.l   #8,%d1
        tst.w   %d2
        bmi.w   at_00F592
at_00F57E:
        muls.w  %d0,%d2
        asr.l   #8,%d2
        rts
at_00F584:
        neg.w   %d1                             | a negative offset by its magnitude
        muls.w  %d0,%d1
        asr.l   #8,%d1
        neg.w   %d1
        tst.w   %d2
        bpl.w   at_00F57E
at_00F592:
        neg.w   %d2
at_00F594:
        muls.w  %d0,%d2
        asr.l   #8,%d2
        neg.w   %d2
at_00F59A:
        rts
|@ words 00F560 7000 102C 0073 5200 6604 4E75
|@ words 00F56E 4A41 6B00 0012 C3C0 E081 4A42 6B00 0016 C5C0 E082 4E75
|@ words 00F584 4441 C3C0 E081 4441 4A42 6A00 FFEE 4442 C5C0 E082 4442 4E75
|@ chosen 00F568 2 : BNE.S rather than BCC.S after ADDQ.B #1, which carries exactly when it gives zero; the branch passes the RTS and the word after it, as the game's short skips do
|@ cycles 00F560 4
|@ cycles 00F562 12
|@ cycles 00F566 4
|@ cycles 00F568 10 t
|@ cycles 00F568 8 n
|@ cycles 00F56A 16
|@ cycles 00F56E 4
|@ cycles 00F570 10 t
|@ cycles 00F570 12 n
|@ cycles 00F574 38
|@ cycles 00F576 24
|@ cycles 00F578 4
|@ cycles 00F57A 10 t
|@ cycles 00F57A 12 n
|@ cycles 00F57E 38
|@ cycles 00F580 24
|@ cycles 00F582 16
|@ cycles 00F584 4
|@ cycles 00F586 38
|@ cycles 00F588 24
|@ cycles 00F58A 4
|@ cycles 00F58C 4
|@ cycles 00F58E 10 t
|@ cycles 00F58E 12 n
|@ cycles 00F592 4
|@ cycles 00F594 38
|@ cycles 00F596 24
|@ cycles 00F598 4
|@ cycles 00F59A 16
|@ path 00F560 n to exit = 44 5
|@ path 00F560 t n n to exit = 202 13
|@ path 00F560 t n t to exit = 208 15
|@ path 00F560 t t t to exit = 206 15
|@ path 00F560 t t n to exit = 216 17
|@ path 00F57E to exit = 78 3
|@ path 00F594 to exit = 82 4
