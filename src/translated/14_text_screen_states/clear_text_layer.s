| clear_text_layer and fill_text_layer_border_tile: the whole text-layer map, 40 columns of 32
| rows, rewritten through the video ports. The clear puts $0020 in the four rows outside the
| picture (0, 1, 30, 31) and $0000 in rows 2-29; the border-tile fill puts $0020 everywhere.
| Both mark no transition running first and set screen_state to 0 last. The state machine
| branches here, so the closing RTS returns to its caller. The data words go through A6 + 2,
| which the caller holds at the video register base; the address and step go through A0.

        .section .at_001E6E,"ax"
at_001E6E:                                      | clear_text_layer
        move.b  #0xff,-0x2940(%a5)              | transition_phase: none running
|@ words 001E6E 1B7C 00FF D6C0
|@ cycles 001E6E 16
|@ chosen 001E70 1 ignored : the immediate's high byte, which a byte move does not use
|@ inside 001E72 001E6E
|@ decode 001E72 "ADDA.W D0,A3" 8
at_001E74:
        move.w  #0x0020,%d1                     | border tile
|@ words 001E74 323C 0020
|@ cycles 001E74 8
at_001E78:
        move.w  #0x0000,%d0                     | visible rows: tile 0
|@ words 001E78 303C 0000
|@ cycles 001E78 8
|@ chosen 001E78 2 : MOVE.W #0 and ANDI.W #0 are alike in length, time and flags; the border-tile fill loads D0 with MOVE.W #imm
at_001E7C:
        lea     0x3c0000.l,%a0                  | video register base
|@ words 001E7C 41F9 003C 0000
|@ cycles 001E7C 12
|@ chosen 001E7C 2 : LEA and MOVEA.L #imm are alike in length and time; the border-tile fill uses LEA
at_001E82:
        move.w  #0x0027,%d7                     | 40 columns
|@ words 001E82 3E3C 0027
|@ cycles 001E82 8
|@ inside 001E84 001E82
|@ decode 001E84 "ORI.B #$7C,-(A7)" 18
at_001E86:
        move.w  #1,4(%a0)                       | VRAM_MODULO: down one column
|@ words 001E86 317C 0001 0004
|@ cycles 001E86 16
|@ inside 001E88 001E86
|@ decode 001E88 "ORI.B #$04,D1" 8
|@ inside 001E8A 001E86
|@ decode 001E8A "ORI.B #$BC,D4" 8
at_001E8C:
        move.w  #0x7000,(%a0)                   | VRAM_ADDRESS: column 0, row 0
|@ words 001E8C 30BC 7000
|@ cycles 001E8C 12
|@ inside 001E8E 001E8C
|@ decode 001E8E "MOVEQ #0,D0" 4
at_001E90:
        bra.w   at_001EB6
|@ words 001E90 6000 0024
|@ cycles 001E90 10
|@ chosen 001E90 4 : a word BRA fills the four bytes up to the border-tile fill; a short one would leave two bytes that nothing runs

at_001E94:                                      | fill_text_layer_border_tile
        move.b  #0xff,-0x2940(%a5)              | transition_phase: none running
|@ words 001E94 1B7C 00FF D6C0
|@ cycles 001E94 16
|@ chosen 001E96 1 ignored : the immediate's high byte, which a byte move does not use
at_001E9A:
        move.w  #0x0020,%d1
|@ words 001E9A 323C 0020
|@ cycles 001E9A 8
|@ inside 001E9C 001E9A
|@ decode 001E9C "ORI.B #$3C,-(A0)" 18
at_001E9E:
        move.w  #0x0020,%d0                     | every row the border tile
|@ words 001E9E 303C 0020
|@ cycles 001E9E 8
|@ inside 001EA0 001E9E
|@ decode 001EA0 "ORI.B #$F9,-(A0)" 18
at_001EA2:
        lea     0x3c0000.l,%a0
|@ words 001EA2 41F9 003C 0000
|@ cycles 001EA2 12
|@ inside 001EA4 001EA2
|@ decode 001EA4 "ORI #$00,CCR" 20
|@ inside 001EA6 001EA2
|@ decode 001EA6 "ORI.B #$3C,D0" 8
at_001EA8:
        move.w  #0x0027,%d7
|@ words 001EA8 3E3C 0027
|@ cycles 001EA8 8
|@ inside 001EAA 001EA8
|@ decode 001EAA "ORI.B #$BC,-(A7)" 18
at_001EAC:
        move.w  #0x7000,(%a0)                   | address first here, then the step
|@ words 001EAC 30BC 7000
|@ cycles 001EAC 12
|@ inside 001EAE 001EAC
|@ decode 001EAE "MOVEQ #0,D0" 4
at_001EB0:
        move.w  #1,4(%a0)
|@ words 001EB0 317C 0001 0004
|@ cycles 001EB0 16

| One column a pass, 32 separate stores without an inner loop: two border rows, 28 visible rows,
| two border rows.

at_001EB6:                                      | column loop head
        move.w  %d1,2(%a6)                   | VRAM_DATA, row 0
|@ words 001EB6 3D41 0002
|@ cycles 001EB6 12
at_001EBA:
        move.w  %d1,2(%a6)                   | VRAM_DATA, row 1
