| draw_ranking_table (the ranking display of the attract sequence; A5 = $108000): the heading in
| font c, the text line, the five place labels and the five rows (score as eight characters,
| three initials) of the table that ranking_table_select ($10E070) names, which it then toggles:
| 0 shows ranking_table_1 under the heading at $7124 and leaves $FFFF, any other value shows
| ranking_table_2 under the heading at $7104 and leaves 0. Row 1 in attribute $B0, rows 2-5 in
| $C0 at the positions of the ROM tables $02C160 (scores) and $02C168 (initials), row 2 first.
| Returns D5.w = $FFFF and A6 40 bytes past the table shown.
| Services: queue_text_font_c $0017D2, queue_text $001686, format_score_digits $02CC34.

        .section .at_02BFF6,"ax"
at_02BFF6:                                      | draw_ranking_table
        move.w  #0x7124,%d3                     | heading of table 1
        lea     0x2c186-0x2bffc(%pc),%a0
        tst.w   0x6070(%a5)                     | ranking_table_select
        beq.w   at_02C00E
        move.w  #0x7104,%d3                     | heading of table 2
        lea     0x2c17a-0x2c00c(%pc),%a0
at_02C00E:
        move.w  #0x5000,%d0
        move.w  #0x17,%d1
        move.w  #2,%d2
        jsr     0x17d2.l                        | queue_text_font_c
