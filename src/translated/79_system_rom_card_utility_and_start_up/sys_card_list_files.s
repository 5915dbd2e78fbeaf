| sys_card_list_files: card command 1. Walks every directory entry and sets bit n of a mask for
| each entry of the game `card_game_id` with file number n; the mask goes to the word $10FDD0.
| One loop per card access mode, each with its own end, since the entry layout differs.

        .section .at_C13D32,"ax"
at_C13D32:                                      | sys_card_list_files
        clr.w   0xad0(%a5)                      | card_file_number and the byte after: no files yet
        jsr     0xc149a6.l                      | sys_card_identify
at_C13D3C:
        tst.b   0xac6(%a5)                      | card_answer
        beq.s   at_C13D44
at_C13D42:
        rts                                     | not a card we can read
at_C13D44:
        movea.l 0xa04(%a5),%a0                  | card_dir_start
        moveq   #0,%d5                          | the mask
        move.w  0xa08(%a5),%d7                  | card_last_entry
        tst.b   0xa15(%a5)                      | card_access_mode, low byte
        bmi.w   at_C13DC4
        bne.w   at_C13D8E

| Odd-lane mode: the card bytes are the low bytes of the entry's words.
at_C13D5A:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  (%a0),%d1                       | file number in the low byte
        cmpi.b  #0xff,%d1
        beq.s   at_C13D82                       | free entry
        move.w  2(%a0),%d0
        cmp.b   0xace(%a5),%d0                  | game id, high byte
        bne.s   at_C13D82
        move.w  4(%a0),%d0
        cmp.b   0xacf(%a5),%d0                  | game id, low byte
        bne.s   at_C13D82
        andi.w  #0x000f,%d1                     | only the low four bits name the file
        bset    %d1,%d5
at_C13D82:
        addq.w  #8,%a0
        dbf     %d7,at_C13D5A
        move.w  %d5,0xad0(%a5)
        rts

| Word mode: four bytes per entry, file number in the high byte of the first word.
at_C13D8E:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  (%a0),%d1
        lsr.w   #8,%d1                          | file number
        cmpi.b  #0xff,%d1
        beq.s   at_C13DB8
        move.w  (%a0),%d0
        cmp.b   0xace(%a5),%d0                  | game id high byte: low byte of the first word
        bne.s   at_C13DB8
        move.w  2(%a0),%d0
        lsr.w   #8,%d0
        cmp.b   0xacf(%a5),%d0                  | game id low byte: high byte of the second word
        bne.s   at_C13DB8
        andi.w  #0x000f,%d1
        bset    %d1,%d5
at_C13DB8:
        addq.w  #4,%a0
        dbf     %d7,at_C13D8E
        move.w  %d5,0xad0(%a5)
        rts

| Mirrored mode: card bytes 0 and 1 in the word at +0, bytes 2 and 3 in the word at +4.
at_C13DC4:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
at_C13DCA:
        move.w  (%a0),%d1
at_C13DCC:
        lsr.w   #8,%d1
        cmpi.b  #0xff,%d1
        beq.s   at_C13DEE
        move.w  (%a0),%d0
        cmp.b   0xace(%a5),%d0
        bne.s   at_C13DEE
        move.w  4(%a0),%d0
        lsr.w   #8,%d0
        cmp.b   0xacf(%a5),%d0
        bne.s   at_C13DEE
        andi.w  #0x000f,%d1
        bset    %d1,%d5
at_C13DEE:
        addq.w  #8,%a0
        dbf     %d7,at_C13DC4
        move.w  %d5,0xad0(%a5)
        rts
|@ chosen C13D32 10 : the clear A5-relative with an absolute JSR (an absolute clear with a word call is as long)
|@ chosen C13D48 2 : MOVEQ #0 rather than CLR.L for D5
|@ chosen C13D52 8 : the mode branches: their order and the word forms that fill the room to the first loop head
|@ chosen C13D62 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C13D7C 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C13D82 2 : ADDQ.W rather than ADDQ.L into A0 (same length, time and effect)
|@ chosen C13D98 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C13DB2 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C13DB8 2 : ADDQ.W rather than ADDQ.L into A0 (same length, time and effect)
|@ chosen C13DCE 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C13DE8 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C13DEE 2 : ADDQ.W rather than ADDQ.L into A0 (same length, time and effect)
|@ decode C13D36 "JSR $C149A6.L"
|@ inside C13DC6 C13DC4
|@ decode C13DC6 "ORI.B #$1,$10(A0,D3.W)"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C13D64 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13D9A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13DD0 1 ignored : the unused high byte of the byte immediate word
