| The scene-piece constructors: eight task types that each put one backdrop piece on the screen.
| Each first handler initialises its object from its own 14-byte record (one after the other from
| $022E38), starts its action with bit 6 of object_flags set and installs scene_piece_handler
| ($022E2A), which animates and draws the piece from the next pass on; a piece never removes
| itself. The scene masters create them without a parent.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_022D1A,"ax"
at_022D1A:                                      | scene_piece_constructor_a
        lea     0x22e38-0x22d1c(%pc),%a0        | its init record
        jsr     0x121c0.l                       | init_object_from_record
at_022D24:
        move.w  #0x0121,%d0                    | its action
        bset    #6,127(%a4)                     | object_flags: action start
        jsr     0xe9dc.l                        | set_object_action
at_022D34:
        move.l  #0x22e2a,(%a4)                  | scene_piece_handler from the next pass
        rts
|@ words 022D1A 41FA 011C 4EB9 0001 21C0 303C 0121 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 2E2A 4E75
|@ path 022D1A to exit = 28 2
|@ path 022D24 to exit = 48 3
|@ path 022D34 to exit = 36 2
at_022D3C:                                      | scene_piece_constructor_b
        lea     0x22e46-0x22d3e(%pc),%a0        | its init record
        jsr     0x121c0.l                       | init_object_from_record
at_022D46:
        move.w  #0x0121,%d0                    | its action
        bset    #6,127(%a4)                     | object_flags: action start
        jsr     0xe9dc.l                        | set_object_action
at_022D56:
        move.l  #0x22e2a,(%a4)                  | scene_piece_handler from the next pass
        rts
|@ words 022D3C 41FA 0108 4EB9 0001 21C0 303C 0121 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 2E2A 4E75
|@ path 022D3C to exit = 28 2
|@ path 022D46 to exit = 48 3
|@ path 022D56 to exit = 36 2
at_022D5E:                                      | scene_piece_constructor_c
        lea     0x22e54-0x22d60(%pc),%a0        | its init record
        jsr     0x121c0.l                       | init_object_from_record
at_022D68:
        move.w  #0x0122,%d0                    | its action
        bset    #6,127(%a4)                     | object_flags: action start
        jsr     0xe9dc.l                        | set_object_action
at_022D78:
        move.l  #0x22e2a,(%a4)                  | scene_piece_handler from the next pass
        rts
|@ words 022D5E 41FA 00F4 4EB9 0001 21C0 303C 0122 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 2E2A 4E75
|@ path 022D5E to exit = 28 2
|@ path 022D68 to exit = 48 3
|@ path 022D78 to exit = 36 2
at_022D80:                                      | scene_piece_constructor_d
        lea     0x22e62-0x22d82(%pc),%a0        | its init record
        jsr     0x121c0.l                       | init_object_from_record
at_022D8A:
        move.w  #0x0122,%d0                    | its action
        bset    #6,127(%a4)                     | object_flags: action start
        jsr     0xe9dc.l                        | set_object_action
at_022D9A:
        move.l  #0x22e2a,(%a4)                  | scene_piece_handler from the next pass
        rts
|@ words 022D80 41FA 00E0 4EB9 0001 21C0 303C 0122 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 2E2A 4E75
|@ path 022D80 to exit = 28 2
|@ path 022D8A to exit = 48 3
|@ path 022D9A to exit = 36 2
at_022DA2:                                      | scene_piece_constructor_e
        lea     0x22e70-0x22da4(%pc),%a0        | its init record
        jsr     0x121c0.l                       | init_object_from_record
at_022DAC:
        move.w  #0x0125,%d0                    | its action
        bset    #6,127(%a4)                     | object_flags: action start
        jsr     0xe9dc.l                        | set_object_action
at_022DBC:
        move.l  #0x22e2a,(%a4)                  | scene_piece_handler from the next pass
        rts
|@ words 022DA2 41FA 00CC 4EB9 0001 21C0 303C 0125 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 2E2A 4E75
|@ path 022DA2 to exit = 28 2
|@ path 022DAC to exit = 48 3
|@ path 022DBC to exit = 36 2
at_022DC4:                                      | scene_piece_constructor_f
        lea     0x22e7e-0x22dc6(%pc),%a0        | its init record
        jsr     0x121c0.l                       | init_object_from_record
at_022DCE:
        move.w  #0x0125,%d0                    | its action
        bset    #6,127(%a4)                     | object_flags: action start
        jsr     0xe9dc.l                        | set_object_action
at_022DDE:
        move.l  #0x22e2a,(%a4)                  | scene_piece_handler from the next pass
        rts
|@ words 022DC4 41FA 00B8 4EB9 0001 21C0 303C 0125 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 2E2A 4E75
|@ path 022DC4 to exit = 28 2
|@ path 022DCE to exit = 48 3
|@ path 022DDE to exit = 36 2
at_022DE6:                                      | scene_piece_constructor_g
        lea     0x22e8c-0x22de8(%pc),%a0        | its init record
        jsr     0x121c0.l                       | init_object_from_record
at_022DF0:
        move.w  #0x0124,%d0                    | its action
        bset    #6,127(%a4)                     | object_flags: action start
        jsr     0xe9dc.l                        | set_object_action
at_022E00:
        move.l  #0x22e2a,(%a4)                  | scene_piece_handler from the next pass
        rts
|@ words 022DE6 41FA 00A4 4EB9 0001 21C0 303C 0124 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 2E2A 4E75
|@ path 022DE6 to exit = 28 2
|@ path 022DF0 to exit = 48 3
|@ path 022E00 to exit = 36 2
at_022E08:                                      | scene_piece_constructor_h
        lea     0x22e9a-0x22e0a(%pc),%a0        | its init record
        jsr     0x121c0.l                       | init_object_from_record
at_022E12:
        move.w  #0x0123,%d0                    | its action
        bset    #6,127(%a4)                     | object_flags: action start
        jsr     0xe9dc.l                        | set_object_action
at_022E22:
        move.l  #0x22e2a,(%a4)                  | scene_piece_handler from the next pass
        rts
|@ words 022E08 41FA 0090 4EB9 0001 21C0 303C 0123 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 2E2A 4E75
|@ path 022E08 to exit = 28 2
|@ path 022E12 to exit = 48 3
|@ path 022E22 to exit = 36 2
| Also scene_piece_display_handler.
at_022E2A:                                      | scene_piece_handler
        jsr     0xe9f8.l                        | update_object
at_022E30:
        jsr     0x24ee.l                        | add_object_to_display_list
at_022E36:
        rts
|@ words 022E2A 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ path 022E2A to exit = 20 1
|@ path 022E30 to exit = 20 1
|@ path 022E36 to exit = 16 1
| $022E38-$022EA7: the eight init records, read from the ROM.
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 022D2A 1 ignored : the unused high byte of the bit number word
|@ chosen 022D4C 1 ignored : the unused high byte of the bit number word
|@ chosen 022D6E 1 ignored : the unused high byte of the bit number word
|@ chosen 022D90 1 ignored : the unused high byte of the bit number word
|@ chosen 022DB2 1 ignored : the unused high byte of the bit number word
|@ chosen 022DD4 1 ignored : the unused high byte of the bit number word
|@ chosen 022DF6 1 ignored : the unused high byte of the bit number word
|@ chosen 022E18 1 ignored : the unused high byte of the bit number word
