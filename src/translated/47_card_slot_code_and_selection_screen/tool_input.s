| The tool screen's input: move_tool_cursor_row ($030178, rows 0-3 held, no wrap),
| move_tool_cursor_column ($0301B0, rows 2-3 only, columns 0-7 wrapping), and
| handle_tool_value_buttons ($0301E2): A +1, B -1 (x16 while C is held) through the row
| handler of tool_row_handlers ($030238), or D restarting the chosen action. Row 0:
| change_tool_object_kind (kinds 1-18 wrapping), row 1: change_tool_action (not below 0).

        .section .at_030178,"ax"
at_030178:                                      | move_tool_cursor_row
        move.b  0x7d97(%a5),%d0                 | p1_input_pressed
        andi.w  #3,%d0                          | up, down
at_030180:
        .word   0x6604                          | bne.s $030186
        rts

        .section .at_030186,"ax"
at_030186:
        moveq   #1,%d1
        btst    #1,%d0                          | down wins
at_03018C:
        bne.w   at_030192
at_030190:
        moveq   #-1,%d1
at_030192:
        add.w   %d1,128(%a4)
at_030196:
        bge.w   at_03019E
at_03019A:
        clr.w   128(%a4)
at_03019E:
        cmpi.w  #3,128(%a4)
at_0301A4:
        ble.w   at_0301AE
        move.w  #3,128(%a4)
at_0301AE:
        rts
at_0301B0:                                      | move_tool_cursor_column
        cmpi.w  #2,128(%a4)
at_0301B6:
        .word   0x6c04                          | bge.s $0301BC
        rts

        .section .at_0301BC,"ax"
at_0301BC:
        move.b  0x7d97(%a5),%d0
at_0301C0:
        andi.w  #0xc,%d0                        | left, right
at_0301C4:
        bne.s   at_0301CA
at_0301C6:
        rts
at_0301C8:
        nop                                     | behind the RTS, passed over
at_0301CA:
        moveq   #1,%d1
        btst    #3,%d0                          | right wins
        bne.w   at_0301D6
at_0301D4:
        moveq   #-1,%d1
at_0301D6:
        add.w   %d1,130(%a4)
at_0301DA:
        andi.w  #7,130(%a4)                     | wraps
        rts
at_0301E2:                                      | handle_tool_value_buttons
        move.b  0x7d97(%a5),%d0
at_0301E6:
        andi.w  #0x30,%d0                       | A, B
at_0301EA:
        bne.w   at_03020E
at_0301EE:
        move.b  0x7d97(%a5),%d0
        andi.w  #0x80,%d0                       | D
at_0301F6:
        .word   0x6604                          | bne.s $0301FC
at_0301F8:
        rts

        .section .at_0301FC,"ax"
at_0301FC:
        move.w  134(%a4),%d0                    | tool_action
at_030200:
        bset    #6,127(%a4)
at_030206:
        jsr     0xe9dc.l                        | set_object_action
at_03020C:
        rts
at_03020E:
        moveq   #1,%d1                          | A wins
at_030210:
        btst    #4,%d0
        bne.w   at_03021A
        moveq   #-1,%d1
at_03021A:
        move.b  0x7d96(%a5),%d0                 | p1_input_held
        andi.w  #0x40,%d0                       | C: steps of 16
        beq.w   at_030228
        lsl.w   #4,%d1
at_030228:
        move.w  128(%a4),%d0
at_03022C:
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0x30238-0x30232(%pc,%d0.w),%a0  | tool_row_handlers
        jsr     (%a0)
at_030236:
        rts
at_030238:                                      | tool_row_handlers
        .long   0x30248, 0x30278, 0x30296, 0x30296
at_030248:                                      | change_tool_object_kind
        add.w   %d1,16(%a4)
at_03024C:
        bgt.w   at_030256
        move.w  #18,16(%a4)
at_030256:
        cmpi.w  #18,16(%a4)
        ble.w   at_030266
at_030260:
        move.w  #1,16(%a4)
at_030266:
        move.w  134(%a4),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_030276:
        rts
at_030278:                                      | change_tool_action
        add.w   %d1,134(%a4)
        bge.w   at_030284
        clr.w   134(%a4)
at_030284:
        move.w  134(%a4),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_030294:
        rts

