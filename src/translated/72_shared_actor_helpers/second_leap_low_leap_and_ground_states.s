| The second leap (start, closing and step), the low leap (start, closing and step), and the
| ground hit, bounce and lying states with their count-downs, $0618A0-$061C00.

        .include "movement_state_far_calls.inc"

        .section .at_0618A0,"ax"
at_0618A0:                                      | actor_react_start_c
        movea.l 148(%a4),%a3
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        movement_bsr 0x6061e, 0x618b8           | actor_stop_motion
at_0618BC:
        move.b  226(%a4),%d0
        andi.w  #6,%d0
        lea     0x60fc8-0x618c6(%pc),%a0        | the knock-away actions
        move.w  0(%a0,%d0.w),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0618D8:
        movement_bsr 0x64244, 0x618d8           | call_linked_object_routine
at_0618DC:
        movement_bsr 0x62316, 0x618dc           | actor_face_related_object
at_0618E0:
        move.l  #0x00200000,190(%a4)
        move.l  #0x00006000,202(%a4)
        jsr     0x68f4a.l                       | get_target_player_entry
at_0618F6:
        jsr     0x68e4c.l                       | spawn_hit_spark
at_0618FC:
        jsr     0xea14.l                        | update_fighter_object
at_061902:
        jsr     0x31120.l                       | add_object_to_hit_list
at_061908:                                      | actor_leap_closing_061908
        tst.b   175(%a4)
at_06190C:                                      | actor_leap_closing_06190c
        bne.s   at_061914
        move.b  #1,183(%a4)
at_061914:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
at_06191A:
        move.l  #0x00061930,%d1                 | then the second leap
at_061920:
        jsr     0x12e8.l                        | set_task_handler
at_061926:
        movement_bsr 0x62b8a, 0x61926           | actor_set_byte_141_from_tables
at_06192A:
        movement_bsr 0x62e4c, 0x6192a           | actor_check_bytes_137_141
at_06192E:
        rts

at_061930:                                      | actor_knockup_arc_start
        move.l  #0x00068000,68(%a4)             | vspeed 6.5
        move.l  #0x00005000,72(%a4)             | gravity
at_061940:                                      | actor_leap_step_tail_061940
        move.l  #0xfffe8000,%d0                 | -1.5 by facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_06194C:
        move.l  #0x00061952,(%a4)               | handler := the fall
at_061952:                                      | actor_knockup_fall_handler
        jsr     0xefce.l                        | gravity_step
at_061958:
        bgt.s   at_06198C                       | still above the ground
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
at_06196A:
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)
        clr.b   175(%a4)
at_06197A:
        clr.b   140(%a4)
        clr.b   236(%a4)
        move.b  #0xff,175(%a4)
        movement_bsr 0x5ff2e, 0x61988           | actor_select_next_state
at_06198C:
        jsr     0xea14.l                        | update_fighter_object
at_061992:
        jsr     0x31120.l                       | add_object_to_hit_list
at_061998:
        tst.w   60(%a4)                         | vel_height's integer part
        bpl.s   at_0619A0
        rts
at_0619A0:
        tst.b   175(%a4)
        bne.s   at_0619AC
        move.b  #1,183(%a4)
at_0619AC:
        rts

        .section .at_0619B0,"ax"
at_0619B0:                                      | actor_react_start_d
        movea.l 148(%a4),%a3
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        movement_bsr 0x6061e, 0x619c8           | actor_stop_motion
at_0619CC:
        move.w  #0x0193,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0619DC:
        movement_bsr 0x64244, 0x619dc           | call_linked_object_routine
at_0619E0:
        movement_bsr 0x62316, 0x619e0           | actor_face_related_object
at_0619E4:
        move.l  #0x00200000,190(%a4)
        move.l  #0x00002000,202(%a4)
        jsr     0x68f4a.l                       | get_target_player_entry
at_0619FA:
        jsr     0x68e4c.l                       | spawn_hit_spark
at_061A00:
        jsr     0xea14.l                        | update_fighter_object
at_061A06:
        jsr     0x31120.l                       | add_object_to_hit_list
at_061A0C:                                      | actor_low_leap_closing_061a0c
        tst.b   175(%a4)
        bne.s   at_061A18
at_061A12:
        move.b  #1,183(%a4)
