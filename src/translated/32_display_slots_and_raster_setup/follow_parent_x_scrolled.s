| follow_parent_x_scrolled: places an auto-scroll display slot (A4) at its owner's X scaled by
| the slot's X factor (+92, sixteenths), plus the scroll long slot_scroll_x, then lets
| follow_parent_y and record_slot_position do the height and publish the position. The slot's X
| is recomputed from the owner every frame, so it never drifts.

        .section .at_010704,"ax"
at_010704:
        movea.w 10(%a4),%a3                     | parent link, sign-extended
|@ words 010704 366C 000A
|@ cycles 010704 12
at_010708:
        adda.l  #0x100000,%a3                   | the owner's block
|@ words 010708 D7FC 0010 0000
|@ cycles 010708 16
at_01070E:
        move.w  92(%a4),%d0                     | X factor K
|@ words 01070E 302C 005C
|@ cycles 01070E 12
at_010712:
        move.w  32(%a3),%d1                     | owner's integer X
|@ words 010712 322B 0020
|@ cycles 010712 12
at_010716:
        mulu.w  %d0,%d1
|@ words 010716 C2C0
|@ cycles 010716 38
at_010718:
        swap    %d1                             | low word of I x K becomes the integer part
|@ words 010718 4841
|@ cycles 010718 4
at_01071A:
        move.w  34(%a3),%d2                     | owner's X fraction
|@ words 01071A 342B 0022
|@ cycles 01071A 12
at_01071E:
        mulu.w  %d0,%d2
|@ words 01071E C4C0
|@ cycles 01071E 38
at_010720:
        swap    %d2                             | carry of the fraction product
|@ words 010720 4842
|@ cycles 010720 4
at_010722:
        move.w  %d2,%d1
|@ words 010722 3202
|@ cycles 010722 4
at_010724:
        asr.l   #4,%d1                          | sixteenths: divide by 16, sign from bit 31
|@ words 010724 E881
|@ cycles 010724 16
at_010726:
        add.l   14(%a5),%d1                     | slot_scroll_x
|@ words 010726 D2AD 000E
|@ cycles 010726 18
at_01072A:
        move.l  %d1,32(%a4)                     | slot X
|@ words 01072A 2941 0020
|@ cycles 01072A 16
at_01072E:
        .word   0x6100, 0x006c                  | bsr.w follow_parent_y
|@ decode 01072E "BSR.W $01079C"
|@ words 01072E 6100 006C
|@ cycles 01072E 18
at_010732:
        .word   0x6100, 0x0090                  | bsr.w record_slot_position
|@ decode 010732 "BSR.W $0107C4"
|@ words 010732 6100 0090
|@ cycles 010732 18
at_010736:
        rts
|@ words 010736 4E75
|@ cycles 010736 16

|@ path 010704 to exit = 220 14
|@ path 010708 to exit = 208 13
|@ path 010720 to exit = 76 6
|@ path 01072E to exit = 18 1
|@ path 010732 to exit = 18 1
|@ path 010736 to exit = 16 1
