| follow_parent_x_stepped: a display-slot behaviour routine. The start gate jumps to $010738
| once; it clears the step counter (+128) and the offset (+60) and makes $010746 the slot's
| handler, which runs at once and on every later pass. The handler places the slot like
| follow_parent_x_scrolled with the slot's own offset in place of the scroll long; the offset
| jumps ahead by 800 every 9 runs and drops back to 0 when it would reach 4800.

        .section .at_010738,"ax"
at_010738:
        clr.w   128(%a4)                        | step counter: the first run already steps
|@ words 010738 426C 0080
|@ cycles 010738 16
|@ inside 01073A 010738
|@ decode 01073A "ORI.L #$42AC003C,D0"
|@ cycles 01073A 16
at_01073C:
        clr.l   60(%a4)                         | slot_offset_x
|@ words 01073C 42AC 003C
|@ cycles 01073C 24
at_010740:
        move.l  #0x00010746,(%a4)               | the handler below from the next pass on
|@ words 010740 28BC 0001 0746
|@ cycles 010740 20
|@ inside 010742 010740
|@ decode 010742 "ORI.B #$46,D1"
|@ cycles 010742 8
at_010746:
        movea.w 10(%a4),%a3                     | parent link, sign-extended
|@ words 010746 366C 000A
|@ cycles 010746 12
at_01074A:
        adda.l  #0x100000,%a3                   | the owner's block
|@ words 01074A D7FC 0010 0000
|@ cycles 01074A 16
at_010750:
        move.w  92(%a4),%d0                     | X factor K
|@ words 010750 302C 005C
|@ cycles 010750 12
at_010754:
        move.w  32(%a3),%d1                     | owner's integer X
|@ words 010754 322B 0020
|@ cycles 010754 12
at_010758:
        mulu.w  %d0,%d1
|@ words 010758 C2C0
|@ cycles 010758 38
at_01075A:
        swap    %d1
|@ words 01075A 4841
|@ cycles 01075A 4
at_01075C:
        move.w  34(%a3),%d2                     | owner's X fraction
|@ words 01075C 342B 0022
|@ cycles 01075C 12
at_010760:
        mulu.w  %d0,%d2
|@ words 010760 C4C0
|@ cycles 010760 38
at_010762:
        swap    %d2
|@ words 010762 4842
|@ cycles 010762 4
at_010764:
        move.w  %d2,%d1
|@ words 010764 3202
|@ cycles 010764 4
at_010766:
        asr.l   #4,%d1                          | scaled owner X
|@ words 010766 E881
|@ cycles 010766 16
at_010768:
        subq.w  #1,128(%a4)                     | borrow when the counter was 0: step now
|@ words 010768 536C 0080
|@ cycles 010768 16
at_01076C:
        bcc.w   at_01078A
|@ words 01076C 6400 001C
|@ cycles 01076C 10 t
|@ cycles 01076C 12 n
at_010770:
        move.w  #8,128(%a4)                     | next step after 9 runs
|@ words 010770 397C 0008 0080
|@ cycles 010770 16
at_010776:
        addi.w  #800,60(%a4)                    | integer word of the offset
|@ words 010776 066C 0320 003C
|@ cycles 010776 20
at_01077C:
        cmpi.w  #4800,60(%a4)
|@ words 01077C 0C6C 12C0 003C
|@ cycles 01077C 16
at_010782:
        blt.w   at_01078A
|@ words 010782 6D00 0006
|@ cycles 010782 10 t
|@ cycles 010782 12 n
at_010786:
        clr.l   60(%a4)                         | back to no offset
|@ words 010786 42AC 003C
|@ cycles 010786 24
at_01078A:
        add.l   60(%a4),%d1
|@ words 01078A D2AC 003C
|@ cycles 01078A 18
at_01078E:
        move.l  %d1,32(%a4)                     | slot X
|@ words 01078E 2941 0020
|@ cycles 01078E 16
at_010792:
        .word   0x6100, 0x0008                  | bsr.w follow_parent_y
|@ decode 010792 "BSR.W $01079C"
|@ words 010792 6100 0008
|@ cycles 010792 18
at_010796:
        .word   0x6100, 0x002c                  | bsr.w record_slot_position
|@ decode 010796 "BSR.W $0107C4"
|@ words 010796 6100 002C
|@ cycles 010796 18
at_01079A:
        rts
|@ words 01079A 4E75
|@ cycles 01079A 16

| The handler's three paths: counter 0 (a step, offset kept), counter running, limit reached.
|@ path 010746 n t to exit = 310 20
|@ path 010746 t to exit = 246 16
|@ path 010746 n n to exit = 336 21
|@ path 010738 n t to exit = 370 23
|@ path 010738 t to exit = 306 19
|@ path 010738 n n to exit = 396 24
|@ path 01073A n t to exit = 346 22
|@ path 01073A t to exit = 282 18
|@ path 010742 n t to exit = 318 21
|@ path 010742 t to exit = 254 17
|@ path 01075A n t to exit = 220 15
|@ path 01075A t to exit = 156 11
|@ path 01075A n n to exit = 246 16
|@ path 01077C t to exit = 78 5
|@ path 01077C n to exit = 104 6
|@ path 010796 to exit = 18 1
|@ path 01079A to exit = 16 1
