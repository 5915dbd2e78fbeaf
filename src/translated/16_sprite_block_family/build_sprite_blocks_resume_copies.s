| The resume copies of build_sprite_blocks and of its second half, stretch by stretch: from each
| copy's entry to its loop's DBF, then the budget stop at the loop head, the expiry, and the whole
| runs to the return or a tail call. The words are placed with the routines' other code.
|
| A pass of each upload: 95 moves of 16 cycles.
|@ path 002A1E to 002B9A = 1520 95
|@ path 002C26 to 002DA2 = 1520 95
|
| Set-up entered at the ADDI.W's immediate word, then both runs, the clear and the return:
| 68 cycles and 4 instructions less than from $002850.
|@ path 002868 t x n t x n n to exit = 6504 429
|
| Inside the zero stores.
|@ path 002950 to 0029F4 = 492 41
|@ path 002950 t to 002878 = 502 42
|@ path 002950 x to 0029F8 = 506 42
|@ path 002950 t x to 0029F8 = 1656 138
|@ path 002950 t x n t x n n to exit = 5816 370   | with the upload
|@ path 00296C to 0029F4 = 408 34
|@ path 00296C t to 002878 = 418 35
|@ path 00296C x to 0029F8 = 422 35
|@ path 00296C t x to 0029F8 = 1572 131
|@ path 00297C to 0029F4 = 360 30
|@ path 0029E4 to 0029F4 = 48 4
|
| Inside the upload.
|@ path 002A2A to 002B9A = 1472 92
|@ path 002A2A t to 002A1E = 1482 93
|@ path 002A2A x to 002B9E = 1486 93
|@ path 002A2A t x to 002B9E = 3016 189
|@ path 002A62 to 002B9A = 1248 78
|@ path 002A62 t to 002A1E = 1258 79
|@ path 002A62 x to 002B9E = 1262 79
|@ path 002A62 t x to 002B9E = 2792 175
|@ path 002A9A to 002B9A = 1024 64
|@ path 002AA6 to 002B9A = 976 61
|@ path 002AAE to 002B9A = 944 59
|@ path 002AC6 to 002B9A = 848 53
|@ path 002AD6 to 002B9A = 784 49
|@ path 002AD6 t to 002A1E = 794 50
|@ path 002AD6 t x n n to exit = 3320 175         | the return
|@ path 002AD6 t x t to exit = 3292 173           | bit 7: the object tail's call
|@ path 002AD6 t x n t to exit = 3320 175         | bit 6 alone: the player tail's call
|@ path 002AEE to 002B9A = 688 43
|@ path 002AEE t to 002A1E = 698 44
|@ path 002AEE t x n n to exit = 3224 169
|@ path 002AEE x n n to exit = 1694 73
|
| From the ninth MOVEM.L: three of eight registers, one of seven, then the choice.
|@ path 002BDA t to exit = 324 7
|@ path 002BDA n t to exit = 352 9
|@ path 002BDA n n to exit = 352 9
|
| The second half: the counters at its two register writes, and its resume copies.
|@ path 002C00 to 002C1C = 72 8
|@ path 002C00 to 002C22 = 88 9
|@ path 002CBA to 002DA2 = 928 58
|@ path 002CBA x n n to exit = 1014 64
|@ path 002CBA t x n n to exit = 2544 160
|@ path 002CBA t x t to exit = 2516 158
|@ path 002CBA t x n t to exit = 2544 160
|@ path 002CBA t t x n n to exit = 4074 256     | three passes' worth of counter
|@ path 002CDA to 002DA2 = 800 50
|@ path 002CDA x n n to exit = 886 56
|@ path 002CDA t x n n to exit = 2416 152
|@ path 002CDA t x t to exit = 2388 150
