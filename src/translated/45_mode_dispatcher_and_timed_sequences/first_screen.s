| The first screen of the mode-22 sequence: palette set 40 and its object (start_scene_set_40),
| palette 9 faded in, one text in the large font held about 150 frames, the palettes faded out,
| then the raster effects reset, the screen's tasks (priorities $9000-$9FFF) removed and the
| sequence's return step (+252) installed. C(n, x) waits are countdown := n and
| set_task_handler with D0 := countdown_handler $028AD8, D1 := x.
| Services: start_scene_set_40 $02B4EE, pair_sequence_own $02B51A, pair_sequence_0E $02B566,
| print_text_record $028AEE, start_palette_sequence $072EBE, task_wait_frames $0012FC,
| set_task_handler $0012E8, reset_raster_effects $00E164, request_task_removal_by_priority
| $001362. Globals (from A5): screen_state $1041D9, screen_state_request $1041D8,
| display_slot_mask $1051E2 and its latched copy $1051E3.

        .section .at_028D72,"ax"
at_028D72:                                      | first_screen_start
        .word   0x6100, (0x2b4ee-0x28d74)&0xffff | bsr.w start_scene_set_40
at_028D76:
        move.w  #9,%d0                          | palette key 9
        move.w  #14,%d2
        move.w  #0,%d1                          | sequence 0
        jsr     0x72ebe.l                       | start_palette_sequence
at_028D88:
        move.w  #1,%d0
        lea     0x28d9a-0x28d8e(%pc),%a0        | first_screen_show two passes later
        nop
        jsr     0x12fc.l                        | task_wait_frames
at_028D98:
        rts
at_028D9A:                                      | first_screen_show
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        andi.b  #1,-0x2e1d(%a5)                 | its slot 0 only
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask: slots on
        move.w  #0x71ee,%d3
        lea     0x2b5bc.l,%a0                   | the text
        .word   0x6100, (0x28aee-0x28dbe)&0xffff | bsr.w print_text_record
at_028DC0:
        .word   0x6100, (0x2b51a-0x28dc2)&0xffff | bsr.w pair_sequence_own
at_028DC4:
        move.w  #9,%d0
        move.w  #9,%d2
        move.w  #5,%d1                          | fade in
        jsr     0x72ebe.l                       | start_palette_sequence
at_028DD6:
        move.w  #150,22(%a4)                    | C(150, first_screen_hold)
        move.l  #0x28ad8,%d0
        move.l  #0x28df0,%d1
        jsr     0x12e8.l                        | set_task_handler
at_028DEE:
        rts
at_028DF0:                                      | first_screen_hold
        .word   0x6100, (0x2b566-0x28df2)&0xffff | bsr.w pair_sequence_0E
at_028DF4:
        move.w  #60,22(%a4)                     | C(60, first_screen_fade)
        move.l  #0x28ad8,%d0
        move.l  #0x28e0e,%d1
        jsr     0x12e8.l                        | set_task_handler
at_028E0C:
        rts
at_028E0E:                                      | first_screen_fade
        move.w  #9,%d0
        move.w  #14,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_028E20:
        move.w  #60,22(%a4)                     | C(60, first_screen_end)
        move.l  #0x28ad8,%d0
        move.l  #0x28e3a,%d1
        jsr     0x12e8.l                        | set_task_handler
at_028E38:
        rts
at_028E3A:                                      | first_screen_end
        move.b  #0xfb,-0x3e27(%a5)              | screen_state: clear the text layer
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        jsr     0xe164.l                        | reset_raster_effects
at_028E4C:
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_028E5A:
        move.l  252(%a4),(%a4)                  | the return step on the next pass
        rts
|@ words 028D72 6100 277A 303C 0009 343C 000E 323C 0000 4EB9 0007 2EBE
|@ words 028D88 303C 0001 41FA 000C 4E71 4EB9 0000 12FC 4E75
|@ words 028D9A 1B7C 0007 C1D9 1B6D D1E2 D1E3 022D 0001 D1E3 002D 0080 D1E2 363C 71EE 41F9 0002 B5BC 6100 FD30
|@ words 028DC0 6100 2758 303C 0009 343C 0009 323C 0005 4EB9 0007 2EBE
|@ words 028DD6 397C 0096 0016 203C 0002 8AD8 223C 0002 8DF0 4EB9 0000 12E8 4E75
|@ words 028DF0 6100 2774 397C 003C 0016 203C 0002 8AD8 223C 0002 8E0E 4EB9 0000 12E8 4E75
|@ words 028E0E 303C 0009 343C 000E 323C 0005 4EB9 0007 2EBE 397C 003C 0016 203C 0002 8AD8 223C 0002 8E3A 4EB9 0000 12E8 4E75
|@ words 028E3A 1B7C 00FB C1D9 1B7C 00FF C1D8 4EB9 0000 E164 303C 9000 323C 9FFF 4EB9 0000 1362 28AC 00FC 4E75
|@ inside 028DFC 028DFA
|@ decode 028DFC "ORI.B #$D8,D2"
|@ chosen 028D76 18 : word loads in the order key, ROM palette, sequence (D1 := 0 as MOVE.W #0, which fills the 18 bytes) and the long call
|@ chosen 028D88 16 : the word load, the continuation as a PC-relative LEA with the NOP of a forward reference, the long call
|@ chosen 028D9A 34 : the byte stores in A5-relative forms (the latch as one MOVE.B, ANDI.B and ORI.B as elsewhere in the game), the word load, the text address as an absolute long LEA
|@ chosen 028DC4 18 : word loads in the order key, ROM palette, sequence, and the long call
|@ chosen 028DD6 24 : the countdown as an immediate word store, long loads of D0 and D1, the long call
|@ chosen 028DF4 6 : the countdown as an immediate word store
|@ chosen 028DFA 2 : the load of countdown_handler as MOVE.L #,D0 (its operand is stated by the decode at $028DFC)
|@ chosen 028E00 12 : the long load of D1 and the long call
|@ chosen 028E0E 42 : as in first_screen_show
|@ chosen 028E3A 32 : immediate byte stores, word loads, long calls
|@ chosen 028E5A 6 : the return step copied as one long move, and its return
|@ chosen 028D72 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 028DBC 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 028DC0 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 028DF0 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
