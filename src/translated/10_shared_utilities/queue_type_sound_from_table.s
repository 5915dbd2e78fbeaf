| queue_type_sound_from_table and queue_type_sound_from_table_b: queue the word of the object's
| type (1-13) from a table of one word a type, type 1 first, unless it or the type is zero: the
| table at $070C28, the one at $070C42, or from $070BFE the caller's table in A0. A0 is left at
| the type's word. Change D0 and A0.

        .section .at_070BFA,"ax"
at_070BFA:                                      | queue_type_sound_from_table
        lea     0x70c28-0x70bfc(%pc),%a0        | the table at $070C28
at_070BFE:                                      | the caller's table in A0
        moveq   #0,%d0
at_070C00:
        move.w  16(%a4),%d0                     | type
|@ inside 070C02 070C00
|@ decode 070C02 "ORI.B #$4,(A0)"
        .word   0x6604                          | bne.s at_070C0A
at_070C06:                                      | the RTS taken for type 0
        rts
|@ words 070BFA 41FA 002C 7000 302C 0010 6604 4E75
|@ decode 070BFA "LEA $2C(PC),A0"
|@ decode 070C04 "BNE.S $070C0A"

| $070C08-$070C09: not known, unplaced.

        .section .at_070C0A,"ax"
at_070C0A:
        subq.w  #1,%d0
        add.w   %d0,%d0                         | (type - 1) x 2
at_070C0E:
        adda.l  %d0,%a0                         | all 32 bits of D0
at_070C10:
        move.w  (%a0),%d0
        .word   0x6604                          | bne.s at_070C18
        rts
|@ words 070C0A 5340 D040 D1C0 3010 6604 4E75
|@ decode 070C0E "ADDA.L D0,A0"
|@ decode 070C12 "BNE.S $070C18"
|@ chosen 070C0C 2 : the doubling as an addition of D0 to itself
|@ chosen 070C12 4 : the zero test as a short branch over an RTS

| $070C16-$070C17: not known, unplaced.

        .section .at_070C18,"ax"
at_070C18:
        jsr     0x75302.l                       | queue_sound_command
at_070C1E:                                      | return point
        rts
at_070C20:                                      | queue_type_sound_from_table_b
        lea     0x70c42-0x70c22(%pc),%a0        | the table at $070C42
        bra.w   at_070BFE
|@ words 070C18 4EB9 0007 5302 4E75 41FA 0020 6000 FFD8
|@ decode 070C20 "LEA $20(PC),A0"
|@ decode 070C24 "BRA.W $070BFE"
|@ chosen 070C18 6 : the call as JSR absolute long, the form the calls at $070B16 and $070B80 have
|@ chosen 070C24 4 : the branch back as a word branch, which ends where the table at $070C28 begins
