| Mode-1 sequence, the opening of stage 3 and the scene-set-3 subroutines. Stage 3 clears the
| display-slot masks, loads palette set 3, claims six slots ($B7, $B8, $AB-$AE), latches display
| slots 0 and 1, then in phase $0301 creates the child $01E744 and starts sequence 6 on the six
| slots and waits 15 passes; phase $0302 scrolls at -0.75 a pass, holds the scroll at -96.0 and,
| once the child stores $FCFE in seq_signal, clears the scroll, releases the slots and removes
| the children ($9000-$9FFF). start_scene_set_3, register_scene_fades_a and
| clear_scene_scroll_and_fade are called by another timed sequence as well.
| Globals through A5 = $108000: screen_state $1041D9, palette_set_number $105698,
| display_slot_mask $1051E2 (with the latched mask at $1051E3), raster_slot_mask $1051E4 (with
| display_list_enable at $1051E5), scene_scroll_a $100A2C, scene_scroll_rate $100A38.
| Task block: countdown +22, seq_stage +128, seq_phase +132, seq_signal +134.

        .section .at_01D62C,"ax"
at_01D62C:                                      | mode1_seq_stage3_setup
        move.w  #3,128(%a4)                     | seq_stage
        clr.w   -0x2e1e(%a5)                    | both display-slot masks
        clr.w   -0x2e1c(%a5)                    | raster_slot_mask, display_list_enable
        bsr.w   at_01D646                       | start_scene_set_3
|@ words 01D62C 397C 0003 0080 426D D1E2 426D D1E4 6100 000A
at_01D63E:
        move.l  #0x1d6a8,(%a4)                  | mode1_seq_stage3_latch
        rts
|@ words 01D63E 28BC 0001 D6A8 4E75
at_01D646:                                      | start_scene_set_3
        move.w  #3,-0x2968(%a5)                 | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
|@ words 01D646 3B7C 0003 D698 4EB9 0000 FB44
at_01D652:
        move.w  #0xb7,%d1
        move.w  #0x0e,%d2
        jsr     0x72efe.l                       | claim_palette_slot
|@ words 01D652 323C 00B7 343C 000E 4EB9 0007 2EFE
at_01D660:
        move.w  #0xb8,%d1
        move.w  #0x0e,%d2
        jsr     0x72efe.l                       | claim_palette_slot
|@ words 01D660 323C 00B8 343C 000E 4EB9 0007 2EFE
at_01D66E:
        move.w  #0xab,%d1
        move.w  #0x0e,%d2
        jsr     0x72efe.l                       | claim_palette_slot
|@ inside 01D678 01D676
|@ decode 01D678 "ORI.B #$FE,D7"
|@ words 01D66E 323C 00AB 343C 000E 4EB9 0007 2EFE
at_01D67C:
        move.w  #0xac,%d1
|@ inside 01D67E 01D67C
|@ decode 01D67E "ORI.L #$343C000E,$4EB9(A4)"
        move.w  #0x0e,%d2
        jsr     0x72efe.l                       | claim_palette_slot
|@ decode 01D686 "ORI.B #$FE,D7"
|@ words 01D67C 323C 00AC 343C 000E 4EB9 0007 2EFE
at_01D68A:
        move.w  #0xad,%d1
        move.w  #0x0e,%d2
        jsr     0x72efe.l                       | claim_palette_slot
|@ words 01D68A 323C 00AD 343C 000E 4EB9 0007 2EFE
at_01D698:
        move.w  #0xae,%d1
        move.w  #0x0e,%d2
        jsr     0x72efe.l                       | claim_palette_slot
|@ words 01D698 323C 00AE 343C 000E 4EB9 0007 2EFE
at_01D6A6:
        rts
|@ words 01D6A6 4E75
at_01D6A8:                                      | mode1_seq_stage3_latch
        move.b  -0x2e1e(%a5),%d0                | display_slot_mask
        andi.w  #3,%d0                          | slots 0 and 1
        andi.b  #0x80,-0x2e1d(%a5)              | display_slot_mask_latched keeps bit 7
        or.b    %d0,-0x2e1d(%a5)
|@ inside 01D6B8 01D6B6
|@ decode 01D6B8 "ADDA.L -(A3),A0"
|@ words 01D6A8 102D D1E2 0240 0003 022D 0080 D1E3 812D D1E3
at_01D6BA:
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x1d6c8,(%a4)                  | mode1_seq_phase_0301
        rts
|@ words 01D6BA 002D 0080 D1E2 28BC 0001 D6C8 4E75
at_01D6C8:                                      | mode1_seq_phase_0301
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0x0301,132(%a4)                | seq_phase
        lea     0x1e744-0x1d6d6(%pc),%a6        | the scene piece that signals $FCFE
        move.w  #0x9010,%d7
        move.l  %a4,%d6                         | the sequence task is its parent
        nop
        jsr     0x126e.l                        | create_task
|@ words 01D6C8 1B7C 0007 C1D9 397C 0301 0084 4DFA 106E 3E3C 9010 2C0C 4E71
|@ words 01D6E0 4EB9 0000 126E
at_01D6E6:
        bsr.w   at_01D702                       | register_scene_fades_a
|@ words 01D6E6 6100 001A
at_01D6EA:
        move.l  #0x1d6f0,(%a4)                  | mode1_seq_phase_0301_wait, stepped now
|@ words 01D6EA 28BC 0001 D6F0
at_01D6F0:                                      | mode1_seq_phase_0301_wait
        subq.w  #1,22(%a4)
        bcs.w   at_01D6FA
        rts
|@ words 01D6F0 536C 0016 6500 0004 4E75
at_01D6FA:
        move.l  #0x1d776,(%a4)                  | mode1_seq_phase_0302
        rts
