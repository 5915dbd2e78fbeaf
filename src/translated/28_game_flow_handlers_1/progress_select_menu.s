| After the mode-8 scene: with bit 2 of game_flags clear straight on to the next stage and
| opponent choice; with it set a menu of fourteen lines whose cursor row, on the first button,
| becomes the run's progress and marks the fighters of the opponent order up to that row as met.

        .section .at_00C05A,"ax"
at_00C05A:                                      | after_mode_8_scene
        btst    #2,0x6000(%a5)                  | game_flags: the progress-select menu
        bne.w   at_00C078
        move.l  #0x0000c40c,%d0                 | game_mode_9_entry
        move.l  #0x0000c532,%d1                 | with the single mode-10 scene after it
        jsr     0x12e8.l                        | set_task_handler
at_00C076:
        rts
at_00C078:                                      | the first text block by the first two opponents
        lea     0x1d8(%pc),%a0
        cmpi.w  #7,-0x29ce(%a5)                 | opponent_order, two bytes as a word
        beq.w   at_00C0A6
        lea     0x206(%pc),%a0
        cmpi.w  #10,-0x29ce(%a5)
        beq.w   at_00C0A6
        lea     0x234(%pc),%a0
        cmpi.w  #9,-0x29ce(%a5)
        beq.w   at_00C0A6
        lea     0x262(%pc),%a0
at_00C0A6:
        move.w  #0x8f00,%d0                     | attribute
        move.w  #14,%d1                         | 15 characters a line
        move.w  #3,%d2                          | 4 lines
        move.w  #0x71ca,%d3
        jsr     0x1686.l                        | queue_text
at_00C0BC:
        move.w  #0x8f00,%d0
        move.w  #14,%d1
        move.w  #9,%d2                          | 10 lines
        move.w  #0x71ce,%d3
        lea     0x274(%pc),%a0                 | the fixed lines
        nop
        jsr     0x1686.l                        | queue_text
at_00C0D8:
        clr.w   22(%a4)                         | cursor row
        move.l  #0x0000c0e4,(%a4)               | game-flow handler: the menu
        rts
|@ decode 00C05A "BTST #2,$6000(A5)" 16
|@ decode 00C060 "BNE.W $00C078"
|@ decode 00C064 "MOVE.L #$0000C40C,D0" 12
|@ decode 00C06A "MOVE.L #$0000C532,D1" 12
|@ decode 00C070 "JSR $12E8.L" 20
|@ decode 00C076 "RTS" 16
|@ decode 00C078 "LEA $1D8(PC),A0" 8
|@ decode 00C07C "CMPI.W #$0007,-$29CE(A5)" 16
|@ decode 00C082 "BEQ.W $00C0A6"
|@ decode 00C086 "LEA $206(PC),A0" 8
|@ decode 00C094 "LEA $234(PC),A0" 8
|@ decode 00C0A2 "LEA $262(PC),A0" 8
|@ chosen 00C078 4 : the text addresses loaded PC-relative, the length and time of the loads
|@ chosen 00C086 4 : as at $00C078
|@ chosen 00C094 4 : as at $00C078
|@ chosen 00C0A2 4 : as at $00C078
|@ decode 00C0B6 "JSR $1686.L" 20
|@ decode 00C0CC "LEA $274(PC),A0" 8
|@ chosen 00C0CC 4 : as at $00C078
|@ decode 00C0D0 "NOP" 4
|@ decode 00C0D8 "CLR.W $16(A4)" 16
|@ decode 00C0DC "MOVE.L #$0000C0E4,(A4)" 20
|@ path 00C05A n to exit = 72 5
|@ path 00C076 to exit = 16 1
|@ path 00C05A t t to exit = 112 10
|@ path 00C05A t n t to exit = 148 13
|@ path 00C05A t n n t to exit = 184 16
|@ path 00C05A t n n n to exit = 194 17
|@ path 00C0BC to exit = 64 7
|@ path 00C0D8 to exit = 52 3

at_00C0E4:                                      | progress_menu_handler
        jsr     0xa458.l                        | read_active_players_input
at_00C0EA:
        andi.w  #3,%d5                          | up and down
        beq.w   at_00C126
        btst    #0,%d5
        beq.w   1f
        subq.w  #1,22(%a4)
1:      btst    #1,%d5
        beq.w   2f
        addq.w  #1,22(%a4)
2:      tst.w   22(%a4)                         | wrap between 0 and 13
        bpl.w   3f
        move.w  #13,22(%a4)
