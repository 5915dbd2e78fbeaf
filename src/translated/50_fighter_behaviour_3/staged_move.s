| The move in three stages: the two starts (action $1C or $1F, attack long $800000 or $400000),
| stage 1 (requests; a follow-up index picked once into +182 until the animation ends, then the
| follow-up dispatch or stage 2), stage 2 (action $1D or $20 for 16 passes, requests for type 9
| with request 7, follow-up selection each pass) and stage 3 (action $1E or $21 to the animation
| end, then the move state cleared and stop_fighter_motion).
| Task block: handler +0, type +16, vel_x +52, facing +88 +89, anim flags +126, object_flags +127,
| facing_to_related +132, facing_hold +133, request +161, +167, closing bytes +175 +183,
| follow-up index +182, attack_bits +190, +202 (+203), +214.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"

| One start (114 bytes from `at`): the start fields, the action, the handler and one pass of the
| request check and the update.
        .macro  staged_move_start attack, action
        clr.b   0xd6(%a4)
        move.b  0x58(%a4),0x59(%a4)             | facing_saved := facing_flags
        move.b  #0x80,0x85(%a4)                 | facing_hold
        clr.l   0x34(%a4)                       | vel_x
        move.l  #0x00008000,0xbe(%a4)           | attack_bits
        move.l  #\attack,0xca(%a4)
        move.w  #\action,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
        clr.b   0xa7(%a4)
        clr.b   0xb6(%a4)                       | follow-up index
        move.l  #0x395ca,(%a4)                  | staged_move_stage1_handler
        jsr     0x448a8.l                       | get_action_request
        beq.s   1f
        jsr     0x311dc.l                       | lookup_move_for_request
        bne.s   1f
        jmp     0x448c2.l                       | run_request_routine
1:      update_and_list
        end_of_frame_test_short
        .endm

        .section .at_0394E6,"ax"
at_0394E6:                                      | start_staged_move_0394e6
        staged_move_start 0x00800000, 0x1c
at_039558:                                      | start_staged_move_039558
        staged_move_start 0x00400000, 0x1f
|@ decode 039514 "JSR $E9DC.L"
|@ decode 039528 "JSR $448A8.L"
|@ decode 039530 "JSR $311DC.L"
|@ decode 03953E "JSR $EA14.L"
|@ decode 039544 "JSR $31120.L"
|@ decode 039586 "JSR $E9DC.L"
|@ decode 03959A "JSR $448A8.L"
|@ decode 0395A2 "JSR $311DC.L"
|@ decode 0395B0 "JSR $EA14.L"
|@ decode 0395B6 "JSR $31120.L"

at_0395CA:                                      | staged_move_stage1_handler
        jsr     0x448a8.l                       | get_action_request
at_0395D0:
        beq.s   1f
        jsr     0x311dc.l                       | lookup_move_for_request
at_0395D8:
        bne.s   1f
        jmp     0x448c2.l                       | run_request_routine
1:      btst    #7,0x7e(%a4)
        bne.w   at_03961A
        tst.b   0xb6(%a4)
        bne.w   at_039600
        jsr     0x31eb6.l                       | get_object_slot_entry
at_0395F8:
        bsr_far 0x39722, 0x395f8                | select_move_index
at_0395FC:
        move.b  %d0,0xb6(%a4)
at_039600:
        jsr     0xea14.l                        | update_fighter_object
at_039606:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03960C:
        end_of_frame_test_short
at_03961A:
        move.l  #0x00004000,0xbe(%a4)           | attack_bits
        clr.l   %d0
        move.b  0xb6(%a4),%d0
        bcc_far 0x6600, 0x397a2, 0x39628        | bne.w dispatch_move
        move.w  #0x1d,%d0
        btst    #7,0xcb(%a4)
        bne.w   1f
        move.w  #0x20,%d0
1:      bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03964A:
        move.b  #16,0xa7(%a4)
        move.l  #0x39656,(%a4)
at_039656:                                      | staged_move_stage2_handler
        subq.b  #1,0xa7(%a4)
        ble.w   at_0396B0
        cmpi.w  #9,0x10(%a4)                    | type 9
        bne.w   at_039688
        cmpi.b  #7,0xa1(%a4)                    | request 7
        bne.w   at_039688
        jsr     0x448a8.l                       | get_action_request
at_039678:
        beq.s   at_039688
        jsr     0x311dc.l                       | lookup_move_for_request
at_039680:
        bne.s   at_039688
        jmp     0x448c2.l                       | run_request_routine
at_039688:
        jsr     0x31eb6.l                       | get_object_slot_entry
at_03968E:
        bsr_far 0x39722, 0x3968e                | select_move_index
at_039692:
        bcc_far 0x6600, 0x397a2, 0x39692        | bne.w dispatch_move
        jsr     0xea14.l                        | update_fighter_object
at_03969C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0396A2:
        end_of_frame_test_short
at_0396B0:                                      | stage 3
        move.w  #0x1e,%d0
        btst    #7,0xcb(%a4)
        bne.w   1f
        move.w  #0x21,%d0
1:      bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0396CE:
        move.l  #0x00002000,0xbe(%a4)           | attack_bits
        move.l  #0x396f6,(%a4)
        jsr     0xea14.l                        | update_fighter_object
at_0396E2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0396E8:
        end_of_frame_test_short
at_0396F6:                                      | staged_move_stage3_handler
        btst    #7,0x7e(%a4)
        beq.w   at_039708
        bsr_far 0x3bd66, 0x39700                | reset_move_state_short
at_039704:
        bra_far 0x32046, 0x39704                | stop_fighter_motion
at_039708:                                      | update_and_list_tail_039708
        jsr     0xea14.l                        | update_fighter_object
at_03970E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_039714:
        end_of_frame_test_short
|@ decode 0395F8 "BSR.W $039722"
|@ decode 039628 "BNE.W $0397A2"
|@ decode 03968E "BSR.W $039722"
|@ decode 039692 "BNE.W $0397A2"
|@ decode 039700 "BSR.W $03BD66"
|@ decode 039704 "BRA.W $032046"
|@ decode 039720 "RTS"
|@ chosen 0395D8 26 : the BNE over the JMP and the two branches of the animation and follow-up tests: one of them short, the other two word branches
|@ chosen 0395F8 2 : the four-byte call's opcode: BSR.W or JSR (d16,PC)
|@ chosen 03960C 46 : the frame test and the follow-up end up to the stage-2 action: TST.B with BNE.S and a BNE.W on bit 7 of +203, or a sixteen-byte frame test with a BNE.S
|@ chosen 03968E 2 : the four-byte call's opcode: BSR.W or JSR (d16,PC)
|@ chosen 0396A2 28 : the frame test and the stage-3 action up to its second MOVE.W, as at $03960C
|@ chosen 0396FC 8 : the BEQ and the call of reset_move_state_short: BEQ.W with a four-byte call, or BEQ.S with JSR abs.l
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03964C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03966A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0396F8 1 ignored : the unused high byte of the bit number word
