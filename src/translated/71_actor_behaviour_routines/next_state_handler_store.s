| The tail of actor_select_next_state: the state index in D1 (0-7) becomes a long offset into the
| eight handler addresses at $05FF82, and the chosen one becomes the actor's handler (+0).

        .section .at_060000,"ax"
at_060000:
        add.w   %d1,%d1
at_060002:
        add.w   %d1,%d1
at_060004:
        lea     0x5ff82-0x60006(%pc),%a0               | next_state_handler_table
at_060008:
        move.l  0(%a0,%d1.w),(%a4)
at_06000C:
        rts
|@ words 060000 D241 D241
|@ decode 060004 "LEA -$84(PC),A0"
|@ words 060008 28B0 1000
|@ inside 06000A 060008
|@ decode 06000A "MOVE.B D0,D0"
|@ words 06000C 4E75
