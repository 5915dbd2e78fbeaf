| Set-up variety for ambient objects: one of four 16.16 speeds picked at random from a table,
| and an even chance of standing at the mirror place across the middle of the screen.

        .section .at_0198EC,"ax"
at_0198EC:                                      | pick_random_speed
        jsr     0x72e80.l                       | random_byte
at_0198F2:
        andi.w  #12,%d0                         | offset of one of four longs
        move.l  0x06(%pc,%d0.w),64(%a4)         | scene_speed_table at $0198FE into speed_x
        rts
|@ words 0198EC 4EB9 0007 2E80
|@ decode 0198F6 "MOVE.L $6(PC,D0.W),$40(A4)"
|@ chosen 0198F2 4 : ANDI.W over AND.W # for the offset

        .section .at_019C78,"ax"
at_019C78:                                      | pick_random_speed_and_velocity
        jsr     0x72e80.l                       | random_byte
at_019C7E:
        andi.w  #12,%d0
        move.l  0x0c(%pc,%d0.w),64(%a4)         | ambient_speed_table_b at $019C90
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_019C8E:
        rts
|@ words 019C78 4EB9 0007 2E80
|@ decode 019C82 "MOVE.L $C(PC,D0.W),$40(A4)"
|@ words 019C88 4EB9 0000 EFA2
|@ chosen 019C7E 4 : ANDI.W over AND.W # for the offset

        .section .at_019CA0,"ax"
at_019CA0:                                      | random_mirror_object
        jsr     0x72e80.l                       | random_byte
at_019CA6:
        andi.w  #1,%d0
        beq.s   at_019CBE                       | even: position and facing stay
        move.b  #0x80,88(%a4)                   | facing_flags, the whole byte
        move.w  #320,%d0
        sub.w   32(%a4),%d0                     | X word mirrored across x = 160
        move.w  %d0,32(%a4)
at_019CBE:
        rts
|@ words 019CA0 4EB9 0007 2E80
|@ chosen 019CA6 6 : ANDI.W of the random bit and a short BEQ to the closing RTS (the byte store and the subtraction through D0 are stated)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 019CAE 1 ignored : the unused high byte of the byte immediate word
