| The classifiers of the opposing fighter's attack fields: by its attack data and hit code
| (classify_attack_by_data, which falls into classify_attack_by_extent when the data shows no
| attack), by the extent long +194 and the data +198 (a priority cascade, the first bit set
| deciding), by the flags long +202, and by per-type byte tables (classify_attack_by_table). Each
| stores its class into +27 of the control block.

        .section .at_05B074,"ax"
at_05B074:                                      | classify_attack_by_data
        move.l  198(%a3),%d0
        andi.l  #0x00ffc0f0,%d0
        beq.s   at_05B0A8
        moveq   #0,%d0
        move.b  180(%a3),%d0                    | hit code
        subi.w  #31,%d0
        bmi.s   d_store                         | below 31: the caller's D7
        lea     0x5c5d0.l,%a0
        move.w  16(%a3),%d1                     | type
        add.w   %d1,%d1
        add.w   %d1,%d1
        movea.l 0(%a0,%d1.w),%a0
        move.b  0(%a0,%d0.w),%d7
d_store:
        move.b  %d7,27(%a6)
        rts
|@ chosen 05B074 46 : known by its steps only: MOVE.L and ANDI.L for the mask, MOVEQ and MOVE.B for the code, SUBI.W against SUB.W #, short branches, LEA absolute long, two ADD.W for the type; the only fit of the room up to classify_attack_by_extent

at_05B0A8:                                      | classify_attack_by_extent
        move.l  194(%a3),%d0                    | extent
        move.l  198(%a3),%d1                    | attack data
        moveq   #0,%d7
        btst    #31,%d0
        bne.w   x_store
        moveq   #1,%d7
        btst    #30,%d0
        bne.w   x_store
        btst    #3,%d1
        bne.w   x_store
        btst    #2,%d1
        bne.w   x_store
        moveq   #2,%d7
        btst    #29,%d0
        bne.w   x_store
        moveq   #3,%d7
        btst    #28,%d0
        bne.w   x_store
        moveq   #4,%d7
        btst    #27,%d0
        bne.w   x_store
        moveq   #5,%d7
        btst    #26,%d0
        bne.w   x_store
        moveq   #6,%d7
at_05B0FE:
        btst    #25,%d0
        bne.w   x_store
at_05B106:
        moveq   #7,%d7
        btst    #24,%d0
        bne.w   x_store
        moveq   #8,%d7
        btst    #23,%d0
        bne.w   x_store
at_05B11A:
        btst    #21,%d0
        bne.w   x_store
at_05B122:
        moveq   #9,%d7
        btst    #22,%d0
        bne.w   x_store
        btst    #20,%d0
        bne.w   x_store
        moveq   #10,%d7
        btst    #19,%d0
        bne.w   x_store
        btst    #17,%d0
        bne.w   x_store
        moveq   #11,%d7
        btst    #18,%d0
        bne.w   x_store
        btst    #16,%d0
        bne.w   x_store
        moveq   #12,%d7
        btst    #15,%d0
        bne.w   x_store
        btst    #13,%d0
        bne.w   x_store
        moveq   #13,%d7
        btst    #14,%d0
        bne.w   x_store
        btst    #12,%d0
        bne.w   x_store
        moveq   #14,%d7
        btst    #11,%d0
        bne.w   x_store
        btst    #9,%d0
        bne.w   x_store
        moveq   #15,%d7
        btst    #10,%d0
        bne.w   x_store
        btst    #8,%d0
        bne.w   x_store
        moveq   #16,%d7
        btst    #7,%d0
        bne.w   x_store
        btst    #5,%d0
        bne.w   x_store
        moveq   #17,%d7
        btst    #6,%d0
        bne.w   x_store
        btst    #4,%d0
        bne.w   x_store
        moveq   #18,%d7
        btst    #3,%d0
        bne.w   x_store
        btst    #1,%d0
        bne.w   x_store
        moveq   #19,%d7
        btst    #2,%d0
        bne.w   x_store
        btst    #0,%d0
        bne.w   x_store
        moveq   #20,%d7                         | data bits 31 and 30
        btst    #31,%d1
        bne.s   x_code_37_38
        btst    #30,%d1
        beq.s   x_row_22
x_code_37_38:
        cmpi.b  #37,180(%a3)
        beq.w   x_store
        cmpi.b  #38,180(%a3)
        beq.w   x_store
at_05B20A:
        moveq   #21,%d7
        bra.w   x_store
x_row_22:
        moveq   #22,%d7                         | data bits 29 and 28
        btst    #29,%d1
        bne.s   x_key_22
        btst    #28,%d1
        beq.s   x_row_23
x_key_22:
        cmpi.b  #2,135(%a3)                     | the opponent's class key
        bne.s   x_store
        moveq   #24,%d7
        bra.s   x_store
x_row_23:
        moveq   #23,%d7                         | data bits 27 and 26
        btst    #27,%d1
        bne.s   x_key_23
        btst    #26,%d1
        beq.s   x_row_24
x_key_23:
        cmpi.b  #2,135(%a3)
        bne.s   x_store
        moveq   #25,%d7
        bra.s   x_store
