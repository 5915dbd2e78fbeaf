| The cache-invalidation run and the tile-list writer dispatch. refresh_sprite_tile_map jumps
| into the run at $003836 - 4c to mark the cache entries of the node's next c slots invalid
| (D1 = -1), and runs on into the dispatch: A6 moves to the data port, the video RAM steps by 1,
| D5 gets the tile map of the node's first sprite, sprite_table_index moves past the node's
| columns, and the writer that the top byte of the node's long +26 selects is called with the
| tile block in A0 and the tile count in D1. The writers return to $00386E, which moves A6 back
| to the address port.

        .section .at_0037E6,"ax"
| Twenty store pairs, entered at a computed address so that the last c of them run.
at_0037E6:
        move.l  %d1,(%a0)+
|@ words 0037E6 20C1
|@ cycles 0037E6 12
at_0037E8:
        move.w  %d1,(%a1)+
|@ words 0037E8 32C1
|@ cycles 0037E8 8
at_0037EA:
        move.l  %d1,(%a0)+
|@ words 0037EA 20C1
|@ cycles 0037EA 12
at_0037EC:
        move.w  %d1,(%a1)+
|@ words 0037EC 32C1
|@ cycles 0037EC 8
at_0037EE:
        move.l  %d1,(%a0)+
|@ words 0037EE 20C1
|@ cycles 0037EE 12
at_0037F0:
        move.w  %d1,(%a1)+
|@ words 0037F0 32C1
|@ cycles 0037F0 8
at_0037F2:
        move.l  %d1,(%a0)+
|@ words 0037F2 20C1
|@ cycles 0037F2 12
at_0037F4:
        move.w  %d1,(%a1)+
|@ words 0037F4 32C1
|@ cycles 0037F4 8
at_0037F6:
        move.l  %d1,(%a0)+
|@ words 0037F6 20C1
|@ cycles 0037F6 12
at_0037F8:
        move.w  %d1,(%a1)+
|@ words 0037F8 32C1
|@ cycles 0037F8 8
at_0037FA:
        move.l  %d1,(%a0)+
|@ words 0037FA 20C1
|@ cycles 0037FA 12
at_0037FC:
        move.w  %d1,(%a1)+
|@ words 0037FC 32C1
|@ cycles 0037FC 8
at_0037FE:
        move.l  %d1,(%a0)+
|@ words 0037FE 20C1
|@ cycles 0037FE 12
at_003800:
        move.w  %d1,(%a1)+
|@ words 003800 32C1
|@ cycles 003800 8
|@ path 003800 to exit = 490 44                   | 14 word and 13 long stores, the dispatch
at_003802:
        move.l  %d1,(%a0)+
|@ words 003802 20C1
|@ cycles 003802 12
|@ path 003802 to exit = 482 43
at_003804:
        move.w  %d1,(%a1)+
|@ words 003804 32C1
|@ path 003804 to 003836 = 248 25                 | 13 word and 12 long stores
|@ path 003804 to exit = 470 42
|@ cycles 003804 8
at_003806:
        move.l  %d1,(%a0)+
|@ words 003806 20C1
|@ cycles 003806 12
at_003808:
        move.w  %d1,(%a1)+
|@ words 003808 32C1
|@ cycles 003808 8
at_00380A:
        move.l  %d1,(%a0)+
|@ words 00380A 20C1
|@ cycles 00380A 12
at_00380C:
        move.w  %d1,(%a1)+
|@ words 00380C 32C1
|@ cycles 00380C 8
at_00380E:
        move.l  %d1,(%a0)+
|@ words 00380E 20C1
|@ cycles 00380E 12
at_003810:
        move.w  %d1,(%a1)+
|@ words 003810 32C1
|@ cycles 003810 8
at_003812:
        move.l  %d1,(%a0)+
|@ words 003812 20C1
|@ cycles 003812 12
at_003814:
        move.w  %d1,(%a1)+
|@ words 003814 32C1
|@ cycles 003814 8
at_003816:
        move.l  %d1,(%a0)+
|@ words 003816 20C1
|@ cycles 003816 12
at_003818:
        move.w  %d1,(%a1)+
|@ words 003818 32C1
|@ cycles 003818 8
at_00381A:
        move.l  %d1,(%a0)+
|@ words 00381A 20C1
|@ cycles 00381A 12
at_00381C:
        move.w  %d1,(%a1)+
|@ words 00381C 32C1
|@ cycles 00381C 8
at_00381E:
        move.l  %d1,(%a0)+
|@ words 00381E 20C1
|@ cycles 00381E 12
at_003820:
        move.w  %d1,(%a1)+
|@ words 003820 32C1
|@ cycles 003820 8
at_003822:
        move.l  %d1,(%a0)+
|@ words 003822 20C1
|@ cycles 003822 12
at_003824:
        move.w  %d1,(%a1)+
|@ words 003824 32C1
|@ cycles 003824 8
at_003826:
        move.l  %d1,(%a0)+
|@ words 003826 20C1
|@ cycles 003826 12
at_003828:
        move.w  %d1,(%a1)+
