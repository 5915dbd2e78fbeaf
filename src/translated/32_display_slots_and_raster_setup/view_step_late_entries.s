| The view step's depth offset and height (update_depth_offset, update_scroll_height), the
| scroll window routines that scroll_window_table gives for match_player_sides, and the start
| gate, entered at their later words and at the decodes inside their instructions.

| update_depth_offset: 0 while both fighters' depth is 24 or more, else the smaller depth - 24,
| at least -16.
|@ words 0103FE 322D 8524
|@ cycles 0103FE 12
|@ words 010402 B041
|@ cycles 010402 4
|@ words 010404 6F00 0004
|@ cycles 010404 10 t
|@ cycles 010404 12 n
|@ words 010408 C340
|@ cycles 010408 6
|@ words 01040A 0C40 0018
|@ cycles 01040A 8
|@ words 01040E 6D00 0008
|@ cycles 01040E 10 t
|@ cycles 01040E 12 n
|@ words 010412 426C 007C
|@ cycles 010412 16
|@ words 010416 4E75
|@ cycles 010416 16
|@ words 010418 0440 0018
|@ cycles 010418 8
|@ words 01041C 0C40 FFF0
|@ cycles 01041C 8
|@ words 010420 6C00 0004
|@ cycles 010420 10 t
|@ cycles 010420 12 n
|@ words 010424 70F0
|@ cycles 010424 4
|@ words 010426 3940 007C
|@ cycles 010426 12
|@ words 01042A 4E75
|@ cycles 01042A 16

| update_scroll_height: scroll_height_base from the higher fighter (negative counts as 0, low
| 12 bits / 8, at most 14); scroll_height := base + shake_offset + height_offset.
|@ words 01042C 302D 8430
|@ cycles 01042C 12
|@ words 010430 322D 8530
|@ cycles 010430 12
|@ words 010434 B240
|@ cycles 010434 4
|@ words 010436 6D00 0004
|@ cycles 010436 10 t
|@ cycles 010436 12 n
|@ words 01043A C141
|@ cycles 01043A 6
|@ words 01043C 4A40
|@ cycles 01043C 4
|@ words 01043E 6A00 0004
|@ cycles 01043E 10 t
|@ cycles 01043E 12 n
|@ words 010442 7000
|@ cycles 010442 4
|@ words 010444 0240 0FFF
|@ cycles 010444 8
|@ words 010448 E648
|@ cycles 010448 12
|@ words 01044A 0C40 000E
|@ cycles 01044A 8
|@ words 01044E 6F00 0006
|@ cycles 01044E 10 t
|@ cycles 01044E 12 n
|@ words 010452 303C 000E
|@ cycles 010452 8
|@ words 010456 3940 002C
|@ cycles 010456 12
|@ words 01045A D06C 0046
|@ cycles 01045A 12
|@ words 01045E D06C 004A
|@ cycles 01045E 12
|@ words 010462 3940 0028
|@ cycles 010462 12
|@ words 010466 4E75
|@ cycles 010466 16

| scroll_window_player_1 and scroll_window_player_2: the window 80 pixels either side of one
| fighter's integer X (16-bit, wrapping).
        .section .at_0104C6,"ax"
at_0104C6:
        move.w  -31712(%a5),%d0                 | integer X of player_object_1
|@ words 0104C6 302D 8420
|@ cycles 0104C6 12
at_0104CA:
        move.w  %d0,%d1
|@ words 0104CA 3200
|@ cycles 0104CA 4
at_0104CC:
        subi.w  #80,%d0
|@ words 0104CC 0440 0050
|@ cycles 0104CC 8
at_0104D0:
        addi.w  #80,%d1
|@ words 0104D0 0641 0050
|@ cycles 0104D0 8
at_0104D4:
        move.w  %d0,-10572(%a5)                 | scroll_window_left
