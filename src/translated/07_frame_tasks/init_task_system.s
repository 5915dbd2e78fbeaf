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
at_0013FC:                                      | task_list_tail
        lea     -0x7e00(%a5),%a0
at_001400:
        move.l  #0x0000122a,(%a0)               | task_tail_handler
|@ words 0013FC 41ED 8200 20BC 0000 122A
|@ cycles 0013FC 8
|@ cycles 001400 20
|@ inside 001402 001400
|@ decode 001402 "ORI.B #$2A,D0" 8
at_001406:
        move.w  #0xffff,8(%a0)                  | priority: above every task
at_00140C:
        move.w  #0xffff,4(%a0)                  | next: none
|@ words 001406 317C FFFF 0008 317C FFFF 0004
|@ cycles 001406 16
|@ cycles 00140C 16
|@ inside 001410 00140C
|@ decode 001410 "ORI.B #$3C,D4" 8
at_001412:
        move.l  #0x00100100,%d0
|@ words 001412 203C 0010 0100
|@ cycles 001412 12
|@ inside 001414 001412
|@ inside 001416 001412
|@ decode 001414 "ORI.B #$00,(A0)" 16
|@ decode 001416 "BTST D0,D0" 6
at_001418:
        move.w  %d0,6(%a0)                      | prev: the head
|@ words 001418 3140 0006
|@ cycles 001418 12
|@ inside 00141A 001418
|@ decode 00141A "ORI.B #$F9,D6" 8

| The standing tasks. Each call of create_task ($00126E) ends a block; the code after it is
| the next entry. Handlers below $8000 are reached through absolute short addresses.

at_00141C:                                      | 1: startup fighter spawner, block $100300
        lea     0x00031548.l,%a6
|@ words 00141C 4DF9 0003 1548
|@ cycles 00141C 12
|@ inside 00141E 00141C
|@ decode 00141E "ORI.B #$48,D3" 8
at_001422:
        move.w  #0x1500,%d7
|@ words 001422 3E3C 1500
|@ cycles 001422 8
|@ inside 001424 001422
|@ decode 001424 "MOVE.B D0,-(A2)" 8
at_001426:
        moveq   #0,%d6
at_001428:
        jsr     0x126e.w                        | create_task
|@ words 001426 7C00 4EB8 126E
|@ cycles 001426 4
|@ cycles 001428 18

at_00142C:                                      | 2: player_object_1, block $100400
        lea     0x0000e162.l,%a6                | task_idle_handler
|@ words 00142C 4DF9 0000 E162
|@ cycles 00142C 12
|@ inside 00142E 00142C
|@ inside 001430 00142C
|@ decode 00142E "ORI.B #$62,D0" 8
|@ decode 001430 "ASL.W D0,D2"
|@ cycles 001432 8
at_001432:
        move.w  #0x1600,%d7
|@ inside 001434 001432
|@ decode 001434 "MOVE.B D0,D3" 4
at_001436:
        moveq   #0,%d6
at_001438:
        jsr     0x126e.w
|@ words 001432 3E3C 1600 7C00 4EB8 126E

at_00143C:                                      | 3: player_object_2, block $100500
        lea     0x0000e162.l,%a6                | task_idle_handler
|@ inside 00143E 00143C
|@ decode 00143E "ORI.B #$62,D0" 8
at_001442:
        move.w  #0x1610,%d7
|@ inside 001444 001442
|@ decode 001444 "MOVE.B (A0),D3" 8
        moveq   #0,%d6
        jsr     0x126e.w
|@ words 00143C 4DF9 0000 E162 3E3C 1610 7C00 4EB8 126E

at_00144C:                                      | 4: child of player_object_1, block $100600
        movem.l %a4,-(%a7)                      | the caller's A4, kept until task 14
        lea     -0x7c00(%a5),%a4                | player_object_1
        lea     0x122c.w,%a6                    | task_null_handler
        move.w  #0x1620,%d7
|@ inside 00145A 001458
|@ decode 00145A "MOVE.B -(A0),D3" 10
at_00145C:
        move.l  %a4,%d6
        jsr     0x126e.w
|@ words 00144C 48E7 0008 49ED 8400 4DF8 122C 3E3C 1620 2C0C 4EB8 126E
|@ cycles 00144C 16
|@ cycles 001450 8
|@ cycles 001454 8
|@ cycles 001458 8
|@ cycles 00145C 4

at_001462:                                      | 5: child of player_object_2, block $100700
        lea     -0x7b00(%a5),%a4                | player_object_2
        lea     0x122c.w,%a6                    | task_null_handler
at_00146A:
        move.w  #0x1630,%d7
|@ inside 00146C 00146A
|@ decode 00146C "MOVE.B $C(A0,D2.L),D3" 14
        move.l  %a4,%d6
at_001470:
        jsr     0x126e.w
|@ words 001462 49ED 8500 4DF8 122C 3E3C 1630 2C0C 4EB8 126E

at_001474:                                      | 6: block $100800
        lea     0x000316c6.l,%a6
|@ inside 001476 001474
|@ inside 001478 001474
|@ decode 001476 "ORI.B #$C6,D3" 8
|@ decode 001478 "MOVE.B D6,(A3)+" 8
at_00147A:
        move.w  #0x1f00,%d7
|@ inside 00147C 00147A
|@ decode 00147C "MOVE.B D0,-(A7)" 8
at_00147E:
        moveq   #0,%d6
at_001480:
        jsr     0x126e.w
|@ words 001474 4DF9 0003 16C6 3E3C 1F00 7C00 4EB8 126E

