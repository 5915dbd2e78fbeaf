| The leaping move at $055F02: wind-up with action $C2, take-off with sound $1E9A, attack bits
| $00400000, an upward speed of $00051000 against a gravity of $00004800, 5.0 forward, action
| $CA and the effect task $041308. In the air the catch mark (bit 5 of +126) starts action $CB
| with sound $1A7B and the pause handler, to go on at $056074; the pause mark (bit 4) hands over
| to the pause handler and goes on in the plain flight; a landing plays the type's sound, resets
| the attack pointer, clears the motion and starts action 9.

        .section .at_055F02,"ax"
at_055F02:                                      | leaping_move
        jsr     0x45628.l                       | reset_fighter_action
at_055F08:
        move.l  #0x00008000,%d7
        jsr     0x31196.l                       | set_attack_data
at_055F14:
        move.b  #94,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0x00c2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_055F32:
        move.l  #0x00055f38,(%a4)
|@ chosen 055F26 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

at_055F38:                                      | leaping_move_wind_up
        btst    #7,126(%a4)
        bne.w   at_055F5C
        jsr     0xea14.l                        | update_fighter_object
at_055F48:
        jsr     0x31120.l                       | add_object_to_hit_list
at_055F4E:
        tst.b   175(%a4)
        bne.s   at_055F5A
        move.b  #1,183(%a4)
at_055F5A:
        rts
at_055F5C:
        move.w  #0x1e9a,%d0
        jsr     0x75302.l                       | queue_sound_command
at_055F66:
        move.l  #0x00400000,190(%a4)
        move.l  #0x00004800,72(%a4)             | gravity
        move.l  #0x00051000,68(%a4)             | upward speed
        move.l  #0x00050000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_055F8A:
        move.w  #0x00ca,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_055F9A:
        lea     0x41308.l,%a6                   | move_effect_041308
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_055FAC:
        move.l  #0x00055fb2,(%a4)
|@ chosen 055F8E 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)
|@ chosen 055F9A 2 : LEA abs.L into A6 (MOVEA.L # is as long and as fast)
|@ chosen 055FC2 20 : the pause test's BEQ.S and the call by JSR abs.L (BEQ.W with JSR $12E8.W fills the same bytes)

at_055FB2:                                      | leaping_move_flight
        btst    #5,126(%a4)
        bne.w   at_056046                       | the catch
        btst    #4,126(%a4)
        beq.s   at_055FD6
        move.l  #0x000603ec,%d0                 | countdown_139_handler
        move.l  #0x00055fd6,%d1                 | then the plain flight
        jsr     0x12e8.l                        | set_task_handler
at_055FD6:                                      | leaping_move_plain_flight
        jsr     0xefce.l                        | gravity_step
at_055FDC:
        tst.l   %d0
        ble.s   at_055FFA                       | landed
        jsr     0xea14.l
at_055FE6:
        jsr     0x31120.l
at_055FEC:
        tst.b   175(%a4)
at_055FF0:
        bne.s   at_055FF8
        move.b  #1,183(%a4)
at_055FF8:
        rts
at_055FFA:
        jsr     0x71aec.l                       | queue_object_type_sound
at_056000:
        moveq   #7,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_056008:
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
        move.w  #0x0009,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_056040:
        jmp     0x458fe.l                       | end_fighter_move_after_animation
at_056046:
        move.w  #0x1a7b,%d0
        jsr     0x75302.l
at_056050:
        move.w  #0x00cb,%d0
        bset    #6,127(%a4)
at_05605A:
        jsr     0xe9dc.l
at_056060:
        move.l  #0x000603ec,%d0
        move.l  #0x00056074,%d1                 | then the fall with the caught opponent
        jsr     0x12e8.l
|@ inside 05606E 05606C
|@ decode 05606E "ORI.B #$E8,D0"
|@ chosen 056034 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)
|@ chosen 056054 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

|@ chosen 055F16 1 ignored : the unused high byte of the byte immediate word
|@ chosen 055F3A 1 ignored : the unused high byte of the bit number word
|@ chosen 055F56 1 ignored : the unused high byte of the byte immediate word
|@ chosen 055FB4 1 ignored : the unused high byte of the bit number word
|@ chosen 055FBE 1 ignored : the unused high byte of the bit number word
|@ chosen 055FF4 1 ignored : the unused high byte of the byte immediate word
