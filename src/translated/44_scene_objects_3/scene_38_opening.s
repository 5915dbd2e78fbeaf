| start_scene_sets_34_38 and scene 38's controller up to the choice of its path. The starter
| picks the set-34 variant (scene_variant 2: palette set $8022, controller $028270) or scene 38
| (set 38, controller $027A8A); the controller loads its set, takes the opponent as the scene's
| fighter (flags of side 1 when match_player_sides is 1, else side 2), claims seven slots,
| creates the four objects $8101-$8104, latches the display slots, starts five sequences, and
| after 60 passes shows message 21 of set 2 (20 and the fighter's row of the message table with
| scene_variant 3), steps it with the typing sound, starts two sequences, waits 45 passes, sets
| step 3 and clears the box, and 30 passes later goes on with the general path, or with the
| special one for fighter type 5. The record of scene 27's closing pieces in front of the
| starter is entered as code too.
| Globals (from A5 = $108000): scene_variant $1056AB, palette_set_number $105698,
| opponent_fighter_type $105662, scene_fighter_type $10569A, fighter_flags_init_1 $105624 and
| _2 $105625, match_player_sides $1041D6, scene_fighter_flags $10569E, screen_state $1041D9,
| screen_state_request $1041D8, display_slot_mask $1051E2 (latched copy $1051E3).
| Tables: fighter_palette_offsets $025862, scene_38_message_table $02803C.
| Services: create_task $00126E, load_palette_set $00FB44, claim_palette_slot $072EFE,
| start_palette_sequence $072EBE, start_screen_message $022BCC, queue_fill_blank $001A00,
| step_screen_message_with_sound $0287F0.
        .section .at_027A58,"ax"
at_027A58:                                      | scene_27_piece_record, as code
        .word   0x0011, 0x00b0                  | ori.b #$b0,(a1)
        .word   0x3150, 0x0000                  | move.w (a0),0(a0)
        .word   0x0000, 0x00ff                  | ori.b #$ff,d0
        .word   0x0080                          | ori.l, its immediate the starter's first words
at_027A66:                                      | start_scene_sets_34_38
        cmpi.b  #2,-0x2955(%a5)                 | scene_variant
        beq.w   at_028250
at_027A70:                                      | scene 38
        move.w  #38,-0x2968(%a5)                | palette_set_number
        lea     0x27a8a-0x27a78(%pc),%a6        | scene_38_controller_start
        nop
        move.w  #0x8000,%d7
        move.l  %a4,%d6                         | the caller is the parent
        jsr     0x126e.l                        | create_task
at_027A88:
        rts
at_027A8A:                                      | scene_38_controller_start
        jsr     0xfb44.l                        | load_palette_set
at_027A90:
        move.l  #0x27a98,(%a4)                  | scene_38_setup, next pass
        rts
at_027A98:                                      | scene_38_setup
        move.w  #0,128(%a4)
        move.w  -0x299e(%a5),%d0                | opponent_fighter_type
        move.w  %d0,-0x2966(%a5)                | scene_fighter_type
        moveq   #0,%d1
        move.b  -0x29dc(%a5),%d1                | fighter_flags_init_1
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides
        beq.w   flags_chosen
        move.b  -0x29db(%a5),%d1                | fighter_flags_init_2
flags_chosen:
        move.b  %d1,-0x2962(%a5)                | scene_fighter_flags
        lea     0x25862.l,%a0                   | fighter_palette_offsets
        add.b   0(%a0,%d0.w),%d1                | wraps within the byte
        move.w  %d1,160(%a4)                    | the fighter's key
        move.w  %d1,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_027AD4:
        move.w  #0,%d1
        move.w  #0xb46,%d2
        jsr     0x72efe.l
at_027AE2:
        move.w  #196,%d1
        move.w  #14,%d2
        jsr     0x72efe.l
at_027AF0:
        move.w  #197,%d1
        move.w  #14,%d2
        jsr     0x72efe.l
at_027AFE:
        move.w  #198,%d1
        move.w  #14,%d2
        jsr     0x72efe.l
at_027B0C:
        move.w  #122,%d1
        move.w  #14,%d2
        jsr     0x72efe.l
at_027B1A:
        move.w  #123,%d1
        move.w  #14,%d2
        jsr     0x72efe.l
at_027B28:
        lea     0x2805e-0x27b2a(%pc),%a6        | scene_38_object_1
        nop
        move.w  #0x8101,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_027B3A:
        lea     0x2808c-0x27b3c(%pc),%a6        | scene_38_object_2
        nop
        move.w  #0x8102,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_027B4C:
        lea     0x280e6-0x27b4e(%pc),%a6        | scene_38_object_3
        nop
        move.w  #0x8103,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_027B5E:
        lea     0x28114-0x27b60(%pc),%a6        | scene_38_object_4
        nop
        move.w  #0x8104,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_027B70:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
at_027B7C:
        move.l  #0x27b84,(%a4)                  | scene_38_latch_display_slots, next pass
        rts
at_027B84:                                      | scene_38_latch_display_slots
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)
        andi.b  #1,-0x2e1d(%a5)
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x27b9e,(%a4)                  | scene_38_start_sequences, next pass
        rts
at_027B9E:                                      | scene_38_start_sequences
        move.w  #1,128(%a4)                     | step 1
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #196,%d0
        move.w  #0xcad,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_027BBC:
        move.w  #197,%d0
        move.w  #0x76,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_027BCE:
        move.w  #198,%d0
        move.w  #0xb37,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_027BE0:
        move.w  #122,%d0
        move.w  #122,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_027BF2:
        move.w  #123,%d0
        move.w  #123,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_027C04:
        move.w  #60,22(%a4)
        move.l  #0x27c10,(%a4)                  | scene_38_opening_countdown, run now
