| The palette-set-40 screen, the first of the sequence that mode_22_step_8 starts (A4 = the
| sequence task, A5 = $108000): palette set 40 with its object (start_scene_set_40), palette 9
| faded in, the latch of slot 0, one text with the pair sequences of keys $ED and $E7 and palette
| 9's sequences, then screen state 7, the raster reset, the removal of priorities $9000-$9FFF and
| straight on to the palette-set-2 screen (set2_screen_step_1 $02A920); the return step (+252)
| is left to that screen. Palette calls load key, ROM palette and sequence (D0, D2, D1).
| Services: start_scene_set_40 $02B4EE, pair_sequence_568 $02B540, pair_sequence_0E $02B566,
| start_palette_sequence $072EBE, task_wait_frames $0012FC, print_text_record $028AEE,
| set_task_handler $0012E8, reset_raster_effects $00E164, request_task_removal_by_priority $001362.

        .section .at_02A82E,"ax"
at_02A82E:                                      | set40_screen_step_1
        .word   0x6100, (0x2b4ee-0x2a830)&0xffff| bsr.w start_scene_set_40
at_02A832:
        move.w  #0x9,%d0                        | palette 0x9: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A844:
        move.w  #0x1,%d0                        | one frame
        lea     0x2a856.l,%a0                   | set40_screen_step_2
        jsr     0x12fc.l                        | task_wait_frames
at_02A854:
        rts
at_02A856:                                      | set40_screen_step_2
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        andi.b  #1,-0x2e1d(%a5)                 | its slot 0 only
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask: slots on
        move.l  #0x2a870,(%a4)
        rts
at_02A870:                                      | set40_screen_step_3
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #0x71ae,%d3                     | text $02BC49 at $71AE
        lea     0x2bc49-0x2a87c(%pc),%a0
        nop
at_02A880:                                      | the text call alone
        jsr     0x28aee-0x2a882(%pc)            | print_text_record
at_02A884:
        jsr     0x2b540-0x2a886(%pc)            | pair_sequence_568
at_02A888:
        move.w  #0x9,%d0                        | palette 9: sequence 5 to 9
at_02A88C:
        move.w  #0x9,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A89A:
        move.w  #120,22(%a4)                    | countdown 120
at_02A8A0:
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2a8b4,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02A8B2:
        rts
at_02A8B4:                                      | set40_screen_step_4
        jsr     0x2b566-0x2a8b6(%pc)            | pair_sequence_0E
at_02A8B8:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2a8d2,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02A8D0:
        rts
at_02A8D2:                                      | set40_screen_step_5
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A8E4:
        move.w  #60,22(%a4)                     | countdown 60
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2a8fe,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02A8FC:
        rts
at_02A8FE:                                      | set40_screen_step_6
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        jsr     0xe164.l                        | reset_raster_effects
at_02A90A:
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_02A918:
        move.l  #0x2a920,(%a4)                  | set2_screen_step_1, not the return step
        rts
|@ words 02A82E 6100 0CBE 303C 0009 343C 000E 323C 0000 4EB9 0007 2EBE 303C 0001 41F9 0002 A856
|@ words 02A84E 4EB9 0000 12FC 4E75 1B6D D1E2 D1E3 022D 0001 D1E3 002D 0080 D1E2 28BC 0002 A870
|@ words 02A86E 4E75 1B7C 0007 C1D9 363C 71AE 41FA 13CD 4E71 4EBA E26C 4EBA 0CBA 303C 0009
|@ words 02A88C 343C 0009 323C 0005 4EB9 0007 2EBE 397C 0078 0016 203C 0002 8AD8 223C 0002 A8B4
|@ words 02A8AC 4EB9 0000 12E8 4E75 4EBA 0CB0 397C 0019 0016 203C 0002 8AD8 223C 0002 A8D2
|@ words 02A8CA 4EB9 0000 12E8 4E75 303C 0009 343C 000E 323C 0005 4EB9 0007 2EBE 397C 003C 0016
|@ words 02A8EA 203C 0002 8AD8 223C 0002 A8FE 4EB9 0000 12E8 4E75 1B7C 0007 C1D9 4EB9 0000 E164
|@ words 02A90A 303C 9000 323C 9FFF 4EB9 0000 1362 28BC 0002 A920 4E75
|@ inside 02A896 02A894
|@ decode 02A896 "ORI.B #$BE,D7"
|@ inside 02A8C6 02A8C4
|@ decode 02A8C6 "ORI.B #$D2,D2"
|@ inside 02A900 02A8FE
|@ decode 02A900 "ORI.B #$D9,D7"
|@ inside 02A91A 02A918
|@ decode 02A91A "ORI.B #$20,D2"
|@ chosen 02A832 12 : the stated steps in the forms of the other screens: word loads in the stated order, an absolute long LEA of the wait's continuation, the text as a PC-relative LEA with the NOP of a forward reference, JSR d16(PC) to the printer and the pair routines, the byte latch, immediate stores
|@ chosen 02A844 10 : as above
|@ chosen 02A856 62 : as above
|@ chosen 02A89A 18 : as above
|@ chosen 02A8B4 22 : as above
|@ chosen 02A8D2 12 : as above
|@ chosen 02A8E4 18 : as above
|@ chosen 02A8FE 2 : as above
|@ chosen 02A90A 8 : as above
|@ chosen 02A918 2 : as above
|@ chosen 02A91E 2 : as above
