| palette_reload_handler: a multi-frame task handler that reloads palette bank 1 from the
| palette data in program ROM. The first pass pauses every band but 0, selects bank 1, clears
| the two swap bytes and resets the palette slots; the next eight passes copy 32 palettes each
| (the last 31, then colour 15 of palette 255 := 0); the last one lets all bands run again and
| hands the task to the continuation that set_task_handler left in +12.
|
| Every step runs with A4 = the task block and A5 = $108000 and stores the next step into +0.
| The operand words of the call at $00E6FE decode, two bytes in, as ORI.B #$84,D7.

        .section .at_00E6E8,"ax"
at_00E6E8:                                      | palette_reload_handler
        move.w  #0xfffe,-0x3e76(%a5)            | task_paused_bands: band 0 alone
|@ chosen 00E6E8 6 : A5-relative, 6 bytes, as the alternate-bank handler's first store
        move.b  #0xff,0x3a000f.l                | PALETTE_BANK_1_SELECT
|@ chosen 00E6EE 8 : an immediate move, 8 bytes, as the alternate-bank handler's latch write; the immediate's high byte 0
        clr.b   -0x2947(%a5)                    | palette_bank_select
|@ chosen 00E6F6 4 : CLR.B rather than SF, as long and as fast
        clr.b   -0x2948(%a5)                    | palette_swap_count
|@ chosen 00E6FA 4 : CLR.B rather than SF, as long and as fast
at_00E6FE:
        jsr     0x072f84.l                      | clear_palette_slots
|@ inside 00E700 00E6FE
|@ decode 00E700 "ORI.B #$84,D7"
at_00E704:
        move.l  #0x0000e70c,(%a4)               | palette_reload_step_1
        rts

| Steps 1-7: 32 palettes each, from ROM palette 32 x k to bank-1 palette 32 x k.
at_00E70C:                                      | palette_reload_step_1
        lea     0x0d0000.l,%a0
|@ chosen 00E70C 2 : LEA rather than MOVEA.L #imm, as long and as fast
        lea     0x400000.l,%a1
|@ chosen 00E712 2 : LEA rather than MOVEA.L #imm, as long and as fast
        bsr.w   at_00E7E0
at_00E71C:
        move.l  #0x0000e724,(%a4)
        rts

at_00E724:                                      | palette_reload_step_2
        lea     0x0d0400.l,%a0
|@ chosen 00E724 2 : LEA rather than MOVEA.L #imm, as long and as fast
        lea     0x400400.l,%a1
|@ chosen 00E72A 2 : LEA rather than MOVEA.L #imm, as long and as fast
        bsr.w   at_00E7E0
at_00E734:
        move.l  #0x0000e73c,(%a4)
        rts

at_00E73C:                                      | palette_reload_step_3
        lea     0x0d0800.l,%a0
|@ chosen 00E73C 2 : LEA rather than MOVEA.L #imm, as long and as fast
        lea     0x400800.l,%a1
|@ chosen 00E742 2 : LEA rather than MOVEA.L #imm, as long and as fast
at_00E748:
        bsr.w   at_00E7E0
at_00E74C:
        move.l  #0x0000e754,(%a4)
        rts

at_00E754:                                      | palette_reload_step_4
        lea     0x0d0c00.l,%a0
|@ chosen 00E754 2 : LEA rather than MOVEA.L #imm, as long and as fast
        lea     0x400c00.l,%a1
|@ chosen 00E75A 2 : LEA rather than MOVEA.L #imm, as long and as fast
        bsr.w   at_00E7E0
at_00E764:
        move.l  #0x0000e76c,(%a4)
        rts

at_00E76C:                                      | palette_reload_step_5
        lea     0x0d1000.l,%a0
|@ chosen 00E76C 2 : LEA rather than MOVEA.L #imm, as long and as fast
        lea     0x401000.l,%a1
|@ chosen 00E772 2 : LEA rather than MOVEA.L #imm, as long and as fast
        bsr.w   at_00E7E0
at_00E77C:
        move.l  #0x0000e784,(%a4)
        rts

at_00E784:                                      | palette_reload_step_6
        lea     0x0d1400.l,%a0
|@ chosen 00E784 2 : LEA rather than MOVEA.L #imm, as long and as fast
        lea     0x401400.l,%a1
|@ chosen 00E78A 2 : LEA rather than MOVEA.L #imm, as long and as fast
        bsr.w   at_00E7E0
at_00E794:
        move.l  #0x0000e79c,(%a4)
        rts

at_00E79C:                                      | palette_reload_step_7
        lea     0x0d1800.l,%a0
|@ chosen 00E79C 2 : LEA rather than MOVEA.L #imm, as long and as fast
        lea     0x401800.l,%a1
|@ chosen 00E7A2 2 : LEA rather than MOVEA.L #imm, as long and as fast
        bsr.w   at_00E7E0
at_00E7AC:
        move.l  #0x0000e7b4,(%a4)
        rts

| Step 8: ROM palettes 224-254 (palette 255's data is left unread), then colour 15 of palette
| 255 := 0, all bands run again and the continuation takes over from the next pass.
at_00E7B4:                                      | palette_reload_step_8
        lea     0x0d1c00.l,%a0
|@ chosen 00E7B4 2 : LEA rather than MOVEA.L #imm, as long and as fast
        lea     0x401c00.l,%a1
|@ chosen 00E7BA 2 : LEA rather than MOVEA.L #imm, as long and as fast
        move.w  #0x001e,%d7                     | 31 palettes
        bsr.w   at_00E7E4
at_00E7C8:
        clr.w   0x401ffe.l
        clr.b   -0x2947(%a5)                    | palette_bank_select
|@ chosen 00E7CE 2 : CLR.B rather than SF, as long and as fast
        clr.b   -0x2948(%a5)                    | palette_swap_count
|@ chosen 00E7D2 2 : CLR.B rather than SF, as long and as fast
        clr.w   -0x3e76(%a5)                    | task_paused_bands: all bands
        move.l  12(%a4),(%a4)                   | the continuation
        rts

| copy_palette_block: 32 palettes; copy_palette_run: D7.w + 1 palettes, one per pass of the loop
| so that the budget is tested once a palette.
at_00E7E0:                                      | copy_palette_block
        move.w  #0x001f,%d7
at_00E7E4:                                      | copy_palette_run, loop head
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        dbf     %d7,at_00E7E4
        rts
