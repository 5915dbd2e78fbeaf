| Two timed screens of the mode-22 sequence (A4 = the sequence task, A5 = $108000).
| set2_quad_screen: palette set 2, four slots claimed and two scene object tasks, the display-slot
| latch, sequence 5 on the four palettes, three texts under palette 11, three more slots, the
| first four released and their objects removed, sequence 3 on the three new palettes, a second
| latch (without switching the slots on) and a third scene task, four texts under palette 8, the
| closing sequences, then screen state $FB, the raster reset and the removal of priorities
| $9000-$9FFF. two_text_screen: two texts under palette 9 held 300 passes, a closing sequence and
| the removal. Both end by installing the return step (+252).
| Palette calls load the key, the ROM palette and the sequence number (D0, D2, D1) before the
| call; countdown waits are countdown := n and set_task_handler with countdown_handler $028AD8.
| Services: load_palette_set $00FB44, claim_palette_slot $072EFE, start_palette_sequence $072EBE,
| release_palette_slot $072F4C, create_task $00126E, print_text_record $028AEE, set_task_handler
| $0012E8, task_wait_frames $0012FC, reset_raster_effects $00E164,
| request_task_removal_by_priority $001362; scene tasks $01E19C, $01E1E0 and $01E422.

        .section .at_02906E,"ax"
at_02906E:                                      | set2_quad_screen_step_1
        move.w  #2,-0x2968(%a5)                 | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
at_02907A:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.w  #0xb4,%d1                       | claim 0xb4 with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_029094:
        move.w  #0xbc,%d1                       | claim 0xbc with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_0290A2:
        move.w  #0xb2,%d1                       | claim 0xb2 with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_0290B0:
        move.w  #0xcc,%d1                       | claim 0xcc with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_0290BE:
        lea     0x1e19c.l,%a6                   | task $01E19C
        move.w  #0x9011,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_0290D0:
        lea     0x1e1e0.l,%a6                   | task $01E1E0
        move.w  #0x9012,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_0290E2:
        move.l  #0x290ea,(%a4)
        rts
at_0290EA:                                      | set2_quad_screen_step_2
        move.b  -0x2e1e(%a5),%d0                | display_slot_mask
        andi.w  #1,%d0
        andi.b  #0x80,-0x2e1d(%a5)              | display_slot_mask_latched: its bit 7
        or.b    %d0,-0x2e1d(%a5)
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask: slots on
        move.l  #0x2910a,(%a4)
        rts
at_02910A:                                      | set2_quad_screen_step_3
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #0xb4,%d0                       | palette 0xb4: sequence 5 to 0xb4
        move.w  #0xb4,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029122:
        move.w  #0xbc,%d0                       | palette 0xbc: sequence 5 to 0xbc
        move.w  #0xbc,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029134:
        move.w  #0xb2,%d0                       | palette 0xb2: sequence 5 to 0xb2
        move.w  #0xb2,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029146:
        move.w  #0xcc,%d0                       | palette 0xcc: sequence 5 to 0xcc
        move.w  #0xcc,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029158:
        move.w  #90,22(%a4)                     | countdown 90
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x29172,%d1
        jsr     0x12e8.l                        | set_task_handler
at_029170:
        rts
at_029172:                                      | set2_quad_screen_step_4
        move.w  #0xb,%d0                        | palette 0xb: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029184:
        move.w  #0x70c8,%d3                     | text $02B5DC at $70C8
        lea     0x2b5dc.l,%a0
        .word   0x6100, (0x28aee-0x29190)&0xffff| bsr.w print_text_record
at_029192:
        move.w  #0x714c,%d3                     | text $02B5E7 at $714C
        lea     0x2b5e7.l,%a0
        .word   0x6100, (0x28aee-0x2919e)&0xffff| bsr.w print_text_record
at_0291A0:
        move.w  #0x7150,%d3                     | text $02B5F5 at $7150
        lea     0x2b5f5.l,%a0
        .word   0x6100, (0x28aee-0x291ac)&0xffff| bsr.w print_text_record
