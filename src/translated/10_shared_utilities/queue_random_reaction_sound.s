| queue_random_reaction_sound: with A3 := the object at +148 of A4, picks a sound number by the
| attack fields of A3 and queues its command word from reaction_sound_codes ($06F938):
| - an odd bit of the long +194: the odd-bit path, a class from the hit code (below 29 as a
|   signed byte, else the generic path) and a random column of 8 in the type's list;
| - else an even bit of +194 or bit 2-3 of the long +198: the even-bit path, a class from the hit
|   code (below 31 as a signed byte) and a random column of 4 pairs in the type's list, the odd
|   byte of the pair when bit 3 of the flag byte +106 is set;
| - else the generic path: the type's list indexed by the hit code, where a zero number queues
|   the fixed word $1ABA.
| Changes D0, D1, D2, A0 and A3.

        .section .at_071172,"ax"
at_071172:                                      | queue_random_reaction_sound
        movea.l 148(%a4),%a3                    | player_1_object
        moveq   #0,%d0
        moveq   #0,%d1
        move.l  194(%a3),%d2                    | attack_extent
        andi.l  #0xaaaaaaaa,%d2
        bne.w   at_07120A                       | an odd bit: the odd-bit path
        move.l  194(%a3),%d2
        andi.l  #0x55555555,%d2
        bne.w   at_07140C                       | an even bit: the even-bit path
        move.l  198(%a3),%d2                    | attack_data
        andi.l  #0x0000000c,%d2
        bne.w   at_07140C
at_0711A4:                                      | the generic path
        lea     0x71f40.l,%a0                   | the lists of the generic path, a long a type
        move.w  16(%a3),%d0                     | type
        .word   0x6604                          | bne.s at_0711B4
        rts
|@ words 071172 266C 0094 7000 7200 242B 00C2 0282 AAAA AAAA 6600 0084
|@ words 071188 242B 00C2 0282 5555 5555 6600 0278 242B 00C6 0282 0000 000C 6600 026A
|@ words 0711A4 41F9 0007 1F40 302B 0010 6604 4E75
|@ decode 071184 "BNE.W $07120A"
|@ decode 071192 "BNE.W $07140C"
|@ decode 0711A0 "BNE.W $07140C"
|@ decode 0711AE "BNE.S $0711B4"
|@ chosen 071172 64 : no words are known: the steps' forms (MOVEQ for the clears, ANDI.L on a copy of each long, word branches to the paths, LEA absolute long for the list table, the zero test as a short branch over an RTS)

| $0711B2-$0711B3: not known, unplaced.

        .section .at_0711B4,"ax"
at_0711B4:
        add.w   %d0,%d0
        add.w   %d0,%d0                         | type x 4
        adda.l  %d0,%a0
        movea.l (%a0),%a0                       | the type's list
        moveq   #0,%d0
        move.b  180(%a3),%d0                    | hit_code
        move.b  0(%a0,%d0.w),%d0                | the sound number
        bne.s   at_0711CE
        move.w  #0x1aba,%d0                     | none: the fixed word
        .word   0x6012                          | bra.s at_0711E0
at_0711CE:
        add.w   %d0,%d0
        lea     0x6f938.l,%a0                   | reaction_sound_codes
        move.w  0(%a0,%d0.w),%d0
        .word   0x6604                          | bne.s at_0711E0
        rts
|@ words 0711B4 D040 D040 D1C0 2050 7000 102B 00B4 1030 0000 6606 303C 1ABA 6012
|@ words 0711CE D040 41F9 0006 F938 3030 0000 6604 4E75
|@ decode 0711C2 "MOVE.B $0(A0,D0.W),D0"
|@ decode 0711CC "BRA.S $0711E0"
|@ decode 0711DA "BNE.S $0711E0"
|@ chosen 0711B4 42 : no words are known: additions for x 4, ADDA.L and MOVEA.L (A0), reads indexed by D0.w, the fixed word's case skipped by a short branch and left by one, LEA absolute long for reaction_sound_codes, the zero test as a short branch over an RTS

