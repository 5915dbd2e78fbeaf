| Credits taken at a start, play counters and play time, kept in backup RAM (A4 = $D08000).
|
| Each counted start adds 1 to the +4 long of five play records and to the current hour's long
| of the hour table; the +8 long counts starts by a player whose previous state byte was set.
| A credit is taken only while bit 6 of the switches reads 1; an empty purse stays at 0.

        .section .at_C12912,"ax"
at_C12912:                                      | sys_take_start_credits
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        lea     0xd08000.l,%a4
        lea     0xaba(%a5),%a1                  | player_state_previous
        move.b  0xab4(%a5),%d0                  | players_starting
        bsr.w   at_C12934                       | player 1
        bsr.w   at_C12934                       | player 2
        .word   0x6100, (0xc121c6-0xc12930)&0xffff     | bsr.w sys_backup_ram_lock
        rts
|@ words C12912 13C0 003A 001D 49F9 00D0 8000 43ED 0ABA 102D 0AB4 6100 000C 6100 0008 6100 F896 4E75
|@ chosen C12918 2 : LEA abs.L rather than MOVEA.L #imm (same length and time); every other form is fixed by the return point $C1292A
|@ chosen C12926 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1292A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1292E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ decode C1292E "BSR.W $C121C6"

at_C12934:                                      | sys_take_player_start_credit
        move.b  (%a1)+,%d2                      | the player's previous state byte
        ror.b   #1,%d0                          | this player's start bit into the carry
        bcc.s   at_C12996                       | not starting
        moveq   #1,%d4                          | one credit
|@ words C12934 1419 E218 645C 7801

at_C1293C:                                      | sys_count_player_start
        move.b  0x300001.l,%d5                  | DIP_SWITCHES
        andi.b  #0x40,%d5                       | bit 6: credits are taken
        beq.s   at_C12958
        move.b  -0x7fcc(%a4),%d3                | backup_credits
        sub.b   %d5,%d5                         | clears X for the decimal subtraction
        sbcd    %d4,%d3
        bcc.s   at_C12954
        moveq   #0,%d3                          | not enough credits: the purse stays empty
at_C12954:
        move.b  %d3,-0x7fcc(%a4)
|@ words C1293C 1A39 0030 0001 0205 0040 6710 162C 8034 9A05 8704 6402 7600 1943 8034
|@ chosen C12942 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it); the step at $C12958 fixes every other form
at_C12958:
        movea.l -0x7ef6(%a4),%a2                | play_record_ptr_1
        bsr.w   at_C129C6
at_C12960:
        movea.l -0x7ef2(%a4),%a2                | play_record_ptr_2
        bsr.w   at_C129C6
at_C12968:
        movea.l -0x7e5c(%a4),%a2                | play_record_ptr_3
        bsr.w   at_C129C6
at_C12970:
        movea.l -0x7eee(%a4),%a2                | day_record_ptr
        lea     0x240(%a2),%a2                  | the day's play record
        bsr.w   at_C129C6
at_C1297C:
        movea.l -0x7eea(%a4),%a2                | month_record_ptr
        lea     0xc0(%a2),%a2                   | the month's play record
        bsr.w   at_C129C6
at_C12988:
        movea.l -0x7e58(%a4),%a2                | hour_table_ptr
        moveq   #0,%d4
        move.b  -0x7fa6(%a4),%d4                | operating_clock: hours x 4
        addq.l  #1,0(%a2,%d4.w)
at_C12996:
        addq.l  #4,%a0
        rts
