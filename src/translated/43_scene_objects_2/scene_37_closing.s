| Scene 37's controller, the closing (steps 4 to 8) and the end: six palette slots (the speaker's
| key from fighter_palette_offsets plus the flags, in +160), the closing figure, the hovering piece
| and the still piece; the latched display-slot mask; the speaker's closing message of set 5 until
| its first page is over, 60 passes, five sequences, 60 passes (a button cuts them), the message to
| its end, 60 passes, the box clear; the finishing task, and once it has stored its answer in +22,
| $FFEE in the parent's +34.
| Globals (from A5 = $108000): screen_state $1041D9, screen_state_request $1041D8,
| display_slot_mask $1051E2 (latched copy $1051E3), scene_fighter_type $10569A,
| scene_fighter_flags $10569E. Tables: fighter_palette_offsets $025862, the message numbers $0271DD.
| Services: claim_palette_slot $072EFE, create_task $00126E, start_fighter_scene_message $02590A,
| scene_message_skip $027208, scene_button_test $0271FC, step_screen_message $022B1E,
| start_palette_sequence $072EBE, queue_fill_blank $001A00; the finishing task starts at $01B1E4.

        .section .at_026CC4,"ax"
at_026CC4:                                      | scene_37_closing_setup
        move.w  #4,128(%a4)                     | step 4
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.w  #0x0,%d1
        move.w  #0x0,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_026CE4:
        move.w  #0x70,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_026CF2:
        move.w  #0x71,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_026D00:
        move.w  #0x73,%d1
at_026D04:
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_026D0E:
        move.w  #0x72,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_026D1C:
        lea     0x25862.l,%a0 |=                  fighter_palette_offsets
        move.w  -0x2966(%a5),%d0                | scene_fighter_type
        moveq   #0,%d1
        moveq   #14,%d2
        move.b  0(%a0,%d0.w),%d1
        add.b   -0x2962(%a5),%d1                | + scene_fighter_flags, 8 bits
        move.w  %d1,160(%a4)                    | palette_key
        jsr     0x72efe.l
at_026D3C:
        lea     0x2709c-0x26d3e(%pc),%a6       | scene_37_closing_figure
        nop
        move.w  #0x8110,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_026D4E:
        lea     0x270d6-0x26d50(%pc),%a6       | scene_37_hovering_piece
        nop
        move.w  #0x8120,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_026D60:
        lea     0x27182-0x26d62(%pc),%a6       | scene_37_still_piece
        nop
        move.w  #0x8130,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_026D72:
        move.l  #0x26d7a,(%a4)                  | scene_37_latch_slots_b, next pass
        rts
at_026D7A:                                      | scene_37_latch_slots_b
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask latched
        andi.b  #2,-0x2e1d(%a5)
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x26d94,(%a4)                  | scene_37_start_closing_message, next pass
        rts
at_026D94:                                      | scene_37_start_closing_message
        move.w  #5,128(%a4)                     | step 5
        move.b  #7,-0x3e27(%a5)                 | screen_state
        lea     0x271dd-0x26da2(%pc),%a0        | the message numbers
        moveq   #5,%d6
        .word   0x6100, (0x2590a-0x26da8)&0xffff | bsr.w start_fighter_scene_message
at_026DAA:
        move.l  #0x26db0,(%a4)                  | scene_37_closing_message_page, run now
at_026DB0:                                      | scene_37_closing_message_page
        .word   0x6100, (0x27208-0x26db2)&0xffff | bsr.w scene_message_skip
at_026DB4:
        jsr     0x22b1e.l                       | step_screen_message
at_026DBA:
        tst.w   %d0
        bne.s   first_page_over
        rts
first_page_over:
        move.w  #60,22(%a4)
        move.l  #0x26dcc,(%a4)                  | scene_37_closing_sequences, run now
at_026DCC:                                      | scene_37_closing_sequences
        subq.w  #1,22(%a4)
        bcs.w   closing_sequences
        rts
closing_sequences:
        move.w  #6,128(%a4)                     | step 6
        move.w  #0x70,%d0
        move.w  #0xa4,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_026DEE:
        move.w  #0x71,%d0
        move.w  #0xca,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_026E00:
        move.w  #0x73,%d0
at_026E04:
        move.w  #0xaf,%d2
at_026E08:
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_026E12:
        move.w  #0x72,%d0
        move.w  #0xd1,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_026E24:
        move.w  160(%a4),%d0 |=                   the speaker's key
        move.w  %d0,%d2 |=
        moveq   #5,%d1 |=
        jsr     0x72ebe.l
at_026E32:
        move.w  #60,22(%a4)
        move.l  #0x26e3e,(%a4)                  | scene_37_closing_wait, run now
at_026E3E:                                      | scene_37_closing_wait
        .word   0x6100, (0x271fc-0x26e40)&0xffff | bsr.w scene_button_test
at_026E42:
        bne.w   step_7
        subq.w  #1,22(%a4)
        bcs.w   step_7
        rts
step_7:
        move.w  #7,128(%a4)                     | step 7
        move.l  #0x26e5c,(%a4)                  | scene_37_closing_message_step, run now
at_026E5C:                                      | scene_37_closing_message_step
        .word   0x6100, (0x27208-0x26e5e)&0xffff | bsr.w scene_message_skip
at_026E60:
        jsr     0x22b1e.l
at_026E66:
        tst.w   %d0
        bmi.s   message_ended
        rts
