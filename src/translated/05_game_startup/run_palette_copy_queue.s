| The palette copy queue: game code queues whole 16-colour palettes from the palette data in
| program ROM 1 ($0D0000 on) for palette RAM; the frame work empties the queue once per
| main-loop pass, in the vertical blank. A5 = $108000.
|
|   palette_copy_count  -162(A5) = $107F5E   word: records queued
|   palette_copy_queue  -160(A5) = $107F60   10 records of 10 bytes:
|                                            +0 source long, +4 destination long, +8 palettes

        .section .at_009A2E,"ax"
at_009A2E:                                      | clear_palette_copy_queue: drop without copying
        clr.w   -162(%a5)                       | palette_copy_count
        rts
|@ words 009A2E 426D FF5E 4E75
|@ decode 009A2E "CLR.W -$A2(A5)"
|@ path 009A2E to exit = 32 2

| The queue is emptied before it is copied. Both DBF back-edges test the cycle budget and
| resume at their heads with the registers as they were.
at_009A34:                                      | run_palette_copy_queue
        move.w  -162(%a5),%d7                   | palette_copy_count
at_009A38:                                      | entered here with Z and D7 as found
        beq.w   at_009A70
at_009A3C:
        lea     -160(%a5),%a0                   | palette_copy_queue
at_009A40:
        clr.w   -162(%a5)
at_009A44:
        subq.w  #1,%d7                          | records - 1
|@ words 009A34 3E2D FF5E 6700 0036 41ED FF60 426D FF5E 5347
|@ decode 009A34 "MOVE.W -$A2(A5),D7"
|@ decode 009A38 "BEQ.W $009A70"
|@ decode 009A3C "LEA -$A0(A5),A0"
|@ decode 009A40 "CLR.W -$A2(A5)"
|@ decode 009A44 "SUBQ.W #1,D7"
at_009A46:                                      | next record
        movea.l (%a0),%a1                       | source
at_009A48:
        movea.l 4(%a0),%a2                      | destination
at_009A4C:
        move.w  8(%a0),%d6                      | palettes
at_009A50:
        subq.w  #1,%d6
|@ words 009A46 2250 2468 0004 3C28 0008 5346
|@ decode 009A46 "MOVEA.L (A0),A1"
|@ decode 009A48 "MOVEA.L $4(A0),A2"
|@ decode 009A4C "MOVE.W $8(A0),D6"
|@ decode 009A50 "SUBQ.W #1,D6"
at_009A52:                                      | one palette: 32 bytes
        move.l  (%a1)+,(%a2)+
        move.l  (%a1)+,(%a2)+
        move.l  (%a1)+,(%a2)+
        move.l  (%a1)+,(%a2)+
        move.l  (%a1)+,(%a2)+
        move.l  (%a1)+,(%a2)+
at_009A5E:                                      | the seventh move: a pass of two longs
        move.l  (%a1)+,(%a2)+
        move.l  (%a1)+,(%a2)+
at_009A62:
        dbf     %d6,at_009A52
|@ words 009A52 24D9 24D9 24D9 24D9 24D9 24D9 24D9 24D9 51CE FFEE
|@ decode 009A52 "MOVE.L (A1)+,(A2)+"
|@ decode 009A5E "MOVE.L (A1)+,(A2)+"
|@ decode 009A62 "DBF D6,$009A52"
|@ cycles 009A52 20
|@ cycles 009A62 10 t
|@ cycles 009A62 14 x
at_009A66:
        adda.l  #10,%a0                         | the next record
at_009A6C:
        dbf     %d7,at_009A46
at_009A70:
        rts
|@ words 009A66 D1FC 0000 000A 51CF FFD8 4E75
|@ decode 009A66 "ADDA.L #$0000000A,A0"
|@ decode 009A6C "DBF D7,$009A46"
|@ decode 009A70 "RTS"
|@ cycles 009A66 16

|@ path 009A34 t to exit = 38 3                  | empty queue
|@ path 009A38 t to exit = 26 2
|@ path 009A34 n to 009A46 = 52 5
|@ path 009A46 to 009A52 = 44 4
|@ path 009A52 t to 009A52 = 170 9               | one palette, more to come
|@ path 009A52 x to 009A6C = 190 10              | the record's last palette
|@ path 009A5E t to 009A52 = 50 3
|@ path 009A6C t to 009A46 = 10 1
|@ path 009A6C x to exit = 30 2
|@ path 009A34 n x x to exit = 316 21            | one record of one palette

| queue_palette_copy: D5.W palettes from ROM palette D6.W to palette-RAM slot D7.W (both
| signed). No room test: the callers queue at most ten records between two runs.
at_009A72:                                      | queue_palette_copy
        ext.l   %d6
        lsl.l   #5,%d6                          | 32 bytes a palette (ASL would do the same)
        addi.l  #0x000d0000,%d6                 | palette data in program ROM 1 (ADDI, not the
                                                | ADD #imm form: same length and time)
        ext.l   %d7
        lsl.l   #5,%d7
        addi.l  #0x00400000,%d7                 | PALETTE_RAM
|@ words 009A72 48C6 EB8E 0686 000D 0000 48C7 EB8F 0687 0040 0000
|@ decode 009A72 "EXT.L D6"
|@ decode 009A74 "LSL.L #5,D6"
|@ decode 009A76 "ADDI.L #$000D0000,D6"
|@ decode 009A7C "EXT.L D7"
|@ decode 009A7E "LSL.L #5,D7"
|@ decode 009A80 "ADDI.L #$00400000,D7"
at_009A86:
        lea     -162(%a5),%a0                   | palette_copy_count
        move.w  (%a0),%d0
        addq.w  #1,(%a0)+                       | A0 := palette_copy_queue
        mulu.w  #10,%d0                         | the free record's offset
        move.l  %d6,0(%a0,%d0.w)
        move.l  %d7,4(%a0,%d0.w)
        move.w  %d5,8(%a0,%d0.w)
        rts
|@ words 009A86 41ED FF5E 3010 5258 C0FC 000A 2186 0000 2187 0004 3185 0008 4E75
|@ decode 009A86 "LEA -$A2(A5),A0"
|@ decode 009A8A "MOVE.W (A0),D0"
|@ decode 009A8C "ADDQ.W #1,(A0)+"
|@ decode 009A8E "MULU #$000A,D0"
|@ decode 009A92 "MOVE.L D6,$0(A0,D0.W)"
|@ decode 009A96 "MOVE.L D7,$4(A0,D0.W)"
|@ decode 009A9A "MOVE.W D5,$8(A0,D0.W)"
|@ decode 009A9E "RTS"
|@ path 009A72 to exit = 212 14
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 009A75 1 : LSL.L rather than ASL.L (same length and time; V is written again before anything reads it)
|@ chosen 009A7F 1 : LSL.L rather than ASL.L (same length and time; V is written again before anything reads it)
