| A user's ROM that holds other bytes than the reconstruction: where they do not fit the routine
| list, a routine ends early or an entry is left to the interpreter.
        .section .at_001000,"ax"        | as the reconstruction
        moveq   #1,%d0
        add.w   %d1,%d0
        rts

        .section .at_001100,"ax"        | the branch now leaves the routine's extent
        tst.w   %d0
        .word   0x677c              | beq.s $001180
        addq.w  #1,%d0
        rts

        .section .at_001200,"ax"        | the loop now goes back to $001202, which is no entry
        subq.w  #1,%d0
0:      addq.w  #1,%d1
        bne.s   0b
        rts

        .section .at_001300,"ax"        | $001304 is a STOP
        addq.w  #1,%d0
        nop
        stop    #0x2700
        rts

        .section .at_001400,"ax"        | the only entry is a STOP
        stop    #0x2700
        rts

        .section .at_001500,"ax"        | another instruction where the override was
        .word   0xd07c, 0x0001          | add.w #1,%d0 in its <ea>,Dn form
        rts

        .section .at_001580,"ax"        | the same words as the reconstruction
        addi.w  #1,%d0
        rts

        .section .at_001600,"ax"        | $001602 now lies inside a LEA
        lea     -0x7f00(%a5),%a4
        moveq   #6,%d3
        rts

        .section .at_001700,"ax"        | a branch into its own displacement word
        addq.w  #1,%d0
        .word   0x6000, 0x0000
        rts

        .section .at_001800,"ax"        | code no routine list holds, named by the miss list
        moveq   #3,%d1
        tst.w   %d0
        beq.s   1f
        addq.w  #1,%d1
1:      add.w   %d1,%d0
        rts
        moveq   #7,%d0                  | beyond the first exit: not translated
        rts

        .section .at_0018FC,"ax"        | a missed entry that runs on into a listed one
        addq.w  #2,%d0
        moveq   #0,%d2
        jsr     0x1400.w
        rts

        .section .at_001A00,"ax"        | a missed loop, its branch missed too
0:      addq.w  #1,%d1
        bra.s   0b

        .section .at_001B00,"ax"        | $001B04, which two routines claim, is a STOP
        addq.w  #1,%d0
        nop
        stop    #0x2700
        rts

        .section .at_001C00,"ax"        | the overridden instruction as before, branched over
        bra.s   0f
        nop
        addi.w  #1,%d0
0:      rts

        .section .at_0FFFF8,"ax"        | the last instruction reads past program ROM 1
        nop
        nop
        nop
        .word   0x303c                  | move.w #imm,%d0: its immediate lies past the ROM

        .section .at_C00100,"ax"        | system ROM code named by the miss list
        move.w  %d0,%d1
        lsl.w   #2,%d1
        rts

        .section .at_001D00,"ax"        | two missed entries: the first's loop goes back to the second
        moveq   #0,%d1
0:      addq.w  #1,%d1
        cmp.w   %d0,%d1
        bne.s   0b
        rts

        .section .at_001E00,"ax"        | the words of a rom_words row: a loop back to no entry
        moveq   #3,%d1
0:      addq.w  #1,%d0
        dbra    %d1,0b
        rts

        .section .at_001F00,"ax"        | the words of a hand-written routine
        move.w  %d0,%d2
        add.w   %d2,%d2
        rts
