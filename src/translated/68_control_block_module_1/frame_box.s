| The frame box of the how-to-play screen: its first run queues the rectangle's outline on the
| text layer (the left and right sides as two 8-tile columns from the strings at $05A3C6 and
| $05A3CE, the top and bottom edges as rows of 32 fill tiles), then it only returns.
| Task block: handler +0.
| Services: queue_text $001686, queue_fill $001A04.

        .macro  queue_side string, address, here
        move.w  #0x300,%d0                      | tile bank $03
        move.w  #0,%d1                          | one column
        move.w  #7,%d2                          | eight rows
        move.w  #\address,%d3
        .word   0x41fa, (\string-(\here+18))&0xffff | lea the string(pc),a0
        nop
        jsr     0x1686.l                        | queue_text
        .endm

        .macro  queue_edge tile, address
        move.w  #\tile,%d0
        move.w  #0x1f,%d1                       | 32 columns
        move.w  #0,%d2                          | one row
        move.w  #\address,%d3
        jsr     0x1a04.l                        | queue_fill
        .endm

        .section .at_05A2EC,"ax"
at_05A2EC:                                      | frame_box_task
        bsr.w   at_05A2F8                       | draw_frame_box
at_05A2F0:
        move.l  #0x5a2f6,(%a4)
at_05A2F6:                                      | frame_box_idle
        rts
at_05A2F8:                                      | draw_frame_box
        queue_side 0x5a3c6, 0x7063, 0x5a2f8     | left side, column 3 from row 3
at_05A314:
        queue_side 0x5a3ce, 0x7483, 0x5a314     | right side, column 36 from row 3
at_05A330:
        queue_edge 0x301, 0x7083                | top edge, row 3 from column 4
at_05A346:
        queue_edge 0x307, 0x708a                | bottom edge, row 10 from column 4
at_05A35C:
        rts

| The instruction before the first queue_text changes no register or flag; the second side's
| set-up is entered at its D3 load.
|@ decode 05A30C "NOP"
|@ decode 05A320 "MOVE.W #$7483,D3"
|@ decode 05A2F0 "MOVE.L #$0005A2F6,(A4)"

| Bytes that nothing fixes: the forms chosen for the described steps.
|@ chosen 05A2EC 2 : the forms of the described steps
|@ chosen 05A2F8 26 : the forms of the described steps
|@ chosen 05A314 12 : the forms of the described steps
|@ chosen 05A328 6 : the forms of the described steps
|@ chosen 05A330 16 : the forms of the described steps
|@ chosen 05A346 16 : the forms of the described steps
