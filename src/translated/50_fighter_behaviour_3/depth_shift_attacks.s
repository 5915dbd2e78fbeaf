| The depth-shift attacks $8E, $209, $91, $20C, $94, $20F, $97 and $212, written once as the
| family of shift_attack.inc: the first action (a pair by the lane), the wait for its animation
| end, the sound and voice, the shift record, the second action and the count of shift_count
| frames toward the other fighter, the third action and the common end: motion stopped, lane 0,
| attack bits $80000000 and the end handler $03BA44, which waits for the animation end, clears
| the move state and ends the move at $0366B0.
| Task block: handler +0, vel_x +52, vel_y +56, anim flags +126, object_flags +127, lane +135,
| hit bytes +168 +169, closing bytes +175 +183, hit code +180, shift_count +187, attack_bits +190,
| attack extent +194, attack data +198.

        .include "shift_attack.inc"

        .section .at_03B008,"ax"                 | attack $8e
        shift_attack_head 03B008, 03B042, 03B05C, 03B06C, 03B072, 03B082, 0x8e, 0x27, 0x9a, 0x2b, 0x20000000
        .section .at_03B082,"ax"
        shift_attack_body 03B082, 03B088, 03B08E, 03B096, 03B0B6, 03B0BA, 03B0C0, 03B0CC, 03B0D2, 03B108, 0x8f, 0x9b, 0x90, 0x9c
        shift_attack_end 03B0FC
|@ decode 03B062 "BNE.W $03B082"
|@ decode 03B08E "LEA $78(PC),A0"
|@ decode 03B092 "BSR.W $03AFD8"
|@ decode 03B0B6 "BSR.W $03BA74"
|@ decode 03B056 "MOVE.L #$3B05C,(A4)"
|@ decode 03B0BA "MOVE.L #$3B0C0,(A4)"
|@ decode 03B046 "MOVE.L #$20000000,$C6(A4)"
|@ decode 03B104 "BRA.W $03BA32"

        .section .at_03B194,"ax"                 | attack $209
        shift_attack_head 03B194, 03B1CE, 03B1E8, 03B1F8, 03B1FE, 03B20C, 0x209, 0x27, 0x215, 0x2b, 0x20000000
        shift_attack_body 03B20C, 03B212, 03B218, 03B220, 03B240, 03B244, 03B24A, 03B256, 03B25C, 03B292, 0x20a, 0x216, 0x20b, 0x217
        shift_attack_end 03B286
|@ decode 03B1EE "BNE.W $03B20C"
|@ decode 03B218 "LEA $78(PC),A0"
|@ decode 03B21C "BSR.W $03AFD8"
|@ decode 03B240 "BSR.W $03BA74"
|@ decode 03B1E2 "MOVE.L #$3B1E8,(A4)"
|@ decode 03B244 "MOVE.L #$3B24A,(A4)"
|@ decode 03B1D2 "MOVE.L #$20000000,$C6(A4)"
|@ decode 03B28E "BRA.W $03BA32"

        .section .at_03B31E,"ax"                 | attack $91
        shift_attack_head 03B31E, 03B358, 03B372, 03B382, 03B388, 03B396, 0x91, 0x28, 0x9d, 0x2c, 0x10000000
        shift_attack_body 03B396, 03B39C, 03B3A2, 03B3AA, 03B3CA, 03B3CE, 03B3D4, 03B3E0, 03B3E6, 03B108, 0x92, 0x9e, 0x93, 0x9f
        shift_attack_end 03B410
|@ decode 03B378 "BNE.W $03B396"
|@ decode 03B3A2 "LEA -$29C(PC),A0"
|@ decode 03B3A6 "BSR.W $03AFD8"
|@ decode 03B3CA "BSR.W $03BA74"
|@ decode 03B36C "MOVE.L #$3B372,(A4)"
|@ decode 03B3CE "MOVE.L #$3B3D4,(A4)"
|@ decode 03B35C "MOVE.L #$10000000,$C6(A4)"
|@ decode 03B418 "BRA.W $03BA32"

        .section .at_03B41C,"ax"                 | attack $20c
        shift_attack_head 03B41C, 03B456, 03B470, 03B480, 03B486, 03B494, 0x20c, 0x28, 0x218, 0x2c, 0x10000000
        shift_attack_body 03B494, 03B49A, 03B4A0, 03B4A8, 03B4C8, 03B4CC, 03B4D2, 03B4DE, 03B4E4, 03B292, 0x20d, 0x219, 0x20e, 0x21a
        shift_attack_end 03B50E
