| The set-33 master's second message: phase 6 starts message set 0 (the fighter's number from
| $024A54) and publishes every step's status D7.w in +130 for the host's message overlay; when
| D0 of a step is non-zero (the first page's pause or the message is over), sequence 6 on $C0 and
| $74 and phase 7 cue the figures; 90 turns later phase 8 goes on stepping to the message's end;
| a 60-turn hold (cut by a button), phase 9 clears the box, and a 30-turn wait (cut by a button)
| leads to the closing ($024B26). A button while typing reveals the page.
| Globals (from A5 = $108000): scene_fighter_index $10569A.
| Services: start_screen_message $022BCC, step_screen_message $022B1E, start_palette_sequence
| $072EBE, queue_fill_blank $001A00, hurry_screen_message $0258D4, cut_wait_on_button $0258F4.

        .section .at_024A12,"ax"
at_024A12:                                      | set33_master_begin_second_message
        move.w  #6,128(%a4)                     | phase 6
        clr.w   130(%a4)                        | the message status
        bsr.w   at_024A42                       | start_set33_second_message
at_024A20:
        move.l  #0x24a26,(%a4)                  | set33_master_second_message_step, run now
at_024A26:                                      | set33_master_second_message_step
        .word   0x6100, 0x258d4-0x24a28         | bsr.w hurry_screen_message
at_024A2A:
        .word   0x6100, 0x22b1e-0x24a2c         | bsr.w step_screen_message
at_024A2E:
        move.w  %d7,130(%a4)                    | the status, for the host's overlay
        tst.w   %d0
        .word   0x6604                          | bne.s $024A3A, over the RTS and the skipped word
        rts
| $024A38 holds the skipped word, which no path runs.
        .section .at_024A3A,"ax"
at_024A3A:
        move.l  #0x24a60,(%a4)                  | set33_master_page_palettes, next turn
        rts
at_024A42:                                      | start_set33_second_message
        move.w  -0x2966(%a5),%d7                | scene_fighter_index
        move.b  0x24a54-0x24a48(%pc,%d7.w),%d7  | its message number, low byte only
        moveq   #0,%d6                          | message set 0
        jsr     0x22bcc.l                       | start_screen_message
at_024A52:
        rts
| $024A54-$024A5F: the second messages by fighter, ROM data.
        .section .at_024A60,"ax"
at_024A60:                                      | set33_master_page_palettes
        move.w  #0xc0,%d0
        move.w  #0xb1b,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_024A72:
        move.w  #0x74,%d0
        move.w  #0xb1e,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_024A84:
        move.w  #7,128(%a4)                     | phase 7: the figures' cues
        move.w  #90,22(%a4)
        move.l  #0x24a96,(%a4)                  | set33_master_wait_cue, run now
at_024A96:                                      | set33_master_wait_cue
        subq.w  #1,22(%a4)
        .word   0x6504                          | bcs.s $024AA0, over the RTS and the skipped word
        rts
        .section .at_024AA0,"ax"
at_024AA0:
        move.l  #0x24aa8,(%a4)                  | set33_master_resume_second_message, next turn
        rts
at_024AA8:                                      | set33_master_resume_second_message
        move.w  #8,128(%a4)                     | phase 8
        move.l  #0x24ab4,(%a4)                  | set33_master_second_message_rest, run now
at_024AB4:                                      | set33_master_second_message_rest
        .word   0x6100, 0x258d4-0x24ab6         | bsr.w hurry_screen_message
at_024AB8:
        .word   0x6100, 0x22b1e-0x24aba         | bsr.w step_screen_message
at_024ABC:
        move.w  %d7,130(%a4)
        tst.w   %d0
        .word   0x6b04                          | bmi.s $024AC8, over the RTS and the skipped word
        rts
        .section .at_024AC8,"ax"
at_024AC8:
        move.w  #60,22(%a4)                     | the hold
        move.l  #0x24ad6,(%a4)                  | set33_master_hold_second_message, next turn
        rts
at_024AD6:                                      | set33_master_hold_second_message
        .word   0x6100, 0x258f4-0x24ad8         | bsr.w cut_wait_on_button
at_024ADA:
        subq.w  #1,22(%a4)
        .word   0x6504                          | bcs.s $024AE4, over the RTS and the skipped word
        rts
        .section .at_024AE4,"ax"
at_024AE4:
        move.l  #0x24aec,(%a4)                  | set33_master_clear_message_box, next turn
        rts
at_024AEC:                                      | set33_master_clear_message_box
        move.w  #9,128(%a4)                     | phase 9: the figures walk off
        move.w  #0x1f,%d1                       | the message box: 32 columns
        move.w  #5,%d2                          | by 6 rows
        move.w  #0x7096,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_024B04:
        move.w  #30,22(%a4)
        move.l  #0x24b10,(%a4)                  | set33_master_wait_walk_off, run now
at_024B10:                                      | set33_master_wait_walk_off
        .word   0x6100, 0x258f4-0x24b12         | bsr.w cut_wait_on_button
at_024B14:
        subq.w  #1,22(%a4)
        .word   0x6504                          | bcs.s $024B1E, over the RTS and the skipped word
        rts
        .section .at_024B1E,"ax"
at_024B1E:
        move.l  #0x24b26,(%a4)                  | set33_master_begin_closing, next turn
        rts
|@ words 024A12 397C 0006 0080 426C 0082 6100 0024 28BC 0002 4A26 6100 0EAC 6100 E0F2
|@ words 024A2E 3947 0082 4A40 6604 4E75
|@ words 024A3A 28BC 0002 4A60 4E75
|@ words 024A42 3E2D D69A 1E3B 700C 7C00 4EB9 0002 2BCC 4E75
|@ words 024A60 303C 00C0 343C 0B1B 323C 0006 4EB9 0007 2EBE 303C 0074 343C 0B1E 323C 0006 4EB9 0007 2EBE
|@ words 024A84 397C 0007 0080 397C 005A 0016 28BC 0002 4A96 536C 0016 6504 4E75
|@ words 024AA0 28BC 0002 4AA8 4E75 397C 0008 0080 28BC 0002 4AB4 6100 0E1E 6100 E064
|@ words 024ABC 3947 0082 4A40 6B04 4E75
|@ words 024AC8 397C 003C 0016 28BC 0002 4AD6 4E75
|@ words 024AD6 6100 0E1C 536C 0016 6504 4E75
|@ words 024AE4 28BC 0002 4AEC 4E75
|@ words 024AEC 397C 0009 0080 323C 001F 343C 0005 363C 7096 4EB9 0000 1A00 397C 001E 0016 28BC 0002 4B10
|@ words 024B10 6100 0DE2 536C 0016 6504 4E75
|@ words 024B1E 28BC 0002 4B26 4E75
|@ decode 024A1C "BSR.W $024A42"
|@ decode 024A26 "BSR.W $0258D4"
|@ decode 024A2A "BSR.W $022B1E"
|@ decode 024AB4 "BSR.W $0258D4"
|@ decode 024AB8 "BSR.W $022B1E"
|@ decode 024AD6 "BSR.W $0258F4"
|@ decode 024B10 "BSR.W $0258F4"
|@ inside 024A2C 024A2A
|@ decode 024A2C "ASR.W $47(A2,D3.L)"
|@ decode 024A30 "ORI.L #$4A406604,D2"
|@ inside 024A80 024A7E
|@ decode 024A80 "ORI.B #$BE,D7"
|@ inside 024B06 024B04
|@ decode 024B06 "ORI.B #$16,(A6)+"
|@ inside 024B08 024B04
|@ decode 024B08 "ORI.B #$BC,(A6)"
|@ decode 024B0C "ORI.B #$10,D2"
|@ chosen 024A12 10 : MOVE.W #,d16(A4) for the phase, CLR.W of the status
|@ chosen 024A20 6 : the handler store
|@ chosen 024A3A 8 : the handler store and RTS
|@ chosen 024A42 10 : a word load of the index, a PC-relative indexed byte read into D7, MOVEQ for the whole-register 0
|@ chosen 024A60 12 : word immediates to D0, D2 and D1
|@ chosen 024A72 12 : word immediates to D0, D2 and D1
|@ chosen 024A84 24 : MOVE.W #,d16(A4) for the phase and the countdown, the handler store, SUBQ.W on d16(A4), BCS.S over the RTS and the skipped word, as the cast wait has them
|@ chosen 024A9C 2 : RTS
|@ chosen 024AA0 20 : the handler stores and RTS, MOVE.W #,d16(A4) for the phase
|@ chosen 024AC2 4 : BMI.S over the RTS and the skipped word, RTS
|@ chosen 024AC8 14 : MOVE.W #,d16(A4) for the countdown, the handler store, RTS
|@ chosen 024ADA 8 : SUBQ.W on d16(A4), BCS.S over the RTS and the skipped word, RTS
|@ chosen 024AE4 8 : the handler store and RTS
|@ chosen 024AEC 18 : MOVE.W #,d16(A4) for the phase, word immediates to D1, D2 and D3
|@ chosen 024B04 2 : the countdown store's opcode (its operands and the handler store are fixed by the words taken as ORIs)
|@ chosen 024B14 8 : SUBQ.W on d16(A4), BCS.S over the RTS and the skipped word, RTS
|@ chosen 024B1E 6 : the handler store
