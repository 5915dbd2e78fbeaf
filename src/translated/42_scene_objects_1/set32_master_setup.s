| The master of scene set 32, its first two handlers (created by start_scene_sets_32_34 with
| priority $8000): frame 1 loads the palette set, creates the four parentless backdrop pieces,
| switches the text layer to state $FB, claims the slot of palette 0, clears the high byte of
| scene_exit_code and queues sounds 4, 3, 7 and $42. Frame 2 publishes the fighter of the side in
| play, creates the figures (five for fighters 1-3, else three), claims the palettes of the
| scene and writes its palette list from +160.
| Globals (from A5 = $108000): screen_state $1041D9, screen_state_request $1041D8,
| scene_exit_code $1056A6, match_player_sides $1041D6, side_fighter_index_1/2 $10561C/$10561E,
| fighter_flags_init_1/2 $105624/$105625, scene_fighter_index $10569A, scene_fighter_flags
| $10569E.
| Services: load_palette_set $00FB44, create_task $00126E, claim_palette_slot $072EFE,
| queue_sound_command $075302, append_fighter_palette_pair $025832; first handlers of the pieces
| $022D1A, $022D3C, $022D5E, $022D80 and of the figures $02453A, $02456E, $0245AA, $0245E0, $024608.

        .macro  claim_and_append key, target
        move.w  #\key,%d1
        move.w  #14,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
        move.w  #\key,(%a6)+
        move.w  #\target,(%a6)+
        .endm

        .section .at_024160,"ax"
at_024160:                                      | set32_master_start
        jsr     0xfb44.l                        | load_palette_set
at_024166:
        lea     0x22d1a-0x24168(%pc),%a6        | scene_piece_constructor_a
        nop
        move.w  #0x8201,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task, not tested
at_024178:
        lea     0x22d3c-0x2417a(%pc),%a6        | scene_piece_constructor_b
        nop
        move.w  #0x8202,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task, not tested
at_02418A:
        lea     0x22d5e-0x2418c(%pc),%a6        | scene_piece_constructor_c
        nop
        move.w  #0x8203,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task, not tested
at_02419C:
        lea     0x22d80-0x2419e(%pc),%a6        | scene_piece_constructor_d
        nop
        move.w  #0x8204,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task, not tested
at_0241AE:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.w  #0,128(%a4)                     | phase 0
        move.w  #0,%d1                          | palette 0
        move.w  #0,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_0241CE:
        clr.b   -0x295a(%a5)                    | scene_exit_code, high byte only
        move.w  #4,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0241DC:
        move.w  #3,%d0
        jsr     0x75302.l
at_0241E6:
        move.w  #7,%d0
        jsr     0x75302.l
at_0241F0:
        move.w  #0x42,%d0
        jsr     0x75302.l
at_0241FA:
        move.l  #0x24202,(%a4)                  | set32_master_cast, next turn
at_024200:
        rts
