| sys_backup_ram_lock: the lock that every backup-RAM routine of the coin and credit service
| leaves through. While backup_lock_hold is set (a return handler is saving or restoring a
| game), the interrupt's bookkeeping must not lock backup RAM under the copy, so nothing is
| written at all.

        .section .at_C121C6,"ax"
at_C121C6:                                      | sys_backup_ram_lock
        tst.b   0xbbf(%a5)                      | backup_lock_hold
| A word branch to the RTS: it fills the bytes up to the next routine exactly.
        bne.w   at_C121D4
        move.b  %d0,0x3a000d.l                  | BACKUP_RAM_LOCK
at_C121D4:
        rts
|@ words C121C6 4A2D 0BBF 6600 0008 13C0 003A 000D 4E75
|@ decode C121C6 "TST.B $BBF(A5)"
|@ decode C121CA "BNE.W $C121D4"
|@ decode C121CE "MOVE.B D0,$3A000D.L"
|@ cycles C121C6 12
|@ cycles C121CA 10 t
|@ cycles C121CA 12 n
|@ cycles C121CE 16
|@ cycles C121D4 16

|@ path C121C6 n to exit = 56 4                | backup RAM locked
|@ path C121C6 t to exit = 38 3                | held open: no write
