| The states that follow a hit: two slides that brake to a stop, a throw upwards that lands into
| a timed wait, the next action with its end-of-state reset, and the two-stage action that ends
| the chain. Every pass ends in update_fighter_object, add_object_to_hit_list, RTS.

        .section .at_061C00,"ax"
at_061C00:                                      | actor_hit_slide_state_a
        move.w  #0x1ad8,%d0                     | the hit sound
at_061C04:
        jsr     0x75302.l                       | queue_sound_command
at_061C0A:
        clr.l   40(%a4)                         | height
        move.l  #0xfffd8000,%d0                 | -2.5
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_061C1A:
        move.w  #0x237,%d0
        bset    #6,127(%a4)
at_061C24:
        jsr     0xe9dc.l                        | set_object_action
at_061C2A:
        move.l  #4,190(%a4)                     | attack_bits
        move.w  #9,-0x75bc(%a5)                 | scroll_block_counter
        jsr     0x69d62.l                       | spawn_smoke_manager
at_061C3E:
        jsr     0x69d96.l                       | spawn_effect_at_object
at_061C44:
        move.l  #0x00061c4a,(%a4)
|@ chosen 061C1E 4 : bit 6 set by BSET rather than ORI.B #$40
|@ inside 061C26 061C24
|@ decode 061C26 "ORI.B #$DC,D0"

at_061C4A:                                      | actor_slide_stop_handler
        btst    #7,126(%a4)
        beq.s   at_061CAC                       | the animation runs on
        move.l  52(%a4),76(%a4)
        move.l  #0x00004000,%d0                 | 0.25 a frame
        tst.b   88(%a4)
        beq.s   at_061C66
        neg.l   %d0
at_061C66:
        move.l  %d0,80(%a4)
        clr.l   52(%a4)
at_061C6E:
        move.l  #0x00061c74,(%a4)
at_061C74:                                      | actor_slide_wait_handler
        tst.l   76(%a4)
        bne.s   at_061CAC
        cmpi.w  #4,16(%a4)
        bne.s   at_061C88
        move.b  #2,250(%a4)
at_061C88:
        .word   0x6100, (0x62876-0x061C88-2)&0xffff  | bsr.w start_actor_animation
|@ decode 061C88 "BSR.W $062876"
at_061C8C:
        move.b  #0x0c,139(%a4)
        move.l  #0x00061c98,(%a4)
at_061C98:                                      | actor_recover_countdown_handler
        subq.b  #1,139(%a4)
        bne.s   at_061CAC
        clr.b   140(%a4)
        clr.b   236(%a4)
        move.l  #0x00062512,(%a4)
at_061CAC:
        jsr     0xea14.l                        | update_fighter_object
at_061CB2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_061CB8:
        rts

at_061CBA:                                      | actor_hit_slide_state_b
        move.w  #0x1ad8,%d0
        jsr     0x75302.l                       | queue_sound_command
at_061CC4:
        clr.l   52(%a4)                         | vel_x, vel_y, vel_height, aux_vel_x, aux_accel_x,
        clr.l   56(%a4)                         | vspeed, height
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)
        move.w  #0x236,%d0
at_061CE4:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_061CF0:
        move.l  #4,190(%a4)
        move.l  #0xfffd0000,%d0                 | -3.0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_061D04:
        move.w  #9,-0x75bc(%a5)
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_061D10:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_061D16:
        jsr     0x69d96.l                       | spawn_effect_at_object
at_061D1C:
        move.l  #0x00061d22,(%a4)
at_061D22:
        btst    #7,126(%a4)
at_061D28:
        beq.s   at_061D8C
        move.l  52(%a4),76(%a4)
        clr.l   52(%a4)
        move.l  #0x00002000,%d0                 | 0.125 a frame
at_061D3A:
        tst.b   88(%a4)
        beq.s   at_061D42
at_061D40:
        neg.l   %d0
at_061D42:
        move.l  %d0,80(%a4)
        cmpi.w  #3,16(%a4)
        beq.s   at_061D56
        cmpi.w  #4,16(%a4)
        bne.s   at_061D5C
at_061D56:
        move.b  #2,250(%a4)
at_061D5C:
        .word   0x6100, (0x62876-0x061D5C-2)&0xffff  | bsr.w start_actor_animation
|@ decode 061D5C "BSR.W $062876"
at_061D60:
        move.l  #0x00061d66,(%a4)
at_061D66:
        tst.l   76(%a4)
        bne.s   at_061D8C                       | still sliding
        move.b  #12,139(%a4)
        move.l  #0x00061d78,(%a4)
at_061D78:
        subq.b  #1,139(%a4)
at_061D7C:
        bne.s   at_061D8C
        clr.b   140(%a4)
        clr.b   236(%a4)
        move.l  #0x00062512,(%a4)
at_061D8C:
        jsr     0xea14.l                        | update_fighter_object
at_061D92:
        jsr     0x31120.l                       | add_object_to_hit_list
at_061D98:
        rts
|@ chosen 061CE4 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 061D29 1 : the frame end taken is this state's own, not the one at $061CAC in reach
|@ inside 061D12 061D10
|@ decode 061D12 "ORI.B #$62,D6"
|@ inside 061D3C 061D3A
|@ decode 061D3C "ORI.W #$6702,(A0)+"
|@ decode 061D40 "NEG.L D0"

        .section .at_061D9C,"ax"
