| The display-only handler and the two starters of the board scene (the stage map). Each starter
| creates the scene's parent task (priority $8000, the calling game-flow task as parent) and
| records the scene's target index in scene_stage_number ($10E06C): stage_number ($105626), with
| stage 15 taken as 5. Neither tests create_task's result.
| Services: update_object $00E9F8, add_object_to_display_list $0024EE, create_task $00126E,
| load_palette_set $00FB44.

        .section .at_021088,"ax"
at_021088:                                      | display_only_handler
        jsr     0xe9f8.l                        | update_object
at_02108E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_021094:
        rts
|@ words 021088 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ path 021088 to exit = 20 1
|@ path 02108E to exit = 20 1
|@ path 021094 to exit = 16 1

at_021096:                                      | start_scene_0210EC: the variant-A parent
        lea     0x210ec-0x21098(%pc),%a6        | scene_a_first_handler
        nop
        move.w  #0x8000,%d7                     | its priority; D7's upper word kept
        move.l  %a4,%d6                         | the caller is the parent
        jsr     0x126e.l                        | create_task, not tested
|@ words 021096 4DFA 0054 4E71 3E3C 8000 2C0C 4EB9 0000 126E
|@ path 021096 to exit = 44 5
at_0210A8:
        move.w  -0x29da(%a5),%d0                | stage_number
        cmpi.w  #15,%d0
        bne.w   at_0210B8
        move.w  #5,%d0                          | stage 15 stands on the board as 5
at_0210B8:
        move.w  %d0,0x606c(%a5)                 | scene_stage_number
        rts
|@ words 0210A8 302D D626 0C40 000F 6600 0006 303C 0005 3B40 606C 4E75
|@ path 0210A8 t to exit = 58 5
|@ path 0210A8 n to exit = 68 6
|@ chosen 0210A8 8 : the load and compare in the game's usual forms (A5-relative global, CMPI rather than CMP #imm)
|@ chosen 0210B4 8 : the immediate word load that keeps D0's upper word and the A5-relative store

at_0210BE:                                      | start_scene_021216: the variant-B parent
        jsr     0xfb44.l                        | load_palette_set (palette_set_number set by the caller)
|@ words 0210BE 4EB9 0000 FB44
|@ path 0210BE to exit = 20 1
at_0210C4:
        lea     0x21216-0x210c6(%pc),%a6        | scene_b_first_handler
        nop
        move.w  #0x8000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
|@ words 0210C4 4DFA 0150 4E71 3E3C 8000 2C0C 4EB9 0000 126E
|@ path 0210C4 to exit = 44 5
at_0210D6:
        move.w  -0x29da(%a5),%d0                | stage_number
        cmpi.w  #15,%d0
        bne.w   at_0210E6
        move.w  #5,%d0
at_0210E6:
        move.w  %d0,0x606c(%a5)                 | scene_stage_number
        rts
|@ words 0210D6 302D D626 0C40 000F 6600 0006 303C 0005 3B40 606C 4E75
|@ path 0210D6 t to exit = 58 5
|@ path 0210D6 n to exit = 68 6
|@ chosen 0210D6 8 : the same load and compare as at $0210A8
|@ chosen 0210E2 8 : the same load and store as at $0210B4
