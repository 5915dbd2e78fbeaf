| reset_raster_effects: stops every raster effect. The scroll block and the five raster-effect
| blocks get a handler switch for the end of the task pass (the restart handler, then the idle
| one), each as a long with bits 30 and 31 clear followed by the switch bit (bit 7 of byte +12),
| which drops an earlier keep request. Then the raster and display-slot flags and masks are
| cleared and VIDEO_CONTROL is written with the raster-timer interrupt off. Returns A3 = the last
| block and the condition codes of the long clear.
|
| reconstructed: the layout follows from the stated addresses; each block step is a LEA from A5,
| a MOVE.L # and a BSET, 18 bytes, which puts block 3's load at $E188 and block 6's bit set at
| $E1CA; the clears are CLR from A5 and the register write a MOVE.W # to an absolute long.

        .section .at_00E164,"ax"
at_00E164:                                      | reset_raster_effects
        lea     -0x7600(%a5),%a3                | scroll_block
        move.l  #0x0000ff1e,12(%a3)             | scroll_block_restart_handler
        bset    #7,12(%a3)
|@ words 00E164 47ED 8A00 277C 0000 FF1E 000C 08EB 0007 000C
        lea     -0x7500(%a5),%a3                | raster_task_blocks: the first of five
        move.l  #0x0000ff1c,12(%a3)             | raster_task_idle_handler
        bset    #7,12(%a3)
|@ words 00E176 47ED 8B00 277C 0000 FF1C 000C 08EB 0007 000C
at_00E188:
        lea     -0x7400(%a5),%a3
        move.l  #0x0000ff1c,12(%a3)
        bset    #7,12(%a3)
|@ words 00E188 47ED 8C00 277C 0000 FF1C 000C 08EB 0007 000C
        lea     -0x7300(%a5),%a3
        move.l  #0x0000ff1c,12(%a3)
        bset    #7,12(%a3)
|@ words 00E19A 47ED 8D00 277C 0000 FF1C 000C 08EB 0007 000C
        lea     -0x7200(%a5),%a3
        move.l  #0x0000ff1c,12(%a3)
        bset    #7,12(%a3)
|@ words 00E1AC 47ED 8E00 277C 0000 FF1C 000C 08EB 0007 000C
        lea     -0x7100(%a5),%a3
        move.l  #0x0000ff1c,12(%a3)
at_00E1CA:
        bset    #7,12(%a3)
|@ words 00E1BE 47ED 8F00 277C 0000 FF1C 000C 08EB 0007 000C
at_00E1D0:
        clr.b   -0x2e12(%a5)                    | sprite_pass_enable
        move.w  #0x0008,0x3c0006.l              | VIDEO_CONTROL: auto-animation off, no timer interrupt
|@ words 00E1D0 422D D1EE 33FC 0008 003C 0006
at_00E1DC:
        clr.w   -0x2e1e(%a5)                    | display_slot_mask and its latched copy
|@ words 00E1DC 426D D1E2
|@ inside 00E1DE 00E1DC
|@ decode 00E1DE "ADDA.L -(A2),A0"
at_00E1E0:
        clr.w   -0x2e1c(%a5)                    | raster_slot_mask, display_list_enable
        clr.l   -0x2e22(%a5)                    | raster_slot_word and the word after it
        rts
|@ words 00E1E0 426D D1E4 42AD D1DE 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00E172 1 ignored : the unused high byte of the bit number word
|@ chosen 00E184 1 ignored : the unused high byte of the bit number word
|@ chosen 00E196 1 ignored : the unused high byte of the bit number word
|@ chosen 00E1A8 1 ignored : the unused high byte of the bit number word
|@ chosen 00E1BA 1 ignored : the unused high byte of the bit number word
|@ chosen 00E1CC 1 ignored : the unused high byte of the bit number word
