| enter_state_1_or_3: with the fighter's class key set, state 3; otherwise the weighted option,
| state 1 with its flags, and a command routine from the tables $05AC56, $05AC66 and $05AC76
| chosen by a weighted draw by fighter type ($05C34C) against the distance steps (+38), with a
| second draw ($05C480) where the first equals them (or exceeds them at distance class 6).
        .include "decision_calls.inc"

        .section .at_05ABD6,"ax"
at_05ABD6:                                      | enter_state_1_or_3
        tst.b   135(%a4)                        | class key
        bne_far 0x5ae0a, 0x5abde                | enter_state_3
        bsr_far 0x5b680, 0x5abe2                | pick_weighted_option
at_05ABE2:
        move.w  #1,16(%a6)                      | state 1
        move.b  #0xff,29(%a6)                   | last command
        move.b  #0xff,42(%a6)                   | reaction enable
        clr.b   28(%a6)                         | decision request
        move.b  20(%a6),%d0                     | distance class
        move.b  %d0,33(%a6)                     | entry distance
        move.b  %d0,53(%a6)                     | sub-index
        bsr.w   at_05AC86                       | pick_weighted_index
at_05AC08:
        cmp.b   38(%a6),%d1                     | distance steps
        bgt.s   at_05AC44
        blt.s   at_05AC3A
at_05AC10:                                      | pick_command_routine
        move.w  16(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x5c480.l,%a0                   | second-draw weights
        adda.w  %d0,%a0
        jsr     0x72e76.l                       | random_nibble
at_05AC26:
        moveq   #0,%d1
at_05AC28:
        sub.b   (%a0)+,%d0
        bmi.s   at_05AC30
        addq.w  #1,%d1
        bra.s   at_05AC28
at_05AC30:
        add.w   %d1,%d1
        add.w   %d1,%d1
        move.l  (0x5ac56-0x5ac36,%pc,%d1.w),(%a6)      | command routine after a second draw
        rts
at_05AC3A:                                      | the first draw below the distance steps
        add.w   %d1,%d1
        add.w   %d1,%d1
        move.l  (0x5ac66-0x5ac40,%pc,%d1.w),(%a6)
        rts
at_05AC44:                                      | the first draw above the distance steps
        cmpi.b  #6,20(%a6)
        beq.s   at_05AC10
        add.w   %d1,%d1
        add.w   %d1,%d1
        move.l  (0x5ac76-0x5ac52,%pc,%d1.w),(%a6)
        rts
| $05AC56, $05AC66, $05AC76: three tables of four routine addresses (ROM data, not placed)
        .section .at_05AC86,"ax"
at_05AC86:                                      | pick_weighted_index
        move.w  16(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x5c34c.l,%a0                   | first-draw weights
        adda.w  %d0,%a0
        jsr     0x72e76.l                       | random_nibble
at_05AC9C:
        moveq   #0,%d1
at_05AC9E:
        sub.b   (%a0)+,%d0
        bmi.s   at_05ACA6
        addq.w  #1,%d1
        bra.s   at_05AC9E
at_05ACA6:
        andi.w  #3,%d1
        rts
|@ decode 05AC08 "CMP.B $26(A6),D1"
|@ inside 05AC0A 05AC08
|@ decode 05AC0A "ORI.B #$36,-(A6)"
|@ decode 05AC0C "BGT.S $05AC44"
|@ decode 05AC0E "BLT.S $05AC3A"
|@ chosen 05ABD6 2 : TST.B against a load of the class key into a scratch register
|@ chosen 05ABE2 38 : the entry is known by its steps only: TST.B and a word branch for the class key, BSR named, MOVE.W # for the state, MOVE.B #$FF twice and CLR.B (the only fit of the room), the distance class through D0, BSR.W against JSR (d16,PC)
|@ chosen 05AC10 16 : the row: MOVE.W and two ADD.W, LEA absolute long and ADDA.W
|@ chosen 05AC2C 2 : ADDQ.W against ADDQ.L for the count
|@ chosen 05AC30 4 : two ADD.W for the table offset
|@ chosen 05AC3A 4 : two ADD.W for the table offset
|@ chosen 05AC44 12 : CMPI.B #6 and a short branch for the distance class, two ADD.W for the table offset
|@ chosen 05AC86 16 : the row in the forms of pick_command_routine
|@ chosen 05ACA2 2 : ADDQ.W against ADDQ.L for the count
|@ chosen 05ACA6 2 : ANDI.W against AND.W # of the same length (8 cycles against 10; no count is stated for it) for the mask
|@ decode 05AC34 "MOVE.L $20(PC,D1.W),(A6)"              | $05AC56
|@ decode 05AC3E "MOVE.L $26(PC,D1.W),(A6)"              | $05AC66
|@ decode 05AC50 "MOVE.L $24(PC,D1.W),(A6)"              | $05AC76
