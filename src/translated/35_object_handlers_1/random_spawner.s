| random_spawner: an invisible task that waits 300-555 passes (or 600 after the walker blocks),
| then jumps through an eight-long table to one of its creation blocks. A creation block loads
| the new task's handler, its priority and no parent, and calls create_task; what create_task
| returns is not looked at.

        .section .at_014FD0,"ax"
at_014FD0:                                      | random_spawner_start
        jsr     0x72e80.l                       | random_byte
at_014FD6:
        addi.w  #300,%d0
        move.w  %d0,22(%a4)                     | countdown 300 + r
        move.l  #0x014fe4,(%a4)
|@ chosen 014FD6 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)
at_014FE4:                                      | random_spawner_wait
        subq.w  #1,22(%a4)
        bcs.w   at_014FEE                       | the wait is over
        rts
at_014FEE:
        jsr     0x72e80.l                       | random_byte
|@ chosen 014FE4 8 : SUBQ.W on the countdown with BCS.W over the RTS (SUBI.W with BCS.S is as long up to $014FEC)
at_014FF4:                                      | the table jump
        andi.w  #7,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0x15002-0x14ffe(%pc,%d0.w),%a0  | random_spawner_table
        jmp     (%a0)
|@ chosen 014FF4 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it); the doublings, the indexed load and the JMP fill the room to the table
|@ words 014FFC 207B 0004 4ED0

| $015002-$015021: random_spawner_table (ROM data, eight block addresses).

        .section .at_015022,"ax"
at_015022:                                      | three, two or one walker objects
        lea     0x150da-0x15024(%pc),%a6        | walker_object_create
        nop
        move.w  #0x6210,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
at_015034:
        lea     0x150da-0x15036(%pc),%a6
        nop
        move.w  #0x6210,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_015046:
        lea     0x150da-0x15048(%pc),%a6
        nop
        move.w  #0x6210,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_015058:
        move.w  #600,22(%a4)                    | next choice 601 passes later
        rts
|@ chosen 015022 62 : creation blocks in the form of the stage spawner steps (PC-relative LEA, NOP), the countdown store

at_015060:                                      | random_spawner_make_015476
        lea     0x15476-0x15062(%pc),%a6        | orbit_trio_create
        nop
        move.w  #0x6210,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_015072:
        move.l  #0x014fd0,(%a4)                 | a new random wait next pass
        rts
at_01507A:                                      | random_spawner_make_015680
        lea     0x15680-0x1507c(%pc),%a6        | pair_leader_create
        nop
        move.w  #0x6210,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_01508C:
        move.l  #0x014fd0,(%a4)
        rts
at_015094:                                      | random_spawner_flock_block
        lea     0x15808-0x15096(%pc),%a6        | flock_spawner
        nop
        move.w  #0x6210,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_0150A6:
        move.l  #0x014fd0,(%a4)
        rts
at_0150AE:                                      | random_spawner_make_015976_01599a
        lea     0x15976-0x150b0(%pc),%a6        | hopper_leader_create_a
        nop
        move.w  #0x6211,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_0150C0:
        lea     0x1599a-0x150c2(%pc),%a6        | hopper_leader_create_b
        nop
        move.w  #0x6212,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_0150D2:
        move.l  #0x014fd0,(%a4)
        rts
|@ chosen 015060 122 : creation blocks as above; whole-long handler stores
