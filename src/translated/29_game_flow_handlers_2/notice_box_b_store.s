| The store of the second notice box as the handler, entered on the last word of the instruction
| before it, which decodes as AND.L D0,(A0)+.

        .section .at_00DE56,"ax"
at_00DE56:
        .word   0xc198                          | and.l d0,(a0)+
at_00DE58:
        move.l  #0x0000de60,(%a4)               | next: show_text_then_next_b
        rts

|@ decode 00DE56 "AND.L D0,(A0)+" 20
|@ decode 00DE58 "MOVE.L #$0000DE60,(A4)" 20
|@ path 00DE56 to exit = 56 3
