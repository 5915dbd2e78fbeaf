| The digit and label tables of the arcade notice ($00232A-$002343) taken as instructions. No
| code of the game runs them: draw_count_line and put_digit_char only read these bytes. Three
| entries lie in them all the same ($002330, $002334, $002340), and within a few instructions
| their decoding meets the code that follows the tables: program_raster_timer from its first
| instruction at $002344, or, through the BLS at $002338, append_raster_record from its end-offset
| addition at $0023AE up to its call of link_raster_record.
|
| The tables are written as words, each with what the 68000 makes of it. $00232A-$00232F (the
| digits 0 to 5) are never executed and stay unplaced.

        .section .at_002330,"ax"
at_002330:                                      | digit_chars + 6: the digits 6 and 7
        .word   0x6c6d                          | BGE.S $00239F, an odd address
|@ words 002330 6C6D
|@ decode 002330 "BGE.S $00239F"
|@ cycles 002330 10 t
|@ cycles 002330 8 n
at_002332:                                      | the digits 8 and 9
        .word   0x6e6f                          | BGT.S $0023A3: never taken after the BGE above
|@ words 002332 6E6F
|@ decode 002332 "BGT.S $0023A3"
|@ chosen 002333 1 : the character of the digit 9, which only sets where the never-taken BGT.S would go; the characters run on from 6, 7 and 8 ($6C, $6D, $6E)
|@ cycles 002332 8 n
at_002334:                                      | notice_label_low
        .word   0x2b60, 0x6162                  | MOVE.L -(A0),$6162(A5)
|@ words 002334 2B60 6162
|@ decode 002334 "MOVE.L -(A0),$6162(A5)" 26
|@ cycles 002334 26
at_002338:
        .word   0x6374                          | BLS.S $0023AE: taken when the long moved was zero
|@ words 002338 6374
|@ decode 002338 "BLS.S $0023AE"
|@ cycles 002338 10 t
|@ cycles 002338 8 n
at_00233A:
        .word   0x7474                          | MOVEQ #$74,D2
|@ words 00233A 7474
|@ decode 00233A "MOVEQ #116,D2" 4
|@ cycles 00233A 4
at_00233C:                                      | notice_label_high
        .word   0x2b60, 0x6162                  | MOVE.L -(A0),$6162(A5)
|@ words 00233C 2B60 6162
|@ decode 00233C "MOVE.L -(A0),$6162(A5)" 26
|@ cycles 00233C 26
at_002340:
        .word   0x6465                          | BCC.S $0023A7, an odd address
|@ words 002340 6465
|@ decode 002340 "BCC.S $0023A7"
|@ cycles 002340 10 t
|@ cycles 002340 8 n
at_002342:
        .word   0x7474                          | MOVEQ #$74,D2, then on into program_raster_timer
|@ words 002342 7474
|@ decode 002342 "MOVEQ #116,D2" 4
|@ cycles 002342 4

| program_raster_timer: empties the raster record list (head at offset 0, tail at offset 14),
| resets its end offset to 28, clears $1051E2-$1051E5, sets raster_timer_mode to 8 and switches
| the raster-timer interrupt off with a reload value of $00018900.
        .section .at_002344,"ax"
at_002344:                                      | program_raster_timer
        move.w  #14,%d0                         | the tail record's offset
|@ words 002344 303C 000E
|@ cycles 002344 8
at_002348:
        lea     -10540(%a5),%a1                 | raster_records, $1056D4
|@ words 002348 43ED D6D4
|@ cycles 002348 8
at_00234C:
        move.w  #0,(%a1)                        | head sort_key
|@ words 00234C 32BC 0000
|@ cycles 00234C 12
|@ chosen 00234C 4 : the two record-field zero stores are MOVE.W #0 and the two global clears CLR.W; the code between $002344 and $002384 has room for two stores of each form, which two is open
at_002350:
        move.w  %d0,2(%a1)                      | head next
|@ words 002350 3340 0002
|@ cycles 002350 12
at_002354:
        move.w  #0xffff,4(%a1)                  | head prev: none
|@ words 002354 337C FFFF 0004
|@ cycles 002354 16
at_00235A:
        move.w  #0x7fff,6(%a1)                  | head param
|@ words 00235A 337C 7FFF 0006
|@ cycles 00235A 16
at_002360:
        move.w  #0xffff,0(%a1,%d0.w)            | tail sort_key
