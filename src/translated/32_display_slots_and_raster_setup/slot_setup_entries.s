| The display-slot set-ups of the raster parameter-list routine after slot 0 and its ending: for
| each slot its record, its number at +68 and the call of init_display_slot; then the raster
| record set, the release long cleared, the request code taken and the slot handler installed
| ($010126, or $0101D8 for code $FE). $010000-$010015 are placed with the list routine before.
| Most words here are entries of their own; those inside an instruction decode their own words
| until they meet the code (one of them writes SR and stops there).

        .section .at_010016,"ax"
at_010016:
        lea     -29696(%a5),%a3                 | slot 1 record
|@ words 010016 47ED 8C00
|@ cycles 010016 8
at_01001A:
        move.w  #1,68(%a3)
|@ words 01001A 377C 0001 0044
|@ cycles 01001A 16
at_010020:
        .word   0x6100, 0x0058                | bsr.w $01007A, init_display_slot (a word pair: the
|@ decode 010020 "BSR.W $01007A"      | assembler cannot reach it from this section)
|@ words 010020 6100 0058
|@ cycles 010020 18
at_010024:
        lea     -29440(%a5),%a3                 | slot 2 record
|@ words 010024 47ED 8D00
|@ cycles 010024 8
at_010028:
        move.w  #2,68(%a3)
|@ words 010028 377C 0002 0044
|@ cycles 010028 16
at_01002E:
        .word   0x6100, 0x004A                | bsr.w $01007A, init_display_slot (a word pair: the
|@ decode 01002E "BSR.W $01007A"      | assembler cannot reach it from this section)
|@ words 01002E 6100 004A
|@ cycles 01002E 18
at_010032:
        lea     -29184(%a5),%a3                 | slot 3 record
|@ words 010032 47ED 8E00
|@ cycles 010032 8
at_010036:
        move.w  #3,68(%a3)
|@ words 010036 377C 0003 0044
|@ cycles 010036 16
at_01003C:
        .word   0x6100, 0x003C                | bsr.w $01007A, init_display_slot (a word pair: the
|@ decode 01003C "BSR.W $01007A"      | assembler cannot reach it from this section)
|@ words 01003C 6100 003C
|@ cycles 01003C 18
at_010040:
        lea     -28928(%a5),%a3                 | slot 4 record
|@ words 010040 47ED 8F00
|@ cycles 010040 8
at_010044:
        move.w  #4,68(%a3)
|@ words 010044 377C 0004 0044
|@ cycles 010044 16
at_01004A:
        .word   0x6100, 0x002E                | bsr.w $01007A, init_display_slot (a word pair: the
|@ decode 01004A "BSR.W $01007A"      | assembler cannot reach it from this section)
|@ words 01004A 6100 002E
|@ cycles 01004A 18
at_01004E:
        jsr     0x2436.l                        | append_raster_record_set
|@ words 01004E 4EB9 0000 2436
|@ cycles 01004E 20
at_010054:
        clr.l   64(%a4)                         | slot_release and the three bytes after it
|@ words 010054 42AC 0040
|@ cycles 010054 24
at_010058:
        move.b  -11810(%a5),%d0                 | the request code
|@ words 010058 102D D1DE
|@ cycles 010058 12
at_01005C:
        clr.b   -11810(%a5)                     | the request is no longer pending
|@ words 01005C 422D D1DE
|@ cycles 01005C 16
at_010060:
        cmpi.b  #0xfe,%d0
|@ words 010060 0C00 00FE
|@ cycles 010060 8
at_010064:
        beq.w   at_010070
|@ words 010064 6700 000A
|@ cycles 010064 10 t
|@ cycles 010064 12 n
at_010068:
        move.l  #0x10126,(%a4)                  | raster_slot_handler_b
|@ words 010068 28BC 0001 0126
|@ cycles 010068 20
at_01006E:
        rts
|@ words 01006E 4E75
|@ cycles 01006E 16
at_010070:
        move.l  #0x101d8,(%a4)                  | raster_slot_handler_a
|@ words 010070 28BC 0001 01D8
|@ cycles 010070 20
at_010076:
        rts
|@ words 010076 4E75
|@ cycles 010076 16

