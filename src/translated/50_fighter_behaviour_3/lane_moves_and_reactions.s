| The starts that look at the other fighter before a lane move or an attack (the lane moves $24
| and $54, the reaction bodies A and B), the depth-shift start handlers that follow the lane
| moves, the two step-speed subroutines, the depth move state that counts shift_count down with
| a move index polled from the buttons, and its end: the depth snap, the wait for a follow-up
| request and the stop before the timed stance.
| Task block: handler +0, depth position +36, motion longs, facing +88 +89, action +96,
| anim flags +126, object_flags +127, facing_to_related +132, facing_hold +133, lane +135,
| other fighter +148, +167, closing bytes +175 +183, move_step +182, speed_step +186,
| shift_count +187, attack_bits +190, +202 (+205), control_request +212.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"
        .include "opponent_check.inc"

        .section .at_0399EE,"ax"
at_0399EE:                                      | lane_or_attack_24_step0
        variant_entry 0, 0399EE, 039A2A
at_0399F8:                                      | lane_or_attack_24_step1
        variant_entry 1, 0399F8, 039A2A
at_039A02:                                      | lane_or_attack_24_step2
        variant_entry 2, 039A02, 039A2A
at_039A0C:                                      | lane_or_attack_54
        variant_entry 0, 039A0C, 039B0C
at_039A16:                                      | start_opponent_check_move_039a16
        variant_entry 1, 039A16, 039B0C
at_039A20:                                      | start_opponent_check_move_039a20
        variant_entry 2, 039A20, 039B0C
at_039A2A:
        opponent_check 039A2A, 1, 0, 0x24, 03BAC0
at_039ABE:
        depth_shift_start 039AC4, 0, 0x39bf0, 0x25, 0x71bf4.l
at_039B08:
        .word   0x6000, (0x39e52-0x39b0a)&0xffff | bra.w the random type sound
at_039B0C:
        opponent_check 039B0C, 1, 0, 0x54, 03BC18
at_039BA0:
        depth_shift_start 039BA6, 1, 0x39c30, 0x55, 0x71bf4.l
at_039BEC:
        .word   0x6000, (0x39e52-0x39bee)&0xffff
at_039BF0:                                      | set_step_speed_x
        btst    #2,0xcd(%a4)                    | move_flags
        beq.w   1f
        move.l  #0x00038000,%d0                 | 3.5
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_039C06:
        clr.l   0xca(%a4)
        rts
1:      moveq   #0,%d0
        move.b  0xba(%a4),%d0                   | speed_step
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  (0x39c24-0x39c18)(%pc,%d0.w),%d0
        jsr     0xefa6.l
at_039C20:
        rts

        .section .at_039C30,"ax"
at_039C30:                                      | set_x_velocity_by_variant
        btst    #2,0xcd(%a4)
        beq.w   1f
        move.l  #0x00038000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_039C46:
        clr.l   0xca(%a4)
        rts
