| Bound reaction: unless the object at +148 is linked (the actor code takes over), a fighter in
| the air runs the launch reaction $014F; on the ground it is linked, held and put in pose $013B
| with actor_react_state_handler, whose continuation takes the other as related object and
| starts pose $01D5 with bit 7. When that animation ends: the type's sound, the actor routines, a
| bound effect, the type's bound sound, action $0193 at 1.5 by the facing, the vertical motion
| cleared and the release tail from $03E87A.
| Task block: handler +0, type +16, height +40, vel_height +60, vspeed +68, gravity +72,
| anim_flags +126, object_flags +127, player_1_object +148, related_object +156,
| attack_flags/reaction_state +202, hold_mark +234; the other object's link_state +140.
| Table: bound_sound_table $03E6C8, a sound word by type.
| Services: set_object_action $00E9DC, get_target_player_entry $068F4A, set_task_handler $0012E8
| with actor_react_state_handler $060522, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, queue_type_sound_word $0703A2, actor_set_byte_141_from_tables $062B8A,
| actor_check_bytes_137_141 $062E4C, spawn_bound_effect $068EFE, set_velocity_x_by_facing $00EFA6,
| queue_sound_command $075302.

        .section .at_03E5DC,"ax"
at_03E5DC:                                      | bound_reaction_13b
        movea.l 148(%a4),%a3                    | the other fighter
        tst.b   140(%a3)                        | linked already?
        .word   0x6600, (0x3c066-0x3e5e6)&0xffff | bne.w the actor code's take-over
        tst.l   40(%a4)                         | in the air?
        .word   0x6600, (0x3c46e-0x3e5ee)&0xffff | bne.w launch_reaction_14f
        .word   0x6100, (0x3c43e-0x3e5f2)&0xffff | bsr.w link_with_related_object
at_03E5F4:
        move.l  #8,202(%a4)                     | reaction state 8
        move.w  #0x13b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E60C:
        jsr     0x68f4a.l                       | get_target_player_entry
at_03E612:
        move.b  #0xff,234(%a4)                  | held
        move.l  #0x60522,%d0                    | actor_react_state_handler
        move.l  #0x3e638,%d1                    | then pose $01D5
        jsr     0x12e8.l                        | set_task_handler
at_03E62A:
        jsr     0xea14.l                        | update_fighter_object
at_03E630:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E636:
        rts
at_03E638:                                      | bound_reaction_1d5
        move.l  148(%a4),156(%a4)               | related object := the other fighter
        move.w  #0x1d5,%d0
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E64E:
        move.l  #0x3e654,(%a4)
at_03E654:                                      | bound_reaction_1d5_handler
        btst    #7,126(%a4)                     | the pose has ended?
        beq.w   at_03E6A8
        jsr     0x703a2.l                       | queue_type_sound_word
at_03E664:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03E66A:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03E670:
        jsr     0x68efe.l                       | spawn_bound_effect
at_03E676:
        bsr.s   at_03E6B6                       | queue_type_bound_sound
at_03E678:
        move.w  #0x193,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E688:
        move.l  #0x18000,%d0                    | 1.5, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03E694:
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        .word   0x6000, (0x3e87a-0x3e6a6)&0xffff | bra.w the release tail's bounce
at_03E6A8:
        jsr     0xea14.l                        | update_fighter_object
at_03E6AE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E6B4:
        rts
at_03E6B6:                                      | queue_type_bound_sound
        move.w  16(%a4),%d0                     | the type
        add.w   %d0,%d0
        move.w  0x3e6c8-0x3e6be(%pc,%d0.w),%d0  | bound_sound_table
        jsr     0x75302.l                       | queue_sound_command
at_03E6C6:
        rts
|@ decode 03E5E4 "BNE.W $03C066"
|@ decode 03E5EC "BNE.W $03C46E"
|@ decode 03E5F0 "BSR.W $03C43E"
|@ decode 03E676 "BSR.S $03E6B6"
|@ decode 03E6A4 "BRA.W $03E87A"
|@ decode 03E6BC "MOVE.W $A(PC,D0.W),D0"            | $03E6C8
|@ words 03E5DC 266C 0094 4A2B 008C 6600 DA80 4AAC 0028 6600 DE80 6100 DE4C 297C 0000 0008 00CA
|@ words 03E5FC 303C 013B 08EC 0006 007F 4EB9 0000 E9DC 4EB9 0006 8F4A 197C 00FF 00EA 203C 0006
|@ words 03E61C 0522 223C 0003 E638 4EB9 0000 12E8 4EB9 0000 EA14 4EB9 0003 1120 4E75 296C 0094
|@ words 03E63C 009C 303C 01D5 08EC 0007 007F 4EB9 0000 E9DC 28BC 0003 E654 082C 0007 007E 6700
|@ words 03E65C 004C 4EB9 0007 03A2 4EB9 0006 2B8A 4EB9 0006 2E4C 4EB9 0006 8EFE 613E 303C 0193
|@ words 03E67C 08EC 0006 007F 4EB9 0000 E9DC 203C 0001 8000 4EB9 0000 EFA6 42AC 003C 42AC 0028
|@ words 03E69C 42AC 0044 42AC 0048 6000 01D4 4EB9 0000 EA14 4EB9 0003 1120 4E75 302C 0010 D040
|@ words 03E6BC 303B 000A 4EB9 0007 5302 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03E602 1 ignored : the unused high byte of the bit number word
|@ chosen 03E614 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E644 1 ignored : the unused high byte of the bit number word
|@ chosen 03E656 1 ignored : the unused high byte of the bit number word
|@ chosen 03E67E 1 ignored : the unused high byte of the bit number word
