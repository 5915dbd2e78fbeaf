| Debug monitor pages 2 and 3: edit one word of memory or of video RAM. The edit line shows the
| address (cursor 0-5) and the value (cursor 6-9); up and down change the digit under the cursor,
| an address change reloads the value, button C writes the value back. A5 = $10F300.

        .section .at_C165B2,"ax"
        .set    sys_monitor_show_address, at_C165B2 + (0xc16a48 - 0xc165b2)
        .set    sys_monitor_show_value, at_C165B2 + (0xc16a78 - 0xc165b2)
        .set    sys_monitor_blink_cursor, at_C165B2 + (0xc16926 - 0xc165b2)
        .set    memory_edit_steps, at_C165B2 + (0xc1662e - 0xc165b2)     | 10 longs of system ROM
        .set    memory_edit_address_digit, at_C165B2 + (0xc16656 - 0xc165b2)

at_C165B2:                                      | sys_monitor_memory_edit
        lea     0xa67(%a5),%a1                  | low three bytes of monitor_edit_address
        bsr.w   sys_monitor_show_address
at_C165BA:
        moveq   #1,%d7                          | the word monitor_value: four digits
        bsr.w   sys_monitor_show_value
at_C165C0:
        bsr.w   sys_monitor_blink_cursor
at_C165C4:
        move.b  0xa98(%a5),%d3                  | p1_input_repeat
at_C165C8:
        andi.b  #0x0c,%d3                       | left or right: move the cursor over all ten digits
        beq.w   memory_edit_up_down
        moveq   #1,%d2
        btst    #3,%d3
        bne.s   1f
        moveq   #-1,%d2
1:      add.w   0xa76(%a5),%d2                  | monitor_cursor
        bpl.s   2f
        moveq   #9,%d2
2:      cmpi.w  #9,%d2
        bls.s   3f
        moveq   #0,%d2
3:      move.w  %d2,0xa76(%a5)
        rts
memory_edit_up_down:
        moveq   #3,%d3
        and.b   0xa98(%a5),%d3
        beq.w   memory_edit_button_c
        move.w  0xa76(%a5),%d2
        lsl.w   #2,%d2
at_C16600:
        move.l  memory_edit_steps(%pc,%d2.w),%d2
        btst    #0,%d3                          | up subtracts the step
        beq.s   1f
        neg.l   %d2
1:      cmpi.w  #6,0xa76(%a5)
        bcs.w   memory_edit_address_digit
        add.w   %d2,0xa70(%a5)                  | a value digit: only monitor_value changes
        rts
memory_edit_button_c:
        btst    #6,0xa98(%a5)
        beq.s   1f
        movea.l 0xa66(%a5),%a1
        move.w  0xa70(%a5),(%a1)
1:      rts

|@ words C165C8 0203 000C 6700 0022
|@ words C16600 243B 202C
|@ decode C16612 "BCS.W $C16656"
|@ chosen C165C8 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C165E2 2 : CMPI.W rather than CMP.W # of the same length and time
|@ chosen C165E8 2 : MOVEQ #0 rather than CLR.L for D2
|@ chosen C165FE 2 : LSL.W rather than ASL.W
|@ chosen C16612 4 : the address-digit branch as BCS.W (a short one would leave a word unrun before the step table)

        .section .at_C16656,"ax"
at_C16656:                                      | an address digit: 24-bit address, value reloaded
        move.l  0xa66(%a5),%d0
        add.l   %d2,%d0
        andi.l  #0x00ffffff,%d0
        move.l  %d0,0xa66(%a5)
        movea.l %d0,%a1
        move.w  (%a1),0xa70(%a5)
        rts

|@ chosen C1665C 2 : ANDI.L rather than AND.L # of the same length (14 cycles against 16; no count is stated for it)

        .section .at_C1666E,"ax"
        .set    vram_show_address, at_C1666E + (0xc16a48 - 0xc1666e)
        .set    vram_show_value, at_C1666E + (0xc16a78 - 0xc1666e)
        .set    vram_blink_cursor, at_C1666E + (0xc16926 - 0xc1666e)
        .set    vram_edit_next_cursor, at_C1666E + (0xc166a2 - 0xc1666e) | 20 bytes of system ROM
        .set    vram_edit_up_down, at_C1666E + (0xc166b6 - 0xc1666e)

at_C1666E:                                      | sys_monitor_vram_edit
        lea     0xa6b(%a5),%a1                  | low three bytes of monitor_vram_edit_address
        bsr.w   vram_show_address
