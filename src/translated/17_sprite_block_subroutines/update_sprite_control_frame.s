| update_sprite_control_frame: once a frame, from the main loop. Nothing happens while the
| display-slot byte and the display-list byte are both zero. Otherwise it counts 21 sprites for
| each display slot marked in bits 0-4 of display_slot_mask_latched into sprite_control_word,
| points A6 at the video registers for the handlers, clears sprite_slot_offset and
| sprite_table_index, and calls the handler of every raster record in list order: from
| raster_handler_table ($00368C), or with sprite_pass_enable set from the copy of the walk at
| $0054A4 and its table raster_handler_table_2 ($0054D2).
|
| Entries inside instructions rejoin the code:
|   $00362C  ADDA.L $7215(A0),A0 from the CLR.W's offset and the MOVEQ #$15, on at $003630
|   $003634  ADDA.L -(A3),A0 from the MOVE.B's offset, on at $003636
|   $00363C  ORI.B #$00,D4; ORI.B #$6D,D6; ADDA.L -$2FC0(A0),A0, on at the DBF $003648
|   $00366C  ORI.B #$ED,(A6)+; ADDA.W (A4),A3, on at $003672

        .section .at_00361C,"ax"
at_00361C:                                      | update_sprite_control_frame
        move.b  -0x2e1d(%a5),%d0                | display_slot_mask_latched
at_003620:
        or.b    -0x2e1b(%a5),%d0                | display_list_enable
at_003624:
        bne.s   at_00362A
at_003626:
        rts
at_003628:
        nop
|@ chosen 003628 2 : NOP, a two-byte four-cycle instruction that nothing branches to and that changes no register or memory
at_00362A:
        clr.w   -0x2e18(%a5)                    | sprite_control_word
at_00362E:
        moveq   #0x15,%d1                       | 21 sprites a slot
at_003630:
        moveq   #4,%d2                          | five slot bits
at_003632:
        move.b  -0x2e1d(%a5),%d0                | display_slot_mask_latched
at_003636:
        beq.w   at_00364C                       | no slot marked
|@ words 00361C 102D D1E3 802D D1E5 6604 4E75 4E71 426D D1E8 7215 7404 102D D1E3 6700 0014
|@ cycles 00361C 12
|@ cycles 003620 12
|@ cycles 003624 8 n
|@ cycles 003624 10 t
|@ cycles 003626 16
|@ cycles 003628 4
|@ cycles 00362A 16
|@ cycles 00362E 4
|@ cycles 003630 4
|@ cycles 003632 12
|@ cycles 003636 10 t
|@ cycles 003636 12 n
|@ path 00361C n to exit = 48 4                 | both bytes zero
|@ path 00361C t to 003636 = 70 7
|@ inside 00362C 00362A
|@ decode 00362C "ADDA.L $7215(A0),A0" 18
|@ inside 003634 003632
|@ decode 003634 "ADDA.L -(A3),A0" 16

| Slot loop: bit 4 of the byte first, one bit a pass, the word of D0 shifted up each time.
at_00363A:                                      | slot loop head
        btst    #4,%d0
at_00363E:
        beq.w   at_003646
at_003642:
        add.w   %d1,-0x2e18(%a5)                | sprite_control_word += 21
at_003646:
        add.w   %d0,%d0
at_003648:
        dbf     %d2,at_00363A
|@ words 00363A 0800 0004 6700 0006 D36D D1E8 D040 51CA FFF0
|@ cycles 00363A 10
|@ cycles 00363E 10 t
|@ cycles 00363E 12 n
|@ cycles 003642 16
|@ cycles 003646 4
|@ cycles 003648 10 t
|@ cycles 003648 14 x
|@ path 00363A t t to 00363A = 34 4             | slot bit clear
|@ path 00363A n t to 00363A = 52 5             | slot bit set
|@ path 00363A t x to 00364C = 38 4             | last pass, bit clear
|@ path 00363A n x to 00364C = 56 5             | last pass, bit set
|@ inside 00363C 00363A
|@ decode 00363C "ORI.B #$0,D4" 8
|@ decode 003640 "ORI.B #$6D,D6" 8
|@ decode 003644 "ADDA.L -$2FC0(A0),A0" 18
|@ path 00363C t to 00363A = 44 4               | the three decoded instructions, then the DBF

at_00364C:
        movea.l #0x3c0000,%a6                   | VRAM_ADDRESS, for the handlers
at_003652:
        clr.l   -0x9a0(%a5)                     | sprite_slot_offset, sprite_table_index
at_003656:
        tst.b   -0x2e12(%a5)                    | sprite_pass_enable
