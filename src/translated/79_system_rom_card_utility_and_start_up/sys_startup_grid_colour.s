| States 0-3 of the start-up screen loop: the grid screen, the colour screen and a wait for a
| newly pressed start 1 after each. Called once per frame with A5 = $10F300.

        .section .at_C17198,"ax"

| sys_startup_grid_screen: four tiles in 2 x 2 cells over all 40 columns in palette 0, then the
| border (columns 0-2 and 37-39, rows 2 and 29) switched to palette 1. Leaves VRAM_MODULO at 32.
at_C17198:
        move.l  #0x0eee0000,0x400002.l          | colours 1 and 2
        move.l  #0x000e0000,0x400022.l          | colours 17 and 18
        addq.b  #1,0xac2(%a5)                   | message_list_lock: keep the list runner off the ports
        lea     0x3c0002.l,%a2                  | VRAM_DATA
        move.w  #1,2(%a2)                       | VRAM_MODULO: down a column
        moveq   #1,%d1
        moveq   #2,%d2
        moveq   #3,%d3
        moveq   #4,%d4
        move.w  #0x7000,-2(%a2)                 | VRAM_ADDRESS
        move.w  #0x0013,%d7                     | 20 pairs of columns
at_C171CE:
        move.w  #0x000f,%d6
at_C171D2:                                      | even column: tiles 1 and 3
        move.w  %d1,(%a2)
        nop
        move.w  %d3,(%a2)
        dbra    %d6,at_C171D2
        move.w  #0x000f,%d6
at_C171E0:                                      | odd column: tiles 2 and 4
        move.w  %d2,(%a2)
        nop
        move.w  %d4,(%a2)
        dbra    %d6,at_C171E0
        dbra    %d7,at_C171CE
        move.w  #0x7000,-2(%a2)                 | columns 0-2
        move.w  #0x005f,%d7
        bsr.w   at_C17238
at_C171FC:
        move.w  #0x74a0,-2(%a2)                 | columns 37-39
        move.w  #0x005f,%d7
        bsr.w   at_C17238
at_C1720A:
        move.w  #0x7002,-2(%a2)                 | row 2
        move.w  #0x0027,%d7
        move.w  #0x0020,2(%a2)                  | VRAM_MODULO: along a row
        bsr.w   at_C17238
at_C1721E:
        move.w  #0x701d,-2(%a2)                 | row 29
        move.w  #0x0027,%d7
        bsr.w   at_C17238
at_C1722C:
        subq.b  #1,0xac2(%a5)
        move.w  #1,0x9d8(%a5)                   | startup_screen_state
        rts

| sys_mark_vram_run: ORs palette 1 into D7.w + 1 text-layer words from the current VRAM_ADDRESS,
| stepping by VRAM_MODULO; the no-operations give the port time before each read.
at_C17238:
        nop
        nop
        nop
        move.w  (%a2),%d0
        ori.w   #0x1000,%d0
        move.w  %d0,(%a2)
        dbra    %d7,at_C17238
        rts

at_C1724C:                                      | sys_startup_wait_start_2
        btst    #0,0xbdd(%a5)                   | start_select_pressed: start 1 newly pressed
        beq.s   1f
        move.w  #2,0x9d8(%a5)
1:      rts

| sys_startup_colour_screen: colour 2 of palettes 1-4, a blank text layer, the screen's text
| record queued and one tile word written at column 36, row 4.
at_C1725C:
        move.w  #0x0e00,0x400024.l
        move.w  #0x00e0,0x400044.l
        move.w  #0x000e,0x400064.l
        move.w  #0x0eee,0x400084.l
        .word   0x6100, (0xc13a3c-0xc1727e)&0xffff      | bsr.w sys_vram_clear_run
at_C17280:
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c172be,(%a0)+              | the screen's text record
        move.l  %a0,0xabe(%a5)
        move.w  #0x7484,0x3c0000.l              | VRAM_ADDRESS: column 36, row 4
        move.w  -0x23c(%pc),0x3c0002.l          | the tile word at $C17060
        subq.b  #1,0xac2(%a5)
        move.w  #3,0x9d8(%a5)
        rts

at_C172AE:                                      | sys_startup_wait_start_4
        btst    #0,0xbdd(%a5)
        beq.s   1f
        move.w  #4,0x9d8(%a5)
1:      rts

|@ decode C1727C "BSR.W $C13A3C"
|@ chosen C171B0 2 : LEA rather than MOVEA.L # into A2 (same length and time)
|@ chosen C17240 2 : ORI.W rather than OR.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C171F8 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17206 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1721A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17228 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1727C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1724E 1 ignored : the unused high byte of the bit number word
|@ chosen C172B0 1 ignored : the unused high byte of the bit number word
