| Three steps that move the view block (A4) after the scroll case routine and the motion step:
| scroll_x += scroll_speed_x with the stage's clamp, the depth offset from the nearer fighter
| and the vertical scroll from the higher fighter plus the shake and the one-frame offset.

        .section .at_0103B4,"ax"
| apply_scroll_speed: the clamp compares the unclamped X with both limits in turn.
at_0103B4:
        move.l  48(%a4),%d0                     | scroll_speed_x
|@ words 0103B4 202C 0030
|@ cycles 0103B4 16
at_0103B8:
        add.l   %d0,32(%a4)                     | scroll_x
|@ words 0103B8 D1AC 0020
|@ cycles 0103B8 24
at_0103BC:
        .word   0x41fa, 0x002c                  | lea scroll_limits(pc),%a0
|@ decode 0103BC "LEA $2C(PC),A0"
|@ words 0103BC 41FA 002C
|@ cycles 0103BC 8
at_0103C0:
        cmpi.w  #8,-10714(%a5)                  | stage_number
|@ words 0103C0 0C6D 0008 D626
|@ cycles 0103C0 16
at_0103C6:
        bne.w   at_0103CE
|@ words 0103C6 6600 0006
|@ cycles 0103C6 10 t
|@ cycles 0103C6 12 n
|@ inside 0103C8 0103C6
|@ decode 0103C8 "ORI.B #$FA,D6"
at_0103CA:
        .word   0x41fa, 0x0026                  | lea scroll_limits_stage_8(pc),%a0
|@ decode 0103CA "LEA $26(PC),A0"
|@ words 0103CA 41FA 0026
|@ cycles 0103CA 8
|@ decode 0103CC "ORI.B #$2C,-(A6)"
at_0103CE:
        move.l  32(%a4),%d0
|@ words 0103CE 202C 0020
|@ cycles 0103CE 16
|@ decode 0103D0 "ORI.B #$98,-(A0)"
at_0103D2:
        cmp.l   (%a0)+,%d0                      | against the lowest value
|@ words 0103D2 B098
|@ cycles 0103D2 14
at_0103D4:
        bge.w   at_0103DE
|@ words 0103D4 6C00 0008
|@ cycles 0103D4 10 t
|@ cycles 0103D4 12 n
at_0103D8:
        move.l  -4(%a0),32(%a4)
|@ words 0103D8 2968 FFFC 0020
|@ cycles 0103D8 28
at_0103DE:
        cmp.l   (%a0),%d0                       | against the highest value
|@ words 0103DE B090
|@ cycles 0103DE 14
at_0103E0:
        ble.w   at_0103E8
|@ words 0103E0 6F00 0006
|@ cycles 0103E0 10 t
|@ cycles 0103E0 12 n
at_0103E4:
        move.l  (%a0),32(%a4)
|@ words 0103E4 2950 0020
|@ cycles 0103E4 24
at_0103E8:
        rts
|@ words 0103E8 4E75
|@ cycles 0103E8 16
|@ path 0103B4 t t t to exit = 154 11
|@ path 0103B4 n t t to exit = 164 12
|@ path 0103B4 t n t to exit = 184 12
|@ path 0103B4 t t n to exit = 180 12
|@ path 0103B4 n n n to exit = 220 14
|@ path 0103C0 t t t to exit = 106 8
|@ path 0103C6 t t t to exit = 90 7
|@ path 0103C6 n t t to exit = 100 8
|@ path 0103C8 n t to exit = 124 8
|@ path 0103C8 n n to exit = 150 9
|@ path 0103D2 t t to exit = 64 5
|@ path 0103D2 n n to exit = 120 7

        .section .at_0103FA,"ax"
| update_depth_offset: 0 while both fighters' depth is 24 or more, else the smaller depth - 24,
| at least -16.
at_0103FA:
        move.w  -31708(%a5),%d0                 | depth of player_object_1
|@ words 0103FA 302D 8424
|@ cycles 0103FA 12
at_0103FE:
        move.w  -31452(%a5),%d1                 | depth of player_object_2
|@ words 0103FE 322D 8524
|@ cycles 0103FE 12
at_010402:
        cmp.w   %d1,%d0
|@ words 010402 B041
|@ cycles 010402 4
at_010404:
        ble.w   at_01040A
|@ words 010404 6F00 0004
|@ cycles 010404 10 t
|@ cycles 010404 12 n
at_010408:
        exg     %d1,%d0                         | D0 := the smaller depth (this operand
                                                | order: its low byte is the immediate of
                                                | the ORI.B decoded from $010406)
|@ words 010408 C340
|@ cycles 010408 6
at_01040A:
        cmpi.w  #24,%d0
|@ words 01040A 0C40 0018
|@ cycles 01040A 8
at_01040E:
        blt.w   at_010418
