| sys_save_text_layer and sys_restore_text_layer: the card error screens draw over whatever the
| game showed and hand the screen back unchanged. The save copies the text layer ($7000-$74FF)
| word by word into text_layer_copy at A5 ($10F300-$10FCFF), keeps colours 1, 2, 17 and 18 at
| $10FD4E/$10FD52, sets the error screens' colours and clears the layer; text_layer_saved
| ($10FEBA) makes the pair nest once. Both hold message_list_lock while they use the video ports.

        .section .at_C13986,"ax"
        .set    sys_vram_clear_run, at_C13986 + (0xc13a3c - 0xc13986)

at_C13986:                                      | sys_save_text_layer
        tst.b   0xbba(%a5)                      | text_layer_saved: a copy is held already
        bne.s   at_C139E6
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        move.b  #1,0xbba(%a5)
        lea     0x3c0002.l,%a1                  | VRAM_DATA
        move.w  #1,2(%a1)                       | VRAM_MODULO
        movea.l %a5,%a0
        move.w  #0x7000,-2(%a1)                 | VRAM_ADDRESS: the text layer
        move.w  #0x04ff,%d7
at_C139AE:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  (%a1),%d0                       | reading leaves the address where it is,
        move.w  %d0,(%a1)                       | writing the word back advances it
        move.w  %d0,(%a0)+
        dbra    %d7,at_C139AE
        subq.b  #1,0xac2(%a5)
        move.l  0x400002.l,0xa4e(%a5)           | colours 1 and 2
        move.l  0x400022.l,0xa52(%a5)           | colours 17 and 18
        move.l  #0x0eee0000,0x400002.l
        move.l  #0x0e000000,0x400022.l
at_C139E6:
        bsr.w   sys_vram_clear_run
|@ decode C139E6 "BSR.W $C13A3C"
at_C139EA:
        rts

at_C139EC:                                      | sys_restore_text_layer
        tst.b   0xbba(%a5)
        beq.s   at_C13A3A
        addq.b  #1,0xac2(%a5)
        move.l  #0x0010ff00,0xabe(%a5)          | message_list_end: drop queued records
        lea     0x3c0002.l,%a1
        move.w  #1,2(%a1)
        movea.l %a5,%a0
        move.w  #0x7000,-2(%a1)
        move.w  #0x04ff,%d7
at_C13A16:
        move.b  %d0,0x300001.l
        move.w  (%a0)+,(%a1)
        dbra    %d7,at_C13A16
        move.l  0xa4e(%a5),0x400002.l
        move.l  0xa52(%a5),0x400022.l
        subq.b  #1,0xac2(%a5)
        clr.b   0xbba(%a5)
at_C13A3A:
        rts
|@ chosen C13996 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen C139A2 2 : MOVEA.L A5,A0 rather than LEA (A5),A0 (same length and time)
|@ chosen C139E6 2 : the clear's call opcode: BSR.W rather than JSR (d16,PC) (same length and time); every other form is fixed by the loop head $C139AE and the return point $C139EA
|@ chosen C139F0 2 : the early exit's BEQ.S to the routine's own RTS (the save's RTS at $C139EA is as near)
|@ chosen C139FE 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen C13A0A 2 : MOVEA.L A5,A0 rather than LEA (A5),A0 (same length and time)
|@ chosen C13A36 2 : CLR.B rather than SF.B for text_layer_saved (the room up to $C13A3C leaves no MOVE.B #0)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C13992 1 ignored : the unused high byte of the byte immediate word
