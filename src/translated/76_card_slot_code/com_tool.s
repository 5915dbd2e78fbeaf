| The COM TOOL task: its first handler and poll, the entry into the card-format screen or the tool
| menu (a palette child, tool_active, the paused bands, the display bytes saved and cleared, bank
| 1 of the banked program ROM), the exit over two passes back to the poll (bank 0), and the
| 512-byte palette copies. A4 = the task's block, A5 = $108000.

        .section .at_06C04A,"ax"
at_06C04A:                                      | copy_bank_palettes
        lea     0x201ee0.l,%a0                  | the tool's colours in bank 1
at_06C050:                                      | copy_16_palettes: A0 = the colours
        lea     0x400000.l,%a1                  | PALETTE_RAM
        move.w  #15,%d5
at_06C05A:
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        dbf     %d5,at_06C05A
        rts
at_06C070:                                      | com_tool_task
        move.l  #0x434f4d20,24(%a4)             | "COM "
        move.l  #0x544f4f4c,28(%a4)             | "TOOL"
        move.l  #0x6c086,(%a4)
at_06C086:                                      | com_tool_poll
        clr.b   -0x3e6e(%a5)                    | tool_active
        tst.b   -0x3e2e(%a5)                    | select_toggle_flag
        bne.s   at_06C0F8
        move.b  0x6000(%a5),%d0                 | game_flags
        andi.w  #8,%d0
        beq.s   at_06C0F8
        move.b  0x7dad(%a5),%d1                 | start_buttons_pressed: select 2
        andi.w  #8,%d1
        beq.s   at_06C0F8
        move.b  0x380000.l,%d1                  | START_SELECT_STATUS
        andi.w  #0x30,%d1                       | no card
        bne.s   at_06C0F8
        move.b  0x7d9c(%a5),%d0                 | p2_input_held
        cmpi.b  #0xf2,%d0                       | A, B, C, D and down: format the card
        beq.w   at_06C0CE
        cmpi.l  #0x434f4d50,0x800100.l          | "COMP"
        bne.w   at_06C0F8
        bra.w   at_06C108
at_06C0CE:
        lea     0x6bf6e.l,%a6                   | com_tool_palette_task
        move.w  #0xe100,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_06C0E0:
        move.b  #0xff,-0x3e6e(%a5)
        move.w  #0x83ff,-0x3e76(%a5)            | task_paused_bands: bands 10-14 run
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.l  #0x6d314,(%a4)                  | card_format_enter
at_06C0F8:
        rts
at_06C0FA:                                      | com_tool_check_card
        cmpi.l  #0x434f4d50,0x800100.l
        beq.s   at_06C108
        rts
at_06C108:
        lea     0x6bf6e.l,%a6
        move.w  #0xe100,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_06C11A:                                      | the menu entry
        move.b  #0xff,-0x3e6e(%a5)
        move.w  #0x83ff,-0x3e76(%a5)
        move.b  -0x2e1e(%a5),0x109f(%a5)          | display_slot_mask
        move.b  -0x2e1d(%a5),0x10a0(%a5)          | display_slot_mask_latched
        move.b  -0x2e1c(%a5),0x10a1(%a5)          | raster_slot_mask
        move.b  -0x2e1b(%a5),0x10a2(%a5)          | display_list_enable
        move.b  -0x3e68(%a5),0x10a3(%a5)          | $104198
        clr.b   -0x2e1e(%a5)
        clr.b   -0x2e1d(%a5)
        clr.b   -0x2e1c(%a5)
        clr.b   -0x2e1b(%a5)
        clr.b   -0x3e68(%a5)
        move.b  #7,-0x3e27(%a5)
        move.w  #0x2061,%d0
at_06C162:                                      | bank 1 of the banked ROM
        subi.w  #1,%d0
        bcc.s   at_06C16E
        jmp     0xaace.l                        | rom_bank_error_halt
at_06C16E:
        move.w  #1,0x2ffff0.l                   | ROM_BANK_SELECT
        cmpi.w  #1,0x200002.l                   | ROM_BANK_ID
        bne.w   at_06C162
        move.l  #0x6c18a,(%a4)                  | com_tool_menu_start
        rts

        .section .at_06C2EC,"ax"
at_06C2EC:                                      | com_tool_leave
        move.b  #7,-0x3e27(%a5)
        lea     0xd0000.l,%a0                   | the game's palettes
        jsr     0x6c050-0x6c2fa(%pc)            | copy_16_palettes
at_06C2FC:
        move.l  #0x6c304,(%a4)
        rts
at_06C304:                                      | com_tool_restore
        clr.w   -0x3e76(%a5)                    | task_paused_bands
at_06C308:
        bset    #6,21(%a4)
        move.b  0x109f(%a5),-0x2e1e(%a5)          | display_slot_mask
        move.b  0x10a0(%a5),-0x2e1d(%a5)          | display_slot_mask_latched
        move.b  0x10a1(%a5),-0x2e1c(%a5)          | raster_slot_mask
        move.b  0x10a2(%a5),-0x2e1b(%a5)          | display_list_enable
        move.b  0x10a3(%a5),-0x3e68(%a5)          | $104198
        bclr    #6,21(%a4)
        move.w  #0x2061,%d0
at_06C336:                                      | bank 0 of the banked ROM
        subi.w  #1,%d0
        bcc.s   at_06C342
        jmp     0xaace.l
at_06C342:
        move.w  #0,0x2ffff0.l
        cmpi.w  #0,0x200002.l
        bne.w   at_06C336
        move.l  #0x6c086,(%a4)                  | com_tool_poll
        rts

|@ decode 06C2F8 "JSR -$2AA(PC)"
|@ chosen 06C04A 2 : the colours' address by LEA against MOVEA.L
|@ chosen 06C050 2 : PALETTE_RAM's address by LEA against MOVEA.L
|@ chosen 06C06A 4 : DBF against SUBQ.W with BCC.S
|@ chosen 06C086 72 : tool_active's clear off A5, the flag test by TST.B; the poll's forms: the byte loads with word masks, the compare of the held controls, the branches
|@ chosen 06C0CE 12 : the child's handler by an absolute LEA, its priority by MOVE.W and its parent
|@ chosen 06C0E0 24 : tool_active by MOVE.B #$FF and the stores off A5
|@ chosen 06C0FA 12 : the header compare and its branch over an RTS
|@ chosen 06C108 12 : the child's handler by an absolute LEA, its priority by MOVE.W and its parent
|@ chosen 06C11A 72 : the menu entry's stores off A5, the copies byte to byte and the count by MOVE.W
|@ chosen 06C162 6 : the count by SUBI.W and its branch over the JMP
|@ chosen 06C2F2 2 : the palettes' address by LEA against MOVEA.L
|@ chosen 06C308 4 : BSET #6 against ORI.B #$40
|@ chosen 06C30E 30 : the restores byte to byte off A5
|@ chosen 06C32C 4 : BCLR #6 against ANDI.B #$BF
|@ chosen 06C332 4 : the count by MOVE.W
|@ chosen 06C336 6 : the count by SUBI.W and its branch over the JMP

|@ chosen 06C2EE 1 ignored : the unused high byte of the byte immediate word
