| The stage-select screen: two title lines, then each pass up or down on either controller steps
| stage_number through 1-15 (wrapping), the number and the stage's name are queued again, and
| the first button starts the scene-set-8 sequence.

| The low address word of the call at $00BE64 and the RTS behind it (the end of the mode-7
| hand-over step): entered at $00BE68 they run as MOVE.B $4E75(A0),(A1)+ into the screen's set-up.
        .section .at_00BE68,"ax"
at_00BE68:
        .word   0x12e8, 0x4e75                  | move.b $4e75(a0),(a1)+
|@ words 00BE68 12E8 4E75
|@ decode 00BE68 "MOVE.B $4E75(A0),(A1)+" 16
|@ decode 00BE6A "RTS" 16
|@ path 00BE6A to exit = 16 1
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0x7000,%d0                     | the first title line
        move.w  #0x17,%d1
        move.w  #1,%d2
at_00BE7E:
        move.w  #0x714c,%d3
        lea     at_00BE68+(0xbf44-0xbe68)(%pc),%a0
        nop
at_00BE88:
        jsr     0x174e.l                        | queue_text_font_b
at_00BE8E:
        move.w  #0x7000,%d0                     | the second line, from where the first ended
        move.w  #9,%d1
        move.w  #1,%d2
        move.w  #0x714f,%d3
        jsr     0x174e.l                        | queue_text_font_b
at_00BEA4:
        move.w  #1,-0x29da(%a5)                 | stage_number
        move.l  #0x0000beb0,(%a4)               | game-flow handler: stage_select_handler
at_00BEB0:                                      | stage_select_handler
        move.b  0x7d97(%a5),%d0                 | p1_input_pressed
        or.b    0x7d9d(%a5),%d0                 | p2_input_pressed
        andi.w  #3,%d0                          | up or down?
        beq.w   at_00BEEA
        moveq   #1,%d1                          | up (also with down): one on
        btst    #0,%d0
        bne.w   at_00BECC
        moveq   #-1,%d1                         | down: one back
at_00BECC:
        add.w   %d1,-0x29da(%a5)
        bgt.w   at_00BEDA
        move.w  #15,-0x29da(%a5)                | below 1: the last stage
at_00BEDA:
        cmpi.w  #15,-0x29da(%a5)
        ble.w   at_00BEEA
        move.w  #1,-0x29da(%a5)                 | above 15: the first stage
at_00BEEA:
        move.w  -0x29da(%a5),%d7                | the number, one digit
        move.w  #0x72cf,%d3
        move.w  #0x7000,%d0
        move.w  #1,%d1
        jsr     0x18c4.l                        | queue_number_font_b
at_00BF00:
        lea     at_00BE68+(0xbf55-0xbe68)(%pc),%a0  | the stage names, 12 bytes each
        move.w  -0x29da(%a5),%d0
        mulu.w  #12,%d0
        adda.l  %d0,%a0
        move.w  #0x7000,%d0
        move.w  #0x17,%d1
        move.w  #1,%d2
        move.w  #0x7151,%d3
        jsr     0x174e.l                        | queue_text_font_b
at_00BF24:
        move.b  0x7d97(%a5),%d0
        or.b    0x7d9d(%a5),%d0
        andi.w  #0x10,%d0                       | the first button on either controller
        bne.s   at_00BF36
        rts
        nop
at_00BF36:
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.l  #0x0000c6c2,(%a4)               | game-flow handler: the scene-set-8 start
at_00BF42:
        rts
