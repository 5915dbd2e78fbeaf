| actor_call_with_both_players: actor_dispatch_on_byte_244 once for each player object (A4 the
| object, A3 the other), then print_text_when_flag_bit5; the caller's A4 is kept on the stack.

        .include "far_calls.inc"

        .section .at_06020C,"ax"
at_06020C:                                      | actor_call_with_both_players
        movem.l %a4,-(%a7)
at_060210:
        lea     -0x7c00(%a5),%a4                | player_object_1
at_060214:
        lea     -0x7b00(%a5),%a3                | player_object_2
at_060218:
        bsr_far 0x62f90, 0x60218                | actor_dispatch_on_byte_244
at_06021C:
        lea     -0x7c00(%a5),%a3
at_060220:
        lea     -0x7b00(%a5),%a4
at_060224:
        nop
at_060226:
        bsr_far 0x62f90, 0x60226                | actor_dispatch_on_byte_244
at_06022A:
        nop
at_06022C:
        bsr_far 0x64340, 0x6022c                | print_text_when_flag_bit5
at_060230:
        movem.l (%a7)+,%a4
at_060234:
        rts
|@ words 06020C 48E7 0008 49ED 8400 47ED 8500
|@ inside 060216 060214
|@ decode 060216 "SBCD D0,D2"
|@ decode 060218 "BSR.W $062F90"
|@ words 06021C 47ED 8400 49ED 8500
|@ decode 060226 "BSR.W $062F90"
|@ decode 06022C "BSR.W $064340"
|@ words 060230 4CDF 1000 4E75
|@ cycles 060224 4
|@ cycles 06022A 4
|@ chosen 060224 2 : the 4-cycle instruction without effect is a NOP
|@ chosen 06022A 2 : the 4-cycle instruction without effect is a NOP
