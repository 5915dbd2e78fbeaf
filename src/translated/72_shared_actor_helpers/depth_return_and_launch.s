| Two reaction starts that push the actor back along its depth line, the handlers that bring it
| back to the line at pos_y = $00180000, the depth motion setters beside them and the launched
| actor's air handler.

        .section .at_061F98,"ax"
at_061F98:                                      | actor_react_start_e
        movea.l 148(%a4),%a3
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        .word   0x6100, (0x605c8-0x061FB0-2)&0xffff     | bsr.w actor_stop_and_continue
at_061FB4:
        .word   0x6100, (0x64244-0x061FB4-2)&0xffff     | bsr.w call_linked_object_routine
at_061FB8:
        move.w  #0x1ad8,%d0
        jsr     0x75302.l                       | queue_sound_command
at_061FC2:
        .word   0x6100, (0x62316-0x061FC2-2)&0xffff     | bsr.w actor_face_related_object
|@ decode 061FC2 "BSR.W $062316"
at_061FC6:
        bsr.w   at_062096                       | actor_set_aux_and_depth_motion
at_061FCA:
        move.l  #0x80000000,190(%a4)
        move.l  #0x00001000,202(%a4)
        jsr     0xea14.l                        | update_fighter_object
at_061FE0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_061FE6:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x0006200e,%d1                 | then actor_effect_followup_start
        jsr     0x12e8.l                        | set_task_handler
at_061FF8:
        jsr     0x68f4a.l                       | get_target_player_entry
at_061FFE:
        jsr     0x68e4c.l                       | spawn_hit_spark
at_062004:
        .word   0x6100, (0x62b8a-0x062004-2)&0xffff     | bsr.w actor_set_byte_141_from_tables
at_062008:
        .word   0x6100, (0x62e4c-0x062008-2)&0xffff     | bsr.w actor_check_bytes_137_141
at_06200C:
        rts
|@ decode 061FB0 "BSR.W $0605C8"
|@ decode 061FB4 "BSR.W $064244"
|@ decode 062004 "BSR.W $062B8A"
|@ decode 062008 "BSR.W $062E4C"
|@ inside 062000 061FFE
|@ decode 062000 "ORI.B #$4C,D6"

at_06200E:                                      | actor_effect_followup_start
        jsr     0x69d96.l                       | spawn_effect_at_object
at_062014:                                      | actor_depth_return_step
        move.l  #0x0006201a,(%a4)
at_06201A:                                      | actor_depth_clamp_handler
        cmpi.b  #0,135(%a4)
at_062020:
        beq.s   at_062052                       | no depth movement
at_062022:
        cmpi.b  #1,135(%a4)
        bne.s   at_062036
        cmpi.l  #0x00180000,36(%a4)
at_062032:
        bcs.s   at_062052                       | short of the line
at_062034:
        bra.s   at_062040
at_062036:
        cmpi.l  #0x00180000,36(%a4)
        bhi.s   at_062052                       | short of the line
at_062040:
        clr.l   56(%a4)
        move.l  #0x00180000,36(%a4)
        move.b  #0,135(%a4)
at_062052:
        jsr     0xea14.l                        | update_fighter_object
at_062058:
        jsr     0x31120.l                       | add_object_to_hit_list
at_06205E:
        tst.b   175(%a4)
        bne.s   at_06206A
        move.b  #1,183(%a4)
at_06206A:
        .word   0x6100, (0x6292c-0x06206A-2)&0xffff     | bsr.w actor_push_related_object
at_06206E:
        tst.l   76(%a4)
        beq.s   at_062076
        rts
at_062076:
        btst    #7,126(%a4)
        bne.s   at_062080
        rts
at_062080:
        move.l  #0x0006208c,(%a4)               | actor_stop_fighter_handler
        rts
|@ inside 062012 06200E
|@ decode 062012 "SUB.L D6,(A6)"
|@ inside 06202C 06202A
|@ decode 06202C "ORI.B #0,(A0)+"
|@ inside 062030 06202A
|@ decode 062030 "ORI.B #$1E,-(A4)"
|@ inside 06203C 062036
|@ decode 06203C "ORI.B #$12,-(A4)"
|@ inside 06204E 06204C
|@ decode 06204E "ORI.B #$87,D0"
|@ inside 062054 062052
|@ decode 062054 "ORI.B #$14,D0"
|@ decode 06206A "BSR.W $06292C"

        .section .at_06208C,"ax"
at_06208C:                                      | actor_stop_fighter_handler
        .word   0x6100, (0x637d8-0x06208C-2)&0xffff     | bsr.w reset_fighter_motion
at_062090:
        jmp     0x32046.l                       | stop_fighter_motion
