| queue_encoded_string_bytes: the byte decoder of queue_encoded_string, taken when
| settings_selector is not 0. Bytes $00-$7F are characters, one tile wide and two tall, from the
| 2-byte entries of string_tile_table_b ($0809A0: upper tile, lower tile; high byte $07); $FF
| goes on two tile rows lower; $80-$FE end the string and come back sign-extended in D6.w.
| A line holds 32 characters. Registers and results as the word decoder's, except that D4.w
| counts n - 1 directly and only pass 2 advances the offset (4 bytes a character, one word of
| each row), so at the pass-1 head the offset counts only the open record's header.

        .section .at_001AFE,"ax"
at_001AFE:                                      | queue_encoded_string_bytes
        lea     0x0809a0.l,%a2                  | string_tile_table_b
|@ words 001AFE 45F9 0008 09A0
|@ cycles 001AFE 12
|@ chosen 001AFE 2 : LEA or MOVEA.L #imm, both 6 bytes and 12 cycles without flags
| The table address's low word taken as code: BCLR D4,-(A0), then the line head.
|@ inside 001B02 001AFE
|@ decode 001B02 "BCLR D4,-(A0)" 14
|@ cycles 001B02 14
|@ path 001B02 to 001B04 = 14 1

at_001B04:                                      | line head
        lea     -0x3e24(%a5),%a1                | transfer_queue
|@ words 001B04 43ED C1DC
|@ cycles 001B04 8
at_001B08:
        adda.w  -0x3e26(%a5),%a1                | + transfer_queue_offset
|@ words 001B08 D2ED C1DA
|@ cycles 001B08 16
at_001B0C:
        move.w  -0x3e26(%a5),%d7                | the record's offset
|@ words 001B0C 3E2D C1DA
|@ cycles 001B0C 12
at_001B10:
        move.w  %d3,(%a1)+                      | VRAM address
|@ words 001B10 32C3
|@ cycles 001B10 8
at_001B12:
        move.w  #0,(%a1)+                       | width - 1, stored for real at the line's end
|@ words 001B12 32FC 0000
|@ cycles 001B12 12
at_001B16:
        move.w  #1,(%a1)+                       | rows - 1
|@ words 001B16 32FC 0001
|@ cycles 001B16 12
at_001B1A:
        addq.w  #6,-0x3e26(%a5)                 | the header counted
|@ words 001B1A 5C6D C1DA
|@ cycles 001B1A 16
at_001B1E:
        movem.l %d1/%a0,-(%a7)                  | pass 2 starts from the same byte and limit
|@ words 001B1E 48E7 4080
|@ cycles 001B1E 24
at_001B22:
        moveq   #31,%d2                         | 32 characters a line
|@ words 001B22 741F
|@ cycles 001B22 4
at_001B24:
        move.w  #0x0700,%d0                     | palette 0, tiles $700-$7FF
|@ words 001B24 303C 0700
|@ cycles 001B24 8
at_001B28:
        moveq   #0,%d6                          | the code's high byte stays 0 below
|@ words 001B28 7C00
|@ cycles 001B28 4
|@ path 001B04 to 001B2A = 124 11               | a line start

at_001B2A:                                      | pass-1 head: upper tiles
        move.b  (%a0)+,%d6
|@ words 001B2A 1C18
|@ cycles 001B2A 8
at_001B2C:
        bmi.w   at_001B44                       | bit 7 set: the line ends
|@ words 001B2C 6B00 0016
|@ cycles 001B2C 10 t
|@ cycles 001B2C 12 n
at_001B30:
        add.w   %d6,%d6                         | 2 bytes an entry
|@ words 001B30 DC46
|@ cycles 001B30 4
at_001B32:
        move.b  0(%a2,%d6.w),%d0                | upper tile
|@ words 001B32 1032 6000
|@ cycles 001B32 14
at_001B36:
        move.w  %d0,(%a1)+                      | not counted yet
|@ words 001B36 32C0
|@ cycles 001B36 8
at_001B38:
        subq.w  #1,%d1                          | the call's limit