|@ words 002360 33BC FFFF 0000
|@ cycles 002360 18
at_002366:
        move.w  #0xffff,2(%a1,%d0.w)            | tail next: none
|@ words 002366 33BC FFFF 0002
|@ cycles 002366 18
at_00236C:
        move.w  #0,4(%a1,%d0.w)                 | tail prev: the head
|@ words 00236C 33BC 0000 0004
|@ cycles 00236C 18
|@ chosen 00236C 6 : MOVE.W #0 rather than CLR.W, as at $00234C
at_002372:
        move.w  #0x7fff,6(%a1,%d0.w)            | tail param
|@ words 002372 33BC 7FFF 0006
|@ cycles 002372 18
at_002378:
        move.w  #28,-10400(%a5)                 | raster_records_end: the first free record
|@ words 002378 3B7C 001C D760
|@ cycles 002378 16
at_00237E:
        clr.w   -11806(%a5)                     | display_slot_mask and display_slot_mask_latched
|@ words 00237E 426D D1E2
|@ cycles 00237E 16
|@ chosen 00237E 4 : CLR.W rather than MOVE.W #0, as at $00234C
at_002382:
        clr.w   -11804(%a5)                     | raster_slot_mask and display_list_enable
|@ words 002382 426D D1E4
|@ cycles 002382 16
|@ chosen 002382 2 : CLR.W rather than MOVE.W #0 (its displacement word at $002384 is fixed either way), as at $00234C
|@ inside 002384 002382
|@ decode 002384 "ADDA.L -(A4),A0" 16
at_002386:
        move.w  #8,0x3c0006.l                   | VIDEO_CONTROL: auto-animation off, timer off
|@ words 002386 33FC 0008 003C 0006
|@ cycles 002386 20
at_00238E:
        move.w  #8,-11812(%a5)                  | raster_timer_mode
|@ words 00238E 3B7C 0008 D1DC
|@ cycles 00238E 16
at_002394:
        move.w  #0x8900,0x3c000a.l              | TIMER_RELOAD_LOW
|@ words 002394 33FC 8900 003C 000A
|@ cycles 002394 20
at_00239C:
        move.w  #1,0x3c0008.l                   | TIMER_RELOAD_HIGH: reload $00018900
|@ words 00239C 33FC 0001 003C 0008
|@ cycles 00239C 20
at_0023A4:
        rts
|@ words 0023A4 4E75
|@ cycles 0023A4 16

| append_raster_record from its end-offset addition: the record at offset D4 of raster_records
| (A1) gets key D7, param D6, handler index D5 and target A3, and link_raster_record links it.
        .section .at_0023AE,"ax"
at_0023AE:
        addi.w  #14,-10400(%a5)                 | raster_records_end: one record on
|@ words 0023AE 066D 000E D760
|@ cycles 0023AE 20
at_0023B4:
        move.w  %d7,0(%a1,%d4.w)                | sort_key
|@ words 0023B4 3387 4000
|@ cycles 0023B4 14
at_0023B8:
        move.w  %d6,6(%a1,%d4.w)                | param
|@ words 0023B8 3386 4006
|@ cycles 0023B8 14
at_0023BC:
        move.w  %d5,8(%a1,%d4.w)                | handler_index
|@ words 0023BC 3385 4008
|@ cycles 0023BC 14
at_0023C0:
        move.l  %a3,10(%a1,%d4.w)               | target
|@ words 0023C0 238B 400A
|@ cycles 0023C0 18
at_0023C4:
        bsr.w   0x2412                          | link_raster_record, return address $0023C8
|@ words 0023C4 6100 004C
|@ cycles 0023C4 18

| From $002330: N equal to V leaves at once; otherwise a zero first long goes on to the record
| fields, a non-zero one moves a second long and leaves at the BCC.
|@ path 002330 t to 00239F = 10 1
|@ path 002330 n n t to 0023AE = 52 4
|@ path 0023AE to exit = 98 6
|@ path 002330 n n t to exit = 150 10
|@ path 002330 n n n t to 0023A7 = 90 7
|@ path 002334 t to exit = 134 8
|@ path 002334 n t to 0023A7 = 74 5
| From $002340: the taken BCC alone; otherwise the MOVEQ and the whole of program_raster_timer,
| whose first three instructions the untaken branch and the MOVEQ are added with.
|@ path 002340 t to 0023A7 = 10 1
|@ path 002340 n to 002350 = 40 5
|@ path 002344 to exit = 284 18
|@ path 002340 n to exit = 296 20
