| start_scene_set_27 and scene 27's controller, the opening (steps 0 to 3): palette set 27, the
| scene pieces and screen state $FB; the fighter of side 1 or 2 as the scene's fighter, the speaker,
| two palette slots and the fade list registered at +160; the latched display-slot mask; step 1
| with the integer scroll cleared; screen state 7, sound $003A, the sequences on $00B0 and on the
| fade list's keys with their words, 60 passes; the wait for the speaker's $FFFE in +130; the fading
| sequences ($00B0, 0 and the list's keys with 14), 45 passes and the box clear, whose call returns
| into the closing at $02740C.
| Globals (from A5 = $108000): palette_set_number $105698, screen_state $1041D9,
| screen_state_request $1041D8, match_player_sides $1041D6, fighter_type_side_1 $10561C and _2
| $10561E, fighter_flags_init_1 $105624 and _2 $105625, scene_fighter_type $10569A,
| scene_fighter_flags $10569E, display_slot_mask $1051E2 (latched copy $1051E3), scroll_x $100A20.
| Services: create_task $00126E, load_palette_set $00FB44, claim_palette_slot $072EFE,
| register_scene_fade $02322C, queue_sound_command $075302, start_palette_sequence $072EBE,
| queue_fill_blank $001A00.

        .section .at_027228,"ax"
at_027228:                                      | start_scene_set_27
        move.w  #27,-0x2968(%a5)                | palette_set_number
        lea     0x27242-0x27230(%pc),%a6        | scene_27_setup
        nop
        move.w  #0x8000,%d7
        move.l  %a4,%d6                         | the caller is the parent
        jsr     0x126e.l                        | create_task
at_027240:
        rts
at_027242:                                      | scene_27_setup
        move.w  #0,128(%a4)                     | step 0
        jsr     0xfb44.l                        | load_palette_set
at_02724E:
        lea     0x22d1a.l,%a6
        move.w  #0x9ff1,%d7
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l
at_027260:
        lea     0x22d3c.l,%a6
        move.w  #0x9ff2,%d7
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l
at_027272:
        lea     0x22d5e.l,%a6
        move.w  #0x9ff3,%d7
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l
at_027284:
        lea     0x22d80.l,%a6
        move.w  #0x9ff4,%d7
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l
at_027296:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.l  #0x272aa,(%a4)                  | scene_27_cast_speaker, next pass
        rts
at_0272AA:                                      | scene_27_cast_speaker
        move.w  -0x29e4(%a5),%d0                | fighter_type_side_1
        move.b  -0x29dc(%a5),%d1                | fighter_flags_init_1
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides
        beq.w   side_chosen
        move.w  -0x29e2(%a5),%d0                | fighter_type_side_2
        move.b  -0x29db(%a5),%d1                | fighter_flags_init_2
side_chosen:
        move.w  %d0,-0x2966(%a5)                | scene_fighter_type
        move.b  %d1,-0x2962(%a5)                | scene_fighter_flags
        lea     0x2778e-0x272ce(%pc),%a6        | scene_27_speaker
        nop
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_0272DE:
        move.w  #0xb0,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_0272EC:
        move.w  #0,%d1
        move.w  #0,%d2
        jsr     0x72efe.l
at_0272FA:
        lea     160(%a4),%a6                    | the fade list
        jsr     0x2322c.l                       | register_scene_fade
at_027304:
        move.l  #0x2730c,(%a4)                  | scene_27_opening_latch_slots, next pass
        rts
at_02730C:                                      | scene_27_opening_latch_slots
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask latched
        andi.b  #1,-0x2e1d(%a5)
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x27326,(%a4)                  | scene_27_begin_step_1, next pass
        rts
at_027326:                                      | scene_27_begin_step_1
        move.w  #1,128(%a4)                     | step 1
        clr.w   -0x75e0(%a5)                    | the integer part of scroll_x
        move.l  #0x27338,(%a4)                  | scene_27_opening_sequences, next pass
        rts
at_027338:                                      | scene_27_opening_sequences
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0x3a,%d0
        jsr     0x75302.l                       | queue_sound_command
at_027348:
        move.w  #0xb0,%d0
        move.w  #0xb20,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02735A:
        lea     160(%a4),%a6
at_02735E:                                      | each listed key with its own word
        move.w  (%a6)+,%d0
        bmi.w   list_done
        move.w  (%a6)+,%d2
        moveq   #5,%d1
        jsr     0x72ebe.l
at_02736E:
        bra.w   at_02735E
list_done:
        move.w  #60,22(%a4)
        move.l  #0x2737e,(%a4)                  | scene_27_opening_countdown, run now
at_02737E:                                      | scene_27_opening_countdown
        subq.w  #1,22(%a4)
        bcs.w   step_2
        rts
step_2:
        move.w  #2,128(%a4)                     | step 2: the speaker says its line
        move.l  #0x27394,(%a4)                  | scene_27_wait_speaker_end, run now
at_027394:                                      | scene_27_wait_speaker_end
        cmpi.w  #-2,130(%a4)
        beq.w   speaker_done
        rts
speaker_done:
        move.w  #3,128(%a4)                     | step 3
        move.w  #0xb0,%d0
        move.w  #0xe,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l
at_0273B8:
        move.w  #0,%d0
        move.w  #0xe,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l
at_0273CA:
        lea     160(%a4),%a6
at_0273CE:                                      | each listed key with 14
        move.w  (%a6)+,%d0
        bmi.w   fade_done
        moveq   #14,%d2
        moveq   #5,%d1
        jsr     0x72ebe.l
at_0273DE:
        addq.w  #2,%a6                          | past the pair's word
        bra.w   at_0273CE
fade_done:
        move.w  #45,22(%a4)
        move.l  #0x273f0,(%a4)                  | scene_27_opening_end_wait, run now
at_0273F0:                                      | scene_27_opening_end_wait
        subq.w  #1,22(%a4)
        bcs.w   opening_clear
        rts
opening_clear:
        move.w  #0x1f,%d1                       | clear the message box
        move.w  #5,%d2
        move.w  #0x7096,%d3
        jsr     0x1a00.l                        | queue_fill_blank, returning into the closing
|@ inside 027306 027304
|@ decode 027306 "ORI.B #$0C,D2"
|@ inside 027320 02731E
|@ decode 027320 "ORI.B #$26,D2"
|@ inside 027328 027326
|@ decode 027328 "ORI.B #$80,D1"
|@ words 027228 3B7C 001B D698 4DFA 0012 4E71 3E3C 8000 2C0C 4EB9 0000 126E 4E75 397C 0000 0080 4EB9 0000
|@ words 02724C FB44 4DF9 0002 2D1A 3E3C 9FF1 7C00 4EB9 0000 126E 4DF9 0002 2D3C 3E3C 9FF2 7C00 4EB9 0000
|@ words 027270 126E 4DF9 0002 2D5E 3E3C 9FF3 7C00 4EB9 0000 126E 4DF9 0002 2D80 3E3C 9FF4 7C00 4EB9 0000
|@ words 027294 126E 1B7C 00FB C1D9 1B7C 00FF C1D8 28BC 0002 72AA 4E75 302D D61C 122D D624 0C6D 0001 C1D6
|@ words 0272B8 6700 000A 302D D61E 122D D625 3B40 D69A 1B41 D69E 4DFA 04C0 4E71 3E3C 9010 2C0C 4EB9 0000
|@ words 0272DC 126E 323C 00B0 343C 000E 4EB9 0007 2EFE 323C 0000 343C 0000 4EB9 0007 2EFE 4DEC 00A0 4EB9
|@ words 027300 0002 322C 28BC 0002 730C 4E75 1B6D D1E2 D1E3 022D 0001 D1E3 002D 0080 D1E2 28BC 0002 7326
|@ words 027324 4E75 397C 0001 0080 426D 8A20 28BC 0002 7338 4E75 1B7C 0007 C1D9 303C 003A 4EB9 0007 5302
|@ words 027348 303C 00B0 343C 0B20 323C 0005 4EB9 0007 2EBE 4DEC 00A0 301E 6B00 0010 341E 7205 4EB9 0007
|@ words 02736C 2EBE 6000 FFEE 397C 003C 0016 28BC 0002 737E 536C 0016 6500 0004 4E75 397C 0002 0080 28BC
|@ words 027390 0002 7394 0C6C FFFE 0082 6700 0004 4E75 397C 0003 0080 303C 00B0 343C 000E 323C 0005 4EB9
|@ words 0273B4 0007 2EBE 303C 0000 343C 000E 323C 0005 4EB9 0007 2EBE 4DEC 00A0 301E 6B00 0012 740E 7205
|@ words 0273D8 4EB9 0007 2EBE 544E 6000 FFEC 397C 002D 0016 28BC 0002 73F0 536C 0016 6500 0004 4E75 323C
|@ words 0273FC 001F 343C 0005 363C 7096 4EB9 0000 1A00
|@ chosen 027228 12 : A5-relative addressing, the form of the address load, a NOP as the filler
|@ chosen 02724E 6 : the form of the address load
|@ chosen 027260 6 : the form of the address load
|@ chosen 027272 6 : the form of the address load
|@ chosen 027284 6 : the form of the address load
|@ chosen 027296 12 : A5-relative addressing
|@ chosen 0272AA 40 : A5-relative addressing, the branch and its form, the form of the address load, a NOP as the filler
|@ chosen 02730C 18 : A5-relative addressing
|@ chosen 02732C 4 : A5-relative addressing
|@ chosen 027338 6 : A5-relative addressing
|@ chosen 027382 4 : the branch and its form
|@ chosen 02739A 4 : the branch and its form
|@ chosen 0273F4 4 : the branch and its form
