| write_one_tile_sprite: one 16 x 16 sprite (height one tile) centred on (D0, D1) into sprite
| slot D7, then D7 := D7 - 1 so that the next piece takes the slot below. A1 = the view block
| (scroll_block), A6 = VRAM_ADDRESS. Each video RAM word goes out as one long move to (A6): the
| high word sets the address, the low word is the data. The three control words lie $0200
| apart, so their address is stepped in D4's high word instead of being rebuilt.
| Leaves D0 and D1 as they came; changes D3, D4, D7 and the flags.

        .section .at_00329E,"ax"
at_00329E:                                      | write_one_tile_sprite
        movem.l %d0-%d1,-(%a7)                  | keep the centre for the caller
|@ words 00329E 48E7 C000
|@ cycles 00329E 24
at_0032A2:
        subq.w  #8,%d0                          | centre to left edge
|@ words 0032A2 5140
|@ cycles 0032A2 4
at_0032A4:
        addq.w  #8,%d1                          | centre to top edge (Y grows upwards)
|@ words 0032A4 5041
|@ cycles 0032A4 4
at_0032A6:
        subi.w  #0x00f0,%d1
|@ words 0032A6 0441 00F0
|@ cycles 0032A6 8
at_0032AA:
        sub.w   0x4c(%a1),%d0                   | horizontal view offset
|@ words 0032AA 9069 004C
|@ cycles 0032AA 12
at_0032AE:
        sub.w   0x60(%a1),%d1                   | vertical view offset
|@ words 0032AE 9269 0060
|@ cycles 0032AE 12

| D3.h := the slot's tile map (n * 64); D4.h := its shrink word ($8000 + n).
|@ chosen 0032B2 12 : order of the five and the forms LSL.W and EORI.W, each of equal length and time to its alternatives
at_0032B2:
        move.w  %d7,%d3
|@ words 0032B2 3607
|@ cycles 0032B2 4
at_0032B4:
        lsl.w   #6,%d3
|@ words 0032B4 ED4B
|@ cycles 0032B4 18
at_0032B6:
        swap    %d3
|@ words 0032B6 4843
|@ cycles 0032B6 4
at_0032B8:
        move.w  %d7,%d4
|@ words 0032B8 3807
|@ cycles 0032B8 4
at_0032BA:
        eori.w  #0x8000,%d4
|@ words 0032BA 0A44 8000
|@ cycles 0032BA 8
at_0032BE:
        swap    %d4
|@ words 0032BE 4844
|@ cycles 0032BE 4

| X and Y into bits 15-7 (mod 512); the Y word says height 1.
at_0032C0:
        lsl.w   #7,%d0
|@ words 0032C0 EF48
|@ cycles 0032C0 20
at_0032C2:
        lsl.w   #7,%d1
|@ words 0032C2 EF49
|@ cycles 0032C2 20
at_0032C4:
        ori.w   #0x0001,%d1
|@ words 0032C4 0041 0001
|@ cycles 0032C4 8

at_0032C8:
        move.w  %d6,%d3
|@ words 0032C8 3606
|@ cycles 0032C8 4
at_0032CA:
        move.l  %d3,(%a6)                       | tile entry 0, word 0: the tile
|@ words 0032CA 2C83
|@ cycles 0032CA 12
at_0032CC:
        addi.l  #0x00010000,%d3
|@ words 0032CC 0683 0001 0000
|@ cycles 0032CC 16
at_0032D2:
        move.w  %d5,%d3
|@ words 0032D2 3605
|@ cycles 0032D2 4
at_0032D4:
        move.l  %d3,(%a6)                       | word 1: the attribute word
|@ words 0032D4 2C83
|@ cycles 0032D4 12
at_0032D6:
        move.w  #0x0fff,%d4
|@ words 0032D6 383C 0FFF
|@ cycles 0032D6 8
at_0032DA:
        move.l  %d4,(%a6)                       | shrink word: full size
|@ words 0032DA 2C84
|@ cycles 0032DA 12
at_0032DC:
        addi.l  #0x02000000,%d4
|@ words 0032DC 0684 0200 0000
|@ cycles 0032DC 16
at_0032E2:
        move.w  %d1,%d4
|@ words 0032E2 3801
|@ cycles 0032E2 4
at_0032E4:
        move.l  %d4,(%a6)                       | Y word
|@ words 0032E4 2C84
|@ cycles 0032E4 12
at_0032E6:
        addi.l  #0x02000000,%d4
|@ words 0032E6 0684 0200 0000
|@ cycles 0032E6 16
at_0032EC:
        move.w  %d0,%d4
|@ words 0032EC 3800
|@ cycles 0032EC 4
at_0032EE:
        move.l  %d4,(%a6)                       | X word
|@ words 0032EE 2C84
|@ cycles 0032EE 12
at_0032F0:
        subq.w  #1,%d7                          | next piece, next slot down
|@ words 0032F0 5347
|@ cycles 0032F0 4
at_0032F2:
        movem.l (%a7)+,%d0-%d1
|@ words 0032F2 4CDF 0003
|@ cycles 0032F2 28
at_0032F6:
        rts
|@ words 0032F6 4E75
|@ cycles 0032F6 16

|@ path 00329E to exit = 334 31
|@ path 0032BE to exit = 232 20
|@ path 0032C0 to exit = 228 19
|@ path 0032D4 to exit = 144 12
|@ path 0032E6 to exit = 80 6