|@ words 024160 4EB9 0000 FB44 4DFA EBB2 4E71 3E3C 8201 7C00 4EB9 0000 126E
|@ words 024178 4DFA EBC2 4E71 3E3C 8202 7C00 4EB9 0000 126E 4DFA EBD2 4E71 3E3C 8203 7C00 4EB9 0000 126E
|@ words 02419C 4DFA EBE2 4E71 3E3C 8204 7C00 4EB9 0000 126E
|@ words 0241AE 1B7C 00FB C1D9 1B7C 00FF C1D8 397C 0000 0080 323C 0000 343C 0000 4EB9 0007 2EFE
|@ words 0241CE 422D D6A6 303C 0004 4EB9 0007 5302 303C 0003 4EB9 0007 5302 303C 0007 4EB9 0007 5302
|@ words 0241F0 303C 0042 4EB9 0007 5302 28BC 0002 4202 4E75
|@ inside 0241EC 0241EA
|@ decode 0241EC "ORI.B #$02,D7"
|@ chosen 024166 72 : the four creation steps (PC-relative A6, a NOP, MOVE.W # into D7, MOVEQ #0 into D6), which place the return points 18 bytes apart
|@ chosen 0241AE 26 : byte immediates to the A5-relative globals, MOVE.W #0 into the phase and into D1 and D2, the forms that put the return point at $0241CE
|@ chosen 0241CE 8 : CLR.B of the high byte, MOVE.W # for the sound
|@ chosen 0241DC 4 : MOVE.W # for the sound
|@ chosen 0241E6 4 : MOVE.W # for the sound
|@ chosen 0241F0 4 : MOVE.W # for the sound
|@ chosen 0241FA 6 : the handler store

at_024202:                                      | set32_master_cast
        move.w  -0x29e4(%a5),%d0                | side_fighter_index_1
        move.b  -0x29dc(%a5),%d1                | fighter_flags_init_1
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides
        beq.w   side_chosen
        move.w  -0x29e2(%a5),%d0                | side_fighter_index_2
        move.b  -0x29db(%a5),%d1                | fighter_flags_init_2
side_chosen:
        move.w  %d0,-0x2966(%a5)                | scene_fighter_index
        move.b  %d1,-0x2962(%a5)                | scene_fighter_flags
        cmpi.w  #1,%d0
        beq.w   five_figures
at_02422C:
        cmpi.w  #2,%d0
        beq.w   five_figures
        cmpi.w  #3,%d0
        beq.w   five_figures
        lea     0x2453a-0x2423e(%pc),%a6        | set32_fighter_figure
        nop
at_024242:
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_02424E:
        lea     0x2456e-0x24250(%pc),%a6        | set32_second_figure
        nop
        move.w  #0x9020,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_024260:
        lea     0x245aa-0x24262(%pc),%a6        | set32_third_figure
        nop
        move.w  #0x9021,%d7
        move.l  %a4,%d6
at_02426C:
        jsr     0x126e.l
at_024272:
        lea     160(%a4),%a6                    | the palette list
        move.w  #0x70,%d1
        move.w  #14,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_024284:
        move.w  #0x70,(%a6)+
        move.w  #0x97,(%a6)+
        claim_and_append 0x71, 0x97
        move.w  #0xc8,%d1
        move.w  #14,%d2
        jsr     0x72efe.l
at_0242B0:
        move.w  #0xc8,(%a6)+
        move.w  #0xab8,(%a6)+
        claim_and_append 0xb8, 0x38
        jsr     0x25832-0x242d0(%pc)            | append_fighter_palette_pair
at_0242D2:
        move.w  #0xffff,(%a6)                   | the list's end
        move.l  #0x243d0,(%a4)                  | set32_master_latch_display_slots, next turn
        rts
five_figures:
        lea     0x2453a-0x242e0(%pc),%a6        | set32_fighter_figure
        nop
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_0242F0:
        lea     0x2456e-0x242f2(%pc),%a6        | set32_second_figure
        nop
        move.w  #0x9020,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_024302:
        lea     0x245aa-0x24304(%pc),%a6        | set32_third_figure
        nop
        move.w  #0x9021,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_024314:
        lea     0x245e0-0x24316(%pc),%a6        | set32_fourth_figure
        nop
        move.w  #0x9030,%d7
        move.l  %a4,%d6
at_024320:
        jsr     0x126e.l
at_024326:
        lea     0x24608-0x24328(%pc),%a6        | set32_fifth_figure
        nop
        move.w  #0x9040,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_024338:
        lea     160(%a4),%a6                    | the palette list
        claim_and_append 0x70, 0x97
        claim_and_append 0x71, 0x97
        claim_and_append 0xc8, 0xab8
        move.w  #0x73,%d1
        move.w  #14,%d2
at_024386:
        jsr     0x72efe.l
        move.w  #0x73,(%a6)+
        move.w  #0x9a,(%a6)+
        claim_and_append 0xa4, 0x24
        claim_and_append 0xb8, 0x38
        jsr     0x25832-0x243c2(%pc)            | append_fighter_palette_pair
at_0243C4:
        move.w  #0xffff,(%a6)                   | the list's end
        move.l  #0x243d0,(%a4)                  | set32_master_latch_display_slots, next turn
        rts
|@ words 024202 302D D61C 122D D624 0C6D 0001 C1D6 6700 000A 302D D61E 122D D625 3B40 D69A 1B41 D69E
|@ words 024224 0C40 0001 6700 00B4 0C40 0002 6700 00AC 0C40 0003 6700 00A4
|@ words 02423C 4DFA 02FC 4E71 3E3C 9010 2C0C 4EB9 0000 126E 4DFA 031E 4E71 3E3C 9020 2C0C 4EB9 0000 126E
|@ words 024260 4DFA 0348 4E71 3E3C 9021 2C0C 4EB9 0000 126E 4DEC 00A0 323C 0070 343C 000E 4EB9 0007 2EFE
|@ words 024284 3CFC 0070 3CFC 0097 323C 0071 343C 000E 4EB9 0007 2EFE 3CFC 0071 3CFC 0097
|@ words 0242A2 323C 00C8 343C 000E 4EB9 0007 2EFE 3CFC 00C8 3CFC 0AB8 323C 00B8 343C 000E 4EB9 0007 2EFE
|@ words 0242C6 3CFC 00B8 3CFC 0038 4EBA 1562 3CBC FFFF 28BC 0002 43D0 4E75
|@ words 0242DE 4DFA 025A 4E71 3E3C 9010 2C0C 4EB9 0000 126E 4DFA 027C 4E71 3E3C 9020 2C0C 4EB9 0000 126E
|@ words 024302 4DFA 02A6 4E71 3E3C 9021 2C0C 4EB9 0000 126E 4DFA 02CA 4E71 3E3C 9030 2C0C 4EB9 0000 126E
|@ words 024326 4DFA 02E0 4E71 3E3C 9040 2C0C 4EB9 0000 126E 4DEC 00A0
|@ words 0243C0 4EBA 1470 3CBC FFFF 28BC 0002 43D0 4E75
|@ inside 024204 024202
|@ decode 024204 "ADD.B (A4)+,D3"
|@ inside 024208 024206
|@ decode 024208 "ADD.B -(A4),D3"
|@ inside 024222 024220
|@ decode 024222 "ADD.L (A6)+,D3"
|@ inside 0242AC 0242AA
|@ decode 0242AC "ORI.B #$FE,D7"
|@ inside 024304 024302
|@ decode 024304 "ANDI.L #$4E713E3C,-(A6)"
|@ decode 02430A "SUB.B -(A1),D0"
|@ chosen 024202 2 : the opcode of the index load (its offset is fixed by the word taken as ADD.B)
|@ chosen 024206 2 : the opcode of the flag load (its offset is fixed by the word taken as ADD.B)
|@ chosen 02420A 24 : CMPI.W on the A5-relative word, BEQ.W over side 2's loads, word and byte moves between the A5-relative globals, the opcode of the flag store (its offset is fixed by the word taken as ADD.L)
|@ chosen 024224 24 : CMPI.W and BEQ.W to the five-figure cast for 1, 2 and 3
|@ chosen 02423C 12 : the creation step (PC-relative A6, a NOP, MOVE.W # into D7, MOVE.L A4,D6)
|@ chosen 02424E 12 : the creation step
|@ chosen 024260 12 : the creation step
|@ chosen 024272 12 : LEA d16(A4) for the list, word immediates to D1 and D2
|@ chosen 024284 16 : postincrement word immediate stores of the pair, word immediates to D1 and D2
|@ chosen 02429A 16 : the same for the next pair
|@ chosen 0242B0 16 : the same for the next pair
|@ chosen 0242C6 8 : the pair's stores
|@ chosen 0242D2 12 : MOVE.W # for the end word, the handler store, RTS
|@ chosen 0242DE 12 : the creation step
|@ chosen 0242F0 12 : the creation step
|@ chosen 024302 2 : the LEA's opcode (its displacement and the creation step after it are fixed by the words taken as ANDI.L and SUB.B)
|@ chosen 02430C 2 : MOVE.L A4,D6
|@ chosen 024314 12 : the creation step
|@ chosen 024326 12 : the creation step
|@ chosen 024338 12 : LEA d16(A4) for the list, word immediates to D1 and D2
|@ chosen 02434A 16 : the pair's stores and the next claim's immediates
|@ chosen 024360 16 : the same
|@ chosen 024376 16 : the same
|@ chosen 02438C 16 : the same
|@ chosen 0243A2 16 : the same
|@ chosen 0243B8 8 : the pair's stores
|@ chosen 0243C4 12 : MOVE.W # for the end word, the handler store, RTS
