| The helpers that actor and fighter code share: the animation start, the pause length, the
| push of the related object, the look-ups by +226 and +227 and the per-side decimal counter, the
| hit count accumulator, the hit amount +141 with its scalings, the check of +137 against +141,
| the partner routine table, the move totals, the dispatch on +244 and the hit code at $062FBC.

        .section .at_062876,"ax"
at_062876:                                      | start_actor_animation
        move.w  #0x238,%d0
at_06287A:
        cmpi.b  #1,250(%a4)
        beq.s   at_062896
        cmpi.b  #0,250(%a4)
at_062888:
        bne.s   at_0628AC                       | the type path
        move.b  226(%a4),%d0
        andi.w  #6,%d0
        move.w  0x10(%pc,%d0.w),%d0             | the word of $0628A4
at_062896:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0628A2:
        rts
        .section .at_0628AC,"ax"
at_0628AC:
        move.w  16(%a4),%d0
        add.w   %d0,%d0
        move.w  0x10(%pc,%d0.w),%d0             | the type's word of $0628C4
at_0628B6:
        bset    #6,127(%a4)
at_0628BC:
        jsr     0xe9dc.l                        | set_object_action
at_0628C2:
        rts
|@ chosen 06287A 28 : the tests of +250 by compare-immediate and short branches, the index by ANDI.W
|@ chosen 062896 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 0628AC 10 : the type index by one word addition and a PC-relative read
|@ chosen 0628B6 4 : bit 6 set by BSET rather than ORI.B #$40
|@ decode 062892 "MOVE.W $10(PC,D0.W),D0"
|@ decode 0628B2 "MOVE.W $10(PC,D0.W),D0"

        .section .at_0628E0,"ax"
at_0628E0:                                      | set_actor_flag_139
        move.w  %d0,%d2
        andi.w  #0xff00,%d2
        bne.s   at_0628F8
        move.w  #0x1414,%d2
        cmpi.b  #0x13,%d1
        beq.s   at_062916
        cmpi.b  #0x14,%d1
        beq.s   at_062916
at_0628F8:
        move.w  #0x0c0c,%d2
        move.w  %d0,%d1
        andi.w  #0xff00,%d1
        cmpi.w  #0x0300,%d1
        beq.s   at_062916
at_062908:
        move.w  #0x0406,%d2
        btst    #0,%d0
        beq.s   at_062916
        move.w  #0x0608,%d2
at_062916:
        tst.b   -0x2952(%a5)                    | $1056AE
        bne.s   at_062924
        btst    #3,0x6001(%a5)                  | $10E001
        beq.s   at_062926
at_062924:
        lsr.w   #8,%d2
at_062926:
        move.b  %d2,139(%a4)
        rts

at_06292C:                                      | actor_push_related_object
        tst.b   181(%a4)
        bne.s   at_062934
        rts
at_062934:
        movea.l 156(%a4),%a3
        cmpi.b  #2,136(%a3)
        blt.s   at_062942
        rts
at_062942:
        move.l  190(%a3),%d0
at_062946:
        andi.l  #0x00240000,%d0
        beq.s   at_062950
        rts
at_062950:
        move.l  76(%a4),%d0
        move.l  80(%a4),%d1
        neg.l   %d0
        neg.l   %d1
        move.l  %d0,76(%a3)
        move.l  %d1,80(%a3)
        rts
|@ cycles 062946 14

        .section .at_06296C,"ax"
at_06296C:                                      | actor_read_table_word_226_227
        moveq   #0,%d0
        move.b  226(%a4),%d0
        moveq   #0,%d1
        move.b  227(%a4),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
at_06297C:
        bclr    #6,%d0                          | bit 6 selects the second forty words
        sne     %d2
        andi.w  #0x0050,%d2
        add.w   %d0,%d0
        add.w   %d2,%d0
        lea     0x2c0000.l,%a0
        movea.l (0,%a0,%d1.w),%a0
        move.w  (0,%a0,%d0.w),%d0
        rts
|@ chosen 06296C 46 : the zero-extended loads, the bit 6 test by BCLR and SNE and the reads by indexed forms

