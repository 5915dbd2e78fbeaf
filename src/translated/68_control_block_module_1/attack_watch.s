| The control block's watch of the fighter's own attack and hit state: the attack flag and its
| previous value, the reset while any of the bits $0005FF18 of the long +202 is set (in one hit
| situation a reaction drawn once and a partial clear), the reaction draw by level and
| progress, and the countdown that gives stick code 5 every so many frames.
| Fighter (A4): action_request +161, action_request_aux +162, the long +202 (attack_flags and
| attack_state). Opponent (A3): type +16, hit_code +180, state_flags +235. Control block (A6):
| state +16, state_timer +18, response_step +25, command +26, attack_active +36 and its
| previous value +37, stick_code +40, button_code +41, reaction_mark +50, reaction_countdown
| +55, hold_flag +64.
| Globals: level_setting $10E04C, flow_progress $10562A; the reaction chance table $05CCFC,
| the interval table $05CC6C and the pair tables through the longs at $05A7DA.
| Services: reset_control_block $05F648, clear_control_block_fields $05F624, random_nibble
| $072E76.

        .macro  level_progress_index
        move.w  0x604c(%a5),%d0                 | level_setting
        andi.w  #15,%d0
        lsl.w   #4,%d0
        move.w  -0x29d6(%a5),%d1                | flow_progress
        andi.w  #15,%d1
        add.w   %d1,%d0
        .endm

        .section .at_05A6F6,"ax"
at_05A6F6:                                      | update_attack_active
        move.b  36(%a6),37(%a6)                 | attack_active_prev
        btst    #0,203(%a4)
        sne     36(%a6)                         | attack_active
        move.w  204(%a4),%d0                    | attack_state
        andi.w  #0xff18,%d0
        cmpi.w  #0x4000,%d0
        bne.w   1f
        ori.b   #0xff,36(%a6)
1:      rts

at_05A71E:                                      | check_hit_reset
        move.l  202(%a4),%d0
        andi.l  #0x5ff18,%d0
        beq.w   at_05A77A
        btst    #10,%d0
        beq.s   1f
        btst    #7,235(%a3)                     | the opponent's state_flags
        beq.s   1f
        cmpi.b  #3,50(%a6)                      | reaction_mark
        beq.s   at_05A74C
        move.b  #3,50(%a6)
        bsr.w   at_05A780                       | choose_hit_reaction
at_05A74C:
        jsr     0x5f624.l                       | clear_control_block_fields
at_05A752:
        bra.s   at_05A75A
1:      jsr     0x5f648.l                       | reset_control_block
at_05A75A:
        clr.b   161(%a4)                        | action_request
        clr.w   162(%a4)                        | action_request_aux
        clr.b   64(%a6)                         | hold_flag
        clr.b   25(%a6)                         | response_step
        clr.b   26(%a6)                         | command
        clr.w   18(%a6)                         | state_timer
        clr.w   16(%a6)                         | state
        moveq   #1,%d0
        rts
at_05A77A:
        rts

        .section .at_05A780,"ax"
at_05A780:                                      | choose_hit_reaction
        clr.b   40(%a6)                         | stick_code
        clr.b   41(%a6)                         | button_code
        level_progress_index
        .word   0x41fa, (0x5ccfc-0x5a79e)&0xffff | lea the chance table(pc),a0
        move.b  0(%a0,%d0.w),%d1                | the chance
        jsr     0x72e76.l                       | random_nibble
at_05A7AA:
        cmp.b   %d1,%d0
        bcc.s   1f
        move.b  180(%a3),%d0                    | the opponent's hit_code
        subi.b  #57,%d0
        andi.w  #1,%d0                          | 0 for an odd code, 1 for an even one
        lsl.w   #2,%d0
        .word   0x41fa, (0x5a7da-0x5a7be)&0xffff | lea the pair tables(pc),a0
        movea.l 0(%a0,%d0.w),%a0
        move.w  16(%a3),%d1                     | the opponent's type
        add.w   %d1,%d1
        move.b  0(%a0,%d1.w),40(%a6)            | stick_code
        move.b  1(%a0,%d1.w),41(%a6)            | button_code
1:      rts

        .section .at_05A7E2,"ax"
at_05A7E2:                                      | run_reaction_countdown
        btst    #1,203(%a4)
        beq.s   at_05A822
        clr.b   40(%a6)                         | stick_code
        clr.b   41(%a6)                         | button_code
        subq.b  #1,55(%a6)                      | reaction_countdown
        bhi.s   at_05A81E
        level_progress_index
        lea     0x5cc6c.l,%a0                   | the interval table
        move.b  0(%a0,%d0.w),55(%a6)
        move.b  #5,40(%a6)                      | stick_code
at_05A81E:
        moveq   #1,%d0
at_05A820:                                      | control_return_05A820
        rts
at_05A822:
        moveq   #0,%d0
        rts

| Entered inside the countdown's SUBQ.B, the words decode to an OR into the stack area and a
| branch into the state handler table.
|@ inside 05A7F4 05A7F2
|@ decode 05A7F4 "ORI.B #$26,$2D(A7,D3.W)"
|@ decode 05A7FA "BRA.S $05A848"

| Bytes that nothing fixes: the forms chosen for the described steps.
|@ chosen 05A6FC 26 : the forms of the described steps
|@ chosen 05A71E 46 : the forms of the described steps
|@ chosen 05A752 8 : the forms of the described steps
|@ chosen 05A776 6 : the forms of the described steps
|@ chosen 05A788 28 : the forms of the described steps
|@ chosen 05A7AA 46 : the forms of the described steps
|@ chosen 05A7E2 16 : the forms of the described steps
|@ chosen 05A7F6 1 : the forms of the described steps
|@ chosen 05A7FC 22 : the forms of the described steps
|@ chosen 05A814 2 : the forms of the described steps
|@ chosen 05A822 2 : the forms of the described steps

|@ chosen 05A718 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05A81A 1 ignored : the unused high byte of the byte immediate word
