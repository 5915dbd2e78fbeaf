| The response engine of the control block: choose_weighted_response draws one of eight
| response codes by eight byte weights; start_response_step reads the command of the current
| step from the response's sequence (parameter entry 11) and installs its routine;
| run_command_routine runs the installed routine; finish_response ends the response after its
| last command (or enters state 2 from state 1). scratch_bytes ($108BDE) receives the ROM word
| or long whose single bytes are picked at an index 0 or 1.
| Control block (A6): +0 command routine, +4 codes, +8 weights, +16 state, +24 response,
| +25 step, +26 command, +28 decision request, +29 last command, +30 step request,
| +42 reaction enable, +50 reaction mark, +53 sub-index, +54 marker, +58 panel timer,
| +59-+63 the saved record, +64 hold flag.
        .include "decision_calls.inc"

        .section .at_05B36E,"ax"
at_05B36E:                                      | choose_weighted_response
        cmpi.b  #0,28(%a6)                      | decision request
        beq.w   w_return
        jsr     0x72e80.l                       | random_byte
at_05B37E:
        movea.l 8(%a6),%a0                      | the weights
        lea     0xbde(%a5),%a1                  | scratch_bytes
        moveq   #7,%d7
        moveq   #0,%d1                          | slot
        moveq   #0,%d2                          | byte of the pair
at_05B38C:
        tst.w   %d2
        bne.s   w_second
        move.w  (%a0)+,(%a1)
w_second:
        sub.b   0(%a1,%d2.w),%d0
        bcs.s   w_chosen
        addq.w  #1,%d1
        addq.w  #1,%d2
        andi.w  #1,%d2
        dbf     %d7,at_05B38C
        moveq   #7,%d1                          | none: the last slot
w_chosen:
        move.w  %d1,%d0
        andi.w  #6,%d0
        andi.w  #1,%d1
        movea.l 4(%a6),%a0                      | the codes
        move.w  0(%a0,%d0.w),(%a1)
        move.b  0(%a1,%d1.w),24(%a6)            | response
        clr.b   28(%a6)
        clr.b   25(%a6)
        clr.b   42(%a6)
        move.b  #0xff,30(%a6)                   | step request
w_return:
        rts
|@ chosen 05B36E 10 : CMPI.B #0 and a word branch, the fill of the room up to the call
|@ chosen 05B38C 70 : known by its steps only: the pair copy by MOVE.W (A0)+, the unsigned SUB.B test with BCS, ANDI.W for the pair and byte, DBF, CLR.B and MOVE.B #$FF for the fields

        .section .at_05B3D6,"ax"
at_05B3D6:                                      | start_response_step
        cmpi.b  #0,30(%a6)                      | step request
        beq.w   s_return
        moveq   #0,%d2
        moveq   #0,%d1
        move.b  24(%a6),%d2                     | response code
        cmpi.b  #0x80,%d2
        bcs.s   s_shared
        move.w  16(%a4),%d1                     | the own type's sequences
s_shared:
        add.w   %d1,%d1
        add.w   %d1,%d1
        moveq   #11,%d0
        bsr_far 0x5a5e8, 0x5b3fc                | get_param_entry
at_05B3FC:
        movea.l 0(%a0,%d1.w),%a0                | the sequence table
        add.b   %d2,%d2
        add.w   %d2,%d2
        move.l  #0,%d1
at_05B40A:
        move.b  25(%a6),%d1                     | step
        add.w   %d1,%d2
        move.w  %d2,%d1
        andi.w  #1,%d1
        andi.w  #0xfffe,%d2
        lea     0xbde(%a5),%a1
        move.l  0(%a0,%d2.w),(%a1)
        move.b  0(%a1,%d1.w),26(%a6)            | command
        beq.s   s_sequence_end
        move.b  1(%a1,%d1.w),%d0                | the byte after it
        seq     29(%a6)                         | last command
        cmpi.b  #0x88,%d0
        seq     54(%a6)                         | marker
        bsr.w   at_05B488                       | install_command_routine
at_05B43E:
        bsr_far 0x5b680, 0x5b442                | pick_weighted_option
at_05B442:
        clr.b   30(%a6)
        addq.b  #1,25(%a6)
s_return:
        rts
