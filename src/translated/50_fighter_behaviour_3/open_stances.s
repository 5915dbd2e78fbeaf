| The slot move poll state $03A75A, the open stances $03A800 ($31/$34, then $32/$35 and the move
| input state) and $03A944 ($36/$39, $37/$3A with the type's speed, $38/$3B), with the request
| test (the stance attack branches), the step refresh from select_move_index and the hand-over
| to the move dispatcher or to continue_after_move.
| Task block: handler +0, motion longs, facing +88 +89, anim flags +126, object_flags +127,
| facing_to_related +132, facing_hold +133, lane +135, +167, closing bytes +175 +183,
| move_step +182, attack_bits +190, control_request +212.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"
        .include "stance_macros.inc"

| The request test at \at (20 bytes): control_request 1 or 2 starts a stance attack branch.
        .macro  request_test at
        cmpi.b  #1,0xd4(%a4)
        .word   0x6700, (0x3a434-(0x\at+8))&0xffff | beq.w the first branch
        cmpi.b  #2,0xd4(%a4)
        .word   0x6700, (0x3a5b0-(0x\at+18))&0xffff | beq.w the second branch
        .endm

| The step refresh at \at (18 bytes): while move_step is 0, the move index from the buttons.
        .macro  step_refresh at
        tst.b   0xb6(%a4)                       | move_step
        bne.w   1f
        jsr     0x31eb6.l                       | get_object_slot_entry
        .word   0x6100, (0x39722-(0x\at+16))&0xffff | bsr.w select_move_index
        move.b  %d0,0xb6(%a4)
1:
        .endm

        .section .at_03A75A,"ax"
at_03A75A:                                      | fighter_state_03a75a
        facing_setup
        clear_ten_motion_longs
        move.l  #0x00000010,0xbe(%a4)           | attack_bits
        lane_paired_action 0x30, 0x33
at_03A7BE:
        move.l  #0x3a7c4,(%a4)
at_03A7C4:                                      | fighter_state_03a7c4
        btst    #7,0x7e(%a4)
        bne.w   1f
        jsr     0x31eb6.l                       | get_object_slot_entry
at_03A7D4:
        bsr_far 0x39722, 0x3a7d4                | select_move_index
at_03A7D8:
        bcc_far 0x6600, 0x397a2, 0x3a7d8        | bne.w dispatch_move
        jsr     0xea14.l                        | update_fighter_object
at_03A7E2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03A7E8:
        end_of_frame_test_short
1:      lea     (0x3a870-0x3a7f8)(%pc),%a0
        jsr     0x37784.l                       | set_x_velocity_and_decel_by_type
at_03A800:                                      | stance_31
        lane_paired_action 0x31, 0x34
at_03A81C:
        move.l  #0x3a822,(%a4)
at_03A822:                                      | fighter_state_03a822
        request_test 03A822
        step_refresh 03A836
at_03A84C:
        btst    #7,0x7e(%a4)
        bne.w   at_03A8E0
        jsr     0xea14.l                        | update_fighter_object
at_03A85C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03A862:
        end_of_frame_test_short

        .section .at_03A8E0,"ax"
at_03A8E0:                                      | the stance's end
        clr.l   0x34(%a4)
        move.b  0xb6(%a4),%d0
        bcc_far 0x6600, 0x397a2, 0x3a8e8        | bne.w dispatch_move
        lane_paired_action 0x32, 0x35
at_03A908:                                      | enter_move_input_state
        clr.b   0xa7(%a4)
        move.l  #0x3a912,(%a4)
at_03A912:                                      | fighter_state_03a912
        btst    #7,0x7e(%a4)
        bcc_far 0x6600, 0x3a728, 0x3a918        | bne.w continue_after_move
        jsr     0x31eb6.l                       | get_object_slot_entry
at_03A922:
        bsr_far 0x39722, 0x3a922                | select_move_index
at_03A926:
        bcc_far 0x6600, 0x397a2, 0x3a926        | bne.w dispatch_move
        jsr     0xea14.l                        | update_fighter_object
at_03A930:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03A936:
        end_of_frame_test_short
at_03A944:                                      | stance_36
        facing_setup
        clear_ten_motion_longs
        move.l  #0x00000008,0xbe(%a4)
        lane_paired_action 0x36, 0x39
at_03A9A8:
        move.l  #0x3a9ae,(%a4)
at_03A9AE:                                      | stance_36_chain
        jsr     0x31eb6.l                       | get_object_slot_entry
at_03A9B4:
        bsr_far 0x39722, 0x3a9b4                | select_move_index
at_03A9B8:
        bcc_far 0x6600, 0x397a2, 0x3a9b8        | bne.w dispatch_move
        request_test 03A9BC
        btst    #7,0x7e(%a4)
        bne.w   1f
        jsr     0xea14.l                        | update_fighter_object
at_03A9E0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03A9E6:
        end_of_frame_test_short
1:      lea     (0x3aa6e-0x3a9f6)(%pc),%a0
        jsr     0x37784.l                       | set_x_velocity_and_decel_by_type
at_03A9FE:
        move.w  #0x37,%d0
        cmpi.b  #1,0x87(%a4)
at_03AA08:
        beq.s   1f
        move.w  #0x3a,%d0
1:      bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03AA1A:
        move.l  #0x3aa20,(%a4)
at_03AA20:                                      | stance_37_handler
        request_test 03AA20
        step_refresh 03AA34
        btst    #7,0x7e(%a4)
        bne.w   at_03AADE
        jsr     0xea14.l                        | update_fighter_object
at_03AA5A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03AA60:
        end_of_frame_test_short

        .section .at_03AADE,"ax"
at_03AADE:                                      | the end of $37/$3A
        clr.l   0x34(%a4)
        clr.l   0x38(%a4)
        move.b  0xb6(%a4),%d0
        bcc_far 0x6600, 0x397a2, 0x3aaea        | bne.w dispatch_move
        lane_paired_action 0x38, 0x3b
at_03AB0A:
        clr.b   0xa7(%a4)
        move.l  #0x3ab14,(%a4)
at_03AB14:                                      | stance_38_handler
        btst    #7,0x7e(%a4)
        bcc_far 0x6600, 0x3a728, 0x3ab1a        | bne.w continue_after_move
        jsr     0x31eb6.l                       | get_object_slot_entry
|@ inside 03AB20 03AB1E
|@ decode 03AB20 "ORI.B #$B6,D3"
at_03AB24:
        bsr_far 0x39722, 0x3ab24                | select_move_index
at_03AB28:
        bcc_far 0x6600, 0x397a2, 0x3ab28        | bne.w dispatch_move
        jsr     0xea14.l                        | update_fighter_object
at_03AB32:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03AB38:
        end_of_frame_test_short

|@ decode 03A828 "BEQ.W $03A434"
|@ decode 03A832 "BEQ.W $03A5B0"
|@ decode 03A844 "BSR.W $039722"
|@ decode 03A9C2 "BEQ.W $03A434"
|@ decode 03A9CC "BEQ.W $03A5B0"
|@ decode 03AA26 "BEQ.W $03A434"
|@ decode 03AA42 "BSR.W $039722"
|@ decode 03A918 "BNE.W $03A728"
|@ decode 03AB1A "BNE.W $03A728"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03A76E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A7A8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A7B4 1 ignored : the unused high byte of the bit number word
|@ chosen 03A7C6 1 ignored : the unused high byte of the bit number word
|@ chosen 03A7F0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A806 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A812 1 ignored : the unused high byte of the bit number word
|@ chosen 03A824 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A82E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A84E 1 ignored : the unused high byte of the bit number word
|@ chosen 03A86A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A8F2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A8FE 1 ignored : the unused high byte of the bit number word
|@ chosen 03A914 1 ignored : the unused high byte of the bit number word
|@ chosen 03A93E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A958 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A992 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A99E 1 ignored : the unused high byte of the bit number word
|@ chosen 03A9BE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A9C8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A9D2 1 ignored : the unused high byte of the bit number word
|@ chosen 03A9EE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03AA04 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03AA22 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03AA2C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03AA4C 1 ignored : the unused high byte of the bit number word
|@ chosen 03AA68 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03AAF4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03AB00 1 ignored : the unused high byte of the bit number word
|@ chosen 03AB16 1 ignored : the unused high byte of the bit number word
|@ chosen 03AB40 1 ignored : the unused high byte of the byte immediate word
