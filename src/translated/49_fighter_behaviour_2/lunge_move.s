| The lunge move: the wind-up (action $13) taking requests, the attack (action $14) on the
| ground at the type's speed or airborne with the type's gravity and vertical speed, and the
| recovery (action $15) that slides the speed out or lands, then ends the move. The set-up
| before $0374D4 is the standing state's special action (placed with it).

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"

|@ cycles 037476 20
|@ cycles 03747C 20
|@ cycles 037482 20
|@ cycles 037488 16
|@ cycles 03748E 24
|@ cycles 037496 24
|@ cycles 03749A 24
|@ decode 037496 "CLR.L $D8(A4)"
|@ decode 03749A "CLR.L $DC(A4)"
|@ decode 0374B2 "CLR.L $48(A4)"
|@ decode 0374B6 "MOVE.L #$2000000,$BE(A4)"
|@ cycles 0374B6 24
|@ decode 0374BE "MOVE.B #$FF,$AF(A4)"
|@ cycles 0374BE 16
|@ decode 0374C4 "MOVE.W #$13,D0"
|@ cycles 0374C4 8
|@ cycles 0374C8 20
|@ decode 0374CE "JSR $E9DC.L"
|@ cycles 0374CE 20
|@ decode 037478 "ORI.L #$0058196C,D4"
|@ inside 037478 037476
|@ cycles 037478 16
|@ decode 03747A "ORI.W #$196C,(A0)+"
|@ decode 03747E "ORI.L #$0059196C,D4"
|@ cycles 03747E 16
|@ decode 037484 "ORI.W #$0059,(A0)+"
|@ cycles 037484 16
|@ path 037476 to exit = 404 19

        .section .at_0374D4,"ax"
at_0374D4:
        move.l  #0x374da,(%a4)
|@ cycles 0374D4 20
at_0374DA:                                      | lunge_window_handler
        jsr     0x448a8.l                       | get_action_request
|@ cycles 0374DA 20
at_0374E0:
        beq.s   wind_up_end_test
|@ cycles 0374E0 10 t
|@ cycles 0374E0 8 n
at_0374E2:
        jsr     0x311dc.l                       | lookup_move_for_request
|@ cycles 0374E2 20
at_0374E8:
        bne.s   wind_up_end_test
|@ cycles 0374E8 10 t
|@ cycles 0374E8 8 n
        jmp     0x448c2.l                       | run_request_routine
|@ cycles 0374EA 12
wind_up_end_test:
        btst    #7,0x7e(%a4)
|@ cycles 0374F0 16
        bne.w   attack_start
|@ cycles 0374F6 10 t
|@ cycles 0374F6 12 n
        jsr     0xea14.l                        | update_fighter_object
|@ cycles 0374FA 20
at_037500:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ cycles 037500 20
at_037506:
        rts
|@ cycles 037506 16
attack_start:
        jsr     0x71b96.l                       | queue_attack_sound
|@ cycles 037508 20
at_03750E:
        clr.b   0xd4(%a4)
|@ cycles 03750E 16
        move.w  #0x14,%d0
|@ cycles 037512 8
        bset    #6,0x7f(%a4)
|@ cycles 037516 20
        jsr     0xe9dc.l                        | set_object_action
|@ cycles 03751C 20
at_037522:
        bsr.w   at_0375C2                       | type_table_byte_0375c2
|@ cycles 037522 18
at_037526:
        bne.w   air_start                       | the airborne form
|@ cycles 037526 10 t
|@ cycles 037526 12 n
at_03752A:                                      | lunge_ground_start_03752a
        lea     (0x37552-0x3752c)(%pc),%a0
|@ cycles 03752A 8
        bsr.w   at_037784                       | set_x_velocity_and_decel_by_type
|@ cycles 03752E 18
at_037532:
        move.l  #0x37538,(%a4)
|@ cycles 037532 20
at_037538:                                      | lunge_ground_handler
        btst    #7,0x7e(%a4)
|@ cycles 037538 16
        bne.w   ground_recovery_start
