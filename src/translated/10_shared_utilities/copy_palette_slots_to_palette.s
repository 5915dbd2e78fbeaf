| copy_palette_slots_to_palette: the palette-slot service's transfer in the vertical-blank frame
| work. For every record in turn it takes the capture request (palette RAM into the buffer, and
| the fade starts) or, when there is none, the write-back request (the buffer into palette RAM).
| Each request bit is cleared by a BCLR whether or not it was set. Palette RAM is reached in the
| bank selected at the time.

        .section .at_073224,"ax"
at_073224:                                      | copy_palette_slots_to_palette
        moveq   #0,%d0                          | offset of record n
        moveq   #0,%d1                          | offset of buffer n
        lea     0x14a6(%a5),%a2                 | palette_slots
|@ words 073224 7000 7200 45ED 14A6
at_07322C:                                      | one record a pass
        bclr    #5,4(%a2,%d0.w)                 | capture request
        bne.s   at_07326E
        bclr    #7,4(%a2,%d0.w)                 | write-back request
        beq.s   at_073260
|@ words 07322C 08B2 0005 0004 663A 08B2 0007 0004 6724
at_07323C:                                      | write the buffer back
        move.w  2(%a2,%d0.w),%d2                | key
        lsl.l   #5,%d2
        lea     0x400000.l,%a1                  | palette RAM
        adda.w  %d2,%a1
        lea     0x10a6(%a5),%a0                 | palette_buffers
        adda.w  %d1,%a0
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
|@ words 07323C 3432 0002 EB8A 43F9 0040 0000 D2C2 41ED 10A6 D0C1 22D8 22D8 22D8 22D8 22D8 22D8 22D8 22D8
at_073260:                                      | next record
        addi.w  #0x20,%d1
        addq.w  #8,%d0
        cmpi.w  #0x0100,%d0
        bne.s   at_07322C
        rts
|@ words 073260 0641 0020 5040 0C40 0100 66C0 4E75

at_07326E:                                      | capture palette RAM into the buffer
        move.w  2(%a2,%d0.w),%d2                | key
        lsl.l   #5,%d2
        lea     0x10a6(%a5),%a0                 | palette_buffers
        adda.w  %d1,%a0
        lea     0x400000.l,%a1                  | palette RAM
        adda.w  %d2,%a1
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        bset    #6,4(%a2,%d0.w)                 | the fade starts at the next update pass
        bra.s   at_073260
|@ words 07326E 3432 0002 EB8A 41ED 10A6 D0C1 43F9 0040 0000 D2C2 20D9 20D9 20D9 20D9 20D9 20D9 20D9 20D9 08F2 0006 0004 60C6
|@ chosen 073224 118 : the transfer is known by its steps only; the order of the set-up, A2-indexed BCLR and BSET on the mode byte, short branches, LSL.L for the key's shift, LEA and ADDA.W for the two addresses, the unrolled long moves and the place of the capture after the loop's RTS chosen to meet the loop head, the write-back entry and the step to the next record
