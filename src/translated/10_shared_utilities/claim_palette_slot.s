| claim_palette_slot: takes the record that already holds the key in D1.w (the lowest-numbered
| one), else the highest-numbered free record, and restarts it with a capture request: key,
| target (D2.w), then mode $20, rate 0 and count 32. Returns the slot index in D0 and D7 = 0,
| or, with no such record, D7 = -1 and D0 = $100 having written nothing.

        .section .at_072EFE,"ax"
at_072EFE:                                      | claim_palette_slot
        lea     0x14a6(%a5),%a0                 | palette_slots
        moveq   #0,%d0                          | offset of the record in hand
        move.w  #0xffff,%d4                     | no free record seen
|@ words 072EFE 41ED 14A6 7000 383C FFFF
at_072F08:                                      | record scan, one record a pass
        move.w  2(%a0,%d0.w),%d3                | key
        bpl.s   at_072F10
        move.w  %d0,%d4                         | free: the last one seen wins
at_072F10:
        cmp.w   %d1,%d3
        beq.s   at_072F24                       | the key's own record
        addq.w  #8,%d0
        cmpi.w  #0x0100,%d0
        bne.s   at_072F08
|@ words 072F08 3630 0002 6A02 3800 B641 6710 5040 0C40 0100 66EC
        cmpi.w  #0xffff,%d4
        beq.s   at_072F44                       | no record to take
        move.w  %d4,%d0
|@ words 072F1C 0C44 FFFF 6722 3004
at_072F24:
        move.w  %d1,2(%a0,%d0.w)                | key
        move.w  %d2,0(%a0,%d0.w)                | target
|@ words 072F24 3181 0002 3182 0000
|@ chosen 072EFE 46 : the scan is known by its steps only; its registers' set-up, the test of bit 15 by the load's N flag, the short branches and the store forms chosen to meet the loop head and the mode store
at_072F2C:
        move.b  #0x20,4(%a0,%d0.w)              | mode := capture request
|@ words 072F2C 11BC 0020 0004
|@ inside 072F2E 072F2C
|@ decode 072F2E "ORI.B #$4,-(A0)"
at_072F32:
        move.b  #0x00,5(%a0,%d0.w)              | rate
        move.b  #0x20,6(%a0,%d0.w)              | count: the fade level starts at 32
        lsr.w   #3,%d0                          | the slot index; X and C clear
        moveq   #0,%d7
        rts
at_072F44:
        moveq   #-1,%d7
        rts
|@ words 072F32 11BC 0000 0005 11BC 0020 0006 E648 7E00 4E75 7EFF 4E75
|@ chosen 072F32 22 : the tail's store forms (MOVE.B #0 rather than CLR.B) and the place of the failure return after it chosen
