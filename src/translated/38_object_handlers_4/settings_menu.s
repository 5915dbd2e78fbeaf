| Settings menu: five lines on the text layer (two setting bytes, the selector, the button
| layout screen, exit) over palette set 11, with a procession of figures around it. Each pass
| reads the joined inputs, moves the cursor (up/down, wrapping over 0-4), changes the value of
| lines 0-2 (left/right, wrapping), redraws the menu, and acts on button A and the starts.
| Exit writes $FFE8 into the caller's word +34 and keeps running until the game flow removes
| the band $9000-$9FFF.
| Menu task: +128 cursor line, +130 cleared, +132 sound index, +134 10 or 13, +136 countdown
| of the hold stages.
| Globals: screen_state $1041D9, palette_set_number $105698, $104198, display_slot_mask
| $1051E2/_latched $1051E3, $104195 (bit 2 blinks the cursor), menu_setting_a $10E057,
| menu_setting_b $10E056, settings_selector $10E04F, $10E050 (A5 = $108000 where addressed so).
| Calls: load_palette_set $00FB44, create_task $00126E, queue_text_font_b $00174E,
| read_active_players_input $00A458, queue_sound_command $075302, queue_text $001686,
| queue_fill_blank $001A00.

        .section .at_01BC32,"ax"
at_01BC32:                                      | start_scene_set_11_b
        move.w  #11,-0x2968(%a5)                | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
at_01BC3E:
        move.b  #0xf0,-0x3e68(%a5)              | $104198
        lea     0x1bc58.l,%a6                   | settings_menu_spawn_parade
        move.w  #0x9000,%d7
        move.l  %a4,%d6                         | the caller is the parent
        jsr     0x126e.l                        | create_task, not tested
at_01BC56:
        rts
at_01BC58:                                      | settings_menu_spawn_parade
        lea     0x1c4ca.l,%a6                   | parade_controller
        move.w  #0x9800,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_01BC6A:                                      | settings_menu_open
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0xa000,%d0
        move.w  #25,%d1
        move.w  #1,%d2
        move.w  #0x70e4,%d3
        lea     0x1caaa.l,%a0                   | the title
        jsr     0x174e.l                        | queue_text_font_b
at_01BC8C:
        move.l  #0x1bc94,(%a4)                  | settings_menu_init on the next pass
        rts
at_01BC94:                                      | settings_menu_init
        move.b  0x1051e2.l,0x1051e3.l           | latch display_slot_mask
        ori.b   #0x80,0x1051e2.l
        move.w  #0,128(%a4)                     | cursor on line 0
        move.w  #0,130(%a4)
        move.w  #0,132(%a4)
        move.w  #10,134(%a4)
        move.l  #0x1bd32,(%a4)                  | settings_menu_handler, run now
        bra.w   at_01BD32
at_01BCC8:                                      | settings_menu_hold_stage_1
        cmpi.w  #4,128(%a4)
        bne.w   at_01BD32
        subq.w  #1,136(%a4)
        bcc.w   at_01BD32
        move.w  #300,136(%a4)
        move.l  #0x1bce6,(%a4)                  | stage 2, its test at once
at_01BCE6:                                      | settings_menu_hold_stage_2
        tst.w   128(%a4)
        bne.w   at_01BD32
        cmpi.b  #7,0x10e057.l                   | menu_setting_a
        bne.w   at_01BD32
        subq.w  #1,136(%a4)
        bcc.w   at_01BD32
        move.w  #60,136(%a4)
        move.l  #0x1bd0e,(%a4)                  | stage 3, its test at once
at_01BD0E:                                      | settings_menu_hold_stage_3
        cmpi.w  #-1,128(%a4)
        bne.w   at_01BD32
        subq.w  #1,136(%a4)
        bcc.w   at_01BD32
        move.w  #13,134(%a4)
        move.w  #11,132(%a4)
        move.l  #0x1bd32,(%a4)
at_01BD32:                                      | settings_menu_handler
        jsr     0xa458.l                        | read_active_players_input
at_01BD38:                                      | cursor move
        move.w  %d5,%d1
        andi.w  #3,%d1                          | up or down repeated
        beq.w   at_01BD76
        moveq   #1,%d0
        btst    #0,%d1
        beq.w   1f
        moveq   #-1,%d0                         | up wins over down
1:      add.w   %d0,128(%a4)
        bpl.w   2f
        move.w  #4,128(%a4)                     | above line 0: line 4
2:      cmpi.w  #4,128(%a4)
        ble.w   3f
        move.w  #0,128(%a4)                     | below line 4: line 0
3:      move.w  #0x60,%d0
        jsr     0x75302.l                       | queue_sound_command $60
