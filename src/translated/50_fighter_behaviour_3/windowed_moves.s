| Moves $8A, $8B and $8C with a request window: the starts set the move and attack fields and
| the action; the shared code queues the move sound and a random voice and sets the move class;
| class 2 opens a window of 8 counts while bit 4 or 5 of the animation flags is set, then the
| plain handler waits for the animation end, clears the move state and ends the move.
| Task block: handler +0, motion longs +40 +52 +56 +60 +68 +72 +76 +80 +216 +220, facing +88 +89,
| anim flags +126, object_flags +127, facing_hold +133, +163, move_timer +166, hit bytes +168 +169,
| move_class +173, closing bytes +175 +183, hit code +180, attack_bits +190, attack extent +194,
| attack data +198, +214.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"

        .section .at_0397FE,"ax"
at_0397FE:                                      | start_windowed_move_0397fe
        move.w  #0x8a,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03980E:
        move.b  #37,0xb4(%a4)                   | hit code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        clr.l   0xc2(%a4)
at_039820:                                      | windowed_move_setup_039820
        move.l  #0x80000000,0xc6(%a4)           | attack data
        bra.w   at_039856
|@ chosen 039828 4 : the branch to the shared call: BRA.W, or BRA.S before two unplaced bytes
at_03982C:                                      | move_8b_start
        move.b  #38,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #0x8b,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03984A:
        clr.l   0xc2(%a4)
        move.l  #0x40000000,0xc6(%a4)
at_039856:
        jsr     0x710fa.l                       | queue_move_sound
at_03985C:
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_039862:
        move.l  #0x39868,(%a4)
at_039868:                                      | windowed_move_class_handler
        jsr     0x36736.l                       | set_move_class_from_table
at_03986E:
        cmpi.b  #2,0xad(%a4)
        bne.w   at_0398B6
        move.b  #8,0xa6(%a4)
        move.l  #0x39884,(%a4)
at_039884:                                      | windowed_move_window_handler
        btst    #5,0x7e(%a4)
        bne.w   1f
        btst    #4,0x7e(%a4)
        beq.w   at_0398BC
1:      jsr     0x448a8.l                       | get_action_request
at_03989E:
        beq.s   1f
        jsr     0x311dc.l                       | lookup_move_for_request
at_0398A6:
        bne.s   1f
        jmp     0x448c2.l                       | run_request_routine
1:      subq.b  #1,0xa6(%a4)
        bcc.w   at_0398BC
at_0398B6:
        move.l  #0x398bc,(%a4)
at_0398BC:                                      | windowed_move_plain_handler: the end test
        btst    #7,0x7e(%a4)
        beq.s   1f
        jsr     0x3116a.l                       | clear_attack_state
at_0398CA:
        bsr_far 0x3bd66, 0x398ca                | reset_move_state_short
at_0398CE:
        jmp     0x366b0.l                       | end_fighter_move
1:      jsr     0xea14.l                        | update_fighter_object
at_0398DA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0398E0:
        end_of_frame_test_short
|@ words 03982C 197C 0026 00B4 422C 00A9 422C 00A8 303C 008B 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03984A 42AC 00C2 297C 4000 0000 00C6 4EB9 0007 10FA
|@ decode 0398CA "BSR.W $03BD66"
|@ chosen 0398A6 16 : the request check's BNE over the JMP, the countdown and its BCC, as at $038F8A
|@ chosen 0398C2 8 : the BEQ over the call of clear_attack_state: BEQ.S with JSR abs.l, or BEQ.W with a four-byte call
|@ chosen 0398CA 2 : the four-byte call's opcode: BSR.W or JSR (d16,PC)

at_0398EE:                                      | start_windowed_move_0398ee
        clr.b   0xd6(%a4)
        clr.b   0xa3(%a4)
        clr.l   0x4c(%a4)                       | aux_vel_x
        clr.l   0x50(%a4)                       | aux_accel_x
        clr.l   0xd8(%a4)                       | extra_vel_x
        clr.l   0xdc(%a4)                       | extra_accel_x
at_039906:                                      | move_8c_start
        clr.l   0x34(%a4)                       | vel_x
        clr.l   0x38(%a4)                       | vel_y
        clr.l   0x3c(%a4)                       | vel_height
        clr.l   0x28(%a4)                       | height
        clr.l   0x44(%a4)                       | vspeed
        clr.l   0x48(%a4)                       | gravity
        move.b  0x58(%a4),0x59(%a4)             | facing_saved := facing_flags
        move.b  #0x80,0x85(%a4)                 | facing_hold
        move.l  #0x00004000,0xbe(%a4)           | attack_bits
        move.b  #35,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        clr.l   0xc2(%a4)
        move.l  #0x00002000,0xc6(%a4)
        move.w  #0x8c,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03995C:
        jsr     0x710fa.l                       | queue_move_sound
at_039962:
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_039968:
        move.l  #0x3996e,(%a4)
at_03996E:                                      | windowed_move_b_class_handler
        jsr     0x36736.l                       | set_move_class_from_table
at_039974:
        cmpi.b  #2,0xad(%a4)
        bne.w   at_0399BC
        move.b  #8,0xa6(%a4)                    | move_timer
        move.l  #0x3998a,(%a4)
at_03998A:                                      | windowed_move_b_window_handler
        btst    #5,0x7e(%a4)
        bne.w   1f
        btst    #4,0x7e(%a4)
        beq.w   at_0399C2
1:      jsr     0x448a8.l                       | get_action_request
at_0399A4:
        beq.s   1f
        jsr     0x311dc.l                       | lookup_move_for_request
at_0399AC:
        bne.s   1f
        jmp     0x448c2.l                       | run_request_routine
1:      subq.b  #1,0xa6(%a4)
        bcc.w   at_0399C2
at_0399BC:
        move.l  #0x399c2,(%a4)
at_0399C2:                                      | move_8c_wait_handler
        btst    #7,0x7e(%a4)
        beq.s   1f
        bsr_far 0x3bd66, 0x399ca                | reset_move_state_short
at_0399CE:
        jmp     0x366b0.l                       | end_fighter_move
1:      jsr     0xea14.l                        | update_fighter_object
at_0399DA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0399E0:
        end_of_frame_test_short
|@ words 039906 42AC 0034 42AC 0038 42AC 003C 42AC 0028 42AC 0044 42AC 0048
|@ cycles 039906 24
|@ cycles 03990A 24
|@ cycles 03990E 24
|@ cycles 039912 24
|@ cycles 039916 24
|@ cycles 03991A 24
|@ cycles 0399CE 12
|@ decode 0399CA "BSR.W $03BD66"
|@ decode 0399BC "MOVE.L #$399C2,(A4)"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 039804 1 ignored : the unused high byte of the bit number word
|@ chosen 039810 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03982E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039840 1 ignored : the unused high byte of the bit number word
|@ chosen 039870 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03987A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039886 1 ignored : the unused high byte of the bit number word
|@ chosen 039890 1 ignored : the unused high byte of the bit number word
|@ chosen 0398BE 1 ignored : the unused high byte of the bit number word
|@ chosen 0398E8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039926 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039934 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039952 1 ignored : the unused high byte of the bit number word
|@ chosen 039976 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039980 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03998C 1 ignored : the unused high byte of the bit number word
|@ chosen 039996 1 ignored : the unused high byte of the bit number word
|@ chosen 0399C4 1 ignored : the unused high byte of the bit number word
