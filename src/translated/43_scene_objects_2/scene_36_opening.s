| Scene 36's controller, its first handler and its opening (steps 0 to 4): the palette set and the
| scene pieces; the screen state, the fighter and its flags, the cued actor and the fighter figure,
| four palette slots and the latched display-slot mask; four palette sequences and sound $0043;
| 30 passes, then the fighter's message of set 1 with the fast-forward until it stops, a hold of
| 60 (a button cuts it), the message to its end, a hold of 60, the box clear, 60 passes, four
| more sequences, 60 passes and the removal of priorities $8100-$8FFF.
| Globals (from A5 = $108000): screen_state $1041D9, screen_state_request $1041D8,
| match_player_sides $1041D6, display_slot_mask $1051E2 (latched copy $1051E3), fighter_flags_init_1
| $105624 and _2 $105625, opponent_fighter_type $105662, scene_fighter_type $10569A,
| scene_fighter_flags $10569E. Tables: fighter_palette_offsets $025862, the message numbers $026A44.
| Services: load_palette_set $00FB44, create_task $00126E, claim_palette_slot $072EFE,
| start_palette_sequence $072EBE, queue_sound_command $075302, start_fighter_scene_message
| $02590A, step_screen_message $022B1E, scene_message_skip $027208, scene_button_test $0271FC,
| queue_fill_blank $001A00, request_task_removal_by_priority $001362.

        .section .at_026098,"ax"
at_026098:                                      | scene_36_setup
        jsr     0xfb44.l                        | load_palette_set (set 36)
at_02609E:
        lea     0x22d1a.l,%a6                   | scene_piece_constructor_a
        move.w  #0x9ff1,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
at_0260B0:
        lea     0x22d3c.l,%a6 |=                 scene_piece_constructor_b
        move.w  #0x9ff2,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_0260C2:
        lea     0x22d5e.l,%a6                   | scene_piece_constructor_c
at_0260C8:
        move.w  #0x9ff3,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_0260D4:
        lea     0x22d80.l,%a6                   | scene_piece_constructor_d
        move.w  #0x9ff4,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_0260E6:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.w  #0,128(%a4)                     | step 0
        clr.w   130(%a4)
at_0260FC:
        move.l  #0x26104,(%a4)                  | scene_36_cast, next pass
at_026102:
        rts
at_026104:                                      | scene_36_cast
        move.w  -0x299e(%a5),-0x2966(%a5) |=      scene_fighter_type := opponent_fighter_type
        move.b  -0x29dc(%a5),%d1 |=               fighter_flags_init_1, D1 not cleared
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides
at_026114:
        beq.w   flags_chosen |=
        move.b  -0x29db(%a5),%d1                | fighter_flags_init_2
flags_chosen:
        move.b  %d1,-0x2962(%a5)                | scene_fighter_flags
        lea     0x266b4-0x26122(%pc),%a6 |=       scene_36_cued_actor_1
        nop |=
        move.w  #0x8110,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_026132:
        lea     0x2670c-0x26134(%pc),%a6 |=       scene_36_fighter_figure
        nop |=
        move.w  #0x8120,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_026144:
        move.w  #0x70,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_026152:
        move.w  #0x71,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_026160:
        move.w  #0x38,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_02616E:
        lea     0x25862-0x26170(%pc),%a0       | fighter_palette_offsets
        move.w  -0x2966(%a5),%d0
        moveq   #0,%d1
        move.b  0(%a0,%d0.w),%d1
        add.b   -0x2962(%a5),%d1                | + scene_fighter_flags, 8 bits
        moveq   #14,%d2
        move.w  %d1,160(%a4)                    | palette_key
        jsr     0x72efe.l
at_02618C:
        move.l  #0x26194,(%a4)                  | scene_36_latch_slots_a, next pass
        rts
at_026194:                                      | scene_36_latch_slots_a
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask latched
        andi.b  #1,-0x2e1d(%a5)
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x261ae,(%a4)                  | scene_36_start_sequences, next pass
        rts
at_0261AE:                                      | scene_36_start_sequences
        move.w  #1,128(%a4)                     | step 1
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0x70,%d0
        move.w  #0x7c,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0261CC:
        move.w  #0x71,%d0
        move.w  #0x7d,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0261DE:
        move.w  #0x38,%d0
        move.w  #0x38,%d2
at_0261E6:
        move.w  #5,%d1
        jsr     0x72ebe.l
at_0261F0:
        move.w  160(%a4),%d0                    | the fighter's key
        move.w  %d0,%d2                         | is its own word
        moveq   #5,%d1
        jsr     0x72ebe.l