|@ words 030178 102D 7D97 0240 0003 6604 4E75
|@ words 030186 7201 0800 0001 6600 0004 72FF D36C 0080 6C00 0006 426C 0080 0C6C 0003 0080 6F00
|@ words 0301A6 0008 397C 0003 0080 4E75 0C6C 0002 0080 6C04 4E75
|@ words 0301BC 102D 7D97 0240 000C 6604 4E75 4E71 7201 0800 0003 6600 0004 72FF D36C 0082 026C
|@ words 0301DC 0007 0082 4E75 102D 7D97 0240 0030 6600 0022 102D 7D97 0240 0080 6604 4E75
|@ words 0301FC 302C 0086 08EC 0006 007F 4EB9 0000 E9DC 4E75 7201 0800 0004 6600 0004 72FF 102D
|@ words 03021C 7D96 0240 0040 6700 0004 E949 302C 0080 D040 D040 207B 0006 4E90 4E75 0003 0248
|@ words 03023C 0003 0278 0003 0296 0003 0296 D36C 0010 6E00 0008 397C 0012 0010 0C6C 0012 0010
|@ words 03025C 6F00 0008 397C 0001 0010 302C 0086 08EC 0006 007F 4EB9 0000 E9DC 4E75 D36C 0086
|@ words 03027C 6C00 0006 426C 0086 302C 0086 08EC 0006 007F 4EB9 0000 E9DC 4E75
|@ decode 030180 "BNE.S $030186"
|@ decode 0301B6 "BGE.S $0301BC"
|@ decode 0301F6 "BNE.S $0301FC"
|@ cycles 030178 12
|@ cycles 03017C 8
|@ path 030180 n to exit = 24 2
|@ path 030178 n to exit = 44 4
|@ path 030180 t to 030186 = 10 1
|@ cycles 030186 4
|@ cycles 030188 10
|@ path 03018C t to 030192 = 10 1
|@ path 03018C n to 030192 = 16 2
|@ cycles 030192 16
|@ path 030196 t to 03019E = 10 1
|@ path 030196 n to 03019E = 28 2
|@ cycles 03019E 16
|@ path 0301A4 t to exit = 26 2
|@ path 0301A4 n to exit = 44 3
|@ path 030178 t t t t to exit = 122 11
|@ path 030178 t n t t to exit = 128 12
|@ path 0301B0 n to exit = 40 3
|@ path 0301B0 t to 0301C0 = 38 3
|@ path 0301C0 n to exit = 32 3
|@ path 0301C0 t to 0301CA = 18 2
|@ cycles 0301CA 4
|@ cycles 0301CC 10
|@ path 0301D0 t to 0301D6 = 10 1
|@ path 0301D0 n to 0301D6 = 16 2
|@ path 0301D6 to exit = 52 3
|@ path 0301E2 t to 03020E = 30 3
|@ path 0301E2 n to 0301EE = 32 3
|@ path 0301EE n to exit = 44 4
|@ path 0301EE t to 0301FC = 30 3
|@ path 0301FC to exit = 52 3
|@ path 03020C to exit = 16 1
|@ path 03020E t to 03021A = 24 3
|@ path 03020E n to 03021A = 30 4
|@ path 03021A t to 030228 = 30 3
|@ path 03021A n to 030228 = 46 4
|@ path 030228 to exit = 54 5
|@ path 030236 to exit = 16 1
|@ path 030248 t to 030256 = 26 2
|@ path 030248 n to 030256 = 44 3
|@ path 030256 t to 030266 = 26 2
|@ path 030256 n to 030266 = 44 3
|@ path 030266 to exit = 52 3
|@ path 030276 to exit = 16 1
|@ path 030278 t to 030284 = 26 2
|@ path 030278 n to 030284 = 44 3
|@ path 030284 to exit = 52 3
|@ path 030294 to exit = 16 1
|@ inside 03018A 030188
|@ decode 03018A "ORI.B #$00,D1"
|@ decode 03018E "ORI.B #$FF,D4"
|@ path 03018A to 030192 = 16 2
|@ inside 03018E 03018C
|@ inside 030198 030196
|@ decode 030198 "ORI.B #$6C,D6"
|@ decode 03019C "ORI.L #$0C6C0003,D0"
|@ decode 0301A2 "ORI.L #$6F000008,D0"
|@ path 030198 to exit = 72 5
|@ inside 03019C 03019A
|@ path 03019C to exit = 64 4
|@ inside 0301AC 0301A8
|@ decode 0301AC "ORI.L #$4E750C6C,D0"
|@ decode 0301B2 "ORI.B #$80,D2"
|@ path 0301AC n to exit = 48 4
|@ path 0301C8 to 0301CA = 4 1
|@ inside 0301D2 0301D0
|@ decode 0301D2 "ORI.B #$FF,D4"
|@ path 0301D2 to exit = 60 4
|@ inside 0301DC 0301DA
|@ decode 0301DC "ORI.B #$82,D7"
|@ path 0301DC to exit = 24 2
|@ inside 0301E8 0301E6
|@ decode 0301E8 "ORI.B #$00,$22(A0,D0.W)"
|@ cycles 0301E8 22
|@ inside 030202 030200
|@ decode 030202 "ORI.B #$7F,D6"
|@ path 030202 to exit = 28 2
|@ inside 030208 030206
|@ decode 030208 "ORI.B #$DC,D0"
|@ path 030208 to exit = 24 2
|@ inside 030212 030210
|@ decode 030212 "ORI.B #$00,D4"
|@ decode 030216 "ORI.B #$FF,D4"
|@ path 030212 to 03021A = 16 2
|@ decode 03023C "ORI.B #$78,D3"
|@ decode 030240 "ORI.B #$96,D3"
|@ decode 030244 "ORI.B #$96,D3"
|@ path 03023C to 030248 = 24 3
|@ decode 030246 "ANDI.L #$D36C0010,(A6)"
|@ cycles 030246 28
|@ inside 030262 030260
|@ decode 030262 "ORI.B #$10,D1"
|@ path 030262 to 030266 = 8 1
|@ chosen 0301C8 2 : the word behind the RTS, which runs as a no-operation: a NOP
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0301CE 1 ignored : the unused high byte of the bit number word
|@ chosen 03026C 1 ignored : the unused high byte of the bit number word
|@ chosen 03028A 1 ignored : the unused high byte of the bit number word
