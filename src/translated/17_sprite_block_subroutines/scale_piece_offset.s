| scale_piece_offset_x / _y: the piece offset in D0.w (D1.w) times (scale + 1) / 256, rounded
| down, with scale the low byte of the object's TaskBlock.scale (A4+$73). Full size ($FF)
| carries out of the byte addition and skips the multiply, leaving the register untouched.
| D3 ends as (scale + 1) AND $FF.

        .section .at_0032F8,"ax"
at_0032F8:                                      | scale_piece_offset_x
        moveq   #0,%d3
|@ words 0032F8 7600
|@ cycles 0032F8 4
at_0032FA:
        move.b  0x73(%a4),%d3
|@ words 0032FA 162C 0073
|@ cycles 0032FA 12
|@ inside 0032FC 0032FA
|@ decode 0032FC "ORI.W #$5203,$0(A3,D6.W)" 22
at_0032FE:
        addq.b  #1,%d3
|@ words 0032FE 5203
|@ cycles 0032FE 4
at_003300:
        bcs.w   at_003308
|@ words 003300 6500 0006
|@ cycles 003300 10 t
|@ cycles 003300 12 n
|@ inside 003302 003300
|@ decode 003302 "ORI.B #$C3,D6" 8
at_003304:
        muls.w  %d3,%d0
|@ words 003304 C1C3
|@ cycles 003304 38
at_003306:
        asr.l   #8,%d0
|@ words 003306 E080
|@ cycles 003306 24
at_003308:
        rts
|@ words 003308 4E75
|@ cycles 003308 16

|@ path 0032F8 t to exit = 46 5
|@ path 0032F8 n to exit = 110 7
|@ path 003300 t to exit = 26 2
|@ path 003300 n to exit = 90 4
|@ path 0032FC to exit = 70 4
|@ path 003302 to exit = 48 3

at_00330A:                                      | scale_piece_offset_y
        moveq   #0,%d3
|@ words 00330A 7600
|@ cycles 00330A 4
at_00330C:
        move.b  0x73(%a4),%d3
|@ words 00330C 162C 0073
|@ cycles 00330C 12
at_003310:
        addq.b  #1,%d3
|@ words 003310 5203
|@ cycles 003310 4
at_003312:
        bcs.w   at_00331A
|@ words 003312 6500 0006
|@ cycles 003312 10 t
|@ cycles 003312 12 n
at_003316:
        muls.w  %d3,%d1
|@ words 003316 C3C3
|@ cycles 003316 38
at_003318:
        asr.l   #8,%d1
|@ words 003318 E081
|@ cycles 003318 24
at_00331A:
        rts
|@ words 00331A 4E75
|@ cycles 00331A 16

|@ path 00330A t to exit = 46 5
|@ path 00330A n to exit = 110 7
|@ path 003310 t to exit = 30 3
|@ path 003310 n to exit = 94 5
|@ path 003312 t to exit = 26 2
|@ path 003312 n to exit = 90 4
