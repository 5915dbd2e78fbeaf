| The first 23 steps of the unrolled run of data-port writes that sprite_writer_tail jumps into
| ($004FA4-$004FFF; the run goes on with its last seven steps, the restore and the return at
| $005000-$005021). Steps lie 4 bytes apart and alternate the blank tile word $00FF (D0) and
| the attribute word 0 (D1), so that the run always ends on an attribute word: the landing point
| alone decides how many words follow, 30 from $004FA4, one fewer for each step later.

        .section .at_004FA4,"ax"
at_004FA4:
        move.w  %d0,2(%a6)                    | VRAM_DATA := tile $00FF
|@ words 004FA4 3D40 0002
|@ cycles 004FA4 12
at_004FA8:
        move.w  %d1,2(%a6)                    | VRAM_DATA := attribute word 0
|@ words 004FA8 3D41 0002
|@ cycles 004FA8 12
at_004FAC:
        move.w  %d0,2(%a6)                    | VRAM_DATA := tile $00FF
|@ words 004FAC 3D40 0002
|@ cycles 004FAC 12
at_004FB0:
        move.w  %d1,2(%a6)                    | VRAM_DATA := attribute word 0
|@ words 004FB0 3D41 0002
|@ cycles 004FB0 12
at_004FB4:
        move.w  %d0,2(%a6)                    | VRAM_DATA := tile $00FF
|@ words 004FB4 3D40 0002
|@ cycles 004FB4 12
at_004FB8:
        move.w  %d1,2(%a6)                    | VRAM_DATA := attribute word 0
|@ words 004FB8 3D41 0002
|@ cycles 004FB8 12
at_004FBC:
        move.w  %d0,2(%a6)                    | VRAM_DATA := tile $00FF
|@ words 004FBC 3D40 0002
|@ cycles 004FBC 12
at_004FC0:
        move.w  %d1,2(%a6)                    | VRAM_DATA := attribute word 0
|@ words 004FC0 3D41 0002
|@ cycles 004FC0 12
at_004FC4:
        move.w  %d0,2(%a6)                    | VRAM_DATA := tile $00FF
|@ words 004FC4 3D40 0002
|@ cycles 004FC4 12
at_004FC8:
        move.w  %d1,2(%a6)                    | VRAM_DATA := attribute word 0
|@ words 004FC8 3D41 0002
|@ cycles 004FC8 12
at_004FCC:
        move.w  %d0,2(%a6)                    | VRAM_DATA := tile $00FF
|@ words 004FCC 3D40 0002
|@ cycles 004FCC 12
at_004FD0:
        move.w  %d1,2(%a6)                    | VRAM_DATA := attribute word 0
|@ words 004FD0 3D41 0002
|@ cycles 004FD0 12
at_004FD4:
        move.w  %d0,2(%a6)                    | VRAM_DATA := tile $00FF
|@ words 004FD4 3D40 0002
|@ cycles 004FD4 12
at_004FD8:
        move.w  %d1,2(%a6)                    | VRAM_DATA := attribute word 0
|@ words 004FD8 3D41 0002
|@ cycles 004FD8 12
at_004FDC:
        move.w  %d0,2(%a6)                    | VRAM_DATA := tile $00FF
|@ words 004FDC 3D40 0002
|@ cycles 004FDC 12
at_004FE0:
        move.w  %d1,2(%a6)                    | VRAM_DATA := attribute word 0
|@ words 004FE0 3D41 0002
|@ cycles 004FE0 12
at_004FE4:
        move.w  %d0,2(%a6)                    | VRAM_DATA := tile $00FF
|@ words 004FE4 3D40 0002
|@ cycles 004FE4 12
at_004FE8:
        move.w  %d1,2(%a6)                    | VRAM_DATA := attribute word 0
|@ words 004FE8 3D41 0002
|@ cycles 004FE8 12
at_004FEC:
        move.w  %d0,2(%a6)                    | VRAM_DATA := tile $00FF
|@ words 004FEC 3D40 0002
|@ cycles 004FEC 12
at_004FF0:
        move.w  %d1,2(%a6)                    | VRAM_DATA := attribute word 0
|@ words 004FF0 3D41 0002
|@ cycles 004FF0 12
at_004FF4:
        move.w  %d0,2(%a6)                    | VRAM_DATA := tile $00FF
|@ words 004FF4 3D40 0002
|@ cycles 004FF4 12
at_004FF8:
        move.w  %d1,2(%a6)                    | VRAM_DATA := attribute word 0
|@ words 004FF8 3D41 0002
|@ cycles 004FF8 12
at_004FFC:
        move.w  %d0,2(%a6)                    | VRAM_DATA := tile $00FF
|@ words 004FFC 3D40 0002
|@ cycles 004FFC 12

| Each landing point writes k = ($00501C - entry) / 4 words, then restores and returns:
| 12k + 60 cycles and k + 2 instructions.
|@ path 004FA4 to exit = 420 32
|@ path 004FA8 to exit = 408 31
|@ path 004FAC to exit = 396 30
|@ path 004FB0 to exit = 384 29
|@ path 004FB4 to exit = 372 28
|@ path 004FB8 to exit = 360 27
|@ path 004FBC to exit = 348 26
|@ path 004FC0 to exit = 336 25
|@ path 004FC4 to exit = 324 24
|@ path 004FC8 to exit = 312 23
|@ path 004FCC to exit = 300 22
|@ path 004FD0 to exit = 288 21
|@ path 004FD4 to exit = 276 20
|@ path 004FD8 to exit = 264 19
|@ path 004FDC to exit = 252 18
|@ path 004FE0 to exit = 240 17
|@ path 004FE4 to exit = 228 16
|@ path 004FE8 to exit = 216 15
|@ path 004FEC to exit = 204 14
|@ path 004FF0 to exit = 192 13
|@ path 004FF4 to exit = 180 12
|@ path 004FF8 to exit = 168 11
|@ path 004FFC to exit = 156 10
