| save_game_to_backup: before the game hands control back to the system, in arcade mode, its
| save area (cart_save_area, cart_save_size bytes) goes into the current slot's save block, the
| 16 bytes $10FD84-$10FD93 of game_settings into the block's settings record, and every later
| slot that names a game but has no block yet ($FFFF) is cleared. Backup RAM is unlocked by the
| copy and stays unlocked until the closing lock write. In home mode nothing happens.
| Only the mode test is A5-relative (A5 = $108000 from the request handlers); every other
| operand is absolute, so the saved bytes are the same whatever A5 holds.

        .section .at_00AA0A,"ax"
| The mode test stands twice: entered at either one the save runs the same steps.
at_00AA0A:                                      | save_game_to_backup
        tst.b   0x7d82(%a5)                     | arcade_mode
at_00AA0E:
        tst.b   0x7d82(%a5)                     | arcade_mode
at_00AA12:
        beq.w   at_00AA72                       | home mode: leave with the lock untouched
at_00AA16:
        bsr.w   at_00AA74                       | copy_save_area_to_backup
|@ words 00AA0A 4A2D 7D82 4A2D 7D82 6700 005E 6100 005C
|@ decode 00AA0A "TST.B $7D82(A5)"
|@ decode 00AA0E "TST.B $7D82(A5)"
|@ decode 00AA12 "BEQ.W $00AA72"
|@ decode 00AA16 "BSR.W $00AA74"

| A0 := the block's settings record, $D00220 + 16 x block word; D0 keeps 16 x block word.
at_00AA1A:                                      | return point after the copy
        moveq   #0,%d0
        move.w  (%a2),%d0                       | the slot's block word
        lsl.l   #4,%d0
        lea     0xd00220.l,%a0                  | backup_game_settings
        lea     0(%a0,%d0.l),%a0                | two LEAs: the only forms that fill these 16 bytes
|@ words 00AA1A 7000 3012 E988 41F9 00D0 0220 41F0 0800
|@ decode 00AA1E "LSL.L #4,D0"
|@ decode 00AA20 "LEA $D00220.L,A0"
|@ decode 00AA26 "LEA $0(A0,D0.L),A0"

| The 16 settings bytes as four longs through A1 from $10FD84: A1 leaves at $10FD94. Twenty
| bytes leave no room for a separate absolute load of the first long and an A1 of $10FD88.
at_00AA2A:                                      | save_game_to_backup_record
        lea     0x10fd84.l,%a1                  | game_settings
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.b  0xd00108.l,%d0                  | backup_current_slot
|@ words 00AA2A 43F9 0010 FD84 20D9 20D9 20D9 20D9 1039 00D0 0108
|@ decode 00AA2A "LEA $10FD84.L,A1"
|@ decode 00AA38 "MOVE.B $D00108.L,D0"

| Slots after the current one, up to slot 7: a game number with block word $FFFF is cleared.
| A2 walks the block words from the current slot's on.
at_00AA3E:                                      | save_slot_cleanup
        addq.b  #1,%d0
        cmpi.b  #8,%d0
at_00AA44:
        bcc.s   at_00AA6C                       | past slot 7
        addq.l  #4,%a2                          | the next slot's block word (ADDQ.L chosen over .W)
        tst.w   -2(%a2)                         | its game number
        beq.s   at_00AA3E
        cmpi.w  #0xffff,(%a2)
at_00AA52:                                      | save_slot_cleanup_branch
        bne.s   at_00AA3E                       | short, as the loop's other branches must be
        clr.l   -2(%a2)                         | game number and block word := 0
        bra.s   at_00AA3E
|@ words 00AA3E 5200 0C00 0008 6426 588A 4A6A FFFE 67F0 0C52 FFFF 66EA 42AA FFFE 60E4
|@ decode 00AA3E "ADDQ.B #1,D0"
|@ decode 00AA40 "CMPI.B #$08,D0"
|@ decode 00AA44 "BCC.S $00AA6C"
|@ decode 00AA46 "ADDQ.L #4,A2"
|@ decode 00AA48 "TST.W -$2(A2)"
|@ decode 00AA4C "BEQ.S $00AA3E"
|@ decode 00AA4E "CMPI.W #$FFFF,(A2)"
|@ decode 00AA52 "BNE.S $00AA3E"
|@ decode 00AA54 "CLR.L -$2(A2)"
|@ decode 00AA58 "BRA.S $00AA3E"
| Nothing known reaches $00AA5A-$00AA6B and their contents are not known: left unplaced.

        .section .at_00AA6C,"ax"
