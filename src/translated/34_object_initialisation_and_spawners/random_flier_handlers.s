| The random-pattern flier's flight patterns, $01311E-$0132F4, and its random cruise length at
| $013350: two sinking cruises (A at 3.5, B at 2.75) of a random number of passes, a turn whose
| horizontal speed follows a per-frame angle table through a cosine, a climb-out to height 288
| and a timed cruise that ends once the flier is out of view. The ends store
| random_flier_task ($012FB2) so the same block starts a new random flight.

        .section .at_01311E,"ax"
at_01311E:                                      | flier_cruise_a_start
        clr.l   60(%a4)                         | vel_height
        move.w  #6,%d1                          | one of the first four lengths
        .word   0x6100, 0x0228                  | bsr.w flier_random_countdown
|@ decode 013126 "BSR.W $013350"
at_01312A:
        move.l  #0xffffc000,68(%a4)             | vspeed -0.25
        move.l  #0xffffffe0,72(%a4)             | gravity
        move.l  #0x00038000,64(%a4)             | speed_x 3.5
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_013148:
        move.w  #0x0095,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013158:
        move.l  #0x0001315e,(%a4)               | handler := flier_cruise_a_handler
|@ words 01311E 42AC 003C 323C 0006 6100 0228
|@ words 01312A 297C FFFF C000 0044 297C FFFF FFE0 0048 297C 0003 8000 0040 4EB9 0000 EFA2
|@ words 013148 303C 0095 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 315E
|@ chosen 013122 8 : MOVE.W #6,D1 and BSR.W (MOVEQ and JSR abs.l fill the same 8 bytes)
|@ chosen 01314C 4 : BSET for bit 6 (ORI.B #$40 takes as long and is as long)
at_01315E:                                      | flier_cruise_a_handler
        jsr     0xefce.l                        | gravity_step
at_013164:
        jsr     0xe9f8.l                        | update_object
at_01316A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013170:
        subq.w  #1,22(%a4)                      | countdown
        bcs.w   at_01317A
        rts
at_01317A:
        move.w  #0,128(%a4)                     | flier_turn_row 0
        move.l  #0x00002000,56(%a4)             | vel_y 0.125
        move.l  #0xffffc000,60(%a4)             | vel_height -0.25
        move.w  #0x0097,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0131A0:
        move.l  #0x000132aa,%d0                 | flier_turn_handler
        move.l  #0x000131b4,%d1                 | then flier_cruise_b_start_flipped
        jsr     0x12e8.l                        | set_task_handler
at_0131B2:
        rts
|@ words 01315E 4EB9 0000 EFCE 4EB9 0000 E9F8 4EB9 0000 24EE
|@ words 013170 536C 0016 6500 0004 4E75 397C 0000 0080 297C 0000 2000 0038 297C FFFF C000 003C
|@ words 013190 303C 0097 08EC 0006 007F 4EB9 0000 E9DC
|@ words 0131A0 203C 0001 32AA 223C 0001 31B4 4EB9 0000 12E8 4E75
|@ chosen 013170 16 : SUBQ on the count, a word branch over the RTS and the row store as MOVE.W #0 (CLR.W with other branch forms fills as much)
|@ chosen 013194 4 : BSET for bit 6, as at $01314C
|@ chosen 0131A0 12 : the two handler loads, D0 first

at_0131B4:                                      | flier_cruise_b_start_flipped
        eori.b  #0x80,88(%a4)                   | facing flipped
at_0131BA:                                      | flier_cruise_b_start
        move.l  #0x0002c000,64(%a4)             | speed_x 2.75
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_0131C8:
        move.l  #0xffffe000,68(%a4)             | vspeed -0.125
        move.l  #0xfffffff0,72(%a4)             | gravity
        move.w  #0x000e,%d1                     | one of the first eight lengths
        .word   0x6100, 0x0172                  | bsr.w flier_random_countdown
|@ decode 0131DC "BSR.W $013350"
at_0131E0:
        move.w  #0x0096,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0131F0:
        move.l  #0x000131f6,(%a4)               | handler := flier_cruise_b_handler
|@ words 0131B4 0A2C 0080 0058 297C 0002 C000 0040 4EB9 0000 EFA2
|@ words 0131C8 297C FFFF E000 0044 297C FFFF FFF0 0048 323C 000E 6100 0172
|@ words 0131E0 303C 0096 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 31F6
|@ chosen 0131D8 8 : MOVE.W #$E,D1 and BSR.W, as at $013122
|@ chosen 0131E4 4 : BSET for bit 6, as at $01314C
at_0131F6:                                      | flier_cruise_b_handler
        jsr     0xefce.l                        | gravity_step
at_0131FC:
        jsr     0xe9f8.l                        | update_object
at_013202:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013208:
        subq.w  #1,22(%a4)                      | countdown
        bcs.s   at_013212
        rts
at_013210:
        tst.w   %d0                             | no lasting effect
at_013212:
        move.w  #1,128(%a4)                     | flier_turn_row 1
at_013218:
        move.l  #0xffffe000,56(%a4)             | vel_y -0.125
        move.l  #0x00004000,60(%a4)             | vel_height 0.25
        move.w  #0x0098,%d0
at_01322C:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ words 0131F6 4EB9 0000 EFCE 4EB9 0000 E9F8 4EB9 0000 24EE
|@ words 013208 536C 0016 6504 4E75 4A40 397C 0001 0080
|@ inside 013206 013202
|@ decode 013206 "MOVE.L $536C(A6),(A2)+"
|@ inside 01320A 013208
|@ decode 01320A "ORI.B #$04,(A6)"
|@ decode 01320E "RTS"
|@ chosen 013210 2 : the two-byte instruction without lasting effect there is not known; a TST.W of D0 changes only flags that the next MOVE sets again
|@ chosen 013212 6 : the row store, a MOVE.W of 1, the 6 bytes before $013218
|@ words 013218 297C FFFF E000 0038 297C 0000 4000 003C 303C 0098 08EC 0006 007F 4EB9 0000 E9DC
|@ chosen 01322C 4 : BSET for bit 6, as at $01314C
at_013238:
        move.l  #0x000132aa,%d0                 | flier_turn_handler
        move.l  #0x0001324c,%d1                 | then flier_climb_out_handler
        jsr     0x12e8.l                        | set_task_handler
at_01324A:
        rts
|@ words 013238 203C 0001 32AA 223C 0001 324C 4EB9 0000 12E8 4E75
|@ inside 01323C 013238
|@ decode 01323C "MOVE.W $223C(A2),(A1)"
|@ decode 013240 "ORI.B #$4C,D1"

at_01324C:                                      | flier_climb_out_handler
        move.l  #0x00010000,60(%a4)             | vel_height 1.0
        cmpi.w  #0x0120,40(%a4)                 | height word (signed) 288 or more:
        bge.w   at_0132A2                       | a new random flight
        jsr     0xe9f8.l                        | update_object
at_013264:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01326A:
        rts
|@ words 01324C 297C 0001 0000 003C 0C6C 0120 0028 6C00 0046 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ chosen 01324C 18 : store, signed compare and a word branch to the shared new-flight store, the 18 bytes before the call that returns at $013264

at_01326C:                                      | flier_timed_cruise_start
        move.w  #20,22(%a4)                     | countdown
        move.l  #0x00013278,(%a4)               | handler := flier_timed_cruise_handler
at_013278:                                      | flier_timed_cruise_handler
        subq.w  #1,22(%a4)
        bcc.w   at_01328E                       | no borrow: fly on without the view test
at_013280:
        move.l  #0x00013286,(%a4)               | handler := flier_exit_watch_handler
at_013286:                                      | flier_exit_watch_handler
        .word   0x6100, 0x4716                  | bsr.w apply_layer_scroll_x
|@ decode 013286 "BSR.W $01799E"
at_01328A:
        bne.w   at_0132A2                       | out of view
at_01328E:
        jsr     0xefce.l                        | gravity_step
at_013294:
        jsr     0xe9f8.l                        | update_object
at_01329A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0132A0:
        rts
at_0132A2:
        move.l  #0x00012fb2,(%a4)               | handler := random_flier_task
        rts
|@ words 01326C 397C 0014 0016 28BC 0001 3278 536C 0016 6400 0010 28BC 0001 3286 6100 4716
|@ words 01328A 6600 0016 4EB9 0000 EFCE 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 28BC 0001 2FB2 4E75
|@ chosen 013278 8 : SUBQ on the count and a word branch (SUBI with a short one is as long)
|@ chosen 013286 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)
|@ chosen 01328A 4 : a word branch to the new flight