at_0291AE:
        move.l  #0x291b6,(%a4)
        rts
at_0291B6:                                      | set2_quad_screen_step_5
        move.w  #0xb,%d0                        | palette 0xb: sequence 5 to 0xb
        move.w  #0xb,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0291C8:
        move.w  #90,22(%a4)                     | countdown 90
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x291e2,%d1
        jsr     0x12e8.l                        | set_task_handler
at_0291E0:
        rts
at_0291E2:                                      | set2_quad_screen_step_6
        move.w  #0xb4,%d0                       | palette 0xb4: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0291F4:
        move.w  #0xbc,%d0                       | palette 0xbc: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029206:
        move.w  #0xb2,%d0                       | palette 0xb2: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029218:
        move.w  #0xcc,%d0                       | palette 0xcc: sequence 5 to 0xe
        move.w  #0xe,%d2
at_029220:
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02922A:
        move.w  #0xa5,%d1                       | claim 0xa5 with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_029238:
        move.w  #0xb5,%d1                       | claim 0xb5 with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_029246:
        move.w  #0xb6,%d1                       | claim 0xb6 with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_029254:
        move.w  #90,22(%a4)                     | countdown 90
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2926e,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02926C:
        rts
at_02926E:                                      | set2_quad_screen_step_7
        move.w  #0xb4,%d0
        jsr     0x72f4c.l                       | release_palette_slot
at_029278:
        move.w  #0xbc,%d0
        jsr     0x72f4c.l                       | release_palette_slot
at_029282:
        move.w  #0xb2,%d0
        jsr     0x72f4c.l                       | release_palette_slot
at_02928C:
        move.w  #0xcc,%d0
        jsr     0x72f4c.l                       | release_palette_slot
at_029296:
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_0292A4:
        move.l  #0x292ac,(%a4)
        rts
at_0292AC:                                      | set2_quad_screen_step_8
        move.w  #0xb,%d0                        | palette 0xb: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0292BE:
        move.w  #0xa5,%d0                       | palette 0xa5: sequence 3 to 0xa5
        move.w  #0xa5,%d2
        move.w  #0x3,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0292D0:
        move.w  #0xb5,%d0                       | palette 0xb5: sequence 3 to 0xb5
        move.w  #0xb5,%d2
        move.w  #0x3,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0292E2:
        move.w  #0xb6,%d0                       | palette 0xb6: sequence 3 to 0xb6
        move.w  #0xb6,%d2
        move.w  #0x3,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0292F4:
        move.b  -0x2e1e(%a5),%d0                | display_slot_mask
        andi.w  #8,%d0
        andi.b  #0x80,-0x2e1d(%a5)              | display_slot_mask_latched: its bit 7
        or.b    %d0,-0x2e1d(%a5)
        lea     0x1e422.l,%a6                   | task $01E422
        move.w  #0x9000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_029318:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x29332,%d1
        jsr     0x12e8.l                        | set_task_handler
at_029330:
        rts
at_029332:                                      | set2_quad_screen_step_9
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #0x8,%d0                        | palette 0x8: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02934A:
        move.w  #0x70c6,%d3                     | text $02B603 at $70C6
        lea     0x2b603.l,%a0
        .word   0x6100, (0x28aee-0x29356)&0xffff| bsr.w print_text_record
at_029358:
        move.w  #0x710a,%d3                     | text $02B60D at $710A
        lea     0x2b60d.l,%a0
        .word   0x6100, (0x28aee-0x29364)&0xffff| bsr.w print_text_record
at_029366:
        move.w  #0x710e,%d3                     | text $02B61C at $710E
        lea     0x2b61c.l,%a0
        .word   0x6100, (0x28aee-0x29372)&0xffff| bsr.w print_text_record
at_029374:
        move.w  #0x7112,%d3                     | text $02B629 at $7112
        lea     0x2b629.l,%a0
        .word   0x6100, (0x28aee-0x29380)&0xffff| bsr.w print_text_record
at_029382:
        move.l  #0x2938a,(%a4)
        rts
