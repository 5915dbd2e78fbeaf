| Mode-1 sequence, first half of stage 2 (palette set 2, phases $0201 to $0204): three scenes,
| each showing chosen display slots (bits of display_slot_mask copied into
| display_slot_mask_latched, whose bit 7 is kept), creating its child tasks and waiting in
| TaskBlock.countdown; at the end of each the children of $9000-$90FF are removed. The ends of
| scenes 1 and 2 leave $FDFE and $FDFD in seq_signal (+134) for the recurring object.
| Globals and services as in stage 1; every create step loads A6, D7.w and D6, then a NOP and
| the JSR; $100C30 is the long +48 of the second raster task block.
| A handler that sets a count and then falls into the waiting handler takes its first step in
| the same pass.

        .section .at_01D1C8,"ax"
at_01D1C8:                                      | mode1_seq_stage2_setup
        move.w  #2,128(%a4)                     | seq_stage 2
        clr.w   -0x2e1e(%a5)                    | display_slot_mask and its latch
        clr.w   -0x2e1c(%a5)                    | raster_slot_mask and display_list_enable
        move.w  #2,-0x2968(%a5)                 | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
at_01D1E2:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.w  #0xb4,%d1
        move.w  #0x0e,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_01D1FC:
        move.w  #0xbc,%d1
        move.w  #0x0e,%d2
at_01D204:                                      | mode1_seq_stage2_claims
        jsr     0x72efe.l
at_01D20A:
        move.w  #0xb2,%d1
        move.w  #0x0e,%d2
        jsr     0x72efe.l
at_01D218:
        move.w  #0xcc,%d1
        move.w  #0x0e,%d2
        jsr     0x72efe.l
at_01D226:
        move.l  #0x1d22e,(%a4)                  | mode1_seq_latch_slot_0
at_01D22C:                                      | mode1_seq_entry_01D22C
        rts

at_01D22E:                                      | mode1_seq_latch_slot_0
        move.b  -0x2e1e(%a5),%d0                | display_slot_mask
        andi.w  #1,%d0
        andi.b  #0x80,-0x2e1d(%a5)              | the latch keeps its bit 7
        or.b    %d0,-0x2e1d(%a5)
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x1d24e,(%a4)                  | mode1_seq_phase_0201
        rts

at_01D24E:                                      | mode1_seq_phase_0201
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0x0201,132(%a4)                | seq_phase
        lea     0x1e19c-0x1d25c(%pc),%a6        | hovering piece
        move.w  #0x9011,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
|@ words 01D25E 3E3C 9011 2C0C 4E71 4EB9 0000 126E
at_01D26C:
        lea     0x1e1e0-0x1d26e(%pc),%a6        | standing piece
        move.w  #0x9012,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01D27E:
        move.w  #0xb4,%d0
        move.w  #0xb4,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01D290:
        move.w  #0xbc,%d0
        move.w  #0xbc,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l
at_01D2A2:
        move.w  #30,22(%a4)                     | countdown
        move.l  #0x1d2ae,(%a4)                  | mode1_seq_phase_0201_wait, at once
at_01D2AE:                                      | mode1_seq_phase_0201_wait
        subq.w  #1,22(%a4)
        bcs.s   at_01D2B8
        rts
        nop
at_01D2B8:
        move.w  #0xb2,%d0
        move.w  #0xb2,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01D2CA:
        move.w  #0xcc,%d0
        move.w  #0xcc,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l
at_01D2DC:
        move.w  #45,22(%a4)                     | countdown
        move.l  #0x1d2e8,(%a4)                  | mode1_seq_phase_0201_release, at once
at_01D2E8:                                      | mode1_seq_phase_0201_release
        subq.w  #1,22(%a4)
        bcs.s   at_01D2F2
        rts
        nop
at_01D2F2:
        move.w  #0xb4,%d0
        jsr     0x72f4c.l                       | release_palette_slot
at_01D2FC:
        move.w  #0xbc,%d0
        jsr     0x72f4c.l
|@ words 01D300 4EB9 0007 2F4C 303C 00B2 4EB9 0007 2F4C
|@ inside 01D304 01D300
|@ decode 01D304 "MOVE.L A4,$303C(A7)"
|@ inside 01D308 01D306
|@ decode 01D308 "ORI.L #$4EB90007,$4C(A2,D2.L)"
at_01D306:
        move.w  #0xb2,%d0
        jsr     0x72f4c.l
at_01D310:                                      | mode1_seq_phase_0201_release_cont
        move.w  #0xcc,%d0
        jsr     0x72f4c.l
at_01D31A:
        move.l  #0x1d322,(%a4)                  | mode1_seq_phase_0202
        rts

at_01D322:                                      | mode1_seq_phase_0202
        move.w  #0x0202,132(%a4)                | seq_phase
        move.w  #180,22(%a4)                    | countdown
        move.l  #0x1d334,(%a4)                  | mode1_seq_phase_0202_wait, at once
at_01D334:                                      | mode1_seq_phase_0202_wait
        subq.w  #1,22(%a4)
        bcs.s   at_01D33E
        rts
        nop
at_01D33E:
        move.w  #0xfdfe,134(%a4)                | seq_signal: scene 1 over
        move.w  #0x9000,%d0
        move.w  #0x90ff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_01D352:
        move.l  #0x1d35a,(%a4)                  | mode1_seq_phase_0203
        rts

