| queue_text_block: appends one record to the video-RAM transfer queue, a rectangle of ready-made
| tile words copied unchanged from a table at A0.
| In: D3.w VRAM address, D1.w width - 1, D2.w rows - 1, A0 the words (width x rows, even address,
| no terminator), A5 = $108000. Out: A0 past the words, A1 at the terminating $FFFF, D1.w and
| D2.w $FFFF, D0 and D3 kept. Same bookkeeping as queue_text: the offset counts the header and
| every word as it is stored, so a budget exit at either loop head leaves the queue consistent.

        .section .at_0016B6,"ax"
at_0016B6:                                      | queue_text_block
        lea     -0x3e24(%a5),%a1                | transfer_queue
|@ words 0016B6 43ED C1DC
|@ cycles 0016B6 8
at_0016BA:
        adda.w  -0x3e26(%a5),%a1                | + transfer_queue_offset: where the record goes
|@ words 0016BA D2ED C1DA
|@ cycles 0016BA 16
at_0016BE:
        addq.w  #6,-0x3e26(%a5)                 | the header's three words
|@ words 0016BE 5C6D C1DA
|@ cycles 0016BE 16
at_0016C2:
        move.w  %d3,(%a1)+                      | VRAM address
|@ words 0016C2 32C3
|@ cycles 0016C2 8
at_0016C4:
        move.w  %d1,(%a1)+                      | width - 1
|@ words 0016C4 32C1
|@ cycles 0016C4 8
at_0016C6:
        move.w  %d1,-0x293e(%a5)                | transfer_width_save: D1 counts the row below
|@ words 0016C6 3B41 D6C2
|@ cycles 0016C6 12
at_0016CA:
        move.w  %d2,(%a1)+                      | rows - 1
|@ words 0016CA 32C2
|@ cycles 0016CA 8
at_0016CC:                                      | row loop head
        move.w  -0x293e(%a5),%d1                | transfer_width_save
|@ words 0016CC 322D D6C2
|@ cycles 0016CC 12
at_0016D0:                                      | word loop head
        move.w  (%a0)+,(%a1)+                   | the tile word as it goes into video RAM
|@ words 0016D0 32D8
|@ cycles 0016D0 12
at_0016D2:
        addq.w  #2,-0x3e26(%a5)                 | counted at once: the offset never lags the data
|@ words 0016D2 546D C1DA
|@ cycles 0016D2 16
| The ADDQ's displacement, entered on its own, is a multiply that runs on into the DBRA.
|@ inside 0016D4 0016D2
|@ decode 0016D4 "MULS (A2)+,D0" 42
at_0016D6:
        dbf     %d1,at_0016D0
|@ words 0016D6 51C9 FFF8
|@ cycles 0016D6 10 t
|@ cycles 0016D6 14 x
at_0016DA:
        dbf     %d2,at_0016CC
|@ words 0016DA 51CA FFF0
|@ cycles 0016DA 10 t
|@ cycles 0016DA 14 x
at_0016DE:
        move.w  #-1,(%a1)                       | terminator, not counted: the next record's header goes here
|@ words 0016DE 32BC FFFF
|@ cycles 0016DE 12
at_0016E2:
        rts
|@ words 0016E2 4E75
|@ cycles 0016E2 16

| A whole call is 108 + rows x (38 x width + 26) cycles and 9 + rows x (3 x width + 2)
| instructions: one word; two words in one row; one word in each of two rows.
|@ path 0016B6 x x to exit = 172 14
|@ path 0016B6 t x x to exit = 210 17
|@ path 0016B6 x t x x to exit = 236 19
| One word and one row, from the resume entries.
|@ path 0016BE x x to exit = 148 12
|@ path 0016CC x x to exit = 96 7
|@ path 0016D0 x x to exit = 84 6
|@ path 0016D4 x x to exit = 98 5
|@ path 0016D6 x x to exit = 56 4
|@ path 0016E2 to exit = 16 1
| One pass of each loop, back to its head; from the multiply, back to the word loop.
|@ path 0016D0 t to 0016D0 = 38 3
|@ path 0016CC x t to 0016CC = 64 5
|@ path 0016D4 t to 0016D0 = 52 2
