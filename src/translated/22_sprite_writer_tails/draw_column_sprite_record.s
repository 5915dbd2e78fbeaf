| draw_column_sprite_record: one sprite record through the tile-column writers, with the
| sprite-block cache that remembers, for every block of both buffer halves, the long +18 and
| the bytes +13 and +14 of the record last drawn there.
|
| In: A4 the sprite record, A5 = $108000, A6 = $3C0000 (passed on to the writers and the tail).
| The cache entry is sprite_table_index + sprite_buffer_toggle_2; its addresses take the whole
| of D0, so the upper half of D0 on entry moves them.
|   same record            sprite_table_index += n, return
|   only byte +13 changed  clear_sprite_column_tails: clear below the rows of each block
|   otherwise              invalidate_sprite_slots, then dispatch_sprite_column_writer
| (n = byte +18 + 1, the record's sprite blocks.)

        .section .at_0055D0,"ax"
at_0055D0:
        move.w  -0x99e(%a5),%d0                 | sprite_table_index
|@ words 0055D0 302D F662
|@ cycles 0055D0 12
at_0055D4:
        add.w   -0xa6(%a5),%d0                  | + sprite_buffer_toggle_2: the cache entry
|@ words 0055D4 D06D FF5A
|@ cycles 0055D4 12
at_0055D8:
        add.w   %d0,%d0
|@ words 0055D8 D040
|@ cycles 0055D8 4
        lea     -0x3aa(%a5),%a1                 | sprite_slot_byte_cache
|@ words 0055DA 43ED FC56
|@ cycles 0055DA 8
        adda.l  %d0,%a1
|@ words 0055DE D3C0
|@ cycles 0055DE 6
        add.w   %d0,%d0
|@ words 0055E0 D040
|@ cycles 0055E0 4
        lea     -0x99a(%a5),%a0                 | sprite_slot_key_cache
|@ words 0055E2 41ED F666
|@ cycles 0055E2 8
        adda.l  %d0,%a0
|@ words 0055E6 D1C0
|@ cycles 0055E6 6
        move.l  (%a0),%d1                       | the cached long +18
|@ words 0055E8 2210
|@ cycles 0055E8 12
at_0055EA:
        move.b  (%a1),%d2                       | the cached byte +13
|@ words 0055EA 1411
|@ cycles 0055EA 8
        move.b  1(%a1),%d3                      | the cached byte +14
|@ words 0055EC 1629 0001
|@ cycles 0055EC 12
at_0055F0:
        move.l  18(%a4),(%a0)+                  | the entry takes this record
|@ words 0055F0 20EC 0012
|@ cycles 0055F0 24
at_0055F4:
        move.b  13(%a4),(%a1)+
|@ words 0055F4 12EC 000D
|@ cycles 0055F4 16
        move.b  14(%a4),(%a1)+
|@ words 0055F8 12EC 000E
|@ cycles 0055F8 16
at_0055FC:
        moveq   #1,%d0
|@ words 0055FC 7001
|@ cycles 0055FC 4
at_0055FE:
        add.b   18(%a4),%d0                     | n, the record's blocks
|@ words 0055FE D02C 0012
|@ cycles 0055FE 12
at_005602:
        cmp.l   18(%a4),%d1
|@ words 005602 B2AC 0012
|@ cycles 005602 18
at_005606:
        bne.w   at_00562A                       | another record: redraw
|@ words 005606 6600 0022
|@ cycles 005606 10 t
|@ cycles 005606 12 n
at_00560A:
        cmp.b   14(%a4),%d3
|@ words 00560A B62C 000E
|@ cycles 00560A 12
at_00560E:
        bne.w   at_00562A                       | other attributes: redraw
|@ words 00560E 6600 001A
|@ cycles 00560E 10 t
|@ cycles 00560E 12 n
at_005612:
        cmpi.b  #0xff,13(%a4)
|@ words 005612 0C2C 00FF 000D
|@ cycles 005612 16
at_005618:
        beq.w   at_005624                       | nothing cleared below the rows
|@ words 005618 6700 000A
|@ cycles 005618 10 t
|@ cycles 005618 12 n
at_00561C:
        cmp.b   13(%a4),%d2
|@ words 00561C B42C 000D
|@ cycles 00561C 12
at_005620:
        bne.w   at_0070E8                       | only the tails changed
|@ words 005620 6600 1AC6
|@ cycles 005620 10 t
|@ cycles 005620 12 n
at_005624:
        add.w   %d0,-0x99e(%a5)                 | the blocks still hold this record
|@ words 005624 D16D F662
|@ cycles 005624 16
at_005628:
        rts
|@ words 005628 4E75
|@ cycles 005628 16

| invalidate_sprite_slots: -1 into the n cache entries after the current one, by a jump into
| a run of 20 stores.
at_00562A:
        moveq   #-1,%d1
|@ words 00562A 72FF
|@ cycles 00562A 4
        add.w   %d0,%d0
|@ words 00562C D040
|@ cycles 00562C 4
        add.w   %d0,%d0                         | 4 bytes of code a block
|@ words 00562E D040
|@ cycles 00562E 4
        neg.l   %d0
|@ words 005630 4480
|@ cycles 005630 6
        jmp     (0x5686-0x5634,%pc,%d0.w)       | the last n pairs
|@ words 005632 4EFB 0052
|@ cycles 005632 14
|@ inside 005634 005632
|@ decode 005634 "ORI.W #$20C1,(A2)" 16
        .rept 20
        move.l  %d1,(%a0)+
        move.w  %d1,(%a1)+
        .endr
|@ words 005636 20C1 32C1 20C1 32C1 20C1 32C1 20C1 32C1 20C1 32C1
|@ words 00564A 20C1 32C1 20C1 32C1 20C1 32C1 20C1 32C1 20C1 32C1
|@ words 00565E 20C1 32C1 20C1 32C1 20C1 32C1 20C1 32C1 20C1 32C1
|@ words 005672 20C1 32C1 20C1 32C1 20C1 32C1 20C1 32C1 20C1 32C1
|@ cycles 005636 12
|@ cycles 005638 8
|@ cycles 005662 12
|@ cycles 005664 8
|@ cycles 005676 12
|@ cycles 005682 12
|@ cycles 005684 8

| dispatch_sprite_column_writer: the first block's tile block in the upper half of D5, the
| tile count in D1, the tile data in A0, and the set-up that byte +26 selects.
at_005686:
        move.w  -0x2930(%a5),%d5                | sprite_buffer_toggle
|@ words 005686 3A2D D6D0
|@ cycles 005686 12
at_00568A:
        addq.w  #1,%d5
|@ words 00568A 5245
|@ cycles 00568A 4
        add.w   -0x99e(%a5),%d5                 | + sprite_table_index
|@ words 00568C DA6D F662
|@ cycles 00568C 12
at_005690:
        lsl.w   #6,%d5                          | 64 words a block
|@ words 005690 ED4D
|@ cycles 005690 18
        swap    %d5
|@ words 005692 4845
|@ cycles 005692 4
        moveq   #1,%d0
|@ words 005694 7001
|@ cycles 005694 4
        add.b   18(%a4),%d0                     | n
|@ words 005696 D02C 0012
|@ cycles 005696 12
at_00569A:
        move.w  16(%a4),%d1
|@ words 00569A 322C 0010
|@ cycles 00569A 12
        addq.w  #1,%d1                          | tiles a column
|@ words 00569E 5241
|@ cycles 00569E 4
        mulu.w  %d0,%d1                         | the tile count
|@ words 0056A0 C2C0
|@ cycles 0056A0 38
        movea.l 26(%a4),%a0                     | the tile data
|@ words 0056A2 206C 001A
|@ cycles 0056A2 16
at_0056A6:
        moveq   #0,%d0
|@ words 0056A6 7000
|@ cycles 0056A6 4
        move.b  26(%a4),%d0                     | offset into sprite_column_writer_table
|@ words 0056A8 102C 001A
|@ cycles 0056A8 12
        movea.l (0x56b2-0x56ae,%pc,%d0.w),%a1
|@ words 0056AC 227B 0004
|@ cycles 0056AC 18
at_0056B0:
        jmp     (%a1)                           | the writer's set-up
|@ words 0056B0 4ED1
|@ cycles 0056B0 8

| clear_sprite_column_tails: the clear tile pairs below the drawn rows of each of the n
| blocks, through sprite_column_writer_tail, then sprite_table_index += n.
        .section .at_0070E8,"ax"
at_0070E8:
        move.w  -0x2930(%a5),%d5                | sprite_buffer_toggle
|@ words 0070E8 3A2D D6D0
|@ cycles 0070E8 12
at_0070EC:
        addq.w  #1,%d5
|@ words 0070EC 5245
|@ cycles 0070EC 4
        add.w   -0x99e(%a5),%d5                 | + sprite_table_index
|@ words 0070EE DA6D F662
|@ cycles 0070EE 12
at_0070F2:
        lsl.w   #6,%d5
|@ words 0070F2 ED4D
|@ cycles 0070F2 18
        swap    %d5                             | the first block, in bits 31-22
|@ words 0070F4 4845
|@ cycles 0070F4 4
        moveq   #0,%d7
|@ words 0070F6 7E00
|@ cycles 0070F6 4
        move.b  18(%a4),%d7                     | blocks - 1
|@ words 0070F8 1E2C 0012
|@ cycles 0070F8 12
at_0070FC:
        moveq   #1,%d3
|@ words 0070FC 7601
|@ cycles 0070FC 4
        add.w   16(%a4),%d3                     | h, the tiles of a column
|@ words 0070FE D66C 0010
|@ cycles 0070FE 12
at_007102:
        add.w   %d3,%d3                         | 2 h words: the first pair below the rows
|@ words 007102 D643
|@ cycles 007102 4
at_007104:
        swap    %d3
|@ words 007104 4843
|@ cycles 007104 4
        move.l  #0x00400000,%d4                 | one block in the form of D5
|@ words 007106 283C 0040 0000
|@ cycles 007106 12
at_00710C:
        andi.l  #0xffc00000,%d5                 | loop head: the block alone
|@ words 00710C 0285 FFC0 0000
|@ cycles 00710C 14
at_007112:
        add.l   %d3,%d5
|@ words 007112 DA83
|@ cycles 007112 6
at_007114:
        moveq   #1,%d6
|@ words 007114 7C01
|@ cycles 007114 4
        add.b   13(%a4),%d6                     | the tail's index; carries for $FF
|@ words 007116 DC2C 000D
|@ cycles 007116 12
at_00711A:
        bcs.w   at_007122                       | nothing to clear
|@ words 00711A 6500 0006
|@ cycles 00711A 10 t
|@ cycles 00711A 12 n
at_00711E:
        jsr     0x712e.w                        | sprite_column_writer_tail
|@ words 00711E 4EB8 712E
|@ cycles 00711E 18
|@ chosen 00711E 4 : JSR absolute short, as the column writers call the same tail; BSR.W and JSR (d16,PC) cost the same
at_007122:
        add.l   %d4,%d5                         | the next block
|@ words 007122 DA84
|@ cycles 007122 6
at_007124:
        dbra    %d7,at_00710C
|@ words 007124 51CF FFE6
|@ cycles 007124 10 t
|@ cycles 007124 14 x
at_007128:
        add.w   %d0,-0x99e(%a5)                 | sprite_table_index += n
|@ words 007128 D16D F662
|@ cycles 007128 16
at_00712C:
        rts
|@ words 00712C 4E75
|@ cycles 00712C 16
|@ inside 007100 0070FE
|@ decode 007100 "ORI.B #$43,(A0)" 16
|@ inside 007110 00710C
|@ decode 007110 "ORI.B #$83,D0" 8

| The stated path totals, from the start and from the resume point at the byte addition.
|@ path 0055D0 n n n n to exit = 302 26
|@ path 0055D0 n n t to exit = 276 24
|@ path 0055D0 t to exit = 224 23
|@ path 0055D0 n t to exit = 248 25
|@ path 0055D0 n n n t n to exit = 436 42
|@ path 0055FE n n n n to exit = 150 11
|@ path 0055FE n n t to exit = 124 9
|@ path 0055FE t to exit = 72 8
|@ path 0055FE n t to exit = 96 10
|@ path 0055FE n n n t n to exit = 284 27
| The invalidation run and the dispatch (MULU.W charged flat).
|@ path 005686 to exit = 178 15
|@ path 005676 to exit = 258 23
|@ path 005664 to exit = 346 32
|@ path 005634 to exit = 582 55
| The tail loop: a turn without a call, the last turn, and the call.
|@ path 00710C t x to exit = 98 9
|@ path 00710C n to exit = 66 6
|@ path 00711A t x to 00712C = 46 4
|@ path 00711A t t to 00710C = 26 3
| The loop's own entries: inside the row addition and inside the mask, each register set-up
| point, and the return point of the tail's call.
|@ path 007100 n to exit = 98 9
|@ path 007100 to 00710C = 32 3
|@ path 007100 t x to exit = 130 12
|@ path 007102 n to exit = 86 9
|@ path 007110 n to exit = 54 5
|@ path 007112 n to exit = 52 5
|@ path 007114 n to exit = 46 4
|@ path 007114 t x to exit = 78 7
|@ path 007122 t to 00710C = 16 2
|@ path 007122 x to exit = 52 4
|@ path 007124 t to 00710C = 10 1
|@ path 007124 x to exit = 46 3
|@ path 007128 to exit = 32 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 005614 1 ignored : the unused high byte of the byte immediate word
