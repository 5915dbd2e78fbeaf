| The ambient spawner: an invisible task with three pass timers. Timer a creates a landing
| object (parent: the spawner) every 1,201 passes, timer b a falling piece of variant a or b
| every 31 passes, timer c a falling piece of variant c every 121 passes. A creation that finds
| no free block is not noticed: the timer reloads all the same.

        .section .at_0146EE,"ax"
at_0146EE:                                      | ambient_spawner_create
        clr.w   134(%a4)                        | spawner_child_offset
        move.w  #1200,128(%a4)                  | spawner_timer_a
        move.w  #30,130(%a4)                    | spawner_timer_b
        move.w  #120,132(%a4)                   | spawner_timer_c
        move.l  #0x1470a,(%a4)                  | ambient_spawner_handler, run at once
at_01470A:                                      | ambient_spawner_handler
        subq.w  #1,128(%a4)
        bcc.w   at_01472A
        jsr     at_014750(%pc)                  | spawn_landing_object
at_014716:
        move.w  #1200,128(%a4)
        cmpi.w  #0x200,134(%a4)                 | the third child offset folds back to 0
        bne.w   at_01472A
        clr.w   134(%a4)
at_01472A:
        subq.w  #1,130(%a4)
        bcc.w   at_01473C
        jsr     at_014764(%pc)                  | spawn_falling_piece
at_014736:
        move.w  #30,130(%a4)
at_01473C:
        subq.w  #1,132(%a4)
        bcc.w   at_01474E
        jsr     at_01479A(%pc)                  | spawn_falling_piece_c
at_014748:
        move.w  #120,132(%a4)
at_01474E:
        rts

at_014750:                                      | spawn_landing_object
        lea     0x147ae-0x14752(%pc),%a6        | landing_object_create
        nop
        move.w  #0x6010,%d7
        move.l  %a4,%d6                         | parent: the spawner
        jsr     0x126e.l                        | create_task
at_014762:
        rts

at_014764:                                      | spawn_falling_piece
        jsr     0x72e80.l                       | random_byte
at_01476A:
        andi.w  #0xc,%d0
        beq.w   at_014786                       | bits 2 and 3 clear: variant a
        lea     0x14942-0x14774(%pc),%a6        | falling_piece_b_create
        nop
        move.w  #0x6010,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
at_014784:
        rts
at_014786:
        lea     0x1487a-0x14788(%pc),%a6        | falling_piece_a_create
        nop
        move.w  #0x6010,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
at_014798:
        rts

at_01479A:                                      | spawn_falling_piece_c
        lea     0x149b4-0x1479c(%pc),%a6        | falling_piece_c_create
        nop
        move.w  #0x6010,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
at_0147AC:
        rts
|@ decode 014712 "JSR $3C(PC)"
|@ decode 014732 "JSR $30(PC)"
|@ decode 014744 "JSR $54(PC)"
|@ chosen 01470A 12 : timer a's decrement, test and call: SUBQ.W with BCC.W and JSR (d16,PC) (SUBQ.W with BCC.S and JSR abs.L, or SUBI.W with BCC.S and JSR (d16,PC), are as long up to $014716)
|@ chosen 014722 8 : the offset fold's branch and clear: BNE.W over CLR.W (BNE.S over MOVE.W #0 is as long up to $01472A)
|@ chosen 01472A 12 : timer b's decrement, test and call, as at $01470A
|@ chosen 01473C 12 : timer c's decrement, test and call, as at $01470A
|@ chosen 014750 8 : the create step's handler load: LEA (d16,PC) and NOP, the spawner programs' form (LEA abs.L without the NOP is as long)
|@ chosen 01476A 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 01476E 42 : the variant choice: BEQ.W over variant b's create step to variant a's, each step in the spawner programs' form with its own call and RTS ($014784, $014798); the other order of the two steps, or a step without its NOP with a short branch, fill the same room
|@ chosen 01479A 8 : the create step's handler load, as at $014750
