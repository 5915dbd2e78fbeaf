| Two knock-away states: the actor's reaction bytes cleared, the air countdown +232 set to 12,
| the actor stopped and turned, one of three actions by bits 1-2 of +226; member a goes on with
| its own motion and handlers (actor_knockaway_airborne_handler, then
| actor_knockaway_recover_handler until the animation ends), member b branches into the air tail
| of actor_reaction_start_by_height at $061062.

        .include "far_calls.inc"

        .section .at_060EA4,"ax"
at_060EA4:                                      | actor_start_knockaway_state_a
        movea.l 148(%a4),%a3
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        clr.b   175(%a4)
        move.b  #0x0c,232(%a4)                  | the air countdown
        bsr_far 0x6061e, 0x60ec6                | actor_stop_motion
at_060ECA:
        bsr_far 0x6235c, 0x60eca                | actor_face_first_related_object
at_060ECE:
        move.b  226(%a4),%d0
        andi.w  #6,%d0
        move.w  0x60e9e-0x60ed8(%pc,%d0.w),%d0  | the three actions of member a
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_060EE6:
        bsr_far 0x64244, 0x60ee6                | call_linked_object_routine
at_060EEA:
        move.l  #0x00200000,190(%a4)
        move.l  #0x00004000,202(%a4)
        moveq   #0,%d1
        bsr_far 0x610ea, 0x60efc                | actor_set_motion_from_tables
at_060F00:
        bsr_far 0x641e8, 0x60f00                | set_unit_speed_by_side
at_060F04:
        jsr     0x68f4a.l                       | get_target_player_entry
at_060F0A:
        jsr     0x68e4c.l                       | spawn_hit_spark
at_060F10:
        bsr.w   at_060FAE                       | actor_mark_update_and_list
at_060F14:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x00060f30,%d1                 | then actor_knockaway_airborne_handler
        jsr     0x12e8.l                        | set_task_handler
at_060F26:
        bsr_far 0x62b8a, 0x60f26                | actor_set_byte_141_from_tables
at_060F2A:
        bsr_far 0x62e4c, 0x60f2a                | actor_check_bytes_137_141
at_060F2E:
        rts

at_060F30:                                      | actor_knockaway_airborne_handler
        bsr_far 0x6237e, 0x60f30                | actor_count_down_232
at_060F34:
        bsr_far 0x6420a, 0x60f34                | put_object_on_ground
at_060F38:
        jsr     0xefce.l                        | gravity_step
at_060F3E:
        bgt.w   at_060FAE                       | still above the ground
        clr.l   40(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        jsr     0x71aec.l                       | queue_object_type_sound
at_060F64:
        move.l  #0x00000000,190(%a4)
        move.w  #9,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_060F7C:
        move.l  #0x00060f82,(%a4)               | actor_knockaway_recover_handler
at_060F82:                                      | actor_knockaway_recover_handler
        btst    #7,126(%a4)                     | the animation has ended
        beq.s   at_060FBA
        clr.b   175(%a4)
        clr.b   140(%a4)
        clr.b   171(%a4)
        clr.b   170(%a4)
        clr.b   236(%a4)
        clr.w   230(%a4)
        andi.b  #0x3f,206(%a4)
        jmp     0x32046.l                       | stop_fighter_motion

at_060FAE:                                      | actor_mark_update_and_list
        tst.b   175(%a4)
        bne.s   at_060FBA
        move.b  #1,183(%a4)
at_060FBA:
        jsr     0xea14.l                        | update_fighter_object
at_060FC0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_060FC6:
        rts
at_060FC8:                                      | the three actions of member b
        .word   0x0150, 0x0152, 0x0154

at_060FCE:                                      | actor_start_knockaway_state_b
        movea.l 148(%a4),%a3
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        clr.b   175(%a4)
        move.b  #0x0c,232(%a4)
        bsr_far 0x6061e, 0x60ff0                | actor_stop_motion
at_060FF4:
        bsr_far 0x6235c, 0x60ff4                | actor_face_first_related_object
at_060FF8:
        move.b  226(%a4),%d0
        andi.w  #6,%d0
        move.w  0x60fc8-0x61002(%pc,%d0.w),%d0
        bset    #6,127(%a4)
at_06100A:
        jsr     0xe9dc.l                        | set_object_action
at_061010:
        bsr_far 0x64244, 0x61010                | call_linked_object_routine
at_061014:
        .word   0x604c                          | bra.s $061062, the air tail of the reaction start
|@ words 060EA4 266C 0094 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA 422C 00AF 197C 000C 00E8
|@ decode 060EC6 "BSR.W $06061E"
|@ decode 060ECA "BSR.W $06235C"
|@ words 060ECE 102C 00E2 0240 0006 303B 00C6 08EC 0006 007F 4EB9 0000 E9DC
|@ decode 060EE6 "BSR.W $064244"
|@ words 060EEA 297C 0020 0000 00BE 297C 0000 4000 00CA 7200
|@ decode 060EFC "BSR.W $0610EA"
|@ decode 060F00 "BSR.W $0641E8"
|@ words 060F04 4EB9 0006 8F4A 4EB9 0006 8E4C 6100 009C 203C 0006 0522 223C 0006 0F30 4EB9 0000 12E8
|@ decode 060F26 "BSR.W $062B8A"
|@ decode 060F2A "BSR.W $062E4C"
|@ words 060F2E 4E75
|@ decode 060F30 "BSR.W $06237E"
|@ decode 060F34 "BSR.W $06420A"
|@ words 060F38 4EB9 0000 EFCE 6E00 006E 42AC 0028 42AC 0034 42AC 0038 42AC 003C 42AC 004C 42AC 0050 42AC 0044
|@ words 060F5E 4EB9 0007 1AEC 297C 0000 0000 00BE 303C 0009 08EC 0006 007F 4EB9 0000 E9DC 28BC 0006 0F82
|@ cycles 060F64 24
|@ words 060F82 082C 0007 007E 6730 422C 00AF 422C 008C 422C 00AB 422C 00AA 422C 00EC 426C 00E6 022C 003F 00CE 4EF9 0003 2046
|@ words 060FAE 4A2C 00AF 6606 197C 0001 00B7 4EB9 0000 EA14 4EB9 0003 1120 4E75 0150 0152 0154
|@ words 060FCE 266C 0094 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA 422C 00AF 197C 000C 00E8
|@ decode 060FF0 "BSR.W $06061E"
|@ decode 060FF4 "BSR.W $06235C"
|@ words 060FF8 102C 00E2 0240 0006 303B 00C6 08EC 0006 007F 4EB9 0000 E9DC
|@ decode 061010 "BSR.W $064244"
|@ decode 061014 "BRA.S $061062"
|@ inside 060F02 060F00
|@ decode 060F02 "MOVE.W -(A6),(A1)+"
|@ inside 060F06 060F04
|@ decode 060F06 "ORI.B #$4A,D6"
|@ decode 060FC8 "BCHG D0,(A0)"
|@ decode 060FCA "BCHG D0,(A2)"
|@ decode 060FCC "BCHG D0,(A4)"

|@ chosen 060EC2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060EDC 1 ignored : the unused high byte of the bit number word
|@ chosen 060F72 1 ignored : the unused high byte of the bit number word
|@ chosen 060F84 1 ignored : the unused high byte of the bit number word
|@ chosen 060FA4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060FB6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060FEC 1 ignored : the unused high byte of the byte immediate word
