| sys_message_script: in coin-operated mode the system takes the screen and plays the script of
| commands that starts at $10F300 (big-endian longs, some followed by a word), until a button
| A-D of either player or the end of the script; then it clears the text layer, gives the
| vectors, text ROM and sound program back to the cartridge and the game control again.
| Variables (A5 = $10F300): $10FCEE script_position, $10FCF2 script_wait_count,
| $10FEC0 script_repeat_position, $10FEC4 script_repeat_count.

        .section .at_C18914,"ax"

at_C18914:                                      | sys_message_script
        tst.b   0x10fd82.l                      | arcade_mode: nothing to do at home
        bne.s   at_C1891E
        rts
at_C1891E:
        lea     0x10f300.l,%a5
        move.b  #1,0xac2(%a5)                   | message_list_lock
        bclr    #7,0xa80(%a5)                   | sys_mode: the system has the screen
        move.w  #7,0x3c000c.l                   | IRQ_ACKNOWLEDGE: all three
        move.w  #0x2000,%sr
at_C1893C:
        .word   0x4eba, (0xc11fb2-0xc1893e)&0xffff  | jsr sys_sound_init_wait(pc)
|@ decode C1893C "JSR -$698C(PC)"    | to sys_sound_init_wait $C11FB2
at_C18940:
        .word   0x4eba, (0xc1870c-0xc18942)&0xffff  | jsr sys_wait_frame(pc)
|@ decode C18940 "JSR -$236(PC)"     | to sys_wait_frame $C1870C
at_C18944:
        move.w  #0x2700,%sr
at_C18948:
        move.b  #3,0x320000.l                   | SOUND_COMMAND
        move.b  #0xff,0xb8d(%a5)                | sys_coin_sound_by_system
        move.b  %d0,0x3a0003.l                  | VECTORS_FROM_SYSTEM
        move.b  %d0,0x3a000b.l                  | SOURCES_FROM_SYSTEM
        move.w  #0x2000,%sr
at_C18966:
        lea     0x400000.l,%a0                  | palettes 0-13 from the system ROM
        lea     0xc1f3ca.l,%a1
        move.w  #0x6f,%d7
at_C18976:
        move.l  (%a1)+,(%a0)+
        dbra    %d7,at_C18976
        move.l  #0x0eee0000,2(%a0)              | palette 14: colour 1 white, colour 2 black
        clr.w   0x401ffe.l                      | the backdrop
        .word   0x4eba, (0xc1839a-0xc1898c)&0xffff  | jsr sys_clear_sprites(pc)
|@ decode C1898A "JSR -$5F2(PC)"     | to sys_clear_sprites $C1839A
at_C1898E:                                      | the six records of the opening screen
        move.b  #1,0xac2(%a5)
        move.l  #0x00c18afa,0xc00(%a5)          | the message list at $10FF00
        lea     0xc04(%a5),%a0
        move.l  #0x00c18e06,(%a0)+
        move.l  #0x00c18e50,(%a0)+
        move.l  #0x00c18e74,(%a0)+
        move.l  #0x00c18e96,(%a0)+
        move.l  #0x00c18ebc,(%a0)+
        move.l  %a0,0xabe(%a5)                  | message_list_end
        clr.b   0xac2(%a5)
        move.l  %a5,0x9ee(%a5)                  | script_position: the script starts at $10F300
        bra.s   at_C189E6

| A wait: one frame at a time until a button A-D of either player or the count runs out.
at_C189CC:
        .word   0x4eba, (0xc1870c-0xc189ce)&0xffff  | jsr sys_wait_frame(pc)
|@ decode C189CC "JSR -$2C2(PC)"     | to sys_wait_frame $C1870C
at_C189D0:
        move.b  0xbeb(%a5),%d0                  | player 1's newly pressed controls (system copy)
        or.b    0xa9d(%a5),%d0                  | p2_input_pressed
        andi.b  #0xf0,%d0
        bne.w   at_C18AA0
        subq.w  #1,0x9f2(%a5)                   | script_wait_count
        bne.s   at_C189CC
at_C189E6:
        movea.l 0x9ee(%a5),%a1
at_C189EA:                                      | top-level fetch: 0 ends the script
        move.l  (%a1)+,%d0
        beq.w   at_C18AA0