at_01BD76:                                      | value change
        cmpi.w  #3,128(%a4)
        bge.w   at_01BE2A                       | lines 3 and 4 have no value
        andi.w  #0xc,%d5                        | left or right repeated
        beq.w   at_01BE2A
        move.w  #1,%d0
        btst    #3,%d5
        bne.w   4f
        move.w  #-1,%d0                         | right wins over left
4:      cmpi.w  #0,128(%a4)
        bne.w   5f
        move.b  0x10e057.l,%d1
        add.b   %d0,%d1
        andi.b  #7,%d1
        move.b  %d1,0x10e057.l                  | menu_setting_a 0-7
        bra.w   at_01BE20
5:      cmpi.w  #1,128(%a4)
        bne.w   6f
        move.b  0x10e056.l,%d1
        add.b   %d0,%d1
        andi.b  #3,%d1
        move.b  %d1,0x10e056.l                  | menu_setting_b 0-3
        bra.w   at_01BE20
6:      cmpi.w  #2,128(%a4)
        bne.w   at_01BE20                       | any other line: only the sound
        move.b  0x10e04f.l,%d1
        add.b   %d0,%d1
        move.b  %d1,0x10e04f.l                  | settings_selector
        bpl.w   7f
        move.b  #2,0x10e04f.l                   | below 0: 2
7:      cmpi.b  #2,0x10e04f.l
at_01BE04:
        ble.w   at_01BE0C
        clr.b   0x604f(%a5)                     | above 2: 0
at_01BE0C:
        move.w  #47,0x6050(%a5)
        tst.b   0x604f(%a5)
        beq.w   at_01BE20
        move.w  #95,0x6050(%a5)
at_01BE20:
        move.w  #0x60,%d0
        jsr     0x75302.l                       | queue_sound_command $60
|@ words 01BE04 6F00 0006 422D 604F
|@ inside 01BE06 01BE04
|@ decode 01BE06 "ORI.B #$2D,D6"
|@ decode 01BE0A "BRA.S $01BE5B"
|@ chosen 01BE12 8 : TST.B with BEQ.W rather than CMPI.B #0 with BEQ.S (same length to $01BE2A)
|@ chosen 01BC44 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01BC58 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01BC80 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01BC94 52 : the room to $01BCC8 has 14 bytes over the shortest forms: absolute long rather than A5-relative globals, MOVE.W #0 rather than CLR.W (or one CLR.L of +128/+130), ORI.B rather than BSET #7, BRA.W rather than BRA.S
|@ chosen 01BCCE 12 : BNE.W, SUBQ.W and BCC.W rather than SUBI.W #1 with one of the two branches short (same length to $01BCDA)
|@ chosen 01BCE6 28 : the room to the store of 60 has 8 bytes over the shortest forms: TST.W rather than CMPI.W #0, the absolute long compare of $10E057 rather than A5-relative, SUBQ.W rather than SUBI.W, word rather than short branches
|@ chosen 01BD14 12 : BNE.W, SUBQ.W and BCC.W rather than SUBI.W #1 with one of the two branches short (same length to $01BD20)
|@ chosen 01BD3A 50 : ANDI.W rather than AND.W #imm; the cursor move to the sound has 10 bytes over the shortest forms: BTST of bit 0 with a word branch round MOVEQ #-1, BPL.W and BLE.W rather than short, MOVE.W #0 rather than CLR.W, in an order the steps leave open
|@ chosen 01BD76 142 : the value change to $01BE04 has slack for many shapes: CMPI.W #3 with BGE.W against #2 with BGT, MOVE.W rather than MOVEQ of the step, BTST of bit 3, a compare of +128 for each line, the bytes through D1 at absolute long addresses rather than A5-relative, ANDI.B rather than AND.B #imm, word rather than short branches
at_01BE2A:                                      | settings_menu_draw
        move.w  #0x5f00,%d7                     | the cursor line's attribute
        btst    #2,-0x3e6b(%a5)                 | $104195: blink
        beq.w   1f
        move.w  #0x6f00,%d7                     | blinked off: as the others
1:
        move.w  #0x6f00,%d0                     | label of line 0
        cmpi.w  #0,128(%a4)
        bne.w   1f
        move.w  %d7,%d0
1:      move.w  #4,%d1
        move.w  #0,%d2
        move.w  #0x70c8,%d3
        lea     0x1cab7.l,%a0
        jsr     0x1686.l                        | queue_text
at_01BE64:
        move.w  #0x6f00,%d0                     | label of line 1
        cmpi.w  #1,128(%a4)
        bne.w   1f
        move.w  %d7,%d0
