| The jump step, the update-and-hit-list tail, the motion setter from the gravity and
| vertical-speed tables, the slam-down (drop) start with its fall handler, and the dive start
| with its fall step, $0610A8-$0612F4. The jump starts themselves and the bytes up to $0610A8
| are placed with the knock-away and height-chosen reaction starts.

        .include "movement_state_far_calls.inc"

        .section .at_0610A8,"ax"
at_0610A8:                                      | actor_jump_step_0610a8
        movement_bsr 0x6237e, 0x610a8           | actor_count_down_232
at_0610AC:                                      | actor_jump_step_0610ac
        movement_bsr 0x6420a, 0x610ac           | put_object_on_ground
at_0610B0:
        jsr     0xefce.l                        | gravity_step
at_0610B6:
        bgt.w   at_0610D0                       | still above the ground
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        move.b  #0xff,175(%a4)
        movement_bsr 0x5ff2e, 0x610cc           | actor_select_next_state
at_0610D0:                                      | actor_update_and_add_to_hit_list
        tst.b   175(%a4)
        bne.s   at_0610DC
        move.b  #1,183(%a4)
at_0610DC:
        jsr     0xea14.l                        | update_fighter_object
at_0610E2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0610E8:
        rts

at_0610EA:                                      | actor_set_motion_from_tables
        movea.l 148(%a4),%a3
        move.w  16(%a3),%d0
        asl.w   #3,%d0                          | a row of 8 bytes per type
        add.w   %d0,%d1
        lea     0x38638.l,%a0                   | gravity table
at_0610FC:                                      | actor_set_motion_given_tables
        lea     0x62772-0x610fe(%pc),%a1        | vertical-speed table
at_061100:
        move.l  0(%a0,%d0.w),72(%a4)            | gravity
        move.l  0(%a1,%d1.w),68(%a4)            | vspeed
        move.l  #0xfffe0000,%d0                 | -2.0
        andi.w  #4,%d1
        beq.s   at_06111C                       | first column: a horizontal speed as well
        rts
        .section .at_06111C,"ax"
at_06111C:
        move.l  32(%a4),%d1
        cmp.l   32(%a3),%d1
        sge     %d1
        andi.b  #0x80,%d1
        move.b  88(%a4),%d2
        eor.b   %d1,%d2
        beq.s   at_061134
        neg.l   %d0
at_061134:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_06113A:
        rts

at_06113C:                                      | actor_slam_down_start
        movea.l 148(%a4),%a3
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        clr.b   175(%a4)
        move.b  #0x0c,232(%a4)
        movement_bsr 0x6061e, 0x6115e           | actor_stop_motion
at_061162:
        movement_bsr 0x6235c, 0x61162           | actor_face_first_related_object
at_061166:
        move.w  #0x0234,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_061176:
        movement_bsr 0x64244, 0x61176           | call_linked_object_routine
at_06117A:
        move.l  #0x00800000,190(%a4)
at_061182:
        move.l  #0x00006000,202(%a4)
        movement_bsr 0x641e8, 0x6118a           | set_unit_speed_by_side
at_06118E:                                      | actor_drop_state_tail_06118e
        clr.l   60(%a4)
        clr.l   52(%a4)
        move.l  #0xfffd0000,68(%a4)             | -3.0: falling at once
        nop
        nop
        jsr     0x673ca.l                       | set_gravity_for_type
at_0611A8:
        jsr     0x68f4a.l                       | get_target_player_entry
at_0611AE:
        jsr     0x68e4c.l                       | spawn_hit_spark
at_0611B4:
        jsr     0xea14.l                        | update_fighter_object
at_0611BA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0611C0:
        tst.b   175(%a4)
        bne.s   at_0611CC
        move.b  #1,183(%a4)
at_0611CC:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x000611e8,%d1                 | then the fall handler
        jsr     0x12e8.l                        | set_task_handler
at_0611DE:
        movement_bsr 0x62b8a, 0x611de           | actor_set_byte_141_from_tables
at_0611E2:
        movement_bsr 0x62e4c, 0x611e2           | actor_check_bytes_137_141
at_0611E6:
        rts