| $0711DE-$0711DF: not known, unplaced.

        .section .at_0711E0,"ax"
at_0711E0:
        jsr     0x75302.l                       | queue_sound_command
at_0711E6:                                      | return point of the generic path
        rts
|@ words 0711E0 4EB9 0007 5302 4E75
|@ chosen 0711E0 6 : the call as JSR absolute long, the family's form

| $0711E8-$071209: the class table of the odd-bit path (hit codes 0-28) and the words after it,
| which the entry at $0711FA runs as code: not known, unplaced.

        .section .at_07120A,"ax"
at_07120A:                                      | the odd-bit path
        moveq   #0,%d2
        move.b  180(%a3),%d2                    | hit_code
        cmpi.b  #29,%d2
        bge.w   at_0711A4                       | 29-127: the generic path
        move.b  0x711e8-0x7121a(%pc,%d2.w),%d2  | the class
        .word   0x6606                          | bne.s at_071224
at_07121E:                                      | class 0
        rts
|@ words 07120A 7400 142B 00B4 0C02 001D 6C00 FF8E 143B 20CE 6606 4E75
|@ decode 071210 "CMPI.B #$1D,D2"
|@ decode 071214 "BGE.W $0711A4"
|@ decode 071218 "MOVE.B -$32(PC,D2.W),D2"
|@ decode 07121C "BNE.S $071224"
|@ chosen 07120A 20 : no words are known: MOVEQ, CMPI.B, a word branch back, the class read PC-relative indexed by D2.w, a short branch over the RTS and the instruction after it

| $071220-$071223: an instruction that changes no register and no memory, not known, unplaced.

        .section .at_071224,"ax"
at_071224:
        subq.w  #1,%d2
        lsl.w   #3,%d2                          | (class - 1) x 8
        moveq   #0,%d1
        move.w  16(%a3),%d1                     | type
        bne.s   at_071232
        rts
at_071232:
        subq.w  #1,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1                         | (type - 1) x 4
        lea     0x71268-0x7123a(%pc),%a0        | the lists of the odd-bit path, a long a type
at_07123C:
        adda.l  %d1,%a0
        movea.l (%a0),%a0                       | the type's list
        jsr     0x72e80.l                       | random_byte
at_071246:                                      | return point
        andi.w  #7,%d0
        add.b   %d0,%d2
        move.b  0(%a0,%d2.w),%d0                | the sound number
        add.w   %d0,%d0
        lea     0x6f938.l,%a0                   | reaction_sound_codes
        move.w  0(%a0,%d0.w),%d0
        bne.s   at_071260
        rts
at_071260:
        jsr     0x75302.l                       | queue_sound_command
at_071266:                                      | return point of the odd-bit path
        rts
|@ words 071224 5342 E74A 7200 322B 0010 6602 4E75 5341 D241 D241 41FA 002E D1C1 2050
|@ words 071240 4EB9 0007 2E80 0240 0007 D400 1030 2000 D040 41F9 0006 F938 3030 0000
|@ words 07125C 6602 4E75 4EB9 0007 5302 4E75
|@ decode 071226 "LSL.W #3,D2"
|@ decode 071238 "LEA $2E(PC),A0"
|@ decode 07124C "MOVE.B $0(A0,D2.W),D0"
|@ chosen 071224 66 : no words are known: LSL.W for x 8, additions for x 4, the zero tests as short branches over an RTS, a PC-relative LEA for the list table, ADDA.L and MOVEA.L (A0), ANDI.W, reads indexed by D2.w and D0.w, LEA absolute long for reaction_sound_codes, the calls as JSR absolute long

| $071268-$07140B: the tables of the odd-bit path and the class table of the even-bit path (hit
| codes 0-30 from $0713EC): not known, unplaced.

        .section .at_07140C,"ax"
at_07140C:                                      | the even-bit path
        moveq   #0,%d2
        jsr     0x72e80.l                       | random_byte