at_06299A:                                      | actor_lookup_2c0480
        moveq   #0,%d0
        move.b  226(%a4),%d0
        moveq   #0,%d1
        move.b  227(%a4),%d1
        andi.w  #0x3f,%d0
        add.w   %d0,%d0
        andi.w  #3,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x2c0480.l,%a0
        movea.l (0,%a0,%d1.w),%a0
        move.w  (0,%a0,%d0.w),%d0
        rts
|@ chosen 06299A 40 : the zero-extended loads, masks, word additions and indexed reads

at_0629C4:                                      | actor_lookup_2c0730
        moveq   #0,%d0
        move.b  226(%a4),%d0
        moveq   #0,%d1
        move.b  227(%a4),%d1
        ror.w   #1,%d0
        lsr.b   #2,%d0
        rol.w   #1,%d0
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x2c0730.l,%a0
        movea.l (0,%a0,%d1.w),%a0
        move.b  (0,%a0,%d0.w),%d0
        cmpi.w  #7,%d0
        ble.s   at_0629F0
        rts
at_0629F0:
        movem.l %a3,-(%a7)
        movea.l 156(%a4),%a3
        cmpi.b  #2,136(%a3)
        bge.w   at_062A14                       | not a player side
at_062A02:
        .word   0x6100, (0x60692-0x062A02-2)&0xffff     | bsr.w get_player_actor_record
at_062A06:
        move.l  8(%a0),%d1
        andi.l  #0x00ffffff,%d1
        beq.s   at_062A14
        addq.w  #8,%d0
at_062A14:
        movem.l (%a7)+,%a3
        rts
|@ chosen 0629C4 44 : the loads, the word additions, the indexed reads and the signed compare of D0.W with 7
|@ chosen 0629F0 18 : A3 saved by MOVEM, the partner test by CMPI.B and BGE.W
|@ chosen 062A06 20 : the record test by MOVE.L, ANDI.L and BEQ.S, A3 restored by MOVEM
|@ decode 062A02 "BSR.W $060692"

at_062A1A:                                      | actor_update_player_bcd_byte
        btst    #2,227(%a4)
        beq.s   at_062A24
        rts
at_062A24:
        andi    #0xef,%ccr                      | X clear for the decimal addition
        movea.l 148(%a4),%a3
        moveq   #0,%d0
        move.b  136(%a3),%d0
        lea     0x0a94(%a5),%a0                 | $108A94
        move.b  (0,%a0,%d0.w),%d1
        moveq   #1,%d2
        abcd    %d2,%d1
        move.b  %d1,(0,%a0,%d0.w)
        rts
|@ chosen 062A1A 42 : the bit test, the clear of X by ANDI to CCR, the A5-relative table address and the decimal addition by ABCD

at_062A44:                                      | actor_read_player_bcd_byte
        movem.l %a3,-(%a7)
        movea.l 148(%a4),%a3
        moveq   #0,%d0
        move.b  136(%a3),%d0
        lea     0x0a94(%a5),%a0                 | $108A94
        move.b  (0,%a0,%d0.w),%d0
        movem.l (%a7)+,%a3
        rts
|@ chosen 062A44 28 : A3 kept by MOVEM, the A5-relative table address

at_062A60:                                      | actor_init_bytes_143_146
        move.w  16(%a4),%d0
        lea     0x2c5c40.l,%a0
        move.b  (0,%a0,%d0.w),145(%a4)
        clr.b   143(%a4)
        clr.b   144(%a4)
        clr.w   146(%a4)
        clr.w   246(%a4)
        rts

at_062A82:                                      | actor_accumulate_144_246
        move.l  202(%a4),%d0
at_062A86:
        .word   0xc0bc, 0x0000, 0x00e0          | and.l #$e0,%d0 in its <ea>,Dn form
        beq.s   at_062A92
        moveq   #0,%d0
        rts
at_062A92:
        movem.l %a3,-(%a7)
        movea.l 156(%a4),%a3
        cmpi.b  #2,136(%a3)
        bcs.s   at_062ABC                       | a player side
        moveq   #0,%d0
        move.w  188(%a3),%d0
        lea     0x2c63c2.l,%a0
