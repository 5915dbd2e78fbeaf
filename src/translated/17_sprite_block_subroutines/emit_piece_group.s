| emit_piece_group / emit_piece_group_mirrored: one group of four one-tile sprites at the corners
| of a rectangle around the object in A4. A0 points at the last word of an 8-byte group record
| (+0 second vertical, +2 first vertical, +4 first horizontal, +6 second horizontal offset);
| each offset is scaled by the object's scale byte and added to pos_x (+32) or to pos_y (+36)
| plus height (+40). The first sprite's vertical coordinate is kept on the stack for the fourth.
| Both leave A0 on the record before this one, so three calls walk a 24-byte record backwards.
| The mirrored twin negates the horizontal offsets and swaps the tiles of the two columns.

        .section .at_003182,"ax"
at_003182:                                      | emit_piece_group
        move.w  -2(%a0),%d0                     | first horizontal offset
|@ words 003182 3028 FFFE
|@ cycles 003182 12
at_003186:
        bsr.w   0x32f8                          | scale_piece_offset_x
|@ words 003186 6100 0170
|@ cycles 003186 18
at_00318A:
        add.w   32(%a4),%d0                     | + pos_x
|@ words 00318A D06C 0020
|@ cycles 00318A 12
at_00318E:
        move.w  -4(%a0),%d1                     | first vertical offset
|@ words 00318E 3228 FFFC
|@ cycles 00318E 12
at_003192:
        bsr.w   0x330a                          | scale_piece_offset_y
|@ words 003192 6100 0176
|@ cycles 003192 18
at_003196:
        add.w   36(%a4),%d1                     | + pos_y
|@ words 003196 D26C 0024
|@ cycles 003196 12
at_00319A:
        add.w   40(%a4),%d1                     | + height
|@ words 00319A D26C 0028
|@ cycles 00319A 12
at_00319E:
        movem.l %d1,-(%a7)                      | first vertical, again for the fourth sprite
|@ words 00319E 48E7 4000
|@ cycles 00319E 16
at_0031A2:
        move.w  #0x003f,%d6
|@ words 0031A2 3C3C 003F
|@ cycles 0031A2 8
at_0031A6:
        bsr.w   0x329e                          | write_one_tile_sprite
|@ words 0031A6 6100 00F6
|@ cycles 0031A6 18
at_0031AA:
        move.w  -6(%a0),%d1                     | second vertical offset
|@ words 0031AA 3228 FFFA
|@ cycles 0031AA 12
at_0031AE:
        bsr.w   0x330a
|@ words 0031AE 6100 015A
|@ cycles 0031AE 18
at_0031B2:
        add.w   36(%a4),%d1
|@ words 0031B2 D26C 0024
|@ cycles 0031B2 12
at_0031B6:
        add.w   40(%a4),%d1
|@ words 0031B6 D26C 0028
|@ cycles 0031B6 12
at_0031BA:
        move.w  #0x003d,%d6
|@ words 0031BA 3C3C 003D
|@ cycles 0031BA 8
at_0031BE:
        bsr.w   0x329e
|@ words 0031BE 6100 00DE
|@ cycles 0031BE 18
at_0031C2:
        move.w  (%a0),%d0                       | second horizontal offset
|@ words 0031C2 3010
|@ cycles 0031C2 8
at_0031C4:
        bsr.w   0x32f8
|@ words 0031C4 6100 0132
|@ cycles 0031C4 18
at_0031C8:
        add.w   32(%a4),%d0
|@ words 0031C8 D06C 0020
|@ cycles 0031C8 12
at_0031CC:
        move.w  #0x003c,%d6
|@ words 0031CC 3C3C 003C
|@ cycles 0031CC 8
at_0031D0:
        bsr.w   0x329e
|@ words 0031D0 6100 00CC
|@ cycles 0031D0 18
at_0031D4:
        movem.l (%a7)+,%d1                      | back to the first vertical
|@ words 0031D4 4CDF 0002
|@ cycles 0031D4 20
at_0031D8:
        move.w  #0x003e,%d6
|@ words 0031D8 3C3C 003E
|@ cycles 0031D8 8
at_0031DC:
        bsr.w   0x329e
|@ words 0031DC 6100 00C0
|@ cycles 0031DC 18
at_0031E0:
        subq.w  #8,%a0                          | on to the record before
|@ words 0031E0 5148
|@ cycles 0031E0 8
at_0031E2:
        rts
|@ words 0031E2 4E75
|@ cycles 0031E2 16

|@ path 003182 to exit = 30 2
|@ path 00318A to exit = 42 3
|@ path 003196 to exit = 66 5
|@ path 0031AA to exit = 30 2
|@ path 0031B2 to exit = 50 4
|@ path 0031C2 to exit = 26 2
|@ path 0031C8 to exit = 38 3
|@ path 0031D4 to exit = 46 3
|@ path 0031E0 to exit = 24 2
|@ path 003186 to exit = 18 1

| The first two instructions of emit_table_piece_groups' mirrored branch, which lies between
| the two emitters.
at_0031E4:
        move.w  #0xe700,%d5
