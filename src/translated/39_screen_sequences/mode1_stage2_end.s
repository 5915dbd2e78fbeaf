| Mode-1 sequence, the fourth scene of stage 2 and its end. The scene latches display slot 3,
| claims $A5, $B5, $B6 and $C1, sets phase $0205 and creates its first child; after 150 passes it
| starts sequence 7 on the four slots and creates three more children, after 240 more sequence 6
| on $C1, and after 90 more it releases $B5, $B6 and $C1 and removes the children ($9000-$90FF).
| The end of stage 2 (phase $020F, screen state $FB, removal of $9000-$9FFF, raster reset) then
| hands over to the first handler of stage 3 at $01D62C. A second way into that end waits 120
| passes first; nothing installs it.
| Globals through A5 = $108000: screen_state_request $1041D8, screen_state $1041D9,
| display_slot_mask $1051E2, display_slot_mask_latched $1051E3.
| Task block: countdown +22, seq_phase +132.

        .section .at_01D44E,"ax"
at_01D44E:                                      | mode1_seq_latch_slot_3
        move.b  -0x2e1e(%a5),%d0                | display_slot_mask
        andi.w  #8,%d0                          | slot 3 only
        andi.b  #0x80,-0x2e1d(%a5)              | display_slot_mask_latched keeps bit 7
        or.b    %d0,-0x2e1d(%a5)
        ori.b   #0x80,-0x2e1e(%a5)
        move.w  #0xa5,%d1
        move.w  #0xa5,%d2
        jsr     0x72efe.l                       | claim_palette_slot
|@ words 01D44E 102D D1E2 0240 0008 022D 0080 D1E3 812D D1E3 002D 0080 D1E2
|@ words 01D466 323C 00A5 343C 00A5 4EB9 0007 2EFE
at_01D474:
        move.w  #0xb5,%d1
        move.w  #0xb5,%d2
        jsr     0x72efe.l                       | claim_palette_slot
|@ words 01D474 323C 00B5 343C 00B5 4EB9 0007 2EFE
at_01D482:
        move.w  #0xb6,%d1
        move.w  #0xb6,%d2
        jsr     0x72efe.l                       | claim_palette_slot
|@ words 01D482 323C 00B6 343C 00B6 4EB9 0007 2EFE
at_01D490:
        move.w  #0xc1,%d1
        move.w  #0x0e,%d2
        jsr     0x72efe.l                       | claim_palette_slot
|@ words 01D490 323C 00C1 343C 000E 4EB9 0007 2EFE
at_01D49E:
        move.w  #0x0205,132(%a4)                | seq_phase
|@ words 01D49E 397C 0205 0084
at_01D4A4:
        lea     0x1e422-0x1d4a6(%pc),%a6        | the growing object
        move.w  #0x9000,%d7
        move.l  %a4,%d6                         | the sequence task is its parent
        nop
        jsr     0x126e.l                        | create_task
|@ words 01D4A4 4DFA 0F7C 3E3C 9000 2C0C 4E71 4EB9 0000 126E
at_01D4B6:
        move.w  #150,22(%a4)
        move.l  #0x1d4c2,(%a4)                  | mode1_seq_phase_0205_wait_a, stepped now
|@ words 01D4B6 397C 0096 0016 28BC 0001 D4C2
at_01D4C2:                                      | mode1_seq_phase_0205_wait_a
        subq.w  #1,22(%a4)
        bcs.w   at_01D4CC
        rts
|@ words 01D4C2 536C 0016 6500 0004 4E75
at_01D4CC:
        move.w  #0xa5,%d0
        move.w  #0x0e,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
|@ words 01D4CC 303C 00A5 343C 000E 323C 0007 4EB9 0007 2EBE
at_01D4DE:
        move.w  #0xb5,%d0
        move.w  #0x0e,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
|@ words 01D4DE 303C 00B5 343C 000E 323C 0007 4EB9 0007 2EBE
at_01D4F0:
        move.w  #0xb6,%d0
        move.w  #0x0e,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
|@ words 01D4F0 303C 00B6 343C 000E 323C 0007 4EB9 0007 2EBE
at_01D502:
        move.w  #0xc1,%d0
        move.w  #0xc1,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
|@ words 01D502 303C 00C1 343C 00C1 323C 0007 4EB9 0007 2EBE
at_01D514:
        lea     0x1e6c2-0x1d516(%pc),%a6        | scene piece
        move.w  #0x9011,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
|@ words 01D514 4DFA 11AC 3E3C 9011 2C0C 4E71 4EB9 0000 126E
at_01D526:
        lea     0x1e6e4-0x1d528(%pc),%a6        | scene piece
        move.w  #0x9012,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
|@ words 01D526 4DFA 11BC 3E3C 9012 2C0C 4E71 4EB9 0000 126E
at_01D538:
        lea     0x1e706-0x1d53a(%pc),%a6        | scene piece
        move.w  #0x9012,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
|@ words 01D538 4DFA 11CC 3E3C 9012 2C0C 4E71 4EB9 0000 126E
at_01D54A:
        move.w  #240,22(%a4)
        move.l  #0x1d556,(%a4)                  | mode1_seq_phase_0205_wait_b, stepped now
|@ words 01D54A 397C 00F0 0016 28BC 0001 D556
at_01D556:                                      | mode1_seq_phase_0205_wait_b
        subq.w  #1,22(%a4)
        bcs.w   at_01D560
        rts
