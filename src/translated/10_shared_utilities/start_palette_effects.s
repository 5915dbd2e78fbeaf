| The two starts of an effect on a slot that game code has claimed: a fade from the colours the
| buffer holds towards a ROM palette, and a colour cycle of the buffer's first colours. Both
| find the record by its key and change nothing when no record holds it. The mode byte is
| stored first, as a whole byte, so any pending request of the slot is dropped with it.

        .section .at_072EBE,"ax"
at_072EBE:                                      | start_palette_sequence
        .word   0x6100, 0x00a4                  | bsr.w find_palette_slot
|@ decode 072EBE "BSR.W $072F64"
at_072EC2:                                      | return point
        bmi.w   at_072ED8                       | no record holds the key
        move.b  #0x40,4(%a0)                    | mode := fade active
        move.w  %d2,(%a0)                       | target
        move.b  %d1,5(%a0)                      | rate: row of the fade speeds
        move.b  #0x20,6(%a0)                    | count: the fade level starts at 32
at_072ED8:
        rts
|@ words 072EC2 6B00 0014 117C 0040 0004 3082 1141 0005 117C 0020 0006 4E75
|@ chosen 072EC2 24 : only the order of the stores is known; BMI.W to the closing RTS and the store forms chosen

        .section .at_072EDE,"ax"
at_072EDE:                                      | start_palette_cycle
        .word   0x6100, 0x0084                  | bsr.w find_palette_slot
|@ decode 072EDE "BSR.W $072F64"
at_072EE2:                                      | return point
        bmi.w   at_072EF8                       | no record holds the key
        move.b  #0x10,4(%a0)                    | mode := colour cycle active
        move.b  %d2,7(%a0)                      | span: last colour of the rotated run
        move.b  %d1,5(%a0)                      | rate: passes between rotations, minus one
        move.b  %d1,6(%a0)                      | count: the first rotation after rate + 1 passes
at_072EF8:
        rts
|@ words 072EE2 6B00 0014 117C 0010 0004 1142 0007 1141 0005 1141 0006 4E75
|@ chosen 072EE2 24 : only the order of the stores is known; BMI.W to the closing RTS and the store forms chosen
