| Jumping move 136 of the block-7 fighter: hit code 33 and attack data $20 stored directly,
| action 136 with two sounds, and at its end a jump with action 137; the air phase lets the
| tail's byte +183 be set only once twelve air passes have gone by, and the landing queues its
| sound, clears all motion and starts action 172 before finish_animation_then_neutral.
| Task block: handler +0, motion longs, anim_flags +126, object_flags +127, air-pass count
| +164, hit_code +180, bytes +168/+169, +175/+183, attack_extent +194, attack_data +198.
| Services: reset_fighter_action $045628, set_object_action $00E9DC, queue_sound_command
| $075302, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE, finish_animation_then_neutral $0458FE.

        .section .at_0517CE,"ax"
at_0517CE:                                      | jump_move_136
        jsr     0x45628.l                       | reset_fighter_action
at_0517D4:
        clr.l   194(%a4)                        | attack_extent
        move.l  #0x00000020,198(%a4)            | attack_data
        move.b  #33,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #136,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0517FE:
        move.w  #0x1a23,%d0
        jsr     0x75302.l                       | queue_sound_command
at_051808:
        move.w  #0x1c97,%d0
at_05180C:
        jsr     0x75302.l                       | queue_sound_command
|@ inside 051810 05180C
|@ decode 051810 "SUBQ.B #1,D2"
at_051812:
        move.l  #0x00051818,(%a4)
at_051818:                                      | the ground phase
        btst    #7,126(%a4)
        bne.w   at_051830
        jsr     0xea14.l                        | update_fighter_object
at_051828:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05182E:
        rts
at_051830:                                      | the launch
        move.l  #0x00005000,72(%a4)             | gravity 0.3125
        move.l  #0x0005F000,68(%a4)             | vertical speed 5.9375
        move.l  #0x00018000,%d0                 | 1.5 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_05184C:
        move.w  #12,164(%a4)                    | air passes before +183 may be set
        move.w  #137,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051862:
        move.l  #0x00051868,(%a4)
at_051868:                                      | the air phase
        jsr     0xefce.l                        | gravity_step
at_05186E:
        tst.l   %d0
        ble.w   at_051898                       | landed
        jsr     0xea14.l                        | update_fighter_object
at_05187A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_051880:
        subq.w  #1,164(%a4)
        tst.w   164(%a4)
        bge.s   at_051896
        tst.b   175(%a4)
        bne.s   at_051896
        move.b  #1,183(%a4)
at_051896:
        rts
at_051898:                                      | the landing
        move.w  #0x1aac,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0518A2:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #172,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0518DA:
        jmp     0x458fe.l                       | finish_animation_then_neutral

|@ chosen 0517E2 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 051884 12 : TST.W of the count after the SUBQ.W with BGE.S and TST.B of +175, against BPL.S, or BGE.W with CMPI.B #0, which fill the same room up to the landing
|@ chosen 051892 1 ignored : the unused high byte of the byte move's immediate word

|@ chosen 0517F4 1 ignored : the unused high byte of the bit number word
|@ chosen 051858 1 ignored : the unused high byte of the bit number word
|@ chosen 0518D0 1 ignored : the unused high byte of the bit number word
