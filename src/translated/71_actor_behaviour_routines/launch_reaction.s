| actor_launch_reaction_start throws the struck actor into the air: the attack state marked, the
| motion stopped, the reaction sounds, the turn to the related fighter, the launch motion, a hit
| mark, the frame's update and hit list, then the shake with actor_launch_fall_start pending.
| actor_set_launch_motion: the recoil's secondary motion, gravity 3/4 of the related fighter's
| type row at $038638, vel_x -2.0 by facing, vspeed 4.0 or 5.0 by bit 0 of +226.

        .include "far_calls.inc"

        .section .at_060842,"ax"
at_060842:                                      | actor_launch_reaction_start
        movea.l 148(%a4),%a3                    | the related object
        clr.b   175(%a4)
        move.b  #0x0c,232(%a4)                  | the air countdown
        move.l  #0x00200000,190(%a4)            | attack_bits
        move.l  #0x00000020,202(%a4)
at_060860:
        bsr_far 0x605c8, 0x60860                | actor_stop_and_continue
at_060864:
        jsr     0x7178c.l                       | queue_reaction_sound_for_related
at_06086A:
        jsr     0x717fa.l                       | queue_random_sound_from_lists
at_060870:
        bsr_far 0x6235c, 0x60870                | actor_face_first_related_object
at_060874:
        bsr.w   at_06096E                       | actor_set_launch_motion
at_060878:
        jsr     0x69046.l                       | spawn_hit_mark
at_06087E:
        jsr     0xea14.l                        | update_fighter_object
at_060884:
        jsr     0x31120.l                       | add_object_to_hit_list
at_06088A:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x000608aa,%d1                 | then actor_launch_fall_start
at_060896:
        jsr     0x12e8.l                        | set_task_handler
at_06089C:
        bsr_far 0x62b8a, 0x6089c                | actor_set_byte_141_from_tables
at_0608A0:
        bsr_far 0x62d8c, 0x608a0                | actor_check_related_231
at_0608A4:
        bsr_far 0x62e4c, 0x608a4                | actor_check_bytes_137_141
at_0608A8:
        rts
|@ words 060842 266C 0094 422C 00AF 197C 000C 00E8 297C 0020 0000 00BE 297C 0000 0020 00CA
|@ decode 060860 "BSR.W $0605C8"
|@ words 060864 4EB9 0007 178C 4EB9 0007 17FA
|@ decode 060870 "BSR.W $06235C"
|@ words 060874 6100 00F8 4EB9 0006 9046 4EB9 0000 EA14 4EB9 0003 1120
|@ words 06088A 203C 0006 0522 223C 0006 08AA 4EB9 0000 12E8
|@ decode 06089C "BSR.W $062B8A"
|@ decode 0608A0 "BSR.W $062D8C"
|@ decode 0608A4 "BSR.W $062E4C"
|@ words 0608A8 4E75
|@ inside 06086C 06086A
|@ decode 06086C "ORI.B #$FA,D7"

        .section .at_06096E,"ax"
at_06096E:                                      | actor_set_launch_motion
        bsr_far 0x60b26, 0x6096e                | actor_set_aux_motion_from_table
at_060972:
        move.w  16(%a3),%d0                     | the related fighter's type
at_060976:
        lsl.w   #3,%d0
        add.w   %d0,%d1
        lea     0x38638.l,%a0
        move.l  0(%a0,%d0.w),%d5                | the first long of its row
at_060984:
        lsr.l   #2,%d5
        move.l  %d5,%d0
        add.l   %d5,%d0
        add.l   %d5,%d0                         | three quarters of the row's value
        move.l  %d0,72(%a4)                     | gravity
at_060990:
        move.l  #0xfffe0000,%d0                 | -2.0
at_060996:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_06099C:
        btst    #0,226(%a4)
at_0609A2:
        bne.s   at_0609AE
at_0609A4:
        move.l  #0x00040000,68(%a4)             | vspeed 4.0
at_0609AC:
        .word   0x6010                          | bra.s $0609BE
at_0609AE:
        move.l  #0x00050000,68(%a4)             | vspeed 5.0
at_0609B6:
        .word   0x6006                          | bra.s $0609BE

        .section .at_0609BE,"ax"
at_0609BE:
        rts
|@ decode 06096E "BSR.W $060B26"
|@ words 060972 302B 0010 E748 D240 41F9 0003 8638 2A30 0000
|@ path 060976 to 060984 = 46 4
|@ words 060984 E48D
|@ words 06098C 2940 0048
|@ path 060984 to 060990 = 44 5
|@ chosen 060986 6 : D0 := three times D5 by MOVE.L D5,D0 and two ADD.L D5,D0 (the 2-byte forms that fit $060990)
|@ words 060990 203C FFFE 0000 4EB9 0000 EFA6 082C 0000 00E2 660A 297C 0004 0000 0044
|@ words 0609AC 6010 297C 0005 0000 0044 6006
|@ words 0609BE 4E75
|@ decode 0609AC "BRA.S $0609BE"
|@ decode 0609B6 "BRA.S $0609BE"
|@ chosen 0609AD 1 : the RTS that both BRA.S reach is put at $0609BE, the last word before actor_set_byte_171
|@ chosen 0609B7 1 : the same branch target
|@ chosen 0609BE 2 : the RTS placed at $0609BE
|@ inside 0609B2 0609AE
|@ decode 0609B2 "ORI.B #$44,D0"

|@ chosen 06084C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06099E 1 ignored : the unused high byte of the bit number word
