| queue_type_sound_e: queues the word of the object's type from the table at $07062A (one word a
| type, 0-13) unless it is zero. Changes D0 only.
|
| The sound-selection routines return early with a short branch over an RTS to the code after
| it; the branch skips a word after the RTS that nothing runs and nothing states, so it is left
| unplaced, and the branch is written as a word because its target lies past that gap.
| Their calls of queue_sound_command are JSR absolute long, as the decodes inside the calls at
| $070622 and $070A08 fix.

        .section .at_070610,"ax"
at_070610:                                      | queue_type_sound_e
        moveq   #0,%d0
at_070612:                                      | the type word, as the copy entered here sees it
        move.w  16(%a4),%d0                     | type
        add.w   %d0,%d0
        move.w  0x7062a-0x7061a(%pc,%d0.w),%d0  | the type's word of the table at $07062A
        .word   0x6604                          | bne.s at_070622
        rts
|@ words 070610 7000 302C 0010 D040 303B 0010 6604 4E75
|@ decode 070618 "MOVE.W $10(PC,D0.W),D0"
|@ decode 07061C "BNE.S $070622"
|@ chosen 070618 4 : the table word read PC-relative with D0.w as index
|@ chosen 07061C 4 : the zero test as a short branch over an RTS

| $070620-$070621: not known, unplaced.

        .section .at_070622,"ax"
at_070622:
        jsr     0x75302.l                       | queue_sound_command
|@ words 070622 4EB9 0007 5302
|@ inside 070626 070622
|@ decode 070626 "SUBQ.B #1,D2"
at_070628:                                      | return point
        rts
|@ words 070628 4E75
