| The hit chain from the jump state to the recovery: the jump state, the ground slam, the ground
| wait and fall-and-land steps, the timed state, the hand-back to the fighter handler with its
| update tail, the recovery state with its two recovery chains, and the two action starters.

        .section .at_06239C,"ax"
at_06239C:                                      | actor_jump_state_06239c
        movea.l 148(%a4),%a3
        move.l  #0x00200000,190(%a4)
        move.l  #0x00046000,202(%a4)
at_0623B0:
        moveq   #0,%d1
        .word   0x6100, (0x610ea-0x0623B2-2)&0xffff     | bsr.w actor_set_motion_from_tables
at_0623B6:
        .word   0x6100, (0x641e8-0x0623B6-2)&0xffff     | bsr.w set_unit_speed_by_side
at_0623BA:
        move.w  #0x150,%d0
at_0623BE:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0623CA:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x000623e0,%d1                 | then actor_ground_slam_handler
        jsr     0x12e8.l                        | set_task_handler
at_0623DC:
        bra.w   at_06250A
|@ chosen 0623B0 2 : D1 cleared by MOVEQ rather than CLR.L
|@ chosen 0623BE 4 : bit 6 set by BSET rather than ORI.B #$40
|@ decode 0623B2 "BSR.W $0610EA"
|@ decode 0623B6 "BSR.W $0641E8"

at_0623E0:                                      | actor_ground_slam_handler
        movea.l 148(%a4),%a3
        .word   0x6100, (0x6420a-0x0623E4-2)&0xffff     | bsr.w put_object_on_ground
at_0623E8:
        jsr     0xefce.l                        | gravity_step
at_0623EE:
        bgt.w   at_0624FC                       | still in the air
        bsr.w   at_062852                       | actor_start_action_by_226
at_0623F6:
        clr.l   40(%a4)
        clr.l   60(%a4)
at_0623FE:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_062404:
        move.w  #9,-30140(%a5)                  | scroll_block_counter
at_06240A:
        move.b  #3,139(%a4)
        move.l  #0x0006241a,(%a4)
        bra.w   at_0624FC
|@ decode 0623E4 "BSR.W $06420A"
|@ inside 0623FC 0623FA
|@ decode 0623FC "ORI #$B9,CCR"
|@ inside 062400 0623FE
|@ decode 062400 "ORI.B #$62,D6"

at_06241A:                                      | actor_ground_wait_step_06241a
        movea.l 148(%a4),%a3
        .word   0x6100, (0x6420a-0x06241E-2)&0xffff     | bsr.w put_object_on_ground
at_062422:
        subq.b  #1,139(%a4)
at_062426:
        bgt.w   at_0624FC
at_06242A:
        moveq   #4,%d1
        .word   0x6100, (0x610ea-0x06242C-2)&0xffff     | bsr.w actor_set_motion_from_tables
at_062430:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_062436:
        move.l  #0x00062440,(%a4)
        bra.w   at_0624FC
|@ decode 06241E "BSR.W $06420A"
|@ decode 06242C "BSR.W $0610EA"

at_062440:                                      | actor_ground_step_062440
        movea.l 148(%a4),%a3
at_062444:
        .word   0x6100, (0x6420a-0x062444-2)&0xffff     | bsr.w put_object_on_ground
at_062448:
        jsr     0xefce.l                        | gravity_step
at_06244E:
        bgt.w   at_0624FC                       | still in the air
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_062458:
        move.w  #0x0009,-0x75bc(%a5)            | scroll_block_counter
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)
        jsr     0x69d62.l                       | spawn_smoke_manager
at_062480:
        move.l  #0x0006248a,(%a4)
at_062486:
        bra.w   at_0624FC
|@ words 062444 6100 1DC4
|@ inside 062442 062440
|@ decode 062442 "ORI.L #$61001DC4,(A4)" 28
|@ cycles 062486 10

at_06248A:                                      | actor_timed_state_06248a
        clr.l   40(%a4)
        move.l  #0x00000004,190(%a4)
        move.b  #21,139(%a4)
        move.l  #0x000624a6,(%a4)
