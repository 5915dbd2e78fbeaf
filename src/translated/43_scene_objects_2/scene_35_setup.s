| Scene 35's controller, its first four states, one pass each: scene_35_setup loads the palette
| set and creates the four scene pieces; scene_35_cast copies the fighter and its flags, creates
| the departing actor and the fighter figure and claims eleven palette slots; scene_35_latch_slots
| latches the display-slot mask and sets its bit 7; scene_35_start_sequences starts the eleven
| palette sequences and arms the intro wait with 30.
| Globals (from A5 = $108000): screen_state $1041D9, screen_state_request $1041D8,
| match_player_sides $1041D6, display_slot_mask $1051E2 (latched copy $1051E3), fighter_flags_init_1
| $105624 and _2 $105625, opponent_fighter_type $105662, scene_fighter_type $10569A,
| scene_fighter_flags $10569E. Table: fighter_palette_offsets $025862 (indexed by the type).
| Services: load_palette_set $00FB44, create_task $00126E, queue_sound_command $075302,
| claim_palette_slot $072EFE, start_palette_sequence $072EBE.

        .section .at_02598C,"ax"
at_02598C:                                      | scene_35_setup
        jsr     0xfb44.l                        | load_palette_set (set 35)
at_025992:
        lea     0x22d1a.l,%a6                   | scene_piece_constructor_a
        move.w  #0x9ff1,%d7
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l                        | create_task
at_0259A4:
        lea     0x22d3c.l,%a6                   | scene_piece_constructor_b
        move.w  #0x9ff2,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_0259B6:
        lea     0x22d5e.l,%a6                   | scene_piece_constructor_c
        move.w  #0x9ff3,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_0259C8:
        lea     0x22d80.l,%a6                   | scene_piece_constructor_d
        move.w  #0x9ff4,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_0259DA:
        move.b  #0xfb,0x1041d9.l                | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        clr.w   128(%a4)                        | scene step 0
        move.w  #0x43,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0259F6:
        move.l  #0x259fe,(%a4)                  | scene_35_cast, next pass
        rts
at_0259FE:                                      | scene_35_cast
        move.w  -0x299e(%a5),-0x2966(%a5)       | scene_fighter_type := opponent_fighter_type
at_025A04:
        move.b  -0x29dc(%a5),%d1                | fighter_flags_init_1
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides
        beq.w   flags_chosen
        move.b  -0x29db(%a5),%d1                | fighter_flags_init_2
flags_chosen:
        move.b  %d1,-0x2962(%a5)                | scene_fighter_flags
        lea     0x25dbc.l,%a6                   | scene_35_departing_actor
        move.w  #0x8110,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_025A2C:
        lea     0x25e9a.l,%a6                   | scene_35_fighter_figure
        move.w  #0x8120,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_025A3E:
        move.w  #0x70,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_025A4C:
        move.w  #0x71,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_025A5A:
        move.w  #0x72,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_025A68:
        move.w  #0x73,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_025A76:
        move.w  #0x74,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_025A84:
        move.w  #0x75,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_025A92:
        move.w  #0x76,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_025AA0:
        move.w  #0x77,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_025AAE:
        move.w  #0x78,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_025ABC:
        move.w  #0x38,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_025ACA:
        lea     0x25862-0x25acc(%pc),%a0       | fighter_palette_offsets
        move.w  -0x2966(%a5),%d0
        moveq   #0,%d1
        move.b  0(%a0,%d0.w),%d1                | indexed by the type itself
        add.b   -0x2962(%a5),%d1                | + scene_fighter_flags, 8 bits
        moveq   #14,%d2
        move.w  %d1,160(%a4)                    | palette_key
        jsr     0x72efe.l
at_025AE8:
        move.l  #0x25af0,(%a4)                  | scene_35_latch_slots, next pass
        rts
at_025AF0:                                      | scene_35_latch_slots
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask latched
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x25b04,(%a4)                  | scene_35_start_sequences, next pass
        rts
