| Timed attack-flag chains. Each frame that does not end the sequence calls choose_attack_flag
| ($05F028). Chain A re-arms its 4-frame countdown (+34) while the other fighter attacks, bit 6
| of handler_flags (+206) is up or flag_170 (+170) is 2, and ends the sequence when the
| countdown runs out, flag_170 is 3 or test_other_fighter_open says closed. Chain B re-arms only
| on the other fighter's attack and switches to choice_while_handler_bit_6 while bit 6 is up,
| which ends the sequence when the bit clears or flag_170 is 3.
        .include "request_chain_sections.inc"

        .section .at_05EF82,"ax"
        section_origin 05EF82
at_05EF82:                                      | start_timed_choice_a
        move.w  #4,34(%a6)                      | countdown
        move.l  #0x5ef8e,(%a6)                  | timed_choice_a, run at once
at_05EF8E:                                      | timed_choice_a
        far     0x4eba, 0x5f070                 | test_other_fighter_open
at_05EF92:
        far     0x6700, 0x5f61a                 | closed: end
        far     0x4eba, 0x5f582                 | read_other_attack_fields
at_05EF9A:
        bne.s   1f                              | the other fighter attacks
        btst    #6,206(%a4)
        bne.s   1f
        cmpi.b  #2,170(%a4)
        beq.s   1f
        subq.w  #1,34(%a6)
        far     0x6700, 0x5f61a                 | ran out: end
        bra.s   2f
1:      move.w  #4,34(%a6)
2:      cmpi.b  #3,170(%a4)
        far     0x6700, 0x5f61a
        near    0x6100, 0x5f028                 | choose_attack_flag
at_05EFC8:
        rts
|@ path 05EF82 to exit = 54 3
|@ path 05EF8E to exit = 18 1
|@ path 05EF92 t to exit = 28 2
|@ path 05EF92 n to exit = 30 2
|@ path 05EF9A t t to exit = 70 5
|@ path 05EF9A t n to exit = 72 5
|@ path 05EF9A n t t to exit = 94 7
|@ path 05EF9A n t n to exit = 96 7
|@ path 05EF9A n n t t to exit = 118 9
|@ path 05EF9A n n t n to exit = 120 9
|@ path 05EF9A n n n t to exit = 100 8
|@ path 05EF9A n n n n t to exit = 138 11
|@ path 05EF9A n n n n n to exit = 140 11
|@ path 05EFC8 to exit = 16 1

at_05EFCA:                                      | start_timed_choice_b
        move.w  #4,34(%a6)
        move.l  #0x5efd6,(%a6)                  | timed_choice_b, run at once
at_05EFD6:                                      | timed_choice_b
        far     0x4eba, 0x5f070
at_05EFDA:
        far     0x6700, 0x5f61a
        far     0x4eba, 0x5f582
at_05EFE2:
        bne.s   1f
        subq.w  #1,34(%a6)
        far     0x6700, 0x5f61a
        bra.s   2f
1:      move.w  #4,34(%a6)
2:      btst    #6,206(%a4)
at_05EFFA:
        bne.s   3f
        cmpi.b  #3,170(%a4)
        far     0x6700, 0x5f61a
at_05F006:
        near    0x6100, 0x5f028                 | choose_attack_flag
at_05F008:
        rts
3:      move.l  #0x5f010,(%a6)                  | choice_while_handler_bit_6, run at once
at_05F010:                                      | choice_while_handler_bit_6
        btst    #6,206(%a4)
        far     0x6700, 0x5f61a                 | the bit is down: end
        cmpi.b  #3,170(%a4)
        far     0x6700, 0x5f61a
        near    0x6100, 0x5f028
at_05F026:
        rts
|@ path 05EFCA to exit = 54 3
|@ path 05EFD6 to exit = 18 1
|@ path 05EFDA t to exit = 28 2
|@ path 05EFDA n to exit = 30 2
|@ path 05EFE2 t n t to exit = 94 7
|@ path 05EFE2 t n n to exit = 96 7
|@ path 05EFE2 t t n t to exit = 144 10
|@ path 05EFE2 t t n n to exit = 146 10
|@ path 05EFE2 n t to exit = 52 4
|@ path 05EFE2 n n n t to exit = 114 9
|@ path 05EFE2 n n n n to exit = 116 9
|@ path 05EFE2 n n t n t to exit = 164 12
|@ path 05EFE2 n n t n n to exit = 166 12
|@ path 05EFFA t to 05F010 = 30 2
|@ path 05EFFA n t to exit = 52 4
|@ path 05EFFA n n to exit = 54 4
|@ path 05F026 to exit = 16 1
|@ path 05F006 to exit = 18 1
|@ path 05F008 to exit = 16 1
|@ inside 05F000 05EFFC
|@ decode 05F000 "ORI.L #$67000616,$6120(A2)"
|@ path 05F000 to exit = 48 2
|@ path 05F010 t to exit = 44 3
|@ path 05F010 n t to exit = 72 5
|@ path 05F010 n n to exit = 74 5


