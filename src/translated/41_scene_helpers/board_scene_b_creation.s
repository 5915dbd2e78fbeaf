| The variant-B board scene's parent (scene_b_first_handler; also known as the stage map's direct
| master set-up): in one run it creates the lead object in its placed form ($02151C, $8100), the
| CHESSMAN object ($021750, $8200) and thirteen board marks ($021AC4 + 14 x k, $8221 + k, the
| thirteenth at $822C like the twelfth), then opens the scene at once (open_scene_b): screen_state
| ($1041D9) := $FB with screen_state_request ($1041D8) := $FF, sound $24 on a pending request or
| on flow_progress 6 (or 12 with D0 as create_task left it at most 3), phase (+128) := 2.
| Services: create_task $00126E, queue_sound_command $075302.

        .section .at_021216,"ax"
at_021216:                                      | scene_b_first_handler
        lea     0x2151c-0x21218(%pc),%a6        | the lead object, placed
        nop
        move.w  #0x8100,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 021216 4DFA 0304 4E71 3E3C 8100 2C0C 4EB9 0000 126E
|@ path 021216 to exit = 44 5
|@ inside 02120C 021208
|@ decode 02120C "ORI.L #$28BC0002,D0" 16
|@ decode 021212 "MOVE.B $4E75(PC),-6(A1,D4.L)" 22 | the byte at $026089
|@ decode 021218 "BTST D1,D4" 6
|@ path 02120C to exit = 80 7
at_021228:
        lea     0x21750-0x2122a(%pc),%a6        | the CHESSMAN object
        nop
        move.w  #0x8200,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 021228 4DFA 0526 4E71 3E3C 8200 2C0C 4EB9 0000 126E
|@ path 021228 to exit = 44 5
at_02123A:                            | board mark 1
        lea     0x21ac4-0x2123c(%pc),%a6
        nop
        move.w  #0x8221,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 02123A 4DFA 0888 4E71 3E3C 8221 2C0C 4EB9 0000 126E
|@ path 02123A to exit = 44 5
at_02124C:                            | board mark 2
        lea     0x21ad2-0x2124e(%pc),%a6
        nop
        move.w  #0x8222,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 02124C 4DFA 0884 4E71 3E3C 8222 2C0C 4EB9 0000 126E
|@ path 02124C to exit = 44 5
at_02125E:                            | board mark 3
        lea     0x21ae0-0x21260(%pc),%a6
        nop
        move.w  #0x8223,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 02125E 4DFA 0880 4E71 3E3C 8223 2C0C 4EB9 0000 126E
|@ path 02125E to exit = 44 5
at_021270:                            | board mark 4
        lea     0x21aee-0x21272(%pc),%a6
        nop
        move.w  #0x8224,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 021270 4DFA 087C 4E71 3E3C 8224 2C0C 4EB9 0000 126E
|@ path 021270 to exit = 44 5
at_021282:                            | board mark 5
        lea     0x21afc-0x21284(%pc),%a6
        nop
        move.w  #0x8225,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 021282 4DFA 0878 4E71 3E3C 8225 2C0C 4EB9 0000 126E
|@ path 021282 to exit = 44 5
at_021294:                            | board mark 6
        lea     0x21b0a-0x21296(%pc),%a6
        nop
        move.w  #0x8226,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 021294 4DFA 0874 4E71 3E3C 8226 2C0C 4EB9 0000 126E
|@ path 021294 to exit = 44 5
at_0212A6:                            | board mark 7
        lea     0x21b18-0x212a8(%pc),%a6
        nop
        move.w  #0x8227,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 0212A6 4DFA 0870 4E71 3E3C 8227 2C0C 4EB9 0000 126E
|@ path 0212A6 to exit = 44 5
at_0212B8:                            | board mark 8
        lea     0x21b26-0x212ba(%pc),%a6
        nop
        move.w  #0x8228,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 0212B8 4DFA 086C 4E71 3E3C 8228 2C0C 4EB9 0000 126E
|@ path 0212B8 to exit = 44 5
at_0212CA:                            | board mark 9
        lea     0x21b34-0x212cc(%pc),%a6
        nop
        move.w  #0x8229,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 0212CA 4DFA 0868 4E71 3E3C 8229 2C0C 4EB9 0000 126E
|@ path 0212CA to exit = 44 5
at_0212DC:                            | board mark 10
        lea     0x21b42-0x212de(%pc),%a6
        nop
        move.w  #0x822a,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 0212DC 4DFA 0864 4E71 3E3C 822A 2C0C 4EB9 0000 126E
