| Brings an object's X back into the 320-pixel window that starts at the stage scroll position,
| by whole steps of 320.0, so the fraction of the position is kept.

        .section .at_01790E,"ax"
at_01790E:                                      | wrap_x_to_scroll_window
        move.l  -0x75e0(%a5),%d0                | scroll_x
        move.l  32(%a4),%d1
        sub.l   %d0,%d1                         | distance from the window's left edge
        blt.w   at_017928
        cmpi.l  #0x1400000,%d1                  | 320.0 itself stays
        bgt.w   at_01793A
        rts
at_017928:                                      | left of the window: add 320.0 until inside
        addi.l  #0x1400000,%d1
        blt.w   at_017928
        add.l   %d0,%d1
        move.l  %d1,32(%a4)
        rts
at_01793A:                                      | right of it: take 320.0 off until below
        subi.l  #0x1400000,%d1
        cmpi.l  #0x1400000,%d1
        bge.w   at_01793A
        add.l   %d0,%d1
        move.l  %d1,32(%a4)
        rts
|@ words 01790E 202D 8A20 222C 0020 9280 6D00 000E 0C81 0140 0000 6E00 0016 4E75
|@ words 017928 0681 0140 0000 6D00 FFF8 D280 2941 0020 4E75
|@ words 01793A 0481 0140 0000 0C81 0140 0000 6C00 FFF2 D280 2941 0020 4E75
|@ chosen 01790E 68 : the scroll load through A5 and word-sized branches, the only shape of the stated steps whose length puts the two loop heads at $017928 and $01793A and the end at $017952; ADDI/SUBI rather than the equally long ADD/SUB immediate forms
