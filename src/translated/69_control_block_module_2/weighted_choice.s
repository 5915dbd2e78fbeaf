| The weighted choice of the next state: pick_weighted_option walks a random nibble down the
| fighter type's row of four weights at $05C384 (row abs(class_limit - distance_class) AND 3)
| and keeps the index in choice (+31); the class heads set class_limit (+32) and take the
| picked state from the sub-table that the pointer table behind their dispatch gives for the
| class: store_picked_state makes it the next state, jump_to_picked_state also runs it.
| The pointer tables ($05D390, $05D400) and their sub-tables are ROM data, not placed here.
        .include "far_branches.inc"

        .section .at_05D35E,"ax"
at_05D35E:                                      | class 0/1/2 heads
        move.b  #0,32(%a6)                      | class_limit
        bra.s   at_05D374
at_05D366:
        move.b  #1,32(%a6)
        bra.s   at_05D374
at_05D36E:
        move.b  #2,32(%a6)
at_05D374:
        bsr_far 0x5d440, 0x5d374                | pick_weighted_option
at_05D378:                                      | store_picked_state
        moveq   #0,%d0
        move.b  32(%a6),%d0                     | class_limit
        add.w   %d0,%d0
        add.w   %d0,%d0
        add.w   %d1,%d1
        add.w   %d1,%d1
        movea.l (0x5d390-0x5d388,%pc,%d0.w),%a0 | the class's sub-table
        move.l  0(%a0,%d1.w),(%a6)              | state := its entry for the choice
        rts
|@ decode 05D386 "MOVEA.L $8(PC,D0.W),A0"
|@ path 05D35E to exit = 44 3
|@ path 05D366 to exit = 44 3
|@ path 05D36E to exit = 34 2
|@ path 05D364 to exit = 28 2
|@ path 05D378 to exit = 92 9
|@ path 05D378 to 05D37E = 16 2
|@ path 05D37E to 05D38A = 34 5

|@ words 05D35E 1D7C 0000 0020 600E 1D7C 0001 0020 6006 1D7C 0002 0020
|@ words 05D374 6100 00CA 7000 102E 0020 D040 D040 D241 D241 207B 0008
|@ words 05D38A 2CB0 1000 4E75
|@ decode 05D374 "BSR.W $05D440" |g
|@ cycles 05D35E 16
|@ cycles 05D364 10
|@ cycles 05D366 16
|@ cycles 05D36C 10
|@ cycles 05D36E 16
|@ cycles 05D374 18
|@ cycles 05D378 4
|@ cycles 05D37A 12
|@ cycles 05D37E 4
|@ cycles 05D380 4
|@ cycles 05D382 4
|@ cycles 05D384 4
|@ cycles 05D386 18
|@ cycles 05D38A 26
|@ cycles 05D38E 16
        .section .at_05D3CC,"ax"
at_05D3CC:                                      | class 1/2/3 heads
        move.b  #1,32(%a6)
        bra.s   at_05D3E2
at_05D3D4:
        move.b  #2,32(%a6)
        bra.s   at_05D3E2
at_05D3DC:
        move.b  #3,32(%a6)
at_05D3E2:
        bsr_far 0x5d440, 0x5d3e2                | pick_weighted_option
at_05D3E6:                                      | jump_to_picked_state
        moveq   #0,%d0
        move.b  32(%a6),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        add.w   %d1,%d1
        add.w   %d1,%d1
        movea.l (0x5d400-0x5d3f6,%pc,%d0.w),%a0
        movea.l 0(%a0,%d1.w),%a0                | the picked state
        move.l  %a0,(%a6)
        jmp     (%a0)                           | runs in this frame
|@ decode 05D3F4 "MOVEA.L $A(PC,D0.W),A0"
|@ path 05D3CC to exit = 44 3
|@ path 05D3D4 to exit = 44 3
|@ path 05D3DC to exit = 34 2
|@ path 05D3D2 to exit = 28 2
|@ path 05D3E6 to exit = 88 10
|@ path 05D3E6 to 05D3EC = 16 2
|@ path 05D3EC to 05D3F8 = 34 5

