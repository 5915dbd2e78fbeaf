| The five reaction tests of the state handlers and the entry sequences of states 2 to 8. A test
| whose condition holds takes over: it pops its handler's return address and jumps into the
| entry sequence of its state, whose RTS then returns to the handler's caller. A masked long is
| loaded into D0 and ANDed with the mask; the flags of the AND decide.
| Control block (A6): +16 state, +20/+21 distance classes, +22 position zone, +24 response,
| +25 response step, +28 decision request, +29 last command, +42 reaction enable,
| +48 opponent hit count, +49 answered count.
| Fighter (A4): +40 height, +190 attack bits. Opponent (A3): +160 attach state, +180 hit code,
| +194 attack extent, +198 attack data, +202 attack flags and state.
        .include "decision_calls.inc"

        .section .at_05AA64,"ax"
at_05AA64:                                      | reaction_test_state_8
        move.l  190(%a4),%d0
        andi.l  #0x00ff0000,%d0
        bne.w   t8_return                       | the fighter is attacking
        tst.b   180(%a3)                        | hit code
        beq.s   t8_attached
        move.l  198(%a3),%d0
        andi.l  #0x00ffc0f0,%d0
        bne.s   t8_count
        move.l  202(%a3),%d0
        andi.l  #0x01000000,%d0
        bne.s   t8_count
t8_attached:
        tst.b   160(%a3)                        | attach state
        beq.w   t8_return
t8_count:
        move.b  48(%a6),%d0
        cmp.b   49(%a6),%d0
        beq.w   t8_return                       | this hit count is answered
        move.b  %d0,49(%a6)
        move.l  (%a7)+,%d0                      | take over from the handler
        jmp     0x5aee6.l                       | the state 8 sequence
t8_return:
        rts
|@ chosen 05AA64 78 : the test is known by its steps only: MOVE.L and ANDI.L for each mask, TST.B for the byte tests, the count compare through D0, short branches inside the test, word branches to its RTS, JMP absolute long into the sequence

        .section .at_05AAB4,"ax"
at_05AAB4:                                      | reaction_test_state_4
        move.l  202(%a3),%d0
        andi.l  #0xe2000000,%d0
        bne.s   t4_count
        move.l  198(%a3),%d0
        andi.l  #0xff0020f0,%d0
        or.l    194(%a3),%d0
        beq.w   t4_return
        move.l  190(%a4),%d0
        andi.l  #0x00ff0000,%d0
        bne.w   t4_return
t4_count:
        move.b  48(%a6),%d0
        cmp.b   49(%a6),%d0
        beq.w   t4_return
        move.b  %d0,49(%a6)
        move.l  (%a7)+,%d0
        jmp     0x5ae60.l                       | the state 4 sequence
t4_return:
        rts
|@ chosen 05AAB4 70 : the test is known by its steps only, in the forms of reaction_test_state_8

        .section .at_05AB04,"ax"
at_05AB04:                                      | reaction_test_state_5
        move.l  202(%a3),%d0
at_05AB08:
        andi.l  #0x00026008,%d0
        beq.w   t5_return
        move.l  190(%a4),%d0
        andi.l  #0x00ff0000,%d0
        bne.w   t5_return
        move.l  (%a7)+,%d0
        jmp     0x5aeb8.l                       | the state 5 sequence
t5_return:
        rts
|@ inside 05AB0A 05AB08
|@ decode 05AB08 "ANDI.L #$00026008,D0"
|@ decode 05AB0A "ORI.B #$08,D2"
|@ chosen 05AB04 4 : MOVE.L d16(A3) against another four-byte load of the long
|@ chosen 05AB0E 28 : the rest of the test in the forms of reaction_test_state_8 (word branches and the JMP fill the room exactly; a BEQ after the mask, which the entry inside it passes with Z clear)

        .section .at_05AB2A,"ax"
at_05AB2A:                                      | reaction_test_state_7
        tst.b   42(%a6)                         | reaction enable
        beq.w   t7_return
        move.l  190(%a4),%d0
        andi.l  #0x00fc0000,%d0
        beq.w   t7_return
        btst    #1,190(%a4)                     | bit 25 of the attack bits
        bne.w   t7_return
        tst.b   22(%a6)                         | position zone
        bmi.w   t7_return
        move.b  48(%a6),49(%a6)                 | answered, whether or not it takes over
        move.l  198(%a3),%d0
        andi.l  #0xffffe0f0,%d0
        or.l    194(%a3),%d0
        beq.w   t7_return
        move.l  (%a7)+,%d0
        jmp     0x5ae8e.l                       | the state 7 sequence
t7_return:
        rts
