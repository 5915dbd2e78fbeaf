| Debug monitor page 4 (one saved register by name and value, changed digit by digit, stored on
| button C), the register list, and pages 5 and 6, which give the interrupted program back its
| registers and resume it, page 5 with the trace bit set for a single step. A5 = $10F300.

        .section .at_C1676C,"ax"
        .set    reg_show_value, at_C1676C + (0xc16a78 - 0xc1676c)
        .set    reg_blink_cursor, at_C1676C + (0xc16926 - 0xc1676c)
        .set    register_edit_next_cursor, at_C1676C + (0xc167da - 0xc1676c) | 28 bytes of system ROM
        .set    register_edit_up_down, at_C1676C + (0xc167f6 - 0xc1676c)

at_C1676C:                                      | sys_monitor_register_edit
        movea.l 0xabe(%a5),%a0                  | message_list_end
        clr.l   (%a0)+
        move.l  #0x0001f0ff,(%a0)+
        move.l  #0x000370ce,(%a0)+              | the name at column 6, row 14
        move.w  #7,(%a0)+
        move.w  0xa6e(%a5),%d0                  | monitor_register_index
        btst    #4,0xa79(%a5)                   | blink phase with the cursor on the name
        beq.s   1f
        tst.w   0xa76(%a5)
        bne.s   1f
        moveq   #19,%d0
1:      lsl.w   #2,%d0
        lea     0xc16892.l,%a2                  | monitor_register_names: text and $FF in four bytes
        move.l  (0,%a2,%d0.w),(%a0)+
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        moveq   #3,%d7                          | the long monitor_value: eight digits
        bsr.w   reg_show_value
at_C167AE:
        tst.w   0xa76(%a5)
        beq.s   at_C167B8
        bsr.w   reg_blink_cursor
at_C167B8:
        move.b  0xa98(%a5),%d3                  | left or right: the next cursor from the table
        andi.b  #0x0c,%d3
        beq.w   register_edit_up_down
        moveq   #0,%d0
        btst    #3,%d3
        bne.s   1f
        moveq   #14,%d0
1:      add.w   0xa76(%a5),%d0
        move.b  register_edit_next_cursor(%pc,%d0.w),0xa77(%a5)
        rts

|@ decode C167D2 "MOVE.B $6(PC,D0.W),$A77(A5)"
|@ chosen C16796 2 : LSL.W rather than ASL.W
|@ chosen C16798 2 : LEA rather than MOVEA.L # into A2 (same length and time)
|@ chosen C167BC 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C167C0 4 : the up/down branch as BEQ.W (a short one would leave a word unrun before the cursor table)
|@ chosen C167C4 2 : MOVEQ #0 rather than CLR.L for D0

        .section .at_C167F6,"ax"
        .set    register_edit_value_digit, at_C167F6 + (0xc16856 - 0xc167f6)
        .set    register_edit_button_c, at_C167F6 + (0xc1686c - 0xc167f6)

at_C167F6:
        move.b  0xa98(%a5),%d3                  | up or down; the upper bytes of D3 stay
        andi.b  #3,%d3
        beq.w   register_edit_button_c
        move.w  0xa76(%a5),%d0
        bne.w   register_edit_value_digit
        moveq   #1,%d1                          | on the name: the next or previous entry, 0-18
        btst    #0,%d3
        bne.s   1f
        moveq   #-1,%d1
1:      add.w   0xa6e(%a5),%d1
        bpl.s   2f
        moveq   #18,%d1
2:      cmpi.w  #19,%d1
        bcs.s   3f
        moveq   #0,%d1
3:      move.w  %d1,0xa6e(%a5)
        lsl.w   #2,%d1
        lea     0xa00(%a5),%a4                  | monitor_register_save
        move.l  (0,%a4,%d1.w),0xa70(%a5)
        rts

|@ words C167FE 6700 006C 302D 0A76
|@ inside C16800 C167FE
|@ decode C16800 "ORI.W #$302D,$A76(A4)"
|@ decode C16806 "BNE.W $C16856"
|@ chosen C167FA 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1681C 2 : CMPI.W rather than CMP.W # of the same length and time
|@ chosen C16822 2 : MOVEQ #0 rather than CLR.L for D1
|@ chosen C16828 2 : LSL.W rather than ASL.W

        .section .at_C16856,"ax"
        .set    register_edit_steps, at_C16856 + (0xc16836 - 0xc16856)  | 8 longs of system ROM
        .set    sys_run_message_list, at_C16856 + (0xc1871e - 0xc16856)
        .set    sys_monitor_show_registers, at_C16856 + (0xc16974 - 0xc16856)

at_C16856:                                      | a value digit: up adds the step, down subtracts it
        subq.w  #6,%d0
        lsl.w   #2,%d0
        move.l  register_edit_steps(%pc,%d0.w),%d1
        btst    #0,%d3
        bne.s   1f
        neg.l   %d1
1:      add.l   %d1,0xa70(%a5)
        rts
at_C1686C:                                      | button C: draw this frame, store, redraw the list
        btst    #6,0xa98(%a5)
        beq.s   at_C16890
        bsr.w   sys_run_message_list
at_C16878:
        move.w  0xa6e(%a5),%d0
        lsl.w   #2,%d0
        lea     0xa00(%a5),%a4
        move.l  0xa70(%a5),(0,%a4,%d0.w)
        movea.l 0xabe(%a5),%a0
        bsr.w   sys_monitor_show_registers
