| The two carrier constructors: the record at $015BF4, a ground row (integer word only), a
| speed and the length of the first phase, then the carrier's handler at $0159BE.

        .section .at_015976,"ax"
at_015976:                                      | carrier_start_a
        lea     0x15bf4-0x15978(%pc),%a0        | the carriers' init record
        .word   0x4eba, (0x121c0-0x1597c)&0xffff | jsr init_object_from_record(pc)
at_01597E:
        move.w  #4,36(%a4)                      | pos_y: the near row, the fraction kept
        move.l  #0xfffd2000,52(%a4)             | vel_x -2.875
        move.w  #120,22(%a4)                    | countdown: the first phase
        move.l  #0x159be,(%a4)                  | handler := the carrier's step
        rts
at_01599A:                                      | carrier_start_b
        lea     0x15bf4-0x1599c(%pc),%a0
        .word   0x4eba, (0x121c0-0x159a0)&0xffff | jsr init_object_from_record(pc)
at_0159A2:
        move.w  #34,36(%a4)                     | pos_y: the far row
        move.l  #0xfffd8000,52(%a4)             | vel_x -2.5
        move.w  #80,22(%a4)
        move.l  #0x159be,(%a4)
        rts
|@ decode 01597A "JSR -$37BC(PC)"
|@ decode 01599E "JSR -$37E0(PC)"
|@ words 01597E 397C 0004 0024 297C FFFD 2000 0034 397C 0078 0016 28BC 0001 59BE 4E75
|@ words 0159A2 397C 0022 0024 297C FFFD 8000 0034 397C 0050 0016 28BC 0001 59BE 4E75
