| sys_card_load (card command 2): copies card_size bytes of the file card_game_id/card_file_number
| into work RAM at card_buffer, following the file's block chain; and sys_card_delete (command 4):
| frees the file's directory entry and block chain and commits the allocation table. Each access
| mode has its own copy of the steps. A5 = $10F300, A6 = card base.

        .section .at_C13DFA,"ax"
at_C13DFA:                                      | sys_card_load
        .word   0x6100, (0xc149a6-0xc13dfc)&0xffff      | bsr.w sys_card_identify
at_C13DFE:
        tst.b   0xac6(%a5)                      | card_answer
        beq.s   at_C13E06
at_C13E04:
        rts
at_C13E06:
        .word   0x6100, (0xc14754-0xc13e08)&0xffff      | bsr.w sys_card_check_fat
at_C13E0A:
        tst.b   0xac6(%a5)
        bne.s   at_C13E04
        andi.b  #0x0f,0xad0(%a5)                | card_file_number: files 0-15
        tst.b   0xa15(%a5)                      | card_access_mode
        bmi.w   at_C13EB0                       | mirrored mode
        .word   0x6100, (0xc146a2-0xc13e20)&0xffff      | bsr.w sys_card_find_file
at_C13E22:
        tst.w   %d3
        beq.s   at_C13E2E
        move.b  #0x82,0xac6(%a5)                | no such file
        rts
at_C13E2E:
        movea.l 0xac8(%a5),%a4                  | card_buffer
        move.w  0xacc(%a5),%d7                  | card_size
        movea.l 0xa0a(%a5),%a1                  | card_fat_start
        tst.b   0xa15(%a5)
        bne.w   at_C13E74                       | word mode
        move.w  6(%a0),%d3                      | the first block
        .word   0x6100, (0xc14644-0xc13e48)&0xffff      | bsr.w sys_card_block_address_odd
at_C13E4A:
        moveq   #63,%d6
at_C13E4C:
        move.w  (%a3)+,%d0                      | a card byte in the low lane
        move.b  %d0,(%a4)+
        subq.w  #1,%d7
        beq.s   at_C13E6C                       | card_size reached
        dbf     %d6,at_C13E4C
        .word   0x6100, (0xc1463a-0xc13e5a)&0xffff      | bsr.w sys_card_next_block_odd
at_C13E5C:
        cmpi.b  #3,%d3
        bcs.s   at_C13E6C                       | the chain ends
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        moveq   #63,%d6
        bra.s   at_C13E4C
at_C13E6C:
        move.l  %a4,0x10fdc8.l                  | card_buffer: just past the last byte
        rts
at_C13E74:
        move.w  2(%a0),%d3
        .word   0x6100, (0xc1466a-0xc13e7a)&0xffff      | bsr.w sys_card_block_address_word
at_C13E7C:
        moveq   #31,%d6
at_C13E7E:
        move.w  (%a3)+,%d1                      | two card bytes, high byte first
        move.w  %d1,%d0
        lsr.w   #8,%d0
        move.b  %d0,(%a4)+
        subq.w  #1,%d7
        beq.s   at_C13EA8
        move.b  %d1,(%a4)+
        subq.w  #1,%d7
        beq.s   at_C13EA8
        dbf     %d6,at_C13E7E
        .word   0x6100, (0xc14654-0xc13e96)&0xffff      | bsr.w sys_card_next_block_word
at_C13E98:
        cmpi.b  #3,%d3
        bcs.s   at_C13EA8
        move.b  %d0,0x300001.l
        moveq   #31,%d6
        bra.s   at_C13E7E
at_C13EA8:
        move.l  %a4,0x10fdc8.l
        rts
at_C13EB0:
        .word   0x6100, (0xc1471c-0xc13eb2)&0xffff      | bsr.w sys_card_find_file_mirror
at_C13EB4:
        tst.w   %d3
        beq.s   at_C13EC0
        move.b  #0x82,0xac6(%a5)
        rts
at_C13EC0:
        movea.l 0xac8(%a5),%a4
at_C13EC4:
        move.w  0xacc(%a5),%d7
        movea.l 0xa0a(%a5),%a1
        move.w  4(%a0),%d3
        .word   0x6100, (0xc14692-0xc13ed2)&0xffff      | bsr.w sys_card_block_address_mirror
at_C13ED4:
        moveq   #31,%d6
at_C13ED6:
        move.w  (%a3),%d1                       | one card word per four window bytes
        addq.l  #4,%a3
        move.w  %d1,%d0
        lsr.w   #8,%d0
        move.b  %d0,(%a4)+
        subq.w  #1,%d7
        beq.s   at_C13F02
        move.b  %d1,(%a4)+
        subq.w  #1,%d7
        beq.s   at_C13F02
        dbf     %d6,at_C13ED6
        .word   0x6100, (0xc1467a-0xc13ef0)&0xffff      | bsr.w sys_card_next_block_mirror
at_C13EF2:
        cmpi.b  #3,%d3
        bcs.s   at_C13F02
        move.b  %d0,0x300001.l
        moveq   #31,%d6
        bra.s   at_C13ED6
at_C13F02:
        move.l  %a4,0x10fdc8.l
        rts
