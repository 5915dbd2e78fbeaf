| queue_type_sound_list_c: queues the word of the object's type from the table at $0710DC (a word
| a type, type 0 first, the type not tested) unless it is zero. Changes D0.w only.

        .section .at_0710C4,"ax"
at_0710C4:                                      | queue_type_sound_list_c
        move.w  16(%a4),%d0                     | type; D0's high word is kept
        add.w   %d0,%d0
        move.w  0x710dc-0x710cc(%pc,%d0.w),%d0  | the type's word of the table at $0710DC
        .word   0x6604                          | bne.s at_0710D4
        rts
|@ words 0710C4 302C 0010 D040 303B 0010 6604 4E75
|@ decode 0710CA "MOVE.W $10(PC,D0.W),D0"
|@ decode 0710CE "BNE.S $0710D4"
|@ chosen 0710C8 2 : the doubling as an addition of D0 to itself
|@ chosen 0710CA 4 : the table word read PC-relative with D0.w as index
|@ chosen 0710CE 4 : the zero test as a short branch over an RTS

| $0710D2-$0710D3: not known, unplaced.

        .section .at_0710D4,"ax"
at_0710D4:
        jsr     0x75302.l                       | queue_sound_command
at_0710DA:                                      | return point
        rts
|@ words 0710D4 4EB9 0007 5302 4E75
|@ chosen 0710D4 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
