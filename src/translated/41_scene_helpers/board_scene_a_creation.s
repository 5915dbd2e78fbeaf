| The variant-A board scene's parent (scene_a_first_handler; also known as the stage map's
| animated master set-up): in one run it sets screen_state ($1041D9) to 7, creates the lead
| object ($021462, $8100), the CHESSMAN object ($021750, $8200) and the twelve board marks
| ($021AC4 + 14 x k, $8221 + k), every one with the parent as its parent; then phase (+128) := 1
| and the phase-1 handler, which waits for the lead object's landing report $FFFF in +130.
| Services: create_task $00126E.

        .section .at_0210EC,"ax"
at_0210EC:                                      | scene_a_first_handler
        move.b  #7,-0x3e27(%a5)                 | screen_state
|@ words 0210EC 1B7C 0007 C1D9
|@ inside 0210F0 0210EC
|@ decode 0210F0 "MULS (A1)+,D0" 42
|@ path 0210F0 to exit = 86 6
|@ chosen 0210EC 4 : the A5-relative form of the screen_state store, whose offset word $C1D9 the entry $0210F0 takes as MULS.W (A1)+,D0
at_0210F2:
        lea     0x21462-0x210f4(%pc),%a6        | the lead object
        nop
        move.w  #0x8100,%d7
at_0210FC:
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 0210F2 4DFA 036E 4E71 3E3C 8100 2C0C 4EB9 0000 126E
|@ path 0210F2 to exit = 44 5
|@ path 0210FC to exit = 24 2
|@ inside 021100 0210FE
|@ decode 021100 "ORI.B #$6E,D0" 8
|@ path 021100 to exit = 52 6
at_021104:
        lea     0x21750-0x21106(%pc),%a6        | the CHESSMAN object
at_021108:
        nop
at_02110A:
        move.w  #0x8200,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 021104 4DFA 064A 4E71 3E3C 8200 2C0C 4EB9 0000 126E
|@ path 021104 to exit = 44 5
|@ path 021108 to exit = 36 4
|@ path 02110A to exit = 32 3
|@ inside 02110C 02110A
|@ decode 02110C "OR.B D0,D1" 4
|@ path 02110C to exit = 28 3
at_021116:                            | board mark 1
        lea     0x21ac4-0x21118(%pc),%a6
        nop
        move.w  #0x8221,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 021116 4DFA 09AC 4E71 3E3C 8221 2C0C 4EB9 0000 126E
|@ path 021116 to exit = 44 5
at_021128:                            | board mark 2
        lea     0x21ad2-0x2112a(%pc),%a6
        nop
        move.w  #0x8222,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 021128 4DFA 09A8 4E71 3E3C 8222 2C0C 4EB9 0000 126E
|@ path 021128 to exit = 44 5
at_02113A:                            | board mark 3
        lea     0x21ae0-0x2113c(%pc),%a6
        nop
        move.w  #0x8223,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 02113A 4DFA 09A4 4E71 3E3C 8223 2C0C 4EB9 0000 126E
|@ path 02113A to exit = 44 5
at_02114C:                            | board mark 4
        lea     0x21aee-0x2114e(%pc),%a6
        nop
        move.w  #0x8224,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 02114C 4DFA 09A0 4E71 3E3C 8224 2C0C 4EB9 0000 126E
|@ path 02114C to exit = 44 5
at_02115E:                            | board mark 5
        lea     0x21afc-0x21160(%pc),%a6
        nop
        move.w  #0x8225,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 02115E 4DFA 099C 4E71 3E3C 8225 2C0C 4EB9 0000 126E
|@ path 02115E to exit = 44 5
at_021170:                            | board mark 6
        lea     0x21b0a-0x21172(%pc),%a6
        nop
        move.w  #0x8226,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 021170 4DFA 0998 4E71 3E3C 8226 2C0C 4EB9 0000 126E
|@ path 021170 to exit = 44 5
at_021182:                            | board mark 7
        lea     0x21b18-0x21184(%pc),%a6
        nop
        move.w  #0x8227,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 021182 4DFA 0994 4E71 3E3C 8227 2C0C 4EB9 0000 126E
|@ path 021182 to exit = 44 5
at_021194:                            | board mark 8
        lea     0x21b26-0x21196(%pc),%a6
        nop
        move.w  #0x8228,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 021194 4DFA 0990 4E71 3E3C 8228 2C0C 4EB9 0000 126E
|@ path 021194 to exit = 44 5
at_0211A6:                            | board mark 9
        lea     0x21b34-0x211a8(%pc),%a6
        nop
        move.w  #0x8229,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 0211A6 4DFA 098C 4E71 3E3C 8229 2C0C 4EB9 0000 126E
|@ path 0211A6 to exit = 44 5
at_0211B8:                            | board mark 10
        lea     0x21b42-0x211ba(%pc),%a6
at_0211BC:
        nop
        move.w  #0x822a,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 0211B8 4DFA 0988 4E71 3E3C 822A 2C0C 4EB9 0000 126E
|@ path 0211B8 to exit = 44 5
at_0211CA:                            | board mark 11
        lea     0x21b50-0x211cc(%pc),%a6
        nop
        move.w  #0x822b,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 0211CA 4DFA 0984 4E71 3E3C 822B 2C0C 4EB9 0000 126E
|@ path 0211CA to exit = 44 5
at_0211DC:                            | board mark 12
        lea     0x21b5e-0x211de(%pc),%a6
        nop
        move.w  #0x822c,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 0211DC 4DFA 0980 4E71 3E3C 822C 2C0C 4EB9 0000 126E
|@ path 0211DC to exit = 44 5
at_0211EE:
        move.w  #1,128(%a4)                     | phase 1: the lead object moves into place
        move.l  #0x211fc,(%a4)                  | scene_a_phase_1_handler
        rts
|@ words 0211EE 397C 0001 0080 28BC 0002 11FC 4E75
|@ path 0211EE to exit = 52 3
|@ path 0211BC to exit = 36 4

at_0211FC:                                      | scene_a_phase_1_handler (stage_map_wait_lead_report)
        cmpi.w  #0xffff,130(%a4)                | the lead object's landing report
at_021202:
        beq.s   at_021208
at_021204:
        rts
at_021206:
        nop                                     | the word the branch steps over
at_021208:
        move.w  #2,128(%a4)                     | phase 2
        move.l  #0x213ba,(%a4)                  | scene_phase_2_handler
        rts
|@ words 0211FC 0C6C FFFF 0082 6704 4E75 4E71 397C 0002 0080 28BC 0002 13BA 4E75
|@ path 0211FC t to exit = 78 5
|@ path 0211FC n to exit = 40 3
|@ path 021202 t to exit = 62 4
|@ path 021202 n to exit = 24 2
|@ path 021204 to exit = 16 1
|@ path 021206 to exit = 56 4
|@ path 021208 to exit = 52 3
|@ inside 021200 0211FC
|@ decode 021200 "ORI.L #$67044E75,D2" 16
|@ path 021200 to exit = 72 5
|@ inside 02120A 021208
|@ decode 02120A "ORI.B #$80,D2" 8
|@ path 02120A to exit = 44 3
