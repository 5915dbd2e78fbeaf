| The set-3 screen, the mode-22 sequence's last screen and the one every skip leads to (A4 = the
| sequence task, A5 = $108000): palette set 3 and three slots, screen state $FB with its request,
| the latch of slot 2 and the held object, sequences on $BA and $C0, the scroll speed (+56)
| raised by 1/16 a pass until the scroll word (+40) passes 256 (then the objects are removed),
| two texts under palettes $0A and $0B held 300 passes, the two text-wipe objects, sound $0A50, a
| third text and the closing sequences; then the raster reset, the removal of priorities
| $9000-$9FFF and the return step (+252). Palette calls load key, ROM palette and sequence (D0,
| D2, D1); texts load D3 and the record (a PC-relative LEA) and JSR the printer; the addresses of
| forward references are PC-relative LEAs with the NOP the game's assembler leaves.
| Services: load_palette_set $00FB44, claim_palette_slot $072EFE, task_wait_frames $0012FC,
| create_task $00126E, start_palette_sequence $072EBE, set_task_handler $0012E8,
| request_task_removal_by_priority $001362, print_text_record $028AEE, queue_text $001686,
| queue_sound_command $075302, reset_raster_effects $00E164; objects $02B3AC, $02B3FE, $02B456.

        .section .at_02B0BE,"ax"
at_02B0BE:                                      | set3_screen_step_1
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.w  #3,-0x2968(%a5)                 | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
at_02B0D6:
        move.w  #0xba,%d1                       | claim 0xba with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02B0E4:
        move.w  #0xc0,%d1                       | claim 0xc0 with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02B0F2:
        move.w  #0x0,%d1                        | claim 0x0 with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02B100:
        move.w  #0x1,%d0                        | one frame
        lea     0x2b112-0x2b106(%pc),%a0        | the next step
        nop
        jsr     0x12fc.l                        | task_wait_frames
at_02B110:
        rts
at_02B112:                                      | set3_screen_step_2
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        andi.b  #4,-0x2e1d(%a5)                 | its slot 2 only
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask: slots on
        lea     0x2b3ac-0x2b126(%pc),%a6        | task $02B3AC
        nop
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_02B136:
        move.l  #0x2b13e,(%a4)
        rts
at_02B13E:                                      | set3_screen_step_3
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #0xba,%d0                       | palette 0xba: sequence 5 to 0xba
        move.w  #0xba,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B156:
        move.w  #0xc0,%d0                       | palette 0xc0: sequence 5 to 0xc0
        move.w  #0xc0,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B168:
        move.w  #35,22(%a4)                     | countdown 35
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2b182,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02B180:
        rts
at_02B182:                                      | set3_screen_step_4
        move.w  #0xba,%d0                       | palette 0xba: sequence 6 to 0xf
        move.w  #0xf,%d2
        move.w  #0x6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B194:
        move.l  #0x2b19a,(%a4)                  | and its first pass at once
at_02B19A:                                      | set3_screen_step_5
        addi.l  #0x1000,-0x75c8(%a5)            | scroll_block +56: the speed grows by 1/16
        cmpi.w  #256,-0x75d8(%a5)               | scroll_block +40 past 256?
        ble.w   at_02B1C4                       | not yet (signed)
        clr.l   -0x75c8(%a5)                    | stop
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_02B1BE:
        move.l  #0x2b1c6,(%a4)
at_02B1C4:
        rts
at_02B1C6:                                      | set3_screen_step_6
        move.w  #0xa,%d0                        | palette 0xa: sequence 0 to 0xf
        move.w  #0xf,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B1D8:
        move.w  #0xb,%d0                        | palette 0xb: sequence 0 to 0xf
        move.w  #0xf,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B1EA:
        move.w  #0x714a,%d3                     | text $02BD79 at $714A
        lea     0x2bd79-0x2b1f0(%pc),%a0
        jsr     0x28aee.l                       | print_text_record
at_02B1F8:
        move.w  #0xb200,%d0                     | attribute $B2
        move.w  #0x9,%d1                        | 10 columns
at_02B200:                                      | from the D2 load
        move.w  #0x2,%d2                        | 3 rows
        move.w  #0x71ef,%d3
        lea     0x2bd86-0x2b20a(%pc),%a0        | the string
at_02B20C:
        nop
        jsr     0x1686.l                        | queue_text
at_02B214:
        move.w  #0x1,%d0                        | one frame
        lea     0x2b226-0x2b21a(%pc),%a0        | the next step
        nop
        jsr     0x12fc.l                        | task_wait_frames
at_02B224:
        rts
