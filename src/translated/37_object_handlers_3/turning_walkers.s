| Turning ambient walkers: they walk 60-123 passes untested, then on every pass look up the
| 32-pixel column they stand in; in a turn column they play the turn action, steering their X
| velocity by an angle profile frame by frame while drifting in depth, then face the other way
| and go on as a scroll-gated object of chain a. Out of -31..911 the block goes back to spawner a.

        .section .at_018E48,"ax"
at_018E48:                                      | turning_walker_start
        jsr     0x72e80.l                       | random_byte
at_018E4E:
        andi.w  #0x3f,%d0
        addi.w  #60,%d0                         | 60 to 123 untested passes
        move.w  %d0,22(%a4)
        move.l  #0x18e60,(%a4)
at_018E60:                                      | turning_walker_count
        subq.w  #1,22(%a4)
        bcs.w   at_018E76
        jsr     0xe9f8.l                        | update_object
at_018E6E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_018E74:
        rts
at_018E76:
        move.l  #0x18e7c,(%a4)
at_018E7C:                                      | turning_walker_walk
        bsr.w   at_018F02                       | check_turn_column
at_018E80:
        beq.w   at_018E92                       | a turn column
        jsr     0xe9f8.l                        | update_object
at_018E8A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_018E90:
        rts
at_018E92:                                      | turning_walker_turn
        move.w  96(%a4),%d0
        addq.w  #2,%d0                          | the turn: walk action + 2
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_018EA4:
        move.l  #0x2400,56(%a4)                 | drift in depth during the turn
        move.l  #0x18eb2,(%a4)
|@ inside 018EAE 018EAC
|@ decode 018EAE "ORI.B #$B2,D1"
|@ cycles 018EAE 8
at_018EB2:                                      | turning_walker_turn_step
        bsr.w   at_018F3A                       | set_velocity_x_by_frame_angle
at_018EB6:
        jsr     0xe9f8.l                        | update_object
at_018EBC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_018EC2:
        btst    #7,126(%a4)                     | the turn's animation has ended?
        bne.w   at_018ECE
        rts
at_018ECE:
        eori.b  #0x80,88(%a4)                   | face the other way
        move.w  96(%a4),%d0
        subq.w  #1,%d0                          | the walk after the turn: turn action - 1
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_018EE6:
        clr.l   56(%a4)
        moveq   #120,%d1
        move.l  64(%a4),%d0
        jsr     0x72b8c.l                       | multiply_by_cosine: speed x cos(120)
at_018EF6:
        move.l  %d0,64(%a4)
        move.l  #0x18e16,(%a4)                  | gated_ambient_start_a
        rts

| Z set when the walker stands in a turn column; out of -31..911 it leaves through
| rejoin_ambient_wait_a, whose return comes back here with Z clear.
at_018F02:                                      | check_turn_column
        move.w  32(%a4),%d0
        cmpi.w  #-32,%d0
        .word   0x6f00, (0x18908-0x18f0c)&0xffff| ble.w rejoin_ambient_wait_a
|@ decode 018F0A "BLE.W $018908"
        cmpi.w  #912,%d0
        .word   0x6c00, (0x18908-0x18f14)&0xffff| bge.w $018908
|@ decode 018F12 "BGE.W $018908"
        lsr.w   #5,%d0
        move.b  0x18f1e-0x18f1a(%pc,%d0.w),%d0  | turn-column table
        rts
|@ decode 018F18 "MOVE.B $4(PC,D0.W),D0"
|@ chosen 018E4E 8 : ANDI.W and ADDI.W over AND.W # and ADD.W # for the countdown
|@ chosen 018E60 8 : SUBQ.W with BCS.W over SUBI.W with BCS.S
|@ chosen 018E92 12 : the turn action by MOVE.W and ADDQ.W (MOVEQ and ADD.W fill the same bytes) and BSET over ORI.B #$40
|@ chosen 018EC2 12 : BTST of bit 7 with a BNE.W over an RTS for the end of the turn
|@ chosen 018ECE 6 : EORI.B #$80 over BCHG #7 for the facing
|@ chosen 018ED4 12 : the walk action by MOVE.W and SUBQ.W (MOVEQ and ADD.W fill the same bytes) and BSET over ORI.B #$40
|@ chosen 018F06 4 : CMPI.W over CMP.W # for the left bound
|@ chosen 018F0E 4 : CMPI.W over CMP.W # for the right bound

        .section .at_018F3A,"ax"
at_018F3A:                                      | set_velocity_x_by_frame_angle
        move.w  128(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0                         | speed row times 4
        movea.l 0x18f64-0x18f44(%pc,%d0.w),%a0  | angle profile of the row
        moveq   #0,%d0
        move.b  102(%a4),%d0                    | frame of the turn action
        move.b  (0,%a0,%d0.w),%d1
        add.b   88(%a4),%d1                     | facing bit 7 turns the angle by 128
        move.l  64(%a4),%d0
        jsr     0x72b8c.l                       | multiply_by_cosine
at_018F5E:
        move.l  %d0,52(%a4)
        rts
|@ decode 018F3C "ORI.L #$D040D040,D0"
|@ decode 018F42 "MOVEA.L $20(PC,D0.W),A0"
|@ chosen 018F46 2 : MOVEQ #0 over CLR.L for the frame index (the other forms are fixed by the entry $018F20, the return point $018F5E and the table at $018F64)

