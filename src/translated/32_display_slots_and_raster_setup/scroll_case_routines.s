| The view's horizontal scroll decision. display_slot_step classifies the two fighters against
| the view (A4) with the two margin tests, which build the class in D7, and calls the scroll
| case routine of that class; each case routine sets scroll_speed_x (long +48, 16.16).
| A1 = the left fighter, A2 = the right fighter (the one with the larger integer X).

        .section .at_0102F2,"ax"
| test_left_margin: D7 += 1 when the left fighter is 80 pixels or less right of the view's edge.
at_0102F2:
        cmpi.w  #80,%d0
|@ words 0102F2 0C40 0050
|@ cycles 0102F2 8
|@ inside 0102F4 0102F2
|@ decode 0102F4 "ORI.W #$6E00,(A0)"
at_0102F6:
        bgt.w   at_0102FC
|@ words 0102F6 6E00 0004
|@ cycles 0102F6 10 t
|@ cycles 0102F6 12 n
|@ decode 0102F8 "ORI.B #$47,D4"
at_0102FA:
        addq.w  #1,%d7
|@ words 0102FA 5247
|@ cycles 0102FA 4
at_0102FC:
        rts
|@ words 0102FC 4E75
|@ cycles 0102FC 16
|@ path 0102F2 t to exit = 34 3
|@ path 0102F2 n to exit = 40 4
|@ path 0102F4 to exit = 40 3
|@ path 0102FA to exit = 20 2
|@ path 0102FC to exit = 16 1

| test_right_margin: D7 += 2 when the right fighter is 240 pixels or more right of the edge.
at_0102FE:
        cmpi.w  #240,%d0
|@ words 0102FE 0C40 00F0
|@ cycles 0102FE 8
at_010302:
        blt.w   at_010308
|@ words 010302 6D00 0004
|@ cycles 010302 10 t
|@ cycles 010302 12 n
at_010306:
        addq.w  #2,%d7
|@ words 010306 5447
|@ cycles 010306 4
at_010308:
        rts
|@ words 010308 4E75
|@ cycles 010308 16
|@ path 0102FE t to exit = 34 3
|@ path 0102FE n to exit = 40 4
|@ path 010302 t to exit = 26 2
|@ path 010302 n to exit = 32 3

| stop_scroll: class 0, both fighters inside the band; also the step's early exit.
at_01030A:
        clr.l   48(%a4)                         | scroll_speed_x
|@ words 01030A 42AC 0030
|@ cycles 01030A 24
at_01030E:
        rts
|@ words 01030E 4E75
|@ cycles 01030E 16
|@ path 01030A to exit = 40 2
|@ path 01030E to exit = 16 1

| scroll_case_left: class 1. raw := 80.0 - (left fighter X - scroll_x), positive while the
| fighter is inside the line; the view moves left by the scaled amount.
at_010310:
        clr.l   48(%a4)
|@ words 010310 42AC 0030
|@ cycles 010310 24
at_010314:
        move.l  32(%a1),%d0
|@ words 010314 2029 0020
|@ cycles 010314 16
at_010318:
        sub.l   32(%a4),%d0
|@ words 010318 90AC 0020
|@ cycles 010318 18
at_01031C:
        move.l  #0x00500000,%d1                 | 80.0
|@ words 01031C 223C 0050 0000
|@ cycles 01031C 12
at_010322:
        sub.l   %d0,%d1
|@ words 010322 9280
|@ cycles 010322 6
at_010324:
        bsr.w   at_01039A                       | scale_scroll_speed
|@ words 010324 6100 0074
|@ cycles 010324 18
at_010328:
        neg.l   %d1
|@ words 010328 4481
|@ cycles 010328 6
at_01032A:
        move.l  %d1,48(%a4)
|@ words 01032A 2941 0030
|@ cycles 01032A 16
at_01032E:
        rts
|@ words 01032E 4E75
|@ cycles 01032E 16
|@ path 010310 to exit = 94 6

| scroll_case_right: class 2, the same with the right fighter and the 240.0 line; raw is
| negative past the line, so the negated speed moves the view right.
at_010330:
        clr.l   48(%a4)
|@ words 010330 42AC 0030
|@ cycles 010330 24
at_010334:
        move.l  32(%a2),%d0
|@ words 010334 202A 0020
|@ cycles 010334 16
at_010338:
        sub.l   32(%a4),%d0
|@ words 010338 90AC 0020
|@ cycles 010338 18
at_01033C:
        move.l  #0x00F00000,%d1                 | 240.0
|@ words 01033C 223C 00F0 0000
|@ cycles 01033C 12
at_010342:
        sub.l   %d0,%d1
|@ words 010342 9280
|@ cycles 010342 6
at_010344:
        bsr.w   at_01039A                       | scale_scroll_speed
|@ words 010344 6100 0054
|@ cycles 010344 18
at_010348:
        neg.l   %d1
|@ words 010348 4481
|@ cycles 010348 6
at_01034A:
        move.l  %d1,48(%a4)
|@ words 01034A 2941 0030
|@ cycles 01034A 16
at_01034E:
        rts
|@ words 01034E 4E75
|@ cycles 01034E 16
|@ path 010330 to exit = 94 6
|@ path 010348 to exit = 38 3

| scroll_case_centre: class 3. The vector from the view's centre (scroll_x + 160.0) to the
| fighters' midpoint, both without fraction, gives the distance and its direction.
at_010350:
        clr.l   48(%a4)
|@ words 010350 42AC 0030
|@ cycles 010350 24
at_010354:
        move.l  32(%a4),%d0                     | scroll_x
|@ words 010354 202C 0020
|@ cycles 010354 16
at_010358:
        move.l  32(%a1),%d2
