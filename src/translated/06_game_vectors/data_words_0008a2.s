| Two stretches of data words at $0008A2-$0008BF and $0008D2-$000917 that no code of the game
| runs, entered only if the PC ever lands on one of their words. Read from a word, they decode
| to whatever instructions start there, so every word is written as data and each entry's
| decode is asserted; labels mark the words the entries start on.
|
| The words at $000904 (all but its low byte $00) and $00090E-$000915 are not known: the
| routines whose paths run through them are written by hand, and these sources leave them
| unplaced.

        .section .at_0008A2,"ax"
at_0008A2:
        .word   0x001f                          | ORI.B #$00,(A7)+: the byte at A7, A7 + 2
at_0008A4:
        .word   0x6600                          | BNE.W to the odd $005BD3
at_0008A6:
        .word   0x532d
at_0008A8:
        .word   0x0018
at_0008AA:
        .word   0x13fc
at_0008AC:
        .word   0x536c
at_0008AE:
        .word   0x003a
at_0008B0:
        .word   0x00a4
at_0008B2:
        .word   0x4eb9
at_0008B4:
        .word   0x6500                          | BCS.W into the tile-column writer at $0067A8
at_0008B6:
        .word   0x5ef2
at_0008B8:
        .word   0x0078
at_0008BA:
        .word   0x0005
at_0008BC:
        .word   0x4eb9
at_0008BE:
        .word   0x4e75
|@ words 0008A2 001F 6600 532D 0018 13FC 536C 003A 00A4 4EB9 6500 5EF2 0078 0005 4EB9 4E75
|@ decode 0008A2 "ORI.B #$00,(A7)+" 16
|@ decode 0008A4 "BNE.W $005BD3"
|@ cycles 0008A4 10 t
|@ cycles 0008A4 12 n
|@ decode 0008A6 "SUBQ.B #1,$18(A5)" 16
|@ decode 0008A8 "ORI.B #$FC,(A0)+" 16
|@ decode 0008AA "MOVE.B #$6C,$3A00A4.L" 20
|@ decode 0008AC "SUBQ.W #1,$3A(A4)" 16
|@ inside 0008AE 0008AC
|@ decode 0008B0 "ORI.L #$4EB96500,-(A4)" 30
|@ decode 0008B2 "JSR $65005EF2.L" 20
|@ decode 0008B4 "BCS.W $0067A8"
|@ cycles 0008B4 10 t
|@ cycles 0008B4 12 n
|@ decode 0008B6 "SGT $78(A2,D0.W)" 18
|@ decode 0008B8 "ORI.W #$0005,$4EB9.W" 20
|@ decode 0008BA "ORI.B #$B9,D5" 8
|@ inside 0008BC 0008BA
|@ decode 0008BE "RTS" 16
|@ path 0008A2 to exit = 72 4
|@ path 0008A4 t to 005BD3 = 10 1
|@ path 0008A4 n to exit = 116 7
|@ path 0008A6 to exit = 56 3
|@ path 0008A8 to exit = 104 6
|@ path 0008AA to exit = 40 2
|@ path 0008AC to exit = 88 5
|@ path 0008B0 to exit = 72 4
|@ path 0008B2 to exit = 20 1
|@ path 0008B4 n to exit = 48 3
|@ path 0008B6 to exit = 42 3
|@ path 0008B8 to exit = 36 2
|@ path 0008BA to exit = 24 2
|@ path 0008BE to exit = 16 1
| Carry set at $0008B4: the rest of the tile-column writer from $0067A8 (below). Flag bits 00
| for both tiles, then: the tail called; byte +13 $FF and the last column (the RTS); byte +13
| $FF with columns left (the loop head, whose JMP (A3) leaves).
|@ path 0008B4 t t t t t t n to exit = 226 27
|@ path 0008B4 t t t t t t t x to exit = 258 30
|@ path 0008B4 t t t t t t t t to exit = 260 31
| One flag bit of each kind set (ORI.W and ADDQ.W run), a flag byte fetched, the tail called.
|@ path 0008B4 t n n x t t n to exit = 258 31

        .section .at_0008D2,"ax"
at_0008D2:
        .word   0x0011                          | ORI.B #$75,(A1)
at_0008D4:
        .word   0x4e75
at_0008D6:
        .word   0x0010
at_0008D8:
        .word   0x197c
at_0008DA:
        .word   0x206d                          | MOVEA.L $0053(A5),A0: words at A5 + $52, + $54
at_0008DC:
        .word   0x0053
at_0008DE:
        .word   0x4e90
at_0008E0:
        .word   0x00b4
at_0008E2:
        .word   0x0000
at_0008E4:
        .word   0x422c
at_0008E6:
        .word   0x0001
at_0008E8:
        .word   0x00a9
at_0008EA:
        .word   0x6101                          | BSR.B to the odd $0008ED
at_0008EC:
        .word   0x422c
at_0008EE:
        .word   0x322d
