| fatal_error_halt: the screen of a program-ROM bank that never showed. Palette 0 from ROM, two
| text lists written straight into the text layer through the video registers (the transfer
| queue no longer runs), then an endless loop that only kicks the watchdog. No work RAM is used.
|
| The A0 loads are LEA in the PC-relative form, like load_error_palette's (whose words the
| entry at $00AB5A fixes); with them only word BSRs fill $00AAD2-$00AADD and $00AADE-$00AAE9.

        .section .at_00AACE,"ax"
at_00AACE:                                      | fatal_error_halt
        bsr.w   0xab58                          | load_error_palette
|@ words 00AACE 6100 0088
|@ decode 00AACE "BSR.W $00AB58"
|@ cycles 00AACE 18
at_00AAD2:
        lea     0xac7c-0xaad4(%pc),%a0          | error_text_1
        move.w  #0x7069,%d7                     | its first line's video RAM address
        bsr.w   0xab16                          | draw_double_height_text
|@ words 00AAD2 41FA 01A8 3E3C 7069 6100 003A
|@ decode 00AAD2 "LEA $1A8(PC),A0"
|@ decode 00AAD6 "MOVE.W #$7069,D7"
|@ decode 00AADA "BSR.W $00AB16"
|@ cycles 00AAD2 8
|@ cycles 00AAD6 8
|@ cycles 00AADA 18
at_00AADE:
        lea     0xab76-0xaae0(%pc),%a0          | error_text_2
        move.w  #0x7205,%d7
        bsr.w   0xab16                          | draw_double_height_text
|@ words 00AADE 41FA 0096 3E3C 7205 6100 002E
|@ decode 00AADE "LEA $96(PC),A0"
|@ decode 00AAE2 "MOVE.W #$7205,D7"
|@ decode 00AAE6 "BSR.W $00AB16"
at_00AAEA:                                      | halt loop head
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        bra.s   at_00AAEA                       | short form chosen: nothing fixes the size
|@ words 00AAEA 13C0 0030 0001 60F8
|@ decode 00AAEA "MOVE.B D0,$300001.L"
|@ decode 00AAF0 "BRA.S $00AAEA"
|@ cycles 00AAEA 16
|@ cycles 00AAF0 10
|@ path 00AACE to exit = 18 1
|@ path 00AAD2 to exit = 34 3
|@ path 00AADE to exit = 34 3
|@ path 00AAEA to 00AAEA = 26 2                 | one pass of the halt loop
| $00AAF2-$00AB15 are not known: unplaced.

| draw_double_height_text: A0 = text list, D7.w = video RAM address of its first line. Each
| character c goes to the text layer as tile $0100 + c with tile $0200 + c in the row below,
| moving one column right per write (modulo $20); the next line starts three rows down.
        .section .at_00AB16,"ax"
at_00AB16:                                      | draw_double_height_text
        movea.l %a0,%a1
at_00AB18:
        move.w  %d7,0x3c0000.l                  | VRAM_ADDRESS
at_00AB1E:
        move.w  #0x0020,0x3c0004.l              | VRAM_MODULO: one column to the right
at_00AB26:
        move.w  #0x0100,%d0                     | upper tiles
|@ words 00AB16 2248 33C7 003C 0000 33FC 0020 003C 0004 303C 0100
|@ decode 00AB16 "MOVEA.L A0,A1"
|@ decode 00AB18 "MOVE.W D7,$3C0000.L"
|@ decode 00AB1E "MOVE.W #$0020,$3C0004.L"
|@ decode 00AB26 "MOVE.W #$0100,D0"
|@ cycles 00AB16 4
|@ cycles 00AB18 16
|@ cycles 00AB1E 20
|@ cycles 00AB26 8
|@ inside 00AB20 00AB1E                          | draw_double_height_text_misaligned
|@ decode 00AB20 "ORI.B #$3C,-(A0)"
|@ inside 00AB24 00AB1E
|@ decode 00AB24 "ORI.B #$3C,D4"
|@ inside 00AB28 00AB26
|@ decode 00AB28 "BTST D0,D0"
at_00AB2A:                                      | first row: loop head
        move.b  (%a1)+,%d0
at_00AB2C:
        bmi.s   at_00AB36                       | end byte of the line
at_00AB2E:
        move.w  %d0,0x3c0002.l                  | VRAM_DATA
at_00AB34:
        bra.s   at_00AB2A
|@ words 00AB2A 1019 6B08 33C0 003C 0002 60F4
|@ decode 00AB2A "MOVE.B (A1)+,D0"
|@ decode 00AB2C "BMI.S $00AB36"
|@ decode 00AB2E "MOVE.W D0,$3C0002.L"
|@ decode 00AB34 "BRA.S $00AB2A"
|@ cycles 00AB2A 8
|@ cycles 00AB2C 10 t
|@ cycles 00AB2C 8 n
|@ cycles 00AB2E 16
|@ cycles 00AB34 10
at_00AB36:
        addq.w  #1,%d7                          | one row down; the modulo stays
