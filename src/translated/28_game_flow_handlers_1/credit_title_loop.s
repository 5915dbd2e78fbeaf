| The credit title loop: each pass shows the system's credit byte as two hexadecimal digits, the
| four-character label in front of draw_title_text and the title line. On the signal $40 it
| sets game mode 5, asks for the removal of the priority band $8000-$9FFF and goes on with
| card_load_step ($00B810) when both players' state bytes are 1 or start_choice is 0, with
| start_choice_menu_init ($00B6D2) otherwise.

        .section .at_00B33A,"ax"
at_00B33A:                                      | the handler
        cmpi.w  #0x40,32(%a4)                   | signal: leave for game mode 5?
        beq.w   at_00B37E
        move.b  0x10fdda.l,%d7                  | the system credit byte
        move.w  #1,%d1                          | two digits
        move.w  #0x7277,%d3                     | text-layer address
        move.w  #0xcf00,%d0                     | attribute
        jsr     0x187c.l                        | queue_hex_number
at_00B35C:
        move.w  #0xcf00,%d0                     | the label: attribute
        move.w  #3,%d1                          | four characters
        move.w  #0,%d2                          | one row
        move.w  #0x7256,%d3                     | text-layer address
        lea     at_00B3AC+8(%pc),%a0             | the label's characters
        nop
        jsr     0x1686.l                        | queue_text
at_00B378:
        bsr.w   0xb3b8                          | draw_title_text
at_00B37C:
        rts
at_00B37E:                                      | the signal: leave the attract sequence
        move.w  #5,-0x3e30(%a5)                 | game_mode
        move.w  #0x8000,%d0                     | removal band: $8000 ...
        move.w  #0x9fff,%d1                     | ... to $9FFF
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00B392:
        cmpi.w  #0x0101,0x7db6(%a5)             | player1_state and player2_state both 1?
        beq.w   at_00B3A4
        tst.w   0x6052(%a5)                     | start_choice
        bne.w   at_00B3AC
at_00B3A4:
        move.l  #0x0000b810,(%a4)               | game-flow handler: card_load_step
        rts
at_00B3AC:
        move.l  #0x0000b6d2,(%a4)               | game-flow handler: start_choice_menu_init
        rts
|@ decode 00B33A "CMPI.W #$0040,$20(A4)" 16
|@ decode 00B340 "BEQ.W $00B37E"
|@ cycles 00B340 10 t
|@ cycles 00B340 12 n
|@ decode 00B344 "MOVE.B $10FDDA.L,D7" 16
|@ decode 00B34A "MOVE.W #$0001,D1" 8
|@ decode 00B34E "MOVE.W #$7277,D3" 8
|@ decode 00B352 "MOVE.W #$CF00,D0" 8
|@ decode 00B356 "JSR $187C.L" 20
|@ decode 00B35C "MOVE.W #$CF00,D0" 8
|@ decode 00B360 "MOVE.W #$0003,D1" 8
|@ decode 00B364 "MOVE.W #$0000,D2" 8
|@ decode 00B368 "MOVE.W #$7256,D3" 8
|@ decode 00B36C "LEA $46(PC),A0" 8
|@ decode 00B370 "NOP" 4
|@ decode 00B372 "JSR $1686.L" 20
|@ chosen 00B36C 4 : LEA (d16,PC) gives A0 the label's address in 8 cycles
|@ decode 00B378 "BSR.W $00B3B8" 18
|@ chosen 00B378 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ decode 00B37C "RTS" 16
|@ decode 00B37E "MOVE.W #$0005,-$3E30(A5)" 16
|@ decode 00B384 "MOVE.W #$8000,D0" 8
|@ decode 00B388 "MOVE.W #$9FFF,D1" 8
|@ decode 00B38C "JSR $1362.L" 20
|@ decode 00B392 "CMPI.W #$0101,$7DB6(A5)" 16
|@ decode 00B398 "BEQ.W $00B3A4"
|@ cycles 00B398 10 t
|@ cycles 00B398 12 n
|@ decode 00B39C "TST.W $6052(A5)" 12
|@ decode 00B3A0 "BNE.W $00B3AC"
|@ cycles 00B3A0 10 t
|@ cycles 00B3A0 12 n
|@ decode 00B3A4 "MOVE.L #$0000B810,(A4)" 20
|@ decode 00B3AA "RTS" 16
|@ decode 00B3AC "MOVE.L #$0000B6D2,(A4)" 20
|@ decode 00B3B2 "RTS" 16
|@ path 00B33A t to exit = 78 6                 | the signal
|@ path 00B33A n to exit = 88 7                 | a loop pass up to the number
|@ path 00B35C to exit = 64 7
|@ path 00B378 to exit = 18 1
|@ path 00B37C to exit = 16 1
|@ path 00B392 t to exit = 62 4                 | both players' state bytes 1
|@ path 00B392 n t to exit = 86 6               | start_choice non-zero
|@ path 00B392 n n to exit = 88 6               | start_choice 0
| The MOVE.W's immediate taken as code: ABCD D0,D7, then the label's loads from D1 on.
|@ inside 00B35E 00B35C
|@ decode 00B35E "ABCD D0,D7" 6
|@ path 00B35E to exit = 62 7
