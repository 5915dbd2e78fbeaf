| sys_scan_slots: selects each installed slot in turn and notes the game number of the cartridge
| it shows in slot_scan_table, and the first slot whose cartridge leaves the start-up logo to the
| system in backup_selected_slot ($FF: none).
| Entered from the power-on backup set-up with A4 = $D08000, A3 = slot_scan_table ($10FD00),
| D4.W = 4 x backup_slot_count and backup RAM unlocked, which it leaves so. D6 steps through the
| table by entries of four bytes, so D6 / 4 is the slot. Changes D5 and D6.

        .section .at_C11F5A,"ax"
at_C11F5A:                                      | sys_scan_slots
        move.b  #0xff,-0x7fa8(%a4)              | backup_selected_slot: none yet
        moveq   #0,%d6
|@ words C11F5A 197C 00FF 8058 7C00
|@ decode C11F5A "MOVE.B #$FF,-$7FA8(A4)"
|@ cycles C11F5A 16
|@ cycles C11F60 4
at_C11F62:                                      | next slot
        move.w  %d6,%d5
        lsr.w   #2,%d5                          | the slot number
        move.b  %d5,-0x7ef8(%a4)                | backup_current_slot
        move.b  %d5,0x380021.l                  | SLOT_SELECT
| Nothing is known of these four bytes but that the code runs through them to the header read
| at $C11F74; two NOPs give the newly selected slot time before its header is read.
        nop
        nop
|@ words C11F62 3A06 E44D 1945 8108 13C5 0038 0021 4E71 4E71
|@ chosen C11F70 4 : two NOPs where only the time through them is known
|@ decode C11F64 "LSR.W #2,D5"
|@ decode C11F66 "MOVE.B D5,-$7EF8(A4)"
|@ decode C11F6A "MOVE.B D5,$380021.L"
|@ cycles C11F62 4
|@ cycles C11F64 10
|@ cycles C11F66 12
|@ cycles C11F6A 16
|@ cycles C11F70 4
|@ cycles C11F72 4
at_C11F74:                                      | the header of the slot in D6 (D5 = its number)
        move.w  0x108.w,0(%a3,%d6.w)            | cart_game_id
        tst.b   0x114.w                         | cart_logo_mode: 0, the system's own logo
| A word branch: the bytes up to sys_select_cartridge_slot at $C11F94 leave room for it.
        bne.w   at_C11F8C
        tst.b   -0x7fa8(%a4)                    | backup_selected_slot: only the first such slot
        bpl.s   at_C11F8C
        move.b  %d5,-0x7fa8(%a4)
|@ words C11F74 37B8 0108 6000 4A38 0114 6600 000C 4A2C 8058 6A04 1945 8058
|@ decode C11F74 "MOVE.W $0108.W,$0(A3,D6.W)"
|@ decode C11F7A "TST.B $0114.W"
|@ decode C11F82 "TST.B -$7FA8(A4)"
|@ decode C11F86 "BPL.S $C11F8C"
|@ decode C11F88 "MOVE.B D5,-$7FA8(A4)"
|@ cycles C11F74 22
|@ cycles C11F7A 12
|@ cycles C11F7E 10 t
|@ cycles C11F7E 12 n
|@ cycles C11F82 12
|@ cycles C11F86 10 t
|@ cycles C11F86 8 n
|@ cycles C11F88 12
at_C11F8C:
        addq.w  #4,%d6
        cmp.b   %d4,%d6                         | past the installed slots?
        bne.s   at_C11F62
        rts
|@ words C11F8C 5846 BC04 66D0 4E75
|@ decode C11F8E "CMP.B D4,D6"
|@ cycles C11F8C 4
|@ cycles C11F8E 4
|@ cycles C11F90 10 t
|@ cycles C11F90 8 n
|@ cycles C11F92 16

| One slot: selected, then its header read; the three ways through the logo test.
|@ path C11F5A to C11F62 = 20 2
|@ path C11F62 to C11F74 = 50 6
|@ path C11F74 t t to C11F62 = 62 6              | the logo is the game's own
|@ path C11F74 n t t to C11F62 = 86 8            | the system's logo, a slot already chosen
|@ path C11F74 n n t to C11F62 = 96 9            | the system's logo, the first such slot
|@ path C11F74 t n to exit = 76 7                | the last slot
|@ path C11F62 t t to C11F62 = 112 12
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C11F5C 1 ignored : the unused high byte of the byte immediate word
