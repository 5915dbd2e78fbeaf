| Whether a grab goes on as a repeated-strike throw: both objects' selection bits, then a bit of the
| current object's slot record, named per type and grab code by the table that follows the code.

        .section .at_066B16,"ax"
at_066B16:                                      | actor_check_flag_235
        btst    #7,235(%a4)                     | already selected
        bne.s   at_066B60
        btst    #7,235(%a3)                     | the grabbed object allows it
        beq.s   at_066B60
        move.b  19(%a4),%d0                     | the slot; D0's second byte stays in the index
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0(%a5,%d0.w),%a0
        lea     -0x3e56(%a0),%a0                | object_slot_table
        move.b  2(%a0),%d7
        move.w  16(%a4),%d0
        add.w   %d0,%d0
        move.b  180(%a4),%d1                    | hit code 59 or 60: column 0 or 1
        subi.b  #0x39,%d1
        andi.w  #1,%d1
        add.w   %d1,%d0
        move.b  0x12(%pc,%d0.w),%d0             | the bit number at $066B62
        andi.w  #7,%d0
        btst    %d0,%d7
        beq.s   at_066B60
        bset    #7,235(%a4)
at_066B60:
        rts
|@ words 066B4E 103B 0012
|@ chosen 066B16 32 : the tests by BTST with short branches to the one return and the record address by two LEAs from A5 (TST.B and the other address forms trade bytes up to $066B36)
|@ chosen 066B3E 2 : ADD.W for the type x 2; LSL.W #1 is as long
|@ chosen 066B44 2 : SUBI.B for the subtraction; SUB.B #imm is as long
|@ chosen 066B48 2 : ANDI.W #1 for the column; AND.W #imm is as long
|@ chosen 066B52 2 : ANDI.W #7 for the bit number; AND.W #imm is as long
|@ chosen 066B5A 4 : the selection bit set by BSET rather than ORI.B

|@ chosen 066B46 1 ignored : the unused high byte of the byte immediate word
