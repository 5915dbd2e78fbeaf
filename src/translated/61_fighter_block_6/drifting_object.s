| The twelve-pass drifting object: its first turn ($04CE08) takes the extra velocity in D0 and
| an extra acceleration of -0.125 (both by the facing), sets +164 := 12 and runs the frame
| handler ($04CE26) at once: the count goes down first, and while it stays above zero the
| object moves (horizontal_motion_step) and is displayed; the pass that brings it to zero or
| below removes the task. $04CE0A enters through the JSR's address words (ORI.B #$C2,D3).
| Task block: handler +0, +88, +164, +216, +220.
| Services: set_extra_x_velocity $0311C2, set_extra_x_acceleration $0311CE,
| horizontal_motion_step $037D1C, add_object_to_display_list $0024EE, remove_task $001326.

        .section .at_04CE08,"ax"
at_04CE08:                                      | first turn
        jsr     0x311c2.l                       | set_extra_x_velocity (D0 as found)
|@ words 04CE08 4EB9 0003 11C2
|@ inside 04CE0A 04CE08
|@ decode 04CE0A "ORI.B #$C2,D3"
at_04CE0E:
        move.l  #0xffffe000,%d0                 | -0.125
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_04CE1A:
        move.w  #0x000c,164(%a4)                | twelve passes
        move.l  #0x0004ce26,(%a4)
at_04CE26:                                      | each pass
        subq.w  #1,164(%a4)
        bgt.s   at_04CE32
        jmp     0x1326.l                        | remove_task
at_04CE32:
        jsr     0x37d1c.l                       | horizontal_motion_step
at_04CE38:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04CE3E:
        rts

|@ words 04CE26 536C 00A4 6E06 4EF9 0000 1326
|@ path 04CE08 to exit = 20 1
|@ path 04CE0A to exit = 40 3
|@ path 04CE0E to exit = 32 2
|@ path 04CE1A t to exit = 82 5
|@ path 04CE26 t to exit = 46 3
|@ path 04CE26 n to 001326 = 36 3
|@ path 04CE38 to exit = 20 1
|@ path 04CE3E to exit = 16 1
