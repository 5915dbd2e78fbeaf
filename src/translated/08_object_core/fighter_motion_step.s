| fighter_motion_step: the position step of a fighter (A4). A fighter has a second horizontal
| velocity, aux_vel_x, that decays by aux_accel_x each step. With no decay in use the plain
| position step runs. Otherwise aux_x_motion_step makes this frame's horizontal move from both
| velocities and lets aux_vel_x decay, and the depth and vertical moves follow as in the plain
| step.

| The last row of kind_bank_offset_table and the words after it, ahead of the routine. Entered
| at $00ECF2 they run as an OR into D0 and a compare of D0, both undone by the first MOVE.L.
        .section .at_00ECF2,"ax"
at_00ECF2:
        ori.w   #0x4e71,%d0
|@ words 00ECF2 0040 4E71
|@ cycles 00ECF2 8
|@ decode 00ECF2 "ORI.W #$4E71,D0" 8
at_00ECF6:
        cmpi.w  #0x0000,%d0                     | a compare: writes no register
|@ words 00ECF6 0C40 0000
|@ cycles 00ECF6 8
|@ path 00ECF2 to 00ECFA = 16 2

at_00ECFA:                                      | fighter_motion_step
        move.l  80(%a4),%d0                     | aux_accel_x
at_00ECFE:
        beq.w   0xed92                          | none: the plain position step
at_00ED02:
        bsr.w   at_00ED28                       | aux_x_motion_step
|@ words 00ECFA 202C 0050 6700 0092 6100 0024
|@ cycles 00ECFA 16
|@ cycles 00ECFE 10 t
|@ cycles 00ECFE 12 n
|@ cycles 00ED02 18
|@ decode 00ECFE "BEQ.W $00ED92"
|@ decode 00ED02 "BSR.W $00ED28" 18
|@ path 00ECFA t to 00ED92 = 26 2
|@ path 00ECFA n to exit = 46 3
|@ inside 00ED00 00ECFE
|@ decode 00ED00 "ORI.L #$61000024,(A2)" 28
|@ path 00ED00 to 00ED06 = 28 1
|@ inside 00ED04 00ED02
|@ decode 00ED04 "ORI.B #$2C,-(A4)" 18
|@ inside 00ED08 00ED06
|@ decode 00ED08 "ORI.B #$00,$6.W" 20
|@ path 00ED04 to 00ED0E = 38 2

at_00ED06:                                      | back from aux_x_motion_step
        move.l  56(%a4),%d0                     | vel_y
        beq.w   at_00ED12
at_00ED0E:
        add.l   %d0,36(%a4)                     | pos_y
|@ words 00ED06 202C 0038 6700 0006 D1AC 0024
|@ cycles 00ED06 16
|@ cycles 00ED0A 10 t
|@ cycles 00ED0A 12 n
|@ cycles 00ED0E 24
|@ decode 00ED0A "BEQ.W $00ED12"
|@ decode 00ED0E "ADD.L D0,$24(A4)"
at_00ED12:
        move.l  60(%a4),%d0                     | vel_height
        beq.w   at_00ED24
        add.l   %d0,40(%a4)                     | height
at_00ED1E:
        move.l  40(%a4),48(%a4)                 | height_copy
at_00ED24:
        rts
|@ words 00ED12 202C 003C 6700 000C D1AC 0028 296C 0028 0030 4E75
|@ cycles 00ED12 16
|@ cycles 00ED16 10 t
|@ cycles 00ED16 12 n
|@ cycles 00ED1A 24
|@ cycles 00ED1E 28
|@ cycles 00ED24 16
|@ decode 00ED16 "BEQ.W $00ED24"
|@ decode 00ED1E "MOVE.L $28(A4),$30(A4)"
|@ path 00ED06 t to 00ED12 = 26 2
|@ path 00ED06 n to 00ED12 = 52 3
|@ path 00ED12 t to 00ED24 = 26 2
|@ path 00ED12 n to 00ED24 = 80 4
|@ path 00ED24 to exit = 16 1
|@ path 00ED06 t t to exit = 68 5
|@ path 00ED06 n n to exit = 148 8
|@ inside 00ED20 00ED1E
|@ decode 00ED20 "ORI.B #$30,$4E75(A0)" 20

at_00ED26:
        nop
|@ words 00ED26 4E71
|@ cycles 00ED26 4
|@ decode 00ED26 "NOP" 4
|@ path 00ED20 to 00ED28 = 24 2

| aux_x_motion_step: the horizontal move is a + b when the two velocities point different ways,
| else the larger of them (a = aux_vel_x, b = vel_x); then a decays towards zero by aux_accel_x,
| and both fields are cleared once it reaches or crosses zero.
at_00ED28:                                      | aux_x_motion_step
        move.l  76(%a4),%d0                     | aux_vel_x
        move.l  52(%a4),%d1                     | vel_x
        eor.l   %d0,%d1                         | N: the signs differ
|@ words 00ED28 202C 004C 222C 0034 B181
|@ cycles 00ED28 16
|@ cycles 00ED2C 16
|@ cycles 00ED30 8
|@ decode 00ED30 "EOR.L D0,D1" 8
|@ path 00ED28 to 00ED32 = 40 3
at_00ED32:
        blt.w   at_00ED56                       | opposite ways: a + b
