| init_display_slot from its later words: fills a display-slot block (A3) from a 24-byte
| parameter block (A0)+, gives it the start gate as its pending handler, marks its bit in
| display_slot_mask and appends its kind-4 raster record. The test of the first long at
| $01007A is placed with the routine's start.

        .section .at_01007E,"ax"
at_01007E:
        rts                                     | empty slot
|@ words 01007E 4E75
|@ cycles 01007E 16
at_010080:
        nop                                     | skipped by the branch over the rts
|@ words 010080 4E71
|@ cycles 010080 4
at_010082:
        move.l  %d1,76(%a3)                     | slot_column_data
|@ words 010082 2741 004C
|@ cycles 010082 16
at_010086:
        move.l  (%a0)+,64(%a3)                  | slot_behaviour, run once the owner releases the slot
|@ words 010086 2758 0040
|@ cycles 010086 24
at_01008A:
        move.l  #0x0001050e,12(%a3)             | pending handler: display_slot_start_gate
|@ words 01008A 277C 0001 050E 000C
|@ cycles 01008A 24
at_010092:
        bset    #7,12(%a3)                      | its switch request
|@ words 010092 08EB 0007 000C
|@ cycles 010092 20
at_010098:
        bset    #7,12(%a3)                      | the same again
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
|@ inside 0100AC 0100AA
|@ decode 0100AC "ORI.W #$42AB,D6"
|@ cycles 0100AC 8
|@ decode 0100B0 "ORI.B #$AB,-(A0)"
|@ cycles 0100B0 18
|@ decode 0100B4 "ORI.B #$AB,-(A4)"
|@ cycles 0100B4 18
|@ decode 0100B8 "ORI.B #$58,$20(A0)"
|@ cycles 0100B8 20
at_0100AE:
        clr.l   32(%a3)                         | positions start with no fraction
|@ words 0100AE 42AB 0020
|@ cycles 0100AE 24
|@ inside 0100B0 0100AE
at_0100B2:
        clr.l   36(%a3)
|@ words 0100B2 42AB 0024
|@ cycles 0100B2 24
at_0100B6:
        clr.l   40(%a3)
|@ words 0100B6 42AB 0028
|@ cycles 0100B6 24
at_0100BA:
        move.w  (%a0)+,32(%a3)                  | integer X
|@ words 0100BA 3758 0020
|@ cycles 0100BA 16
at_0100BE:
        move.w  (%a0)+,36(%a3)                  | integer word of +36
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
        lsl.w   #4,%d0                          | column length x 16
|@ words 0100E0 E948
|@ cycles 0100E0 14
at_0100E2:
        subi.w  #240,%d0                        | less the 240 lines of the screen
|@ words 0100E2 0440 00F0
|@ cycles 0100E2 8
at_0100E6:
        move.w  %d0,84(%a3)                     | slot_height_excess
|@ words 0100E6 3740 0054
|@ cycles 0100E6 12
at_0100EA:
        clr.w   124(%a3)
|@ words 0100EA 426B 007C
|@ cycles 0100EA 16
at_0100EE:
        move.w  #0xffff,80(%a3)                 | nothing drawn yet: the writer draws the next two frames
|@ words 0100EE 377C FFFF 0050
|@ cycles 0100EE 16
at_0100F4:
        move.w  #0xffff,82(%a3)
|@ words 0100F4 377C FFFF 0052
|@ cycles 0100F4 16
at_0100FA:
        move.w  #0xffff,86(%a3)
|@ words 0100FA 377C FFFF 0056
|@ cycles 0100FA 16
at_010100:
        move.w  #0xffff,88(%a3)
|@ words 010100 377C FFFF 0058
|@ cycles 010100 16
|@ inside 010104 010100
|@ decode 010104 "ORI.W #$3C2B,(A0)+"
|@ cycles 010104 16
|@ decode 010108 "ORI.W #$DED,D4"
|@ cycles 010108 8
|@ decode 01010C "ADDA.L -(A2),A0"
|@ cycles 01010C 16
at_010106:
        move.w  68(%a3),%d6                     | slot number
|@ words 010106 3C2B 0044
|@ cycles 010106 12
at_01010A:
        bset    %d6,-11806(%a5)                 | display_slot_mask: bit (slot number modulo 8)
|@ words 01010A 0DED D1E2
|@ cycles 01010A 16
at_01010E:
        move.w  70(%a3),%d7                     | raster record key
|@ words 01010E 3E2B 0046
|@ cycles 01010E 12
at_010112:
        moveq   #4,%d5                          | kind 4: a display slot
|@ words 010112 7A04
|@ cycles 010112 4
at_010114:
        clr.w   68(%a4)
|@ words 010114 426C 0044
|@ cycles 010114 16
|@ inside 010116 010114
|@ decode 010116 "ORI.W #$4EB9,D4"
|@ cycles 010116 8
|@ decode 01011A "ORI.B #$A6,D0"
|@ cycles 01011A 8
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
