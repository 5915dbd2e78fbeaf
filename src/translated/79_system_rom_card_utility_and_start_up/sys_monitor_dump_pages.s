| The debug monitor's dump pages. Each frame: the address line and the blinking cursor; left
| and right move the cursor, up and down step the address by the cursor's digit, button C
| draws eight rows of four groups of four digits at column 3, row 16. Called with A5 =
| $10F300 and the frame point pushed as the return address.

| sys_monitor_memory_dump (page 0): 64 bytes from monitor_dump_address, kept to 24 bits.
        .section .at_C163C8,"ax"
        .set    memory_dump_steps, at_C163C8 + (0xc1642e - 0xc163c8)
        .set    memory_dump, at_C163C8 + (0xc16442 - 0xc163c8)
at_C163C8:                                      | sys_monitor_memory_dump
        lea     0xa5f(%a5),%a1                  | monitor_dump_address, low three bytes
        .word   0x6100, (0xc16a48-0xc163ce)&0xffff  | bsr.w sys_monitor_show_address
at_C163D0:
        .word   0x6100, (0xc16926-0xc163d2)&0xffff  | bsr.w sys_monitor_blink_cursor
at_C163D4:
        move.b  0xa98(%a5),%d3                  | p1_input_repeat
        and.b   #0x0c,%d3                       | left, right
        beq.s   memory_step
        moveq   #1,%d2
        btst    #3,%d3
        bne.s   memory_cursor_moved
        moveq   #-1,%d2
memory_cursor_moved:
        add.w   0xa76(%a5),%d2                  | monitor_cursor
        bpl.s   memory_cursor_low_ok
        moveq   #4,%d2                          | left of the first digit: the last
memory_cursor_low_ok:
        cmp.w   #5,%d2
        bcs.s   memory_cursor_high_ok
        moveq   #0,%d2                          | right of the last digit: the first
memory_cursor_high_ok:
        move.w  %d2,0xa76(%a5)
        rts
memory_step:
        moveq   #3,%d3
        and.b   0xa98(%a5),%d3                  | up, down
        beq.s   memory_dump
        move.l  0xa5e(%a5),%d0                  | monitor_dump_address
        move.w  0xa76(%a5),%d2
        lsl.w   #2,%d2
        lea     memory_dump_steps(%pc),%a0               | the step of each cursor position
        move.l  (0,%a0,%d2.w),%d2
        btst    #0,%d3
        beq.s   memory_step_down
        neg.l   %d2                             | up lowers the address
memory_step_down:
        add.l   %d2,%d0
        and.l   #0x00ffffff,%d0
        move.l  %d0,0xa5e(%a5)
        rts
|@ chosen C163D8 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C163F0 2 : CMPI.W rather than CMP.W # of the same length and time
|@ chosen C163F6 2 : MOVEQ #0 rather than CLR.L for D2
|@ chosen C1640E 2 : LSL.W rather than ASL.W
|@ chosen C16422 2 : ANDI.L rather than AND.L # of the same length (14 cycles against 16; no count is stated for it)
|@ decode C163C8 "LEA $A5F(A5),A1"
|@ decode C163CC "BSR.W $C16A48"
|@ decode C163D0 "BSR.W $C16926"
|@ decode C163FE "MOVEQ #3,D3"
|@ decode C16400 "AND.B $A98(A5),D3"

        .section .at_C16442,"ax"
at_C16442:
        btst    #6,0xa98(%a5)                   | button C
        bne.s   memory_dump_draw
        rts
memory_dump_draw:
        movea.l 0xa5e(%a5),%a1                  | monitor_dump_address
        movea.l 0xabe(%a5),%a0                  | message_list_end
        clr.l   (%a0)+                          | an inline record follows
        move.l  #0x0001f0ff,(%a0)+              | text in palette 15, ended by $FF
        move.w  #0x2002,(%a0)+                  | along a row
        move.l  #0x00037070,(%a0)+              | column 3, row 16
        moveq   #7,%d7
at_C16468:
        move.w  #7,(%a0)+
        moveq   #3,%d6
at_C1646E:
        .word   0x6100, (0xc16aaa-0xc16470)&0xffff  | bsr.w sys_append_hex_byte
at_C16472:
        .word   0x6100, (0xc16aaa-0xc16474)&0xffff  | bsr.w sys_append_hex_byte
at_C16476:
        move.b  #0x20,(%a0)+
        dbra    %d6,at_C1646E
        move.b  #0xff,-1(%a0)                   | the row's end over its last space
        move.l  #0x00050001,(%a0)+              | next row
        dbra    %d7,at_C16468
        subq.l  #4,%a0
        clr.w   (%a0)+                          | the last next-row becomes the end
        move.l  %a0,0xabe(%a5)
        rts
|@ decode C16442 "BTST #6,$A98(A5)"
|@ decode C1646C "MOVEQ #3,D6"
|@ decode C1646E "BSR.W $C16AAA"
|@ decode C16472 "BSR.W $C16AAA"
|@ decode C1648E "SUBQ.L #4,A0"
|@ decode C16490 "CLR.W (A0)+"

| sys_monitor_vram_dump (page 1): 32 words from monitor_vram_dump_address. The cursor stays on
| digits 2-4; the address is kept in $0000-$73E0 (the character and the scroll maps) and
| $8000-$857F (the sprite words), stepping over the gap between them.
        .section .at_C16498,"ax"
        .set    vram_dump_steps, at_C16498 + (0xc16522 - 0xc16498)  | only positions 2-4 are read
        .set    vram_dump, at_C16498 + (0xc16536 - 0xc16498)
