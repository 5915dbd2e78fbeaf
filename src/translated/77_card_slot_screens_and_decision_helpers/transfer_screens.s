| The transfer tool's confirmation and result screens. Handlers of the COM TOOL task: A4 = its
| block (transfer_direction +$80, transfer_group +$82), A5 = $108000 (edit_cursor_row +$0E94,
| start_buttons_pressed +$7DAD, the character budget +$6050). The question offers two choices;
| start 2 on the first goes back to the group list ($06F146), on the second it shows the message
| of the direction, which start 2 leaves for the copy and select 2 for the group list. The done
| line waits for either button. Each early return is a short branch over an RTS and an unused
| word.

        .section .at_06F292,"ax"
at_06F292:                                      | transfer_confirm_enter
        move.w  #0x9f00,%d0
        move.w  #7,%d1
        move.w  #0,%d2
        move.w  #0x71f9,%d3
        lea     0x6f892-0x6f2a4(%pc),%a0        | the question
        nop
        jsr     0x1686.l                        | queue_text
at_06F2AE:
        move.l  #0x6f2b4,(%a4)                  | transfer_confirm_handler, its first pass now
at_06F2B4:                                      | transfer_confirm_handler
        moveq   #3,%d7
        move.w  #1,%d6
        .word   0x6100, 0x6f822-0x6f2bc         | bsr.w tool_cursor_step
at_06F2BE:
        move.w  #0x8f00,%d0
        move.w  #2,%d1
        move.w  #1,%d2
        move.w  #0x725a,%d3
        lea     0x6f89d-0x6f2d0(%pc),%a0        | the two choices
        nop
        jsr     0x1686.l
at_06F2DA:
        move.w  0xe94(%a5),%d0                  | the cursor's choice again in $AF
        move.w  #0x725a,%d3
        add.w   %d0,%d3
        mulu.w  #3,%d0
        lea     0x6f89d.l,%a0
        adda.l  %d0,%a0
        move.w  #0xaf00,%d0
        move.w  #2,%d1
        clr.w   %d2
        jsr     0x1686.l
at_06F300:
        move.b  0x7dad(%a5),%d0                 | start_buttons_pressed
        andi.w  #4,%d0                          | start 2
        .word   0x6604                          | bne.s at_06F30E
at_06F30A:                                      | transfer_confirm_rts
        rts
        .section .at_06F30E,"ax"
at_06F30E:
        move.w  #7,%d1                          | blank the question and both choices
        move.w  #2,%d2
        move.w  #0x71f9,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_06F320:
        move.w  0xe94(%a5),%d0
        bne.w   at_06F330
at_06F328:
        move.l  #0x6f146,(%a4)                  | the first choice: back to the group list
        rts
at_06F330:
        lea     0x6f8ba-0x6f332(%pc),%a0        | the message of direction 0
        tst.w   0x80(%a4)                       | transfer_direction
        beq.w   at_06F340
        lea     0x6f8fa-0x6f33e(%pc),%a0        | the other direction's
at_06F340:
        move.w  0x6050(%a5),%d1                 | the character budget
        move.w  #0x7098,%d3
        jsr     0x1a2c.l                        | queue_encoded_string
at_06F34E:
        move.l  #0x6f356,(%a4)                  | transfer_message_handler
        rts

at_06F356:                                      | transfer_message_handler
        move.b  0x7dad(%a5),%d0
        andi.w  #0xc,%d0
        .word   0x6604                          | bne.s at_06F364
        rts
        .section .at_06F364,"ax"
at_06F364:
        andi.w  #8,%d0
        beq.s   at_06F36C                       | start 2
        .word   0x6000+((0x6f328-0x6f36c)&0xff)  | bra.s at_06F328: select 2
at_06F36C:
        move.w  #0x1f,%d1                       | blank the message
        move.w  #3,%d2
        move.w  #0x7098,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_06F37E:
        move.l  #0x6f39c,(%a4)                  | transfer_start_handler
        tst.w   0x82(%a4)                       | transfer_group
        .word   0x6704                          | beq.s at_06F38E
        rts
        .section .at_06F38E,"ax"
at_06F38E:
        move.l  #0x6f396,(%a4)                  | transfer_start_all for group 0
        rts

        .section .at_06F7EE,"ax"
at_06F7EE:                                      | transfer_done_handler
        move.w  #0x8f00,%d0
        move.w  #10,%d1
        move.w  #0,%d2
        move.w  #0x71d9,%d3
at_06F7FE:                                      | transfer_done_resume
        lea     0x6f8a3-0x6f800(%pc),%a0        | the done line