at_061D9C:                                      | actor_hit_launch_state
        clr.l   40(%a4)
        move.l  #4,190(%a4)
        move.w  #0x193,%d0
at_061DAC:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_061DB8:
        move.w  #9,-0x75bc(%a5)
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_061DC4:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_061DCA:
        move.l  #0x00028000,68(%a4)             | vspeed 2.5
        move.l  #0x00008000,72(%a4)             | gravity 0.5
        move.l  #0x00061de0,(%a4)
at_061DE0:
        jsr     0xefce.l                        | gravity_step
at_061DE6:
        bgt.s   at_061E56                       | still in the air
        clr.b   175(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)
        move.w  #9,-0x75bc(%a5)
at_061E0E:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_061E14:
        jsr     0x69d62.l                       | spawn_smoke_manager
|@ chosen 061DAC 4 : bit 6 set by BSET rather than ORI.B #$40

at_061E1A:                                      | actor_timed_wait_state
        move.w  #0x250,%d0
at_061E1E:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_061E2A:
        move.b  #48,139(%a4)
        move.l  #0x00061e36,(%a4)
at_061E36:
        subq.b  #1,139(%a4)
        bne.s   at_061E4A
        move.l  #0x00062512,(%a4)
        clr.b   140(%a4)
        clr.b   236(%a4)
at_061E4A:
        tst.b   175(%a4)
        bne.s   at_061E56
        move.b  #1,183(%a4)
at_061E56:
        jsr     0xea14.l                        | update_fighter_object
at_061E5C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_061E62:
        rts
|@ chosen 061E1E 4 : bit 6 set by BSET rather than ORI.B #$40

at_061E64:                                      | actor_next_action_state
        clr.l   40(%a4)
        clr.l   52(%a4)
        move.w  96(%a4),%d0
        addq.w  #1,%d0
at_061E72:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_061E7E:
        move.l  #4,190(%a4)
        move.w  #9,-0x75bc(%a5)
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_061E92:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_061E98:
        move.l  #0x00061e9e,(%a4)
at_061E9E:
        btst    #7,126(%a4)
        beq.w   at_061F8A                       | the animation runs on
at_061EA8:
        cmpi.w  #3,16(%a4)
        bne.s   at_061EC4
        move.b  #1,250(%a4)
        cmpi.w  #0x232,96(%a4)
        beq.s   at_061EC4
        move.b  #2,250(%a4)
at_061EC4:
        .word   0x6100, (0x62876-0x061EC4-2)&0xffff  | bsr.w start_actor_animation
|@ decode 061EC4 "BSR.W $062876"
at_061EC8:
        move.b  #12,139(%a4)
        move.l  #0x00061ed4,(%a4)
at_061ED4:
        subq.b  #1,139(%a4)
        bne.w   at_061F8A
        clr.b   175(%a4)
        clr.b   234(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        jsr     0x3116a.l                       | clear_attack_state
at_061F02:
        clr.l   40(%a4)                         | the end-of-state reset
        clr.b   175(%a4)
        clr.b   171(%a4)
        clr.b   170(%a4)
        clr.b   140(%a4)
        clr.b   236(%a4)
        andi.b  #0x3f,206(%a4)
|@ chosen 061E72 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 061EA8 6 : the type compared as a word, not its low byte with CMPI.B

at_061F20:                                      | actor_two_stage_action_start
        move.l  #0x00000004,190(%a4)
        move.l  #0x00010000,202(%a4)
        bclr    #0,110(%a4)
        beq.w   at_061F40
        jsr     0x71c46.l                       | queue_type_sound_d
at_061F40:
        clr.b   250(%a4)
        clr.b   236(%a4)
        move.w  #0x0130,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_061F58:
        move.l  #0x00061f5e,(%a4)
at_061F5E:                                      | actor_first_stage_handler
        btst    #7,126(%a4)
        beq.w   at_061F7E
        move.w  #0x0131,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_061F78:
        move.l  #0x00061f7e,(%a4)
at_061F7E:                                      | actor_second_stage_handler
        tst.b   175(%a4)
        bne.s   at_061F8A
        move.b  #1,183(%a4)
at_061F8A:
        jsr     0xea14.l                        | update_fighter_object
at_061F90:
        jsr     0x31120.l                       | add_object_to_hit_list
at_061F96:
        rts


|@ chosen 061C4C 1 ignored : the unused high byte of the bit number word
|@ chosen 061C84 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061C8E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061D24 1 ignored : the unused high byte of the bit number word
|@ chosen 061D58 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061D6E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061E2C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061E52 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061EA0 1 ignored : the unused high byte of the bit number word
|@ chosen 061EB2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061EC0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061ECA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061F1C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 061F32 1 ignored : the unused high byte of the bit number word
|@ chosen 061F4E 1 ignored : the unused high byte of the bit number word
|@ chosen 061F60 1 ignored : the unused high byte of the bit number word
|@ chosen 061F6E 1 ignored : the unused high byte of the bit number word
|@ chosen 061F86 1 ignored : the unused high byte of the byte immediate word
