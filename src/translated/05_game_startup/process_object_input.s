| process_object_input: once per frame for each player object (A4) while input_mode is $F0.
| Bits 0-1 of the object's byte +18 pick its input handler from input_handler_table; the
| handler turns the slot's raw record into the buffered record (a press stays visible for four
| more frames) and the final record, whose button nibbles go through the operator's button map.
| A5 = $108000.
|
|   input_records           -$3E66(A5) = $10419A   4 x 4 bytes, raw, slot = byte +19 of A4
|   object_slot_table       -$3E56(A5) = $1041AA   4 x 4 bytes, final
|   buffered_input_records  -$3E46(A5) = $1041BA   4 x 4 bytes: +0 held, +1 pressed (buffered),
|                                                  +2 pressed buttons with held directions,
|                                                  +3 countdown of the buffer
|   scene_phase_2           -$2985(A5) = $10567B   byte: non-zero clears the object's records
|   button_map_a             $6058(A5) = $10E058   word: map number, 0 = none
|   button_map_b             $605A(A5) = $10E05A   word

        .section .at_00A2EC,"ax"
at_00A2EC:                                      | process_object_input
        lea     -0x3e56(%a5),%a6                | object_slot_table
        lea     -0x3e66(%a5),%a2                | input_records
        lea     -0x3e46(%a5),%a1                | buffered_input_records
        move.b  18(%a4),%d0                     | handler number
        andi.w  #3,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
|@ words 00A2EC 4DED C1AA 45ED C19A 43ED C1BA 102C 0012 0240 0003 D040 D040
|@ decode 00A2EC "LEA -$3E56(A5),A6"
|@ decode 00A2F0 "LEA -$3E66(A5),A2"
|@ decode 00A2F4 "LEA -$3E46(A5),A1"
|@ decode 00A2F8 "MOVE.B $12(A4),D0"
|@ decode 00A2FC "ANDI.W #$0003,D0"
at_00A304:                                      | process_object_input_from_slot
        move.b  19(%a4),%d1                     | player slot
        andi.w  #3,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        adda.w  %d1,%a1
at_00A312:                                      | process_object_input_from_adda
        adda.w  %d1,%a2
        adda.w  %d1,%a6
at_00A316:
        movea.l 6(%pc,%d0.w),%a0                | input_handler_table ($00A31E)
at_00A31A:
        jsr     (%a0)
at_00A31C:                                      | return point
        rts
|@ words 00A304 122C 0013 0241 0003 D241 D241 D2C1
|@ words 00A312 D4C1 DCC1 207B 0006 4E90 4E75
|@ decode 00A304 "MOVE.B $13(A4),D1"
|@ decode 00A310 "ADDA.W D1,A1"
|@ decode 00A312 "ADDA.W D1,A2"
|@ decode 00A314 "ADDA.W D1,A6"
|@ decode 00A316 "MOVEA.L $6(PC,D0.W),A0"
|@ decode 00A31A "JSR (A0)"
|@ decode 00A31C "RTS"

| input_handler_table at $00A31E: four handler addresses read at run time from program ROM;
| which handler each of them names is not known here, so the 16 bytes stay unplaced.

        .section .at_00A32E,"ax"
at_00A32E:                                      | object_input_off
        rts
|@ words 00A32E 4E75

| The two handler modes differ only in the settings word that picks the button map.
at_00A330:                                      | object_input_mode_a
        tst.b   -0x2985(%a5)                    | scene_phase_2
        bne.w   at_00A39C
        move.b  (%a2),%d2                       | held
        move.b  %d2,(%a1)
        move.b  1(%a2),%d0                      | pressed buttons, held directions
        andi.w  #0xf0,%d0
        andi.w  #0x0f,%d2
        or.b    %d2,%d0
        move.b  %d0,2(%a1)
        move.b  1(%a2),%d0
        bsr.w   at_00A3A2                       | buffer_object_buttons
at_00A356:                                      | return point
        move.l  (%a1),(%a6)
        move.w  0x6058(%a5),%d7                 | button_map_a
        beq.w   at_00A364
        bsr.w   0xa4be                          | remap_object_buttons
