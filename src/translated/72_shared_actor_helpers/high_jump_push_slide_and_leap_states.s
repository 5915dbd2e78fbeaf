| The high jump with its drop-to-ground step, the push slide that can hand the fighter its
| requested action, and the leap start with its step, $06154E-$0618A0.

        .include "movement_state_far_calls.inc"

        .section .at_06154E,"ax"
at_06154E:                                      | actor_high_jump_state_06154e
        movea.l 148(%a4),%a3
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        movement_bsr 0x6061e, 0x61566           | reset_actor_links
at_06156A:
        move.w  #0x01e2,%d0
        nop
        nop
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06157E:
        movement_bsr 0x64244, 0x6157e           | call_linked_object_routine
at_061582:
        movement_bsr 0x62316, 0x61582           | actor_face_related_object
at_061586:
        move.l  #0x00200000,190(%a4)
        move.l  #0x00006008,202(%a4)
        jsr     0x68f4a.l                       | get_target_player_entry
at_06159C:
        jsr     0xea14.l                        | update_fighter_object
at_0615A2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0615A8:
        tst.b   175(%a4)
        bne.s   at_0615B4
        move.b  #1,183(%a4)
at_0615B4:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x000615d0,%d1                 | then the high jump step
        jsr     0x12e8.l                        | set_task_handler
at_0615C6:
        movement_bsr 0x62b8a, 0x615c6           | actor_set_byte_141_from_tables
at_0615CA:
        movement_bsr 0x62e4c, 0x615ca           | actor_check_bytes_137_141
at_0615CE:
        rts

at_0615D0:                                      | actor_high_jump_step_0615d0
        move.l  #0x00070000,68(%a4)             | vspeed 7.0
        move.l  #0x00006800,72(%a4)             | gravity
        move.l  #0xfffd0000,%d0                 | -3.0 by facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0615EC:
        movement_bsr 0x641e8, 0x615ec           | set_unit_speed_by_side
at_0615F0:
        move.l  #0x000615f6,(%a4)               | handler := the drop to the ground
at_0615F6:                                      | actor_drop_to_ground_handler
        movement_bsr 0x6420a, 0x615f6           | put_object_on_ground
at_0615FA:
        jsr     0xefce.l                        | gravity_step
at_061600:
        bgt.s   at_061632                       | still above the ground
at_061602:
        clr.l   56(%a4)
at_061606:
        clr.l   60(%a4)
at_06160A:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)
at_06161A:                                      | actor_land_clear_bytes_06161a
        clr.b   175(%a4)
        clr.b   140(%a4)
        clr.b   236(%a4)
        move.b  #0xff,175(%a4)
        movement_bsr 0x5ff2e, 0x6162c           | actor_select_next_state
at_061630:
        bra.s   at_06163E                       | the landing pass does not mark +183
at_061632:
        tst.b   175(%a4)
        bne.s   at_06163E
        move.b  #1,183(%a4)
at_06163E:
        jsr     0xea14.l                        | update_fighter_object
at_061644:
        jsr     0x31120.l                       | add_object_to_hit_list
at_06164A:
        rts

at_06164C:                                      | actor_push_slide_state_06164c
        movea.l 148(%a4),%a3
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        movement_bsr 0x605c8, 0x61664           | actor_stop_and_continue
at_061668:
        movement_bsr 0x64244, 0x61668           | call_linked_object_routine
at_06166C:
        move.w  #0x1ad8,%d0
        jsr     0x75302.l                       | queue_sound_command
at_061676:
        movement_bsr 0x62316, 0x61676           | actor_face_related_object
at_06167A:
        move.l  #0x80000000,190(%a4)
        move.b  226(%a4),%d0
        andi.w  #0x38,%d0
        cmpi.w  #0x20,%d0
        beq.s   at_0616A6                       | bits 3-5 equal to 4: +227 not read
        move.b  227(%a4),%d0
        andi.w  #3,%d0
        cmpi.w  #1,%d0
        bne.s   at_0616A6
        move.l  #0x10000000,190(%a4)
at_0616A6:
        move.l  #0x00008000,202(%a4)
        jsr     0x68f4a.l                       | get_target_player_entry
at_0616B4:
        jsr     0x68e4c.l                       | spawn_hit_spark
at_0616BA:
        jsr     0xea14.l                        | update_fighter_object
at_0616C0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0616C6:
        tst.b   175(%a4)
        bne.s   at_0616D2
        move.b  #1,183(%a4)
at_0616D2:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x000616ee,%d1                 | then the push slide step
        jsr     0x12e8.l                        | set_task_handler
at_0616E4:
        movement_bsr 0x62b8a, 0x616e4           | actor_set_byte_141_from_tables
at_0616E8:
        movement_bsr 0x62e4c, 0x616e8           | actor_check_bytes_137_141
at_0616EC:
        rts

at_0616EE:                                      | actor_push_slide_step_0616ee
        jsr     0x69d96.l                       | spawn_effect_at_object
