| The board scene parent's later handlers. Variant B first latches the display slots and waits
| for the text layer to clear; both variants then wait in phase 2 for the CHESSMAN's report $FFFE
| (a held button skips to phase 15), in phase 3 for its arrival report $FFFD (a newly pressed
| button skips to phase 15), and in phase 15 for $FFFD or a further press. Then the closing task
| ($01B1E4, $9000, the parent as its parent) is created with the countdown (+22) cleared; once
| that task makes +22 negative the parent stores $FFF6 into word +34 of the game-flow task that
| started the scene (its own parent) and idles for good. Each phase tests the report before it
| reads the buttons.
| Services: read_active_players_input $00A458, create_task $00126E.

        .section .at_021382,"ax"
at_021382:                                      | stage_map_latch_slots
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask: slots on
        move.l  #0x21396,(%a4)                  | stage_map_start_text_clear
        rts
|@ words 021382 1B6D D1E2 D1E3 002D 0080 D1E2 28BC 0002 1396 4E75
|@ path 021382 to exit = 76 4
|@ chosen 021382 12 : the latch and the OR of $80 in the A5-relative forms (BSET #7 has the same length and time)

at_021396:                                      | stage_map_start_text_clear
        move.b  #0xff,-0x3e27(%a5)              | screen_state: clear the text layer
        move.l  #0x213a2,(%a4)                  | stage_map_wait_text_clear, run now
|@ words 021396 1B7C 00FF C1D9 28BC 0002 13A2
|@ chosen 021396 6 : the screen_state store in its A5-relative immediate form
|@ path 021396 n to exit = 88 6
at_0213A2:                                      | stage_map_wait_text_clear
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        tst.b   -0x3e27(%a5)                    | screen_state
        beq.s   at_0213B2
        rts
        nop                                     | the word the branch steps over
at_0213B2:
        move.l  #0x213ba,(%a4)                  | scene_phase_2_handler from the next pass
        rts
|@ words 0213A2 1B7C 00FF C1D8 4A2D C1D9 6704 4E75 4E71 28BC 0002 13BA 4E75
|@ path 0213A2 n to exit = 52 4
|@ path 0213A2 t to exit = 74 5
|@ chosen 0213A2 24 : the stated steps with the early return in the game's usual shape (a test, a branch over an RTS and a no-operation word)

at_0213BA:                                      | scene_phase_2_handler (stage_map_wait_piece_ready)
        cmpi.w  #0xfffe,130(%a4)                | the CHESSMAN's ready report
at_0213C0:
        beq.w   at_0213D4
        jsr     0xa458.l                        | read_active_players_input
at_0213CA:
        andi.w  #0x00f0,%d7                     | buttons held
        bne.w   at_0213FC
        rts
at_0213D4:
        move.w  #3,128(%a4)                     | phase 3
        move.l  #0x213e2,(%a4)                  | scene_phase_3_handler
        rts
|@ words 0213BA 0C6C FFFE 0082 6700 0012 4EB9 0000 A458
|@ words 0213CA 0247 00F0 6600 002C 4E75
|@ words 0213D4 397C 0003 0080 28BC 0002 13E2 4E75
|@ path 0213C0 t to exit = 62 4
|@ path 0213C0 n to exit = 32 2
|@ path 0213BA t to exit = 78 5
|@ path 0213BA n to exit = 48 3
|@ path 0213CA n to exit = 36 3
|@ path 0213CA t to exit = 70 5
|@ chosen 0213CA 10 : the button test as ANDI.W and a word branch to the phase-15 step before the RTS

at_0213E2:                                      | scene_phase_3_handler (stage_map_wait_piece_arrival)
        cmpi.w  #0xfffd,130(%a4)                | the CHESSMAN's arrival report
        beq.w   at_021424
        jsr     0xa458.l                        | read_active_players_input
at_0213F2:
        andi.w  #0x00f0,%d6                     | buttons newly pressed
        bne.s   at_0213FC
        rts
        nop                                     | the word the branch steps over
at_0213FC:
        move.w  #15,128(%a4)                    | phase 15: skipped
        move.l  #0x2140a,(%a4)                  | await_scene_end_signal
at_021408:
        rts
|@ words 0213E2 0C6C FFFD 0082 6700 003A 4EB9 0000 A458
|@ words 0213F2 0246 00F0 6604 4E75 4E71
|@ words 0213FC 397C 000F 0080 28BC 0002 140A 4E75
|@ path 0213E2 n to exit = 48 3
|@ path 0213E2 t to exit = 86 7
|@ path 0213F2 n to exit = 32 3
|@ path 0213F2 t to exit = 70 5
|@ path 021408 to exit = 16 1
|@ chosen 0213F2 10 : the button test as ANDI.W and a branch over an RTS and a no-operation word into the phase-15 step

at_02140A:                                      | await_scene_end_signal (stage_map_master_phase_15)
        cmpi.w  #0xfffd,130(%a4)                | the CHESSMAN's arrival report
        beq.w   at_021424
        jsr     0xa458.l                        | read_active_players_input
at_02141A:
        andi.w  #0x00f0,%d6                     | buttons newly pressed
        bne.s   at_021424
        rts
        nop                                     | the word the branch steps over
at_021424:
        clr.w   22(%a4)                         | the closing task sets it when done
        lea     0x1b1e4.l,%a6                   | the closing task (spawn_scene_helper_01B2D2)
at_02142E:
        move.w  #0x9000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 02140A 0C6C FFFD 0082 6700 0012 4EB9 0000 A458
|@ words 02141A 0246 00F0 6604 4E75 4E71
|@ words 021424 426C 0016 4DF9 0001 B1E4 3E3C 9000 2C0C 4EB9 0000 126E
|@ path 02140A t to exit = 86 7
|@ path 02140A n to exit = 48 3
|@ path 02141A t to exit = 78 7
|@ path 02141A n to exit = 32 3
|@ path 02142E to exit = 32 3
|@ inside 02140E 02140A
|@ decode 02140E "ORI.L #$67000012,D2" 16
|@ path 02140E to exit = 36 2
|@ inside 02142A 021428
|@ decode 02142A "ORI.B #$E4,D1" 8
|@ path 02142A to exit = 40 4
|@ inside 021430 02142E
|@ decode 021430 "SUB.B D0,D0" 4
|@ path 021430 to exit = 28 3
|@ chosen 02141A 10 : the button test as ANDI.W and a branch over an RTS and a no-operation word into the closing
|@ chosen 021428 6 : the six-byte load of A6 as an absolute LEA (MOVEA.L # has the same words' length and time)

at_02143A:                                      | scene_closing_created (stage_map_await_fade_out)
        move.l  #0x21440,(%a4)                  | await_closing_task_end, run now
at_021440:                                      | await_closing_task_end (stage_map_master_end_wait)
        move.w  22(%a4),%d0                     | the closing task's done mark
        bmi.s   at_02144A
        rts
        nop                                     | the word the branch steps over
at_02144A:
        movea.w 10(%a4),%a3                     | the game-flow task that started the scene
        adda.l  #0x100000,%a3
        move.w  #0xfff6,34(%a3)                 | the scene is over
        move.l  #0x21460,(%a4)                  | scene_parent_idle
at_021460:                                      | scene_parent_idle (stage_map_master_idle)
        rts
|@ words 02143A 28BC 0002 1440
|@ words 021440 302C 0016 6B04 4E75 4E71 366C 000A D7FC 0010 0000 377C FFF6 0022 28BC 0002 1460 4E75
|@ path 021440 n to exit = 36 3
|@ path 021440 t to exit = 102 7
|@ path 02143A n to exit = 56 4
|@ path 02143A t to exit = 122 8
|@ path 021460 to exit = 16 1
|@ chosen 021446 4 : the early return in the game's usual shape (a branch over an RTS and a no-operation word)
|@ chosen 02143A 6 : the handler store in its immediate form
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 02144A 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
