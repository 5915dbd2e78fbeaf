| The fighter selection scene task (game mode 7) and its code-entry task.
| The scene task sets the screen up in one pass (palette slots, children, sound, palette set),
| then latches the display mask, waits for a clear text layer, runs the arcade countdown and
| every pass tests whether the sides the game flow expects have chosen. Its parent is the
| game-flow task: byte +36 of the parent is the expected set of sides, +38 collects them, and
| words +32/+34 carry the result codes back.
| Globals are reached off A5 = $108000. The parent block is $100000 + the sign-extended
| word +10, formed without touching the flags.

        .macro  claim key, slotword
        move.w  #\key,%d1
        move.w  #\slotword,%d2
        jsr     0x72efe.l                       | claim_palette_slot
        .endm

        .macro  child handler, prio, here
        lea     \handler-(\here+2)(%pc),%a6
        nop
        move.w  #\prio,%d7
        move.l  %a4,%d6                         | the scene task is the parent
        jsr     0x126e.l                        | create_task
        .endm

        .macro  parent_block
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        .endm

        .section .at_01F314,"ax"

at_01F314:                                      | fighter_select_scene_setup
        move.b  #7,-0x3e27(%a5)                 | screen_state
        clr.b   141(%a4)                        | code_result
        clr.w   134(%a4)                        | cursor_entry_1
        clr.w   136(%a4)                        | cursor_entry_2
        clr.b   128(%a4)                        | chosen_sides
        move.w  #5,-0x2968(%a5)                 | palette_set_number
        move.l  #0x1fa6e,130(%a4)               | cursor_move_table: ten entries
|@ words 01F314 1B7C 0007 C1D9 422C 008D 426C 0086 426C 0088 422C 0080 3B7C 0005 D698
|@ words 01F330 297C 0001 FA6E 0082
at_01F338:
        claim   0x0011, 0x0abf
at_01F346:
        claim   0x0015, 0x0b02
at_01F354:
        claim   0x0019, 0x0b03
at_01F362:
        claim   0x001d, 0x0b06
at_01F370:
        claim   0x0035, 0x0b12
at_01F37E:
        claim   0x0031, 0x0b0f
at_01F38C:
        claim   0x0029, 0x0b0b
at_01F39A:
        claim   0x0025, 0x0b0a
at_01F3A8:
        claim   0x002d, 0x0b0e
at_01F3B6:
        claim   0x0021, 0x0b07
at_01F3C4:
        claim   0x00d0, 0x00d0
|@ words 01F338 323C 0011 343C 0ABF 4EB9 0007 2EFE
|@ words 01F3C4 323C 00D0 343C 00D0 4EB9 0007 2EFE
at_01F3D2:
        child   0x1f6c0, 0x8100, 0x1f3d2        | roster_code_task
at_01F3E4:
        child   0x1f772, 0x8110, 0x1f3e4        | side-1 cursor
at_01F3F6:
        child   0x1f80a, 0x8120, 0x1f3f6        | side-2 cursor
at_01F408:
        child   0x1fb72, 0x8210, 0x1f408        | portraits 1-10
at_01F41A:
        child   0x1fb9a, 0x8220, 0x1f41a
at_01F42C:
        child   0x1fbc2, 0x8230, 0x1f42c
at_01F43E:
        child   0x1fbea, 0x8240, 0x1f43e
at_01F450:
        child   0x1fc12, 0x8250, 0x1f450
at_01F462:
        child   0x1fc3a, 0x8260, 0x1f462
at_01F474:
        child   0x1fc62, 0x8270, 0x1f474
at_01F486:
        child   0x1fc8a, 0x8280, 0x1f486
at_01F498:
        child   0x1fcb2, 0x8290, 0x1f498
at_01F4AA:
        child   0x1fcda, 0x82a0, 0x1f4aa
