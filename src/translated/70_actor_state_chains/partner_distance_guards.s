| Partner-distance guards: states that keep the command running while the other fighter's
| attached_flag (+160) is set and its partner object (+152) stays farther than a limit from
| the fighter; either end condition ends the sequence through $05F61A. The guard at $05F552
| holds stick 3 while it waits. distance_to_opponent_partner leaves the absolute difference of
| the two x words in D0.w (16-bit: a difference of $8000 stays negative) and A2 = the partner.
        .section .at_05F516,"ax"
at_05F516:                                      | guard, limit 64
        tst.b   160(%a3)                        | attached_flag
        .word   0x6700, (0x5f61a-0x5f51c)&0xffff | beq.w end_control_sequence
        bsr.s   at_05F56C
at_05F520:
        cmpi.w  #0x40,%d0
        .word   0x6f00, (0x5f61a-0x5f526)&0xffff | ble.w end_control_sequence
        rts
at_05F52A:                                      | guard, limit 96
        tst.b   160(%a3)
        .word   0x6700, (0x5f61a-0x5f530)&0xffff
        bsr.s   at_05F56C
at_05F534:
        cmpi.w  #0x60,%d0
        .word   0x6f00, (0x5f61a-0x5f53a)&0xffff
        rts
at_05F53E:                                      | guard, limit 48
        tst.b   160(%a3)
        .word   0x6700, (0x5f61a-0x5f544)&0xffff
        bsr.s   at_05F56C
at_05F548:
        cmpi.w  #0x30,%d0
        .word   0x6f00, (0x5f61a-0x5f54e)&0xffff
        rts
at_05F552:                                      | guard, limit 64, stick 3 while waiting
        tst.b   160(%a3)
        .word   0x6700, (0x5f61a-0x5f558)&0xffff
        bsr.s   at_05F56C
at_05F55C:
        cmpi.w  #0x40,%d0
        .word   0x6f00, (0x5f61a-0x5f562)&0xffff
        move.b  #3,40(%a6)                      | stick
        rts
at_05F56C:                                      | distance_to_opponent_partner
        movea.l 152(%a3),%a2                    | partner_object
        move.w  32(%a2),%d0
        sub.w   32(%a4),%d0
        bcs.s   at_05F57C
        rts
at_05F57C:
        neg.w   %d0
        rts
|@ inside 05F518 05F516
|@ decode 05F518 "ORI.L #$670000FE,-(A0)"
|@ path 05F56C n to exit = 64 5
|@ path 05F56C t to exit = 70 6
|@ path 05F516 t to exit = 40 3
|@ path 05F516 n to exit = 42 3
|@ path 05F520 t to exit = 36 3
|@ path 05F520 n to exit = 36 3
|@ path 05F52A n to exit = 42 3
|@ path 05F534 n to exit = 36 3
|@ path 05F53E n to exit = 42 3
|@ path 05F548 t to exit = 36 3
|@ path 05F552 n to exit = 42 3
|@ path 05F55C n to exit = 52 4
|@ path 05F55C t to exit = 36 3

|@ words 05F516 4A2B 00A0 6700 00FE 614C 0C40 0040 6F00 00F4 4E75
|@ words 05F52A 4A2B 00A0 6700 00EA 6138 0C40 0060 6F00 00E0 4E75
|@ words 05F53E 4A2B 00A0 6700 00D6 6124 0C40 0030 6F00 00CC 4E75
|@ words 05F552 4A2B 00A0 6700 00C2 6110 0C40 0040 6F00 00B8 1D7C
|@ words 05F566 0003 0028 4E75 246B 0098 302A 0020 906C 0020 6502
|@ words 05F57A 4E75 4440 4E75
|@ decode 05F51A "BEQ.W $05F61A"
|@ decode 05F524 "BLE.W $05F61A"
|@ decode 05F52E "BEQ.W $05F61A"
|@ decode 05F538 "BLE.W $05F61A"
|@ decode 05F542 "BEQ.W $05F61A"
|@ decode 05F54C "BLE.W $05F61A"
|@ decode 05F556 "BEQ.W $05F61A"
|@ decode 05F560 "BLE.W $05F61A"
|@ cycles 05F516 12
|@ cycles 05F51A 10 t
|@ cycles 05F51A 12 n
|@ cycles 05F51E 18
|@ cycles 05F520 8
|@ cycles 05F524 10 t
|@ cycles 05F524 12 n
|@ cycles 05F528 16
|@ cycles 05F52A 12
|@ cycles 05F52E 10 t
|@ cycles 05F52E 12 n
|@ cycles 05F532 18
|@ cycles 05F534 8
|@ cycles 05F538 10 t
|@ cycles 05F538 12 n
|@ cycles 05F53C 16
|@ cycles 05F53E 12
|@ cycles 05F542 10 t
|@ cycles 05F542 12 n
|@ cycles 05F546 18
|@ cycles 05F548 8
|@ cycles 05F54C 10 t
|@ cycles 05F54C 12 n
|@ cycles 05F550 16
|@ cycles 05F552 12
|@ cycles 05F556 10 t
|@ cycles 05F556 12 n
|@ cycles 05F55A 18
|@ cycles 05F55C 8
|@ cycles 05F560 10 t
|@ cycles 05F560 12 n
|@ cycles 05F564 16
|@ cycles 05F56A 16
|@ cycles 05F56C 16
|@ cycles 05F570 12
|@ cycles 05F574 12
|@ cycles 05F578 10 t
|@ cycles 05F578 8 n
|@ cycles 05F57A 16
|@ cycles 05F57C 4
|@ cycles 05F57E 16

|@ chosen 05F566 1 ignored : the unused high byte of the byte immediate word
