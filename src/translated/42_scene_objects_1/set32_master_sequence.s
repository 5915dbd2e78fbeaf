| The master of scene set 32 from its third frame: the raster slot latch, the fade-in of its
| palette list by sequence 5, the scene shown for 31 wait steps, phase 2 for 61, the fighter's
| message (stepped only for fighters below 4, hurried by a button), held for 61, then the
| fade-out by sequence 6 (palette 0 last) and, 61 turns later, $FFF6 to the game-flow task.
| A button in a wait skips to the fade-out in the same turn.
| Globals (from A5 = $108000): display_slot_mask $1051E2, display_slot_mask_latched $1051E3,
| screen_state $1041D9, scene_fighter_index $10569A, scroll long $100A30.
| Services: start_palette_sequence $072EBE, start_screen_message $022BCC, step_screen_message
| $022B1E, poll_scene_buttons $0258C8, hurry_screen_message $0258D4. Message table $02452E.

        .section .at_0243D0,"ax"
at_0243D0:                                      | set32_master_latch_display_slots
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x243e4,(%a4)                  | set32_master_fade_in, next turn
        rts
at_0243E4:                                      | set32_master_fade_in
        move.w  #1,128(%a4)                     | phase 1
        lea     160(%a4),%a6                    | the palette list
at_0243EE:
        move.w  (%a6)+,%d0                      | palette, or the end word
        bmi.w   at_024402
        move.w  (%a6)+,%d2                      | target palette
        moveq   #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0243FE:
        bra.w   at_0243EE
at_024402:
        move.w  #30,22(%a4)                     | 31 wait steps
        move.l  #0x24410,(%a4)                  | set32_master_show, next turn
        rts
at_024410:                                      | set32_master_show
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.l  #0x2441c,(%a4)                  | set32_master_wait_opening, run now
at_02441C:                                      | set32_master_wait_opening
        jsr     0x258c8-0x2441e(%pc)            | poll_scene_buttons
at_024420:
        bne.w   at_0244BA                       | a button: the fade-out
        subq.w  #1,22(%a4)
        bcs.w   at_02442E
        rts
at_02442E:
        move.l  #0x24436,(%a4)                  | set32_master_phase_2, next turn
        rts
at_024436:                                      | set32_master_phase_2
        move.w  #2,128(%a4)                     | phase 2
        move.l  #0x20000,-0x75d0(%a5)           | $100A30 := 2.0
        move.w  #60,22(%a4)                     | 61 wait steps
        move.l  #0x24450,(%a4)                  | set32_master_wait_second, run now
at_024450:                                      | set32_master_wait_second
        jsr     0x258c8-0x24452(%pc)            | poll_scene_buttons
at_024454:
        bne.w   at_0244BA
        subq.w  #1,22(%a4)
        bcs.w   at_024462
        rts
at_024462:
        move.l  #0x2446a,(%a4)                  | set32_master_begin_message, next turn
        rts
at_02446A:                                      | set32_master_begin_message
        move.w  #3,128(%a4)                     | phase 3
        jsr     0x2451c-0x24472(%pc)            | start_set32_message
at_024474:
        move.l  #0x2447a,(%a4)                  | set32_master_message_step, run now
at_02447A:                                      | set32_master_message_step
        cmpi.w  #4,-0x2966(%a5)                 | scene_fighter_index: 4 and above are not stepped
at_024480:
        bge.w   at_024494
at_024484:
        jsr     0x258d4-0x24486(%pc)            | hurry_screen_message
at_024488:
        jsr     0x22b1e-0x2448a(%pc)            | step_screen_message
at_02448C:
        tst.w   %d0
        bmi.w   at_024494                       | the message is complete
        rts
at_024494:
        move.w  #60,22(%a4)                     | 61 hold steps
        move.l  #0x244a0,(%a4)                  | set32_master_hold_message, run now
at_0244A0:                                      | set32_master_hold_message
        jsr     0x258c8-0x244a2(%pc)            | poll_scene_buttons
at_0244A4:
        bne.w   at_0244BA
        subq.w  #1,22(%a4)
        bcs.w   at_0244B2
        rts
at_0244B2:
        move.l  #0x244ba,(%a4)                  | set32_master_fade_out, next turn
        rts
at_0244BA:                                      | set32_master_fade_out
        lea     160(%a4),%a6
at_0244BE:
        move.w  (%a6)+,%d0                      | palette, or the end word
        bmi.w   at_0244D4
at_0244C4:
        addq.w  #2,%a6                          | not the target
at_0244C6:
        moveq   #14,%d2
        moveq   #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0244D0:
        bra.w   at_0244BE
at_0244D4:
        move.w  #0,%d0                          | palette 0 last
        move.w  #14,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_0244E6:
        move.w  #60,22(%a4)                     | 61 turns to the report
        move.l  #0x244f4,(%a4)                  | set32_master_hand_back, next turn
        rts
at_0244F4:                                      | set32_master_hand_back
        subq.w  #1,22(%a4)
        bcs.w   at_0244FE
        rts
