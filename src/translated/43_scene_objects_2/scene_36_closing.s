| Scene 36's controller, the closing (steps 10 and 11) and the end: the box clear, the latched
| display-slot mask, sequence 0 on key $0070, a slot for key $00B0, the two fighter poses and the
| still figure, 30 passes; the fighter's message of set 5 until it first stops (no fast-forward),
| 60 passes, five sequences, 60 passes, the box clear; the finishing task, and once it has stored
| its answer in +22, $FFEE in the parent's +34.
| Globals (from A5 = $108000): display_slot_mask $1051E2 (latched copy $1051E3). Table: the
| message numbers $026A58.
| Services: queue_fill_blank $001A00, start_palette_sequence $072EBE, claim_palette_slot $072EFE,
| create_task $00126E, start_fighter_scene_message $02590A, step_screen_message $022B1E; the
| finishing task starts at $01B1E4.

        .section .at_026530,"ax"
at_026530:                                      | scene_36_closing_setup
        move.w  #10,128(%a4)                    | step 10
        move.w  #0x1f,%d1                       | clear the message box
        move.w  #5,%d2
        move.w  #0x7096,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_026548:
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask latched
        andi.b  #4,-0x2e1d(%a5)
        move.w  #0x70,%d0
        move.w  #0xc6,%d2
        move.w  #0,%d1                          | sequence 0
        jsr     0x72ebe.l
at_026566:
        move.w  #0xb0,%d1
        move.w  #0xb20,%d2
        jsr     0x72efe.l
at_026574:
        lea     0x2698a-0x26576(%pc),%a6 |=       scene_36_fighter_pose_1
        nop |=
        move.w  #0x8110,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_026586:
        lea     0x269c2-0x26588(%pc),%a6 |=       scene_36_fighter_pose_2
        nop |=
        move.w  #0x8111,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_026598:
        lea     0x269fa-0x2659a(%pc),%a6 |=       scene_36_still_figure
        nop |=
        move.w  #0x8120,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0265AA:
        move.w  #30,22(%a4)
        move.l  #0x265b6,(%a4)                  | scene_36_third_message_wait, run now
at_0265B6:                                      | scene_36_third_message_wait
        subq.w  #1,22(%a4)
        bcs.w   third_message |=
        rts
third_message:
        move.w  #11,128(%a4)                    | step 11
        lea     0x26a58-0x265c8(%pc),%a0 |=       the message numbers
        moveq   #5,%d6
        .word   0x6100, (0x2590a-0x265ce)&0xffff | bsr.w start_fighter_scene_message |=
at_0265D0:
        move.l  #0x265d6,(%a4)                  | scene_36_third_message_loop, run now
at_0265D6:                                      | scene_36_third_message_loop
        jsr     0x22b1e.l                       | step_screen_message
at_0265DC:
        tst.w   %d0
        .word   0x6604                          | bne.s $0265E4, over the RTS and two bytes |=
        rts
        .section .at_0265E4,"ax"                | two bytes that no path runs lie between
at_0265E4:
        move.w  #60,22(%a4)
        move.l  #0x265f0,(%a4)                  | scene_36_closing_sequences, run now
at_0265F0:                                      | scene_36_closing_sequences
        subq.w  #1,22(%a4)
        bcc.w   final_rts |~ BCC.W to the RTS of the final wait
        move.w  #0x70,%d0
        move.w  #0xf,%d2
at_026600:
        move.w  #6,%d1
at_026604:
        jsr     0x72ebe.l                       | start_palette_sequence
at_02660A:
        move.w  #0xb0,%d0
        move.w  #0xf,%d2
at_026612:
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02661C:
        move.w  160(%a4),%d0 |=                   the fighter's second key
at_026620:
        moveq   #15,%d2 |=
        moveq   #6,%d1 |=
        jsr     0x72ebe.l
at_02662A:
        move.w  #0xa6,%d0
        move.w  #0xf,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02663C:
        move.w  #0xa7,%d0
        move.w  #0xf,%d2
at_026644:
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02664E:
        move.w  #60,22(%a4)
        move.l  #0x2665a,(%a4)                  | scene_36_final_wait, run now