at_0008F0:
        .word   0x00a8
at_0008F2:
        .word   0x43ed
at_0008F4:
        .word   0x42ac
at_0008F6:
        .word   0x207b                          | MOVEA.L $34(PC,D0.W),A0: the long at $00092C + D0.W
at_0008F8:
        .word   0x0034
at_0008FA:
        .word   0x4e90
at_0008FC:
        .word   0x203c
at_0008FE:
        .word   0x0090
at_000900:
        .word   0x0005
at_000902:
        .word   0x0006                          | ORI.B #$00,D6: the low byte of $000904
|@ words 0008D2 0011 4E75 0010 197C 206D 0053 4E90 00B4 0000 422C 0001 00A9 6101 422C 322D
|@ words 0008F0 00A8 43ED 42AC 207B 0034 4E90 203C 0090 0005 0006
|@ decode 0008D2 "ORI.B #$75,(A1)" 16
|@ decode 0008D4 "RTS" 16
|@ decode 0008D6 "ORI.B #$7C,(A0)" 16
|@ decode 0008D8 "MOVE.B #$6D,$53(A4)" 16
|@ decode 0008DA "MOVEA.L $53(A5),A0" 16
|@ decode 0008DC "ORI.W #$4E90,(A3)" 16
|@ decode 0008DE "JSR (A0)" 16
|@ decode 0008E0 "ORI.L #$0000422C,$1(A4,D0.W)" 34
|@ decode 0008E2 "ORI.B #$2C,D0" 8
|@ decode 0008E4 "CLR.B $1(A4)" 16
|@ decode 0008E6 "ORI.B #$A9,D1" 8
|@ decode 0008E8 "ORI.L #$6101422C,$322D(A1)" 32
|@ decode 0008EA "BSR.S $0008ED" 18
|@ decode 0008EC "CLR.B $322D(A4)" 16
|@ decode 0008EE "MOVE.W $A8(A5),D1" 12
|@ decode 0008F0 "ORI.L #$43ED42AC,$207B(A0)" 32
|@ decode 0008F2 "LEA $42AC(A5),A1" 8
|@ decode 0008F4 "CLR.L $207B(A4)" 24
|@ decode 0008F6 "MOVEA.L $34(PC,D0.W),A0" 18
|@ decode 0008F8 "ORI.B #$90,$3C(A4,D2.W)" 22
|@ decode 0008FA "JSR (A0)" 16
|@ decode 0008FC "MOVE.L #$00900005,D0" 12
|@ decode 0008FE "ORI.L #$00050006,(A0)" 28
|@ decode 000900 "ORI.B #$06,D5" 8
| $000902 is ORI.B #$00,D6 (8 cycles), its immediate the low byte of $000904; the high byte
| there is not known, so the instruction is not whole in the image and is left unasserted.
|@ path 0008D2 to exit = 64 4
|@ path 0008D4 to exit = 16 1
|@ path 0008D6 to exit = 48 3
|@ path 0008D8 to exit = 32 2
|@ path 0008DA to exit = 32 2
|@ path 0008DE to exit = 16 1
|@ path 0008E2 to exit = 34 3
|@ path 0008E6 to exit = 26 2
|@ path 0008EA to exit = 18 1
|@ path 0008EE to exit = 54 4
|@ path 0008F2 to exit = 42 3
|@ path 0008F6 to exit = 34 2
|@ path 0008FA to exit = 16 1
| Up to the unknown word at $000904: the tail from there adds 52 cycles and 6 instructions.
|@ path 0008DC to 000904 = 164 6
|@ path 0008E0 to 000904 = 148 5
|@ path 0008E4 to 000904 = 130 5
|@ path 0008E8 to 000904 = 114 4
|@ path 0008EC to 000904 = 98 4
|@ path 0008F0 to 000904 = 82 3
|@ path 0008F4 to 000904 = 74 3
|@ path 0008F8 to 000904 = 50 2
|@ path 0008FE to 000904 = 28 1
|@ path 000900 to 000904 = 8 1
|@ path 0008FC to 000902 = 12 1

        .section .at_000905,"ax"
        .byte   0x00                            | the known low byte of $000904

        .section .at_000906,"ax"
at_000906:
        .word   0x0000                          | ORI.B #$B9,D0
at_000908:
        .word   0x4eb9                          | JSR $00000002, return address $00090E
at_00090A:
        .word   0x0000                          | ORI.B #$02,D0
at_00090C:
        .word   0x0002
|@ words 000906 0000 4EB9 0000 0002
|@ decode 000906 "ORI.B #$B9,D0" 8
|@ decode 000908 "JSR $2.L" 20
|@ decode 00090A "ORI.B #$02,D0" 8
|@ inside 00090C 00090A
|@ path 000906 to 00090E = 16 2
|@ path 000908 to exit = 20 1
|@ path 00090A to 00090E = 8 1

        .section .at_000916,"ax"
at_000916:
        .word   0x4e75
