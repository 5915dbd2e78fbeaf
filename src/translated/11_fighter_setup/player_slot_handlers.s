| The handlers of the second fixed block of each player side ($100600 for side 1, $100700 for
| side 2). player_slot_3_handler and player_slot_4_handler wait for scene_phase $11, then make the
| set-up the block's handler and run straight into it. player_slot_3_setup and
| player_slot_4_setup give the block its identity from its parent, the side's main object: kind
| 14, slot bytes 0, player index 2 or 3, the parent's fighter flags, the opposing main object in
| +148, the own side's main object in +152 and scale $FFFF. As the handler they rewrite the same
| fields on every pass.

        .section .at_031084,"ax"
at_031084:                                      | player_slot_3_handler
        cmpi.b  #0x11,-0x2986(%a5)              | scene_phase
|@ words 031084 0C2D 0011 D67A
|@ cycles 031084 16
at_03108A:
        beq.s   at_031090
|@ words 03108A 6704
|@ cycles 03108A 10 t
|@ cycles 03108A 8 n
at_03108C:
        rts
|@ words 03108C 4E75
|@ cycles 03108C 16
|@ path 031084 n to exit = 40 3
|@ path 03108A n to exit = 24 2

| The word at $03108E is never executed and is left unplaced.

        .section .at_031090,"ax"
at_031090:
        move.l  #0x031096,(%a4)                 | handler := player_slot_3_setup
|@ words 031090 28BC 0003 1096
|@ cycles 031090 20
|@ path 03108A t to 031096 = 30 2

at_031096:                                      | player_slot_3_setup
        movea.w 10(%a4),%a3                     | parent
        adda.l  #0x100000,%a3
        move.w  #14,16(%a4)                     | type
|@ words 031096 366C 000A D7FC 0010 0000 397C 000E 0010
|@ cycles 031096 12
|@ cycles 03109A 16
|@ cycles 0310A0 16
at_0310A6:
        clr.b   18(%a4)                         | slot_mode
        clr.b   19(%a4)                         | slot_index
|@ words 0310A6 422C 0012 422C 0013
|@ cycles 0310A6 16
|@ cycles 0310AA 16
at_0310AE:
        move.b  #2,136(%a4)                     | player_index
at_0310B4:
        move.b  112(%a3),112(%a4)               | fighter_flags := the parent's
|@ words 0310AE 197C 0002 0088 196B 0070 0070
|@ cycles 0310AE 16
|@ cycles 0310B4 20
at_0310BA:
        move.l  #0x100500,148(%a4)              | opponent_object := player_object_2
        move.l  #0x100400,152(%a4)              | partner_object := player_object_1
|@ words 0310BA 297C 0010 0500 0094 297C 0010 0400 0098
|@ cycles 0310BA 24
|@ cycles 0310C2 24
at_0310CA:
        move.w  #0xffff,114(%a4)                | scale
        rts
|@ words 0310CA 397C FFFF 0072 4E75
|@ cycles 0310CA 16
|@ cycles 0310D0 16
|@ path 031096 to 0310A6 = 44 3
|@ path 031096 to exit = 192 11
|@ path 031084 t to exit = 238 14

at_0310D2:                                      | player_slot_4_handler
        cmpi.b  #0x11,-0x2986(%a5)              | scene_phase
|@ words 0310D2 0C2D 0011 D67A
|@ cycles 0310D2 16
at_0310D8:
        beq.s   at_0310DE
|@ words 0310D8 6704
|@ cycles 0310D8 10 t
|@ cycles 0310D8 8 n
at_0310DA:
        rts
|@ words 0310DA 4E75
|@ cycles 0310DA 16
|@ path 0310D2 n to exit = 40 3

| The word at $0310DC is never executed and is left unplaced.

        .section .at_0310DE,"ax"
at_0310DE:
        move.l  #0x0310e4,(%a4)                 | handler := player_slot_4_setup
|@ words 0310DE 28BC 0003 10E4
|@ cycles 0310DE 20
|@ path 0310D8 t to 0310E4 = 30 2

| From $031102 on, the operand words of the last stores double as instructions for the entries
| inside them; the last of those decodes runs on into add_object_to_deferred_display.
at_0310E4:                                      | player_slot_4_setup
        movea.w 10(%a4),%a3                     | parent
        adda.l  #0x100000,%a3
        move.w  #14,16(%a4)                     | type
        clr.b   18(%a4)                         | slot_mode
        clr.b   19(%a4)                         | slot_index
|@ words 0310E4 366C 000A D7FC 0010 0000 397C 000E 0010 422C 0012 422C 0013
|@ cycles 0310E4 12
|@ cycles 0310E8 16
|@ cycles 0310EE 16
|@ cycles 0310F4 16
|@ cycles 0310F8 16
at_0310FC:
        move.b  112(%a3),112(%a4)               | fighter_flags := the parent's
|@ words 0310FC 196B 0070 0070
|@ cycles 0310FC 20
at_031102:
        move.b  #3,136(%a4)                     | player_index
|@ words 031102 197C 0003 0088
|@ cycles 031102 16
|@ inside 031104 031102
|@ decode 031104 "ORI.B #$88,D3" 8
at_031108:
        move.l  #0x100400,148(%a4)              | opponent_object := player_object_1
|@ words 031108 297C 0010 0400 0094
|@ cycles 031108 24
|@ inside 03110A 031108
|@ decode 03110A "ORI.B #$00,(A0)" 16
|@ inside 03110E 031108
|@ decode 03110E "ORI.L #$297C0010,(A4)" 28
at_031110:
        move.l  #0x100500,152(%a4)              | partner_object := player_object_2
|@ words 031110 297C 0010 0500 0098
|@ cycles 031110 24
|@ inside 031114 031110
|@ decode 031114 "BTST D2,D0" 6
|@ inside 031116 031110
|@ decode 031116 "ORI.L #$397CFFFF,(A0)+" 28
at_031118:
        move.w  #0xffff,114(%a4)                | scale
|@ words 031118 397C FFFF 0072
|@ cycles 031118 16
|@ inside 03111C 031118
|@ decode 03111C "ORI.W #$4E75,-19(A2,D4.W)" 22
at_03111E:
        rts
|@ words 03111E 4E75
|@ cycles 03111E 16
|@ path 0310E4 to exit = 192 11
|@ path 0310D2 t to exit = 238 14
|@ path 0310FC to exit = 116 6
|@ path 031102 to exit = 96 5
|@ path 031104 to exit = 88 5
|@ path 031104 to 031110 = 32 2

| The entries inside the operand words, through the decoded words and on into
| add_object_to_deferred_display: a full list (t) or an append (n).
|@ path 031114 to 03111C = 34 2
|@ path 03111C to 03112A = 42 4
|@ path 031122 to 03112A = 20 3
|@ path 03110A t to exit = 154 11
|@ path 03110A n to exit = 226 17
|@ path 03110E t to exit = 138 10
|@ path 03110E n to exit = 210 16
|@ path 03111C t to exit = 76 7
|@ path 03111C n to exit = 148 13
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 031086 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0310B0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0310D4 1 ignored : the unused high byte of the byte immediate word
