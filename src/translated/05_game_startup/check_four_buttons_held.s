| check_four_buttons_held: a player holding A, B, C and D together (directions ignored) clears
| byte +137 of the other side's player object. A5 = $108000; the system's held bytes are at
| $10FD96 (player 1) and $10FD9C (player 2). Word branches over A5-relative clears (the other
| fit, short branches over absolute clears, is not this code's habit).

        .section .at_00A224,"ax"
at_00A224:                                      | check_four_buttons_held
        move.b  0x7d96(%a5),%d0                 | player 1 held
        andi.w  #0xf0,%d0
        cmpi.w  #0xf0,%d0
        bne.w   at_00A238
        clr.b   -0x7a77(%a5)                    | player_object_2 + 137
|@ words 00A224 102D 7D96 0240 00F0 0C40 00F0 6600 0006 422D 8589
|@ decode 00A234 "CLR.B -$7A77(A5)"
at_00A238:
        move.b  0x7d9c(%a5),%d0                 | player 2 held
        andi.w  #0xf0,%d0
        cmpi.w  #0xf0,%d0
        bne.w   at_00A24C
        clr.b   -0x7b77(%a5)                    | player_object_1 + 137
|@ words 00A238 102D 7D9C 0240 00F0 0C40 00F0 6600 0006 422D 8489
|@ decode 00A248 "CLR.B -$7B77(A5)"
at_00A24C:
        rts
|@ words 00A24C 4E75