at_0616F4:
        move.l  #0x0000183f,%d0
        move.l  #0xfffcf820,%d1
        tst.b   88(%a4)
        beq.s   at_06170A
        neg.l   %d0
        neg.l   %d1
at_06170A:
        move.l  %d0,80(%a4)                     | aux_accel_x
        move.l  %d1,76(%a4)                     | aux_vel_x
        move.l  #0x00061718,(%a4)               | handler := the slide wait
at_061718:                                      | actor_push_slide_wait_061718
        jsr     0x314f8.l                       | check_player_request
at_06171E:
        beq.s   at_061736                       | no request taken
        lea     0xa88(%a5),%a0                  | the per-player request bytes
        moveq   #0,%d0
        move.b  136(%a4),%d0                    | player_index
        move.b  #0xff,0(%a0,%d0.w)
        jmp     0x448c2.l                       | dispatch_requested_action
at_061736:
        jsr     0xea14.l                        | update_fighter_object
at_06173C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_061742:
        tst.b   175(%a4)
        bne.s   at_06174E
        move.b  #1,183(%a4)
at_06174E:
        movement_bsr 0x6292c, 0x6174e           | actor_push_related_object
at_061752:
        tst.l   76(%a4)
        bne.s   at_06175E                       | still sliding
        move.l  #0x00061764,(%a4)               | handler := the end of the slide
at_06175E:
        rts

        .section .at_061764,"ax"
at_061764:                                      | actor_push_slide_end_061764
        clr.b   175(%a4)
        clr.b   140(%a4)
        clr.b   171(%a4)
        clr.b   170(%a4)
        clr.b   236(%a4)
        clr.w   230(%a4)
at_06177C:                                      | actor_push_slide_end_06177c
        andi.b  #0x3f,206(%a4)
        jmp     0x32046.l                       | stop_fighter_motion

        .section .at_061792,"ax"
at_061792:                                      | actor_react_start_b
        movea.l 148(%a4),%a3
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        movement_bsr 0x6061e, 0x617aa           | actor_stop_motion
at_0617AE:
        move.b  227(%a4),%d0
        andi.w  #3,%d0
        add.w   %d0,%d0
        move.w  0x61788-0x617ba(%pc,%d0.w),%d0  | the leap actions
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0617C8:
        movement_bsr 0x64244, 0x617c8           | call_linked_object_routine
at_0617CC:
        movement_bsr 0x62316, 0x617cc           | actor_face_related_object
at_0617D0:
        move.l  #0x00200000,190(%a4)
        move.l  #0x00006000,202(%a4)
        jsr     0x68f4a.l                       | get_target_player_entry
at_0617E6:
        jsr     0x68e4c.l                       | spawn_hit_spark
at_0617EC:
        jsr     0xea14.l                        | update_fighter_object
at_0617F2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0617F8:
        tst.b   175(%a4)
        bne.s   at_061804
at_0617FE:
        move.b  #1,183(%a4)
at_061804:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x00061820,%d1                 | then the leap step
at_061810:
        jsr     0x12e8.l                        | set_task_handler
at_061816:
        movement_bsr 0x62b8a, 0x61816           | actor_set_byte_141_from_tables
at_06181A:
        movement_bsr 0x62e4c, 0x6181a           | actor_check_bytes_137_141
at_06181E:
        rts

at_061820:                                      | actor_leap_step_061820
        move.l  #0x00068000,68(%a4)             | vspeed 6.5
        move.l  #0x00005000,72(%a4)             | gravity
        move.l  #0xfffe8000,%d0                 | -1.5 by facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_06183C:                                      | actor_leap_step_06183c
        move.l  #0x00061842,(%a4)               | handler := the leap's air step
at_061842:                                      | actor_leap_air_step_061842
        jsr     0xefce.l                        | gravity_step
at_061848:
        bgt.s   at_06187C                       | still above the ground
        clr.l   52(%a4)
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
        movement_bsr 0x5ff2e, 0x61878           | actor_select_next_state
at_06187C:
        jsr     0xea14.l                        | update_fighter_object
at_061882:
        jsr     0x31120.l                       | add_object_to_hit_list
at_061888:
        tst.w   60(%a4)                         | vel_height's integer part
        bpl.s   at_061890
        rts
at_061890:
        tst.b   175(%a4)
        bne.s   at_06189C
        move.b  #1,183(%a4)
at_06189C:
        rts

|@ words 06154E 266C 0094 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA
|@ decode 061566 "BSR.W $06061E"
|@ chosen 06156A 14 : four bytes more than the action number and the bit take; two NOPs stand in, and bit 6 of +127 is set by BSET or ORI.B
|@ words 061578 4EB9 0000 E9DC
|@ decode 06157E "BSR.W $064244"
|@ decode 061582 "BSR.W $062316"
|@ words 061586 297C 0020 0000 00BE 297C 0000 6008 00CA 4EB9 0006 8F4A 4EB9 0000 EA14 4EB9 0003 1120
|@ words 0615A8 4A2C 00AF 6606 197C 0001 00B7 203C 0006 0522 223C 0006 15D0 4EB9 0000 12E8
|@ decode 0615C6 "BSR.W $062B8A"
|@ decode 0615CA "BSR.W $062E4C"
|@ words 0615CE 4E75
|@ words 0615D0 297C 0007 0000 0044 297C 0000 6800 0048 203C FFFD 0000 4EB9 0000 EFA6
|@ decode 0615EC "BSR.W $0641E8"
|@ words 0615F0 28BC 0006 15F6