at_C189F0:                                      | dispatch on the command long
        cmpi.l  #0x300,%d0
        bcc.w   at_C18A82
        cmpi.l  #0x200,%d0
        bcc.s   at_C18A58
        cmpi.l  #0x100,%d0
        bcc.s   at_C18A26
        cmpi.b  #0xff,%d0                       | repeat end
        bne.s   at_C18A1C
        subq.b  #1,0xbc4(%a5)                   | script_repeat_count
        beq.s   at_C189EA
        movea.l 0xbc0(%a5),%a1                  | script_repeat_position
        bra.s   at_C189EA
at_C18A1C:                                      | repeat start: one level only
        move.b  %d0,0xbc4(%a5)
        move.l  %a1,0xbc0(%a5)
        bra.s   at_C189EA
at_C18A26:                                      | colour bits: palette 0 colours 5-12
        lea     0x40000a.l,%a6
        move.w  0x40002c.l,%d5                  | palette 1 colour 6 for a clear bit
        move.w  0x40002a.l,%d6                  | palette 1 colour 5 for a set bit
        moveq   #7,%d7
at_C18A3A:
        lsr.b   #1,%d0
        bcc.s   at_C18A42
        move.w  %d6,(%a6)+
        bra.s   at_C18A44
at_C18A42:
        move.w  %d5,(%a6)+
at_C18A44:
        dbra    %d7,at_C18A3A
at_C18A48:                                      | the next long at once; 0 here is a wait
        move.l  (%a1)+,%d0
        bne.s   at_C189F0
        move.w  (%a1)+,0x9f2(%a5)
        move.l  %a1,0x9ee(%a5)
        bra.w   at_C189CC
at_C18A58:                                      | record choice: one record of each of four pairs
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a6
        .word   0x47fa, (0xc18ada-0xc18a62)&0xffff  | lea pair_table(pc),%a3
|@ decode C18A60 "LEA $78(PC),A3"
        moveq   #3,%d7
at_C18A66:
        lsr.b   #1,%d0
        bcs.s   at_C18A6E
        move.l  (%a3),(%a6)+
        bra.s   at_C18A72
at_C18A6E:
        move.l  4(%a3),(%a6)+
at_C18A72:
        addq.l  #8,%a3
        dbra    %d7,at_C18A66
        move.l  %a6,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        bra.s   at_C18A48
