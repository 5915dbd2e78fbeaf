| The master of scene set 34, its opening (created by start_scene_sets_32_34 with priority
| $8000): the palette set, four backdrop pieces, slots for $76, $77, $7A and $7B and the screen
| change; after 61 turns the fighter of the side in play and the figures A, B and C; the raster
| latch (bit 0 of the slot mask only); the fade-in (sequence 7 on $76 and $7B, a colour cycle on
| $77, sound $36); the title hold of 181 steps, in which a first button opens a window of 11
| turns and a second one inside it ends the scene at once ($1056B0 := $FFFF, then the hand-back).
| The hand-back's bytes from $025684 are the set-34 master's later code, placed here as the
| window's early end runs them.
| Globals (from A5 = $108000): screen_state $1041D9, screen_state_request $1041D8,
| match_player_sides $1041D6, side_fighter_index_1/2 $10561C/$10561E, fighter_flags_init_1/2
| $105624/$105625, scene_fighter_index $10569A, scene_fighter_flags $10569E, display_slot_mask
| $1051E2, display_slot_mask_latched $1051E3, $1056B0.
| Services: load_palette_set $00FB44, create_task $00126E, claim_palette_slot $072EFE,
| start_palette_sequence $072EBE, start_palette_cycle $072EDE, queue_sound_command $075302,
| poll_scene_buttons $0258C8; first handlers $022D1A, $022D3C, $022D5E, $022D80, $0256D4,
| $0256F6, $025728, $01B1B0.

        .section .at_0252B6,"ax"
at_0252B6:                                      | set34_master_start
        jsr     0xfb44.l                        | load_palette_set
at_0252BC:                                      | set34_master_setup
        lea     0x22d1a-0x252be(%pc),%a6        | scene_piece_constructor_a
        nop
        move.w  #0x9ff1,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task, not tested
at_0252CE:
        lea     0x22d3c-0x252d0(%pc),%a6        | scene_piece_constructor_b
        nop
        move.w  #0x9ff2,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task, not tested
at_0252E0:
        lea     0x22d5e-0x252e2(%pc),%a6        | scene_piece_constructor_c
        nop
        move.w  #0x9ff3,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task, not tested
at_0252F2:
        lea     0x22d80-0x252f4(%pc),%a6        | scene_piece_constructor_d
        nop
        move.w  #0x9ff4,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task, not tested
at_025304:
        move.w  #0x76,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_025312:
        move.w  #0x77,%d1
        move.w  #0xb23,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_025320:
        move.w  #0x7a,%d1
        move.w  #0xb2c,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02532E:
        move.w  #0x7b,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02533C:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.w  #0,128(%a4)                     | phase 0
        move.w  #60,22(%a4)                     | 61 turns to the cast
        move.l  #0x2535c,(%a4)                  | set34_master_cast, next turn
        rts
at_02535C:                                      | set34_master_cast
        subq.w  #1,22(%a4)
        bcs.w   cast_now
        rts
cast_now:
        move.w  -0x29e4(%a5),%d0                | side_fighter_index_1
        move.b  -0x29dc(%a5),%d1                | fighter_flags_init_1
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides
        beq.w   side_chosen
        move.w  -0x29e2(%a5),%d0                | side_fighter_index_2
        move.b  -0x29db(%a5),%d1                | fighter_flags_init_2
side_chosen:
        move.w  %d0,-0x2966(%a5)                | scene_fighter_index
        move.b  %d1,-0x2962(%a5)                | scene_fighter_flags
        lea     0x256d4-0x2538a(%pc),%a6        | figure A
        nop
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_02539A:
        lea     0x256f6-0x2539c(%pc),%a6        | figure B
        nop
        move.w  #0x9011,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_0253AC:
        lea     0x25728-0x253ae(%pc),%a6        | figure C
        nop
        move.w  #0x9020,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_0253BE:
        move.l  #0x253c6,(%a4)                  | set34_master_latch_display_slots, next turn
        rts
