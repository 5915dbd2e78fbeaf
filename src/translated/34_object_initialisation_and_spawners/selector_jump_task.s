| selector_jump_task picks the task's continuation from a table of longs by flow_selector and
| jumps there; object_end_handler ends a task on its next turn. The table's words from $01260A
| also run as code (an entry lies there), which pins every word but the unused immediate bytes
| of its ORI.B instructions.

        .section .at_0125FA,"ax"
at_0125FA:                                      | selector_jump_task
        move.w  -0x29d4(%a5),%d0                | flow_selector
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0x12608-0x12604(%pc,%d0.w),%a0  | selector_jump_table
        jmp     (%a0)
|@ words 0125FA 302D D62C D040 D040 207B 0004 4ED0
|@ decode 012602 "MOVEA.L $4(PC,D0.W),A0"

        .section .at_01260A,"ax"
at_01260A:                                      | selector_jump_table, entries 0 to 5, from its word 1
        .word   0x0000, 0x0001, 0x2620, 0x0001, 0x00aa, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000
|@ decode 01260A "ORI.B #$01,D0"
|@ decode 01260E "MOVE.L -(A0),D3"
|@ decode 012610 "ORI.B #$AA,D1"
|@ decode 012614 "ORI.B #$00,D0"
|@ decode 012618 "ORI.B #$00,D0"
|@ decode 01261C "ORI.B #$00,D0"
|@ chosen 01260C 1 ignored : the ORI.B's unused immediate byte, inside entry 1 of the table
|@ chosen 012612 1 ignored : the ORI.B's unused immediate byte, inside entry 2 of the table
|@ chosen 012616 1 ignored : the ORI.B's unused immediate byte, inside entry 3 of the table
|@ chosen 01261A 1 ignored : the ORI.B's unused immediate byte, inside entry 4 of the table
|@ chosen 01261E 1 ignored : the ORI.B's unused immediate byte, inside entry 5 of the table
at_012620:                                      | object_end_handler
        move.l  #0x1326,(%a4)                   | remove_task on the next turn
        rts
|@ words 012620 28BC 0000 1326 4E75
|@ inside 012624 012620
|@ decode 012624 "MOVE.B -(A6),-(A1)"
