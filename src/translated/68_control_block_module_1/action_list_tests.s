| Two tests of the current object's action word (+96): find_action_in_list searches the eight
| words at $05AA12 (Z set when found, D6 = twice its index), match_fixed_actions compares with
| eight constants. Both answer in Z.

        .section .at_05A9F6,"ax"
at_05A9F6:                                      | find_action_in_list
        move.w  96(%a4),%d0                     | the action
        moveq   #0,%d6                          | offset into the list
        moveq   #7,%d7                          | eight words
        lea     (0x5aa12-0x5aa00,%pc),%a0      | the action list
at_05AA02:
        cmp.w   0(%a0,%d6.w),%d0
        beq.s   at_05AA10
        addq.w  #2,%d6
        dbf     %d7,at_05AA02
        moveq   #1,%d0                          | not found: Z clear
at_05AA10:
        rts
|@ chosen 05AA06 2 : ADDQ.W against ADDQ.L for the offset

        .section .at_05AA24,"ax"
at_05AA24:                                      | match_fixed_actions
        cmpi.w  #0x002c,96(%a4)
        beq.s   at_05AA62
        cmpi.w  #0x002f,96(%a4)
        beq.s   at_05AA62
        cmpi.w  #0x0044,96(%a4)
        beq.s   at_05AA62
        cmpi.w  #0x0047,96(%a4)
        beq.s   at_05AA62
        cmpi.w  #0x004a,96(%a4)
        beq.s   at_05AA62
        cmpi.w  #0x004d,96(%a4)
        beq.s   at_05AA62
        cmpi.w  #0x0224,96(%a4)
        beq.s   at_05AA62
        cmpi.w  #0x0227,96(%a4)
at_05AA62:
        rts
|@ decode 05A9FE "LEA $12(PC),A0"                        | $05AA12
