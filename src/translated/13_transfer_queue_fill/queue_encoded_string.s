| queue_encoded_string: puts a string of character codes on the text layer in characters two
| tiles tall, one transfer-queue record per line. settings_selector ($10E04F) picks the decoder:
| 0 the word decoder below (16-bit codes, 2 x 2 tiles from string_tile_table_a, 16 a line),
| anything else the byte decoder at $001AFE (queue_encoded_string_bytes.s).
| In: A0 the string, D1.w characters allowed - 1 (over all lines), D3.w VRAM address of the
| first line's upper-left tile, A5 = $108000. Out: D6.w 0 (count used up) or the code that ended
| the call, A0 past the last code consumed, D3.w the last line's address (+ 2 after a line that
| ended without a following end code), A1 at the last record's first word.
| Per line: header with width - 1 = 0, pass 1 stores the upper tiles, pass 2 (same codes, D1 and
| A0 restored from the stack) the lower ones, then $FFFF (not counted) and the real width - 1.

        .section .at_001A2C,"ax"
at_001A2C:                                      | queue_encoded_string
        move.b  0x604f(%a5),%d0                 | settings_selector
|@ words 001A2C 102D 604F
|@ cycles 001A2C 12
| The displacement word taken as code: BRA.S to the odd $001A7F.
|@ inside 001A2E 001A2C
|@ decode 001A2E "BRA.S $001A7F" 10
|@ cycles 001A2E 10
|@ path 001A2E to 001A7F = 10 1
at_001A30:
        bne.w   0x1afe                          | the byte decoder, queue_encoded_string_bytes
|@ words 001A30 6600 00CC
|@ cycles 001A30 10 t
|@ cycles 001A30 12 n
at_001A34:                                      | queue_encoded_string_words
        lea     0x080040.l,%a2                  | string_tile_table_a
|@ words 001A34 45F9 0008 0040
|@ cycles 001A34 12
|@ chosen 001A34 2 : LEA or MOVEA.L #imm, both 6 bytes and 12 cycles without flags

at_001A3A:                                      | line head
        lea     -0x3e24(%a5),%a1                | transfer_queue
|@ words 001A3A 43ED C1DC
|@ cycles 001A3A 8
at_001A3E:
        adda.w  -0x3e26(%a5),%a1                | + transfer_queue_offset: the end of the queue
|@ words 001A3E D2ED C1DA
|@ cycles 001A3E 16
| The ADDA's displacement taken as code: MULS.W (A2)+,D0, then on at $001A42.
|@ inside 001A40 001A3E
|@ decode 001A40 "MULS (A2)+,D0" 42
|@ cycles 001A40 42
|@ path 001A40 to 001A42 = 42 1
at_001A42:
        move.w  -0x3e26(%a5),%d7                | the record's offset
|@ words 001A42 3E2D C1DA
|@ cycles 001A42 12
at_001A46:
        move.w  %d3,(%a1)+                      | VRAM address
|@ words 001A46 32C3
|@ cycles 001A46 8
at_001A48:
        move.w  #0,(%a1)+                       | width - 1, stored for real at the line's end
|@ words 001A48 32FC 0000
|@ cycles 001A48 12
at_001A4C:
        move.w  #1,(%a1)+                       | rows - 1: two tile rows
|@ words 001A4C 32FC 0001
|@ cycles 001A4C 12
at_001A50:
        addq.w  #6,-0x3e26(%a5)                 | the header counted only now
|@ words 001A50 5C6D C1DA
|@ cycles 001A50 16
at_001A54:
        moveq   #15,%d2                         | 16 characters a line
|@ words 001A54 740F
|@ cycles 001A54 4
at_001A56:
        movem.l %d1/%a0,-(%a7)                  | pass 2 reads the same codes, counts the same limit
|@ words 001A56 48E7 4080
|@ cycles 001A56 24
| The register mask taken as code: NEGX.L D0, then the pass-1 head.
|@ inside 001A58 001A56
|@ decode 001A58 "NEGX.L D0" 6
|@ cycles 001A58 6
|@ path 001A58 to 001A5A = 6 1
|@ path 001A3A to 001A5A = 112 9                | a line start

