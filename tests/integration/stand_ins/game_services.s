| Stand-ins for game services of subsystems not translated yet, each with the effect the
| callers on this run's path rely on.

| Services whose effect no caller on this run's path relies on: a return.
        .section .at_05B4EC,"ax"                | pick_setting_from_table_a
        rts
        .section .at_05B57C,"ax"                | pick_setting_from_table_b
        rts
        .section .at_05B6C0,"ax"                | adjust_picked_settings
        rts
        .section .at_05B6B2,"ax"                | clear_picked_settings (request 0's set-up)
        rts
        .section .at_02C24E,"ax"                | init_ranking_tables (request 0's set-up)
        rts
| palette_raster_index_table ($010210, ROM data) for palette sets 0 and 1, and entry 0 of
| palette_raster_routines ($010248): the raster task's palette-set handler, which runs once the
| mode-1 sequence sets bit 7 of display_slot_mask, parks the raster task.
        .section .at_010210,"ax"                | palette sets 0 and 1: routine 0
        .byte   0, 0
        .section .at_010248,"ax"                | routine 0: park_raster_task
        .long   0x10260
| The raster table of the palette sets ($02F1CE, ROM data), the long of palette set 1, which the
| mode-1 sequence loads: no raster list, so no display slot is set up from unknown bytes.
        .section .at_02F1D2,"ax"                | palette set 1: no raster list
        .long   0
| stage_spawner_table (ROM data): every stage names the spawner program at $012108, which
| creates nothing; the words at $011B70-$011B75 are placed by the reconstruction.
        .section .at_011B5E,"ax"                | stage_spawner_table, stages 0-3 and entry 4's high word
        .long   0x012108, 0x012108, 0x012108, 0x012108
        .word   0x0001
        .section .at_011B76,"ax"                | stage_spawner_table, stages 6-15
        .long   0x012108, 0x012108, 0x012108, 0x012108, 0x012108
        .long   0x012108, 0x012108, 0x012108, 0x012108, 0x012108


| Handlers of the standing tasks: a task that does nothing each pass.
        .section .at_02CC7E,"ax"                | scene_controller_task_02CC7E
        rts
        .section .at_02FF2A,"ax"                | time_tool_task
        rts
        .section .at_06AF68,"ax"                | standing task of block $101100
        rts
        .section .at_06C070,"ax"                | standing task of block $101200
        rts

| actor_call_with_both_players (subsystem 71), which the fighter display task calls every pass:
| a return.
        .section .at_06020C,"ax"
        rts
