| The last phase of the hand-over move: $04D21E (on the pass after the object at +152 was
| switched to $04D37A) creates the owner-synced effect task, then action $00B0 starts
| ($04D230, also reached at once from the move). The frame that finds bit 3 of +106 set creates
| the five offset effect tasks, asks for sound $1A2E and waits at $04D2B8 for the end of the
| animation, which ends the move through end_move_clear_all_motion.
| Task block: handler +0, +106, anim_flags +126, object_flags +127, +175, +183.
| Services: create_task $00126E, set_object_action $00E9DC, queue_sound_command $075302,
| update_fighter_object $00EA14, add_object_to_hit_list $031120,
| end_move_clear_all_motion $0456E6.

        .include "block_6_steps.inc"

        .section .at_04D21E,"ax"
at_04D21E:                                      | the owner-synced effect
        create_task_here 0x3fbb2                | owner_synced_effect_task_start
at_04D230:                                      | action $00B0
        action_change 0x00b0
at_04D240:
        move.l  #0x0004d246,(%a4)
at_04D246:                                      | each frame of $00B0
        btst    #3,106(%a4)
        beq.s   at_04D2B8
        create_task_here 0x3facc                | the five offset effects
at_04D260:
        create_task_here 0x3faea
at_04D272:
        create_task_here 0x3fb08
at_04D284:
        create_task_here 0x3fb26
at_04D296:
        create_task_here 0x3fb44
at_04D2A8:
        move.w  #0x1a2e,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04D2B2:
        move.l  #0x0004d2b8,(%a4)
at_04D2B8:                                      | waiting for the end of the animation
        btst    #7,126(%a4)
        beq.s   at_04D2C6
        jmp     0x456e6.l                       | end_move_clear_all_motion
at_04D2C6:
        jsr     0xea14.l                        | update_fighter_object
at_04D2CC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04D2D2:
        end_check

|@ words 04D21E 4DF9 0003 FBB2 3E3C 6000 2C0C 4EB9 0000 126E
|@ path 04D21E to exit = 44 4
|@ path 04D230 to exit = 48 3
|@ path 04D240 t t to exit = 92 6                 | MOVE.L, BTST and BEQ.S taken [2/26], BTST [1/16], BEQ.S taken and JSR [2/30]
|@ path 04D246 n to exit = 68 6
|@ path 04D246 t t to exit = 72 5               | [2/26], [1/16], [2/30]
|@ path 04D246 t n to 0456E6 = 62 5             | [2/26], [1/16], [2/20]
|@ path 04D260 to exit = 44 4
|@ path 04D272 to exit = 44 4
|@ path 04D284 to exit = 44 4
|@ path 04D296 to exit = 44 4
|@ path 04D2A8 to exit = 28 2
|@ path 04D2B2 t to exit = 66 4
|@ path 04D2B8 n to 0456E6 = 36 3
|@ path 04D2B8 t to exit = 46 3
|@ path 04D2CC to exit = 20 1
|@ path 04D2D2 t to exit = 38 3
|@ path 04D2D2 n to exit = 52 4
|@ chosen 04D24E 2 : LEA against MOVEA.L # for A6 (equal length, time and flags)
|@ chosen 04D260 2 : the same
|@ chosen 04D272 2 : the same
|@ chosen 04D284 2 : the same
|@ chosen 04D296 2 : the same

|@ chosen 04D248 1 ignored : the unused high byte of the bit number word
|@ chosen 04D2BA 1 ignored : the unused high byte of the bit number word
