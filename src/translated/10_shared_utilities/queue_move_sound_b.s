| queue_move_sound_b: for the hit codes $38-$3B, queues the word of column hit code - $38 in the
| type's row of four words in the table at $070B88 (type 0 included) unless it is zero. Other
| hit codes queue nothing. Changes D0 and the low word of D1.

        .section .at_070B52,"ax"
at_070B52:                                      | queue_move_sound_b
        moveq   #0,%d0
        move.w  16(%a4),%d1                     | type
        lsl.w   #3,%d1                          | x 8: the type's row
        move.b  180(%a4),%d0                    | hit_code
        subi.b  #0x38,%d0
        .word   0x6C04                          | bge.s at_070B68
        rts
|@ words 070B52 7000 322C 0010 E749 102C 00B4 0400 0038 6C04 4E75
|@ decode 070B5E "SUBI.B #$38,D0"
|@ decode 070B62 "BGE.S $070B68"
|@ chosen 070B58 2 : LSL.W rather than ASL.W, of equal length and time; the flags it sets are overwritten
|@ chosen 070B5E 2 : SUBI.B rather than SUB.B with an immediate source, of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 070B62 4 : the lower limit as a short branch over an RTS, the family's form

| $070B66-$070B67: not known, unplaced.

        .section .at_070B68,"ax"
at_070B68:
        cmpi.b  #4,%d0
        .word   0x6D04                          | blt.s at_070B72
        rts
|@ words 070B68 0C00 0004 6D04 4E75
|@ decode 070B68 "CMPI.B #$4,D0"
|@ decode 070B6C "BLT.S $070B72"
|@ chosen 070B68 2 : CMPI.B rather than CMP.B with an immediate source, of equal length and time
|@ chosen 070B6C 4 : the upper limit as a short branch over an RTS, the family's form

| $070B70-$070B71: not known, unplaced.

        .section .at_070B72,"ax"
at_070B72:
        add.w   %d0,%d0                         | the column's word
        add.w   %d0,%d1
        move.w  0x70b88-0x70b78(%pc,%d1.w),%d0  | the word of the table at $070B88
        .word   0x6604                          | bne.s at_070B80
        rts
|@ words 070B72 D040 D240 303B 1010 6604 4E75
|@ decode 070B76 "MOVE.W $10(PC,D1.W),D0"
|@ decode 070B7A "BNE.S $070B80"
|@ chosen 070B76 4 : the table word read PC-relative with D1.w as index
|@ chosen 070B7A 4 : the zero test as a short branch over an RTS

| $070B7E-$070B7F: not known, unplaced.

        .section .at_070B80,"ax"
at_070B80:
        jsr     0x75302.l                       | queue_sound_command
|@ words 070B80 4EB9 0007 5302
|@ inside 070B84 070B80
|@ decode 070B84 "SUBQ.B #1,D2"
at_070B86:                                      | return point
        rts
|@ words 070B86 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 070B60 1 ignored : the unused high byte of the byte immediate word
|@ chosen 070B6A 1 ignored : the unused high byte of the byte immediate word