|@ words 0031E4 3A3C E700
|@ cycles 0031E4 8
at_0031E8:
        bsr.w   at_0031FE                       | emit_piece_group_mirrored
|@ words 0031E8 6100 0014
|@ cycles 0031E8 18
|@ path 0031E4 to exit = 26 2

| The rest of the caller's mirrored branch, $0031EC-$0031FD, is the caller's own.

        .section .at_0031FE,"ax"
at_0031FE:                                      | emit_piece_group_mirrored
        move.w  -2(%a0),%d0
|@ words 0031FE 3028 FFFE
|@ cycles 0031FE 12
at_003202:
        neg.w   %d0                             | mirror the first horizontal offset
|@ words 003202 4440
|@ cycles 003202 4
at_003204:
        bsr.w   0x32f8
|@ words 003204 6100 00F2
|@ cycles 003204 18
at_003208:
        add.w   32(%a4),%d0
|@ words 003208 D06C 0020
|@ cycles 003208 12
at_00320C:
        move.w  -4(%a0),%d1
|@ words 00320C 3228 FFFC
|@ cycles 00320C 12
at_003210:
        bsr.w   0x330a
|@ words 003210 6100 00F8
|@ cycles 003210 18
at_003214:
        add.w   36(%a4),%d1
|@ words 003214 D26C 0024
|@ cycles 003214 12
at_003218:
        add.w   40(%a4),%d1
|@ words 003218 D26C 0028
|@ cycles 003218 12
at_00321C:
        movem.l %d1,-(%a7)
|@ words 00321C 48E7 4000
|@ cycles 00321C 16
|@ inside 00321E 00321C
|@ decode 00321E "NEGX.B D0" 4
at_003220:
        move.w  #0x003e,%d6
|@ words 003220 3C3C 003E
|@ cycles 003220 8
at_003224:
        bsr.w   0x329e
|@ words 003224 6100 0078
|@ cycles 003224 18
at_003228:
        move.w  -6(%a0),%d1
|@ words 003228 3228 FFFA
|@ cycles 003228 12
at_00322C:
        bsr.w   0x330a
|@ words 00322C 6100 00DC
|@ cycles 00322C 18
at_003230:
        add.w   36(%a4),%d1
|@ words 003230 D26C 0024
|@ cycles 003230 12
|@ inside 003232 003230
|@ decode 003232 "ORI.B #$6C,-(A4)" 18
|@ decode 003236 "ORI.B #$3C,$3C(A0)" 20
at_003234:
        add.w   40(%a4),%d1
|@ words 003234 D26C 0028
|@ cycles 003234 12
at_003238:
        move.w  #0x003c,%d6
|@ words 003238 3C3C 003C
|@ cycles 003238 8
at_00323C:
        bsr.w   0x329e
|@ words 00323C 6100 0060
|@ cycles 00323C 18
at_003240:
        move.w  (%a0),%d0
|@ words 003240 3010
|@ cycles 003240 8
at_003242:
        neg.w   %d0                             | mirror the second horizontal offset
|@ words 003242 4440
|@ cycles 003242 4
at_003244:
        bsr.w   0x32f8
|@ words 003244 6100 00B2
|@ cycles 003244 18
at_003248:
        add.w   32(%a4),%d0
|@ words 003248 D06C 0020
|@ cycles 003248 12
at_00324C:
        move.w  #0x003d,%d6
|@ words 00324C 3C3C 003D
|@ cycles 00324C 8
at_003250:
        bsr.w   0x329e
|@ words 003250 6100 004C
|@ cycles 003250 18
at_003254:
        movem.l (%a7)+,%d1
|@ words 003254 4CDF 0002
|@ cycles 003254 20
at_003258:
        move.w  #0x003f,%d6
|@ words 003258 3C3C 003F
|@ cycles 003258 8
at_00325C:
        bsr.w   0x329e
|@ words 00325C 6100 0040
|@ cycles 00325C 18
|@ inside 00325E 00325C
|@ decode 00325E "ORI.W #$5148,D0" 8
at_003260:
        subq.w  #8,%a0
|@ words 003260 5148
|@ cycles 003260 8
at_003262:
        rts
|@ words 003262 4E75
|@ cycles 003262 16

|@ path 0031FE to exit = 34 3
|@ path 003208 to exit = 42 3
|@ path 003214 to exit = 66 5
|@ path 003228 to exit = 30 2
|@ path 003230 to exit = 50 4
|@ path 003240 to exit = 30 3
|@ path 003248 to exit = 38 3
|@ path 003254 to exit = 46 3
|@ path 003260 to exit = 24 2
|@ path 003202 to exit = 22 2
|@ path 003204 to exit = 18 1
|@ path 003210 to exit = 18 1
|@ path 003218 to exit = 54 4
|@ path 00322C to exit = 18 1
|@ path 003234 to exit = 38 3
|@ path 00323C to exit = 18 1
|@ path 003242 to exit = 22 2
|@ path 00321E to exit = 30 3
|@ path 003232 to exit = 56 3
|@ path 00325E to exit = 24 2
