| Scene 37's controller, the opening (steps 0 to 3): two waits on the global countdown $108016
| around sound $0046; the speaker's type and flags, three palette slots, the speaker and the drop
| spawner; the latched display-slot mask; three sequences and 300 passes; the wait for the
| speaker's $FFFE in +130 (with the fast-forward); 60 passes (a button cuts them), the fixed
| message 50 of set 5 with three sequences, stepped to its end; one more sequence, 300 passes, the
| box clear and the removal of priorities $8100-$8FFF.
| Globals (from A5 = $108000): the countdown $108016, screen_state $1041D9, match_player_sides
| $1041D6, display_slot_mask $1051E2 (latched copy $1051E3), fighter_flags_init_1 $105624 and _2
| $105625, opponent_fighter_type $105662, scene_fighter_type $10569A, scene_fighter_flags $10569E,
| message_skip_request $1056A6.
| Services: queue_sound_command $075302, claim_palette_slot $072EFE, create_task $00126E,
| start_palette_sequence $072EBE, scene_message_skip $027208, scene_button_test $0271FC,
| start_screen_message $022BCC, step_screen_message $022B1E, queue_fill_blank $001A00,
| request_task_removal_by_priority $001362.

        .section .at_026AD0,"ax"
at_026AD0:                                      | scene_37_sound_wait
        subq.w  #1,22(%a5) |=                     the countdown $108016
        bcs.s   sound_wait_over
        rts
sound_wait_over:
        move.w  #0x46,%d0
        jsr     0x75302.l                       | queue_sound_command
at_026AE2:
        move.w  #60,22(%a5) |=
        move.l  #0x26aee,(%a4)                  | scene_37_speaker_setup, run now
at_026AEE:                                      | scene_37_speaker_setup
        subq.w  #1,22(%a5) |=
        bcs.s   speaker_setup
        rts
speaker_setup:
        move.w  -0x299e(%a5),-0x2966(%a5)       | scene_fighter_type := opponent_fighter_type
        moveq   #0,%d1
        move.b  -0x29dc(%a5),%d1 |=               fighter_flags_init_1
        cmpi.w  #1,-0x3e2a(%a5) |=                match_player_sides
        beq.w   speaker_flags |=
        move.b  -0x29db(%a5),%d1                | fighter_flags_init_2
speaker_flags:
        move.b  %d1,-0x2962(%a5)                | scene_fighter_flags
        move.w  #0xa0,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_026B22:
        move.w  #0x77,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_026B30:
        move.w  #0x71,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_026B3E:
        lea     0x26ed8-0x26b40(%pc),%a6       | scene_37_speaker
        nop
        move.w  #0x8110,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_026B50:
        lea     0x26fe8-0x26b52(%pc),%a6       | scene_37_drop_spawner
        nop
        move.w  #0x8120,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_026B62:
        move.l  #0x26b6a,(%a4)                  | scene_37_latch_slots_a, next pass
        rts
at_026B6A:                                      | scene_37_latch_slots_a
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask latched
        andi.b  #1,-0x2e1d(%a5)
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x26b84,(%a4)                  | scene_37_start_sequences, next pass
        rts
at_026B84:                                      | scene_37_start_sequences
        move.w  #1,128(%a4)                     | step 1
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0xa0,%d0
        move.w  #0x3f0,%d2
        move.w  #8,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_026BA2:
        move.w  #0x77,%d0
        move.w  #0x77,%d2
        move.w  #8,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_026BB4:
        move.w  #0x71,%d0
        move.w  #0xbbd,%d2
        move.w  #8,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_026BC6:
        move.w  #300,22(%a4)
        move.l  #0x26bd2,(%a4)                  | scene_37_phase_1_wait, run now
at_026BD2:                                      | scene_37_phase_1_wait
        subq.w  #1,22(%a4)
        bcs.w   phase_2
        rts
phase_2:
        move.w  #2,128(%a4)                     | step 2: the speaker talks
        move.l  #0x26be8,(%a4)                  | scene_37_wait_speaker_message, run now
at_026BE8:                                      | scene_37_wait_speaker_message
        .word   0x6100, (0x27208-0x26bea)&0xffff | bsr.w scene_message_skip
at_026BEC:
        cmpi.w  #0xfffe,130(%a4)                | the speaker's message has ended
        beq.w   speaker_done
        rts
speaker_done:
        move.w  #60,22(%a4)
        move.l  #0x26c04,(%a4) |=                 scene_37_fixed_message_wait, run now
at_026C04:                                      | scene_37_fixed_message_wait
        .word   0x6100, (0x271fc-0x26c06)&0xffff | bsr.w scene_button_test
at_026C08:
        bne.w   fixed_message
        subq.w  #1,22(%a4)
        bcs.w   fixed_message
        rts
fixed_message:
        move.w  #3,128(%a4)                     | step 3
        moveq   #50,%d7
        moveq   #5,%d6
        jsr     0x22bcc.l                       | start_screen_message
at_026C26:
        clr.w   -0x295a(%a5)                    | message_skip_request
        move.w  #0xa0,%d0
        move.w  #0xe,%d2
        move.w  #8,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_026C3C:
        move.w  #0x77,%d0
        move.w  #0xe,%d2
        move.w  #8,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_026C4E:
        move.w  #0x71,%d0
        move.w  #0xe,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_026C60:
        move.l  #0x26c66,(%a4)                  | scene_37_fixed_message_step, run now