at_06F802:                                      | transfer_done_nop_resume
        nop
        jsr     0x1686.l                        | queue_text
at_06F80A:                                      | transfer_wait_handler
        move.b  0x10fdad.l,%d0                  | start_buttons_pressed
        andi.w  #0xc,%d0
        .word   0x6604                          | bne.s at_06F81A
        rts
        .section .at_06F81A,"ax"
at_06F81A:
        move.l  #0x6f146,(%a4)                  | back to the group list
        rts

|@ words 06F292 303C 9F00 323C 0007 343C 0000 363C 71F9 41FA 05EE 4E71 4EB9 0000 1686 28BC 0006
|@ words 06F2B2 F2B4 7E03 3C3C 0001 6100 0566 303C 8F00 323C 0002 343C 0001 363C 725A 41FA 05CD
|@ words 06F2D2 4E71 4EB9 0000 1686 302D 0E94 363C 725A D640 C0FC 0003 41F9 0006 F89D D1C0 303C
|@ words 06F2F2 AF00 323C 0002 4242 4EB9 0000 1686 102D 7DAD 0240 0004 6604 4E75
|@ words 06F30E 323C 0007 343C 0002 363C 71F9 4EB9 0000 1A00 302D 0E94 6600 000A 28BC 0006 F146
|@ words 06F32E 4E75 41FA 0588 4A6C 0080 6700 0006 41FA 05BC 322D 6050 363C 7098 4EB9 0000 1A2C
|@ words 06F34E 28BC 0006 F356 4E75 102D 7DAD 0240 000C 6604 4E75
|@ words 06F364 0240 0008 6702 60BC 323C 001F 343C 0003 363C 7098 4EB9 0000 1A00 28BC 0006 F39C
|@ words 06F384 4A6C 0082 6704 4E75
|@ words 06F38E 28BC 0006 F396 4E75
|@ words 06F7EE 303C 8F00 323C 000A 343C 0000 363C 71D9 41FA 00A3 4E71 4EB9 0000 1686 1039 0010
|@ words 06F80E FDAD 0240 000C 6604 4E75
|@ words 06F81A 28BC 0006 F146 4E75
|@ decode 06F308 "BNE.S $06F30E"
|@ decode 06F35E "BNE.S $06F364"
|@ decode 06F36A "BRA.S $06F328"
|@ decode 06F388 "BEQ.S $06F38E"
|@ decode 06F814 "BNE.S $06F81A"
|@ path 06F292 to exit = 64 7
|@ path 06F2AE to exit = 50 4
|@ path 06F2B4 to exit = 30 3
|@ path 06F2BE to exit = 64 7
|@ path 06F2DA to exit = 124 10
|@ path 06F300 n to exit = 44 4
|@ path 06F300 t to exit = 74 7
|@ path 06F320 n to exit = 60 4
|@ path 06F320 t t to exit = 92 8
|@ path 06F320 t n to exit = 102 9
|@ path 06F34E to exit = 36 2
|@ path 06F356 n to exit = 44 4
|@ path 06F356 t n to 06F328 = 56 6
|@ path 06F356 t t to exit = 92 9
|@ path 06F328 to exit = 36 2
|@ path 06F37E n to exit = 56 4
|@ path 06F37E t to exit = 78 5
|@ path 06F7EE to exit = 64 7
|@ path 06F7FE to exit = 32 3
|@ path 06F802 to exit = 24 2
|@ path 06F80A n to exit = 48 4
|@ path 06F80A t to exit = 70 5
|@ chosen 06F29A 12 : D2 by MOVE.W #0 and the question by LEA off PC, against CLR.W and an absolute LEA
|@ chosen 06F2A6 2 : the instruction that does nothing, a NOP
|@ chosen 06F2D2 2 : the instruction that does nothing before the call, a NOP
|@ chosen 06F2DE 6 : the choice's row by MOVE.W and ADD.W against MOVE.W and ADDI.W
|@ chosen 06F2E8 18 : the choice's address by an absolute LEA and ADDA, D2 by CLR.W (against LEA off PC and MOVE.W #0)
|@ chosen 06F308 2 : the return over an RTS and an unused word
|@ chosen 06F338 8 : the other direction's message by BEQ.W and LEA off PC against BEQ.S and an absolute LEA
|@ chosen 06F35E 2 : the return over an RTS and an unused word
|@ chosen 06F368 4 : start and select told apart by BEQ.S and BRA.S
|@ chosen 06F388 2 : the return over an RTS and an unused word
|@ chosen 06F802 2 : the instruction that does nothing, a NOP
|@ chosen 06F814 2 : the return over an RTS and an unused word