|@ words 010358 2429 0020
|@ cycles 010358 16
at_01035C:
        add.l   32(%a2),%d2                     | sum of both X
|@ words 01035C D4AA 0020
|@ cycles 01035C 18
|@ inside 01035E 01035C
|@ decode 01035E "ORI.B #$82,-(A0)"
at_010360:
        asr.l   #1,%d2                          | midpoint, rounded toward minus infinity
|@ words 010360 E282
|@ cycles 010360 10
at_010362:
        move.l  #0x00A00000,%d4                 | 160.0
|@ words 010362 283C 00A0 0000
|@ cycles 010362 12
at_010368:
        .word   0xd0bc, 0x00a0, 0x0000          | add.l #$A00000,%d0 in its <ea>,Dn form
|@ decode 010368 "ADD.L #$A00000,D0"
|@ words 010368 D0BC 00A0 0000
|@ cycles 010368 16
at_01036E:
        clr.w   %d0                             | the centre without fraction
|@ words 01036E 4240
|@ cycles 01036E 4
at_010370:
        move.l  #0,%d1
        clr.w   %d2                             | the midpoint without fraction
        clr.l   %d3
|@ words 010370 223C 0000 0000 4242 4283
|@ cycles 010370 12
|@ cycles 010376 4
|@ cycles 010378 6
|@ chosen 010370 10 : three clears of D1 (long), D2 (word) and D3 (long) in 10 bytes and 22 cycles
at_01037A:
        jsr     0x072dee.l                      | angle_from_delta: D1 = length, D0.b = angle
|@ words 01037A 4EB9 0007 2DEE
|@ cycles 01037A 20
at_010380:
        tst.l   %d1
|@ words 010380 4A81
|@ cycles 010380 4
at_010382:
        beq.w   at_01030A                       | zero vector: no speed
|@ words 010382 6700 FF86
|@ cycles 010382 10 t
|@ cycles 010382 12 n
at_010386:
        bsr.w   at_01039A                       | scale_scroll_speed
|@ words 010386 6100 0012
|@ cycles 010386 18
at_01038A:
        tst.b   %d0
|@ words 01038A 4A00
|@ cycles 01038A 4
at_01038C:
        bpl.w   at_010392
|@ words 01038C 6A00 0004
|@ cycles 01038C 10 t
|@ cycles 01038C 12 n
at_010390:
        neg.l   %d1                             | midpoint left of the centre
|@ words 010390 4481
|@ cycles 010390 6
at_010392:
        move.l  %d1,48(%a4)
|@ words 010392 2941 0030
|@ cycles 010392 16
at_010396:
        rts
|@ words 010396 4E75
|@ cycles 010396 16
|@ path 010350 to exit = 158 12
|@ path 01035E to exit = 92 8
|@ path 010370 to exit = 42 4
|@ path 010380 t to 01030A = 14 2
|@ path 010380 n to exit = 34 3
|@ path 01038A t to exit = 46 4
|@ path 01038A n to exit = 54 5
|@ path 010392 to exit = 32 2
|@ path 010396 to exit = 16 1

| scale_scroll_speed: a speed of 2.5 pixels or more either way is divided by 8.
        .section .at_01039A,"ax"
at_01039A:
        cmpi.l  #0x00028000,%d1
|@ words 01039A 0C81 0002 8000
|@ cycles 01039A 14
|@ inside 01039E 01039A
|@ decode 01039E "OR.B D0,D0"
at_0103A0:
        bge.w   at_0103B0
|@ words 0103A0 6C00 000E
|@ cycles 0103A0 10 t
|@ cycles 0103A0 12 n
at_0103A4:
        cmpi.l  #-0x00028000,%d1
|@ words 0103A4 0C81 FFFD 8000
|@ cycles 0103A4 14
|@ inside 0103A8 0103A4
|@ decode 0103A8 "OR.B D0,D0"
at_0103AA:
        ble.w   at_0103B0
|@ words 0103AA 6F00 0004
|@ cycles 0103AA 10 t
|@ cycles 0103AA 12 n
at_0103AE:
        rts
|@ words 0103AE 4E75
|@ cycles 0103AE 16
at_0103B0:
        asr.l   #3,%d1
|@ words 0103B0 E681
|@ cycles 0103B0 14
at_0103B2:
        rts
|@ words 0103B2 4E75
|@ cycles 0103B2 16
| The entries on the compares' low constant words run or.b D0,D0 and then the branches on it.
|@ path 01039E t to exit = 44 4
|@ path 01039E n t to exit = 70 6
|@ path 01039E n n to exit = 58 5
|@ path 0103A8 t to exit = 44 4
|@ path 0103A8 n to exit = 32 3


| The same code as stated where scroll_case_entries enters it:
|@ inside 010304 010302
|@ decode 010304 "ORI.B #$47,D4"
|@ cycles 010304 8
|@ path 010304 to exit = 24 2
|@ path 010306 to exit = 20 2
|@ path 010318 to exit = 54 4
|@ path 010328 to exit = 38 3
|@ path 01033C to exit = 36 3
|@ path 01037A to exit = 20 1
|@ path 01038C t to exit = 42 3
|@ path 01038C n to exit = 50 4
|@ path 010390 to exit = 38 3
|@ path 01039A t to exit = 54 4
|@ path 01039A n t to exit = 80 6
|@ path 01039A n n to exit = 68 5
|@ inside 01039C 01039A
|@ decode 01039C "ORI.B #$00,D2"
|@ cycles 01039C 8
|@ path 01039C t to exit = 48 4
|@ path 01039C n t to exit = 74 6
|@ path 01039C n n to exit = 62 5
