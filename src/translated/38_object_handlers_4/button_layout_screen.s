| Button layout screen: the second page of the settings menu. The first pass sets the screen
| state, draws the title and three fixed texts and unpacks both stored layouts into the editor
| records of the task (+160 for player 1, +176 for player 2); every pass then draws both columns,
| lets each player edit his own (slot byte +19 = 1 or 2), stores the layouts back as indices into
| button_layout_table ($01C46A) and goes back to settings_menu_open ($01BC6A) on the exit test.
| Globals through A5 = $108000: screen_state $1041D9 (-$3E27), button_layout_p1/p2 $10E058/$10E05A.
| Calls: queue_text $001686, queue_text_font_b $00174E, read_active_players_input $00A458 and the
| editing routines at $01C31C (edit), $01C41A (unpack) and $01C442 (pack).

        .section .at_01C132,"ax"
at_01C132:                                      | button_layout_screen_open
        move.b  #7,-0x3e27(%a5)                 | screen_state
at_01C138:
        move.w  #0x8000,%d0
at_01C13C:
        move.w  #33,%d1                         | 34 columns
at_01C140:
        move.w  #1,%d2                          | 2 rows
at_01C144:
        move.w  #0x7064,%d3
at_01C148:
        lea     0x1cd82-0x1c14a(%pc),%a0        | the title
at_01C14C:
        nop
at_01C14E:
        jsr     0x174e.l                        | queue_text_font_b
|@ words 01C132 1B7C 0007 C1D9 303C 8000 323C 0021 343C 0001 363C 7064 41FA 0C38 4E71 4EB9 0000 174E
|@ inside 01C142 01C140
|@ decode 01C142 "ORI.B #$3C,D1"
|@ decode 01C146 "MOVEQ #100,D0"
at_01C154:                                      | the first fixed text
        move.w  #0x6f00,%d0
        move.w  #23,%d1
        move.w  #0,%d2
        move.w  #0x7115,%d3
