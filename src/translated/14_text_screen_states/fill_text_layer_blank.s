| fill_text_layer_blank: 80 columns of 32 words from video RAM $7000 through the video registers,
| which it addresses through A0 itself: rows 0, 1, 30 and 31 of each column get tile $020, rows
| 2-29 tile $320. The first 40 columns are the text-layer map, the other 40 the words after it.
| Ends by clearing screen_state. The budget is tested once a column, at the DBF.

        .section .at_001F40,"ax"
at_001F40:                                      | fill_text_layer_blank
        move.w  #0x0020,%d1                     | rows outside the picture: tile $020
at_001F44:
        move.w  #0x0320,%d0                     | visible rows: tile $320
at_001F48:
        lea     0x3c0000.l,%a0                  | video registers
at_001F4E:
        move.w  #0x004f,%d7                     | 80 columns
at_001F52:
        move.w  #1,4(%a0)                       | VRAM_MODULO: down the column
at_001F58:
        move.w  #0x7000,(%a0)                   | VRAM_ADDRESS: column 0, row 0
|@ words 001F40 323C 0020 303C 0320 41F9 003C 0000 3E3C 004F 317C 0001 0004 30BC 7000
|@ decode 001F40 "MOVE.W #$0020,D1"
|@ decode 001F44 "MOVE.W #$0320,D0"
|@ decode 001F48 "LEA $3C0000.L,A0"
|@ decode 001F4E "MOVE.W #$004F,D7"
|@ decode 001F52 "MOVE.W #$0001,$4(A0)"
|@ decode 001F58 "MOVE.W #$7000,(A0)"
|@ cycles 001F40 8
|@ cycles 001F44 8
|@ cycles 001F48 12
|@ cycles 001F4E 8
|@ cycles 001F52 16
|@ cycles 001F58 12
|@ chosen 001F48 2 : LEA (xxx).L rather than MOVEA.L #imm, equal in length and time; the text-layer clear loads A0 with LEA
|@ path 001F40 to 001F5C = 64 6
at_001F5C:                                      | column loop head
        move.w  %d1,2(%a0)                      | VRAM_DATA, row 0
at_001F60:
        move.w  %d1,2(%a0)                      | VRAM_DATA, row 1
at_001F64:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 2
at_001F68:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 3
at_001F6C:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 4
at_001F70:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 5
at_001F74:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 6
at_001F78:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 7
at_001F7C:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 8
at_001F80:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 9
at_001F84:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 10
at_001F88:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 11
at_001F8C:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 12
at_001F90:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 13
at_001F94:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 14
at_001F98:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 15
at_001F9C:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 16
at_001FA0:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 17
at_001FA4:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 18
at_001FA8:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 19
at_001FAC:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 20
at_001FB0:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 21
at_001FB4:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 22
at_001FB8:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 23
at_001FBC:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 24
at_001FC0:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 25
at_001FC4:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 26
at_001FC8:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 27
at_001FCC:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 28
at_001FD0:
        move.w  %d0,2(%a0)                      | VRAM_DATA, row 29
at_001FD4:
        move.w  %d1,2(%a0)                      | VRAM_DATA, row 30
at_001FD8:
        move.w  %d1,2(%a0)                      | VRAM_DATA, row 31
