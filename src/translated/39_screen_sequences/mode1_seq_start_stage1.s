| Mode-1 sequence: its start and stage 1 (palette set 1, phases $0101 to $0107).
| The sequence task (priority $8000, parent = the game-flow task) runs one handler per pass with
| A4 = its block and A5 = $108000; it creates the screen's child tasks, claims and cycles palette
| slots, queues sounds and waits in TaskBlock.countdown (+22). Its children read seq_phase
| (+132) through their parent link; two of them report back in seq_signal (+134).
| Globals through A5: screen_state_request $1041D8, screen_state $1041D9, palette_set_number
| $105698, display_slot_mask $1051E2, display_slot_mask_latched $1051E3, raster_slot_mask
| $1051E4, display_list_enable $1051E5, region_code $10FD83.
| Services: create_task $00126E, request_task_removal_by_priority $001362, reset_raster_effects
| $00E164, load_palette_set $00FB44, start_palette_sequence $072EBE, claim_palette_slot $072EFE,
| release_palette_slot $072F4C, queue_sound_command $075302.
| Every create step is: handler address into A6, the priority into D7.w, the parent into D6, a
| NOP, JSR create_task. Every wait is: SUBQ on the countdown, BCS.S over an RTS and a NOP.

        .section .at_01CE04,"ax"
at_01CE04:                                      | start_scene_01CE18
        lea     0x1ce18-0x1ce06(%pc),%a6        | mode1_seq_first_handler
at_01CE08:
        move.w  #0x8000,%d7
        move.l  %a4,%d6                         | the game-flow task is the parent
        nop
        jsr     0x126e.l                        | create_task
at_01CE16:
        rts

at_01CE18:                                      | mode1_seq_first_handler
        lea     0x1d9d2-0x1ce1a(%pc),%a6        | the recurring object
        move.w  #0x8001,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01CE2A:
        move.l  #0x1ce32,(%a4)                  | mode1_seq_stage1_setup
        rts

at_01CE32:                                      | mode1_seq_stage1_setup
        move.w  #1,128(%a4)                     | seq_stage 1
        move.w  #1,-0x2968(%a5)                 | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
at_01CE44:
        move.w  #0xc2,%d1
        move.w  #0x0e,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_01CE52:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.l  #0x1ce66,(%a4)                  | mode1_seq_latch_clear
        rts

at_01CE66:                                      | mode1_seq_latch_clear
        clr.w   %d0
        clr.b   -0x2e1d(%a5)                    | display_slot_mask_latched
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask bit 7
        move.l  #0x1ce80,(%a4)                  | mode1_seq_phase_0101
        rts

        .section .at_01CE80,"ax"
at_01CE80:                                      | mode1_seq_phase_0101
        move.w  #0x0101,132(%a4)                | seq_phase
        lea     0x1dba6-0x1ce88(%pc),%a6        | drift object
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01CE98:
        lea     0x1dc12-0x1ce9a(%pc),%a6        | drift object
        move.w  #0x9020,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01CEAA:
        lea     0x1dd7a-0x1ceac(%pc),%a6        | rising piece
        move.w  #0x9030,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01CEBC:
        move.l  #0x1cec6,(%a4)                  | mode1_seq_opening_sound
        rts

        .section .at_01CEC6,"ax"
at_01CEC6:                                      | mode1_seq_opening_sound
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0x21,%d0
        tst.b   0x7d83(%a5)                     | region_code
        beq.w   at_01CEDC
        move.w  #0x3e,%d0                       | the other regions' opening sound
at_01CEDC:
        jsr     0x75302.l                       | queue_sound_command
at_01CEE2:
        move.w  #0xc2,%d0
        move.w  #0xc2,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01CEF4:
        move.w  #90,22(%a4)                     | countdown
        move.l  #0x1cf02,(%a4)                  | mode1_seq_phase_0102
        rts

at_01CF02:                                      | mode1_seq_phase_0102
        subq.w  #1,22(%a4)                      | countdown
        bcs.s   at_01CF0C
        rts
        nop
at_01CF0C:
        lea     0x1df02-0x1cf0e(%pc),%a6        | rising piece follower
        move.w  #0x9040,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01CF1E:
        lea     0x1df7a-0x1cf20(%pc),%a6        | diving piece
        move.w  #0x9041,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01CF30:
        move.w  #0x0102,132(%a4)                | seq_phase
        move.w  #0x18b9,%d0
        jsr     0x75302.l                       | queue_sound_command
at_01CF40:
        move.w  #240,22(%a4)                    | countdown
        move.l  #0x1cf4e,(%a4)                  | mode1_seq_watch_fefe
        rts

at_01CF4E:                                      | mode1_seq_watch_fefe
        cmpi.w  #0xfefe,134(%a4)                | seq_signal from a drift object
        bne.w   at_01CF68
        move.w  #0x14b9,%d0
        jsr     0x75302.l                       | queue_sound_command