at_02938A:                                      | set2_quad_screen_step_10
        move.w  #0x8,%d0                        | palette 0x8: sequence 5 to 0x8
        move.w  #0x8,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02939C:
        move.w  #90,22(%a4)                     | countdown 90
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x293b6,%d1
        jsr     0x12e8.l                        | set_task_handler
at_0293B4:
        rts
at_0293B6:                                      | set2_quad_screen_step_11
        move.w  #0xa5,%d0                       | palette 0xa5: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0293C8:
        move.w  #0xb5,%d0                       | palette 0xb5: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0293DA:
        move.w  #0xb6,%d0                       | palette 0xb6: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0293EC:
        move.w  #90,22(%a4)                     | countdown 90
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x29406,%d1
        jsr     0x12e8.l                        | set_task_handler
at_029404:
        rts
at_029406:                                      | set2_quad_screen_step_12
        move.w  #0x8,%d0                        | palette 0x8: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029418:
        move.w  #90,22(%a4)                     | countdown 90
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x29432,%d1
        jsr     0x12e8.l                        | set_task_handler
at_029430:
        rts
at_029432:                                      | set2_quad_screen_step_13
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        jsr     0xe164.l                        | reset_raster_effects
at_029444:
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_029452:
        move.l  252(%a4),(%a4)                  | the return step on the next pass
        rts
at_029458:                                      | two_text_screen_step_1
        move.w  #0x9,%d0                        | palette 0x9: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02946A:
        move.w  #0x1,%d0
        lea     0x2947c-0x29470(%pc),%a0
        nop
        jsr     0x12fc.l                        | task_wait_frames
at_02947A:
        rts
at_02947C:                                      | two_text_screen_step_2
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #0x708c,%d3                     | text $02B635 at $708C
        lea     0x2b635.l,%a0
        .word   0x6100, (0x28aee-0x2948e)&0xffff| bsr.w print_text_record
at_029490:
        move.w  #0x7110,%d3                     | text $02B648 at $7110
        lea     0x2b648.l,%a0
        .word   0x6100, (0x28aee-0x2949c)&0xffff| bsr.w print_text_record
at_02949E:
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0x9
        move.w  #0x9,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0294B0:
        move.w  #300,22(%a4)                    | countdown 300
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x294ca,%d1
        jsr     0x12e8.l                        | set_task_handler
at_0294C8:
        rts
at_0294CA:                                      | two_text_screen_step_3
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0294DC:
        move.w  #60,22(%a4)                     | countdown 60
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x294f6,%d1
        jsr     0x12e8.l                        | set_task_handler
at_0294F4:
        rts
at_0294F6:                                      | two_text_screen_step_4
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_02950A:
        move.l  252(%a4),(%a4)                  | the return step on the next pass
        rts
