| Round-end caption: writes a three-row caption of 8 large characters at text-layer address $718F
| (column 12, row 15), keeps it 120 passes, then tells the parent ($FFF2 in its word +34), blanks
| the same area and ends.

        .section .at_01A0D8,"ax"
at_01A0D8:                                      | round_end_caption
        move.w  #120,22(%a4)                    | the hold
        move.w  #0xa000,%d0                     | attribute
        move.w  #0xf,%d1                        | 8 characters, 16 tile columns
        move.w  #2,%d2                          | 3 tile rows
        move.w  #0x718f,%d3                     | column 12, row 15
        lea     0x1a134-0x1a0f0(%pc),%a0        | the caption
        nop                                     | the long LEA's length kept
        jsr     0x17d2.l                        | queue_text_font_c
|@ words 01A0D8 397C 0078 0016 303C A000 323C 000F 343C 0002 363C 718F 41FA 0044 4E71 4EB9 0000 17D2
at_01A0FA:
        move.l  #0x1a100,(%a4)                  | round_end_caption_hold, run at once
|@ words 01A0FA 28BC 0001 A100
at_01A100:                                      | round_end_caption_hold
        subq.w  #1,22(%a4)
        bcs.w   at_01A10A
        rts
|@ words 01A100 536C 0016 6500 0004 4E75
at_01A10A:
        movea.w 10(%a4),%a3                     | the parent, sign-extended
        adda.l  #0x100000,%a3
        move.w  #0xfff2,34(%a3)                 | done code for the game flow
        move.w  #0xf,%d1                        | the caption's own area
        move.w  #2,%d2
        move.w  #0x718f,%d3
        jsr     0x1a00.l                        | queue_fill_blank
|@ words 01A10A 366C 000A D7FC 0010 0000 377C FFF2 0022 323C 000F 343C 0002 363C 718F 4EB9 0000 1A00
at_01A12C:
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
        rts
|@ chosen 01A0EE 12 : the caption address by a PC-relative LEA with a NOP before JSR abs.L, against LEA abs.L (or MOVEA.L #imm) with JSR abs.L, or LEA abs.L, JSR abs.W and the NOP after it (same 12 bytes to $01A0FA)
|@ chosen 01A100 44 : SUBQ.W with BCS.W over an RTS, MOVEA.W/ADDA.L #imm for the parent and JSR abs.L of queue_fill_blank, against SUBI.W #1 with BCS.S or with JSR abs.W, or LEA abs.L/ADDA.W of +10: the same 44 bytes to $01A12C
|@ words 01A12C 28BC 0000 1326 4E75