at_062AAE:
        lea     0x079e(%a0),%a1                 | $2C6B60, the second table of the pair
        move.b  (0,%a1,%d0.w),%d1
        move.b  (0,%a0,%d0.w),%d0
        bra.s   at_062B1A
at_062ABC:
        .word   0x6100, (0x601c6-0x062ABC-2)&0xffff     | bsr.w actor_lookup_251
at_062AC0:
        beq.s   at_062AEE
        move.w  16(%a3),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2c5c50.l,%a0
        lea     0x2c63ee.l,%a1
        movea.l (0,%a0,%d0.w),%a0
        movea.l (0,%a1,%d0.w),%a1
        moveq   #0,%d0
        move.b  233(%a4),%d0
        move.b  (0,%a1,%d0.w),%d1
        move.b  (0,%a0,%d0.w),%d0
        bra.s   at_062B1A
at_062AEE:
        move.w  16(%a3),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2c61b6.l,%a0
        lea     0x2c6954.l,%a1
        movea.l (0,%a0,%d0.w),%a0
        movea.l (0,%a1,%d0.w),%a1
        move.w  254(%a4),%d0
        subi.w  #0x023c,%d0
        move.b  (0,%a1,%d0.w),%d1
        move.b  (0,%a0,%d0.w),%d0
at_062B1A:
        andi.w  #0x00ff,%d1
        add.b   %d0,144(%a4)
        add.w   %d1,246(%a4)
        move.b  144(%a4),%d0
        cmp.b   145(%a4),%d0
        bcs.s   at_062B82                       | below the threshold
        addi.b  #10,145(%a4)
        clr.b   144(%a4)
        clr.w   146(%a4)
        bset    #2,203(%a4)
        move.b  #0xff,175(%a4)
        .word   0x6100, (0x632a0-0x062B4A-2)&0xffff     | bsr.w actor_dispatch_on_byte_204
at_062B4E:
        bne.s   at_062B7A
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        jsr     0x3116a.l                       | clear_attack_state
at_062B6E:
        move.b  #0xff,175(%a4)
        move.l  #0x0006239c,(%a4)               | actor_jump_state_06239c
at_062B7A:
        movem.l (%a7)+,%a3
        moveq   #-1,%d0
        rts
at_062B82:
        movem.l (%a7)+,%a3
        moveq   #0,%d0
        rts
|@ cycles 062A86 16
|@ cycles 062A90 16
|@ cycles 062A92 16
|@ cycles 062B7A 20
|@ decode 062ABC "BSR.W $0601C6"
|@ decode 062B4A "BSR.W $0632A0"
|@ inside 062B7C 062B7A
|@ decode 062B7C "BTST #$FF,D0"

at_062B8A:                                      | actor_set_byte_141_from_tables
        move.l  %a3,-(%a7)                      | the save as its callers' description names it
        tst.b   233(%a4)
        beq.w   at_062C10                       | no move: the companion path
        movea.l 148(%a4),%a3
        .word   0x6100, (0x601c6-0x062B98-2)&0xffff     | bsr.w actor_lookup_251
at_062B9C:
        beq.s   at_062BE6                       | a special code
        move.w  16(%a3),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2c54a2.l,%a0
        movea.l (0,%a0,%d0.w),%a0
        moveq   #0,%d0
        move.b  233(%a4),%d0
        move.b  (0,%a0,%d0.w),141(%a4)
        bsr.w   at_062D78                       | actor_adjust_141_for_move
at_062BC0:
        cmpi.w  #7,16(%a3)
        bne.s   at_062BE0
        cmpi.b  #0x21,233(%a4)
        bne.s   at_062BE0
        btst    #2,236(%a4)
        beq.s   at_062BE0
        move.b  141(%a4),%d0
        add.b   %d0,141(%a4)
at_062BE0:
        bsr.w   at_062D40                       | actor_add_record_amount_141
at_062BE4:
        bra.s   at_062C2C
