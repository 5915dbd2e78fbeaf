| scroll_edge_step: the scroll-edge object stands at X 0, mirrored, while the integer part of
| scroll_x is below 160 and at X 640, unmirrored, while it is above; at exactly 160 it is
| neither moved nor drawn in that pass.

        .section .at_015E14,"ax"
at_015E14:                                      | scroll_edge_step
        move.w  0x100a20.l,%d0                  | scroll_x integer word
        cmpi.w  #160,%d0
        blt.w   at_015E28
        bgt.w   at_015E40
        rts                                     | exactly 160: not drawn
|@ words 015E14 3039 0010 0A20 0C40 00A0 6D00 0008 6E00 001C 4E75
|@ chosen 015E14 20 : the load from the absolute address, CMPI.W and two word branches with the RTS of the equal case between them
at_015E28:                                      | left edge
        clr.w   32(%a4)                         | pos_x integer word := 0
        move.b  #0x80,88(%a4)                   | facing_flags: mirrored, other bits cleared
        jsr     0xe9f8.l                        | update_object
at_015E38:
        jsr     0x24ee.l                        | add_object_to_display_list
at_015E3E:
        rts
|@ chosen 015E28 2 : CLR.W for the store of X 0
at_015E40:                                      | right edge
        move.w  #0x0280,32(%a4)                 | pos_x integer word := 640
        clr.b   88(%a4)                         | facing_flags := 0
        jsr     0xe9f8.l
at_015E50:
        jsr     0x24ee.l
at_015E56:
        rts
|@ chosen 015E46 2 : CLR.B rather than SF.B for the facing store (the room up to $015E50 leaves no MOVE.B #0)
|@ words 015E40 397C 0280 0020 422C 0058
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 015E2E 1 ignored : the unused high byte of the byte immediate word
