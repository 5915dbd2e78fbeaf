| The grabbing actor's two grab moves. The grab throw: hit code 58, the victim switched to the
| grabbed-fall reaction, a move child, action $00DC, a fall under the type's gravity and a
| landing that goes on into the grab-and-fall hop. The grab and fall: the victim switched to the
| held-object chain, a snap to its position with action 220 and a hold effect, the fall, the
| victim's drop, a hop with action 221, a landing with action 9 and the stop. Running passes end
| in the common tail: frame event 0 answered with the move sound pair, update, hit list.

        .include "far_calls_reactions.inc"

        .section .at_067C7C,"ax"
at_067C7C:                                      | start_grab_throw
        move.w  #0x1e20,%d0
        jsr     0x75302.l                       | queue_sound_command
at_067C86:
        movea.l 148(%a4),%a3                    | the victim
        move.b  #58,180(%a4)                    | hit_code
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x00040000,194(%a4)
        clr.l   198(%a4)
        move.l  #0x20000000,202(%a4)
        move.b  #0xff,175(%a4)
        move.b  #0xff,234(%a4)
        move.b  88(%a4),89(%a4)                 | facing_saved
        move.b  #0x80,133(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        jsr     0x70b52.l                       | queue_move_sound_b
at_067CE2:
        jsr     0xea14.l                        | update_fighter_object
at_067CE8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_067CEE:
        clr.b   245(%a4)
        clr.b   139(%a4)
        move.l  %a4,156(%a3)                    | the victim's holder
        move.l  #0x00067FA4,12(%a3)             | start_grab_fall_reaction_b
        bset    #7,12(%a3)                      | switched at the end of the pass
        move.l  #0x00067D10,(%a4)
        rts
at_067D10:                                      | grab_throw_spawn_state
        moveq   #0,%d0                          | column 0
        bsr_far 0x68254, 0x67d12                | spawn_move_child
at_067D16:
        move.w  #0x00dc,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_067D26:
        move.l  #0x00067D2C,(%a4)
at_067D2C:                                      | grab_throw_action_state
        btst    #7,126(%a4)
        beq.w   at_067F86
        move.w  #0x1a94,%d0
        jsr     0x75302.l                       | queue_sound_command
at_067D40:
        bsr_far 0x673ca, 0x67d40                | set_gravity_for_type
at_067D44:
        clr.l   68(%a4)                         | vspeed
        move.l  #0x00067D4E,(%a4)
at_067D4E:                                      | grab_throw_fall_state
        jsr     0xefce.l                        | gravity_step
at_067D54:
        bgt.w   at_067F86                       | still in the air
        movea.l 148(%a4),%a3
        clr.l   40(%a4)                         | both heights
        clr.l   40(%a3)
        clr.l   68(%a4)
        move.l  #0x00067D96,(%a4)
        move.b  #15,139(%a4)
        move.w  #0x1e1e,%d0
        jsr     0x75302.l                       | queue_sound_command
at_067D7E:
        bclr    #0,110(%a4)                     | frame event 0
        beq.w   at_067D8E
        jsr     0x7193e.l                       | queue_move_sound_pair
at_067D8E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_067D94:
        rts
at_067D96:                                      | grab_throw_landed_state
        bra.w   at_067EEE
at_067D9A:                                      | grab_fall_setup's first step
        move.w  #0x1cbc,%d0
        jsr     0x75302.l                       | queue_sound_command
at_067DA4:                                      | grab_fall_setup
        movea.l 148(%a4),%a3                    | the grabbed object
        move.b  #58,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x00040000,194(%a4)
        clr.l   198(%a4)
        move.l  #0x20000000,202(%a4)
        move.b  #0xff,175(%a4)
        move.b  #0xff,234(%a4)
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        jsr     0x70b52.l                       | queue_move_sound_b
at_067E00:
        jsr     0xea14.l                        | update_fighter_object
at_067E06:
        jsr     0x31120.l                       | add_object_to_hit_list
at_067E0C:
        clr.b   245(%a4)
        clr.b   139(%a4)
        move.l  %a4,156(%a3)
        move.l  #0x0006808A,12(%a3)             | start_grab_fall_reaction
        bset    #7,12(%a3)
        move.l  #0x00067E2E,(%a4)
        rts
at_067E2E:                                      | grab_fall_snap_state
        movea.l 148(%a4),%a3
        move.w  32(%a3),32(%a4)                 | the integer x and height
        move.w  40(%a3),40(%a4)
        move.w  #220,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_067E4E:
        move.b  #15,139(%a4)                    | the hold effect lives while non-zero
        lea     0x683ac.l,%a6                   | grab_hold_effect_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_067E66:
        move.l  #0x00067E6C,(%a4)
at_067E6C:                                      | grab_fall_hold_state
        btst    #7,126(%a4)
        beq.w   at_067F86
        move.w  #0x1cbe,%d0
        jsr     0x75302.l                       | queue_sound_command
at_067E80:
        move.w  #0x1a94,%d0
        jsr     0x75302.l                       | queue_sound_command
at_067E8A:
        bsr_far 0x673ca, 0x67e8a                | set_gravity_for_type