at_02C020:
        move.w  #0xcc00,%d0                     | the text line, one row of 26 tiles
        move.w  #0x19,%d1
        move.w  #0,%d2
        move.w  #0x70e7,%d3
        lea     0x2c192-0x2c032(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
at_02C03C:
        move.w  #0xb000,%d0                     | place label 1
        move.w  #3,%d1
        move.w  #2,%d2
        move.w  #0x70a9,%d3
        lea     0x2c170-0x2c04e(%pc),%a0
        nop
        jsr     0x17d2.l
at_02C058:
        move.w  #0xc000,%d0                     | place labels 2-5
        move.w  #3,%d1
        move.w  #2,%d2
        move.w  #0x70ad,%d3
        lea     0x2c172-0x2c06a(%pc),%a0
        nop
        jsr     0x17d2.l
at_02C074:
        move.w  #0xc000,%d0
        move.w  #3,%d1
        move.w  #2,%d2
        move.w  #0x70b1,%d3
        lea     0x2c174-0x2c086(%pc),%a0
        nop
        jsr     0x17d2.l
at_02C090:
        move.w  #0xc000,%d0
        move.w  #3,%d1
        move.w  #2,%d2
        move.w  #0x70b5,%d3
        lea     0x2c176-0x2c0a2(%pc),%a0
        nop
        jsr     0x17d2.l
at_02C0AC:
        move.w  #0xc000,%d0
        move.w  #3,%d1
        move.w  #2,%d2
        move.w  #0x70b9,%d3
        lea     0x2c178-0x2c0be(%pc),%a0
        nop
        jsr     0x17d2.l
at_02C0C8:
        lea     0x6010(%a5),%a6                 | ranking_table_1
        tst.w   0x6070(%a5)
        beq.w   at_02C0DE
        lea     0x6072(%a5),%a6                 | ranking_table_2
        move.w  #0xffff,0x6070(%a5)             | so that the NOT below leaves 0
at_02C0DE:
        not.w   0x6070(%a5)                     | the other table next time
        move.l  (%a6)+,%d7                      | row 1's score
        .word   0x6100, 0x2cc34-0x2c0e6         | bsr.w format_score_digits
at_02C0E8:
        move.w  #0xb000,%d0
        move.w  #15,%d1
        move.w  #2,%d2
        move.w  #0x7249,%d3
        jsr     0x17d2.l                        | the eight characters (A0)
at_02C0FE:
        movea.l %a6,%a0                         | row 1's initials
        addq.l  #4,%a6
        move.w  #0xb000,%d0
        move.w  #5,%d1
        move.w  #2,%d2
        move.w  #0x7169,%d3
        jsr     0x17d2.l
at_02C118:
        move.w  #3,%d5                          | rows 2-5
at_02C11C:
        move.l  (%a6)+,%d7
        .word   0x6100, 0x2cc34-0x2c120         | bsr.w format_score_digits
at_02C122:
        move.w  %d5,%d0
        add.w   %d0,%d0
        move.w  0x2c160-0x2c128(%pc,%d0.w),%d3  | the score's position
        move.w  #0xc000,%d0
        move.w  #15,%d1
        move.w  #2,%d2
        jsr     0x17d2.l
at_02C13C:
        move.w  %d5,%d0
        add.w   %d0,%d0
        move.w  0x2c168-0x2c142(%pc,%d0.w),%d3  | the initials' position
        movea.l %a6,%a0
        addq.l  #4,%a6
        move.w  #0xc000,%d0
        move.w  #5,%d1
        move.w  #2,%d2
        jsr     0x17d2.l
at_02C15A:
        dbf     %d5,at_02C11C
        rts

|@ words 02BFF6 363C 7124 41FA 018A 4A6D 6070 6700 000A 363C 7104 41FA 016E 303C 5000 323C 0017
|@ words 02C016 343C 0002 4EB9 0000 17D2 303C CC00 323C 0019 343C 0000 363C 70E7 41FA 0160 4E71
|@ words 02C036 4EB9 0000 1686 303C B000 323C 0003 343C 0002 363C 70A9 41FA 0122 4E71 4EB9 0000
|@ words 02C056 17D2 303C C000 323C 0003 343C 0002 363C 70AD 41FA 0108 4E71 4EB9 0000 17D2 303C
|@ words 02C076 C000 323C 0003 343C 0002 363C 70B1 41FA 00EE 4E71 4EB9 0000 17D2 303C C000 323C
|@ words 02C096 0003 343C 0002 363C 70B5 41FA 00D4 4E71 4EB9 0000 17D2 303C C000 323C 0003 343C
|@ words 02C0B6 0002 363C 70B9 41FA 00BA 4E71 4EB9 0000 17D2 4DED 6010 4A6D 6070 6700 000C 4DED
|@ words 02C0D6 6072 3B7C FFFF 6070 466D 6070 2E1E 6100 0B4E 303C B000 323C 000F 343C 0002 363C
|@ words 02C0F6 7249 4EB9 0000 17D2 204E 588E 303C B000 323C 0005 343C 0002 363C 7169 4EB9 0000
|@ words 02C116 17D2 3A3C 0003 2E1E 6100 0B14 3005 D040 363B 0038 303C C000 323C 000F 343C 0002
|@ words 02C136 4EB9 0000 17D2 3005 D040 363B 0026 204E 588E 303C C000 323C 0005 343C 0002 4EB9
|@ words 02C156 0000 17D2 51CD FFC0 4E75
|@ path 02BFF6 to 02C002 = 28 3
|@ path 02C002 t to 02C00E = 10 1
|@ path 02C002 n to 02C00E = 28 3
|@ path 02C00E to exit = 44 4
|@ path 02BFF6 t to exit = 82 8
|@ path 02BFF6 n to exit = 100 10
|@ inside 02C000 02BFFE
|@ decode 02C000 "BRA.S $02C072"
|@ inside 02C072 02C06E
|@ path 02C000 to exit = 10 2
|@ path 02C020 to exit = 64 7
|@ path 02C03C to exit = 64 7
|@ path 02C058 to exit = 64 7
|@ path 02C074 to exit = 64 7
|@ path 02C090 to exit = 64 7
|@ path 02C0AC to exit = 64 7
|@ chosen 02C028 14 : the zero for D2 as MOVE.W #0 with the text's PC-relative load (against CLR.W with an absolute LEA), and the one instruction that changes nothing
|@ chosen 02C04C 6 : the text's PC-relative load and the one instruction that changes nothing, in this order
|@ chosen 02C068 6 : the text's PC-relative load and the one instruction that changes nothing, in this order
|@ chosen 02C084 6 : the text's PC-relative load and the one instruction that changes nothing, in this order
|@ chosen 02C0A0 6 : the text's PC-relative load and the one instruction that changes nothing, in this order
|@ chosen 02C0BC 6 : the text's PC-relative load and the one instruction that changes nothing, in this order
|@ path 02C0C8 to 02C0D0 = 20 2
|@ path 02C0D0 t to 02C0DE = 10 1
|@ path 02C0D0 n to 02C0DE = 36 3
|@ cycles 02C0DE 16
|@ cycles 02C0E2 12
|@ cycles 02C0E4 18
|@ decode 02C0E4 "BSR.W $02CC34"
|@ path 02C0DE to exit = 46 3
|@ path 02C0E8 to exit = 52 5
|@ path 02C0FE to exit = 64 7
|@ chosen 02C0FE 4 : the initials' address taken and stepped over in two word instructions of this form
|@ cycles 02C118 8
|@ path 02C118 to 02C11C = 8 1
|@ path 02C11C to exit = 30 2
|@ decode 02C11E "BSR.W $02CC34"
|@ path 02C122 to 02C12A = 22 3
|@ path 02C12A to exit = 44 4
|@ path 02C13C to 02C144 = 22 3
|@ path 02C144 to exit = 56 6
|@ chosen 02C144 4 : as at $02C0FE
|@ path 02C15A t to 02C11C = 10 1
|@ path 02C15A x to exit = 30 2