at_C16890:
        rts

|@ decode C1685A "MOVE.L -$26(PC,D0.W),D1"
|@ chosen C16858 2 : LSL.W rather than ASL.W
|@ chosen C1687C 2 : LSL.W rather than ASL.W

        .section .at_C168E2,"ax"
at_C168E2:                                      | sys_monitor_step
        btst    #6,0xa98(%a5)
        bne.s   1f
        rts
1:      bset    #7,0xa48(%a5)                   | the trace bit of the saved SR
at_C168F2:                                      | sys_monitor_resume
        jsr     0xc1835e.l                      | sys_clear_text_layer
at_C168F8:
        move.l  0xa4e(%a5),0x4001e2.l           | monitor_saved_colours: palette 15, colours 1 and 2
        movea.l 0xa40(%a5),%a3
        move.l  %a3,%usp
        movea.l 0xa3c(%a5),%a7
        move.l  0xa44(%a5),-(%a7)               | the saved PC and SR for the return from exception
        move.w  0xa48(%a5),-(%a7)
        movem.l 0x10fd00.l,%d0-%d7/%a0-%a6
        rte
at_C1691C:                                      | sys_monitor_go
        btst    #6,0xa98(%a5)
        bne.s   at_C168F2
        rts

|@ words C168EC 08ED 0007 0A48
|@ decode C16912 "MOVEM.L $10FD00.L,D0-D7/A0-A6"

        .section .at_C16974,"ax"
        .set    sys_append_hex_byte, at_C16974 + (0xc16aaa - 0xc16974)
        .set    list_run_message_list, at_C16974 + (0xc1871e - 0xc16974)

at_C16974:                                      | sys_monitor_show_registers
        clr.l   (%a0)+                          | row 7: D0-D3
        move.l  #0x0001f0ff,(%a0)+
        move.w  #0x2002,(%a0)+
        move.l  #0x00037067,(%a0)+
        move.w  #7,(%a0)+
        lea     0x10fd00.l,%a1                  | monitor_register_save
        moveq   #3,%d7
at_C16992:
        bsr.w   sys_append_hex_byte
at_C16996:
        bsr.w   sys_append_hex_byte
at_C1699A:
        bsr.w   sys_append_hex_byte
at_C1699E:
        bsr.w   sys_append_hex_byte
at_C169A2:
        move.b  #0x20,(%a0)+
        dbra    %d7,at_C16992
        move.b  #0xff,-1(%a0)                   | the terminator over the last space
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        bsr.w   list_run_message_list           | row 7 drawn now, so the list is empty again
at_C169BA:
        lea     0xc00(%a5),%a0                  | rows 8-10: D4-D7, A0-A3, A4-A7
        clr.l   (%a0)+
        move.l  #0x0001f0ff,(%a0)+
        move.w  #0x2002,(%a0)+
        move.l  #0x00037068,(%a0)+
        lea     0xa10(%a5),%a1
        moveq   #2,%d7
at_C169D6:
        move.w  #7,(%a0)+
        moveq   #3,%d6
at_C169DC:
        bsr.w   sys_append_hex_byte
at_C169E0:
        bsr.w   sys_append_hex_byte
at_C169E4:
        bsr.w   sys_append_hex_byte
at_C169E8:
        bsr.w   sys_append_hex_byte
at_C169EC:
        move.b  #0x20,(%a0)+
        dbra    %d6,at_C169DC
        move.b  #0xff,-1(%a0)
        move.l  #0x00050001,(%a0)+              | next row
        dbra    %d7,at_C169D6
        move.w  #7,(%a0)+                       | row 11: USP, PC and the SR word
        bsr.w   sys_append_hex_byte
at_C16A0C:
        bsr.w   sys_append_hex_byte
at_C16A10:
        bsr.w   sys_append_hex_byte
at_C16A14:
        bsr.w   sys_append_hex_byte
at_C16A18:
        move.b  #0x20,(%a0)+
        bsr.w   sys_append_hex_byte
at_C16A20:
        bsr.w   sys_append_hex_byte
at_C16A24:
        bsr.w   sys_append_hex_byte
at_C16A28:
        bsr.w   sys_append_hex_byte
at_C16A2C:
        move.b  #0x20,(%a0)+
        bsr.w   sys_append_hex_byte
at_C16A34:
        bsr.w   sys_append_hex_byte
at_C16A38:
        move.w  #0xff00,(%a0)+
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        bsr.w   list_run_message_list
at_C16A46:
        rts

|@ chosen C1698A 2 : LEA rather than MOVEA.L # into A1 (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C16788 1 ignored : the unused high byte of the bit number word
|@ chosen C167BE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C167C8 1 ignored : the unused high byte of the bit number word
|@ chosen C167FC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1680E 1 ignored : the unused high byte of the bit number word
|@ chosen C16860 1 ignored : the unused high byte of the bit number word
|@ chosen C1686E 1 ignored : the unused high byte of the bit number word
|@ chosen C168E4 1 ignored : the unused high byte of the bit number word
|@ chosen C1691E 1 ignored : the unused high byte of the bit number word
|@ chosen C169A4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C169AC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C169EE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C169F6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C16A1A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C16A2E 1 ignored : the unused high byte of the byte immediate word
