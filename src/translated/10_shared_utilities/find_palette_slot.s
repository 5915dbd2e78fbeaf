| find_palette_slot: the lowest-numbered record whose key equals D0.w, in A0 with D7 = 0 (Z
| set), or A0 one past the table with D7 = -1 (N set); D4 counts down from 31. release_palette_slot
| frees the record that holds the key: target 0, key $FFFF, mode to span 0.

        .section .at_072F4C,"ax"
at_072F4C:                                      | release_palette_slot
        bsr.w   at_072F64                       | find_palette_slot
|@ words 072F4C 6100 0016
at_072F50:                                      | return point
        bmi.w   at_072F62                       | no record holds the key
        move.l  #0x0000ffff,(%a0)               | target 0, key $FFFF: free
        move.l  #0,4(%a0)                       | mode, rate, count, span
at_072F62:
        rts
|@ words 072F50 6B00 0010 20BC 0000 FFFF 217C 0000 0000 0004 4E75
|@ chosen 072F50 20 : BMI.W to the closing RTS and the two MOVE.L immediates chosen; they fill the room up to find_palette_slot

at_072F64:                                      | find_palette_slot
        lea     0x14a6(%a5),%a0                 | palette_slots
        moveq   #31,%d4
at_072F6A:                                      | key search, one record a pass
        cmp.w   2(%a0),%d0
        beq.w   at_072F7E
        lea     8(%a0),%a0
        dbf     %d4,at_072F6A
        moveq   #-1,%d7
        rts
at_072F7E:
        moveq   #0,%d7
        rts
|@ words 072F64 41ED 14A6 781F B068 0002 6700 000E 41E8 0008 51CC FFF2 7EFF 4E75 7E00 4E75
|@ chosen 072F64 30 : the search is known by its steps only; the order of the set-up, BEQ.W to a separate found exit and LEA for the step chosen
