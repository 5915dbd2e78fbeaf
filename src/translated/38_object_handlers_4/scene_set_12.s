| Scene set 12: the last scene of a game. A game-flow task calls start_scene_set_12 and waits
| for $FFE9 in its own word +34. With game_flow_mark ($1056AC) clear it gets a main picture
| (action $1A6 for 301 timer passes, palette sequences and sounds) and a fighter picture; with
| the mark set it gets a caption task instead, which holds a text-layer caption for 301 passes.
| Either the main picture or the caption task writes the end code.
| Globals through A5 = $108000: game_flow_mark -$2954, palette_set_number -$2968,
| player_fighter_type -$299C, flow_progress -$29D6, screen_state -$3E27,
| display_slot_mask -$2E1E, display_slot_mask_latched -$2E1D.
| Calls: queue_sound_command $075302, load_palette_set $00FB44, create_task $00126E,
| claim_palette_slot $072EFE, start_palette_sequence $072EBE, init_object_from_record $0121C0,
| set_object_action $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE,
| task_wait_frames $0012FC, queue_text_font_c $0017D2, remove_task $001326.

        .section .at_01B932,"ax"
at_01B932:                                      | start_scene_set_12
        move.w  #3,%d0
        jsr     0x75302.l                       | queue_sound_command
at_01B93C:
        move.w  #7,%d0
        jsr     0x75302.l
at_01B946:
        tst.b   -0x2954(%a5)                    | game_flow_mark
        bne.w   at_01B980                       | set: the caption form
        move.w  #12,-0x2968(%a5)                | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
at_01B95A:
        lea     0x1b994.l,%a6                   | scene_12_picture_task
        move.w  #0x8000,%d7
        move.l  %a4,%d6                         | the game-flow task is the parent
        jsr     0x126e.l                        | create_task, not tested
at_01B96C:
        lea     0x1bacc.l,%a6                   | scene_12_fighter_picture_task
        move.w  #0x8010,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_01B97E:
        rts
at_01B980:
        lea     0x1bb20.l,%a6                   | scene_12_caption_task
        move.w  #0x8000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_01B992:
        rts
|@ decode 01B94A "BNE.W $01B980"
|@ chosen 01B946 8 : TST.B with BNE.W rather than CMPI.B #0 with BNE.S (same length to the palette set store)
|@ chosen 01B95A 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01B96C 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01B980 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)

at_01B994:                                      | scene_12_picture_task
        move.w  #0xd3,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot $D3
at_01B9A2:
        move.w  #0x89,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot $89
at_01B9B0:
        move.l  #0x1ba02,(%a4)                  | scene_12_picture_init on the next pass
        clr.w   128(%a4)                        | no fighter palette yet
at_01B9BA:
        move.w  -0x299c(%a5),%d0                | player_fighter_type
        beq.s   at_01B9E4                       | none: no fighter palette
        lea     0x25862.l,%a0                   | fighter_palette_byte_table
        moveq   #0,%d1
        move.b  0(%a0,%d0.w),%d1
        move.w  %d1,128(%a4)                    | the fighter's palette
        add.w   %d0,%d0
        move.w  0x12(%pc,%d0.w),130(%a4)       | its sequence parameter ($01B9E6 table)
        move.l  #14,%d2                         | all of D2, unlike the word loads above
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_01B9E4:
        rts
|@ decode 01B9BE "BEQ.S $01B9E4"
|@ decode 01B9D2 "MOVE.W $12(PC,D0.W),$82(A4)"
|@ chosen 01B9C0 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01B9C6 2 : MOVEQ #0 rather than CLR.L
|@ chosen 01B9D0 2 : ADD.W rather than LSL.W #1 or ASL.W #1
| fighter_sequence_param_table (14 words from $01B9E6) is program ROM data.
        .section .at_01BA02,"ax"
at_01BA02:                                      | scene_12_picture_init
        move.b  #7,-0x3e27(%a5)                 | screen_state
        lea     0x1bb12-0x1ba0a(%pc),%a0        | the main picture's record
        jsr     0x121c0.l                       | init_object_from_record
at_01BA12:
        move.w  #0x1a6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01BA22:
        move.l  #0x1ba2a,(%a4)                  | scene_12_picture_start on the next pass
        rts
|@ decode 01BA08 "LEA $108(PC),A0"
|@ chosen 01BA08 10 : LEA (d16,PC) of the record with JSR abs.L rather than LEA abs.L or MOVEA.L #imm with JSR (d16,PC) or BSR.W (both 10 bytes to the return point)
|@ chosen 01BA16 4 : BSET #6 rather than ORI.B #$40 (same length)

at_01BA2A:                                      | scene_12_picture_start
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | latch display_slot_mask
        bset    #7,-0x2e1e(%a5)
        move.w  #0x89,%d0
        move.w  #0x89,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l                       | start_palette_sequence 7 on $89
at_01BA48:
        move.w  #0xd3,%d0
        move.w  #0xd3,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l                       | start_palette_sequence 7 on $D3