at_061A18:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x00061a34,%d1                 | then the low leap
        jsr     0x12e8.l                        | set_task_handler
at_061A2A:
        movement_bsr 0x62b8a, 0x61a2a           | actor_set_byte_141_from_tables
at_061A2E:
        movement_bsr 0x62e4c, 0x61a2e           | actor_check_bytes_137_141
at_061A32:
        rts

at_061A34:                                      | actor_low_leap_step_061a34
        clr.l   40(%a4)
        move.l  #0x00030000,68(%a4)             | vspeed 3.0
        move.l  #0x00007000,72(%a4)             | gravity
        move.l  #0xfffe8000,%d0                 | -1.5 by facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_061A54:
        move.l  #0x00061a5a,(%a4)               | handler := the low leap's air step
at_061A5A:                                      | actor_low_leap_air_step_061a5a
        jsr     0xefce.l                        | gravity_step
at_061A60:
        bgt.s   at_061A90                       | still above the ground
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)
        clr.b   175(%a4)
        clr.b   140(%a4)
        clr.b   236(%a4)
        move.b  #0xff,175(%a4)
        movement_bsr 0x5ff2e, 0x61a8c           | actor_select_next_state
at_061A90:
        jsr     0xea14.l                        | update_fighter_object
at_061A96:
        jsr     0x31120.l                       | add_object_to_hit_list
at_061A9C:
        rts

at_061A9E:                                      | actor_ground_hit_start
        clr.l   40(%a4)
        movement_bsr 0x62852, 0x61aa2           | actor_start_action_by_226
at_061AA6:
        move.l  #0x00000004,190(%a4)
        move.w  #9,-30140(%a5)                  | scroll_block_counter
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_061ABA:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_061AC0:
        move.l  #0x00061ac6,(%a4)               | handler := the animation wait
at_061AC6:                                      | actor_anim_wait_step_061ac6
        btst    #7,126(%a4)
        beq.s   at_061AFE                       | the animation runs on
        movement_bsr 0x62876, 0x61ace           | start_actor_animation
at_061AD2:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_061AD8:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_061ADE:
        move.b  #12,139(%a4)
        move.l  #0x00061aea,(%a4)               | handler := the count-down
at_061AEA:                                      | actor_count_step_061aea
        subq.b  #1,139(%a4)
        bne.s   at_061AFE                       | counted for exactly zero
        move.l  #0x00062512,(%a4)               | handler := the recovery state
        clr.b   140(%a4)
        clr.b   236(%a4)
at_061AFE:
        jsr     0xea14.l                        | update_fighter_object
at_061B04:
        jsr     0x31120.l                       | add_object_to_hit_list
at_061B0A:
        rts

at_061B0C:                                      | actor_ground_bounce_start
        move.b  #3,139(%a4)
        movement_bsr 0x62852, 0x61b12           | actor_start_action_by_226
at_061B16:
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        move.b  #0xff,175(%a4)
        move.w  #9,-30140(%a5)                  | scroll_block_counter
        jsr     0x69d62.l                       | spawn_smoke_manager
at_061B34:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_061B3A:
        move.l  #0x00061b44,(%a4)               | handler := the short count-down
at_061B40:
        bra.w   at_061BF2

at_061B44:                                      | actor_short_count_step_061b44
        subq.b  #1,139(%a4)
        bgt.w   at_061BF2                       | still counting
        moveq   #4,%d1                          | the second vertical-speed column
        movement_bsr 0x610ea, 0x61b4e           | actor_set_motion_from_tables
at_061B52:
        move.l  #0x00061b5c,(%a4)               | handler := the bounce fall
        bra.w   at_061BF2

at_061B5C:                                      | actor_bounce_fall_handler
        jsr     0xefce.l                        | gravity_step
at_061B62:
        bgt.w   at_061BF2                       | still above the ground
at_061B66:
        clr.l   52(%a4)
at_061B6A:
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
at_061B7A:
        clr.l   68(%a4)
        clr.l   40(%a4)
at_061B82:
        move.l  #0x00000004,190(%a4)
        move.w  #9,-30140(%a5)                  | scroll_block_counter
        jsr     0x69d62.l                       | spawn_smoke_manager
at_061B96:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_061B9C:
        move.l  #0x00061ba4,(%a4)               | handler := lying
        bra.s   at_061BF2

