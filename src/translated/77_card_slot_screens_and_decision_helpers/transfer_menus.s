| The transfer tool's group list and kind-set menu, and the menu cursor step they share with
| the direction menu. Handlers of the COM TOOL task: A4 = its block (transfer_group +$82,
| transfer_kind_set +$84), A5 = $108000 (edit_cursor_row +$0E94, p2_input_pressed +$7D9D,
| start_buttons_pressed +$7DAD). Each pass redraws its menu with the cursor's line in $AF;
| start 2 moves on, select 2 (taken when both come) goes back. Each early return is a short
| branch over an RTS and an unused word.

        .section .at_06F176,"ax"
at_06F176:                                      | group_menu_handler
        moveq   #3,%d7                          | up and down
        move.w  #13,%d6                         | the last line
        bsr.w   at_06F822                       | tool_cursor_step
at_06F180:
        move.w  #0x9f00,%d0
        move.w  #12,%d1
        move.w  #13,%d2
        move.w  #0x71c5,%d3
        lea     0x6d4aa.l,%a0                   | the group names
        jsr     0x1686.l                        | queue_text
at_06F19C:
        move.w  0xe94(%a5),%d0                  | the cursor's line again in $AF
        move.w  #0x71c5,%d3
        add.w   %d0,%d3
        mulu.w  #13,%d0
        lea     0x6d4aa.l,%a0
        adda.l  %d0,%a0
        move.w  #0xaf00,%d0
        move.w  #12,%d1
        clr.w   %d2
        jsr     0x1686.l
at_06F1C2:
        move.b  0x7dad(%a5),%d0                 | start_buttons_pressed
        andi.w  #0xc,%d0
        .word   0x6604                          | bne.s at_06F1D0
        rts
        .section .at_06F1D0,"ax"
at_06F1D0:
        andi.w  #8,%d0
        beq.s   at_06F1D8                       | start 2
        bra.s   at_06F1F6                       | select 2
at_06F1D8:
        move.w  0xe94(%a5),0x82(%a4)            | transfer_group
        beq.w   at_06F1EE
        clr.w   0xe94(%a5)
        move.l  #0x6f1fe,(%a4)                  | kind_set_menu_handler
        rts
at_06F1EE:
        move.l  #0x6f292,(%a4)                  | transfer_confirm_enter: group 0 copies all kinds
        rts
at_06F1F6:
        move.l  #0x6f0be,(%a4)                  | direction_menu_start
        rts

at_06F1FE:                                      | kind_set_menu_handler
        moveq   #3,%d7
        move.w  #4,%d6
        bsr.w   at_06F822                       | tool_cursor_step
at_06F208:
        move.w  #0x9f00,%d0
at_06F20C:
        move.w  #7,%d1
        move.w  #4,%d2
        move.w  #0x7214,%d3
        lea     0x6f86a-0x6f21a(%pc),%a0        | the kind-set names
        nop
        jsr     0x1686.l                        | queue_text
at_06F224:
        move.w  0xe94(%a5),%d0
        move.w  #0x7214,%d3
        add.w   %d0,%d3
        mulu.w  #8,%d0
        lea     0x6f86a.l,%a0
        adda.l  %d0,%a0
        move.w  #0xaf00,%d0
        move.w  #7,%d1
        clr.w   %d2
        jsr     0x1686.l
at_06F24A:
        move.b  0x7dad(%a5),%d0
        andi.w  #0xc,%d0
        .word   0x6604                          | bne.s at_06F258
        rts
        .section .at_06F258,"ax"
at_06F258:
        andi.w  #8,%d0
        beq.s   at_06F260                       | start 2
        bra.s   at_06F272                       | select 2
at_06F260:
        move.w  0xe94(%a5),0x84(%a4)            | transfer_kind_set
        clr.w   0xe94(%a5)
        move.l  #0x6f292,(%a4)                  | transfer_confirm_enter
        rts
at_06F272:
        move.w  #7,%d1                          | blank four of the five rows
        move.w  #3,%d2
        move.w  #0x7214,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_06F284:
        move.w  0x82(%a4),0xe94(%a5)            | the cursor back on the group
        move.l  #0x6f146,(%a4)                  | the title and the group list
        rts

| D7.w = the direction bits to obey, D6.w = the last line: up (which wins) -1, down +1, then
| below 0 wraps to D6 and above D6 (signed) to 0.
        .section .at_06F822,"ax"
