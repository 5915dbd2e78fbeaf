| palette_reload_alt_bank_handler: a multi-frame task handler that fills palette bank 0 over
| seven passes. The first pass pauses every band but 0 and selects bank 0; the next six copy
| ROM palettes 0-111 and 218-254, fill palettes 112-217 and 234-239 with colour 0 = $0000 and
| colours 1-15 = $7FFF (the second fill overwrites six of the copied palettes), ask the text
| layer for screen state $FB, set colour 15 of palette 255 to $7FFF and select bank 1 again;
| the last one lets all bands run again and hands the task to the continuation in +12.
|
| Unlike palette_reload_handler it leaves the swap bytes and the palette slots alone until its
| last step, and each step runs its own loop: copies count in D0, fills in D7. Every step runs
| with A4 = the task block and A5 = $108000 and stores the next step into +0.
| The low words of the first step's store at $00E808 decode as ORI.B #$10,D0.

        .section .at_00E7FA,"ax"
at_00E7FA:                                      | palette_reload_alt_bank_handler
        move.w  #0xfffe,-0x3e76(%a5)            | task_paused_bands: band 0 alone
at_00E800:
        move.b  #0xff,0x3a001f.l                | PALETTE_BANK_0_SELECT
|@ chosen 00E802 1 ignored : the byte move's unused immediate high byte
at_00E808:
        move.l  #0x0000e810,(%a4)               | palette_reload_alt_step_1
|@ inside 00E80A 00E808
|@ decode 00E80A "ORI.B #$10,D0"
        rts

| Steps 1, 2 and 4 copy D0.w + 1 palettes, one per pass of the loop, so that the budget is
| tested once a palette.
at_00E810:                                      | palette_reload_alt_step_1: ROM 0-63
        lea     0x0d0000.l,%a0
|@ chosen 00E810 2 : LEA rather than MOVEA.L #imm, as long and as fast
        lea     0x400000.l,%a1
|@ chosen 00E816 2 : LEA rather than MOVEA.L #imm, as long and as fast
at_00E81C:
        move.w  #0x003f,%d0                     | 64 palettes
at_00E820:                                      | loop head
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        dbf     %d0,at_00E820
        move.l  #0x0000e83c,(%a4)
        rts

at_00E83C:                                      | palette_reload_alt_step_2: ROM 64-111
        lea     0x0d0800.l,%a0
|@ chosen 00E83C 2 : LEA rather than MOVEA.L #imm, as long and as fast
        lea     0x400800.l,%a1
|@ chosen 00E842 2 : LEA rather than MOVEA.L #imm, as long and as fast
        move.w  #0x002f,%d0                     | 48 palettes
at_00E84C:                                      | loop head
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
at_00E858:
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        dbf     %d0,at_00E84C
        move.l  #0x0000e868,(%a4)
        rts

| Steps 3 and 5 fill D7.w + 1 palettes downwards from A1, one per pass: two predecrement
| stores of four longs, the top one of D4-D1, then D3-D0, whose high word is colour 0.
at_00E868:                                      | palette_reload_alt_step_3: palettes 112-217
        lea     0x401b40.l,%a1
|@ chosen 00E868 2 : LEA rather than MOVEA.L #imm, as long and as fast
        move.w  #0x0069,%d7                     | 106 palettes
        move.l  #0x00007fff,%d0
|@ chosen 00E872 6 : one long immediate rather than MOVEQ #0 and MOVE.W, as long and as fast
        move.l  #0x7fff7fff,%d1
        move.l  #0x7fff7fff,%d2
        move.l  #0x7fff7fff,%d3
        move.l  #0x7fff7fff,%d4
at_00E890:                                      | loop head
        movem.l %d1-%d4,-(%a1)
at_00E894:
        movem.l %d0-%d3,-(%a1)
        dbf     %d7,at_00E890
        move.l  #0x0000e8a4,(%a4)
        rts

at_00E8A4:                                      | palette_reload_alt_step_4: ROM 218-254
        lea     0x0d1b40.l,%a0
|@ chosen 00E8A4 2 : LEA rather than MOVEA.L #imm, as long and as fast
        lea     0x401b40.l,%a1
|@ chosen 00E8AA 2 : LEA rather than MOVEA.L #imm, as long and as fast
        move.w  #0x0024,%d0                     | 37 palettes
at_00E8B4:                                      | loop head
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        dbf     %d0,at_00E8B4
        move.l  #0x0000e8d0,(%a4)
        rts

| Step 5 fills palettes 234-239 over the copies step 4 made, then asks the text layer's screen
| state machine for state $FB.
at_00E8D0:                                      | palette_reload_alt_step_5
        lea     0x401e00.l,%a1
|@ chosen 00E8D0 2 : LEA rather than MOVEA.L #imm, as long and as fast
        move.w  #0x0005,%d7                     | 6 palettes
        move.l  #0x00007fff,%d0
|@ chosen 00E8DA 6 : one long immediate rather than MOVEQ #0 and MOVE.W, as long and as fast
        move.l  #0x7fff7fff,%d1
        move.l  #0x7fff7fff,%d2
        move.l  #0x7fff7fff,%d3
        move.l  #0x7fff7fff,%d4
at_00E8F8:                                      | loop head
        movem.l %d1-%d4,-(%a1)
        movem.l %d0-%d3,-(%a1)
at_00E900:
        dbf     %d7,at_00E8F8
at_00E904:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
|@ chosen 00E906 1 ignored : the byte move's unused immediate high byte
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
|@ chosen 00E90C 1 ignored : the byte move's unused immediate high byte
        move.l  #0x0000e918,(%a4)
        rts

| Step 6: colour 15 of palette 255 while bank 0 is still selected, then bank 1 again, the swap
| bytes cleared, all bands running and the continuation from the next pass.
at_00E918:                                      | palette_reload_alt_step_6
        move.w  #0x7fff,0x401ffe.l
at_00E920:
        move.b  #0xff,0x3a000f.l                | PALETTE_BANK_1_SELECT
|@ chosen 00E922 1 ignored : the byte move's unused immediate high byte
        clr.b   -0x2947(%a5)                    | palette_bank_select
|@ chosen 00E928 2 : CLR.B rather than SF, as long and as fast
        clr.b   -0x2948(%a5)                    | palette_swap_count
|@ chosen 00E92C 2 : CLR.B rather than SF, as long and as fast
        clr.w   -0x3e76(%a5)                    | task_paused_bands: all bands
        move.l  12(%a4),(%a4)                   | the continuation
        rts