|@ path 0212DC to exit = 44 5
at_0212EE:                            | board mark 11
        lea     0x21b50-0x212f0(%pc),%a6
        nop
        move.w  #0x822b,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 0212EE 4DFA 0860 4E71 3E3C 822B 2C0C 4EB9 0000 126E
|@ path 0212EE to exit = 44 5
at_021300:                            | board mark 12
        lea     0x21b5e-0x21302(%pc),%a6
at_021304:
        nop
        move.w  #0x822c,%d7
at_02130A:
        move.l  %a4,%d6
at_02130C:
        jsr     0x126e.l                        | create_task, not tested
|@ words 021300 4DFA 085C 4E71 3E3C 822C 2C0C 4EB9 0000 126E
|@ path 021300 to exit = 44 5
at_021312:                            | board mark 13, at mark 12's priority
        lea     0x21b6c-0x21314(%pc),%a6
        nop
        move.w  #0x822c,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 021312 4DFA 0858 4E71 3E3C 822C 2C0C 4EB9 0000 126E
|@ path 021312 to exit = 44 5
|@ inside 021266 021264
|@ decode 021266 "OR.B -(A3),D1" 10
|@ path 021266 to exit = 34 3
|@ path 021304 to exit = 36 4
|@ path 02130A to exit = 24 2
|@ path 02130C to exit = 20 1
|@ inside 021302 021300
|@ decode 021302 "BCHG #$71,(A4)+" 16 | bit 1 of the byte (the number taken modulo 8)
|@ path 021302 to exit = 48 4
|@ inside 021308 021306
|@ decode 021308 "OR.B $2C0C(A4),D1" 12
|@ path 021308 to exit = 32 2
|@ inside 02130E 02130C
|@ decode 02130E "ORI.B #$6E,D0" 8
|@ path 02130E to exit = 52 6

at_021324:                                      | open_scene_b
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        tst.b   -0x294e(%a5)                    | scene_sound_request
        bne.w   at_021366
        tst.b   -0x3f(%a5)                      | flow_flag_107FC1
        bne.w   at_021374
        cmpi.w  #6,-0x29d6(%a5)                 | flow_progress
        beq.w   at_021366
        cmpi.w  #13,-0x29d6(%a5)
        beq.w   at_021374
        cmpi.w  #12,-0x29d6(%a5)
        bne.w   at_021374
        cmpi.w  #3,%d0                          | D0 as the last create_task left it
        bgt.w   at_021374
at_021366:
        clr.b   -0x294e(%a5)                    | scene_sound_request served
        move.w  #0x0024,%d0
        jsr     0x75302.l                       | queue_sound_command
at_021374:
        move.w  #2,128(%a4)                     | phase 2
        move.l  #0x21382,(%a4)                  | stage_map_latch_slots
        rts
|@ words 021324 1B7C 00FB C1D9 1B7C 00FF C1D8 4A2D D6B2 6600 0030 4A2D FFC1
|@ words 02133C 6600 0036 0C6D 0006 D62A 6700 001E 0C6D 000D D62A 6700 0022
|@ words 021354 0C6D 000C D62A 6600 0018 0C40 0003 6E00 0010
|@ words 021366 422D D6B2 303C 0024 4EB9 0007 5302
|@ words 021374 397C 0002 0080 28BC 0002 1382 4E75
|@ path 021324 t to exit = 98 7
|@ path 021324 n t to exit = 130 9
|@ path 021324 n n t to exit = 150 11
|@ path 021324 n n n t to exit = 186 13
|@ path 021324 n n n n t to exit = 214 15
|@ path 021324 n n n n n t to exit = 234 17
|@ path 021324 n n n n n n to exit = 228 17
|@ path 021374 to exit = 52 3
|@ inside 021332 021330
|@ decode 021332 "ADD.L $0(A2,D6.W),D3" 20
|@ decode 021336 "ORI.B #$2D,-63(A0,A7.L)" 22
|@ path 021332 t to exit = 104 6
|@ chosen 021324 12 : the two screen stores in the A5-relative immediate form
|@ chosen 021340 38 : the progress and D0 tests in the game's usual forms (A5-relative globals, immediate compares, word branches, CMPI.W #3,D0), the forms whose times make the stated path totals and that bring the sound request's clear to $021366
|@ chosen 021366 4 : the request's clear as CLR.B, 16 cycles like the other forms of the stated totals
