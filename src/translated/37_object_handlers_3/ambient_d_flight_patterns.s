| How a launched ambient variant crosses the picture: the gated crossing (120 untested passes,
| then on until it leaves the visible range) and the turning crossing (a random leg, a turn, 90
| passes back, a turn, then gated). Leaving stores the wait handler and skips the drawing.

        .section .at_019AEA,"ax"
at_019AEA:                                      | rejoin_ambient_wait_d
        move.l  #0x1990e,(%a4)                  | ambient_wait_d_handler
        rts

at_019AF2:                                      | gated_ambient_start_d
        .word   0x6100                       | pick_random_speed_and_velocity
        .word   (0x19c78-0x019aea-(.-at_019AEA))&0xffff | bsr.w $019C78
at_019AF6:
        moveq   #8,%d0                          | the third layer_scroll_x long
        .word   0x6100                       | add_stage_scroll_x
        .word   (0x188a8-0x019aea-(.-at_019AEA))&0xffff | bsr.w $0188A8
at_019AFC:
        move.w  #120,22(%a4)                    | untested passes
        move.l  #0x19b08,(%a4)                  | the count, run at once
at_019B08:                                      | gated_ambient_count_d
        subq.w  #1,22(%a4)
        bcc.w   at_019B20                       | still counting: draw
        move.l  #0x19b16,(%a4)                  | the gate, run at once
at_019B16:                                      | gated_ambient_gate_d
        jsr     0x1799e.l                       | apply_layer_scroll_x
at_019B1C:
        bne.w   at_019AEA                       | outside the visible range
at_019B20:
        jsr     0xe9f8.l                        | update_object
at_019B26:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019B2C:
        rts
|@ words 019AEA 28BC 0001 990E 4E75
|@ words 019AF2 6100 0184
|@ words 019B16 4EB9 0001 799E 6600 FFCC
|@ chosen 019AF8 4 : the call of add_stage_scroll_x as BSR.W over JSR (d16,PC), the same length and time
|@ chosen 019B08 8 : SUBQ.W with BCC.W to the draw step (SUBI.W with BCC.S fills the same bytes); the other forms are fixed by the return points

at_019B2E:                                      | turning_ambient_start_d
        .word   0x6100                       | pick_random_speed_and_velocity
        .word   (0x19c78-0x019aea-(.-at_019AEA))&0xffff | bsr.w $019C78
at_019B32:
        moveq   #8,%d0
        .word   0x6100                       | add_stage_scroll_x
        .word   (0x188a8-0x019aea-(.-at_019AEA))&0xffff | bsr.w $0188A8
at_019B38:
        jsr     0x72e80.l                       | random_byte
at_019B3E:
        andi.w  #0x7f,%d0
        addi.w  #60,%d0                         | first leg 60-187
        move.w  %d0,22(%a4)
        move.l  #0x19b50,(%a4)                  | the first leg, run at once
at_019B50:                                      | turning_ambient_first_leg_d
        subq.w  #1,22(%a4)
        bcc.w   at_019C08                       | still walking: draw
        move.w  192(%a4),%d0
        addq.w  #1,%d0                          | the first turning action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_019B6A:
        move.l  #0x19b70,(%a4)                  | the turn, run at once
at_019B70:                                      | turning_ambient_turn_1_d
        .word   0x6100                       | set_vel_x_by_frame_angle
        .word   (0x19c52-0x019aea-(.-at_019AEA))&0xffff | bsr.w $019C52
at_019B74:
        btst    #7,126(%a4)                     | the turning script has ended
        beq.w   at_019C08
        eori.b  #0x80,88(%a4)                   | face the other way
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_019B8A:
        move.w  192(%a4),%d0
        addq.w  #2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_019B9C:
        move.w  #90,22(%a4)                     | the leg back
        move.l  #0x19ba8,(%a4)
at_019BA8:                                      | turning_ambient_second_leg_d
        subq.w  #1,22(%a4)
        bcc.w   at_019C08
        move.w  192(%a4),%d0
        addq.w  #3,%d0                          | the second turning action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_019BC2:
        move.l  #0x19bc8,(%a4)
at_019BC8:                                      | turning_ambient_turn_2_d
        .word   0x6100                       | set_vel_x_by_frame_angle
        .word   (0x19c52-0x019aea-(.-at_019AEA))&0xffff | bsr.w $019C52
at_019BCC:
        btst    #7,126(%a4)
        beq.w   at_019C08
        eori.b  #0x80,88(%a4)                   | the first direction again
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_019BE2:
        move.w  192(%a4),%d0                    | the base action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_019BF2:
        move.w  #90,22(%a4)                     | left as it is from here on
        move.l  #0x19bfe,(%a4)
at_019BFE:                                      | turning_ambient_gate_d
        jsr     0x1799e.l                       | apply_layer_scroll_x
at_019C04:
        bne.w   at_019AEA                       | outside the visible range
at_019C08:
        jsr     0xe9f8.l                        | update_object
at_019C0E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019C14:
        rts
|@ words 019B38 4EB9 0007 2E80
|@ words 019C0E 4EB9 0000 24EE 4E75
|@ inside 019C10 019C0E
|@ decode 019C10 "ORI.B #$EE,D0"
|@ chosen 019B34 4 : the call of add_stage_scroll_x as BSR.W over JSR (d16,PC), the same length and time
|@ chosen 019B3E 8 : ANDI.W and ADDI.W over AND.W # and ADD.W # for the leg
|@ chosen 019B58 12 : the action's number by MOVE.W and ADDQ.W (MOVEQ and ADD.W fill the same bytes) and BSET over ORI.B #$40
|@ chosen 019B8A 12 : the action's number by MOVE.W and ADDQ.W (MOVEQ and ADD.W fill the same bytes) and BSET over ORI.B #$40
|@ chosen 019BA8 8 : SUBQ.W with BCC.W to the draw step (SUBI.W with BCC.S fills the same bytes)
|@ chosen 019BB0 12 : the action's number by MOVE.W and ADDQ.W (MOVEQ and ADD.W fill the same bytes) and BSET over ORI.B #$40
|@ chosen 019BE6 4 : BSET of bit 6 over ORI.B #$40 (the first leg's BCC.W and the turns' BEQ.W are fixed by their reach or the return points)

        .section .at_019C52,"ax"
at_019C52:                                      | set_vel_x_by_frame_angle
        moveq   #0,%d0
        move.b  102(%a4),%d0                    | frame counter
        move.b  0x16(%pc,%d0.w),%d1             | frame_angle_table at $019C70
        add.b   88(%a4),%d1                     | facing_flags
        move.l  64(%a4),%d0                     | speed_x
        jsr     0x72b8c.l                       | multiply_by_cosine
at_019C6A:
        move.l  %d0,52(%a4)                     | vel_x
        rts
|@ decode 019C58 "MOVE.B $16(PC,D0.W),D1"
|@ words 019C64 4EB9 0007 2B8C
|@ chosen 019C52 2 : MOVEQ #0 over CLR.L for the zero extension
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 019B76 1 ignored : the unused high byte of the bit number word
|@ chosen 019B80 1 ignored : the unused high byte of the byte immediate word
|@ chosen 019BCE 1 ignored : the unused high byte of the bit number word
|@ chosen 019BD8 1 ignored : the unused high byte of the byte immediate word