|@ words 01D556 536C 0016 6500 0004 4E75
at_01D560:
        move.w  #0xc1,%d0
        move.w  #0x0e,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
|@ words 01D560 303C 00C1 343C 000E 323C 0006 4EB9 0007 2EBE
at_01D572:
        move.w  #90,22(%a4)
        move.l  #0x1d57e,(%a4)                  | mode1_seq_phase_0205_wait_c, stepped now
|@ words 01D572 397C 005A 0016 28BC 0001 D57E
at_01D57E:                                      | mode1_seq_phase_0205_wait_c
        subq.w  #1,22(%a4)
        bcs.w   at_01D588
        rts
|@ words 01D57E 536C 0016 6500 0004 4E75
at_01D588:
        move.w  #0xb5,%d0
        jsr     0x72f4c.l                       | release_palette_slot
|@ words 01D588 303C 00B5 4EB9 0007 2F4C
at_01D592:
        move.w  #0xb6,%d0
        jsr     0x72f4c.l                       | release_palette_slot
|@ words 01D592 303C 00B6 4EB9 0007 2F4C
at_01D59C:
        move.w  #0xc1,%d0                       | $A5 stays claimed
        jsr     0x72f4c.l                       | release_palette_slot
|@ words 01D59C 303C 00C1 4EB9 0007 2F4C
at_01D5A6:
        move.w  #0x9000,%d0                     | the scene's children
        move.w  #0x90ff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
|@ words 01D5A6 303C 9000 323C 90FF 4EB9 0000 1362
at_01D5B4:
        move.l  #0x1d5fe,(%a4)                  | mode1_seq_stage2_end
        rts
|@ words 01D5B4 28BC 0001 D5FE 4E75
|@ chosen 01D4A4 18 : the create step as LEA (d16,PC), MOVE.W, MOVE.L, NOP, JSR abs.l (LEA abs.l or MOVEA.L # with JSR abs.w fills the room too)
|@ chosen 01D514 54 : the three creation steps as at $01D4A4
|@ chosen 01D4C2 10 : SUBQ.W with BCS.W over an RTS (SUBI.W with a short BCS is as long)
|@ chosen 01D556 10 : the countdown as at $01D4C2
|@ chosen 01D57E 10 : the countdown as at $01D4C2
|@ chosen 01D5B4 8 : the handler store in its (A4) form before the RTS; nothing after it is placed

| The second way into the end of stage 2.
        .section .at_01D5CA,"ax"
at_01D5CA:                                      | mode1_seq_alt_wait_setup
        move.w  #120,22(%a4)
        move.l  #0x1d5d8,(%a4)
        rts
|@ words 01D5CA 397C 0078 0016 28BC 0001 D5D8 4E75
at_01D5D8:                                      | mode1_seq_alt_wait_start
        move.l  #0x1d5de,(%a4)                  | mode1_seq_alt_wait, stepped now
|@ words 01D5D8 28BC 0001 D5DE
at_01D5DE:                                      | mode1_seq_alt_wait
        subq.w  #1,22(%a4)
        bcs.w   at_01D5E8
        rts
|@ words 01D5DE 536C 0016 6500 0004 4E75
at_01D5E8:
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
|@ inside 01D5F4 01D5F0
|@ decode 01D5F4 "MOVE.B -(A2),$28BC(A1)"
|@ words 01D5E8 303C 9000 323C 9FFF 4EB9 0000 1362
at_01D5F6:
        move.l  #0x1d5fe,(%a4)                  | mode1_seq_stage2_end
|@ decode 01D5F8 "ORI.B #$FE,D1"
|@ words 01D5F6 28BC 0001 D5FE
at_01D5FC:
        rts
|@ words 01D5FC 4E75
|@ chosen 01D5DE 10 : the countdown as at $01D4C2

        .section .at_01D5FE,"ax"
at_01D5FE:                                      | mode1_seq_stage2_end
        move.w  #0x020f,132(%a4)                | seq_phase
|@ inside 01D602 01D5FE
|@ decode 01D602 "ORI.L #$1B7C00FB,D4"
|@ words 01D5FE 397C 020F 0084
at_01D604:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
|@ decode 01D608 "MULS (A1)+,D0"
|@ words 01D604 1B7C 00FB C1D9
at_01D60A:
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.w  #0x9000,%d0                     | every child of the sequence
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
|@ inside 01D61C 01D618
|@ decode 01D61C "MOVE.B -(A2),$4EB9(A1)"
|@ words 01D60A 1B7C 00FF C1D8 303C 9000 323C 9FFF 4EB9 0000 1362
at_01D61E:
        jsr     0xe164.l                        | reset_raster_effects
|@ inside 01D620 01D61E
|@ decode 01D620 "ORI.B #$64,D0"
|@ inside 01D622 01D61E
|@ decode 01D622 "ASL.W D0,D4"
|@ words 01D61E 4EB9 0000 E164
at_01D624:
        move.l  #0x1d62c,(%a4)                  | mode1_seq_stage3_setup
|@ inside 01D626 01D624
|@ decode 01D626 "ORI.B #$2C,D1"
|@ words 01D624 28BC 0001 D62C
at_01D62A:
        rts
|@ words 01D62A 4E75
|@ chosen 01D452 2 : ANDI.W for the slot mask (AND.W # into D0 is as long and as fast)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01D458 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D462 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D606 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D60C 1 ignored : the unused high byte of the byte immediate word
