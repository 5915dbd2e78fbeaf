| sys_card_save: card command 3. Writes `card_size` bytes from `card_buffer` to the card as file
| `card_file_number` of game `card_game_id`. Blocks are taken one at a time from allocation-table
| copy 1 and filled as they are taken; the directory entry is written only once the data is all
| on the card, and a file that already exists keeps its entry, which is switched to the new chain
| after the old one is freed. The commit (copy 2 and checksums from copy 1) comes last; when the
| card runs out of blocks copy 1 is restored from copy 2 and the answer is $84.
| Registers: A4 source, A3 window address in the block, D7 bytes or words left, D6 units left in
| the block, D3 the new block, D5 the block before it, A0 the free directory entry, A1 copy 1.

        .section .at_C13F0A,"ax"
at_C13F0A:                                      | sys_card_save
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
        andi.b  #0x40,%d0                       | card write refused
        beq.s   at_C13F1E
        move.b  #0x85,0xac6(%a5)                | card_answer
        rts
at_C13F1E:
        .word   0x6100, (0xc149a6-0xc13f20)&0xffff      | bsr.w sys_card_identify
at_C13F22:
        tst.b   0xac6(%a5)
        beq.s   at_C13F2A
at_C13F28:
        rts
at_C13F2A:
        .word   0x6100, (0xc14754-0xc13f2c)&0xffff      | bsr.w sys_card_check_fat
at_C13F2E:
        tst.b   0xac6(%a5)
        bne.s   at_C13F28
        andi.b  #0x0f,0xad0(%a5)                | card_file_number: files 0-15
        .word   0x6100, (0xc14e86-0xc13f3c)&0xffff      | bsr.w sys_card_write_unlock
at_C13F3E:
        movea.l 0xa0a(%a5),%a1                  | card_fat_start
        movea.l 0xa04(%a5),%a0                  | card_dir_start
        move.w  0xa08(%a5),%d7                  | card_last_entry
        tst.b   0xa15(%a5)                      | card_access_mode, low byte
        bmi.w   at_C14104
        bne.w   at_C13FF8

| Odd-lane mode: table entry n is the word at copy 1 + 2n, D3 and D5 hold 2n.
        .word   0x6100, (0xc1460c-0xc13f58)&0xffff      | bsr.w sys_card_find_free_entry_odd
at_C13F5A:
        tst.b   %d0
        beq.s   at_C13F66
at_C13F5E:
        move.b  #0x84,0xac6(%a5)                | card full
        rts
at_C13F66:
        .word   0x6100, (0xc14588-0xc13f68)&0xffff      | bsr.w sys_card_find_free_block_odd
at_C13F6A:
        tst.b   %d0
        bne.s   at_C13F5E
        move.w  %d3,%d5
        move.w  #1,0(%a1,%d3.w)                 | first block: end of chain for now
        lsr.w   #1,%d3
        move.w  %d3,6(%a0)                      | the entry's first block
        .word   0x6100, (0xc14644-0xc13f7e)&0xffff      | bsr.w sys_card_block_address_odd
at_C13F80:
        moveq   #63,%d6
        movea.l 0xac8(%a5),%a4                  | card_buffer
        move.w  0xacc(%a5),%d7                  | card_size: bytes
at_C13F8A:
        move.b  (%a4)+,%d0
        move.w  %d0,(%a3)+
        subq.w  #1,%d7
        beq.s   at_C13FC2                       | all data written
        dbf     %d6,at_C13F8A
        .word   0x6100, (0xc14588-0xc13f98)&0xffff      | bsr.w sys_card_find_free_block_odd
at_C13F9A:
        tst.b   %d0
        beq.s   at_C13FA4
        .word   0x4eba, (0xc147ce-0xc13fa0)&0xffff      | jsr sys_card_restore_fat_odd(%pc)
at_C13FA2:
        bra.s   at_C13F5E
