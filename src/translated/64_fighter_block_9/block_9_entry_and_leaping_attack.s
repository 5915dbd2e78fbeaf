| The per-frame handler of the preceding block's last move ($0528D8, which resumes in the frame
| step at $0528EC), then fighter block 9's first two moves: $052900, run by the library from the
| record at $05290E, and the leaping attack at $052942 (ground action $00AA, a leap with
| move_effect_6, airborne action $00AB with its sound cue, landing action $00AC).
| Task block: handler +0, height +40, vel_x +52, vel_height +60, vspeed +68, gravity +72,
| action_flags +110, anim_flags +126, object_flags +127, hit_code +180, attack_bits +190.
| Services: update_fighter_object $00EA14, add_object_to_hit_list $031120,
| end_fighter_move $0456E6, start_move_from_record $0468DE, reset_fighter_action $045628,
| set_attack_data $031196, set_object_action $00E9DC, queue_sound_command $075302,
| create_task $00126E, set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE,
| queue_object_type_sound $071AEC, end_fighter_move_after_animation $0458FE.

        .section .at_0528D8,"ax"
at_0528D8:                                      | the preceding block's last move, per frame
        btst    #7,126(%a4)                     | its animation has ended
        beq.s   at_0528E6
        jmp     0x456e6.l                       | end_fighter_move
at_0528E6:
        jsr     0xea14.l                        | update_fighter_object
at_0528EC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0528F2:
        tst.b   175(%a4)
        bne.s   at_0528FE
        move.b  #1,183(%a4)
at_0528FE:
        rts
|@ inside 0528E8 0528E6
|@ decode 0528E8 "ORI.B #$14,D0"

at_052900:                                      | the move run from the record at $05290E
        lea     at_05290E(%pc),%a0
        jmp     0x468de.l                       | start_move_from_record
|@ inside 052908 052904
|@ decode 052908 "BVC.S $0528E8"
at_05290A:                                      | the words in front of the record, as code
        .word   0x0200, 0x00d3
|@ decode 05290A "ANDI.B #$D3,D0"
|@ chosen 05290C 1 ignored : the high byte of the ANDI.B immediate, which the processor does not use
at_05290E:                                      | the record: byte 0, then the action word
        .word   0x0400, 0x00d5
|@ decode 05290E "SUBI.B #$D5,D0"
|@ chosen 052910 1 : the high byte of the record's action word, left open by the SUBI.B it decodes to

        .section .at_052942,"ax"
at_052942:                                      | the leaping attack
        jsr     0x45628.l                       | reset_fighter_action
at_052948:
        move.l  #0x00800000,%d7
        jsr     0x31196.l                       | set_attack_data
at_052954:
        move.b  #0x3e,180(%a4)                  | hit code
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xaa,%d0                       | the ground action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052972:
        move.l  #0x00052978,(%a4)
at_052978:                                      | ground state
        btst    #7,126(%a4)
        bne.w   at_05299E                       | the ground action has ended: take off
        jsr     0xea14.l                        | update_fighter_object
at_052988:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05298E:
        tst.b   175(%a4)
        bne.s   at_05299A
        move.b  #1,183(%a4)
at_05299A:
        rts

        .section .at_05299E,"ax"
at_05299E:
        move.w  #0x1a8e,%d0                     | take-off
        jsr     0x75302.l                       | queue_sound_command
at_0529A8:
        movea.l #0x00040b60,%a6                 | move_effect_6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0529BA:
        move.l  #0x00008000,72(%a4)             | gravity 0.5
        move.l  #0x00070000,68(%a4)             | vertical speed 7.0
        move.l  #0x00048000,%d0                 | 4.5 forward
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0529D6:
        move.l  #0x00400000,190(%a4)
        move.w  #0xab,%d0                       | the airborne action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0529EE:
        move.l  #0x000529f4,(%a4)
at_0529F4:                                      | airborne state
        bclr    #0,110(%a4)                     | the action's sound cue
        beq.w   at_052A08
        move.w  #0x1e12,%d0
        jsr     0x75302.l                       | queue_sound_command
at_052A08:
        jsr     0xefce.l                        | gravity_step
at_052A0E:
        tst.l   %d0
        ble.w   at_052A2E                       | landed at 0 and below
        jsr     0xea14.l                        | update_fighter_object
at_052A1A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_052A20:
        tst.b   175(%a4)
        bne.s   at_052A2C
        move.b  #1,183(%a4)
at_052A2C:
        rts
at_052A2E:
        jsr     0x71aec.l                       | queue_object_type_sound
at_052A34:
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        clr.l   52(%a4)
        move.w  #0xac,%d0                       | the landing action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052A58:
        jmp     0x458fe.l                       | end_fighter_move_after_animation
|@ chosen 0528D8 8 : BTST with BEQ.S over the JMP
|@ chosen 0528FA 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 052948 6 : MOVE.L # into D7
|@ chosen 052954 24 : MOVE.B #, CLR.B, MOVE.W # and BSET d16(A4) for the set-up of the action
|@ chosen 052978 10 : BTST with BNE.W to the take-off past the frame step
|@ chosen 05298E 14 : TST.B with BNE.S over MOVE.B #1 and the RTS, with an unrun word after it
|@ chosen 05299E 4 : MOVE.W # into D0
|@ chosen 0529A8 12 : MOVEA.L # (against LEA abs.l), MOVE.W # and MOVE.L A4,D6
|@ chosen 0529BA 22 : MOVE.L # into the fields and D0
|@ chosen 0529D6 18 : MOVE.L #, MOVE.W # and BSET
|@ chosen 0529F4 14 : BCLR with BEQ.W over the sound, MOVE.W #
|@ chosen 052A0E 6 : TST.L D0 with BLE.W to the landing
|@ chosen 052A28 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 052A34 30 : CLR.L d16(A4) five times, MOVE.W # and BSET
