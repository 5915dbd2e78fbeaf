| The second hold move: action $C2 until its animation ends, then the object at +152 switched to
| its slide ($04F652); the hold starts an effect task (hold_effect_task_start, $04060A), sound
| $1CCB and action $C3 with a countdown of 240 frames, and ends when the count borrows or,
| after the decrement, when byte +160 is 0; then $C4 finishes ($0458FE).
| Task block: handler +0, anim_flags +126, object_flags +127, the object at +152 (its pending
| handler +12), byte +160, countdown +164, bytes +168, +169, +175, +183, hit_code +180.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, create_task $00126E,
| queue_sound_command $075302, finish_animation_then_reset $0458FE.

        .include "block_6_steps.inc"

        .section .at_04F54C,"ax"
at_04F54C:                                      | the move's start
        jsr     0x45628.l                       | reset_fighter_action
at_04F552:
        move.l  #0x00020000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04F55E:
        move.b  #0x56,180(%a4)                  | hit_code
        clr.b   169(%a4)
        clr.b   168(%a4)
at_04F56C:
        action_change 0xc2
at_04F57C:
        move.l  #0x0004f582,(%a4)
at_04F582:                                      | the reach, each frame
        btst    #7,126(%a4)
at_04F588:
        beq.w   at_04F5A4
        movea.l 152(%a4),%a3                    | the attached object slides off
        hand_over 0x0004f652
        move.l  #0x0004f5be,(%a4)
at_04F5A4:
        jsr     0xea14.l                        | update_fighter_object
at_04F5AA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F5B0:
        end_check
at_04F5BE:                                      | the hold's start, one frame
        create_task_here 0x4060a                | hold_effect_task_start
at_04F5D0:
        move.w  #0x1ccb,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04F5DA:
        move.w  #0xf0,164(%a4)                  | 240 frames
        action_change 0xc3
at_04F5F0:
        move.l  #0x0004f610,(%a4)
at_04F5F6:
        jsr     0xea14.l                        | update_fighter_object
|@ inside 04F5FA 04F5F6
|@ decode 04F5FA "ROXR.B #5,D4"
at_04F5FC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F602:
        end_check
at_04F610:                                      | the hold, each frame
        subq.w  #1,164(%a4)
at_04F614:
        bcs.w   at_04F63A                       | the count was 0
        tst.b   160(%a4)                        | the attached object has let go
at_04F61C:
        beq.w   at_04F63A
        jsr     0xea14.l                        | update_fighter_object
at_04F626:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F62C:
        end_check
at_04F63A:                                      | the hold ends
        action_change 0xc4
at_04F64A:
        jmp     0x458fe.l                       | finish_animation_then_reset

|@ words 04F588 6700 001A 266C 0098 277C 0004 F652 000C 08EB 0007 000C
|@ words 04F5BE 4DF9 0004 060A 3E3C 6000 2C0C 4EB9 0000 126E
|@ cycles 04F588 10 t
|@ cycles 04F588 12 n
|@ cycles 04F614 10 t
|@ cycles 04F614 12 n
|@ cycles 04F61C 10 t
|@ cycles 04F61C 12 n
|@ path 04F54C to exit = 20 1
|@ path 04F552 to exit = 32 2
|@ path 04F55E to exit = 96 6
|@ path 04F57C t to exit = 66 4                 | the handler store, then the reach's plain frame
|@ path 04F582 t to exit = 46 3
|@ path 04F582 n to exit = 128 7                | [1/16] [2/28] [1/24] [1/20] [1/20] [1/20]
|@ path 04F5AA to exit = 20 1
|@ path 04F5B0 t to exit = 38 3
|@ path 04F5B0 n to exit = 52 4
|@ path 04F5BE to exit = 44 4
|@ path 04F5D0 to exit = 28 2
|@ path 04F5DA to exit = 64 4
|@ path 04F5F0 to exit = 40 2
|@ path 04F5FA to exit = 36 2                   | ROXR.B [1/16], then the JSR
|@ path 04F5FC to exit = 20 1
|@ path 04F602 t to exit = 38 3
|@ path 04F602 n to exit = 52 4
|@ path 04F610 t to exit = 74 5                 | the borrow: [1/16] [1/10] [2/28] [1/20]
|@ path 04F610 n t to exit = 98 7               | byte +160 is 0: [1/16] [2/24] [1/10] [2/28] [1/20]
|@ path 04F610 n n to exit = 72 5               | [1/16] [2/24] [2/32]
|@ path 04F626 to exit = 20 1
|@ path 04F62C t to exit = 38 3
|@ path 04F62C n to exit = 52 4
|@ path 04F64A to 0458FE = 12 1
|@ chosen 04F5BE 2 : A6 := hold_effect_task_start as LEA abs.L or MOVEA.L #imm, 6 bytes and 12 cycles each: the opcode word

|@ chosen 04F560 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04F584 1 ignored : the unused high byte of the bit number word