at_001A5A:                                      | pass-1 head: upper tiles
        move.w  (%a0)+,%d6
|@ words 001A5A 3C18
|@ cycles 001A5A 8
at_001A5C:
        bmi.w   at_001A88                       | top bit set: the line ends
|@ words 001A5C 6B00 002A
|@ cycles 001A5C 10 t
|@ cycles 001A5C 12 n
at_001A60:
        mulu.w  #5,%d6                          | 5 bytes an entry, indexed by the low word
|@ words 001A60 CCFC 0005
|@ cycles 001A60 42
at_001A64:
        moveq   #0,%d0
|@ words 001A64 7000
|@ cycles 001A64 4
at_001A66:
        move.b  0(%a2,%d6.w),%d0                | entry byte 0: the high byte of all four tiles
|@ words 001A66 1032 6000
|@ cycles 001A66 14
at_001A6A:
        lsl.w   #8,%d0
|@ words 001A6A E148
|@ cycles 001A6A 22
at_001A6C:
        move.b  1(%a2,%d6.w),%d0                | upper-left
|@ words 001A6C 1032 6001
|@ cycles 001A6C 14
at_001A70:
        move.w  %d0,(%a1)+
|@ words 001A70 32C0
|@ cycles 001A70 8
at_001A72:
        move.b  2(%a2,%d6.w),%d0                | upper-right
|@ words 001A72 1032 6002
|@ cycles 001A72 14
| The index word taken as code: BRA.S to the offset update at $001A78.
|@ inside 001A74 001A72
|@ decode 001A74 "BRA.S $001A78" 10
|@ cycles 001A74 10
|@ path 001A74 to 001A78 = 10 1
at_001A76:
        move.w  %d0,(%a1)+
|@ words 001A76 32C0
|@ cycles 001A76 8
at_001A78:
        addq.w  #4,-0x3e26(%a5)                 | both words of the character counted
|@ words 001A78 586D C1DA
|@ cycles 001A78 16
| The displacement taken as code: MULS.W (A2)+,D0, then the count.
|@ inside 001A7A 001A78
|@ decode 001A7A "MULS (A2)+,D0" 42
|@ cycles 001A7A 42
|@ path 001A7A to 001A7C = 42 1
at_001A7C:
        subq.w  #1,%d1                          | the call's limit
|@ words 001A7C 5341
|@ cycles 001A7C 4
at_001A7E:
        bcs.w   at_001A88
|@ words 001A7E 6500 0008
|@ cycles 001A7E 10 t
|@ cycles 001A7E 12 n
at_001A82:
        subq.w  #1,%d2                          | the line's limit
|@ words 001A82 5342
|@ cycles 001A82 4
at_001A84:
        bcc.w   at_001A5A
|@ words 001A84 6400 FFD4
|@ cycles 001A84 10 t
|@ cycles 001A84 12 n
|@ path 001A5A n n t to 001A5A = 192 15       | a character, the loop running on
|@ path 001A5A t to 001A88 = 18 2               | an end or new-line code
|@ path 001A5A n t to 001A88 = 176 13           | the character that uses up the count
|@ path 001A5A n n n to 001A88 = 194 15         | the 16th character

at_001A88:                                      | end of pass 1
        moveq   #15,%d2
|@ words 001A88 740F
|@ cycles 001A88 4
at_001A8A:
        moveq   #0,%d4                          | the width, counted in pass 2
|@ words 001A8A 7800
|@ cycles 001A8A 4
at_001A8C:
        movem.l (%a7)+,%d1/%a0                  | back to the line's first code
|@ words 001A8C 4CDF 0102
|@ cycles 001A8C 28
|@ path 001A88 to 001A90 = 36 3

at_001A90:                                      | pass-2 head: lower tiles
        move.w  (%a0)+,%d6
|@ words 001A90 3C18
|@ cycles 001A90 8
at_001A92:
        bmi.w   at_001AC2
