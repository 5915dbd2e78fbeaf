| The result scene master after its first state: the palettes and the fade list, the screen
| change and the scene's sound; then the fades, the 46-test opening wait, the figures' phase 2,
| the wait for the WINNER's report, the closing task and the wait for its report and the
| WINNER's, the 121-test closing wait and the ending, which starts the fade-out task and, once
| that task has set the countdown word, hands $FFEE to the game-flow task and idles.
| Phase word +128 (read by the figures), reports +130 (WINNER) and +132 (closing task),
| palette list from +160. Any of the buttons A-D (D6.w AND $00F0 after read_active_players_input)
| ends the scene, except in state 8, where it only hurries the talking figure.
| Globals (from A5 = $108000): screen_state $1041D9, screen_state_request $1041D8,
| scene_exit_code $1056A6, display_slot_mask $1051E2, display_slot_mask_latched $1051E3,
| scroll long $100A30.
| Services: create_task $00126E, load_palette_set $00FB44, claim_palette_slot $072EFE,
| start_palette_sequence $072EBE, queue_sound_command $075302, read_active_players_input $00A458,
| add_fighter_fade_entry $0231D0, register_scene_fade $02322C.

        .section .at_023000,"ax"
at_023000:                                      | the WINNER figure's creation, from the first state
        move.l  %a4,%d6                         | the master is the parent
at_023002:
        jsr     0x126e.l                        | create_task
at_023008:
        jsr     0xfb44.l                        | load_palette_set
at_02300E:
        move.w  #0x7d,%d1                       | palette key $7D
at_023012:
        move.w  #0xe,%d2
at_023016:
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02301C:
        lea     160(%a4),%a6                    | the palette list
at_023020:
        .word   0x6100, 0x231d0-0x23022         | bsr.w add_fighter_fade_entry
at_023024:
        .word   0x6100, 0x2322c-0x23026         | bsr.w register_scene_fade
at_023028:
        clr.w   -0x295a(%a5)                    | scene_exit_code
at_02302C:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
at_023032:
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.w  #0x34,%d0
at_02303C:
        jsr     0x75302.l                       | queue_sound_command
at_023042:
        move.l  #0x2304a,(%a4)                  | result_master_latch_slots, next turn
        rts
|@ words 023000 2C0C 4EB9 0000 126E 4EB9 0000 FB44 323C 007D 343C 000E 4EB9 0007 2EFE
|@ words 02301C 4DEC 00A0 6100 01AE 6100 0206 426D D6A6 1B7C 00FB C1D9 1B7C 00FF C1D8
|@ words 023038 303C 0034 4EB9 0007 5302 28BC 0002 304A 4E75
|@ inside 023004 023002
|@ decode 023004 "ORI.B #$6E,D0"
|@ decode 023020 "BSR.W $0231D0"
|@ decode 023024 "BSR.W $02322C"
|@ inside 023022 023020
|@ decode 023022 "BCLR D0,$6100(A6)"
|@ inside 023026 023024
|@ decode 023026 "ANDI.B #$6D,D6"
|@ inside 02302A 023028
|@ decode 02302A "ADD.L -(A6),D3"
|@ inside 023030 02302C
|@ decode 023030 "MULS (A1)+,D0"
|@ chosen 023000 2 : MOVE.L A4,D6 for the parent, as the first state's creations have it
|@ chosen 02300E 8 : word immediates to D1 and D2
|@ chosen 02301C 4 : LEA d16(A4) for the palette list
|@ chosen 02302C 4 : a byte immediate to screen_state (its offset is fixed by the word taken as MULS)
|@ chosen 023032 10 : a byte immediate to screen_state_request, MOVE.W # for the sound command
|@ chosen 023042 8 : the MOVE.L #,(A4) handler store and RTS

at_02304A:                                      | state 2, result_master_latch_slots
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask bit 7
        move.l  #0x2305e,(%a4)                  | result_master_start_fades, next turn
        rts
|@ words 02304A 1B6D D1E2 D1E3 002D 0080 D1E2 28BC 0002 305E 4E75
|@ chosen 02304A 20 : a memory-to-memory byte move between the A5-relative globals, ORI.B for bit 7, the MOVE.L #,(A4) handler store, as the demonstration master has them

at_02305E:                                      | state 3, result_master_start_fades
        move.w  #1,128(%a4)                     | phase 1
        move.w  #0x7d,%d0                       | palette key $7D
        move.w  #0xb45,%d2                      | to palette $0B45
        move.w  #4,%d1                          | by palette sequence 4
        jsr     0x72ebe.l                       | start_palette_sequence
at_023076:
        lea     160(%a4),%a6                    | the palette list
at_02307A:
        move.w  (%a6)+,%d0                      | palette key, or the end word
        bmi.w   at_02308E
