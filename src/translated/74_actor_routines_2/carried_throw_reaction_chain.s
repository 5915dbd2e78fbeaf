| The carried-throw reaction: the actor faces away from the fighter, records it as its holder and
| waits in the actor wait handler; it plays its held action at depth 24.0, switches the fighter to
| the holder pause (its handler saved in +240), waits in the shared wait, and then flies: a jump
| of 7.0 up and 2.5 along, a landing, three passes, a bounce of 3.0, a second landing and twelve
| passes before actor_hit_reaction.

        .include "far_calls_reactions.inc"

        .section .at_067966,"ax"
at_067966:                                      | start_carried_throw_reaction
        bset    #7,206(%a4)
        movea.l 148(%a4),%a3                    | the fighter
        move.b  88(%a4),89(%a4)                 | facing_saved
        move.b  #0x80,133(%a4)
        move.b  #0xff,234(%a4)
        move.b  #0xff,168(%a4)
        jsr     0x3116a.l                       | clear_attack_state
at_06798E:
        move.b  88(%a3),%d0
        subi.b  #0x80,%d0                       | facing away from the fighter
        move.b  %d0,88(%a4)
        move.l  %a3,156(%a4)                    | linked_object: the holder
        move.l  #0x00000400,202(%a4)
        move.l  #0x80000000,190(%a4)            | attack_bits
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        move.l  #0x0006033E,%d0                 | actor wait handler
        move.l  #0x000679DC,%d1                 | then carried_hold_entry
        jsr     0x12e8.l                        | set_task_handler
at_0679D8:
        bra.w   at_067B9C
at_0679DC:                                      | carried_hold_entry
        clr.b   135(%a4)
        move.l  #0x00180000,36(%a4)             | depth 24.0
        andi.b  #0x3f,206(%a4)
        move.w  #0x01d2,%d0
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0679FE:
        move.l  #0x00067A04,(%a4)
at_067A04:                                      | carried_hold_state
        movea.l 148(%a4),%a3
at_067A08:
        btst    #7,126(%a4)
        beq.w   at_067B8A
        movea.l 148(%a4),%a3
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_067A1C:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_067A22:
        move.l  #0x00067A2C,(%a4)
        bra.w   at_067B8A
at_067A2C:                                      | throw_release_state
        movea.l 148(%a4),%a3
        move.l  (%a3),240(%a3)                  | the fighter's handler saved
        move.l  #0x00060470,12(%a3)             | holder_pause_handler
        bset    #7,12(%a3)                      | switched at the end of the pass
        move.l  #0x000604CA,%d0                 | the shared wait
        move.l  #0x00067A70,%d1                 | then throw_flight_entry
        jsr     0x12e8.l                        | set_task_handler
at_067A54:
        jsr     0x68efe.l                       | spawn_bound_effect
at_067A5A:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_067A60:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_067A66:
        move.w  #7,-0x75bc(%a5)                 | scroll_block_counter
        bra.w   at_067B9C
at_067A70:                                      | throw_flight_entry (A3 as the runner leaves it)
        clr.b   234(%a4)
        clr.b   168(%a4)
        move.b  #0xff,175(%a4)
        bset    #6,127(%a4)
        bclr    #7,127(%a4)
        bset    #5,127(%a4)
        move.l  32(%a3),44(%a4)                 | pos_x_copy
        move.l  40(%a3),48(%a4)                 | height_copy
        move.w  #0x01db,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_067AAC:
        bsr_far 0x673ca, 0x67aac                | set_gravity_for_type
at_067AB0:
        move.l  #0x00070000,68(%a4)             | vspeed 7.0
        move.l  #0x00028000,%d0                 | 2.5
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_067AC4:
        clr.l   40(%a4)
        clr.l   48(%a4)
        move.l  #0x00067AD2,(%a4)
at_067AD2:                                      | throw_flight_state
        jsr     0xefce.l                        | gravity_step