at_062BE6:
        move.w  16(%a3),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2c5a08.l,%a0
        movea.l (0,%a0,%d0.w),%a0
        move.w  254(%a4),%d0
        subi.w  #0x023c,%d0
at_062C00:
        move.b  (0,%a0,%d0.w),141(%a4)
at_062C06:
        bsr.w   at_062D88                       | actor_adjust_141_for_special
at_062C0A:
        bsr.w   at_062D40                       | actor_add_record_amount_141
at_062C0E:
        bra.s   at_062C2C
at_062C10:
        movea.l 148(%a4),%a3
        movea.l 152(%a3),%a3                    | the companion
        move.w  188(%a3),%d0
        lea     0x2c5c14.l,%a0
        move.b  (0,%a0,%d0.w),141(%a4)
        bsr.w   at_062D8A                       | actor_adjust_141_for_companion
at_062C2C:
        movea.l 148(%a4),%a3
        cmpi.b  #3,18(%a3)
        bne.s   at_062C64
        move.w  0x604c(%a5),%d0                 | $10E04C, the row
        andi.w  #0x000f,%d0
        lsl.w   #4,%d0
        move.w  -0x29d6(%a5),%d1                | flow_progress $10562A, the column
        andi.w  #0x000f,%d1
        add.w   %d1,%d0
at_062C4C:
        .word   0x41fa, (0x5cbdc-0x062C4E)&0xffff       | lea the multiplier table $05CBDC(pc),%a0
        moveq   #0,%d1
        move.b  (0,%a0,%d0.w),%d1
        moveq   #0,%d0
        move.b  141(%a4),%d0
        mulu    %d1,%d0
        lsr.w   #3,%d0
        move.b  %d0,141(%a4)
at_062C64:
        moveq   #0,%d7
        moveq   #0,%d0
        move.b  136(%a4),%d0
        lea     -0x2998(%a5),%a0                | $105668
        move.b  (0,%a0,%d0.w),%d1
        eori.b  #1,%d0
        cmp.b   (0,%a0,%d0.w),%d1
        ble.s   at_062C80
        moveq   #4,%d7
at_062C80:
        cmpi.b  #40,137(%a4)
        bge.s   at_062C94
        moveq   #4,%d7
        cmpi.b  #20,137(%a4)
        bge.s   at_062C94
        moveq   #8,%d7
at_062C94:
        .word   0x41fa, (0x62cc2-0x062C96)&0xffff       | lea the first routine table $062CC2(pc),%a0
        movea.l (0,%a0,%d7.w),%a0
        jsr     (%a0)
at_062C9E:
        .word   0x6100, (0x62a44-0x062C9E-2)&0xffff     | bsr.w actor_read_player_bcd_byte
at_062CA2:
        cmpi.b  #3,%d0
        bls.s   at_062CAA
        moveq   #3,%d0
at_062CAA:
        andi.w  #3,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
at_062CB2:
        .word   0x41fa, (0x62cd2-0x062CB4)&0xffff       | lea the second routine table $062CD2(pc),%a0
        movea.l (0,%a0,%d0.w),%a0
        jsr     (%a0)
at_062CBC:
        movem.l (%a7)+,%a3
        rts
|@ chosen 062B8C 16 : the test of +233 by TST.B and BEQ.W, against CMPI.B #0 with BEQ.S, and the call by BSR.W
|@ chosen 062B9C 36 : the move path's index by word additions and its reads by indexed forms
|@ chosen 062BC0 36 : the doubling's tests by compares and BTST, the doubling by an addition to memory
|@ chosen 062BE4 28 : the branches to the multiplier and the special path's index and reads
|@ chosen 062C10 28 : the companion path's loads and indexed read
|@ chosen 062C2C 114 : the multiplier and the choice of the first scaling in forms reconstructed from the steps
|@ chosen 062CA2 26 : the clamp of the counter and the jump through the second table
|@ decode 062B98 "BSR.W $0601C6"
|@ inside 062C02 062C00
|@ decode 062C02 "ORI.B #$8D,D0"
|@ inside 062C0C 062C0A
|@ decode 062C0C "BTST D0,$1C(A4,D6.W)"
|@ decode 062C9E "BSR.W $062A44"
|@ decode 062C4C "LEA -$6072(PC),A0"
|@ decode 062C94 "LEA $2C(PC),A0"
|@ decode 062CB2 "LEA $1E(PC),A0"

        .section .at_062CE2,"ax"
