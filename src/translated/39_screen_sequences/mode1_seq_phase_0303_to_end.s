| Mode-1 sequence, stage 3 from phase $0303 to the end of the sequence. Phase $0303 creates six
| scene pieces ($9011-$9024) and raises the task's own scale word from $00B0 by 3 a pass to $00FF
| (the pieces copy it), waits 30 passes and removes them. Phase $0304 claims slot $BA, latches
| display slot 2, creates one piece, waits 60 passes, starts sequence 5 on $BA and then speeds the
| scroll by 1/16 a pass until scene_scroll_b is above 256. Phase $0305 creates the last piece and
| waits 1,200 passes; then $FFFF goes to the game-flow task's word +34, the children are removed
| and the raster effects reset.
| Globals through A5 = $108000: scene_scroll_b $100A28 (word), scene_scroll_rate $100A38 (long),
| display_slot_mask $1051E2, display_slot_mask_latched $1051E3.
| Task block: countdown +22, scale +114 (low byte +115), seq_phase +132.
| Services: create_task $00126E, request_task_removal_by_priority $001362, reset_raster_effects
| $00E164, start_palette_sequence $072EBE, claim_palette_slot $072EFE.

        .section .at_01D80E,"ax"
at_01D80E:                                      | mode1_seq_phase_0303
        move.w  #0x0303,132(%a4)                | seq_phase
        andi.b  #0x80,-0x2e1d(%a5)              | display_slot_mask_latched keeps bit 7
        lea     0x1e792-0x1d81c(%pc),%a6        | scene piece
        move.w  #0x9011,%d7
        move.l  %a4,%d6                         | the sequence task is the parent
        nop
        jsr     0x126e.l                        | create_task
at_01D82C:
        lea     0x1e856-0x1d82e(%pc),%a6
        move.w  #0x9012,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01D83E:
        lea     0x1e8a6-0x1d840(%pc),%a6
        move.w  #0x9021,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01D850:
        lea     0x1e8ca-0x1d852(%pc),%a6
        move.w  #0x9022,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01D862:
        lea     0x1e8ee-0x1d864(%pc),%a6
        move.w  #0x9023,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01D874:
        lea     0x1e912-0x1d876(%pc),%a6
        move.w  #0x9024,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01D886:
        move.w  #0x00b0,114(%a4)                | scale, which the pieces copy
        move.l  #0x1d892,(%a4)                  | mode1_seq_phase_0303_zoom, stepped now
at_01D892:                                      | mode1_seq_phase_0303_zoom
        addq.b  #3,115(%a4)                     | low byte of the scale
        bcs.w   at_01D89C
        rts
at_01D89C:
        move.w  #0x00ff,114(%a4)                | full scale once the byte overflows
        move.w  #30,22(%a4)                     | countdown
        move.l  #0x1d8ae,(%a4)                  | mode1_seq_phase_0303_wait, stepped now
at_01D8AE:                                      | mode1_seq_phase_0303_wait
        subq.w  #1,22(%a4)
        bcs.w   at_01D8B8
        rts
at_01D8B8:
        move.w  #0x9000,%d0                     | every child of the sequence
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_01D8C6:
        move.l  #0x1d8ce,(%a4)                  | mode1_seq_phase_0304
        rts
at_01D8CE:                                      | mode1_seq_phase_0304
        move.w  #0x0304,132(%a4)                | seq_phase
        move.w  #0xba,%d1
        move.w  #0xba,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_01D8E2:
        move.b  -0x2e1e(%a5),%d0                | display_slot_mask
        andi.w  #4,%d0                          | display slot 2 only
        andi.b  #0x80,-0x2e1d(%a5)              | display_slot_mask_latched keeps bit 7
|@ inside 01D8EE 01D8EA
|@ decode 01D8EE "ADDA.L -(A3),A0"
at_01D8F0:
        or.b    %d0,-0x2e1d(%a5)
        ori.b   #0x80,-0x2e1e(%a5)
        lea     0x1e97a-0x1d8fc(%pc),%a6        | scene piece
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01D90C:
        clr.l   -0x75c8(%a5)                    | scene_scroll_rate
        move.w  #60,22(%a4)                     | countdown
        move.l  #0x1d91c,(%a4)                  | mode1_seq_phase_0304_wait, stepped now