|@ chosen 05AB2A 74 : the test is known by its steps only, in the forms of reaction_test_state_8; BTST on the byte for bit 25, a memory-to-memory MOVE.B for the answered count

        .section .at_05AB86,"ax"
at_05AB86:                                      | reaction_test_state_6
        tst.b   42(%a6)
        beq.w   t6_return
        move.l  190(%a4),%d0
        andi.l  #0x00fc0000,%d0
        beq.w   t6_return
        tst.l   40(%a4)                         | on the ground
        beq.w   t6_return
        tst.b   22(%a6)
        bmi.w   t6_return
        move.l  198(%a3),%d0
        andi.l  #0xffffe0fc,%d0
        or.l    194(%a3),%d0
        bne.w   t6_return
        move.l  (%a7)+,%d0
        jmp     0x5ae32.l                       | the state 6 sequence
t6_return:
        rts
|@ chosen 05AB86 66 : the test is known by its steps only, in the forms of reaction_test_state_8

| control_block_reset_step and the entry sequences. Each sequence classifies the opponent's
| attack, takes its class table (parameter entry in D0), loads the sub-index, runs its range
| checks and stores the response codes and weights.
        .section .at_05ADC6,"ax"
at_05ADC6:                                      | control_block_reset_step
        jsr     0x5f648.l                       | reset_control_block
at_05ADCC:
        move.b  #0xff,28(%a6)                   | decision request
        clr.b   25(%a6)
        clr.b   24(%a6)
        clr.b   29(%a6)
        rts
|@ chosen 05ADCC 18 : MOVE.B #$FF and three CLR.B, the fill of the room up to the RTS before enter_state_2

at_05ADE0:                                      | enter_state_2
        move.w  #2,16(%a6)
        bsr.w   at_05ADC6                       | control_block_reset_step
at_05ADEA:
        jsr_pc  0x5af14, 0x5adee                | classify_opponent_attack
at_05ADEE:
        moveq   #0,%d0                          | class table
        bsr_far 0x5a5e8, 0x5adf4                | get_param_entry
at_05ADF4:
        moveq   #0,%d0
        move.b  20(%a6),%d0                     | distance class
        bsr_far 0x5ad0a, 0x5adfe                | range_check_sub_index_6
at_05ADFE:
        bsr_far 0x5acac, 0x5ae02                | select_response_codes
at_05AE02:
        moveq   #8,%d0                          | weight table
        bsr_far 0x5acf0, 0x5ae08                | select_response_weights
at_05AE08:
        rts

at_05AE0A:                                      | enter_state_3
        move.w  #3,16(%a6)
        move.b  #0xff,28(%a6)                   | no reset: only the decision request
        jsr_pc  0x5af14, 0x5ae1a
at_05AE1A:
        moveq   #0,%d0
at_05AE1C:
        bsr_far 0x5a5e8, 0x5ae20
at_05AE20:
        moveq   #0,%d0
        move.b  20(%a6),%d0
        bsr_far 0x5acac, 0x5ae2a
at_05AE2A:
        moveq   #8,%d0
        bsr_far 0x5acf0, 0x5ae30
at_05AE30:
        rts

at_05AE32:                                      | the state 6 sequence
        move.w  #6,16(%a6)
        bsr.w   at_05ADC6
at_05AE3C:
        jsr_pc  0x5af14, 0x5ae40
at_05AE40:
        moveq   #2,%d0
        bsr_far 0x5a5e8, 0x5ae46
at_05AE46:
        moveq   #0,%d0
        move.b  22(%a6),%d0                     | position zone
        move.b  (0x5ae5c-0x5ae4e,%pc,%d0.w),%d0        | its sub-index
        bsr_far 0x5acac, 0x5ae54
at_05AE54:
        moveq   #8,%d0
        bsr_far 0x5acf0, 0x5ae5a
at_05AE5A:
        rts
| $05AE5C: the sub-index by position zone, four bytes (ROM data, not placed)
|@ decode 05ADE0 "MOVE.W #$2,$10(A6)"
|@ decode 05ADE6 "BSR.W $05ADC6"
|@ cycles 05ADE0 16
|@ cycles 05ADE6 18
|@ decode 05ADC6 "JSR $05F648.L"
|@ chosen 05ADEE 40 : the sequences are known by their calls only: MOVE.W # for the state, BSR.W and JSR (d16,PC) of equal length for the calls (BSR for the reset step, JSR for the classifiers), MOVEQ for the entry numbers, MOVEQ #0 and MOVE.B for the sub-index, MOVE.B #$FF for the decision request of state 3 against ST with a JSR absolute long, the table byte read PC-relative
|@ chosen 05AE1A 34 : the sequences are known by their calls only: MOVE.W # for the state, BSR.W and JSR (d16,PC) of equal length for the calls (BSR for the reset step, JSR for the classifiers), MOVEQ for the entry numbers, MOVEQ #0 and MOVE.B for the sub-index, MOVE.B #$FF for the decision request of state 3 against ST with a JSR absolute long, the table byte read PC-relative
|@ chosen 05AE40 28 : the sequences are known by their calls only: MOVE.W # for the state, BSR.W and JSR (d16,PC) of equal length for the calls (BSR for the reset step, JSR for the classifiers), MOVEQ for the entry numbers, MOVEQ #0 and MOVE.B for the sub-index, MOVE.B #$FF for the decision request of state 3 against ST with a JSR absolute long, the table byte read PC-relative

        .section .at_05AE60,"ax"
