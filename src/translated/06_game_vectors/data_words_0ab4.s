| Data words of program ROM 1 from $000AB4 to $000BED that can be entered when the PC lands on
| them: each entry runs what the words from there decode to, up to the first transfer of control.
| Only the words that the calls and branches of the stretch pin down are placed here; the rest
| are the ROM's own and are read at run time by the routines of the entries that pass over them
| (rom_words rows of the routine list).

        .section .at_000AB4,"ax"
at_000AB4:
        .word   0x4eb9, 0x000a                  | JSR $000A0000.L, return address $000ABA
at_000AB8:
        .word   0x0000
|@ words 000AB4 4EB9 000A 0000
|@ decode 000AB4 "JSR $A0000.L" 20
|@ cycles 000AB4 20
|@ inside 000AB8 000AB4
|@ decode 000AB8 "ORI.B #$75,D0" 8              | the immediate is the low byte of the RTS below
at_000ABA:
        .word   0x4e75                          | RTS
|@ words 000ABA 4E75
|@ decode 000ABA "RTS" 16
|@ path 000AB4 to exit = 20 1
|@ path 000ABA to exit = 16 1

        .section .at_000ABE,"ax"
at_000ABE:
        .word   0x4e75                          | RTS
|@ words 000ABE 4E75
|@ decode 000ABE "RTS" 16
|@ path 000ABE to exit = 16 1

| Branch on Z over the one four-byte instruction at $000ADC.
        .section .at_000AD8,"ax"
at_000AD8:
        .word   0x6700, 0x0006                  | BEQ.W $000AE0
|@ words 000AD8 6700 0006
|@ decode 000AD8 "BEQ.W $000AE0"
|@ cycles 000AD8 10 t
|@ cycles 000AD8 12 n

        .section .at_000AEE,"ax"
at_000AEE:
        .word   0x4e75                          | RTS
|@ words 000AEE 4E75
|@ decode 000AEE "RTS" 16
|@ path 000AEE to exit = 16 1

        .section .at_000B02,"ax"
at_000B02:
        .word   0x4e75                          | RTS
|@ words 000B02 4E75
|@ decode 000B02 "RTS" 16
|@ path 000B02 to exit = 16 1

        .section .at_000B10,"ax"
at_000B10:
        .word   0x4eb9, 0x000c, 0x0002          | JSR $000C0002.L, return address $000B16
|@ words 000B10 4EB9 000C 0002
|@ decode 000B10 "JSR $C0002.L" 20
|@ cycles 000B10 20

        .section .at_000B1E,"ax"
at_000B1E:
        .word   0x4e75                          | RTS
|@ words 000B1E 4E75
|@ decode 000B1E "RTS" 16
|@ path 000B1E to exit = 16 1

        .section .at_000B28,"ax"
at_000B28:
        .word   0x4e75                          | RTS
|@ words 000B28 4E75
|@ decode 000B28 "RTS" 16
|@ path 000B28 to exit = 16 1

        .section .at_000B68,"ax"
at_000B68:
        .word   0x4eb9, 0x3b40, 0x0000          | JSR $3B400000.L, return address $000B6E
|@ words 000B68 4EB9 3B40 0000
|@ decode 000B68 "JSR $3B400000.L" 20
|@ cycles 000B68 20

| The compare with 12 and the opcode of the branch after it; the branch's displacement (where
| the JMP (A3) lies) is the ROM's own.
        .section .at_000B8E,"ax"
at_000B8E:
        .word   0x0c40, 0x000c                  | CMPI.W #12,D0
|@ words 000B8E 0C40 000C
|@ decode 000B8E "CMPI.W #$000C,D0" 8
|@ cycles 000B8E 8
at_000B92:
        .word   0x6700                          | BEQ.W
|@ words 000B92 6700

| From the call at $000B9C to the branch at $000BB6; every word here is also the operand of an
| instruction that another entry begins.
        .section .at_000B9C,"ax"
at_000B9C:
        .word   0x4eb9                          | JSR $302C0006.L, return address $000BA2
at_000B9E:
        .word   0x302c                          | MOVE.W 6(A4),D0
at_000BA0:
        .word   0x0006
|@ words 000B9C 4EB9 302C 0006
|@ decode 000B9C "JSR $302C0006.L" 20
|@ cycles 000B9C 20
|@ inside 000B9E 000B9C
|@ decode 000B9E "MOVE.W $6(A4),D0" 12
|@ cycles 000B9E 12
|@ inside 000BA0 000B9C
|@ decode 000BA0 "ORI.B #$6D,D6" 8                 | the immediate is the low byte of $B06D
|@ cycles 000BA0 8
at_000BA2:
        .word   0xb06d                          | CMP.W $5C4E(A5),D0
        .word   0x5c4e
