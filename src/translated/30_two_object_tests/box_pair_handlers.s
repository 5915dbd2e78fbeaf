| Pair handlers of box_pair_table. test_box_record passes a pair on to test_box_overlap only when
| both code bytes are 0. dispatch_by_side_and_other_code picks a row of handlers by the current
| object's side_select and a handler in it by the other record's code (7 and above, signed).

        .section .at_00F0D4,"ax"
at_00F0D4:                                      | test_box_record
        moveq   #0,%d0
        move.b  (%a2),%d0                       | code of A4's record
        bne.w   at_00F0E8
at_00F0DC:
        move.b  (%a1),%d1                       | code of A3's record
        bne.w   at_00F0E8
at_00F0E2:
        bsr.w   0xf490                          | test_box_overlap
at_00F0E6:
        rts
at_00F0E8:
        moveq   #-1,%d0                         | not a plain box pair
        rts
|@ words 00F0D4 7000 1012 6600 000E 1211 6600 0008 6100 03AC 4E75 70FF 4E75
|@ cycles 00F0D4 4
|@ cycles 00F0D6 8
|@ cycles 00F0D8 10 t
|@ cycles 00F0D8 12 n
|@ cycles 00F0DC 8
|@ cycles 00F0DE 10 t
|@ cycles 00F0DE 12 n
|@ cycles 00F0E2 18
|@ cycles 00F0E6 16
|@ cycles 00F0E8 4
|@ cycles 00F0EA 16
|@ path 00F0D4 t to exit = 42 5
|@ path 00F0D4 n n to exit = 62 6
|@ path 00F0D4 n t to exit = 62 7

at_00F0EC:                                      | dispatch_by_side_and_other_code
        moveq   #0,%d2
        move.b  (%a1),%d2                       | code of A3's record
at_00F0F0:
        subq.b  #7,%d2
at_00F0F2:
        blt.w   at_00F110                       | codes below 7
        add.w   %d2,%d2
        add.w   %d2,%d2                         | (code - 7) x 4
at_00F0FA:
        moveq   #0,%d1
at_00F0FC:
        move.b  135(%a4),%d1                    | side_select
at_00F100:
        add.w   %d1,%d1
        add.w   %d1,%d1
at_00F104:
        movea.l 0x0e(%pc,%d1.w),%a0             | side_row_table ($00F114)
        movea.l 0(%a0,%d2.w),%a0                | the handler
at_00F10C:
        jsr     (%a0)
at_00F10E:
        rts
at_00F110:
        moveq   #-1,%d0
        rts
|@ words 00F0EC 7400 1411 5F02 6D00 001C D442 D442 7200 122C 0087 D241 D241
|@ words 00F104 207B 100E 2070 2000 4E90 4E75 70FF 4E75
|@ cycles 00F0EC 4
|@ cycles 00F0EE 8
|@ cycles 00F0F0 4
|@ cycles 00F0F2 10 t
|@ cycles 00F0F2 12 n
|@ cycles 00F0F6 4
|@ cycles 00F0F8 4
|@ cycles 00F0FA 4
|@ cycles 00F0FC 12
|@ cycles 00F100 4
|@ cycles 00F102 4
|@ cycles 00F104 18
|@ cycles 00F108 18
|@ cycles 00F10C 16
|@ cycles 00F10E 16
|@ cycles 00F110 4
|@ cycles 00F112 16
|@ path 00F0EC t to exit = 46 6
|@ path 00F0EC n to exit = 112 13