|@ words 001A92 6B00 002E
|@ cycles 001A92 10 t
|@ cycles 001A92 12 n
| The displacement and the MULU's opcode taken as code: ORI.B #$FC,5(A6), then $001A9A.
|@ inside 001A94 001A92
|@ decode 001A94 "ORI.B #$FC,$5(A6)" 20
|@ cycles 001A94 20
|@ path 001A94 to 001A9A = 20 1
at_001A96:
        mulu.w  #5,%d6
|@ words 001A96 CCFC 0005
|@ cycles 001A96 42
| The MULU's immediate and the MOVEQ taken as code: ORI.B #$00,D5, then $001A9C.
|@ inside 001A98 001A96
|@ decode 001A98 "ORI.B #$00,D5" 8
|@ cycles 001A98 8
|@ path 001A98 to 001A9C = 8 1
at_001A9A:
        moveq   #0,%d0
|@ words 001A9A 7000
|@ cycles 001A9A 4
at_001A9C:
        move.b  0(%a2,%d6.w),%d0
|@ words 001A9C 1032 6000
|@ cycles 001A9C 14
| The index word taken as code: BRA.W out of the routine, to $FFFBE8.
|@ inside 001A9E 001A9C
|@ decode 001A9E "BRA.W $FFFBE8" 10
|@ cycles 001A9E 10
at_001AA0:
        lsl.w   #8,%d0
|@ words 001AA0 E148
|@ cycles 001AA0 22
at_001AA2:
        move.b  3(%a2,%d6.w),%d0                | lower-left
|@ words 001AA2 1032 6003
|@ cycles 001AA2 14
at_001AA6:
        move.w  %d0,(%a1)+
|@ words 001AA6 32C0
|@ cycles 001AA6 8
at_001AA8:
        move.b  4(%a2,%d6.w),%d0                | lower-right
|@ words 001AA8 1032 6004
|@ cycles 001AA8 14
| The index word taken as code: BRA.S to $001AB0, whose word ($C1DA) is MULS.W (A2)+,D0.
|@ inside 001AAA 001AA8
|@ decode 001AAA "BRA.S $001AB0" 10
|@ cycles 001AAA 10
|@ inside 001AB0 001AAE
|@ decode 001AB0 "MULS (A2)+,D0" 42
|@ cycles 001AB0 42
|@ path 001AAA to 001AB2 = 52 2
at_001AAC:
        move.w  %d0,(%a1)+
|@ words 001AAC 32C0
|@ cycles 001AAC 8
at_001AAE:
        addq.w  #4,-0x3e26(%a5)
|@ words 001AAE 586D C1DA
|@ cycles 001AAE 16
at_001AB2:
        addq.w  #2,%d4
|@ words 001AB2 5444
|@ cycles 001AB2 4
at_001AB4:
        subq.w  #1,%d1
|@ words 001AB4 5341
|@ cycles 001AB4 4
at_001AB6:
        bcs.w   at_001AEA                       | the count used up
|@ words 001AB6 6500 0032
|@ cycles 001AB6 10 t
|@ cycles 001AB6 12 n
at_001ABA:
        subq.w  #1,%d2
|@ words 001ABA 5342
|@ cycles 001ABA 4
at_001ABC:
        bcc.w   at_001A90
|@ words 001ABC 6400 FFD2
|@ cycles 001ABC 10 t
|@ cycles 001ABC 12 n
at_001AC0:
        moveq   #-1,%d6                         | a full line goes on like a new-line code
|@ words 001AC0 7CFF
|@ cycles 001AC0 4
|@ path 001A90 n n t to 001A90 = 196 16       | a character, the loop running on
|@ path 001A90 t to 001AC2 = 18 2               | an end or new-line code
|@ path 001A90 n t to 001AEA = 180 14           | the character that uses up the count
|@ path 001A90 n n n to 001AC2 = 202 17         | the 16th character, D6 := -1 included

at_001AC2:                                      | line end
        move.w  #-1,(%a1)                       | end of the queue, not counted
