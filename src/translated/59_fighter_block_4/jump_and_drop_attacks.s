| The jump-attack move ($04A00C: action $BE, a forward dash as $BF, a jump as $C0, the landing as
| $C1) and the two drop attacks ($04A184 and $04A2F8: an action in place, then a launch with a
| downward vertical speed, a cue sound once in the air and the landing action). Every landing
| queues the object-type sound, sets the attack pointer to $80000000, clears the ten motion
| longs and ends through wait_animation_then_neutral.
| Task block: handler +0, height +40, velocities +52/+56/+60, vspeed +68, gravity +72,
| +76/+80/+216/+220, facing +88/+89, action_flags +110, anim_flags +126, object_flags +127,
| +133, +161, +168/+169, +170/+171, +175/+183, hit code +180, attack bits +190, +205.

        .section .at_04A00C,"ax"
at_04A00C:                                      | fb4_jump_attack_move
        jsr     0x45628.l                       | reset_fighter_action
at_04A012:
        move.l  #0x00040000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04A01E:
        move.b  #0x52,180(%a4)
|@ inside 04A020 04A01E
|@ decode 04A020 "ORI.W #$00B4,(A2)"
at_04A024:
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xbe,%d0
at_04A030:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04A03C:
        move.l  #0x0004a042,(%a4)
at_04A042:                                      | phase 1, action $BE
        btst    #7,126(%a4)
        bne.w   at_04A066
        jsr     0xea14.l                        | update_fighter_object
at_04A052:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04A058:
        tst.b   175(%a4)
        bne.s   at_04A064
        move.b  #1,183(%a4)
at_04A064:
        rts
at_04A066:
        move.l  #0x40000000,190(%a4)            | attack_bits
        move.w  #0xbf,%d0
at_04A072:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04A07E:
        move.l  #0x00040000,%d0                 | 4.0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04A08A:
        move.l  #0x0004a090,(%a4)
at_04A090:                                      | phase 2, action $BF
        btst    #7,126(%a4)
        bne.w   at_04A0B6
        jsr     0xea14.l
at_04A0A0:
        jsr     0x31120.l
at_04A0A6:
        tst.b   175(%a4)
        bne.w   at_04A0B4
        move.b  #1,183(%a4)
at_04A0B4:
        rts
at_04A0B6:
        move.l  #0x00400000,190(%a4)
        move.l  #0x00004000,72(%a4)             | gravity 0.25
        move.l  #0x00048000,68(%a4)             | vspeed 4.5
        move.l  #0x00050000,%d0                 | 5.0
        jsr     0xefa6.l
at_04A0DA:
        move.w  #0xc0,%d0
at_04A0DE:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04A0EA:
        move.w  #0x1a12,%d0
        jsr     0x75302.l                       | queue_sound_command
|@ inside 04A0F0 04A0EE
|@ decode 04A0F0 "ORI.B #$02,D7"
at_04A0F4:
        move.l  #0x0004a0fa,(%a4)
at_04A0FA:                                      | phase 3, airborne, action $C0
        bclr    #0,110(%a4)                     | the sound cue
        beq.w   at_04A10E
at_04A104:
        move.w  #0x1e2a,%d0
at_04A108:
        jsr     0x75302.l
at_04A10E:
        jsr     0xefce.l                        | gravity_step
at_04A114:
        tst.l   %d0
        bmi.w   at_04A134                       | landed
        jsr     0xea14.l
at_04A120:
        jsr     0x31120.l
|@ inside 04A124 04A120
|@ decode 04A124 "MOVE.B -(A0),-(A0)"
at_04A126:
        tst.b   175(%a4)
        bne.s   at_04A132
        move.b  #1,183(%a4)
at_04A132:
        rts
at_04A134:
        jsr     0x71aec.l                       | queue_object_type_sound
at_04A13A:
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_04A146:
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
        move.w  #0xc1,%d0
at_04A172:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04A17E:
        jmp     0x458fe.l                       | wait_animation_then_neutral
