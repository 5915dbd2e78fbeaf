| install_display_slot_step_offset ($010268) gives the view block (A4) its layer drift and runs
| on into the code that makes display_slot_step its handler and into the step's first pass. The
| step sorts the fighters, classifies them against the view's margins with test_left_margin and
| test_right_margin (D7 bit 0 and bit 1) and calls the scroll case of the class through
| scroll_case_table; each case sets scroll_speed_x (long +48, 16.16) through scale_scroll_speed,
| which divides a speed of 2.5 pixels a frame or more either way by 8.

        .section .at_010268,"ax"
at_010268:
        move.l  #0x2000,60(%a4)                 | the layer drift: an eighth of a pixel a frame
|@ words 010268 297C 0000 2000 003C
|@ cycles 010268 24
        .set    set_scroll_window, at_010270 + (0x104a2 - 0x010270)
        .set    test_right_margin, at_010270 + (0x0102fe - 0x010270)
        .set    stop_scroll, at_010270 + (0x01030a - 0x010270)
        .set    apply_scroll_speed, at_010270 + (0x0103b4 - 0x010270)
        .set    update_depth_offset, at_010270 + (0x0103fa - 0x010270)
        .set    update_scroll_height, at_010270 + (0x01042c - 0x010270)
        .set    display_slot_motion_step, at_010270 + (0x010468 - 0x010270)
at_010270:
        move.l  #0x10276,(%a4)                  | from the next pass on the task system calls the step
|@ words 010270 28BC 0001 0276
|@ cycles 010270 20
at_010276:
        clr.l   48(%a4)                         | scroll_speed_x
|@ words 010276 42AC 0030
|@ cycles 010276 24
at_01027A:
        cmpi.b  #0x44,-10630(%a5)               | scene_phase
|@ words 01027A 0C2D 0044 D67A
|@ cycles 01027A 16
at_010280:
        blt.w   at_0102D0                       | too early: no window and no classification
|@ words 010280 6D00 004E
|@ cycles 010280 10 t
|@ cycles 010280 12 n
at_010284:
        bsr.w   set_scroll_window
|@ words 010284 6100 021C
|@ cycles 010284 18
at_010288:
        cmpi.w  #5,-10708(%a5)                  | flow_selector 5 holds the view still
|@ words 010288 0C6D 0005 D62C
|@ cycles 010288 16
at_01028E:
        beq.w   stop_scroll                     | the step ends there
|@ words 01028E 6700 007A
|@ cycles 01028E 10 t
|@ cycles 01028E 12 n
at_010292:
        lea     -31744(%a5),%a1                 | player_object_1
|@ words 010292 43ED 8400
|@ cycles 010292 8
at_010296:
        lea     -31488(%a5),%a2                 | player_object_2
|@ words 010296 45ED 8500
|@ cycles 010296 8
at_01029A:
        move.w  32(%a1),%d0
|@ words 01029A 3029 0020
|@ cycles 01029A 12
at_01029E:
        cmp.w   32(%a2),%d0
|@ words 01029E B06A 0020
|@ cycles 01029E 12
at_0102A2:
        ble.w   at_0102A8                       | on equal X player 1 is the left one
|@ words 0102A2 6F00 0004
|@ cycles 0102A2 10 t
|@ cycles 0102A2 12 n
at_0102A6:
        exg     %a1,%a2                         | A1 the left fighter, A2 the right one
|@ words 0102A6 C34A
|@ cycles 0102A6 6
at_0102A8:
        moveq   #0,%d7                          | the class
|@ words 0102A8 7E00
|@ cycles 0102A8 4
at_0102AA:
        move.w  32(%a1),%d0
|@ words 0102AA 3029 0020
|@ cycles 0102AA 12
at_0102AE:
        sub.w   32(%a4),%d0                     | left fighter's distance to the view's edge
|@ words 0102AE 906C 0020
|@ cycles 0102AE 12
at_0102B2:
        bsr.w   at_0102F2                       | test_left_margin
|@ words 0102B2 6100 003E
|@ cycles 0102B2 18
at_0102B6:
        move.w  32(%a2),%d0
|@ words 0102B6 302A 0020
|@ cycles 0102B6 12
at_0102BA:
        sub.w   32(%a4),%d0                     | right fighter's distance
|@ words 0102BA 906C 0020
|@ cycles 0102BA 12
at_0102BE:
        bsr.w   test_right_margin
|@ words 0102BE 6100 003E
|@ cycles 0102BE 18
at_0102C2:
        andi.w  #3,%d7