at_02665A:                                      | scene_36_final_wait
        subq.w  #1,22(%a4)
        bcs.w   final_clear |=
final_rts:
        rts
final_clear:
        move.w  #0x1f,%d1
        move.w  #5,%d2
        move.w  #0x7096,%d3
        jsr     0x1a00.l
at_026676:
        clr.w   22(%a4)                         | the finishing task stores its answer here
at_02667A:
        lea     0x1b1e4.l,%a6 |=                  the finishing task
        move.w  #0x9000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_02668C:
        move.l  #0x26692,(%a4)                  | scene_36_wait_finish, run now
at_026692:                                      | scene_36_wait_finish
        tst.w   22(%a4)
        bne.s   finished |=
        rts
finished:
        movea.w 10(%a4),%a3                     | the game-flow task
        adda.l  #0x100000,%a3
        move.w  #0xffee,34(%a3)                 | the scene is over
        move.l  #0x266b2,(%a4)                  | scene_36_idle
        rts
at_0266B2:                                      | scene_36_idle
        rts
|@ inside 026538 026536
|@ decode 026538 "ORI.B #$3C,(A7)+"
|@ decode 02653C "ORI.B #$3C,D5"
|@ decode 026540 "MOVEQ #-106,D0"
|@ inside 02656C 02656A
|@ decode 02656C "BTST D5,-(A0)"
|@ inside 0265B4 0265B0
|@ decode 0265B4 "BCS.S $02656C"
|@ inside 0265C4 0265C0
|@ decode 0265C4 "ORI.L #$41FA0490,D0"
|@ inside 026602 026600
|@ decode 026602 "ORI.B #$B9,D6"
|@ inside 026606 026604
|@ decode 026606 "ORI.B #$BE,D7"
|@ inside 02661E 02661C
|@ decode 02661E "ORI.L #$740F7206,-(A0)"
|@ decode 0265DE "BNE.S $0265E4"
|@ decode 0265F4 "BCC.W $026662"
|@ words 026530 397C 000A 0080 323C 001F 343C 0005 363C 7096 4EB9 0000 1A00 1B6D D1E2 D1E3 022D 0004 D1E3
|@ words 026554 303C 0070 343C 00C6 323C 0000 4EB9 0007 2EBE 323C 00B0 343C 0B20 4EB9 0007 2EFE 4DFA 0414
|@ words 026578 4E71 3E3C 8110 2C0C 4EB9 0000 126E 4DFA 043A 4E71 3E3C 8111 2C0C 4EB9 0000 126E 4DFA 0460
|@ words 02659C 4E71 3E3C 8120 2C0C 4EB9 0000 126E 397C 001E 0016 28BC 0002 65B6 536C 0016 6500 0004 4E75
|@ words 0265C0 397C 000B 0080 41FA 0490 7C05 6100 F33C 28BC 0002 65D6 4EB9 0002 2B1E 4A40 6604 4E75
|@ words 0265E4 397C 003C 0016 28BC 0002 65F0 536C 0016 6400 006C 303C 0070 343C 000F 323C 0006 4EB9 0007
|@ words 026608 2EBE 303C 00B0 343C 000F 323C 0006 4EB9 0007 2EBE 302C 00A0 740F 7206 4EB9 0007 2EBE 303C
|@ words 02662C 00A6 343C 000F 323C 0006 4EB9 0007 2EBE 303C 00A7 343C 000F 323C 0006 4EB9 0007 2EBE 397C
|@ words 026650 003C 0016 28BC 0002 665A 536C 0016 6500 0004 4E75 323C 001F 343C 0005 363C 7096 4EB9 0000
|@ words 026674 1A00 426C 0016 4DF9 0001 B1E4 3E3C 9000 2C0C 4EB9 0000 126E 28BC 0002 6692 4A6C 0016 6602
|@ words 026698 4E75 366C 000A D7FC 0010 0000 377C FFEE 0022 28BC 0002 66B2 4E75 4E75
|@ chosen 026548 12 : A5-relative addressing
|@ chosen 0265F6 2 : where the BCC.W goes: the RTS of the final wait
