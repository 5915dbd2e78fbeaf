| draw_transition_fill: one step of a text-layer transition. The tile word, $0F00 or $DF00 (palette
| 13 when the transition was started by state $F9) with the low byte from transition_tile_table
| at transition_phase, goes into rows 2-29 of all 40 columns of the text-layer map through the
| video registers at A6: per column one VRAM_ADDRESS write, then 28 VRAM_DATA writes with
| VRAM_MODULO 1, unrolled. The budget is tested once a column, at the DBF.
|
| transition_tile_table's first four bytes ($001DC0-$001DC3) are read from the ROM as found;
| its last four are the two byte moves at $001DC4, which a stray entry there runs as code.

        .section .at_001DC4,"ax"
at_001DC4:                                      | transition_tile_table entries 4-7 as code
        move.b  (%a1),%d0
at_001DC6:
        move.b  (%a3),%d1
|@ words 001DC4 1011 1213
|@ decode 001DC4 "MOVE.B (A1),D0"
|@ decode 001DC6 "MOVE.B (A3),D1"
|@ cycles 001DC4 8
|@ cycles 001DC6 8
at_001DC8:                                      | draw_transition_fill
        move.w  #0x0f00,%d0                     | palette 0, tiles $F00-$FFF
|@ words 001DC8 303C 0F00
|@ decode 001DC8 "MOVE.W #$0F00,D0"
|@ cycles 001DC8 8
|@ inside 001DCA 001DC8
|@ decode 001DCA "BTST D7,D0"
|@ cycles 001DCA 6
at_001DCC:
        cmpi.b  #0xf9,-0x2932(%a5)              | transition_start_state ($1056CE)
|@ words 001DCC 0C2D 00F9 D6CE
|@ decode 001DCC "CMPI.B #$F9,-$2932(A5)"
|@ cycles 001DCC 16
|@ chosen 001DCE 1 ignored : the unused high byte of CMPI.B's immediate word
at_001DD2:
        bne.w   at_001DDA
|@ words 001DD2 6600 0006
|@ decode 001DD2 "BNE.W $001DDA"
|@ cycles 001DD2 10 t
|@ cycles 001DD2 12 n
|@ inside 001DD4 001DD2
|@ decode 001DD4 "ORI.B #$3C,D6"
|@ cycles 001DD4 8
at_001DD6:
        move.w  #0xdf00,%d0                     | palette 13 after a start from state $F9
|@ words 001DD6 303C DF00
|@ decode 001DD6 "MOVE.W #$DF00,D0"
|@ cycles 001DD6 8
|@ inside 001DD8 001DD6
|@ decode 001DD8 "ADDX.B D0,D7"
|@ cycles 001DD8 4
at_001DDA:
        moveq   #0,%d2
at_001DDC:
        move.b  -0x2940(%a5),%d2                | transition_phase ($1056C0)
at_001DE0:
        move.b  -0x22(%pc,%d2.w),%d0            | transition_tile_table at $001DC0
at_001DE4:
        move.w  #0x7002,%d1                     | column 0, row 2
at_001DE8:
        move.w  #1,4(%a6)                       | VRAM_MODULO: down the column
|@ words 001DDA 7400 142D D6C0 103B 20DE 323C 7002 3D7C 0001 0004
|@ decode 001DDA "MOVEQ #0,D2"
|@ decode 001DDC "MOVE.B -$2940(A5),D2"
|@ decode 001DE0 "MOVE.B -$22(PC,D2.W),D0"
|@ decode 001DE4 "MOVE.W #$7002,D1"
|@ decode 001DE8 "MOVE.W #$0001,$4(A6)"
|@ cycles 001DDA 4
|@ cycles 001DDC 12
|@ cycles 001DE0 14
|@ cycles 001DE4 8
|@ cycles 001DE8 16
|@ inside 001DEA 001DE8
|@ decode 001DEA "ORI.B #$04,D1"
|@ cycles 001DEA 8
at_001DEE:
        move.w  #0x0027,%d6                     | 40 columns
|@ words 001DEE 3C3C 0027
|@ decode 001DEE "MOVE.W #$0027,D6"
|@ cycles 001DEE 8
at_001DF2:                                      | column loop head
        move.w  %d1,(%a6)                       | VRAM_ADDRESS
|@ words 001DF2 3C81
|@ decode 001DF2 "MOVE.W D1,(A6)"
|@ cycles 001DF2 8
at_001DF4:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 2
at_001DF8:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 3
at_001DFC:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 4
at_001E00:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 5
at_001E04:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 6
at_001E08:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 7
at_001E0C:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 8
at_001E10:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 9
at_001E14:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 10
at_001E18:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 11
at_001E1C:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 12
at_001E20:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 13
at_001E24:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 14
at_001E28:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 15
at_001E2C:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 16
at_001E30:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 17
at_001E34:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 18
at_001E38:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 19
at_001E3C:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 20
at_001E40:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 21
at_001E44:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 22
at_001E48:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 23
at_001E4C:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 24
at_001E50:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 25
at_001E54:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 26
at_001E58:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 27
at_001E5C:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 28
at_001E60:
        move.w  %d0,2(%a6)                      | VRAM_DATA, row 29
