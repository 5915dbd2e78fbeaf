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

| From $002344 the code runs on into program_raster_timer (program_raster_timer.s) and from
| $0023AE into append_raster_record (raster_record_list.s).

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
