| actor_start_table_action_state: the actor stopped, one of four actions from the words at
| $060B60 (by bits 1-2 of +226, mirrored unless +233 is 12, 42 or 46), the motion cleared, the
| turn, a hit spark and one frame; then the drift handlers (three frames, a slow drift, the end
| of the animation, actor_select_next_state).
| actor_land_impact_state: the actor on the ground with the next action, the stage's type sound
| and the smoke; then the impact handlers (the end of the animation, a count of 12 frames, then
| actor_hit_reaction_b). Every frame of the handlers ends in actor_update_tail ($060D00).

        .include "far_calls.inc"

        .section .at_060B68,"ax"
at_060B68:                                      | actor_start_table_action_state
        movea.l 148(%a4),%a3                    | the related fighter
        move.b  #0xff,175(%a4)
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        bsr_far 0x6061e, 0x60b86                | actor_stop_motion
at_060B8A:
        move.b  226(%a4),%d0
        andi.w  #6,%d0
        cmpi.b  #0x0c,233(%a4)
        beq.s   at_060BAE
        cmpi.b  #0x2a,233(%a4)
at_060BA0:
        beq.s   at_060BAE
        cmpi.b  #0x2e,233(%a4)
at_060BA8:
        beq.s   at_060BAE
        eori.w  #6,%d0                          | mirrored
at_060BAE:
        move.w  0x60b60-0x60bb0(%pc,%d0.w),%d0  | the four actions
at_060BB2:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_060BBE:
        bsr_far 0x64244, 0x60bbe                | call_linked_object_routine
at_060BC2:
        jsr     0x37d84.l                       | move_player_event_byte
at_060BC8:
        bsr_far 0x62316, 0x60bc8                | actor_face_related_object
at_060BCC:
        clr.l   52(%a4)
        clr.l   56(%a4)
at_060BD4:
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        jsr     0x68f4a.l                       | get_target_player_entry
at_060BEA:
        jsr     0x68e4c.l                       | spawn_hit_spark
at_060BF0:
        move.l  #0x80000000,190(%a4)
        move.l  #0x00002000,202(%a4)
at_060C00:
        jsr     0xea14.l                        | update_fighter_object
at_060C06:
        jsr     0x31120.l                       | add_object_to_hit_list
at_060C0C:
        move.l  #0x00060c1c,(%a4)               | actor_drift_delay_handler
at_060C12:
        bsr_far 0x62b8a, 0x60c12                | actor_set_byte_141_from_tables
at_060C16:
        bsr_far 0x62e4c, 0x60c16                | actor_check_bytes_137_141
at_060C1A:
        rts

at_060C1C:                                      | actor_drift_delay_handler
        move.b  #3,139(%a4)
        move.l  #0x00060c28,(%a4)
at_060C28:                                      | actor_drift_countdown_handler
        subq.b  #1,139(%a4)
at_060C2C:
        bne.w   at_060D00
        movea.l 148(%a4),%a3
        bset    #5,236(%a4)                     | drifting
        move.l  #0xffffe000,%d0                 | -0.125
at_060C40:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_060C46:
        move.l  #0x00060c4c,(%a4)
at_060C4C:                                      | actor_wait_animation_end_handler
        btst    #7,126(%a4)
        beq.w   at_060D00
        clr.b   175(%a4)
        clr.b   140(%a4)
        clr.b   236(%a4)
        move.b  #0xff,175(%a4)
        bsr_far 0x5ff2e, 0x60c68                | actor_select_next_state
at_060C6C:
        bra.w   at_060D00

at_060C70:                                      | actor_land_impact_state
        clr.l   40(%a4)                         | height
        clr.l   52(%a4)                         | vel_x
at_060C78:
        move.w  96(%a4),%d0
        addq.w  #1,%d0                          | the next action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_060C8A:
        move.l  #0x00000004,190(%a4)
        move.w  #9,-30140(%a5)                  | scroll_block_counter
at_060C98:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_060C9E:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_060CA4:
        move.l  #0x00060caa,(%a4)
at_060CAA:                                      | actor_impact_wait_handler
        btst    #7,126(%a4)
        beq.s   at_060D00
        cmpi.w  #3,16(%a4)
        bne.s   at_060CCE
        move.b  #1,250(%a4)
        cmpi.w  #0x0232,96(%a4)
        beq.s   at_060CCE
        move.b  #2,250(%a4)
at_060CCE:
        bsr_far 0x62876, 0x60cce                | start_actor_animation
