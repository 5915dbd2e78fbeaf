| setup_display_slots: the end of the raster parameter-list code. The part up to the first call
| ($010000-$010015) is placed with the parameter-list routine; from there the five slot records
| are set up in turn (A3 := slot block, its +68 := the slot number, init_display_slot), the
| display lists get their raster records, the release long is cleared and the request code
| chooses the slot handler that the raster task runs from its next pass on.

| Decodes of the words placed with the parameter-list routine (move.w (A0)+,36(A4);
| clr.w 124(A4); lea -29952(A5),A3; move.w #0,68(A3); bsr.w init_display_slot).
|@ decode 010004 "CLR.W $7C(A4)"
|@ cycles 010004 16
|@ decode 010006 "ORI #$47ED,SR"
|@ cycles 010006 20
|@ decode 01000C "MOVE.W #$0,$44(A3)"
|@ decode 01000E "ORI.B #$44,D0"
|@ cycles 01000E 8
|@ decode 010012 "BSR.W $01007A"
|@ decode 010014 "ORI.W #$47ED,-(A6)"
|@ cycles 010014 18
|@ decode 010018 "OR.B D0,D6"
|@ cycles 010018 4

        .section .at_010016,"ax"
at_010016:
        lea     -29696(%a5),%a3                 | slot 1 block
|@ words 010016 47ED 8C00
|@ cycles 010016 8
at_01001A:
        move.w  #1,68(%a3)                      | its slot number
|@ words 01001A 377C 0001 0044
|@ cycles 01001A 16
at_010020:
        .word   0x6100, 0x0058                  | bsr.w init_display_slot
|@ decode 010020 "BSR.W $01007A"
|@ cycles 010020 18
at_010024:
        lea     -29440(%a5),%a3                 | slot 2 block
|@ words 010024 47ED 8D00
|@ cycles 010024 8
at_010028:
        move.w  #2,68(%a3)
|@ words 010028 377C 0002 0044
|@ cycles 010028 16
at_01002E:
        .word   0x6100, 0x004a                  | bsr.w init_display_slot
|@ decode 01002E "BSR.W $01007A"
|@ cycles 01002E 18
at_010032:
        lea     -29184(%a5),%a3                 | slot 3 block
|@ words 010032 47ED 8E00
|@ cycles 010032 8
at_010036:
        move.w  #3,68(%a3)
|@ words 010036 377C 0003 0044
|@ cycles 010036 16
at_01003C:
        .word   0x6100, 0x003c                  | bsr.w init_display_slot
|@ decode 01003C "BSR.W $01007A"
|@ cycles 01003C 18
at_010040:
        lea     -28928(%a5),%a3                 | slot 4 block
|@ words 010040 47ED 8F00
|@ cycles 010040 8
|@ inside 010042 010040
|@ decode 010042 "SBCD D0,D7"
|@ cycles 010042 6
at_010044:
        move.w  #4,68(%a3)
|@ words 010044 377C 0004 0044
|@ cycles 010044 16
at_01004A:
        .word   0x6100, 0x002e                  | bsr.w init_display_slot
|@ decode 01004A "BSR.W $01007A"
|@ cycles 01004A 18
|@ inside 01004C 01004A
|@ decode 01004C "ORI.B #$B9,$0(A6)"
|@ cycles 01004C 20
|@ decode 010052 "MOVE.L -$54(A6,D4.W),D2"
|@ cycles 010052 18
|@ decode 010056 "ORI.W #$102D,D0"
|@ cycles 010056 8
|@ decode 01005A "ADDA.L (A6)+,A0"
|@ cycles 01005A 14
at_01004E:
        jsr     0x2436.l                        | append_raster_record_set
|@ words 01004E 4EB9 0000 2436
|@ cycles 01004E 20
at_010054:
        clr.l   64(%a4)                         | slot_release and the bytes after it
|@ words 010054 42AC 0040
|@ cycles 010054 24
at_010058:
        move.b  -11810(%a5),%d0                 | the request code
|@ words 010058 102D D1DE
|@ cycles 010058 12
at_01005C:
        clr.b   -11810(%a5)                     | consumed; the list address bytes stay
|@ words 01005C 422D D1DE
|@ cycles 01005C 16
|@ inside 01005E 01005C
|@ decode 01005E "ADDA.L (A6)+,A0"
at_010060:
        cmpi.b  #0xfe,%d0
|@ words 010060 0C00 00FE
|@ cycles 010060 8
at_010064:
        beq.w   at_010070                       | $FE: the palette set's slot handler
|@ words 010064 6700 000A
|@ cycles 010064 10 t
|@ cycles 010064 12 n
at_010068:
        move.l  #0x00010126,(%a4)               | raster_slot_handler_b
|@ words 010068 28BC 0001 0126
|@ cycles 010068 20
at_01006E:
        rts
|@ words 01006E 4E75
|@ cycles 01006E 16
at_010070:
        move.l  #0x000101d8,(%a4)               | raster_slot_handler_a
|@ words 010070 28BC 0001 01D8
|@ cycles 010070 20
|@ inside 010074 010070
|@ decode 010074 "BSET D0,(A0)+"
|@ cycles 010074 12
at_010076:
        rts
|@ words 010076 4E75
|@ cycles 010076 16

|@ path 010004 to exit = 58 4
|@ path 010006 to exit = 20 1
|@ path 01000C to exit = 34 2
|@ path 01000E to exit = 26 2
|@ path 010012 to exit = 18 1
|@ path 010014 to exit = 56 4
|@ path 010016 to exit = 42 3
|@ path 010020 to exit = 18 1
|@ path 010024 to exit = 42 3
|@ path 010032 to exit = 42 3
|@ path 010042 to exit = 40 3
|@ path 010044 to exit = 34 2
|@ path 01004C n to exit = 132 9
|@ path 01004E to exit = 20 1
|@ path 010054 n to exit = 108 7
|@ path 010054 t to exit = 106 7
|@ path 01005E n to exit = 70 5
|@ path 01005E t to exit = 68 5
|@ path 010070 to exit = 36 2
|@ path 010074 to exit = 28 2