|@ words 001B38 5341
|@ cycles 001B38 4
at_001B3A:
        bcs.w   at_001B44
|@ words 001B3A 6500 0008
|@ cycles 001B3A 10 t
|@ cycles 001B3A 12 n
at_001B3E:
        subq.w  #1,%d2                          | the line's limit
|@ words 001B3E 5342
|@ cycles 001B3E 4
at_001B40:
        bcc.w   at_001B2A
|@ words 001B40 6400 FFE8
|@ cycles 001B40 10 t
|@ cycles 001B40 12 n
|@ path 001B2A n n t to 001B2A = 76 9         | a character, the loop running on
|@ path 001B2A t to 001B44 = 18 2               | a byte with bit 7 set
|@ path 001B2A n t to 001B44 = 60 7             | the character that uses up the limit
|@ path 001B2A n n n to 001B44 = 78 9           | the 32nd character

at_001B44:                                      | end of pass 1
        movem.l (%a7)+,%d1/%a0
|@ words 001B44 4CDF 0102
|@ cycles 001B44 28
at_001B48:
        moveq   #31,%d2
|@ words 001B48 741F
|@ cycles 001B48 4
at_001B4A:
        moveq   #-1,%d4                         | counts to n - 1
|@ words 001B4A 78FF
|@ cycles 001B4A 4
at_001B4C:
        moveq   #0,%d6
|@ words 001B4C 7C00
|@ cycles 001B4C 4
|@ path 001B44 to 001B4E = 40 4

at_001B4E:                                      | pass-2 head: lower tiles
        move.b  (%a0)+,%d6
|@ words 001B4E 1C18
|@ cycles 001B4E 8
at_001B50:
        bmi.w   at_001B70
|@ words 001B50 6B00 001E
|@ cycles 001B50 10 t
|@ cycles 001B50 12 n
at_001B54:
        add.w   %d6,%d6
|@ words 001B54 DC46
|@ cycles 001B54 4
at_001B56:
        move.b  1(%a2,%d6.w),%d0                | lower tile
|@ words 001B56 1032 6001
|@ cycles 001B56 14
| The index word taken as code: BRA.S to the odd $001B5B.
|@ inside 001B58 001B56
|@ decode 001B58 "BRA.S $001B5B" 10
|@ cycles 001B58 10
|@ path 001B58 to 001B5B = 10 1
at_001B5A:
        move.w  %d0,(%a1)+
|@ words 001B5A 32C0
|@ cycles 001B5A 8
at_001B5C:
        addq.w  #4,-0x3e26(%a5)                 | one word of each row
|@ words 001B5C 586D C1DA
|@ cycles 001B5C 16
at_001B60:
        addq.w  #1,%d4
|@ words 001B60 5244
|@ cycles 001B60 4
at_001B62:
        subq.w  #1,%d1
|@ words 001B62 5341
|@ cycles 001B62 4
at_001B64:
        bcs.w   at_001B9A                       | the limit used up
|@ words 001B64 6500 0034
|@ cycles 001B64 10 t
|@ cycles 001B64 12 n
at_001B68:
        subq.w  #1,%d2
|@ words 001B68 5342
|@ cycles 001B68 4
at_001B6A:
        bcc.w   at_001B4E
|@ words 001B6A 6400 FFE2
|@ cycles 001B6A 10 t
|@ cycles 001B6A 12 n
at_001B6E:
        moveq   #-1,%d6                         | a full line goes on like $FF
|@ words 001B6E 7CFF
|@ cycles 001B6E 4
|@ path 001B4E n n t to 001B4E = 96 11        | a character, the loop running on
|@ path 001B4E t to 001B70 = 18 2               | a byte with bit 7 set
|@ path 001B4E n t to 001B9A = 80 9             | the character that uses up the limit
|@ path 001B4E n n n to 001B6E = 98 11          | the 32nd character
|@ path 001B6E to 001B70 = 4 1

at_001B70:                                      | line end
        move.w  #-1,(%a1)                       | end of the queue, not counted
|@ words 001B70 32BC FFFF
|@ cycles 001B70 12
at_001B74:
        lea     -0x3e24(%a5),%a1