at_026C66:                                      | scene_37_fixed_message_step
        jsr     0x22b1e.l                       | step_screen_message
at_026C6C:
        tst.w   %d0
        bmi.w   at_026C76
        rts
        .section .at_026C76,"ax"                | two bytes that no path runs lie between
at_026C76:                                      | the end of the message
        clr.w   %d0                             | key 0
        move.w  #0xe,%d2
        move.w  #8,%d1
        jsr     0x72ebe.l
at_026C86:
        move.w  #300,22(%a4)
        move.l  #0x26c92,(%a4)                  | scene_37_opening_end_wait, run now
at_026C92:                                      | scene_37_opening_end_wait
        subq.w  #1,22(%a4)
        bcs.w   opening_end
        rts
opening_end:
        move.w  #0x1f,%d1                       | clear the message box
        move.w  #5,%d2
        move.w  #0x7096,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_026CAE:
        move.w  #0x8100,%d0
        move.w  #0x8fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_026CBC:
        move.l  #0x26cc4,(%a4) |=                 scene_37_closing_setup, next pass
        rts
|@ inside 026B00 026AFE
|@ decode 026B00 "ADD.B -(A4),D3"
|@ inside 026B04 026B02
|@ decode 026B04 "ORI.B #$D6,D1"
|@ inside 026C00 026BFE
|@ decode 026C00 "ORI.B #$04,D2"
|@ inside 026CC0 026CBC
|@ decode 026CC0 "BGE.S $026C86"
|@ words 026AD0 536D 0016 6502 4E75 303C 0046 4EB9 0007 5302 3B7C 003C 0016 28BC 0002 6AEE 536D 0016 6502
|@ words 026AF4 4E75 3B6D D662 D69A 7200 122D D624 0C6D 0001 C1D6 6700 0006 122D D625 1B41 D69E 323C 00A0
|@ words 026B18 343C 000E 4EB9 0007 2EFE 323C 0077 343C 000E 4EB9 0007 2EFE 323C 0071 343C 000E 4EB9 0007
|@ words 026B3C 2EFE 4DFA 0398 4E71 3E3C 8110 2C0C 4EB9 0000 126E 4DFA 0496 4E71 3E3C 8120 2C0C 4EB9 0000
|@ words 026B60 126E 28BC 0002 6B6A 4E75 1B6D D1E2 D1E3 022D 0001 D1E3 002D 0080 D1E2 28BC 0002 6B84 4E75
|@ words 026B84 397C 0001 0080 1B7C 0007 C1D9 303C 00A0 343C 03F0 323C 0008 4EB9 0007 2EBE 303C 0077 343C
|@ words 026BA8 0077 323C 0008 4EB9 0007 2EBE 303C 0071 343C 0BBD 323C 0008 4EB9 0007 2EBE 397C 012C 0016
|@ words 026BCC 28BC 0002 6BD2 536C 0016 6500 0004 4E75 397C 0002 0080 28BC 0002 6BE8 6100 061E 0C6C FFFE
|@ words 026BF0 0082 6700 0004 4E75 397C 003C 0016 28BC 0002 6C04 6100 05F6 6600 000C 536C 0016 6500 0004
|@ words 026C14 4E75 397C 0003 0080 7E32 7C05 4EB9 0002 2BCC 426D D6A6 303C 00A0 343C 000E 323C 0008 4EB9
|@ words 026C38 0007 2EBE 303C 0077 343C 000E 323C 0008 4EB9 0007 2EBE 303C 0071 343C 000E 323C 0007 4EB9
|@ words 026C5C 0007 2EBE 28BC 0002 6C66 4EB9 0002 2B1E 4A40 6B00 0006 4E75
|@ words 026C76 4240 343C 000E 323C 0008 4EB9 0007 2EBE 397C 012C 0016 28BC 0002 6C92 536C 0016 6500 0004
|@ words 026C9A 4E75 323C 001F 343C 0005 363C 7096 4EB9 0000 1A00 303C 8100 323C 8FFF 4EB9 0000 1362 28BC
|@ words 026CBE 0002 6CC4 4E75
|@ chosen 026AD4 2 : the branch and its form
|@ chosen 026AF2 2 : the branch and its form
|@ chosen 026AF6 6 : A5-relative addressing
|@ chosen 026B0C 8 : A5-relative addressing
|@ chosen 026B3E 6 : the form of the address load, a NOP as the filler
|@ chosen 026B50 6 : the form of the address load, a NOP as the filler
|@ chosen 026B6A 18 : A5-relative addressing
|@ chosen 026B8A 6 : A5-relative addressing
|@ chosen 026BD6 4 : the branch and its form
|@ chosen 026BE8 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 026BF2 4 : the branch and its form
|@ chosen 026C04 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 026C08 4 : the branch and its form
|@ chosen 026C10 4 : the branch and its form
|@ chosen 026C26 4 : A5-relative addressing
|@ chosen 026C6E 4 : the branch and its form
|@ chosen 026C96 4 : the branch and its form
