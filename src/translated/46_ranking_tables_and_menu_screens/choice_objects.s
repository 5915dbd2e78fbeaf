| The choice objects of the ranking screens (A4 = the object's block, A5 = $108000): task blocks
| used as objects that show the player's fighter choice ($10561C / $10561E) in three poses,
| actions choice + 27, + 42 (mirrored, facing $80) and + 56. Player 1's objects take the record
| $02CC18, player 2's and every extra object the record $02CC26. The first object of each player
| also copies its side flags (fighter_flags_init_1 / _2), keeps the choice in +128 and creates an
| extra object (priority $8811) that takes position, facing and side flags from it and the action
| of the word of $02CBEE by the choice, or removes itself where that word is 0. All of them then
| run choice_object_step (ranking_object_step) every pass: update and display.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, create_task $00126E,
| update_object $00E9F8, add_object_to_display_list $0024EE; remove_task $001326 as a handler.

        .section .at_02CA6A,"ax"
at_02CA6A:                                      | choice_object_1a (ranking_fighter_object)
        lea     0x2cc18-0x2ca6c(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_02CA74:
        move.b  -0x29dc(%a5),112(%a4)           | side_flags := fighter_flags_init_1
        move.w  -0x29e4(%a5),%d0                | player_1_choice
        move.w  %d0,128(%a4)                    | choice, for the extra object
        addi.w  #27,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_02CA92:
        lea     0x2cb92-0x2ca94(%pc),%a6        | choice_object_extra
        move.w  #0x8811,%d7
        move.l  %a4,%d6                         | this object is its parent
        nop
        jsr     0x126e.l                        | create_task, not tested
at_02CAA4:
        move.l  #0x2cc0a,(%a4)                  | choice_object_step
        rts
at_02CAAC:                                      | choice_object_1b (ranking_fighter_object_mirrored)
        lea     0x2cc18-0x2caae(%pc),%a0
        jsr     0x121c0.l
at_02CAB6:
        move.b  #0x80,88(%a4)                   | facing_flags: mirrored
        move.w  -0x29e4(%a5),%d0
        addi.w  #42,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_02CAD0:
        move.l  #0x2cc0a,(%a4)
        rts
at_02CAD8:                                      | choice_object_1c
        lea     0x2cc18-0x2cada(%pc),%a0
        jsr     0x121c0.l
at_02CAE2:
        move.w  -0x29e4(%a5),%d0
        addi.w  #56,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_02CAF6:
        move.l  #0x2cc0a,(%a4)
        rts
at_02CAFE:                                      | choice_object_2a (ranking_fighter_object_side_2)
        lea     0x2cc26-0x2cb00(%pc),%a0
        jsr     0x121c0.l
at_02CB08:
        move.b  -0x29db(%a5),112(%a4)           | side_flags := fighter_flags_init_2
        move.w  -0x29e2(%a5),%d0                | player_2_choice
        move.w  %d0,128(%a4)
        addi.w  #27,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_02CB26:
        lea     0x2cb92-0x2cb28(%pc),%a6
        move.w  #0x8811,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l
at_02CB38:
        move.l  #0x2cc0a,(%a4)
        rts
at_02CB40:                                      | choice_object_2b
        lea     0x2cc26-0x2cb42(%pc),%a0
        jsr     0x121c0.l
at_02CB4A:
        move.b  #0x80,88(%a4)
        move.w  -0x29e2(%a5),%d0
        addi.w  #42,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_02CB64:
        move.l  #0x2cc0a,(%a4)
        rts
at_02CB6C:                                      | choice_object_2c
        lea     0x2cc26-0x2cb6e(%pc),%a0
        jsr     0x121c0.l
at_02CB76:
        move.w  -0x29e2(%a5),%d0
        addi.w  #56,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_02CB8A:
        move.l  #0x2cc0a,(%a4)
        rts
at_02CB92:                                      | choice_object_extra
        lea     0x2cc26-0x2cb94(%pc),%a0
        jsr     0x121c0.l
at_02CB9C:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the owning choice object
        move.w  32(%a3),32(%a4)                 | pos_x, pos_y, height
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        move.b  88(%a3),88(%a4)                 | facing_flags
        move.b  112(%a3),112(%a4)               | side_flags
        move.w  128(%a3),%d0                    | the owner's choice
        add.w   %d0,%d0
        move.w  0x2cbee-0x2cbcc(%pc,%d0.w),%d0  | its extra action, 0 for none
        beq.w   at_02CBE6
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_02CBDE:
        move.l  #0x2cc0a,(%a4)
        rts
at_02CBE6:
        move.l  #0x1326,(%a4)                   | remove_task: freed before it is ever shown
        rts

        .section .at_02CC0A,"ax"
at_02CC0A:                                      | choice_object_step (ranking_object_step)
        jsr     0xe9f8.l                        | update_object
at_02CC10:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02CC16:
        rts

|@ words 02CA6A 41FA 01AC 4EB9 0001 21C0 196D D624 0070 302D D61C 3940 0080 0640 001B 08EC 0006
|@ words 02CA8A 007F 4EB9 0000 E9DC 4DFA 00FE 3E3C 8811 2C0C 4E71 4EB9 0000 126E 28BC 0002 CC0A
|@ words 02CAAA 4E75 41FA 016A 4EB9 0001 21C0 197C 0080 0058 302D D61C 0640 002A 08EC 0006 007F
|@ words 02CACA 4EB9 0000 E9DC 28BC 0002 CC0A 4E75 41FA 013E 4EB9 0001 21C0 302D D61C 0640 0038
|@ words 02CAEA 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 CC0A 4E75 41FA 0126 4EB9 0001 21C0 196D
|@ words 02CB0A D625 0070 302D D61E 3940 0080 0640 001B 08EC 0006 007F 4EB9 0000 E9DC 4DFA 006A
|@ words 02CB2A 3E3C 8811 2C0C 4E71 4EB9 0000 126E 28BC 0002 CC0A 4E75 41FA 00E4 4EB9 0001 21C0
|@ words 02CB4A 197C 0080 0058 302D D61E 0640 002A 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 CC0A
|@ words 02CB6A 4E75 41FA 00B8 4EB9 0001 21C0 302D D61E 0640 0038 08EC 0006 007F 4EB9 0000 E9DC
|@ words 02CB8A 28BC 0002 CC0A 4E75 41FA 0092 4EB9 0001 21C0 366C 000A D7FC 0010 0000 396B 0020
|@ words 02CBAA 0020 396B 0024 0024 396B 0028 0028 196B 0058 0058 196B 0070 0070 302B 0080 D040
|@ words 02CBCA 303B 0022 6700 0016 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 CC0A 4E75 28BC 0000
|@ words 02CBEA 1326 4E75
|@ words 02CC0A 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ path 02CA6A to exit = 28 2
|@ cycles 02CA74 20
|@ cycles 02CA7A 12
|@ cycles 02CA7E 12
|@ path 02CA82 to 02CA8C = 28 2
|@ cycles 02CA8C 20
|@ path 02CA74 to exit = 92 6
|@ path 02CA92 to exit = 44 5
|@ chosen 02CA92 12 : the extra object's handler, priority and parent with the one instruction that changes nothing, in this order and form
|@ cycles 02CAA4 20
|@ path 02CAA4 to exit = 36 2
|@ path 02CAAC to exit = 28 2
|@ cycles 02CAB6 16
|@ cycles 02CABC 12
|@ path 02CAC0 to 02CACA = 28 2
|@ cycles 02CACA 20
|@ path 02CAB6 to exit = 76 5
|@ path 02CAD0 to exit = 36 2
|@ chosen 02CAD8 30 : the third object's steps in the forms of the first two
|@ inside 02CAF8 02CAF6
|@ decode 02CAF8 "ORI.B #$0A,D2"
|@ inside 02CB04 02CB02
|@ decode 02CB04 "ORI.B #$C0,D1"
|@ inside 02CB10 02CB0E
|@ decode 02CB10 "ADD.B (A6)+,D3"
|@ cycles 02CB10 8
|@ cycles 02CB12 12
|@ path 02CB16 to 02CB20 = 28 2
|@ cycles 02CB20 20
|@ path 02CB10 to exit = 68 5
|@ chosen 02CB26 24 : the extra object's creation and the handler's store in the forms of player 1's
|@ chosen 02CB40 42 : player 2's second object in the forms of player 1's
|@ chosen 02CB6C 36 : player 2's third object in the forms of player 1's
|@ chosen 02CB92 82 : the extra object's copy, its action and its handler in this form
|@ inside 02CBEA 02CBE6
|@ decode 02CBEA "MOVE.B -(A6),-(A1)"
|@ path 02CC0A to exit = 20 1
|@ path 02CC10 to exit = 20 1
|@ path 02CC16 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02CA88 1 ignored : the unused high byte of the bit number word
|@ chosen 02CAB8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02CAC6 1 ignored : the unused high byte of the bit number word
|@ chosen 02CB1C 1 ignored : the unused high byte of the bit number word
