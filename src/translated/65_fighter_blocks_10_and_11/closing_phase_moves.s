| Block 10's last two moves and the closing phase they share. The first plays $BA, $BB and $BC
| (hit code 78, attack data $00080000, sound $1AD8 on frame event bit 0 of $BB); the second plays
| $BE, then $BF on the extra speed 4.5 with the acceleration $2600 and an effect spawner, then $C0
| (hit code 82, attack data $00040000). The closing phase creates the effect $041020 and queues
| $1A22 and $1C88 on frame events 0 and 1 until the action's animation ends, then ends the move
| through end_fighter_move. The words at $054E4C and $054F6A, after two exit steps, are not
| known and nothing runs them.
| Task block: handler +0, action_flags +110, anim_flags +126, object_flags +127, +168, +169,
| +175, hit_code +180, +183.
        .include "fighter_steps.inc"

        .section .at_054DF4,"ax"
at_054DF4:                                      | move start, $BA
        jsr     0x45628.l                       | reset_fighter_action
at_054DFA:
        move.l  #0x80000,%d7
        jsr     0x31196.l                       | set_attack_data
at_054E06:
        hit_code 78
        start_action 0xba
at_054E24:
        move.l  #0x54e2a,(%a4)
at_054E2A:                                      | action $BA
        btst    #7,126(%a4)
        .word   0x6600+(0x54e4e-0x54e32)        | bne.s over the word after the exit steps
|@ decode 054E30 "BNE.S $054E4E"
        jsr     0xea14.l                        | update_fighter_object
at_054E38:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054E3E:
        exit_steps

        .section .at_054E4E,"ax"
.Lend_ba:
        start_action 0xbb
at_054E5E:
        move.l  #0x54e64,(%a4)
at_054E64:                                      | action $BB
        btst    #7,126(%a4)
        bne.s   .Lend_bb
        bclr    #0,110(%a4)
        beq.w   at_054E80
        queue_sound 0x1ad8
at_054E80:
        jsr     0xea14.l                        | update_fighter_object
at_054E86:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054E8C:
        exit_steps
.Lend_bb:
        start_action 0xbc
at_054EAA:                                      | closing phase
        create_effect 0x41020                   | PB_EFCT
at_054EBC:
        move.l  #0x54ec2,(%a4)
at_054EC2:                                      | closing state
        btst    #7,126(%a4)
        beq.w   .Lrunning
        jmp     0x456e6.l                       | end_fighter_move
.Lrunning:
        bclr    #0,110(%a4)
        beq.s   at_054EE4
        queue_sound 0x1a22
at_054EE4:
        bclr    #1,110(%a4)
        beq.w   at_054EF8
        queue_sound 0x1c88
at_054EF8:
        jsr     0xea14.l                        | update_fighter_object
|@ inside 054EFA 054EF8
|@ decode 054EFA "ORI.B #$14,D0"
at_054EFE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054F04:
        tst.b   175(%a4)
at_054F08:
        bne.s   .Lclosing_exit
        move.b  #1,183(%a4)
.Lclosing_exit:
        rts

at_054F12:                                      | move start, $BE
        jsr     0x45628.l                       | reset_fighter_action
at_054F18:
        move.l  #0x40000,%d7
        jsr     0x31196.l                       | set_attack_data
at_054F24:
        hit_code 82
        start_action 0xbe
at_054F42:
        move.l  #0x54f48,(%a4)
at_054F48:                                      | action $BE
        btst    #7,126(%a4)
        .word   0x6600+(0x54f6c-0x54f50)        | bne.s over the word after the exit steps
|@ decode 054F4E "BNE.S $054F6C"
        jsr     0xea14.l                        | update_fighter_object
at_054F56:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054F5C:
        exit_steps

        .section .at_054F6C,"ax"
.Lend_be:
        create_effect 0x4158a                   | SMK_MST
at_054F7E:
        move.l  #0x48000,%d0                    | 4.5
        jsr     0x311c2.l                       | set_extra_x_velocity
at_054F8A:
        move.l  #0x2600,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_054F96:
        start_action 0xbf
at_054FA6:
        move.l  #0x54fac,(%a4)
at_054FAC:                                      | action $BF
        btst    #7,126(%a4)
        bne.w   .Lend_bf
        bclr    #0,110(%a4)
        beq.w   at_054FCA
        queue_sound 0x1ad8
at_054FCA:
        jsr     0x37d1c.l                       | horizontal_motion_step
at_054FD0:
        jsr     0xea14.l                        | update_fighter_object
at_054FD6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054FDC:
        exit_steps
.Lend_bf:
        start_action 0xc0
at_054FFA:
        .word   0x6000, (0x54eaa-0x54ffc)&0xffff | bra.w the closing phase
|@ decode 054FFA "BRA.W $054EAA"

| Bytes chosen: the rest is fixed by the room between the stated addresses and the decodes.
|@ chosen 054E2A 8 : BTST #7 with a short branch against TST.B with a word BPL/BMI
|@ chosen 054E64 18 : BTST #7 with BNE.S and BEQ.W over the sound, against BNE.W with BEQ.S, or TST.B with BMI.W
|@ chosen 054EAA 2 : LEA abs.l against MOVEA.L # for A6 (the opcode word)
|@ chosen 054EC2 24 : BTST #7 with BEQ.W over the JMP and BEQ.S over the sound, against BEQ.S with BEQ.W, or TST.B with BPL.W
|@ chosen 054F48 8 : BTST #7 with a short branch against TST.B with a word BPL/BMI
|@ chosen 054F6C 2 : LEA abs.l against MOVEA.L # for A6 (the opcode word)

|@ chosen 054E18 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054E52 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054E9E 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054F36 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054F9A 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054FEE 4 : bit 6 set by BSET rather than ORI.B #$40

|@ chosen 054EE6 1 ignored : the unused high byte of the bit number word
|@ chosen 054F0C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 054FAE 1 ignored : the unused high byte of the bit number word
|@ chosen 054FB8 1 ignored : the unused high byte of the bit number word
