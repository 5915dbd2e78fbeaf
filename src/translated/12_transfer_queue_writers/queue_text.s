| queue_text: appends one record to the video-RAM transfer queue, a rectangle of text-layer tile
| words built from an attribute (D0's high byte) and the bytes of a string at A0.
| In: D3.w VRAM address, D1.w width - 1, D2.w rows - 1, A0 the string (width x rows bytes, no
| terminator), A5 = $108000. Out: A0 past the string, A1 at the terminating $FFFF, D1.w and D2.w
| $FFFF, D0's low byte the last character; the offset counts the header and every data word as
| it is stored, so a budget exit at either loop head leaves the queue consistent.

        .section .at_001686,"ax"
at_001686:                                      | queue_text
        lea     -0x3e24(%a5),%a1                | transfer_queue
|@ words 001686 43ED C1DC
|@ cycles 001686 8
at_00168A:
        adda.w  -0x3e26(%a5),%a1                | + transfer_queue_offset: where the record goes
|@ words 00168A D2ED C1DA
|@ cycles 00168A 16
at_00168E:
        addq.w  #6,-0x3e26(%a5)                 | the header's three words
|@ words 00168E 5C6D C1DA
|@ cycles 00168E 16
at_001692:
        move.w  %d3,(%a1)+                      | VRAM address
|@ words 001692 32C3
|@ cycles 001692 8
at_001694:
        move.w  %d1,(%a1)+                      | width - 1
|@ words 001694 32C1
|@ cycles 001694 8
at_001696:
        move.w  %d1,-0x293e(%a5)                | transfer_width_save: D1 counts the row below
|@ words 001696 3B41 D6C2
|@ cycles 001696 12
at_00169A:
        move.w  %d2,(%a1)+                      | rows - 1
|@ words 00169A 32C2
|@ cycles 00169A 8
at_00169C:                                      | row loop head
        move.w  -0x293e(%a5),%d1                | transfer_width_save
|@ words 00169C 322D D6C2
|@ cycles 00169C 12
at_0016A0:                                      | character loop head
        move.b  (%a0)+,%d0                      | attribute:character
|@ words 0016A0 1018
|@ cycles 0016A0 8
at_0016A2:
        move.w  %d0,(%a1)+
|@ words 0016A2 32C0
|@ cycles 0016A2 8
at_0016A4:
        addq.w  #2,-0x3e26(%a5)                 | counted at once: the offset never lags the data
|@ words 0016A4 546D C1DA
|@ cycles 0016A4 16
at_0016A8:
        dbf     %d1,at_0016A0
|@ words 0016A8 51C9 FFF6
|@ cycles 0016A8 10 t
|@ cycles 0016A8 14 x
at_0016AC:
        dbf     %d2,at_00169C
|@ words 0016AC 51CA FFEE
|@ cycles 0016AC 10 t
|@ cycles 0016AC 14 x
at_0016B0:
        move.w  #-1,(%a1)                       | terminator, not counted: the next record's header goes here
|@ words 0016B0 32BC FFFF
|@ cycles 0016B0 12
at_0016B4:
        rts
|@ words 0016B4 4E75
|@ cycles 0016B4 16

| A whole call is 108 + rows x (42 x width + 26) cycles and 9 + rows x (4 x width + 2)
| instructions: one character; two characters in one row; one character in each of two rows.
|@ path 001686 x x to exit = 176 15
|@ path 001686 t x x to exit = 218 19
|@ path 001686 x t x x to exit = 244 21
| One character and one row, from the resume entries.
|@ path 00169A x x to exit = 108 9
|@ path 00169C x x to exit = 100 8
|@ path 0016A0 x x to exit = 88 7
| One pass of each loop, back to its head.
|@ path 0016A0 t to 0016A0 = 42 4
|@ path 00169C x t to 00169C = 68 6