|@ words 000BA2 B06D 5C4E
|@ decode 000BA2 "CMP.W $5C4E(A5),D0" 12
|@ cycles 000BA2 12
|@ inside 000BA4 000BA2
|@ decode 000BA4 "ADDQ.W #6,A6" 4
|@ cycles 000BA4 4
at_000BA6:
        .word   0x6500                          | BCS.W $005A61: lower, unsigned
at_000BA8:
        .word   0x4eb9
|@ words 000BA6 6500 4EB9
|@ decode 000BA6 "BCS.W $005A61"
|@ cycles 000BA6 10 t
|@ cycles 000BA6 12 n
|@ inside 000BA8 000BA6
at_000BAA:
        .word   0xb06d                          | CMP.W 0(A5),D0
        .word   0x0000
|@ words 000BA8 4EB9 B06D 0000
|@ decode 000BA8 "JSR $B06D0000.L" 20             | return address $000BAE
|@ cycles 000BA8 20
|@ decode 000BAA "CMP.W $0(A5),D0" 12
|@ cycles 000BAA 12
at_000BAE:
        .word   0x6200                          | BHI.W: 32-bit target $000BB0 - $4A6A
at_000BB0:
        .word   0xb596
|@ words 000BAE 6200 B596
|@ decode 000BAE "BHI.W $FFC146"                  | 24 bits shown; the PC gets $FFFFC146
|@ cycles 000BAE 10 t
|@ cycles 000BAE 12 n
|@ inside 000BB0 000BAE
|@ decode 000BB0 "EOR.L D2,(A6)" 20
|@ cycles 000BB0 20
| Absolute short or PC-relative, the call is the same: 18 cycles, $005634, return address $000BB6.
at_000BB2:
        jsr     0x5634.w                        | return address $000BB6
|@ words 000BB2 4EB8 5634
|@ decode 000BB2 "JSR $5634.W" 18
|@ cycles 000BB2 18
at_000BB6:
        .word   0x6000                          | BRA.W $007AB8
at_000BB8:
        .word   0x6f00, 0x4e75
|@ words 000BB6 6000 6F00
|@ decode 000BB6 "BRA.W $007AB8" 10
|@ cycles 000BB6 10
|@ inside 000BB8 000BB6
|@ words 000BB8 6F00 4E75
|@ decode 000BB8 "BLE.W $005A2F"                  | the displacement is an RTS word
|@ cycles 000BB8 10 t
|@ cycles 000BB8 12 n
|@ path 000B9C to exit = 20 1
|@ path 000B9E t to 005A61 = 34 3
|@ path 000B9E n t to FFFFC146 = 58 5
|@ path 000B9E n n to exit = 78 6
|@ path 000BA0 t to 005A61 = 22 3               | not on any run: the ORI.B leaves C clear
|@ path 000BA0 n t to FFFFC146 = 46 5
|@ path 000BA0 n n to exit = 66 6
|@ path 000BA2 t to 005A61 = 22 2
|@ path 000BA2 n t to FFFFC146 = 46 4
|@ path 000BA2 n n to exit = 66 5
|@ path 000BA6 t to 005A61 = 10 1
|@ path 000BA6 n t to FFFFC146 = 34 3
|@ path 000BA6 n n to exit = 54 4
|@ path 000BA8 to exit = 20 1
|@ path 000BAA t to FFFFC146 = 22 2
|@ path 000BAA n to exit = 42 3
|@ path 000BAE t to FFFFC146 = 10 1
|@ path 000BAE n to exit = 30 2
|@ path 000BB0 to exit = 38 2
|@ path 000BB6 to exit = 28 2

        .section .at_000BC6,"ax"
at_000BC6:
        .word   0x4e75                          | RTS
|@ words 000BC6 4E75
|@ decode 000BC6 "RTS" 16
|@ path 000BC6 to exit = 16 1

        .section .at_000BEC,"ax"
at_000BEC:
        .word   0x4e75                          | RTS
|@ words 000BEC 4E75
|@ decode 000BEC "RTS" 16
|@ path 000BEC to exit = 16 1

| The call at the target of the branch at $000BB6, in code of another subsystem.
        .section .at_007AB8,"ax"
at_007AB8:
        jsr     0x7b60.w                        | return address $007ABC
|@ words 007AB8 4EB8 7B60
|@ decode 007AB8 "JSR $7B60.W" 18
|@ cycles 007AB8 18
