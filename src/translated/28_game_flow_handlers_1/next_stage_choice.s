| game_mode_9_entry: game mode 9, the sides in play recorded, and the next stage chosen. With
| one side in play the other side takes its opponent from opponent_order at the run's progress
| and the stage follows that fighter (the late stage from progress 13, the fixed stages of
| progress 5 and 11); with both sides in play it follows the deciding side's fighter type, or is
| drawn from random_stage_table for types 12 and up. The continuation becomes the handler.

        .section .at_00C40C,"ax"
at_00C40C:                                      | game_mode_9_entry
        move.w  #9,-0x3e30(%a5)                 | game_mode
        lea     -0x7700(%a5),%a3                | the block whose byte +32 is play_side_flags
        clr.b   32(%a3)
        move.b  36(%a4),%d7                     | sides in play
        andi.w  #3,%d7
        btst    #0,%d7
at_00C426:
        beq.w   at_00C430
        bset    #0,32(%a3)
at_00C430:
        btst    #1,%d7
at_00C434:
        beq.w   at_00C43E
        bset    #1,32(%a3)
at_00C43E:
        move.w  %d7,-0x3e2a(%a5)                | match_player_sides
        cmpi.w  #3,-0x3e2a(%a5)
        beq.w   at_00C4F4
        lea     -0x29ce(%a5),%a0                | opponent_order
        move.w  -0x29d6(%a5),%d3                | flow_progress
        lea     -0x29e4(%a5),%a2                | side fighter types
        moveq   #0,%d6                          | the side in play: side 1
        moveq   #2,%d7                          | the chosen side: side 2
        lea     -0x29dc(%a5),%a1                | side fighter flag bytes
        moveq   #0,%d4
        moveq   #1,%d5
        cmpi.w  #1,-0x3e2a(%a5)
        beq.w   at_00C472
        exg     %d4,%d5                         | side 2 in play: side 1 is chosen
        exg     %d6,%d7
at_00C472:
        moveq   #0,%d0
        move.b  0(%a0,%d3.w),%d0                | the opponent at this progress
        move.w  %d0,0(%a2,%d7.w)
        clr.b   0(%a1,%d5.w)
        cmp.w   0(%a2,%d6.w),%d0                | the same fighter on both sides?
        bne.w   at_00C494
        move.b  0(%a1,%d4.w),%d1                | then the other flag byte with bit 0 inverted
        eori.b  #1,%d1
        move.b  %d1,0(%a1,%d5.w)
at_00C494:
        move.w  -0x29da(%a5),-0x29d8(%a5)       | previous_stage_number := stage_number
        cmpi.w  #13,-0x29d6(%a5)
        blt.w   at_00C4A8
        move.w  -0x44(%a5),%d0                  | late_stage_number
at_00C4A8:
        move.w  %d0,-0x29da(%a5)                | stage_number
        move.l  12(%a4),(%a4)                   | game-flow handler: the continuation
        cmpi.w  #5,-0x29d6(%a5)
        beq.w   at_00C4C6
        cmpi.w  #11,-0x29d6(%a5)
at_00C4C0:
        beq.w   at_00C4CE
        rts
at_00C4C6:
        move.w  #4,-0x29da(%a5)                 | progress 5: stage 4
        rts
at_00C4CE:                                      | progress 11: stage 15 against types 1 to 3
        cmpi.w  #1,0(%a2,%d6.w)
        beq.w   at_00C4EC
        cmpi.w  #2,0(%a2,%d6.w)
        beq.w   at_00C4EC
at_00C4E2:
        cmpi.w  #3,0(%a2,%d6.w)
        bne.w   at_00C4F2
at_00C4EC:
        move.w  #15,-0x29da(%a5)
at_00C4F2:
        rts
at_00C4F4:                                      | both sides in play
        move.w  -0x29e4(%a5),%d7                | side_1_fighter_type
at_00C4F8:
        btst    #0,37(%a4)                      | the deciding side
        bne.w   at_00C506
at_00C502:
        move.w  -0x29e2(%a5),%d7                | side_2_fighter_type
at_00C506:
        move.w  %d7,-0x4a(%a5)                  | $107FB6
        cmpi.w  #12,%d7
        blt.s   at_00C520
        jsr     0x72e80.l                       | random_byte
at_00C516:
        andi.w  #3,%d0
        add.w   %d0,%d0
        move.w  0xc(%pc,%d0.w),%d7               | random_stage_table
at_00C520:
        move.w  %d7,-0x29da(%a5)                | stage_number
        move.l  12(%a4),(%a4)                   | game-flow handler: the continuation
at_00C528:
        rts
