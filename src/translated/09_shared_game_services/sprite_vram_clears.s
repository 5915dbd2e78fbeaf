| Sprite video-RAM clears, all through the video ports at A6 = $3C0000 (address at +0, data at
| +2, modulo at +4), word writes only: no port is read. clear_sprite_vram writes 381 runs of 32
| pairs $00FF/$0000 from word 0 and 381 words into each of the control areas at $8000 ($0FFF),
| $8200 and $8400 (0); fill_sprite_control_8001 rewrites $8001-$817C with $0FFF. Every store
| is an immediate or register MOVE.W, so each step has the length its resume addresses give.

        .section .at_00E93A,"ax"
at_00E93A:                                      | clear_sprite_vram
        lea     0x3c0000.l,%a6
|@ chosen 00E93A 2 : LEA rather than MOVEA.L #imm, as long and as fast
        move.w  #0x0000,(%a6)                   | VRAM address 0
        move.w  #0x0001,4(%a6)                  | modulo 1
        move.w  #0x00ff,%d0
        move.w  #0x0000,%d1
        move.w  #0x017c,%d7                     | 381 runs
at_00E956:                                      | outer loop head
        move.w  #0x001f,%d6                     | 32 pairs a run
at_00E95A:                                      | inner loop head
        move.w  %d0,2(%a6)
        move.w  %d1,2(%a6)
        dbf     %d6,at_00E95A
        dbf     %d7,at_00E956
        move.w  #0x8000,(%a6)
        move.w  #0x0001,4(%a6)
at_00E974:
        move.w  #0x0fff,%d0
        move.w  #0x017c,%d7
at_00E97C:                                      | loop head of the $8000 area
        move.w  %d0,2(%a6)
        dbf     %d7,at_00E97C
        move.w  #0x8200,(%a6)
at_00E988:
        move.w  #0x0001,4(%a6)
        move.w  #0x0000,%d0
        move.w  #0x017c,%d7
at_00E996:                                      | loop head of the $8200 area
        move.w  %d0,2(%a6)
        dbf     %d7,at_00E996
        move.w  #0x8400,(%a6)
        move.w  #0x0001,4(%a6)
        move.w  #0x0000,%d0
        move.w  #0x017c,%d7
at_00E9B0:                                      | loop head of the $8400 area
        move.w  %d0,2(%a6)
at_00E9B4:
        dbf     %d7,at_00E9B0
        rts

at_00E9BA:                                      | fill_sprite_control_8001
        lea     0x3c0000.l,%a6
|@ chosen 00E9BA 2 : LEA rather than MOVEA.L #imm, as long and as fast
|@ inside 00E9BE 00E9BA
|@ decode 00E9BE "ORI.B #$BC,D0"                | its immediate is the next instruction's first word
        move.w  #0x8001,(%a6)
|@ inside 00E9C2 00E9C0
|@ decode 00E9C2 "OR.B D1,D0"
        move.w  #0x0001,4(%a6)
        move.w  #0x0fff,%d0
        move.w  #0x017b,%d7                     | 380 words
at_00E9D2:                                      | loop head
        move.w  %d0,2(%a6)
        dbf     %d7,at_00E9D2
        rts
