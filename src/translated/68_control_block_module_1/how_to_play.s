| The how-to-play demonstration's set-up and its controller task "HOW2PLAY": the palette set,
| the four fixed blocks started at their set-up handlers, the presentation tasks, the wait for
| the text layer, then one script step per side every frame until a button of a player in play
| or the end of either script, which the task reports to its parent through the word +34.
| Task block: handler +0, parent +10, pending_handler +12, tag +24, demo_script_1 +128,
| demo_script_2 +136, demo_marker +144.
| Globals (A5 = $108000): palette_set_number $105698, $10561C, $10561E, match_player_sides
| $1041D6, $104198, flow_selector $10562C, display_slot_mask $1051E2 and its latched copy
| $1051E3, scene_phase $10567A, screen_state_request $1041D8, screen_state $1041D9,
| active_player_bits $100027, the players' input bytes $10419F and $1041A3.
| Services: load_palette_set $00FB44, create_task $00126E.

        .macro  create_child handler, priority
        lea     \handler\().l,%a6
        move.w  #\priority,%d7
        move.l  %a4,%d6                         | the parent
        jsr     0x126e.l                        | create_task
        .endm

        .macro  start_fixed_block block, handler
        move.l  #\handler,(\block+12).l        | pending_handler
        bset    #7,(\block+12).l
        .endm

        .section .at_0598C6,"ax"
at_0598C6:                                      | how_to_play_setup
        move.w  #11,-0x2968(%a5)                | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
at_0598D2:
        create_child 0x598e6, 0x8000
at_0598E4:
        rts

at_0598E6:                                      | how_to_play_task
        move.l  #0x484f5732,24(%a4)             | "HOW2"
        move.l  #0x504c4159,28(%a4)             | "PLAY"
        move.w  #1,-0x29e4(%a5)                 | $10561C
        move.w  #10,-0x29e2(%a5)                | $10561E
        move.w  #5,-0x3e2a(%a5)                 | match_player_sides
        move.b  #0xff,-0x3e68(%a5)              | $104198
        move.w  #2,-0x29d4(%a5)                 | flow_selector
        start_fixed_block 0x100400, 0x30cda   | player_object_1
        start_fixed_block 0x100500, 0x30d48   | player_object_2
        start_fixed_block 0x100600, 0x31096   | player_slot_block_3
        start_fixed_block 0x100700, 0x310e4   | player_slot_block_4
        create_child 0x59e14, 0x8010            | the indicator
at_05996E:
        create_child 0x5a032, 0x8020            | pad picture A
at_059980:
        create_child 0x5a0ba, 0x8030            | pad picture B
at_059992:
        create_child 0x5a14a, 0x8040            | pad picture C
at_0599A4:
        create_child 0x5a1d2, 0x8050            | pad picture D
at_0599B6:
        create_child 0x5a2b0, 0x8100            | the static picture
at_0599C8:
        clr.l   128(%a4)                        | demo_script_1
        clr.l   132(%a4)
        clr.l   136(%a4)                        | demo_script_2
        clr.l   140(%a4)
        clr.l   144(%a4)                        | demo_marker
        move.l  #0x599e4,(%a4)
        rts

at_0599E4:                                      | how_to_play_latch_step
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask into its latched copy
        bset    #7,-0x2e1e(%a5)
        move.b  #0x22,-0x2986(%a5)              | scene_phase
        move.l  #0x599fe,(%a4)
        rts

at_0599FE:                                      | how_to_play_wait_screen
        st      0x1041d8.l                      | screen_state_request
        tst.b   0x1041d9.l                      | screen_state
        bne.w   at_059A2C
        create_child 0x5a2ec, 0x8060            | the frame box
at_059A20:
        move.b  #0x33,-0x2986(%a5)              | scene_phase
        move.l  #0x59a2e,(%a4)
at_059A2C:
        rts

at_059A2E:                                      | how_to_play_phase_step
        move.b  #0x44,-0x2986(%a5)              | scene_phase
        move.l  #0x59a42,(%a4)
        rts

        .section .at_059A42,"ax"
at_059A42:                                      | how_to_play_frame
        bsr.w   at_059AB4                       | read_active_buttons
at_059A46:
        bne.s   at_059A76
        .word   0x41fa, (0x59c6c-0x59a4a)&0xffff | lea side 1's script(pc),a0
        lea     0x100400.l,%a1                  | player_object_1
        lea     128(%a4),%a2                    | demo_script_1
        .word   0x6100, (0x59ad8-0x59a58)&0xffff | bsr.w demo_script_step
at_059A5A:
        cmpi.b  #0xff,%d0
        beq.s   at_059A76
        .word   0x41fa, (0x59d20-0x59a62)&0xffff | lea side 2's script(pc),a0
        lea     0x100500.l,%a1                  | player_object_2
        addq.l  #8,%a2                          | demo_script_2
        .word   0x6100, (0x59ad8-0x59a6e)&0xffff | bsr.w demo_script_step
at_059A70:
        cmpi.b  #0xff,%d0
        bne.s   at_059AB2
at_059A76:                                      | the end of the demonstration
        lea     0x100400.l,%a1
        lea     128(%a4),%a2
        .word   0x6100, (0x59c5e-0x59a82)&0xffff | bsr.w end_demo_script
at_059A84:
        lea     0x100500.l,%a1
        addq.l  #8,%a2
        .word   0x6100, (0x59c5e-0x59a8e)&0xffff | bsr.w end_demo_script
at_059A90:
        move.w  #1,-0x29d4(%a5)                 | flow_selector
        clr.w   -0x29e4(%a5)                    | $10561C
        clr.w   -0x29e2(%a5)                    | $10561E
        clr.b   -0x2986(%a5)                    | scene_phase
        movea.w 10(%a4),%a3                     | parent
        adda.l  #0x100000,%a3
        move.w  #0xfffa,34(%a3)                 | flow_word
at_059AB2:
        rts

at_059AB4:                                      | read_active_buttons
        moveq   #0,%d0
        btst    #0,-0x7fd9(%a5)                 | active_player_bits: player 1
        beq.s   1f
        move.b  0x10419f.l,%d0
1:      btst    #1,-0x7fd9(%a5)                 | player 2
        beq.s   2f
        or.b    0x1041a3.l,%d0
2:      andi.b  #0xf0,%d0                       | the buttons
        rts
at_059AD8:

| Bytes that nothing fixes: the forms chosen for the described steps.
|@ chosen 0598D2 12 : the forms of the described steps
|@ chosen 0598E6 132 : the forms of the described steps
|@ chosen 05996E 12 : the forms of the described steps
|@ chosen 059980 12 : the forms of the described steps
|@ chosen 059992 12 : the forms of the described steps
|@ chosen 0599A4 12 : the forms of the described steps
|@ chosen 0599B6 12 : the forms of the described steps
|@ chosen 0599EA 4 : the forms of the described steps
|@ chosen 0599FE 32 : the forms of the described steps
|@ chosen 059A2E 14 : the forms of the described steps
|@ chosen 059A42 2 : the forms of the described steps
|@ chosen 059A46 18 : the forms of the described steps
|@ chosen 059A5A 20 : the forms of the described steps
|@ chosen 059A70 18 : the forms of the described steps
|@ chosen 059A84 10 : the forms of the described steps
|@ chosen 059AA2 10 : the forms of the described steps
|@ chosen 059AB4 34 : the forms of the described steps

|@ chosen 0599F2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 059A22 1 ignored : the unused high byte of the byte immediate word
