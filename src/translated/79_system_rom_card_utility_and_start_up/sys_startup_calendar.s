| Start-up calendar setting screen, states 12 and 13 of the start-up screen loop (A5 = $10F300).
| State 12 shows the calendar as read and the six edit fields; state 13 moves the field cursor,
| steps the field under it within its range, writes the chip on D and goes back to state 0 on start 1.

        .section .at_C17B5E,"ax"

at_C17B5E:                                      | sys_startup_calendar_init
        .word   0x6100, (0xc13a3c-0xc17b60)&0xffff  | bsr.w sys_vram_clear_run
|@ decode C17B5E "BSR.W $C13A3C"
at_C17B62:
        move.l  #0x0eee0000,0x400002.l          | colours 1 and 2: the normal text
        move.l  #0x0e000000,0x400022.l          | colours 17 and 18: the field under the cursor
        .word   0x6100, (0xc12c78-0xc17b78)&0xffff  | bsr.w sys_read_calendar
|@ decode C17B76 "BSR.W $C12C78"
at_C17B7A:
        moveq   #7,%d6                          | field numbers 7-12: no read-back value is highlighted
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c17d72,(%a0)+              | the screen's fixed text
        clr.l   (%a0)+                          | an inline record follows
        move.w  #0x720a,%d2                    | year as read
        move.b  0xad2(%a5),%d0
        .word   0x6100, (0xc17d34-0xc17b96)&0xffff  | bsr.w sys_append_calendar_field
|@ decode C17B94 "BSR.W $C17D34"
at_C17B98:
        move.w  #0x714a,%d2                    | month
        move.b  0xad3(%a5),%d0
        .word   0x6100, (0xc17d34-0xc17ba2)&0xffff  | bsr.w sys_append_calendar_field
|@ decode C17BA0 "BSR.W $C17D34"
at_C17BA4:
        move.w  #0x71aa,%d2                    | day
        move.b  0xad4(%a5),%d0
        .word   0x6100, (0xc17d34-0xc17bae)&0xffff  | bsr.w sys_append_calendar_field
|@ decode C17BAC "BSR.W $C17D34"
at_C17BB0:
        move.w  #0x714d,%d2                    | hours
        move.b  0xad6(%a5),%d0
        .word   0x6100, (0xc17d34-0xc17bba)&0xffff  | bsr.w sys_append_calendar_field
|@ decode C17BB8 "BSR.W $C17D34"
at_C17BBC:
        move.w  #0x71ad,%d2                    | minutes
        move.b  0xad7(%a5),%d0
        .word   0x6100, (0xc17d34-0xc17bc6)&0xffff  | bsr.w sys_append_calendar_field
|@ decode C17BC4 "BSR.W $C17D34"
at_C17BC8:
        move.w  #0x720d,%d2                    | seconds
        move.b  0xad8(%a5),%d0
        .word   0x6100, (0xc17d34-0xc17bd2)&0xffff  | bsr.w sys_append_calendar_field
|@ decode C17BD0 "BSR.W $C17D34"
at_C17BD4:
        move.w  #3,(%a0)+                       | the weekday's name at column 20, row 10
        move.w  #0x728a,(%a0)+
        .word   0x6100, (0xc1924e-0xc17bde)&0xffff  | bsr.w sys_append_weekday_text
|@ decode C17BDC "BSR.W $C1924E"
at_C17BE0:
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        .word   0x6100, (0xc17cd4-0xc17bec)&0xffff  | bsr.w sys_calendar_draw_fields
|@ decode C17BEA "BSR.W $C17CD4"
at_C17BEE:
        clr.w   0x9da(%a5)                      | calendar_field_cursor: the month
        move.w  #13,0x9d8(%a5)                  | startup_screen_state: edit the fields
        rts
|@ chosen C17B5E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17B76 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17B8C 8 : the order of the address and value loads before the field's call
|@ chosen C17B94 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17B98 8 : the order of the address and value loads before the field's call
|@ chosen C17BA0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17BA4 8 : the order of the address and value loads before the field's call
|@ chosen C17BAC 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17BB0 8 : the order of the address and value loads before the field's call
|@ chosen C17BB8 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17BBC 8 : the order of the address and value loads before the field's call
|@ chosen C17BC4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17BC8 8 : the order of the address and value loads before the field's call
|@ chosen C17BD0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17BDC 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17BEA 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

        | $C17BFA-$C17C05: twelve bytes this screen never runs

        .section .at_C17C06,"ax"