at_067E8E:
        clr.l   68(%a4)
        move.l  #0x00067E98,(%a4)
at_067E98:                                      | grab_fall_descent_state
        jsr     0xefce.l                        | gravity_step
at_067E9E:
        bgt.w   at_067F86
        movea.l 148(%a4),%a3
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        move.l  #0x00067ED6,(%a4)
        move.l  #0x00068104,12(%a3)             | grab_fall_reaction_drop_state
        bset    #7,12(%a3)
        bra.w   at_067F86
at_067ED6:                                      | grab_fall_hop_state
        clr.b   139(%a4)                        | the hold effect ends
        bclr    #0,110(%a4)
        beq.w   at_067EEA
        jsr     0x7193e.l                       | queue_move_sound_pair
at_067EEA:
        clr.l   40(%a4)
at_067EEE:
        bsr_far 0x673ca, 0x67eee                | set_gravity_for_type
at_067EF2:
        move.l  #0x00080000,68(%a4)             | vspeed 8.0
        move.l  #0xfffd8000,%d0                 | -2.5
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_067F06:
        jsr     0x7190e.l                       | queue_object_type_sound_2
at_067F0C:
        move.w  #221,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_067F1C:
        move.l  #0x00067F22,(%a4)
at_067F22:                                      | grab_fall_hop_air_state
        jsr     0xefce.l                        | gravity_step
at_067F28:
        bgt.s   at_067F86
        clr.l   40(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        move.w  #9,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_067F56:
        jsr     0x71aec.l                       | queue_object_type_sound
at_067F5C:
        move.l  #0x00067F62,(%a4)
at_067F62:                                      | grab_fall_recover_state
        btst    #7,126(%a4)
        beq.s   at_067F86
        clr.b   234(%a4)
        clr.b   175(%a4)
        jsr     0x3116a.l                       | clear_attack_state
at_067F78:
        move.l  #0x80000000,190(%a4)            | attack_bits
        jmp     0x32046.l                       | stop_fighter_motion
at_067F86:                                      | the common tail
        bclr    #0,110(%a4)
        beq.w   at_067F96
        jsr     0x7193e.l                       | queue_move_sound_pair
at_067F96:
        jsr     0xea14.l                        | update_fighter_object
at_067F9C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_067FA2:
        rts
|@ decode 067D12 "BSR.W $068254"
|@ decode 067D40 "BSR.W $0673CA"
|@ decode 067E8A "BSR.W $0673CA"
|@ decode 067EEE "BSR.W $0673CA"
|@ inside 067D9C 067D9A
|@ decode 067D9C "MOVE.B #$B9,(A6)"
|@ decode 067DA0 "ORI.B #$02,D7"
|@ inside 067E08 067E06
|@ decode 067E08 "ORI.B #$20,D3"
|@ chosen 067C90 40 : CLR.B or SF against MOVE.B #0 for +169 and +168, CLR.L or MOVE.L #0 for +198, MOVE.B #$FF or ST for +175 and +234; the room holds 40 bytes either way
|@ chosen 067CEE 2 : CLR.B against SF
|@ chosen 067CF2 2 : CLR.B against SF
|@ chosen 067D02 4 : BSET #7 against ORI.B #$80
|@ chosen 067D10 2 : D0 by MOVEQ; CLR.L D0 is as long
|@ chosen 067D1A 4 : BSET #6 against ORI.B #$40
|@ chosen 067D2C 4 : BTST #7 against CMPI.B #0 for the test of bit 7
|@ chosen 067D32 2 : BEQ.W against BPL.W, as the test decides
|@ chosen 067DAE 40 : as at $067C90
|@ chosen 067E0C 2 : CLR.B against SF
|@ chosen 067E10 2 : CLR.B against SF
|@ chosen 067E20 4 : BSET #7 against ORI.B #$80
|@ chosen 067E42 4 : BSET #6 against ORI.B #$40
|@ chosen 067E54 2 : LEA abs.l against MOVEA.L #imm for A6
|@ chosen 067E6C 4 : BTST #7 against CMPI.B #0 for the test of bit 7
|@ chosen 067E72 2 : BEQ.W against BPL.W, as the test decides
|@ chosen 067ECC 4 : BSET #7 against ORI.B #$80
|@ chosen 067ED2 2 : BRA.W against JMP (d16,PC) for the way on into the tail
|@ chosen 067ED6 2 : CLR.B against SF
|@ chosen 067F10 4 : BSET #6 against ORI.B #$40
|@ chosen 067F4A 4 : BSET #6 against ORI.B #$40
|@ chosen 067F62 16 : BTST #7 with a short branch against TST.B or CMPI.B #0 with a branch on the sign, CLR.B or SF against MOVE.B #0 for the bytes; 16 bytes either way

|@ chosen 067C8C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 067CC0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 067D70 1 ignored : the unused high byte of the byte immediate word
|@ chosen 067D80 1 ignored : the unused high byte of the bit number word
|@ chosen 067DDE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 067E50 1 ignored : the unused high byte of the byte immediate word
|@ chosen 067EDC 1 ignored : the unused high byte of the bit number word
|@ chosen 067F88 1 ignored : the unused high byte of the bit number word
