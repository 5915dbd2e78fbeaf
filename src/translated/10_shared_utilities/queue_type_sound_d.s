| queue_type_sound_d: queues the word of the object's type from the table at $071C60 (one word a
| type, 0-13) unless it is zero. Changes D0 only. The copy entered at $071C4C takes the type in
| D0 (its high word kept).

        .section .at_071C46,"ax"
at_071C46:                                      | queue_type_sound_d
        moveq   #0,%d0
        move.w  16(%a4),%d0                     | type
at_071C4C:                                      | the type in D0, as the copy entered here takes it
        add.w   %d0,%d0
        move.w  0x71c60-0x71c50(%pc,%d0.w),%d0  | the type's word of the table at $071C60
        .word   0x6604                          | bne.s at_071C58
        rts
|@ words 071C46 7000 302C 0010 D040 303B 0010 6604 4E75
|@ decode 071C4E "MOVE.W $10(PC,D0.W),D0"
|@ decode 071C52 "BNE.S $071C58"
|@ chosen 071C46 2 : the clear as MOVEQ #0, the family's form; CLR.L is as long
|@ chosen 071C52 4 : the zero test as a short branch over an RTS, the family's form

| $071C56-$071C57: not known, unplaced.

        .section .at_071C58,"ax"
at_071C58:
        jsr     0x75302.l                       | queue_sound_command
at_071C5E:                                      | return point
        rts
|@ words 071C58 4EB9 0007 5302 4E75
