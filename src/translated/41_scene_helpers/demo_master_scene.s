| The demonstration scene's starter and its master task (tag "DEMO MAS", priority $8000, a child
| of the calling game-flow task). The master creates the backdrop pieces and the two figures,
| opens the scene with palette fades, then publishes its states in +128 (1 opening wait, 2 the
| figures walk in, 3 the caption, 4 the closing wait, 15 leaving) and waits for the figures'
| replies in +130 ($FFFE walked in, $FFFD caption done). A button of a player in play ends the
| scene in states 1, 2 and 4 through the exit block at $021F2C; in state 3 it only asks the
| talking figure to hurry (scene_skip_request := $FFFE). When the closing task clears the way
| (+22 non-zero) the master stores $FFF6 into word +34 of its owner and idles.
| Services: load_palette_set $00FB44, create_task $00126E, claim_palette_slot $072EFE,
| register_scene_fade $02322C, start_palette_sequence $072EBE, read_active_players_input
| $00A458, queue_sound_command $075302; the closing task's first handler is $01B1E4.

        .macro  create handler, prio, here
        lea     \handler-(\here+2)(%pc),%a6
        nop                                     | the game's creation steps have this word
        move.w  #\prio,%d7
        .endm

        .section .at_021CDA,"ax"
at_021CDA:                                      | start_scene_021d36
        move.w  -0x29da(%a5),%d0                | stage_number
        cmpi.w  #15,%d0
        bne.w   at_021CE8
        moveq   #5,%d0                          | stage 15 takes the palettes of stage 5
at_021CE8:
        addi.w  #0x10,%d0
        move.w  %d0,-0x2968(%a5)                | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
|@ chosen 021CDA 28 : the stated steps in the game's usual forms (A5-relative globals, an immediate compare and a word branch, MOVEQ for the whole-register 5, ADDI.W for the $10), the forms whose lengths put the return point at $021CF6
at_021CF6:
        create  0x21d36, 0x8000, 0x021CF6       | demo_master_task
        move.l  %a4,%d6                         | the caller is the parent
at_021D02:
        jsr     0x126e.l                        | create_task, not tested
|@ chosen 021CFA 2 : the no-effect word of the creation step, as the one at $020374 (which an entry inside it fixes) has it
|@ path 021CF6 to exit = 44 5
|@ path 021D02 to exit = 20 1
at_021D08:
        move.w  -0x29da(%a5),%d0                | stage_number
        cmpi.w  #5,-0x29d6(%a5)                 | flow_progress
at_021D12:
        bne.w   at_021D1A
        move.w  #14,%d0
at_021D1A:
        move.w  %d0,-0x2964(%a5)                | scene_second_index
        move.w  -0x29e4(%a5),%d0                | side_fighter_index_1
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides
        beq.w   at_021D30
        move.w  -0x29e2(%a5),%d0                | side_fighter_index_2
at_021D30:
        move.w  %d0,-0x2966(%a5)                | scene_fighter_index
        rts
|@ inside 021D24 021D22
|@ words 021D22 0C6D 0001 C1D6
|@ decode 021D24 "ORI.B #$D6,D1"
|@ chosen 021D08 46 : the stated steps in the game's usual forms (A5-relative globals, CMPI.W on the globals, word branches, MOVE.W #14,D0), the forms whose lengths put the branch at $021D12, the compare of match_player_sides around $021D24 and the first handler at $021D36

at_021D36:                                      | demo_master_task
        move.l  #0x44454d4f,24(%a4)             | tag "DEMO
        move.l  #0x204d4153,28(%a4)             |  MAS"
        clr.b   -0x2e1b(%a5)                    | display_list_enable
        clr.b   -0x2e1d(%a5)                    | display_slot_mask_latched
        move.l  #0x21d56,(%a4)                  | demo_master_setup_handler, next turn
        rts
|@ chosen 021D36 32 : two long immediate stores for the tag, CLR.B of the two A5-relative bytes and the MOVE.L #,(A4) handler store, the forms that reach $021D56