|@ words 001B74 43ED C1DC
|@ cycles 001B74 8
at_001B78:
        adda.w  %d7,%a1                         | back to the record
|@ words 001B78 D2C7
|@ cycles 001B78 8
at_001B7A:
        move.w  %d4,2(%a1)                      | width - 1 = n - 1, $FFFF for an empty line
|@ words 001B7A 3344 0002
|@ cycles 001B7A 12
at_001B7E:
        cmpi.b  #0xff,(%a0)                     | the byte after the line, looked at only
|@ words 001B7E 0C10 00FF
|@ cycles 001B7E 12
|@ path 001B70 to 001B82 = 52 5
at_001B82:
        blt.w   at_001B94                       | an end byte follows: it is the result
|@ words 001B82 6D00 0010
|@ cycles 001B82 10 t
|@ cycles 001B82 12 n
| The displacement and the ADDQ taken as code: ORI.B #$43,(A0), then the D6 test.
|@ inside 001B84 001B82
|@ decode 001B84 "ORI.B #$43,(A0)" 16
|@ cycles 001B84 16
|@ path 001B84 to 001B88 = 16 1
at_001B86:
        addq.w  #2,%d3                          | two tile rows lower
|@ words 001B86 5443
|@ cycles 001B86 4
at_001B88:
        cmpi.b  #0xff,%d6                       | ended by $FF, or full?
|@ words 001B88 0C06 00FF
|@ cycles 001B88 8
|@ path 001B82 n to 001B8C = 24 3
at_001B8C:
        beq.w   at_001B04                       | the next line
|@ words 001B8C 6700 FF76
|@ cycles 001B8C 10 t
|@ cycles 001B8C 12 n
at_001B90:
        ext.w   %d6                             | the line's end byte as the result
|@ words 001B90 4886
|@ cycles 001B90 4
at_001B92:
        rts
|@ words 001B92 4E75
|@ cycles 001B92 16
|@ path 001B8C t to 001B04 = 10 1
|@ path 001B8C n to exit = 32 3
|@ path 001B92 to exit = 16 1
at_001B94:
        move.b  (%a0)+,%d6                      | the following end byte, consumed
|@ words 001B94 1C18
|@ cycles 001B94 8
at_001B96:
        ext.w   %d6
|@ words 001B96 4886
|@ cycles 001B96 4
at_001B98:
        rts
|@ words 001B98 4E75
|@ cycles 001B98 16
|@ path 001B82 t to exit = 38 4

at_001B9A:                                      | the limit used up: the line ends here
        move.w  #-1,(%a1)
|@ words 001B9A 32BC FFFF
|@ cycles 001B9A 12
at_001B9E:
        lea     -0x3e24(%a5),%a1
|@ words 001B9E 43ED C1DC
|@ cycles 001B9E 8
at_001BA2:
        adda.w  %d7,%a1
|@ words 001BA2 D2C7
|@ cycles 001BA2 8
at_001BA4:
        move.w  %d4,2(%a1)
|@ words 001BA4 3344 0002
|@ cycles 001BA4 12
| The displacement and the MOVEQ taken as code: ORI.B #$00,D2, then the RTS.
|@ inside 001BA6 001BA4
|@ decode 001BA6 "ORI.B #$00,D2" 8
|@ cycles 001BA6 8
at_001BA8:
        moveq   #0,%d6                          | result 0: the limit ran out
|@ words 001BA8 7C00
|@ cycles 001BA8 4
at_001BAA:
        rts
|@ words 001BAA 4E75
|@ cycles 001BAA 16
|@ path 001B9A to exit = 60 6

| Whole calls from queue_encoded_string on one line of n characters ended by an end byte that is
| followed by a character byte: 342 + 172 x n cycles and 33 + 20 x n instructions, RTS included
| (n = 0, 1, 2).
|@ path 001A2C t t t n n to exit = 342 33
|@ path 001A2C t n n t t n n t t n n to exit = 514 53
|@ path 001A2C t n n t n n t t n n t n n t t n n to exit = 686 73
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 001B80 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001B8A 1 ignored : the unused high byte of the byte immediate word