at_02B226:                                      | set3_screen_step_7
        move.w  #0xa,%d0                        | palette 0xa: sequence 8 to 0xa
        move.w  #0xa,%d2
        move.w  #0x8,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B238:
        move.w  #0xb,%d0                        | palette 0xb: sequence 8 to 0x0
        move.w  #0x0,%d2
        move.w  #0x8,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B24A:
        move.w  #300,22(%a4)                    | countdown 300
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2b264,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02B262:
        rts
at_02B264:                                      | set3_screen_step_8
        move.w  #0xba,%d0                       | palette 0xba: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B276:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2b290,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02B28E:
        rts
at_02B290:                                      | set3_screen_step_9
        move.w  #0xe8,%d1                       | claim 0xe8 with 232
        move.w  #0xe8,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02B29E:
        lea     0x2b3fe-0x2b2a0(%pc),%a6        | task $02B3FE
        nop
        move.w  #0x9ff1,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_02B2B0:
        lea     0x2b456-0x2b2b2(%pc),%a6        | task $02B456
        nop
        move.w  #0x9ff2,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_02B2C2:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2b2dc,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02B2DA:
        rts
at_02B2DC:                                      | set3_screen_step_10
        move.w  #0xa50,%d0                      | sound $0A50
        jsr     0x75302.l                       | queue_sound_command
at_02B2E6:
        move.w  #0xa,%d0                        | palette 0xa: sequence 0 to 0xf
        move.w  #0xf,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B2F8:
        move.w  #0x71af,%d3                     | text $02BDA4 at $71AF
        lea     0x2bda4-0x2b2fe(%pc),%a0
        jsr     0x28aee.l                       | print_text_record
at_02B306:
        move.l  #0x2b30e,(%a4)
        rts
at_02B30E:                                      | set3_screen_step_11
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xa
        move.w  #0xa,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B320:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2b33a,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02B338:
        rts
at_02B33A:                                      | set3_screen_step_12
        move.w  #0xe8,%d0                       | palette 0xe8: sequence 6 to 0xe
        move.w  #0xe,%d2
        move.w  #0x6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B34C:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2b366,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02B364:
        rts
at_02B366:                                      | set3_screen_step_13
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B378:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2b392,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02B390:
        rts
at_02B392:                                      | set3_screen_step_14
        jsr     0xe164.l                        | reset_raster_effects
at_02B398:
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_02B3A6:
        move.l  252(%a4),(%a4)                  | the return step on the next pass
        rts