|@ decode 0615F6 "BSR.W $06420A"
|@ words 0615FA 4EB9 0000 EFCE 6E30 42AC 0038 42AC 003C 42AC 004C 42AC 0050 42AC 0044 42AC 0028
|@ words 06161A 422C 00AF 422C 008C 422C 00EC 197C 00FF 00AF
|@ decode 06162C "BSR.W $05FF2E"
|@ words 061630 600C 4A2C 00AF 6606 197C 0001 00B7 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ inside 061604 061602
|@ decode 061604 "ORI.B #$AC,$3C.W"
|@ inside 061646 061644
|@ decode 061646 "ORI.B #$20,D3"

|@ words 06164C 266C 0094 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA
|@ decode 061664 "BSR.W $0605C8"
|@ decode 061668 "BSR.W $064244"
|@ words 06166C 303C 1AD8 4EB9 0007 5302
|@ decode 061676 "BSR.W $062316"
|@ words 06167A 297C 8000 0000 00BE
|@ words 0616A6 297C 0000 8000 00CA 4EB9 0006 8F4A 4EB9 0006 8E4C 4EB9 0000 EA14 4EB9 0003 1120
|@ chosen 061682 36 : the tests of bits 3-5 of +226 and bits 0-1 of +227 and the store of $10000000
|@ words 0616C6 4A2C 00AF 6606 197C 0001 00B7 203C 0006 0522 223C 0006 16EE 4EB9 0000 12E8
|@ decode 0616E4 "BSR.W $062B8A"
|@ decode 0616E8 "BSR.W $062E4C"
|@ words 0616EC 4E75
|@ words 0616EE 4EB9 0006 9D96
|@ chosen 0616F4 30 : the two speeds, their negation by facing and their stores
|@ words 061712 28BC 0006 1718
|@ words 061718 4EB9 0003 14F8
|@ chosen 06171E 18 : the branch on the request and the store of $FF into the player's request byte
|@ words 061730 4EF9 0004 48C2
|@ words 061736 4EB9 0000 EA14 4EB9 0003 1120 4A2C 00AF 6606 197C 0001 00B7
|@ decode 06174E "BSR.W $06292C"
|@ chosen 061752 14 : the test of aux_vel_x and the store of the handler; the four bytes before $061764 are not known
|@ words 061764 422C 00AF 422C 008C 422C 00AB 422C 00AA 422C 00EC 426C 00E6
|@ words 06177C 022C 003F 00CE 4EF9 0003 2046

|@ words 061792 266C 0094 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA
|@ decode 0617AA "BSR.W $06061E"
|@ words 0617AE 102C 00E3 0240 0003 D040 303B 00CE 08EC 0006 007F 4EB9 0000 E9DC
|@ decode 0617C8 "BSR.W $064244"
|@ decode 0617CC "BSR.W $062316"
|@ words 0617D0 297C 0020 0000 00BE 297C 0000 6000 00CA 4EB9 0006 8F4A 4EB9 0006 8E4C
|@ words 0617EC 4EB9 0000 EA14 4EB9 0003 1120 4A2C 00AF 6606 197C 0001 00B7
|@ words 061804 203C 0006 0522 223C 0006 1820 4EB9 0000 12E8
|@ decode 061816 "BSR.W $062B8A"
|@ decode 06181A "BSR.W $062E4C"
|@ words 06181E 4E75
|@ inside 061800 0617FE
|@ decode 061800 "ORI.B #$B7,D1"
|@ inside 061808 061804
|@ decode 061808 "BTST D2,-(A2)"
|@ inside 06180C 06180A
|@ decode 06180C "ORI.B #$20,D6"

|@ words 061820 297C 0006 8000 0044 297C 0000 5000 0048 203C FFFE 8000 4EB9 0000 EFA6
|@ words 06183C 28BC 0006 1842 4EB9 0000 EFCE 6E32
|@ words 06184A 42AC 0034 42AC 0038 42AC 003C 42AC 004C 42AC 0050 42AC 0044 42AC 0028
|@ words 061866 422C 00AF 422C 008C 422C 00EC 197C 00FF 00AF
|@ decode 061878 "BSR.W $05FF2E"
|@ words 06187C 4EB9 0000 EA14 4EB9 0003 1120
|@ chosen 061888 22 : the test of vel_height's sign and of +175, the store of 1 into +183 and the two returns

|@ chosen 0615B0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061628 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06163A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0616CE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06174A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06177E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0617BE 1 ignored : the unused high byte of the bit number word
|@ chosen 061874 1 ignored : the unused high byte of the byte immediate word
