| run_transfer_queue: once per sent frame, from the vertical-blank frame work. It clears the
| queue's offset (the next pass's writers start again at $1041DC), runs the text layer's screen
| state machine, then copies every queued record into video RAM and marks the queue empty.
| A record is VRAM address, width - 1, rows - 1 and its data words; each row is one computed jump
| into 40 unrolled moves, so a row costs no per-word counter. A width - 1 of $FFFF lands behind
| the last move: the row only steps the address. The walk stops at a $FFFF where a record would
| start; an empty queue holds $0000 as its first word.
| Out: A6 = $3C0000, A3 on the $FFFF, D3.w = last row's address + 1, D2.w = $FFFF, D0.w =
| -4 x (width - 1) and A0 the jump target of the last record; A5 kept.

        .section .at_001BAC,"ax"
at_001BAC:                                      | run_transfer_queue
        clr.w   -0x3e26(%a5)                    | transfer_queue_offset: writers start afresh
|@ words 001BAC 426D C1DA
|@ cycles 001BAC 16
at_001BB0:
        lea     0x3c0000.l,%a6                  | video registers
|@ words 001BB0 4DF9 003C 0000
|@ cycles 001BB0 12
|@ chosen 001BB0 2 : LEA rather than MOVEA.L #imm, as long and as fast
at_001BB6:
        bsr.w   0x1c94                          | run_text_layer_state, before the walk
|@ words 001BB6 6100 00DC
|@ cycles 001BB6 18
|@ chosen 001BB6 4 : BSR.W rather than JSR $1C94.W, as long and as fast
at_001BBA:
        lea     -0x3e24(%a5),%a3                | transfer_queue
|@ words 001BBA 47ED C1DC
|@ cycles 001BBA 8
at_001BBE:
        tst.w   (%a3)                           | $0000: nothing was queued
|@ words 001BBE 4A53
|@ cycles 001BBE 8
at_001BC0:
        beq.w   at_001C8E
|@ words 001BC0 6700 00CC
|@ cycles 001BC0 10 t
|@ cycles 001BC0 12 n
at_001BC4:
        move.w  #0x0020,4(%a6)                  | VRAM_MODULO: a row runs across the columns
|@ words 001BC4 3D7C 0020 0004
|@ cycles 001BC4 16
at_001BCA:                                      | record loop head
        move.w  (%a3)+,%d3                      | VRAM address of the first row
|@ words 001BCA 361B
|@ cycles 001BCA 8
at_001BCC:
        move.w  (%a3)+,%d0                      | width - 1
|@ words 001BCC 301B
|@ cycles 001BCC 8
at_001BCE:
        move.w  (%a3)+,%d2                      | rows - 1
|@ words 001BCE 341B
|@ cycles 001BCE 8
at_001BD0:
        lea     0x1c7c.w,%a0                    | the last move of the run
|@ words 001BD0 41F8 1C7C
|@ cycles 001BD0 8
at_001BD4:
        add.w   %d0,%d0
|@ words 001BD4 D040
|@ cycles 001BD4 4
at_001BD6:
        add.w   %d0,%d0
|@ words 001BD6 D040
|@ cycles 001BD6 4
at_001BD8:
        neg.w   %d0                             | back 4 bytes per word beyond the first
|@ words 001BD8 4440
|@ cycles 001BD8 4
at_001BDA:
        adda.w  %d0,%a0                         | width 0 ($FFFF) gives $001C80: no move
|@ words 001BDA D0C0
|@ cycles 001BDA 8
at_001BDC:                                      | row loop head
        move.w  %d3,(%a6)                       | VRAM_ADDRESS
|@ words 001BDC 3C83
|@ cycles 001BDC 8
at_001BDE:
        jmp     (%a0)                           | into the run: width moves, then the row advance
|@ words 001BDE 4ED0
|@ cycles 001BDE 8

| The run of 40 moves, each to VRAM_DATA; the modulo steps the address one column on.
| Entered at a move's second word, each pair $0002 $3D5B reads as ORI.B #$5B,D2 and the last
| pair $0002 $5243 as ORI.B #$43,D2; D2's low byte is then never 0, so the DBRA always loops.
at_001BE0:
        move.w  (%a3)+,2(%a6)                   | width 40
|@ words 001BE0 3D5B 0002
|@ cycles 001BE0 16
|@ inside 001BE2 001BE0
|@ decode 001BE2 "ORI.B #$5B,D2" 8
at_001BE4:
        move.w  (%a3)+,2(%a6)                   | width 39
|@ words 001BE4 3D5B 0002
|@ cycles 001BE4 16
|@ inside 001BE6 001BE4
|@ decode 001BE6 "ORI.B #$5B,D2" 8
at_001BE8:
        move.w  (%a3)+,2(%a6)                   | width 38