|@ words 000916 4E75
|@ decode 000916 "RTS" 16
|@ path 000916 to exit = 16 1

| The end of sprite tile-column writer 13, where the BCS.W at $0008B4 lands: step 14 from its
| tile-number write, step 15, the column step, and the loop head that the column loop goes back to.

        .section .at_00654A,"ax"
at_00654A:
        andi.l  #0xffc00000,%d5                 | the next sprite's tile map, data word 0
|@ words 00654A 0285 FFC0 0000
|@ cycles 00654A 14
at_006550:
        jmp     (%a3)                           | into the step of the column's first tile
|@ words 006550 4ED3
|@ cycles 006550 8
|@ path 00654A to exit = 22 2

        .section .at_0067A8,"ax"
at_0067A8:
        move.l  %d5,(%a6)                       | tile number
at_0067AA:
        add.l   %d4,%d5
at_0067AC:
        andi.w  #0xff01,%d2
at_0067B0:
        add.b   %d1,%d1
at_0067B2:
        bcc.w   at_0067BA
at_0067B6:
        ori.w   #0x0010,%d2
at_0067BA:
        add.b   %d1,%d1
at_0067BC:
        bcc.w   at_0067C2
at_0067C0:
        addq.w  #2,%d2
at_0067C2:
        move.w  %d2,%d5
at_0067C4:
        move.l  %d5,(%a6)                       | attribute word
at_0067C6:
        add.l   %d4,%d5
|@ words 0067A8 2C85 DA84 0242 FF01 D201 6400 0006 0042 0010 D201 6400 0004 5442 3A02 2C85 DA84
|@ cycles 0067A8 12
|@ cycles 0067AA 6
|@ cycles 0067AC 8
|@ cycles 0067B0 4
|@ cycles 0067B2 10 t
|@ cycles 0067B2 12 n
|@ cycles 0067B6 8
|@ cycles 0067BA 4
|@ cycles 0067BC 10 t
|@ cycles 0067BC 12 n
|@ cycles 0067C0 4
|@ cycles 0067C2 4
|@ cycles 0067C4 12
|@ cycles 0067C6 6
at_0067C8:
        dbra    %d3,at_0067D0                   | three tiles of four take no flag byte
at_0067CC:
        move.b  (%a2)+,%d1
at_0067CE:
        moveq   #3,%d3
at_0067D0:
        move.w  (%a0)+,%d5
at_0067D2:
        move.l  %d5,(%a6)
at_0067D4:
        add.l   %d4,%d5
at_0067D6:
        andi.w  #0xff01,%d2
at_0067DA:
        add.b   %d1,%d1
at_0067DC:
        bcc.w   at_0067E4
at_0067E0:
        ori.w   #0x0010,%d2
at_0067E4:
        add.b   %d1,%d1
at_0067E6:
        bcc.w   at_0067EC
at_0067EA:
        addq.w  #2,%d2
at_0067EC:
        move.w  %d2,%d5
at_0067EE:
        move.l  %d5,(%a6)
at_0067F0:
        add.l   %d4,%d5
|@ words 0067C8 51CB 0006 121A 7603 3A18 2C85 DA84 0242 FF01 D201 6400 0006 0042 0010 D201
|@ words 0067E6 6400 0004 5442 3A02 2C85 DA84
|@ cycles 0067C8 10 t
|@ cycles 0067C8 14 x
|@ cycles 0067CC 8
|@ cycles 0067CE 4
|@ cycles 0067D0 8
|@ path 0067C8 t t t to 0067F2 = 94 12
|@ path 0067C8 x n n to 0067F2 = 126 16
at_0067F2:
        moveq   #1,%d6
at_0067F4:
        add.b   13(%a4),%d6                     | carries when byte +13 is $FF: no tail
at_0067F8:
        bcs.w   at_006800
at_0067FC:
        | A 4-byte call of the common column tail; its form is not known, and the other
        | column writers call it by an absolute short JSR.
        jsr     0x712e.w
at_006800:
        addq.w  #1,-2462(%a5)                   | sprite_table_index
at_006804:
        add.l   %d0,%d5                         | the next sprite
at_006806:
        .word   0x51cf, 0xfd42                  | DBRA D7 to the loop head in its own section
at_00680A:
        rts
|@ words 0067F2 7C01 DC2C 000D 6500 0006 4EB8 712E 526D F662 DA80 51CF FD42 4E75
|@ cycles 0067F2 4
|@ cycles 0067F4 12
|@ cycles 0067F8 10 t
|@ cycles 0067F8 12 n
|@ decode 0067FC "JSR $712E.W" 18
|@ cycles 006800 16
|@ cycles 006804 6
|@ decode 006806 "DBF D7,$00654A"
|@ cycles 006806 10 t
|@ cycles 006806 14 x
|@ cycles 00680A 16
|@ path 0067F2 n to exit = 46 4
|@ path 0067F2 t x to exit = 78 7
|@ path 0067F2 t t to 00654A = 58 6
