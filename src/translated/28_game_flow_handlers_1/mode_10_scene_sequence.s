| The scenes between the stage choice and the mode-11 set-up: scene set 8 for a deciding
| fighter type of 11 and up (or when $107FC1 asks for it), else the scene of 021D36, with the
| scene sets 32-34 first from progress 12 on when the progress changed since the last time.
| Each scene start installs a wait handler that runs at once and then every pass.

        .section .at_00C59A,"ax"
at_00C59A:                                      | enter_mode_10_scenes
        clr.w   34(%a4)
        move.w  -0x29e4(%a5),%d7                | side_1_fighter_type
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides
        beq.w   at_00C5B0
        move.w  -0x29e2(%a5),%d7                | side_2_fighter_type
at_00C5B0:
        cmpi.w  #11,%d7
        bge.w   at_00C6C2
at_00C5B8:
        tst.b   -0x3f(%a5)                      | $107FC1
        bne.w   at_00C6C2
        cmpi.w  #12,-0x29d6(%a5)                | flow_progress
        beq.w   at_00C60E
        bgt.w   at_00C670
at_00C5CE:
        jsr     0x21cda.l                       | start_scene_021D36
at_00C5D4:
        clr.w   34(%a4)
        move.l  #0x0000c5de,(%a4)               | game-flow handler: wait A
at_00C5DE:                                      | wait A
        cmpi.w  #132,32(%a4)
        beq.w   0xdca4                          | the shared closing steps of game mode 17
        cmpi.w  #-10,34(%a4)
        beq.s   at_00C5F4
        rts
        nop
at_00C5F4:
        jsr     0x1b6e(%pc)                     | reset_raster_effects ($00E164)
at_00C5F8:
        move.w  #0x8000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00C606:
        move.l  #0x0000c6fa,(%a4)               | game-flow handler: the mode-11 set-up
        rts
at_00C60E:                                      | progress 12
        move.w  -0x48(%a5),%d0                  | $107FB8: the progress of the last decision
        move.w  -0x29d6(%a5),-0x48(%a5)
        cmp.w   -0x29d6(%a5),%d0
        beq.w   at_00C642
        jsr     0x240e0.l                       | start_scene_sets_32_34
at_00C626:
        move.l  #0x0000c62c,(%a4)               | game-flow handler: wait B
at_00C62C:                                      | wait B
        cmpi.w  #132,32(%a4)
        beq.w   0xdca4
        cmpi.w  #-10,34(%a4)
        beq.s   at_00C642
        rts
        nop
at_00C642:
        move.b  #251,-0x3e27(%a5)               | screen_state
        move.b  #255,-0x3e28(%a5)               | screen_state_request
        clr.w   34(%a4)
        jsr     0x1b10(%pc)                     | reset_raster_effects ($00E164)
at_00C656:
        jsr     0x1b92(%pc)                     | fade_to_base_palettes ($00E1EA)
at_00C65A:
        move.w  #0x8000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l
at_00C668:
        move.l  #0x0000c5ce,(%a4)               | game-flow handler: the scene of 021D36
        rts
at_00C670:                                      | progress above 12
        move.w  -0x48(%a5),%d0
        move.w  -0x29d6(%a5),-0x48(%a5)
        cmp.w   -0x29d6(%a5),%d0
        beq.w   at_00C6A4
        jsr     0x240e0.l                       | start_scene_sets_32_34
at_00C688:
        move.l  #0x0000c68e,(%a4)               | game-flow handler: wait C
at_00C68E:                                      | wait C
        cmpi.w  #132,32(%a4)
        beq.w   0xdca4
        cmpi.w  #-10,34(%a4)
        beq.s   at_00C6A4
        rts
        nop
at_00C6A4:
        jsr     0x1abe(%pc)                     | reset_raster_effects ($00E164)
at_00C6A8:
        jsr     0x1b40(%pc)                     | fade_to_base_palettes ($00E1EA)
at_00C6AC:
        move.w  #0x8000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l
at_00C6BA:
        move.l  #0x0000c750,(%a4)               | game-flow handler: the later mode-11 set-up
        rts
at_00C6C2:                                      | scene set 8
        move.w  #10,-0x3e30(%a5)                | game_mode
        jsr     0x207e8.l                       | start_scene_set_8
at_00C6CE:
        move.l  #0x0000c6d4,(%a4)               | game-flow handler: wait D
at_00C6D4:                                      | wait D: no end request
        cmpi.w  #-10,34(%a4)
        beq.s   at_00C6E0
        rts
        nop
at_00C6E0:
        jsr     0x1a82(%pc)                     | reset_raster_effects ($00E164)