|@ words 003828 32C1
|@ path 003828 to 003836 = 68 7                   | 4 word and 3 long stores
|@ path 003828 to exit = 290 24
|@ cycles 003828 8
at_00382A:
        move.l  %d1,(%a0)+
|@ words 00382A 20C1
|@ cycles 00382A 12
at_00382C:
        move.w  %d1,(%a1)+
|@ words 00382C 32C1
|@ cycles 00382C 8
|@ path 00382C to exit = 270 22
at_00382E:
        move.l  %d1,(%a0)+
|@ words 00382E 20C1
|@ cycles 00382E 12
at_003830:
        move.w  %d1,(%a1)+
|@ words 003830 32C1
|@ cycles 003830 8
at_003832:
        move.l  %d1,(%a0)+
|@ words 003832 20C1
|@ cycles 003832 12
at_003834:
        move.w  %d1,(%a1)+
|@ words 003834 32C1
|@ cycles 003834 8
|@ path 003834 to exit = 230 18
|@ path 0037E6 to 0037EA = 20 2                   | one pair


| dispatch_tile_list_writer
at_003836:
        lea     2(%a6),%a6                      | A6 := VRAM_DATA, VRAM_ADDRESS is -2(A6)
|@ words 003836 4DEE 0002
|@ cycles 003836 8
at_00383A:
        move.w  #1,2(%a6)                       | VRAM_MODULO := 1
|@ words 00383A 3D7C 0001 0002
|@ cycles 00383A 16
|@ inside 00383C 00383A
|@ decode 00383C "ORI.B #$02,D1"
|@ cycles 00383C 8
|@ path 00383C to 003844 = 20 2
|@ path 00383C to exit = 206 16
|@ path 003840 to exit = 198 15
at_003840:
        move.w  -0x2930(%a5),%d5                | sprite_buffer_toggle
|@ words 003840 3A2D D6D0
|@ cycles 003840 12
at_003844:
        addq.w  #1,%d5
|@ words 003844 5245
|@ cycles 003844 4
at_003846:
        add.w   -0x99e(%a5),%d5                 | + sprite_table_index: the first sprite
|@ words 003846 DA6D F662
|@ cycles 003846 12
at_00384A:
        lsl.w   #6,%d5                          | 64 words a tile map
|@ words 00384A ED4D
|@ cycles 00384A 18
at_00384C:
        moveq   #1,%d0
|@ words 00384C 7001
|@ cycles 00384C 4
at_00384E:
        add.b   18(%a4),%d0                     | the column count, modulo 256
|@ words 00384E D02C 0012
|@ cycles 00384E 12
at_003852:
        move.w  16(%a4),%d1                     | rows - 1
|@ words 003852 322C 0010
|@ cycles 003852 12
at_003856:
        addq.w  #1,%d1
|@ words 003856 5241
|@ cycles 003856 4
at_003858:
        mulu.w  %d0,%d1                         | T, the tile count
|@ words 003858 C2C0
|@ cycles 003858 38
at_00385A:
        add.w   %d0,-0x99e(%a5)                 | sprite_table_index past the node's sprites
|@ words 00385A D16D F662
|@ cycles 00385A 16
at_00385E:
        movea.l 26(%a4),%a0                     | the tile block; its top byte is the writer
|@ words 00385E 206C 001A
|@ cycles 00385E 16
at_003862:
        moveq   #0,%d0
|@ words 003862 7000
|@ cycles 003862 4
at_003864:
        move.b  26(%a4),%d0                     | a byte offset into the writer table
|@ words 003864 102C 001A
|@ cycles 003864 12
at_003868:
        movea.l (0x3874-0x386a,%pc,%d0.w),%a1        | tile_list_writer_table
|@ words 003868 227B 000A
|@ cycles 003868 18
at_00386C:
        jsr     (%a1)
|@ words 00386C 4E91
|@ cycles 00386C 16
| The writers return here.
at_00386E:
        lea     -2(%a6),%a6                     | A6 := VRAM_ADDRESS again
|@ words 00386E 4DEE FFFE
|@ cycles 00386E 8
at_003872:
        rts
|@ words 003872 4E75
|@ cycles 003872 16
| tile_list_writer_table, four routine addresses at $003874-$003883, is ROM data.

| The stretches of the dispatch.
|@ path 003836 to 003840 = 24 2
|@ path 003840 to 003844 = 12 1
|@ path 003844 to 00384A = 16 2
|@ path 00384A to 003852 = 34 3
|@ path 003852 to 003856 = 12 1
|@ path 003856 to 00385E = 58 3
|@ path 00385E to 003862 = 16 1
|@ path 003862 to 003868 = 16 2
|@ path 003868 to 00386C = 18 1
|@ path 00386C to exit = 16 1
|@ path 00386E to exit = 24 2
|@ path 003836 to exit = 222 17
| Entered for a record of 13 columns: 13 store pairs, then the dispatch (the multiply charged
| 38 whatever its operands).
|@ path 003802 to 003836 = 260 26
|@ path 003802 to exit = 482 43

| The natives entered in the run and inside the dispatch.
|@ path 003814 to exit = 390 34
|@ path 003852 to exit = 136 9
