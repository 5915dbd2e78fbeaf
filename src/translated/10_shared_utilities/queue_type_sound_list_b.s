| queue_type_sound_list_b: queues the pair of words of the object's type (row type x 4 of the
| table at $07108C, type 0 first, the type not tested): the first word unless it is zero, and only
| then the second unless it is zero. Changes D0 and A0.

        .section .at_07105E,"ax"
at_07105E:                                      | queue_type_sound_list_b
        lea     0x7108c-0x71060(%pc),%a0        | the table at $07108C
        moveq   #0,%d0
        move.w  16(%a4),%d0                     | type
        add.w   %d0,%d0
        add.w   %d0,%d0                         | x 4: a pair of words a type
        adda.l  %d0,%a0
        move.w  (%a0)+,%d0                      | the pair's first word
        .word   0x6604                          | bne.s at_071076
        rts
|@ words 07105E 41FA 002C 7000 302C 0010 D040 D040 D1C0 3018 6604 4E75
|@ decode 07105E "LEA $2C(PC),A0"
|@ decode 071070 "BNE.S $071076"
|@ chosen 071068 4 : x 4 as two additions, like the other members of the family
|@ chosen 07106E 2 : the first word read with postincrement, which steps A0 to the second
|@ chosen 071070 4 : the zero test as a short branch over an RTS

| $071074-$071075: not known, unplaced.

        .section .at_071076,"ax"
at_071076:
        jsr     0x75302.l                       | queue_sound_command
at_07107C:                                      | return point: the pair's second word
        move.w  (%a0),%d0
        .word   0x6604                          | bne.s at_071084
        rts
|@ words 071076 4EB9 0007 5302 3010 6604 4E75
|@ decode 07107E "BNE.S $071084"
|@ chosen 071076 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
|@ chosen 07107E 4 : the zero test as a short branch over an RTS

| $071082-$071083: not known, unplaced.

        .section .at_071084,"ax"
at_071084:
        jsr     0x75302.l                       | queue_sound_command
at_07108A:                                      | return point
        rts
|@ words 071084 4EB9 0007 5302 4E75
|@ chosen 071084 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