at_0253C6:                                      | set34_master_latch_display_slots
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        andi.b  #1,-0x2e1d(%a5)                 | bit 0 only
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x253e0,(%a4)                  | set34_master_fade_in, next turn
        rts
at_0253E0:                                      | set34_master_fade_in
        move.w  #1,128(%a4)                     | phase 1
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0x76,%d0
        move.w  #0xb22,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0253FE:
        move.w  #0x7b,%d0
        move.w  #0xb30,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l
at_025410:
        move.w  #0x77,%d0
        move.w  #12,%d2
        move.w  #2,%d1
        jsr     0x72ede.l                       | start_palette_cycle
at_025422:
        move.w  #0x36,%d0
        jsr     0x75302.l                       | queue_sound_command
at_02542C:
        move.w  #180,22(%a4)                    | the title hold: 181 steps
        clr.w   200(%a4)                        | the second-press window
        move.l  #0x2543c,(%a4)                  | set34_master_title_wait, run now
at_02543C:                                      | set34_master_title_wait
        jsr     0x258c8-0x2543e(%pc)            | poll_scene_buttons
at_025440:
        beq.w   hold_step
        move.w  #10,200(%a4)                    | a first press opens the window
        move.l  #0x25454,(%a4)                  | set34_master_second_press_window
        bra.w   hold_step
at_025454:                                      | set34_master_second_press_window
        jsr     0x258c8-0x25456(%pc)
at_025458:
        .word   0x6600, 0x25684-0x2545a         | bne.w $025684: a second press ends the scene
        subq.w  #1,200(%a4)                     | the window
        bcc.w   hold_step
        move.l  #0x2543c,(%a4)                  | back to the title hold
hold_step:
        subq.w  #1,22(%a4)                      | the title hold
        bcs.w   hold_over
        rts
hold_over:
        move.l  #0x2547c,(%a4)                  | set34_master_begin_story, next turn
        rts

        .section .at_025684,"ax"
        move.w  #0xffff,-0x2950(%a5)            | $1056B0: the scene was skipped
at_02568A:                                      | set34_master_hand_back
        move.w  #7,128(%a4)                     | phase 7
        move.b  #7,-0x3e27(%a5)                 | screen_state
        clr.w   22(%a4)                         | the end helper sets it at its end
        lea     0x1b1b0.l,%a6                   | the end helper
        move.w  #0x9000,%d7
        move.l  %a4,%d6                         | the master is its parent
        jsr     0x126e.l                        | create_task, not tested