|@ words 01D6FA 28BC 0001 D776 4E75
at_01D702:                                      | register_scene_fades_a
        move.w  #0xb7,%d0
|@ inside 01D704 01D702
|@ decode 01D704 "ORI.L #$343C00B7,$3C(A7,D3.W)"
        move.w  #0xb7,%d2
        move.w  #6,%d1
|@ decode 01D70C "ORI.B #$B9,D6"
        jsr     0x72ebe.l                       | start_palette_sequence
|@ decode 01D710 "ORI.B #$BE,D7"
|@ words 01D702 303C 00B7 343C 00B7 323C 0006 4EB9 0007 2EBE
at_01D714:
        move.w  #0xb8,%d0
        move.w  #0xb8,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
|@ words 01D714 303C 00B8 343C 00B8 323C 0006 4EB9 0007 2EBE
at_01D726:
        move.w  #0xab,%d0
        move.w  #0xab,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
|@ words 01D726 303C 00AB 343C 00AB 323C 0006 4EB9 0007 2EBE
at_01D738:
        move.w  #0xac,%d0
        move.w  #0xac,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
|@ words 01D738 303C 00AC 343C 00AC 323C 0006 4EB9 0007 2EBE
at_01D74A:
        move.w  #0xad,%d0
        move.w  #0xad,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
|@ words 01D74A 303C 00AD 343C 00AD 323C 0006 4EB9 0007 2EBE
at_01D75C:
        move.w  #0xae,%d0
        move.w  #0xae,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
|@ words 01D75C 303C 00AE 343C 00AE 323C 0006 4EB9 0007 2EBE
at_01D76E:
        move.w  #15,22(%a4)                     | both callers step it at once
        rts
|@ words 01D76E 397C 000F 0016 4E75
at_01D776:                                      | mode1_seq_phase_0302
        move.w  #0x0302,132(%a4)                | seq_phase
        move.l  #0xffff4000,-0x75c8(%a5)        | scene_scroll_rate -0.75
        move.l  #0x1d78a,(%a4)                  | mode1_seq_phase_0302_watch, run now
|@ words 01D776 397C 0302 0084 2B7C FFFF 4000 8A38 28BC 0001 D78A
at_01D78A:                                      | mode1_seq_phase_0302_watch
        cmpi.l  #0xffa00000,-0x75d4(%a5)        | scene_scroll_a above -96.0?
        bgt.w   at_01D7A2
        clr.l   -0x75c8(%a5)                    | stop there
        move.l  #0xffa00000,-0x75d4(%a5)
|@ words 01D78A 0CAD FFA0 0000 8A2C 6E00 000E 42AD 8A38 2B7C FFA0 0000 8A2C
at_01D7A2:
        cmpi.w  #0xfcfe,134(%a4)                | seq_signal from the child
        bne.w   at_01D7C6
        jsr     0x1d7c8.l                       | clear_scene_scroll_and_fade
|@ words 01D7A2 0C6C FCFE 0086 6600 001C 4EB9 0001 D7C8
at_01D7B2:
        move.w  #0x9000,%d0                     | every child of the sequence
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
|@ words 01D7B2 303C 9000 323C 9FFF 4EB9 0000 1362
at_01D7C0:
        move.l  #0x1d80e,(%a4)                  | phase $0303
|@ words 01D7C0 28BC 0001 D80E
at_01D7C6:
        rts
|@ words 01D7C6 4E75
at_01D7C8:                                      | clear_scene_scroll_and_fade
        clr.l   -0x75c8(%a5)                    | scene_scroll_rate
        clr.l   -0x75d4(%a5)                    | scene_scroll_a
        move.w  #0xb7,%d0
        jsr     0x72f4c.l                       | release_palette_slot
|@ words 01D7C8 42AD 8A38 42AD 8A2C 303C 00B7 4EB9 0007 2F4C
at_01D7DA:
        move.w  #0xb8,%d0
        jsr     0x72f4c.l                       | release_palette_slot
|@ words 01D7DA 303C 00B8 4EB9 0007 2F4C
at_01D7E4:
        move.w  #0xab,%d0
        jsr     0x72f4c.l                       | release_palette_slot
|@ words 01D7E4 303C 00AB 4EB9 0007 2F4C
at_01D7EE:
        move.w  #0xac,%d0
        jsr     0x72f4c.l                       | release_palette_slot
|@ inside 01D7F4 01D7F2
|@ decode 01D7F4 "ORI.B #$4C,D7"
|@ words 01D7EE 303C 00AC 4EB9 0007 2F4C
at_01D7F8:
        move.w  #0xad,%d0
|@ words 01D7F8 303C 00AD
at_01D7FC:
        jsr     0x72f4c.l                       | release_palette_slot
|@ words 01D7FC 4EB9 0007 2F4C
at_01D802:
        move.w  #0xae,%d0
|@ words 01D802 303C 00AE
at_01D806:
        jsr     0x72f4c.l                       | release_palette_slot
|@ words 01D806 4EB9 0007 2F4C
at_01D80C:
        rts
|@ words 01D80C 4E75
|@ chosen 01D6F0 10 : SUBQ.W with BCS.W over an RTS (SUBI.W with a short BCS is as long); every other form is fixed by the stated return points, the named BSRs and JSR, the no-operation word of the creation step and the decodes
|@ chosen 01D6AC 4 : ANDI.W for the slot mask (AND.W # into D0 is as long and as fast)
|@ chosen 01D6D4 18 : the create step as LEA (d16,PC), MOVE.W, MOVE.L, NOP, JSR abs.l (LEA abs.l or MOVEA.L # with JSR abs.w fills the room too)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01D6B2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D6BC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D6CA 1 ignored : the unused high byte of the byte immediate word
