| Entering the object in A4 into one of the three display lists. The depth key (D6) is
| NOT (pos_y + $8000), or $FFFF when bit 5 of the display flags leaves the object out of the
| depth order; the attribute key (D4) is the low 12 bits of the display attribute word shifted
| up by 4 plus (animation flags + 4) AND 7. The attribute word's top nibble, taken as signed,
| picks the list: below $1000 list 0, below $2000 list 1, else list 2. A disabled list refuses
| the object untouched; a full one refuses it but still counts it in its next-free word.
| Otherwise the node at the old next-free offset goes to the sorted insertion, which returns
| onto the tail's RTS.

        .section .at_0024EE,"ax"
|@ inside 0024EA 0024E6
|@ decode 0024EA "ORI.B #$75,D2" 8
at_0024EE:
        move.w  90(%a4),%d4                     | add_object_to_display_list: display attribute
|@ words 0024EE 382C 005A
|@ cycles 0024EE 12
        move.w  %d4,%d5
|@ words 0024F2 3A04
|@ cycles 0024F2 4
        andi.w  #0xf000,%d5                     | the list nibble
|@ words 0024F4 0245 F000
|@ cycles 0024F4 8
        moveq   #0,%d6
|@ words 0024F8 7C00
|@ cycles 0024F8 4
        btst    #5,116(%a4)                     | out of the depth order?
|@ words 0024FA 082C 0005 0074
|@ cycles 0024FA 16
at_002500:
        bne.w   at_00250C
|@ words 002500 6600 000A
|@ cycles 002500 10 t
|@ cycles 002500 12 n
at_002504:
        move.w  36(%a4),%d6                     | pos_y's integer part
|@ words 002504 3C2C 0024
|@ cycles 002504 12
        addi.w  #0x8000,%d6
|@ words 002508 0646 8000
|@ cycles 002508 8
at_00250C:
        not.w   %d6                             | the depth key: larger y sorts first
|@ words 00250C 4646
|@ cycles 00250C 4
        moveq   #0,%d1
|@ words 00250E 7200
|@ cycles 00250E 4
        move.b  106(%a4),%d1                    | animation flags
|@ words 002510 122C 006A
|@ cycles 002510 12
        addq.w  #4,%d1
|@ words 002514 5841
|@ cycles 002514 4
        andi.w  #0x0007,%d1
|@ words 002516 0241 0007
|@ cycles 002516 8
        lsl.w   #4,%d4
|@ words 00251A E94C
|@ cycles 00251A 14
        add.w   %d1,%d4                         | the attribute key
|@ words 00251C D841
|@ cycles 00251C 4
        cmpi.w  #0x1000,%d5
|@ words 00251E 0C45 1000
|@ cycles 00251E 8
|@ inside 002520 00251E
|@ decode 002520 "MOVE.B D0,D0" 4
at_002522:
        blt.w   at_00257A                       | $0000, $8000-$F000: list 0
|@ words 002522 6D00 0056
|@ cycles 002522 10 t
|@ cycles 002522 12 n
        cmpi.w  #0x2000,%d5
|@ words 002526 0C45 2000
|@ cycles 002526 8
|@ inside 002528 002526
|@ decode 002528 "MOVE.L D0,D0" 4
        blt.w   at_002554                       | $1000: list 1
|@ words 00252A 6D00 0028
|@ cycles 00252A 10 t
|@ cycles 00252A 12 n

| List 2: $2000-$7000.
        btst    #2,-11803(%a5)                  | display_list_enable
|@ words 00252E 082D 0002 D1E5
|@ cycles 00252E 16
        beq.w   at_002552
|@ words 002534 6700 001C
|@ cycles 002534 10 t
|@ cycles 002534 12 n
        lea     -4250(%a5),%a0                  | list 2's start
|@ words 002538 41ED EF66
|@ cycles 002538 8
        move.w  -3226(%a5),%d5                  | the new node's offset
|@ words 00253C 3A2D F366
|@ cycles 00253C 12
        addi.w  #0x0020,-3226(%a5)              | counted even when refused
|@ words 002540 066D 0020 F366
|@ cycles 002540 20
        cmpi.w  #0x01e0,%d5                     | the last of 14 object nodes
|@ words 002546 0C45 01E0
|@ cycles 002546 8
        bgt.w   at_002552                       | full
|@ words 00254A 6E00 0006
|@ cycles 00254A 10 t
|@ cycles 00254A 12 n
        bsr.w   0x25a0                          | insert_sorted_display_entry returns onto the RTS
|@ words 00254E 6100 0050
|@ cycles 00254E 18
at_002552:
        rts
|@ words 002552 4E75
|@ cycles 002552 16

