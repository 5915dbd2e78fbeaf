| demo_character_2_task (also demochr2_setup), the second figure of the demonstration scene,
| created by the master with priority $8120 and the master as parent. Its first handler writes
| the tag, reads the figure's kind (0-8) from a two-level table by demo_stage_number ($10569C:
| the table of longs at $0225D6) and demo_fighter_number ($10569A: the byte in that table),
| builds the object from its init record ($02270E), places it from the kind's placement record
| ($0226C6, 8 bytes each) and calls the kind's routine from demo_piece_routine_table ($0225B2).
| Kind 0 is no figure: the task removes itself without touching the object. The handler stays
| this one unless the kind's routine installs another, so such a kind builds again each frame.
| Services: init_object_from_record $0121C0, apply_placement_record $022A22 (also
| place_scene_figure), remove_task $001326.

        .section .at_02255A,"ax"
at_02255A:                                      | demo_character_2_task, first handler
        move.l  #0x44454d4f,24(%a4)             | tag "DEMO
        move.l  #0x43485232,28(%a4)             |      CHR2"
        lea     0x225d6-0x2256c(%pc),%a0        | demo_piece_kind_table
        move.w  -0x2964(%a5),%d0                | demo_stage_number: which byte table
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l (0,%a0,%d0.w),%a0
        move.w  -0x2966(%a5),%d0                | demo_fighter_number: which byte
        moveq   #0,%d7
        move.b  (0,%a0,%d0.w),%d7               | the kind
        bne.w   at_022590
        move.l  #0x1326,(%a4)                   | kind 0: remove_task, nothing built
        rts
at_022590:
        move.w  %d7,128(%a4)                    | the kind, also the placement row
        lea     0x2270e-0x22596(%pc),%a0        | demo_character_2_record
        jsr     0x121c0.l                       | init_object_from_record
|@ words 02255A 297C 4445 4D4F 0018 297C 4348 5232 001C
|@ cycles 02255A 24
|@ cycles 022562 24
|@ cycles 022576 18
|@ cycles 022580 14
|@ cycles 022584 10 t
|@ cycles 022584 12 n
|@ path 02255A t to exit = 174 14
|@ path 02255A n to exit = 172 13
at_02259E:
        lea     0x226c6-0x225a0(%pc),%a1        | demo_piece_placement_table
        jsr     0x22a22-0x225a4(%pc)            | apply_placement_record (row +128)
|@ path 02259E to exit = 26 2
at_0225A6:
        add.w   %d7,%d7                         | the kind, kept by the placement
        add.w   %d7,%d7
        movea.l 0x225b2-0x225ac(%pc,%d7.w),%a0  | demo_piece_routine_table
        jsr     (%a0)                           | the kind's routine
at_0225B0:
        rts
|@ words 0225AA 207B 7006 4E90
|@ path 0225A6 to exit = 42 4
|@ path 0225B0 to exit = 16 1
| $0225B2-$02271B: the routine table, the kind table with its byte tables, the placement
| records and the init record, ROM data (demo_character_2_data_entries runs the entries there).
