| Bank 1 of program ROM 2, seen at $200000 while bank 1 is selected.

        .text
        .org    0x16
        moveq   #1,%d2                  | $200016
        bra.w   far                     | $200018
        .org    0x40
far:
        addq.l  #1,%d2                  | $200040
        jmp     0x2F7120                | $200042
