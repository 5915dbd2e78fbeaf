| Move 190: action 190 with hit code 82, launched in the pass that starts it (the ground state
| launches while bit 7 of +126 is clear) with sound $1A8F, 8.5 up under gravity 0.40625 and 4.0
| along the facing, action 191 in the air with two sound events, and the landing with hit code
| 83 and action 192.
| Task block: handler +0, motion longs, action_flags +110, anim_flags +126, object_flags +127,
| hit_code +180, attack_bits +190.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, queue_object_type_sound
| $071AEC, finish_animation_then_neutral $0458FE.

        .section .at_052028,"ax"
at_052028:                                      | fighter8_move_190
        jsr     0x45628.l                       | reset_fighter_action
at_05202E:
        move.l  #0x00040000,%d7
        jsr     0x31196.l                       | set_attack_data
at_05203A:
        move.b  #82,180(%a4)                    | hit code
|@ inside 05203C 05203A
|@ decode 05203C "ORI.W #$00B4,(A2)"
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x00400000,190(%a4)
        move.w  #190,%d0
        bset    #6,127(%a4)
at_05205A:
        jsr     0xe9dc.l                        | set_object_action
at_052060:
        move.l  #0x00052066,(%a4)
at_052066:                                      | on the ground
        btst    #7,126(%a4)
        beq.w   at_05208C                       | launch while the end bit is clear
        jsr     0xea14.l                        | update_fighter_object
at_052076:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05207C:
        tst.b   175(%a4)
        bne.s   at_052088
        move.b  #1,183(%a4)
at_052088:
        rts

        .section .at_05208C,"ax"
at_05208C:                                      | the launch
        move.w  #0x1a8f,%d0
        jsr     0x75302.l                       | queue_sound_command
at_052096:
        move.l  #0x00400000,190(%a4)
        move.l  #0x00006800,72(%a4)             | gravity 0.40625
        move.l  #0x00088000,68(%a4)             | vertical speed 8.5
        move.l  #0x00040000,%d0                 | 4.0 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0520BA:
        move.w  #191,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0520CA:
        move.l  #0x000520D0,(%a4)
at_0520D0:                                      | in the air
        bclr    #1,110(%a4)
        beq.w   at_0520E4
        move.w  #0x1e4d,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0520E4:
        bclr    #0,110(%a4)
        beq.w   at_0520F8
        move.w  #0x1a43,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0520F8:
        jsr     0xefce.l                        | gravity_step
at_0520FE:
        tst.l   %d0
at_052100:
        blt.s   at_05211C                       | landed
        jsr     0xea14.l                        | update_fighter_object
at_052108:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05210E:
        tst.b   175(%a4)
        bne.s   at_05211A
        move.b  #1,183(%a4)
at_05211A:
        rts
at_05211C:                                      | the landing
        jsr     0x71aec.l                       | queue_object_type_sound
at_052122:
        move.l  #0x80000000,190(%a4)
        move.b  #83,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
at_052138:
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
        move.w  #192,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052170:
        jmp     0x458fe.l                       | finish_animation_then_neutral

|@ chosen 052084 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 052116 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 05212C 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 05207C 8 : TST.B of +175 and BNE.S with an unrun word behind the RTS, against CMPI.B #0 or BNE.W, which fill the room up to the launch at $05208C
|@ chosen 052085 5 : the same trade, which moves the rest of the frame tail
|@ chosen 052066 10 : BTST #7 with BEQ.W for the end of the action, against CMPI.B #$80 with BCS.W or TST.B with a short branch over a BRA.W, which are as long

|@ chosen 052056 1 ignored : the unused high byte of the bit number word
|@ chosen 0520C0 1 ignored : the unused high byte of the bit number word
|@ chosen 0520D2 1 ignored : the unused high byte of the bit number word
|@ chosen 0520E6 1 ignored : the unused high byte of the bit number word
|@ chosen 052166 1 ignored : the unused high byte of the bit number word
