| The two ranking screens (A4 = the screen's task, A5 = $108000; player 1 on the left, player 2
| $240 further right): the first pass queues the layout (heading, the row's place label, the
| strips and texts, the score, the result counts, the streak count when it is this player's,
| the seconds), starts the 30-second name entry and, when the other player has no entry pending,
| creates the three choice objects. Each later pass runs one frame of the name entry and shows
| the seconds; when it ends the two seconds tiles are blanked, the score is searched again and
| stored with the initials, and the player's bit of ranking_stored_bits (parent +38) is set when
| it ranked. The done handler redraws the letters and ends the task once the word $100022 holds
| $F7CC. The text blocks load D0, D1, D2, D3 and the text (a PC-relative LEA), then one
| instruction that changes nothing, then call the writer.
| Services: queue_text $001686, queue_text_font_a $0016E4, queue_text_font_b $00174E,
| queue_hex_number $00187C, queue_number_font_a $0018DC, queue_fill_blank $001A00, create_task
| $00126E, remove_task $001326; init_name_entry_fields $02C820, name_entry_step $02C844,
| draw_name_letters $02C8A8, insert_ranking_entry $02C1CE, store_ranking_entry $02C220,
| format_score_digits $02CC34.

        .macro  text_block attr, d1, d2, at, text, writer
        move.w  #\attr,%d0
        move.w  #\d1,%d1
        move.w  #\d2,%d2
        move.w  #\at,%d3
9:      lea     \text-(0x2c2c8+(9b-at_02C2C8)+2)(%pc),%a0
        nop
        jsr     \writer\().l
        .endm
        .macro  count_block value, at
        move.b  \value-0x108000(%a5),%d7
        move.w  #\at,%d3
        move.w  #0x9000,%d0
        move.w  #1,%d1
        jsr     0x18dc.l                        | queue_number_font_a
        .endm
        .macro  create_block handler, priority
9:      lea     \handler-(0x2c2c8+(9b-at_02C2C8)+2)(%pc),%a6
        move.w  #\priority,%d7
        move.l  %a4,%d6                         | this screen is the parent
        nop
        jsr     0x126e.l                        | create_task, not tested
        .endm

        .section .at_02C2C8,"ax"
at_02C2C8:                                      | ranking_screen_task (player 1)
        .word   0x6100, 0x2c820-0x2c2ca         | bsr.w init_name_entry_fields
at_02C2CC:
        move.w  #0xb000,140(%a4)                | name_attr
        move.w  #0xa000,142(%a4)                | name_cursor_attr
        move.b  #0,133(%a4)                     | name_player
        text_block 0xa000, 7, 1, 0x70a5, 0x2ca22, 0x174e
at_02C2FA:
        lea     0x2c9e0-0x2c2fc(%pc),%a0        | the row's place label
        moveq   #-1,%d0
        add.w   144(%a4),%d0                    | ranking_row - 1
        lsl.w   #3,%d0
        adda.w  %d0,%a0
at_02C308:
        move.w  #0xac00,%d0
        move.w  #1,%d1
        move.w  #3,%d2
        move.w  #0x71c3,%d3
        jsr     0x1686.l                        | queue_text
at_02C31E:
        text_block 0x3300, 0, 4, 0x7048, 0x2ca08, 0x1686
at_02C33A:
        text_block 0x3300, 0, 4, 0x7268, 0x2ca0d, 0x1686
at_02C356:
        text_block 0x8000, 11, 1, 0x70a8, 0x2ca26, 0x16e4
at_02C372:
        move.l  0x6008(%a5),%d7                 | player_1_score
        .word   0x6100, 0x2cc34-0x2c378         | bsr.w format_score_digits
at_02C37A:
        move.w  #0x7000,%d0                     | the eight characters (A0)
        move.w  #15,%d1
        move.w  #1,%d2
        move.w  #0x706b,%d3
        jsr     0x174e.l                        | queue_text_font_b
at_02C390:
        text_block 0x3300, 0, 7, 0x704e, 0x2ca12, 0x1686
at_02C3AC:
        text_block 0x3300, 0, 7, 0x726e, 0x2ca1a, 0x1686
at_02C3C8:
        text_block 0xa000, 13, 1, 0x708e, 0x2ca32, 0x16e4
