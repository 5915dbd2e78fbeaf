| The fighter's handler in the air ($04D3A6): bit 4 of +126 splits it into an afterimage and
| three falling pieces (then $04D4B8 holds action $F6), bit 5 or 3 stops it (action $3C), a
| height word at or below 0 lands it with three landing effects and a bound effect and lets it
| bounce once (action $147 under gravity, then $149 lying for 25 frames and action $30);
| otherwise the flight goes on with sound $1A26 on bit 0 of +110 and the end check.
| Task creation: A6 := handler, D7.w := $6000, D6 := A4, create_task (18 bytes).
| Task block: handler +0, parent +10, height +40, the motion longs, +110, +112, +117, +126,
| +127, +164, the end check +175/+183.
| Services: create_task $00126E, set_object_action $00E9DC, queue_sound_command $075302,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, spawn_bound_effect $068EFE,
| set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE, finish_action_then_idle $045928.

        .include "block_6_steps.inc"

        .section .at_04D3A6,"ax"
at_04D3A6:                                      | in the air, each frame
        btst    #4,126(%a4)
        bne.w   at_04D44A                       | the split
        btst    #5,126(%a4)
        bne.w   at_04D426                       | the stop
        btst    #3,126(%a4)
at_04D3C0:
        bne.w   at_04D426
        tst.w   40(%a4)
        ble.w   at_04D830                       | the landing
        bclr    #0,110(%a4)
        beq.w   at_04D3E0
        move.w  #0x1a26,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04D3E0:
        jsr     0xea14.l                        | update_fighter_object
at_04D3E6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04D3EC:
        end_check
|@ cycles 04D3A6 16
|@ cycles 04D3AC 10 t
|@ cycles 04D3AC 12 n
|@ cycles 04D3B0 16
|@ cycles 04D3B6 10 t
|@ cycles 04D3B6 12 n
|@ cycles 04D3BA 16
|@ cycles 04D3C0 10 t
|@ cycles 04D3C0 12 n
|@ cycles 04D3C4 12
|@ cycles 04D3C8 10 t
|@ cycles 04D3C8 12 n
|@ cycles 04D3CC 20
|@ cycles 04D3D2 10 t
|@ cycles 04D3D2 12 n
|@ cycles 04D3D6 8
|@ path 04D3DA to exit = 20 1
|@ path 04D3E0 to exit = 20 1
|@ path 04D3E6 to exit = 20 1
|@ path 04D3EC t to exit = 38 3
|@ path 04D3EC n to exit = 52 4

        .section .at_04D426,"ax"
at_04D426:                                      | the stop
        clr.l   52(%a4)
        clr.l   60(%a4)
        move.b  #0x84,117(%a4)
        action_change 0x003c
at_04D444:
        jmp     0x45928.l                       | finish_action_then_idle
at_04D44A:                                      | the split: afterimage and three pieces
        lea     (0x4d7ba-0x4d44c,%pc),%a6
        clr.w   %d7
        ori.w   #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04D45C:
        lea     (0x4d602-0x4d45e,%pc),%a6
        clr.w   %d7
        ori.w   #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04D46E:
        lea     (0x4d61a-0x4d470,%pc),%a6
        clr.w   %d7
        ori.w   #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04D480:
        lea     (0x4d630-0x4d482,%pc),%a6
        clr.w   %d7
        ori.w   #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04D492:
        clr.b   117(%a4)
        clr.l   52(%a4)
        clr.l   60(%a4)
        clr.b   112(%a4)
        action_change 0x00f6
at_04D4B2:
        move.l  #0x0004d4b8,(%a4)               | on into the hold of the split
|@ cycles 04D426 24
|@ cycles 04D42A 24
|@ cycles 04D42E 16
|@ path 04D434 to 04D43E = 28 2
|@ path 04D43E to exit = 20 1
|@ cycles 04D444 12
|@ decode 04D44A "LEA $36E(PC),A6"
|@ path 04D44A to exit = 44 5
|@ path 04D45C to exit = 44 5
|@ path 04D46E to exit = 44 5
|@ path 04D480 to exit = 44 5
|@ chosen 04D44A 12 : A6, D7.w and D6 in four instructions of 24 cycles and 12 bytes: LEA (d16,PC), CLR.W with ORI.W for the priority and MOVE.L A4,D6 last; MOVE.W #$6000,D7 with a NOP, the order and ORI against ADDI or EORI open
|@ chosen 04D45C 12 : the same four instructions
|@ chosen 04D46E 12 : the same four instructions
|@ chosen 04D480 12 : the same four instructions
|@ cycles 04D492 16
|@ cycles 04D496 24
|@ cycles 04D49A 24
|@ cycles 04D49E 16
|@ path 04D4A2 to 04D4AC = 28 2
|@ path 04D4AC to exit = 20 1
|@ cycles 04D4B2 20

        .section .at_04D830,"ax"