| Entries inside the instructions decode their own words until they meet the code.
|@ inside 010002 010000
|@ decode 010002 "ORI.B #$6C,-(A4)"
|@ decode 010006 "ORI #$47ED,SR"
|@ inside 01000A 010008
|@ decode 01000A "SBCD D0,D5"
|@ inside 010010 01000C
|@ decode 010010 "ORI.W #$6100,D4"
|@ decode 010014 "ORI.W #$47ED,-(A6)"
|@ inside 010018 010016
|@ decode 010018 "OR.B D0,D6"
|@ inside 01001C 01001A
|@ decode 01001C "ORI.B #$44,D1"
|@ inside 01001E 01001A
|@ decode 01001E "ORI.W #$6100,D4"
|@ inside 010022 010020
|@ decode 010022 "ORI.W #$47ED,(A0)+"
|@ inside 010026 010024
|@ decode 010026 "SBCD D0,D6"
|@ inside 01002A 010028
|@ decode 01002A "ORI.B #$44,D2"
|@ inside 010038 010036
|@ decode 010038 "ORI.B #$44,D3"
|@ inside 01003A 010036
|@ decode 01003A "ORI.W #$6100,D4"
|@ inside 01003E 01003C
|@ decode 01003E "ORI #$ED,CCR"
|@ decode 010042 "SBCD D0,D7"
|@ inside 010046 010044
|@ decode 010046 "ORI.B #$44,D4"
|@ inside 010048 010044
|@ decode 010048 "ORI.W #$6100,D4"
|@ inside 01004C 01004A
|@ decode 01004C "ORI.B #$B9,$0(A6)"
|@ inside 010052 01004E
|@ decode 010052 "MOVE.L -$54(A6,D4.W),D2"
|@ inside 010056 010054
|@ decode 010056 "ORI.W #$102D,D0"
|@ inside 01005A 010058
|@ decode 01005A "ADDA.L (A6)+,A0"

| Totals from each entry to its exit: the call of init_display_slot, the write of SR or an rts.
|@ path 010000 to exit = 74 5
|@ path 010002 to exit = 38 2
|@ path 010008 to exit = 42 3
|@ path 01000A to exit = 40 3
|@ path 010010 to exit = 64 5
|@ path 010018 to exit = 38 3
|@ path 01001A to exit = 34 2
|@ path 01001C to exit = 26 2
|@ path 01001E to exit = 64 5
|@ path 010022 to exit = 56 4
|@ path 010026 to exit = 40 3
|@ path 010028 to exit = 34 2
|@ path 01002A to exit = 26 2
|@ path 01002E to exit = 18 1
|@ path 010036 to exit = 34 2
|@ path 010038 to exit = 26 2
|@ path 01003A to exit = 68 5
|@ path 01003C to exit = 18 1
|@ path 01003E to exit = 60 4
|@ path 010040 to exit = 42 3
|@ path 010046 to exit = 26 2
|@ path 010048 n to exit = 140 10
|@ path 010052 n to exit = 112 8
|@ path 010058 t to exit = 82 6
|@ path 010058 n to exit = 84 6
|@ path 01005A t to exit = 84 6
|@ path 01005A n to exit = 86 6
|@ path 010064 t to exit = 46 3
|@ path 010064 n to exit = 48 3
|@ path 01006E to exit = 16 1


| The set-up sequence's entries from $010004 on (the words up to $010015 are placed with the
| parameter-list routine): decodes, times and paths of each entry to the sequence's exit.
|@ decode 010004 "CLR.W $7C(A4)"
|@ cycles 010004 16
|@ cycles 010006 20
|@ decode 01000C "MOVE.W #$0,$44(A3)"
|@ decode 01000E "ORI.B #$44,D0"
|@ cycles 01000E 8
|@ decode 010012 "BSR.W $01007A"
|@ cycles 010014 18
|@ cycles 010018 4
|@ inside 010042 010040
|@ cycles 010042 6
|@ cycles 01004C 20
|@ cycles 010052 18
|@ cycles 010056 8
|@ cycles 01005A 14
|@ inside 01005E 01005C
|@ decode 01005E "ADDA.L (A6)+,A0"
|@ inside 010074 010070
|@ decode 010074 "BSET D0,(A0)+"
|@ cycles 010074 12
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
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 010062 1 ignored : the unused high byte of the byte immediate word
