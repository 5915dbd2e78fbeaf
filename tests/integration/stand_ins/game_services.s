| Stand-ins for game services of subsystems not translated yet, each with the effect the
| callers on this run's path rely on.

        .section .at_00248C,"ax"                | clear_display_lists: $105762-$107365
        moveq   #0,%d0                          | 7,172 bytes: 128 times 56, then 4
        move.l  %d0,%d1
        move.l  %d0,%d2
        move.l  %d0,%d3
        move.l  %d0,%d4
        move.l  %d0,%d5
        move.l  %d0,%d6
        movea.l %d0,%a1
        movea.l %d0,%a2
        movea.l %d0,%a3
        movea.l %d0,%a5
        movea.l %d0,%a6
        lea     (0x107366).l,%a0
        move.w  #127,%d7
1:      movem.l %d0-%d6/%a1-%a3/%a5-%a6,-(%a0)
        dbf     %d7,1b
        move.l  %d0,-(%a0)
        lea     (0x108000).l,%a5
        rts

        .section .at_00361C,"ax"                | update_sprite_control_frame
        rts

        .section .at_002850,"ax"                | build_sprite_blocks
        rts

        .section .at_002C00,"ax"                | build_sprite_blocks_second_half
        rts

        .section .at_073224,"ax"                | copy_palette_slots_to_palette
        rts

| Services whose effect no caller on this run's path relies on: a return.
        .section .at_001A00,"ax"                | queue_fill_blank
        rts
        .section .at_001C94,"ax"                | run_text_layer_state
        rts
        .section .at_01CE04,"ax"                | start_mode1_scene
        rts
        .section .at_05B4EC,"ax"                | pick_setting_from_table_a
        rts
        .section .at_05B57C,"ax"                | pick_setting_from_table_b
        rts
        .section .at_05B6C0,"ax"                | adjust_picked_settings
        rts
        .section .at_00B3B8,"ax"                | draw_title_text
        rts
        .section .at_00F59C,"ax"                | select_stage_palette
        rts
        .section .at_011B4A,"ax"                | run_stage_spawner
        rts


| Handlers of the standing tasks: a task that does nothing each pass.
        .section .at_031548,"ax"                | spawn_startup_fighter_tasks
        rts
        .section .at_0316C6,"ax"                | standing task of block $100800
        rts
        .section .at_02CC7E,"ax"                | scene_controller_task_02CC7E
        rts
        .section .at_00FF38,"ax"                | raster_timer_task_handler
        rts
        .section .at_00FF1C,"ax"                | raster_task_idle_handler
        rts
        .section .at_02FF2A,"ax"                | time_tool_task
        rts
        .section .at_06AF68,"ax"                | standing task of block $101100
        rts
        .section .at_06C070,"ax"                | standing task of block $101200
        rts
