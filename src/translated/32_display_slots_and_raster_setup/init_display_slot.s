| init_display_slot: fills one display-slot record (A3, its slot number already in +68) from the
| parameter block at A0 and enters the slot in the raster record list. A block whose first long
| is 0 is an empty slot: only that long is consumed. Otherwise the record gets its column data,
| behaviour routine, column length, raster key, start position, mask and factors, the start gate
| as its pending handler, cleared motion fields and "nothing drawn yet" markers; the slot's bit
| goes into display_slot_mask and a kind-4 raster record is appended. A4 is the running task's
| block, whose +68 is cleared for every slot set up.

        .section .at_01007A,"ax"
at_01007A:
        move.l  (%a0)+,%d1                      | column data address; 0 = empty slot
|@ words 01007A 2218
|@ cycles 01007A 12
at_01007C:
        bne.s   at_010082
|@ words 01007C 6604
|@ cycles 01007C 10 t
|@ cycles 01007C 8 n
at_01007E:
        rts
|@ words 01007E 4E75
|@ cycles 01007E 16
at_010080:
        nop                                     | skipped by the branch above
|@ words 010080 4E71
|@ cycles 010080 4
|@ chosen 010080 2 : a word that the branch skips; only its 4 cycles and lack of effect are known
at_010082:
        move.l  %d1,76(%a3)                     | slot_column_data
|@ words 010082 2741 004C
|@ cycles 010082 16
at_010086:
        move.l  (%a0)+,64(%a3)                  | slot_behaviour
|@ words 010086 2758 0040
|@ cycles 010086 24
at_01008A:
        move.l  #0x0001050e,12(%a3)             | pending handler: the start gate ...
|@ words 01008A 277C 0001 050E 000C
|@ cycles 01008A 24
at_010092:
        bset    #7,12(%a3)                      | ... with the switch request
|@ words 010092 08EB 0007 000C
|@ cycles 010092 20
at_010098:
        bset    #7,12(%a3)
|@ words 010098 08EB 0007 000C
|@ cycles 010098 20
at_01009E:
        move.w  (%a0),72(%a3)
|@ words 01009E 3750 0048
|@ cycles 01009E 16
at_0100A2:
        move.w  (%a0)+,%d6
|@ words 0100A2 3C18
|@ cycles 0100A2 8
at_0100A4:
        move.w  (%a0),74(%a3)                   | slot_column_length
|@ words 0100A4 3750 004A
|@ cycles 0100A4 16
at_0100A8:
        move.w  (%a0)+,%d5                      | kept for the height excess
|@ words 0100A8 3A18
|@ cycles 0100A8 8
at_0100AA:
        move.w  (%a0)+,70(%a3)                  | slot_raster_key
|@ words 0100AA 3758 0046
|@ cycles 0100AA 16
at_0100AE:
        clr.l   32(%a3)                         | both positions start with a zero fraction
|@ words 0100AE 42AB 0020
|@ cycles 0100AE 24
at_0100B2:
        clr.l   36(%a3)
|@ words 0100B2 42AB 0024
|@ cycles 0100B2 24
at_0100B6:
        clr.l   40(%a3)
|@ words 0100B6 42AB 0028
|@ cycles 0100B6 24
at_0100BA:
        move.w  (%a0)+,32(%a3)                  | slot X
|@ words 0100BA 3758 0020
|@ cycles 0100BA 16
at_0100BE:
        move.w  (%a0)+,36(%a3)
|@ words 0100BE 3758 0024
|@ cycles 0100BE 16
at_0100C2:
        move.w  (%a0)+,90(%a3)                  | slot_x_mask
|@ words 0100C2 3758 005A
|@ cycles 0100C2 16
at_0100C6:
        move.w  (%a0)+,92(%a3)                  | X factor
|@ words 0100C6 3758 005C
|@ cycles 0100C6 16
at_0100CA:
        move.w  (%a0)+,94(%a3)                  | Y factor
|@ words 0100CA 3758 005E
|@ cycles 0100CA 16
at_0100CE:
        clr.l   48(%a3)                         | motion longs
|@ words 0100CE 42AB 0030
|@ cycles 0100CE 24
at_0100D2:
        clr.l   52(%a3)
|@ words 0100D2 42AB 0034
|@ cycles 0100D2 24
at_0100D6:
        clr.l   56(%a3)