at_01D91C:                                      | mode1_seq_phase_0304_wait
        subq.w  #1,22(%a4)
        bcc.w   at_01D942                       | a rate step while counting
        move.w  #0x0304,132(%a4)                | seq_phase
        move.w  #0xba,%d0
        move.w  #0x0f,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01D93C:
        move.l  #0x1d942,(%a4)                  | mode1_seq_phase_0304_rise, stepped now
at_01D942:                                      | mode1_seq_phase_0304_rise: the rate step
        addi.l  #0x1000,-0x75c8(%a5)            | scene_scroll_rate + 1/16
        cmpi.w  #0x0100,-0x75d8(%a5)            | scene_scroll_b above 256?
        bgt.s   at_01D954
        rts
at_01D954:
        clr.l   -0x75c8(%a5)
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_01D966:
        move.l  #0x1d96e,(%a4)                  | mode1_seq_phase_0305
        rts
at_01D96E:                                      | mode1_seq_phase_0305
        move.w  #0x0305,132(%a4)                | seq_phase
        move.l  #0x1d97c,(%a4)                  | mode1_seq_phase_0305_task
        rts
at_01D97C:                                      | mode1_seq_phase_0305_task
        lea     0x1e9b6-0x1d97e(%pc),%a6        | the piece sequence's lead task
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01D98E:
        move.l  #0x1d996,(%a4)                  | mode1_seq_final_wait_setup
        rts
at_01D996:                                      | mode1_seq_final_wait_setup
        move.w  #1200,22(%a4)                   | countdown
        move.l  #0x1d9a2,(%a4)                  | mode1_seq_final_wait, stepped now
at_01D9A2:                                      | mode1_seq_final_wait
        subq.w  #1,22(%a4)
        bcs.w   at_01D9AC
        rts
at_01D9AC:
        movea.w 10(%a4),%a3                     | the game-flow task
        adda.l  #0x100000,%a3
        move.w  #0xffff,34(%a3)                 | the sequence is over
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_01D9CA:
        jsr     0xe164.l                        | reset_raster_effects
at_01D9D0:
        rts
|@ chosen 01D892 10 : ADDQ.B with BCS.W over the RTS (ADDI.B with a short BCS is as long)
|@ chosen 01D8AE 10 : SUBQ.W with BCS.W over an RTS (SUBI.W with a short BCS is as long)
|@ chosen 01D91C 8 : SUBQ.W with a word BCC to the shared rate step (SUBI.W with a short one is as long)
|@ chosen 01D9A2 10 : the countdown as at $01D8AE
|@ chosen 01D8E6 4 : ANDI.W for the slot mask (AND.W # into D0 is as long and as fast)
|@ chosen 01D81A 18 : the create step as LEA (d16,PC), MOVE.W, MOVE.L, NOP, JSR abs.l (LEA abs.l or MOVEA.L # with JSR abs.w fills the room too)
|@ chosen 01D82C 18 : the create step as LEA (d16,PC), MOVE.W, MOVE.L, NOP, JSR abs.l (LEA abs.l or MOVEA.L # with JSR abs.w fills the room too)
|@ chosen 01D83E 18 : the create step as LEA (d16,PC), MOVE.W, MOVE.L, NOP, JSR abs.l (LEA abs.l or MOVEA.L # with JSR abs.w fills the room too)
|@ chosen 01D850 18 : the create step as LEA (d16,PC), MOVE.W, MOVE.L, NOP, JSR abs.l (LEA abs.l or MOVEA.L # with JSR abs.w fills the room too)
|@ chosen 01D862 18 : the create step as LEA (d16,PC), MOVE.W, MOVE.L, NOP, JSR abs.l (LEA abs.l or MOVEA.L # with JSR abs.w fills the room too)
|@ chosen 01D874 18 : the create step as LEA (d16,PC), MOVE.W, MOVE.L, NOP, JSR abs.l (LEA abs.l or MOVEA.L # with JSR abs.w fills the room too)
|@ chosen 01D8FA 18 : the create step as LEA (d16,PC), MOVE.W, MOVE.L, NOP, JSR abs.l (LEA abs.l or MOVEA.L # with JSR abs.w fills the room too)
|@ chosen 01D97C 18 : the create step as LEA (d16,PC), MOVE.W, MOVE.L, NOP, JSR abs.l (LEA abs.l or MOVEA.L # with JSR abs.w fills the room too)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01D816 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D8EC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D8F6 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 01D9AC 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