at_C16498:                                      | sys_monitor_vram_dump
        lea     0xa63(%a5),%a1                  | monitor_vram_dump_address, low three bytes
        .word   0x6100, (0xc16a48-0xc1649e)&0xffff  | bsr.w sys_monitor_show_address
at_C164A0:
        .word   0x6100, (0xc16926-0xc164a2)&0xffff  | bsr.w sys_monitor_blink_cursor
at_C164A4:
        move.b  0xa98(%a5),%d3                  | p1_input_repeat
        and.b   #0x0c,%d3                       | left, right
        beq.s   vram_step
        moveq   #1,%d2
        btst    #3,%d3
        bne.s   vram_cursor_moved
        moveq   #-1,%d2
vram_cursor_moved:
        add.w   0xa76(%a5),%d2                  | monitor_cursor
        cmp.w   #1,%d2
        bne.s   vram_cursor_low_ok
        moveq   #4,%d2                          | left of digit 2: digit 4
vram_cursor_low_ok:
        cmp.w   #5,%d2
        bcs.s   vram_cursor_high_ok
        moveq   #2,%d2                          | right of digit 4: digit 2
vram_cursor_high_ok:
        move.w  %d2,0xa76(%a5)
        rts
vram_step:
        moveq   #3,%d3
        and.b   0xa98(%a5),%d3                  | up, down
        beq.s   vram_dump
        move.l  0xa62(%a5),%d0                  | monitor_vram_dump_address
        move.w  0xa76(%a5),%d2
        lsl.w   #2,%d2
        lea     vram_dump_steps(%pc),%a0               | the step of each cursor position
        move.l  (0,%a0,%d2.w),%d2
        btst    #0,%d3
        beq.s   at_C164F4
        neg.l   %d2
at_C164F4:
        add.l   %d2,%d0
        bmi.s   vram_below_start
        cmp.l   #0x857f,%d0
        bhi.s   vram_past_end
        cmp.l   #0x7fff,%d0
        bhi.s   vram_store
        cmp.l   #0x73e0,%d0
        bhi.s   at_C164F4                       | in the gap: step again
vram_store:
        move.l  %d0,0xa62(%a5)
        rts
vram_below_start:
        move.l  #0x8560,%d0                     | the last rows of the sprite words
        move.l  %d0,0xa62(%a5)
        rts
vram_past_end:
        moveq   #0,%d0
        move.l  %d0,0xa62(%a5)
        rts
|@ chosen C164A8 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C164BC 2 : CMPI.W rather than CMP.W # of the same length and time
|@ chosen C164C4 2 : CMPI.W rather than CMP.W # of the same length and time
|@ chosen C164E2 2 : LSL.W rather than ASL.W
|@ chosen C164F8 2 : CMPI.L rather than CMP.L # of the same length and time
|@ chosen C16500 2 : CMPI.L rather than CMP.L # of the same length and time
|@ chosen C16508 2 : CMPI.L rather than CMP.L # of the same length and time
|@ chosen C16510 18 : the order of the wrap's three exits, of which the last lies under the step table's two unused first entries at $C16522
|@ chosen C16522 8 : the last of the three exits (MOVEQ #0 rather than CLR.L for D0) and its place among them
|@ decode C16498 "LEA $A63(A5),A1"
|@ decode C1649C "BSR.W $C16A48"
|@ decode C164A0 "BSR.W $C16926"

        .section .at_C16536,"ax"
at_C16536:
        btst    #6,0xa98(%a5)                   | button C
        bne.s   vram_dump_draw
        rts
vram_dump_draw:
        lea     0x3c0002.l,%a1                  | VRAM_DATA
        move.w  0xa64(%a5),%d3                  | the first word address
        movea.l 0xabe(%a5),%a0                  | message_list_end
        clr.l   (%a0)+
        move.l  #0x0001f0ff,(%a0)+
        move.w  #0x2002,(%a0)+
        move.l  #0x00037070,(%a0)+              | column 3, row 16
        moveq   #7,%d7
at_C16562:
        move.w  #7,(%a0)+
        moveq   #3,%d6
at_C16568:
        .word   0x6100, (0xc16590-0xc1656a)&0xffff  | bsr.w sys_monitor_vram_word_hex
at_C1656C:
        addq.w  #1,%d3
        move.b  #0x20,(%a0)+
        dbra    %d6,at_C16568
        move.b  #0xff,-1(%a0)
        move.l  #0x00050001,(%a0)+
        dbra    %d7,at_C16562
        subq.l  #4,%a0
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        rts
|@ chosen C16540 2 : LEA rather than MOVEA.L # into A1 (same length and time)
|@ decode C16536 "BTST #6,$A98(A5)"
|@ decode C16568 "BSR.W $C16590"
|@ decode C16586 "SUBQ.L #4,A0"
|@ decode C16588 "CLR.W (A0)+"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C163DA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C163E2 1 ignored : the unused high byte of the bit number word
|@ chosen C1641A 1 ignored : the unused high byte of the bit number word
|@ chosen C16444 1 ignored : the unused high byte of the bit number word
|@ chosen C16478 1 ignored : the unused high byte of the byte immediate word
|@ chosen C16480 1 ignored : the unused high byte of the byte immediate word
|@ chosen C164AA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C164B2 1 ignored : the unused high byte of the bit number word
|@ chosen C164EE 1 ignored : the unused high byte of the bit number word
|@ chosen C16538 1 ignored : the unused high byte of the bit number word
|@ chosen C16570 1 ignored : the unused high byte of the byte immediate word
|@ chosen C16578 1 ignored : the unused high byte of the byte immediate word
