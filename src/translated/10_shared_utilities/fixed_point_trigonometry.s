| Fixed-point trigonometry: a signed long times an unsigned 16-bit fraction, rounded half away
| from zero; that product with the sine or cosine of an angle from a table (256 steps in the
| system ROM, 512 steps in the fine table that follows its routine); and the angle and length of
| the vector between two points from the system ROM's 64 x 64 tables. The routines' forms are
| reconstructed from their steps: the code uses word branches throughout, which is what makes
| the steps fill exactly the space up to each next routine and each stated address.

        .section .at_072B5A,"ax"
at_072B5A:                                      | mul_long_by_word_signed
        tst.l   %d0
        move.w  %sr,%d3                         | N and Z of D0, V and C clear, X as it was
        bpl.w   at_072B64
        neg.l   %d0
at_072B64:
        move.w  %d0,%d2
        mulu.w  %d1,%d2                         | low word x factor
        addi.l  #0x00008000,%d2                 | round
        clr.w   %d2
        swap    %d2                             | >> 16
        swap    %d0
        mulu.w  %d1,%d0                         | high word x factor
        add.l   %d2,%d0
        move.w  %d3,%ccr                        | the sign of D0 at entry
        bpl.w   at_072B80
        neg.l   %d0
at_072B80:
        rts
|@ chosen 072B5A 40 : reconstructed from the steps (word branches, ADDI.L for the rounding, CLR.W and SWAP for the shift)

at_072B82:                                      | mul_split_long_by_word
        mulu.w  %d2,%d0
        mulu.w  %d2,%d1
        swap    %d0
        add.l   %d1,%d0
        rts
|@ chosen 072B82 10 : reconstructed from the steps

at_072B8C:                                      | multiply_by_cosine
        addi.b  #0x40,%d1                       | a quarter turn on
|@ chosen 072B8C 4 : reconstructed from the step
at_072B90:                                      | multiply_by_sine
        andi.l  #0x000000ff,%d1
        btst    #7,%d1                          | the second half turn: negative
        beq.w   at_072BA0
        neg.l   %d0
at_072BA0:
        lea     0xc04000.l,%a6                  | sine_table
        add.w   %d1,%d1
        move.w  (0,%a6,%d1.w),%d1
        beq.w   at_072BBC                       | factor 0
        cmpi.w  #1,%d1
        beq.w   at_072BBE                       | factor 1: D0 as it is
        bra.w   at_072B5A                       | the product; its RTS returns to our caller
at_072BBC:
        moveq   #0,%d0
at_072BBE:
        rts
|@ chosen 072B90 48 : reconstructed from the steps (word branches, the zero and one cases after the product's branch)

at_072BC0:                                      | multiply_by_sine_table
        andi.l  #0x000001ff,%d1                 | a 512-step angle
        btst    #8,%d1
        beq.w   at_072BD0
        neg.l   %d0
at_072BD0:
        andi.w  #0x00ff,%d1
        add.w   %d1,%d1
        move.w  (at_072BEE-.-2,%pc,%d1.w),%d1   | fine_sine_table, A6 kept
        beq.w   at_072BEA
        cmpi.w  #1,%d1
        beq.w   at_072BEC
        bra.w   at_072B5A
at_072BEA:
        moveq   #0,%d0
at_072BEC:
        rts
|@ chosen 072BC0 46 : reconstructed from the steps, in the form of multiply_by_sine
at_072BEE:                                      | fine_sine_table: its words come with the ROM

        .section .at_072DEE,"ax"
at_072DEE:                                      | angle_from_delta
        moveq   #0,%d4
        sub.l   %d1,%d3
        bge.w   at_072DFA
        neg.l   %d3                             | the magnitude of the second coordinate
        moveq   #1,%d4
at_072DFA:
        sub.l   %d0,%d2
        bge.w   at_072E04
        neg.l   %d2                             | the magnitude of the first coordinate
        addq.w  #2,%d4
at_072E04:
        moveq   #0,%d0                          | halvings
        clr.w   %d2
        swap    %d2                             | x: the integer part
        clr.w   %d3
        swap    %d3                             | y
at_072E0E:                                      | halving loop head
        move.w  %d2,%d1
        or.w    %d3,%d1
        andi.w  #0xffc0,%d1
at_072E16:
        beq.w   at_072E24                       | both below 64
        lsr.w   #1,%d2
        lsr.w   #1,%d3
        addq.w  #1,%d0
        bra.w   at_072E0E
at_072E24:
        lsl.w   #6,%d3
        or.w    %d2,%d3                         | y x 64 + x
        lea     0xc03000.l,%a6                  | vector_length_table
        moveq   #0,%d1
        move.b  (0,%a6,%d3.w),%d1
        lea     0xc02000.l,%a6                  | vector_angle_table
        tst.w   %d0
at_072E3C:
        beq.w   at_072E42                       | no halving: no scaling
        lsl.w   %d0,%d1
at_072E42:
        swap    %d1                             | the length as 16.16
        moveq   #0,%d0
        move.b  (0,%a6,%d3.w),%d0             | the angle in the first quadrant
        btst    #0,%d4
        beq.w   at_072E54
        neg.b   %d0                             | second coordinate negative: -a
at_072E54:
        btst    #1,%d4
        beq.w   at_072E62
        neg.b   %d0                             | first coordinate negative: 128 - (+-a)
        addi.b  #0x80,%d0
at_072E62:
        rts
|@ chosen 072DEE 118 : reconstructed from the steps (word branches; the mirroring as two bit tests)
