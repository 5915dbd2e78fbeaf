| The record choice screen: two lines from the game ROM, the chosen one highlighted, up or down
| to choose (with the cursor sound on every press), the first button to confirm.

        .section .at_00B92A,"ax"
at_00B92A:                                      | record_choice_screen
        move.w  #0x1d,%d1                       | the text area: width ...
        move.w  #0x15,%d2                       | ... and height
        move.w  #0x70a0,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_00B93C:
        clr.b   2(%a5)                          | record_choice: line 0
        move.l  #0x0000b946,(%a4)               | game-flow handler: record_choice_handler
at_00B946:                                      | record_choice_handler
        jsr     0xa458.l                        | read_active_players_input
at_00B94C:
        movem.l %d6,-(%a7)                      | kept for the button test after the redraw
        andi.w  #3,%d6                          | up or down?
        beq.w   at_00B974
        clr.b   2(%a5)                          | line 0 ...
        btst    #0,%d6
        bne.w   at_00B96A                       | ... when up is pressed
        move.b  #1,2(%a5)                       | line 1
at_00B96A:
        move.w  #0x60,%d0                       | the cursor sound
        jsr     0x75302.l                       | queue_sound_command
at_00B974:                                      | line 0
        move.w  #0x7000,%d0
        move.w  #0x19,%d1
        move.w  #2,%d2
        move.w  #0x70ec,%d3
        lea     at_00B92A+(0xbb74-0xb92a)(%pc),%a0
        nop
        jsr     0x17d2.l                        | queue_text_font_c
at_00B990:                                      | line 1
        move.w  #0x7000,%d0
        move.w  #0x19,%d1
        move.w  #2,%d2
        move.w  #0x70f1,%d3
        lea     at_00B92A+(0xbb81-0xb92a)(%pc),%a0
        nop
        jsr     0x17d2.l                        | queue_text_font_c
at_00B9AC:                                      | the chosen line highlighted
        moveq   #0,%d0
        move.b  2(%a5),%d0                      | record_choice
        mulu.w  #13,%d0                         | 13 bytes a line
        lea     at_00B92A+(0xbb74-0xb92a)(%pc),%a0
        adda.l  %d0,%a0
        move.w  #0x70ec,%d3
        move.b  2(%a5),%d0
        mulu.w  #5,%d0                          | five cells a line
        add.w   %d0,%d3
        move.w  #0xa000,%d0                     | attribute $A0
        move.w  #0x19,%d1
        move.w  #2,%d2
        jsr     0x17d2.l                        | queue_text_font_c
at_00B9DC:
        movem.l (%a7)+,%d6
        andi.w  #0x10,%d6                       | the first button
        bne.s   at_00B9EA
        rts
        nop
at_00B9EA:
        move.w  #0x61,%d0                       | the confirmation sound
        jsr     0x75302.l                       | queue_sound_command
at_00B9F4:
        tst.b   2(%a5)                          | record_choice
        bne.w   at_00BA04
        move.l  #0x0000ba0c,(%a4)               | game-flow handler: record_choice_first
        rts
at_00BA04:
        move.l  #0x0000ba8c,(%a4)               | game-flow handler: record_choice_second
        rts
|@ decode 00B92A "MOVE.W #$001D,D1" 8
|@ decode 00B92E "MOVE.W #$0015,D2" 8
|@ decode 00B932 "MOVE.W #$70A0,D3" 8
|@ decode 00B936 "JSR $1A00.L" 20
|@ decode 00B93C "CLR.B $2(A5)" 16
|@ decode 00B940 "MOVE.L #$0000B946,(A4)" 20
|@ decode 00B946 "JSR $A458.L" 20
|@ decode 00B94C "MOVEM.L D6,-(A7)" 16
|@ decode 00B950 "ANDI.W #$0003,D6" 8
|@ decode 00B954 "BEQ.W $00B974"
|@ decode 00B958 "CLR.B $2(A5)" 16
|@ decode 00B95C "BTST #0,D6" 10
|@ decode 00B960 "BNE.W $00B96A"
|@ decode 00B964 "MOVE.B #$01,$2(A5)" 16
|@ decode 00B96A "MOVE.W #$0060,D0" 8
|@ decode 00B96E "JSR $75302.L" 20
|@ decode 00B974 "MOVE.W #$7000,D0" 8
|@ decode 00B984 "LEA $1EE(PC),A0" 8
|@ decode 00B988 "NOP" 4
|@ decode 00B98A "JSR $17D2.L" 20
|@ decode 00B9A0 "LEA $1DF(PC),A0" 8
|@ decode 00B9AC "MOVEQ #0,D0" 4
|@ decode 00B9AE "MOVE.B $2(A5),D0" 12
|@ decode 00B9B2 "MULU #$D,D0" 42
|@ decode 00B9B6 "LEA $1BC(PC),A0" 8
|@ decode 00B9BA "ADDA.L D0,A0" 6
|@ decode 00B9BC "MOVE.W #$70EC,D3" 8
|@ decode 00B9C0 "MOVE.B $2(A5),D0" 12
|@ decode 00B9C4 "MULU #$5,D0" 42
|@ decode 00B9C8 "ADD.W D0,D3" 4
|@ decode 00B9CA "MOVE.W #$A000,D0" 8
|@ decode 00B9D6 "JSR $17D2.L" 20
|@ decode 00B9DC "MOVEM.L (A7)+,D6" 20
|@ decode 00B9E0 "ANDI.W #$0010,D6" 8
|@ decode 00B9E4 "BNE.S $00B9EA"
|@ cycles 00B9E4 10 t
|@ cycles 00B9E4 8 n
|@ decode 00B9E6 "RTS" 16
|@ decode 00B9E8 "NOP" 4
|@ decode 00B9EA "MOVE.W #$0061,D0" 8
|@ decode 00B9EE "JSR $75302.L" 20
|@ decode 00B9F4 "TST.B $2(A5)" 12
|@ decode 00B9F8 "BNE.W $00BA04"
|@ decode 00B9FC "MOVE.L #$0000BA0C,(A4)" 20
|@ decode 00BA02 "RTS" 16
|@ decode 00BA04 "MOVE.L #$0000BA8C,(A4)" 20
|@ decode 00BA0A "RTS" 16
|@ chosen 00B974 56 : the order of the text calls' loads, LEA (d16,PC) and the no-operation instruction before each call
|@ chosen 00B9B6 6 : LEA (d16,PC) and ADDA.L form the line's address in the 14 cycles charged
|@ chosen 00B9E8 2 : a no-operation instruction between the return and the branch target
|@ path 00B92A to exit = 44 4
|@ path 00B93C to exit = 56 3
|@ path 00B946 to exit = 20 1
|@ path 00B94C t to exit = 98 10                | no direction
|@ path 00B94C n t to exit = 100 8              | up
|@ path 00B94C n n to exit = 118 9              | down
|@ path 00B974 to exit = 64 7
|@ path 00B990 to exit = 64 7
|@ path 00B9AC to exit = 182 13
|@ path 00B9DC n to exit = 52 4                 | no button
|@ path 00B9DC t to exit = 66 5                 | the first button
|@ path 00B9F4 t to exit = 58 4                 | line 1
|@ path 00B9F4 n to exit = 60 4                 | line 0
| The MOVE.L's address long taken as ORI.B #$8C,D0, then the RTS.
|@ inside 00BA06 00BA04
|@ decode 00BA06 "ORI.B #$8C,D0" 8
|@ path 00BA06 to exit = 24 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00B95E 1 ignored : the unused high byte of the bit number word
|@ chosen 00B966 1 ignored : the unused high byte of the byte immediate word
