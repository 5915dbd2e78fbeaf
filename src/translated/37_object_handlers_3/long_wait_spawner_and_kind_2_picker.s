| The kind-2 picker and the long-wait spawner: a spawner block waits a random number of passes
| in countdown_wait_handler and then jumps through a random slot of a constructor table, so the
| constructor turns the spawner's own block into a stage figure. The long-wait spawner waits 300
| passes more than the others and picks from sixteen slots.

        .section .at_01900C,"ax"
at_01900C:                                      | pick_ambient_kind_2
        jsr     0x72e80.l                       | random_byte
at_019012:
        andi.w  #7,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0                         | slot 0-7 times 4
        movea.l 0x19020-0x1901c(%pc,%d0.w),%a0  | ambient_kind_2_table
        jmp     (%a0)                           | the constructor builds on this block
|@ decode 01901A "MOVEA.L $4(PC,D0.W),A0"
|@ chosen 019012 4 : ANDI.W over AND.W # for the mask (the two word additions are stated and the table's place fixes the rest)

        .section .at_019040,"ax"
at_019040:                                      | ambient_wait_long_handler
        jsr     0x188c6-0x19042(%pc)            | set_random_countdown
|@ decode 019040 "JSR -$77C(PC)"
at_019044:
        addi.w  #300,22(%a4)                    | countdown 300-555
        move.l  #0x188b6,%d0                    | countdown_wait_handler
        move.l  #0x1905e,%d1                    | then pick_ambient_long
        jsr     0x12e8.l                        | set_task_handler
at_01905C:
        rts
at_01905E:                                      | pick_ambient_long
        jsr     0x72e76.l                       | random_nibble
at_019064:
        add.w   %d0,%d0
        add.w   %d0,%d0                         | slot 0-15 times 4
        movea.l 0x1906e-0x1906a(%pc,%d0.w),%a0  | ambient_long_table
        jmp     (%a0)
|@ decode 019068 "MOVEA.L $4(PC,D0.W),A0"
