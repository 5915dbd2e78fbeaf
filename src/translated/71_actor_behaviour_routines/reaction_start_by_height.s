| actor_reaction_start_by_height: the actor (A4) starts its reaction to the object at +148. The
| object becomes the related object (+156), a non-zero hit code of it is kept in +233, and the
| height (+40) picks the ground path ($0609FE, recoil on the ground next) or the air path
| ($06101C, the airborne state next). Both end with the shake handler $060522 installed.

        .include "far_calls.inc"

        .section .at_06000E,"ax"
at_06000E:                                      | actor_reaction_start_by_height
        movea.l 148(%a4),%a3                    | the object reacted to
at_060012:
        move.l  %a3,156(%a4)                    | related_object
at_060016:
        move.b  180(%a3),%d0                    | its hit code
at_06001A:
        beq.s   at_060020
at_06001C:
        move.b  %d0,233(%a4)                    | related_hit_code
at_060020:
        tst.l   40(%a4)                         | height
at_060024:
        beq.w   at_0609FE                       | on the ground
at_060028:
        bra.w   at_06101C                       | in the air
|@ words 06000E 266C 0094 294B 009C 102B 00B4 6704 1940 00E9 4AAC 0028 6700 09D8 6000 0FF2
|@ inside 060010 06000E
|@ decode 060010 "ORI.L #$294B009C,(A4)"
|@ inside 060014 060012
|@ decode 060014 "ORI.L #$102B00B4,(A4)+"
|@ inside 060018 060016
|@ decode 060018 "ORI.L #$67041940,-23(A4,D0.W)"
|@ inside 060026 060024
|@ decode 060026 "BSET D4,(A0)+"

        .section .at_0609FE,"ax"
at_0609FE:                                      | the ground path
        movea.l 148(%a4),%a3
at_060A02:
        clr.b   170(%a4)
at_060A06:
        clr.b   172(%a4)
at_060A0A:
        clr.b   171(%a4)
at_060A0E:
        andi.l  #0xffffff1f,202(%a4)            | bits 5-7 of +205 cleared
at_060A16:
        bsr_far 0x605c8, 0x60a16                | actor_stop_and_continue
at_060A1A:
        bsr_far 0x64244, 0x60a1a                | call_linked_object_routine
at_060A1E:
        move.w  #0x1ad8,%d0
at_060A22:
        jsr     0x75302.l                       | queue_sound_command
at_060A28:
        bsr_far 0x62316, 0x60a28                | actor_face_related_object
at_060A2C:
        move.l  #0x80000000,190(%a4)            | attack_bits
at_060A34:
        move.b  226(%a4),%d0
at_060A38:
        andi.w  #0x38,%d0
at_060A3C:
        cmpi.w  #0x20,%d0
at_060A40:
        beq.s   at_060A58
at_060A42:
        move.b  227(%a4),%d0
at_060A46:
        andi.w  #3,%d0
at_060A4A:
        cmpi.w  #1,%d0
at_060A4E:
        bne.s   at_060A58
at_060A50:
        move.l  #0x10000000,190(%a4)
at_060A58:
        move.l  #0x00008000,202(%a4)
at_060A60:
        jsr     0x68f4a.l                       | get_target_player_entry
at_060A66:
        jsr     0x68e4c.l                       | spawn_hit_spark
at_060A6C:
        jsr     0xea14.l                        | update_fighter_object
at_060A72:
        jsr     0x31120.l                       | add_object_to_hit_list
at_060A78:
        tst.b   175(%a4)
at_060A7C:
        bne.s   at_060A84
at_060A7E:
        move.b  #1,183(%a4)
at_060A84:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
at_060A8A:
        move.l  #0x00060aa0,%d1                 | then actor_ground_recoil_start
at_060A90:
        jsr     0x12e8.l                        | set_task_handler
at_060A96:
        bsr_far 0x62b8a, 0x60a96                | actor_set_byte_141_from_tables
at_060A9A:
        bsr_far 0x62e4c, 0x60a9a                | actor_check_bytes_137_141
at_060A9E:
        rts
|@ decode 0609FE "MOVEA.L $94(A4),A3"
|@ words 060A02 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA
|@ decode 060A16 "BSR.W $0605C8"
|@ decode 060A1A "BSR.W $064244"
|@ words 060A1E 303C 1AD8 4EB9 0007 5302
|@ decode 060A28 "BSR.W $062316"
|@ words 060A2C 297C 8000 0000 00BE 102C 00E2 0240 0038 0C40 0020 6716
|@ words 060A42 102C 00E3 0240 0003 0C40 0001 6608 297C 1000 0000 00BE
|@ words 060A58 297C 0000 8000 00CA 4EB9 0006 8F4A 4EB9 0006 8E4C 4EB9 0000 EA14 4EB9 0003 1120
|@ words 060A78 4A2C 00AF 6606 197C 0001 00B7
|@ words 060A84 203C 0006 0522 223C 0006 0AA0 4EB9 0000 12E8
|@ decode 060A96 "BSR.W $062B8A"
|@ decode 060A9A "BSR.W $062E4C"
|@ words 060A9E 4E75

        .section .at_06101C,"ax"
