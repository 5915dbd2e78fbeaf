| The four choice panels' first handlers (priorities $8110-$8140, children of the choice
| controller). Each runs once: its init record and first action, its panel index in +128, the
| highlight byte $F9 in +130, the entry velocity, the exit velocities in +132/+136, a slide
| count of 11, its companion child (panel 1 first also the chosen follower), and the shared
| handler choice_panel_wait_start. Panel 2 writes +136 twice and never +132, so it leaves with
| whatever horizontal velocity the block held before.

        .macro  child handler, prio, here
        lea     \handler-(\here+2)(%pc),%a6
        nop                                     | the game's creation steps have this word
        move.w  #\prio,%d7
        move.l  %a4,%d6                         | the panel is the child's parent
        jsr     0x126e.l                        | create_task
        .endm

        .section .at_0202C0,"ax"
at_0202C0:                                      | choice_panel_constructor_0 (choice object 2)
        lea     0x207b0-(0x0202C0+2)(%pc),%a0
|@ decode 0202C0 "LEA $4EE(PC),A0"
|@ cycles 0202C0 8
at_0202C4:
        jsr     0x121c0.l                       | init_object_from_record
|@ words 0202C4 4EB9 0001 21C0
|@ cycles 0202C4 20
at_0202CA:
        move.w  #0x12,%d0
|@ words 0202CA 303C 0012
|@ cycles 0202CA 8
at_0202CE:
        bset    #6,127(%a4)
|@ words 0202CE 08EC 0006 007F
|@ cycles 0202CE 20
at_0202D4:
        jsr     0xe9dc.l                        | set_object_action
|@ words 0202D4 4EB9 0000 E9DC
|@ cycles 0202D4 20
at_0202DA:
        move.w  #0,128(%a4)                     | panel index 0
|@ words 0202DA 397C 0000 0080
|@ cycles 0202DA 16
|@ inside 0202DE 0202DA
|@ decode 0202DE "ORI.L #$197C00F9,D0"
at_0202E0:
        move.b  #0xf9,130(%a4)                  | highlight byte
|@ words 0202E0 197C 00F9 0082
|@ cycles 0202E0 16
|@ inside 0202E4 0202E0
|@ decode 0202E4 "ORI.L #$297CFFF0,D2"
at_0202E6:
        move.l  #0xfff00000,60(%a4)             | enters upwards
|@ words 0202E6 297C FFF0 0000 003C
|@ cycles 0202E6 24
|@ decode 0202EA "ORI.B #$3C,D0"
at_0202EE:
        move.l  #0xfff00000,132(%a4)            | leaves to the left
|@ words 0202EE 297C FFF0 0000 0084
|@ cycles 0202EE 24
|@ inside 0202F4 0202EE
|@ decode 0202F4 "ORI.L #$42AC0088,D4"
at_0202F6:
        clr.l   136(%a4)
|@ words 0202F6 42AC 0088
|@ cycles 0202F6 24
at_0202FA:
        move.w  #11,22(%a4)                     | countdown for the slide-in
|@ words 0202FA 397C 000B 0016
|@ cycles 0202FA 16
at_020300:
        child   0x205fe, 0x8111, 0x020300      | panel_follower_init_0
|@ decode 020300 "LEA $2FC(PC),A6"
|@ words 020304 4E71 3E3C 8111 2C0C 4EB9 0000 126E
|@ cycles 020300 8
|@ cycles 020304 4
|@ cycles 020306 8
|@ cycles 02030A 4
|@ cycles 02030C 20
|@ chosen 020304 2 : the no-effect word of the creation step, as the one at $020374 (which an entry inside it fixes) has it
|@ inside 020308 020306
|@ decode 020308 "OR.B D0,(A1)"
at_020312:
        move.l  #0x2043e,(%a4)                  | handler: choice_panel_wait_start
|@ words 020312 28BC 0002 043E
|@ cycles 020312 20
|@ inside 020314 020312
|@ decode 020314 "ORI.B #$3E,D2"
at_020318:
        rts
|@ words 020318 4E75
|@ cycles 020318 16

at_02031A:                                      | choice_panel_constructor_1 (choice object 3)
        lea     0x207be-(0x02031A+2)(%pc),%a0
|@ decode 02031A "LEA $4A2(PC),A0"
|@ cycles 02031A 8
at_02031E:
        jsr     0x121c0.l
|@ words 02031E 4EB9 0001 21C0
|@ cycles 02031E 20
|@ inside 020322 02031E
|@ decode 020322 "MOVE.L D0,$303C.W"
at_020324:
        move.w  #0x14,%d0
|@ words 020324 303C 0014
|@ cycles 020324 8
|@ decode 020326 "ORI.B #$EC,(A4)"
at_020328:
        bset    #6,127(%a4)
|@ words 020328 08EC 0006 007F
|@ cycles 020328 20
|@ decode 02032A "ORI.B #$7F,D6"
at_02032E:
        jsr     0xe9dc.l
|@ words 02032E 4EB9 0000 E9DC
|@ cycles 02032E 20
at_020334:
        clr.w   254(%a4)                        | not chosen yet
