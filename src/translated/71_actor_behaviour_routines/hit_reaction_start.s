| actor_hit_reaction_start: the hit reaction without a launch. The attack fields by bit 1 of
| the actor's first slot byte, the stop and the reaction action, three sounds (the related
| fighter's, a random one, $1AD8), the turn to the related object, a hit mark, the frame's update
| and hit list, +171, then the shake with actor_hit_recoil_start pending and the shared checks.

        .include "far_calls.inc"

        .section .at_0606AE,"ax"
at_0606AE:                                      | actor_hit_reaction_start
        movea.l 148(%a4),%a3                    | the related object
at_0606B2:
        jsr     0x31e9a.l                       | load_object_slot_bytes
at_0606B8:
        move.l  #0x20000000,190(%a4)            | attack_bits
at_0606C0:
        move.l  #0x00000080,202(%a4)
at_0606C8:
        btst    #1,%d7
at_0606CC:
        beq.s   at_0606DE
at_0606CE:
        move.l  #0x10000000,190(%a4)
at_0606D6:
        move.l  #0x00000040,202(%a4)
at_0606DE:
        andi.b  #0x3f,206(%a4)
at_0606E4:
        bsr_far 0x605c8, 0x606e4                | actor_stop_and_continue
at_0606E8:
        jsr     0x7178c.l                       | queue_reaction_sound_for_related
at_0606EE:
        jsr     0x717fa.l                       | queue_random_sound_from_lists
at_0606F4:
        move.w  #0x1ad8,%d0
at_0606F8:
        jsr     0x75302.l                       | queue_sound_command
at_0606FE:
        bsr_far 0x62316, 0x606fe                | actor_face_related_object
at_060702:
        jsr     0x69046.l                       | spawn_hit_mark
at_060708:
        jsr     0xea14.l                        | update_fighter_object
at_06070E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_060714:
        bsr_far 0x609c0, 0x60714                | actor_set_byte_171
at_060718:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
at_06071E:
        move.l  #0x00060738,%d1                 | then actor_hit_recoil_start
at_060724:
        jsr     0x12e8.l                        | set_task_handler
at_06072A:
        bsr_far 0x62b8a, 0x6072a                | actor_set_byte_141_from_tables
at_06072E:
        bsr_far 0x62d8c, 0x6072e                | actor_check_related_231
at_060732:
        bsr_far 0x62e4c, 0x60732                | actor_check_bytes_137_141
at_060736:
        rts
|@ words 0606AE 266C 0094 4EB9 0003 1E9A 297C 2000 0000 00BE 297C 0000 0080 00CA 0807 0001 6710
|@ words 0606CE 297C 1000 0000 00BE 297C 0000 0040 00CA 022C 003F 00CE
|@ decode 0606E4 "BSR.W $0605C8"
|@ words 0606E8 4EB9 0007 178C 4EB9 0007 17FA 303C 1AD8 4EB9 0007 5302
|@ decode 0606FE "BSR.W $062316"
|@ words 060702 4EB9 0006 9046 4EB9 0000 EA14 4EB9 0003 1120
|@ decode 060714 "BSR.W $0609C0"
|@ words 060718 203C 0006 0522 223C 0006 0738 4EB9 0000 12E8
|@ decode 06072A "BSR.W $062B8A"
|@ decode 06072E "BSR.W $062D8C"
|@ decode 060732 "BSR.W $062E4C"
|@ words 060736 4E75
|@ inside 060700 0606FE
|@ decode 060700 "MOVE.B (A6),D6"
|@ inside 060706 060702
|@ decode 060706 "SUB.W D6,D0"
|@ inside 06070A 060708
|@ decode 06070A "ORI.B #$14,D0"
|@ inside 06070C 060708
|@ decode 06070C "ROXR.B #5,D4"
|@ inside 060710 06070E
|@ decode 060710 "ORI.B #$20,D3"
|@ inside 06071C 060718
|@ decode 06071C "BTST D2,-(A2)"
|@ inside 060726 060724
|@ decode 060726 "ORI.B #$E8,D0"

|@ chosen 0606CA 1 ignored : the unused high byte of the bit number word
|@ chosen 0606E0 1 ignored : the unused high byte of the byte immediate word