at_001484:                                      | 7: scene controller, block $100900
        lea     0x0002cc7e.l,%a6
|@ inside 001486 001484
|@ decode 001486 "ORI.B #$7E,D2" 8
at_00148A:
        move.w  #0x3000,%d7
|@ inside 00148C 00148A
|@ decode 00148C "MOVE.W D0,D0" 4
at_00148E:
        moveq   #0,%d6
at_001490:
        jsr     0x126e.w
|@ words 001484 4DF9 0002 CC7E 3E3C 3000 7C00 4EB8 126E

at_001494:                                      | 8: scroll_block, block $100A00
        movem.l (%a7)+,%a4
|@ inside 001496 001494
|@ decode 001496 "MOVE.B D0,D0" 4
at_001498:
        movem.l %a4,-(%a7)                      | still needed by task 14
at_00149C:
        lea     0x0000ff38.l,%a6                | raster_timer_task_handler
|@ inside 00149E 00149C
|@ decode 00149E "ORI.B #$38,D0" 8
at_0014A2:
        move.w  #0x4000,%d7
|@ inside 0014A4 0014A2
|@ decode 0014A4 "NEGX.B D0" 4
at_0014A6:
        moveq   #0,%d6
at_0014A8:
        jsr     0x126e.w
|@ words 001494 4CDF 1000 48E7 0008 4DF9 0000 FF38 3E3C 4000 7C00 4EB8 126E
|@ cycles 001494 20
|@ cycles 001498 16

at_0014AC:                                      | 9-13: raster effects, blocks $100B00-$100F00
        movea.l %a1,%a4                         | parent: the scroll block just created
|@ words 0014AC 2849
|@ cycles 0014AC 4
at_0014AE:
        lea     0x0000ff1c.l,%a6                | raster_task_idle_handler
|@ inside 0014B0 0014AE
|@ decode 0014B0 "ORI.B #$1C,D0" 8
at_0014B4:
        move.w  #0x4100,%d7
at_0014B8:
        move.l  %a4,%d6
at_0014BA:
        jsr     0x126e.w
|@ words 0014AE 4DF9 0000 FF1C 3E3C 4100 2C0C 4EB8 126E

at_0014BE:
        lea     0x0000ff1c.l,%a6
|@ inside 0014C0 0014BE
|@ decode 0014C0 "ORI.B #$1C,D0" 8
at_0014C4:
        move.w  #0x4200,%d7
|@ inside 0014C6 0014C4
|@ decode 0014C6 "CLR.B D0" 4
at_0014C8:
        move.l  %a4,%d6
at_0014CA:
        jsr     0x126e.w
|@ words 0014BE 4DF9 0000 FF1C 3E3C 4200 2C0C 4EB8 126E

at_0014CE:
        lea     0x0000ff1c.l,%a6
|@ inside 0014D0 0014CE
|@ decode 0014D0 "ORI.B #$1C,D0" 8
at_0014D4:
        move.w  #0x4300,%d7
at_0014D8:
        move.l  %a4,%d6
at_0014DA:
        jsr     0x126e.w
|@ words 0014CE 4DF9 0000 FF1C 3E3C 4300 2C0C 4EB8 126E

at_0014DE:
        lea     0x0000ff1c.l,%a6
|@ inside 0014E0 0014DE
|@ decode 0014E0 "ORI.B #$1C,D0" 8
at_0014E4:
        move.w  #0x4400,%d7
|@ inside 0014E6 0014E4
|@ decode 0014E6 "NEG.B D0" 4
at_0014E8:
        move.l  %a4,%d6
at_0014EA:
        jsr     0x126e.w
|@ words 0014DE 4DF9 0000 FF1C 3E3C 4400 2C0C 4EB8 126E

at_0014EE:
        lea     0x0000ff1c.l,%a6
|@ inside 0014F0 0014EE
|@ decode 0014F0 "ORI.B #$1C,D0" 8
at_0014F4:
        move.w  #0x4500,%d7
at_0014F8:
        move.l  %a4,%d6
at_0014FA:
        jsr     0x126e.w
|@ words 0014EE 4DF9 0000 FF1C 3E3C 4500 2C0C 4EB8 126E

at_0014FE:                                      | 14: time_tool_task, block $101000
        movem.l (%a7)+,%a4                      | the caller's A4 back
|@ inside 001500 0014FE
|@ decode 001500 "MOVE.B D0,D0" 4
at_001502:
        lea     0x0002ff2a.l,%a6
|@ inside 001504 001502
|@ decode 001504 "ORI.B #$2A,D2" 8
        move.w  #0xf000,%d7
at_00150C:
        moveq   #0,%d6
at_00150E:
        jsr     0x126e.w
|@ words 0014FE 4CDF 1000 4DF9 0002 FF2A 3E3C F000 7C00 4EB8 126E
|@ cycles 0014FE 20

at_001512:                                      | 15: block $101100
        lea     0x0006af68.l,%a6
        move.w  #0xfff0,%d7
        moveq   #0,%d6
at_00151E:
        jsr     0x126e.w
|@ words 001512 4DF9 0006 AF68 3E3C FFF0 7C00 4EB8 126E

at_001522:                                      | 16: block $101200
        lea     0x0006c070.l,%a6
        move.w  #0xe000,%d7
at_00152C:
        moveq   #0,%d6
        jsr     0x126e.w
at_001532:
        rts
|@ words 001522 4DF9 0006 C070 3E3C E000 7C00 4EB8 126E 4E75
|@ cycles 001532 16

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
