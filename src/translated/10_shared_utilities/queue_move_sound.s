| queue_move_sound: for a type other than 0, takes the voice number that the type's byte table
| (its address the long at $072554 + type x 4) holds for the object's hit code and, unless the
| number is 0, queues the word of that number from the table at $06FA1C, a zero word included.
| Changes D0, D1 and A0.

        .section .at_0710FA,"ax"
at_0710FA:                                      | queue_move_sound
        moveq   #0,%d0
at_0710FC:                                      | as the copy entered here sees it: D0 not cleared
        moveq   #0,%d1
        lea     0x72554-0x71100(%pc),%a0        | the byte-table addresses at $072554
        move.w  16(%a4),%d1                     | type
        .word   0x6604                          | bne.s at_07110C
        rts
|@ words 0710FA 7000 7200 41FA 1454 322C 0010 6604 4E75
|@ decode 0710FE "LEA $1454(PC),A0"
|@ decode 071106 "BNE.S $07110C"
|@ chosen 0710FE 4 : A0 := $072554 as a PC-relative LEA, the one form short enough to meet $07111C
|@ chosen 071106 4 : the zero test as a short branch over an RTS

| $07110A-$07110B: not known, unplaced.

        .section .at_07110C,"ax"
at_07110C:
        add.w   %d1,%d1
        add.w   %d1,%d1                         | x 4: a long a type
        adda.l  %d1,%a0
        movea.l (%a0),%a0                       | the type's byte table
        move.b  180(%a4),%d0                    | hit_code
        move.b  0(%a0,%d0.w),%d0                | the voice number
at_07111C:
        .word   0x6604                          | bne.s at_071122
        rts
|@ words 07110C D241 D241 D1C1 2050 102C 00B4 1030 0000 6604 4E75
|@ decode 071118 "MOVE.B $0(A0,D0.W),D0"
|@ decode 07111C "BNE.S $071122"
|@ chosen 07110C 4 : x 4 as two additions, like the other members of the family
|@ chosen 07111C 4 : the zero test as a short branch over an RTS

| $071120-$071121: not known, unplaced.

        .section .at_071122,"ax"
at_071122:
        lea     0x6fa1c-0x71124(%pc),%a0        | the command words of the voices at $06FA1C
        add.w   %d0,%d0
        move.w  0(%a0,%d0.w),%d0                | queued whatever it is
        jsr     0x75302.l                       | queue_sound_command
at_071132:                                      | return point
        rts
|@ words 071122 41FA E8F8 D040 3030 0000 4EB9 0007 5302 4E75
|@ decode 071122 "LEA -$1708(PC),A0"
|@ chosen 071122 4 : A0 := $06FA1C as a PC-relative LEA, of the length the return point at $071132 leaves
|@ chosen 071126 2 : the doubling as an addition of D0 to itself
|@ chosen 07112C 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
