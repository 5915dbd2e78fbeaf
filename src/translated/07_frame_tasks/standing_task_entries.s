| The creation of the standing tasks in init_task_system, from the tail block's set-up to the
| last create_task call: every piece loads A6 (handler), D7 (priority) and D6 (parent) and
| calls create_task. The code can be entered at many addresses besides its return points, also
| inside the operand words of its instructions; each such entry runs to the next call.
|
| Every call of create_task is a JSR to its absolute short address (18 cycles, 4 bytes), as the
| scheduler pass calls its neighbours.
|
| The A6 loads of the null-handler tasks ($001454, $001466) and the final RTS ($001532) are
| run by no entry of this file; init_task_system ($0013B4) runs through them.

        .section .at_0013FC,"ax"
at_0013FC:                                      | tail block
        lea     -0x7e00(%a5),%a0                | task_list_tail
|@ words 0013FC 41ED 8200
|@ cycles 0013FC 8
at_001400:
        move.l  #0x0000122a,(%a0)               | task_tail_handler
|@ words 001400 20BC 0000 122A
|@ cycles 001400 20
|@ inside 001402 001400
|@ decode 001402 "ORI.B #$2A,D0" 8
at_001406:
        move.w  #0xffff,8(%a0)                  | priority
|@ words 001406 317C FFFF 0008
|@ cycles 001406 16
at_00140C:
        move.w  #0xffff,4(%a0)                  | next: none
|@ words 00140C 317C FFFF 0004
|@ cycles 00140C 16
|@ inside 001410 00140C
|@ decode 001410 "ORI.B #$3C,D4" 8
at_001412:
        move.l  #0x00100100,%d0                 | previous: the head
|@ words 001412 203C 0010 0100
|@ cycles 001412 12
|@ inside 001414 001412
|@ decode 001414 "ORI.B #$00,(A0)" 16
|@ inside 001416 001412
|@ decode 001416 "BTST D0,D0" 6
at_001418:
        move.w  %d0,6(%a0)
|@ words 001418 3140 0006
|@ cycles 001418 12
|@ inside 00141A 001418
|@ decode 00141A "ORI.B #$F9,D6" 8

at_00141C:                                      | task 1
        lea     0x00031548.l,%a6                | spawn_startup_fighter_tasks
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
|@ words 001426 7C00
|@ cycles 001426 4
at_001428:
        jsr     0x126e.w                        | create_task
|@ words 001428 4EB8 126E
|@ cycles 001428 18

at_00142C:                                      | task 2
        lea     0x0000e162.l,%a6                | task_idle_handler
|@ words 00142C 4DF9 0000 E162
|@ cycles 00142C 12
|@ inside 00142E 00142C
|@ decode 00142E "ORI.B #$62,D0" 8
|@ inside 001430 00142C
|@ decode 001430 "ASL.W D0,D2"
|@ cycles 001430 6 c0
|@ cycles 001430 12 c3
at_001432:
        move.w  #0x1600,%d7
|@ words 001432 3E3C 1600
|@ cycles 001432 8
|@ inside 001434 001432
|@ decode 001434 "MOVE.B D0,D3" 4
at_001436:
        moveq   #0,%d6
at_001438:
        jsr     0x126e.w                        | create_task
|@ words 001436 7C00 4EB8 126E
|@ cycles 001436 4
|@ cycles 001438 18

at_00143C:                                      | task 3
        lea     0x0000e162.l,%a6                | task_idle_handler
|@ words 00143C 4DF9 0000 E162
|@ cycles 00143C 12
|@ inside 00143E 00143C
|@ decode 00143E "ORI.B #$62,D0" 8
at_001442:
        move.w  #0x1610,%d7
|@ words 001442 3E3C 1610
|@ cycles 001442 8
|@ inside 001444 001442
|@ decode 001444 "MOVE.B (A0),D3" 8
at_001446:
        moveq   #0,%d6
at_001448:
        jsr     0x126e.w                        | create_task
|@ words 001446 7C00 4EB8 126E
|@ cycles 001446 4
|@ cycles 001448 18

at_00144C:                                      | task 4: a child of player_object_1
        movem.l %a4,-(%a7)                      | kept on the stack to task 14
at_001450:
        lea     -0x7c00(%a5),%a4                | player_object_1
|@ words 00144C 48E7 0008 49ED 8400
|@ cycles 00144C 16
|@ cycles 001450 8
at_001454:
        lea     0x122c.w,%a6                    | task_null_handler