|@ words 05D3CC 1D7C 0001 0020 600E 1D7C 0002 0020 6006 1D7C 0003 0020
|@ words 05D3E2 6100 005C 7000 102E 0020 D040 D040 D241 D241 207B 000A
|@ words 05D3F8 2070 1000 2C88 4ED0
|@ decode 05D3E2 "BSR.W $05D440" |g
|@ cycles 05D3CC 16
|@ cycles 05D3D2 10
|@ cycles 05D3D4 16
|@ cycles 05D3DA 10
|@ cycles 05D3DC 16
|@ cycles 05D3E2 18
|@ cycles 05D3E6 4
|@ cycles 05D3E8 12
|@ cycles 05D3EC 4
|@ cycles 05D3EE 4
|@ cycles 05D3F0 4
|@ cycles 05D3F2 4
|@ cycles 05D3F4 18
|@ cycles 05D3F8 18
|@ cycles 05D3FC 12
|@ cycles 05D3FE 8
        .section .at_05D440,"ax"
at_05D440:                                      | pick_weighted_option
        lea     (0x5c384-0x5d442,%pc),%a0       | the weight rows
        move.w  16(%a4),%d0                     | type
        lsl.w   #4,%d0                          | 16 bytes a type
        move.b  32(%a6),%d1                     | class_limit
        sub.b   20(%a6),%d1                     | - distance_class
        bpl.s   at_05D456
        neg.w   %d1
at_05D456:
        andi.w  #3,%d1                          | row
        add.w   %d1,%d1
        add.w   %d1,%d1
        add.w   %d1,%d0
        lea     0(%a0,%d0.w),%a0                | the row
        jsr     0x72e76.l                       | random_nibble
at_05D46A:
        moveq   #0,%d1
at_05D46C:
        sub.b   (%a0)+,%d0
        bmi.s   at_05D474
        addq.w  #1,%d1
        bra.s   at_05D46C
at_05D474:
        andi.w  #3,%d1
        move.b  %d1,31(%a6)                     | choice
        rts
|@ decode 05D440 "LEA -$10BE(PC),A0"
|@ path 05D440 n to exit = 122 13
|@ path 05D440 t to exit = 120 12
|@ path 05D440 to 05D448 = 20 2
|@ path 05D448 to 05D44E = 26 2
|@ path 05D452 n to 05D456 = 12 2
|@ path 05D456 to exit = 52 6
|@ path 05D46A t to exit = 58 6
|@ path 05D46C n to 05D46C = 30 4



|@ words 05D440 41FA EF42 302C 0010 E948 122E 0020 922E 0014 6A02 4441
|@ words 05D456 0241 0003 D241 D241 D041 41F0 0000 4EB9 0007 2E76 7200 9018
|@ words 05D46E 6B04 5241 60F8 0241 0003 1D41 001F 4E75
|@ cycles 05D440 8
|@ cycles 05D444 12
|@ cycles 05D448 14
|@ cycles 05D44A 12
|@ cycles 05D44E 12
|@ cycles 05D452 10 t
|@ cycles 05D452 8 n
|@ cycles 05D454 4
|@ cycles 05D456 8
|@ cycles 05D45A 4
|@ cycles 05D45C 4
|@ cycles 05D45E 4
|@ cycles 05D460 12
|@ cycles 05D464 20
|@ cycles 05D46A 4
|@ cycles 05D46C 8
|@ cycles 05D46E 10 t
|@ cycles 05D46E 8 n
|@ cycles 05D470 4
|@ cycles 05D472 10
|@ cycles 05D474 8
|@ cycles 05D478 12
|@ cycles 05D47C 16
|@ chosen 05D360 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D368 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D370 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D3CE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D3D6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D3DE 1 ignored : the unused high byte of the byte immediate word