at_067AD8:
        bgt.w   at_067B8A
        clr.l   40(%a4)
        clr.l   60(%a4)
        clr.l   56(%a4)
        move.b  #3,139(%a4)
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_067AF4:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_067AFA:
        move.w  #0x0193,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_067B0A:
        move.w  #7,-0x75bc(%a5)                 | scroll_block_counter
        move.l  #0x00067B16,(%a4)
at_067B16:                                      | landing_wait_state
        subq.b  #1,139(%a4)
        bne.s   at_067B8A
        move.l  #0x00030000,68(%a4)             | vspeed 3.0
        move.l  #0x00067B2A,(%a4)
at_067B2A:                                      | bounce_state
        jsr     0xefce.l                        | gravity_step
at_067B30:
        bgt.s   at_067B8A
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_067B38:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_067B3E:
        jsr     0x62876.l                       | start_actor_animation
at_067B44:
        move.l  #4,190(%a4)                     | attack_bits
        move.w  #7,-0x75bc(%a5)                 | scroll_block_counter
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)
        move.b  #12,139(%a4)
        move.l  #0x00067B7A,(%a4)
at_067B7A:                                      | recovery_wait_state
        subq.b  #1,139(%a4)
        bgt.s   at_067B8A
        clr.b   204(%a4)
        move.l  #0x0006260E,(%a4)               | actor_hit_reaction
at_067B8A:                                      | the update tail
        movea.l 148(%a4),%a3
        jsr     0xea14.l                        | update_fighter_object
at_067B94:
        jsr     0x31120.l                       | add_object_to_hit_list
at_067B9A:
        rts
at_067B9C:                                      | the draw tail
        jsr     0x24ee.l                        | add_object_to_display_list
at_067BA2:
        rts
|@ decode 067AAC "BSR.W $0673CA"
|@ inside 067B20 067B1C
|@ decode 067B20 "ORI.B #$44,D0"
|@ chosen 067970 24 : MOVE.B d16,d16 for the facing, MOVE.B #imm for the bytes
|@ chosen 06798E 56 : MOVE.B, SUBI.B and MOVE.B for the facing, MOVE.L A3 and MOVE.L #imm for the fields, CLR.L for the motion, MOVE.L #imm for the two handlers
|@ chosen 0679D8 4 : a word branch to the draw tail
|@ chosen 0679DC 2 : CLR.B for the byte; SF is as long
|@ chosen 0679F2 4 : BSET #7 for the flag bit; ORI.B #$80 is as long, the offset word is the same
|@ chosen 067A08 10 : BTST #7 with a word branch to the tail; TST.B, a short BMI and a word branch are as long
|@ chosen 067A28 4 : a word branch to the tail
|@ chosen 067A3C 4 : BSET #7 for the switch bit; ORI.B #$80 is as long, the offset word is the same
|@ chosen 067A6C 4 : a word branch to the draw tail
|@ chosen 067A70 12 : CLR.B for the two bytes and MOVE.B #$FF; MOVE.B #0 for one of them with ST is as long
|@ chosen 067A7E 4 : BSET for bit 6; ORI.B #$40 is as long, the offset word is the same
|@ chosen 067A84 4 : BCLR for bit 7; ANDI.B #$7F is as long, the offset word is the same
|@ chosen 067A8A 4 : BSET for bit 5; ORI.B #$20 is as long, the offset word is the same
|@ chosen 067AA0 4 : BSET #6 for the flag bit; ORI.B #$40 is as long, the offset word is the same
|@ chosen 067AAC 2 : the call is a BSR.W; JSR d16(PC) is as long
|@ chosen 067AFE 4 : BSET #6 for the flag bit; ORI.B #$40 is as long, the offset word is the same
|@ chosen 067B44 14 : MOVE.L #imm for the attack bits, MOVE.W #imm,d16(A5) for the counter; MOVEQ into a register with MOVE.L and the counter by absolute long address are as long
|@ chosen 067B80 2 : CLR.B for the byte; SF is as long

|@ chosen 067966 4 : BSET #7 against ORI.B #$80

|@ chosen 0679EA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 067AEA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 067B70 1 ignored : the unused high byte of the byte immediate word