|@ words 0104D4 3B40 D6B4
|@ cycles 0104D4 12
at_0104D8:
        move.w  %d1,-10570(%a5)                 | scroll_window_right
|@ words 0104D8 3B41 D6B6
|@ cycles 0104D8 12
at_0104DC:
        rts
|@ words 0104DC 4E75
|@ cycles 0104DC 16
|@ path 0104C6 to exit = 72 7
at_0104DE:
        move.w  -31456(%a5),%d0                 | integer X of player_object_2
|@ words 0104DE 302D 8520
|@ cycles 0104DE 12
at_0104E2:
        move.w  %d0,%d1
|@ words 0104E2 3200
|@ cycles 0104E2 4
at_0104E4:
        subi.w  #80,%d0
|@ words 0104E4 0440 0050
|@ cycles 0104E4 8
at_0104E8:
        addi.w  #80,%d1
|@ words 0104E8 0641 0050
|@ cycles 0104E8 8
at_0104EC:
        move.w  %d0,-10572(%a5)                 | scroll_window_left
|@ words 0104EC 3B40 D6B4
|@ cycles 0104EC 12
at_0104F0:
        move.w  %d1,-10570(%a5)                 | scroll_window_right
|@ words 0104F0 3B41 D6B6
|@ cycles 0104F0 12
at_0104F4:
        rts
|@ words 0104F4 4E75
|@ cycles 0104F4 16
|@ path 0104DE to exit = 72 7

|@ words 0104FA 3200
|@ cycles 0104FA 4
|@ words 0104FC 0640 0050
|@ cycles 0104FC 8
|@ words 010500 0641 00F0
|@ cycles 010500 8
|@ words 010504 3B40 D6B4
|@ cycles 010504 12
|@ words 010508 3B41 D6B6
|@ cycles 010508 12
|@ words 01050C 4E75
|@ cycles 01050C 16
| $01050A runs on into display_slot_start_gate.

|@ words 010526 2888
|@ cycles 010526 12
|@ words 010528 4ED0
|@ cycles 010528 8

| update_depth_offset from the second read's displacement word: OR.B D2,-(A4), then the rest
| with A4 one byte lower.
|@ inside 010400 0103FE
|@ decode 010400 "OR.B D2,-(A4)"
|@ cycles 010400 14
|@ path 010400 t n to exit = 80 7
|@ path 010400 n n to exit = 88 8
|@ path 010400 t t t to exit = 100 10
|@ path 010400 t t n to exit = 106 11
| From the exchange's branch displacement: ORI.B #$40,D4 (the low byte of the exchange's word).
|@ inside 010406 010404
|@ decode 010406 "ORI.B #$40,D4"
|@ cycles 010406 8
|@ path 010406 n to exit = 60 5
|@ path 010406 t t to exit = 80 8
|@ path 010406 t n to exit = 86 9
|@ path 010420 t to exit = 38 3
|@ path 010420 n to exit = 44 4
| update_scroll_height from the clamp's branch displacement: ORI.B #$00,D4, then the AND.
|@ inside 010440 01043E
|@ decode 010440 "ORI.B #$00,D4"
|@ cycles 010440 8
|@ path 010440 t to exit = 110 10
|@ path 010440 n to exit = 120 11
|@ path 010444 t to exit = 102 9
|@ path 010444 n to exit = 112 10
|@ path 010448 t to exit = 94 8
|@ path 010448 n to exit = 104 9
| The window stores' displacement words read as two ADD.L into D3 and run into the start gate.
|@ inside 010506 010504
|@ decode 010506 "ADD.L $41(A4,D3.L),D3"
|@ cycles 010506 20
|@ decode 01050A "ADD.L $75(A6,D4.L),D3"
|@ cycles 01050A 20
|@ path 010506 n to exit = 104 7
|@ path 010506 t to exit = 126 9
| The start gate's owner constant read from its low word: ORI.B #$2B,D0, ORI.W #$6604,D0 and
| the gate's rts.
