| The set-34 master's story and hand-back: message 13 of set 0 page by page (a button hurries a
| page and cuts the holds); page 1 and a 61-turn hold; phase 3 scrolls at 1.5 until $100A28 is
| 80.0; page 2 with sound $195F and a 91-turn hold, then the removal of priorities $9000-$9FFF;
| phase 5 recasts figure D and its message overlay (the raster latch of bit 1, sound $1960);
| pages 3 to 5 are timed (at least 295, 172 and 136 turns) with the status in +198 and their
| continuations through set_task_handler, sounds $1961 and $1962 and phase 6; a 61-turn wait
| clears the message box, phase 7 creates the end helper and its report hands back $FFF6.
| The $1056B0 store and the hand-back's steps at $025684-$0256AC lie in set34_master_opening.s.
| Globals (from A5 = $108000): display_slot_mask $1051E2, display_slot_mask_latched $1051E3,
| scroll longs $100A28 and $100A38.
| Services: start_screen_message $022BCC, step_screen_message $022B1E, hurry_screen_message
| $0258D4, cut_wait_on_button $0258F4, request_task_removal_by_priority $001362,
| set_task_handler $0012E8, create_task $00126E, queue_sound_command $075302, queue_fill_blank
| $001A00; first handlers $025766 (figure D) and $0257BE (its message overlay).

        .section .at_02547C,"ax"
at_02547C:                                      | set34_master_begin_story
        move.w  #2,128(%a4)                     | phase 2
        moveq   #13,%d7                         | message 13
        moveq   #0,%d6                          | of message set 0
        jsr     0x22bcc.l                       | start_screen_message
at_02548C:
        move.l  #0x25492,(%a4)                  | set34_master_first_page, run now
at_025492:                                      | set34_master_first_page
        jsr     0x258d4-0x25494(%pc)            | hurry_screen_message
at_025496:
        jsr     0x22b1e-0x25498(%pc)            | step_screen_message
at_02549A:
        tst.w   %d0
        bne.w   first_page_done
        rts
first_page_done:
        move.w  #60,22(%a4)                     | 61 hold steps
        move.l  #0x254b0,(%a4)                  | set34_master_first_page_hold, next turn
        rts
at_0254B0:                                      | set34_master_first_page_hold
        jsr     0x258f4-0x254b2(%pc)            | cut_wait_on_button
at_0254B4:
        subq.w  #1,22(%a4)
        bcs.w   first_hold_over
        rts
first_hold_over:
        move.l  #0x254c6,(%a4)                  | set34_master_scroll_start, next turn
        rts
at_0254C6:                                      | set34_master_scroll_start
        move.w  #3,128(%a4)                     | phase 3
        move.l  #0x18000,-0x75c8(%a5)           | $100A38 := 1.5
        move.l  #0x254da,(%a4)                  | set34_master_scroll_wait, run now
at_0254DA:                                      | set34_master_scroll_wait
        cmpi.l  #0x500000,-0x75d8(%a5)          | $100A28 at 80.0 (signed)
        bge.w   scrolled
        rts
scrolled:
        clr.l   -0x75c8(%a5)                    | $100A38
        move.l  #0x500000,-0x75d8(%a5)          | $100A28 pinned at 80.0
        move.l  #0x254fc,(%a4)                  | set34_master_second_page_start, next turn
        rts
at_0254FC:                                      | set34_master_second_page_start
        move.w  #4,128(%a4)                     | phase 4
        move.w  #0x195f,%d0
        jsr     0x75302.l                       | queue_sound_command
at_02550C:
        move.l  #0x25512,(%a4)                  | set34_master_second_page, run now
at_025512:                                      | set34_master_second_page
        jsr     0x258d4-0x25514(%pc)
at_025516:
        jsr     0x22b1e-0x25518(%pc)
at_02551A:
        tst.w   %d0
        bne.w   second_page_done
        rts
second_page_done:
        move.w  #90,22(%a4)                     | 91 hold steps
        move.l  #0x25530,(%a4)                  | set34_master_second_page_hold, next turn
        rts
at_025530:                                      | set34_master_second_page_hold
        jsr     0x258f4-0x25532(%pc)
at_025534:
        subq.w  #1,22(%a4)
        bcs.w   second_hold_over
        rts
second_hold_over:
        move.w  #0x9000,%d0                     | the pieces and figures A to C
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_02554C:
        move.l  #0x25554,(%a4)                  | set34_master_recast, next turn
        rts
at_025554:                                      | set34_master_recast
        move.w  #5,128(%a4)                     | phase 5
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        andi.b  #2,-0x2e1d(%a5)                 | bit 1 only
        lea     0x25766-0x25568(%pc),%a6        | figure D
        nop
        move.w  #0x9020,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_025578:
        lea     0x257be-0x2557a(%pc),%a6        | its message overlay
        nop
        move.w  #0x9021,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_02558A:
        move.w  #0x1960,%d0
        jsr     0x75302.l