at_0261FE:
        move.w  #0x43,%d0
at_026202:
        jsr     0x75302.l                       | queue_sound_command
at_026208:
        move.w  #30,22(%a4)
        move.l  #0x26214,(%a4)                  | scene_36_first_message_wait, run now
at_026214:                                      | scene_36_first_message_wait
        subq.w  #1,22(%a4)
        bcs.w   first_message |=
        rts
first_message:
        move.w  #2,128(%a4)                     | step 2
        lea     0x26a44-0x26226(%pc),%a0        | the message numbers
        moveq   #1,%d6
        .word   0x6100, (0x2590a-0x2622c)&0xffff | bsr.w start_fighter_scene_message |=
at_02622E:
        move.l  #0x26234,(%a4)                  | scene_36_first_message_loop, run now
at_026234:                                      | scene_36_first_message_loop
        .word   0x6100, (0x27208-0x26236)&0xffff | bsr.w scene_message_skip |=
at_026238:
        jsr     0x22b1e.l                       | step_screen_message
at_02623E:
        tst.w   %d0
        .word   0x6604                          | bne.s $026246, over the RTS and two bytes |=
        rts
        .section .at_026246,"ax"                | two bytes that no path runs lie between
at_026246:
        move.w  #60,22(%a4)
        move.l  #0x26252,(%a4)                  | scene_36_first_message_hold, run now
at_026252:                                      | scene_36_first_message_hold
        .word   0x6100, (0x271fc-0x26254)&0xffff | bsr.w scene_button_test |=
at_026256:
        bne.w   first_message_rest |=
        subq.w  #1,22(%a4)
        bcs.w   first_message_rest |=
        rts
first_message_rest:
        move.w  #3,128(%a4)                     | step 3
        move.l  #0x26270,(%a4)                  | scene_36_first_message_rest, run now
at_026270:                                      | scene_36_first_message_rest
        jsr     0x22b1e.l
at_026276:
        tst.w   %d0
        .word   0x6b04                          | bmi.s $02627E, over the RTS and two bytes |=
        rts
        .section .at_02627E,"ax"                | two bytes that no path runs lie between
at_02627E:
        move.w  #60,22(%a4)
        move.l  #0x2628a,(%a4)                  | scene_36_first_message_close, run now
at_02628A:                                      | scene_36_first_message_close
        .word   0x6100, (0x271fc-0x2628c)&0xffff | bsr.w scene_button_test |=
at_02628E:
        bne.w   close_message |=
        subq.w  #1,22(%a4)
        bcs.w   close_message |=
        rts
close_message:
        move.w  #4,128(%a4)                     | step 4
        move.w  #0x1f,%d1                       | clear the message box
        move.w  #5,%d2
        move.w  #0x7096,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_0262B4:
        move.w  #60,22(%a4)
        move.l  #0x262c0,(%a4)                  | scene_36_opening_sequences, run now
at_0262C0:                                      | scene_36_opening_sequences
        subq.w  #1,22(%a4)
        bcc.w   opening_rts |=
        move.w  #0x70,%d0
        move.w  #0xe,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0262DA:
        move.w  #0x71,%d0
        move.w  #0xe,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0262EC:
        move.w  #0x38,%d0
        move.w  #0xe,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0262FE:
        move.w  160(%a4),%d0
        moveq   #14,%d2
at_026304:
        moveq   #5,%d1
        jsr     0x72ebe.l
at_02630C:
        move.w  #60,22(%a4)
        move.l  #0x26318,(%a4)                  | scene_36_opening_end, run now
at_026318:                                      | scene_36_opening_end
        subq.w  #1,22(%a4)
        bcc.w   opening_rts |=
        move.w  #0x8100,%d0
        move.w  #0x8fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_02632E:
        move.l  #0x26336,(%a4)                  | scene_36_middle_setup, next pass
opening_rts:
        rts
