| The departing figure of scene set 33 (priority $9010, the master as parent) and its overlay
| (priority $9011): actions $DE and $10C plus scene_fighter_index from the record $024DA4; both
| stand until the master's phase is 3, then the figure walks left at 8.0 a frame and, once its X
| is -128 or less, reports -3 in the master's +130, marks itself gone (+128 := -1) and is
| removed; the overlay follows it and is removed on its next turn.
| Globals (from A5 = $108000): scene_fighter_index $10569A, scene_fighter_flags $10569E.
| Services: create_task $00126E, init_object_from_record $0121C0, set_object_action $00E9DC,
| update_object $00E9F8, add_object_to_display_list $0024EE, remove_task $001326.

        .section .at_024C96,"ax"
at_024C96:                                      | departing_figure_start
        clr.w   128(%a4)                        | present
        lea     0x24d3e-0x24c9c(%pc),%a6        | departing_figure_overlay_start
        nop
        move.w  #0x9011,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_024CAC:
        lea     0x24da4-0x24cae(%pc),%a0        | the record
        jsr     0x121c0.l                       | init_object_from_record
at_024CB6:
        move.w  #0xde,%d0
        add.w   -0x2966(%a5),%d0                | + scene_fighter_index
        move.b  -0x2962(%a5),112(%a4)           | scene_fighter_flags
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_024CD0:
        move.l  #0x24cd8,(%a4)                  | departing_figure_wait, next turn
        rts
at_024CD8:                                      | departing_figure_wait
        movea.w 10(%a4),%a3                     | the master
        adda.l  #0x100000,%a3
        cmpi.w  #3,128(%a3)                     | phase 3: walk off
        beq.w   walk_off
        jsr     0xe9f8.l                        | update_object
at_024CF2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_024CF8:
        rts
walk_off:
        move.l  #0xfff80000,52(%a4)             | vel_x -8.0
        move.l  #0x24d08,(%a4)                  | departing_figure_walk, run now
at_024D08:                                      | departing_figure_walk
        cmpi.w  #-128,32(%a4)                   | X, signed
        ble.w   gone
        jsr     0xe9f8.l
at_024D18:
        jsr     0x24ee.l
at_024D1E:
        rts
gone:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #0xfffd,130(%a3)                | report: the figure has left
        move.w  #0xffff,128(%a4)                | gone, for the overlay
        move.l  #0x1326,(%a4)                   | remove_task
        rts
at_024D3E:                                      | departing_figure_overlay_start
        lea     0x24da4-0x24d40(%pc),%a0
        jsr     0x121c0.l
at_024D48:
        move.w  #0x10c,%d0
        add.w   -0x2966(%a5),%d0
        move.b  -0x2962(%a5),112(%a4)
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_024D62:
        move.l  #0x24d6a,(%a4)                  | departing_figure_overlay_follow, next turn
        rts
at_024D6A:                                      | departing_figure_overlay_follow
        movea.w 10(%a4),%a3                     | the figure
        adda.l  #0x100000,%a3
        tst.w   128(%a3)
        bne.w   figure_gone
        move.l  32(%a3),32(%a4)                 | pos_x
        move.l  36(%a3),36(%a4)                 | pos_y
        move.l  40(%a3),40(%a4)                 | height
        jsr     0xe9f8.l
at_024D94:
        jsr     0x24ee.l
at_024D9A:
        rts
figure_gone:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 024C96 426C 0080 4DFA 00A2 4E71 3E3C 9011 2C0C 4EB9 0000 126E 41FA 00F6 4EB9 0001 21C0
|@ words 024CB6 303C 00DE D06D D69A 196D D69E 0070 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 4CD8 4E75
|@ words 024CD8 366C 000A D7FC 0010 0000 0C6B 0003 0080 6700 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 024CFA 297C FFF8 0000 0034 28BC 0002 4D08 0C6C FF80 0020 6F00 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 024D20 366C 000A D7FC 0010 0000 377C FFFD 0082 397C FFFF 0080 28BC 0000 1326 4E75
|@ words 024D3E 41FA 0064 4EB9 0001 21C0 303C 010C D06D D69A 196D D69E 0070 08EC 0006 007F 4EB9 0000 E9DC
|@ words 024D62 28BC 0002 4D6A 4E75 366C 000A D7FC 0010 0000 4A6B 0080 6600 0022
|@ words 024D7C 296B 0020 0020 296B 0024 0024 296B 0028 0028 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 28BC 0000 1326 4E75
|@ chosen 024C96 16 : CLR.W of the flag, the creation step (PC-relative A6, a NOP, MOVE.W # into D7, MOVE.L A4,D6)
|@ chosen 024CAC 4 : a PC-relative LEA of the record
|@ chosen 024CB6 20 : MOVE.W # and ADD.W from the A5-relative index, a memory-to-memory byte move, BSET for bit 6
|@ chosen 024CD0 8 : the handler store and RTS
|@ chosen 024CD8 20 : the parent link as MOVEA.W and ADDA.L, CMPI.W on d16(A3), BEQ.W to the walk
|@ chosen 024CF8 24 : RTS, a long immediate store of vel_x, the handler store, CMPI.W on d16(A4), BLE.W to the leaving
|@ chosen 024D1E 32 : RTS, the parent link as MOVEA.W and ADDA.L, MOVE.W # stores of the report and the flag, the handler store of remove_task, RTS
|@ chosen 024D3E 4 : a PC-relative LEA of the record
|@ chosen 024D48 20 : MOVE.W # and ADD.W from the A5-relative index, a memory-to-memory byte move, BSET for bit 6
|@ chosen 024D62 26 : the handler store and RTS, the parent link as MOVEA.W and ADDA.L, TST.W and BNE.W to the removal, the copies as long memory-to-memory moves
|@ chosen 024D9A 10 : RTS, the handler store of remove_task and RTS
