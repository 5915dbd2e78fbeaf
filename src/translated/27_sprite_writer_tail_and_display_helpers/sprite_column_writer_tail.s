| sprite_column_writer_tail: the tile-column writers 9 to 16 call it after the tiles of one
| column: the rest of the column's tile map gets pairs of tile word $00FF and attribute word
| $0000. The pair count comes from the fill table at $0071E0 (row = word A4+16, column =
| bits 4-7 of D6), whose entry is the distance back from the final RTS into an unrolled run of
| fifteen write pairs.
|
| In: D5 bits 16-31 the video RAM address of the first word to fill, D6 = 1 + byte A4+13,
| A4 the record, A6 = $3C0000. D0, D1 and A0 come back as they were; D6 = $00020000.

        .section .at_00712E,"ax"
at_00712E:
        movem.l %d0-%d1/%a0,-(%a7)
|@ words 00712E 48E7 C080
|@ cycles 00712E 32
        move.l  %d5,%d0                         | the tile word's address
|@ words 007132 2005
|@ cycles 007132 4
at_007134:
        move.l  %d5,%d1
|@ words 007134 2205
|@ cycles 007134 4
        addi.l  #0x10000,%d1                    | the attribute word's address, one above
|@ words 007136 0681 0001 0000
|@ cycles 007136 16
        move.w  16(%a4),%d0                     | the table row
|@ words 00713C 302C 0010
|@ cycles 00713C 12
at_007140:
        lsl.w   #5,%d0                          | 32 bytes a row
|@ words 007140 EB48
|@ cycles 007140 16
        lsr.w   #3,%d6                          | bits 4-7 of D6 as a word offset
|@ words 007142 E64E
|@ cycles 007142 12
        andi.w  #0x001e,%d6
|@ words 007144 0246 001E
|@ cycles 007144 8
|@ inside 007146 007144
|@ decode 007146 "ORI.B #$40,(A6)+" 16
        add.w   %d0,%d6                         | the table index
|@ words 007148 DC40
|@ cycles 007148 4
        lea     0x71e0.w,%a0                    | the fill table
|@ words 00714A 41F8 71E0
|@ cycles 00714A 8
|@ chosen 00714A 4 : LEA abs.w for the fill table, as the other writers' common tail loads its table; LEA d16(PC) is as long and as fast
        move.w  (0,%a0,%d6.w),%d6               | the distance back from the RTS
|@ words 00714E 3C30 6000
|@ cycles 00714E 14
        move.w  #0x00ff,%d0                     | the blank tile
|@ words 007152 303C 00FF
|@ cycles 007152 8
        clr.w   %d1                             | and its attribute word
|@ words 007156 4241
|@ cycles 007156 4
|@ chosen 007156 2 : CLR.W for the attribute word; EOR.W D1,D1 is as long and as fast
        lea     0x71de.w,%a0
|@ words 007158 41F8 71DE
|@ cycles 007158 8
|@ chosen 007158 4 : LEA abs.w for the end of the run, like the fill table's; LEA d16(PC) is as long and as fast
        suba.l  %d6,%a0                         | the first pair to write
|@ words 00715C 91C6
|@ cycles 00715C 6
        move.l  #0x00020000,%d6                 | two words on per pair
|@ words 00715E 2C3C 0002 0000
|@ cycles 00715E 12
        jmp     (%a0)
|@ words 007164 4ED0
|@ cycles 007164 8
| The run: pair 1 without the additions, then fourteen pairs each after two additions.
at_007166:
        move.l  %d0,(%a6)                       | VRAM_ADDRESS, then the tile word $00FF
|@ words 007166 2C80
|@ cycles 007166 12
        move.l  %d1,(%a6)                       | VRAM_ADDRESS, then the attribute word 0
|@ words 007168 2C81
|@ cycles 007168 12
        add.l   %d6,%d0
|@ words 00716A D086
|@ cycles 00716A 6
        add.l   %d6,%d1
|@ words 00716C D286
|@ cycles 00716C 6
        move.l  %d0,(%a6)
|@ words 00716E 2C80
|@ cycles 00716E 12
        move.l  %d1,(%a6)
|@ words 007170 2C81
|@ cycles 007170 12
        add.l   %d6,%d0
|@ words 007172 D086
|@ cycles 007172 6
at_007174:
        add.l   %d6,%d1
|@ words 007174 D286
|@ cycles 007174 6
        move.l  %d0,(%a6)
|@ words 007176 2C80
|@ cycles 007176 12
        move.l  %d1,(%a6)
|@ words 007178 2C81
|@ cycles 007178 12
        add.l   %d6,%d0
|@ words 00717A D086
|@ cycles 00717A 6
        add.l   %d6,%d1
|@ words 00717C D286
|@ cycles 00717C 6
        move.l  %d0,(%a6)
|@ words 00717E 2C80
|@ cycles 00717E 12
        move.l  %d1,(%a6)
|@ words 007180 2C81
|@ cycles 007180 12
        add.l   %d6,%d0
|@ words 007182 D086
|@ cycles 007182 6
        add.l   %d6,%d1
|@ words 007184 D286
|@ cycles 007184 6
        move.l  %d0,(%a6)
