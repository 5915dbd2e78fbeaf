| Two motion subroutines beside the air-move code: the jump's vertical motion with a horizontal
| speed per type (negated by bits 18 and 21 of the attack bits), and a horizontal speed per type.
| Task block: type +16, vel_x +52 (through set_velocity_x_by_facing), attack_bits +190.

        .section .at_038BA0,"ax"
at_038BA0:                                      | set_xy_motion_from_tables_b
        .word   0x6100, (0x38606-0x38ba2)&0xffff | bsr.w set_y_motion_from_table (D7.w := 4 x type)
|@ decode 038BA0 "BSR.W $038606"
at_038BA4:
        move.l  (0x38bc2-0x38ba6)(%pc,%d7.w),%d0 | the speed of the type
|@ decode 038BA4 "MOVE.L $1C(PC,D7.W),D0"
        move.l  0xbe(%a4),%d1                   | attack_bits
        andi.l  #0x00240000,%d1
        beq.w   1f
        neg.l   %d0
1:      jsr     0xefa6.l                        | set_velocity_x_by_facing
at_038BBE:
        rts
|@ chosen 038BA0 2 : the four-byte call's opcode: BSR.W or JSR (d16,PC)
|@ chosen 038BAC 2 : the AND's opcode: ANDI.L or AND.L #, both six bytes

        .section .at_038D28,"ax"
at_038D28:                                      | set_velocity_x_from_type_table
        move.w  0x10(%a4),%d0                   | type
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  (0x38d3e-0x38d32)(%pc,%d0.w),%d0
|@ decode 038D30 "MOVE.L $C(PC,D0.W),D0"
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_038D3A:
        rts
