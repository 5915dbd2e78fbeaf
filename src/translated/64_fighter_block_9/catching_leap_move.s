| The move started at $0531E6: wind-up action $00B6 (hit code $4A), then the type's take-off
| sound and a leap (7.125 up, gravity 0.375, 1.5 forward) in action $00B7. Bit 5 of +126 during
| the rise is a catch: sound $1A96, the effect $040CC4, the fighter stopped in action $00C5 until
| it lands, when the opponent goes to $03DC64 and the follow-up at $05339E runs (the effect
| $040D1E, the type's landing sound, action $00C6, then a backward leap in action $00C7).
| Without a catch the apex gives attack bits $00800000, gravity $3000, 1.75 forward and action
| $00B8. Both leaps end in the landing at $05346A: attack bits $80000000, the motion cleared,
| action $0015.
| Task block: handler +0, motion longs, action_flags +110, anim_flags +126, object_flags +127,
| opponent +148, hit_code +180, attack_bits +190.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, queue_object_type_sound_2
| $07190E, set_velocity_x_by_facing $00EFA6, queue_sound_command $075302, gravity_step $00EFCE,
| set_attack_pointer $031186, queue_object_type_sound $071AEC, create_task $00126E,
| end_fighter_move_after_animation $0458FE.

        .section .at_0531E6,"ax"
at_0531E6:                                      | the move start
        jsr     0x45628.l                       | reset_fighter_action
at_0531EC:
        move.l  #0x00100000,%d7
        jsr     0x31196.l                       | set_attack_data
at_0531F8:
        move.b  #0x4a,180(%a4)                  | hit code
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xb6,%d0                       | the wind-up
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_053216:
        move.l  #0x0005321c,(%a4)
at_05321C:                                      | wind-up state
        btst    #7,126(%a4)
        bne.w   at_053242                       | the wind-up has ended: leap
        jsr     0xea14.l                        | update_fighter_object
at_05322C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053232:
        tst.b   175(%a4)
        bne.s   at_05323E
        move.b  #1,183(%a4)
at_05323E:
        rts
        nop
|@ inside 05323C 053238
|@ decode 05323C "ORI.L #$4E754E71,-$47(A7,D4.L)"
|@ inside 053244 053242
|@ decode 053244 "ORI.B #$0E,D7"
at_053242:
        jsr     0x7190e.l                       | queue_object_type_sound_2
at_053248:
        move.l  #0x00400000,190(%a4)
        move.l  #0x00006000,72(%a4)             | gravity 0.375
        move.l  #0x00072000,68(%a4)             | vertical speed 7.125
        move.l  #0x00018000,%d0                 | 1.5 forward
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_05326C:
        move.w  #0xb7,%d0                       | rising
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_05327C:
        move.l  #0x00053282,(%a4)
|@ inside 053280 05327C
|@ decode 053280 "MOVE.W D2,(A1)"
at_053282:                                      | rising state
        bclr    #0,110(%a4)                     | the action's sound cue
        beq.w   at_053296
        move.w  #0x1cef,%d0
        jsr     0x75302.l                       | queue_sound_command
at_053296:
        btst    #5,126(%a4)                     | a catch
        bne.w   at_053324
        jsr     0xefce.l                        | gravity_step
at_0532A6:
        tst.l   68(%a4)                         | the speed after the step: the apex at 0 and below
        ble.w   at_0532C8
        jsr     0xea14.l                        | update_fighter_object
at_0532B4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0532BA:
        tst.b   175(%a4)
        bne.s   at_0532C6
at_0532C0:
        move.b  #1,183(%a4)
at_0532C6:
        rts
at_0532C8:
        move.l  #0x00800000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_0532D4:
        move.l  #0x00003000,72(%a4)
        move.l  #0x0001c000,%d0                 | 1.75 forward
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0532E8:
        move.w  #0xb8,%d0                       | falling
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0532F8:
        move.l  #0x000532fe,(%a4)
at_0532FE:                                      | falling state
        jsr     0xefce.l                        | gravity_step
at_053304:
        tst.l   %d0
        ble.w   at_053464                       | landed at 0 and below
        jsr     0xea14.l                        | update_fighter_object
at_053310:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053316:
        tst.b   175(%a4)
        bne.s   at_053322
        move.b  #1,183(%a4)
at_053322:
        rts
at_053324:                                      | the catch
        move.w  #0x1a96,%d0
        jsr     0x75302.l                       | queue_sound_command
at_05332E:
        movea.l #0x00040cc4,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_053340:
        clr.l   52(%a4)                         | stopped; the gravity stays
        clr.l   68(%a4)
        move.w  #0xc5,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_053358:
        move.l  #0x0005335e,(%a4)
at_05335E:                                      | falling after the catch
        jsr     0xefce.l                        | gravity_step
at_053364:
        tst.l   %d0
        bgt.w   at_053390                       | still in the air
        jsr     0xea14.l                        | update_fighter_object
at_053370:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053376:
        movea.l 148(%a4),%a3                    | landed: the opponent's reaction
        move.l  #0x0003dc64,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x0005339e,(%a4)               | the follow-up
        rts
at_053390:
        jsr     0xea14.l                        | update_fighter_object
at_053396:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05339C:
        rts

at_05339E:                                      | the follow-up after the catch landing
        movea.l #0x00040d1e,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0533B0:
        jsr     0x71aec.l                       | queue_object_type_sound
at_0533B6:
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
        move.w  #0xc6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0533EE:
        move.l  #0x000533f4,(%a4)
at_0533F4:                                      | action $00C6
        btst    #7,126(%a4)
        bne.w   at_053418                       | it has ended: the backward leap
        jsr     0xea14.l                        | update_fighter_object
|@ inside 053400 0533FE
|@ decode 053400 "ORI.B #$14,D0"
at_053404:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ inside 053408 053404
|@ decode 053408 "MOVE.B -(A0),-(A0)"
at_05340A:
        tst.b   175(%a4)
        bne.s   at_053416
        move.b  #1,183(%a4)
at_053416:
        rts
at_053418:
        move.l  #0x00004000,72(%a4)             | gravity 0.25
        move.l  #0x00050000,68(%a4)             | vertical speed 5.0
        move.l  #0xfffd0000,%d0                 | -3.0 by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_053434:
        move.w  #0xc7,%d0                       | the backward leap
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_053444:
        move.l  #0x0005344a,(%a4)
at_05344A:                                      | backward leap state
        jsr     0xefce.l                        | gravity_step
at_053450:
        tst.l   %d0
        ble.w   at_053464                       | landed at 0 and below
        jsr     0xea14.l                        | update_fighter_object
at_05345C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053462:
        rts
at_053464:
        jsr     0x71aec.l                       | queue_object_type_sound
at_05346A:                                      | the landing of both leaps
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
        clr.l   72(%a4)
        move.w  #0x15,%d0                       | the landing action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0534AA:
        jmp     0x458fe.l                       | end_fighter_move_after_animation
|@ chosen 0531EC 6 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 0531F8 24 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 05321C 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 05323A 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 053248 30 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 05326C 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 053282 14 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 053296 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 0532A6 8 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 0532C2 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0532C8 6 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 0532D4 14 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 0532E8 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 053304 6 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 053316 18 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 05332E 12 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 053340 18 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 053364 6 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 053376 26 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 05339E 12 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 0533B6 50 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 0533F4 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 05340A 36 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 053434 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 053450 6 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 05346A 58 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST and TST with the branch forms that fit the stated addresses
