| emit_fighter_sprite_pieces: draws one box of a fighter as four one-tile sprites. The box is the
| row TaskBlock.type of one of five ROM tables, chosen by whether the fighter is off the ground
| (height) and by bits of its attack longs; the row is drawn by the box loop of
| emit_object_sprite_pieces with D2 = 0, so exactly one pass runs and returns through it.

        .section .at_002DFC,"ax"
at_002DFC:                                      | emit_fighter_sprite_pieces
        move.w  16(%a4),%d0                     | TaskBlock.type: the table row
|@ words 002DFC 302C 0010
|@ cycles 002DFC 12
at_002E00:
        lea     0x649ce.l,%a2                   | off the ground, no heavy attack
|@ words 002E00 45F9 0006 49CE
|@ cycles 002E00 12
at_002E06:
        tst.l   40(%a4)                         | TaskBlock.height: 0 on the ground
|@ words 002E06 4AAC 0028
|@ cycles 002E06 16
at_002E0A:
        beq.s   at_002E20
|@ words 002E0A 6714
|@ cycles 002E0A 10 t
|@ cycles 002E0A 8 n
at_002E0C:
        move.l  198(%a4),%d1                    | TaskBlock.attack_data
|@ words 002E0C 222C 00C6
|@ cycles 002E0C 16
at_002E10:
        andi.l  #0x00ffc000,%d1
|@ words 002E10 0281 00FF C000
|@ cycles 002E10 14
at_002E16:
        beq.s   at_002E48
|@ words 002E16 6730
|@ cycles 002E16 10 t
|@ cycles 002E16 8 n
at_002E18:
        lea     0x64aae.l,%a2                   | off the ground, attacking
|@ words 002E18 45F9 0006 4AAE
|@ cycles 002E18 12
at_002E1E:
        bra.s   at_002E48
|@ words 002E1E 6028
|@ cycles 002E1E 10
at_002E20:
        lea     0x6495e.l,%a2                   | on the ground, one of the attack bits $1C000044
|@ words 002E20 45F9 0006 495E
|@ cycles 002E20 12
at_002E26:
        move.l  190(%a4),%d1                    | TaskBlock.attack_bits
|@ words 002E26 222C 00BE
|@ cycles 002E26 16
at_002E2A:
        move.l  %d1,%d2
|@ words 002E2A 2401
|@ cycles 002E2A 4
at_002E2C:
        andi.l  #0x1c000044,%d2
|@ words 002E2C 0282 1C00 0044
|@ cycles 002E2C 14
at_002E32:
        bne.s   at_002E48
|@ words 002E32 6614
|@ cycles 002E32 10 t
|@ cycles 002E32 8 n
at_002E34:
        lea     0x64a3e.l,%a2                   | on the ground, one of the attack bits $E000
|@ words 002E34 45F9 0006 4A3E
|@ cycles 002E34 12
at_002E3A:
        andi.l  #0x0000e000,%d1
|@ words 002E3A 0281 0000 E000
|@ cycles 002E3A 14
at_002E40:
        bne.s   at_002E48
|@ words 002E40 6606
|@ cycles 002E40 10 t
|@ cycles 002E40 8 n
at_002E42:
        lea     0x648ee.l,%a2                   | on the ground, not attacking
|@ words 002E42 45F9 0006 48EE
|@ cycles 002E42 12
|@ inside 002E44 002E42
|@ decode 002E44 "ORI.B #$EE,D6" 8
at_002E48:
        lsl.w   #3,%d0                          | 8-byte rows; the product stays a word
|@ words 002E48 E748
|@ cycles 002E48 12
at_002E4A:
        lea     0(%a2,%d0.w),%a2
|@ words 002E4A 45F2 0000
|@ cycles 002E4A 12
at_002E4E:
        moveq   #0,%d2                          | one box
|@ words 002E4E 7400
|@ cycles 002E4E 4
at_002E50:
        bra.w   0x2e7e                          | the orientation test of the box loop
|@ words 002E50 6000 002C
|@ cycles 002E50 10

| From the start to the table choice, then each table's way to the row.
|@ path 002DFC to 002E06 = 24 2
|@ path 002E06 n n to 002E48 = 84 7
|@ path 002E06 n t to 002E48 = 64 5
|@ path 002E06 t t to 002E48 = 82 7
|@ path 002E06 t n t to 002E48 = 116 10
|@ path 002E06 t n n to 002E48 = 126 11
|@ path 002E48 to 002E7E = 38 4
|@ path 002E44 to 002E7E = 46 5