|@ words 001454 4DF8 122C
|@ cycles 001454 8
at_001458:
        move.w  #0x1620,%d7
|@ words 001458 3E3C 1620
|@ cycles 001458 8
|@ inside 00145A 001458
|@ decode 00145A "MOVE.B -(A0),D3" 10
at_00145C:
        move.l  %a4,%d6                         | parent: the player block
at_00145E:
        jsr     0x126e.w                        | create_task
|@ words 00145C 2C0C 4EB8 126E
|@ cycles 00145C 4
|@ cycles 00145E 18

at_001462:                                      | task 5: a child of player_object_2
        lea     -0x7b00(%a5),%a4                | player_object_2
|@ words 001462 49ED 8500
|@ cycles 001462 8
at_001466:
        lea     0x122c.w,%a6                    | task_null_handler
|@ words 001466 4DF8 122C
|@ cycles 001466 8
at_00146A:
        move.w  #0x1630,%d7
|@ words 00146A 3E3C 1630
|@ cycles 00146A 8
|@ inside 00146C 00146A
|@ decode 00146C "MOVE.B $C(A0,D2.L),D3" 14
at_00146E:
        move.l  %a4,%d6
at_001470:
        jsr     0x126e.w                        | create_task
|@ words 00146E 2C0C 4EB8 126E
|@ cycles 00146E 4
|@ cycles 001470 18

at_001474:                                      | task 6
        lea     0x000316c6.l,%a6
|@ words 001474 4DF9 0003 16C6
|@ cycles 001474 12
|@ inside 001476 001474
|@ decode 001476 "ORI.B #$C6,D3" 8
|@ inside 001478 001474
|@ decode 001478 "MOVE.B D6,(A3)+" 8
at_00147A:
        move.w  #0x1f00,%d7
|@ words 00147A 3E3C 1F00
|@ cycles 00147A 8
|@ inside 00147C 00147A
|@ decode 00147C "MOVE.B D0,-(A7)" 8
at_00147E:
        moveq   #0,%d6
at_001480:
        jsr     0x126e.w                        | create_task
|@ words 00147E 7C00 4EB8 126E
|@ cycles 00147E 4
|@ cycles 001480 18

at_001484:                                      | task 7
        lea     0x0002cc7e.l,%a6                | scene_controller_task_02CC7E
|@ words 001484 4DF9 0002 CC7E
|@ cycles 001484 12
|@ inside 001486 001484
|@ decode 001486 "ORI.B #$7E,D2" 8
at_00148A:
        move.w  #0x3000,%d7
|@ words 00148A 3E3C 3000
|@ cycles 00148A 8
|@ inside 00148C 00148A
|@ decode 00148C "MOVE.W D0,D0" 4
at_00148E:
        moveq   #0,%d6
at_001490:
        jsr     0x126e.w                        | create_task
|@ words 00148E 7C00 4EB8 126E
|@ cycles 00148E 4
|@ cycles 001490 18

at_001494:                                      | task 8: the raster block
        movem.l (%a7)+,%a4
|@ words 001494 4CDF 1000
|@ cycles 001494 20
|@ inside 001496 001494
|@ decode 001496 "MOVE.B D0,D0" 4
at_001498:
        movem.l %a4,-(%a7)                      | still needed by task 14
|@ words 001498 48E7 0008
|@ cycles 001498 16
at_00149C:
        lea     0x0000ff38.l,%a6                | raster_timer_task_handler
|@ words 00149C 4DF9 0000 FF38
|@ cycles 00149C 12
|@ inside 00149E 00149C
|@ decode 00149E "ORI.B #$38,D0" 8
at_0014A2:
        move.w  #0x4000,%d7
|@ words 0014A2 3E3C 4000
|@ cycles 0014A2 8
|@ inside 0014A4 0014A2
|@ decode 0014A4 "NEGX.B D0" 4
at_0014A6:
        moveq   #0,%d6
at_0014A8:
        jsr     0x126e.w                        | create_task
|@ words 0014A6 7C00 4EB8 126E
|@ cycles 0014A6 4
|@ cycles 0014A8 18

at_0014AC:                                      | tasks 9-13: children of the raster block
        movea.l %a1,%a4
|@ words 0014AC 2849
|@ cycles 0014AC 4
at_0014AE:
        lea     0x0000ff1c.l,%a6                | raster_task_idle_handler