|@ words 01F3D2 4DFA 02EC 4E71 3E3C 8100 2C0C 4EB9 0000 126E
|@ decode 01F3D2 "LEA $2EC(PC),A6"
|@ decode 01F4AA "LEA $82E(PC),A6"
|@ words 01F4AE 4E71 3E3C 82A0 2C0C 4EB9 0000 126E
at_01F4BC:
        move.w  #0x23,%d0                       | the sound of the ten-entry roster
        tst.b   0x7d82(%a5)                     | arcade_mode
        bne.w   at_01F544
        cmpi.b  #39,-0x2953(%a5)                | roster_unlock_state: unlocked?
        bne.w   at_01F544
        move.w  #6,-0x2968(%a5)                 | palette_set_number
        move.l  #0x1fac6,130(%a4)               | cursor_move_table: thirteen entries
|@ words 01F4BC 303C 0023 4A2D 7D82 6600 007E 0C2D 0027 D6AD 6600 0074 3B7C 0006 D698
|@ words 01F4D8 297C 0001 FAC6 0082
at_01F4E0:
        claim   0x0039, 0x0b13
at_01F4EE:
        claim   0x0041, 0x0b17
at_01F4FC:
        move.w  #0x003d,%d1
        move.w  #0x0b16,%d2
at_01F504:
        jsr     0x72efe.l                       | claim_palette_slot
|@ words 01F4E0 323C 0039 343C 0B13 4EB9 0007 2EFE
|@ words 01F4FC 323C 003D 343C 0B16 4EB9 0007 2EFE
|@ inside 01F506 01F504
|@ decode 01F506 "ORI.B #$FE,D7"
at_01F50A:
        child   0x1fd02, 0x82b0, 0x1f50a        | portraits 11-13
at_01F51C:
        child   0x1fd2a, 0x82c0, 0x1f51c
at_01F52E:
        child   0x1fd52, 0x82d0, 0x1f52e
|@ decode 01F50A "LEA $7F6(PC),A6"
|@ decode 01F52E "LEA $822(PC),A6"
at_01F540:
        move.w  #0x4b,%d0                       | the sound of the thirteen-entry roster
at_01F544:
        jsr     0x75302.l                       | queue_sound_command
at_01F54A:
        jsr     0xfb44.l                        | load_palette_set
at_01F550:
        move.b  #0xff,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.b  -0x7fdc(%a5),140(%a4)           | joined_latch := joined_player_bits
        move.b  #0x10,138(%a4)                  | timer_digit
        clr.b   139(%a4)                        | timer_frames: the first tick borrows at once
        move.l  #0x1f574,(%a4)                  | handler: fighter_select_start_cycle
        rts
|@ words 01F540 303C 004B 4EB9 0007 5302 4EB9 0000 FB44
|@ words 01F550 1B7C 00FF C1D9 1B7C 00FF C1D8 196D 8024 008C 197C 0010 008A 422C 008B
|@ words 01F56C 28BC 0001 F574 4E75

at_01F574:                                      | fighter_select_start_cycle
        move.w  #0xd0,%d0                       | palette key
        move.w  #5,%d2
        move.w  #4,%d1
        jsr     0x72ede.l                       | start_palette_cycle
at_01F586:
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x1f59a,(%a4)                  | handler: fighter_select_wait_clear
        rts
|@ words 01F574 303C 00D0 343C 0005 323C 0004 4EB9 0007 2EDE
|@ words 01F586 1B6D D1E2 D1E3 002D 0080 D1E2 28BC 0001 F59A 4E75

at_01F59A:                                      | fighter_select_wait_clear
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        tst.b   -0x3e27(%a5)                    | screen_state: text layer not clear yet?
        beq.w   at_01F5AA
        rts
at_01F5AA:
        move.b  #0xff,-0x3e68(%a5)              | $104198
        tst.b   0x7d82(%a5)                     | arcade_mode
        beq.w   at_01F610                       | no countdown: poll only
        move.l  #0x1f5be,(%a4)                  | handler: fighter_select_watch_joins