at_C17C06:                                      | sys_startup_calendar_step
        btst    #0,0xbdd(%a5)                   | start_select_pressed: start 1 leaves the screen
        beq.s   at_C17C16
        move.w  #0,0x9d8(%a5)                   | back to the first start-up screen
        rts
at_C17C16:
        btst    #7,0xa97(%a5)                   | p1_input_pressed: D writes the chip
        bne.w   at_C17CA4
at_C17C20:
        .word   0x6100, (0xc17cd4-0xc17c22)&0xffff  | bsr.w sys_calendar_draw_fields
|@ decode C17C20 "BSR.W $C17CD4"
at_C17C24:
        move.b  0xa97(%a5),%d0
        andi.b  #0x0c,%d0                       | left or right
        .word   0x6724                          | beq.s $C17C52, past the offset table
|@ decode C17C2C "BEQ.S $C17C52"
        moveq   #1,%d1
        btst    #3,0xa97(%a5)                   | right wins over left
        bne.s   at_C17C3A
        moveq   #-1,%d1
at_C17C3A:
        move.w  0x9da(%a5),%d0                  | calendar_field_cursor
at_C17C3E:                                      | wrap by stepping on until the field is 0-5
        add.b   %d1,%d0
        cmpi.b  #6,%d0
        bcc.s   at_C17C3E
        move.w  %d0,0x9da(%a5)
at_C17C4A:
        rts
|@ chosen C17C20 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17C28 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C17C40 2 : CMPI.B rather than CMP.B # of the same length and time

        | $C17C4C: calendar_field_offsets, six bytes of system-ROM data

        .section .at_C17C52,"ax"
at_C17C52:
        move.b  0xa98(%a5),%d0                  | p1_input_repeat
        andi.b  #0x30,%d0                       | A or B, with auto-repeat
at_C17C5A:
        .word   0x67ee                          | beq.s $C17C4A, the shared RTS
|@ decode C17C5A "BEQ.S $C17C4A"
        moveq   #1,%d1                          | A: one up
        btst    #4,%d0
        bne.s   at_C17C68
        move.b  #0x99,%d1                       | B: 99 up, one down modulo 100
at_C17C68:
        moveq   #0,%d2
        move.w  0x9da(%a5),%d0
        lea     0xad2(%a5),%a1                  | calendar_time
        move.b  (0xc17c4c-0xc17c74,%pc,%d0.w),%d2        | the field's offset in calendar_time
        move.b  (0,%a1,%d2.w),%d3
at_C17C7A:                                      | step on until the value lies in the field's range
        sub.b   %d4,%d4                         | X clear before the BCD addition
        abcd    %d1,%d3
        tst.b   %d2
        beq.s   at_C17C8E                       | the year takes any value
        cmp.b   (0xc17c9c-0xc17c84,%pc,%d2.w),%d3
        bcs.s   at_C17C7A
        cmp.b   (0xc17c94-0xc17c8a,%pc,%d2.w),%d3
        bhi.s   at_C17C7A
at_C17C8E:
        move.b  %d3,(0,%a1,%d2.w)
        rts
|@ chosen C17C56 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C17C68 2 : MOVEQ #0 rather than CLR.L for D2

        | $C17C94: calendar_field_maximum, $C17C9C: calendar_field_minimum (system-ROM data)

        .section .at_C17CA4,"ax"
at_C17CA4:
        move.b  0xd0005e.l,%d5                  | backup byte: slot whose calendar is also set
        bmi.s   at_C17CC8
        move.w  #0x2700,%sr                     | no interrupts while the cartridge slot is selected
at_C17CB0:
        .word   0x6100, (0xc11f94-0xc17cb2)&0xffff  | bsr.w sys_select_cartridge_slot
|@ decode C17CB0 "BSR.W $C11F94"
at_C17CB4:
        move.b  %d0,0x3a0003.l                  | VECTORS_FROM_SYSTEM
        move.w  #0x2000,%sr
at_C17CBE:
        .word   0x6100, (0xc12e32-0xc17cc0)&0xffff  | bsr.w sys_write_calendar_2
|@ decode C17CBE "BSR.W $C12E32"
at_C17CC2:
        move.b  %d0,0x3a000b.l                  | SOURCES_FROM_SYSTEM
at_C17CC8:
        .word   0x6100, (0xc12cf2-0xc17cca)&0xffff  | bsr.w sys_write_calendar