s_sequence_end:
        move.b  #0xff,29(%a6)
        clr.l   (%a6)                           | no command routine
        clr.b   50(%a6)
        move.b  #120,58(%a6)                    | panel timer
        move.b  24(%a6),59(%a6)
        move.b  25(%a6),60(%a6)
        move.b  26(%a6),61(%a6)
        move.b  17(%a6),61(%a6)                 | the state replaces the command
        move.b  53(%a6),62(%a6)
        move.b  27(%a6),63(%a6)
        jmp     0x5f61a.l                       | reset, raise the step request, return

at_05B488:                                      | install_command_routine
        moveq   #0,%d0
        move.b  26(%a6),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x5cd8c.l,%a0                   | command routines
        move.l  0(%a0,%d0.w),(%a6)
        rts

at_05B49E:                                      | run_command_routine
        move.l  (%a6),%d0
        bne.s   r_run
        rts
r_run:
        movea.l %d0,%a0
        jmp     (%a0)
|@ cycles 05B49E 12
|@ cycles 05B4A0 10 t
|@ cycles 05B4A0 8 n
|@ cycles 05B4A2 16
|@ cycles 05B4A4 4
|@ cycles 05B4A6 8
|@ path 05B49E n to exit = 36 3
|@ path 05B49E t to exit = 34 4
|@ decode 05B488 "MOVEQ #0,D0"
|@ decode 05B48A "MOVE.B $1A(A6),D0"
|@ decode 05B48E "ADD.W D0,D0"
|@ decode 05B490 "ADD.W D0,D0"
|@ decode 05B492 "LEA $05CD8C.L,A0"
|@ decode 05B498 "MOVE.L $0(A0,D0.W),(A6)"
|@ decode 05B49C "RTS"
|@ chosen 05B3D6 10 : CMPI.B #0 and a word branch for the step request
|@ chosen 05B3E8 6 : the unsigned CMPI.B #$80 and a short BCS for the own type's sequences
|@ chosen 05B3F8 2 : BSR.W against JSR (d16,PC) for the lookup
|@ chosen 05B412 2 : ANDI.W against AND.W # of the same length (8 cycles against 10; no count is stated for it) for the byte
|@ chosen 05B416 2 : ANDI.W against AND.W # of the same length (8 cycles against 10; no count is stated for it) for the pair
|@ chosen 05B41A 36 : the long copy into scratch_bytes through A1, the command stored from it with its flags, SEQ for the two flags, BSR.W against JSR (d16,PC) for the install
|@ chosen 05B442 70 : known by its steps only: CMPI.B #0 and a word branch, MOVEQ clears, the unsigned CMPI.B #$80, the doublings by ADD, MOVE.L #0 for the clear before the step (the room up to the entry at the step read), ANDI.W for the pair and byte, the long copy into scratch_bytes, SEQ for the two flags, BSR named for the option pick, the saved record by MOVE.B memory to memory, JMP absolute long

        .section .at_05B4AC,"ax"
at_05B4AC:                                      | finish_response
        move.b  29(%a6),%d0
        and.b   30(%a6),%d0
        tst.b   %d0
        beq.w   f_return
at_05B4BA:
        cmpi.w  #1,16(%a6)                      | state 1
        beq_far 0x5ade0, 0x5b4c4                | enter_state_2
        bsr_far 0x5a3d6, 0x5b4c8                | test_attack_or_input
at_05B4C8:
        jsr     0x5f648.l                       | reset_control_block
at_05B4CE:
        clr.b   64(%a6)
        clr.b   24(%a6)
        clr.b   25(%a6)
        clr.b   26(%a6)
        clr.b   29(%a6)
        .word   0x614c                          | bsr.s choose_idle_countdown
at_05B4E4:
        clr.w   16(%a6)                         | state 0
f_return:
        rts
|@ decode 05B4E2 "BSR.S $05B530"
|@ chosen 05B4AC 24 : known by its steps only: MOVE.B and AND.B with a TST.B (the room up to the state test), CMPI.W #1 and a word branch
|@ chosen 05B4C4 2 : BSR.W against JSR (d16,PC) for the test
|@ chosen 05B4C8 6 : JSR absolute long for the reset against a shorter call after a filler
