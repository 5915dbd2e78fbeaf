| queue_other_object_action_sound: with A3 := the object at +156 of A4, takes the sound number of
| its action index (a signed word) from the byte table at $072528 and queues the command word
| of reaction_sound_codes ($06F938) unless the number or the word is zero. Action index 26
| instead queues one of the four words at $071782 chosen by a random byte, zero included.
| Changes D0, D1, A0 and A3.

        .section .at_071732,"ax"
at_071732:                                      | queue_other_object_action_sound
        moveq   #0,%d0
        movea.l 156(%a4),%a3                    | other_object
        move.w  188(%a3),%d1                    | action_index
        cmpi.w  #26,%d1
        .word   0x6728                          | beq.s at_07176A: the random choice
        lea     0x72528.l,%a0                   | a sound number an action index
        move.b  0(%a0,%d1.w),%d0
        .word   0x6604                          | bne.s at_071752
        rts
|@ words 071732 7000 266C 009C 322B 00BC 0C41 001A 6728 41F9 0007 2528 1030 1000 6604 4E75
|@ decode 07173C "CMPI.W #$1A,D1"
|@ decode 071740 "BEQ.S $07176A"
|@ decode 071748 "MOVE.B $0(A0,D1.W),D0"
|@ decode 07174C "BNE.S $071752"
|@ chosen 071732 30 : no words are known: MOVEQ for the clear, CMPI.W, a short branch to the random choice, LEA absolute long for the table, the number read indexed by D1.w, the zero test as a short branch over an RTS

| $071750-$071751: not known, unplaced.

        .section .at_071752,"ax"
at_071752:
        add.w   %d0,%d0
        lea     0x6f938.l,%a0                   | reaction_sound_codes
        move.w  0(%a0,%d0.w),%d0
        bne.s   at_071762
        rts
at_071762:
        jsr     0x75302.l                       | queue_sound_command
at_071768:                                      | return point of the table path
        rts
at_07176A:                                      | action index 26
        jsr     0x72e80.l                       | random_byte
at_071770:                                      | return point
        andi.w  #3,%d0
        add.w   %d0,%d0
        move.w  0x71782-0x71778(%pc,%d0.w),%d0  | one of the four words at $071782
        jsr     0x75302.l                       | queue_sound_command, zero included
at_071780:                                      | return point of the random choice
        rts
|@ words 071752 D040 41F9 0006 F938 3030 0000 6602 4E75 4EB9 0007 5302 4E75
|@ words 07176A 4EB9 0007 2E80 0240 0003 D040 303B 000A 4EB9 0007 5302 4E75
|@ decode 071776 "MOVE.W $A(PC,D0.W),D0"
|@ chosen 071752 22 : LEA absolute long for reaction_sound_codes, the word read indexed by D0.w, the zero test as a short branch over an RTS, the call as JSR absolute long
|@ chosen 07176A 22 : the calls as JSR absolute long, ANDI.W, an addition for x 2, the word read PC-relative indexed by D0.w
