| The push-back reaction start with its slide, and the hop state with its two starts and its
| count-down and air steps, $0612F4-$06154E.

        .include "movement_state_far_calls.inc"

        .section .at_0612F4,"ax"
at_0612F4:                                      | actor_react_start_a
        movea.l 148(%a4),%a3
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        movement_bsr 0x6061e, 0x6130c           | actor_stop_motion
at_061310:
        move.w  #0x0252,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_061320:
        movement_bsr 0x64244, 0x61320           | call_linked_object_routine
at_061324:
        movement_bsr 0x62316, 0x61324           | actor_face_related_object
at_061328:
        move.l  #0x80000000,190(%a4)
at_061330:
        move.l  #0x00002000,202(%a4)
        jsr     0x68f4a.l                       | get_target_player_entry
at_06133E:                                      | actor_slide_state_tail_06133e
        jsr     0x68e4c.l                       | spawn_hit_spark
at_061344:
        jsr     0xea14.l                        | update_fighter_object
at_06134A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_061350:
        tst.b   175(%a4)
        bne.s   at_06135C
        move.b  #1,183(%a4)
at_06135C:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x00061378,%d1                 | then the push-back slide
        jsr     0x12e8.l                        | set_task_handler
at_06136E:
        movement_bsr 0x62b8a, 0x6136e           | actor_set_byte_141_from_tables
at_061372:
        movement_bsr 0x62e4c, 0x61372           | actor_check_bytes_137_141
at_061376:
        rts

at_061378:                                      | actor_pushback_slide_start
        move.l  #0xfffc0000,%d0                 | -4.0
        move.l  #0x00008000,%d1                 | +0.5 a step
        tst.b   88(%a4)
        beq.s   at_06138E
        neg.l   %d0
        neg.l   %d1
at_06138E:
        move.l  %d0,76(%a4)                     | aux_vel_x
        move.l  %d1,80(%a4)                     | aux_accel_x
        move.l  #0x0006139c,(%a4)               | handler := the slide
at_06139C:                                      | actor_pushback_slide_handler
        btst    #7,126(%a4)
        beq.s   at_0613C4                       | the animation runs on
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)
at_0613C0:                                      | actor_select_and_update_0613c0
        movement_bsr 0x5ff2e, 0x613c0           | actor_select_next_state
at_0613C4:
        jsr     0xea14.l                        | update_fighter_object
at_0613CA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0613D0:
        rts

at_0613D2:                                      | actor_hop_state_0613d2
        movea.l 148(%a4),%a3
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        movement_bsr 0x6061e, 0x613ea           | reset_actor_links
at_0613EE:
        move.w  #0x0253,%d0
at_0613F2:
        bset    #6,127(%a4)
at_0613F8:
        jsr     0xe9dc.l                        | set_object_action
at_0613FE:
        movement_bsr 0x64244, 0x613fe           | call_linked_object_routine
at_061402:
        movement_bsr 0x62316, 0x61402           | actor_face_related_object
at_061406:
        move.l  #0x00200000,190(%a4)
        jsr     0x68f4a.l                       | get_target_player_entry
at_061414:
        jsr     0xea14.l                        | update_fighter_object
at_06141A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_061420:
        tst.b   175(%a4)
        bne.s   at_06142C
        move.b  #1,183(%a4)
at_06142C:                                      | actor_hop_state_closing_06142c
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x00061458,%d1                 | then the hop with its sound
        jsr     0x12e8.l                        | set_task_handler
at_06143E:
        cmpi.b  #0xff,137(%a4)
        beq.s   at_061456                       | no checks and no attack flags
        movement_bsr 0x62b8a, 0x61446           | actor_set_byte_141_from_tables
at_06144A:
        movement_bsr 0x62e4c, 0x6144a           | actor_check_bytes_137_141
at_06144E:
        move.l  #0x00006000,202(%a4)
at_061456:
        rts

at_061458:                                      | actor_hop_sound_step_061458
        move.w  #0x1a20,%d0
        jsr     0x75302.l                       | queue_sound_command
at_061462:
        bra.w   at_0614EC

at_061466:                                      | actor_hop_state_061466
        movea.l 148(%a4),%a3
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        movement_bsr 0x6061e, 0x6147e           | reset_actor_links
at_061482:
        move.w  #0x0253,%d0
at_061486:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_061492:
        movement_bsr 0x64244, 0x61492           | call_linked_object_routine
at_061496:
        movement_bsr 0x62316, 0x61496           | actor_face_related_object
at_06149A:
        move.l  #0x00200000,190(%a4)
        jsr     0x68f4a.l                       | get_target_player_entry
at_0614A8:
        jsr     0xea14.l                        | update_fighter_object
at_0614AE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0614B4:
        tst.b   175(%a4)
        bne.s   at_0614C0
        move.b  #1,183(%a4)
at_0614C0:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x000614ec,%d1                 | then the hop
        jsr     0x12e8.l                        | set_task_handler
at_0614D2:
        cmpi.b  #0xff,137(%a4)
        beq.s   at_0614EA
        movement_bsr 0x62b8a, 0x614da           | actor_set_byte_141_from_tables
at_0614DE:
        movement_bsr 0x62e4c, 0x614de           | actor_check_bytes_137_141
at_0614E2:
        move.l  #0x00006000,202(%a4)
at_0614EA:
        rts

at_0614EC:                                      | actor_hop_step_0614ec
        jsr     0x673ca.l                       | set_gravity_for_type
