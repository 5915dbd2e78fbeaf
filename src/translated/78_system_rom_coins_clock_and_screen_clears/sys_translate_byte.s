| sys_translate_byte: D0.w := bcd_to_binary_table[D0.b], the table of 256 bytes that follows the
| routine in the system ROM ($00-$99 give 0-99). Only the low byte of D0 counts; bits 8-15 come
| back clear and bits 16-31 are kept.

        .section .at_C131AA,"ax"

at_C131AA:                                      | sys_translate_byte
        andi.w  #0x00ff,%d0
        move.b  4(%pc,%d0.w),%d0                | bcd_to_binary_table at $C131B4
        rts
|@ decode C131AE "MOVE.B $4(PC,D0.W),D0"
|@ chosen C131AA 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it); the lookup and the return fill the rest of the room to the table