|@ words 020334 426C 00FE
|@ cycles 020334 16
at_020338:
        child   0x20562, 0x8121, 0x020338      | chosen_follower_init
|@ decode 020338 "LEA $228(PC),A6"
|@ words 02033C 4E71 3E3C 8121 2C0C 4EB9 0000 126E
|@ cycles 020338 8
|@ cycles 02033C 4
|@ cycles 02033E 8
|@ cycles 020342 4
|@ cycles 020344 20
|@ chosen 02033C 2 : the no-effect word of the creation step, as the one at $020374 (which an entry inside it fixes) has it
at_02034A:
        move.w  #1,128(%a4)                     | panel index 1
|@ words 02034A 397C 0001 0080
|@ cycles 02034A 16
at_020350:
        move.b  #0xf9,130(%a4)
|@ words 020350 197C 00F9 0082
|@ cycles 020350 16
at_020356:
        move.l  #0x100000,52(%a4)               | enters from the left
|@ words 020356 297C 0010 0000 0034
|@ cycles 020356 24
at_02035E:
        clr.l   132(%a4)
|@ words 02035E 42AC 0084
|@ cycles 02035E 24
at_020362:
        move.l  #0xfff00000,136(%a4)            | leaves upwards
|@ words 020362 297C FFF0 0000 0088
|@ cycles 020362 24
|@ inside 020366 020362
|@ decode 020366 "ORI.B #$88,D0"
at_02036A:
        move.w  #11,22(%a4)
|@ words 02036A 397C 000B 0016
|@ cycles 02036A 16
|@ inside 02036E 02036A
|@ decode 02036E "ORI.B #$FA,(A6)"
at_020370:
        child   0x20620, 0x8121, 0x020370      | panel_follower_init_1
|@ words 020370 4DFA 02AE 4E71 3E3C 8121 2C0C 4EB9 0000 126E
|@ cycles 020370 8
|@ cycles 020374 4
|@ cycles 020376 8
|@ cycles 02037A 4
|@ cycles 02037C 20
|@ decode 020372 "ANDI.L #$4E713E3C,-$7EDF(A6)"
at_020382:
        move.l  #0x2043e,(%a4)
|@ words 020382 28BC 0002 043E
|@ cycles 020382 20
|@ inside 020384 020382
|@ decode 020384 "ORI.B #$3E,D2"
at_020388:
        rts
|@ words 020388 4E75
|@ cycles 020388 16

at_02038A:                                      | choice_panel_constructor_2 (choice object 4)
        lea     0x207cc-(0x02038A+2)(%pc),%a0
|@ decode 02038A "LEA $440(PC),A0"
|@ cycles 02038A 8
at_02038E:
        jsr     0x121c0.l
|@ words 02038E 4EB9 0001 21C0
|@ cycles 02038E 20
at_020394:
        move.w  #0x16,%d0
|@ words 020394 303C 0016
|@ cycles 020394 8
|@ inside 020396 020394
|@ decode 020396 "ORI.B #$EC,(A6)"
at_020398:
        bset    #6,127(%a4)
|@ words 020398 08EC 0006 007F
|@ cycles 020398 20
|@ decode 02039A "ORI.B #$7F,D6"
at_02039E:
        jsr     0xe9dc.l
|@ words 02039E 4EB9 0000 E9DC
|@ cycles 02039E 20
at_0203A4:
        move.w  #2,128(%a4)                     | panel index 2
|@ words 0203A4 397C 0002 0080
|@ cycles 0203A4 16
at_0203AA:
        move.b  #0xf9,130(%a4)
|@ words 0203AA 197C 00F9 0082
|@ cycles 0203AA 16
at_0203B0:
        move.l  #0xfff00000,52(%a4)             | enters from the right
|@ words 0203B0 297C FFF0 0000 0034
|@ cycles 0203B0 24
at_0203B8:
        clr.l   136(%a4)
|@ words 0203B8 42AC 0088
|@ cycles 0203B8 24
at_0203BC:
        move.l  #0x100000,136(%a4)              | leaves downwards; +132 is not written
|@ words 0203BC 297C 0010 0000 0088
|@ cycles 0203BC 24
at_0203C4:
        move.w  #11,22(%a4)
|@ words 0203C4 397C 000B 0016
|@ cycles 0203C4 16
|@ inside 0203C8 0203C4
|@ decode 0203C8 "ORI.B #$FA,(A6)"
at_0203CA:
        child   0x20642, 0x8131, 0x0203CA      | panel_follower_init_2
|@ decode 0203CA "LEA $276(PC),A6"
|@ words 0203CE 4E71 3E3C 8131 2C0C 4EB9 0000 126E
|@ cycles 0203CA 8
|@ cycles 0203CE 4
|@ cycles 0203D0 8
|@ cycles 0203D4 4
|@ cycles 0203D6 20
|@ decode 0203CC "ANDI.W #$4E71,$3C(A6,D3.L)"
|@ decode 0203D2 "OR.B D0,$C(A1,D2.L)"
at_0203DC:
        move.l  #0x2043e,(%a4)
