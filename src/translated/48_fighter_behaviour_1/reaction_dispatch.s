| Reaction state dispatch: the handler of reaction_state (+170) from reaction_state_table
| ($0328C8) with A3 = the other fighter; the reaction actions by direction (the actor routine's
| base action plus the state minus 1) and from reaction_action_table ($03313C) by class and state.

        .section .at_0328AE,"ax"
at_0328AE:                                      | dispatch_on_byte170
        movea.l 0x94(%a4),%a3                   | related_object
        moveq   #0,%d0
        move.b  0xaa(%a4),%d0                   | reaction_state
        lea     0x328c8-0x328ba(%pc),%a0        | reaction_state_table
at_0328BC:                                      | call_long_table_entry
        add.w   %d0,%d0
        add.w   %d0,%d0
        adda.l  %d0,%a0
        movea.l (%a0),%a0
        jsr     (%a0)
at_0328C6:
        rts

        .section .at_0329CC,"ax"
at_0329CC:                                      | call_reaction_action_by_direction
        bsr.w   at_032ABC
at_0329D0:
        rts
at_0329D2:                                      | call_reaction_action_from_table
        movea.l 0x94(%a4),%a3
        bsr.w   at_032B2C
at_0329DA:
        rts

        .section .at_032ABC,"ax"
at_032ABC:                                      | set_reaction_action_by_direction
        jsr     0x60236.l                       | actor_choose_by_direction_bits
at_032AC2:
        moveq   #0,%d1
        move.b  0xaa(%a4),%d1
        bne.s   1f
        rts
        .section .at_032ACE,"ax"
1:      subq.b  #1,%d1
        add.w   %d1,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_032ADE:
        rts
|@ chosen 032AC4 6 : MOVE.B d16(A4) and BNE.S over an RTS and the word after it, the forms that fit $032ADE

        .section .at_032B2C,"ax"
at_032B2C:                                      | set_reaction_action_from_table
        moveq   #0,%d1
        move.b  0xab(%a4),%d0                   | reaction_class
        lsl.w   #3,%d0
        move.b  0xaa(%a4),%d1                   | reaction_state
        add.w   %d1,%d1
        add.w   %d0,%d1
        lea     0x3313c-0x32b3e(%pc),%a0        | reaction_action_table
        move.w  0(%a0,%d1.w),%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_032B50:
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 032AD4 1 ignored : the unused high byte of the bit number word
|@ chosen 032B46 1 ignored : the unused high byte of the bit number word
