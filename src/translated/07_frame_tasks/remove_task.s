| remove_task, request_task_removal_by_priority and remove_requested_tasks: a task's block
| leaves the active list for the free ring, singly or by a priority range posted for the start
| of the next pass.

        .section .at_001326,"ax"
at_001326:                                      | remove_task
        lea     0x100000.l,%a0
        move.w  6(%a4),%d0                      | previous offset
at_001330:                                      | remove_task_loaded
        move.w  4(%a4),%d1                      | next offset
        move.w  %d1,4(%a0,%d0.w)
        move.w  %d0,6(%a0,%d1.w)
        move.w  -0x3e7e(%a5),%d0                | task_free_put
        addq.w  #1,-0x3e7e(%a5)
        subq.w  #1,-0x3e7c(%a5)                 | task_count
        andi.w  #0x3f,-0x3e7e(%a5)
        andi.w  #0x3f,%d0
        add.w   %d0,%d0
        lea     -0x3f00(%a5),%a0                | task_free_ring
        adda.w  %d0,%a0
        move.w  %a4,(%a0)
        clr.b   21(%a4)
        rts
|@ words 001326 41F9 0010 0000 302C 0006 322C 0004 3181 0004 3180 1006
|@ words 00133C 302D C182 526D C182 536D C184 026D 003F C182 0240 003F D040
|@ words 001354 41ED C100 D0C0 308C 422C 0015 4E75
|@ cycles 001326 12
|@ cycles 00132C 12
|@ cycles 001334 14
|@ cycles 001338 14
|@ cycles 00133C 12
|@ cycles 001340 16
|@ cycles 001344 16
|@ cycles 001348 20
|@ cycles 00134E 8
|@ cycles 001352 4
|@ cycles 001354 8
|@ cycles 001358 8
|@ cycles 00135A 8
|@ cycles 00135C 16
|@ cycles 001360 16
|@ path 001326 to exit = 196 16
|@ path 001330 to exit = 172 14
|@ inside 00135E 00135C
|@ decode 00135E "ORI.B #$75,(A5)" 16
|@ path 00135E to exit = 76 5

at_001362:                                      | request_task_removal_by_priority
        move.w  %d0,-0x3e7a(%a5)                | task_removal_low
at_001366:
        move.w  %d1,-0x3e78(%a5)                | task_removal_high
at_00136A:
        bset    #7,-0x3e74(%a5)                 | task_removal_request
at_001370:
        rts
|@ words 001362 3B40 C186 3B41 C188 08ED 0007 C18C 4E75
|@ cycles 001362 12
|@ cycles 00136A 20
|@ inside 00136C 00136A
|@ decode 00136C "ORI.B #$8C,D7" 8
|@ path 001362 to exit = 60 4
|@ path 001366 to exit = 48 3
|@ path 00136A to exit = 36 2
|@ path 00136C to exit = 24 2
|@ path 001370 to exit = 16 1

at_001372:                                      | remove_requested_tasks
        bclr    #7,-0x3e74(%a5)
        beq.w   at_0013B2
        lea     -0x7f00(%a5),%a4                | task_list_head
at_001380:                                      | loop head
        moveq   #0,%d0
        move.w  4(%a4),%d0
        cmpi.w  #0xffff,%d0
        beq.w   at_0013B2
|@ words 001372 08AD 0007 C18C 6700 0038 49ED 8100 7000 302C 0004 0C40 FFFF 6700 0026
|@ cycles 001372 20
|@ cycles 001378 12 n
|@ cycles 001378 10 t
|@ cycles 00137C 8
|@ inside 00138C 00138A
|@ decode 00138C "ORI.B #$F9,-(A6)" 18
|@ decode 001390 "ORI.B #$00,(A0)" 16
        lea     0x100000.l,%a4
at_001394:
        adda.w  %d0,%a4
        move.w  8(%a4),%d0                      | priority
        cmp.w   -0x3e7a(%a5),%d0                | task_removal_low
at_00139E:
        bcs.w   at_001380
        cmp.w   -0x3e78(%a5),%d0                | task_removal_high
        bhi.w   at_001380
        bsr.w   at_001326
at_0013AE:
        bra.w   at_001380
at_0013B2:
        rts
|@ words 00138E 49F9 0010 0000 D8C0 302C 0008 B06D C186 6500 FFE0 B06D C188 6200 FFD8
|@ words 0013AA 6100 FF7A 6000 FFD0 4E75
|@ cycles 0013AA 18
|@ cycles 0013AE 10
|@ path 001372 t to exit = 46 3
|@ path 001372 n to 001380 = 40 3
|@ path 001380 t to exit = 50 5
|@ path 001380 n t to 001380 = 90 9
|@ path 001380 n n t to 001380 = 114 11
|@ path 001380 n n n to exit = 134 12
|@ path 0013AE to 001380 = 10 1
|@ path 001394 t to 001380 = 42 4
|@ path 001394 n t to 001380 = 66 6
|@ path 001394 n n to exit = 86 7
|@ path 00139E t to 001380 = 10 1
|@ path 00139E n t to 001380 = 34 3
|@ path 00139E n n to exit = 54 4        | BCS, CMP, BHI and BSR
|@ path 00138C t to 001380 = 76 6
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 001374 1 ignored : the unused high byte of the bit number word