|@ words 0100D6 42AB 0038
|@ cycles 0100D6 24
at_0100DA:
        clr.l   60(%a3)                         | slot_offset_x
|@ words 0100DA 42AB 003C
|@ cycles 0100DA 24
at_0100DE:
        move.w  %d5,%d0
|@ words 0100DE 3005
|@ cycles 0100DE 4
at_0100E0:
        lsl.w   #4,%d0                          | column height in pixels ...
|@ words 0100E0 E948
|@ cycles 0100E0 14
|@ chosen 0100E0 2 : lsl.w or asl.w, the same length and time; the flags are overwritten next
at_0100E2:
        subi.w  #240,%d0                        | ... less the 240 lines of the screen
|@ words 0100E2 0440 00F0
|@ cycles 0100E2 8
|@ chosen 0100E2 4 : subi.w or sub.w with an immediate source, the same length, time and flags
at_0100E6:
        move.w  %d0,84(%a3)                     | slot_height_excess
|@ words 0100E6 3740 0054
|@ cycles 0100E6 12
at_0100EA:
        clr.w   124(%a3)
|@ words 0100EA 426B 007C
|@ cycles 0100EA 16
at_0100EE:
        move.w  #-1,80(%a3)                     | nothing drawn yet: the column writer draws the
|@ words 0100EE 377C FFFF 0050
|@ cycles 0100EE 16
at_0100F4:
        move.w  #-1,82(%a3)                     | slot on each of its next two calls
|@ words 0100F4 377C FFFF 0052
|@ cycles 0100F4 16
at_0100FA:
        move.w  #-1,86(%a3)
|@ words 0100FA 377C FFFF 0056
|@ cycles 0100FA 16
at_010100:
        move.w  #-1,88(%a3)
|@ words 010100 377C FFFF 0058
|@ cycles 010100 16
at_010106:
        move.w  68(%a3),%d6                     | slot number: the record's index word
|@ words 010106 3C2B 0044
|@ cycles 010106 12
at_01010A:
        bset    %d6,-11806(%a5)                 | display_slot_mask, bit (number AND 7)
|@ words 01010A 0DED D1E2
|@ cycles 01010A 16
at_01010E:
        move.w  70(%a3),%d7                     | the record's key
|@ words 01010E 3E2B 0046
|@ cycles 01010E 12
at_010112:
        moveq   #4,%d5                          | the record's kind: display slot
|@ words 010112 7A04
|@ cycles 010112 4
at_010114:
        clr.w   68(%a4)
|@ words 010114 426C 0044
|@ cycles 010114 16
at_010118:
        jsr     0x23a6.l                        | append_raster_record
|@ words 010118 4EB9 0000 23A6
|@ cycles 010118 20
at_01011E:
        addi.w  #21,-11802(%a5)                 | display_slot_offset
|@ words 01011E 066D 0015 D1E6
|@ cycles 01011E 20
at_010124:
        rts
|@ words 010124 4E75
|@ cycles 010124 16

|@ path 01007A n to exit = 36 3
|@ path 01007A t to exit = 636 39
|@ path 01011E to exit = 36 2

| Entries at later instruction starts run on with the registers as they find them.
|@ path 01007C n to exit = 24 2
|@ path 01007C t to exit = 624 38
|@ path 010082 to exit = 614 37
|@ path 010092 to exit = 550 34
|@ path 01009E to exit = 510 32
|@ path 0100A2 to exit = 494 31
|@ path 0100A8 to exit = 470 29
|@ path 0100AA to exit = 462 28
|@ path 0100AE to exit = 446 27
|@ path 0100B2 to exit = 422 26
|@ path 0100B6 to exit = 398 25
|@ path 0100BA to exit = 374 24
|@ path 0100C6 to exit = 326 21
|@ path 0100CA to exit = 310 20
|@ path 0100CE to exit = 294 19
|@ path 0100E0 to exit = 194 14
|@ path 0100E6 to exit = 172 12
|@ path 0100EA to exit = 160 11
|@ path 010100 to exit = 96 7
|@ path 01010A to exit = 68 5
|@ path 01010E to exit = 52 4
|@ path 010112 to exit = 40 3
|@ path 010114 to exit = 36 2

