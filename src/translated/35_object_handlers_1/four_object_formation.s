| Four-object formation: a leader creates three members; all four start from the record at
| $015BE6 and differ only in ground row, climb rate and start speed. Shared states: enter the
| stage, cruise, speed up to 2.25 per frame, climb, then the last state at $015958. Every drawn
| frame ends in update_object at $015968 and the display tail at $01596E.

        .section .at_015808,"ax"
at_015808:                                      | formation_leader_start
        lea     0x15866.l,%a6                   | formation_member_1_start
        move.w  #0x6311,%d7
        move.l  %a4,%d6                         | the leader is the members' parent
        jsr     0x126e.l                        | create_task
at_01581A:
        lea     0x1588e.l,%a6                   | formation_member_2_start
        move.w  #0x6312,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01582C:
        lea     0x158b6.l,%a6                   | formation_member_3_start
        move.w  #0x6313,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01583E:
        lea     0x15be6-0x15840(%pc),%a0        | the formation's init record
        .word   0x4eba, (0x121c0-0x15844)&0xffff | jsr init_object_from_record(pc)
at_015846:
        move.l  #0x00100000,36(%a4)             | pos_y 16.0
        move.l  #0xffffee00,72(%a4)             | gravity: the climb rate
        move.l  #0xfffe0000,52(%a4)             | vel_x -2.0
        move.l  #0x158de,(%a4)                  | handler := formation_enter_stage
        rts
at_015866:                                      | formation_member_1_start
        lea     0x15be6-0x15868(%pc),%a0
        .word   0x4eba, (0x121c0-0x1586c)&0xffff | jsr init_object_from_record(pc)
at_01586E:
        move.l  #0x00180000,36(%a4)             | pos_y 24.0
        move.l  #0xfffff000,72(%a4)             | gravity
        move.l  #0xfffee000,52(%a4)             | vel_x -1.125
        move.l  #0x158de,(%a4)                  | handler := formation_enter_stage
        rts
|@ inside 015888 015886
|@ decode 015888 "ORI.B #$DE,D1"
|@ inside 01588A 015886
|@ decode 01588A "SVC (A6)+"
at_01588E:                                      | formation_member_2_start
        lea     0x15be6-0x15890(%pc),%a0
        .word   0x4eba, (0x121c0-0x15894)&0xffff | jsr init_object_from_record(pc)
|@ words 015808 4DF9 0001 5866 3E3C 6311 2C0C 4EB9 0000 126E
|@ words 015846 297C 0010 0000 0024 297C FFFF EE00 0048 297C FFFE 0000 0034 28BC 0001 58DE 4E75
|@ words 01586E 297C 0018 0000 0024 297C FFFF F000 0048 297C FFFE E000 0034 28BC 0001 58DE 4E75
|@ chosen 015808 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01581A 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01582C 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)

| Member 3 and the shared states; member 2's stores from $015896 are placed with the flock's tails.
        .section .at_0158B6,"ax"
at_0158B6:                                      | formation_member_3_start
        lea     0x15be6-0x158b8(%pc),%a0
        .word   0x4eba, (0x121c0-0x158bc)&0xffff | jsr init_object_from_record(pc)
at_0158BE:
        move.l  #0x00220000,36(%a4)             | pos_y 34.0
        move.l  #0xffffed00,72(%a4)             | gravity
        move.l  #0xfffea000,52(%a4)             | vel_x -1.375
        move.l  #0x158de,(%a4)                  | handler := formation_enter_stage
        rts
at_0158DE:                                      | formation_enter_stage
        move.l  -0x75e0(%a5),%d0                | scroll_x
        add.l   %d0,32(%a4)                     | pos_x: the record's X in the world, once
        clr.l   40(%a4)                         | height
        move.w  #0x0054,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0158FA:
        move.w  #100,22(%a4)                    | countdown: the cruise
        move.l  #0x15906,(%a4)                  | handler := formation_cruise_handler
at_015906:                                      | formation_cruise_handler
        subq.w  #1,22(%a4)
        .word   0x6400, 0x015968-0x01590c       | bcc.w $015968: update and display
        move.l  #0x15914,(%a4)                  | handler := formation_speed_up_handler
at_015914:                                      | formation_speed_up_handler
        subi.l  #0x00000c00,52(%a4)             | vel_x -= 3/64
        cmpi.l  #0xfffdc000,52(%a4)             | -2.25
        .word   0x6e00, 0x015968-0x015926       | bgt.w $015968: still slower
        clr.l   68(%a4)                         | vspeed
        move.w  #45,22(%a4)                     | countdown: the climb
        move.l  #0x15938,(%a4)                  | handler := formation_climb_handler
at_015938:                                      | formation_climb_handler
        jsr     0xefce.l                        | gravity_step: the climb speeds up
at_01593E:
        subq.w  #1,22(%a4)
        .word   0x6400, 0x015968-0x015944       | bcc.w $015968: update and display
        move.b  #0x84,117(%a4)
        move.w  #30,22(%a4)                     | countdown: the last state
        move.l  #0x15958,(%a4)                  | handler := the last state, run at once
|@ decode 01590A "BCC.W $015968"
|@ decode 015924 "BGT.W $015968"
|@ decode 015942 "BCC.W $015968"
|@ words 0158BE 297C 0022 0000 0024 297C FFFF ED00 0048 297C FFFE A000 0034 28BC 0001 58DE 4E75
|@ words 015914 04AC 0000 0C00 0034 0CAC FFFD C000 0034
|@ chosen 0158DE 4 : with $0158F4, the room up to $0158FA: scroll_x read through A5 and set_object_action called by JSR abs.L (an absolute read with a PC-relative JSR is as long)
|@ chosen 0158EE 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 0158F4 6 : see $0158DE
|@ chosen 015906 8 : the cruise's decrement and test: SUBQ.W with BCC.W (SUBI.W with BCC.S is as long up to $01590E)
|@ chosen 01593E 8 : the climb's decrement and test: SUBQ.W with BCC.W (SUBI.W with BCC.S is as long up to $015946)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 015948 1 ignored : the unused high byte of the byte immediate word
