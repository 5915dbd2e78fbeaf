| Move 198: action 198 with hit code 90; at its end sound $1E4E, 10.5 along the facing and
| action 199 played three times (byte +182 counting 2, 1, 0), which a set high nibble in byte 2
| of the slot entry breaks off into the follow-up (stopped, hit code 91, action 200); either
| ends with action 201 in move 194's closing phase at $0522C0.
| Task block: handler +0, vel_x +52, action_flags +110, anim_flags +126, object_flags +127,
| hit_code +180, byte +182 (repeats), attack_bits +190.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, set_velocity_x_by_facing $00EFA6, update_fighter_object $00EA14,
| add_object_to_hit_list $031120; fighter8_read_slot_nibble $05230E.

        .section .at_05231E,"ax"
at_05231E:                                      | fighter8_move_198
        jsr     0x45628.l                       | reset_fighter_action
|@ inside 052322 05231E
|@ decode 052322 "ADDQ.B #3,$2E3C(A0)"
at_052324:
        move.l  #0x00010000,%d7
|@ decode 052326 "ORI.B #$00,D1"
        jsr     0x31196.l                       | set_attack_data
at_052330:
        move.l  #0x10000000,190(%a4)
        move.b  #90,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #198,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052356:
        move.l  #0x0005235C,(%a4)
at_05235C:                                      | action 198
        btst    #7,126(%a4)
        .word   0x661c                          | bne.s at_052380, over the unrun word behind the RTS
|@ decode 052362 "BNE.S $052380"
        jsr     0xea14.l                        | update_fighter_object
at_05236A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_052370:
        tst.b   175(%a4)
        bne.s   at_05237C
        move.b  #1,183(%a4)
at_05237C:
        rts

        .section .at_052380,"ax"
at_052380:                                      | action 198 has ended
        move.w  #0x1e4e,%d0
        jsr     0x75302.l                       | queue_sound_command
at_05238A:
        move.b  #2,182(%a4)
        move.l  #0x000A8000,%d0                 | 10.5 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_05239C:                                      | (again) action 199
        move.w  #199,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0523AC:
        move.l  #0x000523B2,(%a4)
at_0523B2:                                      | action 199
        btst    #7,126(%a4)
        beq.s   at_0523C4
        subq.b  #1,182(%a4)
        blt.w   at_052464                       | the repeats have run out
| The steps say "below zero as a signed byte", which alone would be BMI (N set); the code reads
| it as move 194's count is read, where $80 less 1 ($7F, V set) counts as below zero: BLT (N
| differs from V). The two differ only for an old count of $80.
        bra.s   at_05239C
at_0523C4:
        bclr    #0,110(%a4)
        beq.w   at_0523D8
        move.w  #0x1a45,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0523D8:
        .word   0x6100, (0x5230e-0x523d8-2)&0xffff  | bsr.w fighter8_read_slot_nibble
|@ decode 0523D8 "BSR.W $05230E"
at_0523DC:
        .word   0x661c                          | bne.s at_0523FA: broken off by the slot entry
|@ decode 0523DC "BNE.S $0523FA"
        jsr     0xea14.l                        | update_fighter_object
at_0523E4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0523EA:
        tst.b   175(%a4)
        bne.s   at_0523F6
        move.b  #1,183(%a4)
at_0523F6:
        rts

        .section .at_0523FA,"ax"
at_0523FA:                                      | the follow-up
        move.w  #0x1a45,%d0
        jsr     0x75302.l                       | queue_sound_command
|@ inside 052400 0523FE
|@ decode 052400 "ORI.B #$02,D7"
at_052404:
        clr.l   52(%a4)
        move.b  #91,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #200,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052426:
        move.l  #0x0005242C,(%a4)
at_05242C:                                      | action 200
        btst    #7,126(%a4)
        bne.w   at_052464
        bclr    #1,110(%a4)
        beq.w   at_05244A
        move.w  #0x1a45,%d0
        jsr     0x75302.l                       | queue_sound_command
at_05244A:
        jsr     0xea14.l                        | update_fighter_object
at_052450:
        jsr     0x31120.l                       | add_object_to_hit_list
at_052456:
        tst.b   175(%a4)
        bne.s   at_052462
        move.b  #1,183(%a4)
at_052462:
        rts
at_052464:                                      | the end: action 201 in move 194's closing phase
        move.w  #201,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052474:
        .word   0x6000, (0x522c0-0x52474-2)&0xffff  | bra.w to move 194's closing phase
|@ decode 052474 "BRA.W $0522C0"

|@ chosen 05233A 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 052438 1 ignored : the unused high byte of the bit number word
|@ chosen 052378 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 05238C 1 ignored : the unused high byte of the repeat count's immediate word
|@ chosen 0523B2 28 : BTST #7 with BEQ.S, SUBQ.B, BLT.W, BRA.S and BEQ.W over the sound, against TST.B with BPL.W, SUBI.B #1 with a short branch, or a .W form for the first BEQ or the BRA with BEQ.S; BLT rather than BMI for "below zero as a signed byte", as move 194's count is read
|@ chosen 0523F2 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 05240A 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 05245E 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 052370 8 : TST.B of +175 and BNE.S with an unrun word behind the RTS, against CMPI.B #0 or BNE.W, which fill the room up to the end of action 198 at $052380
|@ chosen 052379 5 : the same trade, which moves the rest of the frame tail
|@ chosen 0523EA 8 : TST.B of +175 and BNE.S with an unrun word behind the RTS, against CMPI.B #0 or BNE.W, which fill the room up to the follow-up at $0523FA
|@ chosen 0523F3 5 : the same trade, which moves the rest of the frame tail
|@ chosen 05242C 10 : BTST #7 with BNE.W for the end of the action, against CMPI.B #$80 with BCC.W or TST.B with a short branch over a BRA.W, which are as long
|@ chosen 05235C 8 : BTST #7 with BNE.S for the end of the action, against TST.B with BMI.W, which is as long

|@ chosen 05234C 1 ignored : the unused high byte of the bit number word
|@ chosen 0523A2 1 ignored : the unused high byte of the bit number word
|@ chosen 05241C 1 ignored : the unused high byte of the bit number word
|@ chosen 05246A 1 ignored : the unused high byte of the bit number word