at_02C3E4:
        text_block 0x7c00, 14, 1, 0x7091, 0x2ca4c, 0x1686
at_02C400:
        count_block 0x10566c, 0x7091
at_02C416:
        count_block 0x10566d, 0x7131
at_02C42C:                                      | ranking_screen_1_stats
        count_block 0x10566e, 0x71d1
at_02C442:
        cmpi.b  #1,-0x2988(%a5)                 | streak_player
        bne.w   at_02C482
        move.w  -0x298a(%a5),%d7                | streak_count
        beq.w   at_02C482
        move.w  #0x71b4,%d3
        move.w  #0x8000,%d0
        move.w  #1,%d1
        jsr     0x18dc.l                        | queue_number_font_a
at_02C466:
        text_block 0x7000, 6, 1, 0x7094, 0x2ca41, 0x16e4
at_02C482:
        text_block 0x7000, 3, 1, 0x7099, 0x2ca48, 0x16e4
at_02C49E:
        move.b  #0x30,146(%a4)                  | entry_seconds
        move.b  #60,147(%a4)                    | entry_frames
        move.l  #0x2c4fe,(%a4)                  | name_entry_handler_1
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the parent
        move.b  41(%a3),%d0                     | ranking_pending_bits
        btst    #1,%d0
        bne.w   at_02C4FC                       | player 2 ranks too: no choice objects
        create_block 0x2ca6a, 0x8810
at_02C4D8:
        create_block 0x2caac, 0x8820
at_02C4EA:
        create_block 0x2cad8, 0x8830
at_02C4FC:
        rts
at_02C4FE:                                      | name_entry_handler_1
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        .word   0x6100, 0x2c844-0x2c50a         | bsr.w name_entry_step: Z set when it ended
at_02C50C:
        beq.w   at_02C528
        move.b  146(%a4),%d7                    | the seconds, two hex digits of BCD
        move.w  #1,%d1
        move.w  #0x70bc,%d3
        move.w  #0x6f00,%d0
        jsr     0x187c.l                        | queue_hex_number
at_02C526:
        rts
at_02C528:
        move.w  #1,%d1
        move.w  #0,%d2
        move.w  #0x70bc,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_02C53A:
        move.l  0x6008(%a5),%d0                 | player_1_score
        moveq   #0,%d1
        .word   0x6100, 0x2c1ce-0x2c542         | bsr.w insert_ranking_entry
at_02C544:
        blt.w   at_02C552                       | no longer ranks
        .word   0x6100, 0x2c220-0x2c54a         | bsr.w store_ranking_entry
at_02C54C:
        bset    #0,38(%a3)                      | ranking_stored_bits
at_02C552:
        move.l  #0x2c558,(%a4)                  | name_entry_done_1
at_02C558:                                      | name_entry_done_1
        lea     128(%a4),%a2
        .word   0x6100, 0x2c8a8-0x2c55e         | bsr.w draw_name_letters
at_02C560:
        cmpi.w  #0xf7cc,-0x7fde(%a5)            | the word $100022
        beq.w   at_02C56C
        rts
at_02C56C:
        jsr     0x1326.l                        | remove_task
at_02C572:
        rts
at_02C574:                                      | ranking_screen_task_2 (player 2)
        .word   0x6100, 0x2c820-0x2c576         | bsr.w init_name_entry_fields
at_02C578:
        move.w  #0xb000,140(%a4)
        move.w  #0xa000,142(%a4)
        move.b  #1,133(%a4)
        text_block 0xa000, 7, 1, 0x72e5, 0x2ca22, 0x174e
at_02C5A6:
        lea     0x2c9e0-0x2c5a8(%pc),%a0
        moveq   #-1,%d0
        add.w   144(%a4),%d0
        lsl.w   #3,%d0
        adda.w  %d0,%a0
        move.w  #0xac00,%d0
        move.w  #1,%d1
        move.w  #3,%d2
        move.w  #0x7403,%d3
        jsr     0x1686.l
at_02C5CA:
        text_block 0x3300, 0, 4, 0x7288, 0x2ca08, 0x1686
at_02C5E6:
        text_block 0x3300, 0, 4, 0x74a8, 0x2ca0d, 0x1686
at_02C602:
        move.w  #0x8000,%d0