|@ words 01040E 6D00 0008
|@ cycles 01040E 10 t
|@ cycles 01040E 12 n
at_010412:
        clr.w   124(%a4)                        | scroll_depth_offset
|@ words 010412 426C 007C
|@ cycles 010412 16
at_010416:
        rts
|@ words 010416 4E75
|@ cycles 010416 16
at_010418:
        subi.w  #24,%d0
|@ words 010418 0440 0018
|@ cycles 010418 8
at_01041C:
        cmpi.w  #-16,%d0
|@ words 01041C 0C40 FFF0
|@ cycles 01041C 8
at_010420:
        bge.w   at_010426
|@ words 010420 6C00 0004
|@ cycles 010420 10 t
|@ cycles 010420 12 n
at_010424:
        moveq   #-16,%d0
|@ words 010424 70F0
|@ cycles 010424 4
at_010426:
        move.w  %d0,124(%a4)
|@ words 010426 3940 007C
|@ cycles 010426 12
|@ inside 010428 010426
|@ decode 010428 "ORI #$4E75,SR"
at_01042A:
        rts
|@ words 01042A 4E75
|@ cycles 01042A 16
|@ path 0103FA t n to exit = 90 8
|@ path 0103FA n n to exit = 98 9
|@ path 0103FA t t t to exit = 110 11
|@ path 0103FA t t n to exit = 116 12
|@ path 010402 t n to exit = 66 6
|@ path 010404 t n to exit = 62 5
|@ path 010408 n to exit = 58 5
|@ path 010408 t t to exit = 78 8
|@ path 010428 to exit = 20 1

| update_scroll_height: scroll_height_base from the higher fighter (negative counts as 0, low
| 12 bits / 8, at most 14); scroll_height := base + shake_offset + height_offset.
at_01042C:
        move.w  -31696(%a5),%d0                 | height of player_object_1
|@ words 01042C 302D 8430
|@ cycles 01042C 12
at_010430:
        move.w  -31440(%a5),%d1                 | height of player_object_2
|@ words 010430 322D 8530
|@ cycles 010430 12
|@ inside 010432 010430
|@ decode 010432 "OR.B D2,$40(A0,A3.W)"
at_010434:
        cmp.w   %d0,%d1
|@ words 010434 B240
|@ cycles 010434 4
at_010436:
        blt.w   at_01043C
|@ words 010436 6D00 0004
|@ cycles 010436 10 t
|@ cycles 010436 12 n
|@ inside 010438 010436
|@ decode 010438 "ORI.B #$41,D4"
at_01043A:
        exg     %d0,%d1                         | D0 := the larger height
|@ words 01043A C141
|@ cycles 01043A 6
at_01043C:
        tst.w   %d0
|@ words 01043C 4A40
|@ cycles 01043C 4
at_01043E:
        bpl.w   at_010444
|@ words 01043E 6A00 0004
|@ cycles 01043E 10 t
|@ cycles 01043E 12 n
at_010442:
        moveq   #0,%d0
|@ words 010442 7000
|@ cycles 010442 4
at_010444:
        andi.w  #0x0fff,%d0
|@ words 010444 0240 0FFF
|@ cycles 010444 8
at_010448:
        lsr.w   #3,%d0
|@ words 010448 E648
|@ cycles 010448 12
at_01044A:
        cmpi.w  #14,%d0
|@ words 01044A 0C40 000E
|@ cycles 01044A 8
at_01044E:
        ble.w   at_010456
|@ words 01044E 6F00 0006
|@ cycles 01044E 10 t
|@ cycles 01044E 12 n
at_010452:
        move.w  #14,%d0
|@ words 010452 303C 000E
|@ cycles 010452 8
at_010456:
        move.w  %d0,44(%a4)                     | scroll_height_base
|@ words 010456 3940 002C
|@ cycles 010456 12
at_01045A:
        add.w   70(%a4),%d0                     | + shake_offset
|@ words 01045A D06C 0046
|@ cycles 01045A 12
at_01045E:
        add.w   74(%a4),%d0                     | + height_offset
|@ words 01045E D06C 004A
|@ cycles 01045E 12
at_010462:
        move.w  %d0,40(%a4)                     | scroll_height
|@ words 010462 3940 0028
|@ cycles 010462 12
at_010466:
        rts
|@ words 010466 4E75
|@ cycles 010466 16
|@ path 01042C t t t to exit = 154 15
|@ path 01042C n t t to exit = 162 16
|@ path 01042C t n t to exit = 160 16
|@ path 01042C t t n to exit = 164 16
|@ path 010432 n t t to exit = 152 14
|@ path 010432 t t t to exit = 144 13
|@ path 010438 t t to exit = 124 12
|@ path 010438 n n to exit = 140 14
|@ path 010452 to exit = 72 6
