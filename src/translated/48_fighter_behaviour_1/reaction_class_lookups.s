| Reaction class and move-reaction lookups: the class (+171) from a per-type byte table chosen
| by the own attack bits and indexed by the other fighter's hit code, and a reaction action from
| three word tables by the move index of the object at +152 of the other fighter.

        .section .at_032AE0,"ax"
at_032AE0:                                      | set_byte_171_from_attack_tables
        moveq   #0,%d0
        moveq   #0,%d1
        moveq   #0,%d2
        move.w  0x10(%a3),%d1                   | the other fighter's type
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x32b52.l,%a0                   | reaction_class_table
        move.l  0xbe(%a4),%d4                   | attack_bits
        move.l  %d4,%d3
        andi.l  #0x14000000,%d3
        beq.s   1f
        lea     0x3346a.l,%a0                   | reaction_class_table_a
        bra.s   2f
1:      andi.l  #0x00e00000,%d4
        beq.s   2f
        lea     0x33a52.l,%a0                   | reaction_class_table_b
2:      movea.l 0(%a0,%d1.w),%a0
        move.b  0xb4(%a3),%d2                   | hit_code
        adda.l  %d2,%a0
        move.b  (%a0),%d2
        move.b  %d2,0xab(%a4)                   | reaction_class
        rts
|@ chosen 032AEE 10 : LEA abs.l and MOVE.L d16(A4)
|@ chosen 032AFA 24 : BEQ.S and BRA.S around the LEA abs.l of each table
|@ chosen 032B12 6 : as above
|@ chosen 032B1C 4 : MOVE.B d16(A3)
|@ chosen 032B22 6 : MOVE.B (A0) and MOVE.B into +171

        .section .at_033202,"ax"
at_033202:                                      | set_reaction_action_by_move_index
        movea.l 0x98(%a3),%a1
        move.w  0xbc(%a1),%d1                   | move_index
        add.w   %d1,%d1
        lea     0x3326c.l,%a0                   | move_reaction_action_table
        move.w  0(%a0,%d1.w),%d0
        move.l  0xbe(%a4),%d4
        move.l  %d4,%d3
        andi.l  #0x14000000,%d3
        beq.s   1f
        move.b  #0x10,0xab(%a4)
        lea     0x33318.l,%a0                   | move_reaction_action_table_a
        move.w  0(%a0,%d1.w),%d0
        bra.s   2f
1:      andi.l  #0x00e00000,%d4
        beq.s   2f
        move.b  #0x16,0xab(%a4)
        lea     0x332c2.l,%a0                   | move_reaction_action_table_b
        move.w  0(%a0,%d1.w),%d0
2:      moveq   #0,%d1
        move.b  0xaa(%a4),%d1                   | reaction_state
        bne.s   3f
        rts
        .section .at_03325A,"ax"
3:      subq.b  #1,%d1
        add.w   %d1,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03326A:
        rts
|@ chosen 033202 86 : MOVEA.L and MOVE.W d16(An), LEA abs.l and an indexed MOVE.W for each table, MOVE.L, BEQ.S and BRA.S around the special cases, MOVE.B # into +171, BNE.S over an RTS and the word after it
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 033260 1 ignored : the unused high byte of the bit number word
