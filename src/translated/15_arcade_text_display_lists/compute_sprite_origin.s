| compute_sprite_origin: the screen origin of an object's current frame, its position less the
| frame's offsets, the horizontal one measured from the frame's other side when the node is
| flipped, both scaled by (scale + 1) / 256 unless the scale byte is $FF. The node's horizontal
| scale byte takes the object's unless it asks for separate scales.

        .section .at_002674,"ax"
at_002674:
        move.w  32(%a4),%d3                     | compute_sprite_origin: pos_x
|@ words 002674 362C 0020
|@ cycles 002674 12
at_002678:
        move.w  36(%a4),%d4                     | pos_y
|@ words 002678 382C 0024
|@ cycles 002678 12
at_00267C:
        add.w   40(%a4),%d4                     | + height
|@ words 00267C D86C 0028
|@ cycles 00267C 12
at_002680:
        move.w  84(%a4),%d1                     | frame_offset_x
|@ words 002680 322C 0054
|@ cycles 002680 12
at_002684:
        move.w  86(%a4),%d2                     | frame_offset_y
|@ words 002684 342C 0056
|@ cycles 002684 12
at_002688:
        btst    #0,15(%a0,%d5.w)                | the node's flip bit
|@ words 002688 0830 0000 500F
|@ cycles 002688 18
at_00268E:
        beq.w   at_00269E
|@ words 00268E 6700 000E
|@ cycles 00268E 10 t
|@ cycles 00268E 12 n
at_002692:
        moveq   #1,%d0                          | mirrored: 16 x (n + 1) - offset
|@ words 002692 7001
|@ cycles 002692 4
at_002694:
        add.b   18(%a0,%d5.w),%d0
|@ words 002694 D030 5012
|@ cycles 002694 14
at_002698:
        lsl.w   #4,%d0
|@ words 002698 E948
|@ cycles 002698 14
at_00269A:
        sub.w   %d1,%d0
|@ words 00269A 9041
|@ cycles 00269A 4
at_00269C:
        move.w  %d0,%d1
|@ words 00269C 3200
|@ cycles 00269C 4
at_00269E:
        btst    #7,116(%a4)                     | separate horizontal scale?
|@ words 00269E 082C 0007 0074
|@ cycles 00269E 16
at_0026A4:
        bne.w   at_0026C6
|@ words 0026A4 6600 0020
|@ cycles 0026A4 10 t
|@ cycles 0026A4 12 n
at_0026A8:
        move.b  115(%a4),12(%a0,%d5.w)          | the node's horizontal scale
|@ words 0026A8 11AC 0073 500C
|@ cycles 0026A8 22
at_0026AE:
        moveq   #1,%d0
|@ words 0026AE 7001
|@ cycles 0026AE 4
at_0026B0:
        add.b   115(%a4),%d0                    | 1 + scale
|@ words 0026B0 D02C 0073
|@ cycles 0026B0 12
at_0026B4:
        bcs.w   at_0026C0                       | $FF: unscaled
|@ words 0026B4 6500 000A
|@ cycles 0026B4 10 t
|@ cycles 0026B4 12 n
at_0026B8:
        muls.w  %d0,%d1
|@ words 0026B8 C3C0
|@ cycles 0026B8 38
at_0026BA:
        asr.l   #8,%d1
|@ words 0026BA E081
|@ cycles 0026BA 24
at_0026BC:
        muls.w  %d0,%d2
|@ words 0026BC C5C0
|@ cycles 0026BC 38
at_0026BE:
        asr.l   #8,%d2
|@ words 0026BE E082
|@ cycles 0026BE 24
at_0026C0:
        sub.w   %d1,%d3
|@ words 0026C0 9641
|@ cycles 0026C0 4
at_0026C2:
        sub.w   %d2,%d4
|@ words 0026C2 9842
|@ cycles 0026C2 4
at_0026C4:
        rts
|@ words 0026C4 4E75
|@ cycles 0026C4 16
at_0026C6:
        moveq   #1,%d0                          | vertical by the low scale byte
|@ words 0026C6 7001
|@ cycles 0026C6 4
at_0026C8:
        add.b   115(%a4),%d0
|@ words 0026C8 D02C 0073
|@ cycles 0026C8 12
at_0026CC:
        bcs.w   at_0026D4
|@ words 0026CC 6500 0006
|@ cycles 0026CC 10 t
|@ cycles 0026CC 12 n
at_0026D0:
        muls.w  %d0,%d2
|@ words 0026D0 C5C0
|@ cycles 0026D0 38
at_0026D2:
        asr.l   #8,%d2
|@ words 0026D2 E082
|@ cycles 0026D2 24
at_0026D4:
        moveq   #1,%d0                          | horizontal by the high one
|@ words 0026D4 7001
|@ cycles 0026D4 4
at_0026D6:
        add.b   114(%a4),%d0
|@ words 0026D6 D02C 0072
|@ cycles 0026D6 12
at_0026DA:
        bcs.w   at_0026E2
|@ words 0026DA 6500 0006
|@ cycles 0026DA 10 t
|@ cycles 0026DA 12 n
at_0026DE:
        muls.w  %d0,%d1
|@ words 0026DE C3C0
|@ cycles 0026DE 38
at_0026E0:
        asr.l   #8,%d1
|@ words 0026E0 E081
|@ cycles 0026E0 24
at_0026E2:
        sub.w   %d1,%d3
|@ words 0026E2 9641
|@ cycles 0026E2 4
at_0026E4:
        sub.w   %d2,%d4
|@ words 0026E4 9842
|@ cycles 0026E4 4
at_0026E6:
        rts
|@ words 0026E6 4E75
|@ cycles 0026E6 16

| The stated totals: no flip, one scale byte of $FF; below $FF; flipped; separate scales of $FF.
|@ path 002674 t n t to exit = 188 16
|@ path 002674 t n n to exit = 314 20
|@ path 002674 n n n to exit = 356 25
|@ path 002674 t t t t to exit = 190 18
|@ path 0026C2 to exit = 20 2
|@ path 0026C4 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00268A 1 ignored : the unused high byte of the bit number word
|@ chosen 0026A0 1 ignored : the unused high byte of the bit number word
