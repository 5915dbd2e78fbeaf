| Leap 186: take-off with sound $1A8F in the pass that starts the move (the take-off test asks
| for bit 7 of +126 clear, which set_object_action has just cleared), a flight of 4.0 along the
| facing (bit 7 of +88) at 3.5 up under gravity 0.25 with two sound events, and a landing with
| hit code 79 that lets the landing action finish.
| Task block: handler +0, motion longs, gravity +72, vspeed +68, action_flags +110,
| anim_flags +126, object_flags +127, hit_code +180, attack_bits +190.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| set_velocity_x_by_facing $00EFA6, queue_sound_command $075302, gravity_step $00EFCE,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, queue_object_type_sound
| $071AEC, finish_animation_then_neutral $0458FE.

        .section .at_051ED8,"ax"
at_051ED8:                                      | fighter8_move_186
        jsr     0x45628.l                       | reset_fighter_action
at_051EDE:
        move.l  #0x00080000,%d7
        jsr     0x31196.l                       | set_attack_data
at_051EEA:
        move.l  #0x00400000,190(%a4)
        move.b  #78,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #186,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051F10:
        move.l  #0x00051F16,(%a4)
at_051F16:                                      | the take-off
        btst    #7,126(%a4)
        beq.w   at_051F3C
        jsr     0xea14.l                        | update_fighter_object
at_051F26:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ inside 051F28 051F26
|@ decode 051F28 "ORI.B #$20,D3"
at_051F2C:
        tst.b   175(%a4)
        bne.s   at_051F38
        move.b  #1,183(%a4)
at_051F38:
        rts

        .section .at_051F3C,"ax"
at_051F3C:
        move.w  #0x1a8f,%d0
        jsr     0x75302.l                       | queue_sound_command
at_051F46:
        move.l  #0x00400000,190(%a4)
        move.l  #0x00004000,72(%a4)             | gravity 0.25
        move.l  #0x00038000,68(%a4)             | vertical speed 3.5
        move.l  #0x00040000,%d0                 | 4.0 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_051F6A:
        move.w  #187,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051F7A:
        move.l  #0x00051F80,(%a4)
at_051F80:                                      | the flight
        bclr    #1,110(%a4)
        beq.w   at_051F94
        move.w  #0x1e4d,%d0
        jsr     0x75302.l                       | queue_sound_command
at_051F94:
        bclr    #0,110(%a4)
        beq.w   at_051FA8
        move.w  #0x1a43,%d0
        jsr     0x75302.l                       | queue_sound_command
at_051FA8:
        jsr     0xefce.l                        | gravity_step
at_051FAE:
        tst.l   %d0
        blt.w   at_051FCE                       | landed
        jsr     0xea14.l                        | update_fighter_object
at_051FBA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_051FC0:
        tst.b   175(%a4)
        bne.s   at_051FCC
        move.b  #1,183(%a4)
at_051FCC:
        rts
at_051FCE:
        jsr     0x71aec.l                       | queue_object_type_sound
at_051FD4:
        move.l  #0x80000000,190(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
at_052000:
        clr.l   72(%a4)
        move.b  #79,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #188,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052022:
        jmp     0x458fe.l                       | finish_animation_then_neutral

|@ chosen 051EF4 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 051F2C 8 : TST.B of +175 with an unrun word behind the RTS, against CMPI.B #0, which fills the room up to the take-off's sound at $051F3C
|@ chosen 051F34 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 051F35 5 : the same trade, which moves the rest of the frame tail
|@ chosen 051FB0 2 : BLT.W against BMI.W after TST.L, which clears V
|@ chosen 051FC8 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 052006 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 051F16 10 : BTST #7 with BEQ.W for the end of the action, against CMPI.B #$80 with BCS.W or TST.B with a short branch over a BRA.W, which are as long

|@ chosen 051F06 1 ignored : the unused high byte of the bit number word
|@ chosen 051F70 1 ignored : the unused high byte of the bit number word
|@ chosen 051F82 1 ignored : the unused high byte of the bit number word
|@ chosen 051F96 1 ignored : the unused high byte of the bit number word
|@ chosen 052018 1 ignored : the unused high byte of the bit number word
