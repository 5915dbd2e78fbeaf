| The debug monitor's hexadecimal text: each routine appends an inline text record to the
| message list (palette 15, characters ended by $FF) or stores digits into one being built.
| All expect A5 = $10F300.

| sys_monitor_vram_word_hex: the VRAM word at D3.w as four digits at (A0)+, the word left in D2.
| A1 = VRAM_DATA. Converting the low byte runs on into sys_store_hex_byte, whose return ends
| this routine too.
        .section .at_C16590,"ax"
at_C16590:                                      | sys_monitor_vram_word_hex
        move.w  %d3,-2(%a1)                     | VRAM_ADDRESS
        nop                                     | give the video chip time to fetch the word
        nop
        nop
        nop
        move.w  (%a1),%d2                       | VRAM_DATA: a read does not advance the address
        move.w  %d2,%d0
        lsr.w   #8,%d0                          | high byte first
        bsr.w   at_C165A8
at_C165A6:
        move.w  %d2,%d0                         | then the low byte
at_C165A8:                                      | sys_store_hex_byte: D0.b as two digits at (A0)+
        .word   0x6100, (0xc183e2-0xc165aa)&0xffff  | bsr.w sys_byte_to_hex_digits
at_C165AC:
        move.b  %d0,(%a0)+
        move.b  %d1,(%a0)+
        rts
|@ decode C16590 "MOVE.W D3,-$2(A1)"
|@ decode C165A2 "BSR.W $C165A8"
|@ decode C165A8 "BSR.W $C183E2"

| sys_monitor_blink_cursor: in the blink phase (bit 4 of monitor_frame_count's low byte) a
| space over the character under the cursor; the page's own record shows it otherwise.
        .section .at_C16926,"ax"
        .set    monitor_cursor_positions, at_C16926 + (0xc16958 - 0xc16926)
at_C16926:                                      | sys_monitor_blink_cursor
        btst    #4,0xa79(%a5)                   | monitor_frame_count, low byte
        beq.s   blink_done
        movea.l 0xabe(%a5),%a0                  | message_list_end
        clr.l   (%a0)+                          | an inline record follows
        move.l  #0x0001f0ff,(%a0)+              | text in palette 15, ended by $FF
        move.w  #3,(%a0)+                       | the line address: the cursor's character
        move.w  0xa76(%a5),%d0                  | monitor_cursor
        add.w   %d0,%d0
        move.w  monitor_cursor_positions(%pc,%d0.w),(%a0)+      | monitor_cursor_positions
        move.w  #7,(%a0)+
        move.l  #0x20ff0000,(%a0)+              | a space, the text's end, end of record
        move.l  %a0,0xabe(%a5)
blink_done:
        rts
|@ decode C16926 "BTST #4,$A79(A5)"
|@ decode C16942 "ADD.W D0,D0"
|@ decode C16944 "MOVE.W $12(PC,D0.W),(A0)+"

| sys_monitor_show_address: the three bytes at A1 as six digits at column 4, row 14.
        .section .at_C16A48,"ax"
at_C16A48:                                      | sys_monitor_show_address
        movea.l 0xabe(%a5),%a0                  | message_list_end
        clr.l   (%a0)+                          | an inline record follows
        move.l  #0x0001f0ff,(%a0)+              | text in palette 15, ended by $FF
        move.w  #0x2002,(%a0)+                  | along a row
        move.l  #0x0003708e,(%a0)+              | column 4, row 14
        move.w  #7,(%a0)+
        moveq   #2,%d2
at_C16A64:
        bsr.w   at_C16AAA
at_C16A68:
        dbra    %d2,at_C16A64
        move.l  #0xff000000,(%a0)+              | the text's end, a pad byte, end of record
        move.l  %a0,0xabe(%a5)
        rts

| sys_monitor_show_value: D7.w + 1 bytes of monitor_value as digits at column 14, row 14.
at_C16A78:                                      | sys_monitor_show_value
        lea     0xa70(%a5),%a1                  | monitor_value
        movea.l 0xabe(%a5),%a0                  | message_list_end
        clr.l   (%a0)+
        move.l  #0x0001f0ff,(%a0)+
        move.w  #0x2002,(%a0)+
        move.l  #0x000371ce,(%a0)+              | column 14, row 14
        move.w  #7,(%a0)+
at_C16A96:
        bsr.w   at_C16AAA
at_C16A9A:
        dbra    %d7,at_C16A96
        move.l  #0xff000000,(%a0)+
        move.l  %a0,0xabe(%a5)
        rts

| sys_append_hex_byte: the byte at (A1)+ as two digits at (A0)+, high nibble first.
at_C16AAA:                                      | sys_append_hex_byte
        move.b  (%a1)+,%d0
        .word   0x6100, (0xc183e2-0xc16aae)&0xffff  | bsr.w sys_byte_to_hex_digits
at_C16AB0:
        move.b  %d0,(%a0)+
        move.b  %d1,(%a0)+
        rts
|@ decode C16A62 "MOVEQ #2,D2"
|@ decode C16A6C "MOVE.L #$FF000000,(A0)+"
|@ decode C16A78 "LEA $A70(A5),A1"
|@ decode C16AAA "MOVE.B (A1)+,D0"
|@ decode C16AAC "BSR.W $C183E2"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C16928 1 ignored : the unused high byte of the bit number word