|@ decode 00BE6C "MOVE.B #$07,-$3E27(A5)" 16
|@ decode 00BE72 "MOVE.W #$7000,D0" 8
|@ decode 00BE76 "MOVE.W #$0017,D1" 8
|@ decode 00BE7A "MOVE.W #$0001,D2" 8
|@ decode 00BE7E "MOVE.W #$714C,D3" 8
|@ decode 00BE82 "LEA $C0(PC),A0" 8
|@ decode 00BE86 "NOP" 4
|@ decode 00BE88 "JSR $174E.L" 20
|@ decode 00BE8E "MOVE.W #$7000,D0" 8
|@ decode 00BE9E "JSR $174E.L" 20
|@ decode 00BEA4 "MOVE.W #$0001,-$29DA(A5)" 16
|@ decode 00BEAA "MOVE.L #$0000BEB0,(A4)" 20
|@ decode 00BEB0 "MOVE.B $7D97(A5),D0" 12
|@ decode 00BEB4 "OR.B $7D9D(A5),D0" 12
|@ decode 00BEB8 "ANDI.W #$0003,D0" 8
|@ decode 00BEBC "BEQ.W $00BEEA"
|@ decode 00BEC0 "MOVEQ #1,D1" 4
|@ decode 00BEC2 "BTST #0,D0" 10
|@ decode 00BEC6 "BNE.W $00BECC"
|@ decode 00BECA "MOVEQ #-1,D1" 4
|@ decode 00BECC "ADD.W D1,-$29DA(A5)" 16
|@ decode 00BED0 "BGT.W $00BEDA"
|@ decode 00BED4 "MOVE.W #$000F,-$29DA(A5)" 16
|@ decode 00BEDA "CMPI.W #$000F,-$29DA(A5)" 16
|@ decode 00BEE0 "BLE.W $00BEEA"
|@ decode 00BEE4 "MOVE.W #$0001,-$29DA(A5)" 16
|@ decode 00BEEA "MOVE.W -$29DA(A5),D7" 12
|@ decode 00BEEE "MOVE.W #$72CF,D3" 8
|@ decode 00BEFA "JSR $18C4.L" 20
|@ decode 00BF00 "LEA $53(PC),A0" 8
|@ decode 00BF04 "MOVE.W -$29DA(A5),D0" 12
|@ decode 00BF08 "MULU #$C,D0" 42
|@ decode 00BF0C "ADDA.L D0,A0" 6
|@ decode 00BF1E "JSR $174E.L" 20
|@ decode 00BF24 "MOVE.B $7D97(A5),D0" 12
|@ decode 00BF28 "OR.B $7D9D(A5),D0" 12
|@ decode 00BF2C "ANDI.W #$0010,D0" 8
|@ decode 00BF30 "BNE.S $00BF36"
|@ cycles 00BF30 10 t
|@ cycles 00BF30 8 n
|@ decode 00BF32 "RTS" 16
|@ decode 00BF34 "NOP" 4
|@ decode 00BF36 "MOVE.B #$07,-$3E27(A5)" 16
|@ decode 00BF3C "MOVE.L #$0000C6C2,(A4)" 20
|@ decode 00BF42 "RTS" 16
|@ chosen 00BE68 4 : the call's address low word is set_task_handler's, and the RTS behind it ends that step
|@ chosen 00BE8E 16 : the order of the second line's loads
|@ chosen 00BEEA 22 : the order of the digit's loads
|@ chosen 00BF00 36 : LEA (d16,PC) and ADDA.L for the name's address, and the order of the loads
|@ chosen 00BF34 2 : a no-operation instruction between the return and the branch target
|@ path 00BE68 to exit = 96 9
|@ path 00BE7E to exit = 40 4
|@ path 00BE88 to exit = 20 1
|@ path 00BE8E to exit = 52 5
|@ path 00BEA4 t to exit = 134 11
|@ path 00BEB0 t to exit = 98 9                 | no direction
|@ path 00BEB0 n t t t to exit = 176 16         | up
|@ path 00BEB0 n n t t to exit = 182 17         | down
|@ path 00BEB0 n n n t to exit = 200 18         | down from stage 1: stage 15
|@ path 00BEB0 n t t n to exit = 194 17         | up from stage 15: stage 1
|@ path 00BF00 to exit = 120 9
|@ path 00BF24 n to exit = 56 5
|@ path 00BF24 t to exit = 94 7
|@ path 00BF42 to exit = 16 1
| The MOVE.W's displacement $D626 taken as ADD.B -(A6),D3, then the handler's store and a pass.
|@ inside 00BEA8 00BEA4
|@ decode 00BEA8 "ADD.B -(A6),D3" 10
|@ path 00BEA8 t to exit = 128 11
| The screen's texts from $00BF44 (two title lines, then 16 stage names of 12 bytes) are game
| data read at run time.
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00BE6E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BEC4 1 ignored : the unused high byte of the bit number word
|@ chosen 00BF38 1 ignored : the unused high byte of the byte immediate word