|@ words 001BE8 3D5B 0002
|@ cycles 001BE8 16
|@ inside 001BEA 001BE8
|@ decode 001BEA "ORI.B #$5B,D2" 8
at_001BEC:
        move.w  (%a3)+,2(%a6)                   | width 37
|@ words 001BEC 3D5B 0002
|@ cycles 001BEC 16
|@ inside 001BEE 001BEC
|@ decode 001BEE "ORI.B #$5B,D2" 8
at_001BF0:
        move.w  (%a3)+,2(%a6)                   | width 36
|@ words 001BF0 3D5B 0002
|@ cycles 001BF0 16
|@ inside 001BF2 001BF0
|@ decode 001BF2 "ORI.B #$5B,D2" 8
at_001BF4:
        move.w  (%a3)+,2(%a6)                   | width 35
|@ words 001BF4 3D5B 0002
|@ cycles 001BF4 16
|@ inside 001BF6 001BF4
|@ decode 001BF6 "ORI.B #$5B,D2" 8
at_001BF8:
        move.w  (%a3)+,2(%a6)                   | width 34
|@ words 001BF8 3D5B 0002
|@ cycles 001BF8 16
|@ inside 001BFA 001BF8
|@ decode 001BFA "ORI.B #$5B,D2" 8
at_001BFC:
        move.w  (%a3)+,2(%a6)                   | width 33
|@ words 001BFC 3D5B 0002
|@ cycles 001BFC 16
|@ inside 001BFE 001BFC
|@ decode 001BFE "ORI.B #$5B,D2" 8
at_001C00:
        move.w  (%a3)+,2(%a6)                   | width 32
|@ words 001C00 3D5B 0002
|@ cycles 001C00 16
|@ inside 001C02 001C00
|@ decode 001C02 "ORI.B #$5B,D2" 8
at_001C04:
        move.w  (%a3)+,2(%a6)                   | width 31
|@ words 001C04 3D5B 0002
|@ cycles 001C04 16
|@ inside 001C06 001C04
|@ decode 001C06 "ORI.B #$5B,D2" 8
at_001C08:
        move.w  (%a3)+,2(%a6)                   | width 30
|@ words 001C08 3D5B 0002
|@ cycles 001C08 16
|@ inside 001C0A 001C08
|@ decode 001C0A "ORI.B #$5B,D2" 8
at_001C0C:
        move.w  (%a3)+,2(%a6)                   | width 29
|@ words 001C0C 3D5B 0002
|@ cycles 001C0C 16
|@ inside 001C0E 001C0C
|@ decode 001C0E "ORI.B #$5B,D2" 8
at_001C10:
        move.w  (%a3)+,2(%a6)                   | width 28
|@ words 001C10 3D5B 0002
|@ cycles 001C10 16
|@ inside 001C12 001C10
|@ decode 001C12 "ORI.B #$5B,D2" 8
at_001C14:
        move.w  (%a3)+,2(%a6)                   | width 27
|@ words 001C14 3D5B 0002
|@ cycles 001C14 16
|@ inside 001C16 001C14
|@ decode 001C16 "ORI.B #$5B,D2" 8
at_001C18:
        move.w  (%a3)+,2(%a6)                   | width 26
|@ words 001C18 3D5B 0002
|@ cycles 001C18 16
|@ inside 001C1A 001C18
|@ decode 001C1A "ORI.B #$5B,D2" 8
at_001C1C:
        move.w  (%a3)+,2(%a6)                   | width 25
|@ words 001C1C 3D5B 0002
|@ cycles 001C1C 16
|@ inside 001C1E 001C1C
|@ decode 001C1E "ORI.B #$5B,D2" 8
at_001C20:
        move.w  (%a3)+,2(%a6)                   | width 24
|@ words 001C20 3D5B 0002
|@ cycles 001C20 16
|@ inside 001C22 001C20
|@ decode 001C22 "ORI.B #$5B,D2" 8
at_001C24:
        move.w  (%a3)+,2(%a6)                   | width 23
|@ words 001C24 3D5B 0002
|@ cycles 001C24 16
|@ inside 001C26 001C24
|@ decode 001C26 "ORI.B #$5B,D2" 8
at_001C28:
        move.w  (%a3)+,2(%a6)                   | width 22
|@ words 001C28 3D5B 0002
|@ cycles 001C28 16
|@ inside 001C2A 001C28
|@ decode 001C2A "ORI.B #$5B,D2" 8
at_001C2C:
        move.w  (%a3)+,2(%a6)                   | width 21
|@ words 001C2C 3D5B 0002
|@ cycles 001C2C 16
|@ inside 001C2E 001C2C
|@ decode 001C2E "ORI.B #$5B,D2" 8
at_001C30:
        move.w  (%a3)+,2(%a6)                   | width 20