at_C13FA4:
        move.w  #1,0(%a1,%d3.w)                 | the new block ends the chain
        lsr.w   #1,%d3
        move.w  %d3,0(%a1,%d5.w)                | the block before it names it
        move.w  %d3,%d5
        add.w   %d5,%d5
        .word   0x6100, (0xc14644-0xc13fb6)&0xffff      | bsr.w sys_card_block_address_odd
at_C13FB8:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        moveq   #63,%d6
        bra.s   at_C13F8A
at_C13FC2:
        movea.l %a0,%a4                         | the entry taken for the file
        .word   0x6100, (0xc146a2-0xc13fc6)&0xffff      | bsr.w sys_card_find_file
at_C13FC8:
        tst.w   %d3
        beq.s   at_C13FE6                       | the file exists already
        move.b  0xace(%a5),%d0                  | card_game_id, high byte
        move.w  %d0,2(%a4)
        move.b  0xacf(%a5),%d0                  | low byte
        move.w  %d0,4(%a4)
at_C13FDC:
        move.b  0xad0(%a5),%d0                  | the file number last: the entry is now in use
        move.w  %d0,(%a4)
        .word   0x6000, (0xc1479a-0xc13fe4)&0xffff      | bra.w the odd-lane commit
at_C13FE6:
        move.w  6(%a0),%d3                      | the old chain
        .word   0x6100, (0xc144f8-0xc13fec)&0xffff      | bsr.w sys_card_free_chain_odd
at_C13FEE:
        move.w  6(%a4),6(%a0)                   | the old entry takes the new chain
        .word   0x6000, (0xc1479a-0xc13ff6)&0xffff      | bra.w the odd-lane commit

| Word mode: table entry n is byte n of copy 1, reached through the word that holds it.
at_C13FF8:
        .word   0x6100, (0xc1461a-0xc13ffa)&0xffff      | bsr.w sys_card_find_free_entry_word
at_C13FFC:
        tst.b   %d0
        bne.w   at_C13F5E
        .word   0x6100, (0xc145a8-0xc14004)&0xffff      | bsr.w sys_card_find_free_block_word
at_C14006:
        tst.b   %d0
        bne.w   at_C13F5E
        move.w  2(%a0),%d0
        move.b  %d3,%d0
        move.w  %d0,2(%a0)                      | the entry's first block
        move.w  %d3,%d5
        btst    #0,%d3
        bne.s   at_C14030
        move.w  0(%a1,%d3.w),%d0                | even block: the high byte
        andi.w  #0x00ff,%d0
        ori.w   #0x0100,%d0
        move.w  %d0,0(%a1,%d3.w)
        bra.s   at_C1403C
at_C14030:
        move.w  -1(%a1,%d3.w),%d0               | odd block: the low byte
        move.b  #1,%d0
        move.w  %d0,-1(%a1,%d3.w)
at_C1403C:
        .word   0x6100, (0xc1466a-0xc1403e)&0xffff      | bsr.w sys_card_block_address_word
at_C14040:
        moveq   #31,%d6
        movea.l 0xac8(%a5),%a4
        move.w  0xacc(%a5),%d7
        addq.w  #1,%d7
        lsr.w   #1,%d7                          | words: an odd size takes the byte after it
at_C1404E:
        move.w  (%a4)+,(%a3)+
        subq.w  #1,%d7
        beq.s   at_C140C0
        dbf     %d6,at_C1404E
        .word   0x6100, (0xc145a8-0xc1405a)&0xffff      | bsr.w sys_card_find_free_block_word
at_C1405C:
        tst.b   %d0
        beq.s   at_C14068
        .word   0x4eba, (0xc14886-0xc14062)&0xffff      | jsr sys_card_restore_fat_word(%pc)
at_C14064:
        bra.w   at_C13F5E
at_C14068:
        btst    #0,%d3
        bne.w   at_C14094
        move.w  0(%a1,%d3.w),%d0                | new block even: its high byte := 1
        ori.w   #0x0100,%d0
        move.w  %d0,0(%a1,%d3.w)
        btst    #0,%d5
        bne.w   at_C140A6
