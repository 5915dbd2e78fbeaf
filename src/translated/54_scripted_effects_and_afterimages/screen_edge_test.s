| test_screen_edge_passed: has the object at A4 passed the screen edge ahead of it, 32 pixels
| beyond it? The left edge for a non-zero facing byte (+88), the right one (scroll_x + 320 + 32)
| for a zero one, against pos_x (+32) as a signed 16.16 long. Past: D0 := -1, Z clear; else
| D0 := 0, Z set; D1 keeps the limit. scroll_x is A5-$75E0 ($100A20).

        .section .at_042BD4,"ax"
at_042BD4:                                      | test_screen_edge_passed
        move.l  -0x75e0(%a5),%d1                | scroll_x
        tst.b   88(%a4)
        beq.s   at_042BEE
        subi.l  #0x200000,%d1                   | 32.0 left of the screen
        cmp.l   32(%a4),%d1
        blt.s   at_042BFE                       | still right of the limit
        moveq   #-1,%d0
        rts
at_042BEE:
        addi.l  #0x1600000,%d1                  | 352.0: 32.0 right of the screen
        cmp.l   32(%a4),%d1
        bgt.s   at_042BFE                       | still left of the limit
        moveq   #-1,%d0
        rts
at_042BFE:
        moveq   #0,%d0
        rts
|@ chosen 042BD8 42 : the test's shape: the facing branch, the two compares each with its own past-the-edge return and one shared return for not past
