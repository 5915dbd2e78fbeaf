| sys_card_read_entry: card command 5. Takes the used directory entry number `card_size` (0 the
| first), copies the first 20 data bytes of its file to `card_buffer` with every byte $FF read
| as 0, returns the entry's game id and file number and counts `card_size` on, so that repeated
| calls walk the directory. Answer $82 when there is no such entry.

        .section .at_C142B8,"ax"
at_C142B8:                                      | sys_card_read_entry
        .word   0x6100, (0xc149a6-0xc142ba)&0xffff      | bsr.w sys_card_identify
at_C142BC:
        tst.b   0xac6(%a5)                      | card_answer
        beq.s   at_C142C4
at_C142C2:
        rts
at_C142C4:
        .word   0x6100, (0xc14754-0xc142c6)&0xffff      | bsr.w sys_card_check_fat
at_C142C8:
        tst.b   0xac6(%a5)
        bne.s   at_C142C2
        movea.l 0xac8(%a5),%a4                  | card_buffer
        move.w  0xacc(%a5),%d6                  | card_size: the used entry wanted
        addq.w  #1,%d6
        movea.l 0xa04(%a5),%a0                  | card_dir_start
        move.w  0xa08(%a5),%d7                  | card_last_entry
        tst.b   0xa15(%a5)                      | card_access_mode, low byte
        bmi.w   at_C143AC
        bne.w   at_C14340

| Odd-lane mode: card bytes in the low bytes of the words.
at_C142EC:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  (%a0),%d0
        cmpi.b  #0xff,%d0
        beq.s   at_C142FE                       | free entries do not count
        subq.w  #1,%d6
        beq.s   at_C1430C
at_C142FE:
        addq.w  #8,%a0
        dbf     %d7,at_C142EC
        move.b  #0x82,0xac6(%a5)                | no such entry
        rts
at_C1430C:
        movea.l 0xa0a(%a5),%a1                  | card_fat_start
        move.w  6(%a0),%d3                      | first block
        .word   0x6100, (0xc14644-0xc14316)&0xffff      | bsr.w sys_card_block_address_odd
at_C14318:
        moveq   #19,%d7
at_C1431A:
        move.w  (%a3)+,%d0
        cmpi.b  #0xff,%d0                       | an unwritten byte reads as 0
        bne.s   at_C14324
        clr.b   %d0
at_C14324:
        move.b  %d0,(%a4)+
        dbf     %d7,at_C1431A
        move.w  2(%a0),%d0
        move.b  %d0,0xace(%a5)                  | card_game_id, high byte
        move.w  4(%a0),%d0
        move.b  %d0,0xacf(%a5)                  | low byte
        move.w  (%a0),%d0                       | file number in the low byte
        bra.w   at_C1439E

| Word mode: four bytes per entry, both lanes.
at_C14340:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  (%a0),%d0
        lsr.w   #8,%d0                          | file number
        cmpi.b  #0xff,%d0
        beq.s   at_C14354
        subq.w  #1,%d6
        beq.s   at_C14362
at_C14354:
        addq.w  #4,%a0
        dbf     %d7,at_C14340
        move.b  #0x82,0xac6(%a5)
        rts
at_C14362:
        movea.l 0xa0a(%a5),%a1
        move.w  2(%a0),%d3                      | first block in the low byte
        .word   0x6100, (0xc1466a-0xc1436c)&0xffff      | bsr.w sys_card_block_address_word
at_C1436E:
        moveq   #9,%d7
at_C14370:
        move.w  (%a3)+,%d0
        cmpi.b  #0xff,%d0
        bne.s   at_C1437A
        clr.b   %d0
at_C1437A:
        cmpi.w  #0xff00,%d0                     | high byte $FF
        bcs.s   at_C14384
        andi.w  #0x00ff,%d0
at_C14384:
        move.w  %d0,(%a4)+
        dbf     %d7,at_C14370
        move.w  2(%a0),%d0
        lsr.w   #8,%d0
        move.b  %d0,0xacf(%a5)                  | card_game_id, low byte
        move.w  (%a0),%d0
        move.b  %d0,0xace(%a5)                  | high byte
        move.w  (%a0),%d0
        lsr.w   #8,%d0                          | file number
at_C1439E:
        andi.w  #0x000f,%d0
        move.b  %d0,0xad0(%a5)                  | card_file_number
        addq.w  #1,0xacc(%a5)                   | card_size: the next call reads the next entry
        rts

| Mirrored mode: card bytes 0 and 1 in the word at +0, 2 and 3 in the word at +4.
at_C143AC:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  (%a0),%d0
        lsr.w   #8,%d0
        cmpi.b  #0xff,%d0
        beq.s   at_C143C0
        subq.w  #1,%d6
        beq.s   at_C143CE
at_C143C0:
        addq.w  #8,%a0
        dbf     %d7,at_C143AC
        move.b  #0x82,0xac6(%a5)
        rts
at_C143CE:
        movea.l 0xa0a(%a5),%a1
        move.w  4(%a0),%d3
        .word   0x6100, (0xc14692-0xc143d8)&0xffff      | bsr.w sys_card_block_address_mirror
at_C143DA:
        moveq   #9,%d7
at_C143DC:
        move.w  (%a3),%d0
        cmpi.b  #0xff,%d0
        bne.s   at_C143E6
        clr.b   %d0
at_C143E6:
        cmpi.w  #0xff00,%d0
        bcs.s   at_C143F0
        andi.w  #0x00ff,%d0
at_C143F0:
        move.w  %d0,(%a4)+
        addq.w  #4,%a3                          | the next card word
        dbf     %d7,at_C143DC
        move.w  4(%a0),%d0
        lsr.w   #8,%d0
        move.b  %d0,0xacf(%a5)
        move.w  (%a0),%d0
        move.b  %d0,0xace(%a5)
        move.w  (%a0),%d0
        lsr.w   #8,%d0
        bra.s   at_C1439E
|@ chosen C142E4 8 : the mode branches: their order and the word forms that fill the room to the first loop head
|@ chosen C142F4 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C142FE 2 : ADDQ.W rather than ADDQ.L into A0 (same length, time and effect)
|@ chosen C1431C 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C14322 2 : CLR.B rather than SF.B for the byte turned into 0
|@ chosen C1434A 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C14354 2 : ADDQ.W rather than ADDQ.L into A0 (same length, time and effect)
|@ chosen C14372 18 : the two byte tests that turn $FF into 0: their order and forms
|@ chosen C1439E 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C143B6 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C143C0 2 : ADDQ.W rather than ADDQ.L into A0 (same length, time and effect)
|@ chosen C143DE 18 : the two byte tests that turn $FF into 0: their order and forms
|@ chosen C143F2 2 : ADDQ.W rather than ADDQ.L into A3 (same length, time and effect)
|@ decode C142B8 "BSR.W $C149A6"
|@ decode C142C4 "BSR.W $C14754"
|@ decode C14314 "BSR.W $C14644"
|@ decode C1436A "BSR.W $C1466A"
|@ decode C143D6 "BSR.W $C14692"
|@ chosen C142B8 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C142C4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C14314 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1436A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C143D6 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C142F6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C14306 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1431E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1434C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1435C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C143B8 1 ignored : the unused high byte of the byte immediate word
|@ chosen C143C8 1 ignored : the unused high byte of the byte immediate word