at_C14084:
        move.w  %d3,%d1                         | block before it even: the high byte
        lsl.w   #8,%d1
        move.w  0(%a1,%d5.w),%d0
        move.b  %d0,%d1
        move.w  %d1,0(%a1,%d5.w)
        bra.s   at_C140B0
at_C14094:
        move.w  -1(%a1,%d3.w),%d0               | new block odd: its low byte := 1
        move.b  #1,%d0
        move.w  %d0,-1(%a1,%d3.w)
        btst    #0,%d5
        beq.s   at_C14084
at_C140A6:
        move.w  -1(%a1,%d5.w),%d0               | block before it odd: the low byte
        move.b  %d3,%d0
        move.w  %d0,-1(%a1,%d5.w)
at_C140B0:
        move.w  %d3,%d5
        .word   0x6100, (0xc1466a-0xc140b4)&0xffff      | bsr.w sys_card_block_address_word
at_C140B6:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        moveq   #31,%d6
        bra.s   at_C1404E
at_C140C0:
        movea.l %a0,%a4
        .word   0x6100, (0xc146a2-0xc140c4)&0xffff      | bsr.w sys_card_find_file
at_C140C6:
        tst.w   %d3
        beq.s   at_C140EA
        move.b  0xad0(%a5),%d0                  | file number high, game id high byte low
        lsl.w   #8,%d0
        move.b  0xace(%a5),%d0
        move.w  %d0,(%a4)
        move.b  0xacf(%a5),%d0                  | game id low byte high, first block kept
        lsl.w   #8,%d0
        move.w  2(%a4),%d1
        move.b  %d1,%d0
        move.w  %d0,2(%a4)
        .word   0x6000, (0xc1484e-0xc140e8)&0xffff      | bra.w the word-mode commit
at_C140EA:
        move.w  2(%a0),%d3
        .word   0x6100, (0xc14512-0xc140f0)&0xffff      | bsr.w sys_card_free_chain_word
at_C140F2:
        move.w  2(%a0),%d0
        move.w  2(%a4),%d1
        move.b  %d1,%d0                         | the new first block into the old entry
        move.w  %d0,2(%a0)
        .word   0x6000, (0xc1484e-0xc14102)&0xffff      | bra.w the word-mode commit

| Mirrored mode: entries 2j and 2j + 1 are the high and low byte of the word at copy 1 + 4j,
| reached as the word at copy 1 + 2n.
at_C14104:
        .word   0x6100, (0xc1462a-0xc14106)&0xffff      | bsr.w sys_card_find_free_entry_mirror
at_C14108:
        tst.b   %d0
        bne.w   at_C13F5E
        .word   0x6100, (0xc145d8-0xc14110)&0xffff      | bsr.w sys_card_find_free_block_mirror
at_C14112:
        tst.b   %d0
        bne.w   at_C13F5E
        move.w  4(%a0),%d0
        move.b  %d3,%d0
        move.w  %d0,4(%a0)                      | the entry's first block
        move.w  %d3,%d5
        add.w   %d3,%d3
        btst    #1,%d3
        bne.s   at_C1413E
        move.w  0(%a1,%d3.w),%d0                | even block: the high byte
        andi.w  #0x00ff,%d0
        ori.w   #0x0100,%d0
        move.w  %d0,0(%a1,%d3.w)
        bra.s   at_C1414A
at_C1413E:
        move.w  0(%a1,%d3.w),%d0                | odd block: the low byte of the mirror word
        move.b  #1,%d0
        move.w  %d0,0(%a1,%d3.w)
at_C1414A:
        lsr.w   #1,%d3
        .word   0x6100, (0xc14692-0xc1414e)&0xffff      | bsr.w sys_card_block_address_mirror
at_C14150:
        moveq   #31,%d6
        movea.l 0xac8(%a5),%a4
        move.w  0xacc(%a5),%d7
        addq.w  #1,%d7
        lsr.w   #1,%d7
at_C1415E:
        move.w  (%a4)+,(%a3)
        addq.w  #4,%a3                          | the next card word
        subq.w  #1,%d7
        beq.s   at_C141DC
        dbf     %d6,at_C1415E
        .word   0x6100, (0xc145d8-0xc1416c)&0xffff      | bsr.w sys_card_find_free_block_mirror
