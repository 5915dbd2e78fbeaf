| The handlers that the fighter hands to the block it holds at +152: the take-over at $04D2E0
| attaches the block to its owner (offset row 24), rises at 5.0 a frame to height 160 under
| action $BE and hovers while the owner plays action $AF and the 120-frame count lasts, then
| splits ($04D44A). The second take-over at $04D37A sets the block off at 4.0 by the facing and
| -4.0 upwards into the airborne handler $04D3A6, or stops it when its action is no longer $BE.
| Task block: handler +0, parent +10, height +40, vel_x +52, vel_height +60, action +96,
| side +112, +117, frame count +164, +168, the end check +175/+183, offset row +188.
| Services: reset_motion_and_attach_to_owner $04693C, set_object_action $00E9DC,
| queue_sound_command $075302, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| set_velocity_x_by_facing $00EFA6, finish_action_then_idle $045928.

        .include "block_6_steps.inc"

        .section .at_04D2E0,"ax"
at_04D2E0:                                      | the take-over
        move.w  #0x0018,188(%a4)                | offset row 24
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_04D2EC:
        move.b  112(%a3),112(%a4)               | the owner's side bit
        andi.b  #0x01,112(%a4)
        move.b  #0x84,117(%a4)
        move.l  #0x00050000,60(%a4)             | rise at 5.0
        move.w  #0x0078,164(%a4)                | 120 frames
        action_change 0x00be
at_04D31C:
        move.b  #0x01,168(%a4)
        move.w  #0x1a2e,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04D32C:
        move.l  #0x0004d332,(%a4)
at_04D332:                                      | rising
        cmpi.w  #0x00a0,40(%a4)
        ble.s   at_04D344
        clr.l   60(%a4)                         | above 160: hover
        move.l  #0x0004d344,(%a4)
at_04D344:                                      | watching the owner
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #0x00af,96(%a3)
        .word   0x6600, (0x4d44a-0x4d356)&0xffff | bne.w the split
        subq.w  #1,164(%a4)
        .word   0x6500, (0x4d44a-0x4d35e)&0xffff | bcs.w the split
        jsr     0xea14.l                        | update_fighter_object
at_04D366:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04D36C:
        end_check
at_04D37A:                                      | the second take-over
        cmpi.w  #0x00be,96(%a4)
        bne.w   at_04D3FA
        clr.b   168(%a4)
        move.l  #0x00040000,%d0                 | 4.0 by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04D394:
        move.l  #0xfffc0000,60(%a4)             | -4.0
        clr.b   117(%a4)
        move.l  #0x0004d3a6,(%a4)               | on into the airborne handler
|@ path 04D2E0 to 04D2E6 = 16 1
|@ path 04D2E6 to exit = 20 1
|@ cycles 04D2EC 20
|@ cycles 04D2F2 20
|@ cycles 04D2F8 16
|@ cycles 04D2FE 24
|@ cycles 04D306 16
|@ path 04D30C to 04D316 = 28 2
|@ path 04D316 to exit = 20 1
|@ cycles 04D31C 16
|@ path 04D322 to exit = 28 2
|@ cycles 04D32C 20
|@ cycles 04D332 16
|@ path 04D338 t to 04D348 = 22 2
|@ path 04D338 n to 04D33E = 32 2
|@ cycles 04D33E 20
|@ cycles 04D344 12
|@ path 04D348 to 04D354 = 32 2
|@ decode 04D354 "BNE.W $04D44A"
|@ cycles 04D354 10 t
|@ path 04D354 n to 04D35C = 28 2
|@ decode 04D35C "BCS.W $04D44A"
|@ cycles 04D35C 10 t
|@ path 04D35C n to exit = 32 2
|@ path 04D366 to exit = 20 1
|@ path 04D36C to 04D370 = 12 1
|@ path 04D370 t to exit = 26 2
|@ path 04D370 n to exit = 40 3
|@ cycles 04D37A 16
|@ path 04D380 t to 04D3FE = 34 2
|@ cycles 04D3FE 24
|@ cycles 04D402 12
|@ path 04D380 n to 04D388 = 28 2
|@ path 04D388 to exit = 32 2
|@ cycles 04D394 24
|@ cycles 04D39C 16
|@ cycles 04D3A0 20

        .section .at_04D3FA,"ax"
at_04D3FA:                                      | no longer in action $BE: stop
        clr.l   52(%a4)
        clr.l   60(%a4)
        jmp     0x45928.l                       | finish_action_then_idle
|@ chosen 04D382 2 : where the stop of the second take-over lies: between the air frame's RTS and the stop sequence
|@ chosen 04D3FA 14 : the same: its CLR.L, CLR.L and JMP placed right behind the air frame's RTS

|@ chosen 04D2F4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04D2FA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04D31E 1 ignored : the unused high byte of the byte immediate word