at_0624A2:
        .word   0x6100, (0x62876-0x0624A2-2)&0xffff     | bsr.w start_actor_animation
at_0624A6:                                      | actor_timed_count_step_0624a6
        subq.b  #1,139(%a4)
        bpl.w   at_0624FC
|@ chosen 06248A 24 : the stores in their plain forms
|@ decode 0624A2 "BSR.W $062876"

at_0624AE:                                      | actor_return_to_fighter_handler
        clr.b   171(%a4)
        clr.b   170(%a4)
        move.b  205(%a4),%d1
at_0624BA:
        bclr    #7,%d1
        bclr    #6,%d1
        bclr    #5,%d1
        move.b  %d1,205(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        jsr     0x3116a.l                       | clear_attack_state
at_0624E8:
        clr.b   175(%a4)
        move.b  #0xff,142(%a4)
        clr.b   236(%a4)
        move.l  #0x00037a40,(%a4)
at_0624FC:
        jsr     0xea14.l                        | update_fighter_object
at_062502:
        jsr     0x31120.l                       | add_object_to_hit_list
at_062508:
        rts
|@ cycles 0624BA 14
|@ path 0624BA to 0624CA = 54 4

at_06250A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_062510:
        rts

at_062512:                                      | actor_recovery_state_062512
        clr.b   234(%a4)
        jsr     0x37d84.l                       | move_player_event_byte
at_06251C:
        tst.b   137(%a4)
        bmi.s   at_062580
        btst    #2,203(%a4)
        bne.w   at_0624AE
        movea.l 156(%a4),%a3
        cmpi.w  #9,16(%a3)
        bne.s   at_062580
at_062538:
        cmpi.b  #0x53,233(%a4)
        beq.s   at_062564
        cmpi.b  #0x42,233(%a4)
        bne.s   at_062580
        move.w  #0x01a2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_062558:
        move.l  #0x00067312,(%a4)
        jmp     0x67312.l
at_062564:
        move.w  #0x01a5,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_062574:
        move.l  #0x00067312,(%a4)
        jmp     0x67312.l
at_062580:
        bclr    #2,203(%a4)
        clr.b   175(%a4)
        clr.b   140(%a4)
        clr.b   170(%a4)
        clr.b   171(%a4)
        andi.b  #0x3f,206(%a4)
        move.l  #0x00000004,190(%a4)
        move.l  #0x00010000,202(%a4)
at_0625AC:                                      | actor_recover_state_a
        move.b  #0xff,175(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        jsr     0x3116a.l                       | clear_attack_state
at_0625D0:
        clr.b   234(%a4)
        move.b  #5,139(%a4)
        move.l  #0x000625e0,(%a4)
at_0625E0:                                      | actor_recover_pause_a
        subq.b  #1,139(%a4)
        bgt.w   at_0626D4
        move.w  #0x012f,%d0
        bsr.w   at_0626F2                       | actor_start_action_by_byte_250
at_0625F0:
        move.l  #0x000625f6,(%a4)
at_0625F6:                                      | actor_recover_wait_a
        btst    #7,126(%a4)
        beq.w   at_0626D4
        clr.b   250(%a4)
        move.l  #0x000626b0,(%a4)
at_06260A:
        bra.w   at_0626D4
|@ chosen 06251C 20 : the tests of +137 and +203 and the load of the partner in plain forms
|@ words 062536 6648
|@ inside 062534 062530
|@ decode 062534 "ORI.B #$48,(A0)" 16
|@ cycles 06260A 10

at_06260E:                                      | actor_hit_reaction
        clr.b   234(%a4)
        jsr     0x37d84.l                       | move_player_event_byte
at_062618:
        tst.b   137(%a4)
        bmi.s   at_062628
        btst    #2,203(%a4)
        bne.w   at_0624AE
at_062628:
        bclr    #2,203(%a4)
        clr.b   175(%a4)
        clr.b   140(%a4)
        clr.b   170(%a4)
        clr.b   171(%a4)
at_06263E:
        andi.b  #0x3f,206(%a4)
at_062644:
        move.l  #0x00000004,190(%a4)
        move.l  #0x00010000,202(%a4)
        move.b  #0xff,175(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        jsr     0x3116a.l                       | clear_attack_state
at_062678:
        clr.b   234(%a4)
        move.b  #5,139(%a4)
        move.l  #0x00062688,(%a4)
at_062688:                                      | actor_recover_pause_b
        subq.b  #1,139(%a4)
        bgt.s   at_0626D4
        move.w  #0x01c6,%d0
        bsr.w   at_0626F2                       | actor_start_action_by_byte_250
at_062696:
        move.l  #0x0006269c,(%a4)
at_06269C:                                      | actor_recover_wait_b
        btst    #7,126(%a4)
        beq.s   at_0626D4
        clr.b   250(%a4)
        move.l  #0x000626b0,(%a4)
at_0626AE:
        bra.s   at_0626D4
at_0626B0:                                      | actor_recover_finish
        clr.b   175(%a4)
        move.l  #0x80000000,190(%a4)
        clr.b   236(%a4)
        jsr     0x44c7c.l                       | check_action_request_b
at_0626C6:
        beq.s   at_0626CE
        jmp     0x448c2.l
at_0626CE:
        jmp     0x32046.l                       | stop_fighter_motion
at_0626D4:                                      | actor_recover_pass_tail
        bclr    #0,110(%a4)
        beq.w   at_0626E4
        jsr     0x71c46.l                       | queue_type_sound_d
at_0626E4:
        jsr     0xea14.l                        | update_fighter_object
at_0626EA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0626F0:
        rts
|@ inside 06266C 06266A
|@ decode 06266C "ORI.W #$42AC,(A0)"
|@ decode 062670 "ORI.W #$4EB9,D4"
|@ decode 062674 "ORI.B #$6A,D3"
|@ cycles 0626AE 10

at_0626F2:                                      | actor_start_action_by_byte_250
        cmpi.b  #0,250(%a4)
        beq.s   at_062710
        move.w  #0x012f,%d0
        cmpi.b  #1,250(%a4)
        beq.s   at_062710
        move.w  16(%a4),%d0
        add.w   %d0,%d0
        move.w  0x10(%pc,%d0.w),%d0             | the type's word of $06271E
at_062710:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06271C:
        rts
|@ cycles 0626F2 16
|@ decode 06270C "MOVE.W $10(PC,D0.W),D0"
|@ inside 062700 0626FE
|@ decode 062700 "ORI.B #$FA,D1"

        .section .at_062852,"ax"
at_062852:                                      | actor_start_action_by_226
        move.b  226(%a4),%d0
        andi.w  #0x0006,%d0
        lea     at_062870(%pc),%a0
        move.w  (0,%a0,%d0.w),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06286E:
        rts
at_062870:                                      | the first three words of the action table
        .word   0x0193, 0x0194, 0x0195
|@ decode 062870 "BCLR D0,(A3)" 12
|@ decode 062872 "BCLR D0,(A4)" 12
|@ decode 062874 "BCLR D0,(A5)" 12

|@ chosen 0624BC 1 ignored : the unused high byte of the bit number word
|@ chosen 0624C0 1 ignored : the unused high byte of the bit number word
|@ chosen 0624C4 1 ignored : the unused high byte of the bit number word
|@ chosen 0624EE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062542 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06254E 1 ignored : the unused high byte of the bit number word
|@ chosen 06256A 1 ignored : the unused high byte of the bit number word
|@ chosen 062582 1 ignored : the unused high byte of the bit number word
|@ chosen 062598 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0625AE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0625D6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0625F8 1 ignored : the unused high byte of the bit number word
|@ chosen 062620 1 ignored : the unused high byte of the bit number word
|@ chosen 06262A 1 ignored : the unused high byte of the bit number word
|@ chosen 062640 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062656 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06269E 1 ignored : the unused high byte of the bit number word
|@ chosen 0626D6 1 ignored : the unused high byte of the bit number word
|@ chosen 0626F4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062712 1 ignored : the unused high byte of the bit number word
|@ chosen 062864 1 ignored : the unused high byte of the bit number word
