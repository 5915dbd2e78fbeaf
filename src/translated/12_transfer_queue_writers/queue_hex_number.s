| queue_hex_number: appends one record to the video-RAM transfer queue, a row of D1 + 1 digit
| tiles for the low nibbles of D7, written right to left through the 16-byte table behind the
| RTS, each with the attribute in D0's high byte. The terminator goes in first, and the offset
| word counts each digit as it is stored, so a budget exit at the loop head leaves the queue
| consistent. In front of it lie the closing MOVEM and RTS of font writer C, whose words the
| entries inside them decode differently.

        .section .at_001876,"ax"
at_001876:
        movem.l (%a7)+,%d7/%a2                  | font writer C: restore and return
|@ words 001876 4CDF 0480
|@ cycles 001876 28
|@ inside 001878 001876
|@ decode 001878 "SUBI.L #$4E7543ED,D0" 16
at_00187A:
        rts
|@ words 00187A 4E75
|@ cycles 00187A 16
|@ path 001876 to exit = 44 2
|@ path 00187A to exit = 16 1

at_00187C:                                      | queue_hex_number
        lea     -0x3e24(%a5),%a1                | transfer_queue
|@ words 00187C 43ED C1DC
|@ cycles 00187C 8
|@ inside 00187E 00187C
|@ decode 00187E "MULS (A4)+,D0" 42
at_001880:
        adda.w  -0x3e26(%a5),%a1                | + transfer_queue_offset
|@ words 001880 D2ED C1DA
|@ cycles 001880 16
|@ inside 001882 001880
|@ decode 001882 "MULS (A2)+,D0" 42
at_001884:
        addq.w  #6,-0x3e26(%a5)                 | the header's three words
|@ words 001884 5C6D C1DA
|@ cycles 001884 16
|@ inside 001886 001884
|@ decode 001886 "MULS (A2)+,D0" 42
at_001888:
        move.w  %d3,(%a1)+                      | VRAM address of the leftmost tile
|@ words 001888 32C3
|@ cycles 001888 8
at_00188A:
        move.w  %d1,(%a1)+                      | digits - 1
|@ words 00188A 32C1
|@ cycles 00188A 8
at_00188C:
        move.w  #0,(%a1)+                       | one row
|@ words 00188C 32FC 0000
|@ cycles 00188C 12
at_001890:
        move.w  %d1,%d2
|@ words 001890 3401
|@ cycles 001890 4
at_001892:
        add.w   %d2,%d2
|@ words 001892 D442
|@ cycles 001892 4
at_001894:
        addq.w  #2,%d2
|@ words 001894 5442
|@ cycles 001894 4
at_001896:
        adda.w  %d2,%a1                         | just past the last tile word
|@ words 001896 D2C2
|@ cycles 001896 8
at_001898:
        move.w  #0xffff,(%a1)                   | the terminator, first
|@ words 001898 32BC FFFF
|@ cycles 001898 12
at_00189C:                                      | loop head, one digit a pass
        move.w  %d7,%d2
|@ words 00189C 3407
|@ cycles 00189C 4
at_00189E:
        lsr.l   #4,%d7
|@ words 00189E E88F
|@ cycles 00189E 16
at_0018A0:
        andi.w  #0x000f,%d2                     | the nibble
|@ words 0018A0 0242 000F
|@ cycles 0018A0 8
at_0018A4:
        move.b  (at_0018B4-.-2,%pc,%d2.w),%d0   | hex_digit_tiles
|@ words 0018A4 103B 200E
|@ cycles 0018A4 14
|@ inside 0018A6 0018A4
|@ decode 0018A6 "MOVE.L A6,D0" 4
at_0018A8:
        move.w  %d0,-(%a1)                      | right to left
|@ words 0018A8 3300
|@ cycles 0018A8 8
at_0018AA:
        addq.w  #2,-0x3e26(%a5)                 | counted at once: exact at every budget exit
|@ words 0018AA 546D C1DA
|@ cycles 0018AA 16
at_0018AE:
        dbf     %d1,at_00189C
|@ words 0018AE 51C9 FFEC
|@ cycles 0018AE 10 t
|@ cycles 0018AE 14 x
at_0018B2:
        rts
|@ words 0018B2 4E75
|@ cycles 0018B2 16
at_0018B4:                                      | hex_digit_tiles: 16 bytes that come with the ROM

| Whole calls: 100 cycles to the loop, 66 a digit and 10 a taken DBRA, 30 to return.
|@ path 00187C x to exit = 196 19
|@ path 00187C t x to exit = 272 26
|@ path 00187C t t t x to exit = 424 40
|@ path 00189C x to exit = 96 8
|@ path 00189C t to 00189C = 76 7
| The entries that start elsewhere, each to its first digit's return.
|@ path 001878 x to exit = 246 20
|@ path 001880 x to exit = 188 18
|@ path 001882 x to exit = 214 18
|@ path 001886 x to exit = 198 17
|@ path 00188C x to exit = 140 14
|@ path 001892 x to exit = 124 12
|@ path 001896 x to exit = 116 10
|@ path 001898 x to exit = 108 9
|@ path 0018A6 x to exit = 58 5
