| The exchange codes of the four fixed fighter objects ($100400-$100700 = A5 - $7C00 ...
| A5 - $7900): outgoing_code (+228) and incoming_code (+229). Once a pass
| actor_run_setup_steps drops an outgoing code 1 of a main fighter that is reacting
| (reaction_level +140), resolves a clash of the two main fighters' codes through
| clash_rule_table ($05F6FC, ROM data; the rule returns to our caller), and applies what is
| left, object by object against its opposing main object: the outgoing code's handler of
| outgoing_code_table ($05F7B8), else the incoming code's of incoming_code_table ($05F7EA),
| after which both bytes are cleared.
        .section .at_05F69A,"ax"
at_05F69A:                                      | actor_run_setup_steps
        bsr.s   at_05F6B0
at_05F69C:
        bsr.s   at_05F6D6
at_05F69E:
        bsr.w   at_05F76C
at_05F6A2:
        bsr.w   at_05F776
at_05F6A6:
        bsr.w   at_05F780
at_05F6AA:
        bsr.w   at_05F78A
at_05F6AE:
        rts
at_05F6B0:                                      | drop_outgoing_codes_when_reacting
        lea     -0x7c00(%a5),%a4                | $100400
        bsr.s   at_05F6BA
at_05F6B6:
        lea     -0x7b00(%a5),%a4                | $100500
at_05F6BA:                                      | drop_outgoing_code_when_reacting
        cmpi.b  #1,228(%a4)                     | outgoing_code
        bne.s   at_05F6D4
        tst.b   140(%a4)                        | reaction_level
        beq.s   at_05F6D4
        movea.l 156(%a4),%a3                    | related_object
        clr.b   228(%a4)
        clr.b   229(%a3)                        | its incoming_code
at_05F6D4:
        rts
at_05F6D6:                                      | resolve_outgoing_code_clash
        lea     -0x7c00(%a5),%a4
        lea     -0x7b00(%a5),%a3
        move.w  228(%a4),%d0
        or.w    228(%a3),%d0
        bne.s   at_05F6EA
        rts