at_060CD2:
        move.b  #0x0c,139(%a4)
        move.l  #0x00060cde,(%a4)
at_060CDE:                                      | actor_impact_count_handler
        subq.b  #1,139(%a4)
        bne.s   at_060D00
        move.b  #0xff,175(%a4)
        clr.l   40(%a4)
        clr.b   175(%a4)
        clr.b   140(%a4)
        clr.b   236(%a4)
        move.l  #0x00062512,(%a4)               | actor_hit_reaction_b
at_060D00:                                      | actor_update_tail
        jsr     0xea14.l                        | update_fighter_object
at_060D06:
        jsr     0x31120.l                       | add_object_to_hit_list
at_060D0C:
        rts
|@ words 060B68 266C 0094 197C 00FF 00AF 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA
|@ decode 060B86 "BSR.W $06061E"
|@ words 060B8A 102C 00E2 0240 0006 0C2C 000C 00E9 6714 0C2C 002A 00E9 670C 0C2C 002E 00E9 6704 0A40 0006
|@ words 060BAE 303B 00B0 08EC 0006 007F 4EB9 0000 E9DC
|@ decode 060BBE "BSR.W $064244"
|@ words 060BC2 4EB9 0003 7D84
|@ decode 060BC8 "BSR.W $062316"
|@ words 060BCC 42AC 0034 42AC 0038 42AC 003C 42AC 004C 42AC 0050 42AC 0044 4EB9 0006 8F4A 4EB9 0006 8E4C
|@ words 060BF0 297C 8000 0000 00BE 297C 0000 2000 00CA 4EB9 0000 EA14 4EB9 0003 1120 28BC 0006 0C1C
|@ decode 060C12 "BSR.W $062B8A"
|@ decode 060C16 "BSR.W $062E4C"
|@ words 060C1A 4E75 197C 0003 008B 28BC 0006 0C28 532C 008B 6600 00D2 266C 0094 08EC 0005 00EC 203C FFFF E000
|@ words 060C40 4EB9 0000 EFA6 28BC 0006 0C4C 082C 0007 007E 6700 00AC 422C 00AF 422C 008C 422C 00EC 197C 00FF 00AF
|@ decode 060C68 "BSR.W $05FF2E"
|@ words 060C6C 6000 0092
|@ words 060C70 42AC 0028 42AC 0034 302C 0060 5240 08EC 0006 007F 4EB9 0000 E9DC 297C 0000 0004 00BE 3B7C 0009 8A44
|@ words 060C98 4EB9 0007 1B1C 4EB9 0006 9D62 28BC 0006 0CAA 082C 0007 007E 674E 0C6C 0003 0010 6614
|@ words 060CBA 197C 0001 00FA 0C6C 0232 0060 6706 197C 0002 00FA
|@ decode 060CCE "BSR.W $062876"
|@ words 060CD2 197C 000C 008B 28BC 0006 0CDE 532C 008B 661C 197C 00FF 00AF 42AC 0028 422C 00AF 422C 008C 422C 00EC
|@ words 060CFA 28BC 0006 2512 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ inside 060BC0 060BBE
|@ decode 060BC0 "MOVE.W D4,(A3)"
|@ inside 060C04 060C00
|@ decode 060C04 "ROXR.B #5,D4"
|@ inside 060C08 060C06
|@ decode 060C08 "ORI.B #$20,D3"
|@ inside 060C10 060C0C
|@ decode 060C10 "CMPI.B #$00,(A4)+"
|@ decode 060C14 "MOVE.B $0(A6,D6.W),$2234(A7)"
|@ inside 060C72 060C70
|@ decode 060C72 "ORI.B #$AC,$34(A0)"
|@ inside 060C96 060C92
|@ decode 060C96 "OR.W D4,D5"
|@ inside 060D08 060D06
|@ decode 060D08 "ORI.B #$20,D3"
|@ decode 060D0A "MOVE.B -(A0),-(A0)"

|@ chosen 060B6E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060B94 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060B9C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060BA4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060BB4 1 ignored : the unused high byte of the bit number word
|@ chosen 060C36 1 ignored : the unused high byte of the bit number word
|@ chosen 060C4E 1 ignored : the unused high byte of the bit number word
|@ chosen 060C64 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060C80 1 ignored : the unused high byte of the bit number word
|@ chosen 060CAC 1 ignored : the unused high byte of the bit number word
|@ chosen 060CBC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060CCA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060CD4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060CE6 1 ignored : the unused high byte of the byte immediate word