|@ decode C17CC8 "BSR.W $C12CF2"
at_C17CCC:
        tst.b   %d7
        beq.w   at_C17B5E                       | sent: rebuild the screen from the chip
        rts
|@ chosen C17CB0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17CBE 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17CC8 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

at_C17CD4:                                      | sys_calendar_draw_fields
        moveq   #0,%d6
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+                          | an inline record follows
        move.w  #0x7119,%d2                    | month
        move.b  0xad3(%a5),%d0
        .word   0x6100, (0xc17d34-0xc17cea)&0xffff  | bsr.w sys_append_calendar_field
|@ decode C17CE8 "BSR.W $C17D34"
at_C17CEC:
        move.w  #0x7179,%d2                    | day
        move.b  0xad4(%a5),%d0
        .word   0x6100, (0xc17d34-0xc17cf6)&0xffff  | bsr.w sys_append_calendar_field
|@ decode C17CF4 "BSR.W $C17D34"
at_C17CF8:
        move.w  #0x71d9,%d2                    | year
        move.b  0xad2(%a5),%d0
        .word   0x6100, (0xc17d34-0xc17d02)&0xffff  | bsr.w sys_append_calendar_field
|@ decode C17D00 "BSR.W $C17D34"
at_C17D04:
        move.w  #0x7239,%d2                    | hours
        move.b  0xad6(%a5),%d0
        .word   0x6100, (0xc17d34-0xc17d0e)&0xffff  | bsr.w sys_append_calendar_field
|@ decode C17D0C "BSR.W $C17D34"
at_C17D10:
        move.w  #0x7299,%d2                    | minutes
        move.b  0xad7(%a5),%d0
        .word   0x6100, (0xc17d34-0xc17d1a)&0xffff  | bsr.w sys_append_calendar_field
|@ decode C17D18 "BSR.W $C17D34"
at_C17D1C:
        move.w  #0x72f9,%d2                    | seconds
        move.b  0xad8(%a5),%d0
        .word   0x6100, (0xc17d34-0xc17d26)&0xffff  | bsr.w sys_append_calendar_field
|@ decode C17D24 "BSR.W $C17D34"
at_C17D28:
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ chosen C17CD4 2 : MOVEQ #0 rather than CLR.L for D6
|@ chosen C17CE0 8 : the order of the address and value loads before the field's call
|@ chosen C17CE8 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17CEC 8 : the order of the address and value loads before the field's call
|@ chosen C17CF4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17CF8 8 : the order of the address and value loads before the field's call
|@ chosen C17D00 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17D04 8 : the order of the address and value loads before the field's call
|@ chosen C17D0C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17D10 8 : the order of the address and value loads before the field's call
|@ chosen C17D18 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17D1C 8 : the order of the address and value loads before the field's call
|@ chosen C17D24 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

at_C17D34:                                      | sys_append_calendar_field
        move.w  #3,(%a0)+                       | command 3: the field's place
        move.w  %d2,(%a0)+
        move.w  #0x0108,%d5                     | text in palette 0
        cmp.w   0x9da(%a5),%d6
        bne.s   at_C17D48
        move.w  #0x1108,%d5                     | the field under the cursor: palette 1
at_C17D48:
        move.w  %d5,(%a0)+
        move.b  #0x20,(%a0)+                    | a leading zero shows as a space
        move.b  %d0,%d1
        lsr.b   #4,%d0
        beq.s   at_C17D5C
        addi.b  #0x30,%d0
        move.b  %d0,-1(%a0)
at_C17D5C:
        andi.b  #0x0f,%d1
        addi.b  #0x30,%d1
        move.b  %d1,(%a0)+
        move.w  #0xff00,(%a0)+                  | end of the text and a pad byte
        addq.w  #1,%d6
        rts
|@ chosen C17D54 2 : ADDI.B rather than ADD.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C17D5C 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C17D60 2 : ADDI.B rather than ADD.B # of the same length (8 cycles against 10; no count is stated for it)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C17C08 1 ignored : the unused high byte of the bit number word
|@ chosen C17C18 1 ignored : the unused high byte of the bit number word
|@ chosen C17C2A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17C32 1 ignored : the unused high byte of the bit number word
|@ chosen C17C42 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17C58 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17C60 1 ignored : the unused high byte of the bit number word
|@ chosen C17C66 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17D4C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17D56 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17D5E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17D62 1 ignored : the unused high byte of the byte immediate word
