| The notice box: the game-flow task set up for a notice, then in one pass the sound commands, a
| blanked 24 x 8 area framed by four text strips, the message in the large font, and the countdown.

        .section .at_00DCA4,"ax"
at_00DCA4:                                      | the shared close of game mode 17
        move.w  #0x11,-0x3e30(%a5)              | game_mode := 17
at_00DCAA:                                      | prepare_notice_box
        clr.w   32(%a4)                         | flow_result
        clr.w   34(%a4)                         | flow_signal
at_00DCB2:
        move.b  #0xff,-0x3e72(%a5)              | $10418E
        move.b  #0x55,-0x2986(%a5)              | scene_phase
        clr.b   -0x3e68(%a5)                    | $104198
at_00DCC2:
        move.l  #0x0000dcca,(%a4)               | next: show_text_then_next
        rts
at_00DCCA:
        move.w  #0x6,%d0
        jsr     0x75302.l                 | queue_sound_command
at_00DCD4:
        move.w  #0x7,%d0
        jsr     0x75302.l                 | queue_sound_command
at_00DCDE:
        move.w  #0x17,%d1
        move.w  #0x7,%d2
        move.w  #0x710d,%d3
        jsr     0x1a00.l                  | queue_fill_blank: the inside of the frame
at_00DCF0:
        move.w  #0xaf00,%d0
        move.w  #0x17,%d1
        move.w  #0x0,%d2
        move.w  #0x710c,%d3
at_00DD00:
        .word   0x41fa,0x028d                   | lea $00DF8F(pc),a0
        nop
        jsr     0x1686.l                  | queue_text: top edge
at_00DD0C:
        move.w  #0xaf00,%d0
        move.w  #0x17,%d1
        move.w  #0x0,%d2
        move.w  #0x7115,%d3
        .word   0x41fa,0x0289                   | lea $00DFA7(pc),a0
at_00DD20:
        nop
        jsr     0x1686.l                  | queue_text: bottom edge
at_00DD28:
        move.w  #0xaf00,%d0
        move.w  #0x0,%d1
        move.w  #0x7,%d2
        move.w  #0x710d,%d3
        .word   0x41fa,0x0285                   | lea $00DFBF(pc),a0
        nop
        jsr     0x1686.l                  | queue_text: left edge
at_00DD44:
        move.w  #0xaf00,%d0
        move.w  #0x0,%d1
at_00DD4C:
        move.w  #0x7,%d2
        move.w  #0x73ed,%d3
        .word   0x41fa,0x0271                   | lea $00DFC7(pc),a0
        nop
        jsr     0x1686.l                  | queue_text: right edge
at_00DD60:
        move.w  #0xa000,%d0
        move.w  #0x13,%d1
        move.w  #0x5,%d2
        move.w  #0x714e,%d3
        .word   0x41fa,0x01e6                   | lea $00DF58(pc),a0
        nop
        jsr     0x174e.l                  | queue_text_font_b: the message
at_00DD7C:
        move.w  #0xa000,%d0
        move.w  #0x9,%d1
        move.w  #0x1,%d2
        move.w  #0x71f0,%d3
        .word   0x41fa,0x01e8                   | lea $00DF76(pc),a0
        nop
        jsr     0x174e.l                  | queue_text_font_b: further text
at_00DD98:
        move.w  #120,-0x50(%a5)                 | notice_timer
at_00DD9E:
        move.l  #0x0000dda4,(%a4)               | notice_countdown, which counts once in this pass
at_00DDA4:                                      | notice_countdown
        subq.w  #1,-0x50(%a5)                   | notice_timer
        bcs.s   at_00DDAE                       | the time is over on the borrow
        rts
at_00DDAC:
        nop
at_00DDAE:
        clr.b   -0x2986(%a5)                    | scene_phase
        move.w  #0x0a60,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00DDBC:
        move.b  #0xfe,-0x3e27(%a5)              | screen_state: clear the screen
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.l  #0x0000ddd0,(%a4)               | next: notice_closing_wait
        rts

|@ decode 00DCA4 "MOVE.W #$0011,-$3E30(A5)" 16
|@ decode 00DCAA "CLR.W $20(A4)" 16
|@ decode 00DCB2 "MOVE.B #$FF,-$3E72(A5)" 16
|@ decode 00DCB8 "MOVE.B #$55,-$2986(A5)" 16
|@ decode 00DCBE "CLR.B -$3E68(A5)" 16
|@ decode 00DCC2 "MOVE.L #$0000DCCA,(A4)" 20
|@ decode 00DCDE "MOVE.W #$0017,D1" 8
|@ decode 00DCEA "JSR $1A00.L" 20
|@ decode 00DD98 "MOVE.W #$0078,-$50(A5)" 16
|@ decode 00DD00 "LEA $28D(PC),A0" 8
|@ decode 00DD1C "LEA $289(PC),A0" 8
|@ decode 00DD38 "LEA $285(PC),A0" 8
|@ decode 00DD54 "LEA $271(PC),A0" 8
|@ decode 00DD70 "LEA $1E6(PC),A0" 8
|@ decode 00DD8C "LEA $1E8(PC),A0" 8
|@ path 00DCAA to exit = 116 7
|@ path 00DCB2 to exit = 84 5
|@ path 00DCC2 to exit = 36 2
|@ path 00DCCA to exit = 28 2
|@ path 00DCD4 to exit = 28 2
|@ path 00DCDE to exit = 44 4
|@ path 00DCF0 to exit = 64 7
|@ path 00DD00 to exit = 32 3
|@ path 00DD0C to exit = 64 7
|@ path 00DD20 to exit = 24 2
|@ path 00DD28 to exit = 64 7
|@ path 00DD44 to exit = 64 7
|@ path 00DD4C to exit = 48 5
|@ path 00DD60 to exit = 64 7
|@ path 00DD7C to exit = 64 7
|@ path 00DD98 n to exit = 76 5
|@ path 00DD98 t to exit = 106 7
|@ path 00DD9E n to exit = 60 4
|@ path 00DD9E t to exit = 90 6
|@ decode 00DDA4 "SUBQ.W #1,-$50(A5)" 16
|@ decode 00DDA8 "BCS.S $00DDAE"
|@ decode 00DDAC "NOP" 4
|@ decode 00DDAE "CLR.B -$2986(A5)" 16
|@ decode 00DDC8 "MOVE.L #$0000DDD0,(A4)" 20
|@ path 00DDA4 n to exit = 40 3
|@ path 00DDA4 t to exit = 70 5
|@ path 00DDAC to exit = 48 4
|@ path 00DDBC to exit = 68 4
| The displacement of the request store taken as MULS.W (A0)+,D0, then the handler store.
|@ inside 00DDC6 00DDC2
|@ decode 00DDC6 "MULS (A0)+,D0" 42
|@ path 00DDC6 to exit = 78 3
| The low address word of the system-ROM jump before it taken as SUBI.W #$3B7C,D4 and
| ORI.B #$D0,(A1), then prepare_notice_box.
|@ inside 00DCA2 00DC9E
|@ decode 00DCA2 "SUBI.W #$3B7C,D4" 8
|@ decode 00DCA6 "ORI.B #$D0,(A1)" 16
|@ path 00DCA2 to exit = 140 9
| The low word of the handler store's address taken as ADDA.W A2,A6, then the RTS.
|@ inside 00DCC6 00DCC2
|@ decode 00DCC6 "ADDA.W A2,A6" 8
|@ path 00DCC6 to exit = 24 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00DCB4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00DCBA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00DDBE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00DDC4 1 ignored : the unused high byte of the byte immediate word