| Entries inside the instructions decode their own words until they meet the code.
|@ inside 01008E 01008A
|@ decode 01008E "MOVEP.W $C(A6),D2"
|@ path 01008E to exit = 566 35
|@ inside 010094 010092
|@ decode 010094 "ORI.B #$0C,D7"
|@ path 010094 to exit = 538 34
|@ inside 01009A 010098
|@ decode 01009A "ORI.B #$0C,D7"
|@ path 01009A to exit = 518 33
|@ inside 0100B4 0100B2
|@ decode 0100B4 "ORI.B #$AB,-(A4)"
|@ decode 0100B8 "ORI.B #$58,$20(A0)"
|@ path 0100B4 to exit = 396 25
|@ inside 0100B8 0100B6
|@ path 0100B8 to exit = 378 24
|@ inside 0100BC 0100BA
|@ decode 0100BC "ORI.B #$58,-(A0)"
|@ decode 0100C0 "ORI.B #$58,-(A4)"
|@ decode 0100C4 "ORI.W #$3758,(A2)+"
|@ decode 0100C8 "ORI.W #$3758,(A4)+"
|@ decode 0100CC "ORI.W #$42AB,(A6)+"
|@ decode 0100D0 "ORI.B #$AB,$34(A0,D0.W)"
|@ path 0100BC to exit = 352 23
|@ inside 0100C0 0100BE
|@ path 0100C0 to exit = 334 22
|@ inside 0100C4 0100C2
|@ path 0100C4 to exit = 316 21
|@ inside 0100CC 0100CA
|@ path 0100CC to exit = 284 19
|@ inside 0100D0 0100CE
|@ path 0100D0 to exit = 268 18
|@ inside 0100D4 0100D2
|@ decode 0100D4 "ORI.B #$AB,$38(A4,D0.W)"
|@ path 0100D4 to exit = 244 17
|@ inside 0100D8 0100D6
|@ decode 0100D8 "ORI.B #$AB,$3C.W"
|@ path 0100D8 to exit = 218 16
|@ inside 010108 010106
|@ decode 010108 "ORI.W #$0DED,D4"
|@ decode 01010C "ADDA.L -(A2),A0"
|@ path 010108 to exit = 76 6
|@ inside 01010C 01010A
|@ path 01010C to exit = 68 5
|@ inside 010110 01010E
|@ decode 010110 "ORI.W #$7A04,D6"
|@ path 010110 to exit = 44 3
|@ inside 01011A 010118
|@ decode 01011A "ORI.B #$A6,D0"
|@ path 01011A to exit = 44 3
|@ inside 01011C 010118
|@ decode 01011C "MOVE.L -(A6),$6D(A1,D0.W)"
|@ decode 010120 "ORI.B #$E6,(A5)"
|@ path 01011C to exit = 60 3
|@ inside 010120 01011E
|@ path 010120 to exit = 32 2
|@ inside 010122 01011E
|@ decode 010122 "ADDA.L -(A6),A0"
|@ path 010122 to exit = 32 2


| The same code as stated where init_display_slot_late_entries enters it:
|@ inside 0100AC 0100AA
|@ decode 0100AC "ORI.W #$42AB,D6"
|@ cycles 0100AC 8
|@ decode 0100B0 "ORI.B #$AB,-(A0)"
|@ cycles 0100B0 18
|@ cycles 0100B4 18
|@ cycles 0100B8 20
|@ inside 0100B0 0100AE
|@ inside 010104 010100
|@ decode 010104 "ORI.W #$3C2B,(A0)+"
|@ cycles 010104 16
|@ decode 010108 "ORI.W #$DED,D4"
|@ cycles 010108 8
|@ cycles 01010C 16
|@ inside 010116 010114
|@ decode 010116 "ORI.W #$4EB9,D4"
|@ cycles 010116 8
|@ cycles 01011A 8
|@ path 01007E to exit = 16 1
|@ path 010080 to exit = 618 38
|@ path 010098 to exit = 530 33
|@ path 0100A4 to exit = 486 30
|@ path 0100AC to exit = 422 27
|@ path 0100B0 to exit = 414 26
|@ path 0100BE to exit = 358 23
|@ path 0100C2 to exit = 342 22
|@ path 0100DA to exit = 222 16
|@ path 0100EE to exit = 144 10
|@ path 0100F4 to exit = 128 9
|@ path 0100FA to exit = 112 8
|@ path 010104 to exit = 92 7
|@ path 010106 to exit = 80 6
|@ path 010116 to exit = 52 4
|@ path 010118 to exit = 20 1
|@ path 010124 to exit = 16 1