1:      moveq   #0,%d0
        move.b  0xba(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  (0x39c64-0x39c58)(%pc,%d0.w),%d0
        jsr     0xefa6.l
at_039C60:
        rts

        .section .at_039C70,"ax"
at_039C70:                                      | enter_reaction_a0
        variant_entry 0, 039C70, 039CAC
at_039C7A:                                      | enter_reaction_a1
        variant_entry 1, 039C7A, 039CAC
at_039C84:                                      | enter_reaction_a2
        variant_entry 2, 039C84, 039CAC
at_039C8E:                                      | enter_reaction_b0
        variant_entry 0, 039C8E, 039D6C
at_039C98:                                      | enter_reaction_b1
        variant_entry 1, 039C98, 039D6C
at_039CA2:                                      | lane_or_attack_56 (enter_reaction_b2)
        variant_entry 2, 039CA2, 039D6C
at_039CAC:                                      | body A
        opponent_check 039CAC, 0, 1, 0x27, 03BBC2
at_039D1C:
        depth_shift_start 039D22, 1, 0x39bf0, 0x28, 0x71c24.l
at_039D68:
        .word   0x6000, (0x39e52-0x39d6a)&0xffff
at_039D6C:                                      | body B
        opponent_check 039D6C, 1, 1, 0x56, 03BD10
at_039E00:
        depth_shift_start 039E06, 1, 0x39c30, 0x57, 0x71c24.l
at_039E4C:
        .word   0x6000, (0x39e52-0x39e4e)&0xffff

        .section .at_039E52,"ax"
at_039E52:
        jsr     0x70114.l                       | queue_random_type_sound_b
at_039E58:
        move.l  #0x39e5e,(%a4)
at_039E5E:                                      | fighter_state_039e5e
        subq.b  #1,0xbb(%a4)                    | shift_count
        ble.w   at_039E98
        tst.b   0xb6(%a4)                       | a move index held
        bne.w   at_039E7C
        jsr     0x31eb6.l                       | get_object_slot_entry
at_039E74:
        bsr_far 0x39722, 0x39e74                | select_move_index
at_039E78:
        move.b  %d0,0xb6(%a4)
at_039E7C:
        jsr     0xea14.l                        | update_fighter_object
at_039E82:
        jsr     0x31120.l                       | add_object_to_hit_list
at_039E88:
        end_of_frame_test_short

        .section .at_039E98,"ax"
at_039E98:                                      | the count has run out
        clr.l   0x34(%a4)
        clr.l   0x38(%a4)
        moveq   #0,%d0
        move.b  0xb6(%a4),%d0
        bcc_far 0x6600, 0x397a2, 0x39ea6        | bne.w dispatch_move
        move.w  #0x26,%d0
        cmpi.b  #1,0x87(%a4)
        beq.s   1f
        move.w  #0x29,%d0
1:      bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_039EC6:
        move.l  #0x00080000,0x24(%a4)           | depth 8.0
        cmpi.b  #1,0x87(%a4)
        beq.s   1f
        move.l  #0x00220000,0x24(%a4)           | depth 34.0
1:      move.l  #0x39ee4,(%a4)
at_039EE4:                                      | stance_request_handler
        btst    #7,0x7e(%a4)
        bne.w   at_039F1C
        cmpi.b  #1,0xd4(%a4)                    | control_request
        bcc_far 0x6700, 0x3a434, 0x39ef4
        cmpi.b  #2,0xd4(%a4)
        bcc_far 0x6700, 0x3a5b0, 0x39efe
        jsr     0xea14.l                        | update_fighter_object
at_039F08:
        jsr     0x31120.l                       | add_object_to_hit_list
at_039F0E:
        end_of_frame_test_short
at_039F1C:                                      | stop_and_set_base_action
        clr.l   0x34(%a4)
at_039F20:
        clr.l   0x38(%a4)
        move.l  #0x00000800,0xbe(%a4)           | attack_bits
        bsr_far 0x39fb4, 0x39f2c                | set_stance_action_22

| The two stance attack branches up to their call of the speed-and-deceleration subroutine.
        .section .at_03A434,"ax"
at_03A434:                                      | fighter_move_03a434
        facing_setup
        clr.l   0x34(%a4)
        clr.l   0x38(%a4)
        move.l  #0x00000200,0xbe(%a4)
        clr.b   0xd4(%a4)                       | control_request
        lea     (0x3a4b6-0x3a462)(%pc),%a0
        jsr     0x37784.l                       | set_x_velocity_and_decel_by_type

        .section .at_03A5B0,"ax"
at_03A5B0:                                      | fighter_move_03a5b0
        facing_setup
        clr.l   0x34(%a4)
        clr.l   0x38(%a4)
        clr.b   0xd4(%a4)
        move.l  #0x00000100,0xbe(%a4)
        lea     (0x3a630-0x3a5de)(%pc),%a0
        bsr_far 0x37784, 0x3a5e0                | set_x_velocity_and_decel_by_type
|@ decode 03A5E0 "BSR.W $037784" 18
|@ decode 03A460 "LEA $54(PC),A0"
|@ decode 03A5DC "LEA $52(PC),A0"

|@ cycles 0399EE 16
|@ cycles 0399F4 10
|@ decode 0399EE "MOVE.B #$0,$BA(A4)"
|@ decode 0399F4 "BRA.W $039A2A"
|@ decode 039A08 "BRA.W $039A2A"
|@ decode 039A12 "BRA.W $039B0C"
|@ decode 039CA8 "BRA.W $039D6C"
|@ decode 039A8C "BNE.W $03BAC0"
|@ decode 039A94 "BNE.W $03BAC0"
|@ decode 039B6E "BNE.W $03BC18"
|@ decode 039B76 "BNE.W $03BC18"
|@ decode 039DCE "BNE.W $03BD10"
|@ decode 039DD6 "BNE.W $03BD10"
|@ decode 039CEA "BNE.W $03BBC2"
|@ decode 039CF2 "BNE.W $03BBC2"
|@ decode 039B08 "BRA.W $039E52"
|@ decode 039AEA "BSR.W $03AFD8"
|@ decode 039AEE "BSR.W $039BF0"
|@ decode 039BD2 "BSR.W $039C30"
|@ decode 039D4E "BSR.W $039BF0"
|@ decode 039E32 "BSR.W $039C30"
|@ decode 039B02 "JSR $71BF4.L"
|@ decode 039D62 "JSR $71C24.L"
|@ cycles 039ACA 8 n
|@ cycles 039BAC 12 n
|@ inside 039BFC 039BFA
|@ decode 039BFC "ORI.B #$0,D3" 8
|@ cycles 039C16 18
|@ decode 039EA6 "BNE.W $0397A2"
|@ decode 039EF4 "BEQ.W $03A434"
|@ decode 039EFE "BEQ.W $03A5B0"
|@ decode 039F2C "BSR.W $039FB4"
|@ chosen 039C4C 2 : D0 := 0 as MOVEQ or CLR.L
|@ chosen 039CE4 2 : the AND's opcode: ANDI.L or AND.L #, both six bytes
|@ chosen 039E4C 4 : the branch to the shared call: BRA.W, or BRA.S before two unplaced bytes
|@ chosen 039E88 14 : the frame test, with room for its sixteen-byte forms before $039E98
|@ chosen 039EA0 2 : D0 := 0 as MOVEQ or CLR.L
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0399F0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0399FA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039A04 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039A0E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039A18 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039A22 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039A3E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039A9A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039AB4 1 ignored : the unused high byte of the bit number word
|@ chosen 039AC6 1 ignored : the unused high byte of the bit number word
|@ chosen 039AE0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039AF8 1 ignored : the unused high byte of the bit number word
|@ chosen 039B20 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039B7C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039B96 1 ignored : the unused high byte of the bit number word
|@ chosen 039BA8 1 ignored : the unused high byte of the bit number word
|@ chosen 039BC4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039BDC 1 ignored : the unused high byte of the bit number word
|@ chosen 039BF2 1 ignored : the unused high byte of the bit number word
|@ chosen 039C32 1 ignored : the unused high byte of the bit number word
|@ chosen 039C72 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039C7C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039C86 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039C90 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039C9A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039CA4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039CC0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039D08 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039D12 1 ignored : the unused high byte of the bit number word
|@ chosen 039D24 1 ignored : the unused high byte of the bit number word
|@ chosen 039D40 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039D58 1 ignored : the unused high byte of the bit number word
|@ chosen 039D80 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039DEC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039DF6 1 ignored : the unused high byte of the bit number word
|@ chosen 039E08 1 ignored : the unused high byte of the bit number word
|@ chosen 039E24 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039E3C 1 ignored : the unused high byte of the bit number word
|@ chosen 039EB0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039ED0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039EE6 1 ignored : the unused high byte of the bit number word
|@ chosen 039EF0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039EFA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039F16 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A448 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A5C4 1 ignored : the unused high byte of the byte immediate word
