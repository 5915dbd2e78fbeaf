| Words of program ROM 1 between $000958 and $000A35 that are data, not code, but can be entered
| when the PC lands on them: each entry runs what its words decode to, up to the first transfer
| of control. They are written as words; each decode says what the 68000 makes of them. Entries
| inside an instruction carry a label between its words. Words that no entry executes and that
| are not known stay unplaced.
|
| One entry here is live: the routine entered at $000A12 also serves $001D32, the return of the
| text-layer code after its call of draw_arcade_notice_text. The branch at $000A22 lands inside
| that code's first instruction (text_layer_notice_step.s), so the routines entered at $000A10,
| $000A12, $000A1A, $000A1E and $000A22 run on through it.

        .section .at_000958,"ax"
at_000958:
        .word   0x28bc, 0xd1ea, 0x0004          | MOVE.L #$D1EA0004,(A4)
|@ words 000958 28BC D1EA 0004
|@ decode 000958 "MOVE.L #$D1EA0004,(A4)" 20
|@ cycles 000958 20
at_00095E:
        .word   0x4e75                          | RTS
|@ words 00095E 4E75
|@ decode 00095E "RTS" 16
|@ path 000958 to exit = 36 2

| $000986-$000989 hold a four-byte instruction whose words are not known (the entry there is
| written by hand). Of the ORI.B's immediate word only the low byte is known; the 68000 reads
| nothing else of it, so the word is placed as the plain byte immediate.
        .section .at_00098A,"ax"
at_00098A:
        .word   0x0000, 0x00b9                  | ORI.B #$B9,D0
|@ words 00098A 0000
|@ decode 00098A "ORI.B #$B9,D0" 8
|@ cycles 00098A 8
at_00098E:
        .word   0x4e75                          | RTS
|@ words 00098E 4E75
|@ decode 00098E "RTS" 16
|@ path 00098A to exit = 24 2
|@ path 00098E to exit = 16 1

        .section .at_0009A4,"ax"
at_0009A4:
        .word   0x4e75                          | RTS
|@ words 0009A4 4E75
|@ decode 0009A4 "RTS" 16
|@ path 0009A4 to exit = 16 1

| As at $00098A, only the low byte of the immediate word at $0009B2 is known.
        .section .at_0009B0,"ax"
at_0009B0:
        .word   0x0000, 0x00fc                  | ORI.B #$FC,D0
|@ words 0009B0 0000
|@ decode 0009B0 "ORI.B #$FC,D0" 8
|@ cycles 0009B0 8
at_0009B4:
        .word   0x4eb9, 0x000a, 0x0002          | JSR $000A0002.L, return address $0009BA
|@ words 0009B4 4EB9 000A 0002
|@ decode 0009B4 "JSR $A0002.L" 20
|@ cycles 0009B4 20
at_0009BA:
        .word   0xd1ea, 0xae52                  | ADDA.L -$51AE(A2),A0
|@ words 0009BA D1EA AE52
|@ decode 0009BA "ADDA.L -$51AE(A2),A0" 18
|@ cycles 0009BA 18
at_0009BE:
        .word   0x422d, 0x4eb9                  | CLR.B $4EB9(A5): a byte, so at the odd address
|@ words 0009BE 422D 4EB9
|@ decode 0009BE "CLR.B $4EB9(A5)" 16
|@ cycles 0009BE 16
at_0009C2:
        .word   0x4e75                          | RTS
|@ words 0009C2 4E75
|@ decode 0009C2 "RTS" 16
|@ path 0009B0 to exit = 28 2
|@ path 0009B4 to exit = 20 1
|@ path 0009BA to exit = 50 3
|@ path 0009C2 to exit = 16 1

        .section .at_0009EC,"ax"
at_0009EC:
        .word   0x4ef9, 0x3b7c, 0x0003          | JMP $3B7C0003.L: stored with all 32 bits
|@ words 0009EC 4EF9 3B7C 0003
|@ decode 0009EC "JMP $3B7C0003.L" 12
|@ cycles 0009EC 12
|@ path 0009EC to 3B7C0003 = 12 1

        .section .at_000A10,"ax"
at_000A10:
        .word   0x223c                          | MOVE.L #$00000004,D1
at_000A12:
        .word   0x0000, 0x0004                  | from $000A12: ORI.B #$04,D0
|@ words 000A10 223C 0000 0004
|@ decode 000A10 "MOVE.L #$4,D1" 12
|@ cycles 000A10 12
|@ inside 000A12 000A10
|@ decode 000A12 "ORI.B #$4,D0" 8
at_000A16:
        .word   0x302c, 0x04bc                  | MOVE.W $04BC(A4),D0: overwrites the ORI.B's D0