at_02C606:                                      | ranking_screen_2_layout
        move.w  #11,%d1
        move.w  #1,%d2
        move.w  #0x72e8,%d3
        lea     0x2ca26-0x2c614(%pc),%a0
        nop
        jsr     0x16e4.l                        | queue_text_font_a
at_02C61E:
        move.l  0x600c(%a5),%d7                 | player_2_score
        jsr     0x2cc34-0x2c624(%pc)            | format_score_digits
at_02C626:
        move.w  #0x7000,%d0
        move.w  #15,%d1
        move.w  #1,%d2
        move.w  #0x72ab,%d3
        jsr     0x174e.l
at_02C63C:
        text_block 0x3300, 0, 7, 0x728e, 0x2ca12, 0x1686
at_02C658:
        text_block 0x3300, 0, 7, 0x74ae, 0x2ca1a, 0x1686
at_02C674:
        text_block 0xa000, 13, 1, 0x72ce, 0x2ca32, 0x16e4
at_02C690:
        text_block 0x7c00, 14, 1, 0x72d1, 0x2ca4c, 0x1686
at_02C6AC:
        count_block 0x105670, 0x72d1
at_02C6C2:
        count_block 0x105671, 0x7371
at_02C6D8:
        count_block 0x105672, 0x7411
at_02C6EE:
        cmpi.b  #2,-0x2988(%a5)
        bne.w   at_02C72E
        move.w  -0x298a(%a5),%d7
        beq.w   at_02C72E
        move.w  #0x73f4,%d3
        move.w  #0x8000,%d0
        move.w  #1,%d1
        jsr     0x18dc.l
at_02C712:
        text_block 0x8000, 6, 1, 0x72d4, 0x2ca41, 0x16e4
at_02C72E:
        text_block 0x7000, 3, 1, 0x72d9, 0x2ca48, 0x16e4
at_02C74A:
        move.b  #0x30,146(%a4)
        move.b  #60,147(%a4)
        move.l  #0x2c7aa,(%a4)                  | name_entry_handler_2
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.b  41(%a3),%d0
        btst    #0,%d0
        bne.w   at_02C7A8                       | player 1 ranks too
        create_block 0x2cafe, 0x8811
at_02C784:
        create_block 0x2cb40, 0x8811
at_02C796:
        create_block 0x2cb6c, 0x8811
at_02C7A8:
        rts
at_02C7AA:                                      | name_entry_handler_2
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        .word   0x6100, 0x2c844-0x2c7b6         | bsr.w name_entry_step
at_02C7B8:
        beq.w   at_02C7D4
        move.b  146(%a4),%d7
        move.w  #1,%d1
        move.w  #0x72fc,%d3
        move.w  #0x6f00,%d0
        jsr     0x187c.l
at_02C7D2:
        rts
at_02C7D4:
        move.w  #1,%d1
        move.w  #0,%d2
        move.w  #0x72fc,%d3
        jsr     0x1a00.l
at_02C7E6:
        move.l  0x600c(%a5),%d0                 | player_2_score
        moveq   #1,%d1
        .word   0x6100, 0x2c1ce-0x2c7ee
at_02C7F0:
        blt.w   at_02C7FE
        .word   0x6100, 0x2c220-0x2c7f6
at_02C7F8:
        bset    #1,38(%a3)
at_02C7FE:
        move.l  #0x2c804,(%a4)                  | name_entry_done_2
at_02C804:                                      | name_entry_done_2
        lea     128(%a4),%a2
        .word   0x6100, 0x2c8a8-0x2c80a
at_02C80C:
        cmpi.w  #0xf7cc,-0x7fde(%a5)
        beq.w   at_02C818
        rts
at_02C818:
        jsr     0x1326.l
at_02C81E:
        rts

