| The input bit display: every frame an inline message record shows the held controls of both
| players as two columns of ten digits (up, down, left, right, A, B, C, D, start, select).
| The screen's set-up leaves A0 at the end of the message list with the list lock raised.

        .section .at_C14ED2,"ax"

at_C14ED2:                                      | sys_input_bits_start
        move.l  #0x00c14f4c,(%a0)+              | the screen's text record, right after this code
        move.l  %a0,0xabe(%a5)                  | message_list_end
        subq.b  #1,0xac2(%a5)                   | message_list_lock
at_C14EE0:                                      | sys_input_bits_loop
        .word   0x6100, (0xc1870c-0xc14ee2)&0xffff      | bsr.w sys_wait_frame
|@ decode C14EE0 "BSR.W $C1870C"
at_C14EE4:
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+                          | the record follows inline
at_C14EEE:
        move.l  #0x0101000a,(%a0)+              | texts of 10 bytes in palette 0
        move.w  #0x0102,(%a0)+                  | VRAM_MODULO := 1: down a column
        move.w  #0x0003,(%a0)+
        move.w  #0x722a,(%a0)+                  | column 17, row 10
        move.b  0xaac(%a5),%d1                  | start_buttons_held: start 1, select 1 in bits 8-9
        lsl.w   #8,%d1
        move.b  0xa96(%a5),%d1                  | p1_input_held
        bsr.w   at_C14F32
at_C14F0E:
        move.w  #0x0003,(%a0)+
        move.w  #0x72ca,(%a0)+                  | column 22, row 10
        move.b  0xaac(%a5),%d1                  | start 2, select 2 land in bits 8-9
        lsl.w   #6,%d1
        move.b  0xa9c(%a5),%d1                  | p2_input_held
        bsr.w   at_C14F32
at_C14F24:
        clr.w   (%a0)+                          | end of the record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        bra.w   at_C14EE0

| sys_input_bits_text: command 7 and one digit per bit of D1.w, bit 0 first.
at_C14F32:
        move.w  #0x0007,(%a0)+
        moveq   #9,%d7
at_C14F38:
        move.b  #0x30,%d0
        lsr.w   #1,%d1
        bcc.s   1f
        move.b  #0x31,%d0
1:      move.b  %d0,(%a0)+
        dbra    %d7,at_C14F38
        rts
|@ chosen C14F04 2 : LSL.W rather than ASL.W
|@ chosen C14F1A 2 : LSL.W rather than ASL.W
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C14F3A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C14F42 1 ignored : the unused high byte of the byte immediate word
