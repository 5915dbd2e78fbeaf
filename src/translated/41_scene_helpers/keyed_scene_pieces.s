| Two scenery pieces of the demonstration scene whose action depends on the game's progress:
| stage_action_piece takes its action from the table at $022C70 by stage_number and is removed
| when flow_progress is 5; progress_action_piece takes its action from the table at $022CCA by
| flow_progress, stands at x = 160 when flow_progress is 5 and is removed when its word is 0.
| Both share the per-frame handler $022CE8 and the removal tail $022CF6.
| Globals (from A5 = $108000): stage_number $105626, flow_progress $10562A.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, remove_task $001326.

        .section .at_022C3E,"ax"
at_022C3E:                                      | stage_action_piece
        lea     0x22cfe-0x22c40(%pc),%a0        | its init record
        jsr     0x121c0.l                       | init_object_from_record
at_022C48:
        cmpi.w  #5,-0x29d6(%a5)                 | flow_progress
        beq.w   at_022CF6                       | progress 5: no piece
        move.w  -0x29da(%a5),%d1                | stage_number
at_022C56:
        add.w   %d1,%d1
        move.w  0x22c70-0x22c5a(%pc,%d1.w),%d0  | the action, 0 included
        bset    #6,127(%a4)                     | object_flags: action start
        jsr     0xe9dc.l                        | set_object_action
at_022C68:
        move.l  #0x22ce8,(%a4)                  | scene_object_idle_handler from the next pass
        rts
|@ words 022C3E 41FA 00BE 4EB9 0001 21C0
|@ words 022C48 0C6D 0005 D62A 6700 00A6 322D D626
|@ words 022C56 D241 303B 1016 08EC 0006 007F 4EB9 0000 E9DC
|@ words 022C68 28BC 0002 2CE8 4E75
|@ path 022C3E to exit = 28 2
|@ path 022C48 t to exit = 62 4         | removal
|@ path 022C48 n to exit = 98 7         | the action, up to set_object_action
|@ path 022C68 to exit = 36 2
|@ inside 022C4C 022C48
|@ decode 022C4C "ADD.B $6700(A2),D3" 12
|@ decode 022C50 "ORI.L #$322DD626,-(A6)" 30
|@ path 022C4C to exit = 100 6           | in step again at the doubling of D1
| $022C70-$022C8F: the action table by stage_number, 16 words, read from the ROM.

        .section .at_022C90,"ax"
at_022C90:                                      | progress_action_piece
        lea     0x22d0c-0x22c92(%pc),%a0        | its init record
        jsr     0x121c0.l                       | init_object_from_record
at_022C9A:
        move.w  -0x29d6(%a5),%d1                | flow_progress
        cmpi.w  #5,%d1
        bne.w   at_022CAC
        move.w  #160,32(%a4)                    | pos_x integer word: progress 5 stands at 160
at_022CAC:
        add.w   %d1,%d1
        move.w  0x22cca-0x22cb0(%pc,%d1.w),%d0  | the action; 0: no piece
        beq.w   at_022CF6
        bset    #6,127(%a4)                     | object_flags: action start
        jsr     0xe9dc.l                        | set_object_action
at_022CC2:
        move.l  #0x22ce8,(%a4)                  | scene_object_idle_handler from the next pass
        rts
|@ words 022C90 41FA 007A 4EB9 0001 21C0
|@ words 022C9A 322D D62A 0C41 0005 6600 0008 397C 00A0 0020
|@ words 022CAC D241 303B 101A 6700 0042 08EC 0006 007F 4EB9 0000 E9DC
|@ words 022CC2 28BC 0002 2CE8 4E75
|@ path 022C90 to exit = 28 2
|@ path 022C9A n n to exit = 118 9      | progress 5 with an action
|@ path 022C9A n t to exit = 112 9      | progress 5 without
|@ path 022C9A t n to exit = 100 8      | other progress with an action
|@ path 022C9A t t to exit = 94 8       | other progress without
|@ path 022CC2 to exit = 36 2
|@ chosen 022C9A 18 : the stated steps in the forms whose times make 118, 112, 100 and 94 (a word load, an immediate compare, a word branch over the position store); CMPI.W and CMP.W #5 are alike in length and time
| $022CCA-$022CE7: the action table by flow_progress, 15 words, read from the ROM.

        .section .at_022CE8,"ax"
| Also keyed_piece_display_handler.
at_022CE8:                                      | scene_object_idle_handler
        jsr     0xe9f8.l                        | update_object
at_022CEE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_022CF4:
        rts
at_022CF6:                                      | the removal tail of both pieces
        move.l  #0x1326,(%a4)                   | remove_task: the task ends on its next turn
        rts
|@ words 022CE8 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 28BC 0000 1326 4E75
|@ path 022CE8 to exit = 20 1
|@ path 022CEE to exit = 20 1
|@ path 022CF4 to exit = 16 1
| $022CFE and $022D0C: the two init records, 14 bytes each, read from the ROM.
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 022C5E 1 ignored : the unused high byte of the bit number word
|@ chosen 022CB8 1 ignored : the unused high byte of the bit number word