|@ words 001AC2 32BC FFFF
|@ cycles 001AC2 12
at_001AC6:
        lea     -0x3e24(%a5),%a1
|@ words 001AC6 43ED C1DC
|@ cycles 001AC6 8
at_001ACA:
        adda.w  %d7,%a1                         | back to the record
|@ words 001ACA D2C7
|@ cycles 001ACA 8
at_001ACC:
        subq.w  #1,%d4
|@ words 001ACC 5344
|@ cycles 001ACC 4
at_001ACE:
        move.w  %d4,2(%a1)                      | width - 1 = 2n - 1, $FFFF for an empty line
|@ words 001ACE 3344 0002
|@ cycles 001ACE 12
at_001AD2:
        cmpi.w  #-1,(%a0)                       | the code after the line, looked at only
|@ words 001AD2 0C50 FFFF
|@ cycles 001AD2 12
|@ path 001AC2 to 001AD6 = 56 6
at_001AD6:
        blt.w   at_001AE6                       | an end code follows: it is the result
|@ words 001AD6 6D00 000E
|@ cycles 001AD6 10 t
|@ cycles 001AD6 12 n
at_001ADA:
        addq.w  #2,%d3                          | two tile rows lower
|@ words 001ADA 5443
|@ cycles 001ADA 4
at_001ADC:
        cmpi.w  #-1,%d6                         | ended by the new-line code, or full?
|@ words 001ADC 0C46 FFFF
|@ cycles 001ADC 8
at_001AE0:
        beq.w   at_001A3A                       | the next line
|@ words 001AE0 6700 FF58
|@ cycles 001AE0 10 t
|@ cycles 001AE0 12 n
at_001AE4:
        rts
|@ words 001AE4 4E75
|@ cycles 001AE4 16
at_001AE6:
        move.w  (%a0)+,%d6
|@ words 001AE6 3C18
|@ cycles 001AE6 8
at_001AE8:
        rts
|@ words 001AE8 4E75
|@ cycles 001AE8 16
|@ path 001AD6 t to exit = 34 3                 | the following end code handed back
|@ path 001AD6 n to 001AE0 = 24 3
|@ path 001AE0 t to 001A3A = 10 1
|@ path 001AE0 n to exit = 28 2

at_001AEA:                                      | the count used up: the line ends here
        move.w  #-1,(%a1)
|@ words 001AEA 32BC FFFF
|@ cycles 001AEA 12
at_001AEE:
        lea     -0x3e24(%a5),%a1
|@ words 001AEE 43ED C1DC
|@ cycles 001AEE 8
at_001AF2:
        adda.w  %d7,%a1
|@ words 001AF2 D2C7
|@ cycles 001AF2 8
at_001AF4:
        subq.w  #1,%d4
|@ words 001AF4 5344
|@ cycles 001AF4 4
at_001AF6:
        move.w  %d4,2(%a1)
|@ words 001AF6 3344 0002
|@ cycles 001AF6 12
| The displacement and the MOVEQ taken as code: ORI.B #$00,D2, then the RTS.
|@ inside 001AF8 001AF6
|@ decode 001AF8 "ORI.B #$00,D2" 8
|@ cycles 001AF8 8
|@ path 001AF8 to exit = 24 2
at_001AFA:
        moveq   #0,%d6                          | result 0: the count ran out
|@ words 001AFA 7C00
|@ cycles 001AFA 4
at_001AFC:
        rts
|@ words 001AFC 4E75
|@ cycles 001AFC 16
|@ path 001AEA to exit = 64 7

| Whole calls on one line of n characters ended by an end code that is followed by a code not
| below -1: 328 + 388 x n cycles and 30 + 31 x n instructions, RTS included (n = 0, 1, 2).
|@ path 001A2C n t t n n to exit = 328 30
|@ path 001A2C n n n t t n n t t n n to exit = 716 61
|@ path 001A2C n n n t n n t t n n t n n t t n n to exit = 1104 92
|@ path 001A2C t to 001AFE = 22 2               | up to the byte decoder
|@ path 001A2C n to 001A3A = 36 3               | the word decoder's set-up