at_0611E8:                                      | actor_slam_fall_handler
        jsr     0xefce.l                        | gravity_step
at_0611EE:
        bgt.s   at_061210                       | still above the ground
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
at_061204:
        clr.l   68(%a4)
at_061208:                                      | actor_land_and_update_061208
        clr.l   40(%a4)
at_06120C:
        movement_bsr 0x5ff2e, 0x6120c           | actor_select_next_state
at_061210:                                      | actor_update_tail_061210
        jsr     0xea14.l                        | update_fighter_object
at_061216:
        jsr     0x31120.l                       | add_object_to_hit_list
at_06121C:
        rts

at_06121E:                                      | actor_dive_state_06121e
        movea.l 148(%a4),%a3
at_061222:
        clr.b   170(%a4)
at_061226:
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        clr.b   175(%a4)
        move.b  #0x0c,232(%a4)
        movement_bsr 0x6061e, 0x61240           | reset_actor_links
at_061244:
        movement_bsr 0x6235c, 0x61244           | actor_face_first_related_object
at_061248:
        move.w  #0x0233,%d0
at_06124C:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_061258:
        movement_bsr 0x64244, 0x61258           | call_linked_object_routine
at_06125C:
        move.l  #0x00200000,190(%a4)
        move.l  #0x00006000,202(%a4)
        movement_bsr 0x641e8, 0x6126c           | set_unit_speed_by_side
at_061270:
        clr.l   60(%a4)
        clr.l   52(%a4)
        move.l  #0xfffd0000,68(%a4)
        move.l  #0xfffd0000,%d0                 | -3.0 by facing
        nop
        nop
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_061290:
        jsr     0x673ca.l                       | set_gravity_for_type
at_061296:
        jsr     0x68f4a.l                       | get_target_player_entry
at_06129C:
        jsr     0x68e4c.l                       | spawn_hit_spark
at_0612A2:
        jsr     0xea14.l                        | update_fighter_object
at_0612A8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0612AE:
        tst.b   175(%a4)
        bne.s   at_0612BA
        move.b  #1,183(%a4)
at_0612BA:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x000612d6,%d1                 | then the fall step
        jsr     0x12e8.l                        | set_task_handler
at_0612CC:
        movement_bsr 0x62b8a, 0x612cc           | actor_set_byte_141_from_tables
at_0612D0:
        movement_bsr 0x62e4c, 0x612d0           | actor_check_bytes_137_141
at_0612D4:
        rts

at_0612D6:                                      | actor_fall_step_0612d6
        jsr     0xefce.l                        | gravity_step
at_0612DC:
        bgt.w   at_061210                       | still above the ground
        clr.l   60(%a4)
        clr.l   56(%a4)
        clr.l   72(%a4)
        movement_bsr 0x5ff2e, 0x612ec           | actor_select_next_state
at_0612F0:
        bra.w   at_061210

| The set-action stretch of the knock-away start and the jump starts' tails, placed there.
|@ inside 061006 061004
|@ decode 061006 "ORI.B #$7F,D6"
|@ decode 06100A "JSR $E9DC.L"
|@ decode 061010 "BSR.W $064244"
|@ decode 061014 "BRA.S $061062"
|@ decode 06101C "MOVEA.L $94(A4),A3"
|@ decode 06103E "BSR.W $06061E"

|@ decode 0610A8 "BSR.W $06237E"
|@ decode 0610AC "BSR.W $06420A"
|@ words 0610B0 4EB9 0000 EFCE
|@ decode 0610B6 "BGT.W $0610D0"
|@ words 0610BA 42AC 0038 42AC 003C 42AC 0028
|@ words 0610C6 197C 00FF 00AF
|@ decode 0610CC "BSR.W $05FF2E"
|@ words 0610D0 4A2C 00AF 6606 197C 0001 00B7 4EB9 0000 EA14 4EB9 0003 1120 4E75

