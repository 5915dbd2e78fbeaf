| The late-stage menu after the progress choice: four lines, a cursor that wraps by AND 3 and,
| on the first button, the hand-over to the next stage and opponent choice with the chosen late
| stage stored on the way (row 0 keeps the stage and marks the cursor $FF).

        .section .at_00C18C,"ax"
at_00C18C:                                      | late_stage_menu_start
        move.b  #7,-0x3e27(%a5)                 | screen_state
        clr.b   -0x3d(%a5)                      | late_stage_cursor
        clr.b   -0x3e(%a5)                      | late_stage_row
        move.w  #0x6f00,%d0                     | attribute of the text
at_00C19E:
        move.w  #11,%d1                         | 12 characters a line
        move.w  #3,%d2                          | 4 lines
        move.w  #0x71d0,%d3
        lea     0x22c(%pc),%a0                 | the menu text
        nop
        jsr     0x1686.l                        | queue_text
at_00C1B6:
        move.l  #0x0000c1bc,(%a4)               | game-flow handler: the menu, from this pass on
at_00C1BC:                                      | late_stage_menu_handler
        jsr     0xa458.l                        | read_active_players_input
at_00C1C2:
        andi.w  #3,%d5                          | up and down
        beq.w   at_00C1E0
        moveq   #-1,%d0                         | up wins when both are held
        btst    #0,%d5
at_00C1D0:
        bne.w   at_00C1D6
at_00C1D4:
        moveq   #1,%d0
at_00C1D6:
        add.b   %d0,-0x3d(%a5)                  | late_stage_cursor, wrapped to four rows
        andi.b  #3,-0x3d(%a5)
at_00C1E0:                                      | the cursor column blanked
        move.w  #0,%d1
        move.w  #3,%d2
        move.w  #0x7190,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_00C1F2:                                      | the cursor at its row
        move.w  #0x7190,%d3
at_00C1F6:
        moveq   #0,%d0
        move.b  -0x3d(%a5),%d0
        add.w   %d0,%d3
        move.w  #0x8f00,%d0
        move.w  #0,%d1
        move.w  #0,%d2
        lea     0x1fc(%pc),%a0                 | the cursor character
        nop
        jsr     0x1686.l                        | queue_text
at_00C216:
        andi.w  #0x10,%d6                       | the first button
        bne.s   at_00C220
        rts
        nop
at_00C220:
        move.l  #0x0000c40c,%d0                 | game_mode_9_entry
at_00C226:
        move.l  #0x0000c532,%d1                 | with the single mode-10 scene after it
        jsr     0x12e8.l                        | set_task_handler
at_00C232:                                      | the choice for the late stages
        moveq   #0,%d0
        move.b  -0x3d(%a5),%d0
        bne.w   at_00C244
        move.b  #0xff,-0x3d(%a5)                | row 0: the stage stays
        rts
at_00C244:
        move.b  %d0,-0x3e(%a5)                  | late_stage_row
        addi.w  #11,%d0
        move.w  %d0,-0x44(%a5)                  | late_stage_number: 12, 13 or 14
        rts
|@ decode 00C18C "MOVE.B #$07,-$3E27(A5)" 16
|@ decode 00C192 "CLR.B -$3D(A5)" 16
|@ decode 00C196 "CLR.B -$3E(A5)" 16
|@ decode 00C19A "MOVE.W #$6F00,D0" 8
|@ decode 00C1AA "LEA $22C(PC),A0" 8
|@ chosen 00C1AA 4 : the text address loaded PC-relative, the length and time of the load
|@ decode 00C1AE "NOP" 4
|@ decode 00C1B0 "JSR $1686.L" 20
|@ decode 00C1B6 "MOVE.L #$0000C1BC,(A4)" 20
|@ decode 00C1BC "JSR $A458.L" 20
|@ decode 00C1C2 "ANDI.W #$0003,D5" 8
|@ decode 00C1C6 "BEQ.W $00C1E0"
|@ decode 00C1CA "MOVEQ #-1,D0" 4
|@ decode 00C1CC "BTST #0,D5" 10
|@ decode 00C1D0 "BNE.W $00C1D6"
|@ decode 00C1D4 "MOVEQ #1,D0" 4
|@ decode 00C1D6 "ADD.B D0,-$3D(A5)" 16
|@ decode 00C1DA "ANDI.B #$03,-$3D(A5)" 20
|@ decode 00C1E0 "MOVE.W #$0000,D1" 8
|@ chosen 00C1E0 4 : MOVE.W #0 rather than CLR.W, the length the later addresses need
|@ decode 00C1EC "JSR $1A00.L" 20
|@ decode 00C1F2 "MOVE.W #$7190,D3" 8
|@ decode 00C1F6 "MOVEQ #0,D0" 4
|@ decode 00C1F8 "MOVE.B -$3D(A5),D0" 12
|@ decode 00C1FC "ADD.W D0,D3" 4
|@ decode 00C1FE "MOVE.W #$8F00,D0" 8
|@ decode 00C20A "LEA $1FC(PC),A0" 8
|@ chosen 00C20A 4 : as at $00C1AA
|@ decode 00C210 "JSR $1686.L" 20
|@ decode 00C216 "ANDI.W #$0010,D6" 8
|@ decode 00C21A "BNE.S $00C220"
|@ decode 00C21C "RTS" 16
|@ decode 00C21E "NOP" 4
|@ chosen 00C21E 2 : filler between the return and the branch target
|@ decode 00C220 "MOVE.L #$0000C40C,D0" 12
|@ decode 00C226 "MOVE.L #$0000C532,D1" 12
|@ decode 00C22C "JSR $12E8.L" 20
|@ decode 00C232 "MOVEQ #0,D0" 4
|@ decode 00C234 "MOVE.B -$3D(A5),D0" 12
|@ decode 00C238 "BNE.W $00C244"
|@ decode 00C23C "MOVE.B #$FF,-$3D(A5)" 16
|@ decode 00C242 "RTS" 16
|@ decode 00C244 "MOVE.B D0,-$3E(A5)" 12
|@ decode 00C248 "ADDI.W #$000B,D0" 8
|@ decode 00C24C "MOVE.W D0,-$44(A5)" 12
|@ decode 00C250 "RTS" 16
|@ path 00C18C to exit = 112 10
|@ path 00C19E to exit = 56 6
|@ path 00C1B6 to exit = 40 2
|@ path 00C1BC to exit = 20 1
|@ path 00C1C2 t to exit = 62 6
|@ path 00C1C2 n t to exit = 124 11
|@ path 00C1C2 n n to exit = 130 12
|@ path 00C1D0 t to exit = 90 7
|@ path 00C1D0 n to exit = 96 8
|@ path 00C1D4 to exit = 84 7
|@ path 00C1D6 to exit = 80 6
|@ path 00C1F2 to exit = 84 10
|@ path 00C1F6 to exit = 76 9
|@ path 00C216 n to exit = 32 3
|@ path 00C216 t to exit = 62 5
|@ path 00C226 to exit = 32 2
|@ path 00C232 n to exit = 60 5
|@ path 00C232 t to exit = 74 7
| The immediate $8F00 of the attribute load taken as code: SBCD D0,D7, then the cursor call.
|@ inside 00C200 00C1FE
|@ decode 00C200 "SBCD D0,D7" 6
|@ path 00C200 to exit = 54 6
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00C18E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C1CE 1 ignored : the unused high byte of the bit number word
|@ chosen 00C1DC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C23E 1 ignored : the unused high byte of the byte immediate word