at_027C10:                                      | scene_38_opening_countdown
        subq.w  #1,22(%a4)
        bcs.w   opening_countdown_over
        rts
opening_countdown_over:
        move.l  #2,128(%a4)                     | step 0, and 2 in +130
        moveq   #21,%d7
        move.l  #0x2803c,192(%a4)               | scene_38_message_table
        cmpi.b  #3,-0x2955(%a5)                 | scene_variant
        bne.w   opening_message_chosen
        moveq   #20,%d7
        moveq   #0,%d0
        move.w  -0x2966(%a5),%d0                | scene_fighter_type
        mulu.w  #3,%d0                          | the fighter's row
        add.l   %d0,192(%a4)
opening_message_chosen:
        moveq   #2,%d6
        jsr     0x22bcc.l                       | start_screen_message
at_027C4E:
        clr.w   22(%a4)                         | the typing sound's toggle
        move.l  #0x27c5a,(%a4)                  | scene_38_step_opening_message, next pass
        rts
at_027C5A:                                      | scene_38_step_opening_message
        jsr     0x287f0-0x27c5c(%pc)            | step_screen_message_with_sound
at_027C5E:
        bmi.w   opening_message_ended
        rts
opening_message_ended:
        move.w  #0,%d0
        move.w  #14,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l
at_027C76:
        move.w  #196,%d0
        move.w  #14,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l
at_027C88:
        move.w  #45,22(%a4)
        move.l  #0x27c94,(%a4)                  | scene_38_message_pause, run now
at_027C94:                                      | scene_38_message_pause
        subq.w  #1,22(%a4)
        bcs.w   message_pause_over
        rts
message_pause_over:
        move.w  #3,128(%a4)                     | step 3
        move.w  #0x1f,%d1                       | clear the message box
        move.w  #5,%d2
        move.w  #0x7096,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_027CB6:
        move.w  #30,22(%a4)
        move.l  #0x27cc2,(%a4)                  | scene_38_choose_path, run now
at_027CC2:                                      | scene_38_choose_path
        subq.w  #1,22(%a4)
        bcc.w   path_chosen
        move.l  #0x27ce2,(%a4)                  | scene_38_spawn_object_5
        cmpi.w  #5,-0x2966(%a5)                 | scene_fighter_type
        bne.w   path_chosen
        move.l  #0x27e9c,(%a4)                  | scene_38_special_setup
path_chosen:
        rts

        .section .at_028250,"ax"
at_028250:                                      | the set-34 variant
        move.w  #34,-0x2968(%a5)                | palette_set_number
        ori.w   #0x8000,-0x2968(%a5)
        lea     0x28270-0x2825e(%pc),%a6        | scene_34_variant_controller
        nop
        move.w  #0x8000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_02826E:
        rts
|@ decode 027A58 "ORI.B #$B0,(A1)"
|@ decode 027A5C "MOVE.W (A0),$0(A0)"
|@ decode 027A60 "ORI.B #$FF,D0"
|@ decode 027A64 "ORI.L #$0C2D0002,D0"
|@ inside 027A6A 027A66
|@ decode 027A6A "ADD.L $6700(A3),D3"
|@ inside 027A6E 027A6C
|@ decode 027A6E "BSET D3,-(A2)"
|@ inside 027C00 027BFE
|@ decode 027C00 "ORI.B #$BE,D7"
|@ inside 027C06 027C04
|@ decode 027C06 "ORI #$16,CCR"
|@ decode 027A76 "LEA $12(PC),A6"
|@ decode 027ABE "LEA $25862.L,A0"
|@ decode 027B28 "LEA $534(PC),A6"
|@ decode 027B3A "LEA $550(PC),A6"
|@ decode 027B4C "LEA $598(PC),A6"
|@ decode 027B5E "LEA $5B4(PC),A6"
|@ decode 027C5A "JSR $B94(PC)"
|@ decode 02825C "LEA $12(PC),A6"
|@ decode 027C3E "MULU #3,D0"
|@ chosen 027A5A 1 ignored : the unused byte of the record's first ORI.B immediate
|@ chosen 027A62 1 ignored : the unused byte of the record's second ORI.B immediate
|@ chosen 027A76 6 : the form of the address load
|@ chosen 027ABE 2 : LEA for the table's address, one of its two six-byte loads (MOVEA.L # the other)
|@ chosen 027B28 6 : the form of the address load
|@ chosen 027B3A 6 : the form of the address load
|@ chosen 027B4C 6 : the form of the address load
|@ chosen 027B5E 6 : the form of the address load
|@ chosen 027C14 4 : the branch's size
|@ chosen 027C32 4 : the branch's size
|@ chosen 027C5E 4 : the branch's size
|@ chosen 027C98 4 : the branch's size
|@ chosen 027CC8 2 : the RTS the branch goes to
|@ chosen 027CD4 2 : the RTS the branch goes to
|@ chosen 02825C 6 : the form of the address load
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 027A68 1 ignored : the unused high byte of the byte immediate word
|@ chosen 027B72 1 ignored : the unused high byte of the byte immediate word
|@ chosen 027B78 1 ignored : the unused high byte of the byte immediate word
|@ chosen 027B8C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 027B92 1 ignored : the unused high byte of the byte immediate word
|@ chosen 027BA6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 027C2E 1 ignored : the unused high byte of the byte immediate word
