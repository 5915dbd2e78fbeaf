| remap_object_buttons: the button nibble (bits 4-7) of bytes +2, +1 and +0 of the final record
| at A6 is replaced by the entry of button map D7.w that it indexes; directions stay. A zero
| nibble is left alone, so entry 0 of a map is never used. The caller hands D2 with the upper
| byte of its low word 0: the first byte is masked with D0 = -16, which keeps that byte.
|
| button_map_tables at $00A512: 16 bytes a map, map n at $00A512 + 16 x n. Map 0 (no remapping)
| is never read. The maps are read at run time from program ROM; only the bytes that code
| starting inside them decodes are known and placed here.

        .section .at_00A4BE,"ax"
at_00A4BE:                                      | remap_object_buttons
        lsl.w   #4,%d7                          | 16 bytes a map
        lea     at_00A512(%pc),%a0              | LEA and ADDA.W: with d8(PC,D7.W) the maps
                                                | would not start right after the RTS
        adda.w  %d7,%a0
        moveq   #-16,%d0
        moveq   #15,%d1
|@ words 00A4BE E94F 41FA 0050 D0C7 70F0 720F
|@ decode 00A4BE "LSL.W #4,D7"
|@ decode 00A4C0 "LEA $50(PC),A0"
|@ decode 00A4C4 "ADDA.W D7,A0"
at_00A4CA:                                      | byte +2
        move.b  2(%a6),%d2
        and.w   %d0,%d2
        beq.w   at_00A4E2
        lsr.w   #4,%d2
        move.b  0(%a0,%d2.w),%d2
        and.b   %d1,2(%a6)
        or.b    %d2,2(%a6)
|@ words 00A4CA 142E 0002 C440 6700 0010 E84A 1430 2000 C32E 0002 852E 0002
|@ decode 00A4D0 "BEQ.W $00A4E2"
|@ decode 00A4D6 "MOVE.B $0(A0,D2.W),D2"
at_00A4E2:                                      | byte +1
        move.b  1(%a6),%d2
        andi.w  #0xf0,%d2
        beq.w   at_00A4FC
        lsr.w   #4,%d2
        move.b  0(%a0,%d2.w),%d2
        and.b   %d1,1(%a6)
        or.b    %d2,1(%a6)
|@ words 00A4E2 142E 0001 0242 00F0 6700 0010 E84A 1430 2000 C32E 0001 852E 0001
|@ decode 00A4EA "BEQ.W $00A4FC"
at_00A4FC:                                      | byte +0
        move.b  (%a6),%d2
        andi.w  #0xf0,%d2
        beq.w   at_00A510
        lsr.w   #4,%d2
        move.b  0(%a0,%d2.w),%d2
        and.b   %d1,(%a6)
        or.b    %d2,(%a6)
at_00A510:
        rts
|@ words 00A4FC 1416 0242 00F0 6700 000C E84A 1430 2000 C316 8516 4E75
|@ decode 00A502 "BEQ.W $00A510"

| Map 0, entries 0-7, also taken as code from $00A512: ORI.B, NEGX.W, then a short branch to
| the divide at $00A58A. Entry 2 is the ORI's ignored immediate byte; $20 is this map's
| identity pattern.
at_00A512:                                      | button_map_tables, button_map_decode_a
        .byte   0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70
|@ words 00A512 0010 2030 4050 6070
|@ chosen 00A514 1 ignored : the ORI.B's ignored immediate byte, entry 2 of map 0
|@ decode 00A512 "ORI.B #$30,(A0)"
|@ decode 00A516 "NEGX.W (A0)"
|@ decode 00A518 "BRA.S $00A58A"

| Map 7, entries 8-13: the divide (a zero divisor raises vector 5, return address $00A58C),
| SUBA.W, then a line-1010 word. Entry 13 is the low byte of that word, which nothing decodes;
| $E0 follows the map's pairing ($80 $C0, $90 $D0, $A0 ...).
        .section .at_00A58A,"ax"
at_00A58A:
        .byte   0x80, 0xc0
at_00A58C:
        .byte   0x90, 0xd0
at_00A58E:
        .byte   0xa0, 0xe0
|@ words 00A58A 80C0 90D0 A0E0
|@ chosen 00A58F 1 ignored : entry 13 of map 7, the low byte of a line-1010 word nothing decodes
|@ decode 00A58A "DIVU D0,D0"
|@ decode 00A58C "SUBA.W (A0),A0"
|@ decode 00A58E "LINE-A $A0E0"

| Map 13 entries 12-15, map 14 and map 15 entries 0-11, taken as code from $00A5EE: a loop of
| moves relative to A0 that never leaves. Map 14 entry 2 is the ORI's ignored immediate byte;
| $80 is the one value the map does not hold otherwise.
        .section .at_00A5EE,"ax"
at_00A5EE:                                      | button_map_decode_b: loop head
        .byte   0x30, 0xb0, 0x70, 0xf0                          | map 13, entries 12-15
at_00A5F2:                                      | map 14
        .byte   0x00, 0x20, 0x80, 0xa0, 0x10, 0x30, 0x90, 0xb0
        .byte   0x40, 0x60, 0xc0, 0xe0, 0x50, 0x70, 0xd0, 0xf0
at_00A602:                                      | map 15, entries 0-11
        .byte   0x00, 0x80, 0x20, 0xa0, 0x10, 0x90, 0x30, 0xb0
        .byte   0x40, 0xc0, 0x60, 0xe0
|@ words 00A5EE 30B0 70F0 0020 80A0 1030 90B0 4060 C0E0 5070 D0F0
|@ chosen 00A5F4 1 ignored : the ORI.B's ignored immediate byte, entry 2 of map 14
|@ words 00A602 0080 20A0 1090 30B0 40C0 60E0
|@ decode 00A5EE "MOVE.W -$10(A0,D7.W),(A0)"
|@ decode 00A5F2 "ORI.B #$A0,-(A0)"
|@ decode 00A5F6 "MOVE.B -$50(A0,A1.W),D0"
|@ decode 00A5FA "NEGX.W -(A0)"
|@ decode 00A5FC "MULU -(A0),D0"
|@ decode 00A5FE "ADDQ.W #8,-$10(A0,A5.W)"
|@ decode 00A602 "ORI.L #$20A01090,D0"
|@ decode 00A608 "MOVE.W -$40(A0,D4.W),(A0)"
|@ decode 00A60C "BRA.S $00A5EE"
|@ inside 00A604 00A602
|@ decode 00A604 "MOVE.L -(A0),(A0)"
|@ decode 00A606 "MOVE.B (A0),(A0)"