at_00365A:
        bne.w   0x54a4                          | the second walk
|@ words 00364C 2C7C 003C 0000 42AD F660 4A2D D1EE 6600 1E48
|@ cycles 00364C 12
|@ cycles 003652 24
|@ cycles 003656 12
|@ cycles 00365A 10 t
|@ cycles 00365A 12 n
|@ path 00364C n to 00365E = 60 4
|@ path 00364C t to 0054A4 = 58 4

| First walk: from the head record's next offset until the tail (offset 14).
at_00365E:
        lea     -0x292c(%a5),%a3                | raster_records
at_003662:                                      | walk head
        move.w  2(%a3),%d0                      | next record's offset
at_003666:
        cmpi.w  #0xe,%d0                        | the tail?
at_00366A:
        beq.w   at_00368A
at_00366E:
        lea     -0x292c(%a5),%a3
at_003672:
        adda.w  %d0,%a3                         | the record
at_003674:
        movea.l 0xa(%a3),%a4
at_003678:
        move.w  6(%a3),%d7                      | parameter
at_00367C:
        move.w  8(%a3),%d0                      | handler index
at_003680:
        movea.l at_00368C(%pc,%d0.w),%a0        | raster_handler_table
at_003684:
        jsr     (%a0)
at_003686:
        bra.w   at_003662
|@ chosen 003686 4 : the word branch, which reaches the RTS at $00368A without a filler word
at_00368A:
        rts
at_00368C:                                      | raster_handler_table: longs from the ROM
|@ words 00365E 47ED D6D4 302B 0002 0C40 000E 6700 001E 47ED D6D4 D6C0 286B 000A 3E2B 0006
|@ words 00367C 302B 0008 207B 000A 4E90 6000 FFDA 4E75
|@ cycles 00365E 8
|@ cycles 003662 12
|@ cycles 003666 8
|@ cycles 00366A 10 t
|@ cycles 00366A 12 n
|@ cycles 00366E 8
|@ cycles 003672 8
|@ cycles 003674 16
|@ cycles 003678 12
|@ cycles 00367C 12
|@ cycles 003680 18
|@ cycles 003684 16
|@ cycles 003686 10
|@ cycles 00368A 16
|@ path 003662 t to exit = 46 4                 | walk end
|@ path 003662 n to exit = 122 10               | a record's handler called
|@ path 003686 to 003662 = 10 1                 | back edge
|@ inside 00366C 00366A
|@ decode 00366C "ORI.B #$ED,(A6)+" 16
|@ decode 003670 "ADDA.W (A4),A3" 12
|@ path 00366C to exit = 110 8                  | the two decoded instructions, then to the JSR

| Whole routine with one slot marked in bit 0 and an empty list.
|@ path 00361C t n t t t t t t t t n x n t to exit = 388 38

| Second walk: the same code as the first, $1E46 higher, with its own table.
        .section .at_0054A4,"ax"
at_0054A4:                                      | raster_record_walk_2
        lea     -0x292c(%a5),%a3                | raster_records
at_0054A8:                                      | walk head
        move.w  2(%a3),%d0
at_0054AC:
        cmpi.w  #0xe,%d0
at_0054B0:
        beq.w   at_0054D0
at_0054B4:
        lea     -0x292c(%a5),%a3
at_0054B8:
        adda.w  %d0,%a3
at_0054BA:
        movea.l 0xa(%a3),%a4
at_0054BE:
        move.w  6(%a3),%d7
at_0054C2:
        move.w  8(%a3),%d0
at_0054C6:
        movea.l at_0054D2(%pc,%d0.w),%a0        | raster_handler_table_2
at_0054CA:
        jsr     (%a0)
at_0054CC:
        bra.w   at_0054A8
|@ chosen 0054CC 4 : the word branch, as in the first walk
at_0054D0:
        rts
at_0054D2:                                      | raster_handler_table_2: longs from the ROM
|@ words 0054A4 47ED D6D4 302B 0002 0C40 000E 6700 001E 47ED D6D4 D6C0 286B 000A 3E2B 0006
|@ words 0054C2 302B 0008 207B 000A 4E90 6000 FFDA 4E75
|@ cycles 0054A4 8
|@ cycles 0054C6 18
|@ cycles 0054CA 16
|@ cycles 0054CC 10
|@ path 0054A8 t to exit = 46 4
|@ path 0054A8 n to exit = 122 10
|@ path 0054CC to 0054A8 = 10 1
|@ path 00364C t to 0054A8 = 66 5
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 0054AC 2 : CMPI.W rather than CMP.W #imm (same length and time, 8 cycles)