1:      move.w  #8,%d1
        move.w  #0,%d2
        move.w  #0x70cd,%d3
        lea     0x1cb5f.l,%a0
        jsr     0x1686.l                        | queue_text
at_01BE8C:
        move.w  #0x6f00,%d0                     | label of line 3
        cmpi.w  #3,128(%a4)
        bne.w   1f
        move.w  %d7,%d0
1:      move.w  #16,%d1
        move.w  #0,%d2
        move.w  #0x70d3,%d3
        lea     0x1cd6d.l,%a0
        jsr     0x1686.l                        | queue_text
at_01BEB4:
        move.w  #0x6f00,%d0                     | label of the line for cursor value -1
        cmpi.w  #-1,128(%a4)
        bne.w   1f
        move.w  %d7,%d0
1:      move.w  #9,%d1
        move.w  #0,%d2
        move.w  #0x70c0,%d3
        lea     0x1cba3.l,%a0
        jsr     0x1686.l                        | queue_text
at_01BEDC:
        move.w  #0x6f00,%d0                     | label of line 4
        cmpi.w  #4,128(%a4)
        bne.w   1f
        move.w  %d7,%d0
1:      move.w  #3,%d1
        move.w  #0,%d2
        move.w  #0x70d6,%d3
        lea     0x1cd7e.l,%a0
        jsr     0x1686.l                        | queue_text
at_01BF04:
        move.w  #0x6f00,%d0                     | label of line 2
        cmpi.w  #2,128(%a4)
        bne.w   1f
        move.w  %d7,%d0
1:      move.w  #7,%d1
        move.w  #0,%d2
        move.w  #0x70d0,%d3
        lea     0x1cb83.l,%a0
        jsr     0x1686.l                        | queue_text
at_01BF2C:
        move.w  #0xec00,%d0                     | scale of line 0
        cmpi.w  #0,128(%a4)
        bne.w   1f
        move.w  #0x9c00,%d0
1:      move.w  #14,%d1
        move.w  #0,%d2
        move.w  #0x7288,%d3
        lea     0x1cabc.l,%a0
        jsr     0x1686.l                        | queue_text
at_01BF56:
        move.w  #14,%d1                        | the row above it
        move.w  #0,%d2
        move.w  #0x7287,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_01BF68:
        move.w  #0xec00,%d0                     | scale of line 1
        cmpi.w  #1,128(%a4)
        bne.w   1f
        move.w  #0x9c00,%d0
1:      move.w  #10,%d1
        move.w  #0,%d2
        move.w  #0x728d,%d3
        lea     0x1cb68.l,%a0
        jsr     0x1686.l                        | queue_text
at_01BF92:
        move.w  #10,%d1                        | the row above it
        move.w  #0,%d2
        move.w  #0x728c,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_01BFA4:
        move.w  #0xfc00,%d0                     | marker of line 0, two rows
        cmpi.w  #0,128(%a4)
        bne.w   1f
        move.w  #0xac00,%d0
1:      moveq   #0,%d1
        move.b  0x6057(%a5),%d1                 | menu_setting_a
        add.w   %d1,%d1
        lea     0x1cacf.l,%a0
        adda.w  %d1,%a0                         | 2 bytes per value
        move.w  %d1,%d3
        lsl.w   #5,%d3
        addi.w  #0x7287,%d3                     | 64 rows per value
        moveq   #0,%d1
        move.w  #1,%d2
        jsr     0x1686.l                        | queue_text
at_01BFDA:
        move.w  #0xef00,%d0                     | name of line 0's value
        cmpi.w  #0,128(%a4)
        bne.w   1f
        move.w  #0xcf00,%d0
1:      moveq   #0,%d1
        move.b  0x6057(%a5),%d1
        lsl.w   #4,%d1
        lea     0x1cadf.l,%a0
        adda.w  %d1,%a0                         | 16 bytes per value
        moveq   #15,%d1
        move.w  #0,%d2
        move.w  #0x728a,%d3
        jsr     0x1686.l                        | queue_text
at_01C00C:
        moveq   #0,%d1                          | marker of line 1, two by two
at_01C00E:
        move.b  0x6056(%a5),%d1                 | menu_setting_b
        lsl.w   #2,%d1
        lea     0x1cb73.l,%a0
        adda.w  %d1,%a0                         | 4 bytes per value
        move.w  #0xfc00,%d0
        cmpi.w  #1,128(%a4)
        bne.w   1f
        move.w  #0xac00,%d0