|@ words 05EF82 3D7C 0004 0022 2CBC 0005 EF8E 4EBA 00E0 6700 0686 4EBA 05EA
|@ words 05EF9A 661A 082C 0006 00CE 6612 0C2C 0002 00AA 670A 536E 0022
|@ words 05EFB0 6700 0668 6006 3D7C 0004 0022 0C2C 0003 00AA 6700 0656 6160
|@ words 05EFC8 4E75 3D7C 0004 0022 2CBC 0005 EFD6 4EBA 0098 6700 063E
|@ words 05EFDE 4EBA 05A2 660A 536E 0022 6700 0630 6006 3D7C 0004 0022
|@ words 05EFF4 082C 0006 00CE 660E 0C2C 0003 00AA 6700 0616 6120 4E75
|@ words 05F00A 2CBC 0005 F010 082C 0006 00CE 6700 0602 0C2C 0003 00AA
|@ words 05F020 6700 05F8 6102 4E75
|@ decode 05EF8E "JSR $E0(PC)"
|@ decode 05EF92 "BEQ.W $05F61A"
|@ decode 05EF96 "JSR $5EA(PC)"
|@ decode 05EFB0 "BEQ.W $05F61A"
|@ decode 05EFC2 "BEQ.W $05F61A"
|@ decode 05EFC6 "BSR.S $05F028"
|@ decode 05EFD6 "JSR $98(PC)"
|@ decode 05EFDA "BEQ.W $05F61A"
|@ decode 05EFDE "JSR $5A2(PC)"
|@ decode 05EFE8 "BEQ.W $05F61A"
|@ decode 05F002 "BEQ.W $05F61A"
|@ decode 05F006 "BSR.S $05F028"
|@ decode 05F016 "BEQ.W $05F61A"
|@ decode 05F020 "BEQ.W $05F61A"
|@ decode 05F024 "BSR.S $05F028"
|@ chosen 05EF9E 1 ignored : the unused high byte of the bit number word
|@ chosen 05EFA6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05EFFE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05F012 1 ignored : the unused high byte of the bit number word
|@ chosen 05F01C 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05EF82 16
|@ cycles 05EF88 20
|@ cycles 05EF8E 18
|@ cycles 05EF92 10 t
|@ cycles 05EF92 12 n
|@ cycles 05EF96 18
|@ cycles 05EF9A 10 t
|@ cycles 05EF9A 8 n
|@ cycles 05EF9C 16
|@ cycles 05EFA2 10 t
|@ cycles 05EFA2 8 n
|@ cycles 05EFA4 16
|@ cycles 05EFAA 10 t
|@ cycles 05EFAA 8 n
|@ cycles 05EFAC 16
|@ cycles 05EFB0 10 t
|@ cycles 05EFB0 12 n
|@ cycles 05EFB4 10
|@ cycles 05EFB6 16
|@ cycles 05EFBC 16
|@ cycles 05EFC2 10 t
|@ cycles 05EFC2 12 n
|@ cycles 05EFC6 18
|@ cycles 05EFC8 16
|@ cycles 05EFCA 16
|@ cycles 05EFD0 20
|@ cycles 05EFD6 18
|@ cycles 05EFDA 10 t
|@ cycles 05EFDA 12 n
|@ cycles 05EFDE 18
|@ cycles 05EFE2 10 t
|@ cycles 05EFE2 8 n
|@ cycles 05EFE4 16
|@ cycles 05EFE8 10 t
|@ cycles 05EFE8 12 n
|@ cycles 05EFEC 10
|@ cycles 05EFEE 16
|@ cycles 05EFF4 16
|@ cycles 05EFFA 10 t
|@ cycles 05EFFA 8 n
|@ cycles 05EFFC 16
|@ cycles 05F002 10 t
|@ cycles 05F002 12 n
|@ cycles 05F006 18
|@ cycles 05F008 16
|@ cycles 05F00A 20
|@ cycles 05F010 16
|@ cycles 05F016 10 t
|@ cycles 05F016 12 n
|@ cycles 05F01A 16
|@ cycles 05F020 10 t
|@ cycles 05F020 12 n
|@ cycles 05F024 18
|@ cycles 05F026 16