| Creates the scene's pieces (no parent) and its two figures (the master as parent), claims the
| palette slot of key $7D, registers the fade record at +160 and asks for the screen change.
| Also called demo_master_cast.
at_021D56:                                      | demo_master_setup_handler
        create  0x22da2, 0x9ff1, 0x021D56       | scene_piece_constructor_e
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task, not tested
at_021D68:
        create  0x22dc4, 0x9ff2, 0x021D68       | scene_piece_constructor_f
        moveq   #0,%d6
        jsr     0x126e.l
at_021D7A:
        create  0x22de6, 0x9ff3, 0x021D7A       | scene_piece_constructor_g
        moveq   #0,%d6
        jsr     0x126e.l
|@ chosen 021D56 36 : the game's creation steps (PC-relative A6, the no-effect word, MOVE.W #,D7, MOVEQ #0,D6, an absolute long call), as the stated block at $021D8C
|@ path 021D56 to exit = 44 5
|@ path 021D68 to exit = 44 5
|@ path 021D7A to exit = 44 5
|@ words 021D86 4EB9 0000 126E
at_021D8C:
        create  0x22e08, 0x9ff4, 0x021D8C       | scene_piece_constructor_h
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l                        | create_task, not tested
at_021D9E:
        create  0x22c3e, 0x8310, 0x021D9E       | stage_action_piece
        moveq   #0,%d6
        jsr     0x126e.l
at_021DB0:
        create  0x22c90, 0x8320, 0x021DB0       | progress_action_piece
        moveq   #0,%d6
        jsr     0x126e.l
at_021DC2:
        create  0x21f86, 0x8110, 0x021DC2       | demo_character_1_task "DEMOCHR1"
        move.l  %a4,%d6                         | the master is the parent
        jsr     0x126e.l
at_021DD4:
        create  0x2255a, 0x8120, 0x021DD4       | demo_character_2_task "DEMOCHR2"
        move.l  %a4,%d6
        jsr     0x126e.l
|@ path 021D8C to exit = 44 5
|@ path 021D9E to exit = 44 5
|@ path 021DB0 to exit = 44 5
|@ path 021DC2 to exit = 44 5
|@ path 021DD4 to exit = 44 5
|@ chosen 021D90 2 : NOP as the creation step's word of 4 cycles without effect
|@ chosen 021DA2 2 : NOP as the creation step's word of 4 cycles without effect
|@ chosen 021DB4 2 : NOP as the creation step's word of 4 cycles without effect
|@ chosen 021DC6 2 : NOP as the creation step's word of 4 cycles without effect
|@ chosen 021DD8 2 : NOP as the creation step's word of 4 cycles without effect
at_021DE6:
        move.w  #0x7d,%d1                       | palette key $7D
        move.w  #0xe,%d2                        | slot word +0 := $000E
        jsr     0x72efe.l                       | claim_palette_slot, not tested
|@ path 021DE6 to exit = 36 3
at_021DF4:
        lea     160(%a4),%a6                    | demo_fade_record
        jsr     0x2322c.l                       | register_scene_fade
|@ path 021DF4 to exit = 28 2
at_021DFE:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
at_021E0A:
        move.w  #0,128(%a4)                     | demo_state
        clr.w   -0x295a(%a5)                    | scene_skip_request
        move.l  #0x21e1c,(%a4)                  | demo_master_latch_slots, next turn
        rts
|@ cycles 021DFE 16
|@ cycles 021E04 16
|@ cycles 021E0A 16
|@ cycles 021E10 16
|@ cycles 021E14 20
|@ cycles 021E1A 16
|@ path 021DFE to exit = 100 6
|@ path 021E0A to exit = 68 4
|@ words 021E0A 397C 0000 0080
| Entries inside instructions: $021D88 takes the address of the third creation's call as
| ORI.B #$6E,D0 and runs on from $021D8C; $021E0C takes the clearing's immediate and offset as
| ORI.B #$80,D0 and runs on from $021E10 (demo_state is not cleared).
|@ inside 021D88 021D86
|@ decode 021D88 "ORI.B #$6E,D0"
|@ cycles 021D88 8
|@ path 021D88 to exit = 52 6
|@ inside 021E0C 021E0A
|@ decode 021E0C "ORI.B #$80,D0"
|@ cycles 021E0C 8
|@ path 021E0C to exit = 60 4