|@ decode C13DFA "BSR.W $C149A6"
|@ decode C13E06 "BSR.W $C14754"
|@ decode C13E1E "BSR.W $C146A2"
|@ decode C13E46 "BSR.W $C14644"
|@ decode C13E58 "BSR.W $C1463A"
|@ decode C13E78 "BSR.W $C1466A"
|@ decode C13E94 "BSR.W $C14654"
|@ decode C13EB0 "BSR.W $C1471C"
|@ decode C13ED0 "BSR.W $C14692"
|@ decode C13EEE "BSR.W $C1467A"
|@ chosen C13E5C 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C13E98 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C13ED8 2 : ADDQ.L rather than ADDQ.W #4 into A3 (same length, time and effect)
|@ chosen C13EF2 2 : CMPI.B rather than CMP.B # of the same length and time

        .section .at_C14220,"ax"
at_C14220:                                      | sys_card_delete
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
        andi.b  #0x40,%d0
        beq.s   at_C14234
        move.b  #0x85,0xac6(%a5)                | refused
        bra.s   at_C1423E
at_C14234:
        .word   0x6100, (0xc149a6-0xc14236)&0xffff      | bsr.w sys_card_identify
at_C14238:
        tst.b   0xac6(%a5)
        beq.s   at_C14240
at_C1423E:
        rts
at_C14240:
        .word   0x6100, (0xc14754-0xc14242)&0xffff      | bsr.w sys_card_check_fat
at_C14244:
        tst.b   0xac6(%a5)
        bne.s   at_C1423E
        tst.b   0xa15(%a5)
        bmi.w   at_C14290                       | mirrored mode
        .word   0x6100, (0xc146a2-0xc14254)&0xffff      | bsr.w sys_card_find_file
at_C14256:
        tst.w   %d3
        beq.s   at_C14262
        move.b  #0x82,0xac6(%a5)                | no such file
        rts
at_C14262:
        .word   0x6100, (0xc14e86-0xc14264)&0xffff      | bsr.w sys_card_write_unlock
at_C14266:
        movea.l 0xa0a(%a5),%a1
        tst.b   0xa15(%a5)
        bne.s   at_C14280                       | word mode
        move.w  #0xff,(%a0)                     | the entry is free
        move.w  6(%a0),%d3
        .word   0x6100, (0xc144f8-0xc1427a)&0xffff      | bsr.w sys_card_free_chain_odd
at_C1427C:
        .word   0x6000, (0xc1479a-0xc1427e)&0xffff      | bra.w to the odd-lane commit
at_C14280:
        move.w  #0xff00,(%a0)
        move.w  2(%a0),%d3
        .word   0x6100, (0xc14512-0xc1428a)&0xffff      | bsr.w sys_card_free_chain_word
at_C1428C:
        .word   0x6000, (0xc1484e-0xc1428e)&0xffff      | bra.w to the word-mode commit
at_C14290:
        .word   0x6100, (0xc1471c-0xc14292)&0xffff      | bsr.w sys_card_find_file_mirror
at_C14294:
        tst.w   %d3
        beq.s   at_C142A0
        move.b  #0x82,0xac6(%a5)
        rts
at_C142A0:
        .word   0x6100, (0xc14e86-0xc142a2)&0xffff      | bsr.w sys_card_write_unlock
at_C142A4:
        movea.l 0xa0a(%a5),%a1
        move.w  #0xff00,(%a0)
        move.w  4(%a0),%d3
        .word   0x6100, (0xc1454c-0xc142b2)&0xffff      | bsr.w sys_card_free_chain_mirror
at_C142B4:
        .word   0x6000, (0xc1490c-0xc142b6)&0xffff      | bra.w to the mirrored-mode commit
|@ decode C14234 "BSR.W $C149A6"
|@ decode C14240 "BSR.W $C14754"
|@ decode C14252 "BSR.W $C146A2"
|@ decode C14262 "BSR.W $C14E86"
|@ decode C14278 "BSR.W $C144F8"
|@ decode C1427C "BRA.W $C1479A"
|@ decode C14288 "BSR.W $C14512"
|@ decode C1428C "BRA.W $C1484E"
|@ decode C14290 "BSR.W $C1471C"
|@ decode C142A0 "BSR.W $C14E86"
|@ decode C142B0 "BSR.W $C1454C"
|@ decode C142B4 "BRA.W $C1490C"
|@ chosen C14226 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C14232 2 : the refusal's exit as BRA.S to the shared RTS (an RTS of its own is as long)

| The commit pairs of the allocation-table check ($C1479A, $C1484E, $C1490C: a watchdog kick, then
| the unlock call whose return point is the copy of table copy 1 over copy 2) are placed with the
| check; the delete branches to them and carries them in its own translation.
|@ decode C147A0 "BSR.W $C14E86"
|@ decode C14854 "BSR.W $C14E86"
|@ decode C14912 "BSR.W $C14E86"
|@ words C1479A 13C0 0030 0001
|@ words C1484E 13C0 0030 0001
|@ words C1490C 13C0 0030 0001
|@ chosen C13DFA 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13E06 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13E1E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13E46 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13E58 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13E78 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13E94 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13EB0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13ED0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13EEE 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C14234 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C14240 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C14252 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C14262 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C14278 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C14288 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C14290 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C142A0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C142B0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C13E12 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13E28 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13E5E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13E9A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13EBA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13EF4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C14228 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1422E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1425C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1429A 1 ignored : the unused high byte of the byte immediate word
