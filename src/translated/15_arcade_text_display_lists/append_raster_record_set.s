| append_raster_record_set: three parameter words at (A0), one per display list in list order.
| A word with bit 15 clear sets the list's bit in raster_slot_mask ($1051E4) and appends a raster
| record keyed by the word, with the list number as param, handler index 0 and the list's start
| as target; a negative word asks for nothing. Then display_list_enable ($1051E5) := the mask.

        .section .at_002436,"ax"
at_002436:
        move.w  (%a0)+,%d7                      | list 0's word
|@ words 002436 3E18
|@ cycles 002436 8
at_002438:
        bmi.w   at_002450                       | bit 15: no record for list 0
|@ words 002438 6B00 0016
|@ cycles 002438 10 t
|@ cycles 002438 12 n
at_00243C:
        lea     -10398(%a5),%a3                 | list 0 at $105762
|@ words 00243C 47ED D762
|@ cycles 00243C 8
at_002440:
        move.w  #0,%d5                          | handler index 0
|@ words 002440 3A3C 0000
|@ cycles 002440 8
at_002444:
        move.w  #0,%d6                          | param: the list number
|@ words 002444 3C3C 0000
|@ cycles 002444 8
at_002448:
        bset    %d6,-11804(%a5)                 | raster_slot_mask
|@ words 002448 0DED D1E4
|@ cycles 002448 16
at_00244C:
        bsr.w   0x23a6                          | append_raster_record
|@ cycles 00244C 18
|@ chosen 00244C 4 : a 4-byte call of 18 cycles; BSR.W like the other calls of the raster record code, not JSR $23A6.W
at_002450:
        move.w  (%a0)+,%d7                      | list 1's word
|@ words 002450 3E18
|@ cycles 002450 8
at_002452:
        bmi.w   at_00246A
|@ words 002452 6B00 0016
|@ cycles 002452 10 t
|@ cycles 002452 12 n
at_002456:
        lea     -6300(%a5),%a3                  | list 1 at $106764
|@ words 002456 47ED E764
|@ cycles 002456 8
at_00245A:
        move.w  #0,%d5
|@ words 00245A 3A3C 0000
|@ cycles 00245A 8
|@ inside 00245C 00245A
|@ decode 00245C "ORI.B #$3C,D0" 8
at_00245E:
        move.w  #1,%d6
|@ words 00245E 3C3C 0001
|@ cycles 00245E 8
|@ inside 002460 00245E
|@ decode 002460 "ORI.B #$ED,D1" 8
at_002462:
        bset    %d6,-11804(%a5)
|@ words 002462 0DED D1E4
|@ cycles 002462 16
|@ inside 002464 002462
|@ decode 002464 "ADDA.L -(A4),A0" 16
at_002466:
        bsr.w   0x23a6
|@ cycles 002466 18
|@ chosen 002466 4 : the same call form as at $00244C
at_00246A:
        move.w  (%a0)+,%d7                      | list 2's word
|@ words 00246A 3E18
|@ cycles 00246A 8
at_00246C:
        bmi.w   at_002484
|@ words 00246C 6B00 0016
|@ cycles 00246C 10 t
|@ cycles 00246C 12 n
at_002470:
        lea     -4250(%a5),%a3                  | list 2 at $106F66
|@ words 002470 47ED EF66
|@ cycles 002470 8
at_002474:
        move.w  #0,%d5
|@ words 002474 3A3C 0000
|@ cycles 002474 8
at_002478:
        move.w  #2,%d6
|@ words 002478 3C3C 0002
|@ cycles 002478 8
at_00247C:
        bset    %d6,-11804(%a5)
|@ words 00247C 0DED D1E4
|@ cycles 00247C 16
at_002480:
        bsr.w   0x23a6
|@ cycles 002480 18
|@ chosen 002480 4 : the same call form as at $00244C
at_002484:
        move.b  -11804(%a5),-11803(%a5)         | display_list_enable := raster_slot_mask
|@ words 002484 1B6D D1E4 D1E5
|@ cycles 002484 20
at_00248A:
        rts
|@ words 00248A 4E75
|@ cycles 00248A 16

| From the entry: to the first call, or past one, two or three negative words.
|@ path 002436 n to exit = 78 7
|@ path 002436 t n to exit = 96 9
|@ path 002436 t t n to exit = 114 11
|@ path 002436 t t t to exit = 90 8
|@ path 00243C to exit = 58 5
|@ path 00244C to exit = 18 1
| From the first call's return.
|@ path 002450 n to exit = 78 7
|@ path 002450 t n to exit = 96 9
|@ path 002450 t t to exit = 72 6
| Inside list 1's words: ORI.B #$3C,D0, ORI.B #$ED,D1, ADDA.L -(A4),A0, then the call.
|@ path 00245C to exit = 50 4
|@ path 00245E to exit = 42 3
|@ path 002462 to exit = 34 2
| From the second call's return, and from its branch on the N found at entry.
|@ path 00246A n to exit = 78 7
|@ path 00246A t to exit = 54 4
|@ path 00246C n to exit = 70 6
|@ path 00246C t to exit = 46 3
|@ path 00247C to exit = 34 2
|@ path 002484 to exit = 36 2
