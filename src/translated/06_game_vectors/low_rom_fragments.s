| Short stretches of the low program ROM that are data, not code, but can be entered when the
| PC lands on them: each runs what its words decode to, up to the first transfer of control.
| The words are data, so they are written as words; each decode says what the 68000 makes of
| them. Entries inside an instruction carry a label between its words.

        .section .at_000766,"ax"
at_000766:
        .word   0xe048                          | LSR.W #8,D0
|@ words 000766 E048
|@ decode 000766 "LSR.W #8,D0" 22
|@ cycles 000766 22
at_000768:
        .word   0x4e75                          | RTS
|@ words 000768 4E75
|@ decode 000768 "RTS" 16
|@ path 000766 to exit = 38 2
|@ path 000768 to exit = 16 1

        .section .at_0007FC,"ax"
at_0007FC:
        .word   0x0012, 0x0038                  | ORI.B #$38,(A2)
|@ words 0007FC 0012 0038
|@ decode 0007FC "ORI.B #$38,(A2)" 16
|@ cycles 0007FC 16
at_000800:
        .word   0x4eb9                          | JSR $100002.L, return address $000806
at_000802:
        .word   0x0010, 0x0002
|@ words 000800 4EB9 0010 0002
|@ decode 000800 "JSR $100002.L" 20
|@ cycles 000800 20
|@ inside 000802 000800
|@ decode 000802 "ORI.B #$02,(A0)" 16
at_000806:
        .word   0x6b00, 0xadb0                  | BMI.W: 32-bit target $000808 - $5250
|@ words 000806 6B00 ADB0
|@ decode 000806 "BMI.W $FFB5B8"             | 24 bits shown; the PC gets $FFFFB5B8
|@ cycles 000806 10 t
|@ cycles 000806 12 n
at_00080A:
        .word   0x4ef9, 0x4eb9, 0x0438          | JMP $4EB90438.L
|@ words 00080A 4EF9 4EB9 0438
|@ decode 00080A "JMP $4EB90438.L" 12
|@ cycles 00080A 12
|@ path 0007FC to exit = 36 2
|@ path 000800 to exit = 20 1
|@ path 000802 t to FFFFB5B8 = 26 2
|@ path 000802 n to 4EB90438 = 40 3
|@ path 000806 t to FFFFB5B8 = 10 1
|@ path 000806 n to 4EB90438 = 24 2
|@ path 00080A to 4EB90438 = 12 1

        .section .at_000818,"ax"
at_000818:
        .word   0x4e75                          | RTS
|@ words 000818 4E75
|@ decode 000818 "RTS" 16
|@ path 000818 to exit = 16 1

        .section .at_00083C,"ax"
at_00083C:
        .word   0x08ec                          | BSET #7,6(A4): bit number $DF modulo 8
at_00083E:
        .word   0x4cdf, 0x0006
|@ words 00083C 08EC 4CDF 0006
|@ decode 00083C "BSET #$DF,$6(A4)" 20
|@ cycles 00083C 20
|@ inside 00083E 00083C
|@ decode 00083E "MOVEM.L (A7)+,D1-D2" 28
at_000842:
        .word   0x4e73                          | RTE
|@ words 000842 4E73
|@ decode 000842 "RTE" 20
|@ path 00083C to exit = 40 2
|@ path 00083E to exit = 48 2
|@ path 000842 to exit = 20 1
