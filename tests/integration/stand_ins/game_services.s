| Stand-ins for ROM data that this run's path reads and the reconstruction does not hold (every
| subsystem's code is translated: these are its tables), each with the effect the callers on the
| path rely on.

| The per-type thresholds that actor_init_bytes_143_146 loads into +145 (banked ROM data, read
| by the fighter set-up of the attract sequence's random match): 0 for every type.
        .section .at_2C5C40,"ax"
        .word   0, 0, 0, 0, 0, 0, 0, 0
| palette_raster_index_table ($010210, ROM data) for all 56 palette sets, and entries 0 and 1 of
| palette_raster_routines ($010248): the routine that the raster task's palette-set handler
| calls once a scene sets bit 7 of display_slot_mask. Palette set 3, stage 3 of the mode-1
| sequence, glides the scroll block (start_glide), whose scroll the stage waits for; every other
| set parks the raster task.
        .section .at_010210,"ax"                | palette sets 0-55: routine 0, set 3 routine 1
        .byte   0, 0, 0, 1
        .fill   52, 1, 0
        .section .at_010248,"ax"
        .long   0x10260                         | routine 0: park_raster_task
        .long   0x11A72                         | routine 1: start_glide
| random_stage_table ($00AF4A, ROM data): the stage numbers that the random match of the attract
| sequence picks from.
        .section .at_00AF4A,"a"
        .word   0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15
| The stage palette table of select_stage_palette ($00F61E, ROM data): rows 0-16 (the stages and
| row 16), each a table by flow selector 1-6 of palette lists; every list copies palette 0 of the
| ROM's palette data to palette 0 and ends there.
        .section .at_00F61E,"a"
        .fill   17, 4, 0x00F662
        .long   0x00F67A, 0x00F67A, 0x00F67A, 0x00F67A, 0x00F67A, 0x00F67A
        .word   0, 0, 1, 0                      | destination, source, palettes, end mark
        .word   3, 8, 1, 1                      | palette 3 from ROM palette 8 (below)
| The stage raster table ($02E6F8, ROM data), rows 0-16 by flow selector 1-6: no raster list.
        .section .at_02E6F8,"a"
        .fill   17, 4, 0x02E73C
        .fill   6, 4, 0
| stage_raster_index_table ($010168, ROM data), by stage and flow selector: every stage parks
| the raster task (routine 0 of stage_raster_routines).
        .section .at_010168,"ax"
        .fill   96, 1, 0
| input_handler_table ($00A31E, ROM data) of process_object_input, by bits 0-1 of an object's
| byte +18: 0 and 3 object_input_off, 1 object_input_mode_a, 2 object_input_mode_b.
        .section .at_00A31E,"a"
        .long   0x00A32E, 0x00A330, 0x00A366, 0x00A32E
| The fade tables of stage_fade_handler and fade_from_table_task (ROM data): no stage
| ($007A7C) and no palette set ($007AD4-$007AF9; the reconstruction places the last word) has a
| palette fade, so that both tasks end at once.
        .section .at_007A7C,"a"
        .fill   16, 1, 0
        .section .at_007AD4,"a"
        .fill   38, 1, 0
| The raster table of the palette sets ($02F1CE, ROM data), the longs of palette sets 0-55, which
| load_palette_set posts as the raster request: no raster list, so no display slot is set up
| from unknown bytes.
        .section .at_02F1CE,"ax"                | palette sets 0-55: no raster list
        .fill   56, 4, 0
| stage_spawner_table (ROM data): every stage names the spawner program at $012108, which
| creates nothing; the words at $011B70-$011B75 are placed by the reconstruction.
        .section .at_011B5E,"ax"                | stage_spawner_table, stages 0-3 and entry 4's high word
        .long   0x012108, 0x012108, 0x012108, 0x012108
        .word   0x0001
        .section .at_011B76,"ax"                | stage_spawner_table, stages 6-15
        .long   0x012108, 0x012108, 0x012108, 0x012108, 0x012108
        .long   0x012108, 0x012108, 0x012108, 0x012108, 0x012108


| Tables of the entrance dispatch and the routine-list runner (subsystem 55) that the fighters of
| the random match read: no list-variant routine for any type, entrance routine 0 (its action, no
| effect) for every type, and for every type and variant a list of one terminator without a routine.
        .section .at_0434D2,"ax"                | entrance_type_table_a
        .byte   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
        .section .at_04359C,"ax"                | the variant routine numbers by type
        .byte   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
        .section .at_043698,"ax"                | the routine lists by type, variants 0 and 1
        .rept   28
        .long   0x43708
        .endr
        .section .at_043708,"ax"                | a list of one terminator
        .word   0, 0, 0, 0, 0
| The random match's fighters keep the type $FFFF, which the code takes as a signed index: the
| variant number is the byte before the table ($75, the RTS's low byte), whose routine long lies at
| $04377E; the entrance number is $4C (the JMP's last byte), whose routine long lies at $04361E;
| and the list long lies at $043694.
        .section .at_04377E,"ax"                | variant routine $75: the dispatcher's RTS
        .long   0x4359a
        .section .at_04361E,"ax"                | entrance routine $4C: entrance routine 0
        .long   0x4328a
        .section .at_043694,"ax"                | the list of type $FFFF, variant 0
        .long   0x43708

| The command lists that the fighter library's recognizers read for the random match's fighters
| (type $FFFF, a word index $FFFC from $0583DC or $058414) and the two shared scripts: one
| command whose element 0 (mask 0, pattern 1) matches neither pattern table, so no request is
| ever made. The list longs of type $FFFF are the words of the grab hold effect's code at
| $0683D8 and $068410 ($00700070 and $00280028); the second points into the banked window, where
| bank 0 holds the list.
        .section .at_0583B0,"ax"                | the shared scripts
        .long   0x0f0000, 0x0f0000
        .section .at_280028,"ax"                | the list of the second lists' type $FFFF
        .word   1                               | one command
        .long   0x0f0000
        .section .at_0F0000,"ax"                | the shared script
        .word   1, 0x0001, 0x0000, 0x0000       | step kind 1, element 0 mask 0, pattern 1
| The first lists' long of type $FFFF, $00700070, addresses palette RAM: colours 8-10 of palette
| 3, which the stage palette list above loads from ROM palette 8, hold one command and the
| shared script's address.
        .section .at_0D0100,"a"                 | ROM palette 8
        .word   0, 0, 0, 0, 0, 0, 0, 0
        .word   1                               | $700070: one command
        .long   0x0f0000
        .word   0, 0, 0, 0, 0

| The routines of actor_dispatch_on_byte_244 by +244 (ROM data), which actor_call_with_both_players
| runs for each fighter every pass: each names the lone RTS at $062FB8.
        .section .at_062FA0,"ax"
        .long   0x62fb8, 0x62fb8, 0x62fb8, 0x62fb8, 0x62fb8, 0x62fb8