at_05F6EA:
        moveq   #0,%d0
        move.b  228(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x207b, 0x0006                  | movea.l clash_rule_table(pc,d0.w),a0
        jmp     (%a0)

        .section .at_05F71A,"ax"
at_05F71A:                                      | clash_rule_a
        cmpi.b  #2,228(%a3)                     | the other outgoing code
        bge.s   at_05F742
        cmpi.b  #1,228(%a3)
        beq.s   at_05F72C
        blt.s   at_05F74C
at_05F72C:
        jsr     0x72e80.l                       | random_byte
at_05F732:
        andi.w  #1,%d0
        beq.s   at_05F742
        clr.b   228(%a3)                        | $100500 loses
        clr.b   229(%a4)
        rts
at_05F742:
        clr.b   228(%a4)                        | $100400 loses
        clr.b   229(%a3)
        rts
at_05F74C:
        rts
at_05F74E:                                      | clash_rule_b
        cmpi.b  #2,228(%a3)
        bge.s   at_05F76A
        cmpi.b  #1,228(%a3)
        beq.s   at_05F760
        blt.s   at_05F76A
at_05F760:
        clr.b   228(%a3)                        | $100500 loses
        clr.b   229(%a4)
        rts
at_05F76A:
        rts
at_05F76C:                                      | apply_exchange_codes, $100400
        lea     -0x7c00(%a5),%a4
        lea     -0x7b00(%a5),%a3
        bra.s   at_05F792
at_05F776:                                      | $100500
        lea     -0x7b00(%a5),%a4
        lea     -0x7c00(%a5),%a3
        bra.s   at_05F792
at_05F780:                                      | $100600
        lea     -0x7a00(%a5),%a4
        lea     -0x7b00(%a5),%a3
        bra.s   at_05F792
at_05F78A:                                      | $100700
        lea     -0x7900(%a5),%a4
        lea     -0x7c00(%a5),%a3
at_05F792:
        tst.w   228(%a4)                        | both codes
        .word   0x6604                          | bne.s over the RTS
        rts
        .section .at_05F79C,"ax"
at_05F79C:
        tst.b   228(%a4)
        .word   0x6732                          | beq.s the incoming code at $05F7D4
        moveq   #0,%d0
        move.b  228(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x207b, 0x000a                  | movea.l outgoing_code_table(pc,d0.w),a0
        jsr     (%a0)
at_05F7B2:
        clr.w   228(%a4)
        rts

        .section .at_05F7D4,"ax"
at_05F7D4:
        moveq   #0,%d0
        move.b  229(%a4),%d0                    | incoming_code
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x207b, 0x000a                  | movea.l incoming_code_table(pc,d0.w),a0
        jsr     (%a0)
at_05F7E4:
        clr.w   228(%a4)
        rts
|@ chosen 05F6E7 1 : the word left open before clash_rule_table lies after the JMP, not after the RTS
|@ chosen 05F6EA 16 : (the table jump placed right after the RTS)
|@ chosen 05F72B 1 : the branch of a code of 0 or less goes to an RTS of its own after the rule
|@ chosen 05F74C 2 : (that RTS)
|@ chosen 05F755 1 : both branches of clash_rule_b to an RTS of its own after the rule
|@ chosen 05F75F 1 : (the second of them)
|@ chosen 05F76A 2 : (that RTS)
|@ path 05F69A to exit = 18 1
|@ path 05F6B0 to exit = 26 2
|@ path 05F6B6 t to exit = 50 4
|@ path 05F6BA t to exit = 42 3
|@ path 05F6BA n t to exit = 62 5
|@ path 05F6BA n n to exit = 108 8
|@ path 05F6D6 n to exit = 64 6
|@ path 05F6D6 t to exit = 100 11
|@ path 05F71A t to exit = 74 5
|@ path 05F71A n n t to exit = 74 6
|@ path 05F71A n t to exit = 70 5
|@ path 05F732 t to exit = 66 5
|@ path 05F732 n to exit = 64 5
|@ path 05F74E t to exit = 42 3
|@ path 05F74E n t to exit = 98 7
|@ path 05F74E n n t to exit = 74 6
|@ path 05F76C to 05F796 = 38 4
|@ path 05F78A to 05F796 = 28 3
|@ path 05F792 n to exit = 36 3
|@ path 05F792 t n to exit = 100 10
|@ path 05F792 t t to exit = 102 10
|@ path 05F7B2 to exit = 32 2
|@ path 05F7E4 to exit = 32 2

|@ words 05F69A 6114 6138 6100 00CC 6100 00D2 6100 00D8 6100 00DE
|@ words 05F6AE 4E75 49ED 8400 6104 49ED 8500 0C2C 0001 00E4 6612
|@ words 05F6C2 4A2C 008C 670C 266C 009C 422C 00E4 422B 00E5 4E75
|@ words 05F6D6 49ED 8400 47ED 8500 302C 00E4 806B 00E4 6602 4E75
|@ words 05F6EA 7000 102C 00E4 D040 D040 207B 0006 4ED0
|@ words 05F71A 0C2B 0002 00E4 6C20 0C2B 0001 00E4 6702 6D20 4EB9
|@ words 05F72E 0007 2E80 0240 0001 670A 422B 00E4 422C 00E5 4E75
|@ words 05F742 422C 00E4 422B 00E5 4E75 4E75 0C2B 0002 00E4 6C14
|@ words 05F756 0C2B 0001 00E4 6702 6D0A 422B 00E4 422C 00E5 4E75
|@ words 05F76A 4E75 49ED 8400 47ED 8500 601C 49ED 8500 47ED 8400
|@ words 05F77E 6012 49ED 8600 47ED 8500 6008 49ED 8700 47ED 8400
|@ words 05F792 4A6C 00E4 6604 4E75
|@ words 05F79C 4A2C 00E4 6732 7000 102C 00E4 D040 D040 207B 000A
|@ words 05F7B0 4E90 426C 00E4 4E75
|@ words 05F7D4 7000 102C 00E5 D040 D040 207B 000A 4E90 426C 00E4
|@ words 05F7E8 4E75
|@ decode 05F6F4 "MOVEA.L $6(PC,D0.W),A0"
|@ decode 05F796 "BNE.S $05F79C"
|@ decode 05F7A0 "BEQ.S $05F7D4"
|@ decode 05F7AC "MOVEA.L $A(PC,D0.W),A0"
|@ decode 05F7DE "MOVEA.L $A(PC,D0.W),A0"
|@ cycles 05F69A 18
|@ cycles 05F69C 18
|@ cycles 05F69E 18
|@ cycles 05F6A2 18
|@ cycles 05F6A6 18
|@ cycles 05F6AA 18
|@ cycles 05F6AE 16
|@ cycles 05F6B0 8
|@ cycles 05F6B4 18
|@ cycles 05F6B6 8
|@ cycles 05F6BA 16
|@ cycles 05F6C0 10 t
|@ cycles 05F6C0 8 n
|@ cycles 05F6C2 12
|@ cycles 05F6C6 10 t
|@ cycles 05F6C6 8 n
|@ cycles 05F6C8 16
|@ cycles 05F6CC 16
|@ cycles 05F6D0 16
|@ cycles 05F6D4 16
|@ cycles 05F6D6 8
|@ cycles 05F6DA 8
|@ cycles 05F6DE 12
|@ cycles 05F6E2 12
|@ cycles 05F6E6 10 t
|@ cycles 05F6E6 8 n
|@ cycles 05F6E8 16
|@ cycles 05F6EA 4
|@ cycles 05F6EC 12
|@ cycles 05F6F0 4
|@ cycles 05F6F2 4
|@ cycles 05F6F4 18
|@ cycles 05F6F8 8
|@ cycles 05F71A 16
|@ cycles 05F720 10 t
|@ cycles 05F720 8 n
|@ cycles 05F722 16
|@ cycles 05F728 10 t
|@ cycles 05F728 8 n
|@ cycles 05F72A 10 t
|@ cycles 05F72A 8 n
|@ cycles 05F72C 20
|@ cycles 05F732 8
|@ cycles 05F736 10 t
|@ cycles 05F736 8 n
|@ cycles 05F738 16
|@ cycles 05F73C 16
|@ cycles 05F740 16
|@ cycles 05F742 16
|@ cycles 05F746 16
|@ cycles 05F74A 16
|@ cycles 05F74C 16
|@ cycles 05F74E 16
|@ cycles 05F754 10 t
|@ cycles 05F754 8 n
|@ cycles 05F756 16
|@ cycles 05F75C 10 t
|@ cycles 05F75C 8 n
|@ cycles 05F75E 10 t
|@ cycles 05F75E 8 n
|@ cycles 05F760 16
|@ cycles 05F764 16
|@ cycles 05F768 16
|@ cycles 05F76A 16
|@ cycles 05F76C 8
|@ cycles 05F770 8
|@ cycles 05F774 10
|@ cycles 05F776 8
|@ cycles 05F77A 8
|@ cycles 05F77E 10
|@ cycles 05F780 8
|@ cycles 05F784 8
|@ cycles 05F788 10
|@ cycles 05F78A 8
|@ cycles 05F78E 8
|@ cycles 05F792 12
|@ cycles 05F796 10 t
|@ cycles 05F796 8 n
|@ cycles 05F798 16
|@ cycles 05F79C 12
|@ cycles 05F7A0 10 t
|@ cycles 05F7A0 8 n
|@ cycles 05F7A2 4
|@ cycles 05F7A4 12
|@ cycles 05F7A8 4
|@ cycles 05F7AA 4
|@ cycles 05F7AC 18
|@ cycles 05F7B0 16
|@ cycles 05F7B2 16
|@ cycles 05F7B6 16
|@ cycles 05F7D4 4
|@ cycles 05F7D6 12
|@ cycles 05F7DA 4
|@ cycles 05F7DC 4
|@ cycles 05F7DE 18
|@ cycles 05F7E2 16
|@ cycles 05F7E4 16
|@ cycles 05F7E8 16

|@ chosen 05F6BC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05F750 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05F758 1 ignored : the unused high byte of the byte immediate word