at_025594:
        clr.w   196(%a4)                        | the page-timer flag
        move.w  #294,192(%a4)                   | page 3: at least 295 turns
        move.l  #0x255da,%d0                    | set34_master_timed_page
        move.l  #0x255b2,%d1                    | then set34_master_fourth_page_start
        jsr     0x12e8.l                        | set_task_handler
at_0255B0:
        rts
at_0255B2:                                      | set34_master_fourth_page_start
        move.w  #0x1961,%d0
        jsr     0x75302.l
at_0255BC:
        clr.w   196(%a4)
        move.w  #171,192(%a4)                   | page 4: at least 172 turns
        move.l  #0x255da,%d0
        move.l  #0x25620,%d1                    | then set34_master_fifth_page_start
        jsr     0x12e8.l
at_0255D8:
        rts
at_0255DA:                                      | set34_master_timed_page
        jsr     0x2560e-0x255dc(%pc)            | set34_master_page_timer
at_0255DE:
        jsr     0x258d4-0x255e0(%pc)
at_0255E2:
        jsr     0x22b1e-0x255e4(%pc)
at_0255E6:
        move.w  %d7,198(%a4)                    | the status, for the message overlay
        tst.w   %d0
        bne.w   timed_page_done
        rts
timed_page_done:
        move.l  #0x255fa,(%a4)                  | set34_master_timed_page_hold, next turn
        rts
at_0255FA:                                      | set34_master_timed_page_hold
        jsr     0x2560e-0x255fc(%pc)            | set34_master_page_timer
at_0255FE:
        tst.w   196(%a4)                        | the page timer has run out
        bne.w   timed_hold_over
        rts
timed_hold_over:
        move.l  12(%a4),(%a4)                   | the continuation
        rts
at_02560E:                                      | set34_master_page_timer
        subq.w  #1,192(%a4)
        bcs.w   timer_out
        rts
timer_out:
        move.w  #0xffff,196(%a4)
        rts
at_025620:                                      | set34_master_fifth_page_start
        move.w  #6,128(%a4)                     | phase 6: figure D changes its action
        move.w  #0x1962,%d0
        jsr     0x75302.l
at_025630:
        clr.w   196(%a4)
        move.w  #0xffff,198(%a4)                | the status for this turn
        move.w  #135,192(%a4)                   | page 5: at least 136 turns
        move.l  #0x255da,%d0
        move.l  #0x25654,%d1                    | then set34_master_story_end
        jsr     0x12e8.l
at_025652:
        rts
at_025654:                                      | set34_master_story_end
        move.w  #60,22(%a4)
        move.l  #0x25660,(%a4)                  | set34_master_clear_message_box, run now
at_025660:                                      | set34_master_clear_message_box
        subq.w  #1,22(%a4)
        bcs.w   clear_box
        rts
clear_box:
        move.w  #0x1f,%d1                       | the message box: 32 columns
        move.w  #5,%d2                          | by 6 rows
        move.w  #0x7096,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_02567C:
        move.l  #0x2568a,(%a4)                  | set34_master_hand_back, next turn
        rts

        .section .at_0256AC,"ax"
at_0256AC:
        move.l  #0x256b2,(%a4)                  | set34_master_await_helper, run now
at_0256B2:                                      | set34_master_await_helper
        tst.w   22(%a4)                         | the end helper has finished
        bne.w   helper_done
        rts
helper_done:
        movea.w 10(%a4),%a3                     | the game-flow task
        adda.l  #0x100000,%a3
        move.w  #0xfff6,34(%a3)                 | the scene is over
        move.l  #0x256d2,(%a4)                  | set34_master_idle
at_0256D2:                                      | set34_master_idle
        rts