|@ cycles 03753E 10 t
|@ cycles 03753E 12 n
        jsr     0xea14.l                        | update_fighter_object
|@ cycles 037542 20
at_037548:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ cycles 037548 20
at_03754E:
        rts
|@ cycles 03754E 16

        .section .at_0375C2,"ax"
at_0375C2:                                      | type_table_byte_0375c2
        moveq   #0,%d1
|@ cycles 0375C2 4
        move.w  0x10(%a4),%d0
|@ cycles 0375C4 12
        move.b  (0x375ce-0x375ca)(%pc,%d0.w),%d1
|@ cycles 0375C8 14
        rts
|@ cycles 0375CC 16
|@ path 0375C2 to exit = 46 4

        .section .at_0375DC,"ax"
ground_recovery_start:
        move.l  0x34(%a4),0xd8(%a4)             | the speed becomes the extra velocity
|@ cycles 0375DC 28
        clr.l   0x34(%a4)
|@ cycles 0375E2 24
        move.w  #0x15,%d0
|@ cycles 0375E6 8
        bset    #6,0x7f(%a4)
|@ cycles 0375EA 20
        jsr     0xe9dc.l                        | set_object_action
|@ cycles 0375F0 20
at_0375F6:
        move.l  #0x375fc,(%a4)
|@ cycles 0375F6 20
at_0375FC:                                      | lunge_ground_recovery_handler
        btst    #7,0x7e(%a4)
|@ cycles 0375FC 16
        bne.w   at_0376D0
|@ cycles 037602 10 t
|@ cycles 037602 12 n
        bsr_far 0x37d1c, 0x37606                | horizontal_motion_step
|@ decode 037606 "BSR.W $037D1C"
|@ cycles 037606 18
at_03760A:
        nop
|@ cycles 03760A 4
        jsr     0xea14.l                        | update_fighter_object
|@ cycles 03760C 20
at_037612:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ cycles 037612 20
at_037618:
        rts
|@ cycles 037618 16
air_start:
        lea     (0x37552-0x3761c)(%pc),%a0
|@ cycles 03761A 8
        moveq   #0,%d2
|@ cycles 03761E 4
at_037620:                                      | lunge_air_start_037620
        move.w  0x10(%a4),%d2
|@ cycles 037620 12
        lsl.w   #3,%d2
|@ cycles 037624 12
        adda.l  %d2,%a0
|@ cycles 037626 6
        move.l  (%a0),%d0                       | X speed
|@ cycles 037628 12
        jsr     0xefa6.l                        | set_velocity_x_by_facing
|@ cycles 03762A 20
at_037630:
        lea     (0x37660-0x37632)(%pc),%a0
|@ cycles 037630 8
        adda.l  %d2,%a0
|@ cycles 037634 6
        move.l  (%a0)+,0x48(%a4)                | gravity
|@ cycles 037636 24
        move.l  (%a0),0x44(%a4)                 | vertical speed
|@ cycles 03763A 24
        move.l  #0x37644,(%a4)
|@ cycles 03763E 20
at_037644:                                      | lunge_air_handler
        jsr     0xefce.l                        | gravity_step
|@ cycles 037644 20
at_03764A:
        tst.l   %d0
|@ cycles 03764A 4
        ble.w   landing
|@ cycles 03764C 10 t
|@ cycles 03764C 12 n
        jsr     0xea14.l                        | update_fighter_object
|@ cycles 037650 20
at_037656:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ cycles 037656 20
at_03765C:
        rts
|@ cycles 03765C 16

        .section .at_0376D0,"ax"
at_0376D0:                                      | the end of the move: motion cleared, back to neutral
        clr.b   0xa7(%a4)
|@ cycles 0376D0 16
        clear_ten_motion_longs
|@ cycles 0376D4 24
|@ cycles 0376F8 24
        move.l  #0x80000000,0xbe(%a4)
|@ cycles 0376FC 24
        clr.b   0xaf(%a4)
|@ cycles 037704 16
        bra_far 0x32046, 0x37708                | stop_fighter_motion
