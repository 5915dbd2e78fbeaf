| The end of the state-1 step of the next part of the module: from the mode test on ($05D502,
| whose branch leads to the tail at $05F5A0),
| the opponent's class key (state 2), the weight and code rows by fighter type and the draw, and
| at the draw's return ($05F5DC) the command picked by weight (state 2 for a code of 0), its
| flags, and its routine installed through install_command_routine.
        .include "decision_calls.inc"

        .section .at_05D502,"ax"
at_05D502:
        beq_far 0x5f5a0, 0x5d506                | state 1
        bra_far 0x5f61a, 0x5d50a                | reset and raise the step request
|@ words 05D502 6700 209C
|@ words 05D506 6000 2112
|@ cycles 05D502 10 t
|@ cycles 05D502 12 n
|@ cycles 05D506 10

        .section .at_05F5A0,"ax"
at_05F5A0:
        tst.b   135(%a3)                        | the opponent's class key
        bne_far 0x5ade0, 0x5f5a8                | enter_state_2
        lea     0x5c4f0.l,%a0                   | weight rows
        lea     0x5c560.l,%a1                   | command code rows
        tst.b   181(%a4)
        beq.s   c_rows
        lea     0x5c528.l,%a0
        lea     0x5c598.l,%a1
c_rows:
        move.w  16(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0(%a0,%d0.w),%a0
        lea     0(%a1,%d0.w),%a1
        jsr     0x72e76.l                       | random_nibble
|@ words 05F5A0 4A2B 0087
|@ words 05F5A4 6600 B83A
|@ words 05F5B8 670C
|@ decode 05F5A8 "LEA $05C4F0.L,A0"
|@ decode 05F5AE "LEA $05C560.L,A1"
|@ decode 05F5BA "LEA $05C528.L,A0"
|@ decode 05F5C0 "LEA $05C598.L,A1"
|@ decode 05F5D6 "JSR $072E76.L"
|@ decode 05F5C6 "MOVE.W $10(A4),D0"
|@ decode 05F5CA "ADD.W D0,D0"
|@ decode 05F5CC "ADD.W D0,D0"
|@ decode 05F5CE "LEA $0(A0,D0.W),A0"
|@ decode 05F5D2 "LEA $0(A1,D0.W),A1"
|@ decode 05F5B4 "TST.B $B5(A4)"
|@ cycles 05F5A0 12
|@ cycles 05F5A4 10 t
|@ cycles 05F5A4 12 n
|@ cycles 05F5A8 12
|@ cycles 05F5AE 12
|@ cycles 05F5B4 12
|@ cycles 05F5B8 10 t
|@ cycles 05F5B8 8 n
|@ cycles 05F5BA 12
|@ cycles 05F5C0 12
|@ cycles 05F5C6 12
|@ cycles 05F5CA 4
|@ cycles 05F5CC 4
|@ cycles 05F5CE 12
|@ cycles 05F5D2 12
|@ cycles 05F5D6 20
|@ path 05F5A0 n t to exit = 134 12
|@ path 05F5A0 n n to exit = 156 14
at_05F5DC:                                      | choose_state_1_command
        moveq   #0,%d1
        moveq   #3,%d7                          | four weights at most
at_05F5E0:
        sub.b   (%a0)+,%d0
        bcs.s   c_picked                        | below this weight
        addq.w  #1,%d1
        dbf     %d7,at_05F5E0
        moveq   #0,%d1                          | none: the first code
c_picked:
        move.b  0(%a1,%d1.w),%d0
        beq_far 0x5ade0, 0x5f5f4                | code 0: state 2
        move.b  %d0,26(%a6)                     | command
        move.b  #0xff,29(%a6)                   | last command
at_05F5FE:
        move.b  #0xff,42(%a6)                   | reaction enable
        clr.b   28(%a6)                         | decision request
        bra_far 0x5b488, 0x5f60c                | install_command_routine
|@ decode 05F5EC "MOVE.B $0(A1,D1.W),D0"
|@ decode 05F5DC "MOVEQ #0,D1"
|@ decode 05F5DE "MOVEQ #3,D7"
|@ decode 05F5E0 "SUB.B (A0)+,D0"
|@ decode 05F5E2 "BCS.S $05F5EC"
|@ decode 05F5E4 "ADDQ.W #1,D1"
|@ decode 05F5E6 "DBF D7,$05F5E0"
|@ chosen 05F5EA 2 : MOVEQ #0 against CLR.W or CLR.L for the first index
|@ chosen 05F5F0 4 : BEQ.W to the state-2 sequence against a short branch over a JMP
|@ chosen 05F5F4 4 : MOVE.B D0 into the command against another store of the code

|@ chosen 05F5FA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05F600 1 ignored : the unused high byte of the byte immediate word