|@ words 02547C 397C 0002 0080 7E0D 7C00 4EB9 0002 2BCC 28BC 0002 5492 4EBA 0440 4EBA D686
|@ words 02549A 4A40 6600 0004 4E75 397C 003C 0016 28BC 0002 54B0 4E75 4EBA 0442 536C 0016 6500 0004 4E75
|@ words 0254BE 28BC 0002 54C6 4E75 397C 0003 0080 2B7C 0001 8000 8A38 28BC 0002 54DA
|@ words 0254DA 0CAD 0050 0000 8A28 6C00 0004 4E75 42AD 8A38 2B7C 0050 0000 8A28 28BC 0002 54FC 4E75
|@ words 0254FC 397C 0004 0080 303C 195F 4EB9 0007 5302 28BC 0002 5512 4EBA 03C0 4EBA D606
|@ words 02551A 4A40 6600 0004 4E75 397C 005A 0016 28BC 0002 5530 4E75 4EBA 03C2 536C 0016 6500 0004 4E75
|@ words 02553E 303C 9000 323C 9FFF 4EB9 0000 1362 28BC 0002 5554 4E75
|@ words 025554 397C 0005 0080 1B6D D1E2 D1E3 022D 0002 D1E3 4DFA 01FE 4E71 3E3C 9020 2C0C 4EB9 0000 126E
|@ words 025578 4DFA 0244 4E71 3E3C 9021 2C0C 4EB9 0000 126E 303C 1960 4EB9 0007 5302
|@ words 025594 426C 00C4 397C 0126 00C0 203C 0002 55DA 223C 0002 55B2 4EB9 0000 12E8 4E75
|@ words 0255B2 303C 1961 4EB9 0007 5302 426C 00C4 397C 00AB 00C0 203C 0002 55DA 223C 0002 5620 4EB9 0000 12E8 4E75
|@ words 0255DA 4EBA 0032 4EBA 02F4 4EBA D53A 3947 00C6 4A40 6600 0004 4E75 28BC 0002 55FA 4E75
|@ words 0255FA 4EBA 0012 4A6C 00C4 6600 0004 4E75 28AC 000C 4E75 536C 00C0 6500 0004 4E75 397C FFFF 00C4 4E75
|@ words 025620 397C 0006 0080 303C 1962 4EB9 0007 5302 426C 00C4 397C FFFF 00C6 397C 0087 00C0
|@ words 025640 203C 0002 55DA 223C 0002 5654 4EB9 0000 12E8 4E75
|@ words 025654 397C 003C 0016 28BC 0002 5660 536C 0016 6500 0004 4E75 323C 001F 343C 0005 363C 7096 4EB9 0000 1A00
|@ words 02567C 28BC 0002 568A 4E75
|@ words 0256AC 28BC 0002 56B2 4A6C 0016 6600 0004 4E75 366C 000A D7FC 0010 0000 377C FFF6 0022 28BC 0002 56D2 4E75
|@ inside 0254FE 0254FC
|@ decode 0254FE "ORI.B #$80,D4"
|@ decode 0255DA "JSR $32(PC)"
|@ decode 0255FA "JSR $12(PC)"
|@ chosen 02547C 10 : MOVE.W #,d16(A4) for the phase, MOVEQ for the whole-register message number and set
|@ chosen 02548C 6 : the handler store
|@ chosen 02549A 22 : TST.W and BNE.W over the RTS, MOVE.W #,d16(A4) for the count, the handler store, RTS
|@ chosen 0254B4 38 : SUBQ.W and BCS.W over the RTS, the handler stores, MOVE.W #,d16(A4) for the phase, an A5-relative long immediate store of the speed
|@ chosen 0254DA 34 : CMPI.L on the A5-relative long, BGE.W over the RTS, CLR.L and a long immediate store, the handler store
|@ chosen 0254FC 2 : the phase store's opcode (its operands are fixed by the words taken as ORI.B)
|@ chosen 025502 4 : MOVE.W # for the sound
|@ chosen 02550C 6 : the handler store
|@ chosen 02551A 22 : the page step's forms, MOVE.W #,d16(A4) for the count, the handler store
|@ chosen 025534 18 : the hold's SUBQ.W and BCS.W over the RTS, word immediates to D0 and D1
|@ chosen 02554C 8 : the handler store and RTS
|@ chosen 025554 54 : MOVE.W #,d16(A4) for the phase, a memory-to-memory byte move and ANDI.B of bit 1, the two creation steps (PC-relative A6, a NOP, MOVE.W # into D7, MOVE.L A4,D6)
|@ chosen 02558A 4 : MOVE.W # for the sound
|@ chosen 025594 22 : CLR.W and MOVE.W #,d16(A4) for the page timer, MOVE.L # into D0 and D1, RTS
|@ chosen 0255B2 4 : MOVE.W # for the sound
|@ chosen 0255BC 22 : CLR.W and MOVE.W #,d16(A4) for the page timer, MOVE.L # into D0 and D1, RTS
|@ chosen 0255E6 20 : MOVE.W D7 into +198, TST.W and BNE.W over the RTS, the handler store
|@ chosen 0255FE 34 : TST.W and BNE.W over the RTS, MOVE.L of the continuation, the page timer's SUBQ.W, BCS.W over the RTS and MOVE.W #,d16(A4)
|@ chosen 025620 10 : MOVE.W #,d16(A4) for the phase and MOVE.W # for the sound
|@ chosen 025630 34 : CLR.W and MOVE.W #,d16(A4) for the flag, the status and the page timer, MOVE.L # into D0 and D1, RTS
|@ chosen 025654 22 : MOVE.W #,d16(A4) for the countdown, the handler store, SUBQ.W and BCS.W over the RTS, word immediates to D1, D2 and D3
|@ chosen 02567C 8 : the handler store and RTS
|@ chosen 0256AC 38 : the handler stores, TST.W and BNE.W over the RTS, the parent link as MOVEA.W and ADDA.L, MOVE.W #,d16(A3) for the report, RTS