at_C18A82:                                      | a record address and the frames to show it
        move.w  (%a1)+,0x9f2(%a5)
        move.l  %a1,0x9ee(%a5)
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        move.l  %d0,(%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        bra.w   at_C189CC
at_C18AA0:                                      | the end: hand everything back to the cartridge
        move.l  #0,0x400002.l
        .word   0x4eba, (0xc13a3c-0xc18aac)&0xffff  | jsr sys_vram_clear_run(pc)
|@ decode C18AAA "JSR -$5070(PC)"    | to sys_vram_clear_run $C13A3C
at_C18AAE:
        .word   0x4eba, (0xc11fb2-0xc18ab0)&0xffff  | jsr sys_sound_init_wait(pc)
|@ decode C18AAE "JSR -$6AFE(PC)"    | to sys_sound_init_wait $C11FB2
at_C18AB2:
        .word   0x4eba, (0xc1870c-0xc18ab4)&0xffff  | jsr sys_wait_frame(pc)
|@ decode C18AB2 "JSR -$3A8(PC)"     | to sys_wait_frame $C1870C
at_C18AB6:
        move.b  #3,0x320000.l
        clr.b   0xbbd(%a5)                      | $10FEBD
        move.b  %d0,0x3a001b.l                  | SOURCES_FROM_CARTRIDGE
        move.b  %d0,0x3a0013.l                  | VECTORS_FROM_CARTRIDGE
        clr.b   0xb8d(%a5)                      | sys_coin_sound_by_system
        bset    #7,0xa80(%a5)                   | sys_mode: the game has control again
        rts
|@ words C18914 4A39 0010 FD82 6602 4E75 4BF9 0010 F300 1B7C 0001 0AC2 08AD 0007 0A80 33FC 0007 003C 000C 46FC 2000 4EBA 9674 4EBA FDCA 46FC 2700 13FC 0003 0032 0000 1B7C 00FF 0B8D 13C0 003A 0003 13C0 003A 000B 46FC 2000
|@ words C18966 41F9 0040 0000 43F9 00C1 F3CA 3E3C 006F 20D9 51CF FFFC 217C 0EEE 0000 0002 4279 0040 1FFE 4EBA FA0E
|@ words C1898E 1B7C 0001 0AC2 2B7C 00C1 8AFA 0C00 41ED 0C04 20FC 00C1 8E06 20FC 00C1 8E50 20FC 00C1 8E74 20FC 00C1 8E96 20FC 00C1 8EBC 2B48 0ABE 422D 0AC2 2B4D 09EE 601A
|@ words C189CC 4EBA FD3E 102D 0BEB 802D 0A9D 0200 00F0 6600 00C2 536D 09F2 66E6 226D 09EE 2019 6700 00B2
|@ words C189F0 0C80 0000 0300 6400 008A 0C80 0000 0200 6456 0C80 0000 0100 641C 0C00 00FF 660C 532D 0BC4 67D4 226D 0BC0 60CE 1B40 0BC4 2B49 0BC0 60C4
|@ words C18A26 4DF9 0040 000A 3A39 0040 002C 3C39 0040 002A 7E07 E208 6404 3CC6 6002 3CC5 51CF FFF4 2019 66A4 3B59 09F2 2B49 09EE 6000 FF76
|@ words C18A58 522D 0AC2 2C6D 0ABE 47FA 0078 7E03 E208 6504 2CD3 6004 2CEB 0004 508B 51CF FFF0 2B4E 0ABE 532D 0AC2 60C6
|@ words C18A82 3B59 09F2 2B49 09EE 522D 0AC2 206D 0ABE 20C0 2B48 0ABE 532D 0AC2 6000 FF2E
|@ words C18AA0 23FC 0000 0000 0040 0002 4EBA AF90 4EBA 9502 4EBA FC58 13FC 0003 0032 0000 422D 0BBD 13C0 003A 001B 13C0 003A 0013 422D 0B8D 08ED 0007 0A80 4E75
|@ chosen C1891A 4 : the arcade-mode test's return as a short branch over an RTS (BEQ.W to the final RTS is as long)
|@ chosen C1891E 2 : LEA rather than MOVEA.L # into A5 (same length and time)
|@ chosen C1892A 2 : BCLR #7 rather than ANDI.B #$7F (same length and time)
|@ chosen C1892D 1 : the bit number's byte, which is the mask byte $7F in the ANDI.B
|@ chosen C18930 2 : the acknowledge written as a word (a byte write is as long and as fast)
|@ chosen C18950 6 : $FF stored by MOVE.B #,d16(A5) (ST.B to the absolute address is as long)
|@ chosen C18966 2 : LEA rather than MOVEA.L # into A0
|@ chosen C1896C 2 : LEA rather than MOVEA.L # into A1
|@ chosen C189D8 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C189F0 54 : the range tests from the top down with their branch forms, and the repeat arms in this order
|@ chosen C18A26 2 : LEA rather than MOVEA.L # into A6
|@ chosen C18A3C 4 : the colour bit's arms: a carry-clear branch over the set colour (a carry-set branch over the clear colour swaps the branch's condition and the two stores)
|@ chosen C18A42 2 : the clear colour's store, the second arm (the BRA.S between the arms is the same in both orders)
|@ chosen C18A67 1 : LSR.B for the record choice's shift (ASR, ROR or ROXR shift out the same four carries)
|@ chosen C18A68 66 : the record choice's arms and A3 step, the record-address block after it, and the end's palette clear as MOVE.L #0 (the room up to $C18AAA)
|@ chosen C18AD2 2 : BSET #7 rather than ORI.B #$80 (same length and time)
|@ chosen C18AD5 1 : the bit number's byte, which is the mask byte $80 in the ORI.B
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C18926 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1892C 1 ignored : the unused high byte of the bit number word
|@ chosen C1894A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C18990 1 ignored : the unused high byte of the byte immediate word
|@ chosen C189DA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C18AB8 1 ignored : the unused high byte of the byte immediate word
|@ chosen C18AD4 1 ignored : the unused high byte of the bit number word
