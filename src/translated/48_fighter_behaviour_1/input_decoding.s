| Input decoding: a fighter's record of object_slot_table ($1041AA, 4 bytes per slot, byte +19
| the slot) gives a button code through button_code_table ($031EE8) and a direction code through
| the direction tables ($03211A absolute, $03212A and $03213A by the facing bit 7 of +88).

        .section .at_031E9A,"ax"
at_031E9A:                                      | get_object_slot_bytes_0_1
        moveq   #0,%d0
        moveq   #0,%d6
        moveq   #0,%d7
        move.b  0x13(%a4),%d0                   | slot_index
        add.w   %d0,%d0
        add.w   %d0,%d0
at_031EA8:                                      | read_slot_entry_at_d0
        lea     -0x3e56(%a5),%a0                | object_slot_table
        adda.l  %d0,%a0
        move.b  (%a0),%d7
        move.b  1(%a0),%d6
        rts
at_031EB6:                                      | get_object_slot_entry
        moveq   #0,%d0
        moveq   #0,%d6
        moveq   #0,%d7
        move.b  0x13(%a4),%d0
        add.w   %d0,%d0
at_031EC2:
        add.w   %d0,%d0
        lea     -0x3e56(%a5),%a0
        adda.l  %d0,%a0
        move.b  (%a0),%d7
        move.b  2(%a0),%d6
        rts
|@ words 031EA8 41ED C1AA D1C0
|@ words 031EC4 41ED C1AA D1C0
|@ inside 031EC6 031EC4
|@ decode 031EC6 "AND.L D0,-$2E40(A2)"

        .section .at_031ED4,"ax"
at_031ED4:                                      | update_button_code
        move.b  0x82(%a4),0x83(%a4)             | prev_button_code := button_code
        andi.w  #0xf0,%d6
        lsr.w   #4,%d6
        move.b  0x31ee8-0x31ee2(%pc,%d6.w),0x82(%a4)
        rts
|@ chosen 031EDA 2 : ANDI.W against AND.W #imm,D6, the other form of the same length

        .section .at_031F4A,"ax"
at_031F4A:                                      | select_command_grid_table
        lea     0x57c80.l,%a1                   | command_grid_table
        cmpi.b  #2,0xe0(%a4)
        bne.s   1f
        lea     0x58018.l,%a1                   | command_grid_table_2
1:      rts
|@ chosen 031F4A 2 : A1 loaded by LEA (MOVEA.L # is as long and as fast)
|@ chosen 031F58 2 : as above

        .section .at_0320D2,"ax"
at_0320D2:                                      | set_direction_bytes_by_facing
        lea     0x3212a-0x320d4(%pc),%a0        | direction_table_facing_set
        tst.b   0x58(%a4)                       | facing_flags
        bmi.w   1f
        lea     0x3213a-0x320e0(%pc),%a0        | direction_table_facing_clear
1:      andi.w  #0xf,%d7
        adda.l  %d7,%a0
        moveq   #0,%d0
        move.b  (%a0),%d0
        move.b  0x80(%a4),0x81(%a4)             | prev_direction_code := direction_code
        move.b  %d0,0x80(%a4)
        move.b  0x3211a-0x320f8(%pc,%d7.w),0x86(%a4) | abs_direction_code
        cmp.b   0x81(%a4),%d0
at_032100:
        bne.s   9f
        tst.b   0x83(%a4)                       | prev_button_code
        bne.s   9f
        move.b  0x58(%a4),%d1
        cmp.b   0x59(%a4),%d1                   | facing_saved
9:      rts
|@ words 0320EC 196C 0080 0081 1940 0080
|@ inside 0320F0 0320EC
|@ decode 0320F0 "ORI.L #$19400080,D1"
|@ chosen 0320D2 26 : PC-relative LEAs, TST.B with BMI.W over the second, ANDI.W, ADDA.L, MOVEQ #0 and MOVE.B (A0): the forms that fit the move at $0320EC
|@ chosen 032100 18 : BNE.S to the RTS, TST.B, MOVE.B and CMP.B d16(A4)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 031F52 1 ignored : the unused high byte of the byte immediate word
