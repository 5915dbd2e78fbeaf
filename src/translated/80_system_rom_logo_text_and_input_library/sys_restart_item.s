| sys_restart_item: a test-menu item that leaves the test mode through the cold start. While
| setting switch 1 is on (DIP_SWITCHES bit 0 reads 0) it first shows a message and waits, without
| frame waits, until the switch is turned off. A5 = $10F300.

        .section .at_C196A8,"ax"

at_C196A8:                                      | sys_restart_item
        move.b  0x300001.l,%d0                  | DIP_SWITCHES, active low
        andi.b  #1,%d0                          | switch 1
        bne.w   restart                         | off: restart at once
        .word   0x4eba, (0xc13a3c-0xc196b8)&0xffff      | jsr sys_vram_clear_run(pc)
|@ decode C196B6 "JSR -$5C7C(PC)" 18            | $C13A3C
at_C196BA:
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c196e2,(%a0)+              | the message asking to turn switch 1 off
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
at_C196D0:
        move.b  0x300001.l,%d0
        andi.b  #1,%d0
        beq.s   at_C196D0                       | the vertical blank keeps the watchdog kicked
restart:
        jmp     0xc11002.l                      | sys_cold_start
|@ decode C196B2 "BNE.W $C196DC"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C196B0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C196D8 1 ignored : the unused high byte of the byte immediate word
