| The driven sprite's departure: it lets the follower go, jumps while its anchor drifts left
| ever faster, then falls and shrinks until it is out of sight, stays hidden, crosses the screen
| once more and waits for the split to come back before it starts again.

        .section .at_01172E,"ax"
at_01172E:                                      | driven_sprite_depart_start
        clr.l   132(%a4)                        | anchor velocity := 0
        move.w  #0xffff,146(%a4)                | the follower goes
        move.l  #0x00020000,68(%a4)             | vspeed := 2.0
        move.l  #0x00002000,72(%a4)             | gravity := 1/8
        move.w  #0x15d3,%d0
        jsr     0x75302.l                       | queue_sound_command
|@ chosen 01172E 10 : the anchor velocity cleared with CLR and the release word as an immediate store
at_011752:
        move.w  #0x00f4,%d0
        jsr     0x75302.l
at_01175C:
        move.w  #0x0048,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01176C:
        move.l  #0x00011772,(%a4)               | handler := driven_sprite_depart_handler
at_011772:                                      | driven_sprite_depart_handler
        addi.l  #0xfffff000,132(%a4)            | anchor velocity -= 1/16
        move.l  132(%a4),%d0
        add.l   %d0,128(%a4)                    | anchor X += anchor velocity
        btst    #7,126(%a4)                     | action $48 ended?
        bne.w   at_0117A4
        jsr     0xefce.l                        | gravity_step
|@ chosen 011772 26 : the velocity step on the field, the anchor step through D0, the ended test as BTST and a word branch
at_011792:
        .word   0x6100, 0x014a                  | bsr.w $0118DE: driven_sprite_position
|@ decode 011792 "BSR.W $0118DE"
at_011796:
        jsr     0xe9f8.l                        | update_object
at_01179C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0117A2:
        rts
at_0117A4:
        move.l  #0x00ff0000,140(%a4)            | shrink value := 255.0
        move.w  #0x0049,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0117BC:
        move.l  #0x000117c2,(%a4)               | handler := driven_sprite_fall_handler
at_0117C2:                                      | driven_sprite_fall_handler
        jsr     0xefce.l
at_0117C8:
        cmpi.l  #0xfffee000,60(%a4)             | vel_height against -1.125
        bgt.w   at_0117DA
        move.l  #0x000117da,(%a4)               | handler := driven_sprite_shrink_handler
|@ chosen 0117C8 12 : the speed test as CMPI on the field and a word branch
at_0117DA:                                      | driven_sprite_shrink_handler
        subi.l  #0x00012000,140(%a4)            | shrink value -= 1.125
        move.w  140(%a4),114(%a4)               | scale := its integer word
        move.l  132(%a4),%d0
        add.l   %d0,128(%a4)                    | anchor X += anchor velocity
|@ chosen 0117DA 22 : the shrink step on the field, the scale as a word copy, the anchor step through D0
        .word   0x6100, 0x00ec                  | bsr.w $0118DE
|@ decode 0117F0 "BSR.W $0118DE"
at_0117F4:
        cmpi.l  #0xffc00000,40(%a4)             | height against -64.0
        ble.w   at_01180E
|@ chosen 0117F4 12 : the height test as CMPI on the field and a word branch
        jsr     0xe9f8.l
at_011806:
        jsr     0x24ee.l
|@ words 011806 4EB9 0000 24EE
|@ inside 011808 011806
|@ decode 011808 "ORI.B #$EE,D0"
at_01180C:
        rts
at_01180E:
        move.w  #0x01fe,22(%a4)                 | hidden for 510 turns
|@ words 01180E 397C 01FE 0016
|@ inside 011812 01180E
|@ decode 011812 "ORI.B #$BC,(A6)"
at_011814:
        move.l  #0x0001181c,(%a4)               | handler := driven_sprite_hidden_handler
|@ words 011814 28BC 0001 181C
|@ decode 011816 "ORI.B #$1C,D1"
|@ inside 011818 011814
|@ decode 011818 "MOVE.B (A4)+,D4"
at_01181A:
        rts
at_01181C:                                      | driven_sprite_hidden_handler
        subq.w  #1,22(%a4)
        bcs.w   at_011826
        rts
at_011826:
        clr.b   88(%a4)                         | facing_flags
        move.w  #32,128(%a4)                    | anchor X word
        move.w  #56,40(%a4)                     | height word
        move.l  #0x00003000,56(%a4)             | vel_y := 0.1875
        move.w  #255,114(%a4)                   | scale
        clr.l   60(%a4)                         | vel_height := 0
        move.w  #0x005e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
|@ chosen 01181C 10 : the countdown as SUBQ and a word branch past the RTS
|@ chosen 011826 2 : the facing flags cleared with CLR
|@ chosen 011844 2 : vel_height cleared with CLR
at_011858:
        move.l  #0x0001185e,(%a4)               | handler := driven_sprite_pass_handler
at_01185E:                                      | driven_sprite_pass_handler
        .word   0x6100, 0x007e                  | bsr.w $0118DE
|@ decode 01185E "BSR.W $0118DE"
at_011862:
        addi.l  #0x00014000,128(%a4)            | anchor X += 1.25
        cmpi.w  #0x01c0,32(%a4)                 | pos_x word as placed this turn, against 448
        bge.w   at_011882
|@ chosen 011862 18 : the anchor step on the field, the pass test as CMPI on the pos_x word and a word branch
        jsr     0xe9f8.l
at_01187A:
        jsr     0x24ee.l
at_011880:
        rts
at_011882:
        move.l  #0x00011888,(%a4)               | handler := driven_sprite_rearm_handler
at_011888:                                      | driven_sprite_rearm_handler
        movea.w 10(%a4),%a3
        adda.l  #0x00100000,%a3                 | the raster-split block
        cmpi.w  #0x03d0,144(%a3)                | its position word against 976
        .word   0x6d04                          | blt.s $01189E: below 976, start again
|@ decode 011898 "BLT.S $01189E"
        rts
|@ chosen 011888 20 : the wait handler's shape, with the branch taken below 976
|@ chosen 01189E 8 : the wait handler's shape, with the branch taken below 976

        .section .at_01189E,"ax"
at_01189E:
        move.l  #0x000114f4,(%a4)               | handler := driven_sprite_start, next turn
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 011762 1 ignored : the unused high byte of the bit number word
|@ chosen 0117B2 1 ignored : the unused high byte of the bit number word
|@ chosen 01184E 1 ignored : the unused high byte of the bit number word