at_00AB38:
        move.w  %d7,0x3c0000.l                  | VRAM_ADDRESS
at_00AB3E:
        move.w  #0x0200,%d0                     | lower tiles
|@ words 00AB36 5247 33C7 003C 0000 303C 0200
|@ decode 00AB36 "ADDQ.W #1,D7"
|@ decode 00AB38 "MOVE.W D7,$3C0000.L"
|@ decode 00AB3E "MOVE.W #$0200,D0"
|@ cycles 00AB36 4
at_00AB42:                                      | second row: loop head, the same characters
        move.b  (%a0)+,%d0
at_00AB44:
        bmi.s   at_00AB4E
at_00AB46:
        move.w  %d0,0x3c0002.l                  | VRAM_DATA
at_00AB4C:
        bra.s   at_00AB42
|@ words 00AB42 1018 6B08 33C0 003C 0002 60F4
|@ decode 00AB42 "MOVE.B (A0)+,D0"
|@ decode 00AB44 "BMI.S $00AB4E"
|@ decode 00AB46 "MOVE.W D0,$3C0002.L"
|@ decode 00AB4C "BRA.S $00AB42"
at_00AB4E:
        addq.w  #2,%d7                          | the next line three rows below this one
at_00AB50:
        cmpi.b  #0xff,(%a0)                     | end of the list
at_00AB54:
        bne.s   at_00AB16
at_00AB56:
        rts
|@ words 00AB4E 5447 0C10 00FF 66C0 4E75
|@ decode 00AB4E "ADDQ.W #2,D7"
|@ decode 00AB50 "CMPI.B #$FF,(A0)"
|@ decode 00AB54 "BNE.S $00AB16"
|@ decode 00AB56 "RTS"
|@ cycles 00AB50 12
|@ cycles 00AB54 10 t
|@ cycles 00AB54 8 n
|@ cycles 00AB56 16
|@ path 00AB16 n n t n n t n to exit = 320 31  | one line of two characters
|@ path 00AB16 t t n to exit = 152 15          | one line with nothing before its end byte
|@ path 00AB2A n to 00AB2A = 42 4              | one character of the first row
|@ path 00AB42 n to 00AB42 = 42 4              | one character of the second row
|@ path 00AB16 t t t to 00AB16 = 138 14        | an empty line with another after it
|@ path 00AB20 t t n to exit = 136 14          | misaligned entry, first row ends at once

| load_error_palette: palette 0 of the selected palette bank from error_palette.
| A2 is loaded with LEA (MOVEA.L #imm would fit the same six bytes).
        .section .at_00AB58,"ax"
at_00AB58:                                      | load_error_palette
        lea     0xac88-0xab5a(%pc),%a1          | error_palette
at_00AB5C:
        nop
at_00AB5E:
        lea     0x400000.l,%a2                  | palette 0
at_00AB64:
        move.l  (%a1)+,(%a2)+
        move.l  (%a1)+,(%a2)+
at_00AB68:                                      | load_error_palette_tail
        move.l  (%a1)+,(%a2)+
        move.l  (%a1)+,(%a2)+
        move.l  (%a1)+,(%a2)+
        move.l  (%a1)+,(%a2)+
        move.l  (%a1)+,(%a2)+
        move.l  (%a1)+,(%a2)+
at_00AB74:
        rts
|@ words 00AB58 43FA 012E 4E71 45F9 0040 0000
|@ words 00AB64 24D9 24D9 24D9 24D9 24D9 24D9 24D9 24D9 4E75
|@ decode 00AB58 "LEA $12E(PC),A1"
|@ decode 00AB5C "NOP"
|@ decode 00AB5E "LEA $400000.L,A2"
|@ decode 00AB64 "MOVE.L (A1)+,(A2)+"
|@ decode 00AB68 "MOVE.L (A1)+,(A2)+"
|@ decode 00AB74 "RTS"
|@ inside 00AB5A 00AB58                          | load_error_palette_misaligned
|@ decode 00AB5A "BTST D0,$4E71(A6)"
|@ cycles 00AB58 8
|@ cycles 00AB5C 4
|@ cycles 00AB5E 12
|@ cycles 00AB64 20
|@ cycles 00AB74 16
|@ path 00AB58 to exit = 200 12
|@ path 00AB5A to exit = 200 11
|@ path 00AB68 to exit = 136 7
| $00AB76 on are the error texts ($00AB76, $00AC7C) and error_palette ($00AC88-$00ACA7), whose
| bytes are not known: unplaced.
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00AB52 1 ignored : the unused high byte of the byte immediate word
