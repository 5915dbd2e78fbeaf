| Move $87 and its launch handler, the attack starts $7C-$7F with their shared finish, the move
| sound and voice, and the pre-jump countdown of +167 that hands over to the gravity handler.
| Task block: handler +0, height +40, vel_x +52, vel_height +60, vspeed +68, gravity +72,
| anim flags +126, object_flags +127, +167, hit bytes +168 +169, closing bytes +175 +183,
| hit code +180, attack_bits +190 (+191), attack extent +194, attack data +198.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"

        .section .at_039100,"ax"
at_039100:                                      | move_87_start
        move.w  #0x87,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_039110:
        move.b  #32,0xb4(%a4)                   | hit code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        clr.l   0xc2(%a4)
        move.l  #0x40,0xc6(%a4)                 | attack data
        jsr     0x710fa.l                       | queue_move_sound
at_039130:
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_039136:
        move.l  #0x3913c,(%a4)
at_03913C:                                      | attack_launch_handler
        btst    #5,0x7e(%a4)
        .word   0x6628                          | bne.s the launch
|@ decode 039142 "BNE.S $03916C"
        jsr     0xefce.l                        | gravity_step
at_03914A:
        tst.l   %d0
        bcc_far 0x6f00, 0x38c8a, 0x3914c        | ble.w the landing
|@ decode 03914C "BLE.W $038C8A"
        jsr     0xea14.l                        | update_fighter_object
at_039156:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03915C:
        end_of_frame_test_short

        .section .at_03916C,"ax"
at_03916C:                                      | the launch
        move.l  #0x0005a000,0x44(%a4)           | vspeed 5.625
        move.l  #0x00004800,0x48(%a4)           | gravity 0.28125
        move.l  #0xfffe0000,%d0                 | -2.0, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_039188:
        move.w  #0x0e,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_039198:
        move.l  #0x00200000,0xbe(%a4)           | attack_bits
        move.l  #0x38456,(%a4)
        bra_far 0x38456, 0x391a6
|@ decode 0391A6 "BRA.W $038456"
|@ words 039100 303C 0087 08EC 0006 007F 4EB9 0000 E9DC
|@ words 039136 28BC 0003 913C 082C 0005 007E
|@ cycles 03914A 4
|@ cycles 03916C 24
|@ cycles 039174 24
|@ cycles 03917C 12
|@ chosen 03915C 14 : the frame test, with room for its sixteen-byte forms before the launch at $03916C

| The attack starts $7C, $7E, $7D and $7F (the first carried from $0391B4 and $039206 on):
| action, hit code and extent; with bit 18 or 19 the second action, hit code and extent, and
| with bit 19 clear the smaller extent; then set_object_action.
        .macro  attack_start action1, hit1, extent1, action2, hit2, extent2, extent3
        move.w  #\action1,%d0
        move.b  #\hit1,0xb4(%a4)                | hit code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.l  #\extent1,0xc2(%a4)             | attack extent
        clr.l   0xc6(%a4)                       | attack data
        move.l  0xbe(%a4),%d1                   | attack_bits
        andi.l  #0x000c0000,%d1
        beq.w   1f
        move.w  #\action2,%d0
        move.b  #\hit2,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.l  #\extent2,0xc2(%a4)
        clr.l   0xc6(%a4)
        btst    #3,0xbf(%a4)
        bne.w   1f
        move.l  #\extent3,0xc2(%a4)
        clr.l   0xc6(%a4)
1:      bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
        .endm

at_0391AA:                                      | attack_start_7c
        attack_start 0x7c, 21, 0x800, 0x80, 25, 0x80, 0x8
at_039216:
        bra.w   at_03936C
at_03921A:                                      | attack_start_7e
        attack_start 0x7e, 23, 0x200, 0x82, 27, 0x20, 0x2
|@ inside 039220 03921E
|@ decode 039220 "ORI.B #$B4,(A7)" 16
at_039286:
        bra.w   at_03936C
at_03928A:                                      | attack_start_7d
        attack_start 0x7d, 22, 0x400, 0x81, 26, 0x40, 0x4
at_0392F6:
        bra.w   at_03936C
at_0392FA:                                      | attack_start_7f
        attack_start 0x7f, 24, 0x100, 0x83, 28, 0x10, 0x1
at_039366:
        bra.w   at_03936C
|@ words 0391AA 303C 007C 197C 0015 00B4 422C 00A9 422C 00A8 297C 0000 0800 00C2 42AC 00C6
|@ words 0391C8 222C 00BE 0281 000C 0000 6700 0036 303C 0080 197C 0019 00B4
|@ words 039216 6000 0154
|@ cycles 0391BC 24
|@ cycles 0391CC 14
|@ path 039216 to exit = 30 2
|@ path 039286 to exit = 30 2
|@ path 0392F6 to exit = 30 2
|@ path 039366 to exit = 30 2
|@ decode 0391D2 "BEQ.W $03920A"
|@ decode 0391FA "BNE.W $03920A"
|@ decode 039242 "BEQ.W $03927A"
|@ decode 0392B2 "BEQ.W $0392EA"
|@ decode 039322 "BEQ.W $03935A"
|@ decode 03934A "BNE.W $03935A"

        .section .at_03936C,"ax"
at_03936C:
        jsr     0x710fa.l                       | queue_move_sound
at_039372:
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_039378:
        move.l  #0x3937e,(%a4)
at_03937E:                                      | y_motion_countdown_handler
        tst.b   0xa7(%a4)
        ble.w   at_039392
        subq.b  #1,0xa7(%a4)
        bgt.w   at_039398
        .word   0x6100, (0x38606-0x39390)&0xffff | bsr.w set_y_motion_from_table
at_039392:
        move.l  #0x39398,(%a4)
at_039398:                                      | gravity_handler_39398
        jsr     0xefce.l                        | gravity_step
at_03939E:
        tst.l   %d0
        bcc_far 0x6f00, 0x38c8a, 0x393a0        | ble.w the landing
|@ decode 0393A0 "BLE.W $038C8A"
        jsr     0xea14.l                        | update_fighter_object
at_0393AA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0393B0:
        end_of_frame_test_short
|@ words 03936C 4EB9 0007 10FA
|@ words 039378 28BC 0003 937E 4A2C 00A7 6F00 000E 532C 00A7 6E00 000C 6100 F276 28BC 0003 9398 4EB9 0000 EFCE
|@ decode 03938E "BSR.W $038606" 18
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 039106 1 ignored : the unused high byte of the bit number word
|@ chosen 039112 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03913E 1 ignored : the unused high byte of the bit number word
|@ chosen 03918E 1 ignored : the unused high byte of the bit number word