|@ words 0610EA 266C 0094 302B 0010 E740 D240 41F9 0003 8638 43FA 1674
|@ words 061100 2970 0000 0048 2971 1000 0044 203C FFFE 0000 0241 0004 6704 4E75
|@ words 06111C 222C 0020 B2AB 0020 5CC1 0201 0080 142C 0058 B302 6702 4480 4EB9 0000 EFA6 4E75
|@ cycles 061124 6 t
|@ cycles 061124 4 n
|@ path 061124 t to 06112E = 26 3
|@ path 061124 n to 06112E = 24 3
|@ inside 06117C 06117A
|@ decode 06117C "ORI.L #$000000BE,D0"

|@ words 06113C 266C 0094 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA 422C 00AF 197C 000C 00E8
|@ decode 06115E "BSR.W $06061E"
|@ decode 061162 "BSR.W $06235C"
|@ words 061166 303C 0234 08EC 0006 007F 4EB9 0000 E9DC
|@ decode 061176 "BSR.W $064244"
|@ words 06117A 297C 0080 0000 00BE 297C 0000 6000 00CA
|@ decode 06118A "BSR.W $0641E8"
|@ words 06118E 42AC 003C 42AC 0034 297C FFFD 0000 0044
|@ chosen 061192 16 : four bytes more than the last two stores take; two NOPs stand in before the call
|@ words 0611A2 4EB9 0006 73CA 4EB9 0006 8F4A 4EB9 0006 8E4C 4EB9 0000 EA14 4EB9 0003 1120
|@ words 0611C0 4A2C 00AF 6606 197C 0001 00B7 203C 0006 0522 223C 0006 11E8 4EB9 0000 12E8
|@ decode 0611DE "BSR.W $062B8A"
|@ decode 0611E2 "BSR.W $062E4C"
|@ words 0611E6 4E75

|@ words 0611E8 4EB9 0000 EFCE
|@ decode 0611EE "BGT.S $061210"
|@ words 0611F0 42AC 0034 42AC 0038 42AC 003C 42AC 004C 42AC 0050 42AC 0044 42AC 0028
|@ decode 06120C "BSR.W $05FF2E"
|@ words 061210 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ inside 061206 061204
|@ decode 061206 "ORI.W #$42AC,D4"
|@ decode 06120A "ORI.B #$00,-$12E0(A0)"
|@ inside 06121A 061216
|@ decode 06121A "MOVE.B -(A0),-(A0)"

|@ words 06121E 266C 0094 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA 422C 00AF 197C 000C 00E8
|@ inside 061220 06121E
|@ decode 061220 "ORI.L #$422C00AA,(A4)"
|@ decode 061240 "BSR.W $06061E"
|@ decode 061244 "BSR.W $06235C"
|@ words 061248 303C 0233 08EC 0006 007F 4EB9 0000 E9DC
|@ chosen 06124C 4 : bit 6 of +127 set by BSET or ORI.B
|@ decode 061258 "BSR.W $064244"
|@ words 06125C 297C 0020 0000 00BE 297C 0000 6000 00CA
|@ decode 06126C "BSR.W $0641E8"
|@ chosen 061270 26 : the three stores, the load of D0 and four bytes more than they take
|@ words 06128A 4EB9 0000 EFA6 4EB9 0006 73CA 4EB9 0006 8F4A 4EB9 0006 8E4C 4EB9 0000 EA14 4EB9 0003 1120
|@ words 0612AE 4A2C 00AF 6606 197C 0001 00B7
|@ words 0612BA 203C 0006 0522 223C 0006 12D6 4EB9 0000 12E8
|@ decode 0612CC "BSR.W $062B8A"
|@ decode 0612D0 "BSR.W $062E4C"
|@ words 0612D4 4E75
|@ words 0612D6 4EB9 0000 EFCE
|@ decode 0612DC "BGT.W $061210"
|@ words 0612E0 42AC 003C 42AC 0038 42AC 0048
|@ decode 0612EC "BSR.W $05FF2E"
|@ decode 0612F0 "BRA.W $061210"

|@ chosen 0610C8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0610D8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061128 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06115A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06116C 1 ignored : the unused high byte of the bit number word
|@ chosen 0611C8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06123C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0612B6 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 0610F3 1 : ASL.W rather than LSL.W (same length and time; V is written again before anything reads it)