at_021E1C:                                      | demo_master_latch_slots (also demo_master_open_handler)
        move.b  -0x2e1c(%a5),-0x2e1b(%a5)       | display_list_enable := raster_slot_mask
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask bit 7
        move.l  #0x21e36,(%a4)                  | demo_master_start_fades, next turn
        rts
|@ chosen 021E1C 26 : memory-to-memory byte moves between the A5-relative globals, ORI.B for bit 7 and the MOVE.L #,(A4) handler store, the forms that reach $021E36

at_021E36:                                      | demo_master_start_fades (also demo_master_fade_in)
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #1,128(%a4)                     | demo_state 1
        move.w  #0x7d,%d0
        move.w  #0xb45,%d2
        move.w  #4,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_021E54:
        lea     160(%a4),%a6                    | the fade record's pairs
at_021E58:
        move.w  (%a6)+,%d0                      | palette key, or the end word
        bmi.w   at_021E6C
        move.w  (%a6)+,%d2                      | target palette
        moveq   #4,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_021E68:
        bra.w   at_021E58
at_021E6C:
        move.w  #30,22(%a4)                     | countdown: 31 tests
        move.l  #0x21e78,(%a4)                  | demo_master_opening_wait, run now
|@ chosen 021E36 54 : a byte immediate to screen_state, MOVE.W #,d16(A4) for the state, word immediates for D0, D2 and D1, an absolute long call, LEA d16(A4), postincrement reads, BMI.W and BRA.W, MOVEQ for the whole-register 4, the stores of the countdown and the handler, the forms whose lengths put the return points at $021E54 and $021E68, the loop head at $021E58 and the next handler at $021E78
at_021E78:                                      | demo_master_opening_wait (also demo_master_wait_input)
        jsr     0xa458.l                        | read_active_players_input
at_021E7E:
        andi.w  #0xf0,%d6                       | buttons A-D newly pressed
        bne.w   at_021F2C                       | the exit block
        subq.w  #1,22(%a4)                      | countdown
        bcs.w   at_021E90
        rts
at_021E90:
        move.l  #0x21e98,(%a4)                  | demo_master_cue_handler, next turn
        rts
|@ chosen 021E78 32 : an absolute long call, ANDI.W for the mask, word branches, SUBQ.W on d16(A4) and the MOVE.L #,(A4) handler store, as the closing wait at $021F1A has them; the forms that reach $021E98

at_021E98:                                      | demo_master_cue_handler
        move.w  #2,128(%a4)                     | demo_state 2: the figures walk in
        move.l  #0xfffe0000,-0x75d0(%a5)        | $100A30 := -2.0
        move.l  #0x21eac,(%a4)                  | demo_master_wait_walk_handler, run now
at_021EAC:                                      | demo_master_wait_walk_handler
        jsr     0xa458.l                        | read_active_players_input
at_021EB2:
        andi.w  #0xf0,%d6
        bne.w   at_021F2C                       | the exit block
        cmpi.w  #0xfffe,130(%a4)                | demo_reply: walked in
        .word   0x6704                          | beq.s $021EC6, over the RTS and the skipped word
at_021EC2:
        rts
| $021EC4 holds the skipped word, which no path runs.
|@ decode 021EC0 "BEQ.S $021EC6"
|@ path 021E98 to exit = 80 4
|@ path 021EAC to exit = 20 1
|@ path 021EB2 t to exit = 126 10
|@ path 021EB2 n t to exit = 82 6
|@ path 021EB2 n n to exit = 60 5
|@ path 021EC2 to exit = 16 1

        .section .at_021EC6,"ax"