at_C16676:
        moveq   #1,%d7
        bsr.w   vram_show_value
at_C1667C:
        bsr.w   vram_blink_cursor
at_C16680:
        move.b  0xa98(%a5),%d3                  | left or right: the next cursor from the table
        andi.b  #0x0c,%d3
        beq.w   vram_edit_up_down
        moveq   #0,%d2
        btst    #3,%d3
        bne.s   1f
        moveq   #10,%d2
1:      add.w   0xa76(%a5),%d2
        move.b  vram_edit_next_cursor(%pc,%d2.w),0xa77(%a5)
        rts

|@ decode C1669A "MOVE.B $6(PC,D2.W),$A77(A5)"
|@ chosen C16684 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C16688 4 : the up/down branch as BEQ.W (a short one would leave a word unrun before the cursor table)
|@ chosen C1668C 2 : MOVEQ #0 rather than CLR.L for D2

        .section .at_C166B6,"ax"
        .set    vram_edit_steps, at_C166B6 + (0xc16724 - 0xc166b6)       | 10 longs of system ROM
        .set    vram_edit_value_digit, at_C166B6 + (0xc1674c - 0xc166b6)
        .set    vram_edit_button_c, at_C166B6 + (0xc16752 - 0xc166b6)

at_C166B6:
        moveq   #3,%d3
        and.b   0xa98(%a5),%d3
        beq.w   vram_edit_button_c
        move.w  0xa76(%a5),%d2
        lsl.w   #2,%d2
        move.l  vram_edit_steps(%pc,%d2.w),%d2
        btst    #0,%d3
        beq.s   1f
        neg.l   %d2
1:      cmpi.w  #6,0xa76(%a5)
        bcc.w   vram_edit_value_digit
        move.l  0xa6a(%a5),%d0
at_C166E0:                                      | step over the words between the text layer and $8000
        add.l   %d2,%d0
        bmi.s   vram_edit_below_zero
        cmpi.l  #0x857f,%d0
        bhi.s   vram_edit_past_end
        cmpi.l  #0x7fff,%d0
        bhi.s   vram_edit_store
        cmpi.l  #0x73ff,%d0
        bls.s   vram_edit_store
        bra.s   at_C166E0
vram_edit_past_end:
        moveq   #0,%d0
at_C16700:
        bra.s   vram_edit_store
vram_edit_below_zero:
        move.l  #0x857f,%d0
vram_edit_store:
        move.l  %d0,0xa6a(%a5)
        move.w  %d0,0x3c0000.l                  | VRAM_ADDRESS
        nop
        nop
        nop
        nop
        move.w  0x3c0002.l,0xa70(%a5)           | VRAM_DATA: the word at the new address
        rts

|@ decode C166C6 "MOVE.L $5C(PC,D2.W),D2"
|@ decode C166BC "BEQ.W $C16752"
|@ decode C166D8 "BCC.W $C1674C"
|@ words C16700 6006
|@ chosen C166C4 2 : LSL.W rather than ASL.W
|@ chosen C166E4 2 : CMPI.L rather than CMP.L # of the same length and time
|@ chosen C166EC 2 : CMPI.L rather than CMP.L # of the same length and time
|@ chosen C166F4 2 : CMPI.L rather than CMP.L # of the same length and time
|@ chosen C166FE 2 : MOVEQ #0 rather than CLR.L for D0

        .section .at_C1674C,"ax"
at_C1674C:                                      | a value digit: only monitor_value changes
        add.w   %d2,0xa70(%a5)
        rts
at_C16752:                                      | button C: the value goes to video RAM
        btst    #6,0xa98(%a5)
        beq.s   1f
        move.w  0xa6c(%a5),0x3c0000.l           | VRAM_ADDRESS
        move.w  0xa70(%a5),0x3c0002.l           | VRAM_DATA
1:      rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C165CA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C165D4 1 ignored : the unused high byte of the bit number word
|@ chosen C16606 1 ignored : the unused high byte of the bit number word
|@ chosen C1661E 1 ignored : the unused high byte of the bit number word
|@ chosen C16686 1 ignored : the unused high byte of the byte immediate word
|@ chosen C16690 1 ignored : the unused high byte of the bit number word
|@ chosen C166CC 1 ignored : the unused high byte of the bit number word
|@ chosen C16754 1 ignored : the unused high byte of the bit number word
