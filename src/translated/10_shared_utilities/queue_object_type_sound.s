| queue_object_type_sound_2 and queue_object_type_sound: queue the word of the object's type
| (0-13) from a table of one word a type right after the routine ($071922 and $071B00), zero
| included: these two do not test the word. Change D0 (the word, upper word 0).

        .section .at_07190E,"ax"
at_07190E:                                      | queue_object_type_sound_2
        moveq   #0,%d0
        move.w  16(%a4),%d0                     | type
        add.w   %d0,%d0
        move.w  0x71922-0x71918(%pc,%d0.w),%d0  | the type's word of the table at $071922
        jsr     0x75302.l                       | queue_sound_command
at_071920:                                      | return point
        rts
|@ words 07190E 7000 302C 0010 D040 303B 000A 4EB9 0007 5302 4E75
|@ decode 071916 "MOVE.W $A(PC,D0.W),D0"
|@ decode 07191A "JSR $075302.L"
|@ chosen 07190E 2 : the clear as MOVEQ #0, the family's form; CLR.L is as long

        .section .at_071AEC,"ax"
at_071AEC:                                      | queue_object_type_sound
        moveq   #0,%d0
        move.w  16(%a4),%d0                     | type
        add.w   %d0,%d0
        move.w  0x71b00-0x71af6(%pc,%d0.w),%d0  | the type's word of the table at $071B00
        jsr     0x75302.l                       | queue_sound_command
at_071AFE:                                      | return point
        rts
|@ words 071AEC 7000 302C 0010 D040 303B 000A 4EB9 0007 5302 4E75
|@ decode 071AF4 "MOVE.W $A(PC,D0.W),D0"
|@ decode 071AF8 "JSR $075302.L"
|@ chosen 071AEC 2 : the clear as MOVEQ #0, the family's form; CLR.L is as long