at_0244FE:
        move.b  #7,-0x3e27(%a5)                 | screen_state
        movea.w 10(%a4),%a3                     | the game-flow task
        adda.l  #0x100000,%a3
        move.w  #0xfff6,34(%a3)                 | the scene is over
        move.l  #0x2451a,(%a4)                  | set32_master_idle
at_02451A:                                      | set32_master_idle
        rts
at_02451C:                                      | start_set32_message
        move.w  -0x2966(%a5),%d7                | scene_fighter_index
        move.b  0x2452e-0x24522(%pc,%d7.w),%d7  | its message number, low byte only
        moveq   #5,%d6                          | message set 5
        jsr     0x22bcc.l                       | start_screen_message
at_02452C:
        rts
|@ words 0243D0 1B6D D1E2 D1E3 002D 0080 D1E2 28BC 0002 43E4 4E75
|@ words 0243E4 397C 0001 0080 4DEC 00A0 301E 6B00 0010 341E 7205 4EB9 0007 2EBE 6000 FFEE
|@ words 024402 397C 001E 0016 28BC 0002 4410 4E75 1B7C 0007 C1D9 28BC 0002 441C 4EBA 14AA
|@ words 024420 6600 0098 536C 0016 6500 0004 4E75 28BC 0002 4436 4E75
|@ words 024436 397C 0002 0080 2B7C 0002 0000 8A30 397C 003C 0016 28BC 0002 4450 4EBA 1476
|@ words 024454 6600 0064 536C 0016 6500 0004 4E75 28BC 0002 446A 4E75
|@ words 02446A 397C 0003 0080 4EBA 00AA 28BC 0002 447A 0C6D 0004 D69A 6C00 0012 4EBA 144E 4EBA E694
|@ words 02448C 4A40 6B00 0004 4E75 397C 003C 0016 28BC 0002 44A0 4EBA 1426
|@ words 0244A4 6600 0014 536C 0016 6500 0004 4E75 28BC 0002 44BA 4E75
|@ words 0244BA 4DEC 00A0 301E 6B00 0012 544E 740E 7206 4EB9 0007 2EBE 6000 FFEC
|@ words 0244D4 303C 0000 343C 000E 323C 0006 4EB9 0007 2EBE 397C 003C 0016 28BC 0002 44F4 4E75
|@ words 0244F4 536C 0016 6500 0004 4E75 1B7C 0007 C1D9 366C 000A D7FC 0010 0000 377C FFF6 0022
|@ words 024514 28BC 0002 451A 4E75
|@ words 02451C 3E2D D69A 1E3B 700C 7C05 4EB9 0002 2BCC 4E75
|@ inside 024412 024410
|@ decode 024412 "ORI.B #$D9,D7"
|@ inside 024440 02443C
|@ decode 024440 "ORI.B #$30,D0"
|@ inside 024442 02443C
|@ decode 024442 "OR.B $7C(A0,D3.L),D5"
|@ decode 024446 "ORI #$16,CCR"
|@ chosen 0243D0 20 : a memory-to-memory byte move, ORI.B for bit 7, the handler store, as the result master has them
|@ chosen 0243E4 24 : MOVE.W #,d16(A4) for the phase, LEA d16(A4), postincrement reads, BMI.W, MOVEQ for the whole-register 5
|@ chosen 0243FE 20 : BRA.W back to the loop head, MOVE.W #,d16(A4) for the countdown, the handler store, RTS
|@ chosen 024410 2 : the byte store's opcode (its operands are fixed by the words taken as ORI.B)
|@ chosen 024416 6 : the handler store
|@ chosen 024420 22 : BNE.W to the fade-out, SUBQ.W on d16(A4), BCS.W over the RTS, the handler store, as the result master's waits have them
|@ chosen 024436 6 : MOVE.W #,d16(A4) for the phase
|@ chosen 02443C 4 : an A5-relative long immediate store for $100A30 (its low immediate word and what follows are fixed by the words taken as ORI.B, OR.B and ORI to CCR)
|@ chosen 02444A 6 : the handler store
|@ chosen 024454 22 : the wait step's forms
|@ chosen 02446A 10 : MOVE.W #,d16(A4) for the phase and the PC-relative form of the JSR
|@ chosen 024474 14 : the handler store, CMPI.W on the A5-relative word
|@ chosen 024482 2 : the displacement of the BGE.W to the hold
|@ chosen 02448C 20 : TST.W and BMI.W for the end of the message, RTS, MOVE.W #,d16(A4), the handler store
|@ chosen 0244A4 22 : the wait step's forms
|@ chosen 0244BA 16 : LEA d16(A4), a postincrement read, BMI.W, ADDQ.W #2 past the target, MOVEQ for the whole-register 14 and 6
|@ chosen 0244D0 16 : BRA.W back to the loop head, word immediates for D0, D2 and D1
|@ chosen 0244E6 14 : MOVE.W #,d16(A4) for the countdown, the handler store, RTS
|@ chosen 0244F4 38 : SUBQ.W on d16(A4), BCS.W over the RTS, a byte immediate to screen_state, the parent link as MOVEA.W and ADDA.L, MOVE.W #,d16(A3) for the report, the handler store
|@ chosen 02451C 10 : a word load of the index, a PC-relative indexed byte read into D7, MOVEQ for the whole-register 5