at_021EC6:
        move.l  #0x21ece,(%a4)                  | demo_master_second_phase_handler, next turn
        rts
at_021ECE:                                      | demo_master_second_phase_handler
        move.w  #3,128(%a4)                     | demo_state 3: the caption
        move.l  #0x21eda,(%a4)                  | demo_master_wait_done_handler, run now
at_021EDA:                                      | demo_master_wait_done_handler
        jsr     0xa458.l                        | read_active_players_input
at_021EE0:
        andi.w  #0xf0,%d6
        beq.w   at_021EEE
        move.w  #0xfffe,-0x295a(%a5)            | scene_skip_request: hurry the caption
at_021EEE:
        cmpi.w  #0xfffd,130(%a4)                | demo_reply: caption done
        .word   0x6704                          | beq.s $021EFA, over the RTS and the skipped word
at_021EF6:
        rts
| $021EF8 holds the skipped word, which no path runs.
|@ decode 021EF4 "BEQ.S $021EFA"
|@ path 021ECE to exit = 56 3
|@ path 021EDA to exit = 20 1
|@ path 021EE0 t t to exit = 96 7
|@ path 021EE0 t n to exit = 58 5
|@ path 021EE0 n t to exit = 114 8
|@ path 021EE0 n n to exit = 76 6

        .section .at_021EFA,"ax"
at_021EFA:
        move.w  #90,22(%a4)                     | countdown of state 4
        move.l  #0x21f08,(%a4)                  | demo_master_closing_handler, next turn
        rts
at_021F08:                                      | demo_master_closing_handler
        move.w  #4,128(%a4)                     | demo_state 4
        move.l  #0x21f14,(%a4)                  | demo_master_closing_wait_handler, run now
at_021F14:                                      | demo_master_closing_wait_handler
        jsr     0xa458.l                        | read_active_players_input
at_021F1A:
        andi.w  #0xf0,%d6
        bne.w   at_021F2C
        subq.w  #1,22(%a4)                      | countdown
        bcs.w   at_021F2C
        rts
at_021F2C:                                      | the exit block
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #15,128(%a4)                    | demo_state 15: leaving
        move.w  #0xffff,-0x295a(%a5)            | scene_skip_request: abort
        clr.w   22(%a4)                         | the closing task sets it at its end
        lea     0x1b1e4.l,%a6                   | spawn_scene_helper_01B2D2, the closing task
        move.w  #0x9000,%d7
        move.l  %a4,%d6                         | the master is its parent
        jsr     0x126e.l                        | create_task, not tested
at_021F54:
        move.w  #0xa60,%d0
        jsr     0x75302.l                       | queue_sound_command
at_021F5E:
        move.l  #0x21f64,(%a4)                  | demo_master_end_wait_handler, run now
at_021F64:                                      | demo_master_end_wait_handler
        tst.w   22(%a4)
        bne.s   at_021F6C
        rts
|@ path 021F08 to exit = 56 3
|@ path 021F14 to exit = 20 1
|@ path 021F1A t to exit = 126 10
|@ path 021F1A n n to exit = 64 5
|@ path 021F1A n t to exit = 154 12
|@ path 021F54 to exit = 28 2
|@ path 021F5E n to exit = 56 4
|@ path 021F64 n to exit = 36 3
|@ chosen 021F42 6 : the closing task's address loaded by an absolute LEA (MOVEA.L # has the same length and time)
at_021F6C:
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        move.w  #0xfff6,34(%a3)                 | the scene is over
        move.l  #0x21f84,(%a4)                  | demo_master_idle_handler
        rts
at_021F84:                                      | demo_master_idle_handler
        rts
|@ path 021F5E t to exit = 122 8
|@ path 021F64 t to exit = 102 7
|@ path 021F84 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 021E00 1 ignored : the unused high byte of the byte immediate word
|@ chosen 021E06 1 ignored : the unused high byte of the byte immediate word
|@ chosen 021F2E 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 021F6C 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
