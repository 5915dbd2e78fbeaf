| move_object_by_velocity: the position step of every moving object (A4). Each velocity long that
| is non-zero, fraction alone included, is added to its position long; the horizontal and the
| vertical moves refresh the base copies that the display step places the frames from. The depth
| position has no copy. D0 and the flags are left by the last test or addition.

        .section .at_00ED92,"ax"
at_00ED92:                                      | move_object_by_velocity
        move.l  52(%a4),%d0                     | vel_x
        beq.w   at_00EDA4
        add.l   %d0,32(%a4)                     | pos_x
        move.l  32(%a4),44(%a4)                 | pos_x_copy
|@ words 00ED92 202C 0034 6700 000C D1AC 0020 296C 0020 002C
|@ cycles 00ED92 16
|@ cycles 00ED96 10 t
|@ cycles 00ED96 12 n
|@ cycles 00ED9A 24
|@ cycles 00ED9E 28
|@ decode 00ED96 "BEQ.W $00EDA4"
|@ decode 00ED9A "ADD.L D0,$20(A4)"
|@ decode 00ED9E "MOVE.L $20(A4),$2C(A4)"
at_00EDA4:
        move.l  56(%a4),%d0                     | vel_y
        beq.w   at_00EDB0
        add.l   %d0,36(%a4)                     | pos_y
|@ words 00EDA4 202C 0038 6700 0006 D1AC 0024
|@ cycles 00EDA4 16
|@ cycles 00EDA8 10 t
|@ cycles 00EDA8 12 n
|@ cycles 00EDAC 24
|@ decode 00EDA8 "BEQ.W $00EDB0"
at_00EDB0:
        move.l  60(%a4),%d0                     | vel_height
        beq.w   at_00EDC2
        add.l   %d0,40(%a4)                     | height
        move.l  40(%a4),48(%a4)                 | height_copy
|@ words 00EDB0 202C 003C 6700 000C D1AC 0028 296C 0028 0030
|@ cycles 00EDB0 16
|@ cycles 00EDB4 10 t
|@ cycles 00EDB4 12 n
|@ cycles 00EDB8 24
|@ cycles 00EDBC 28
|@ decode 00EDB4 "BEQ.W $00EDC2"
at_00EDC2:
        rts
|@ words 00EDC2 4E75
|@ cycles 00EDC2 16

| Each velocity zero / non-zero, the return, and the whole step.
|@ path 00ED92 t to 00EDA4 = 26 2
|@ path 00ED92 n to 00EDA4 = 80 4
|@ path 00EDA4 t to 00EDB0 = 26 2
|@ path 00EDA4 n to 00EDB0 = 52 3
|@ path 00EDB0 t to 00EDC2 = 26 2
|@ path 00EDB0 n to 00EDC2 = 80 4
|@ path 00EDC2 to exit = 16 1
|@ path 00ED92 t t t to exit = 94 7
|@ path 00ED92 n n n to exit = 228 12