|@ words 000A16 302C 04BC
|@ decode 000A16 "MOVE.W $4BC(A4),D0" 12
|@ cycles 000A16 12
at_000A1A:
        .word   0x0240                          | ANDI.W #$4EB9,D0
at_000A1C:
        .word   0x4eb9                          | from $000A1C: JSR $B06D0000.L, return address $000A22
at_000A1E:
        .word   0xb06d, 0x0000                  | CMP.W $0000(A5),D0
|@ words 000A1A 0240 4EB9 B06D 0000
|@ decode 000A1A "ANDI.W #$4EB9,D0" 8
|@ cycles 000A1A 8
|@ inside 000A1C 000A1A
|@ decode 000A1C "JSR $B06D0000.L" 20
|@ inside 000A1E 000A1C
|@ decode 000A1E "CMP.W $0(A5),D0" 12
at_000A22:
        .word   0x6700                          | BEQ.W $001D04, inside the text-layer code's TST.B
at_000A24:
        .word   0x12e0                          | from $000A24: MOVE.B -(A0),(A1)+
at_000A26:
        .word   0x6000                          | BRA.W $0058E1: odd, so it leaves the routine
at_000A28:
        .word   0x4eb9                          | from $000A28: JSR $61000002.L, return address $000A2E
at_000A2A:
        .word   0x6100, 0x0002                  | BSR.W $000A2E
|@ words 000A22 6700 12E0 6000 4EB9 6100 0002
|@ decode 000A22 "BEQ.W $001D04"
|@ cycles 000A22 10 t
|@ cycles 000A22 12 n
|@ inside 000A24 000A22
|@ decode 000A24 "MOVE.B -(A0),(A1)+" 14
|@ decode 000A26 "BRA.W $0058E1" 10
|@ inside 000A28 000A26
|@ decode 000A28 "JSR $61000002.L" 20
|@ inside 000A2A 000A28
|@ decode 000A2A "BSR.W $000A2E" 18
at_000A2E:
        .word   0x4e75                          | RTS
|@ words 000A2E 4E75
|@ decode 000A2E "RTS" 16

| The prefixes up to the branch at $000A22.
|@ path 000A10 to 000A22 = 44 4
|@ path 000A12 to 000A22 = 40 4
|@ path 000A1A to 000A22 = 20 2
|@ path 000A1E to 000A22 = 12 1
| The tail from $000A22: Z clear; Z set with the settings byte $10FD8E non-zero; then with
| game_mode 21, 22 and any other; and the branch over the RTS at $001D0A not taken.
|@ path 000A22 n to 0058E1 = 22 2
|@ path 000A22 t t t to exit = 78 6
|@ path 000A22 t t n t to exit = 106 8
|@ path 000A22 t t n n t to exit = 134 10
|@ path 000A22 t t n n n to exit = 140 10
|@ path 000A22 t n to exit = 50 4
| Whole paths: prefix and tail.
|@ path 000A10 n to 0058E1 = 66 6
|@ path 000A10 t t t to exit = 122 10
|@ path 000A10 t t n t to exit = 150 12
|@ path 000A10 t t n n t to exit = 178 14
|@ path 000A10 t t n n n to exit = 184 14
|@ path 000A12 n to 0058E1 = 62 6
|@ path 000A12 t t t to exit = 118 10
|@ path 000A12 t t n t to exit = 146 12
|@ path 000A12 t t n n t to exit = 174 14
|@ path 000A12 t t n n n to exit = 180 14
|@ path 000A1A n to 0058E1 = 42 4
|@ path 000A1A t t t to exit = 98 8
|@ path 000A1A t t n t to exit = 126 10
|@ path 000A1A t t n n t to exit = 154 12
|@ path 000A1A t t n n n to exit = 160 12
|@ path 000A1E n to 0058E1 = 34 3
|@ path 000A1E t t t to exit = 90 7
|@ path 000A1E t t n t to exit = 118 9
|@ path 000A1E t t n n t to exit = 146 11
|@ path 000A1E t t n n n to exit = 152 11
| The other entries of the stretch.
|@ path 000A1C to exit = 20 1
|@ path 000A24 to 0058E1 = 24 2
|@ path 000A26 to 0058E1 = 10 1
|@ path 000A28 to exit = 20 1
|@ path 000A2A to exit = 18 1
|@ path 000A2E to exit = 16 1

        .section .at_000A32,"ax"
at_000A32:
        .word   0x4e75                          | RTS
at_000A34:
        .word   0x4e75                          | RTS
|@ words 000A32 4E75 4E75
|@ decode 000A32 "RTS" 16
|@ decode 000A34 "RTS" 16
|@ path 000A32 to exit = 16 1
|@ path 000A34 to exit = 16 1
