| queue_type_sound_list: for the hit codes $38-$7F, queues a pair of words of the object's type
| from the table at $070F7E (16 bytes a type, type 0 first, the type not tested; pair number
| (hit code - $38) AND 3): the first word unless it is zero, and only then the second unless it
| is zero. Other hit codes queue nothing. Changes D0, D1 and A0.

        .section .at_070F38,"ax"
at_070F38:                                      | queue_type_sound_list
        lea     0x70f7e-0x70f3a(%pc),%a0        | the table at $070F7E
        moveq   #0,%d0
        moveq   #0,%d1
        move.w  16(%a4),%d0                     | type
        move.b  180(%a4),%d1                    | hit_code
        subi.b  #0x38,%d1
        .word   0x6C04                          | bge.s at_070F52
        rts
|@ words 070F38 41FA 0044 7000 7200 302C 0010 122C 00B4 0401 0038 6C04 4E75
|@ decode 070F38 "LEA $44(PC),A0"
|@ decode 070F48 "SUBI.B #$38,D1"
|@ decode 070F4C "BGE.S $070F52"
|@ chosen 070F48 2 : SUBI.B rather than SUB.B with an immediate source, of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 070F4C 4 : the lower limit as a short branch over an RTS, the family's form

| $070F50-$070F51: not known, unplaced.

        .section .at_070F52,"ax"
at_070F52:
        andi.b  #3,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1                         | x 4: a pair of words
        lsl.w   #4,%d0                          | x 16: the type's row
        add.w   %d1,%d0
        adda.l  %d0,%a0
        move.w  (%a0)+,%d0                      | the pair's first word
        .word   0x6604                          | bne.s at_070F68
        rts
|@ words 070F52 0201 0003 D241 D241 E948 D041 D1C0 3018 6604 4E75
|@ decode 070F52 "ANDI.B #$3,D1"
|@ decode 070F5A "LSL.W #4,D0"
|@ decode 070F62 "BNE.S $070F68"
|@ chosen 070F52 2 : ANDI.B rather than AND.B with an immediate source, of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 070F56 6 : x 4 as two additions and x 16 as LSL.W, which together meet the return point at $070F6E
|@ chosen 070F60 2 : the first word read with postincrement, which steps A0 to the second
|@ chosen 070F62 4 : the zero test as a short branch over an RTS

| $070F66-$070F67: not known, unplaced.

        .section .at_070F68,"ax"
at_070F68:
        jsr     0x75302.l                       | queue_sound_command
at_070F6E:                                      | return point: the pair's second word
        move.w  (%a0),%d0
        .word   0x6604                          | bne.s at_070F76
        rts
|@ words 070F68 4EB9 0007 5302 3010 6604 4E75
|@ decode 070F70 "BNE.S $070F76"
|@ chosen 070F68 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
|@ chosen 070F70 4 : the zero test as a short branch over an RTS

| $070F74-$070F75: not known, unplaced.

        .section .at_070F76,"ax"
at_070F76:
        jsr     0x75302.l                       | queue_sound_command
at_070F7C:                                      | return point
        rts
|@ words 070F76 4EB9 0007 5302 4E75
|@ chosen 070F76 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 070F4A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 070F54 1 ignored : the unused high byte of the byte immediate word