message_ended:
        move.w  #60,22(%a4)
        move.l  #0x26e78,(%a4)                  | scene_37_final_wait, run now
at_026E78:                                      | scene_37_final_wait
        subq.w  #1,22(%a4)
        bcs.w   final_clear
        rts
final_clear:
        move.w  #8,128(%a4)                     | step 8
        move.w  #0x1f,%d1
        move.w  #5,%d2
        move.w  #0x7096,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_026E9A:
        clr.w   22(%a4)                         | the finishing task stores its answer here
        lea     0x1b1e4.l,%a6                   | the finishing task
        move.w  #0x9000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_026EB0:
        move.l  #0x26eb6,(%a4)                  | scene_37_wait_finisher, run now
at_026EB6:                                      | scene_37_wait_finisher
        tst.w   22(%a4)
        bne.s   finished
        rts
finished:
        movea.w 10(%a4),%a3                     | the game-flow task
        adda.l  #0x100000,%a3
        move.w  #0xffee,34(%a3)                 | the scene is over
        move.l  #0x26ed6,(%a4)                  | scene_37_idle
        rts
at_026ED6:                                      | scene_37_idle
        rts
|@ inside 026D0A 026D08
|@ decode 026D0A "ORI.B #$FE,D7"
|@ inside 026D20 026D1C
|@ decode 026D20 "ADDQ.W #4,-(A2)"
|@ inside 026E06 026E04
|@ decode 026E06 "ORI.L #$323C0005,$4EB9(A7)"
|@ decode 026E0E "ORI.B #$BE,D7"
|@ words 026CC4 397C 0004 0080 1B7C 00FB C1D9 1B7C 00FF C1D8 323C 0000 343C 0000 4EB9 0007 2EFE 323C 0070
|@ words 026CE8 343C 000E 4EB9 0007 2EFE 323C 0071 343C 000E 4EB9 0007 2EFE 323C 0073 343C 000E 4EB9 0007
|@ words 026D0C 2EFE 323C 0072 343C 000E 4EB9 0007 2EFE 41F9 0002 5862 302D D69A 7200 740E 1230 0000 D22D
|@ words 026D30 D69E 3941 00A0 4EB9 0007 2EFE 4DFA 035E 4E71 3E3C 8110 2C0C 4EB9 0000 126E 4DFA 0386 4E71
|@ words 026D54 3E3C 8120 2C0C 4EB9 0000 126E 4DFA 0420 4E71 3E3C 8130 2C0C 4EB9 0000 126E 28BC 0002 6D7A
|@ words 026D78 4E75 1B6D D1E2 D1E3 022D 0002 D1E3 002D 0080 D1E2 28BC 0002 6D94 4E75 397C 0005 0080 1B7C
|@ words 026D9C 0007 C1D9 41FA 043B 7C05 6100 EB62 28BC 0002 6DB0 6100 0456 4EB9 0002 2B1E 4A40 6602 4E75
|@ words 026DC0 397C 003C 0016 28BC 0002 6DCC 536C 0016 6500 0004 4E75 397C 0006 0080 303C 0070 343C 00A4
|@ words 026DE4 323C 0005 4EB9 0007 2EBE 303C 0071 343C 00CA 323C 0005 4EB9 0007 2EBE 303C 0073 343C 00AF
|@ words 026E08 323C 0005 4EB9 0007 2EBE 303C 0072 343C 00D1 323C 0005 4EB9 0007 2EBE 302C 00A0 3400 7205
|@ words 026E2C 4EB9 0007 2EBE 397C 003C 0016 28BC 0002 6E3E 6100 03BC 6600 000C 536C 0016 6500 0004 4E75
|@ words 026E50 397C 0007 0080 28BC 0002 6E5C 6100 03AA 4EB9 0002 2B1E 4A40 6B02 4E75 397C 003C 0016 28BC
|@ words 026E74 0002 6E78 536C 0016 6500 0004 4E75 397C 0008 0080 323C 001F 343C 0005 363C 7096 4EB9 0000
|@ words 026E98 1A00 426C 0016 4DF9 0001 B1E4 3E3C 9000 2C0C 4EB9 0000 126E 28BC 0002 6EB6 4A6C 0016 6602
|@ words 026EBC 4E75 366C 000A D7FC 0010 0000 377C FFEE 0022 28BC 0002 6ED6 4E75 4E75
|@ chosen 026CCA 12 : A5-relative addressing
|@ chosen 026D22 4 : A5-relative addressing
|@ chosen 026D2E 4 : A5-relative addressing
|@ chosen 026D3C 6 : the form of the address load, a NOP as the filler
|@ chosen 026D4E 6 : the form of the address load, a NOP as the filler
|@ chosen 026D60 6 : the form of the address load, a NOP as the filler
|@ chosen 026D7A 18 : A5-relative addressing
|@ chosen 026D9A 10 : A5-relative addressing, the form of the address load
|@ chosen 026DA6 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 026DB0 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 026DBC 2 : the branch and its form
|@ chosen 026DD0 4 : the branch and its form
|@ chosen 026E3E 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 026E42 4 : the branch and its form
|@ chosen 026E4A 4 : the branch and its form
|@ chosen 026E5C 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 026E68 2 : the branch and its form
|@ chosen 026E7C 4 : the branch and its form
|@ chosen 026E9E 6 : the form of the address load
|@ chosen 026EBA 2 : the branch and its form
