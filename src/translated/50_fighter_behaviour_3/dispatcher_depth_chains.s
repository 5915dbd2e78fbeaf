| The move dispatcher's chains after a move's animation: the stop with action $2A/$2D and the
| push away into the depth-shift chain, and the two depth-shift chains by the facing (actions
| $42-$47 and $48-$4D), each waiting for its animation end, shifting for shift_count passes,
| then lane 0, attack bits $80000000 and at the last animation end the move state reset and the
| fighter reset at $031D1A.
| Task block: handler +0, motion longs, facing +88 +89, anim flags +126, object_flags +127,
| direction bytes +128 +129 +130, facing_to_related +132, facing_hold +133, lane +135, +167,
| +169, +173, closing bytes +175 +183, move_step +182, speed_step +186, shift_count +187,
| attack_bits +190, +202.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"
        .include "stance_macros.inc"

| The wait for the animation end with the update step (26 bytes from the handler).
        .macro  wait_for_animation_end
        btst    #7,0x7e(%a4)
        bne.w   2f
        update_and_list
        end_of_frame_test_short
2:
        .endm

        .section .at_03AB46,"ax"
        bsr_far 0x3a35e, 0x3ab46                | stop_motion_and_set_action_2a
at_03AB4A:                                      | stop_motion_2a_continue
        move.l  #0x3ab50,(%a4)
at_03AB50:                                      | fighter_state_03ab50
        wait_for_animation_end
        move.l  #0xfffe0000,%d0                 | -2.0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03AB80:
        bcc_far 0x6000, 0x3a15c, 0x3ab80        | bra.w the depth-shift chain

        .section .at_03AB88,"ax"
        cmpi.b  #1,0x87(%a4)                    | the rest of the pair ($42, $45)
        beq.s   1f
        move.w  #0x45,%d0
1:      bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03ABA0:                                      | depth_shift_42
        clear_ten_motion_longs
        move.l  #0x3abce,(%a4)
at_03ABCE:                                      | fighter_state_03abce
        wait_for_animation_end
        lea     (0x3af4c-0x3abf4)(%pc),%a0
        bsr_far 0x3afd8, 0x3abf6                | load_shift_record
at_03ABFA:
        neg.l   0x38(%a4)                       | vel_y reversed
        bsr_far 0x39bf0, 0x3abfe                | set_step_speed_x
at_03AC02:
        lane_paired_action 0x43, 0x46
at_03AC1E:
        move.l  #0x3ac24,(%a4)
at_03AC24:                                      | fighter_state_03ac24
        subq.b  #1,0xbb(%a4)                    | shift_count
        ble.s   1f
        update_and_list
        end_of_frame_test_short
1:      clear_ten_motion_longs
        lane_paired_action 0x44, 0x47
at_03AC88:
        bra.w   at_03AD90
        lane_paired_action 0x48, 0x4b
at_03ACA8:                                      | depth_shift_48
        clear_ten_motion_longs
        move.l  #0x3acd6,(%a4)
at_03ACD6:                                      | depth_shift_48_wait_handler
        wait_for_animation_end
        lea     (0x3af4c-0x3acfc)(%pc),%a0
        bsr_far 0x3afd8, 0x3acfe                | load_shift_record
at_03AD02:
        neg.l   0x38(%a4)
        bsr_far 0x39bf0, 0x3ad06                | set_step_speed_x
at_03AD0A:
        lane_paired_action 0x49, 0x4c
at_03AD26:
        move.l  #0x3ad2c,(%a4)
at_03AD2C:                                      | depth_shift_48_count_handler
        subq.b  #1,0xbb(%a4)
        ble.s   1f
        update_and_list
        end_of_frame_test_short
1:      clear_ten_motion_longs
        lane_paired_action 0x4a, 0x4d
at_03AD90:                                      | depth_shift_finish
        clr.b   0x87(%a4)                       | lane
        move.l  #0x80000000,0xbe(%a4)           | attack_bits
        move.l  #0x3ada2,(%a4)
at_03ADA2:                                      | depth_shift_finish_handler
        wait_for_animation_end
        bsr_far 0x3bd7c, 0x3adc6                | reset_move_state
at_03ADCA:                                      | depth_shift_reset
        move.b  0x84(%a4),0x58(%a4)             | facing := facing_to_related
        move.b  0x84(%a4),0x59(%a4)
        .word   0x197c, 0x0000, 0x0085          | move.b #0,133(a4): the facing hold released
at_03ADDC:
        clr.l   0x4c(%a4)
at_03ADE0:                                      | depth_shift_reset_tail
        clr.l   0x50(%a4)
        clr.l   0xd8(%a4)
        clr.l   0xdc(%a4)
        clr.l   0x34(%a4)
        clr.l   0x38(%a4)
        clr.l   0x3c(%a4)
        clr.l   0x28(%a4)
        clr.l   0x44(%a4)
        clr.l   0x48(%a4)
        clr.l   0xca(%a4)
at_03AE08:                                      | reset_move_bytes_03ae08
        move.b  #0xff,0x80(%a4)                 | direction_code
        clr.b   0x81(%a4)
        clr.b   0x82(%a4)
        clr.b   0xad(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xb6(%a4)
        clr.b   0xba(%a4)
        clr.b   0xa7(%a4)
        clr.b   0xbb(%a4)
        jmp     0x31d1a.l                       | fighter_reset_031d1a

| Words of the record table at $03AE34 entered as code.
        .section .at_03AE8E,"ax"
at_03AE8E:
        eori.b  #0xfe,%d7
        .word   0x6001
|@ decode 03AE92 "BRA.S $03AE95"

|@ decode 03AB46 "BSR.W $03A35E" 18
|@ decode 03AB80 "BRA.W $03A15C"
|@ decode 03ABF2 "LEA $358(PC),A0"
|@ decode 03AC88 "BRA.W $03AD90"
|@ decode 03ADC6 "BSR.W $03BD7C"
|@ inside 03AC08 03AC06
|@ decode 03AC08 "ORI.B #$87,D1"
|@ inside 03ADB0 03ADAC
|@ decode 03ADB0 "ROXR.B #5,D4"
|@ inside 03ADF2 03ADF0
|@ decode 03ADF2 "ORI.B #$AC,$3C.W"
|@ cycles 03ABA0 24
|@ cycles 03AE2E 12
|@ chosen 03ADD6 6 : the release of the facing hold in six bytes (so that the clear of +80 stands at $03ADE0): MOVE.B #0, where a CLR.B has only four
|@ chosen 03AE90 1 ignored : the high byte of the EORI.B immediate word, which the processor never reads
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03AB52 1 ignored : the unused high byte of the bit number word
|@ chosen 03AB6E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03AB8A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03ABD0 1 ignored : the unused high byte of the bit number word
|@ chosen 03ABEC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03AC14 1 ignored : the unused high byte of the bit number word
|@ chosen 03AC3E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03AC72 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03AC7E 1 ignored : the unused high byte of the bit number word
|@ chosen 03AC92 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03AC9E 1 ignored : the unused high byte of the bit number word
|@ chosen 03ACD8 1 ignored : the unused high byte of the bit number word
|@ chosen 03ACF4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03AD10 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03AD1C 1 ignored : the unused high byte of the bit number word
|@ chosen 03AD46 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03AD7A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03AD86 1 ignored : the unused high byte of the bit number word
|@ chosen 03ADA4 1 ignored : the unused high byte of the bit number word
|@ chosen 03ADC0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03AE0A 1 ignored : the unused high byte of the byte immediate word
