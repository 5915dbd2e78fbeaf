| lookup_move_for_request: runs the routine that the fighter's kind assigns to its pending action
| request. move_request_table ($03121C) holds a row of 16 bytes per kind; a byte b other than 0
| selects the long at $031210 + 4 x b in move_routine_table. Neither index is bounded: the kind
| is scaled in a word and added as a long (rows wrap at $10000, never backwards), and the request
| is taken less one in a byte, so request 0 reads byte 255 of the row.
| The called routine gets A4, D0 = b x 4, D2 = kind x 16 and its own address in A0; whatever it
| leaves in the registers and flags is the result. From $031200 on the code is the fighter
| behaviour's, which holds the later entries; it is placed here because this routine runs it.

        .section .at_0311DC,"ax"
        .set    move_request_table, at_0311DC + (0x03121c - 0x0311dc)      | program-ROM data
at_0311DC:                                      | lookup_move_for_request
        moveq   #0,%d0
        moveq   #0,%d2
        move.b  161(%a4),%d0                    | action_request
|@ words 0311DC 7000 7400 102C 00A1
|@ cycles 0311DC 4
|@ cycles 0311DE 4
|@ cycles 0311E0 12
|@ path 0311DC to 0311E4 = 20 3
at_0311E4:
        move.w  16(%a4),%d2                     | type: the kind
|@ words 0311E4 342C 0010
|@ cycles 0311E4 12
at_0311E8:
        lsl.w   #4,%d2
        lea     move_request_table(%pc),%a0
        adda.l  %d2,%a0                         | the kind's row
        subq.b  #1,%d0
        move.b  (0,%a0,%d0.w),%d0
|@ words 0311E8 E94A 41FA 0030 D1C2 5300 1030 0000
|@ cycles 0311E8 14
|@ cycles 0311EA 8
|@ cycles 0311EE 6
|@ cycles 0311F0 4
|@ cycles 0311F2 14
|@ decode 0311EA "LEA $30(PC),A0"
|@ decode 0311F2 "MOVE.B $0(A0,D0.W),D0"
|@ chosen 0311F4 1 : scale bits of the index word, which the 68000 ignores
|@ path 0311E8 to 0311F6 = 46 5
at_0311F6:
        bne.s   at_0311FC
        rts                                     | no routine: D0 = 0
|@ words 0311F6 6604 4E75
|@ cycles 0311F6 10 t
|@ cycles 0311F6 8 n
|@ cycles 0311F8 16
|@ decode 0311F6 "BNE.S $0311FC"
|@ path 0311F6 n to exit = 24 2

| The two bytes at $0311FA are never executed and are left unplaced.

        .section .at_0311FC,"ax"
        .set    move_routine_table, at_0311FC + (0x031210 - 0x0311fc)      | program-ROM data
at_0311FC:
        add.w   %d0,%d0
        add.w   %d0,%d0                         | b x 4
|@ words 0311FC D040 D040
|@ cycles 0311FC 4
|@ cycles 0311FE 4
at_031200:
        lea     move_routine_table(%pc),%a0
|@ words 031200 41FA 000E
|@ cycles 031200 8
|@ decode 031200 "LEA $E(PC),A0"
at_031204:
        adda.l  %d0,%a0
|@ words 031204 D1C0
|@ cycles 031204 6
at_031206:
        movea.l (%a0),%a0
|@ words 031206 2050
|@ cycles 031206 12
|@ path 0311F6 t to 031208 = 44 6
at_031208:
        jsr     (%a0)
|@ words 031208 4E90
|@ cycles 031208 16
at_03120A:
        rts
|@ words 03120A 4E75
|@ cycles 03120A 16

|@ path 0311DC n to exit = 102 11
|@ path 0311DC t to exit = 138 16
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 0311E9 1 : LSL.W rather than ASL.W (same length and time; V is written again before anything reads it)
