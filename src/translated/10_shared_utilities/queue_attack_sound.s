| queue_attack_sound: queues the first word of the object type's pair in the table at $071BBC
| when attack_bits has bit 24 or bit 9 set, the second word when it has neither, zero included.
| Changes D0, D1.w (type x 4, + 2 for the second word) and D2 (attack_bits AND $01000200).

        .section .at_071B96,"ax"
at_071B96:                                      | queue_attack_sound
        moveq   #0,%d0
        move.w  16(%a4),%d1                     | type
        add.w   %d1,%d1
        add.w   %d1,%d1                         | x 4: the type's pair
        move.l  190(%a4),%d2                    | attack_bits
        andi.l  #0x01000200,%d2
        bne.w   at_071BB0                       | bit 24 or 9: the first word
        addq.w  #2,%d1                          | neither: the second word
at_071BB0:
        move.w  0x71bbc-0x71bb2(%pc,%d1.w),%d0  | the word of the table at $071BBC
        jsr     0x75302.l                       | queue_sound_command
at_071BBA:                                      | return point
        rts
|@ words 071B96 7000 322C 0010 D241 D241 242C 00BE 0282 0100 0200 6600 0004 5441
|@ words 071BB0 303B 100A 4EB9 0007 5302 4E75
|@ decode 071BA4 "ANDI.L #$01000200,D2"
|@ decode 071BAA "BNE.W $071BB0"
|@ decode 071BB0 "MOVE.W $A(PC,D1.W),D0"
|@ chosen 071B96 2 : the clear as MOVEQ #0, the family's form; CLR.L is as long
|@ chosen 071BA0 10 : the mask as MOVE.L of the field and ANDI.L; MOVE.L of the mask and AND.L of the field is as long
|@ chosen 071BAA 6 : the zero test as a word branch over the ADDQ, which fills the bytes up to the table read
