| set_random_velocity_from_tables: a random X velocity from the first table through the
| facing-aware setter, then a random vertical velocity from the second into vel_height.
| Each pick is (random & 7) x 4 as a word index, so it never leaves its table.
| Task block: vel_x +52, vel_height +60, facing_flags +88.
| Services: random_byte $072E80, set_velocity_x_by_facing $00EFA6.

        .section .at_040594,"ax"
at_040594:                                      | set_random_velocity_from_tables
        jsr     0x72e80.l                       | random_byte
at_04059A:
        andi.w  #7,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x41fa, (0x405ca-0x405a4)&0xffff | lea $0405CA(pc),a0: the X velocities
        move.l  0(%a0,%d0.w),%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0405B0:
        jsr     0x72e80.l                       | random_byte
at_0405B6:
        andi.w  #7,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x41fa, (0x405ea-0x405c0)&0xffff | lea $0405EA(pc),a0: the vertical velocities
        move.l  0(%a0,%d0.w),60(%a4)            | vel_height, as the table has it
        rts
|@ chosen 04059A 2 : the mask as ANDI.W (AND.W #,Dn has the same length and time)
|@ chosen 0405B6 2 : the same
|@ path 040594 to exit = 20 1
|@ path 04059A to exit = 62 6
|@ path 0405B6 to exit = 70 6
|@ inside 040596 040594
|@ decode 040596 "ORI.B #$80,D7"