| List 1.
at_002554:
        btst    #1,-11803(%a5)
|@ words 002554 082D 0001 D1E5
|@ cycles 002554 16
        beq.w   at_002578
|@ words 00255A 6700 001C
|@ cycles 00255A 10 t
|@ cycles 00255A 12 n
        lea     -6300(%a5),%a0
|@ words 00255E 41ED E764
|@ cycles 00255E 8
        move.w  -4252(%a5),%d5
|@ words 002562 3A2D EF64
|@ cycles 002562 12
        addi.w  #0x0020,-4252(%a5)
|@ words 002566 066D 0020 EF64
|@ cycles 002566 20
        cmpi.w  #0x03e0,%d5                     | the last of 30 object nodes
|@ words 00256C 0C45 03E0
|@ cycles 00256C 8
        bgt.w   at_002578
|@ words 002570 6E00 0006
|@ cycles 002570 10 t
|@ cycles 002570 12 n
        bsr.w   0x25a0
|@ words 002574 6100 002A
|@ cycles 002574 18
at_002578:
        rts
|@ words 002578 4E75
|@ cycles 002578 16

| List 0.
at_00257A:
        btst    #0,-11803(%a5)
|@ words 00257A 082D 0000 D1E5
|@ cycles 00257A 16
        beq.w   at_00259E
|@ words 002580 6700 001C
|@ cycles 002580 10 t
|@ cycles 002580 12 n
        lea     -10398(%a5),%a0
|@ words 002584 41ED D762
|@ cycles 002584 8
|@ inside 002586 002584
|@ decode 002586 "ADD.W D3,-(A2)" 14
        move.w  -6302(%a5),%d5
|@ words 002588 3A2D E762
|@ cycles 002588 12
|@ inside 00258A 002588
|@ decode 00258A "ASL.W D3,D2"
at_00258C:
        addi.w  #0x0020,-6302(%a5)
|@ words 00258C 066D 0020 E762
|@ cycles 00258C 20
        cmpi.w  #0x07e0,%d5                     | the last of 62 object nodes
|@ words 002592 0C45 07E0
|@ cycles 002592 8
        bgt.w   at_00259E
|@ words 002596 6E00 0006
|@ cycles 002596 10 t
|@ cycles 002596 12 n
        bsr.w   0x25a0
|@ words 00259A 6100 0004
|@ cycles 00259A 18
at_00259E:
        rts
|@ words 00259E 4E75
|@ cycles 00259E 16

| From the routine's entry, bit 5 of the display flags set (the first branch taken), per list:
| disabled, full, and the call of the insertion.
|@ path 0024EE t t t to exit = 164 18
|@ path 0024EE t t n t to exit = 224 23
|@ path 0024EE t t n n to exit = 228 23
|@ path 0024EE t n t t to exit = 184 20
|@ path 0024EE t n t n t to exit = 244 25
|@ path 0024EE t n t n n to exit = 248 25
|@ path 0024EE t n n t to exit = 186 20
|@ path 0024EE t n n n t to exit = 246 25
|@ path 0024EE t n n n n to exit = 250 25
| Bit 5 clear: 22 cycles and 2 instructions more each.
|@ path 0024EE n t t to exit = 186 20
|@ path 0024EE n t n t to exit = 246 25
|@ path 0024EE n t n n to exit = 250 25
|@ path 0024EE n n t t to exit = 206 22
|@ path 0024EE n n t n t to exit = 266 27
|@ path 0024EE n n t n n to exit = 270 27
|@ path 0024EE n n n t to exit = 208 22
|@ path 0024EE n n n n t to exit = 268 27
|@ path 0024EE n n n n n to exit = 272 27
| The later entries.
|@ path 00258C t to exit = 54 4
|@ path 00258C n to exit = 58 4
|@ path 002522 t n n to exit = 116 9
|@ path 002552 to exit = 16 1
|@ path 002578 to exit = 16 1
|@ path 00259E to exit = 16 1
|@ path 0024EA t t t to exit = 172 19
|@ path 002500 t t t to exit = 120 13
|@ path 002504 t t to exit = 130 14
|@ path 002520 t n n to exit = 120 10
|@ path 002528 t t to exit = 56 5
|@ path 002528 n n n to exit = 122 10
|@ path 002586 t to exit = 80 6
|@ path 00258A c0 t to exit = 60 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0024FC 1 ignored : the unused high byte of the bit number word
|@ chosen 002530 1 ignored : the unused high byte of the bit number word
|@ chosen 002556 1 ignored : the unused high byte of the bit number word
|@ chosen 00257C 1 ignored : the unused high byte of the bit number word
