| sys_init_controller_kinds clears the controller-kind bytes of the four input blocks (block 1
| gets kind 3, the three-row controller, when DIP switch 3 is on) and leaves A4 and A2 set for
| sys_detect_controller_kinds, which fills the kinds still 0 from one 16-byte group of
| controller_kind_table ($C18402: four rows of four kinds) and moves A4 on to the next group.

        .section .at_C18462,"ax"

at_C18462:                                      | sys_init_controller_kinds
        lea     0x10f300.l,%a5
at_C18468:
        lea     0xc18402.l,%a4                  | controller_kind_table
at_C1846E:
        lea     0x380001.l,%a2                  | INPUT_SELECT
at_C18474:
        moveq   #0,%d0
at_C18476:
        move.b  %d0,0xa94(%a5)                  | p1_input_block kind
at_C1847A:
        move.b  %d0,0xa9a(%a5)                  | p2_input_block kind
at_C1847E:
        move.b  %d0,0xaa0(%a5)                  | p3_input_block kind
at_C18482:
        move.b  %d0,0xaa6(%a5)                  | p4_input_block kind
at_C18486:
        move.b  0x300001.l,%d0                  | DIP_SWITCHES, active low
at_C1848C:
        andi.b  #4,%d0
at_C18490:
        bne.s   at_C18498
at_C18492:
        move.b  #3,0xa94(%a5)                   | switch on: a three-row controller for player 1
at_C18498:
        move.b  #0,(%a2)                        | INPUT_SELECT := 0
at_C1849C:
        rts
|@ chosen C18462 60 : the stated steps in the forms of the rest of the system ROM (A5 displacements, LEA of absolute addresses, a plain write of the select port)

| The readings come in D2 (mask), D4, D5 and D6; the row is 0, 4, 8 or 12.

        .section .at_C184BC,"ax"

at_C184BC:                                      | sys_detect_controller_kinds
        lsl.b   #2,%d6
at_C184BE:
        moveq   #0,%d0
at_C184C0:
        or.b    %d6,%d4
at_C184C2:
        and.b   %d2,%d4
at_C184C4:
        beq.s   at_C184C8
at_C184C6:
        moveq   #4,%d0
at_C184C8:
        and.b   %d2,%d5
at_C184CA:
        beq.s   at_C184D0
at_C184CC:
        ori.b   #8,%d0
at_C184D0:
        lea     0xa94(%a5),%a3                  | p1_input_block
at_C184D4:
        moveq   #3,%d7
at_C184D6:                                      | loop head: one kind byte per block
        tst.b   (%a3)
at_C184D8:
        bne.s   at_C184DE                       | a kind already set stays
at_C184DA:
        move.b  0(%a4,%d0.w),(%a3)
at_C184DE:
        addq.w  #1,%d0
at_C184E0:
        addq.w  #6,%a3
at_C184E2:
        dbra    %d7,at_C184D6
at_C184E6:
        lea     16(%a4),%a4                     | the next call reads the next group
at_C184EA:
        rts
|@ chosen C184BC 48 : the stated steps in the shortest forms, which fill the code up to the delay chain at $C184EC
