| Routines that routine-list records name, $043C30-$043CFB: two effect spawners (create_task
| $00126E, priority $6000, the fighter as parent), the player 2 object's handler switch request,
| save_facing, set_back_velocity (-0.75 by the facing through set_velocity_x_by_facing $00EFA6),
| reset_to_start_position (motion cleared, action $1B0, pos_x := scroll_x + 80.0 or 240.0),
| the one-shot effect spawner and an empty routine.

        .section .at_043C30,"ax"
at_043C30:                                      | spawn_scale_pulse_effect
        movea.l #0x4162c,%a6                    | scale_pulse_effect
        move.w  #0x6000,%d7
        move.l  %a4,%d6
at_043C3C:
        jsr     0x126e.l                        | create_task
at_043C42:
        rts
|@ chosen 043C30 12 : the first handler, priority and parent loads

        .section .at_043C46,"ax"
at_043C46:                                      | switch_player_2_object_handler
        movea.l 152(%a4),%a3                    | player_2_object
        move.l  #0x420f8,12(%a3)                | pending_handler
        bset    #7,12(%a3)                      | switch request
        rts
at_043C5A:                                      | spawn_falling_object
        movea.l #0x42334,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_043C6C:
        rts
at_043C6E:                                      | save_facing
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)
        rts
at_043C7C:                                      | set_back_velocity
        move.l  #0xffff4000,%d0                 | -0.75
at_043C82:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_043C88:
        rts
|@ chosen 043C46 20 : switch_player_2_object_handler written from the steps
|@ chosen 043C5A 12 : the first handler, priority and parent loads
|@ chosen 043C6E 14 : save_facing written from the steps
|@ chosen 043C7C 6 : the velocity load
|@ inside 043C86 043C82
|@ decode 043C86 "ASL.L D7,D6"
at_043C8A:                                      | reset_to_start_position
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #0x1b0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_043CC2:
        move.l  -0x75e0(%a5),%d0                | scroll_x
at_043CC6:
        tst.b   136(%a4)
        bne.w   at_043CD8
        addi.l  #0x500000,%d0                   | 80.0
        bra.w   at_043CDE
at_043CD8:
        addi.l  #0xf00000,%d0                   | 240.0
at_043CDE:
        move.l  %d0,32(%a4)                     | pos_x
        rts
|@ chosen 043C8A 56 : reset_to_start_position written from the steps
|@ chosen 043CC6 30 : the side test, the two additions and the store

        .section .at_043CE6,"ax"
at_043CE6:                                      | spawn_one_shot_effect
        movea.l #0x42738,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_043CF8:
        rts
at_043CFA:                                      | empty_routine
        rts
|@ chosen 043CE6 12 : the first handler, priority and parent loads
