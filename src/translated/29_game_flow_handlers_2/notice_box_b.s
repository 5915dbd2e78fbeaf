| The second notice box: the same frame with other texts; it returns after loading the countdown,
| which starts on the next pass.

        .section .at_00DE60,"ax"
at_00DE60:                                      | show_text_then_next_b
        move.w  #0x6,%d0
        jsr     0x75302.l                 | queue_sound_command
at_00DE6A:
        move.w  #0x7,%d0
        jsr     0x75302.l                 | queue_sound_command
at_00DE74:
        move.w  #0x17,%d1
        move.w  #0x7,%d2
        move.w  #0x710d,%d3
at_00DE80:
        jsr     0x1a00.l                  | queue_fill_blank: the inside of the frame
at_00DE86:
        move.w  #0xaf00,%d0
        move.w  #0x17,%d1
        move.w  #0x0,%d2
at_00DE92:
        move.w  #0x710c,%d3
        .word   0x41fa,0x00f7                   | lea $00DF8F(pc),a0
        nop
        jsr     0x1686.l                  | queue_text: top edge
at_00DEA2:
        move.w  #0xaf00,%d0
        move.w  #0x17,%d1
        move.w  #0x0,%d2
        move.w  #0x7115,%d3
        .word   0x41fa,0x00f3                   | lea $00DFA7(pc),a0
at_00DEB6:
        nop
        jsr     0x1686.l                  | queue_text: bottom edge
at_00DEBE:
        move.w  #0xaf00,%d0
        move.w  #0x0,%d1
        move.w  #0x7,%d2
        move.w  #0x710d,%d3
        .word   0x41fa,0x00ef                   | lea $00DFBF(pc),a0
        nop
        jsr     0x1686.l                  | queue_text: left edge
at_00DEDA:
        move.w  #0xaf00,%d0
        move.w  #0x0,%d1
        move.w  #0x7,%d2
        move.w  #0x73ed,%d3
        .word   0x41fa,0x00db                   | lea $00DFC7(pc),a0
        nop
        jsr     0x1686.l                  | queue_text: right edge
at_00DEF6:
        move.w  #0xa000,%d0
at_00DEFA:
        move.w  #0x11,%d1
        move.w  #0x1,%d2
        move.w  #0x716e,%d3
        .word   0x41fa,0x0073                   | lea $00DF7B(pc),a0
        nop
        jsr     0x174e.l                  | queue_text_font_b: the message
at_00DF12:
        move.w  #0xa000,%d0
        move.w  #0x5,%d1
        move.w  #0x1,%d2
        move.w  #0x7230,%d3
        .word   0x41fa,0x0060                   | lea $00DF84(pc),a0
        nop
        jsr     0x174e.l                  | queue_text_font_b
at_00DF2E:
        move.w  #0xa000,%d0
        move.w  #0xf,%d1
at_00DF36:
        move.w  #0x1,%d2
        move.w  #0x7192,%d3
at_00DF3E:
        .word   0x41fa,0x0047                   | lea $00DF87(pc),a0
        nop
        jsr     0x174e.l                  | queue_text_font_b
at_00DF4A:
        move.w  #120,-0x50(%a5)                 | notice_timer
        move.l  #0x0000dda4,(%a4)               | next: notice_countdown
        rts

|@ decode 00DF4A "MOVE.W #$0078,-$50(A5)" 16
|@ decode 00DF50 "MOVE.L #$0000DDA4,(A4)" 20
|@ decode 00DF56 "RTS" 16
|@ decode 00DE96 "LEA $F7(PC),A0" 8
|@ decode 00DEB2 "LEA $F3(PC),A0" 8
|@ decode 00DECE "LEA $EF(PC),A0" 8
|@ decode 00DEEA "LEA $DB(PC),A0" 8
|@ decode 00DF06 "LEA $73(PC),A0" 8
|@ decode 00DF22 "LEA $60(PC),A0" 8
|@ decode 00DF3E "LEA $47(PC),A0" 8
|@ path 00DE60 to exit = 28 2
|@ path 00DE6A to exit = 28 2
|@ path 00DE74 to exit = 44 4
|@ path 00DE80 to exit = 20 1
|@ path 00DE86 to exit = 64 7
|@ path 00DE92 to exit = 40 4
|@ path 00DEA2 to exit = 64 7
|@ path 00DEB6 to exit = 24 2
|@ path 00DEBE to exit = 64 7
|@ path 00DEDA to exit = 64 7
|@ path 00DEF6 to exit = 64 7
|@ path 00DEFA to exit = 56 6
|@ path 00DF12 to exit = 64 7
|@ path 00DF2E to exit = 64 7
|@ path 00DF36 to exit = 48 5
|@ path 00DF3E to exit = 32 3
|@ path 00DF4A to exit = 52 3
| The immediate of the first sound call taken as ORI.B #$02,D7.
|@ inside 00DE66 00DE64
|@ decode 00DE66 "ORI.B #$02,D7" 8
|@ path 00DE66 to exit = 36 3
| The low address word of the bottom edge's call taken as MOVE.B D6,(A3).
|@ inside 00DEA0 00DE9C
|@ decode 00DEA0 "MOVE.B D6,(A3)" 8
|@ path 00DEA0 to exit = 72 8
| The immediate of the second message's call taken as ORI.B #$4E,D0.
|@ inside 00DF2A 00DF28
|@ decode 00DF2A "ORI.B #$4E,D0" 8
|@ path 00DF2A to exit = 72 8
