| sys_vram_clear_run: fills the text layer ($7000-$74FF) with the blank tile word $0020 and empties
| the message list, under message_list_lock so that the vertical-blank service keeps off the
| video ports meanwhile. Leaves VRAM_ADDRESS at $7500, VRAM_MODULO 1, D0.w = $0020, D7.w = $FFFF.

        .section .at_C13A3C,"ax"

at_C13A3C:                                      | sys_vram_clear_run
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        move.l  #0x0010ff00,0xabe(%a5)          | message_list_end: drop queued records
        lea     0x3c0002.l,%a1                  | VRAM_DATA
        move.w  #1,2(%a1)                       | VRAM_MODULO
        move.w  #0x0020,%d0                     | the blank tile, palette 0
        move.w  #0x7000,-2(%a1)                 | VRAM_ADDRESS
        move.w  #0x04ff,%d7
at_C13A62:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  %d0,(%a1)
        dbra    %d7,at_C13A62
        subq.b  #1,0xac2(%a5)
        rts
|@ chosen C13A48 2 : LEA abs.L rather than MOVEA.L #imm (same length and time); the loop head $C13A62 and the next routine at $C13A74 fix every other form
