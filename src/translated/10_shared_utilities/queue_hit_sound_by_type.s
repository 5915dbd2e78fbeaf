| queue_hit_sound_by_type: queues a pair of words of the object's type from the table at $070EC8
| (8 bytes a type, type 0 first, the type not tested): the pair at +0 for hit code 59, the pair at
| +4 for every other: the first word unless it is zero, then the second unless it is zero; a zero
| first word does not stop the second. Changes D0 and A0 (left at the second word).

        .section .at_070E92,"ax"
at_070E92:                                      | queue_hit_sound_by_type
        moveq   #0,%d0
at_070E94:                                      | the type word, as the copy entered here sees it
        move.w  16(%a4),%d0                     | type
|@ inside 070E96 070E94
|@ decode 070E96 "ORI.B #$48,(A0)"
        lsl.w   #3,%d0                          | x 8: the type's row
        cmpi.b  #59,180(%a4)                    | hit_code
        .word   0x6702                          | beq.s at_070EA4
        addq.w  #4,%d0                          | the pair for every other hit code
at_070EA4:
        lea     0x70ec8-0x70ea6(%pc),%a0        | the table at $070EC8
        adda.l  %d0,%a0
        move.w  (%a0)+,%d0                      | the pair's first word
        .word   0x6604                          | bne.s at_070EB2
        .word   0x6008                          | bra.s at_070EB8
|@ words 070E92 7000 302C 0010 E748 0C2C 003B 00B4 6702 5840 41FA 0022 D1C0 3018 6604 6008
|@ decode 070E98 "LSL.W #3,D0"
|@ decode 070E9A "CMPI.B #$3B,$B4(A4)"
|@ decode 070EA0 "BEQ.S $070EA4"
|@ decode 070EA4 "LEA $22(PC),A0"
|@ decode 070EAC "BNE.S $070EB2"
|@ decode 070EAE "BRA.S $070EB8"
|@ chosen 070E9A 6 : the hit code compared where it lies in the object
|@ chosen 070EA2 2 : the pair's offset added with ADDQ.W
|@ chosen 070EA4 6 : A0 := table + D0 as a PC-relative LEA and ADDA.L
|@ chosen 070EAA 2 : the first word read with postincrement, which steps A0 to the second
|@ chosen 070EAC 4 : the zero test as a short branch to the call over a short branch to the second word

| $070EB0-$070EB1: not known, unplaced.

        .section .at_070EB2,"ax"
at_070EB2:
        jsr     0x75302.l                       | queue_sound_command
at_070EB8:                                      | return point, and the second word after a zero first
        move.w  (%a0),%d0
        .word   0x6604                          | bne.s at_070EC0
        rts
|@ words 070EB2 4EB9 0007 5302 3010 6604 4E75
|@ decode 070EBA "BNE.S $070EC0"
|@ chosen 070EB2 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
|@ chosen 070EBA 4 : the zero test as a short branch over an RTS

| $070EBE-$070EBF: not known, unplaced.

        .section .at_070EC0,"ax"
at_070EC0:
        jsr     0x75302.l                       | queue_sound_command
at_070EC6:                                      | return point
        rts
|@ words 070EC0 4EB9 0007 5302 4E75
|@ chosen 070EC0 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
