| The tail of the slot restore entered at $C124D0, two bytes into the instruction that forms the
| address of the game's total record. Nothing is known to jump here. From here the words read
| ORI.B #$48,D0 (its immediate word is the restore's MOVE.L A0,$810E(A4), which stores
| backup_game_total_record) and SBCD -(A6),-(A0) (that store's displacement), and then meet the
| restore's own last instructions: COIN_OUTPUT_1 back to rest, backup RAM locked, return.
| The word in front of $C124D0 belongs to the restore and is left to it.

        .section .at_C124D0,"ax"
at_C124D0:
        .word   0x0000, 0x2948                  | ORI.B #$48,D0
|@ words C124D0 0000 2948
|@ decode C124D0 "ORI.B #$48,D0" 8
        .word   0x810e                          | SBCD -(A6),-(A0)
|@ decode C124D4 "SBCD -(A6),-(A0)" 18
at_C124D6:
        move.b  #0xff,0x380031.l                | COIN_OUTPUT_1 at rest
        move.b  %d0,0x3a000d.l                  | BACKUP_RAM_LOCK
        rts
|@ words C124D6 13FC 00FF 0038 0031 13C0 003A 000D 4E75
|@ cycles C124D6 20
|@ cycles C124DE 16
|@ cycles C124E4 16
|@ path C124D0 to exit = 78 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C124D8 1 ignored : the unused high byte of the byte immediate word
