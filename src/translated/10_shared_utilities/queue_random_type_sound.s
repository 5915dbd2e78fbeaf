| queue_random_type_sound: for hit codes 31 and above, takes the entry of column (hit code + 1)
| AND 3 in the type's row of the table at $070A50. An entry whose first byte has bit 7 clear is
| a sound command word, queued unless zero. Otherwise its second byte numbers a sound list in
| the table of addresses at $070AC0: byte n (words), byte m (mask), n words; a random byte
| masked with m, less n when past the last word, picks the word, queued unless zero. Changes
| D0, D1, A0, and in the list case D2 and D3.

        .section .at_0709D6,"ax"
at_0709D6:                                      | queue_random_type_sound
        moveq   #0,%d0
at_0709D8:
        move.w  16(%a4),%d1                     | type
        lsl.w   #3,%d1                          | x 8: the type's row
        move.b  180(%a4),%d0                    | hit_code
        subi.w  #31,%d0
        .word   0x6C04                          | bge.s at_0709EC
        rts
|@ words 0709D6 7000 322C 0010 E749 102C 00B4 0440 001F 6C04 4E75
|@ decode 0709E2 "SUBI.W #$1F,D0"
|@ decode 0709E6 "BGE.S $0709EC"
|@ chosen 0709DC 2 : LSL.W rather than ASL.W, of equal length and time; the flags it sets are overwritten
|@ chosen 0709E2 2 : SUBI.W rather than SUB.W with an immediate source, of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 0709E6 4 : the limit test as a short branch over an RTS

| $0709EA-$0709EB: not known, unplaced.

        .section .at_0709EC,"ax"
at_0709EC:
        addi.w  #32,%d0
        andi.w  #3,%d0                          | hit codes 31-35 give columns 0, 1, 2, 3, 0
        add.w   %d0,%d0
        add.w   %d1,%d0
        lea     0x70a50-0x709fa(%pc,%d0.l),%a0  | the entry in the table at $070A50
        move.b  (%a0),%d0
        .word   0x6B10                          | bmi.s at_070A10: bit 7, a sound list
        move.w  (%a0),%d0                       | a sound command word
        .word   0x6604                          | bne.s at_070A08
        rts
|@ words 0709EC 0640 0020 0240 0003 D040 D041 41FB 0856 1010 6B10 3010 6604 4E75
|@ decode 0709EC "ADDI.W #$20,D0"
|@ decode 0709F0 "ANDI.W #$3,D0"
|@ decode 0709F8 "LEA $56(PC,D0.L),A0"
|@ decode 0709FE "BMI.S $070A10"
|@ decode 070A02 "BNE.S $070A08"
|@ chosen 0709EC 2 : ADDI.W rather than ADD.W with an immediate source, of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 0709F0 2 : ANDI.W rather than AND.W with an immediate source, of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 0709F8 4 : A0 := table + D0 (all 32 bits) as a PC-relative LEA indexed by D0.L
|@ chosen 0709FE 2 : the bit 7 test as the N flag of the byte load, branching on to the list path
|@ chosen 070A02 4 : the zero test as a short branch over an RTS

| $070A06-$070A07: not known, unplaced.

        .section .at_070A08,"ax"
at_070A08:
        jsr     0x75302.l                       | queue_sound_command
|@ words 070A08 4EB9 0007 5302
|@ inside 070A0A 070A08
|@ decode 070A0A "ORI.B #$2,D7"
at_070A0E:                                      | return point of the direct path
        rts
at_070A10:                                      | the list path
        moveq   #0,%d1
        move.b  1(%a0),%d1                      | the list number
|@ inside 070A14 070A12
|@ decode 070A14 "ORI.B #$41,D1"
        add.w   %d1,%d1                         | these words are also the immediate of that ORI
        add.w   %d1,%d1                         | x 4: a long a list
        lea     0x70ac0-0x70a1c(%pc),%a0        | the table of list addresses at $070AC0
at_070A1E:
        adda.l  %d1,%a0
at_070A20:
        movea.l (%a0),%a0                       | the list
at_070A22:
        moveq   #0,%d2
        move.b  (%a0)+,%d1                      | n, the number of words
        move.b  %d1,%d3
        subq.b  #1,%d3                          | the last word's number
        move.b  (%a0)+,%d2                      | m, the mask
at_070A2C:
        jsr     0x72e80.l                       | random_byte
at_070A32:                                      | return point
        and.w   %d2,%d0
        cmp.b   %d3,%d0
        ble.s   at_070A3A
        sub.b   %d1,%d0                         | past the last word: back by n
at_070A3A:
        add.w   %d0,%d0
        lea     0(%a0,%d0.l),%a0                | A0 + all 32 bits of D0
        move.w  (%a0),%d0
        .word   0x6604                          | bne.s at_070A48
        rts
|@ words 070A0E 4E75 7200 1228 0001 D241 D241 41FA 00A4 D1C1 2050 7400 1218 1601 5303 1418
|@ words 070A2C 4EB9 0007 2E80 C042 B003 6F02 9001 D040 41F0 0800 3010 6604 4E75
|@ decode 070A1A "LEA $A4(PC),A0"
|@ decode 070A1E "ADDA.L D1,A0"
|@ decode 070A3C "LEA $0(A0,D0.L),A0"
|@ decode 070A42 "BNE.S $070A48"
|@ chosen 070A1A 4 : A0 := the table of list addresses as a PC-relative LEA
|@ chosen 070A1E 2 : A0 := A0 + D1 as ADDA.L, all 32 bits of D1
|@ chosen 070A20 2 : the list address loaded with MOVEA.L (A0)
|@ chosen 070A24 8 : n and m read with postincrement, n - 1 formed in D3 by a copy and SUBQ
|@ chosen 070A2C 6 : the call of random_byte as JSR absolute long, like the family's other calls
|@ chosen 070A36 2 : the fold past the last word skipped by a short branch
|@ chosen 070A3C 4 : A0 := A0 + D0 (all 32 bits) as a LEA indexed by D0.L
|@ chosen 070A42 4 : the zero test as a short branch over an RTS

| $070A46-$070A47: not known, unplaced.

        .section .at_070A48,"ax"
at_070A48:
        jsr     0x75302.l                       | queue_sound_command
at_070A4E:                                      | return point of the list path
        rts
|@ words 070A48 4EB9 0007 5302 4E75
|@ chosen 070A48 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