at_061BA4:                                      | actor_lying_handler
        btst    #7,126(%a4)
        beq.s   at_061BF2                       | the animation runs on
        clr.l   40(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        move.b  #0x0c,139(%a4)
        movement_bsr 0x62876, 0x61bce           | start_actor_animation
at_061BD2:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_061BD8:
        move.l  #0x00061bde,(%a4)               | handler := the lying count-down
at_061BDE:                                      | actor_lying_countdown_handler
        subq.b  #1,139(%a4)
        bne.s   at_061BF2
        clr.b   140(%a4)
        clr.b   236(%a4)
        move.l  #0x00062512,(%a4)               | handler := the recovery state
at_061BF2:
        jsr     0xea14.l                        | update_fighter_object
at_061BF8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_061BFE:
        rts

|@ words 0618A0 266C 0094 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA
|@ decode 0618B8 "BSR.W $06061E"
|@ words 0618BC 102C 00E2 0240 0006 41FA F702 3030 0000 08EC 0006 007F 4EB9 0000 E9DC
|@ decode 0618D8 "BSR.W $064244"
|@ decode 0618DC "BSR.W $062316"
|@ words 0618E0 297C 0020 0000 00BE 297C 0000 6000 00CA 4EB9 0006 8F4A 4EB9 0006 8E4C
|@ words 0618FC 4EB9 0000 EA14 4EB9 0003 1120
|@ words 061908 4A2C 00AF 6606 197C 0001 00B7 203C 0006 0522 223C 0006 1930 4EB9 0000 12E8
|@ decode 061926 "BSR.W $062B8A"
|@ decode 06192A "BSR.W $062E4C"
|@ words 06192E 4E75
|@ inside 061906 061902
|@ decode 061906 "MOVE.B -(A0),-(A0)"
|@ inside 06190A 061908
|@ decode 06190A "ORI.L #$6606197C,$1(A7)"
|@ decode 061912 "ORI.L #$203C0006,$22(A7,D0.W)"
|@ inside 06191C 06191A
|@ decode 06191C "ORI.B #$30,D6"

|@ words 061930 297C 0006 8000 0044 297C 0000 5000 0048 203C FFFE 8000 4EB9 0000 EFA6
|@ words 06194C 28BC 0006 1952 4EB9 0000 EFCE 6E32
|@ words 06195A 42AC 0034 42AC 0038 42AC 003C 42AC 004C 42AC 0050 42AC 0044 42AC 0028 422C 00AF
|@ words 06197A 422C 008C 422C 00EC 197C 00FF 00AF
|@ decode 061988 "BSR.W $05FF2E"
|@ words 06198C 4EB9 0000 EA14 4EB9 0003 1120 4A6C 003C 6A02 4E75 4A2C 00AF 6606 197C 0001 00B7 4E75
|@ inside 06196C 06196A
|@ decode 06196C "ORI.W #$42AC,(A0)"
|@ decode 061970 "ORI.W #$42AC,D4"
|@ decode 061974 "ORI.B #$2C,$AF(A0)"

|@ words 0619B0 266C 0094 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA
|@ decode 0619C8 "BSR.W $06061E"
|@ words 0619CC 303C 0193 08EC 0006 007F 4EB9 0000 E9DC
|@ decode 0619DC "BSR.W $064244"
|@ decode 0619E0 "BSR.W $062316"
|@ words 0619E4 297C 0020 0000 00BE 297C 0000 2000 00CA 4EB9 0006 8F4A 4EB9 0006 8E4C
|@ words 061A00 4EB9 0000 EA14 4EB9 0003 1120
|@ words 061A0C 4A2C 00AF 6606 197C 0001 00B7 203C 0006 0522 223C 0006 1A34 4EB9 0000 12E8
|@ decode 061A2A "BSR.W $062B8A"
|@ decode 061A2E "BSR.W $062E4C"
|@ words 061A32 4E75
|@ inside 061A08 061A06
|@ decode 061A08 "ORI.B #$20,D3"
|@ inside 061A16 061A12
|@ decode 061A16 "ORI.L #$203C0006,$22(A7,D0.W)"
|@ inside 061A2C 061A2A
|@ decode 061A2C "MOVE.B (A6)+,$6100(A0)"
|@ decode 061A30 "MOVE.B (A4)+,D2"

|@ words 061A34 42AC 0028
|@ words 061A38 297C 0003 0000 0044 297C 0000 7000 0048 203C FFFE 8000 4EB9 0000 EFA6
|@ words 061A54 28BC 0006 1A5A 4EB9 0000 EFCE
|@ decode 061A60 "BGT.S $061A90"
|@ words 061A62 42AC 0038 42AC 003C 42AC 004C 42AC 0050 42AC 0044 42AC 0028
|@ words 061A7A 422C 00AF 422C 008C 422C 00EC 197C 00FF 00AF
|@ decode 061A8C "BSR.W $05FF2E"
|@ words 061A90 4EB9 0000 EA14 4EB9 0003 1120 4E75

|@ words 061A9E 42AC 0028
|@ decode 061AA2 "BSR.W $062852"
|@ words 061AA6 297C 0000 0004 00BE 3B7C 0009 8A44 4EB9 0007 1B1C 4EB9 0006 9D62 28BC 0006 1AC6
|@ words 061AC6 082C 0007 007E 6730
|@ decode 061ACE "BSR.W $062876"
|@ words 061AD2 4EB9 0007 1B1C 4EB9 0006 9D62
|@ words 061ADE 197C 000C 008B 28BC 0006 1AEA
|@ words 061AEA 532C 008B 660E 28BC 0006 2512 422C 008C 422C 00EC
|@ words 061AFE 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ inside 061B06 061B04
|@ decode 061B06 "ORI.B #$20,D3"
|@ decode 061B08 "MOVE.B -(A0),-(A0)"

|@ words 061B0C 197C 0003 008B
|@ decode 061B12 "BSR.W $062852"
|@ words 061B16 42AC 0038 42AC 003C 42AC 0028 197C 00FF 00AF 3B7C 0009 8A44
|@ words 061B2E 4EB9 0006 9D62 4EB9 0007 1B1C 28BC 0006 1B44
|@ decode 061B40 "BRA.W $061BF2"
|@ words 061B44 532C 008B
|@ decode 061B48 "BGT.W $061BF2"
|@ words 061B4C 7204
|@ decode 061B4E "BSR.W $0610EA"
|@ words 061B52 28BC 0006 1B5C
|@ decode 061B58 "BRA.W $061BF2"
|@ words 061B5C 4EB9 0000 EFCE
|@ decode 061B62 "BGT.W $061BF2"
|@ words 061B66 42AC 0034 42AC 0038 42AC 003C 42AC 004C 42AC 0050 42AC 0044 42AC 0028
|@ words 061B82 297C 0000 0004 00BE 3B7C 0009 8A44 4EB9 0006 9D62 4EB9 0007 1B1C 28BC 0006 1BA4
|@ decode 061BA2 "BRA.S $061BF2"
|@ inside 061B6C 061B6A
|@ decode 061B6C "ORI.B #$AC,$3C.W"
|@ inside 061B7C 061B7A
|@ decode 061B7C "ORI.W #$42AC,D4"
|@ decode 061B80 "ORI.B #$7C,$0(A0)"
|@ decode 061B86 "ORI.B #$BE,D4"

|@ words 061BA4 082C 0007 007E
|@ decode 061BAA "BEQ.S $061BF2"
|@ words 061BAC 42AC 0028 42AC 0034 42AC 0038 42AC 003C 42AC 004C 42AC 0050 42AC 0044 197C 000C 008B
|@ decode 061BCE "BSR.W $062876"
|@ words 061BD2 4EB9 0007 1B1C 28BC 0006 1BDE
|@ words 061BDE 532C 008B 660E 422C 008C 422C 00EC 28BC 0006 2512
|@ words 061BF2 4EB9 0000 EA14 4EB9 0003 1120 4E75

|@ chosen 0618CE 1 ignored : the unused high byte of the bit number word
|@ chosen 061984 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0619A8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0619D2 1 ignored : the unused high byte of the bit number word
|@ chosen 061A88 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061AC8 1 ignored : the unused high byte of the bit number word
|@ chosen 061AE0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061B24 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061BA6 1 ignored : the unused high byte of the bit number word
|@ chosen 061BCA 1 ignored : the unused high byte of the byte immediate word