|@ words 0102C2 0247 0003
|@ cycles 0102C2 8
at_0102C6:
        add.w   %d7,%d7
|@ words 0102C6 DE47
|@ cycles 0102C6 4
at_0102C8:
        add.w   %d7,%d7
|@ words 0102C8 DE47
|@ cycles 0102C8 4
at_0102CA:
        movea.l at_0102E2(%pc,%d7.w),%a0        | the scroll case of the class
|@ words 0102CA 207B 7016
|@ cycles 0102CA 18
at_0102CE:
        jsr     (%a0)
|@ words 0102CE 4E90
|@ cycles 0102CE 16
at_0102D0:
        bsr.w   display_slot_motion_step
|@ words 0102D0 6100 0196
|@ cycles 0102D0 18
at_0102D4:
        bsr.w   apply_scroll_speed
|@ words 0102D4 6100 00DE
|@ cycles 0102D4 18
at_0102D8:
        bsr.w   update_depth_offset
|@ words 0102D8 6100 0120
|@ cycles 0102D8 18
at_0102DC:
        bsr.w   update_scroll_height
|@ words 0102DC 6100 014E
|@ cycles 0102DC 18
at_0102E0:
        rts
|@ words 0102E0 4E75
|@ cycles 0102E0 16

| scroll_case_table, by class: both inside the band, the left fighter at the margin, the right
| one, both.
at_0102E2:
        .long   0x1030a, 0x10310, 0x10330, 0x10350
|@ words 0102E2 0001 030A 0001 0310 0001 0330 0001 0350


        .section .at_0102F2,"ax"
| test_left_margin: D7 += 1 when the left fighter is 80 pixels or less right of the view's edge.
at_0102F2:
        cmpi.w  #80,%d0
|@ words 0102F2 0C40 0050
|@ cycles 0102F2 8
at_0102F6:
        bgt.w   at_0102FC
|@ words 0102F6 6E00 0004
|@ cycles 0102F6 10 t
|@ cycles 0102F6 12 n
at_0102FA:
        addq.w  #1,%d7
|@ words 0102FA 5247
|@ cycles 0102FA 4
at_0102FC:
        rts
|@ words 0102FC 4E75
|@ cycles 0102FC 16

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

| stop_scroll: class 0, both fighters inside the band; also the step's early exit.
at_01030A:
        clr.l   48(%a4)                         | scroll_speed_x
|@ words 01030A 42AC 0030
|@ cycles 01030A 24
at_01030E:
        rts
|@ words 01030E 4E75
|@ cycles 01030E 16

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
|@ path 010380 t to 01030A = 14 2
|@ path 010380 n to exit = 34 3
|@ path 01038A t to exit = 46 4
|@ path 01038A n to exit = 54 5

| scale_scroll_speed: a speed of 2.5 pixels or more either way is divided by 8.
        .section .at_01039A,"ax"
at_01039A:
        cmpi.l  #0x00028000,%d1
|@ words 01039A 0C81 0002 8000
|@ cycles 01039A 14
at_0103A0:
        bge.w   at_0103B0
|@ words 0103A0 6C00 000E
|@ cycles 0103A0 10 t
|@ cycles 0103A0 12 n
at_0103A4:
        cmpi.l  #-0x00028000,%d1
|@ words 0103A4 0C81 FFFD 8000
|@ cycles 0103A4 14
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

|@ path 010268 t to exit = 112 6
|@ path 010268 n to exit = 114 6
|@ path 0102E0 to exit = 16 1
| The table's longs read as four ORI.B into D1 (together $7A) and run into test_left_margin.
|@ decode 0102E2 "ORI.B #$0A,D1"
|@ cycles 0102E2 8
|@ decode 0102E6 "ORI.B #$10,D1"
|@ cycles 0102E6 8
|@ decode 0102EA "ORI.B #$30,D1"
|@ cycles 0102EA 8
|@ decode 0102EE "ORI.B #$50,D1"
|@ cycles 0102EE 8
|@ path 0102E2 t to exit = 66 7
|@ path 0102E2 n to exit = 72 8
| test_right_margin's branch displacement read as ORI.B #$47,D4, then its rts.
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
| The first compare's constant read from its high word: ORI.B #$00,D2, then the branch on its N.
|@ inside 01039C 01039A
|@ decode 01039C "ORI.B #$00,D2"
|@ cycles 01039C 8
|@ path 01039C t to exit = 48 4
|@ path 01039C n t to exit = 74 6
|@ path 01039C n n to exit = 62 5