at_C1416E:
        tst.b   %d0
        beq.s   at_C1417A
        .word   0x4eba, (0xc1494e-0xc14174)&0xffff      | jsr sys_card_restore_fat_mirror(%pc)
at_C14176:
        bra.w   at_C13F5E
at_C1417A:
        add.w   %d3,%d3
        add.w   %d5,%d5
        btst    #1,%d3
        bne.w   at_C141AA
        move.w  0(%a1,%d3.w),%d0                | new block even: its high byte := 1
        ori.w   #0x0100,%d0
        move.w  %d0,0(%a1,%d3.w)
        btst    #1,%d5
        bne.w   at_C141BC
at_C1419A:
        move.w  %d3,%d1                         | block before it even: the high byte
        lsl.w   #7,%d1
        move.w  0(%a1,%d5.w),%d0
        move.b  %d0,%d1
        move.w  %d1,0(%a1,%d5.w)
        bra.s   at_C141CA
at_C141AA:
        move.w  0(%a1,%d3.w),%d0                | new block odd: its low byte := 1
        move.b  #1,%d0
        move.w  %d0,0(%a1,%d3.w)
        btst    #1,%d5
        beq.s   at_C1419A
at_C141BC:
        move.w  0(%a1,%d5.w),%d0                | block before it odd: the low byte
        move.w  %d3,%d1
        lsr.w   #1,%d1
        move.b  %d1,%d0
        move.w  %d0,0(%a1,%d5.w)
at_C141CA:
        lsr.w   #1,%d3
        move.w  %d3,%d5
        .word   0x6100, (0xc14692-0xc141d0)&0xffff      | bsr.w sys_card_block_address_mirror
at_C141D2:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        moveq   #31,%d6
        bra.s   at_C1415E
at_C141DC:
        movea.l %a0,%a4
        .word   0x6100, (0xc1471c-0xc141e0)&0xffff      | bsr.w sys_card_find_file_mirror
at_C141E2:
        tst.w   %d3
        beq.s   at_C14206
        move.b  0xad0(%a5),%d0
        lsl.w   #8,%d0
        move.b  0xace(%a5),%d0
at_C141F0:
        move.w  %d0,(%a4)
        move.b  0xacf(%a5),%d0
        lsl.w   #8,%d0
        move.w  4(%a4),%d1
        move.b  %d1,%d0
        move.w  %d0,4(%a4)
        .word   0x6000, (0xc1490c-0xc14204)&0xffff      | bra.w the mirrored-mode commit
at_C14206:
        move.w  4(%a0),%d3
        .word   0x6100, (0xc1454c-0xc1420c)&0xffff      | bsr.w sys_card_free_chain_mirror
at_C1420E:
        move.w  4(%a0),%d0
        move.w  4(%a4),%d1
        move.b  %d1,%d0
        move.w  %d0,4(%a0)
        .word   0x6000, (0xc1490c-0xc1421e)&0xffff      | bra.w the mirrored-mode commit
