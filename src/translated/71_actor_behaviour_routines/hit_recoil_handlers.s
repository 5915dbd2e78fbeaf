| actor_hit_recoil_start runs once after the shake of the hit reaction: a voice, an effect object,
| the recoil's secondary motion, then actor_hit_recoil_handler, which each pass keeps the recoil
| action playing (from one of two banked action lists by bit 1 of the slot byte and +226), sets
| the direction bytes, steps the object, pushes the related fighter and, once aux_vel_x has run
| out, installs actor_recover_to_neutral.

        .include "far_calls.inc"

        .section .at_060738,"ax"
at_060738:                                      | actor_hit_recoil_start
        jsr     0x701e8.l                       | queue_random_type_voice_b
at_06073E:
        jsr     0x69d96.l                       | spawn_effect_at_object
at_060744:
        bsr_far 0x60b26, 0x60744                | actor_set_aux_motion_from_table
at_060748:
        bsr_far 0x60b4e, 0x60748
at_06074C:
        move.l  #0x00060752,(%a4)               | actor_hit_recoil_handler
at_060752:                                      | actor_hit_recoil_handler
        jsr     0x31e9a.l                       | load_object_slot_bytes
at_060758:
        btst    #1,%d7
at_06075C:
        sne     %d0
at_06075E:
        move.b  %d0,%d1
at_060760:
        andi.w  #4,%d0
at_060764:
        lea     0x60816-0x60766(%pc),%a0        | actor_recoil_action_lists
at_060768:
        movea.l 0(%a0,%d0.w),%a0
at_06076C:
        move.b  226(%a4),%d0
at_060770:
        andi.w  #0x3f,%d0
at_060774:
        add.w   %d0,%d0
at_060776:
        move.w  0(%a0,%d0.w),%d0                | the recoil action
at_06077A:
        cmp.w   96(%a4),%d0
at_06077E:
        beq.s   at_0607B6                       | already playing
at_060780:
        tst.b   %d1
at_060782:
        bne.s   at_060796
at_060784:
        move.l  #0x20000000,190(%a4)
at_06078C:
        move.l  #0x00000080,202(%a4)
at_060794:
        bra.s   at_0607A6
at_060796:
        move.l  #0x10000000,190(%a4)
at_06079E:
        move.l  #0x00000040,202(%a4)
at_0607A6:
        bset    #6,127(%a4)
at_0607AC:
        jsr     0xe9dc.l                        | set_object_action
at_0607B2:
        bsr_far 0x609c0, 0x607b2                | actor_set_byte_171
at_0607B6:
        jsr     0x320d2.l                       | set_direction_bytes_by_facing
at_0607BC:
        movem.l %d7,-(%a7)
at_0607C0:
        jsr     0xea14.l                        | update_fighter_object
at_0607C6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0607CC:
        tst.b   175(%a4)
at_0607D0:
        bne.s   at_0607D8
at_0607D2:
        move.b  #1,183(%a4)
at_0607D8:
        movem.l (%a7)+,%d7
at_0607DC:
        bsr_far 0x6292c, 0x607dc                | actor_push_related_object
at_0607E0:
        tst.l   76(%a4)                         | aux_vel_x
at_0607E4:
        .word   0x6704                          | beq.s $0607EA, over the word at $0607E8
at_0607E6:
        rts

        .section .at_0607EA,"ax"
at_0607EA:
        move.l  #0x000607f4,(%a4)               | actor_recover_to_neutral
at_0607F0:
        .word   0x612c                          | bsr.s actor_reset_direction_bytes ($06081E)
at_0607F2:
        rts
|@ words 060738 4EB9 0007 01E8 4EB9 0006 9D96
|@ decode 060744 "BSR.W $060B26"
|@ decode 060748 "BSR.W $060B4E"
|@ words 06074C 28BC 0006 0752 4EB9 0003 1E9A 0807 0001 56C0 1200 0240 0004 41FA 00B0 2070 0000
|@ words 06076C 102C 00E2 0240 003F D040 3030 0000 B06C 0060 6736 4A01 6612
|@ words 060784 297C 2000 0000 00BE 297C 0000 0080 00CA 6010 297C 1000 0000 00BE 297C 0000 0040 00CA
|@ words 0607A6 08EC 0006 007F 4EB9 0000 E9DC
|@ decode 0607B2 "BSR.W $0609C0"
|@ words 0607B6 4EB9 0003 20D2 48E7 0100 4EB9 0000 EA14 4EB9 0003 1120 4A2C 00AF 6606 197C 0001 00B7 4CDF 0080
|@ decode 0607DC "BSR.W $06292C"
|@ words 0607E0 4AAC 004C 6704 4E75
|@ words 0607EA 28BC 0006 07F4 612C 4E75
|@ cycles 06075C 4 n
|@ cycles 06075C 6 t                     | SNE when bit 1 is set
|@ inside 060746 060744
|@ decode 060746 "BSET D1,-(A0)"
|@ inside 06075A 060758
|@ decode 06075A "ORI.B #$C0,D1"
|@ inside 060790 06078C
|@ decode 060790 "ORI.L #$00CA6010,D0"
|@ inside 0607A8 0607A6
|@ decode 0607A8 "ORI.B #$7F,D6"
|@ inside 0607EE 0607EA
|@ decode 0607EE "BSET D3,$2C(A4,D6.W)"
|@ decode 0607F0 "BSR.S $06081E"
|@ decode 0607E4 "BEQ.S $0607EA"

|@ chosen 0607D4 1 ignored : the unused high byte of the byte immediate word
