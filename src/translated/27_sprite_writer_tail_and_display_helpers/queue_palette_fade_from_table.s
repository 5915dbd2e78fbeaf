| queue_palette_fade_from_table: copies the fade description at A6 into 12-byte records from
| A4+34 (step list, key, step count, first countdown, step index 0), claims a palette slot for
| each record, and stores the description's record count at A4+32. The entries are read up to
| the end marker $FFFF, tested after each entry.

        .section .at_007B60,"ax"
at_007B60:                                      | queue_palette_fade_from_table
        move.w  (%a6)+,32(%a4)                  | record count
at_007B64:
        .word   0x6604                          | bne.s $007B6A
|@ decode 007B64 "BNE.S $007B6A"
at_007B66:
        rts                                     | no fade

        .section .at_007B6A,"ax"
at_007B6A:
        lea     34(%a4),%a3                     | the first record
at_007B6E:                                      | loop head: one entry
        move.w  (%a6)+,6(%a3)                   | step count
at_007B72:
        move.w  (%a6)+,%d2                      | slot value
at_007B74:
        move.w  (%a6)+,%d1                      | palette key
        movea.l (%a6)+,%a0                      | step list
        move.l  %a0,(%a3)
        move.w  %d1,4(%a3)
        move.w  (%a0),8(%a3)                    | first countdown, as it is
        clr.w   10(%a3)                         | step index
at_007B86:
        jsr     0x72efe.l                       | claim_palette_slot
at_007B8C:
        .word   0xd7fc, 0x0000, 0x000c          | adda.l #12,a3: the next record
|@ decode 007B8C "ADDA.L #$C,A3" 16
        cmpi.w  #0xffff,(%a6)                   | end marker?
at_007B96:
        bne.w   at_007B6E
at_007B9A:
        rts
|@ words 007B60 395E 0020 6604 4E75
|@ words 007B6A 47EC 0022 375E 0006 341E 321E 205E 2688 3741 0004 3750 0008 426B 000A
|@ words 007B86 4EB9 0007 2EFE D7FC 0000 000C 0C56 FFFF 6600 FFD6 4E75
|@ cycles 007B60 16
|@ path 007B64 n to exit = 24 2
|@ path 007B64 t to 007B6E = 18 2
|@ cycles 007B6E 16
|@ cycles 007B72 8
|@ cycles 007B74 8
|@ cycles 007B76 12
|@ cycles 007B78 12
|@ cycles 007B7A 12
|@ cycles 007B7E 16
|@ cycles 007B82 16
|@ cycles 007B86 20
|@ path 007B8C to 007B96 = 28 2
|@ cycles 007B96 10 t
|@ path 007B96 n to exit = 28 2
|@ path 007B60 t to exit = 154 12
|@ path 007B8C t to exit = 158 12
|@ path 007B64 t to 007B72 = 34 3
|@ path 007B96 t to 007B72 = 26 2
|@ inside 007B62 007B60
|@ decode 007B62 "ORI.B #$04,-(A0)" 18
|@ path 007B62 to exit = 34 2