at_04D830:                                      | the landing: three effects and the bound
        lea     (0x4d966-0x4d832,%pc),%a6
        clr.w   %d7
        ori.w   #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04D842:
        lea     (0x4d9c0-0x4d844,%pc),%a6
        clr.w   %d7
        ori.w   #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04D854:
        lea     (0x4da14-0x4d856,%pc),%a6
        clr.w   %d7
        ori.w   #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04D866:
        jsr     0x68efe.l                       | spawn_bound_effect
at_04D86C:
        clear_ten_motion_longs
        move.l  #0x00002800,72(%a4)             | gravity
        move.l  #0x0001e000,68(%a4)             | the bounce
        move.l  #0x00008000,%d0                 | 0.5 by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04D8B0:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the parent
        move.b  112(%a3),112(%a4)
        andi.b  #0x01,112(%a4)
        action_change 0x0147
at_04D8D6:
        move.l  #0x0004d8dc,(%a4)
at_04D8DC:                                      | the bounce, each frame
        jsr     0xefce.l                        | gravity_step
at_04D8E2:
        tst.l   %d0
        ble.s   at_04D8F4
        jsr     0xea14.l                        | update_fighter_object
at_04D8EC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04D8F2:
        rts
at_04D8F4:                                      | down again: lie
        clear_ten_motion_longs
        move.w  #0x0018,164(%a4)
        action_change 0x0149
at_04D932:
        move.l  #0x0004d938,(%a4)
at_04D938:                                      | lying, each frame
        subq.w  #1,164(%a4)
        bcs.s   at_04D94C
        jsr     0xea14.l                        | update_fighter_object
at_04D944:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04D94A:
        rts
at_04D94C:
        clr.b   112(%a4)
        action_change 0x0030
at_04D960:
        jmp     0x45928.l                       | finish_action_then_idle
|@ path 04D830 to exit = 44 5
|@ path 04D842 to exit = 44 5
|@ path 04D854 to exit = 44 5
|@ chosen 04D830 12 : the four instructions of the split's task creations
|@ chosen 04D842 12 : the same four instructions
|@ chosen 04D854 12 : the same four instructions
|@ path 04D866 to exit = 20 1
|@ path 04D86C to 04D894 = 240 10
|@ cycles 04D894 24
|@ cycles 04D89C 24
|@ path 04D8A4 to exit = 32 2
|@ cycles 04D8B0 12
|@ path 04D8B4 to 04D8C0 = 36 2
|@ cycles 04D8C0 20
|@ path 04D8C6 to 04D8D0 = 28 2
|@ path 04D8D0 to exit = 20 1
|@ cycles 04D8D6 20
|@ path 04D8DC to exit = 20 1
|@ cycles 04D8E2 4
|@ cycles 04D8E4 10 t
|@ cycles 04D8E4 8 n
|@ path 04D8E6 to exit = 20 1
|@ path 04D8EC to exit = 20 1
|@ path 04D8F2 to exit = 16 1
|@ path 04D8F4 to 04D91C = 240 10
|@ cycles 04D91C 16
|@ path 04D922 to 04D92C = 28 2
|@ path 04D92C to exit = 20 1
|@ cycles 04D932 20
|@ cycles 04D938 16
|@ cycles 04D93C 8 n
|@ cycles 04D93C 10 t
|@ path 04D93E to exit = 20 1
|@ path 04D944 to exit = 20 1
|@ path 04D94A to exit = 16 1
|@ cycles 04D94C 16
|@ path 04D950 to 04D95A = 28 2
|@ path 04D95A to exit = 20 1
|@ cycles 04D960 12

|@ chosen 04D3A8 1 ignored : the unused high byte of the bit number word
|@ chosen 04D3B2 1 ignored : the unused high byte of the bit number word
|@ chosen 04D3BC 1 ignored : the unused high byte of the bit number word
|@ chosen 04D3CE 1 ignored : the unused high byte of the bit number word
|@ chosen 04D430 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04D8C2 1 ignored : the unused high byte of the byte immediate word
