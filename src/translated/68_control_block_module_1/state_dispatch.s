| The control block's state dispatch and the nine state handlers: each handler returns at once
| unless the fighter is ready, then runs its row of reaction tests (a test that takes over
| pops the handler's return address and returns to the driver), and some go on to the closing
| checks, which branch to enter_state_2 when the opponent attacks or the fighter closes in
| with an attack; the first one also counts the state timer down and enters state 1 (or 3).
| Control block (A6): state +16, state_timer +18. Fighter (A4): class_key +135.
| The handler table is at $05A836.
        .include "driver_far_calls.inc"


        .section .at_05A828,"ax"
at_05A828:                                      | dispatch_control_state
        move.w  16(%a6),%d0                     | state
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x207b, 0x0004                  | movea.l the handler table(pc,d0.w),a0
        jmp     (%a0)

        .section .at_05A85A,"ax"
at_05A85A:                                      | control_state_05A85A
        bsr_far 0x5a3d6, 0x5a85a                | test_attack_or_input
at_05A85E:
        bsr_far 0x5a9a0, 0x5a85e                | test_fighter_ready
at_05A862:
        bne.s   at_05A89C
        bsr_far 0x5aa64, 0x5a864                | reaction_test_state_8
at_05A868:
        bsr_far 0x5ab2a, 0x5a868                | reaction_test_state_7
at_05A86C:
        bsr_far 0x5aab4, 0x5a86c                | reaction_test_state_4
at_05A870:
        bsr_far 0x5ab04, 0x5a870                | reaction_test_state_5
at_05A874:
        bsr_far 0x5ab86, 0x5a874                | reaction_test_state_6
at_05A878:
        tst.b   135(%a4)                        | class_key
        bne.s   1f
        bsr_far 0x5a96a, 0x5a87e                | test_opponent_attacking
at_05A882:
        beq_far 0x5ade0, 0x5a882                | enter_state_2
        bsr_far 0x5a982, 0x5a886                | test_closing_attack
at_05A88A:
        bne_far 0x5ade0, 0x5a88a                | enter_state_2
        subq.w  #1,18(%a6)                      | state_timer
        bgt.s   at_05A89C
1:      clr.w   18(%a6)
        bsr_far 0x5abd6, 0x5a898                | enter_state_1_or_3
at_05A89C:
        rts

at_05A89E:                                      | control_state_05A89E
        bsr_far 0x5a9a0, 0x5a89e                | test_fighter_ready
at_05A8A2:
        bne.s   at_05A8C8
        bsr_far 0x5aa64, 0x5a8a4                | reaction_test_state_8
at_05A8A8:
        bsr_far 0x5ab2a, 0x5a8a8                | reaction_test_state_7
at_05A8AC:
        bsr_far 0x5aab4, 0x5a8ac                | reaction_test_state_4
at_05A8B0:
        bsr_far 0x5ab04, 0x5a8b0                | reaction_test_state_5
at_05A8B4:
        bsr_far 0x5ab86, 0x5a8b4                | reaction_test_state_6
at_05A8B8:
        bsr_far 0x5a96a, 0x5a8b8                | test_opponent_attacking
at_05A8BC:
        beq_far 0x5ade0, 0x5a8bc                | enter_state_2
        bsr_far 0x5a982, 0x5a8c0                | test_closing_attack
at_05A8C4:
        bne_far 0x5ade0, 0x5a8c4                | enter_state_2
at_05A8C8:
        rts

at_05A8CA:                                      | control_state_05A8CA
        bsr_far 0x5a9a0, 0x5a8ca                | test_fighter_ready
at_05A8CE:
        bne.s   at_05A8E4
        bsr_far 0x5aa64, 0x5a8d0                | reaction_test_state_8
at_05A8D4:
        bsr_far 0x5ab2a, 0x5a8d4                | reaction_test_state_7
at_05A8D8:
        bsr_far 0x5aab4, 0x5a8d8                | reaction_test_state_4
at_05A8DC:
        bsr_far 0x5ab04, 0x5a8dc                | reaction_test_state_5
at_05A8E0:
        bsr_far 0x5ab86, 0x5a8e0                | reaction_test_state_6
at_05A8E4:
        rts

at_05A8E6:                                      | control_state_05A8E6
        bsr_far 0x5a9a0, 0x5a8e6                | test_fighter_ready
at_05A8EA:
        bne.s   at_05A900
        bsr_far 0x5aa64, 0x5a8ec                | reaction_test_state_8
at_05A8F0:                                      | control_state_tail_05A8F0
        bsr_far 0x5aab4, 0x5a8f0                | reaction_test_state_4
at_05A8F4:
        bsr_far 0x5ab04, 0x5a8f4                | reaction_test_state_5
at_05A8F8:
        bsr_far 0x5a96a, 0x5a8f8                | test_opponent_attacking
at_05A8FC:
        beq_far 0x5ade0, 0x5a8fc                | enter_state_2
at_05A900:                                      | control_return_05A900
        rts

at_05A902:                                      | control_state_05A902
        bsr_far 0x5a9a0, 0x5a902                | test_fighter_ready
at_05A906:
        bne.s   at_05A91C
        bsr_far 0x5aa64, 0x5a908                | reaction_test_state_8
at_05A90C:                                      | control_state_tail_05A90C
        bsr_far 0x5ab2a, 0x5a90c                | reaction_test_state_7
at_05A910:
        bsr_far 0x5aab4, 0x5a910                | reaction_test_state_4
at_05A914:
        bsr_far 0x5ab04, 0x5a914                | reaction_test_state_5
at_05A918:
        bsr_far 0x5ab86, 0x5a918                | reaction_test_state_6
at_05A91C:
        rts

at_05A91E:                                      | control_state_05A91E
        bsr_far 0x5a9a0, 0x5a91e                | test_fighter_ready
at_05A922:
        bne.s   at_05A934
        bsr_far 0x5aa64, 0x5a924                | reaction_test_state_8
at_05A928:
        bsr_far 0x5ab2a, 0x5a928                | reaction_test_state_7
at_05A92C:
        bsr_far 0x5aab4, 0x5a92c                | reaction_test_state_4
at_05A930:
        bsr_far 0x5ab86, 0x5a930                | reaction_test_state_6
at_05A934:
        rts

at_05A936:                                      | control_state_05A936
        bsr_far 0x5a9a0, 0x5a936                | test_fighter_ready
at_05A93A:
        bne.s   at_05A944
        bsr_far 0x5aa64, 0x5a93c                | reaction_test_state_8
at_05A940:
        bsr_far 0x5ab2a, 0x5a940                | reaction_test_state_7
at_05A944:
        rts

at_05A946:                                      | control_state_05A946
        bsr_far 0x5a9a0, 0x5a946                | test_fighter_ready
at_05A94A:
        bne.s   at_05A954
        bsr_far 0x5aa64, 0x5a94c                | reaction_test_state_8
at_05A950:
        bsr_far 0x5ab2a, 0x5a950                | reaction_test_state_7
at_05A954:
        rts

at_05A956:                                      | control_state_05A956
        bsr_far 0x5a9a0, 0x5a956                | test_fighter_ready
at_05A95A:
        bne.s   at_05A968
        bsr_far 0x5aa64, 0x5a95c                | reaction_test_state_8
at_05A960:
        bsr_far 0x5ab2a, 0x5a960                | reaction_test_state_7
at_05A964:
        bsr_far 0x5ab86, 0x5a964                | reaction_test_state_6
at_05A968:
        rts

| The displacement word of the first reaction test's call decodes as BCHG D0,(A2)+.
|@ inside 05A90A 05A908
|@ decode 05A90A "BCHG D0,(A2)+"
|@ decode 05A908 "BSR.W $05AA64"

| Bytes that nothing fixes: the forms chosen for the described steps.
|@ chosen 05A82C 4 : the forms of the described steps
|@ chosen 05A85A 2 : the forms of the described steps
|@ chosen 05A85E 2 : the forms of the described steps
|@ chosen 05A864 2 : the forms of the described steps
|@ chosen 05A868 2 : the forms of the described steps
|@ chosen 05A86C 2 : the forms of the described steps
|@ chosen 05A870 2 : the forms of the described steps
|@ chosen 05A874 2 : the forms of the described steps
|@ chosen 05A87E 2 : the forms of the described steps
|@ chosen 05A886 2 : the forms of the described steps
|@ chosen 05A898 2 : the forms of the described steps
|@ chosen 05A89E 2 : the forms of the described steps
|@ chosen 05A8A4 2 : the forms of the described steps
|@ chosen 05A8A8 2 : the forms of the described steps
|@ chosen 05A8AC 2 : the forms of the described steps
|@ chosen 05A8B0 2 : the forms of the described steps
|@ chosen 05A8B4 2 : the forms of the described steps
|@ chosen 05A8B8 2 : the forms of the described steps
|@ chosen 05A8C0 2 : the forms of the described steps
|@ chosen 05A8CA 2 : the forms of the described steps
|@ chosen 05A8D0 2 : the forms of the described steps
|@ chosen 05A8D4 2 : the forms of the described steps
|@ chosen 05A8D8 2 : the forms of the described steps
|@ chosen 05A8DC 2 : the forms of the described steps
|@ chosen 05A8E0 2 : the forms of the described steps
|@ chosen 05A8E6 2 : the forms of the described steps
|@ chosen 05A8EC 2 : the forms of the described steps
|@ chosen 05A8F0 2 : the forms of the described steps
|@ chosen 05A8F4 2 : the forms of the described steps
|@ chosen 05A8F8 2 : the forms of the described steps
|@ chosen 05A902 2 : the forms of the described steps
|@ chosen 05A908 2 : the forms of the described steps
|@ chosen 05A90C 2 : the forms of the described steps
|@ chosen 05A910 2 : the forms of the described steps
|@ chosen 05A914 2 : the forms of the described steps
|@ chosen 05A918 2 : the forms of the described steps
|@ chosen 05A91E 2 : the forms of the described steps
|@ chosen 05A924 2 : the forms of the described steps
|@ chosen 05A928 2 : the forms of the described steps
|@ chosen 05A92C 2 : the forms of the described steps
|@ chosen 05A930 2 : the forms of the described steps
|@ chosen 05A936 2 : the forms of the described steps
|@ chosen 05A93C 2 : the forms of the described steps
|@ chosen 05A940 2 : the forms of the described steps
|@ chosen 05A946 2 : the forms of the described steps
|@ chosen 05A94C 2 : the forms of the described steps
|@ chosen 05A950 2 : the forms of the described steps
|@ chosen 05A956 2 : the forms of the described steps
|@ chosen 05A95C 2 : the forms of the described steps
|@ chosen 05A960 2 : the forms of the described steps
|@ chosen 05A964 2 : the forms of the described steps