at_01CF62:
        move.l  #0x1cf68,(%a4)                  | stop watching; the count runs on
at_01CF68:                                      | mode1_seq_phase_0102_end
        subq.w  #1,22(%a4)                      | countdown
        bcs.s   at_01CF72
        rts
        nop
at_01CF72:
        move.w  #0xc2,%d0
        jsr     0x72f4c.l                       | release_palette_slot
at_01CF7C:
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_01CF8A:
        move.l  #0x1cfae,(%a4)                  | mode1_seq_phase_0104
        rts

        .section .at_01CFAE,"ax"
at_01CFAE:                                      | mode1_seq_phase_0104
        move.w  #0x0104,132(%a4)                | seq_phase
        move.w  #0xc1,%d1
        move.w  #0x0e,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_01CFC2:
        move.w  #0xc3,%d1
        move.w  #0xc3,%d2
        jsr     0x72efe.l
at_01CFD0:
        move.w  #0xd5,%d1
        move.w  #0xd5,%d2
        jsr     0x72efe.l
at_01CFDE:
        move.w  #0xd6,%d1
        move.w  #0xd6,%d2
        jsr     0x72efe.l
at_01CFEC:
        move.w  #0xb0,%d1
        move.w  #0xb0,%d2
        jsr     0x72efe.l
at_01CFFA:
        move.w  #0xb1,%d1
        move.w  #0xb1,%d2
        jsr     0x72efe.l
at_01D008:
        lea     0x1e034-0x1d00a(%pc),%a6        | drifting pair, first
        move.w  #0x9011,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01D01A:
        lea     0x1e066-0x1d01c(%pc),%a6        | drifting pair, second
        move.w  #0x9012,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01D02C:                                      | mode1_seq_phase_0104_third_task
        lea     0x1e128-0x1d02e(%pc),%a6        | late piece
at_01D030:                                      | mode1_seq_entry_01D030
        move.w  #0x9020,%d7                     | the instruction after the A6 load
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
|@ words 01D02C 4DFA 10FA 3E3C 9020 2C0C 4E71 4EB9 0000 126E
|@ decode 01D030 "MOVE.W #$9020,D7"
at_01D03E:
        clr.b   -0x2e1d(%a5)                    | display_slot_mask_latched
|@ words 01D03E 422D D1E3
|@ inside 01D040 01D03E
|@ decode 01D040 "ADDA.L -(A3),A0"
at_01D042:
        clr.b   -0x2e1b(%a5)                    | display_list_enable
        move.l  #0x1d04e,(%a4)                  | mode1_seq_phase_0105
        rts
|@ words 01D042 422D D1E5 28BC 0001 D04E 4E75

at_01D04E:                                      | mode1_seq_phase_0105
        move.w  #0x0105,132(%a4)                | seq_phase
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.b  -0x2e1e(%a5),%d0                | display_slot_mask
        andi.w  #6,%d0                          | slots 1 and 2
        move.b  %d0,-0x2e1d(%a5)                | display_slot_mask_latched
        move.b  -0x2e1c(%a5),-0x2e1b(%a5)       | raster_slot_mask to display_list_enable
        move.w  #0xc3,%d0
        move.w  #0x0e,%d2
        move.w  #8,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01D07E:
        move.w  #0xb0,%d0
        move.w  #0x0e,%d2
        move.w  #8,%d1
        jsr     0x72ebe.l
at_01D090:
        move.w  #0xb1,%d0
        move.w  #0x0e,%d2
        move.w  #8,%d1
        jsr     0x72ebe.l
at_01D0A2:
        move.w  #0xd5,%d0
        move.w  #0x0e,%d2
        move.w  #8,%d1
        jsr     0x72ebe.l
at_01D0B4:
        move.w  #0xd6,%d0
        move.w  #0x0e,%d2
        move.w  #8,%d1
at_01D0C0:                                      | mode1_seq_entry_01D0C0
        jsr     0x72ebe.l
at_01D0C6:
        move.w  #0x18b9,%d0
        jsr     0x75302.l                       | queue_sound_command
at_01D0D0:
        move.w  #100,22(%a4)                    | countdown
        move.l  #0x1d0dc,(%a4)                  | mode1_seq_phase_0105_wait, at once
at_01D0DC:                                      | mode1_seq_phase_0105_wait
        subq.w  #1,22(%a4)
        bcs.s   at_01D0E6
        rts
        nop
at_01D0E6:
        move.l  #0x1d0ee,(%a4)                  | mode1_seq_phase_0106
        rts

at_01D0EE:                                      | mode1_seq_phase_0106
        move.w  #0x0106,132(%a4)                | seq_phase
        move.w  #0xc1,%d0
        move.w  #0xc1,%d2
        move.w  #6,%d1
at_01D100:
        jsr     0x72ebe.l                       | start_palette_sequence
at_01D106:
        move.w  #210,22(%a4)                    | countdown
        move.l  #0x1d112,(%a4)                  | mode1_seq_watch_fefa, at once
