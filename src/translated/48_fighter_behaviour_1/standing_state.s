| The standing state: its entry handler clears the player's byte at $108A86 and a few fighter
| bytes and installs the state step, which hands the fighter to the routine-list runner when
| scene_phase_b ($10567B) asks for it and otherwise goes on with the player event byte and the
| input step.

        .section .at_031D1A,"ax"
at_031D1A:                                      | enter_standing_state
        moveq   #0,%d0
        move.b  0x88(%a4),%d0                   | player_index
        lea     0xa86(%a5),%a0
at_031D24:
        clr.b   0(%a0,%d0.w)
        clr.b   0xa8(%a4)
        clr.b   0xaf(%a4)
        clr.b   0xea(%a4)
        clr.b   0x87(%a4)
        move.l  #0x31d3e,(%a4)                  | handler := standing_state_step
at_031D3E:                                      | standing_state_step
        cmpi.b  #0x44,0x10567b.l                | scene_phase_b
        beq.s   at_031D76
        cmpi.b  #0x99,0x10567b.l
        beq.s   at_031D7C
        cmpi.b  #0x88,0x10567b.l
        beq.s   at_031D70
        cmpi.b  #0x55,0x10567b.l
        beq.s   at_031D70
        cmpi.b  #0x66,0x10567b.l
        bne.s   at_031D82
at_031D70:
        jmp     0x43e58.l                       | routine_list_phase_b_start
at_031D76:
        jmp     0x43e58.l
at_031D7C:
        jmp     0x43ea8.l                       | routine_list_phase_b_99_start
at_031D82:
        jsr     0x37d84.l                       | move_player_event_byte
|@ chosen 031D3E 68 : CMPI.B abs.l for each value with BEQ.S to three JMPs (one for $44, one for $99, one shared by $88, $55 and $66) and BNE.S over them: the forms that fit the call returning to $031D88
