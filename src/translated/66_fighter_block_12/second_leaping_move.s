| The second leaping move at $0561E8, built like the first with other values: attack data
| $00004000, hit code 98, wind-up action $C3 with the side's request mark at A5 + $0A88 set to
| $FF, an upward speed of $0005E800, 6.0 forward and action $CE. The flight watches the catch
| mark (action $CF, sound $1A7B, the pause handler, then the fall at $05631C) and the pause mark
| (the pause handler, then the plain flight); a landing ends as in the first move.

        .include "far_branches.inc"

        .section .at_0561E8,"ax"
at_0561E8:                                      | second_leaping_move
        jsr     0x45628.l                       | reset_fighter_action
at_0561EE:
        move.l  #0x00004000,%d7
        jsr     0x31196.l                       | set_attack_data
at_0561FA:
        move.b  #98,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0x00c3,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_056218:
        lea     0x0a88(%a5),%a0                 | player_request_mark
        moveq   #0,%d0
        move.b  136(%a4),%d0
        move.b  #0xff,(0,%a0,%d0.w)
        move.l  #0x0005622e,(%a4)
|@ chosen 05620C 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)
|@ chosen 05621C 2 : D0 cleared by MOVEQ #0 (CLR.L D0 is as long)

at_05622E:                                      | second_leaping_move_wind_up
        btst    #7,126(%a4)
        bne.s   at_056250
        jsr     0xea14.l                        | update_fighter_object
at_05623C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_056242:
        tst.b   175(%a4)
        bne.s   at_05624E
        move.b  #1,183(%a4)
at_05624E:
        rts
at_056250:
        move.w  #0x1e9a,%d0
        jsr     0x75302.l                       | queue_sound_command
at_05625A:
        move.l  #0x00400000,190(%a4)
        move.l  #0x00004800,72(%a4)
        move.l  #0x0005e800,68(%a4)
        move.l  #0x00060000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_05627E:
        move.w  #0x00ce,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_05628E:
        lea     0x41308.l,%a6                   | move_effect_041308
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0562A0:
        move.l  #0x000562a6,(%a4)
|@ chosen 05622E 8 : the end test as BTST #7 with BNE.S (TST.B with BMI.W fills the same bytes)
|@ chosen 056282 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)
|@ chosen 05628E 2 : LEA abs.L into A6 (MOVEA.L # is as long and as fast)

at_0562A6:                                      | second_leaping_move_flight
        btst    #5,126(%a4)
        bne.s   at_0562EE                       | the catch
        btst    #4,126(%a4)
        beq.s   at_0562C8
        move.l  #0x000603ec,%d0                 | countdown_139_handler
        move.l  #0x000562c8,%d1
        jsr     0x12e8.l                        | set_task_handler
at_0562C8:                                      | second_leaping_move_plain_flight
        jsr     0xefce.l                        | gravity_step
at_0562CE:
        tst.l   %d0
        bcc_far 0x6f00, 0x56494, 0x562d0              | landed
        jsr     0xea14.l
at_0562DA:
        jsr     0x31120.l
at_0562E0:
        tst.b   175(%a4)
        bne.s   at_0562EC
        move.b  #1,183(%a4)
at_0562EC:
        rts
at_0562EE:
        move.w  #0x1a7b,%d0
        jsr     0x75302.l
at_0562F8:
        move.w  #0x00cf,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_056308:
        move.l  #0x000603ec,%d0
        move.l  #0x0005631c,%d1                 | then the fall with the caught opponent
        jsr     0x12e8.l
at_05631A:
        .word   0x6022                          | BRA.S to the fall's update call
|@ decode 0562D0 "BLE.W $056494"
|@ decode 05631A "BRA.S $05633E"
|@ chosen 0562AC 28 : BNE.S and BEQ.S around the pause test and the call by JSR abs.L (a word branch with JSR $12E8.W fills the same bytes)
|@ chosen 0562FC 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

|@ chosen 0561FC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 056224 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05624A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0562A8 1 ignored : the unused high byte of the bit number word
|@ chosen 0562E8 1 ignored : the unused high byte of the byte immediate word