|@ words 001C30 3D5B 0002
|@ cycles 001C30 16
|@ inside 001C32 001C30
|@ decode 001C32 "ORI.B #$5B,D2" 8
at_001C34:
        move.w  (%a3)+,2(%a6)                   | width 19
|@ words 001C34 3D5B 0002
|@ cycles 001C34 16
|@ inside 001C36 001C34
|@ decode 001C36 "ORI.B #$5B,D2" 8
at_001C38:
        move.w  (%a3)+,2(%a6)                   | width 18
|@ words 001C38 3D5B 0002
|@ cycles 001C38 16
|@ inside 001C3A 001C38
|@ decode 001C3A "ORI.B #$5B,D2" 8
at_001C3C:
        move.w  (%a3)+,2(%a6)                   | width 17
|@ words 001C3C 3D5B 0002
|@ cycles 001C3C 16
|@ inside 001C3E 001C3C
|@ decode 001C3E "ORI.B #$5B,D2" 8
at_001C40:
        move.w  (%a3)+,2(%a6)                   | width 16
|@ words 001C40 3D5B 0002
|@ cycles 001C40 16
|@ inside 001C42 001C40
|@ decode 001C42 "ORI.B #$5B,D2" 8
at_001C44:
        move.w  (%a3)+,2(%a6)                   | width 15
|@ words 001C44 3D5B 0002
|@ cycles 001C44 16
|@ inside 001C46 001C44
|@ decode 001C46 "ORI.B #$5B,D2" 8
at_001C48:
        move.w  (%a3)+,2(%a6)                   | width 14
|@ words 001C48 3D5B 0002
|@ cycles 001C48 16
|@ inside 001C4A 001C48
|@ decode 001C4A "ORI.B #$5B,D2" 8
at_001C4C:
        move.w  (%a3)+,2(%a6)                   | width 13
|@ words 001C4C 3D5B 0002
|@ cycles 001C4C 16
|@ inside 001C4E 001C4C
|@ decode 001C4E "ORI.B #$5B,D2" 8
at_001C50:
        move.w  (%a3)+,2(%a6)                   | width 12
|@ words 001C50 3D5B 0002
|@ cycles 001C50 16
|@ inside 001C52 001C50
|@ decode 001C52 "ORI.B #$5B,D2" 8
at_001C54:
        move.w  (%a3)+,2(%a6)                   | width 11
|@ words 001C54 3D5B 0002
|@ cycles 001C54 16
|@ inside 001C56 001C54
|@ decode 001C56 "ORI.B #$5B,D2" 8
at_001C58:
        move.w  (%a3)+,2(%a6)                   | width 10
|@ words 001C58 3D5B 0002
|@ cycles 001C58 16
|@ inside 001C5A 001C58
|@ decode 001C5A "ORI.B #$5B,D2" 8
at_001C5C:
        move.w  (%a3)+,2(%a6)                   | width 9
|@ words 001C5C 3D5B 0002
|@ cycles 001C5C 16
|@ inside 001C5E 001C5C
|@ decode 001C5E "ORI.B #$5B,D2" 8
at_001C60:
        move.w  (%a3)+,2(%a6)                   | width 8
|@ words 001C60 3D5B 0002
|@ cycles 001C60 16
|@ inside 001C62 001C60
|@ decode 001C62 "ORI.B #$5B,D2" 8
at_001C64:
        move.w  (%a3)+,2(%a6)                   | width 7
|@ words 001C64 3D5B 0002
|@ cycles 001C64 16
|@ inside 001C66 001C64
|@ decode 001C66 "ORI.B #$5B,D2" 8
at_001C68:
        move.w  (%a3)+,2(%a6)                   | width 6
|@ words 001C68 3D5B 0002
|@ cycles 001C68 16
|@ inside 001C6A 001C68
|@ decode 001C6A "ORI.B #$5B,D2" 8
at_001C6C:
        move.w  (%a3)+,2(%a6)                   | width 5
|@ words 001C6C 3D5B 0002
|@ cycles 001C6C 16
|@ inside 001C6E 001C6C
|@ decode 001C6E "ORI.B #$5B,D2" 8
at_001C70:
        move.w  (%a3)+,2(%a6)                   | width 4
|@ words 001C70 3D5B 0002
|@ cycles 001C70 16
|@ inside 001C72 001C70
|@ decode 001C72 "ORI.B #$5B,D2" 8
at_001C74:
        move.w  (%a3)+,2(%a6)                   | width 3
|@ words 001C74 3D5B 0002
|@ cycles 001C74 16
|@ inside 001C76 001C74
|@ decode 001C76 "ORI.B #$5B,D2" 8
at_001C78:
        move.w  (%a3)+,2(%a6)                   | width 2