|@ words 001F5C 3141 0002 3141 0002 3140 0002 3140 0002 3140 0002 3140 0002 3140 0002 3140 0002
|@ words 001F7C 3140 0002 3140 0002 3140 0002 3140 0002 3140 0002 3140 0002 3140 0002 3140 0002
|@ words 001F9C 3140 0002 3140 0002 3140 0002 3140 0002 3140 0002 3140 0002 3140 0002 3140 0002
|@ words 001FBC 3140 0002 3140 0002 3140 0002 3140 0002 3140 0002 3140 0002 3141 0002 3141 0002
|@ decode 001F5C "MOVE.W D1,$2(A0)"
|@ cycles 001F5C 12
|@ decode 001F60 "MOVE.W D1,$2(A0)"
|@ cycles 001F60 12
|@ decode 001F64 "MOVE.W D0,$2(A0)"
|@ cycles 001F64 12
|@ decode 001F68 "MOVE.W D0,$2(A0)"
|@ cycles 001F68 12
|@ decode 001F6C "MOVE.W D0,$2(A0)"
|@ cycles 001F6C 12
|@ decode 001F70 "MOVE.W D0,$2(A0)"
|@ cycles 001F70 12
|@ decode 001F74 "MOVE.W D0,$2(A0)"
|@ cycles 001F74 12
|@ decode 001F78 "MOVE.W D0,$2(A0)"
|@ cycles 001F78 12
|@ decode 001F7C "MOVE.W D0,$2(A0)"
|@ cycles 001F7C 12
|@ decode 001F80 "MOVE.W D0,$2(A0)"
|@ cycles 001F80 12
|@ decode 001F84 "MOVE.W D0,$2(A0)"
|@ cycles 001F84 12
|@ decode 001F88 "MOVE.W D0,$2(A0)"
|@ cycles 001F88 12
|@ decode 001F8C "MOVE.W D0,$2(A0)"
|@ cycles 001F8C 12
|@ decode 001F90 "MOVE.W D0,$2(A0)"
|@ cycles 001F90 12
|@ decode 001F94 "MOVE.W D0,$2(A0)"
|@ cycles 001F94 12
|@ decode 001F98 "MOVE.W D0,$2(A0)"
|@ cycles 001F98 12
|@ decode 001F9C "MOVE.W D0,$2(A0)"
|@ cycles 001F9C 12
|@ decode 001FA0 "MOVE.W D0,$2(A0)"
|@ cycles 001FA0 12
|@ decode 001FA4 "MOVE.W D0,$2(A0)"
|@ cycles 001FA4 12
|@ decode 001FA8 "MOVE.W D0,$2(A0)"
|@ cycles 001FA8 12
|@ decode 001FAC "MOVE.W D0,$2(A0)"
|@ cycles 001FAC 12
|@ decode 001FB0 "MOVE.W D0,$2(A0)"
|@ cycles 001FB0 12
|@ decode 001FB4 "MOVE.W D0,$2(A0)"
|@ cycles 001FB4 12
|@ decode 001FB8 "MOVE.W D0,$2(A0)"
|@ cycles 001FB8 12
|@ decode 001FBC "MOVE.W D0,$2(A0)"
|@ cycles 001FBC 12
|@ decode 001FC0 "MOVE.W D0,$2(A0)"
|@ cycles 001FC0 12
|@ decode 001FC4 "MOVE.W D0,$2(A0)"
|@ cycles 001FC4 12
|@ decode 001FC8 "MOVE.W D0,$2(A0)"
|@ cycles 001FC8 12
|@ decode 001FCC "MOVE.W D0,$2(A0)"
|@ cycles 001FCC 12
|@ decode 001FD0 "MOVE.W D0,$2(A0)"
|@ cycles 001FD0 12
|@ decode 001FD4 "MOVE.W D1,$2(A0)"
|@ cycles 001FD4 12
|@ decode 001FD8 "MOVE.W D1,$2(A0)"
|@ cycles 001FD8 12
at_001FDC:
        dbf     %d7,at_001F5C                   | next column
|@ words 001FDC 51CF FF7E
|@ decode 001FDC "DBF D7,$001F5C"
|@ cycles 001FDC 10 t
|@ cycles 001FDC 14 x
at_001FE0:
        clr.b   -0x3e27(%a5)                    | screen_state ($1041D9)
|@ words 001FE0 422D C1D9
|@ decode 001FE0 "CLR.B -$3E27(A5)"
|@ cycles 001FE0 16
at_001FE4:
        rts
|@ words 001FE4 4E75
|@ cycles 001FE4 16
|@ path 001F5C t to 001F5C = 394 33
|@ path 001F5C x to exit = 430 35
|@ path 001F40 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t x to exit = 31620 2648
|@ path 001F94 t to 001F5C = 226 19
|@ path 001F8C t to 001F5C = 250 21