|@ words 02C2C8 6100 0556 397C B000 008C 397C A000 008E 197C 0000 0085 303C A000 323C 0007 343C
|@ words 02C2E8 0001 363C 70A5 41FA 0732 4E71 4EB9 0000 174E 41FA 06E4 70FF D06C 0090 E748 D0C0
|@ words 02C308 303C AC00 323C 0001 343C 0003 363C 71C3 4EB9 0000 1686 303C 3300 323C 0000 343C
|@ words 02C328 0004 363C 7048 41FA 06D8 4E71 4EB9 0000 1686 303C 3300 323C 0000 343C 0004 363C
|@ words 02C348 7268 41FA 06C1 4E71 4EB9 0000 1686 303C 8000 323C 000B 343C 0001 363C 70A8 41FA
|@ words 02C368 06BE 4E71 4EB9 0000 16E4 2E2D 6008 6100 08BC 303C 7000 323C 000F 343C 0001 363C
|@ words 02C388 706B 4EB9 0000 174E 303C 3300 323C 0000 343C 0007 363C 704E 41FA 0670 4E71 4EB9
|@ words 02C3A8 0000 1686 303C 3300 323C 0000 343C 0007 363C 726E 41FA 065C 4E71 4EB9 0000 1686
|@ words 02C3C8 303C A000 323C 000D 343C 0001 363C 708E 41FA 0658 4E71 4EB9 0000 16E4 303C 7C00
|@ words 02C3E8 323C 000E 343C 0001 363C 7091 41FA 0656 4E71 4EB9 0000 1686 1E2D D66C 363C 7091
|@ words 02C408 303C 9000 323C 0001 4EB9 0000 18DC 1E2D D66D 363C 7131 303C 9000 323C 0001 4EB9
|@ words 02C428 0000 18DC 1E2D D66E 363C 71D1 303C 9000 323C 0001 4EB9 0000 18DC 0C2D 0001 D678
|@ words 02C448 6600 0038 3E2D D676 6700 0030 363C 71B4 303C 8000 323C 0001 4EB9 0000 18DC 303C
|@ words 02C468 7000 323C 0006 343C 0001 363C 7094 41FA 05C9 4E71 4EB9 0000 16E4 303C 7000 323C
|@ words 02C488 0003 343C 0001 363C 7099 41FA 05B4 4E71 4EB9 0000 16E4 197C 0030 0092 197C 003C
|@ words 02C4A8 0093 28BC 0002 C4FE 366C 000A D7FC 0010 0000 102B 0029 0800 0001 6600 0038 4DFA
|@ words 02C4C8 05A2 3E3C 8810 2C0C 4E71 4EB9 0000 126E 4DFA 05D2 3E3C 8820 2C0C 4E71 4EB9 0000
|@ words 02C4E8 126E 4DFA 05EC 3E3C 8830 2C0C 4E71 4EB9 0000 126E 4E75 366C 000A D7FC 0010 0000
|@ words 02C508 6100 033A 6700 001A 1E2C 0092 323C 0001 363C 70BC 303C 6F00 4EB9 0000 187C 4E75
|@ words 02C528 323C 0001 343C 0000 363C 70BC 4EB9 0000 1A00 202D 6008 7200 6100 FC8C 6D00 000C
|@ words 02C548 6100 FCD6 08EB 0000 0026 28BC 0002 C558 45EC 0080 6100 034A 0C6D F7CC 8022 6700
|@ words 02C568 0004 4E75 4EB9 0000 1326 4E75 6100 02AA 397C B000 008C 397C A000 008E 197C 0001
|@ words 02C588 0085 303C A000 323C 0007 343C 0001 363C 72E5 41FA 0486 4E71 4EB9 0000 174E 41FA
|@ words 02C5A8 0438 70FF D06C 0090 E748 D0C0 303C AC00 323C 0001 343C 0003 363C 7403 4EB9 0000
|@ words 02C5C8 1686 303C 3300 323C 0000 343C 0004 363C 7288 41FA 042C 4E71 4EB9 0000 1686 303C
|@ words 02C5E8 3300 323C 0000 343C 0004 363C 74A8 41FA 0415 4E71 4EB9 0000 1686 303C 8000 323C
|@ words 02C608 000B 343C 0001 363C 72E8 41FA 0412 4E71 4EB9 0000 16E4 2E2D 600C 4EBA 0610 303C
|@ words 02C628 7000 323C 000F 343C 0001 363C 72AB 4EB9 0000 174E 303C 3300 323C 0000 343C 0007
|@ words 02C648 363C 728E 41FA 03C4 4E71 4EB9 0000 1686 303C 3300 323C 0000 343C 0007 363C 74AE
|@ words 02C668 41FA 03B0 4E71 4EB9 0000 1686 303C A000 323C 000D 343C 0001 363C 72CE 41FA 03AC
|@ words 02C688 4E71 4EB9 0000 16E4 303C 7C00 323C 000E 343C 0001 363C 72D1 41FA 03AA 4E71 4EB9
|@ words 02C6A8 0000 1686 1E2D D670 363C 72D1 303C 9000 323C 0001 4EB9 0000 18DC 1E2D D671 363C
|@ words 02C6C8 7371 303C 9000 323C 0001 4EB9 0000 18DC 1E2D D672 363C 7411 303C 9000 323C 0001
|@ words 02C6E8 4EB9 0000 18DC 0C2D 0002 D678 6600 0038 3E2D D676 6700 0030 363C 73F4 303C 8000
|@ words 02C708 323C 0001 4EB9 0000 18DC 303C 8000 323C 0006 343C 0001 363C 72D4 41FA 031D 4E71
|@ words 02C728 4EB9 0000 16E4 303C 7000 323C 0003 343C 0001 363C 72D9 41FA 0308 4E71 4EB9 0000
|@ words 02C748 16E4 197C 0030 0092 197C 003C 0093 28BC 0002 C7AA 366C 000A D7FC 0010 0000 102B
|@ words 02C768 0029 0800 0000 6600 0038 4DFA 038A 3E3C 8811 2C0C 4E71 4EB9 0000 126E 4DFA 03BA
|@ words 02C788 3E3C 8811 2C0C 4E71 4EB9 0000 126E 4DFA 03D4 3E3C 8811 2C0C 4E71 4EB9 0000 126E
|@ words 02C7A8 4E75 366C 000A D7FC 0010 0000 6100 008E 6700 001A 1E2C 0092 323C 0001 363C 72FC
|@ words 02C7C8 303C 6F00 4EB9 0000 187C 4E75 323C 0001 343C 0000 363C 72FC 4EB9 0000 1A00 202D
|@ words 02C7E8 600C 7201 6100 F9E0 6D00 000C 6100 FA2A 08EB 0001 0026 28BC 0002 C804 45EC 0080
|@ words 02C808 6100 009E 0C6D F7CC 8022 6700 0004 4E75 4EB9 0000 1326 4E75
|@ decode 02C2C8 "BSR.W $02C820"
|@ chosen 02C2CC 18 : the attributes and the player stored in this form
|@ chosen 02C2EE 6 : the text's PC-relative load and the one instruction that changes nothing, in this order
|@ path 02C2FA to 02C304 = 24 3
|@ path 02C304 to exit = 72 7
|@ inside 02C302 02C300
|@ decode 02C302 "ORI.L #$E748D0C0,(A0)"
|@ cycles 02C302 28
|@ path 02C308 to exit = 52 5
|@ path 02C31E to exit = 64 7
|@ path 02C33A to exit = 64 7
|@ path 02C356 to exit = 64 7
|@ path 02C390 to exit = 64 7
|@ path 02C3AC to exit = 64 7
|@ path 02C3C8 to exit = 64 7
|@ path 02C3E4 to exit = 64 7
|@ chosen 02C322 18 : the zero for D1 as MOVE.W #0 with the text's PC-relative load (against CLR.W with an absolute LEA), and the one instruction that changes nothing
|@ chosen 02C366 6 : the text's PC-relative load and the one instruction that changes nothing, in this order
|@ chosen 02C394 18 : as at $02C322
|@ chosen 02C3B0 18 : as at $02C322
|@ chosen 02C3D8 6 : the text's PC-relative load and the one instruction that changes nothing, in this order
|@ chosen 02C3F4 6 : the text's PC-relative load and the one instruction that changes nothing, in this order
|@ chosen 02C34E 2 : the one instruction that changes nothing
|@ inside 02C340 02C33E
|@ decode 02C340 "ORI.B #$3C,D0"
|@ decode 02C344 "ORI.B #$3C,D4"
|@ decode 02C348 "MOVEQ #104,D1"
|@ path 02C340 to exit = 52 6
|@ cycles 02C372 16
|@ cycles 02C376 18
|@ decode 02C376 "BSR.W $02CC34"
|@ path 02C37A to exit = 52 5
|@ cycles 02C400 12
|@ path 02C404 to exit = 44 4
|@ cycles 02C416 12
|@ path 02C41A to exit = 44 4
|@ inside 02C420 02C41E
|@ decode 02C420 "SUB.B D0,D0"
|@ chosen 02C42C 16 : the third count's loads in the forms of the first two
|@ chosen 02C442 186 : the streak count and its text, the last text, the entry's start and the choice objects in forms of our choice that fit the entries
|@ inside 02C440 02C43C
|@ decode 02C440 "MOVE.B (A4)+,(A4)+"
|@ cycles 02C4FE 12
|@ path 02C502 to exit = 34 2
|@ path 02C50C n to 02C514 = 24 2
|@ path 02C514 to exit = 44 4
|@ path 02C50C t to exit = 54 5
|@ path 02C526 to exit = 16 1
|@ cycles 02C53A 16
|@ path 02C53E to exit = 22 2
|@ path 02C544 t to 02C552 = 10 1
|@ path 02C544 n to exit = 30 2
|@ cycles 02C54C 20
|@ cycles 02C552 20
|@ path 02C552 to exit = 46 3
|@ path 02C558 to exit = 26 2
|@ cycles 02C560 16
|@ path 02C566 t to exit = 30 2
|@ path 02C566 n to exit = 28 2
|@ path 02C572 to exit = 16 1
|@ cycles 02C574 18
|@ cycles 02C578 16
|@ cycles 02C57E 16
|@ cycles 02C584 16
|@ path 02C58A to exit = 64 7
|@ chosen 02C59A 6 : as at $02C2EE
|@ path 02C5A6 to 02C5B0 = 24 3
|@ path 02C5B0 to exit = 72 7
|@ path 02C5CA to exit = 64 7
|@ path 02C5E6 to exit = 64 7
|@ path 02C602 to exit = 64 7
|@ chosen 02C5CE 18 : as at $02C322
|@ chosen 02C5EA 18 : as at $02C322
|@ chosen 02C612 6 : as at $02C2EE
|@ decode 02C622 "JSR $610(PC)"
|@ cycles 02C622 18
|@ path 02C61E to exit = 34 2
|@ path 02C626 to exit = 52 5
|@ path 02C63C to exit = 64 7
|@ path 02C658 to exit = 64 7
|@ path 02C674 to exit = 64 7
|@ path 02C690 to exit = 64 7
|@ cycles 02C6AC 12
|@ path 02C6B0 to exit = 44 4
|@ cycles 02C6C2 12
|@ path 02C6C6 to exit = 44 4
|@ chosen 02C640 18 : as at $02C322
|@ chosen 02C65C 18 : as at $02C322
|@ chosen 02C684 6 : as at $02C2EE
|@ chosen 02C6A0 6 : as at $02C2EE
|@ chosen 02C6D8 208 : player 2's third count, streak count, last text, the entry's start and the choice objects in the forms of player 1's
|@ cycles 02C7AA 12
|@ path 02C7AE to exit = 34 2
|@ path 02C7B8 n to 02C7C0 = 24 2
|@ path 02C7C0 to exit = 44 4
|@ path 02C7B8 t to exit = 54 5
|@ inside 02C7BA 02C7B8
|@ decode 02C7BA "ORI.B #$2C,(A2)+"
|@ cycles 02C7BA 16
|@ decode 02C7BE "ORI.L #$323C0001,(A2)"
|@ cycles 02C7BE 28
|@ path 02C7C4 to exit = 36 3
|@ path 02C7D2 to exit = 16 1
|@ cycles 02C7E6 16
|@ path 02C7EA to exit = 22 2
|@ path 02C7F0 t to 02C7FE = 10 1
|@ path 02C7F0 n to exit = 30 2
|@ cycles 02C7F8 20
|@ path 02C7FE to exit = 46 3
|@ path 02C804 to exit = 26 2
|@ inside 02C806 02C804
|@ decode 02C806 "ORI.L #$6100009E,D0"
|@ cycles 02C806 16
|@ cycles 02C80C 16
|@ path 02C812 t to exit = 30 2
|@ path 02C812 n to exit = 28 2
|@ path 02C81E to exit = 16 1
|@ chosen 02C508 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02C55C 2 : the call as BSR.W (against JSR with a PC-relative address)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02C54E 1 ignored : the unused high byte of the bit number word
|@ chosen 02C586 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02C7FA 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 02C5B1 1 : LSL.W rather than ASL.W (same length and time; V is written again before anything reads it)
|@ chosen 02C4FE 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 02C7AA 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