at_023080:
        move.w  (%a6)+,%d2                      | target palette
        moveq   #4,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02308A:
        bra.w   at_02307A
at_02308E:
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #45,22(%a4)                     | countdown: 46 tests
        move.l  #0x230a0,(%a4)                  | result_master_opening_wait, run now
at_0230A0:                                      | state 4, result_master_opening_wait
        jsr     0xa458.l                        | read_active_players_input
at_0230A6:
        andi.w  #0xf0,%d6                       | buttons A-D
        bne.w   at_023180                       | the ending
        subq.w  #1,22(%a4)                      | countdown
        bcs.w   at_0230B8
        rts
at_0230B8:
        move.l  #0x230c0,(%a4)                  | result_master_phase_2, next turn
        rts
|@ words 02305E 397C 0001 0080 303C 007D 343C 0B45 323C 0004 4EB9 0007 2EBE
|@ words 023076 4DEC 00A0 301E 6B00 0010 341E 7204 4EB9 0007 2EBE 6000 FFEE
|@ words 02308E 1B7C 0007 C1D9 397C 002D 0016 28BC 0002 30A0 4EB9 0000 A458
|@ words 0230A6 0246 00F0 6600 00D4 536C 0016 6500 0004 4E75 28BC 0002 30C0 4E75
|@ chosen 02305E 18 : MOVE.W #,d16(A4) for the phase, word immediates for D0, D2 and D1
|@ chosen 023076 14 : LEA d16(A4), postincrement reads, BMI.W, MOVEQ for the whole-register 4
|@ chosen 02308A 22 : BRA.W back to the loop head, a byte immediate to screen_state, MOVE.W #,d16(A4) for the countdown, the MOVE.L #,(A4) handler store, the forms that put state 4 at $0230A0
|@ chosen 0230A6 26 : ANDI.W for the mask, a word branch to the ending, SUBQ.W on d16(A4), BCS.W over the RTS, as the closing wait has them, the forms that reach $0230C0

at_0230C0:                                      | state 5, result_master_phase_2
        move.w  #2,128(%a4)                     | phase 2: the figures move off
        move.l  #0x20000,-0x75d0(%a5)           | $100A30 := 2.0
        move.l  #0x230d6,(%a4)                  | result_master_wait_winner, next turn
        rts
at_0230D6:                                      | state 6, result_master_wait_winner
        jsr     0xa458.l                        | read_active_players_input
at_0230DC:
        andi.w  #0xf0,%d6
        bne.w   at_023180                       | the ending
        cmpi.w  #0xfffe,130(%a4)                | the WINNER's report
        beq.w   at_0230F0
        rts
at_0230F0:
        move.l  #0x230f8,(%a4)                  | result_master_phase_3, next turn
        rts
|@ words 0230C0 397C 0002 0080 2B7C 0002 0000 8A30 28BC 0002 30D6 4E75
|@ words 0230D6 4EB9 0000 A458 0246 00F0 6600 009E 0C6C FFFE 0082 6700 0004 4E75 28BC 0002 30F8 4E75
|@ chosen 0230C0 22 : MOVE.W #,d16(A4) for the phase, an A5-relative long immediate store for $100A30, the MOVE.L #,(A4) handler store
|@ chosen 0230DC 28 : ANDI.W for the mask, a word branch to the ending, CMPI.W on d16(A4), BEQ.W over the RTS, the handler store, the forms that reach $0230F8

at_0230F8:                                      | state 7, result_master_phase_3
        move.w  #3,128(%a4)                     | phase 3
        lea     0x23cfa-0x23100(%pc),%a6        | the closing task
at_023102:
        nop
at_023104:
        move.w  #0x8800,%d7
        move.l  %a4,%d6                         | the master is the parent
        jsr     0x126e.l                        | create_task, not tested
at_023110:
        clr.w   130(%a4)                        | the reports
        clr.w   132(%a4)
        move.l  #0x2311e,(%a4)                  | result_master_wait_reports, run now
at_02311E:                                      | state 8, result_master_wait_reports
        cmpi.w  #0xfffd,130(%a4)                | the WINNER has reported
        bne.w   at_02313A
        cmpi.w  #0xfffd,132(%a4)                | and the closing task
        bne.w   at_02313A
        move.l  #0x23156,(%a4)                  | result_master_closing_wait, next turn
        rts
at_02313A:
        jsr     0xa458.l                        | read_active_players_input
at_023140:
        andi.w  #0xf0,%d6
        beq.w   at_023154
        move.w  #0xfffe,-0x295a(%a5)            | scene_exit_code: hurry the talking figure
        move.l  #0x23156,(%a4)                  | result_master_closing_wait, next turn
at_023154:
        rts
