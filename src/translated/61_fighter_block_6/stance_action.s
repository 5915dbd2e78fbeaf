| The action of column D0.w of the effect's row in the stance table at $04EA0A (rows of four
| words by bits 0-1 of +182), or from the byte at A0 when entered at $04E9FA, the extension word
| of the table read; bit 6 of +127 set, then set_object_action.
| Task block: +127, +182.

        .section .at_04E9E8,"ax"
at_04E9E8:
        moveq   #0,%d1
        move.b  182(%a4),%d1
        andi.b  #3,%d1
        lsl.w   #3,%d1                          | the row
        add.w   %d0,%d0
        add.w   %d0,%d1                         | and the column
        move.w  (0x4ea0a-0x4e9fa,%pc,%d1.w),%d0 | the stance table
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04EA08:
        rts
|@ cycles 04E9E8 4
|@ decode 04E9EA "MOVE.B $B6(A4),D1"
|@ cycles 04E9EA 12
|@ decode 04E9EE "ANDI.B #$03,D1"
|@ cycles 04E9EE 8
|@ decode 04E9F2 "LSL.W #3,D1"
|@ cycles 04E9F2 12
|@ decode 04E9F4 "ADD.W D0,D0"
|@ cycles 04E9F4 4
|@ decode 04E9F6 "ADD.W D0,D1"
|@ cycles 04E9F6 4
|@ decode 04E9F8 "MOVE.W $10(PC,D1.W),D0"
|@ cycles 04E9F8 14
|@ inside 04E9FA 04E9F8
|@ decode 04E9FA "MOVE.B (A0),D0"
|@ cycles 04E9FA 8
|@ decode 04E9FC "BSET #6,$7F(A4)"
|@ cycles 04E9FC 20
|@ path 04EA02 to exit = 20 1
|@ path 04EA08 to exit = 16 1

|@ chosen 04E9F0 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 04E9F3 1 : LSL.W rather than ASL.W (same length and time; V is written again before anything reads it)