|@ words 001DF4 3D40 0002 3D40 0002 3D40 0002 3D40 0002 3D40 0002 3D40 0002 3D40 0002
|@ words 001E10 3D40 0002 3D40 0002 3D40 0002 3D40 0002 3D40 0002 3D40 0002 3D40 0002
|@ words 001E2C 3D40 0002 3D40 0002 3D40 0002 3D40 0002 3D40 0002 3D40 0002 3D40 0002
|@ words 001E48 3D40 0002 3D40 0002 3D40 0002 3D40 0002 3D40 0002 3D40 0002 3D40 0002
|@ decode 001DF4 "MOVE.W D0,$2(A6)"
|@ cycles 001DF4 12
|@ decode 001DF8 "MOVE.W D0,$2(A6)"
|@ cycles 001DF8 12
|@ decode 001DFC "MOVE.W D0,$2(A6)"
|@ cycles 001DFC 12
|@ decode 001E00 "MOVE.W D0,$2(A6)"
|@ cycles 001E00 12
|@ decode 001E04 "MOVE.W D0,$2(A6)"
|@ cycles 001E04 12
|@ decode 001E08 "MOVE.W D0,$2(A6)"
|@ cycles 001E08 12
|@ decode 001E0C "MOVE.W D0,$2(A6)"
|@ cycles 001E0C 12
|@ decode 001E10 "MOVE.W D0,$2(A6)"
|@ cycles 001E10 12
|@ decode 001E14 "MOVE.W D0,$2(A6)"
|@ cycles 001E14 12
|@ decode 001E18 "MOVE.W D0,$2(A6)"
|@ cycles 001E18 12
|@ decode 001E1C "MOVE.W D0,$2(A6)"
|@ cycles 001E1C 12
|@ decode 001E20 "MOVE.W D0,$2(A6)"
|@ cycles 001E20 12
|@ decode 001E24 "MOVE.W D0,$2(A6)"
|@ cycles 001E24 12
|@ decode 001E28 "MOVE.W D0,$2(A6)"
|@ cycles 001E28 12
|@ decode 001E2C "MOVE.W D0,$2(A6)"
|@ cycles 001E2C 12
|@ decode 001E30 "MOVE.W D0,$2(A6)"
|@ cycles 001E30 12
|@ decode 001E34 "MOVE.W D0,$2(A6)"
|@ cycles 001E34 12
|@ decode 001E38 "MOVE.W D0,$2(A6)"
|@ cycles 001E38 12
|@ decode 001E3C "MOVE.W D0,$2(A6)"
|@ cycles 001E3C 12
|@ decode 001E40 "MOVE.W D0,$2(A6)"
|@ cycles 001E40 12
|@ decode 001E44 "MOVE.W D0,$2(A6)"
|@ cycles 001E44 12
|@ decode 001E48 "MOVE.W D0,$2(A6)"
|@ cycles 001E48 12
|@ decode 001E4C "MOVE.W D0,$2(A6)"
|@ cycles 001E4C 12
|@ decode 001E50 "MOVE.W D0,$2(A6)"
|@ cycles 001E50 12
|@ decode 001E54 "MOVE.W D0,$2(A6)"
|@ cycles 001E54 12
|@ decode 001E58 "MOVE.W D0,$2(A6)"
|@ cycles 001E58 12
|@ decode 001E5C "MOVE.W D0,$2(A6)"
|@ cycles 001E5C 12
|@ decode 001E60 "MOVE.W D0,$2(A6)"
|@ cycles 001E60 12
at_001E64:
        addi.w  #0x0020,%d1                     | next column
|@ words 001E64 0641 0020
|@ decode 001E64 "ADDI.W #$0020,D1"
|@ cycles 001E64 8
at_001E68:
        dbf     %d6,at_001DF2
|@ words 001E68 51CE FF88
|@ decode 001E68 "DBF D6,$001DF2"
|@ cycles 001E68 10 t
|@ cycles 001E68 14 x
at_001E6C:
        rts
|@ words 001E6C 4E75
|@ cycles 001E6C 16
|@ path 001DC8 t to 001DF2 = 96 9               | set-up, transition_start_state not $F9
|@ path 001DC8 n to 001DF2 = 106 10             | set-up, $F9
|@ path 001DF2 t to 001DF2 = 362 31             | one column that loops
|@ path 001DF2 x to exit = 382 32               | the last column and the return
|@ path 001DC8 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t x to exit = 14596 1250
|@ path 001DC8 n t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t x to exit = 14606 1251