|@ words 001EBA 3D41 0002
|@ cycles 001EBA 12
at_001EBE:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 2
|@ words 001EBE 3D40 0002
|@ cycles 001EBE 12
at_001EC2:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 3
|@ words 001EC2 3D40 0002
|@ cycles 001EC2 12
at_001EC6:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 4
|@ words 001EC6 3D40 0002
|@ cycles 001EC6 12
at_001ECA:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 5
|@ words 001ECA 3D40 0002
|@ cycles 001ECA 12
at_001ECE:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 6
|@ words 001ECE 3D40 0002
|@ cycles 001ECE 12
at_001ED2:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 7
|@ words 001ED2 3D40 0002
|@ cycles 001ED2 12
at_001ED6:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 8
|@ words 001ED6 3D40 0002
|@ cycles 001ED6 12
at_001EDA:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 9
|@ words 001EDA 3D40 0002
|@ cycles 001EDA 12
at_001EDE:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 10
|@ words 001EDE 3D40 0002
|@ cycles 001EDE 12
at_001EE2:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 11
|@ words 001EE2 3D40 0002
|@ cycles 001EE2 12
at_001EE6:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 12
|@ words 001EE6 3D40 0002
|@ cycles 001EE6 12
at_001EEA:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 13
|@ words 001EEA 3D40 0002
|@ cycles 001EEA 12
at_001EEE:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 14
|@ words 001EEE 3D40 0002
|@ cycles 001EEE 12
at_001EF2:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 15
|@ words 001EF2 3D40 0002
|@ cycles 001EF2 12
at_001EF6:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 16
|@ words 001EF6 3D40 0002
|@ cycles 001EF6 12
at_001EFA:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 17
|@ words 001EFA 3D40 0002
|@ cycles 001EFA 12
at_001EFE:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 18
|@ words 001EFE 3D40 0002
|@ cycles 001EFE 12
at_001F02:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 19
|@ words 001F02 3D40 0002
|@ cycles 001F02 12
at_001F06:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 20
|@ words 001F06 3D40 0002
|@ cycles 001F06 12
at_001F0A:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 21
|@ words 001F0A 3D40 0002
|@ cycles 001F0A 12
at_001F0E:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 22
|@ words 001F0E 3D40 0002
|@ cycles 001F0E 12
at_001F12:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 23
|@ words 001F12 3D40 0002
|@ cycles 001F12 12
at_001F16:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 24
|@ words 001F16 3D40 0002
|@ cycles 001F16 12
at_001F1A:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 25
|@ words 001F1A 3D40 0002
|@ cycles 001F1A 12
at_001F1E:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 26
|@ words 001F1E 3D40 0002
|@ cycles 001F1E 12
at_001F22:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 27
|@ words 001F22 3D40 0002
|@ cycles 001F22 12
at_001F26:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 28
|@ words 001F26 3D40 0002
|@ cycles 001F26 12
at_001F2A:
        move.w  %d0,2(%a6)                   | VRAM_DATA, row 29
|@ words 001F2A 3D40 0002
|@ cycles 001F2A 12
at_001F2E:
        move.w  %d1,2(%a6)                   | VRAM_DATA, row 30
|@ words 001F2E 3D41 0002
|@ cycles 001F2E 12
at_001F32:
        move.w  %d1,2(%a6)                   | VRAM_DATA, row 31
|@ words 001F32 3D41 0002
|@ cycles 001F32 12
at_001F36:
        dbf     %d7,at_001EB6                   | next column
|@ words 001F36 51CF FF7E
|@ cycles 001F36 10 t
|@ cycles 001F36 14 x
at_001F3A:
        clr.b   -0x3e27(%a5)                    | screen_state: done
|@ words 001F3A 422D C1D9
|@ cycles 001F3A 16
at_001F3E:
        rts
|@ words 001F3E 4E75
|@ cycles 001F3E 16

| Set-ups, one pass, the last pass with the end, and the whole runs.
|@ path 001E6E to 001EB6 = 90 8
|@ path 001E94 to 001EB6 = 80 7
|@ path 001E74 to 001E8C = 52 5
|@ path 001E9A to 001EB0 = 48 5
|@ path 001EB6 t to 001EB6 = 394 33
|@ path 001EB6 x to exit = 430 35
|@ path 001E6E t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t x to exit = 15886 1330
|@ path 001E94 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t x to exit = 15876 1329
| The entries inside the set-ups: their decoded words, then the set-up rejoined.
|@ path 001E72 to 001E74 = 8 1
|@ path 001E84 to 001E8C = 26 2
|@ path 001E88 to 001E8C = 8 1
|@ path 001E8A to 001E90 = 12 2
|@ path 001E9C to 001EA8 = 56 3
|@ path 001EA6 to 001EB0 = 30 3
| The entries inside a pass: the stores left in it, then the counter step.
|@ path 001EBA t to 001EB6 = 382 32
|@ path 001ECE t to 001EB6 = 322 27
|@ path 001ED6 t to 001EB6 = 298 25
|@ path 001EFA t to 001EB6 = 190 16
|@ path 001EFE t to 001EB6 = 178 15
|@ path 001F0E t to 001EB6 = 130 11
|@ path 001F22 t to 001EB6 = 70 6