at_0614F2:
        move.l  #0x00008000,60(%a4)             | vel_height 0.5
        move.l  #0x00008000,68(%a4)             | vspeed 0.5
        move.l  #0xfffc0000,%d0                 | -4.0 by facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_06150E:
        move.b  #12,139(%a4)
at_061514:
        move.l  #0x0006151a,(%a4)               | handler := the count-down
at_06151A:                                      | actor_hop_count_step_06151a
        subq.b  #1,139(%a4)
        bpl.s   at_061540                       | still counting
        move.l  #0x00061526,(%a4)               | handler := the air step
at_061526:                                      | actor_hop_air_step_061526
        jsr     0xefce.l                        | gravity_step
at_06152C:
        bgt.s   at_061540                       | still above the ground
        clr.l   40(%a4)
        clr.l   60(%a4)
        jsr     0x673ca.l                       | set_gravity_for_type
at_06153C:
        movement_bsr 0x5ff2e, 0x6153c           | actor_select_next_state
at_061540:
        jsr     0xea14.l                        | update_fighter_object
at_061546:
        jsr     0x31120.l                       | add_object_to_hit_list
at_06154C:
        rts

|@ words 0612F4 266C 0094 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA
|@ decode 06130C "BSR.W $06061E"
|@ words 061310 303C 0252 08EC 0006 007F 4EB9 0000 E9DC
|@ decode 061320 "BSR.W $064244"
|@ decode 061324 "BSR.W $062316"
|@ words 061328 297C 8000 0000 00BE 297C 0000 2000 00CA 4EB9 0006 8F4A
|@ inside 06132A 061328
|@ decode 06132A "OR.B D0,D0"
|@ decode 06132C "ORI.B #$BE,D0"
|@ words 06133E 4EB9 0006 8E4C 4EB9 0000 EA14 4EB9 0003 1120
|@ words 061350 4A2C 00AF 6606 197C 0001 00B7 203C 0006 0522 223C 0006 1378 4EB9 0000 12E8
|@ decode 06136E "BSR.W $062B8A"
|@ decode 061372 "BSR.W $062E4C"
|@ words 061376 4E75

|@ words 061378 203C FFFC 0000 223C 0000 8000 4A2C 0058 6704 4480 4481 2940 004C 2941 0050 28BC 0006 139C
|@ words 06139C 082C 0007 007E 6720 42AC 0034 42AC 0038 42AC 003C 42AC 004C 42AC 0050 42AC 0044 42AC 0028
|@ decode 0613C0 "BSR.W $05FF2E"
|@ words 0613C4 4EB9 0000 EA14 4EB9 0003 1120 4E75

|@ words 0613D2 266C 0094 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA
|@ decode 0613EA "BSR.W $06061E"
|@ words 0613EE 303C 0253
|@ chosen 0613F2 4 : bit 6 of +127 set by BSET or ORI.B
|@ words 0613F8 4EB9 0000 E9DC
|@ inside 0613FA 0613F8
|@ decode 0613FA "ORI.B #$DC,D0"
|@ decode 0613FE "BSR.W $064244"
|@ inside 061400 0613FE
|@ decode 061400 "MOVEA.L D4,A7"
|@ decode 061402 "BSR.W $062316"
|@ words 061406 297C 0020 0000 00BE 4EB9 0006 8F4A 4EB9 0000 EA14 4EB9 0003 1120
|@ words 061420 4A2C 00AF 6606 197C 0001 00B7 203C 0006 0522 223C 0006 1458 4EB9 0000 12E8
|@ words 06143E 0C2C 00FF 0089 6710
|@ decode 061446 "BSR.W $062B8A"
|@ decode 06144A "BSR.W $062E4C"
|@ words 06144E 297C 0000 6000 00CA 4E75
|@ words 061458 303C 1A20 4EB9 0007 5302
|@ decode 061462 "BRA.W $0614EC"

|@ words 061466 266C 0094 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA
|@ decode 06147E "BSR.W $06061E"
|@ words 061482 303C 0253
|@ chosen 061486 4 : bit 6 of +127 set by BSET or ORI.B
|@ words 06148C 4EB9 0000 E9DC
|@ decode 061492 "BSR.W $064244"
|@ decode 061496 "BSR.W $062316"
|@ words 06149A 297C 0020 0000 00BE 4EB9 0006 8F4A 4EB9 0000 EA14 4EB9 0003 1120
|@ words 0614B4 4A2C 00AF 6606 197C 0001 00B7 203C 0006 0522 223C 0006 14EC 4EB9 0000 12E8
|@ words 0614D2 0C2C 00FF 0089 6710
|@ decode 0614DA "BSR.W $062B8A"
|@ decode 0614DE "BSR.W $062E4C"
|@ words 0614E2 297C 0000 6000 00CA 4E75

|@ words 0614EC 4EB9 0006 73CA 297C 0000 8000 003C 297C 0000 8000 0044 203C FFFC 0000 4EB9 0000 EFA6
|@ words 06150E 197C 000C 008B 28BC 0006 151A
|@ inside 061516 061514
|@ decode 061516 "ORI.B #$1A,D6"
|@ words 06151A 532C 008B 6A20 28BC 0006 1526
|@ words 061526 4EB9 0000 EFCE 6E12 42AC 0028 42AC 003C 4EB9 0006 73CA
|@ decode 06153C "BSR.W $05FF2E"
|@ words 061540 4EB9 0000 EA14 4EB9 0003 1120 4E75

|@ chosen 061316 1 ignored : the unused high byte of the bit number word
|@ chosen 061358 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06139E 1 ignored : the unused high byte of the bit number word
|@ chosen 061428 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061440 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0614BC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0614D4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061510 1 ignored : the unused high byte of the byte immediate word
