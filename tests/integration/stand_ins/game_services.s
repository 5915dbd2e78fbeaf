| Stand-ins for game services of subsystems not translated yet, each with the effect the
| callers on this run's path rely on.

| Services whose effect no caller on this run's path relies on: a return.
        .section .at_01CE04,"ax"                | start_mode1_scene
        rts
        .section .at_05B4EC,"ax"                | pick_setting_from_table_a
        rts
        .section .at_05B57C,"ax"                | pick_setting_from_table_b
        rts
        .section .at_05B6C0,"ax"                | adjust_picked_settings
        rts
| stage_spawner_table (ROM data): every stage names the spawner program at $012108, which
| creates nothing; the words at $011B70-$011B75 are placed by the reconstruction.
        .section .at_011B5E,"ax"                | stage_spawner_table, stages 0-3 and entry 4's high word
        .long   0x012108, 0x012108, 0x012108, 0x012108
        .word   0x0001
        .section .at_011B76,"ax"                | stage_spawner_table, stages 6-15
        .long   0x012108, 0x012108, 0x012108, 0x012108, 0x012108
        .long   0x012108, 0x012108, 0x012108, 0x012108, 0x012108


| Handlers of the standing tasks: a task that does nothing each pass.
        .section .at_031548,"ax"                | spawn_startup_fighter_tasks
        rts
        .section .at_0316C6,"ax"                | standing task of block $100800
        rts
        .section .at_02CC7E,"ax"                | scene_controller_task_02CC7E
        rts
        .section .at_02FF2A,"ax"                | time_tool_task
        rts
        .section .at_06AF68,"ax"                | standing task of block $101100
        rts
        .section .at_06C070,"ax"                | standing task of block $101200
        rts
