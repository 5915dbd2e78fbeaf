| Two launch states: the actor marked and reset (a: with the action that actor_stop_and_continue
| starts, b: stopped and given action $0257/$0258), turned, given the jump motion by the related
| fighter's type, its attack fields set, one frame, then the shake with
| actor_launch_airborne_handler pending; that handler applies gravity each frame and on landing
| clears the motion and lets actor_select_next_state choose the next state.

        .include "far_calls.inc"

        .section .at_060D0E,"ax"
at_060D0E:                                      | actor_launch_state_a
        movea.l 148(%a4),%a3
at_060D12:
        move.b  #0xff,175(%a4)
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        bsr_far 0x605c8, 0x60d2c                | actor_stop_and_continue
at_060D30:
        bsr_far 0x64244, 0x60d30                | call_linked_object_routine
at_060D34:
        jsr     0x37d84.l                       | move_player_event_byte
at_060D3A:
        bsr_far 0x62316, 0x60d3a                | actor_face_related_object
at_060D3E:
        bsr_far 0x60e6a, 0x60d3e                | actor_set_jump_motion_by_type
at_060D42:
        jsr     0x68f4a.l                       | get_target_player_entry
at_060D48:
        jsr     0x68e4c.l                       | spawn_hit_spark
at_060D4E:
        move.l  #0x80000000,190(%a4)
        move.l  #0x00002000,202(%a4)
        jsr     0xea14.l                        | update_fighter_object
at_060D64:
        jsr     0x31120.l                       | add_object_to_hit_list
at_060D6A:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x00060e20,%d1                 | then actor_launch_airborne_handler
        jsr     0x12e8.l                        | set_task_handler
at_060D7C:
        bsr_far 0x62b8a, 0x60d7c                | actor_set_byte_141_from_tables
at_060D80:
        bsr_far 0x62e4c, 0x60d80                | actor_check_bytes_137_141
at_060D84:
        rts

at_060D86:                                      | actor_launch_state_b
        movea.l 148(%a4),%a3
        move.b  #0xff,175(%a4)
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        bsr_far 0x6061e, 0x60da4                | actor_stop_motion
at_060DA8:
        bsr.w   at_060E02                       | actor_start_launch_action
at_060DAC:
        bsr_far 0x64244, 0x60dac                | call_linked_object_routine
at_060DB0:
        jsr     0x37d84.l                       | move_player_event_byte
at_060DB6:
        bsr_far 0x62316, 0x60db6                | actor_face_related_object
at_060DBA:
        bsr_far 0x60e6a, 0x60dba                | actor_set_jump_motion_by_type
at_060DBE:
        jsr     0x68f4a.l                       | get_target_player_entry
at_060DC4:
        jsr     0x68e4c.l                       | spawn_hit_spark
at_060DCA:
        move.l  #0x00200000,190(%a4)
        move.l  #0x00006000,202(%a4)
        jsr     0xea14.l                        | update_fighter_object
at_060DE0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_060DE6:
        move.l  #0x00060522,%d0
        move.l  #0x00060e20,%d1
        jsr     0x12e8.l                        | set_task_handler
at_060DF8:
        bsr_far 0x62b8a, 0x60df8                | actor_set_byte_141_from_tables
at_060DFC:
        bsr_far 0x62e4c, 0x60dfc                | actor_check_bytes_137_141
at_060E00:
        rts

at_060E02:                                      | actor_start_launch_action
        move.w  #0x0257,%d0
        cmpi.b  #1,227(%a4)
        bne.s   at_060E12
        move.w  #0x0258,%d0
at_060E12:
        bset    #6,127(%a4)
at_060E18:
        jsr     0xe9dc.l                        | set_object_action
at_060E1E:
        rts

at_060E20:                                      | actor_launch_airborne_handler
        jsr     0xefce.l                        | gravity_step
at_060E26:
        bgt.w   at_060E5C                       | still above the ground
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
        bsr_far 0x5ff2e, 0x60e58                | actor_select_next_state
at_060E5C:
        jsr     0xea14.l                        | update_fighter_object
at_060E62:
        jsr     0x31120.l                       | add_object_to_hit_list
at_060E68:
        rts
|@ words 060D0E 266C 0094 197C 00FF 00AF 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA
|@ decode 060D2C "BSR.W $0605C8"
|@ decode 060D30 "BSR.W $064244"
|@ words 060D34 4EB9 0003 7D84
|@ decode 060D3A "BSR.W $062316"
|@ decode 060D3E "BSR.W $060E6A"
|@ words 060D42 4EB9 0006 8F4A 4EB9 0006 8E4C 297C 8000 0000 00BE 297C 0000 2000 00CA 4EB9 0000 EA14 4EB9 0003 1120
|@ words 060D6A 203C 0006 0522 223C 0006 0E20 4EB9 0000 12E8
|@ decode 060D7C "BSR.W $062B8A"
|@ decode 060D80 "BSR.W $062E4C"
|@ words 060D84 4E75 266C 0094 197C 00FF 00AF 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA
|@ decode 060DA4 "BSR.W $06061E"
|@ words 060DA8 6100 0058
|@ decode 060DAC "BSR.W $064244"
|@ words 060DB0 4EB9 0003 7D84
|@ decode 060DB6 "BSR.W $062316"
|@ decode 060DBA "BSR.W $060E6A"
|@ words 060DBE 4EB9 0006 8F4A 4EB9 0006 8E4C 297C 0020 0000 00BE 297C 0000 6000 00CA 4EB9 0000 EA14 4EB9 0003 1120
|@ words 060DE6 203C 0006 0522 223C 0006 0E20 4EB9 0000 12E8
|@ decode 060DF8 "BSR.W $062B8A"
|@ decode 060DFC "BSR.W $062E4C"
|@ words 060E00 4E75 303C 0257 0C2C 0001 00E3 6604 303C 0258 08EC 0006 007F 4EB9 0000 E9DC 4E75
|@ words 060E20 4EB9 0000 EFCE 6E00 0034 42AC 0034 42AC 0038 42AC 003C 42AC 004C 42AC 0050 42AC 0044 42AC 0028
|@ words 060E46 422C 00AF 422C 008C 422C 00EC 197C 00FF 00AF
|@ decode 060E58 "BSR.W $05FF2E"
|@ words 060E5C 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ inside 060E10 060E0E
|@ decode 060E10 "ANDI.W #$08EC,(A0)+"
|@ inside 060E14 060E12
|@ decode 060E14 "ORI.B #$7F,D6"

|@ chosen 060D8C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060E08 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060E54 1 ignored : the unused high byte of the byte immediate word