|@ words 001C78 3D5B 0002
|@ cycles 001C78 16
|@ inside 001C7A 001C78
|@ decode 001C7A "ORI.B #$5B,D2" 8
at_001C7C:
        move.w  (%a3)+,2(%a6)                   | width 1
|@ words 001C7C 3D5B 0002
|@ cycles 001C7C 16
at_001C80:
        addq.w  #1,%d3                          | the next row, one address down
|@ words 001C80 5243
|@ cycles 001C80 4
|@ inside 001C7E 001C7C
|@ decode 001C7E "ORI.B #$43,D2" 8
at_001C82:
        dbf     %d2,at_001BDC
|@ words 001C82 51CA FF58
|@ cycles 001C82 10 t
|@ cycles 001C82 14 x
at_001C86:
        cmpi.w  #-1,(%a3)                       | the end, or the next record's address
|@ words 001C86 0C53 FFFF
|@ cycles 001C86 12
at_001C8A:
        bne.w   at_001BCA
|@ words 001C8A 6600 FF3E
|@ cycles 001C8A 10 t
|@ cycles 001C8A 12 n
at_001C8E:
        clr.w   -0x3e24(%a5)                    | transfer_queue: empty until the next writer
|@ words 001C8E 426D C1DC
|@ cycles 001C8E 16
|@ inside 001C90 001C8E
|@ decode 001C90 "MULS (A4)+,D0" 42
at_001C92:
        rts
|@ words 001C92 4E75
|@ cycles 001C92 16

| The call up to the state machine; the rest of an empty and of a one-word queue.
|@ path 001BAC to exit = 46 3
|@ path 001BBA t to exit = 58 5
|@ path 001BBA n to exit = 112 14
|@ path 001BBE t to exit = 50 4
|@ path 001BBE n to exit = 104 13
| An empty queue in all, state machine apart: 104 cycles. One record of one word, 248:
| 46 + 112 + 90 (the move, the last row and the end).
|@ path 001C7C x n to exit = 90 7
| The record loop head, the resumes inside the jump target, the row loop head.
|@ path 001BCA to exit = 68 10
|@ path 001BD4 to exit = 36 6
|@ path 001BDA to exit = 24 3
|@ path 001BDC to exit = 16 2
| A row of one word and of 40 back to the row loop head (30 + 16 x width); a record of one row
| on to the next record's head (56 + 16 x (width - 1)) and through it to the next jump.
|@ path 001C7C t to 001BDC = 30 3
|@ path 001BE0 t to 001BDC = 654 42
|@ path 001C7C t to exit = 46 5
|@ path 001C7C x t to 001BCA = 56 5
|@ path 001C7C x t to exit = 124 15
| The copy entries' rows back to the row loop head.
|@ path 001BF0 t to 001BDC = 590 38
|@ path 001C00 t to 001BDC = 526 34
|@ path 001C0C t to 001BDC = 478 31
|@ path 001C10 t to 001BDC = 462 30
|@ path 001C14 t to 001BDC = 446 29
|@ path 001C18 t to 001BDC = 430 28
|@ path 001C1C t to 001BDC = 414 27
|@ path 001C20 t to 001BDC = 398 26
|@ path 001C24 t to 001BDC = 382 25
|@ path 001C28 t to 001BDC = 366 24
|@ path 001C2C t to 001BDC = 350 23
|@ path 001C34 t to 001BDC = 318 21
|@ path 001C3C t to 001BDC = 286 19
|@ path 001C58 t to 001BDC = 174 12
|@ path 001C60 t to 001BDC = 142 10
|@ path 001C68 t to 001BDC = 110 8
|@ path 001C74 t to 001BDC = 62 5
| The entries at a move's second word: 8 x n + 10 cycles, n + 1 instructions, to the row loop head.
|@ path 001C02 t to 001BDC = 266 33
|@ path 001C16 t to 001BDC = 226 28
|@ path 001C1A t to 001BDC = 218 27
|@ path 001C32 t to 001BDC = 170 21
|@ path 001C36 t to 001BDC = 162 20
|@ path 001C3E t to 001BDC = 146 18
|@ path 001C52 t to 001BDC = 106 13
|@ path 001C56 t to 001BDC = 98 12
|@ path 001C5A t to 001BDC = 90 11
|@ path 001C62 t to 001BDC = 74 9
|@ path 001C72 t to 001BDC = 42 5
|@ path 001C76 t to 001BDC = 34 4
| The row count alone, the end, and the multiply taken from the clear's displacement.
|@ path 001C82 t to 001BDC = 10 1
|@ path 001C82 x n to exit = 70 5
|@ path 001C8E to exit = 32 2
|@ path 001C90 to exit = 58 2
