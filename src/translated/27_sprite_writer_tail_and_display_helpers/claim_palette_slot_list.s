| claim_palette_slot_list and start_palette_cycle_list: walk a list of 6-byte palette slot
| entries ended by the word $FFFF, claiming a palette slot for each key (claim_palette_slot,
| $072EFE) or starting the colour cycle of each slot (start_palette_cycle, $072EDE). The first
| entry is always taken: the end marker is tested after each entry.

        .section .at_007B30,"ax"
at_007B30:                                      | claim_palette_slot_list, loop head
        move.w  (%a6),%d2                       | the key is also the slot's word +0
        move.w  (%a6),%d1                       | key
        jsr     0x72efe.l                       | claim_palette_slot
at_007B3A:
        addq.w  #6,%a6
        cmpi.w  #0xffff,(%a6)                   | end marker?
at_007B40:
        bne.w   at_007B30
at_007B44:
        rts
|@ words 007B30 3416 3216 4EB9 0007 2EFE 5C4E 0C56 FFFF 6600 FFEE 4E75
|@ chosen 007B3A 2 : ADDQ.W rather than ADDQ.L: both add 6 to all of A6, and the word form's 4 cycles fit the 16 of the step
|@ path 007B30 to exit = 36 3
|@ path 007B3A to 007B40 = 16 2
|@ cycles 007B40 10 t
|@ path 007B40 n to exit = 28 2
|@ path 007B3A t to 007B30 = 26 3

        .section .at_007B48,"ax"
at_007B48:                                      | start_palette_cycle_list, loop head
        move.w  (%a6)+,%d0                      | key
        move.w  (%a6)+,%d2                      | the slot's byte +7
        move.w  (%a6)+,%d1                      | the slot's bytes +5 and +6
at_007B4E:
        jsr     0x72ede.l                       | start_palette_cycle
at_007B54:
        cmpi.w  #0xffff,(%a6)                   | end marker?
at_007B58:
        bne.w   at_007B48
at_007B5C:
        rts
|@ words 007B48 301E 341E 321E 4EB9 0007 2EDE 0C56 FFFF 6600 FFEE 4E75
|@ path 007B48 to exit = 44 4
|@ cycles 007B54 12
|@ cycles 007B58 10 t
|@ path 007B58 n to exit = 28 2
|@ inside 007B50 007B4E
|@ decode 007B50 "ORI.B #$DE,D7" 8
|@ path 007B50 t to 007B48 = 30 3
|@ path 007B50 n to exit = 48 4
