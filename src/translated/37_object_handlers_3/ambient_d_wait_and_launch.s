| The perpetual ambient object of the stage background: it waits unseen for a random time, turns
| itself into a variant through a random slot of its launch table, flies (the flight patterns or
| the riser here) and, once it has left the picture, waits again.

        .section .at_01990E,"ax"
at_01990E:                                      | ambient_wait_d_handler
        .word   0x6100                       | set_random_countdown: 0-255
        .word   (0x188c6-0x01990e-(.-at_01990E))&0xffff | bsr.w $0188C6
at_019912:
        move.l  #0x188b6,%d0                    | countdown_wait_handler
        move.l  #0x19926,%d1                    | then pick_ambient_d
        jsr     0x12e8.l                        | set_task_handler
at_019924:
        rts
|@ words 01990E 6100 EFB6
|@ words 01991E 4EB9 0000 12E8
|@ inside 019920 01991E
|@ decode 019920 "ORI.B #$E8,D0"
|@ chosen 01990E 4 : the call of set_random_countdown as BSR.W over JSR (d16,PC), the same length and time (the two long immediates and the long call are fixed by the return points and the entry inside)

at_019926:                                      | pick_ambient_d
        jsr     0x72e76.l                       | random_nibble
at_01992C:
        add.w   %d0,%d0
        add.w   %d0,%d0                         | a long per slot
        movea.l 0x04(%pc,%d0.w),%a0             | ambient_launch_table_d at $019936
        jmp     (%a0)
|@ words 019926 4EB9 0007 2E76
|@ decode 019930 "MOVEA.L $4(PC,D0.W),A0"

        .section .at_019976,"ax"
at_019976:                                      | ambient_d_setup_a
        lea     0x19ac0-0x19978(%pc),%a0        | init record
        .word   0x6100                       | init_object_from_record
        .word   (0x121c0-0x019976-(.-at_019976))&0xffff | bsr.w $0121C0
at_01997E:
        moveq   #63,%d1                        | height mask
        .word   0x6100                       | add_random_height
        .word   (0x188d2-0x019976-(.-at_019976))&0xffff | bsr.w $0188D2
at_019984:
        move.w  #1,128(%a4)                     | ambient_kind 1
        .word   0x6100                       | random_mirror_object
        .word   (0x19ca0-0x019976-(.-at_019976))&0xffff | bsr.w $019CA0
at_01998E:
        .word   0x6100                       | set_ambient_action
        .word   (0x19c16-0x019976-(.-at_019976))&0xffff | bsr.w $019C16
at_019992:
        rts
|@ words 019976 41FA 0148 6100 8844 723F 6100 EF50
|@ words 01998A 6100 0314 6100 0286
|@ chosen 01997A 4 : BSR.W over JSR (d16,PC), the same length and time
|@ chosen 019980 4 : BSR.W over JSR (d16,PC), the same length and time
|@ chosen 01998A 4 : the call of random_mirror_object as BSR.W over JSR (d16,PC), the same length and time (the LEA, MOVEQ, word store and the BSR of set_ambient_action are fixed)

at_019994:                                      | ambient_d_setup_b
        lea     0x19ace-0x19996(%pc),%a0        | init record
        .word   0x6100                       | init_object_from_record
        .word   (0x121c0-0x019976-(.-at_019976))&0xffff | bsr.w $0121C0
at_01999C:
        moveq   #31,%d1                        | height mask
        .word   0x6100                       | add_random_height
        .word   (0x188d2-0x019976-(.-at_019976))&0xffff | bsr.w $0188D2
at_0199A2:
        move.w  #1,128(%a4)                     | ambient_kind 1
        .word   0x6100                       | random_mirror_object
        .word   (0x19ca0-0x019976-(.-at_019976))&0xffff | bsr.w $019CA0
at_0199AC:
        .word   0x6100                       | set_ambient_action
        .word   (0x19c16-0x019976-(.-at_019976))&0xffff | bsr.w $019C16
at_0199B0:
        rts
|@ words 019994 41FA 0138 6100 8826 721F 6100 EF32
|@ words 0199A8 6100 02F6 6100 0268
|@ chosen 019998 4 : BSR.W over JSR (d16,PC), the same length and time
|@ chosen 01999E 4 : BSR.W over JSR (d16,PC), the same length and time
|@ chosen 0199A8 4 : the call of random_mirror_object as BSR.W over JSR (d16,PC), the same length and time

at_0199B2:                                      | ambient_d_launch_1
        jsr     0x72e80.l                       | random_byte
at_0199B8:
        andi.w  #7,%d0
        addq.w  #1,%d0
        move.w  %d0,130(%a4)                    | ambient_variant
        bsr.w   at_019976
at_0199C6:
        move.l  #0x19af2,(%a4)                 | the flight handler from the next pass
        rts
|@ words 0199B2 4EB9 0007 2E80
|@ chosen 0199B8 4 : ANDI.W over AND.W # for the mask (ADDQ.W, the store and the BSR.W are fixed by the return point)

at_0199CE:                                      | ambient_d_launch_2
        jsr     0x72e80.l                       | random_byte
at_0199D4:
        andi.w  #3,%d0
        addi.w  #9,%d0
        move.w  %d0,130(%a4)                    | ambient_variant
        bsr.w   at_019976
at_0199E4:
        move.l  #0x19af2,(%a4)                 | the flight handler from the next pass
        rts
|@ words 0199CE 4EB9 0007 2E80
|@ chosen 0199D4 8 : ANDI.W and ADDI.W over AND.W # and ADD.W # (the store and the BSR.W are fixed by the return point)

at_0199EC:                                      | ambient_d_launch_3
        jsr     0x72e80.l                       | random_byte