at_01C164:
        lea     0x1cdab-0x1c166(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
at_01C170:                                      | the second fixed text
        move.w  #0x6f00,%d0
        move.w  #11,%d1
        move.w  #0,%d2
        move.w  #0x7089,%d3
at_01C180:
        lea     0x1cd93-0x1c182(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
at_01C18C:                                      | the third fixed text
        move.w  #0x6f00,%d0
        move.w  #11,%d1
        move.w  #0,%d2
        move.w  #0x72c9,%d3
at_01C19C:
        lea     0x1cd9f-0x1c19e(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
|@ words 01C18C 303C 6F00 323C 000B 343C 0000 363C 72C9 41FA 0C01 4E71 4EB9 0000 1686
|@ inside 01C196 01C194
|@ decode 01C196 "ORI.B #$3C,D0"
|@ decode 01C19A "MOVEQ #-55,D1"
|@ chosen 01C148 6 : the string address by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C164 6 : the string address by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C180 6 : the string address by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C19C 6 : the string address by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C1A8 24 : ADD.W twice rather than LSL.W #2 or ASL.W #2 of the index, traded against LEA abs.L of the table, MOVE.W #0 rather than CLR.W, or MOVEA.L/ADDA.W for A3 (same length to the call)
|@ chosen 01C1C4 18 : ADD.W twice rather than LSL.W #2 or ASL.W #2 of the index, traded against LEA abs.L of the table, MOVE.W #0 rather than CLR.W, or MOVEA.L/ADDA.W for A3 (same length to $01C1D6)
|@ chosen 01C1F4 2 : ANDI.W rather than AND.W #imm of the same length (8 cycles against 10; no count is stated for it)
at_01C1A8:                                      | player 1's stored layout
        lea     160(%a4),%a3
        clr.w   (%a3)                           | cursor on row 0
at_01C1AE:
        lea     0x1c46a-0x1c1b0(%pc),%a0        | button_layout_table
at_01C1B2:
        move.w  0x6058(%a5),%d0                 | button_layout_p1
        add.w   %d0,%d0
        add.w   %d0,%d0
at_01C1BA:
        move.l  0(%a0,%d0.w),8(%a3)             | the packed layout
at_01C1C0:
        .word   0x6100, 0x1c41a-0x1c1c2                         | unpack_button_layout
at_01C1C4:                                      | player 2's stored layout
        lea     176(%a4),%a3
        clr.w   (%a3)
at_01C1CA:
        lea     0x1c46a-0x1c1cc(%pc),%a0        | button_layout_table
at_01C1CE:
        move.w  0x605a(%a5),%d0                 | button_layout_p2
        add.w   %d0,%d0
        add.w   %d0,%d0
at_01C1D6:
        move.l  0(%a0,%d0.w),8(%a3)
at_01C1DC:
        .word   0x6100, 0x1c41a-0x1c1de                         | unpack_button_layout
at_01C1E0:
        move.l  #0x1c1e6,(%a4)                  | button_layout_screen_handler, run at once:
                                                | the path falls into its first BSR
at_01C1E6:                                      | button_layout_screen_handler
        bsr.w   at_01C20C                       | button_layout_column_p1
at_01C1EA:
        bsr.w   at_01C294                       | button_layout_column_p2
at_01C1EE:
        jsr     0xa458.l                        | read_active_players_input
at_01C1F4:
        andi.w  #0xa,%d4                        | the select bits
at_01C1F8:
        bne.w   at_01C1FE
        rts
at_01C1FE:
        move.b  #7,-0x3e27(%a5)                 | screen_state
at_01C204:
        move.l  #0x1bc6a,(%a4)                  | settings_menu_open from the next pass
        rts
|@ decode 01C1C0 "BSR.W $01C41A"
|@ decode 01C1DC "BSR.W $01C41A"
|@ decode 01C286 "BSR.W $01C31C"
|@ decode 01C28A "BSR.W $01C442"
|@ decode 01C30E "BSR.W $01C31C"
|@ decode 01C312 "BSR.W $01C442"
|@ words 01C1FE 1B7C 0007 C1D9 28BC 0001 BC6A 4E75
|@ inside 01C1D0 01C1CE
|@ decode 01C1D0 "BRA.S $01C22C"
|@ inside 01C200 01C1FE
|@ decode 01C200 "ORI.B #$D9,D7"
at_01C20C:                                      | button_layout_column_p1
        lea     160(%a4),%a3
at_01C210:                                      | label of row 0
        move.w  #0xef00,%d0
        move.w  #15,%d1
        move.w  #0,%d2
        move.w  #0x706c,%d3
at_01C220:
        lea     0x1cdc3-0x1c222(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
at_01C22C:                                      | label of row 1
        move.w  #0xef00,%d0
        move.w  #15,%d1
        move.w  #0,%d2
        move.w  #0x706e,%d3
at_01C23C:
        lea     0x1cdd3-0x1c23e(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
at_01C248:                                      | label of row 2
        move.w  #0xef00,%d0
        move.w  #15,%d1
        move.w  #0,%d2
        move.w  #0x7070,%d3
at_01C258:
        lea     0x1cde3-0x1c25a(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
at_01C264:                                      | label of row 3
        move.w  #0xef00,%d0
        move.w  #15,%d1
        move.w  #0,%d2
        move.w  #0x7072,%d3
at_01C274:
        lea     0x1cdf3-0x1c276(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
at_01C280:
        move.b  #1,19(%a4)                      | player 1's slot
        .word   0x6100, 0x1c31c-0x1c288                         | edit_button_layout
at_01C28A:
        .word   0x6100, 0x1c442-0x1c28c                         | pack_button_layout
at_01C28E:
        move.w  %d1,0x6058(%a5)                 | button_layout_p1
        rts
|@ chosen 01C220 6 : the string address by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C23C 6 : the string address by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C258 6 : the string address by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C274 6 : the string address by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
at_01C294:                                      | button_layout_column_p2
        lea     176(%a4),%a3
at_01C298:                                      | label of row 0
        move.w  #0xef00,%d0
        move.w  #15,%d1
        move.w  #0,%d2
        move.w  #0x72ac,%d3
at_01C2A8:
        lea     0x1cdc3-0x1c2aa(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
at_01C2B4:                                      | label of row 1
        move.w  #0xef00,%d0
        move.w  #15,%d1
        move.w  #0,%d2
        move.w  #0x72ae,%d3
at_01C2C4:
        lea     0x1cdd3-0x1c2c6(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
at_01C2D0:                                      | label of row 2
        move.w  #0xef00,%d0
        move.w  #15,%d1
        move.w  #0,%d2
        move.w  #0x72b0,%d3
at_01C2E0:
        lea     0x1cde3-0x1c2e2(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
at_01C2EC:                                      | label of row 3
        move.w  #0xef00,%d0
        move.w  #15,%d1
        move.w  #0,%d2
        move.w  #0x72b2,%d3
at_01C2FC:
        lea     0x1cdf3-0x1c2fe(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
at_01C308:
        move.b  #2,19(%a4)                      | player 2's slot
        .word   0x6100, 0x1c31c-0x1c310                         | edit_button_layout
at_01C312:
        .word   0x6100, 0x1c442-0x1c314                         | pack_button_layout
at_01C316:
        move.w  %d1,0x605a(%a5)                 | button_layout_p2
        rts
|@ chosen 01C2A8 6 : the string address by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C2C4 6 : the string address by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C2E0 6 : the string address by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C2FC 6 : the string address by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01C134 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01C282 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01C30A 1 ignored : the unused high byte of the byte immediate word
