| init_task_system: fill the free ring with all 64 block offsets, set up the permanent head and
| tail blocks, then create the sixteen standing tasks. With a fresh ring create_task hands the
| blocks out in address order, so each standing task lands in the block other code expects.

        .section .at_0013B4,"ax"
at_0013B4:                                      | init_task_system
        move.w  #0x003f,%d7
        move.l  #0x00100100,%d0
        lea     -0x3f00(%a5),%a6                | task_free_ring
|@ words 0013B4 3E3C 003F 203C 0010 0100 4DED C100
|@ cycles 0013B4 8
|@ cycles 0013B8 12
|@ cycles 0013BE 8
|@ inside 0013C0 0013BE
|@ decode 0013C0 "ABCD D0,D0" 6
at_0013C2:                                      | ring fill: entry i := (i + 1) * $100
        move.w  %d0,(%a6)+
        addi.w  #0x0100,%d0
        dbf     %d7,at_0013C2
|@ words 0013C2 3CC0 0640 0100 51CF FFF8
|@ cycles 0013C2 8
|@ cycles 0013C4 8
|@ cycles 0013C8 10 t
|@ cycles 0013C8 14 x
at_0013CC:
        move.w  #2,-0x3e80(%a5)                 | task_free_take: head and tail stay behind it
        clr.w   -0x3e7e(%a5)                    | task_free_put
        move.w  #2,-0x3e7c(%a5)                 | task_count
|@ words 0013CC 3B7C 0002 C180 426D C182 3B7C 0002 C184
|@ cycles 0013CC 16
|@ cycles 0013D2 16
|@ cycles 0013D6 16
at_0013DC:                                      | task_list_head
        lea     -0x7f00(%a5),%a0
        move.l  #0x00001228,(%a0)               | task_head_handler
        move.w  #0,8(%a0)                       | priority 0; the same store as the tail's, not CLR
        move.l  #0x00100200,%d0
        move.w  %d0,4(%a0)                      | next: the tail
        move.w  #0xffff,6(%a0)                  | prev: none
|@ words 0013DC 41ED 8100 20BC 0000 1228 317C 0000 0008 203C 0010 0200 3140 0004 317C FFFF 0006
|@ chosen 0013E6 6 : MOVE.W #0,8(A0) in place of CLR.W 8(A0) and a two-byte filler (same cycles, write, flags)
|@ cycles 0013DC 8
|@ cycles 0013E0 20
|@ cycles 0013E6 16
|@ cycles 0013EC 12
|@ cycles 0013F2 12
|@ cycles 0013F6 16

| The standing tasks follow from $0013FC to the RTS at $001532, each block a call of create_task
| ($00126E); every block is also entered on its own, so their code is in standing_task_entries.s.

| The ring loop: 26 cycles a pass, 30 for the last, then the head and tail set-up and task 1.
|@ path 0013B4 to 0013C2 = 28 3
|@ path 0013C2 t to 0013C2 = 26 3
|@ path 0013C2 x to exit = 288 22
|@ path 0013C2 t x to exit = 314 25
|@ path 0013C0 x to exit = 294 23
|@ path 0013B4 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t x to exit = 1954 214
|@ path 0013FC to exit = 126 10
|@ path 00141C to exit = 42 4

| From each return point to the next call, and the final return.
|@ path 00142C to exit = 42 4
|@ path 00143C to exit = 42 4
|@ path 00144C to exit = 62 6
|@ path 001462 to exit = 46 5
|@ path 001474 to exit = 42 4
|@ path 001484 to exit = 42 4
|@ path 001494 to exit = 78 6
|@ path 0014AC to exit = 46 5
|@ path 0014BE to exit = 42 4
|@ path 0014CE to exit = 42 4
|@ path 0014DE to exit = 42 4
|@ path 0014EE to exit = 42 4
|@ path 0014FE to exit = 62 5
|@ path 001512 to exit = 42 4
|@ path 001522 to exit = 42 4
|@ path 001532 to exit = 16 1
