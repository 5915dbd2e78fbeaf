| The card write latches and the tool's card-format screen. card_write_unlock ($06D17E) and
| card_write_lock ($06D190) frame every card write of the tool. card_format_enter ($06D314)
| saves and clears the display bytes and asks the question (tool_choice +$9E: 0 no, $FFFF yes);
| card_format_confirm_handler ($06D36E) flips it with any direction; A with no leaves the tool
| ($06C2EC), with yes clears 512 KB of the card from $800000 and writes the header
| "COMPUTER  MOVEMENT  DATA" at $800100, and card_format_done_handler ($06D42C) shows the
| result and goes on to the card check ($06C0FA).

        .include "pc_relative.inc"

        .section .at_06D17E,"ax"
        at_section 0x6d17e
at_06D17E:                                      | card_write_unlock
        move.b  #0xff,0x3a0005.l                | CARD_UNLOCK_1
        move.b  #0xff,0x3a0017.l                | CARD_UNLOCK_2
        rts
at_06D190:                                      | card_write_lock
        move.b  #0xff,0x3a0015.l                | CARD_LOCK_1
        move.b  #0xff,0x3a0007.l                | CARD_LOCK_2
        rts

        .section .at_06D314,"ax"
        at_section 0x6d314
at_06D314:                                      | card_format_enter
        move.b  -0x2e1e(%a5),0x109f(%a5)        | display_state_save := the display bytes
        move.b  -0x2e1d(%a5),0x10a0(%a5)
        move.b  -0x2e1c(%a5),0x10a1(%a5)
        move.b  -0x2e1b(%a5),0x10a2(%a5)
        move.b  -0x3e68(%a5),0x10a3(%a5)
        clr.b   -0x2e1e(%a5)
        clr.b   -0x2e1d(%a5)
        clr.b   -0x2e1c(%a5)
        clr.b   -0x2e1b(%a5)
        clr.b   -0x3e68(%a5)
        clr.w   0x9e(%a4)                       | tool_choice: no
        move.w  #0,%d0
        move.w  #27,%d1
        move.w  #0,%d2
        move.w  #0x70d0,%d3
        lea_pc  0x6d818,%a0
        nop
        jsr     0x1686.l                        | queue_text
at_06D366:
        move.l  #0x6d36e,(%a4)                  | card_format_confirm_handler
        rts
|@ chosen 06D314 30 : MOVE.B by A5 from each display byte to its copy
|@ chosen 06D346 32 : CLR.W of the answer, the register loads by MOVE.W #imm, the text address by LEA (PC) with a NOP, JSR abs.l

at_06D36E:                                      | card_format_confirm_handler
        move.b  0x10fd9d.l,%d0                  | p2_input_pressed
        andi.w  #0xf,%d0                        | any direction
        beq.w   at_06D3A4
        not.w   0x9e(%a4)
        lea_pc  0x6d818,%a0
        beq.w   at_06D38C
        lea_pc  0x6d7fc,%a0
at_06D38C:
        move.w  #0,%d0
        move.w  #27,%d1
        move.w  #0,%d2
        move.w  #0x70d0,%d3
        nop
        jsr     0x1686.l
at_06D3A4:
        move.b  0x7d9d(%a5),%d0
        andi.w  #0x10,%d0                       | A
        beq.s   at_06D3BA
        tst.b   0x9e(%a4)
        bne.s   at_06D3BC
        move.l  #0x6c2ec,(%a4)                  | no: com_tool_leave
at_06D3BA:
        rts
at_06D3BC:                                      | yes: clear the card
        moveq   #0,%d0
        lea     0x800000.l,%a0
        moveq   #7,%d7
        jsr_pc  0x6d17e                         | card_write_unlock
at_06D3CA:
        move.w  #0x3ff,%d6
at_06D3CE:
        .rept   16
        move.l  %d0,(%a0)+
        .endr
        dbf_w   6, at_06D3CE
|@ decode 06D3EE "DBF D6,$06D3CE"
        dbf_w   7, at_06D3CA
|@ decode 06D3F2 "DBF D7,$06D3CA"
        lea     0x800100.l,%a0                  | the header
        move.l  #0x434f4d50,(%a0)+              | "COMP"
        move.l  #0x55544552,(%a0)+              | "UTER"
at_06D408:
        move.l  #0x20204d4f,(%a0)+              | "  MO"
        move.l  #0x56454d45,(%a0)+              | "VEME"
        move.l  #0x4e542020,(%a0)+              | "NT  "
        move.l  #0x44415441,(%a0)+              | "DATA"
        jsr_pc  0x6d190                         | card_write_lock
at_06D424:
        move.l  #0x6d42c,(%a4)                  | card_format_done_handler
        rts

at_06D42C:                                      | card_format_done_handler
        move.w  #0,%d0
        move.w  #27,%d1
        move.w  #1,%d2
        move.w  #0x70d0,%d3
        lea_pc  0x6d7e0,%a0
        nop
        jsr     0x1686.l
at_06D448:
        move.l  #0x6c0fa,(%a4)                  | com_tool_check_card
        rts
|@ chosen 06D42C 28 : the register loads by MOVE.W #imm, the text address by LEA (PC) with a NOP, JSR abs.l
|@ chosen 06D36E 54 : the first read by absolute long address, AND.W #imm, word branches, NOT.W in memory, the question's text loaded before the test and replaced for yes, a NOP before the call
|@ chosen 06D3A4 38 : the read by A5, AND.W #imm, TST.B of the answer's high byte, short branches with the no path first, MOVEQ for D0 and D7, LEA abs.l for the card
|@ chosen 06D3F6 6 : LEA abs.l of the header, whose first store advances A0 to $800104

|@ chosen 06D180 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06D188 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06D192 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06D19A 1 ignored : the unused high byte of the byte immediate word