at_01D112:                                      | mode1_seq_watch_fefa
        cmpi.w  #0xfefa,134(%a4)                | seq_signal from the drifting pieces
        bne.w   at_01D136
        move.w  #0x14b9,%d0
        jsr     0x75302.l                       | queue_sound_command
at_01D126:
        move.w  #0x18ba,%d0
        jsr     0x75302.l                       | queue_sound_command
|@ words 01D12A 4EB9 0007 5302
|@ inside 01D12C 01D12A
|@ decode 01D12C "ORI.B #$02,D7"
at_01D130:
        move.l  #0x1d136,(%a4)                  | stop watching; the count runs on
at_01D136:                                      | mode1_seq_phase_0106_wait
        subq.w  #1,22(%a4)
        bcs.s   at_01D140
        rts
        nop
at_01D140:
        move.w  #0xc1,%d0
        move.w  #0x0e,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01D152:
        move.w  #0xf3,%d0
        jsr     0x75302.l                       | queue_sound_command
at_01D15C:
        move.w  #60,22(%a4)                     | countdown
        move.l  #0x1d16a,(%a4)                  | mode1_seq_stage1_end
        rts

at_01D16A:                                      | mode1_seq_stage1_end
        subq.w  #1,22(%a4)
        bcs.s   at_01D174
        rts
        nop
at_01D174:
        move.w  #0x0107,132(%a4)                | seq_phase
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_01D194:
        jsr     0xe164.l                        | reset_raster_effects
at_01D19A:
        move.l  #0x1d1a2,(%a4)                  | mode1_seq_stage1_release
        rts

at_01D1A2:                                      | mode1_seq_stage1_release
        move.w  #0xc1,%d0
        jsr     0x72f4c.l                       | release_palette_slot
at_01D1AC:
        move.w  #0xc3,%d0
        jsr     0x72f4c.l
at_01D1B6:
        move.w  #0xb0,%d0
        jsr     0x72f4c.l
at_01D1C0:
        move.l  #0x1d1c8,(%a4)                  | stage 2
        rts
|@ chosen 01CE04 18 : the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room)
|@ chosen 01CE18 18 : the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room)
|@ chosen 01CE72 8 : the handler store as MOVE.L #,(A4) and the RTS (MOVE.L #,(0,A4) fits too: the six bytes before $01CE80 are unknown)
|@ chosen 01CE86 18 : the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room)
|@ chosen 01CE98 18 : the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room)
|@ chosen 01CEAA 18 : the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room)
|@ chosen 01CEBC 8 : the handler store as MOVE.L #,(A4) and the RTS (MOVE.L #,(0,A4) with the RTS fills the ten bytes to $01CEC6 as well)
|@ chosen 01CF02 28 : the wait as SUBQ.W, BCS.S over an RTS and a spare NOP (SUBQ.W with BCS.W, or SUBI.W #1 with BCS.S, over the RTS is as long), then the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room); one room, so a 12-byte wait with LEA (d16,PC) and JSR abs.w fits too
|@ chosen 01CF1E 18 : the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room)
|@ chosen 01CF68 10 : the wait as SUBQ.W, BCS.S over an RTS and a spare NOP (SUBQ.W with BCS.W, or SUBI.W #1 with BCS.S, over the RTS is as long)
|@ chosen 01CF8A 8 : the handler store as MOVE.L #,(A4) and the RTS (MOVE.L #,(0,A4) fits too: the 28 bytes before $01CFAE are unknown)
|@ chosen 01D008 18 : the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room)
|@ chosen 01D01A 18 : the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room)
|@ chosen 01D05E 2 : ANDI.W #6,D0 (AND.W #6,D0 is as long and sets the same flags)
|@ chosen 01D0DC 18 : the wait as SUBQ.W, BCS.S over an RTS and a spare NOP (SUBQ.W with BCS.W, or SUBI.W #1 with BCS.S, over the RTS is as long), the handler store as MOVE.L #,(A4); an 8-byte wait with MOVE.L #,(0,A4) fills the room too
|@ chosen 01D136 10 : the wait as SUBQ.W, BCS.S over an RTS and a spare NOP (SUBQ.W with BCS.W, or SUBI.W #1 with BCS.S, over the RTS is as long)
|@ chosen 01D16A 10 : the wait as SUBQ.W, BCS.S over an RTS and a spare NOP (SUBQ.W with BCS.W, or SUBI.W #1 with BCS.S, over the RTS is as long); paired with the JSR at $01D18E (a 12-byte wait with JSR abs.w fills the room too)
|@ chosen 01D18E 6 : request_task_removal_by_priority by JSR abs.l; paired with the wait at $01D16A (JSR abs.w with SUBI.W #1 and BCS.W is as long)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01CE54 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01CE5A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01CE6E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01CEC8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D056 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D17C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01D182 1 ignored : the unused high byte of the byte immediate word
