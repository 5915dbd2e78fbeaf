| Move 194: action 194 with hit code 86; at its end sounds $1A45 and $1E4E, 7.0 along the
| facing and action 195, which a set high nibble in byte 2 of the fighter's slot entry breaks
| off into the follow-up (stopped, hit code 87, action 196); either ends in the closing action
| 197, standing with attack bits $80000000, and then the neutral state. Move 198 shares the
| closing phase at $0522C0 and the slot nibble test at $05230E.
| Task block: handler +0, slot_index +19, vel_x +52, action_flags +110, anim_flags +126,
| object_flags +127, hit_code +180, byte +182 (repeats), attack_bits +190.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, set_velocity_x_by_facing $00EFA6, update_fighter_object $00EA14,
| add_object_to_hit_list $031120, get_object_slot_entry $031EB6, return_to_neutral $0456E6.

        .section .at_052176,"ax"
at_052176:                                      | fighter8_move_194
        jsr     0x45628.l                       | reset_fighter_action
at_05217C:
        move.l  #0x00020000,%d7
        jsr     0x31196.l                       | set_attack_data
at_052188:
        move.l  #0x10000000,190(%a4)
        move.b  #86,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #194,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0521AE:
        move.l  #0x000521B4,(%a4)
at_0521B4:                                      | action 194
        btst    #7,126(%a4)
        .word   0x661c                          | bne.s at_0521D8, over the unrun word behind the RTS
|@ decode 0521BA "BNE.S $0521D8"
        jsr     0xea14.l                        | update_fighter_object
at_0521C2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0521C8:
        tst.b   175(%a4)
        bne.s   at_0521D4
        move.b  #1,183(%a4)
at_0521D4:
        rts

        .section .at_0521D8,"ax"
at_0521D8:                                      | action 194 has ended
        move.w  #0x1a45,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0521E2:
        move.w  #0x1e4e,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0521EC:
        move.b  #2,182(%a4)
at_0521F2:
        move.l  #0x00070000,%d0                 | 7.0 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0521FE:
        move.w  #195,%d0
at_052202:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_05220E:
        move.l  #0x00052214,(%a4)
at_052214:                                      | action 195
        btst    #7,126(%a4)
        beq.s   at_052226
        subq.b  #1,182(%a4)
at_052220:
        blt.w   at_0522B0                       | the repeats have run out
        bra.s   at_052214
at_052226:
        bsr.w   at_05230E                       | fighter8_read_slot_nibble
at_05222A:
        .word   0x661c                          | bne.s at_052248: broken off by the slot entry
|@ decode 05222A "BNE.S $052248"
        jsr     0xea14.l                        | update_fighter_object
at_052232:
        jsr     0x31120.l                       | add_object_to_hit_list
at_052238:
        tst.b   175(%a4)
        bne.s   at_052244
        move.b  #1,183(%a4)
at_052244:
        rts

        .section .at_052248,"ax"
at_052248:                                      | the follow-up
        move.w  #0x1a45,%d0
        jsr     0x75302.l                       | queue_sound_command
at_052252:
        clr.l   52(%a4)
        move.b  #87,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #196,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052274:
        move.l  #0x0005227A,(%a4)
at_05227A:                                      | action 196
        btst    #7,126(%a4)
        bne.s   at_0522B0
        bclr    #1,110(%a4)
        beq.w   at_052296
        move.w  #0x1a45,%d0
        jsr     0x75302.l                       | queue_sound_command
at_052296:
        jsr     0xea14.l                        | update_fighter_object
at_05229C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0522A2:
        tst.b   175(%a4)
        bne.s   at_0522AE
        move.b  #1,183(%a4)
at_0522AE:
        rts
at_0522B0:                                      | the closing action
        move.w  #197,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0522C0:
        clr.l   52(%a4)
        move.l  #0x80000000,190(%a4)
        move.l  #0x000522D2,(%a4)
at_0522D2:                                      | action 197 (or move 198's 201)
        btst    #7,126(%a4)
        beq.s   at_0522E0
        jmp     0x456e6.l                       | return_to_neutral
at_0522E0:
        bclr    #0,110(%a4)
        beq.w   at_0522F4
        move.w  #0x1a45,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0522F4:
        jsr     0xea14.l                        | update_fighter_object
at_0522FA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_052300:
        tst.b   175(%a4)
        bne.s   at_05230C
        move.b  #1,183(%a4)
at_05230C:
        rts

at_05230E:                                      | fighter8_read_slot_nibble
        jsr     0x31eb6.l                       | get_object_slot_entry
at_052314:
        lsr.b   #4,%d6                          | the high four bits of byte 2
        bne.w   at_05231A
at_05231A:
        rts

|@ chosen 052192 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 0521D0 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0521EE 1 ignored : the unused high byte of the repeat count's immediate word
|@ chosen 052240 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 052258 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 05227A 18 : BTST #7 with BNE.S to the closing action and BEQ.W over the sound, against TST.B with BMI.W, or BNE.W with BEQ.S
|@ chosen 0522AA 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0522D2 24 : BTST #7 with BEQ.S over the JMP and BEQ.W over the sound, against TST.B with BPL.W, or BEQ.W with BEQ.S
|@ chosen 052308 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 052316 4 : BNE.W to the RTS behind it, against BEQ.S to a second RTS
|@ chosen 0521C8 8 : TST.B of +175 and BNE.S with an unrun word behind the RTS, against CMPI.B #0 or BNE.W, which fill the room up to the end of action 194 at $0521D8
|@ chosen 0521D1 5 : the same trade, which moves the rest of the frame tail
|@ chosen 052238 8 : TST.B of +175 and BNE.S with an unrun word behind the RTS, against CMPI.B #0 or BNE.W, which fill the room up to the follow-up at $052248
|@ chosen 052241 5 : the same trade, which moves the rest of the frame tail
|@ chosen 0521B4 8 : BTST #7 with BNE.S for the end of the action, against TST.B with BMI.W, which is as long
|@ chosen 052214 12 : BTST #7 with BEQ.S and SUBQ.B up to the stated $052220, against TST.B with BPL.W, or TST.B with BPL.S and SUBI.B #1

|@ chosen 0521A4 1 ignored : the unused high byte of the bit number word
|@ chosen 052204 1 ignored : the unused high byte of the bit number word
|@ chosen 05226A 1 ignored : the unused high byte of the bit number word
|@ chosen 0522B6 1 ignored : the unused high byte of the bit number word
