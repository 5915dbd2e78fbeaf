| fade_to_base_palettes: releases every palette slot and queues the copy of ROM palettes 0-15
| into palette RAM palettes 0-15, which the frame work makes on its next palette-copy frame.
|
| reconstructed: both calls are JSR to an absolute long (the second one's target long is what the
| entry at $E1F8 decodes), the three arguments MOVEQ in the order D7, D6, D5.

        .section .at_00E1EA,"ax"
at_00E1EA:                                      | fade_to_base_palettes
        jsr     0x072f84.l                      | clear_palette_slots
|@ words 00E1EA 4EB9 0007 2F84
at_00E1F0:
        moveq   #0,%d7                          | to palette RAM palette 0
        moveq   #0,%d6                          | from ROM palette 0
        moveq   #16,%d5                         | 16 palettes
|@ words 00E1F0 7E00 7C00 7A10
at_00E1F6:
        jsr     0x009a72.l                      | queue_palette_copy
|@ words 00E1F6 4EB9 0000 9A72
|@ inside 00E1F8 00E1F6
|@ decode 00E1F8 "ORI.B #$72,D0"
at_00E1FC:
        rts
|@ words 00E1FC 4E75