at_071414:                                      | return point
        andi.w  #3,%d0
        add.w   %d0,%d0                         | the pair: 0, 2, 4 or 6
        move.b  180(%a3),%d2                    | hit_code
        cmpi.b  #31,%d2
        .word   0x6D04                          | blt.s at_071428
        rts
|@ words 07140C 7400 4EB9 0007 2E80 0240 0003 D040 142B 00B4 0C02 001F 6D04 4E75
|@ decode 07141E "CMPI.B #$1F,D2"
|@ decode 071422 "BLT.S $071428"
|@ chosen 07140C 26 : no words are known: the clear as MOVEQ, the call as JSR absolute long, ANDI.W, an addition for x 2, CMPI.B, the limit as a short branch over an RTS

| $071426-$071427: not known, unplaced.

        .section .at_071428,"ax"
at_071428:
        move.b  0x713ec-0x7142a(%pc,%d2.w),%d2  | the class
        .word   0x6604                          | bne.s at_071432
        rts
|@ words 071428 143B 20C2 6604 4E75
|@ decode 071428 "MOVE.B -$3E(PC,D2.W),D2"
|@ decode 07142C "BNE.S $071432"
|@ chosen 071428 8 : the class read PC-relative indexed by D2.w, the zero test as a short branch over an RTS

| $071430-$071431: not known, unplaced.

        .section .at_071432,"ax"
at_071432:
        subq.b  #1,%d2                          | class - 1
        move.w  16(%a3),%d1                     | type
        .word   0x6604                          | bne.s at_07143E
        rts
|@ words 071432 5302 322B 0010 6604 4E75
|@ decode 071438 "BNE.S $07143E"
|@ chosen 071432 10 : SUBQ.B for class - 1, the zero test as a short branch over an RTS

| $07143C-$07143D: not known, unplaced.

        .section .at_07143E,"ax"
at_07143E:
        subq.w  #1,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1                         | (type - 1) x 4
        lea     0x7147e-0x71446(%pc),%a0        | the lists of the even-bit path, a long a type
        adda.l  %d1,%a0
        movea.l (%a0),%a0                       | the type's list
        lsl.w   #3,%d2
        add.w   %d0,%d2                         | (class - 1) x 8 + the pair
        btst    #3,106(%a3)                     | the flag byte of frame_data_ptr
        beq.s   at_07145A
        addq.b  #1,%d2                          | the pair's odd byte
at_07145A:
        move.b  0(%a0,%d2.w),%d2                | the sound number
        .word   0x6604                          | bne.s at_071464
        rts
|@ words 07143E 5341 D241 D241 41FA 0038 D1C1 2050 E74A D440 082B 0003 006A 6702 5202
|@ words 07145A 1430 2000 6604 4E75
|@ decode 071444 "LEA $38(PC),A0"
|@ decode 071450 "BTST #3,$6A(A3)"
|@ decode 07145E "BNE.S $071464"
|@ chosen 07143E 36 : additions for x 4, a PC-relative LEA, ADDA.L and MOVEA.L (A0), LSL.W for x 8, the bit test skipping ADDQ.B, the number read indexed by D2.w, the zero test as a short branch over an RTS

| $071462-$071463: not known, unplaced.

        .section .at_071464,"ax"
at_071464:
        add.w   %d2,%d2
        lea     0x6f938.l,%a0                   | reaction_sound_codes
        move.w  0(%a0,%d2.w),%d0
        .word   0x6604                          | bne.s at_071476
        rts
|@ words 071464 D442 41F9 0006 F938 3030 2000 6604 4E75
|@ decode 071470 "BNE.S $071476"
|@ chosen 071464 16 : LEA absolute long for reaction_sound_codes, the word read indexed by D2.w, the zero test as a short branch over an RTS

| $071474-$071475: not known, unplaced.

        .section .at_071476,"ax"
at_071476:
        jsr     0x75302.l                       | queue_sound_command
at_07147C:                                      | return point of the even-bit path
        rts
|@ words 071476 4EB9 0007 5302 4E75
|@ chosen 071476 6 : the call as JSR absolute long, the family's form