|@ decode 03B476 "BNE.W $03B494"
|@ decode 03B4A0 "LEA -$210(PC),A0"
|@ decode 03B4A4 "BSR.W $03AFD8"
|@ decode 03B4C8 "BSR.W $03BA74"
|@ decode 03B46A "MOVE.L #$3B470,(A4)"
|@ decode 03B4CC "MOVE.L #$3B4D2,(A4)"
|@ decode 03B45A "MOVE.L #$10000000,$C6(A4)"
|@ decode 03B516 "BRA.W $03BA32"

        .section .at_03B51A,"ax"                 | attack $94
        shift_attack_head 03B51A, 03B554, 03B56E, 03B57E, 03B584, 03B594, 0x94, 0x29, 0xa0, 0x2d, 0x08000000
        .section .at_03B594,"ax"
        shift_attack_body 03B594, 03B59A, 03B5A0, 03B5A8, 03B5C8, 03B5CC, 03B5D2, 03B5DE, 03B5E4, 03B61A, 0x95, 0xa1, 0x96, 0xa2
        shift_attack_end 03B60E
|@ decode 03B574 "BNE.W $03B594"
|@ decode 03B5A0 "LEA $78(PC),A0"
|@ decode 03B5A4 "BSR.W $03AFD8"
|@ decode 03B5C8 "BSR.W $03BA74"
|@ decode 03B568 "MOVE.L #$3B56E,(A4)"
|@ decode 03B5CC "MOVE.L #$3B5D2,(A4)"
|@ decode 03B558 "MOVE.L #$8000000,$C6(A4)"
|@ decode 03B616 "BRA.W $03BA32"

        .section .at_03B6A6,"ax"                 | attack $20f
        shift_attack_head 03B6A6, 03B6E0, 03B6FA, 03B70A, 03B710, 03B720, 0x20f, 0x29, 0x21b, 0x2d, 0x08000000
        .section .at_03B720,"ax"
        shift_attack_body 03B720, 03B726, 03B72C, 03B734, 03B754, 03B758, 03B75E, 03B76A, 03B770, 03B7A6, 0x210, 0x21c, 0x211, 0x21d
        shift_attack_end 03B79A
|@ decode 03B700 "BNE.W $03B720"
|@ decode 03B72C "LEA $78(PC),A0"
|@ decode 03B730 "BSR.W $03AFD8"
|@ decode 03B754 "BSR.W $03BA74"
|@ decode 03B6F4 "MOVE.L #$3B6FA,(A4)"
|@ decode 03B758 "MOVE.L #$3B75E,(A4)"
|@ decode 03B6E4 "MOVE.L #$8000000,$C6(A4)"
|@ decode 03B7A2 "BRA.W $03BA32"

        .section .at_03B832,"ax"                 | attack $97
        shift_attack_head 03B832, 03B86C, 03B886, 03B896, 03B89C, 03B8AA, 0x97, 0x2a, 0xa3, 0x2e, 0x04000000
        shift_attack_body 03B8AA, 03B8B0, 03B8B6, 03B8BE, 03B8DE, 03B8E2, 03B8E8, 03B8F4, 03B8FA, 03B61A, 0x98, 0xa4, 0x99, 0xa5
        shift_attack_end 03B924
|@ decode 03B88C "BNE.W $03B8AA"
|@ decode 03B8B6 "LEA -$29E(PC),A0"
|@ decode 03B8BA "BSR.W $03AFD8"
|@ decode 03B8DE "BSR.W $03BA74"
|@ decode 03B880 "MOVE.L #$3B886,(A4)"
|@ decode 03B8E2 "MOVE.L #$3B8E8,(A4)"
|@ decode 03B870 "MOVE.L #$4000000,$C6(A4)"
|@ decode 03B92C "BRA.W $03BA32"

        .section .at_03B930,"ax"                 | attack $212
        shift_attack_head 03B930, 03B96A, 03B984, 03B994, 03B99A, 03B9AC, 0x212, 0x2a, 0x21e, 0x2e, 0x04000000
        .section .at_03B9AC,"ax"
        shift_attack_body 03B9AC, 03B9B2, 03B9B8, 03B9C0, 03B9E0, 03B9E4, 03B9EA, 03B9F6, 03B9FC, 03B7A6, 0x213, 0x21f, 0x214, 0x220
at_03BA26:
        clr.l   0x34(%a4)                       | vel_x
        clr.l   0x38(%a4)                       | vel_y
|@ decode 03B98A "BNE.W $03B9AC"
|@ decode 03B9B8 "LEA -$214(PC),A0"
|@ decode 03B9BC "BSR.W $03AFD8"
|@ decode 03B9E0 "BSR.W $03BA74"
|@ decode 03B97E "MOVE.L #$3B984,(A4)"
|@ decode 03B9E4 "MOVE.L #$3B9EA,(A4)"
|@ decode 03B96E "MOVE.L #$4000000,$C6(A4)"
| The common end, straight after the last member's velocity clears: lane 0, attack bits
| $80000000 and the end handler, whose first pass runs here.
        bra.w   at_03BA32
at_03BA32:
        clr.b   0x87(%a4)                       | lane
        move.l  #0x80000000,0xbe(%a4)           | attack_bits
        move.l  #0x3ba44,(%a4)