|@ decode 037708 "BRA.W $032046"
|@ cycles 037708 10
landing:
        jsr     0x71aec.l                       | queue_object_type_sound
|@ cycles 03770C 20
at_037712:
        move.w  #0x15,%d0
|@ cycles 037712 8
        bset    #6,0x7f(%a4)
|@ cycles 037716 20
        jsr     0xe9dc.l                        | set_object_action
|@ cycles 03771C 20
at_037722:
        clr.l   0x4c(%a4)
        clr.l   0x50(%a4)
        clr.l   0xd8(%a4)
        clr.l   0xdc(%a4)
        clr.l   0x34(%a4)
at_037736:
        clr.l   0x38(%a4)
        clr.l   0x3c(%a4)
        clr.l   0x28(%a4)
        clr.l   0x44(%a4)
        clr.l   0x48(%a4)
|@ cycles 037722 24
|@ cycles 037736 24
        clr.b   0xa7(%a4)
|@ cycles 03774A 16
        clr.b   0xaf(%a4)
|@ cycles 03774E 16
        move.l  #0x37758,(%a4)
|@ cycles 037752 20
at_037758:                                      | lunge_landing_handler
        btst    #7,0x7e(%a4)
|@ cycles 037758 16
        bcc_far 0x6600, 0x32046, 0x3775e        | stop_fighter_motion
|@ decode 03775E "BNE.W $032046"
|@ cycles 03775E 10 t
|@ cycles 03775E 12 n
        bsr_far 0x373ce, 0x37762                | check_action_request_by_type
|@ decode 037762 "BSR.W $0373CE"
|@ cycles 037762 18
at_037766:
        bcc_far 0x6700, 0x373aa, 0x37766        | the type's request: the follow-up taken
|@ decode 037766 "BEQ.W $0373AA"
|@ cycles 037766 10 t
|@ cycles 037766 12 n
        jsr     0xea14.l                        | update_fighter_object
|@ cycles 03776A 20
at_037770:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ cycles 037770 20
at_037776:
        tst.b   0xaf(%a4)
|@ cycles 037776 12
        bne.s   1f
|@ cycles 03777A 10 t
|@ cycles 03777A 8 n
        move.b  #1,0xb7(%a4)
|@ cycles 03777C 16
1:      rts
|@ cycles 037782 16
|@ decode 037700 "ORI.B #$BE,D0"
|@ inside 037700 0376FC
|@ cycles 037700 8
|@ path 0376D0 to 032046 = 306 14
|@ path 037700 to 032046 = 34 3
|@ path 037758 n to exit = 46 3
|@ chosen 03760A 2 : NOP, the instruction without effect

        .section .at_037784,"ax"
at_037784:                                      | set_x_velocity_and_decel_by_type
        move.w  0x10(%a4),%d2                   | type
|@ cycles 037784 12
        move.w  %d2,%d3
|@ cycles 037788 4
        lsl.w   #3,%d3
|@ cycles 03778A 12
        move.l  0(%a0,%d3.w),%d0                | X speed
|@ cycles 03778C 18
        jsr     0xefa6.l                        | set_velocity_x_by_facing
|@ cycles 037790 20
at_037796:
        move.l  4(%a0,%d3.w),%d0                | extra X acceleration
|@ cycles 037796 18
        jsr     0x311ce.l                       | set_extra_x_acceleration
|@ cycles 03779A 20
at_0377A0:
        rts
|@ cycles 0377A0 16
|@ path 037784 to exit = 66 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0374F2 1 ignored : the unused high byte of the bit number word
|@ chosen 037518 1 ignored : the unused high byte of the bit number word
|@ chosen 03753A 1 ignored : the unused high byte of the bit number word
|@ chosen 0375EC 1 ignored : the unused high byte of the bit number word
|@ chosen 0375FE 1 ignored : the unused high byte of the bit number word
|@ chosen 037718 1 ignored : the unused high byte of the bit number word
|@ chosen 03775A 1 ignored : the unused high byte of the bit number word
|@ chosen 03777E 1 ignored : the unused high byte of the byte immediate word