at_0132AA:                                      | flier_turn_handler
        move.w  128(%a4),%d0                    | flier_turn_row
        lsl.w   #4,%d0
        lea     (0x44,%pc,%d0.w),%a0            | its row of flier_turn_angle_table
        moveq   #0,%d0
        move.b  102(%a4),%d0                    | frame counter: the column
        move.b  (0,%a0,%d0.w),%d1               | angle
        add.b   88(%a4),%d1                     | facing byte: half a turn with bit 7
        move.l  64(%a4),%d0                     | speed_x
        jsr     0x72b8c.l                       | multiply_by_cosine
at_0132CC:
        move.l  %d0,52(%a4)                     | vel_x
        jsr     0xe9f8.l                        | update_object
at_0132D6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0132DC:
        btst    #7,126(%a4)                     | anim_flags: turn over?
        bne.s   at_0132E8
        rts
at_0132E6:
        tst.w   %d0                             | no lasting effect
at_0132E8:
        clr.l   60(%a4)                         | vel_height
        clr.l   56(%a4)                         | vel_y
        move.l  12(%a4),(%a4)                   | handler := pending_handler
        rts
|@ words 0132AA 302C 0080 E948 41FB 0044 7000 102C 0066 1230 0000 D22C 0058 202C 0040 4EB9 0007 2B8C
|@ words 0132CC 2940 0034 4EB9 0000 E9F8 4EB9 0000 24EE 082C 0007 007E 6604 4E75 4A40
|@ words 0132E8 42AC 003C 42AC 0038 28AC 000C 4E75
|@ decode 0132B0 "LEA $44(PC,D0.W),A0"
|@ inside 0132C0 0132BE
|@ decode 0132C0 "ORI.W #$202C,(A0)+"
|@ decode 0132C4 "ORI.W #$4EB9,D0"
|@ decode 0132C8 "ORI.B #$8C,D7"
|@ chosen 0132AE 2 : LSL.W for the row (ASL.W takes as long)
|@ chosen 0132B4 2 : MOVEQ to clear D0 before the column byte
|@ chosen 0132DC 10 : bit test, a short branch over the return and the next two bytes, as at the end of cruise B
|@ chosen 0132E6 2 : the two-byte instruction without lasting effect there is not known; a TST.W of D0 changes only flags that the next CLR sets again
| flier_turn_angle_table at $0132F6 (three rows of 16 angle bytes) is ROM data: left unplaced.

        .section .at_013350,"ax"
at_013350:                                      | flier_random_countdown
        jsr     0x72e80.l                       | random_byte
at_013356:
        and.w   %d1,%d0                         | the caller's index mask
        move.w  (0x06,%pc,%d0.w),22(%a4)        | countdown from flier_countdown_table
        rts
|@ words 013350 4EB9 0007 2E80 C041 397B 0006 0016 4E75
|@ decode 013358 "MOVE.W $6(PC,D0.W),$16(A4)"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0131B6 1 ignored : the unused high byte of the byte immediate word