1:      moveq   #0,%d1
        move.b  0x6056(%a5),%d1
        lsl.w   #5,%d1
        move.w  #0x728c,%d3
        add.w   %d1,%d3
        add.w   %d1,%d1
        add.w   %d1,%d3                         | 96 rows per value
        moveq   #1,%d1
        move.w  #1,%d2
        jsr     0x1686.l                        | queue_text
|@ inside 01C000 01BFFE
|@ decode 01C000 "ORI.B #$3C,D0"
|@ decode 01C004 "MOVEQ #-118,D1"
|@ chosen 01BE58 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01BE80 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01BEA8 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01BED0 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01BEF8 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01BF20 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01BF4A 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01BF86 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01BFA4 54 : the marker of line 0 to $01BFDA: MOVEQ #0 rather than CLR.L/CLR.W, ADD.W and LSL.W rather than LSL.W #1/ASL.W, ADDI.W rather than ADD.W #imm, and the room trades a PC-relative LEA or a short BNE or TST.W against MOVE.W rather than MOVEQ for D1 or D2, in an order of loads the steps leave open
|@ chosen 01BFDA 36 : the name of line 0 to the MOVE.W #0,D2 at $01BFFE: MOVEQ #0 rather than CLR.L/CLR.W, LSL.W rather than ASL.W, and the room trades a PC-relative LEA or a short BNE or TST.W against MOVE.W #15 rather than MOVEQ
|@ chosen 01C00C 2 : MOVEQ #0 rather than CLR.L or CLR.W
|@ chosen 01C012 58 : the rest of the marker of line 1 to $01C04C: LSL.W rather than ASL.W, the shifts and adds of the VRAM offset, and the room trades a PC-relative LEA, a short BNE, TST.W or an absolute short call against MOVE.W rather than MOVEQ for D1
at_01C04C:
        move.w  #0xef00,%d0                     | name of line 2's value
        cmpi.w  #2,128(%a4)
        bne.w   1f
        move.w  #0xcf00,%d0
1:      moveq   #0,%d1
        move.b  0x604f(%a5),%d1                 | settings_selector
        lsl.w   #3,%d1
        lea     0x1cb8b.l,%a0
        adda.w  %d1,%a0                         | 8 bytes per value
        moveq   #7,%d1
        move.w  #0,%d2
        move.w  #0x7290,%d3
        bra.w   at_01C0AC
|@ chosen 01C04C 48 : the shape of the other value displays; the call that returns to $01C0B2 lies 52 bytes further than these steps need, so they branch over the words between, which nothing describes and which are left unplaced
        .section .at_01C0AC,"ax"
at_01C0AC:
        jsr     0x1686.l                        | queue_text
at_01C0B2:                                      | settings_menu_confirm
        move.w  %d6,%d0
        andi.w  #0x10,%d0                       | button A newly pressed
        beq.w   at_01C0DA
        cmpi.w  #-1,128(%a4)
        beq.w   at_01C0EA
        cmpi.w  #3,128(%a4)
        beq.w   at_01C118                       | the button layout screen
        cmpi.w  #4,128(%a4)
        beq.w   at_01C120                       | exit
at_01C0DA:
        jsr     0xa458.l                        | read_active_players_input
at_01C0E0:
        andi.w  #5,%d4                          | start 1 or start 2
        bne.w   at_01C120
        rts
at_01C0EA:
        move.w  132(%a4),%d0
        add.w   %d0,%d0
        move.w  0x1c0fc-0x1c0f2(%pc,%d0.w),%d0  | menu_sound_table
        jsr     0x75302.l                       | queue_sound_command
at_01C0FA:
        rts
|@ decode 01C0F0 "MOVE.W $A(PC,D0.W),D0"
|@ chosen 01C0AC 6 : the call's place: the words before it are unplaced, so a four-byte call from $01C0AE fits as well
|@ chosen 01C0B4 2 : ANDI.W rather than AND.W #imm of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 01C0E0 2 : ANDI.W rather than AND.W #imm of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 01C0EE 2 : ADD.W rather than LSL.W #1 or ASL.W #1 of the index
| menu_sound_table ($01C0FC) is program ROM data; the code after it is fixed by the decode
| of the entry inside it at $01C104.
        .section .at_01C118,"ax"
at_01C118:
        move.l  #0x1c132,(%a4)                  | button_layout_screen_open from the next pass
        rts
at_01C120:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the calling game-flow task
        move.w  #0xffe8,34(%a3)                 | the menu's exit code
        rts
|@ words 01C118 28BC 0001 C132 4E75
|@ chosen 01C120 10 : MOVEA.W and ADDA.L #imm rather than LEA abs.L and ADDA.W of +10 (same length and effect)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01BC40 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01BC6C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01BE30 1 ignored : the unused high byte of the bit number word