at_03BA44:                                      | shift_attack_end_handler
        btst    #7,0x7e(%a4)
        beq.w   1f
        .word   0x6100, (0x3bd7c-0x3ba50)&0xffff | bsr.w reset_move_state
at_03BA52:
        jmp     0x366b0.l                       | end_fighter_move
1:      jsr     0xea14.l                        | update_fighter_object
at_03BA5E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03BA64:
        tst.b   0xaf(%a4)
        bne.s   1f
        move.b  #1,0xb7(%a4)
1:      rts
|@ words 03BA2E 6000 0002
|@ decode 03BA4E "BSR.W $03BD7C"
|@ cycles 03BA2E 10

        .section .at_03BA74,"ax"
at_03BA74:                                      | set_shift_velocity_x
        movea.l 0x94(%a4),%a3                   | the other fighter
        moveq   #0,%d1
        move.w  0x20(%a4),%d1                   | pos_x
        sub.w   0x20(%a3),%d1
        beq.w   2f
        bpl.w   1f
        neg.w   %d1
1:      moveq   #0,%d2
        move.b  0xbb(%a4),%d2                   | shift_count
        divu    %d2,%d1
at_03BA94:
        swap    %d1
        move.l  %d1,%d0
        cmpi.l  #0x00060000,%d0                 | at most 6.0
        ble.w   1f
        move.l  #0x00060000,%d0
1:      cmpi.b  #0,0x58(%a4)                    | facing_flags
        beq.w   1f
        neg.l   %d0
1:      move.l  %d0,0x34(%a4)                   | vel_x
        rts
2:      clr.l   0x34(%a4)
        rts
|@ decode 03BA92 "DIVU D2,D1"
|@ cycles 03BA92 140
|@ cycles 03BAA8 16

        .section .at_03AFD8,"ax"
at_03AFD8:                                      | load_shift_record
        moveq   #0,%d0
        move.w  0x10(%a4),%d1                   | type
        mulu    #10,%d1
        adda.l  %d1,%a0                         | the type's record
        cmpi.b  #1,0x87(%a4)                    | lane 1
        beq.w   1f
        move.b  1(%a0),0xbb(%a4)                | shift_count
        move.l  6(%a0),0x38(%a4)                | vel_y
        rts
1:      move.b  (%a0),0xbb(%a4)
at_03B000:
        move.l  2(%a0),0x38(%a4)
        rts
|@ cycles 03AFDE 42
|@ cycles 03AFE2 6
|@ cycles 03AFE4 16

        .section .at_03AFA0,"ax"
at_03AFA0:                                      | a word of the record table at $03AF4C
        .word   0x6001
|@ decode 03AFA0 "BRA.S $03AFA3"
|@ cycles 03AFA0 10

        .section .at_03BD66,"ax"
at_03BD66:                                      | reset_move_state_short
        move.l  #0x80000000,0xbe(%a4)           | attack_bits
        clr.l   0xca(%a4)
        clr.b   0xa7(%a4)
        clr.b   0xb6(%a4)
        rts
at_03BD7C:                                      | reset_move_state
        move.l  #0x80000000,0xbe(%a4)
at_03BD84:
        clr.l   0xca(%a4)
        clr.b   0xa7(%a4)
        clr.b   0xbb(%a4)                       | shift_count
        clr.b   0xb6(%a4)                       | move_step
        clr.b   0xba(%a4)                       | speed_step
        clr.b   0x87(%a4)                       | lane
        rts

| The words inside the members' instructions that entries start at.
|@ inside 03B02C 03B028
|@ decode 03B02C "ORI.L #$422C00A9,$2C(A4,D4.W)"
|@ decode 03B034 "ORI.L #$8EC0006,$7F(A0)"
|@ inside 03B208 03B204
|@ decode 03B208 "ORI.L #$4E754EB9,$7(A7,D0.W)"
|@ decode 03B210 "MOVE.B $4EB9(PC),(A0)+"
|@ inside 03B214 03B212
|@ decode 03B214 "ORI.B #$4E,D6"
|@ inside 03B49C 03B49A
|@ decode 03B49C "ORI.B #$4E,D6"
|@ inside 03B596 03B594
|@ decode 03B596 "ORI.B #$FA,D7"
|@ inside 03B706 03B704
|@ decode 03B706 "ORI.B #$14,D0"
|@ inside 03B708 03B704
|@ decode 03B708 "ROXR.B #5,D4"
|@ inside 03B73E 03B73C
|@ decode 03B73E "ORI.B #$87,D1"
|@ inside 03B9B4 03B9B2
|@ decode 03B9B4 "ORI.B #$4E,D6"
|@ inside 03BA06 03BA02
|@ decode 03BA06 "ORI.L #$4E75303C,$14(A7,D0.W)"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03AFE6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03BA46 1 ignored : the unused high byte of the bit number word
|@ chosen 03BA6C 1 ignored : the unused high byte of the byte immediate word