|@ words 007186 2C80
|@ cycles 007186 12
        move.l  %d1,(%a6)
|@ words 007188 2C81
|@ cycles 007188 12
        add.l   %d6,%d0
|@ words 00718A D086
|@ cycles 00718A 6
        add.l   %d6,%d1
|@ words 00718C D286
|@ cycles 00718C 6
        move.l  %d0,(%a6)
|@ words 00718E 2C80
|@ cycles 00718E 12
        move.l  %d1,(%a6)
|@ words 007190 2C81
|@ cycles 007190 12
        add.l   %d6,%d0
|@ words 007192 D086
|@ cycles 007192 6
        add.l   %d6,%d1
|@ words 007194 D286
|@ cycles 007194 6
        move.l  %d0,(%a6)
|@ words 007196 2C80
|@ cycles 007196 12
        move.l  %d1,(%a6)
|@ words 007198 2C81
|@ cycles 007198 12
        add.l   %d6,%d0
|@ words 00719A D086
|@ cycles 00719A 6
        add.l   %d6,%d1
|@ words 00719C D286
|@ cycles 00719C 6
        move.l  %d0,(%a6)
|@ words 00719E 2C80
|@ cycles 00719E 12
        move.l  %d1,(%a6)
|@ words 0071A0 2C81
|@ cycles 0071A0 12
        add.l   %d6,%d0
|@ words 0071A2 D086
|@ cycles 0071A2 6
        add.l   %d6,%d1
|@ words 0071A4 D286
|@ cycles 0071A4 6
        move.l  %d0,(%a6)
|@ words 0071A6 2C80
|@ cycles 0071A6 12
        move.l  %d1,(%a6)
|@ words 0071A8 2C81
|@ cycles 0071A8 12
        add.l   %d6,%d0
|@ words 0071AA D086
|@ cycles 0071AA 6
        add.l   %d6,%d1
|@ words 0071AC D286
|@ cycles 0071AC 6
        move.l  %d0,(%a6)
|@ words 0071AE 2C80
|@ cycles 0071AE 12
        move.l  %d1,(%a6)
|@ words 0071B0 2C81
|@ cycles 0071B0 12
        add.l   %d6,%d0
|@ words 0071B2 D086
|@ cycles 0071B2 6
        add.l   %d6,%d1
|@ words 0071B4 D286
|@ cycles 0071B4 6
        move.l  %d0,(%a6)
|@ words 0071B6 2C80
|@ cycles 0071B6 12
        move.l  %d1,(%a6)
|@ words 0071B8 2C81
|@ cycles 0071B8 12
        add.l   %d6,%d0
|@ words 0071BA D086
|@ cycles 0071BA 6
        add.l   %d6,%d1
|@ words 0071BC D286
|@ cycles 0071BC 6
        move.l  %d0,(%a6)
|@ words 0071BE 2C80
|@ cycles 0071BE 12
        move.l  %d1,(%a6)
|@ words 0071C0 2C81
|@ cycles 0071C0 12
        add.l   %d6,%d0
|@ words 0071C2 D086
|@ cycles 0071C2 6
        add.l   %d6,%d1
|@ words 0071C4 D286
|@ cycles 0071C4 6
        move.l  %d0,(%a6)
|@ words 0071C6 2C80
|@ cycles 0071C6 12
        move.l  %d1,(%a6)
|@ words 0071C8 2C81
|@ cycles 0071C8 12
        add.l   %d6,%d0
|@ words 0071CA D086
|@ cycles 0071CA 6
        add.l   %d6,%d1
|@ words 0071CC D286
|@ cycles 0071CC 6
        move.l  %d0,(%a6)
|@ words 0071CE 2C80
|@ cycles 0071CE 12
        move.l  %d1,(%a6)
|@ words 0071D0 2C81
|@ cycles 0071D0 12
        add.l   %d6,%d0
|@ words 0071D2 D086
|@ cycles 0071D2 6
        add.l   %d6,%d1
|@ words 0071D4 D286
|@ cycles 0071D4 6
        move.l  %d0,(%a6)
|@ words 0071D6 2C80
|@ cycles 0071D6 12
        move.l  %d1,(%a6)
|@ words 0071D8 2C81
|@ cycles 0071D8 12
at_0071DA:
        movem.l (%a7)+,%d0-%d1/%a0
|@ words 0071DA 4CDF 0103
|@ cycles 0071DA 36
at_0071DE:
        rts
|@ words 0071DE 4E75
|@ cycles 0071DE 16
| The fill table follows at $0071E0-$0073DF: 16 rows of 16 words, data of the ROM.

| The set-up from each entry to the jump into the run.
|@ path 00712E to exit = 176 17
|@ path 007134 to exit = 140 15
|@ path 007140 to exit = 108 12
|@ path 007146 to exit = 84 9
| The run from the second addition before pair 3: thirteen pairs, the restore and the return.
|@ path 007174 to exit = 514 53
|@ path 007174 to 00717A = 30 3
|@ path 00717C to 007184 = 36 4
| All fifteen pairs (table entry 120), one pair (8) and none (4), each with the restore.
|@ path 007166 to exit = 580 60
|@ path 0071D6 to exit = 76 4
|@ path 0071DA to exit = 52 2
|@ path 0071DE to exit = 16 1
