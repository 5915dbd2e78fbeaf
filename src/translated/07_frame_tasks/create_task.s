| create_task: take the next free block from the ring, fill in its header and link it into the
| active list behind every task of lower or equal priority (insert_task_by_priority).

        .section .at_00126E,"ax"
at_00126E:                                      | create_task
        move.w  -0x3e80(%a5),%d0                | task_free_take
        cmp.w   -0x3e7e(%a5),%d0                | task_free_put
|@ words 00126E 302D C180 B06D C182
|@ cycles 00126E 12
|@ cycles 001272 12
at_001276:
        beq.w   at_0012B4
|@ words 001276 6700 003C
|@ inside 001278 001276
|@ decode 001278 "ORI #$ED,CCR" 20
|@ decode 00127C "ABCD D0,D0" 6
at_00127A:
        lea     -0x3f00(%a5),%a2                | task_free_ring
|@ words 00127A 45ED C100
|@ cycles 00127A 8
at_00127E:
        andi.w  #0x3f,%d0
        add.w   %d0,%d0
        adda.w  %d0,%a2
|@ words 00127E 0240 003F D040 D4C0
|@ cycles 00127E 8
|@ cycles 001282 4
|@ cycles 001284 8
at_001286:
        move.w  (%a2),%d0
        lea     0x100000.l,%a1
|@ words 001286 3012 43F9 0010 0000
|@ cycles 001286 8
|@ cycles 001288 12
|@ inside 00128C 001288
|@ decode 00128C "ORI.B #$C0,D0" 8
        adda.w  %d0,%a1
|@ words 00128E D2C0
at_001290:
        move.l  %a6,(%a1)
        move.w  %d7,8(%a1)
        move.w  %d6,10(%a1)
|@ words 001290 228E 3347 0008 3346 000A
|@ cycles 001290 12
|@ cycles 001292 12
|@ cycles 001296 12
at_00129A:
        addq.w  #1,-0x3e80(%a5)                 | task_free_take
        addq.w  #1,-0x3e7c(%a5)                 | task_count
        andi.w  #0x3f,-0x3e80(%a5)
|@ words 00129A 526D C180 526D C184 026D 003F C180
|@ cycles 00129A 16
|@ cycles 00129E 16
|@ cycles 0012A2 20
at_0012A8:
        clr.l   24(%a1)
|@ words 0012A8 42A9 0018
|@ cycles 0012A8 24
at_0012AC:
        bsr.w   at_0012B8
|@ cycles 0012AC 18
at_0012B0:                                      | create_task_done
        moveq   #0,%d7
        rts
|@ words 0012B0 7E00 4E75
|@ cycles 0012B0 4
|@ cycles 0012B2 16
at_0012B4:
        moveq   #-1,%d7
        rts
|@ words 0012B4 7EFF 4E75

at_0012B8:                                      | insert_task_by_priority
        lea     0x100000.l,%a2
        move.l  #0x00100100,%d0
|@ words 0012B8 45F9 0010 0000 203C 0010 0100
|@ cycles 0012B8 12
|@ cycles 0012BE 12
|@ inside 0012C2 0012BE
|@ decode 0012C2 "BTST D0,D0" 6
at_0012C4:                                      | loop head
        move.w  4(%a2,%d0.w),%d0
        cmp.w   8(%a2,%d0.w),%d7
        bcc.w   at_0012C4
|@ words 0012C4 3032 0004 BE72 0008 6400 FFF6
|@ cycles 0012C4 14
|@ cycles 0012C8 14
|@ cycles 0012CC 10 t
|@ cycles 0012CC 12 n
at_0012D0:
        move.w  6(%a2,%d0.w),%d1
at_0012D4:
        move.w  %d1,6(%a1)
        move.w  %a1,6(%a2,%d0.w)
at_0012DC:
        move.w  4(%a2,%d1.w),4(%a1)
|@ words 0012D0 3232 0006 3341 0006 3589 0006 3372 1004 0004
|@ cycles 0012D0 14
|@ cycles 0012D4 12
|@ cycles 0012D8 14
|@ cycles 0012DC 22
|@ inside 0012DE 0012DC
|@ inside 0012E0 0012DC
|@ decode 0012DE "MOVE.B D4,D0" 4
|@ decode 0012E0 "ORI.B #$89,D4" 8
|@ decode 0012E4 "MOVE.B D4,D0" 4
at_0012E2:
        move.w  %a1,4(%a2,%d1.w)
        rts
|@ words 0012E2 3589 1004 4E75
|@ cycles 0012E2 14

|@ path 00126E n to exit = 222 18
|@ path 00126E t to exit = 54 5
|@ path 0012B0 to exit = 20 2
|@ path 0012B8 to 0012C4 = 24 2
|@ path 0012C4 t to 0012C4 = 38 3
|@ path 0012C4 n to exit = 132 9