at_00A364:                                      | return point
        rts
|@ words 00A330 4A2D D67B 6600 0066 1412 1282 102A 0001 0240 00F0 0242 000F 8002
|@ words 00A34A 1340 0002 102A 0001 6100 004E
|@ words 00A356 2C91 3E2D 6058 6700 0006 6100 015C 4E75
|@ decode 00A330 "TST.B -$2985(A5)"
|@ decode 00A334 "BNE.W $00A39C"
|@ decode 00A352 "BSR.W $00A3A2"
|@ decode 00A356 "MOVE.L (A1),(A6)"
|@ decode 00A358 "MOVE.W $6058(A5),D7"
|@ decode 00A35C "BEQ.W $00A364"
|@ decode 00A360 "BSR.W $00A4BE"

at_00A366:                                      | object_input_mode_b
        tst.b   -0x2985(%a5)                    | scene_phase_2
        bne.w   at_00A39C
        move.b  (%a2),%d2
        move.b  %d2,(%a1)
        move.b  1(%a2),%d0
        andi.w  #0xf0,%d0
        andi.w  #0x0f,%d2
        or.b    %d2,%d0
        move.b  %d0,2(%a1)
        move.b  1(%a2),%d0
        bsr.w   at_00A3A2                       | buffer_object_buttons
at_00A38C:                                      | return point
        move.l  (%a1),(%a6)
        move.w  0x605a(%a5),%d7                 | button_map_b
        beq.w   at_00A39A
        bsr.w   0xa4be                          | remap_object_buttons
at_00A39A:                                      | return point
        rts
|@ words 00A366 4A2D D67B 6600 0030 1412 1282 102A 0001 0240 00F0 0242 000F 8002
|@ words 00A380 1340 0002 102A 0001 6100 0018
|@ words 00A38C 2C91 3E2D 605A 6700 0006 6100 0126 4E75
|@ decode 00A36A "BNE.W $00A39C"
|@ decode 00A388 "BSR.W $00A3A2"
|@ decode 00A38E "MOVE.W $605A(A5),D7"
|@ decode 00A392 "BEQ.W $00A39A"
|@ decode 00A396 "BSR.W $00A4BE"

at_00A39C:                                      | both modes while scene_phase_2 is set
        clr.l   (%a1)
        clr.l   (%a6)
        rts
|@ words 00A39C 4291 4296 4E75

| buffer_object_buttons: D0.b = the raw pressed byte (upper byte of D0.w 0), A1 = the buffered
| record. A new press is stored whole and starts the countdown at 4; without one the buttons of
| the buffer stay beside the new directions until the countdown borrows. Word branches as
| everywhere in this code; nothing after the RTS fixes their size.
at_00A3A2:                                      | buffer_object_buttons
        move.w  %d0,%d1
        andi.w  #0xf0,%d0
        beq.w   at_00A3B8
        move.b  %d1,1(%a1)
        move.b  #4,3(%a1)                       | countdown
        rts
at_00A3B8:                                      | no new press
        subq.b  #1,3(%a1)
        bcs.w   at_00A3CE                       | countdown was 0
        move.b  1(%a1),%d0
        andi.b  #0xf0,%d0
        andi.b  #0x0f,%d1
        or.b    %d0,%d1
at_00A3CE:
        move.b  %d1,1(%a1)
        rts
|@ words 00A3A2 3200 0240 00F0 6700 000E 1341 0001 137C 0004 0003 4E75
|@ words 00A3B8 5329 0003 6500 0010 1029 0001 0200 00F0 0201 000F 8200
|@ words 00A3CE 1341 0001 4E75
|@ decode 00A3A8 "BEQ.W $00A3B8"
|@ decode 00A3B0 "MOVE.B #$04,$3(A1)"
|@ decode 00A3B8 "SUBQ.B #1,$3(A1)"
|@ decode 00A3BC "BCS.W $00A3CE"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00A3B2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A3C6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A3CA 1 ignored : the unused high byte of the byte immediate word
