| Words of the font writers' character maps that the entry table also lists as code: a few map
| words from these addresses on, executed up to the first branch, whose target is odd. The map
| bytes around them are the ROM's; only the words these entries run are placed.

        .section .at_00201E,"ax"                | in the map at $001FE6
at_00201E:
        .word   0x2020
|@ decode 00201E "MOVE.L -(A0),D0" 14
at_002020:
        .word   0x5e20
|@ decode 002020 "ADDQ.B #7,-(A0)" 14
at_002022:
        .word   0x0b0c, 0x0d0e
|@ decode 002022 "MOVEP.W $D0E(A4),D5" 16
        .word   0x6061
|@ decode 002026 "BRA.S $002089" 10
|@ path 00201E to 002089 = 54 4
|@ path 002020 to 002089 = 40 3
|@ path 002022 to 002089 = 26 2

        .section .at_002200,"ax"                | in the map at $002148
at_002200:
        .word   0x2020
|@ decode 002200 "MOVE.L -(A0),D0" 14
at_002202:
        .word   0x6061
|@ decode 002202 "BRA.S $002265" 10
|@ path 002200 to 002265 = 24 2
|@ path 002202 to 002265 = 10 1
