| follow_parent_y and record_slot_position: the two calls every parent-following display slot
| (A4) makes after placing its X. A3 is the owner's block, set by the caller.
| follow_parent_y scales the owner's height long by the slot's Y factor (+94, sixteenths) from
| its two words and adds the owner's vertical offset (+124) less its depth word (+36) to the
| slot's integer height. record_slot_position publishes the slot's integer X and height words
| in the owner's per-slot arrays at +76 and +96, four bytes per slot number (+68).

        .section .at_01079C,"ax"
at_01079C:
        move.w  94(%a4),%d2                     | G, the slot's Y factor
|@ words 01079C 342C 005E
|@ cycles 01079C 12
at_0107A0:
        move.w  40(%a3),%d0                     | owner's integer height
|@ words 0107A0 302B 0028
|@ cycles 0107A0 12
at_0107A4:
        move.w  42(%a3),%d1                     | owner's height fraction
|@ words 0107A4 322B 002A
|@ cycles 0107A4 12
at_0107A8:
        mulu.w  %d2,%d0
|@ words 0107A8 C0C2
|@ cycles 0107A8 38
at_0107AA:
        mulu.w  %d2,%d1
|@ words 0107AA C2C2
|@ cycles 0107AA 38
|@ chosen 01079C 16 : the order of the three loads and the two products, and D2 for the factor
at_0107AC:
        swap    %d0
|@ words 0107AC 4840
|@ cycles 0107AC 4
at_0107AE:
        add.l   %d1,%d0                         | exact while the integer product fits 16 bits
|@ words 0107AE D081
|@ cycles 0107AE 6
at_0107B0:
        asr.l   #4,%d0                          | sixteenths
|@ words 0107B0 E880
|@ cycles 0107B0 16
at_0107B2:
        move.l  %d0,40(%a4)                     | slot height
|@ words 0107B2 2940 0028
|@ cycles 0107B2 16
at_0107B6:
        move.w  124(%a3),%d0                    | owner's vertical offset
|@ words 0107B6 302B 007C
|@ cycles 0107B6 12
at_0107BA:
        sub.w   36(%a3),%d0                     | less the owner's depth word
|@ words 0107BA 906B 0024
|@ cycles 0107BA 12
at_0107BE:
        add.w   %d0,40(%a4)
|@ words 0107BE D16C 0028
|@ cycles 0107BE 16
at_0107C2:
        rts
|@ words 0107C2 4E75
|@ cycles 0107C2 16
|@ path 01079C to exit = 210 13

at_0107C4:
        move.w  68(%a4),%d0                     | slot number
|@ words 0107C4 302C 0044
|@ cycles 0107C4 12
at_0107C8:
        add.w   %d0,%d0
|@ words 0107C8 D040
|@ cycles 0107C8 4
at_0107CA:
        add.w   %d0,%d0                         | four bytes per slot
|@ words 0107CA D040
|@ cycles 0107CA 4
at_0107CC:
        move.w  32(%a4),76(%a3,%d0.w)           | X word
|@ words 0107CC 37AC 0020 004C
|@ cycles 0107CC 22
at_0107D2:
        move.w  40(%a4),96(%a3,%d0.w)           | height word
|@ words 0107D2 37AC 0028 0060
|@ cycles 0107D2 22
at_0107D8:
        rts
|@ words 0107D8 4E75
|@ cycles 0107D8 16
|@ path 0107C4 to exit = 80 6
| Entered on the last store's index word, the words read as ORI.W #$4E75,-(A0) and meet the
| raster line-write step that follows in the ROM.
|@ inside 0107D6 0107D2
|@ decode 0107D6 "ORI.W #$4E75,-(A0)"
|@ cycles 0107D6 18
| Outcomes in order: the countdown test of the line-write step, that of the reload step, and
| the main-loop test that picks the entry for the reload.
|@ path 0107D6 n to exit = 162 11
|@ path 0107D6 t t t to exit = 180 12
|@ path 0107D6 t t n to exit = 190 13
|@ path 0107D6 t n to exit = 84 6
