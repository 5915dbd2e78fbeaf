| The data transfer tool's first screens. transfer_tool_start copies the game's palettes 0-15
| ($0D0000, 512 bytes) into palette RAM and resets the menu words; the direction menu shows its
| two lines with the cursor's line highlighted, start 2 keeps the chosen line as the transfer
| direction and installs the title, select 2 (and start 2 with it) leaves to the tool menu; the
| title pass queues the two title lines of the direction and runs into the group list's first
| pass. A4 = the COM TOOL block, transfer_direction at +$80, A5 = $108000.

        .include "editor_screens.inc"

        .section .at_06F084,"ax"
        at_section 0x6f084
at_06F084:                                      | transfer_tool_start
        lea     0xd0000.l,%a0                   | the game's palettes 0-15
        lea     0x400000.l,%a1                  | palette RAM
        move.w  #15,%d5
at_06F094:                                      | 16 passes of 32 bytes
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        dbf_w   5, at_06F094
|@ decode 06F0A4 "DBF D5,$06F094"
        clr.w   0xe8c(%a5)                      | settings_line
        clr.w   0xe8e(%a5)                      | block_menu_cursor
        move.w  #1,0x60b0(%a5)                  | edit_data_set
        move.l  #0x6f0be,(%a4)                  | direction_menu_start
        rts
|@ chosen 06F084 16 : LEA absolute for both addresses and MOVE.W #imm for the count

at_06F0BE:                                      | direction_menu_start
        move.b  #7,-0x3e27(%a5)                 | screen_state
        clr.w   0xe94(%a5)                      | edit_cursor_row
        move.l  #0x6f0ce,(%a4)                  | direction_menu_handler
at_06F0CE:                                      | direction_menu_handler
        move.w  #1,%d6                          | the cursor's highest line
        moveq   #3,%d7                          | up and down
        .word   0x6100, 0x6f822-0x6f0d6         | bsr.w tool_cursor_step
|@ decode 06F0D4 "BSR.W $06F822"
at_06F0D8:
        move.w  #0x9f00,%d0
        move.w  #11,%d1
        move.w  #1,%d2
        move.w  #0x71d2,%d3
        lea_pc  0x6f852,%a0                     | the two lines
        nop
        jsr     0x1686.l                        | queue_text
at_06F0F4:
        move.w  0xe94(%a5),%d0                  | the cursor's line highlighted
        move.w  %d0,%d3
        addi.w  #0x71d2,%d3
        mulu.w  #12,%d0
        lea_pc  0x6f852,%a0
        adda.l  %d0,%a0
        move.w  #0xaf00,%d0
        move.w  #11,%d1
        move.w  #0,%d2
        jsr     0x1686.l
at_06F11A:
        move.b  0x7dad(%a5),%d0                 | start_buttons_pressed
        andi.w  #0xc,%d0                        | start 2 or select 2
        beq.w   direction_menu_done
        move.l  #0x6c18a,(%a4)                  | com_tool_menu_start
        andi.w  #8,%d0                          | start 2 alone: the title
        bne.w   direction_menu_done
        move.w  0xe94(%a5),0x80(%a4)            | transfer_direction
        clr.w   0xe94(%a5)
        move.l  #0x6f146,(%a4)                  | transfer_title_start
direction_menu_done:
        rts
at_06F146:                                      | transfer_title_start
        move.b  #7,-0x3e27(%a5)
        lea_pc  0x6f852,%a0
        move.w  0x80(%a4),%d0                   | transfer_direction
        mulu.w  #12,%d0
        adda.l  %d0,%a0
        move.w  #0x8000,%d0
        move.w  #0x17,%d1
        move.w  #1,%d2
        move.w  #0x70e2,%d3
        jsr     0x174e.l                        | queue_text_font_b
at_06F170:
        move.l  #0x6f176,(%a4)                  | group_menu_handler
| The group list's first instructions, which the title pass runs into.
        moveq   #3,%d7
        move.w  #13,%d6
        .word   0x6100, 0x6f822-0x6f17e         | bsr.w tool_cursor_step
|@ words 06F176 7E03 3C3C 000D 6100 06A4
|@ chosen 06F0D8 28 : the loads' order, LEA (PC) with a NOP and JSR abs.L, against LEA abs.L with a NOP and JSR abs.W
|@ chosen 06F0F4 38 : the cursor by A5, MOVE.W and ADDI.W for the line's address, MULU.W #imm, LEA (PC) and ADDA.L, the loads' order, MOVE.W #0 for D2 and JSR abs.L
|@ chosen 06F11A 42 : the byte read by A5, ANDI.W, word branches to the RTS, the copy MOVE.W between memory, CLR.W by A5
|@ chosen 06F146 42 : the screen state by A5, LEA (PC), the direction's read, MULU.W #imm and ADDA.L, the loads' order, JSR abs.L (against abs.W)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 06F0C0 1 ignored : the unused high byte of the byte immediate word
