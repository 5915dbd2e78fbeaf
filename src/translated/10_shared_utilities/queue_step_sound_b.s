| queue_step_sound_b: advances the object's byte +187 on every call and, for a type other than 0,
| queues the word at (type - 1) x 16 + (+182 AND 3) x 8 + (old +187 AND 3) x 2 of the table at
| $071CC0 unless it is zero. Changes D0, D1, A0 and +187.

        .section .at_071C7C,"ax"
at_071C7C:                                      | queue_step_sound_b
        moveq   #0,%d0
        moveq   #0,%d1
        move.b  182(%a4),%d0                    | move_step
        move.b  187(%a4),%d1                    | move_step_c
        addq.b  #1,187(%a4)                     | advances also for type 0
        lea     0x71cc0-0x71c8e(%pc),%a0        | the table at $071CC0
        andi.b  #3,%d1
        add.w   %d1,%d1                         | x 2: a word a column
        andi.b  #3,%d0
        lsl.w   #3,%d0                          | x 8: four columns a step
        add.w   %d1,%d0
        move.w  16(%a4),%d1                     | type
        .word   0x6604                          | bne.s at_071CA8
        rts
|@ words 071C7C 7000 7200 102C 00B6 122C 00BB 522C 00BB 41FA 0032 0201 0003 D241 0200 0003
|@ words 071C9A E748 D041 322C 0010 6604 4E75
|@ decode 071C8C "LEA $32(PC),A0"
|@ decode 071CA2 "BNE.S $071CA8"
|@ chosen 071C8C 4 : A0 := the table as a PC-relative LEA
|@ chosen 071C90 2 : ANDI.B rather than AND.B with an immediate source, of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 071C96 2 : ANDI.B rather than AND.B with an immediate source, of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 071C9A 2 : LSL.W rather than ASL.W, of equal length and time; the flags it sets are overwritten
|@ chosen 071CA2 4 : the type test as a short branch over an RTS

| $071CA6-$071CA7: not known, unplaced.

        .section .at_071CA8,"ax"
at_071CA8:
        subq.w  #1,%d1                          | rows start at type 1
        lsl.w   #4,%d1                          | rows of 16 bytes
        add.w   %d1,%d0
        move.w  0(%a0,%d0.w),%d0
        .word   0x6604                          | bne.s at_071CB8
        rts
|@ words 071CA8 5341 E949 D041 3030 0000 6604 4E75
|@ decode 071CB2 "BNE.S $071CB8"
|@ chosen 071CAA 2 : LSL.W rather than ASL.W, of equal length and time; the flags it sets are overwritten
|@ chosen 071CB2 4 : the zero test as a short branch over an RTS

| $071CB6-$071CB7: not known, unplaced.

        .section .at_071CB8,"ax"
at_071CB8:
        jsr     0x75302.l                       | queue_sound_command
at_071CBE:                                      | return point
        rts
|@ words 071CB8 4EB9 0007 5302 4E75
|@ chosen 071CB8 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 071C92 1 ignored : the unused high byte of the byte immediate word
|@ chosen 071C98 1 ignored : the unused high byte of the byte immediate word
