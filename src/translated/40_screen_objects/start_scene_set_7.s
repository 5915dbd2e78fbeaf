| Scene set 7 start: the game-flow step calls it with A4 = its own block; it loads palette set 7,
| queues sound $24 and creates the choice screen's controller task (first handler $01FF60,
| priority $8000) with the caller as its parent, then returns to the game flow.
| Globals are A5-relative ($108000): palette_set_number $105698.
| Services: load_palette_set $00FB44, queue_sound_command $075302, create_task $00126E.

        .section .at_01FF36,"ax"
at_01FF36:                                      | start_scene_set_7
        move.w  #7,-0x2968(%a5)                 | palette_set_number := 7
|@ words 01FF36 3B7C 0007 D698
|@ cycles 01FF36 16
at_01FF3C:
        jsr     0xfb44.l                        | load_palette_set
|@ words 01FF3C 4EB9 0000 FB44
|@ cycles 01FF3C 20
at_01FF42:
        move.w  #0x24,%d0
|@ words 01FF42 303C 0024
|@ cycles 01FF42 8
at_01FF46:
        jsr     0x75302.l                       | queue_sound_command
|@ words 01FF46 4EB9 0007 5302
|@ cycles 01FF46 20
|@ inside 01FF4A 01FF46
|@ decode 01FF4A "SUBQ.B #1,D2"
|@ path 01FF36 to exit = 36 2
|@ path 01FF42 to exit = 28 2
|@ path 01FF4A to exit = 48 6                   | the sound call's low address word, then the create step

| The create step of the controller; its return point is the RTS back to the game flow.
at_01FF4C:                                      | start_scene_set_7_create
        lea     0x1ff60-0x1ff4e(%pc),%a6        | choice_screen_setup_handler
|@ words 01FF4C 4DFA 0012
|@ cycles 01FF4C 8
at_01FF50:
        nop
|@ words 01FF50 4E71
|@ cycles 01FF50 4
|@ chosen 01FF50 2 : the create step's no-effect word; a NOP takes its 4 cycles and changes nothing
at_01FF52:
        move.w  #0x8000,%d7
|@ words 01FF52 3E3C 8000
|@ cycles 01FF52 8
at_01FF56:
        move.l  %a4,%d6                         | parent = the game-flow task
|@ words 01FF56 2C0C
|@ cycles 01FF56 4
at_01FF58:
        jsr     0x126e.l                        | create_task
|@ words 01FF58 4EB9 0000 126E
|@ cycles 01FF58 20
at_01FF5E:
        rts
|@ words 01FF5E 4E75
|@ cycles 01FF5E 16
|@ path 01FF4C to exit = 44 5
|@ path 01FF5E to exit = 16 1