|@ words 0230F8 397C 0003 0080 4DFA 0BFA 4E71 3E3C 8800 2C0C 4EB9 0000 126E
|@ words 023110 426C 0082 426C 0084 28BC 0002 311E
|@ words 02311E 0C6C FFFD 0082 6600 0014 0C6C FFFD 0084 6600 000A 28BC 0002 3156 4E75
|@ words 02313A 4EB9 0000 A458 0246 00F0 6700 000E 3B7C FFFE D6A6 28BC 0002 3156 4E75
|@ inside 0230FC 0230F8
|@ decode 0230FC "ORI.L #$4DFA0BFA,D0"
|@ inside 023112 023110
|@ decode 023112 "ORI.L #$426C0084,D2"
|@ chosen 0230F8 4 : MOVE.W #,d16(A4) for the phase (its offset is fixed by the word taken as ORI.L)
|@ chosen 023102 8 : the NOP of the creation step, MOVE.W # into D7, MOVE.L A4,D6
|@ chosen 023118 6 : the MOVE.L #,(A4) handler store
|@ chosen 02311E 28 : CMPI.W on d16(A4), word branches to the button test, the handler store
|@ chosen 023140 22 : ANDI.W for the mask, BEQ.W to the RTS, MOVE.W #,d16(A5) for the hurry code, the handler store

at_023156:                                      | state 9, result_master_closing_wait
        move.w  #4,128(%a4)                     | phase 4
        move.w  #120,22(%a4)                    | countdown: 121 tests
        move.l  #0x23168,(%a4)                  | its wait handler, run now
at_023168:
        jsr     0xa458.l                        | read_active_players_input
at_02316E:
        andi.w  #0xf0,%d6
        bne.w   at_023180                       | the ending
        subq.w  #1,22(%a4)                      | countdown
        bcs.w   at_023180
at_02317E:
        rts
at_023180:                                      | result_master_end
        move.b  #7,-0x3e27(%a5)                 | screen_state
at_023186:
        move.w  #0xffff,128(%a4)                | phase -1
        move.w  #0xffff,-0x295a(%a5)            | scene_exit_code: the scene ends
        clr.w   22(%a4)                         | the fade-out task sets it at its end
        lea     0x1b1e4.l,%a6                   | spawn_scene_helper_01B2D2, the fade-out task
        move.w  #0x9000,%d7
        move.l  %a4,%d6                         | the master is the parent
        jsr     0x126e.l                        | create_task, not tested
at_0231A8:
        move.l  #0x231ae,(%a4)                  | result_master_wait_fade_out, run now
at_0231AE:                                      | state 10, result_master_wait_fade_out
        tst.w   22(%a4)
        beq.w   at_0231CC
        movea.w 10(%a4),%a3                     | the game-flow task that started the scene
        adda.l  #0x100000,%a3
        move.w  #0xffee,34(%a3)                 | the scene is over
        move.l  #0x231ce,(%a4)                  | result_master_idle
at_0231CC:
        rts
at_0231CE:                                      | state 11, result_master_idle
        rts
|@ words 023156 397C 0004 0080 397C 0078 0016 28BC 0002 3168 4EB9 0000 A458
|@ words 02316E 0246 00F0 6600 000C 536C 0016 6500 0004 4E75
|@ words 023180 1B7C 0007 C1D9 397C FFFF 0080 3B7C FFFF D6A6 426C 0016
|@ words 023196 4DF9 0001 B1E4 3E3C 9000 2C0C 4EB9 0000 126E 28BC 0002 31AE
|@ words 0231AE 4A6C 0016 6700 0018 366C 000A D7FC 0010 0000 377C FFEE 0022 28BC 0002 31CE 4E75 4E75
|@ inside 02317C 02317A
|@ decode 02317C "ORI.B #$75,D4"
|@ inside 023182 023180
|@ decode 023182 "ORI.B #$D9,D7"
|@ inside 0231AC 0231A8
|@ decode 0231AC "MOVE.W $4A6C(A6),$16(A0,D0.W)"
|@ chosen 023156 18 : MOVE.W #,d16(A4) for the phase and the countdown, the handler store
|@ chosen 02316E 12 : ANDI.W for the mask, a word branch to the ending, SUBQ.W on d16(A4)
|@ chosen 023180 2 : a byte immediate to screen_state (its operands are fixed by the words taken as ORI.B)
|@ chosen 023186 28 : MOVE.W #,d16(A4) for the phase, MOVE.W #,d16(A5) for the end code, CLR.W of the countdown, the creation step with the absolute A6 load, as the demonstration master has it
|@ chosen 0231A8 4 : the handler store's opcode and high address word (its low word and what follows are fixed by the word taken as MOVE.W)
|@ chosen 0231B2 28 : BEQ.W to the RTS, the parent link as MOVEA.W and ADDA.L, MOVE.W #,d16(A3) for the done code, the handler store
