| The verified copies of the transfer tool: the blocks of the data kinds of one group, from the
| source tree at A3 to the destination tree at A2, word by word, each store between
| card_write_unlock and card_write_lock and compared back; the first difference queues the
| failure line, installs transfer_wait_handler and returns D0 = -1 (N set). A6 = the save area
| (pairs A0/A1 pushed below it), A4 = the COM TOOL block (transfer_direction +$80,
| transfer_group +$82). With transfer_direction 0 each destination block is moved into the
| banked window: (address AND $FFFFF) OR $200000.

| The last level of both trees: D1 = the source block, D0 = the destination block.
        .macro  block_step size, counter
        tst.w   0x80(%a4)                       | transfer_direction
        bne.w   1f
        andi.l  #0xfffff,%d0
        ori.l   #0x200000,%d0
1:      movea.l %d1,%a1
        movea.l %d0,%a0
        move.w  #\size,\counter
        .endm
| One block, word by word; the unlock call is the loop head.
        .macro  word_loop counter, head, unlocked, locked
\head:  jsr     0x6d17e.l                       | card_write_unlock
\unlocked:
        move.w  (%a1),(%a0)
        jsr     0x6d190.l                       | card_write_lock
\locked:
        cmpm.w  (%a1)+,(%a0)+
        bne.w   at_06F7C8                       | a word that did not take
        dbf     \counter,\head
        .endm

        .section .at_06F414,"ax"
at_06F414:                                      | copy_kinds_0_to_4
        move.w  0x82(%a4),%d3                   | transfer_group
        add.w   %d3,%d3
        add.w   %d3,%d3
        movea.l (%a3),%a1                       | kind 0: two variants of seven items
        movea.l (%a2),%a0
        movea.l 0(%a1,%d3.w),%a1
        movea.l 0(%a0,%d3.w),%a0
        moveq   #1,%d7
at_06F42A:
        move.l  (%a1)+,%d1
        move.l  (%a0)+,%d0
        movem.l %a0-%a1,-(%a6)
        movea.l %d1,%a1
        movea.l %d0,%a0
        moveq   #6,%d6
at_06F438:
        move.l  (%a1)+,%d1
        move.l  (%a0)+,%d0
        movem.l %a0-%a1,-(%a6)
        block_step 0x53, %d5
        word_loop %d5, at_06F45C, at_06F462, at_06F46A
        movem.l (%a6)+,%a0-%a1
        dbf     %d6,at_06F438
        movem.l (%a6)+,%a0-%a1
        dbf     %d7,at_06F42A
        movea.l 4(%a3),%a1                      | kind 1: two variants of eight items
        movea.l 4(%a2),%a0
        movea.l 0(%a1,%d3.w),%a1
        movea.l 0(%a0,%d3.w),%a0
        moveq   #1,%d7
at_06F496:
        move.l  (%a1)+,%d1
        move.l  (%a0)+,%d0
        movem.l %a0-%a1,-(%a6)
        movea.l %d1,%a1
        movea.l %d0,%a0
        moveq   #7,%d6
at_06F4A4:
        move.l  (%a1)+,%d1
        move.l  (%a0)+,%d0
        movem.l %a0-%a1,-(%a6)
        block_step 0x8b, %d5
        word_loop %d5, at_06F4C8, at_06F4CE, at_06F4D6
        movem.l (%a6)+,%a0-%a1
        dbf     %d6,at_06F4A4
        movem.l (%a6)+,%a0-%a1
        dbf     %d7,at_06F496
        movea.l 8(%a3),%a1                      | kind 2: three items, a zero destination skipped
        movea.l 8(%a2),%a0
        movea.l 0(%a1,%d3.w),%a1
        movea.l 0(%a0,%d3.w),%a0
        movea.l (%a1)+,%a1                      | the loaded long replaces the incremented pointer
        movea.l (%a0),%a0
        moveq   #2,%d6
at_06F506:
        move.l  (%a1)+,%d1
        move.l  (%a0)+,%d0
        beq.s   at_06F548
        movem.l %a0-%a1,-(%a6)
        block_step 0x53, %d5
        word_loop %d5, at_06F52C, at_06F532, at_06F53A
        movem.l (%a6)+,%a0-%a1
