| queue_fill_blank and queue_fill: one record of the transfer queue whose data words are all the
| tile word in D0 ($0320, the blank tile, for queue_fill_blank), a rectangle of the text layer.
| The offset word counts each data word as it is stored, and the terminator goes in last.

        .section .at_001A00,"ax"
at_001A00:                                      | queue_fill_blank
        move.w  #0x0320,%d0
|@ words 001A00 303C 0320
|@ cycles 001A00 8
|@ inside 001A02 001A00
|@ decode 001A02 "BTST D1,-(A0)" 10
at_001A04:                                      | queue_fill
        lea     -0x3e24(%a5),%a1                | transfer_queue
|@ words 001A04 43ED C1DC
|@ cycles 001A04 8
at_001A08:
        adda.w  -0x3e26(%a5),%a1                | + transfer_queue_offset
|@ words 001A08 D2ED C1DA
|@ cycles 001A08 16
at_001A0C:
        addq.w  #6,-0x3e26(%a5)                 | the header
|@ words 001A0C 5C6D C1DA
|@ cycles 001A0C 16
at_001A10:
        move.w  %d3,(%a1)+                      | VRAM address
|@ words 001A10 32C3
|@ cycles 001A10 8
at_001A12:
        move.w  %d1,(%a1)+                      | width - 1
|@ words 001A12 32C1
|@ cycles 001A12 8
at_001A14:
        move.w  %d2,(%a1)+                      | rows - 1
|@ words 001A14 32C2
|@ cycles 001A14 8
at_001A16:                                      | row loop head
        move.w  %d1,%d4
|@ words 001A16 3801
|@ cycles 001A16 4
at_001A18:                                      | word loop head
        move.w  %d0,(%a1)+
|@ words 001A18 32C0
|@ cycles 001A18 8
at_001A1A:
        addq.w  #2,-0x3e26(%a5)                 | counted at once
|@ words 001A1A 546D C1DA
|@ cycles 001A1A 16
|@ inside 001A1C 001A1A
|@ decode 001A1C "MULS (A2)+,D0" 42
at_001A1E:
        dbf     %d4,at_001A18
|@ words 001A1E 51CC FFF8
|@ cycles 001A1E 10 t
|@ cycles 001A1E 14 x
at_001A22:
        dbf     %d2,at_001A16
|@ words 001A22 51CA FFF2
|@ cycles 001A22 10 t
|@ cycles 001A22 14 x
at_001A26:
        move.w  #-1,(%a1)                       | the terminator, not counted
|@ words 001A26 32BC FFFF
|@ cycles 001A26 12
at_001A2A:
        rts
|@ words 001A2A 4E75
|@ cycles 001A2A 16

| Whole fills: 104 + H x (34 x W + 18) cycles and 9 + H x (3 x W + 2) instructions from $001A00.
|@ path 001A00 x x to exit = 156 14
|@ path 001A02 x x to exit = 158 14
|@ path 001A04 x x to exit = 148 13
|@ path 001A00 t x t t x x to exit = 276 25
|@ path 001A18 t to 001A18 = 34 3
|@ path 001A16 x t to 001A16 = 52 5
|@ path 001A26 to exit = 28 2
|@ path 001A1C x x to exit = 98 5
