| The looping object's circle: every frame the point on a circle of radius 32 above the lowest
| point saved by the dive, the angle word stepped by 4; at 448 the circle is closed and the
| object climbs away to the left. The circle's head at $01577E and the exit state at $0157EC
| are placed with the looping pair.

        .section .at_01578E,"ax"
        addi.l  #0x00200000,%d0                 | the circle's centre is 32 above its lowest point
        add.l   132(%a4),%d0                    | circle height
        move.l  %d0,40(%a4)                     | height
        move.l  #0xffe00000,%d0                 | -32.0: cosine 1 is the left edge
        move.w  22(%a4),%d1                     | angle
        jsr     0x72b8c.l                       | multiply_by_cosine
at_0157AC:
        add.l   128(%a4),%d0                    | circle x
        move.l  %d0,32(%a4)                     | pos_x
        addi.w  #4,22(%a4)
        cmpi.w  #448,22(%a4)
        bcc.w   at_0157D2                       | unsigned: the circle is closed
        jsr     0xe9f8.l                        | update_object
at_0157CA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0157D0:
        rts
at_0157D2:
        move.l  #0xfffd0000,52(%a4)             | vel_x -3.0
        move.b  #0x84,117(%a4)
        move.w  #60,22(%a4)                     | countdown: frames of the climb
        move.l  #0x157ec,(%a4)                  | handler := the exit state, run at once
|@ words 01578E 0680 0020 0000
|@ words 0157A6 4EB9 0007 2B8C
|@ words 0157B4 066C 0004 0016 0C6C 01C0 0016 6400
|@ words 0157D2 297C FFFD 0000 0034 197C 0084 0075 397C 003C 0016 28BC 0001 57EC
|@ chosen 01578E 2 : ADDI.L rather than ADD.L # (same length and time); every other form is named or fixed by $0157AC, $0157CA, $0157D0 and $0157EC
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0157DC 1 ignored : the unused high byte of the byte immediate word