|@ words 02906E 3B7C 0002 D698 4EB9 0000 FB44 1B7C 00FB C1D9 1B7C 00FF C1D8 323C 00B4 343C 000E
|@ words 02908E 4EB9 0007 2EFE 323C 00BC 343C 000E 4EB9 0007 2EFE 323C 00B2 343C 000E 4EB9 0007 2EFE
|@ words 0290B0 323C 00CC 343C 000E 4EB9 0007 2EFE 4DF9 0001 E19C 3E3C 9011 2C0C 4EB9 0000 126E
|@ words 0290D0 4DF9 0001 E1E0 3E3C 9012 2C0C 4EB9 0000 126E 28BC 0002 90EA 4E75 102D D1E2
|@ words 0290EE 0240 0001 022D 0080 D1E3 812D D1E3 002D 0080 D1E2 28BC 0002 910A 4E75 1B7C 0007 C1D9
|@ words 029110 303C 00B4 343C 00B4 323C 0005 4EB9 0007 2EBE 303C 00BC 343C 00BC 323C 0005
|@ words 02912E 4EB9 0007 2EBE 303C 00B2 343C 00B2 323C 0005 4EB9 0007 2EBE 303C 00CC 343C 00CC
|@ words 02914E 323C 0005 4EB9 0007 2EBE 397C 005A 0016 203C 0002 8AD8 223C 0002 9172 4EB9 0000 12E8
|@ words 029170 4E75 303C 000B 343C 000E 323C 0000 4EB9 0007 2EBE 363C 70C8 41F9 0002 B5DC
|@ words 02918E 6100 F95E 363C 714C 41F9 0002 B5E7 6100 F950 363C 7150 41F9 0002 B5F5 6100 F942
|@ words 0291AE 28BC 0002 91B6 4E75 303C 000B 343C 000B 323C 0005 4EB9 0007 2EBE 397C 005A 0016
|@ words 0291CE 203C 0002 8AD8 223C 0002 91E2 4EB9 0000 12E8 4E75 303C 00B4 343C 000E 323C 0005
|@ words 0291EE 4EB9 0007 2EBE 303C 00BC 343C 000E 323C 0005 4EB9 0007 2EBE 303C 00B2 343C 000E
|@ words 02920E 323C 0005 4EB9 0007 2EBE 303C 00CC 343C 000E 323C 0005 4EB9 0007 2EBE 323C 00A5
|@ words 02922E 343C 000E 4EB9 0007 2EFE 323C 00B5 343C 000E 4EB9 0007 2EFE 323C 00B6 343C 000E
|@ words 02924E 4EB9 0007 2EFE 397C 005A 0016 203C 0002 8AD8 223C 0002 926E 4EB9 0000 12E8
|@ words 02926C 4E75 303C 00B4 4EB9 0007 2F4C 303C 00BC 4EB9 0007 2F4C 303C 00B2 4EB9 0007 2F4C
|@ words 02928C 303C 00CC 4EB9 0007 2F4C 303C 9000 323C 9FFF 4EB9 0000 1362 28BC 0002 92AC
|@ words 0292AA 4E75 303C 000B 343C 000E 323C 0005 4EB9 0007 2EBE 303C 00A5 343C 00A5 323C 0003
|@ words 0292CA 4EB9 0007 2EBE 303C 00B5 343C 00B5 323C 0003 4EB9 0007 2EBE 303C 00B6 343C 00B6
|@ words 0292EA 323C 0003 4EB9 0007 2EBE 102D D1E2 0240 0008 022D 0080 D1E3 812D D1E3 4DF9 0001 E422
|@ words 02930C 3E3C 9000 2C0C 4EB9 0000 126E 397C 0019 0016 203C 0002 8AD8 223C 0002 9332
|@ words 02932A 4EB9 0000 12E8 4E75 1B7C 0007 C1D9 303C 0008 343C 000E 323C 0000 4EB9 0007 2EBE
|@ words 02934A 363C 70C6 41F9 0002 B603 6100 F798 363C 710A 41F9 0002 B60D 6100 F78A 363C 710E
|@ words 02936A 41F9 0002 B61C 6100 F77C 363C 7112 41F9 0002 B629 6100 F76E 28BC 0002 938A
|@ words 029388 4E75 303C 0008 343C 0008 323C 0005 4EB9 0007 2EBE 397C 005A 0016 203C 0002 8AD8
|@ words 0293A8 223C 0002 93B6 4EB9 0000 12E8 4E75 303C 00A5 343C 000E 323C 0005 4EB9 0007 2EBE
|@ words 0293C8 303C 00B5 343C 000E 323C 0005 4EB9 0007 2EBE 303C 00B6 343C 000E 323C 0005
|@ words 0293E6 4EB9 0007 2EBE 397C 005A 0016 203C 0002 8AD8 223C 0002 9406 4EB9 0000 12E8
|@ words 029404 4E75 303C 0008 343C 000E 323C 0005 4EB9 0007 2EBE 397C 005A 0016 203C 0002 8AD8
|@ words 029424 223C 0002 9432 4EB9 0000 12E8 4E75 1B7C 00FB C1D9 1B7C 00FF C1D8 4EB9 0000 E164
|@ words 029444 303C 9000 323C 9FFF 4EB9 0000 1362 28AC 00FC 4E75 303C 0009 343C 000E 323C 0000
|@ words 029464 4EB9 0007 2EBE 303C 0001 41FA 000C 4E71 4EB9 0000 12FC 4E75 1B7C 0007 C1D9
|@ words 029482 363C 708C 41F9 0002 B635 6100 F660 363C 7110 41F9 0002 B648 6100 F652 303C 0009
|@ words 0294A2 343C 0009 323C 0005 4EB9 0007 2EBE 397C 012C 0016 203C 0002 8AD8 223C 0002 94CA
|@ words 0294C2 4EB9 0000 12E8 4E75 303C 0009 343C 000E 323C 0005 4EB9 0007 2EBE 397C 003C 0016
|@ words 0294E2 203C 0002 8AD8 223C 0002 94F6 4EB9 0000 12E8 4E75 1B7C 0007 C1D9 303C 9000
|@ words 029500 323C 9FFF 4EB9 0000 1362 28AC 00FC 4E75
|@ inside 029106 029102
|@ decode 029106 "SUBX.B -(A2),-(A0)"
|@ inside 0291B0 0291AE
|@ decode 0291B0 "ORI.B #$B6,D2"
|@ inside 029308 029306
|@ decode 029308 "ORI.B #$22,D1"
|@ inside 029400 0293FE
|@ decode 029400 "ORI.B #$E8,D0"
|@ chosen 02906E 6 : the stated operations in the game's forms: word loads in the stated order (palette calls: key, ROM palette, sequence), absolute long LEAs for texts and scene tasks, BSR.W to the text printer, immediate and A5-relative stores, the one-frame wait's PC-relative LEA with the NOP of a forward reference
|@ chosen 02907A 20 : as above
|@ chosen 029094 8 : as above
|@ chosen 0290A2 8 : as above
|@ chosen 0290B0 8 : as above
|@ chosen 0290BE 12 : as above
|@ chosen 0290D0 12 : as above
|@ chosen 0290E2 36 : as above
|@ chosen 029108 20 : as above
|@ chosen 029122 12 : as above
|@ chosen 029134 12 : as above
|@ chosen 029146 12 : as above
|@ chosen 029158 18 : as above
|@ chosen 029172 12 : as above
|@ chosen 029184 44 : as above
|@ chosen 0291B4 14 : as above
|@ chosen 0291C8 18 : as above
|@ chosen 0291E2 12 : as above
|@ chosen 0291F4 12 : as above
|@ chosen 029206 12 : as above
|@ chosen 029218 12 : as above
|@ chosen 02922A 8 : as above
|@ chosen 029238 8 : as above
|@ chosen 029246 8 : as above
|@ chosen 029254 18 : as above
|@ chosen 02926E 4 : as above
|@ chosen 029278 4 : as above
|@ chosen 029282 4 : as above
|@ chosen 02928C 4 : as above
|@ chosen 029296 8 : as above
|@ chosen 0292A4 20 : as above
|@ chosen 0292BE 12 : as above
|@ chosen 0292D0 12 : as above
|@ chosen 0292E2 12 : as above
|@ chosen 0292F4 20 : as above
|@ chosen 02930C 6 : as above
|@ chosen 029318 18 : as above
|@ chosen 029332 18 : as above
|@ chosen 02934A 76 : as above
|@ chosen 02939C 18 : as above
|@ chosen 0293B6 12 : as above
|@ chosen 0293C8 12 : as above
|@ chosen 0293DA 12 : as above
|@ chosen 0293EC 18 : as above
|@ chosen 029406 12 : as above
|@ chosen 029418 18 : as above
|@ chosen 029432 12 : as above
|@ chosen 029444 8 : as above
|@ chosen 029452 18 : as above
|@ chosen 02946A 10 : as above
|@ chosen 02947C 46 : as above
|@ chosen 0294B0 18 : as above
|@ chosen 0294CA 12 : as above
|@ chosen 0294DC 18 : as above
|@ chosen 0294F6 14 : as above
|@ chosen 02950A 6 : as above
