| owner_action_effect_a's first handler: the record load in front of move_effect_35's start,
| whose NOP, call and chain the owner-bound effects place. Before it, the last longs of the
| vertical velocity table, whose words the entries inside the table run as code.
| Services: init_object_from_record $0121C0.

        .section .at_040600,"ax"
at_040600:                                      | vertical velocities 6 and 7, from long 5's low word
        .word   0x0000
at_040602:
        .word   0x0005, 0x4000                  | 5.25
at_040606:
        .word   0x0005
at_040608:
        .word   0x4a00                          | 5.29 with the word before
at_04060A:                                      | owner_action_effect_a
        .word   0x41fa, (0x43222-0x4060c)&0xffff | lea $043222(pc),a0: shared_effect_record
|@ words 04060A 41FA 2C16
|@ decode 040600 "ORI.B #$05,D0"
|@ decode 040604 "NEGX.B D0"
|@ decode 040602 "ORI.B #$00,D5"
|@ decode 040606 "ORI.B #$00,D5"
|@ decode 040608 "TST.B D0"
|@ inside 04060C 04060A
|@ decode 04060C "MOVE.L (A6),D6"
|@ path 04060A to exit = 32 3
|@ path 040600 to exit = 52 6
| Entries inside move_effect_35's clears and action load.
|@ inside 040630 04062E
|@ decode 040630 "ORI #$AC,CCR"
|@ decode 040634 "ORI.B #$AC,$44(A0)"
|@ inside 040646 040644
|@ decode 040646 "BCHG D0,(A3)"
|@ path 040630 to exit = 84 4
|@ path 040646 to exit = 52 3
|@ decode 040604 "NEGX.B D0"