at_00ED36:
        tst.l   %d0
        bmi.w   at_00ED4C
        cmp.l   52(%a4),%d0                     | both ways forward
        bge.w   at_00ED5A
        move.l  52(%a4),%d0
at_00ED48:
        bra.w   at_00ED5A
|@ words 00ED32 6D00 0022 4A80 6B00 0012 B0AC 0034 6C00 0018 202C 0034 6000 0010
|@ cycles 00ED32 10 t
|@ cycles 00ED32 12 n
|@ cycles 00ED36 4
|@ cycles 00ED38 10 t
|@ cycles 00ED38 12 n
|@ cycles 00ED3C 18
|@ cycles 00ED40 10 t
|@ cycles 00ED40 12 n
|@ cycles 00ED44 16
|@ cycles 00ED48 10
|@ decode 00ED32 "BLT.W $00ED56"
|@ decode 00ED38 "BMI.W $00ED4C"
|@ decode 00ED3C "CMP.L $34(A4),D0"
|@ decode 00ED40 "BGE.W $00ED5A"
|@ decode 00ED48 "BRA.W $00ED5A"
at_00ED4C:                                      | both ways back
        cmp.l   52(%a4),%d0
        ble.w   at_00ED5A
        moveq   #0,%d0
at_00ED56:
        add.l   52(%a4),%d0
|@ words 00ED4C B0AC 0034 6F00 0008 7000 D0AC 0034
|@ cycles 00ED4C 18
|@ cycles 00ED50 10 t
|@ cycles 00ED50 12 n
|@ cycles 00ED54 4
|@ cycles 00ED56 18
|@ decode 00ED50 "BLE.W $00ED5A"
|@ decode 00ED56 "ADD.L $34(A4),D0"
|@ path 00ED32 t to 00ED5A = 28 2
|@ path 00ED32 n n t to 00ED5A = 56 5
|@ path 00ED32 n n n to 00ED5A = 84 7
|@ path 00ED32 n t t to 00ED5A = 54 5
|@ path 00ED32 n t n to 00ED5A = 78 7
|@ path 00ED48 to 00ED5A = 10 1

at_00ED5A:
        add.l   %d0,32(%a4)                     | pos_x
at_00ED5E:
        move.l  32(%a4),44(%a4)                 | pos_x_copy, moved or not
at_00ED64:
        move.l  76(%a4),%d0                     | aux_vel_x
|@ words 00ED5A D1AC 0020 296C 0020 002C 202C 004C
|@ cycles 00ED5A 24
|@ cycles 00ED5E 28
|@ cycles 00ED64 16
|@ decode 00ED5A "ADD.L D0,$20(A4)"
|@ decode 00ED5E "MOVE.L $20(A4),$2C(A4)"
|@ path 00ED5A to 00ED68 = 68 3
|@ inside 00ED58 00ED56
|@ decode 00ED58 "ORI.B #$AC,$20(A4,D0.W)" 22
|@ path 00ED58 to 00ED5E = 22 1

| The decay: the sign of aux_vel_x before the addition says which way zero lies.
        bmi.w   at_00ED7A
at_00ED6C:
        add.l   80(%a4),%d0                     | aux_accel_x
        ble.w   at_00ED88                       | reached or crossed zero
        move.l  %d0,76(%a4)
        rts
|@ words 00ED68 6B00 0010 D0AC 0050 6F00 0016 2940 004C 4E75
|@ cycles 00ED68 10 t
|@ cycles 00ED68 12 n
|@ cycles 00ED6C 18
|@ cycles 00ED70 10 t
|@ cycles 00ED70 12 n
|@ cycles 00ED74 16
|@ cycles 00ED78 16
|@ decode 00ED68 "BMI.W $00ED7A"
|@ decode 00ED6C "ADD.L $50(A4),D0"
|@ decode 00ED70 "BLE.W $00ED88"
|@ decode 00ED74 "MOVE.L D0,$4C(A4)"
at_00ED7A:
        add.l   80(%a4),%d0                     | aux_accel_x
        bge.w   at_00ED88                       | reached or crossed zero
        move.l  %d0,76(%a4)
        rts
|@ words 00ED7A D0AC 0050 6C00 0008 2940 004C 4E75
|@ cycles 00ED7A 18
|@ cycles 00ED7E 10 t
|@ cycles 00ED7E 12 n
|@ cycles 00ED82 16
|@ cycles 00ED86 16
|@ decode 00ED7E "BGE.W $00ED88"
at_00ED88:
        clr.l   76(%a4)                         | aux_vel_x
        clr.l   80(%a4)                         | aux_accel_x
        rts
|@ words 00ED88 42AC 004C 42AC 0050 4E75
|@ cycles 00ED88 24
|@ cycles 00ED8C 24
|@ cycles 00ED90 16
|@ decode 00ED88 "CLR.L $4C(A4)"
|@ decode 00ED8C "CLR.L $50(A4)"

|@ path 00ED68 n n to exit = 74 5
|@ path 00ED68 n t to exit = 104 6
|@ path 00ED68 t n to exit = 72 5
|@ path 00ED68 t t to exit = 102 6
|@ path 00ED6C n to exit = 62 4
|@ path 00ED6C t to exit = 92 5
|@ path 00ED64 n n to exit = 90 6
| Whole calls: opposite ways and kept; the same way forward, b larger, cleared.
|@ path 00ED28 t n n to exit = 210 13
|@ path 00ED28 n n n n t to exit = 296 19