at_062CE2:
        rts
at_062CE4:                                      | actor_scale_141_by_7_8
        moveq   #0,%d0
        move.b  141(%a4),%d0
        move.w  %d0,%d1
        lsl.w   #3,%d0
        sub.w   %d1,%d0
        lsr.w   #3,%d0
        beq.s   at_062D10
        move.b  %d0,141(%a4)
        rts
at_062CFA:                                      | actor_scale_byte_141
        moveq   #0,%d0
        move.b  141(%a4),%d0
        move.w  %d0,%d1
        add.w   %d0,%d0
        add.w   %d1,%d0
at_062D06:
        lsr.w   #2,%d0
        beq.s   at_062D10
        move.b  %d0,141(%a4)
        rts
at_062D10:
        move.b  #1,141(%a4)
        rts
|@ chosen 062CE4 22 : the seven eighths by a shift and a subtraction, the zero case sharing the store of 1 below

        .section .at_062D28,"ax"
at_062D28:                                      | actor_halve_byte_141
        move.b  141(%a4),%d0
        lsr.b   #1,%d0
        beq.s   at_062D36
        move.b  %d0,141(%a4)
        rts
at_062D36:
        move.b  #1,141(%a4)
        rts

        .section .at_062D40,"ax"
at_062D40:                                      | actor_add_record_amount_141
        btst    #3,236(%a4)
        bne.s   at_062D4A
        rts
at_062D4A:
        moveq   #0,%d1
        .word   0x6100, (0x60692-0x062D4C-2)&0xffff     | bsr.w get_player_actor_record