at_06F548:
        dbf     %d6,at_06F506
        movea.l 0x10(%a3),%a1                   | kind 4: the same with blocks of 140 words
        movea.l 0x10(%a2),%a0
        movea.l 0(%a1,%d3.w),%a1
        movea.l 0(%a0,%d3.w),%a0
        movea.l (%a1)+,%a1                      | the loaded long replaces the incremented pointer
        movea.l (%a0),%a0
        moveq   #2,%d6
at_06F562:
        move.l  (%a1)+,%d1
        move.l  (%a0)+,%d0
        beq.s   at_06F5A4
        movem.l %a0-%a1,-(%a6)
        block_step 0x8b, %d5
        word_loop %d5, at_06F588, at_06F58E, at_06F596
        movem.l (%a6)+,%a0-%a1
at_06F5A4:
        dbf     %d6,at_06F562
        movea.l 0xc(%a3),%a1                    | kind 3: two variants of eight items
        movea.l 0xc(%a2),%a0
        movea.l 0(%a1,%d3.w),%a1
        movea.l 0(%a0,%d3.w),%a0
        moveq   #1,%d7
at_06F5BA:
        move.l  (%a1)+,%d1
        move.l  (%a0)+,%d0
        movem.l %a0-%a1,-(%a6)
        movea.l %d1,%a1
        movea.l %d0,%a0
        moveq   #7,%d6
at_06F5C8:
        move.l  (%a1)+,%d1
        move.l  (%a0)+,%d0
        movem.l %a0-%a1,-(%a6)
        block_step 0x2ff, %d5
        word_loop %d5, at_06F5EC, at_06F5F2, at_06F5FA
        movem.l (%a6)+,%a0-%a1
        dbf     %d6,at_06F5C8
        movem.l (%a6)+,%a0-%a1
        dbf     %d7,at_06F5BA
        moveq   #0,%d0
        rts

        .section .at_06F62A,"ax"
at_06F62A:                                      | copy_kinds_5_to_7: one block each
        move.w  0x82(%a4),%d3
        add.w   %d3,%d3
        add.w   %d3,%d3
        movea.l 0x14(%a3),%a1                   | kind 5
        movea.l 0x14(%a2),%a0
        move.l  0(%a1,%d3.w),%d1
        move.l  0(%a0,%d3.w),%d0
        block_step 0x33, %d7
        word_loop %d7, at_06F65E, at_06F664, at_06F66C
        movea.l 0x18(%a3),%a1                   | kind 6
        movea.l 0x18(%a2),%a0
        move.l  0(%a1,%d3.w),%d1
        move.l  0(%a0,%d3.w),%d0
        block_step 0x33, %d7
        word_loop %d7, at_06F6A2, at_06F6A8, at_06F6B0
        movea.l 0x1c(%a3),%a1                   | kind 7
        movea.l 0x1c(%a2),%a0
        move.l  0(%a1,%d3.w),%d1
        move.l  0(%a0,%d3.w),%d0
        block_step 0x9b, %d7
        word_loop %d7, at_06F6E6, at_06F6EC, at_06F6F4
        moveq   #0,%d0
        rts

        .section .at_06F714,"ax"
at_06F714:                                      | copy_kind_8
        move.w  0x82(%a4),%d3
at_06F718:                                      | copy_kind_8_resume
        add.w   %d3,%d3
        add.w   %d3,%d3
        movea.l 0x20(%a3),%a1
        movea.l 0x20(%a2),%a0
        move.l  0(%a1,%d3.w),%d1
        move.l  0(%a0,%d3.w),%d0
        block_step 0x5f, %d7
        word_loop %d7, at_06F748, at_06F74E, at_06F756
        moveq   #0,%d0
        rts

        .section .at_06F776,"ax"
at_06F776:                                      | copy_kind_11
        move.w  0x82(%a4),%d3
        add.w   %d3,%d3
        add.w   %d3,%d3
        movea.l 0x2c(%a3),%a1
        movea.l 0x2c(%a2),%a0
        move.l  0(%a1,%d3.w),%d1
        move.l  0(%a0,%d3.w),%d0
        block_step 0xff, %d7
        word_loop %d7, at_06F7AA, at_06F7B0, at_06F7B8
        moveq   #0,%d0
        rts

        .section .at_06F7C8,"ax"