at_025B04:                                      | scene_35_start_sequences
        move.w  #1,128(%a4)                     | scene step 1
        move.w  #0x70,%d0
        move.w  #0x9b,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_025B1C:
        move.w  #0x71,%d0
        move.w  #0x7e,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_025B2E:
        move.w  #0x72,%d0
        move.w  #0x7f,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_025B40:
        move.w  #0x73,%d0
        move.w  #0x80,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_025B52:
        move.w  #0x74,%d0
        move.w  #0x81,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_025B64:
        move.w  #0x75,%d0
        move.w  #0x82,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_025B76:
        move.w  #0x76,%d0
        move.w  #0x83,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_025B88:
        move.w  #0x77,%d0
        move.w  #0x91,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_025B9A:
        move.w  #0x78,%d0
        move.w  #0x93,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_025BAC:
        move.w  #0x38,%d0
        move.w  #0x38,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_025BBE:
        moveq   #0,%d0
        move.w  160(%a4),%d0                    | the fighter's key
        move.w  %d0,%d2                         | is its own parameter word
        moveq   #5,%d1
        jsr     0x72ebe.l
at_025BCE:
        move.w  #30,22(%a4)                     | the intro wait
        move.l  #0x25bdc,(%a4)                  | scene_35_show, next pass
        rts
|@ words 02598C 4EB9 0000 FB44 4DF9 0002 2D1A 3E3C 9FF1 7C00 4EB9 0000 126E 4DF9 0002 2D3C 3E3C 9FF2 7C00
|@ words 0259B0 4EB9 0000 126E 4DF9 0002 2D5E 3E3C 9FF3 7C00 4EB9 0000 126E 4DF9 0002 2D80 3E3C 9FF4 7C00
|@ words 0259D4 4EB9 0000 126E 13FC 00FB 0010 41D9 1B7C 00FF C1D8 426C 0080 303C 0043 4EB9 0007 5302 28BC
|@ words 0259F8 0002 59FE 4E75 3B6D D662 D69A 122D D624 0C6D 0001 C1D6 6700 0006 122D D625 1B41 D69E 4DF9
|@ words 025A1C 0002 5DBC 3E3C 8110 2C0C 4EB9 0000 126E 4DF9 0002 5E9A 3E3C 8120 2C0C 4EB9 0000 126E 323C
|@ words 025A40 0070 343C 000E 4EB9 0007 2EFE 323C 0071 343C 000E 4EB9 0007 2EFE 323C 0072 343C 000E 4EB9
|@ words 025A64 0007 2EFE 323C 0073 343C 000E 4EB9 0007 2EFE 323C 0074 343C 000E 4EB9 0007 2EFE 323C 0075
|@ words 025A88 343C 000E 4EB9 0007 2EFE 323C 0076 343C 000E 4EB9 0007 2EFE 323C 0077 343C 000E 4EB9 0007
|@ words 025AAC 2EFE 323C 0078 343C 000E 4EB9 0007 2EFE 323C 0038 343C 000E 4EB9 0007 2EFE 41FA FD96 302D
|@ words 025AD0 D69A 7200 1230 0000 D22D D69E 740E 3941 00A0 4EB9 0007 2EFE 28BC 0002 5AF0 4E75 1B6D D1E2
|@ words 025AF4 D1E3 002D 0080 D1E2 28BC 0002 5B04 4E75 397C 0001 0080 303C 0070 343C 009B 323C 0005 4EB9
|@ words 025B18 0007 2EBE 303C 0071 343C 007E 323C 0005 4EB9 0007 2EBE 303C 0072 343C 007F 323C 0005 4EB9
|@ words 025B3C 0007 2EBE 303C 0073 343C 0080 323C 0005 4EB9 0007 2EBE 303C 0074 343C 0081 323C 0005 4EB9
|@ words 025B60 0007 2EBE 303C 0075 343C 0082 323C 0005 4EB9 0007 2EBE 303C 0076 343C 0083 323C 0005 4EB9
|@ words 025B84 0007 2EBE 303C 0077 343C 0091 323C 0005 4EB9 0007 2EBE 303C 0078 343C 0093 323C 0005 4EB9
|@ words 025BA8 0007 2EBE 303C 0038 343C 0038 323C 0005 4EB9 0007 2EBE 7000 302C 00A0 3400 7205 4EB9 0007
|@ words 025BCC 2EBE 397C 001E 0016 28BC 0002 5BDC 4E75
|@ chosen 025992 6 : the form of the address load
|@ chosen 0259A4 6 : the form of the address load
|@ chosen 0259B6 6 : the form of the address load
|@ chosen 0259C8 6 : the form of the address load
|@ chosen 0259DA 14 : absolute addressing, A5-relative addressing
|@ chosen 0259FE 34 : A5-relative addressing, the branch and its form, the form of the address load
|@ chosen 025A2C 6 : the form of the address load
|@ chosen 025ACA 8 : the form of the address load, A5-relative addressing
|@ chosen 025AD8 4 : A5-relative addressing
|@ chosen 025AF0 12 : A5-relative addressing