|@ words 0014AE 4DF9 0000 FF1C
|@ cycles 0014AE 12
|@ inside 0014B0 0014AE
|@ decode 0014B0 "ORI.B #$1C,D0" 8
at_0014B4:
        move.w  #0x4100,%d7
at_0014B8:
        move.l  %a4,%d6
at_0014BA:
        jsr     0x126e.w                        | create_task
|@ words 0014B4 3E3C 4100 2C0C 4EB8 126E
|@ cycles 0014B4 8
|@ cycles 0014B8 4
|@ cycles 0014BA 18

at_0014BE:
        lea     0x0000ff1c.l,%a6                | raster_task_idle_handler
|@ words 0014BE 4DF9 0000 FF1C
|@ cycles 0014BE 12
|@ inside 0014C0 0014BE
|@ decode 0014C0 "ORI.B #$1C,D0" 8
at_0014C4:
        move.w  #0x4200,%d7
|@ words 0014C4 3E3C 4200
|@ cycles 0014C4 8
|@ inside 0014C6 0014C4
|@ decode 0014C6 "CLR.B D0" 4
at_0014C8:
        move.l  %a4,%d6
at_0014CA:
        jsr     0x126e.w                        | create_task
|@ words 0014C8 2C0C 4EB8 126E
|@ cycles 0014C8 4
|@ cycles 0014CA 18

at_0014CE:
        lea     0x0000ff1c.l,%a6                | raster_task_idle_handler
|@ words 0014CE 4DF9 0000 FF1C
|@ cycles 0014CE 12
|@ inside 0014D0 0014CE
|@ decode 0014D0 "ORI.B #$1C,D0" 8
at_0014D4:
        move.w  #0x4300,%d7
at_0014D8:
        move.l  %a4,%d6
at_0014DA:
        jsr     0x126e.w                        | create_task
|@ words 0014D4 3E3C 4300 2C0C 4EB8 126E
|@ cycles 0014D4 8
|@ cycles 0014D8 4
|@ cycles 0014DA 18

at_0014DE:
        lea     0x0000ff1c.l,%a6                | raster_task_idle_handler
|@ words 0014DE 4DF9 0000 FF1C
|@ cycles 0014DE 12
|@ inside 0014E0 0014DE
|@ decode 0014E0 "ORI.B #$1C,D0" 8
at_0014E4:
        move.w  #0x4400,%d7
|@ words 0014E4 3E3C 4400
|@ cycles 0014E4 8
|@ inside 0014E6 0014E4
|@ decode 0014E6 "NEG.B D0" 4
at_0014E8:
        move.l  %a4,%d6
at_0014EA:
        jsr     0x126e.w                        | create_task
|@ words 0014E8 2C0C 4EB8 126E
|@ cycles 0014E8 4
|@ cycles 0014EA 18

at_0014EE:
        lea     0x0000ff1c.l,%a6                | raster_task_idle_handler
|@ words 0014EE 4DF9 0000 FF1C
|@ cycles 0014EE 12
|@ inside 0014F0 0014EE
|@ decode 0014F0 "ORI.B #$1C,D0" 8
at_0014F4:
        move.w  #0x4500,%d7
at_0014F8:
        move.l  %a4,%d6
at_0014FA:
        jsr     0x126e.w                        | create_task
|@ words 0014F4 3E3C 4500 2C0C 4EB8 126E
|@ cycles 0014F4 8
|@ cycles 0014F8 4
|@ cycles 0014FA 18

at_0014FE:                                      | task 14: A4 back as the caller had it
        movem.l (%a7)+,%a4
|@ words 0014FE 4CDF 1000
|@ cycles 0014FE 20
|@ inside 001500 0014FE
|@ decode 001500 "MOVE.B D0,D0" 4
at_001502:
        lea     0x0002ff2a.l,%a6                | time_tool_task
|@ words 001502 4DF9 0002 FF2A
|@ cycles 001502 12
|@ inside 001504 001502
|@ decode 001504 "ORI.B #$2A,D2" 8
at_001508:
        move.w  #0xf000,%d7
at_00150C:
        moveq   #0,%d6
at_00150E:
        jsr     0x126e.w                        | create_task
|@ words 001508 3E3C F000 7C00 4EB8 126E
|@ cycles 001508 8
|@ cycles 00150C 4
|@ cycles 00150E 18

at_001512:                                      | task 15
        lea     0x0006af68.l,%a6
at_001518:
        move.w  #0xfff0,%d7
at_00151C:
        moveq   #0,%d6