at_06101C:                                      | the air path
        movea.l 148(%a4),%a3
at_061020:
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
        clr.b   175(%a4)
at_061038:
        move.b  #0x0c,232(%a4)                  | the countdown of the air state
at_06103E:
        bsr_far 0x6061e, 0x6103e                | actor_stop_motion
at_061042:
        bsr_far 0x6235c, 0x61042                | actor_face_first_related_object
at_061046:
        move.b  226(%a4),%d0
at_06104A:
        andi.w  #6,%d0
at_06104E:
        move.w  0x61016-0x61050(%pc,%d0.w),%d0  | react_air_action_table
at_061052:
        bset    #6,127(%a4)
at_061058:
        jsr     0xe9dc.l                        | set_object_action
at_06105E:
        bsr_far 0x64244, 0x6105e                | call_linked_object_routine
at_061062:
        move.l  #0x00200000,190(%a4)
at_06106A:
        move.l  #0x00006000,202(%a4)
at_061072:
        moveq   #0,%d1
at_061074:
        bsr_far 0x610ea, 0x61074                | actor_set_motion_from_tables
at_061078:
        bsr_far 0x641e8, 0x61078                | set_unit_speed_by_side
at_06107C:
        jsr     0x68f4a.l                       | get_target_player_entry
at_061082:
        jsr     0x68e4c.l                       | spawn_hit_spark
at_061088:
        bsr_far 0x610d0, 0x61088                | actor_update_and_add_to_hit_list
at_06108C:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
at_061092:
        move.l  #0x000610a8,%d1                 | then the airborne state
at_061098:
        jsr     0x12e8.l                        | set_task_handler
at_06109E:
        bsr_far 0x62b8a, 0x6109e                | actor_set_byte_141_from_tables
at_0610A2:
        bsr_far 0x62e4c, 0x610a2                | actor_check_bytes_137_141
at_0610A6:
        rts
|@ words 06101C 266C 0094 422C 00AA 422C 00AC 422C 00AB 02AC FFFF FF1F 00CA 422C 00AF 197C 000C 00E8
|@ decode 06103E "BSR.W $06061E"
|@ decode 061042 "BSR.W $06235C"
|@ words 061046 102C 00E2 0240 0006 303B 00C6 08EC 0006 007F 4EB9 0000 E9DC
|@ decode 06105E "BSR.W $064244"
|@ words 061062 297C 0020 0000 00BE 297C 0000 6000 00CA 7200
|@ decode 061074 "BSR.W $0610EA"
|@ decode 061078 "BSR.W $0641E8"
|@ words 06107C 4EB9 0006 8F4A 4EB9 0006 8E4C
|@ decode 061088 "BSR.W $0610D0"
|@ words 06108C 203C 0006 0522 223C 0006 10A8 4EB9 0000 12E8
|@ decode 06109E "BSR.W $062B8A"
|@ decode 0610A2 "BSR.W $062E4C"
|@ words 0610A6 4E75

| Entries into the ground path inside its instructions.
|@ inside 060A00 0609FE
|@ decode 060A00 "ORI.L #$422C00AA,(A4)"
|@ inside 060A24 060A22
|@ decode 060A24 "ORI.B #$02,D7"
|@ inside 060A3E 060A3C
|@ decode 060A3E "ORI.B #$16,-(A0)"
|@ inside 060A76 060A72
|@ decode 060A76 "MOVE.B -(A0),-(A0)"
|@ inside 060A7A 060A78
|@ decode 060A7A "ORI.L #$6606197C,$1(A7)"
|@ decode 060A82 "ORI.L #$203C0006,$22(A7,D0.W)"
|@ inside 060A86 060A84
|@ decode 060A86 "ORI.B #$22,D6"
|@ inside 060A98 060A96
|@ decode 060A98 "MOVE.L $0(A2,D6.W),(A0)+"
|@ decode 060A9C "MOVE.L $75(A0,D4.L),-$47(A1,D4.L)"
|@ decode 060AA2 "ORI.B #$96,D6"

|@ chosen 06103A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061054 1 ignored : the unused high byte of the bit number word