at_00AA6C:
        move.b  %d0,0x3a000d.l                  | BACKUP_RAM_LOCK
at_00AA72:
        rts
|@ words 00AA6C 13C0 003A 000D 4E75
|@ decode 00AA6C "MOVE.B D0,$3A000D.L"

| copy_save_area_to_backup: the save area into the current slot's save block at
| $D00320 + (block word rotated right by 4), byte by byte with a watchdog kick before each.
| The end test follows each byte, so a size of 0 still copies one. Leaves backup RAM unlocked,
| A2 on the slot's block word.
at_00AA74:                                      | copy_save_area_to_backup
        moveq   #0,%d0
        move.b  0xd00108.l,%d0                  | backup_current_slot
        add.w   %d0,%d0
        add.w   %d0,%d0
at_00AA80:                                      | copy_save_area_at_table
        lea     0xd00124.l,%a2                  | backup_slot_table (LEA chosen over MOVEA.L #)
at_00AA86:                                      | copy_save_area_at_index
        lea     2(%a2,%d0.w),%a2                | the slot's block word
at_00AA8A:                                      | copy_save_area_at_unlock
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        moveq   #0,%d0
        move.w  (%a2),%d0
        ror.w   #4,%d0                          | block x $1000
        addi.l  #0xd00320,%d0                   | backup_save_blocks
        movea.l %d0,%a0
at_00AA9E:
        movea.l 0x10e.w,%a1                     | cart_save_area
|@ words 00AA74 7000 1039 00D0 0108 D040 D040 45F9 00D0 0124 45F2 0002
|@ words 00AA8A 13C0 003A 001D 7000 3012 E858 0680 00D0 0320 2040 2278 010E
|@ decode 00AA80 "LEA $D00124.L,A2"
|@ decode 00AA86 "LEA $2(A2,D0.W),A2"
|@ decode 00AA8A "MOVE.B D0,$3A001D.L"
|@ decode 00AA94 "ROR.W #4,D0"
|@ decode 00AA96 "ADDI.L #$00D00320,D0"
|@ decode 00AA9E "MOVEA.L $010E.W,A1"
| The load's address word and the MOVEQ after it, taken from $00AAA0, are a MOVEP.
|@ inside 00AAA0 00AA9E
|@ decode 00AAA0 "MOVEP.W $7000(A6),D0" 16
at_00AAA2:                                      | copy_save_area_at_size
        moveq   #0,%d0
        move.w  0x112.w,%d0                     | cart_save_size
at_00AAA8:                                      | copy_save_area_at_end
        movea.l %a1,%a3
at_00AAAA:                                      | copy_save_area_at_adda
        adda.l  %d0,%a3                         | one past the area
at_00AAAC:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.b  (%a1)+,(%a0)+
        cmpa.l  %a3,%a1
        bcs.s   at_00AAAC
        rts
|@ words 00AAA2 7000 3038 0112 2649 D7C0 13C0 0030 0001 10D9 B3CB 65F4 4E75
|@ decode 00AAA4 "MOVE.W $0112.W,D0"
|@ decode 00AAAA "ADDA.L D0,A3"
|@ decode 00AAAC "MOVE.B D0,$300001.L"
|@ decode 00AAB4 "CMPA.L A3,A1"
|@ decode 00AAB6 "BCS.S $00AAAC"
| The RTS ends at $00AABA; nothing known fills $00AABA-$00AACD before fatal_error_halt.

| Paths, from each step to where it ends.
|@ path 00AA0A t to exit = 50 4                  | home mode
|@ path 00AA0E t to exit = 38 3
|@ path 00AA0A n to exit = 54 4                  | arcade mode: the copy is called
|@ path 00AA1A to 00AA3E = 160 11
|@ path 00AA3E t to exit = 54 5                  | past slot 7: lock and return
|@ path 00AA3E n t to 00AA3E = 50 6              | the slot names no game
|@ path 00AA3E n n t to 00AA3E = 70 8            | a game with a block
|@ path 00AA3E n n n to 00AA3E = 102 10          | a game without a block: cleared
|@ path 00AA74 to 00AAAC = 156 17
|@ path 00AAA0 to 00AAAC = 38 4
|@ path 00AAAC t to 00AAAC = 44 4                | another byte
|@ path 00AAAC n to exit = 58 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00AA42 1 ignored : the unused high byte of the byte immediate word