|@ decode 06208C "BSR.W $0637D8"

at_062096:                                      | actor_set_aux_and_depth_motion
        .word   0x6100, (0x60b26-0x062096-2)&0xffff     | bsr.w actor_set_aux_motion_from_table
at_06209A:
        move.b  135(%a4),%d0
        andi.w  #3,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  6(%pc,%d0.w),56(%a4)            | vel_y from the three longs at $0620AE
        rts
|@ decode 062096 "BSR.W $060B26"
|@ decode 0620A6 "MOVE.L $6(PC,D0.W),$38(A4)"
|@ inside 0620A0 06209E
|@ decode 0620A0 "ORI.B #$40,D3"

        .section .at_0620BA,"ax"
at_0620BA:                                      | actor_react_start_f
        movea.l 148(%a4),%a3
        move.b  #0xff,175(%a4)
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        .word   0x6100, (0x605c8-0x0620D8-2)&0xffff     | bsr.w actor_stop_and_continue
at_0620DC:
        .word   0x6100, (0x64244-0x0620DC-2)&0xffff     | bsr.w call_linked_object_routine
at_0620E0:
        jsr     0x37d84.l                       | move_player_event_byte
at_0620E6:
        .word   0x6100, (0x62316-0x0620E6-2)&0xffff     | bsr.w actor_face_related_object
|@ decode 0620E6 "BSR.W $062316"
at_0620EA:
        bsr.w   at_0621A0                       | actor_set_jump_and_depth_motion
at_0620EE:
        move.l  #0x80000000,190(%a4)
        move.l  #0x00003000,202(%a4)
at_0620FE:
        jsr     0xea14.l                        | update_fighter_object
at_062104:
        jsr     0x31120.l                       | add_object_to_hit_list
at_06210A:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x00062132,%d1                 | then actor_launch_air_handler
        jsr     0x12e8.l                        | set_task_handler
at_06211C:
        jsr     0x68f4a.l                       | get_target_player_entry
at_062122:
        jsr     0x68e4c.l                       | spawn_hit_spark
at_062128:
        .word   0x6100, (0x62b8a-0x062128-2)&0xffff     | bsr.w actor_set_byte_141_from_tables
at_06212C:                                      | actor_launch_hit_tail
        .word   0x6100, (0x62e4c-0x06212C-2)&0xffff     | bsr.w actor_check_bytes_137_141
at_062130:
        rts
|@ decode 0620D8 "BSR.W $0605C8"
|@ decode 0620DC "BSR.W $064244"
|@ decode 062128 "BSR.W $062B8A"
|@ decode 06212C "BSR.W $062E4C"
|@ inside 062100 0620FE
|@ decode 062100 "ORI.B #$14,D0"
|@ inside 062108 062104
|@ decode 062108 "MOVE.B -(A0),-(A0)"

at_062132:                                      | actor_launch_air_handler
        cmpi.b  #0,135(%a4)
        beq.s   at_06216A
        cmpi.b  #1,135(%a4)
        bne.s   at_06214E
        cmpi.l  #0x00180000,36(%a4)
        bcs.s   at_06216A
        bra.s   at_062158
at_06214E:
        cmpi.l  #0x00180000,36(%a4)
        bhi.s   at_06216A
at_062158:
        clr.l   56(%a4)
        move.l  #0x00180000,36(%a4)
        move.b  #0,135(%a4)
at_06216A:
        jsr     0xefce.l                        | gravity_step
at_062170:
        bgt.s   at_062192                       | still in the air
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)
        .word   0x6100, (0x5ff2e-0x06218E-2)&0xffff     | bsr.w actor_select_next_state
at_062192:
        jsr     0xea14.l                        | update_fighter_object
at_062198:
        jsr     0x31120.l                       | add_object_to_hit_list
at_06219E:
        rts
|@ chosen 062132 56 : the depth-line step in the forms of the handler at $06201A
|@ decode 06218E "BSR.W $05FF2E"

at_0621A0:                                      | actor_set_jump_and_depth_motion
        .word   0x6100, (0x60e6a-0x0621A0-2)&0xffff     | bsr.w actor_set_jump_motion_by_type
at_0621A4:
        move.b  135(%a4),%d0
        andi.w  #3,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  6(%pc,%d0.w),56(%a4)            | vel_y from the three longs at $0621B8
        rts
|@ decode 0621A0 "BSR.W $060E6A"
|@ decode 0621B0 "MOVE.L $6(PC,D0.W),$38(A4)"

|@ chosen 062024 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062066 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062078 1 ignored : the unused high byte of the bit number word
|@ chosen 0620C0 1 ignored : the unused high byte of the byte immediate word