|@ words 01F59A 1B7C 00FF C1D8 4A2D C1D9 6700 0004 4E75 1B7C 00FF C198 4A2D 7D82
|@ words 01F5B4 6700 005A 28BC 0001 F5BE

at_01F5BE:                                      | fighter_select_watch_joins
        move.b  -0x7fdc(%a5),%d0                | joined_player_bits
        cmp.b   140(%a4),%d0                    | joined_latch
        beq.w   at_01F5DA
        move.b  #0x10,138(%a4)                  | a side joined: restart the countdown
        clr.b   139(%a4)
        move.l  #0x1f5da,(%a4)                  | handler: fighter_select_tick_timer
|@ words 01F5BE 102D 8024 B02C 008C 6700 0012 197C 0010 008A 422C 008B 28BC 0001 F5DA

at_01F5DA:                                      | fighter_select_tick_timer
        subq.b  #1,139(%a4)                     | timer_frames
        bcc.w   at_01F616                       | step not over: completion test
        move.b  #60,139(%a4)
        moveq   #1,%d0
        move.b  138(%a4),%d7                    | timer_digit
        move    #0,%ccr                         | X clear for the decimal subtract
        sbcd    %d0,%d7                         | $00 becomes $99: the countdown has run out
        move.b  %d7,138(%a4)
        bmi.s   at_01F610
        move.w  #0x7479,%d3                     | text-layer address of the digit
        move.w  #0x8000,%d0                     | attribute
        move.w  #0,%d1                          | one digit
at_01F606:                                      | fighter_select_draw_timer
        jsr     0x18dc.l                        | queue_number_font_a
|@ words 01F5DA 532C 008B 6400 0036 197C 003C 008B 7001 1E2C 008A 44FC 0000 8F00
|@ words 01F5F4 1947 008A 6B16 363C 7479 303C 8000 323C 0000 4EB9 0000 18DC
|@ inside 01F608 01F606
|@ decode 01F608 "ORI.B #$DC,D0"
|@ decode 01F5EE "MOVE #$0,CCR"
|@ decode 01F5F2 "SBCD D0,D7"

at_01F60C:                                      | completion test after the digit
        bra.w   at_01F616
at_01F610:                                      | countdown over or not running
        move.l  #0x1f616,(%a4)                  | handler: fighter_select_poll_done
at_01F616:                                      | fighter_select_poll_done: completion test
        parent_block
        move.b  36(%a3),%d0                     | the sides the game flow expects
        cmp.b   128(%a4),%d0                    | chosen_sides
        beq.w   at_01F650
        cmpi.b  #20,141(%a4)                    | code_result: roster code entered?
        beq.w   at_01F638
        rts
at_01F638:
        move.w  #0x1255,32(%a3)                 | SELECT_RESULT_CODE
        clr.b   138(%a4)                        | timer_digit
        move.w  #0xfff9,34(%a3)                 | SELECT_DONE_CODE
        move.l  #0x1f6be,(%a4)                  | handler: fighter_select_idle
        rts
at_01F650:                                      | all expected sides have chosen
        move.b  %d7,138(%a4)                    | timer_digit := D7 as found
        move.w  #0,%d1
        move.w  #1,%d2
        move.w  #0x7479,%d3
        jsr     0x1a00.l                        | queue_fill_blank: erase the digit
at_01F666:
        move.b  128(%a4),%d0
        or.b    %d0,38(%a3)                     | the parent collects the chosen sides
        move.w  #8,-0x3e30(%a5)                 | game_mode: the choice screen next
        clr.w   22(%a4)                         | countdown: the transition task marks it
        lea     0x1b1b0-0x1f67a(%pc),%a6        | transition task
        nop
        move.w  #0x9000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01F68A:
        move.w  #0xa60,%d0
        jsr     0x75302.l                       | queue_sound_command
at_01F694:
        move.l  #0x1f69c,(%a4)                  | handler: fighter_select_wait_transition
        rts