at_06F822:                                      | tool_cursor_step
        move.b  0x7d9d(%a5),%d0                 | p2_input_pressed
        and.w   %d7,%d0
        beq.w   at_06F850
        moveq   #-1,%d1
        btst    #0,%d0
        bne.w   at_06F838
        moveq   #1,%d1
at_06F838:
        add.w   %d1,0xe94(%a5)
        bpl.w   at_06F844
        move.w  %d6,0xe94(%a5)
at_06F844:
        cmp.w   0xe94(%a5),%d6
        bge.w   at_06F850
        clr.w   0xe94(%a5)
at_06F850:
        rts

|@ words 06F176 7E03 3C3C 000D 6100 06A4
|@ words 06F180 303C 9F00 323C 000C 343C 000D 363C 71C5 41F9 0006 D4AA 4EB9 0000 1686
|@ words 06F19C 302D 0E94 363C 71C5 D640 C0FC 000D 41F9 0006 D4AA D1C0 303C AF00 323C 000C 4242
|@ words 06F1BC 4EB9 0000 1686
|@ words 06F1C2 102D 7DAD 0240 000C 6604 4E75
|@ words 06F1D0 0240 0008 6702 601E 396D 0E94 0082 6700 000E 426D 0E94 28BC 0006 F1FE 4E75
|@ words 06F1EE 28BC 0006 F292 4E75 28BC 0006 F0BE 4E75
|@ words 06F1FE 7E03 3C3C 0004 6100 061C 303C 9F00 323C 0007 343C 0004 363C 7214 41FA 0650 4E71
|@ words 06F21E 4EB9 0000 1686
|@ words 06F24A 102D 7DAD 0240 000C 6604 4E75
|@ words 06F258 0240 0008 6702 6012 396D 0E94 0084 426D 0E94 28BC 0006 F292 4E75
|@ words 06F272 323C 0007 343C 0003 363C 7214 4EB9 0000 1A00 3B6C 0082 0E94 28BC 0006 F146 4E75
|@ words 06F822 102D 7D9D C047 6700 0026 72FF 0800 0000 6600 0004 7201 D36D 0E94 6A00 0006
|@ words 06F840 3B46 0E94 BC6D 0E94 6C00 0006 426D 0E94 4E75
|@ decode 06F20A "SUBX.B D0,D7"
|@ decode 06F1CA "BNE.S $06F1D0"
|@ decode 06F252 "BNE.S $06F258"
|@ inside 06F20A 06F208
|@ path 06F176 to exit = 30 3
|@ path 06F180 to exit = 64 6
|@ path 06F19C to exit = 124 10
|@ path 06F1C2 n to exit = 44 4
|@ path 06F1C2 t n to exit = 92 8
|@ path 06F1C2 t t t to exit = 114 9
|@ path 06F1C2 t t n to exit = 132 10
|@ path 06F1FE to exit = 30 3
|@ path 06F208 to exit = 64 7
|@ path 06F20A to exit = 60 7
|@ path 06F224 to exit = 124 10
|@ path 06F24A n to exit = 44 4
|@ path 06F24A t n to exit = 100 10
|@ path 06F24A t t to exit = 120 9
|@ path 06F284 to exit = 56 3
|@ path 06F822 t to exit = 42 4
|@ path 06F822 n t t t to exit = 116 11
|@ path 06F822 n n t t to exit = 122 12
|@ path 06F822 n t n t to exit = 130 12
|@ path 06F822 n n t n to exit = 140 13
|@ chosen 06F190 2 : A0 := the group names as LEA abs.L or MOVEA.L #imm, 6 bytes and 12 cycles each: the opcode word
|@ chosen 06F1A0 6 : the line's row by MOVE.W and ADD.W against MOVE.W and ADDI.W
|@ chosen 06F1AA 18 : the line's address by an absolute LEA and ADDA, D2 by CLR.W (against LEA off PC and MOVE.W #0)
|@ chosen 06F1CA 2 : the return over an RTS and an unused word
|@ chosen 06F1D2 4 : start and select told apart by BEQ.S and BRA.S
|@ chosen 06F228 6 : the line's row by MOVE.W and ADD.W against MOVE.W and ADDI.W
|@ chosen 06F21C 2 : the instruction that does nothing, a NOP
|@ chosen 06F252 2 : the return over an RTS and an unused word
|@ chosen 06F25A 4 : start and select told apart by BEQ.S and BRA.S
|@ chosen 06F83C 4 : the negative test by BPL.W against BGE.W
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 06F830 1 ignored : the unused high byte of the bit number word