x_row_24:
        moveq   #26,%d7                         | data bit 25
        btst    #25,%d1
        beq.s   x_row_25
        move.b  180(%a3),%d2
        subi.b  #46,%d2
        cmp.b   135(%a4),%d2                    | the controlled fighter's class key
        beq.s   x_store
        moveq   #27,%d7
        bra.s   x_store
x_row_25:
        moveq   #28,%d7                         | data bit 24
        btst    #24,%d1
        beq.s   x_row_26
        move.b  180(%a3),%d2
        subi.b  #46,%d2
        cmp.b   135(%a4),%d2
        beq.s   x_store
        moveq   #29,%d7
        bra.s   x_store
x_row_26:
        moveq   #30,%d7
at_05B27A:
        move.l  202(%a3),%d2
at_05B27E:
        andi.l  #0xe2000000,%d2
        bne.s   x_store
        moveq   #1,%d7
at_05B288:
x_store:
        move.b  %d7,27(%a6)
        rts
|@ inside 05B100 05B0FE
|@ decode 05B0FE "BTST #25,D0"
|@ decode 05B100 "ORI.B #$00,(A1)+"
|@ decode 05B104 "BCLR D0,D4"
|@ decode 05B106 "MOVEQ #7,D7"
|@ inside 05B120 05B11E
|@ decode 05B11A "BTST #21,D0"
|@ decode 05B11E "BNE.W $05B288"
|@ decode 05B120 "BCHG D0,$7E09(A0)"
|@ decode 05B124 "BTST #22,D0"
|@ chosen 05B0A8 86 : the cascade is known by its steps only: the two longs in D0 and D1, MOVEQ per class, BTST # and BNE.W to the common store (the form the entries inside it fix)
|@ chosen 05B108 18 : the rows 8 and 9 in the forms the entries fix
|@ chosen 05B128 352 : the rest of the cascade in the same forms, short branches where the store is in reach, CMPI.B for the codes and the key, the byte of rows 24 and 25 in D2 by MOVE.B and SUBI.B; the only fit of the entries at $05B20A, $05B27A and $05B27E and of the store before classify_attack_by_flags

        .section .at_05B28E,"ax"
at_05B28E:                                      | classify_attack_by_flags
        move.l  202(%a3),%d0
        moveq   #31,%d7
        btst    #14,%d0
        bne.s   f_store
        moveq   #32,%d7
        btst    #13,%d0
        bne.s   f_store
        btst    #3,%d0
        bne.s   f_store
        moveq   #33,%d7
        btst    #4,%d0
        beq.s   f_bit_17
        cmpi.b  #1,135(%a3)
        beq.s   f_store
        moveq   #34,%d7
        bra.s   f_store
f_bit_17:
        moveq   #35,%d7
        btst    #17,%d0
        bne.s   f_store
        moveq   #32,%d7
f_store:
        move.b  %d7,27(%a6)
        rts
|@ chosen 05B28E 56 : known by its steps only: MOVEQ per class, BTST # and short branches, CMPI.B #1 for the key; the only fit of the room up to classify_attack_by_table

at_05B2CC:                                      | classify_attack_by_table
        tst.b   160(%a3)                        | attach state
        beq.w   t_by_type
        movea.l 152(%a3),%a2                    | the partner
        move.w  188(%a2),%d0                    | its move table index
        lea     0x5c320.l,%a0
        move.b  0(%a0,%d0.w),%d0
        cmpi.b  #0xff,%d0
        bne.w   t_store
t_by_type:
        move.w  16(%a3),%d0
        lsl.w   #2,%d0
        move.l  198(%a3),%d1
        andi.l  #0x000000f0,%d1
        beq.w   t_by_variant
        lea     0x5bffa.l,%a0
at_05B308:
        movea.l 0(%a0,%d0.w),%a0
        move.b  180(%a3),%d0
        subi.b  #31,%d0
        bmi.s   t_clear
        andi.w  #0xff,%d0
        move.b  0(%a0,%d0.w),%d0
        bra.s   t_store
t_by_variant:
        move.l  202(%a3),%d1
        andi.l  #0x01000000,%d1
        beq.s   t_by_code
        lea     0x5c066.l,%a0
        movea.l 0(%a0,%d0.w),%a0
        move.b  225(%a3),%d0                    | attack variant
        subq.b  #1,%d0
        andi.w  #0xff,%d0
        move.b  0(%a0,%d0.w),%d0
        bra.s   t_store
t_by_code:
        lea     0x5c0e0.l,%a0
        movea.l 0(%a0,%d0.w),%a0
        move.b  180(%a3),%d0
        subi.b  #62,%d0
        bmi.s   t_clear
        andi.w  #0xff,%d0
        move.b  0(%a0,%d0.w),%d0
t_store:
        move.b  %d0,27(%a6)
        rts
t_clear:
        clr.b   27(%a6)
        rts
|@ chosen 05B2CC 162 : known by its steps only: TST.B and word branches for the partner path, LEA absolute long and indexed reads for the tables, LSL.W #2 for the type, the masks through D1 with ANDI.L, SUBI.B and SUBQ.B for the indices with short BMI, ANDI.W #$FF; the only fit of the resume entry and of the room up to choose_weighted_response

|@ chosen 05B11C 1 ignored : the unused high byte of the bit number word
