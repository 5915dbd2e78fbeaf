| The figures of scene set 34 (children of the set-34 master): A, B and C from the record
| $025758 with actions $F1, $16F and $F2 (B only when the setting byte $10E055 is 0), shown by
| set34_figure_handler; figure D from $025824 with action $F3, then $F4 from the master's phase 6;
| and figure D's message overlay (action $11E played whenever the master's +198 is 1 at a wait
| test, hidden otherwise, removed when it is $FFFF there).
| Globals (from A5 = $108000): $10E055.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, remove_task $001326.

        .section .at_0256D4,"ax"
at_0256D4:                                      | set34_figure_a
        lea     0x25758-0x256d6(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_0256DE:
        move.w  #0xf1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0256EE:
        move.l  #0x2574a,(%a4)                  | set34_figure_handler, next turn
        rts
at_0256F6:                                      | set34_figure_b
        tst.b   0x6055(%a5)                     | $10E055: no figure B
        bne.w   figure_b_left_out
        lea     0x25758-0x25700(%pc),%a0
        jsr     0x121c0.l
at_025708:
        move.w  #0x16f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_025718:
        move.l  #0x2574a,(%a4)
        rts
figure_b_left_out:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
at_025728:                                      | set34_figure_c
        lea     0x25758-0x2572a(%pc),%a0
        jsr     0x121c0.l
at_025732:
        move.w  #0xf2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_025742:
        move.l  #0x2574a,(%a4)
        rts
at_02574A:                                      | set34_figure_handler
        jsr     0xe9f8.l                        | update_object
at_025750:
        jsr     0x24ee.l                        | add_object_to_display_list
at_025756:
        rts
| $025758-$025765: the record of figures A to C, ROM data.

        .section .at_025766,"ax"
at_025766:                                      | set34_figure_d_start
        lea     0x25824-0x25768(%pc),%a0
        jsr     0x121c0.l
at_025770:
        move.w  #0xf3,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_025780:
        move.l  #0x25786,(%a4)                  | set34_figure_d_watch, run now
at_025786:                                      | set34_figure_d_watch
        movea.w 10(%a4),%a3                     | the master
        adda.l  #0x100000,%a3
        cmpi.w  #6,128(%a3)                     | phase 6: the second action
        bne.w   at_0257B0
        move.w  #0xf4,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0257AA:
        move.l  #0x257b0,(%a4)                  | set34_figure_d_handler
at_0257B0:                                      | set34_figure_d_handler
        jsr     0xe9f8.l
at_0257B6:
        jsr     0x24ee.l
at_0257BC:
        rts
at_0257BE:                                      | set34_message_overlay_start
        lea     0x25824-0x257c0(%pc),%a0
        jsr     0x121c0.l
at_0257C8:
        move.l  #0x257ce,(%a4)                  | set34_message_overlay_wait, run now
at_0257CE:                                      | set34_message_overlay_wait
        movea.w 10(%a4),%a3                     | the master
        adda.l  #0x100000,%a3
        move.w  198(%a3),%d0                    | its message status
        cmpi.w  #1,%d0                          | characters being typed
        beq.s   overlay_play
        addq.w  #1,%d0                          | $FFFF: the message has ended
        bne.s   overlay_wait_done
        move.l  #0x1326,(%a4)                   | remove_task
overlay_wait_done:
        rts
overlay_play:
        move.w  #0x11e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0257FE:
        move.l  #0x25804,(%a4)                  | set34_message_overlay_play, run now
at_025804:                                      | set34_message_overlay_play
        btst    #7,126(%a4)                     | the action has ended
        bne.w   at_0257C8                       | back to the wait test
        jsr     0xe9f8.l
at_025814:
        jsr     0x24ee.l
at_02581A:
        rts
| $02581C-$025823: words that no path runs; $025824-$025831: the record of figure D and the
| overlay, ROM data.
|@ words 0256D4 41FA 0082 4EB9 0001 21C0 303C 00F1 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 574A 4E75
|@ words 0256F6 4A2D 6055 6600 0024 41FA 0058 4EB9 0001 21C0 303C 016F 08EC 0006 007F 4EB9 0000 E9DC
|@ words 025718 28BC 0002 574A 4E75 28BC 0000 1326 4E75
|@ words 025728 41FA 002E 4EB9 0001 21C0 303C 00F2 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 574A 4E75
|@ words 02574A 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 025766 41FA 00BC 4EB9 0001 21C0 303C 00F3 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 5786
|@ words 025786 366C 000A D7FC 0010 0000 0C6B 0006 0080 6600 0018 303C 00F4 08EC 0006 007F 4EB9 0000 E9DC
|@ words 0257AA 28BC 0002 57B0 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 0257BE 41FA 0064 4EB9 0001 21C0 28BC 0002 57CE 366C 000A D7FC 0010 0000 302B 00C6 0C40 0001 670C
|@ words 0257E2 5240 6606 28BC 0000 1326 4E75 303C 011E 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 5804
|@ words 025804 082C 0007 007E 6600 FFBC 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ inside 02578C 02578A
|@ decode 02578C "ORI.B #$0,(A0)"
|@ inside 025800 0257FE
|@ decode 025800 "ORI.B #$04,D2"
|@ chosen 0256D4 4 : a PC-relative LEA of the record
|@ chosen 0256DE 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 0256EE 8 : the handler store and RTS
|@ chosen 0256F6 12 : TST.B of the A5-relative setting, BNE.W to the removal, a PC-relative LEA of the record
|@ chosen 025708 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 025718 16 : the handler stores and RTS
|@ chosen 025728 4 : a PC-relative LEA of the record
|@ chosen 025732 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 025742 8 : the handler store and RTS
|@ chosen 025766 4 : a PC-relative LEA of the record
|@ chosen 025770 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 025780 10 : the handler store, the parent link's MOVEA.W
|@ chosen 02578A 2 : the ADDA.L's opcode (its immediate is fixed by the words taken as ORI.B)
|@ chosen 025790 20 : CMPI.W on d16(A3), BNE.W to the drawing, MOVE.W # for the action, BSET for bit 6
|@ chosen 0257AA 6 : the handler store
|@ chosen 0257BE 4 : a PC-relative LEA of the record
|@ chosen 0257C8 42 : the handler store, the parent link as MOVEA.W and ADDA.L, the status loaded into D0 and tested by CMPI.W #1 and ADDQ.W #1 with short branches, the handler store of remove_task, RTS, MOVE.W # for the action
|@ chosen 0257F2 6 : BSET for bit 6
|@ chosen 0257FE 2 : the handler store's opcode (its address words are fixed by the word taken as ORI.B)
|@ chosen 025804 10 : BTST #7 and BNE.W back to the wait's loop head