|@ words 01F60C 6000 0008 28BC 0001 F616 366C 000A D7FC 0010 0000 102B 0024 B02C 0080
|@ words 01F628 6700 0026 0C2C 0014 008D 6700 0004 4E75 377C 1255 0020 422C 008A
|@ words 01F642 377C FFF9 0022 28BC 0001 F6BE 4E75 1947 008A 323C 0000 343C 0001
|@ words 01F65C 363C 7479 4EB9 0000 1A00 102C 0080 812B 0026 3B7C 0008 C1D0 426C 0016
|@ words 01F678 4DFA BB36 4E71 3E3C 9000 2C0C 4EB9 0000 126E 303C 0A60 4EB9 0007 5302
|@ words 01F694 28BC 0001 F69C 4E75
|@ decode 01F678 "LEA -$44CA(PC),A6"

at_01F69C:                                      | fighter_select_wait_transition
        move.w  22(%a4),%d0                     | countdown: negative once the transition is done
        bmi.w   at_01F6A6
        rts
at_01F6A6:
        parent_block
        move.w  #0xfff9,34(%a3)                 | SELECT_DONE_CODE
        move.l  #0x1f6be,(%a4)                  | handler: fighter_select_idle
        rts
at_01F6BE:                                      | fighter_select_idle
        rts
|@ words 01F69C 302C 0016 6B00 0004 4E75 366C 000A D7FC 0010 0000 377C FFF9 0022
|@ words 01F6B6 28BC 0001 F6BE 4E75 4E75

at_01F6C0:                                      | roster_code_task
        tst.b   0x7d82(%a5)                     | arcade_mode: no code entry
        bne.w   at_01F6D2
        cmpi.b  #0x84,-0x2953(%a5)              | roster_unlock_state: code entry possible?
        beq.w   at_01F6DA
at_01F6D2:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
at_01F6DA:
        move.w  #0,128(%a4)                     | code_step
        move.l  #0x1f6e6,(%a4)                  | handler: roster_code_read
at_01F6E6:                                      | roster_code_read
        jsr     0xa458.l                        | read_active_players_input
at_01F6EC:
        andi.w  #0x20,%d6                       | button B
        bne.w   at_01F6F6
        rts
at_01F6F6:
        move.w  128(%a4),%d0                    | code_step
        add.w   %d0,%d0
at_01F6FC:
        move.w  0x32(%pc,%d0.w),%d0             | roster_code_table at $01F730
at_01F700:
        parent_block                            | the scene
at_01F70A:
        cmp.w   134(%a3),%d0                    | cursor_entry_1
at_01F70E:
        .word   0x6700, 0x1f744-0x1f710         | beq.w $01F744: either cursor on the entry
        cmp.w   136(%a3),%d0                    | cursor_entry_2
        .word   0x6700, 0x1f744-0x1f718         | beq.w $01F744
        move.w  #0x65,%d0                       | wrong press
        jsr     0x75302.l                       | queue_sound_command
at_01F724:
        clr.b   -0x2953(%a5)                    | roster_unlock_state: no more tries
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 01F6C0 4A2D 7D82 6600 000C 0C2D 0084 D6AD 6700 000A 28BC 0000 1326 4E75 397C 0000 0080
|@ words 01F6E0 28BC 0001 F6E6 4EB9 0000 A458 0246 0020 6600 0004 4E75 302C 0080 D040
|@ words 01F6FC 303B 0032 366C 000A D7FC 0010 0000 B06B 0086 6700 0034 B06B 0088
|@ words 01F716 6700 002C 303C 0065 4EB9 0007 5302 422D D6AD 28BC 0000 1326 4E75
|@ inside 01F6FE 01F6FC
|@ decode 01F6FE "ORI.B #$6C,$A(A2,D0.W)"
|@ decode 01F704 "ADDA.L #$100000,A3"
|@ decode 01F70E "BEQ.W $01F744"
|@ decode 01F716 "BEQ.W $01F744"

        .section .at_01F744,"ax"
| $01F730-$01F743 hold roster_code_table, ten words of ROM data read at run time.
at_01F744:
        move.w  #0x63,%d0                       | right press
        jsr     0x75302.l                       | queue_sound_command