at_00C6E4:
        move.w  #0x8000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l
at_00C6F2:
        move.l  #0x0000c6fa,(%a4)               | game-flow handler: the mode-11 set-up
        rts
|@ decode 00C59A "CLR.W $22(A4)" 16
|@ decode 00C5A2 "CMPI.W #$0001,-$3E2A(A5)" 16
|@ decode 00C5B4 "BGE.W $00C6C2"
|@ decode 00C5B8 "TST.B -$3F(A5)" 12
|@ decode 00C5CA "BGT.W $00C670"
|@ decode 00C5CE "JSR $21CDA.L" 20
|@ decode 00C5E4 "BEQ.W $00DCA4"
|@ decode 00C5F2 "NOP" 4
|@ chosen 00C5F2 2 : filler between the return and the branch target
|@ decode 00C5F4 "JSR $1B6E(PC)" 18
|@ chosen 00C5F4 4 : JSR (d16,PC), the form the 4-byte calls take at $00C92A
|@ decode 00C600 "JSR $1362.L" 20
|@ decode 00C60E "MOVE.W -$48(A5),D0" 12
|@ decode 00C612 "MOVE.W -$29D6(A5),-$48(A5)" 20
|@ decode 00C618 "CMP.W -$29D6(A5),D0" 12
|@ decode 00C61C "BEQ.W $00C642"
|@ decode 00C620 "JSR $240E0.L" 20
|@ decode 00C632 "BEQ.W $00DCA4"
|@ decode 00C640 "NOP" 4
|@ chosen 00C640 2 : filler between the return and the branch target
|@ decode 00C642 "MOVE.B #$FB,-$3E27(A5)" 16
|@ decode 00C648 "MOVE.B #$FF,-$3E28(A5)" 16
|@ decode 00C64E "CLR.W $22(A4)" 16
|@ decode 00C652 "JSR $1B10(PC)" 18
|@ decode 00C656 "JSR $1B92(PC)" 18
|@ chosen 00C652 8 : JSR (d16,PC), the form the 4-byte calls take at $00C92A
|@ decode 00C67E "BEQ.W $00C6A4"
|@ decode 00C694 "BEQ.W $00DCA4"
|@ decode 00C6A2 "NOP" 4
|@ chosen 00C6A2 2 : filler between the return and the branch target
|@ chosen 00C6A4 8 : JSR (d16,PC), the form the 4-byte calls take at $00C92A
|@ decode 00C6C8 "JSR $207E8.L" 20
|@ decode 00C6DE "NOP" 4
|@ chosen 00C6DE 2 : filler between the return and the branch target
|@ chosen 00C6E0 4 : JSR (d16,PC), the form the 4-byte calls take at $00C92A
|@ decode 00C6F8 "RTS" 16
|@ path 00C59A t n n n n to exit = 158 12
|@ path 00C59A n t to exit = 122 9
|@ path 00C59A t n n t n to exit = 200 15
|@ path 00C59A t n n t t to exit = 244 18
|@ path 00C5B8 n n t n to exit = 138 10
|@ path 00C5CE to exit = 20 1
|@ path 00C5D4 n n to exit = 104 7
|@ path 00C5DE n t to exit = 72 5
|@ path 00C5F8 to exit = 36 3
|@ path 00C606 to exit = 36 2
|@ path 00C626 n n to exit = 88 6
|@ path 00C62C n t to exit = 120 8
|@ path 00C656 to exit = 18 1
|@ path 00C65A to exit = 36 3
|@ path 00C668 to exit = 36 2
|@ path 00C688 n n to exit = 88 6
|@ path 00C68E n t to exit = 72 5
|@ path 00C6A8 to exit = 18 1
|@ path 00C6AC to exit = 36 3
|@ path 00C6BA to exit = 36 2
|@ path 00C6C2 to exit = 36 2
|@ path 00C6CE n to exit = 60 4
|@ path 00C6D4 t to exit = 44 3
|@ path 00C6E4 to exit = 36 3
|@ path 00C6F2 to exit = 36 2
| The immediate and displacement words of the CMPI.W #1 taken as code: ORI.B #$D6,D1, the
| branch (not taken), then the side-2 load: this copy always decides by side 2.
|@ inside 00C5A4 00C5A2
|@ decode 00C5A4 "ORI.B #$D6,D1" 8
|@ path 00C5A4 n t to exit = 86 7
| The address long of the removal call taken as code: ORI.B #$62,D0, then the handler store.
|@ inside 00C602 00C600
|@ decode 00C602 "ORI.B #$62,D0" 8
|@ path 00C602 to exit = 44 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00C644 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C64A 1 ignored : the unused high byte of the byte immediate word
