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
|@ chosen 01BE0C 30 : the words of $10E050 and the sound, the forms that fit $01BE2A
|@ chosen 01BC32 466 : globals through A5 or absolute long addresses, absolute LEA of A6 and MOVE.L A4,D6 for the creations, MOVE.W #0 clears, CMPI.W against +128 with word branches in the hold stages, the cursor and value code (MOVEQ or MOVE.W of the step, BTST of the winning direction, a compare of +128 for each line, the value through D1), word branches, absolute long calls: the forms that fit $01BC3E, $01BC56, $01BC58, $01BC6A, $01BC8C, $01BC94, $01BCC8, $01BCE6, $01BD0E, $01BD32, $01BD38, $01BD76, $01BE04 and $01BE2A (the branch at $01BE04 and the clear after it are fixed by the decodes of $01BE06)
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
|@ chosen 01C006 6 : the call's absolute long form
|@ chosen 01C010 60 : as below, the rest of the marker of line 1
|@ chosen 01BE2A 468 : the blink test through A5 with BEQ.W, one shape for every line and value display (attribute, CMPI.W of +128 with BNE.W, D1-D3 by MOVE.W, MOVEQ where the room asks for it, absolute LEA and call), the value bytes through A5 zero-extended into D1 and scaled by shifts and adds: the forms that fit the return points from $01BE64 to $01C04C; the order at $01BFFE-$01C00B and the first two instructions from $01C00C are fixed by the decodes of $01C000 and the entry at $01C00E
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
|@ chosen 01C0AC 80 : the call's absolute long form, D6 tested through D0, CMPI.W of +128 with word branches, the start test's BNE.W over an RTS, a PC-relative indexed read of the sound table: the forms that fit $01C0B2, $01C0E0, $01C0FA and the table at $01C0FC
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
|@ chosen 01C120 18 : the parent through MOVEA.W/ADDA.L and the end code's store: the form that fits $01C132