|@ chosen C13F10 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C13F1C 2 : the refusal's RTS of its own (BRA.S to the RTS at $C13F28 is as long)
|@ chosen C13F4E 8 : the mode branches: their order
|@ chosen C13FB2 2 : the doubling as ADD.W D5,D5 (LSL.W #1 is as long)
|@ chosen C1401C 32 : the two arms that set the entry's byte: their order, with ANDI.W/ORI.W against AND.W #/OR.W #
|@ chosen C1406C 24 : the new block's entry set by OR $0100 over its free (zero) byte with word branches; ANDI.W #$FF then ORI.W with short branches is as long and leaves the same word
|@ chosen C14086 2 : LSL.W rather than ASL.W (the same result for a block number)
|@ chosen C14092 20 : the odd-byte arm placed after the even link, with the short branches between them (other arrangements fill the same room)
|@ chosen C140CE 2 : LSL.W rather than ASL.W (the same result for a block number)
|@ chosen C140DA 2 : LSL.W rather than ASL.W (the same result for a block number)
|@ chosen C14124 2 : the doubling as ADD.W D3,D3 (LSL.W #1 is as long)
|@ chosen C1412A 32 : the two arms that set the entry's byte: their order, with ANDI.W/ORI.W against AND.W #/OR.W #
|@ chosen C14160 2 : ADDQ.W rather than ADDQ.L #4 into A3 (same length, time and effect)
|@ chosen C1417A 4 : the two doublings as ADD.W (LSL.W #1 is as long)
|@ chosen C14182 24 : the new block's entry set by OR $0100 over its free (zero) byte with word branches; ANDI.W #$FF then ORI.W with short branches is as long and leaves the same word
|@ chosen C1419C 2 : LSL.W rather than ASL.W (the same result for a block number)
|@ chosen C141A8 20 : the odd-byte arm placed after the even link, with the short branches between them (other arrangements fill the same room)
|@ chosen C141EA 2 : LSL.W rather than ASL.W (the same result for a block number)
|@ chosen C141F6 2 : LSL.W rather than ASL.W (the same result for a block number)
|@ decode C13F1E "BSR.W $C149A6"
|@ decode C13F2A "BSR.W $C14754"
|@ decode C13F3A "BSR.W $C14E86"
|@ decode C13F56 "BSR.W $C1460C"
|@ decode C13F66 "BSR.W $C14588"
|@ decode C13F7C "BSR.W $C14644"
|@ decode C13F96 "BSR.W $C14588"
|@ decode C13FB4 "BSR.W $C14644"
|@ decode C13FC4 "BSR.W $C146A2"
|@ decode C13FE2 "BRA.W $C1479A"
|@ decode C13FEA "BSR.W $C144F8"
|@ decode C13FF4 "BRA.W $C1479A"
|@ decode C13FF8 "BSR.W $C1461A"
|@ decode C14002 "BSR.W $C145A8"
|@ decode C1403C "BSR.W $C1466A"
|@ decode C14058 "BSR.W $C145A8"
|@ decode C140B2 "BSR.W $C1466A"
|@ decode C140C2 "BSR.W $C146A2"
|@ decode C140E6 "BRA.W $C1484E"
|@ decode C140EE "BSR.W $C14512"
|@ decode C14100 "BRA.W $C1484E"
|@ decode C14104 "BSR.W $C1462A"
|@ decode C1410E "BSR.W $C145D8"
|@ decode C1414C "BSR.W $C14692"
|@ decode C1416A "BSR.W $C145D8"
|@ decode C141CE "BSR.W $C14692"
|@ decode C141DE "BSR.W $C1471C"
|@ decode C14202 "BRA.W $C1490C"
|@ decode C1420A "BSR.W $C1454C"
|@ decode C1421C "BRA.W $C1490C"

| The commit pairs of the table check ($C1479A, $C1484E, $C1490C: a watchdog kick and the unlock
| call returning into the copy of table copy 1 onto copy 2) are placed with the load and delete;
| the save branches to them and carries them in its own translation, since they are no entries.
|@ words C1479A 13C0 0030 0001
|@ decode C147A0 "BSR.W $C14E86"
|@ words C1484E 13C0 0030 0001
|@ decode C14854 "BSR.W $C14E86"
|@ words C1490C 13C0 0030 0001
|@ decode C14912 "BSR.W $C14E86"
|@ chosen C13F1E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13F2A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13F3A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13F56 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13F66 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13F7C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13F96 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13FB4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13FC4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13FEA 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13FF8 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C14002 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1403C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C14058 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C140B2 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C140C2 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C140EE 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C14104 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1410E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1414C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1416A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C141CE 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C141DE 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1420A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C13F12 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13F18 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13F36 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13F60 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1401A 1 ignored : the unused high byte of the bit number word
|@ chosen C1406A 1 ignored : the unused high byte of the bit number word
|@ chosen C14128 1 ignored : the unused high byte of the bit number word
|@ chosen C14180 1 ignored : the unused high byte of the bit number word