at_05AE60:                                      | the state 4 sequence
        move.w  #4,16(%a6)
        bsr.w   at_05ADC6
at_05AE6A:
        jsr_pc  0x5b0a8, 0x5ae6e                | classify_attack_by_extent
at_05AE6E:
        moveq   #1,%d0
        bsr_far 0x5a5e8, 0x5ae74
at_05AE74:
        moveq   #0,%d0
        move.b  21(%a6),%d0                     | second distance class
        bsr_far 0x5ad0a, 0x5ae7e                | range_check_sub_index_6
at_05AE7E:
        bsr_far 0x5ad6c, 0x5ae82                | range_check_sub_index_7
at_05AE82:
        bsr_far 0x5acac, 0x5ae86
at_05AE86:
        moveq   #9,%d0
        bsr_far 0x5acf0, 0x5ae8c
at_05AE8C:
        rts

at_05AE8E:                                      | the state 7 sequence
        move.w  #7,16(%a6)
        bsr.w   at_05ADC6
at_05AE98:
        jsr_pc  0x5b074, 0x5ae9c                | classify_attack_by_data
at_05AE9C:
        moveq   #4,%d0
        bsr_far 0x5a5e8, 0x5aea2
at_05AEA2:
        moveq   #0,%d0
        move.b  22(%a6),%d0
        move.b  (0x5ae5c-0x5aeaa,%pc,%d0.w),%d0
        bsr_far 0x5acac, 0x5aeb0
at_05AEB0:
        moveq   #9,%d0
        bsr_far 0x5acf0, 0x5aeb6
at_05AEB6:
        rts

at_05AEB8:                                      | the state 5 sequence
        move.w  #5,16(%a6)
        bsr.w   at_05ADC6
at_05AEC2:
        jsr_pc  0x5b28e, 0x5aec6                | classify_attack_by_flags
at_05AEC6:
        moveq   #1,%d0
        bsr_far 0x5a5e8, 0x5aecc
at_05AECC:
        moveq   #0,%d0
        move.b  21(%a6),%d0
        bsr_far 0x5ad0a, 0x5aed6
at_05AED6:
        bsr_far 0x5ad6c, 0x5aeda
at_05AEDA:
        bsr_far 0x5acac, 0x5aede
at_05AEDE:
        moveq   #9,%d0
        bsr_far 0x5acf0, 0x5aee4
at_05AEE4:
        rts

at_05AEE6:                                      | the state 8 sequence
        move.w  #8,16(%a6)
        bsr.w   at_05ADC6
at_05AEF0:
        jsr_pc  0x5b2cc, 0x5aef4                | classify_attack_by_table
at_05AEF4:
        moveq   #3,%d0
        bsr_far 0x5a5e8, 0x5aefa
at_05AEFA:
        moveq   #0,%d0
        move.b  21(%a6),%d0
        bsr_far 0x5ad0a, 0x5af04
at_05AF04:
        bsr_far 0x5ad6c, 0x5af08
at_05AF08:
        bsr_far 0x5acac, 0x5af0c
at_05AF0C:
        moveq   #10,%d0
        bsr_far 0x5acf0, 0x5af12
at_05AF12:
        rts
|@ inside 05AEBA 05AEB8
|@ decode 05AEB8 "MOVE.W #$5,$10(A6)"
|@ decode 05AEBA "ORI.B #$10,D5"
|@ decode 05AEA8 "MOVE.B -$4E(PC,D0.W),D0"               | $05AE5C
|@ decode 05AE4C "MOVE.B $E(PC,D0.W),D0"                 | $05AE5C
|@ chosen 05AE60 10 : the sequences in the forms of the state 2 sequence
|@ chosen 05AE6E 42 : the sequences in the forms of the state 2 sequence
|@ chosen 05AE9C 28 : the sequences in the forms of the state 2 sequence
|@ chosen 05AEBE 4 : the sequences in the forms of the state 2 sequence
|@ chosen 05AEC6 42 : the sequences in the forms of the state 2 sequence
|@ chosen 05AEF4 32 : the sequences in the forms of the state 2 sequence