at_06F7C8:                                      | the failure line, then the wait handler
        move.w  #0xaf00,%d0
        move.w  #11,%d1
        move.w  #0,%d2
        move.w  #0x71d9,%d3
        lea     0x6f8ae-0x6f7da(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
at_06F7E4:
        move.l  #0x6f80a,(%a4)                  | transfer_wait_handler
        moveq   #-1,%d0
        rts

|@ words 06F414 362C 0082 D643 D643 2253 2052 2271 3000 2070 3000 7E01 2219 2018 48E6 00C0 2241
|@ words 06F434 2040 7C06 2219 2018 48E6 00C0 4A6C 0080 6600 000E 0280 000F FFFF 0080 0020 0000
|@ words 06F454 2241 2040 3A3C 0053 4EB9 0006 D17E 3091 4EB9 0006 D190 B149 6600 035A 51CD FFEA
|@ words 06F474 4CDE 0300 51CE FFBE 4CDE 0300 51CF FFA8 226B 0004 206A 0004 2271 3000 2070 3000
|@ words 06F494 7E01 2219 2018 48E6 00C0 2241 2040 7C07 2219 2018 48E6 00C0 4A6C 0080 6600 000E
|@ words 06F4B4 0280 000F FFFF 0080 0020 0000 2241 2040 3A3C 008B 4EB9 0006 D17E 3091 4EB9 0006
|@ words 06F4D4 D190 B149 6600 02EE 51CD FFEA 4CDE 0300 51CE FFBE 4CDE 0300 51CF FFA8 226B 0008
|@ words 06F4F4 206A 0008 2271 3000 2070 3000 2259 2050 7C02 2219 2018 673C 48E6 00C0 4A6C 0080
|@ words 06F514 6600 000E 0280 000F FFFF 0080 0020 0000 2241 2040 3A3C 0053 4EB9 0006 D17E 3091
|@ words 06F534 4EB9 0006 D190 B149 6600 028A 51CD FFEA 4CDE 0300 51CE FFBC 226B 0010 206A 0010
|@ words 06F554 2271 3000 2070 3000 2259 2050 7C02 2219 2018 673C 48E6 00C0 4A6C 0080 6600 000E
|@ words 06F574 0280 000F FFFF 0080 0020 0000 2241 2040 3A3C 008B 4EB9 0006 D17E 3091 4EB9 0006
|@ words 06F594 D190 B149 6600 022E 51CD FFEA 4CDE 0300 51CE FFBC 226B 000C 206A 000C 2271 3000
|@ words 06F5B4 2070 3000 7E01 2219 2018 48E6 00C0 2241 2040 7C07 2219 2018 48E6 00C0 4A6C 0080
|@ words 06F5D4 6600 000E 0280 000F FFFF 0080 0020 0000 2241 2040 3A3C 02FF 4EB9 0006 D17E 3091
|@ words 06F5F4 4EB9 0006 D190 B149 6600 01CA 51CD FFEA 4CDE 0300 51CE FFBE 4CDE 0300 51CF FFA8
|@ words 06F614 7000 4E75
|@ words 06F62A 362C 0082 D643 D643 226B 0014 206A 0014 2231 3000 2030 3000 4A6C 0080 6600 000E
|@ words 06F64A 0280 000F FFFF 0080 0020 0000 2241 2040 3E3C 0033 4EB9 0006 D17E 3091 4EB9 0006
|@ words 06F66A D190 B149 6600 0158 51CF FFEA 226B 0018 206A 0018 2231 3000 2030 3000 4A6C 0080
|@ words 06F68A 6600 000E 0280 000F FFFF 0080 0020 0000 2241 2040 3E3C 0033 4EB9 0006 D17E 3091
|@ words 06F6AA 4EB9 0006 D190 B149 6600 0114 51CF FFEA 226B 001C 206A 001C 2231 3000 2030 3000
|@ words 06F6CA 4A6C 0080 6600 000E 0280 000F FFFF 0080 0020 0000 2241 2040 3E3C 009B 4EB9 0006
|@ words 06F6EA D17E 3091 4EB9 0006 D190 B149 6600 00D0 51CF FFEA 7000 4E75
|@ words 06F714 362C 0082 D643 D643 226B 0020 206A 0020 2231 3000 2030 3000 4A6C 0080 6600 000E
|@ words 06F734 0280 000F FFFF 0080 0020 0000 2241 2040 3E3C 005F 4EB9 0006 D17E 3091 4EB9 0006
|@ words 06F754 D190 B149 6600 006E 51CF FFEA 7000 4E75
|@ words 06F776 362C 0082 D643 D643 226B 002C 206A 002C 2231 3000 2030 3000 4A6C 0080 6600 000E
|@ words 06F796 0280 000F FFFF 0080 0020 0000 2241 2040 3E3C 00FF 4EB9 0006 D17E 3091 4EB9 0006
|@ words 06F7B6 D190 B149 6600 000C 51CF FFEA 7000 4E75
|@ words 06F7C8 303C AF00 323C 000B 343C 0000 363C 71D9 41FA 00D4 4E71 4EB9 0000 1686 28BC 0006
|@ words 06F7E8 F80A 70FF 4E75
|@ path 06F414 to 06F42A = 84 8
|@ path 06F42A to 06F438 = 60 6
|@ path 06F438 n to exit = 138 11
|@ path 06F438 t to exit = 106 9
|@ path 06F45C to exit = 20 1
|@ path 06F462 to exit = 32 2
|@ path 06F46A n t to 06F45C = 34 3
|@ path 06F46A n x t to 06F438 = 76 5
|@ path 06F46A t to exit = 86 9
|@ path 06F7E4 to exit = 40 3
|@ path 06F506 t t to 06F506 = 44 4
|@ path 06F5FA n x x x to exit = 142 9
|@ path 06F66C n x t to exit = 164 13
|@ path 06F714 n to exit = 178 15
|@ path 06F756 n x to exit = 58 5
| Every block: the address step from the test of transfer_direction, then the word loop.
|@ path 06F440 to 06F444 = 12 1
|@ path 06F444 n to 06F454 = 42 3
|@ path 06F444 t to 06F454 = 10 1
|@ path 06F454 to 06F45C = 16 3
|@ path 06F46A to 06F46C = 12 1
|@ path 06F46C n t to 06F45C = 22 2
|@ path 06F46C n x to 06F474 = 26 2
|@ path 06F4AC to 06F4B0 = 12 1
|@ path 06F4B0 n to 06F4C0 = 42 3
|@ path 06F4B0 t to 06F4C0 = 10 1
|@ path 06F4C0 to 06F4C8 = 16 3
|@ path 06F4C8 to exit = 20 1
|@ path 06F4CE to exit = 32 2
|@ path 06F4D6 to 06F4D8 = 12 1
|@ path 06F4D8 n t to 06F4C8 = 22 2
|@ path 06F4D8 n x to 06F4E0 = 26 2
|@ path 06F510 to 06F514 = 12 1
|@ path 06F514 n to 06F524 = 42 3
|@ path 06F514 t to 06F524 = 10 1
|@ path 06F524 to 06F52C = 16 3
|@ path 06F52C to exit = 20 1
|@ path 06F532 to exit = 32 2
|@ path 06F53A to 06F53C = 12 1
|@ path 06F53C n t to 06F52C = 22 2
|@ path 06F53C n x to 06F544 = 26 2
|@ path 06F56C to 06F570 = 12 1
|@ path 06F570 n to 06F580 = 42 3
|@ path 06F570 t to 06F580 = 10 1
|@ path 06F580 to 06F588 = 16 3
|@ path 06F588 to exit = 20 1
|@ path 06F58E to exit = 32 2
|@ path 06F596 to 06F598 = 12 1
|@ path 06F598 n t to 06F588 = 22 2
|@ path 06F598 n x to 06F5A0 = 26 2
|@ path 06F5D0 to 06F5D4 = 12 1
|@ path 06F5D4 n to 06F5E4 = 42 3
|@ path 06F5D4 t to 06F5E4 = 10 1
|@ path 06F5E4 to 06F5EC = 16 3
|@ path 06F5EC to exit = 20 1
|@ path 06F5F2 to exit = 32 2
|@ path 06F5FA to 06F5FC = 12 1
|@ path 06F5FC n t to 06F5EC = 22 2
|@ path 06F5FC n x to 06F604 = 26 2
|@ path 06F642 to 06F646 = 12 1
|@ path 06F646 n to 06F656 = 42 3
|@ path 06F646 t to 06F656 = 10 1
|@ path 06F656 to 06F65E = 16 3
|@ path 06F65E to exit = 20 1
|@ path 06F664 to exit = 32 2
|@ path 06F66C to 06F66E = 12 1
|@ path 06F66E n t to 06F65E = 22 2
|@ path 06F66E n x to 06F676 = 26 2
|@ path 06F686 to 06F68A = 12 1
|@ path 06F68A n to 06F69A = 42 3
|@ path 06F68A t to 06F69A = 10 1
|@ path 06F69A to 06F6A2 = 16 3
|@ path 06F6A2 to exit = 20 1
|@ path 06F6A8 to exit = 32 2
|@ path 06F6B0 to 06F6B2 = 12 1
|@ path 06F6B2 n t to 06F6A2 = 22 2
|@ path 06F6B2 n x to 06F6BA = 26 2
|@ path 06F6CA to 06F6CE = 12 1
|@ path 06F6CE n to 06F6DE = 42 3
|@ path 06F6CE t to 06F6DE = 10 1
|@ path 06F6DE to 06F6E6 = 16 3
|@ path 06F6E6 to exit = 20 1
|@ path 06F6EC to exit = 32 2
|@ path 06F6F4 to 06F6F6 = 12 1
|@ path 06F6F6 n t to 06F6E6 = 22 2
|@ path 06F6F6 n x to 06F6FE = 26 2
|@ path 06F72C to 06F730 = 12 1
|@ path 06F730 n to 06F740 = 42 3
|@ path 06F730 t to 06F740 = 10 1
|@ path 06F740 to 06F748 = 16 3
|@ path 06F748 to exit = 20 1
|@ path 06F74E to exit = 32 2
|@ path 06F756 to 06F758 = 12 1
|@ path 06F758 n t to 06F748 = 22 2
|@ path 06F758 n x to 06F760 = 26 2
|@ path 06F78E to 06F792 = 12 1
|@ path 06F792 n to 06F7A2 = 42 3
|@ path 06F792 t to 06F7A2 = 10 1
|@ path 06F7A2 to 06F7AA = 16 3
|@ path 06F7AA to exit = 20 1
|@ path 06F7B0 to exit = 32 2
|@ path 06F7B8 to 06F7BA = 12 1
|@ path 06F7BA n t to 06F7AA = 22 2
|@ path 06F7BA n x to 06F7C2 = 26 2
| Kinds 0, 1 and 3: the group index, the variant and item loops and the loads back.
|@ path 06F414 to 06F418 = 12 1
|@ path 06F418 to 06F41C = 8 2
|@ path 06F41C to 06F42A = 64 5
|@ path 06F42A to 06F42E = 24 2
|@ path 06F42E to 06F432 = 24 1
|@ path 06F432 to 06F438 = 12 3
|@ path 06F438 to 06F43C = 24 2
|@ path 06F43C to 06F440 = 24 1
|@ path 06F46C n x to 06F478 = 54 3
|@ path 06F478 t to 06F438 = 10 1
|@ path 06F478 x to 06F480 = 42 2
|@ path 06F480 t to 06F42A = 10 1
|@ path 06F480 x to 06F488 = 30 2
|@ path 06F488 to 06F496 = 56 4
|@ path 06F496 to 06F4A4 = 60 6
|@ path 06F4A4 to 06F4AC = 48 3
|@ path 06F4D8 n x to 06F4E4 = 54 3
|@ path 06F4E4 t to 06F4A4 = 10 1
|@ path 06F4E4 x to 06F4EC = 42 2
|@ path 06F4EC t to 06F496 = 10 1
|@ path 06F4EC x to 06F4F4 = 30 2
|@ path 06F5AC to 06F5BA = 56 4
|@ path 06F5BA to 06F5C8 = 60 6
|@ path 06F5C8 to 06F5D0 = 48 3
|@ path 06F5FC n x to 06F608 = 54 3
|@ path 06F608 t to 06F5C8 = 10 1
|@ path 06F608 x to 06F610 = 42 2
|@ path 06F610 t to 06F5BA = 10 1
|@ path 06F610 x to exit = 34 3
| Kinds 2 and 4: a zero destination item goes straight to the count-down; the count runs out
| after a skipped item (the skip, DBF and the next kind's first load) or after a copied one.
|@ path 06F4F4 to 06F506 = 80 6
|@ path 06F506 to 06F50A = 24 2
|@ path 06F50A t t to 06F506 = 20 2
|@ path 06F50A n to 06F510 = 32 2
|@ path 06F53C n x to 06F548 = 54 3
|@ path 06F548 t to 06F506 = 10 1
|@ path 06F50A t x to 06F550 = 40 3
|@ path 06F548 x to 06F550 = 30 2
|@ path 06F550 to 06F562 = 80 6
|@ path 06F562 to 06F566 = 24 2
|@ path 06F566 t t to 06F562 = 20 2
|@ path 06F566 n to 06F56C = 32 2
|@ path 06F598 n x to 06F5A4 = 54 3
|@ path 06F5A4 t to 06F562 = 10 1
|@ path 06F566 t x to 06F5AC = 40 3
|@ path 06F5A4 x to 06F5AC = 30 2
| Kinds 5-7, 8 and 11: one block each.
|@ path 06F62A to 06F632 = 20 3
|@ path 06F632 to 06F642 = 68 4
|@ path 06F66E n x to 06F67A = 42 3
|@ path 06F67A to 06F686 = 52 3
|@ path 06F6B2 n x to 06F6BE = 42 3
|@ path 06F6BE to 06F6CA = 52 3
|@ path 06F6F6 n x to exit = 46 4
|@ path 06F714 to 06F718 = 12 1
|@ path 06F718 to 06F720 = 24 3
|@ path 06F720 to 06F724 = 16 1
|@ path 06F724 to 06F72C = 36 2
|@ path 06F740 to exit = 36 4
|@ path 06F758 n x to exit = 46 4
|@ path 06F776 to 06F77A = 12 1
|@ path 06F77A to 06F782 = 24 3
|@ path 06F782 to 06F786 = 16 1
|@ path 06F786 to 06F78E = 36 2
|@ path 06F7A2 to exit = 36 4
|@ path 06F7BA n x to exit = 46 4
| The failure line and the hand-over to the wait handler.
|@ path 06F7C8 to exit = 64 7
|@ path 06F7E4 to 06F7EA = 20 1
|@ path 06F7EA to exit = 20 2
|@ chosen 06F7C8 8 : the order of the four register loads of the line, which the description does not give
|@ chosen 06F7D0 12 : D2 by MOVE.W #0 and the line by LEA off PC, against CLR.W and an absolute LEA
|@ chosen 06F7DC 2 : the instruction that does nothing before the call, a NOP
| The A0 load of the item table of kinds 2 and 4: the long at A0, which (A0) and (A0)+ read alike
| in 12 cycles (the A1 load beside it says the incremented pointer is replaced, so it is (A1)+).
|@ chosen 06F502 2 : (A0) against (A0)+, kind 2
|@ chosen 06F55E 2 : (A0) against (A0)+, kind 4
| The OR of the address step: ORI.L #$200000,D0 against OR.L #$200000,D0, both 6 bytes and 16
| cycles; only the opcode word differs.
|@ chosen 06F44E 2 : ORI.L against OR.L
|@ chosen 06F4BA 2 : ORI.L against OR.L
|@ chosen 06F51E 2 : ORI.L against OR.L
|@ chosen 06F57A 2 : ORI.L against OR.L
|@ chosen 06F5DE 2 : ORI.L against OR.L
|@ chosen 06F650 2 : ORI.L against OR.L
|@ chosen 06F694 2 : ORI.L against OR.L
|@ chosen 06F6D8 2 : ORI.L against OR.L
|@ chosen 06F73A 2 : ORI.L against OR.L
|@ chosen 06F79C 2 : ORI.L against OR.L
