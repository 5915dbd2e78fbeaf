| Straight-line task handlers of display slots: a slide across a 64-pixel stretch whose direction
| follows the sign of palette_set_number, a glide by the speeds +48 and +56, and two hand-overs to
| slot_motion_handler ($011AA8).

        .section .at_0119FC,"ax"
|@ chosen 0119FC 172 : the instruction forms are rebuilt from the steps of these handlers
at_0119FC:                                      | start_slide
        move.w  -10600(%a5),%d0                 | palette_set_number
|@ words 0119FC 302D D698
at_011A00:
        bmi.w   at_011A3C                       | negative: start at the left edge
|@ words 011A00 6B00 003A
at_011A04:
        move.l  #0x00200000,32(%a4)             | +32.0, sliding left
|@ words 011A04 297C 0020 0000 0020
|@ inside 011A06 011A04
|@ decode 011A06 "ORI.B #$0,-(A0)"
|@ decode 011A0A "ORI.B #$BC,-(A0)"
at_011A0C:
        move.l  #0x00011a12,(%a4)               | slide_left_handler, whose first step runs now
|@ words 011A0C 28BC 0001 1A12
|@ decode 011A0E "ORI.B #$12,D1"

at_011A12:                                      | slide_left_handler
        move.l  48(%a4),%d0
|@ words 011A12 202C 0030
|@ inside 011A14 011A12
|@ decode 011A14 "ORI.B #$AC,$20(A0,D0.W)"
at_011A16:
        add.l   %d0,32(%a4)
|@ words 011A16 D1AC 0020
at_011A1A:
        cmpi.l  #0xffe00000,32(%a4)             | past -32.0?
|@ words 011A1A 0CAC FFE0 0000 0020
|@ inside 011A20 011A1A
|@ decode 011A20 "ORI.B #$4,-(A0)"
at_011A22:
        ble.s   at_011A28
|@ words 011A22 6F04
at_011A24:
        bra.w   at_011A3A
|@ words 011A24 6000 0014
at_011A28:
        clr.l   48(%a4)                         | stopped at the edge
|@ words 011A28 42AC 0030
at_011A2C:
        move.l  #0xffe00000,32(%a4)
|@ words 011A2C 297C FFE0 0000 0020
at_011A34:
        move.l  #0x00011a70,(%a4)               | slide_idle_handler
|@ words 011A34 28BC 0001 1A70
at_011A3A:
        rts
|@ words 011A3A 4E75

at_011A3C:
        move.l  #0xffe00000,32(%a4)             | -32.0, sliding right
|@ words 011A3C 297C FFE0 0000 0020
at_011A44:
        move.l  #0x00011a4a,(%a4)               | slide_right_handler, whose first step runs now
|@ words 011A44 28BC 0001 1A4A

at_011A4A:                                      | slide_right_handler
        move.l  48(%a4),%d0
|@ words 011A4A 202C 0030
at_011A4E:
        add.l   %d0,32(%a4)
|@ words 011A4E D1AC 0020
at_011A52:
        cmpi.l  #0x00200000,32(%a4)             | reached +32.0?
|@ words 011A52 0CAC 0020 0000 0020
at_011A5A:
        bge.w   at_011A60
|@ words 011A5A 6C00 0004
at_011A5E:
        rts
|@ words 011A5E 4E75
at_011A60:
        move.l  #0x00200000,32(%a4)             | stopped at the edge; the speed stays
|@ words 011A60 297C 0020 0000 0020
at_011A68:
        move.l  #0x00011a70,(%a4)               | slide_idle_handler
|@ words 011A68 28BC 0001 1A70
at_011A6E:
        rts
|@ words 011A6E 4E75

at_011A70:                                      | slide_idle_handler
        rts
|@ words 011A70 4E75

at_011A72:                                      | start_glide
        move.l  #0x00011a78,(%a4)               | glide_handler, whose step runs now
|@ words 011A72 28BC 0001 1A78
at_011A78:                                      | glide_handler
        move.l  48(%a4),%d0
|@ words 011A78 202C 0030
at_011A7C:
        add.l   %d0,32(%a4)
|@ words 011A7C D1AC 0020
at_011A80:
        move.l  56(%a4),%d0
|@ words 011A80 202C 0038
at_011A84:
        add.l   %d0,44(%a4)
|@ words 011A84 D1AC 002C
at_011A88:
        move.l  44(%a4),40(%a4)                 | the height follows the accumulator
|@ words 011A88 296C 002C 0028
at_011A8E:
        rts
|@ words 011A8E 4E75

at_011A90:                                      | switch_to_slot_motion
        move.l  #0x00011aa8,(%a4)               | slot_motion_handler
|@ words 011A90 28BC 0001 1AA8
at_011A96:
        rts
|@ words 011A96 4E75

at_011A98:                                      | start_slot_fall
        move.l  #0xffffc000,60(%a4)             | vel_height := -0.25
|@ words 011A98 297C FFFF C000 003C
at_011AA0:
        move.l  #0x00011aa8,(%a4)               | slot_motion_handler
|@ words 011AA0 28BC 0001 1AA8
at_011AA6:
        rts
|@ words 011AA6 4E75