at_00151E:
        jsr     0x126e.w                        | create_task
|@ words 001512 4DF9 0006 AF68 3E3C FFF0 7C00 4EB8 126E
|@ cycles 001512 12
|@ cycles 001518 8
|@ cycles 00151C 4
|@ cycles 00151E 18

at_001522:                                      | task 16
        lea     0x0006c070.l,%a6
at_001528:
        move.w  #0xe000,%d7
at_00152C:
        moveq   #0,%d6
at_00152E:
        jsr     0x126e.w                        | create_task
|@ words 001522 4DF9 0006 C070 3E3C E000 7C00 4EB8 126E
|@ cycles 001522 12
|@ cycles 001528 8
|@ cycles 00152C 4
|@ cycles 00152E 18
at_001532:
        rts
|@ words 001532 4E75
|@ cycles 001532 16

| Every entry runs to its call of create_task.
|@ path 0013FC to exit = 126 10
|@ path 001400 to exit = 118 9
|@ path 001402 to exit = 106 9
|@ path 001406 to exit = 98 8
|@ path 00140C to exit = 82 7
|@ path 001410 to exit = 78 7
|@ path 001414 to exit = 70 6
|@ path 001416 to exit = 60 6
|@ path 001418 to exit = 54 5
|@ path 00141A to exit = 46 5
|@ path 00141C to exit = 42 4
|@ path 00141E to exit = 38 4
|@ path 001422 to exit = 30 3
|@ path 001424 to exit = 30 3
|@ path 001426 to exit = 22 2
|@ path 001428 to exit = 18 1
|@ path 00142E to exit = 38 4
|@ path 001430 c0 to exit = 36 4
|@ path 001430 c3 to exit = 42 4
|@ path 001430 c63 to exit = 162 4
|@ path 001432 to exit = 30 3
|@ path 001434 to exit = 26 3
|@ path 001436 to exit = 22 2
|@ path 001438 to exit = 18 1
|@ path 00143E to exit = 38 4
|@ path 001442 to exit = 30 3
|@ path 001444 to exit = 30 3
|@ path 00145A to exit = 32 3
|@ path 00146A to exit = 30 3
|@ path 00146C to exit = 32 2
|@ path 001470 to exit = 18 1
|@ path 001476 to exit = 38 4
|@ path 001478 to exit = 38 4
|@ path 00147A to exit = 30 3
|@ path 00147C to exit = 30 3
|@ path 00147E to exit = 22 2
|@ path 001480 to exit = 18 1
|@ path 001486 to exit = 38 4
|@ path 00148A to exit = 30 3
|@ path 00148C to exit = 26 3
|@ path 00148E to exit = 22 2
|@ path 001490 to exit = 18 1
|@ path 001496 to exit = 62 6
|@ path 001498 to exit = 58 5
|@ path 00149C to exit = 42 4
|@ path 00149E to exit = 38 4
|@ path 0014A2 to exit = 30 3
|@ path 0014A4 to exit = 26 3
|@ path 0014A6 to exit = 22 2
|@ path 0014A8 to exit = 18 1
|@ path 0014AE to exit = 42 4
|@ path 0014B0 to exit = 38 4
|@ path 0014B4 to exit = 30 3
|@ path 0014B8 to exit = 22 2
|@ path 0014BA to exit = 18 1
|@ path 0014C0 to exit = 38 4
|@ path 0014C4 to exit = 30 3
|@ path 0014C6 to exit = 26 3
|@ path 0014C8 to exit = 22 2
|@ path 0014CA to exit = 18 1
|@ path 0014D0 to exit = 38 4
|@ path 0014D4 to exit = 30 3
|@ path 0014D8 to exit = 22 2
|@ path 0014DA to exit = 18 1
|@ path 0014E0 to exit = 38 4
|@ path 0014E4 to exit = 30 3
|@ path 0014E6 to exit = 26 3
|@ path 0014E8 to exit = 22 2
|@ path 0014EA to exit = 18 1
|@ path 0014F0 to exit = 38 4
|@ path 0014F4 to exit = 30 3
|@ path 0014F8 to exit = 22 2
|@ path 0014FA to exit = 18 1
|@ path 001500 to exit = 46 5
|@ path 001502 to exit = 42 4
|@ path 001504 to exit = 38 4
|@ path 00150C to exit = 22 2
|@ path 00150E to exit = 18 1
|@ path 00151E to exit = 18 1
|@ path 00152C to exit = 22 2