|@ words C12958 246C 810A 6100 0068 246C 810E 6100 0060 246C 81A4 6100 0058
|@ words C12970 246C 8112 45EA 0240 6100 004C 246C 8116 45EA 00C0 6100 0040
|@ words C12988 246C 81A8 7800 182C 805A 52B2 4000 5888 4E75
|@ chosen C1295C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C12964 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1296C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C12974 2 : the record offset as LEA 576(A2),A2 (ADDA.W #576,A2 is as long)
|@ chosen C12978 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C12980 2 : the record offset as LEA 192(A2),A2 (ADDA.W #192,A2 is as long)
|@ chosen C12984 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C12996 2 : ADDQ.L rather than ADDQ.W into A0 (both change the whole register; same length)

at_C1299A:                                      | sys_take_requested_credits
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        lea     0xd08000.l,%a4
        lea     0xaba(%a5),%a1                  | player_state_previous
        lea     0xab0(%a5),%a3                  | credit_request
        bsr.w   at_C129BC                       | player 1
        bsr.w   at_C129BC                       | player 2
        .word   0x6100, (0xc121c6-0xc129b8)&0xffff     | bsr.w sys_backup_ram_lock
|@ decode C129B6 "BSR.W $C121C6"
        rts
|@ words C1299A 13C0 003A 001D 49F9 00D0 8000 43ED 0ABA 47ED 0AB0 6100 000C 6100 0008 6100 F80E 4E75
|@ chosen C129A0 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen C129AE 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C129B2 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C129B6 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

at_C129BC:                                      | sys_take_player_requested_credit
        move.b  (%a1)+,%d2
        move.b  (%a3)+,%d4                      | credits asked for this player
        beq.s   at_C12996                       | none: neither charged nor counted
        bra.w   at_C1293C
|@ words C129BC 1419 181B 67D4 6000 FF78

at_C129C6:                                      | sys_count_play_record
        addq.l  #1,4(%a2)                       | starts
        tst.b   %d2
        beq.s   at_C129D2
        addq.l  #1,8(%a2)                       | starts by a player already in play
at_C129D2:
        rts
|@ words C129C6 52AA 0004 4A02 6704 52AA 0008 4E75
|@ chosen C129CA 4 : the state test: TST.B D2 with BEQ.S over the second count (nothing stated follows the RTS, so CMPI.B #0 or a word branch would fit as well)

        .section .at_C12BE6,"ax"
at_C12BE6:                                      | sys_store_backup_d00048
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        lea     0xd08000.l,%a4
        lea     0x10f300.l,%a5
        cmpi.b  #1,0xaba(%a5)                   | player 1 was in play
        beq.s   at_C12C08
        cmpi.b  #1,0xabb(%a5)                   | player 2 was in play
        bne.s   at_C12C18
at_C12C08:
        subq.b  #1,-0x7fb4(%a4)                 | play_second_frames
        bpl.s   at_C12C18
        move.b  #59,-0x7fb4(%a4)
        addq.l  #1,-0x7fb8(%a4)                 | play_seconds
at_C12C18:
        move.l  0xab6(%a5),0xaba(%a5)           | player_state_previous := this frame's states
        .word   0x6100, (0xc121c6-0xc12c20)&0xffff     | bsr.w sys_backup_ram_lock
|@ decode C12C1E "BSR.W $C121C6"
        rts
|@ words C12BE6 13C0 003A 001D 49F9 00D0 8000 4BF9 0010 F300 0C2D 0001 0ABA 6708 0C2D 0001 0ABB
|@ words C12C06 6610 532C 804C 6A0A 197C 003B 804C 52AC 8048 2B6D 0AB6 0ABA 6100 F5A6 4E75
|@ chosen C12BEC 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen C12BF2 2 : LEA abs.L rather than MOVEA.L #imm (same length and time); the named compares, the return point $C12C22 and the next routine at $C12C24 fix every other form
|@ chosen C12C1E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

at_C12C24:                                      | sys_add_play_time
        lea     0xd08000.l,%a4
at_C12C2A:
        move.b  #1,0xbbf(%a5)                   | backup_keep_unlocked
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        move.l  -0x7fb8(%a4),%d0                | play_seconds
        movea.l -0x7ef6(%a4),%a2                | play_record_ptr_1
        add.l   %d0,12(%a2)
        movea.l -0x7ef2(%a4),%a2                | play_record_ptr_2
        add.l   %d0,12(%a2)
        movea.l -0x7e5c(%a4),%a2                | play_record_ptr_3
        add.l   %d0,12(%a2)
        movea.l -0x7eee(%a4),%a2                | day_record_ptr
at_C12C56:
        add.l   %d0,0x24c(%a2)                  | the day's play record
        movea.l -0x7eea(%a4),%a2                | month_record_ptr
        add.l   %d0,0xcc(%a2)                   | the month's play record
        clr.l   -0x7fb8(%a4)
        move.b  #59,-0x7fb4(%a4)                | play_second_frames
        clr.b   0xbbf(%a5)
        move.b  %d0,0x3a000d.l                  | BACKUP_RAM_LOCK
        rts
|@ words C12C24 49F9 00D0 8000 1B7C 0001 0BBF 13C0 003A 001D 202C 8048
|@ words C12C3A 246C 810A D1AA 000C 246C 810E D1AA 000C 246C 81A4 D1AA 000C 246C 8112
|@ words C12C56 D1AA 024C 246C 8116 D1AA 00CC 42AC 8048 197C 003B 804C 422D 0BBF 13C0 003A 000D 4E75
|@ chosen C12C24 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen C12C6C 2 : CLR.B rather than SF.B for backup_keep_unlocked; the entry $C12C56 and the next routine at $C12C78 fix every other form
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C12944 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12BFA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12C02 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12C10 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12C2C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12C68 1 ignored : the unused high byte of the byte immediate word