|@ words 0203DC 28BC 0002 043E
|@ cycles 0203DC 20
at_0203E2:
        rts
|@ words 0203E2 4E75
|@ cycles 0203E2 16

at_0203E4:                                      | choice_panel_constructor_3 (choice object 5)
        lea     0x207da-(0x0203E4+2)(%pc),%a0
|@ words 0203E4 41FA 03F4
|@ cycles 0203E4 8
|@ inside 0203E6 0203E4
|@ decode 0203E6 "BSET D1,-$47(A4,D4.L)"
at_0203E8:
        jsr     0x121c0.l
|@ words 0203E8 4EB9 0001 21C0
|@ cycles 0203E8 20
|@ decode 0203EA "ORI.B #$C0,D1"
at_0203EE:
        move.w  #0x18,%d0
|@ words 0203EE 303C 0018
|@ cycles 0203EE 8
at_0203F2:
        bset    #6,127(%a4)
|@ words 0203F2 08EC 0006 007F
|@ cycles 0203F2 20
at_0203F8:
        jsr     0xe9dc.l
|@ words 0203F8 4EB9 0000 E9DC
|@ cycles 0203F8 20
at_0203FE:
        move.w  #3,128(%a4)                     | panel index 3
|@ words 0203FE 397C 0003 0080
|@ cycles 0203FE 16
|@ inside 020400 0203FE
|@ decode 020400 "ORI.B #$80,D3"
|@ inside 020402 0203FE
|@ decode 020402 "ORI.L #$197C00F9,D0"
at_020404:
        move.b  #0xf9,130(%a4)
|@ words 020404 197C 00F9 0082
|@ cycles 020404 16
|@ inside 020408 020404
|@ decode 020408 "ORI.L #$297C0010,D2"
at_02040A:
        move.l  #0x100000,60(%a4)               | enters downwards
|@ words 02040A 297C 0010 0000 003C
|@ cycles 02040A 24
|@ decode 02040E "ORI.B #$3C,D0"
at_020412:
        move.l  #0x100000,132(%a4)              | leaves to the right
|@ words 020412 297C 0010 0000 0084
|@ cycles 020412 24
|@ inside 020414 020412
|@ decode 020414 "ORI.B #0,(A0)"
|@ inside 020418 020412
|@ decode 020418 "ORI.L #$42AC0088,D4"
at_02041A:
        clr.l   136(%a4)
|@ words 02041A 42AC 0088
|@ cycles 02041A 24
at_02041E:
        move.w  #11,22(%a4)
|@ words 02041E 397C 000B 0016
|@ cycles 02041E 16
at_020424:
        child   0x20664, 0x8141, 0x020424      | the fourth panel follower
|@ decode 020424 "LEA $23E(PC),A6"
|@ words 020428 4E71 3E3C 8141 2C0C 4EB9 0000 126E
|@ cycles 020424 8
|@ cycles 020428 4
|@ cycles 02042A 8
|@ cycles 02042E 4
|@ cycles 020430 20
|@ chosen 020428 2 : the no-effect word of the creation step, as the one at $020374 (which an entry inside it fixes) has it
at_020436:
        move.l  #0x2043e,(%a4)
|@ words 020436 28BC 0002 043E
|@ cycles 020436 20
at_02043C:
        rts
|@ words 02043C 4E75
|@ cycles 02043C 16

| Counts of the entries, each to its first exit.
|@ path 0202C0 to exit = 28 2
|@ path 02031A to exit = 28 2
|@ path 02038A to exit = 28 2
|@ path 0203E4 to exit = 28 2
|@ path 0202CA to exit = 48 3
|@ path 020324 to exit = 48 3
|@ path 020394 to exit = 48 3
|@ path 0203EE to exit = 48 3
|@ path 0202DA to exit = 164 11
|@ path 02034A to exit = 164 11
|@ path 0203A4 to exit = 164 11
|@ path 0203FE to exit = 164 11
|@ path 020334 to exit = 60 6
|@ path 020312 to exit = 36 2
|@ path 020382 to exit = 36 2
|@ path 0203DC to exit = 36 2
|@ path 020436 to exit = 36 2
|@ path 0202E6 to exit = 132 9
|@ path 0202FA to exit = 60 6
|@ path 020300 to exit = 44 5
|@ path 020306 to exit = 32 3
|@ path 02030A to exit = 24 2
|@ path 02030C to exit = 20 1
|@ path 020318 to exit = 16 1
|@ path 020344 to exit = 20 1
|@ path 0203C4 to exit = 60 6
|@ path 020404 to exit = 148 10
|@ path 0202DE to exit = 148 11
|@ path 020308 to exit = 36 3
|@ path 020396 to exit = 44 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0202D0 1 ignored : the unused high byte of the bit number word
|@ chosen 0202E2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 020352 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0203AC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0203F4 1 ignored : the unused high byte of the bit number word
|@ chosen 020406 1 ignored : the unused high byte of the byte immediate word