3:      cmpi.w  #13,22(%a4)
        ble.w   at_00C126
        clr.w   22(%a4)
at_00C126:                                      | the cursor column blanked
        move.w  #0,%d1
        move.w  #13,%d2
at_00C12E:
        move.w  #0x718a,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_00C138:                                      | the cursor at its row
        move.w  #0x718a,%d3
        add.w   22(%a4),%d3
        move.w  #0x8f00,%d0
        move.w  #0,%d1
        move.w  #0,%d2
        lea     0x2ba(%pc),%a0                 | the cursor character
        nop
        jsr     0x1686.l                        | queue_text
at_00C158:
        andi.w  #0x10,%d6                       | the first button
        bne.s   at_00C162
        rts
        nop
at_00C162:
        move.w  22(%a4),%d0
at_00C166:
        move.w  %d0,-0x29d6(%a5)                | flow_progress := row + 1
        addq.w  #1,-0x29d6(%a5)
        lea     -0x29be(%a5),%a0                | fighter_met_flags
        lea     -0x29ce(%a5),%a1                | opponent_order
at_00C176:                                      | opponents 0..row marked as met
        moveq   #0,%d1
        move.b  (%a1)+,%d1
        move.b  #0xff,0(%a0,%d1.w)
        dbra    %d0,at_00C176
at_00C184:
        move.l  #0x0000c18c,(%a4)               | game-flow handler: late_stage_menu_start
        rts
|@ decode 00C0E4 "JSR $A458.L" 20
|@ decode 00C0EA "ANDI.W #$0003,D5" 8
|@ decode 00C0EE "BEQ.W $00C126"
|@ decode 00C126 "MOVE.W #$0000,D1" 8
|@ decode 00C12A "MOVE.W #$000D,D2" 8
|@ chosen 00C126 4 : MOVE.W #0 rather than CLR.W, the length the later addresses need
|@ decode 00C12E "MOVE.W #$718A,D3" 8
|@ decode 00C132 "JSR $1A00.L" 20
|@ decode 00C138 "MOVE.W #$718A,D3" 8
|@ decode 00C13C "ADD.W $16(A4),D3" 12
|@ decode 00C14C "LEA $2BA(PC),A0" 8
|@ chosen 00C14C 4 : as at $00C078
|@ decode 00C150 "NOP" 4
|@ decode 00C152 "JSR $1686.L" 20
|@ decode 00C158 "ANDI.W #$0010,D6" 8
|@ decode 00C15C "BNE.S $00C162"
|@ decode 00C15E "RTS" 16
|@ decode 00C160 "NOP" 4
|@ chosen 00C160 2 : filler between the return and the branch target
|@ decode 00C162 "MOVE.W $16(A4),D0" 12
|@ decode 00C166 "MOVE.W D0,-$29D6(A5)" 12
|@ decode 00C16A "ADDQ.W #1,-$29D6(A5)" 16
|@ decode 00C16E "LEA -$29BE(A5),A0" 8
|@ decode 00C172 "LEA -$29CE(A5),A1" 8
|@ decode 00C176 "MOVEQ #0,D1" 4
|@ decode 00C178 "MOVE.B (A1)+,D1" 8
|@ decode 00C17A "MOVE.B #$FF,$0(A0,D1.W)" 18
|@ decode 00C180 "DBF D0,$00C176"
|@ decode 00C184 "MOVE.L #$0000C18C,(A4)" 20
|@ decode 00C18A "RTS" 16
|@ path 00C0E4 to exit = 20 1
|@ path 00C0EA t to exit = 62 6
|@ path 00C0EA n n t t t to exit = 170 15
|@ path 00C0EA n n n t t to exit = 188 16
|@ path 00C0EA n t n t n to exit = 188 16
|@ path 00C0EA n n t n t to exit = 188 16
|@ path 00C12E to exit = 28 2
|@ path 00C138 to exit = 76 8
|@ path 00C158 n to exit = 32 3
|@ path 00C158 t to 00C166 = 30 3
|@ path 00C166 to 00C176 = 44 4
|@ path 00C176 t to 00C176 = 40 4
|@ path 00C176 x to exit = 80 6
|@ path 00C184 to exit = 36 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00C05C 1 ignored : the unused high byte of the bit number word
|@ chosen 00C0F4 1 ignored : the unused high byte of the bit number word
|@ chosen 00C17C 1 ignored : the unused high byte of the byte immediate word