at_01F74E:
        addq.w  #1,128(%a4)                     | code_step
        cmpi.w  #10,128(%a4)
        beq.w   at_01F75E
        rts
at_01F75E:
        move.b  #20,141(%a3)                    | the scene's code_result
        move.b  #39,-0x2953(%a5)                | roster_unlock_state: unlocked
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 01F744 303C 0063 4EB9 0007 5302 526C 0080 0C6C 000A 0080 6700 0004 4E75
|@ words 01F75E 177C 0014 008D 1B7C 0027 D6AD 28BC 0000 1326 4E75
|@ chosen 01F3D2 234 : the thirteen create steps, one room each (LEA (d16,PC), NOP and JSR abs.l against LEA abs.l or MOVEA.L # and JSR abs.l without the NOP: both fill the 18 bytes)
|@ chosen 01F4C0 32 : the two tests and their exits to $01F544: TST.B with BNE.W, CMPI.B with BNE.W (a BNE.S with CMPI.B #0 in place of the TST.B fills the room too)
|@ chosen 01F50A 54 : the three create steps, one room each (LEA (d16,PC), NOP and JSR abs.l against LEA abs.l or MOVEA.L # and JSR abs.l without the NOP: both fill the 18 bytes)
|@ chosen 01F5A0 30 : the clear test as TST.B with BEQ.W over an RTS, the arcade test with BEQ.W to $01F610, MOVE.L #,(A4) (BEQ.S over the RTS with CMPI.B #0 or with MOVE.L #,(0,A4) fills the room too)
|@ chosen 01F5C6 20 : BEQ.W over the restart with CLR.B and MOVE.L #,(A4) (BEQ.S with MOVE.B #0 or with MOVE.L #,(0,A4) is as long)
|@ chosen 01F5DA 44 : the tick: SUBQ.B with BCC.W, BMI.S, MOVE #0,CCR, MOVE.W #0,D1 (SUBI.B with BCC.S, BMI.W with CLR.W D1, ANDI #0,CCR fill the room too)
|@ chosen 01F60C 10 : BRA.W to the test and the shared handler store MOVE.L #,(A4) (BRA.S with MOVE.L #,(0,A4) is as long)
|@ chosen 01F616 10 : the parent link as MOVEA.W 10(A4),A3 then ADDA.L #$100000 (MOVEA.L #$100000 then ADDA.W 10(A4) is as long and keeps the flags too)
|@ chosen 01F628 62 : the two exits as BEQ.W, CLR.B for timer_digit, MOVE.W #0,D1, JSR abs.l to queue_fill_blank (BEQ.S, MOVE.B #0, CLR.W D1, JSR abs.w and the order of the two tails trade within the room)
|@ chosen 01F674 22 : CLR.W of the countdown and the create step as LEA (d16,PC), NOP, JSR abs.l (MOVE.W #0 with JSR abs.w, or LEA abs.l without the NOP, fills the room too)
|@ chosen 01F6A0 30 : BMI.W over an RTS, the parent link and MOVE.L #,(A4) (BMI.S with MOVE.L #,(0,A4), BPL.W to the idle RTS, MOVEA.L #$100000 with ADDA.W fill it too)
|@ chosen 01F6C0 38 : the tests with word branches, MOVE.W #0 for code_step and the stores (BNE.S, BEQ.S, CMPI.B #0, CLR.W and MOVE.L #,(0,A4) trade within the room)
|@ chosen 01F6EC 2 : ANDI.W #$20,D6 (AND.W #$20,D6 is as long and sets the same flags)
|@ chosen 01F74E 34 : ADDQ.W, CMPI.W with BEQ.W over an RTS and the stores (ADDI.W with BEQ.S, BNE to the closing RTS with MOVE.L #,(0,A4) fill the room too)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01F316 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01F552 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01F558 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01F564 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01F58E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01F59C 1 ignored : the unused high byte of the byte immediate word
