| The parent-following display slots: a slot (A4) takes its X from its owner's block (A3, at
| $100000 + the slot's link word) on every call, then follow_parent_y ($01079C) does the same for Y
| and record_slot_position ($0107C4) stores the slot's integer X and Y words in the owner.
| The scaled forms multiply the owner's integer and fraction words by the slot's X factor (+92)
| separately, so only the low 16 bits of the integer product survive, and divide by 16.

        .section .at_01052A,"ax"
| follow_parent_x_copied: the slot's X is the owner's X, all 32 bits.
at_01052A:
        movea.w 10(%a4),%a3                     | the link word, sign-extended
|@ words 01052A 366C 000A
|@ cycles 01052A 12
at_01052E:
        adda.l  #0x100000,%a3                   | the owner's block
|@ words 01052E D7FC 0010 0000
|@ cycles 01052E 16
at_010534:
        move.l  32(%a3),32(%a4)                 | slot X := owner X
|@ words 010534 296B 0020 0020
|@ cycles 010534 28
at_01053A:
        .word   0x6100, 0x0260                  | bsr.w $01079C: follow_parent_y
|@ words 01053A 6100 0260
|@ decode 01053A "BSR.W $01079C"
|@ cycles 01053A 18
at_01053E:
        .word   0x6100, 0x0284                  | bsr.w $0107C4: record_slot_position
|@ words 01053E 6100 0284
|@ decode 01053E "BSR.W $0107C4"
|@ cycles 01053E 18
at_010542:
        rts
|@ words 010542 4E75
|@ cycles 010542 16
|@ path 01052A to exit = 74 4
|@ path 01053E to exit = 18 1
|@ path 010542 to exit = 16 1

| follow_parent_x: slot X := ((I * K) mod 65536 * 65536 + (F * K) div 65536) >> 4, arithmetic,
| with I and F the owner's integer and fraction words and K the slot's X factor.
at_010544:
        movea.w 10(%a4),%a3
|@ words 010544 366C 000A
|@ cycles 010544 12
at_010548:
        adda.l  #0x100000,%a3
|@ words 010548 D7FC 0010 0000
|@ cycles 010548 16
| Entered on the constant's low word, the words decode as three ORs that end on the SWAP: the
| second one walks A4 up by two, so the store below lands on +34..+37 of the record.
|@ inside 01054C 010548
|@ decode 01054C "ORI.B #$2C,D0"
|@ cycles 01054C 8
|@ decode 010550 "ORI.W #$322B,(A4)+"
|@ cycles 010550 16
|@ decode 010554 "ORI.B #$C0,-(A0)"
|@ cycles 010554 18
at_01054E:
        move.w  92(%a4),%d0                     | K, the slot's X factor
|@ words 01054E 302C 005C
|@ cycles 01054E 12
at_010552:
        move.w  32(%a3),%d1                     | I, the owner's integer X
|@ words 010552 322B 0020
|@ cycles 010552 12
at_010556:
        mulu.w  %d0,%d1
|@ words 010556 C2C0
|@ cycles 010556 38
at_010558:
        swap    %d1                             | low word of I * K on top
|@ words 010558 4841
|@ cycles 010558 4
at_01055A:
        move.w  34(%a3),%d2                     | F, the owner's X fraction
|@ words 01055A 342B 0022
|@ cycles 01055A 12
at_01055E:
        mulu.w  %d0,%d2
|@ words 01055E C4C0
|@ cycles 01055E 38
at_010560:
        swap    %d2                             | high word of F * K below
|@ words 010560 4842
|@ cycles 010560 4
at_010562:
        move.w  %d2,%d1
|@ words 010562 3202
|@ cycles 010562 4
at_010564:
        asr.l   #4,%d1                          | / 16
|@ words 010564 E881
|@ cycles 010564 16
at_010566:
        move.l  %d1,32(%a4)                     | slot X
|@ words 010566 2941 0020
|@ cycles 010566 16
| From its displacement word the store decodes as a byte OR through -(A0) and an AND that clears
| the byte at 84(A0,D0.w), and meets the RTS.
|@ inside 010568 010566
|@ decode 010568 "ORI.B #$00,-(A0)"
|@ cycles 010568 18
|@ decode 01056C "ANDI.B #$00,$54(A0,D0.W)"
|@ cycles 01056C 22
at_01056A:
        .word   0x6100, 0x0230                  | bsr.w $01079C: follow_parent_y