at_062D50:
        move.b  (%a0),%d1
        move.w  16(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2c54a2.l,%a0
        movea.l (0,%a0,%d0.w),%a0
        move.b  (0,%a0,%d1.w),%d0
        lsr.b   #2,%d0
        seq     %d1
        neg.b   %d1
        add.b   %d1,%d0
        add.b   %d0,141(%a4)
        rts
|@ chosen 062D40 16 : the bit test by BTST and BNE.S over an RTS, D1 cleared before the call
|@ chosen 062D50 38 : the record's byte, the type's table, the quarter with its minimum of 1 by SEQ and NEG
|@ decode 062D4C "BSR.W $060692"

        .section .at_062D78,"ax"
at_062D78:                                      | actor_adjust_141_for_move
        move.b  233(%a4),%d0
        cmpi.b  #62,%d0
        bcs.s   at_062D86
        addq.b  #2,141(%a4)
at_062D86:
        rts
at_062D88:                                      | actor_adjust_141_for_special
        rts
at_062D8A:                                      | actor_adjust_141_for_companion
        rts
|@ chosen 062D78 14 : the move test by CMPI.B and BCS.S, the bonus by ADDQ.B to memory

at_062D8C:                                      | actor_check_related_231
        move.l  202(%a4),%d0
        andi.l  #0x000000e0,%d0
        bne.s   at_062D9A
        rts
at_062D9A:
        movem.l %a3,-(%a7)
        moveq   #0,%d0
        movea.l 156(%a4),%a3
        move.b  231(%a3),%d0
        lsl.w   #2,%d0
at_062DAA:
        .word   0x41fa, (0x62dba-0x062DAC)&0xffff       | lea the partner routine table $062DBA(pc),%a0
        movea.l (0,%a0,%d0.w),%a0
        jsr     (%a0)
at_062DB4:
        movem.l (%a7)+,%a3
        rts
|@ decode 062DAA "LEA $E(PC),A0"
|@ chosen 062D8C 40 : the mask by ANDI.L, A3 kept by MOVEM, the index by LSL.W and the read through LEA

        .section .at_062E2A,"ax"
at_062E2A:                                      | actor_clear_141
        clr.b   141(%a4)
        rts
at_062E30:                                      | actor_scale_141_by_1_16
        bset    #6,236(%a4)
        move.b  141(%a4),%d0
        lsr.b   #4,%d0
        beq.s   at_062E44
        move.b  %d0,141(%a4)
        rts
at_062E44:
        move.b  #1,141(%a4)
        rts
|@ chosen 062E30 28 : bit 6 set by BSET, the sixteenth by LSR.B with its minimum of 1

at_062E4C:                                      | actor_check_bytes_137_141
        cmpi.b  #0x44,-0x2986(%a5)              | scene_phase
        bne.s   at_062EA8
        bsr.w   at_062EAC                       | actor_run_player_side_routine
at_062E58:
        moveq   #0,%d0
        moveq   #0,%d1
        move.b  137(%a4),%d0
        move.b  141(%a4),%d1
        beq.s   at_062EA8
        sub.w   %d1,%d0
        bpl.s   at_062E94
        btst    #1,0x6000(%a5)                  | game_flags
        bne.s   at_062EA0
        tst.b   137(%a4)
        beq.s   at_062E86
        btst    #6,236(%a4)
        beq.s   at_062E86
        clr.b   137(%a4)
        bra.s   at_062EA0
at_062E86:
        move.b  #0xff,137(%a4)
        bsr.w   at_062F78                       | actor_set_byte_244_state_2
at_062E90:
        moveq   #-1,%d0
        bra.s   at_062EAA
at_062E94:
        btst    #1,0x6000(%a5)
        bne.s   at_062EA0
        move.b  %d0,137(%a4)
at_062EA0:
        .word   0x6100, (0x62a82-0x062EA0-2)&0xffff     | bsr.w actor_accumulate_144_246
at_062EA4:
        moveq   #0,%d0
        bra.s   at_062EAA
at_062EA8:
        moveq   #0,%d0
at_062EAA:
        rts
|@ decode 062EA0 "BSR.W $062A82"

at_062EAC:                                      | actor_run_player_side_routine
        move.l  202(%a4),%d0
at_062EB0:
        .word   0xc0bc, 0x0000, 0x00e0          | and.l #$e0,%d0 in its <ea>,Dn form
        beq.s   at_062EBA
        rts
at_062EBA:
        move.l  %a3,-(%a7)
        movea.l 148(%a4),%a3
        cmpi.b  #3,18(%a4)
        bne.s   at_062EE6
        cmpi.b  #3,18(%a3)
        beq.s   at_062EE6
        movea.l 156(%a4),%a3
        move.b  136(%a3),%d0
        andi.w  #3,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0x0a(%pc,%d0.w),%a0             | the side's routine of $062EEC
        jsr     (%a0)
at_062EE6:
        movem.l (%a7)+,%a3
        rts
|@ cycles 062EB0 16
|@ cycles 062EBA 12
|@ cycles 062EE6 20
|@ decode 062EE0 "MOVEA.L $A(PC,D0.W),A0"

        .section .at_062EFC,"ax"
at_062EFC:                                      | actor_add_move_value_to_totals
        .word   0x6100, (0x601c6-0x062EFC-2)&0xffff     | bsr.w actor_lookup_251
at_062F00:
        beq.s   at_062F28                       | a special code
        move.w  16(%a3),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2c6b8c.l,%a0
        movea.l (0,%a0,%d0.w),%a0
        moveq   #0,%d0
        move.b  233(%a4),%d0
        move.b  (0,%a0,%d0.w),%d0
        move.b  18(%a3),%d1
        jmp     0x1b110.l                       | add_bcd_to_side_totals
at_062F28:
        lea     0x2c70f2.l,%a0
        move.w  16(%a3),%d0
at_062F32:                                      | actor_table_byte_by_254_to_01b110
        add.w   %d0,%d0
at_062F34:
        add.w   %d0,%d0
        movea.l (0,%a0,%d0.w),%a0
        move.w  254(%a4),%d0
        subi.w  #0x023c,%d0
        move.b  (0,%a0,%d0.w),%d0
        move.b  18(%a3),%d1
at_062F4A:
        andi.l  #0x000000ff,%d0
        jmp     0x1b110.l                       | add_bcd_to_side_totals
|@ chosen 062F00 50 : the ordinary path with its own jump, the special path's table and type loads (LEA abs.L against MOVEA.L #imm for the table, 6 bytes and 12 cycles each, and the order of the two loads)
|@ decode 062EFC "BSR.W $0601C6"
|@ cycles 062F4A 14

at_062F56:                                      | actor_table_byte_by_188_to_01b110
        moveq   #0,%d0
        movea.l 148(%a4),%a3
        move.b  18(%a3),%d1
        movea.l 152(%a3),%a3
        move.w  188(%a3),%d0
        lea     0x2c72fe.l,%a0
        move.b  (0,%a0,%d0.w),%d0
        jmp     0x1b110.l                       | add_bcd_to_side_totals

at_062F78:                                      | actor_set_byte_244_state_2
        move.b  #2,244(%a4)
        move.b  #0xff,168(%a4)
        move.b  #0xff,175(%a4)
        clr.b   234(%a4)
        rts

at_062F90:                                      | actor_dispatch_on_byte_244
        moveq   #0,%d0
        move.b  244(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 4(%pc,%d0.w),%a0                | the routine of $062FA0
at_062F9E:
        jmp     (%a0)
|@ cycles 062F9E 8
|@ decode 062F9A "MOVEA.L $4(PC,D0.W),A0"

        .section .at_062FB8,"ax"
at_062FB8:
        rts
at_062FBA:                                      | actor_noop_062fba
        rts
at_062FBC:                                      | actor_count_side_byte_105668
        move.b  #0x33,-0x2985(%a5)              | $10567B
        movea.l 148(%a4),%a3
        clr.b   161(%a3)
        clr.b   212(%a3)
        clr.b   214(%a3)
        .word   0x6100, (0x6333a-0x062FD2-2)&0xffff     | bsr.w actor_lookup_233_254_entry
at_062FD6:
        cmpi.b  #0xff,137(%a3)
        bne.s   at_062FF2
        move.b  #0xff,-0x3e6d(%a5)              | $104193
        move.b  #5,167(%a4)
        move.b  #3,244(%a4)
        bra.s   at_063020
at_062FF2:
        move.w  16(%a4),-0x299c(%a5)            | player_fighter_type $105664
        moveq   #0,%d0
        move.b  136(%a4),%d0
        lea     -0x2998(%a5),%a0                | $105668
        addq.b  #1,(0,%a0,%d0.w)
        move.b  #0xff,-0x3e6d(%a5)
        tst.w   -0x2982(%a5)                    | $10567E
        bne.s   at_06301A
        cmpi.b  #2,(0,%a0,%d0.w)
        bne.s   at_063020
at_06301A:
        move.b  #0xfe,-0x3e6d(%a5)
at_063020:
        move.b  #5,167(%a4)
        .word   0x6100, (0x632a0-0x063026-2)&0xffff     | bsr.w actor_dispatch_on_byte_204
|@ chosen 062FBC 22 : the A5-relative store, the clears of the first related object in order
|@ chosen 062FD6 84 : the tests and stores of the count in A5-relative forms
|@ decode 062FD2 "BSR.W $06333A"
|@ decode 063026 "BSR.W $0632A0"

|@ chosen 0628EE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0628F4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06290E 1 ignored : the unused high byte of the bit number word
|@ chosen 06291E 1 ignored : the unused high byte of the bit number word
|@ chosen 06293A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062A9C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062B32 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062B40 1 ignored : the unused high byte of the bit number word
|@ chosen 062B46 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062B70 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062D12 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062D38 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062E4E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062E6C 1 ignored : the unused high byte of the bit number word
|@ chosen 062E7A 1 ignored : the unused high byte of the bit number word
|@ chosen 062E88 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062E96 1 ignored : the unused high byte of the bit number word
|@ chosen 062EC2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062ECA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062F7A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062F80 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062F86 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 0628EC 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
|@ chosen 0628F2 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
|@ chosen 062902 2 : CMPI.W rather than CMP.W #imm (same length and time, 8 cycles)