|@ decode 00C40C "MOVE.W #$0009,-$3E30(A5)" 16
|@ decode 00C412 "LEA -$7700(A5),A3" 8
|@ chosen 00C412 4 : $100900 loaded from its A5 offset
|@ decode 00C416 "CLR.B $20(A3)" 16
|@ decode 00C41A "MOVE.B $24(A4),D7" 12
|@ decode 00C41E "ANDI.W #$0003,D7" 8
|@ decode 00C422 "BTST #0,D7" 10
|@ decode 00C426 "BEQ.W $00C430"
|@ decode 00C42A "BSET #0,$20(A3)" 20
|@ decode 00C43E "MOVE.W D7,-$3E2A(A5)" 12
|@ decode 00C442 "CMPI.W #$0003,-$3E2A(A5)" 16
|@ decode 00C448 "BEQ.W $00C4F4"
|@ chosen 00C44C 24 : the register set-up of the one-side path in the order its steps list
|@ decode 00C46E "EXG D4,D5" 6
|@ decode 00C470 "EXG D6,D7" 6
|@ decode 00C474 "MOVE.B $0(A0,D3.W),D0" 14
|@ decode 00C478 "MOVE.W D0,$0(A2,D7.W)" 14
|@ decode 00C47C "CLR.B $0(A1,D5.W)" 18
|@ decode 00C480 "CMP.W $0(A2,D6.W),D0" 14
|@ decode 00C488 "MOVE.B $0(A1,D4.W),D1" 14
|@ decode 00C48C "EORI.B #$01,D1" 8
|@ decode 00C490 "MOVE.B D1,$0(A1,D5.W)" 14
|@ decode 00C494 "MOVE.W -$29DA(A5),-$29D8(A5)" 20
|@ decode 00C4A4 "MOVE.W -$44(A5),D0" 12
|@ decode 00C4AC "MOVE.L $C(A4),(A4)" 24
|@ decode 00C4B0 "CMPI.W #$0005,-$29D6(A5)" 16
|@ decode 00C4C4 "RTS" 16
|@ decode 00C4CE "CMPI.W #$0001,$0(A2,D6.W)" 18
|@ decode 00C4EC "MOVE.W #$000F,-$29DA(A5)" 16
|@ decode 00C4F4 "MOVE.W -$29E4(A5),D7" 12
|@ decode 00C4F8 "BTST #0,$25(A4)" 16
|@ decode 00C4FE "BNE.W $00C506"
|@ decode 00C502 "MOVE.W -$29E2(A5),D7" 12
|@ decode 00C506 "MOVE.W D7,-$4A(A5)" 12
|@ decode 00C50A "CMPI.W #$000C,D7" 8
|@ decode 00C50E "BLT.S $00C520"
|@ decode 00C510 "JSR $72E80.L" 20
|@ decode 00C516 "ANDI.W #$0003,D0" 8
|@ decode 00C51A "ADD.W D0,D0" 4
|@ decode 00C51C "MOVE.W $C(PC,D0.W),D7" 14
|@ decode 00C520 "MOVE.W D7,-$29DA(A5)" 12
|@ decode 00C524 "MOVE.L $C(A4),(A4)" 24
|@ decode 00C528 "RTS" 16
|@ path 00C40C n t n t t t n n to exit = 468 39
|@ path 00C40C t n n n n t n n to exit = 520 44
|@ path 00C40C n n t t t to exit = 302 23
|@ path 00C40C n n t n n to exit = 282 22
|@ path 00C426 t t n n t t n n to exit = 390 34
|@ path 00C434 n t t t to exit = 190 14
|@ path 00C4C0 n to exit = 28 2
|@ path 00C4C0 t t to exit = 70 5
|@ path 00C4C6 to exit = 32 2
|@ path 00C4E2 t to exit = 44 3
|@ path 00C4E2 n to exit = 62 4
|@ path 00C4F8 t t to exit = 108 8
|@ path 00C502 n to exit = 60 5
|@ path 00C516 to exit = 78 6
|@ path 00C528 to exit = 16 1
| The immediate and displacement words of the CMPI.W #5 taken as code: ORI.B #$2A,D5, then the
| branch (not taken, Z clear) and the compare with 11.
|@ inside 00C4B2 00C4B0
|@ decode 00C4B2 "ORI.B #$2A,D5" 8
|@ path 00C4B2 n n to exit = 64 5
| The displacement of the BNE.W and the first word of the side-2 load taken as code:
| ORI.B #$2D,D6 and ADD.B (A6)+,D3, then the deciding type's store.
|@ inside 00C500 00C4FE
|@ decode 00C500 "ORI.B #$2D,D6" 8
|@ decode 00C504 "ADD.B (A6)+,D3" 8
|@ path 00C500 t to exit = 98 8
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00C424 1 ignored : the unused high byte of the bit number word
|@ chosen 00C42C 1 ignored : the unused high byte of the bit number word
|@ chosen 00C432 1 ignored : the unused high byte of the bit number word
|@ chosen 00C43A 1 ignored : the unused high byte of the bit number word
|@ chosen 00C48E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C4FA 1 ignored : the unused high byte of the bit number word