|@ words 0252BC 4DFA DA5C 4E71 3E3C 9FF1 7C00 4EB9 0000 126E
|@ words 0252CE 4DFA DA6C 4E71 3E3C 9FF2 7C00 4EB9 0000 126E
|@ words 0252E0 4DFA DA7C 4E71 3E3C 9FF3 7C00 4EB9 0000 126E
|@ words 0252F2 4DFA DA8C 4E71 3E3C 9FF4 7C00 4EB9 0000 126E
|@ words 025304 323C 0076 343C 000E 4EB9 0007 2EFE
|@ words 025312 323C 0077 343C 0B23 4EB9 0007 2EFE
|@ words 025320 323C 007A 343C 0B2C 4EB9 0007 2EFE
|@ words 02532E 323C 007B 343C 000E 4EB9 0007 2EFE
|@ words 025388 4DFA 034A 4E71 3E3C 9010 2C0C 4EB9 0000 126E
|@ words 02539A 4DFA 035A 4E71 3E3C 9011 2C0C 4EB9 0000 126E
|@ words 0253AC 4DFA 037A 4E71 3E3C 9020 2C0C 4EB9 0000 126E
|@ words 02533C 1B7C 00FB C1D9 1B7C 00FF C1D8 397C 0000 0080 397C 003C 0016 28BC 0002 535C 4E75
|@ words 02535C 536C 0016 6500 0004 4E75 302D D61C 122D D624 0C6D 0001 C1D6 6700 000A 302D D61E 122D D625
|@ words 025380 3B40 D69A 1B41 D69E
|@ words 0253BE 28BC 0002 53C6 4E75 1B6D D1E2 D1E3 022D 0001 D1E3 002D 0080 D1E2 28BC 0002 53E0 4E75
|@ words 0253E0 397C 0001 0080 1B7C 0007 C1D9 303C 0076 343C 0B22 323C 0007 4EB9 0007 2EBE
|@ words 0253FE 303C 007B 343C 0B30 323C 0007 4EB9 0007 2EBE 303C 0077 343C 000C 323C 0002 4EB9 0007 2EDE
|@ words 025422 303C 0036 4EB9 0007 5302 397C 00B4 0016 426C 00C8 28BC 0002 543C 4EBA 048A
|@ words 025440 6700 0028 397C 000A 00C8 28BC 0002 5454 6000 0018 4EBA 0472
|@ words 025458 6600 022A 536C 00C8 6400 0008 28BC 0002 543C 536C 0016 6500 0004 4E75 28BC 0002 547C 4E75
|@ words 025684 3B7C FFFF D6B0 397C 0007 0080 1B7C 0007 C1D9 426C 0016 4DF9 0001 B1B0 3E3C 9000 2C0C 4EB9 0000 126E
|@ inside 025300 0252FE
|@ decode 025300 "ORI.B #$6E,D0"
|@ inside 02536C 02536A
|@ decode 02536C "ADD.B -(A4),D3"
|@ inside 025412 025410
|@ decode 025412 "ORI.W #$343C,$C(A7,D0.W)"
|@ chosen 0252BC 72 : the four creation steps (PC-relative A6, a NOP, MOVE.W # into D7, MOVEQ #0 into D6), which place the return points 18 bytes apart
|@ chosen 025304 8 : word immediates to D1 and D2
|@ chosen 025312 8 : word immediates to D1 and D2
|@ chosen 025320 8 : word immediates to D1 and D2
|@ chosen 02532E 8 : word immediates to D1 and D2
|@ chosen 02533C 32 : byte immediates to the A5-relative globals, MOVE.W #,d16(A4) for the phase and the countdown, the handler store, RTS
|@ chosen 02535C 16 : SUBQ.W on d16(A4), BCS.W over the RTS, the opcode of the index load (its offset is fixed by the word taken as ADD.B)
|@ chosen 02536E 26 : CMPI.W and BEQ.W over side 2's loads, word and byte moves between the A5-relative globals
|@ chosen 025388 36 : the three creation steps (PC-relative A6, a NOP, MOVE.W # into D7, MOVE.L A4,D6)
|@ chosen 0253BE 34 : the handler stores and RTS, a memory-to-memory byte move, ANDI.B of bit 0, ORI.B of bit 7
|@ chosen 0253E0 24 : MOVE.W #,d16(A4) for the phase, a byte immediate to screen_state, word immediates to D0, D2 and D1
|@ chosen 0253FE 12 : word immediates to D0, D2 and D1
|@ chosen 025410 2 : the opcode of the key's load (its immediate and what follows are fixed by the words taken as ORI.W)
|@ chosen 025418 4 : a word immediate to D1
|@ chosen 025422 4 : MOVE.W # for the sound
|@ chosen 02542C 16 : MOVE.W #,d16(A4) for the countdown, CLR.W of the window, the handler store
|@ chosen 025440 20 : BEQ.W to the hold step, MOVE.W #,d16(A4) for the window, the handler store, BRA.W to the hold step
|@ chosen 025458 36 : BNE.W to the $1056B0 store before the hand-back, SUBQ.W and BCC.W for the window, the handler stores, SUBQ.W and BCS.W over the RTS for the hold: the forms whose lengths fill $025458-$02547C
|@ chosen 025684 40 : MOVE.W #,d16(A5) for $1056B0 and the hand-back's steps in the game's usual forms (the absolute long LEA, the end helper lying beyond a PC-relative reach), whose lengths put the return point at $0256AC
