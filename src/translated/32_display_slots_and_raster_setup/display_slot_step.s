| display_slot_step: the per-frame scroll step of the block that owns the display slots (A4). It
| clears the horizontal speed; once the scene is far enough on it sets the scroll window and,
| unless the flow has frozen the view, sorts the two fighters by X, classifies them against the
| view's margins (bit 0: the left one 80 pixels or less right of the view's edge, bit 1: the right
| one 240 or more) and calls the scroll case of the class through scroll_case_table. Then the
| motion step, the speed, the depth offset and the height. The code in front of it makes it the
| running task's handler and falls in; install_display_slot_step_offset ($010268) sets the
| view's layer drift first.

        .section .at_010268,"ax"
at_010268:                                      | install_display_slot_step_offset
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
        .word   0x6100, 0x003e                  | bsr.w test_left_margin ($0102F2)
|@ words 0102B2 6100 003E
|@ decode 0102B2 "BSR.W $0102F2" 18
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

| test_left_margin, which the step calls and the decodes of the words above run into: D7 += 1
| when D0.w <= 80.

| stop_scroll, the step's early exit when the flow holds the view.

|@ path 010270 t to exit = 88 5
|@ path 010270 n to exit = 90 5
|@ path 010276 t to exit = 68 4
|@ path 010276 n to exit = 70 4
|@ path 010280 t to exit = 28 2
|@ path 010280 n to exit = 30 2
|@ path 010288 t to exit = 66 4
|@ path 010288 n t to exit = 124 11
|@ path 010288 n n to exit = 132 12
|@ path 01029E t to exit = 68 6
|@ path 01029E n to exit = 76 7
|@ path 0102B6 to exit = 42 3
|@ path 0102C2 to exit = 50 5
|@ path 0102D0 to exit = 18 1
|@ path 0102D4 to exit = 18 1
|@ path 0102D8 to exit = 18 1
|@ path 0102DC to exit = 18 1

| Entries inside instructions and inside the table decode their own words until they meet the
| code: the scene test's immediate sets N, so the blt.w after it is always taken; the table's
| longs read as ORs into D1 that run into test_left_margin.
|@ inside 01027C 01027A
|@ decode 01027C "ORI.W #$D67A,D4"
|@ path 01027C t to exit = 36 3
|@ inside 0102CC 0102CA
|@ decode 0102CC "MOVEQ #22,D0"
|@ path 0102CC to exit = 20 2
|@ inside 0102DE 0102DC
|@ decode 0102DE "MOVEP.L $4E75(A6),D0"
|@ decode 0102E2 "ORI.B #$0A,D1"
|@ decode 0102E6 "ORI.B #$10,D1"
|@ decode 0102EA "ORI.B #$30,D1"
|@ decode 0102EE "ORI.B #$50,D1"
|@ path 0102DE t to exit = 90 8
|@ path 0102DE n to exit = 96 9
|@ path 0102E6 t to exit = 58 6
|@ path 0102E6 n to exit = 64 7
|@ decode 0102E8 "BTST D1,(A0)"
|@ path 0102E8 t to exit = 58 6
|@ path 0102E8 n to exit = 64 7
|@ path 0102EA t to exit = 50 5
|@ path 0102EA n to exit = 56 6


| The same code as stated where scroll_case_entries enters it:
|@ path 010268 t to exit = 112 6
|@ path 010268 n to exit = 114 6