|@ words 01056A 6100 0230
|@ decode 01056A "BSR.W $01079C"
|@ cycles 01056A 18
at_01056E:
        .word   0x6100, 0x0254                  | bsr.w $0107C4: record_slot_position
|@ words 01056E 6100 0254
|@ decode 01056E "BSR.W $0107C4"
|@ cycles 01056E 18
at_010572:
        rts
|@ words 010572 4E75
|@ cycles 010572 16
|@ path 010544 to exit = 202 13
|@ path 01054C to exit = 154 11
|@ path 010560 to exit = 58 5
|@ path 010568 to exit = 56 3
|@ path 01056E to exit = 18 1
|@ path 010572 to exit = 16 1

| follow_parent_x_drifting: as follow_parent_x plus slot_offset_x (+60), which then grows by the
| owner's long +60, so each call places the slot with the offset of the call before.
at_010574:
        movea.w 10(%a4),%a3
|@ words 010574 366C 000A
|@ cycles 010574 12
at_010578:
        adda.l  #0x100000,%a3
|@ words 010578 D7FC 0010 0000
|@ cycles 010578 16
at_01057E:
        move.w  92(%a4),%d0
|@ words 01057E 302C 005C
|@ cycles 01057E 12
at_010582:
        move.w  32(%a3),%d1
|@ words 010582 322B 0020
|@ cycles 010582 12
| The displacement word decodes as ori.b #$C0,-(A0) and meets the SWAP.
|@ inside 010584 010582
|@ decode 010584 "ORI.B #$C0,-(A0)"
|@ cycles 010584 18
at_010586:
        mulu.w  %d0,%d1
|@ words 010586 C2C0
|@ cycles 010586 38
at_010588:
        swap    %d1
|@ words 010588 4841
|@ cycles 010588 4
at_01058A:
        move.w  34(%a3),%d2
|@ words 01058A 342B 0022
|@ cycles 01058A 12
at_01058E:
        mulu.w  %d0,%d2
|@ words 01058E C4C0
|@ cycles 01058E 38
at_010590:
        swap    %d2
|@ words 010590 4842
|@ cycles 010590 4
at_010592:
        move.w  %d2,%d1
|@ words 010592 3202
|@ cycles 010592 4
at_010594:
        asr.l   #4,%d1
|@ words 010594 E881
|@ cycles 010594 16
at_010596:
        add.l   60(%a4),%d1                     | + slot_offset_x
|@ words 010596 D2AC 003C
|@ cycles 010596 18
at_01059A:
        move.l  %d1,32(%a4)                     | slot X
|@ words 01059A 2941 0020
|@ cycles 01059A 16
at_01059E:
        move.l  60(%a3),%d0                     | the owner's drift per call
|@ words 01059E 202B 003C
|@ cycles 01059E 16
at_0105A2:
        add.l   %d0,60(%a4)                     | slot_offset_x grows, wrapping freely
|@ words 0105A2 D1AC 003C
|@ cycles 0105A2 24
at_0105A6:
        .word   0x6100, 0x01f4                  | bsr.w $01079C: follow_parent_y
|@ words 0105A6 6100 01F4
|@ decode 0105A6 "BSR.W $01079C"
|@ cycles 0105A6 18
at_0105AA:
        .word   0x6100, 0x0218                  | bsr.w $0107C4: record_slot_position
|@ words 0105AA 6100 0218
|@ decode 0105AA "BSR.W $0107C4"
|@ cycles 0105AA 18
at_0105AE:
        rts
|@ words 0105AE 4E75
|@ cycles 0105AE 16
|@ path 010574 to exit = 260 16
|@ path 01057E to exit = 232 14
|@ path 010584 to exit = 188 12
|@ path 01058A to exit = 166 10
|@ path 01059E to exit = 58 3


| The same code as stated where follow_parent_x enters it:
|@ inside 01056C 01056A
|@ path 01056C to exit = 38 2
|@ inside 01057A 010578
|@ decode 01057A "ORI.B #$00,(A0)"
|@ cycles 01057A 16
|@ path 01057A to exit = 248 15
|@ path 010590 to exit = 116 8
|@ path 0105A6 to exit = 18 1
|@ path 0105AA to exit = 18 1
|@ path 0105AE to exit = 16 1
|@ inside 0105A8 0105A6
|@ decode 0105A8 "BSET D0,$0(A4,D6.W)"
|@ cycles 0105A8 18
|@ decode 0105AC "ANDI.B #$75,(A0)+"
|@ cycles 0105AC 16
|@ path 0105A8 n n to exit = 170 10