|@ words 02B0BE 1B7C 00FB C1D9 1B7C 00FF C1D8 3B7C 0003 D698 4EB9 0000 FB44 323C 00BA 343C 000E
|@ words 02B0DE 4EB9 0007 2EFE 323C 00C0 343C 000E 4EB9 0007 2EFE 323C 0000 343C 000E 4EB9 0007 2EFE
|@ words 02B100 303C 0001 41FA 000C 4E71 4EB9 0000 12FC 4E75 1B6D D1E2 D1E3 022D 0004 D1E3
|@ words 02B11E 002D 0080 D1E2 4DFA 0286 4E71 3E3C 9010 2C0C 4EB9 0000 126E 28BC 0002 B13E
|@ words 02B13C 4E75 1B7C 0007 C1D9 303C 00BA 343C 00BA 323C 0005 4EB9 0007 2EBE 303C 00C0
|@ words 02B15A 343C 00C0 323C 0005 4EB9 0007 2EBE 397C 0023 0016 203C 0002 8AD8 223C 0002 B182
|@ words 02B17A 4EB9 0000 12E8 4E75 303C 00BA 343C 000F 323C 0006 4EB9 0007 2EBE 28BC 0002 B19A
|@ words 02B19A 06AD 0000 1000 8A38 0C6D 0100 8A28 6F00 001A 42AD 8A38 303C 9000 323C 9FFF
|@ words 02B1B8 4EB9 0000 1362 28BC 0002 B1C6 4E75 303C 000A 343C 000F 323C 0000 4EB9 0007 2EBE
|@ words 02B1D8 303C 000B 343C 000F 323C 0000 4EB9 0007 2EBE 363C 714A 41FA 0B89 4EB9 0002 8AEE
|@ words 02B1F8 303C B200 323C 0009 343C 0002 363C 71EF 41FA 0B7C 4E71 4EB9 0000 1686 303C 0001
|@ words 02B218 41FA 000C 4E71 4EB9 0000 12FC 4E75 303C 000A 343C 000A 323C 0008 4EB9 0007 2EBE
|@ words 02B238 303C 000B 343C 0000 323C 0008 4EB9 0007 2EBE 397C 012C 0016 203C 0002 8AD8
|@ words 02B256 223C 0002 B264 4EB9 0000 12E8 4E75 303C 00BA 343C 000E 323C 0005 4EB9 0007 2EBE
|@ words 02B276 397C 0078 0016 203C 0002 8AD8 223C 0002 B290 4EB9 0000 12E8 4E75 323C 00E8
|@ words 02B294 343C 00E8 4EB9 0007 2EFE 4DFA 015E 4E71 3E3C 9FF1 2C0C 4EB9 0000 126E 4DFA 01A4
|@ words 02B2B4 4E71 3E3C 9FF2 2C0C 4EB9 0000 126E 397C 0078 0016 203C 0002 8AD8 223C 0002 B2DC
|@ words 02B2D4 4EB9 0000 12E8 4E75 303C 0A50 4EB9 0007 5302 303C 000A 343C 000F 323C 0000
|@ words 02B2F2 4EB9 0007 2EBE 363C 71AF 41FA 0AA6 4EB9 0002 8AEE 28BC 0002 B30E 4E75 303C 000A
|@ words 02B312 343C 000A 323C 0005 4EB9 0007 2EBE 397C 0078 0016 203C 0002 8AD8 223C 0002 B33A
|@ words 02B332 4EB9 0000 12E8 4E75 303C 00E8 343C 000E 323C 0006 4EB9 0007 2EBE 397C 0078 0016
|@ words 02B352 203C 0002 8AD8 223C 0002 B366 4EB9 0000 12E8 4E75 303C 000A 343C 000E 323C 0005
|@ words 02B372 4EB9 0007 2EBE 397C 0078 0016 203C 0002 8AD8 223C 0002 B392 4EB9 0000 12E8
|@ words 02B390 4E75 4EB9 0000 E164 303C 9000 323C 9FFF 4EB9 0000 1362 28AC 00FC 4E75
|@ inside 02B1FA 02B1F8
|@ decode 02B1FA "CMP.B D0,D1"
|@ inside 02B234 02B232
|@ decode 02B234 "ORI.B #$BE,D7"
|@ inside 02B258 02B256
|@ decode 02B258 "ORI.B #$64,D2"
|@ inside 02B27E 02B27C
|@ decode 02B27E "ORI.B #$D8,D2"
|@ inside 02B308 02B306
|@ decode 02B308 "ORI.B #$E,D2"
|@ decode 02B20C "NOP"
|@ chosen 02B0BE 18 : the stated steps in the forms of the other screens: word loads in the stated order, PC-relative LEAs (with the NOP of a forward reference, which is the no-effect instruction before the queue_text call), immediate and A5-relative stores, the speed as ADDI.L, the bound as CMPI.W with a word branch to the step's RTS, CLR.L
|@ chosen 02B0D6 8 : as above
|@ chosen 02B0E4 8 : as above
|@ chosen 02B0F2 8 : as above
|@ chosen 02B100 10 : as above
|@ chosen 02B112 30 : as above
|@ chosen 02B136 26 : as above
|@ chosen 02B156 12 : as above
|@ chosen 02B168 18 : as above
|@ chosen 02B182 12 : as above
|@ chosen 02B194 36 : as above
|@ chosen 02B1BE 20 : as above
|@ chosen 02B1D8 12 : as above
|@ chosen 02B1EA 8 : as above
|@ chosen 02B1F8 2 : as above
|@ chosen 02B1FC 18 : as above
|@ chosen 02B214 10 : as above
|@ chosen 02B226 12 : as above
|@ chosen 02B238 12 : as above
|@ chosen 02B24A 14 : as above
|@ chosen 02B264 12 : as above
|@ chosen 02B276 8 : as above
|@ chosen 02B282 6 : as above
|@ chosen 02B290 8 : as above
|@ chosen 02B29E 12 : as above
|@ chosen 02B2B0 12 : as above
|@ chosen 02B2C2 18 : as above
|@ chosen 02B2DC 4 : as above
|@ chosen 02B2E6 12 : as above
|@ chosen 02B2F8 8 : as above
|@ chosen 02B306 2 : as above
|@ chosen 02B30C 14 : as above
|@ chosen 02B320 18 : as above
|@ chosen 02B33A 12 : as above
|@ chosen 02B34C 18 : as above
|@ chosen 02B366 12 : as above
|@ chosen 02B378 18 : as above
|@ chosen 02B398 8 : as above
|@ chosen 02B3A6 6 : as above
|@ chosen 02B1F2 6 : the printer called with an absolute JSR after the PC-relative LEA of the record (an absolute LEA and a 4-byte call would be as long)
|@ chosen 02B300 6 : the printer called with an absolute JSR after the PC-relative LEA of the record (an absolute LEA and a 4-byte call would be as long)