|@ chosen 04A030 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04A042 10 : BTST #7 with BNE.W past the tail (TST.B with BMI.W and two more bytes fill the same room)
|@ chosen 04A072 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04A090 10 : BTST #7 with BNE.W past the tail
|@ chosen 04A0A6 8 : the closing test as TST.B with BNE.W (CMPI.B #0 with BNE.S is as long)
|@ chosen 04A0DE 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04A114 6 : TST.L D0 with BMI.W to the landing
|@ chosen 04A172 4 : the bit set as BSET #6 (ORI.B #$40 is as long)

        .section .at_04A184,"ax"
at_04A184:                                      | fb4_drop_attack_move
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.b  88(%a4),89(%a4)                 | the flag reset, the facing kept
        move.b  #0x80,133(%a4)
        clr.b   161(%a4)                        | action_request
        clr.b   171(%a4)
        clr.b   170(%a4)
        move.b  205(%a4),%d1
        andi.b  #0x1f,%d1
        move.b  %d1,205(%a4)
        nop
        nop
        nop
        nop
        move.l  #0x00020000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04A1D0:
        move.b  #0x56,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xc2,%d0
at_04A1E2:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04A1EE:
        move.w  #0x1a23,%d0
        jsr     0x75302.l
at_04A1F8:
        move.l  #0x0004a1fe,(%a4)
at_04A1FE:                                      | action $C2
        btst    #7,126(%a4)
        bne.w   at_04A222
|@ inside 04A206 04A204
|@ decode 04A206 "ORI.B #$B9,(A4)+"
|@ decode 04A20A "ORI.B #$14,D0"
        jsr     0xea14.l
at_04A20E:
        jsr     0x31120.l
at_04A214:
        tst.b   175(%a4)
        bne.s   at_04A220
        move.b  #1,183(%a4)
at_04A220:
        rts
at_04A222:                                      | the launch
        move.l  #0x00060000,%d0                 | 6.0
        cmpi.b  #0,88(%a4)                      | any facing bit
        beq.w   at_04A234
        neg.l   %d0
at_04A234:
        move.l  %d0,52(%a4)                     | vel_x
        move.l  #0x00004000,72(%a4)             | gravity 0.25
        move.l  #0xfffe0000,68(%a4)             | vspeed -2.0
        move.w  #0xc3,%d0
at_04A24C:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04A258:
        move.w  #0x1a3e,%d0
        jsr     0x75302.l
at_04A262:
        move.l  #0x0004a268,(%a4)
at_04A268:                                      | airborne, the cue not yet met
        bclr    #0,110(%a4)
        beq.w   at_04A282
        move.w  #0x1e2b,%d0
        jsr     0x75302.l
at_04A27C:
        move.l  #0x0004a282,(%a4)
at_04A282:                                      | airborne after the cue
        jsr     0xefce.l                        | gravity_step
at_04A288:
        tst.l   %d0
        bmi.w   at_04A2A8
        jsr     0xea14.l
at_04A294:
        jsr     0x31120.l
at_04A29A:
        tst.b   175(%a4)
        bne.s   at_04A2A6
        move.b  #1,183(%a4)
at_04A2A6:
        rts
at_04A2A8:                                      | the landing
        jsr     0x71aec.l
at_04A2AE:
        move.l  #0x80000000,%d0
        jsr     0x31186.l
at_04A2BA:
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
        move.w  #0xc4,%d0
at_04A2E6:
        bset    #6,127(%a4)
at_04A2EC:
        jsr     0xe9dc.l
at_04A2F2:
        jmp     0x458fe.l
|@ chosen 04A198 44 : the flag reset as the library's byte moves, clears and mask through D1, and four NOPs filling the room before the D7 load
|@ chosen 04A1E2 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04A222 16 : MOVE.L # into D0, CMPI.B #0 with BEQ.W over NEG.L, MOVE.L D0 into vel_x
|@ chosen 04A24C 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04A288 6 : TST.L D0 with BMI.W to the landing
|@ chosen 04A2E6 4 : the bit set as BSET #6 (ORI.B #$40 is as long)

        .section .at_04A2F8,"ax"
at_04A2F8:                                      | fb4_fast_drop_attack_move
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        jsr     0x45676.l                       | reset_action_flags
at_04A312:
        move.l  #0x00010000,%d7
        jsr     0x31196.l
at_04A31E:
        move.b  #0x5a,180(%a4)
|@ inside 04A320 04A31E
|@ decode 04A320 "ORI.W #$00B4,(A2)+"
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xc6,%d0
at_04A330:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04A33C:
        move.w  #0x1a23,%d0
        jsr     0x75302.l
at_04A346:
        move.l  #0x0004a34c,(%a4)
at_04A34C:                                      | action $C6
        btst    #7,126(%a4)
        bne.w   at_04A370
        jsr     0xea14.l
at_04A35C:
        jsr     0x31120.l
at_04A362:
        tst.b   175(%a4)
        bne.s   at_04A36E
        move.b  #1,183(%a4)
at_04A36E:
        rts
at_04A370:                                      | the launch
        move.l  #0x00007000,72(%a4)             | gravity 0.4375
        move.l  #0xfffc8000,68(%a4)             | vspeed -3.5
        move.l  #0x00070000,%d0                 | 7.0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04A38C:
        move.w  #0xc7,%d0
at_04A390:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04A39C:
        move.w  #0x1a3e,%d0
        jsr     0x75302.l
at_04A3A6:
        move.l  #0x0004a3ac,(%a4)
at_04A3AC:                                      | airborne, the cue not yet met
        bclr    #0,110(%a4)
        beq.w   at_04A3C6
        move.w  #0x1e2b,%d0
        jsr     0x75302.l
at_04A3C0:
        move.l  #0x0004a3c6,(%a4)
at_04A3C6:                                      | airborne after the cue
        jsr     0xefce.l
at_04A3CC:
        tst.l   %d0
        bmi.w   at_04A3EC
        jsr     0xea14.l
at_04A3D8:
        jsr     0x31120.l
at_04A3DE:
        tst.b   175(%a4)
        bne.s   at_04A3EA
        move.b  #1,183(%a4)
at_04A3EA:
        rts
at_04A3EC:                                      | the landing
        jsr     0x71aec.l
at_04A3F2:
        move.l  #0x80000000,%d0
        jsr     0x31186.l
at_04A3FE:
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
        move.w  #0xc8,%d0
at_04A42A:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04A436:
        jmp     0x458fe.l
|@ chosen 04A330 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04A34C 10 : BTST #7 with BNE.W past the tail
|@ chosen 04A390 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04A3CC 6 : TST.L D0 with BMI.W to the landing
|@ chosen 04A42A 4 : the bit set as BSET #6 (ORI.B #$40 is as long)

|@ chosen 04A060 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04A0B0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04A1D2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04A200 1 ignored : the unused high byte of the bit number word
|@ chosen 04A21C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04A26A 1 ignored : the unused high byte of the bit number word
|@ chosen 04A2A2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04A36A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04A3AE 1 ignored : the unused high byte of the bit number word
|@ chosen 04A3E6 1 ignored : the unused high byte of the byte immediate word