at_01BA5A:
        move.w  128(%a4),%d0                    | the fighter's palette
        beq.w   at_01BA6E
        move.w  130(%a4),%d2
        moveq   #7,%d1
        jsr     0x72ebe.l
at_01BA6E:
        cmpi.w  #13,-0x29d6(%a5)                | flow_progress
        blt.w   at_01BA82
        move.w  #0x18dc,%d0
        jsr     0x75302.l                       | queue_sound_command
at_01BA82:
        move.w  #0x3f,%d0
        jsr     0x75302.l
at_01BA8C:
        move.w  #300,22(%a4)
        move.l  #0x1ba98,(%a4)                  | scene_12_picture_timer, first step now
at_01BA98:                                      | scene_12_picture_timer
        subq.w  #1,22(%a4)
        bcc.w   at_01BAB6                       | no borrow: keep showing
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the game-flow task
        move.w  #0xffe9,34(%a3)                 | the scene's end code
        move.l  #0x1bac4,(%a4)                  | scene_12_picture_end on the next pass
at_01BAB6:
        jsr     0xe9f8.l                        | update_object
at_01BABC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01BAC2:
        rts
at_01BAC4:                                      | scene_12_picture_end
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
        rts
|@ decode 01BA5E "BEQ.W $01BA6E"
|@ decode 01BA74 "BLT.W $01BA82"
|@ decode 01BA9C "BCC.W $01BAB6"
|@ chosen 01BA30 4 : BSET #7 rather than ORI.B #$80 (same length)
|@ chosen 01BA70 2 : CMPI.W #13 with BLT.W against #12 with BLE.W
|@ chosen 01BA74 1 : BLT.W against BLE.W with #12
|@ chosen 01BA98 8 : SUBQ.W with BCC.W rather than SUBI.W #1 with BCC.S (same length to the parent)
|@ chosen 01BAA0 10 : MOVEA.W/ADDA.L #imm rather than LEA abs.L/ADDA.W of +10 (same length and effect)

at_01BACC:                                      | scene_12_fighter_picture_task
        lea     0x1bb04-0x1bace(%pc),%a0        | the fighter picture's record, every pass
        jsr     0x121c0.l                       | init_object_from_record
at_01BAD6:
        move.w  -0x299c(%a5),%d0                | player_fighter_type
        ble.w   at_01BAFC                       | none (or negative): end
        addi.w  #0x1a6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action, restarted each pass
at_01BAEE:
        jsr     0xe9f8.l                        | update_object
at_01BAF4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01BAFA:
        rts
at_01BAFC:
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
        rts
|@ decode 01BACC "LEA $36(PC),A0"
|@ decode 01BADA "BLE.W $01BAFC"
|@ chosen 01BACC 10 : LEA (d16,PC) of the record with JSR abs.L rather than LEA abs.L or MOVEA.L #imm with JSR (d16,PC) or BSR.W (both 10 bytes to the return point)
|@ chosen 01BADE 2 : ADDI.W rather than ADD.W #imm of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 01BAE2 4 : BSET #6 rather than ORI.B #$40 (same length)
| The two records ($01BB04, $01BB12) are program ROM data.

        .section .at_01BB20,"ax"
at_01BB20:                                      | scene_12_caption_task
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #7,%d1
        move.w  #0xf,%d2
        jsr     0x72efe.l                       | claim_palette_slot 7
at_01BB34:
        move.w  #1,%d0
        lea     0x1bb46.l,%a0                   | scene_12_caption_show after one frame
        jsr     0x12fc.l                        | task_wait_frames
at_01BB44:
        rts
|@ chosen 01BB38 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)

at_01BB46:                                      | scene_12_caption_show
        move.w  #0x4c,%d0
        jsr     0x75302.l                       | queue_sound_command $4C
at_01BB50:
        move.w  #7,%d0
        move.w  #7,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence 6 on key 7
at_01BB62:
        move.w  #0xb000,%d0
        move.w  #0x11,%d1
        move.w  #2,%d2
        move.w  #0x716c,%d3
        lea     0x1bbac.l,%a0                   | the caption
        jsr     0x17d2.l                        | queue_text_font_c
at_01BB7E:
        move.w  #300,22(%a4)
        move.l  #0x1bb8a,(%a4)                  | scene_12_caption_hold, first step now
at_01BB8A:                                      | scene_12_caption_hold
        subi.w  #1,22(%a4)
        bcc.w   at_01BBAA                       | no borrow: hold
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the game-flow task
        move.w  #0xffe9,34(%a3)                 | the scene's end code
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
at_01BBAA:
        rts
|@ decode 01BB90 "BCC.W $01BBAA"
|@ chosen 01BB72 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01BB8A 32 : SUBI.W #1 with BCC.W to the closing RTS against SUBQ.W with BCS.W, or SUBI.W with BCS.S, over an RTS before the stores; MOVEA.W/ADDA.L #imm against LEA abs.L/ADDA.W of +10: all 34 bytes to the caption
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01BA04 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01BB22 1 ignored : the unused high byte of the byte immediate word
