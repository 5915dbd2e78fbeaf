| The four movement phases of the ambient figures and the conversion of a direction-table angle
| into the two velocities. A phase plays base_action + 1..4, moves along its table angle and, when
| its end holds, copies the pending handler into +0 so the figure's own code runs from the next
| pass. The heads of phases 2 and 4 and their tails are also placed by the figure scripts' source.

        .section .at_019678,"ax"
at_019678:                                      | phase_1_handler
        move.w  192(%a4),%d0                    | base_action
        addq.w  #1,%d0
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_01968A:
        moveq   #0,%d7                          | table entry 0
        bsr.w   at_01975A                       | set_velocity_from_direction_table
at_019690:
        move.w  #90,22(%a4)                     | countdown: 91 passes with this one
        move.l  #0x1969c,(%a4)                  | the per-pass handler, run at once
at_01969C:
        subq.w  #1,22(%a4)
        bcc.w   at_0196A8                       | no borrow: the phase goes on
        move.l  12(%a4),(%a4)                   | the continuation, from the next pass
at_0196A8:
        jsr     0xe9f8.l                        | update_object
at_0196AE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0196B4:
        rts
|@ words 019684 4EB9 0000 E9DC
|@ words 01968C 6100 00CC
|@ words 01969C 536C 0016 6400 0006 28AC 000C
|@ chosen 019678 12 : base action plus the offset by MOVE.W and ADDQ.W (MOVEQ and ADD.W would fill the same bytes), and BSET over ORI.B #$40
|@ chosen 01969C 8 : word decrement with BCC.W over the continuation copy (SUBI.W with BCC.S fills the same bytes)

at_0196B6:                                      | phase_2_handler: the action restarts every pass
        move.w  192(%a4),%d0
        addq.w  #2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0196C8:
        moveq   #1,%d7                          | table entry 1
        bsr.w   at_01975A
at_0196CE:
        cmpi.w  #256,40(%a4)                    | height word, signed
        ble.w   at_0196DC
        move.l  12(%a4),(%a4)                   | above 256: the continuation
at_0196DC:
        jsr     0xe9f8.l                        | update_object
at_0196E2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0196E8:
        rts
|@ chosen 0196B6 12 : the action as in phase 1
|@ chosen 0196CE 10 : CMPI.W in place with a word branch over the continuation copy (a copy in D0 with a short branch fills the same bytes)

at_0196EA:                                      | phase_3_handler
        move.w  192(%a4),%d0
        addq.w  #3,%d0
        bset    #6,127(%a4)
at_0196F6:
        jsr     0xe9dc.l                        | set_object_action, D0 = the action
at_0196FC:
        move.l  #0x19702,(%a4)                  | the per-pass handler, run at once
at_019702:
        moveq   #2,%d7                          | table entries 2 + frame counter
        bsr.w   at_01975A
at_019708:
        btst    #7,126(%a4)                     | anim_flags: the script has ended
        beq.s   at_019714
        move.l  12(%a4),(%a4)
at_019714:
        jsr     0xe9f8.l                        | update_object
at_01971A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019720:
        rts
|@ words 019704 6100 0054
|@ words 019708 082C 0007 007E 6704 28AC 000C
|@ inside 019706 019704
|@ decode 019706 "ORI.W #$082C,(A4)"
|@ decode 01970A "ORI.B #$7E,D7"
|@ chosen 0196EA 12 : the action's number and BSET as in phase 1 (from $0196F6 on the forms are fixed by the decode at $019706 and the return points)

at_019722:                                      | phase_4_handler
        move.w  192(%a4),%d0
        addq.w  #4,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_019734:
        move.l  #0x1973a,(%a4)                  | the per-pass handler, run at once
at_01973A:
        moveq   #10,%d7                         | table entries 10 + frame counter
        bsr.w   at_01975A
at_019740:
        btst    #7,126(%a4)
        beq.s   at_01974C
        move.l  12(%a4),(%a4)
at_01974C:
        jsr     0xe9f8.l                        | update_object
at_019752:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019758:
        rts
|@ chosen 019722 12 : the action's number and BSET as in phase 1 (the rest takes the forms of phase 3)

at_01975A:                                      | set_velocity_from_direction_table
        add.b   102(%a4),%d7                    | base index + frame counter
        move.b  0x28(%pc,%d7.w),%d1             | direction_angle_table at $019788
        add.b   88(%a4),%d1                     | facing_flags turns the horizontal part
        move.l  64(%a4),%d0                     | speed_x
        jsr     0x72b8c.l                       | multiply_by_cosine
at_019770:
        move.l  %d0,52(%a4)                     | vel_x
        move.b  0x12(%pc,%d7.w),%d1             | the same angle, without the facing
        move.l  64(%a4),%d0
        jsr     0x72b90.l                       | multiply_by_sine
at_019782:
        move.l  %d0,60(%a4)                     | vel_height
        rts
|@ decode 01975E "MOVE.B $28(PC,D7.W),D1"
|@ decode 019774 "MOVE.B $12(PC,D7.W),D1"
|@ words 01976A 4EB9 0007 2B8C
|@ words 01977C 4EB9 0007 2B90
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 019742 1 ignored : the unused high byte of the bit number word