|@ inside 0260B2 0260B0
|@ decode 0260B2 "ORI.B #$3C,D2"
|@ inside 0260B4 0260B0
|@ decode 0260B4 "MOVE.L #$3E3C9FF2,-(A6)"
|@ inside 0260F4 0260F2
|@ decode 0260F4 "ORI.B #$80,D0"
|@ inside 026100 0260FC
|@ decode 026100 "BSR.S $026106"
|@ inside 026106 026104
|@ decode 026106 "ADD.W -(A2),D3"
|@ decode 026108 "ADD.L (A2)+,D3"
|@ inside 02610C 02610A
|@ decode 02610C "ADD.B -(A4),D3"
|@ decode 026240 "BNE.S $026246"
|@ decode 026278 "BMI.S $02627E"
|@ inside 026204 026202
|@ decode 026204 "ORI.B #$02,D7"
|@ words 026098 4EB9 0000 FB44 4DF9 0002 2D1A 3E3C 9FF1 7C00 4EB9 0000 126E 4DF9 0002 2D3C 3E3C 9FF2 7C00
|@ words 0260BC 4EB9 0000 126E 4DF9 0002 2D5E 3E3C 9FF3 7C00 4EB9 0000 126E 4DF9 0002 2D80 3E3C 9FF4 7C00
|@ words 0260E0 4EB9 0000 126E 1B7C 00FB C1D9 1B7C 00FF C1D8 397C 0000 0080 426C 0082 28BC 0002 6104 4E75
|@ words 026104 3B6D D662 D69A 122D D624 0C6D 0001 C1D6 6700 0006 122D D625 1B41 D69E 4DFA 0592 4E71 3E3C
|@ words 026128 8110 2C0C 4EB9 0000 126E 4DFA 05D8 4E71 3E3C 8120 2C0C 4EB9 0000 126E 323C 0070 343C 000E
|@ words 02614C 4EB9 0007 2EFE 323C 0071 343C 000E 4EB9 0007 2EFE 323C 0038 343C 000E 4EB9 0007 2EFE 41FA
|@ words 026170 F6F2 302D D69A 7200 1230 0000 D22D D69E 740E 3941 00A0 4EB9 0007 2EFE 28BC 0002 6194 4E75
|@ words 026194 1B6D D1E2 D1E3 022D 0001 D1E3 002D 0080 D1E2 28BC 0002 61AE 4E75 397C 0001 0080 1B7C 0007
|@ words 0261B8 C1D9 303C 0070 343C 007C 323C 0005 4EB9 0007 2EBE 303C 0071 343C 007D 323C 0005 4EB9 0007
|@ words 0261DC 2EBE 303C 0038 343C 0038 323C 0005 4EB9 0007 2EBE 302C 00A0 3400 7205 4EB9 0007 2EBE 303C
|@ words 026200 0043 4EB9 0007 5302 397C 001E 0016 28BC 0002 6214 536C 0016 6500 0004 4E75 397C 0002 0080
|@ words 026224 41FA 081E 7C01 6100 F6DE 28BC 0002 6234 6100 0FD2 4EB9 0002 2B1E 4A40 6604 4E75
|@ words 026246 397C 003C 0016 28BC 0002 6252 6100 0FA8 6600 000C 536C 0016 6500 0004 4E75 397C 0003 0080
|@ words 02626A 28BC 0002 6270 4EB9 0002 2B1E 4A40 6B04 4E75
|@ words 02627E 397C 003C 0016 28BC 0002 628A 6100 0F70 6600 000C 536C 0016 6500 0004 4E75 397C 0004 0080
|@ words 0262A2 323C 001F 343C 0005 363C 7096 4EB9 0000 1A00 397C 003C 0016 28BC 0002 62C0 536C 0016 6400
|@ words 0262C6 006E 303C 0070 343C 000E 323C 0005 4EB9 0007 2EBE 303C 0071 343C 000E 323C 0005 4EB9 0007
|@ words 0262EA 2EBE 303C 0038 343C 000E 323C 0005 4EB9 0007 2EBE 302C 00A0 740E 7205 4EB9 0007 2EBE 397C
|@ words 02630E 003C 0016 28BC 0002 6318 536C 0016 6400 0016 303C 8100 323C 8FFF 4EB9 0000 1362 28BC 0002
|@ words 026332 6336 4E75
|@ chosen 02609E 6 : the form of the address load
|@ chosen 0260C2 6 : the form of the address load
|@ chosen 0260D4 6 : the form of the address load
|@ chosen 0260E6 12 : A5-relative addressing
|@ chosen 02610E 6 : A5-relative addressing
|@ chosen 026118 8 : A5-relative addressing
|@ chosen 02616E 8 : the form of the address load, A5-relative addressing
|@ chosen 02617C 4 : A5-relative addressing
|@ chosen 026194 18 : A5-relative addressing
|@ chosen 0261B4 6 : A5-relative addressing
|@ chosen 0260B0 2 : LEA against MOVEA.L # for the address load (the words after it are fixed by the decodes inside it)
|@ chosen 0262C4 2 : where the BCC.W goes: the RTS at the end of the opening
|@ chosen 02631C 2 : where the BCC.W goes: the RTS at the end of the opening
