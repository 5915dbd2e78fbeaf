| queue_type_class_sound and its copy queue_type_class_sound_b: queue $1AB0 when the class byte
| of the object's type (table at $071C16, one byte a type) is 1, $1AB6 for any other class byte.
| Change D0 and D1.w (its low byte the class byte, its high byte the type's).

        .section .at_071BF4,"ax"
at_071BF4:                                      | queue_type_class_sound_b
        moveq   #0,%d0
        move.w  #0x1ab0,%d0
        move.w  16(%a4),%d1                     | type
        move.b  0x71c16-0x71c00(%pc,%d1.w),%d1  | the type's class byte
        cmpi.b  #1,%d1
        beq.w   at_071C0E
        move.w  #0x1ab6,%d0                     | any class but 1
at_071C0E:
        jsr     0x75302.l                       | queue_sound_command
at_071C14:                                      | return point
        rts
|@ words 071BF4 7000 303C 1AB0 322C 0010 123B 1016 0C01 0001 6700 0006 303C 1AB6
|@ words 071C0E 4EB9 0007 5302 4E75
|@ decode 071BFE "MOVE.B $16(PC,D1.W),D1"
|@ decode 071C02 "CMPI.B #$1,D1"
|@ decode 071C06 "BEQ.W $071C0E"
|@ chosen 071BF4 2 : the clear as MOVEQ #0, the family's form; CLR.L is as long
|@ chosen 071C02 8 : the class test as CMPI.B and a word branch over the second word's move; CMP.B with an immediate source is as long and as fast

        .section .at_071C24,"ax"
at_071C24:                                      | queue_type_class_sound
        moveq   #0,%d0
        move.w  #0x1ab0,%d0
        move.w  16(%a4),%d1                     | type
        move.b  0x71c16-0x71c30(%pc,%d1.w),%d1  | the type's class byte
        cmpi.b  #1,%d1
        beq.w   at_071C3E
        move.w  #0x1ab6,%d0                     | any class but 1
at_071C3E:
        jsr     0x75302.l                       | queue_sound_command
at_071C44:                                      | return point
        rts
|@ words 071C24 7000 303C 1AB0 322C 0010 123B 10E6 0C01 0001 6700 0006 303C 1AB6
|@ words 071C3E 4EB9 0007 5302 4E75
|@ decode 071C2E "MOVE.B -$1A(PC,D1.W),D1"
|@ decode 071C36 "BEQ.W $071C3E"
|@ chosen 071C24 2 : the clear as MOVEQ #0, as in the copy at $071BF4
|@ chosen 071C32 8 : the class test as in the copy at $071BF4