at_0199F2:
        andi.w  #3,%d0
        addq.w  #1,%d0
        move.w  %d0,130(%a4)                    | ambient_variant
        bsr.w   at_019976
at_019A00:
        move.l  #0x19b2e,(%a4)                 | the flight handler from the next pass
        rts
|@ words 0199EC 4EB9 0007 2E80
|@ chosen 0199F2 4 : ANDI.W over AND.W # for the mask (ADDQ.W, the store and the BSR.W are fixed by the return point)
|@ inside 019A04 019A00
|@ decode 019A04 "SUB.B D5,$4E75(A6)"

at_019A08:                                      | ambient_d_launch_4
        jsr     0x72e80.l                       | random_byte
at_019A0E:
        andi.w  #7,%d0
        addq.w  #1,%d0
        move.w  %d0,130(%a4)                    | ambient_variant
        bsr.w   at_019994
at_019A1C:
        move.l  #0x19af2,(%a4)                 | the flight handler from the next pass
        rts
|@ words 019A08 4EB9 0007 2E80
|@ chosen 019A0E 4 : ANDI.W over AND.W # for the mask (ADDQ.W, the store and the BSR.W are fixed by the return point)

at_019A24:                                      | ambient_d_launch_5
        jsr     0x72e80.l                       | random_byte
at_019A2A:
        andi.w  #3,%d0
        addi.w  #10,%d0
        move.w  %d0,130(%a4)                    | ambient_variant
        bsr.w   at_019994
at_019A3A:
        move.l  #0x19af2,(%a4)                 | the flight handler from the next pass
        rts
|@ words 019A24 4EB9 0007 2E80
|@ chosen 019A2A 8 : ANDI.W and ADDI.W over AND.W # and ADD.W # (the store and the BSR.W are fixed by the return point)

at_019A42:                                      | ambient_d_launch_6
        jsr     0x72e80.l                       | random_byte
at_019A48:
        andi.w  #3,%d0
        addq.w  #1,%d0
        move.w  %d0,130(%a4)                    | ambient_variant
        bsr.w   at_019994
at_019A56:
        move.l  #0x19b2e,(%a4)                 | the flight handler from the next pass
        rts
|@ words 019A42 4EB9 0007 2E80
|@ chosen 019A48 4 : ANDI.W over AND.W # for the mask (ADDQ.W, the store and the BSR.W are fixed by the return point)

at_019A5E:                                      | ambient_d_launch_riser
        lea     0x19adc-0x19a60(%pc),%a0        | init record
        .word   0x6100                       | init_object_from_record
        .word   (0x121c0-0x019976-(.-at_019976))&0xffff | bsr.w $0121C0
at_019A66:
        move.w  #1,128(%a4)                     | ambient_kind 1
        jsr     0x72e80.l                       | random_byte
at_019A72:
        andi.w  #1,%d0
        addi.w  #14,%d0                         | variant 14 or 15
        move.w  %d0,130(%a4)
        .word   0x6100                       | set_ambient_action
        .word   (0x19c16-0x019976-(.-at_019976))&0xffff | bsr.w $019C16
at_019A82:
        .word   0x6100                       | random_mirror_object
        .word   (0x19ca0-0x019976-(.-at_019976))&0xffff | bsr.w $019CA0
at_019A86:
        moveq   #8,%d0                          | the third layer_scroll_x long
        .word   0x6100                       | add_stage_scroll_x
        .word   (0x188a8-0x019976-(.-at_019976))&0xffff | bsr.w $0188A8
at_019A8C:
        move.l  #0x12000,60(%a4)                | vel_height 1.125 upwards
        move.l  #0x14000,64(%a4)                | speed_x 1.25
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_019AA2:
        move.l  #0x19aa8,(%a4)                  | the riser handler, run at once
at_019AA8:                                      | ambient_d_riser_handler
        cmpi.w  #256,40(%a4)                    | height word, signed
        .word   0x6c00                       | out of the picture: rejoin_ambient_wait_d
        .word   (0x19aea-0x019976-(.-at_019976))&0xffff | bge.w $019AEA
        jsr     0xe9f8.l                        | update_object
at_019AB8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019ABE:
        rts
|@ words 019A5E 41FA 007C 6100 875C
|@ words 019A6C 4EB9 0007 2E80
|@ words 019A9C 4EB9 0000 EFA2
|@ words 019AAE 6C00 003A
|@ chosen 019A62 4 : the call of init_object_from_record as BSR.W over JSR (d16,PC), the same length and time
|@ chosen 019A72 8 : ANDI.W and ADDI.W over AND.W # and ADD.W #
|@ chosen 019A82 4 : the call of random_mirror_object as BSR.W over JSR (d16,PC), the same length and time
|@ chosen 019A88 4 : the call of add_stage_scroll_x as BSR.W over JSR (d16,PC), the same length and time
|@ chosen 019AA8 10 : CMPI.W in place with a BGE.W to the store of the wait handler at $019AEA (a copy in D0 with a short branch fills the same bytes)

        .section .at_019C16,"ax"
at_019C16:                                      | set_ambient_action
        move.w  130(%a4),%d0                    | ambient_variant
        add.w   %d0,%d0
        move.w  0x14(%pc,%d0.w),%d0             | ambient_action_table at $019C32
at_019C20:                                      | set_ambient_action_from_d0
        move.w  %d0,192(%a4)                    | base_action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_019C30:
        rts
|@ decode 019C1C "MOVE.W $14(PC,D0.W),D0"
|@ words 019C2A 4EB9 0000 E9DC
|@ chosen 019C1A 2 : ADD.W over LSL.W #1 for the doubling
|@ chosen 019C24 4 : BSET of bit 6 over ORI.B #$40