at_01D35A:                                      | mode1_seq_phase_0203
        move.w  #0x0203,132(%a4)                | seq_phase
        move.b  -0x2e1e(%a5),%d0                | display_slot_mask
        andi.w  #4,%d0
        andi.b  #0x80,-0x2e1d(%a5)
        or.b    %d0,-0x2e1d(%a5)
        ori.b   #0x80,-0x2e1e(%a5)
        lea     0x1e214-0x1d37a(%pc),%a6        | sliding piece
        move.w  #0x9011,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01D38A:
        move.w  #150,22(%a4)                    | countdown
        move.l  #0x1d396,(%a4)                  | mode1_seq_phase_0203_wait, at once
at_01D396:                                      | mode1_seq_phase_0203_wait
        subq.w  #1,22(%a4)
        bcs.s   at_01D3A0
        rts
        nop
at_01D3A0:
        move.w  #0xfdfd,134(%a4)                | seq_signal: scene 2 over
        move.w  #0x9000,%d0
        move.w  #0x90ff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_01D3B4:
        move.l  #0x1d3bc,(%a4)                  | mode1_seq_latch_slots_0_1
        rts

at_01D3BC:                                      | mode1_seq_latch_slots_0_1
        move.b  -0x2e1e(%a5),%d0                | display_slot_mask
at_01D3C0:                                      | mode1_seq_phase_0204_setup
        andi.w  #3,%d0
        andi.b  #0x80,-0x2e1d(%a5)
        or.b    %d0,-0x2e1d(%a5)
        ori.b   #0x80,-0x2e1e(%a5)
        lea     0x1e24a-0x1d3d6(%pc),%a6        | hovering actor
        move.w  #0x9011,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01D3E6:
        lea     0x1e304-0x1d3e8(%pc),%a6        | standing actor
        move.w  #0x9012,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01D3F8:
        move.w  #60,22(%a4)                     | countdown
        move.w  #0x0202,132(%a4)                | seq_phase $0202 again
at_01D404:                                      | mode1_seq_phase_0204_wait_cont
        move.l  #0x1d40a,(%a4)                  | mode1_seq_phase_0204_start, at once
at_01D40A:                                      | mode1_seq_phase_0204_start
        subq.w  #1,22(%a4)
        bcs.s   at_01D414
        rts
        nop
at_01D414:
        move.w  #120,22(%a4)                    | countdown
        move.w  #0x0204,132(%a4)                | seq_phase
        move.l  #0xfff00000,-0x73d0(%a5)        | $100C30: -16.0
at_01D428:
        move.l  #0x1d42e,(%a4)                  | mode1_seq_phase_0204_wait, at once
at_01D42E:                                      | mode1_seq_phase_0204_wait
        subq.w  #1,22(%a4)
        bcs.s   at_01D438
at_01D434:
        rts
        nop
|@ words 01D428 28BC 0001 D42E 536C 0016 6504 4E75
|@ inside 01D42C 01D428
|@ decode 01D42C "ADD.B $536C(A6),D2"
|@ inside 01D430 01D42E
|@ decode 01D430 "ORI.B #$04,(A6)"
at_01D438:
        move.w  #0x9000,%d0
        move.w  #0x90ff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
|@ words 01D440 4EB9 0000 1362
|@ inside 01D442 01D440
|@ decode 01D442 "ORI.B #$62,D0"
at_01D446:
        move.l  #0x1d44e,(%a4)                  | the second half of stage 2
        rts
|@ chosen 01D232 2 : ANDI.W #1,D0 (AND.W # is as long and sets the same flags)
|@ chosen 01D25A 18 : the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room)
|@ chosen 01D26C 18 : the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room)
|@ chosen 01D2AE 10 : the wait as SUBQ.W, BCS.S over an RTS and a spare NOP (SUBQ.W with BCS.W, or SUBI.W #1 with BCS.S, over the RTS is as long)
|@ chosen 01D2E8 10 : the wait as SUBQ.W, BCS.S over an RTS and a spare NOP (SUBQ.W with BCS.W, or SUBI.W #1 with BCS.S, over the RTS is as long)
|@ chosen 01D334 10 : the wait as SUBQ.W, BCS.S over an RTS and a spare NOP (SUBQ.W with BCS.W, or SUBI.W #1 with BCS.S, over the RTS is as long); paired with the JSR at $01D34C (a 12-byte wait with JSR abs.w fills the room too)
|@ chosen 01D34C 6 : request_task_removal_by_priority by JSR abs.l; paired with the wait at $01D334 (JSR abs.w with SUBI.W #1 and BCS.W is as long)
|@ chosen 01D364 2 : ANDI.W #4,D0 (AND.W # is as long and sets the same flags)
|@ chosen 01D378 18 : the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room)
|@ chosen 01D396 10 : the wait as SUBQ.W, BCS.S over an RTS and a spare NOP (SUBQ.W with BCS.W, or SUBI.W #1 with BCS.S, over the RTS is as long); paired with the JSR at $01D3AE (a 12-byte wait with JSR abs.w fills the room too)
|@ chosen 01D3AE 6 : request_task_removal_by_priority by JSR abs.l; paired with the wait at $01D396 (JSR abs.w with SUBI.W #1 and BCS.W is as long)
|@ chosen 01D3C0 2 : ANDI.W #3,D0 (AND.W # is as long and sets the same flags)
|@ chosen 01D3D4 18 : the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room)
|@ chosen 01D3E6 18 : the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room)
|@ chosen 01D40A 10 : the wait as SUBQ.W, BCS.S over an RTS and a spare NOP (SUBQ.W with BCS.W, or SUBI.W #1 with BCS.S, over the RTS is as long)
|@ chosen 01D436 2 : the spare word after the wait's RTS, never run; a NOP as in the game's other waits of this form
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01D1E4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D1EA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D238 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D242 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D250 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D36A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D374 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D3C6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D3D0 1 ignored : the unused high byte of the byte immediate word
