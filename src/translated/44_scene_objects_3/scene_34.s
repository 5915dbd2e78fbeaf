| The scenes of palette set 34: the variant's controller ($028270, created by
| start_scene_sets_34_38), the three objects, start_scene_set_34 and its controller.
| Both controllers load the set, create the four scene pieces, claim slots and, 60 passes
| later, take the fighter of side 1 (match_player_sides 1) or side 2 and create the objects
| ($9010, $9011 and, for start_scene_set_34, $9020); then the latch, step 1 with two sequences
| and 60 passes. The variant types messages 21 and 22 of set 2 with the typing sound and 60
| passes after each; the other steps message 27 up to a page's end, scrolls up at 1.5 a pass to
| 80.0, waits 60 passes and steps the message to the next page's end. Then the fade, 300 passes,
| screen state $FB, the end value for the parent ($FFEB, $FFEA), key 0 with 0, and remove_task.
| The objects share one record and differ in their actions ($F1, $16F, $F2); the second shows
| only while game_setting_14 is 0.
| Globals (from A5 = $108000): palette_set_number $105698, fighter_type_side_1 $10561C and _2
| $10561E, fighter_flags_init_1 $105624 and _2 $105625, match_player_sides $1041D6,
| scene_fighter_type $10569A, scene_fighter_flags $10569E, screen_state $1041D9,
| screen_state_request $1041D8, display_slot_mask $1051E2 (latched copy $1051E3),
| scroll_height $100A28, scroll_height_step $100A38, game_setting_14 $10E055.
| Services: load_palette_set $00FB44, create_task $00126E, claim_palette_slot $072EFE,
| start_palette_sequence $072EBE, start_screen_message $022BCC, step_screen_message $022B1E,
| step_screen_message_with_sound $0287F0, init_object_from_record $0121C0, set_object_action
| $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE.
        .section .at_028270,"ax"
at_028270:                                      | scene_34_variant_setup
        jsr     0xfb44.l                        | load_palette_set
at_028276:
        lea     0x22d1a.l,%a6                   | scene_piece_constructor_a
        move.w  #0x9ff1,%d7
at_028280:
        moveq   #0,%d6                          | no parent
at_028282:
        jsr     0x126e.l                        | create_task
at_028288:
        lea     0x22d3c.l,%a6                   | scene_piece_constructor_b
        move.w  #0x9ff2,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_02829A:
        lea     0x22d5e.l,%a6                   | scene_piece_constructor_c
at_0282A0:
        move.w  #0x9ff3,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_0282AC:
        lea     0x22d80.l,%a6                   | scene_piece_constructor_d
        move.w  #0x9ff4,%d7
at_0282B6:
        moveq   #0,%d6
        jsr     0x126e.l
at_0282BE:
        move.w  #0,%d1
        move.w  #0,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_0282CC:
        move.w  #0x76,%d1
        move.w  #14,%d2
        jsr     0x72efe.l
at_0282DA:
        move.w  #0x7b,%d1
        move.w  #14,%d2
        jsr     0x72efe.l
at_0282E8:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.w  #0,128(%a4)                     | step 0
        move.w  #60,22(%a4)
        move.l  #0x28308,(%a4)                  | scene_34_variant_spawn_objects, next pass
        rts
at_028308:                                      | scene_34_variant_spawn_objects
        subq.w  #1,22(%a4)
        bcs.w   variant_spawn
        rts
variant_spawn:
        move.w  -0x29e4(%a5),%d0                | fighter_type_side_1
        move.b  -0x29dc(%a5),%d1                | fighter_flags_init_1
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides
        beq.w   variant_side_chosen
        move.w  -0x29e2(%a5),%d0                | fighter_type_side_2
        move.b  -0x29db(%a5),%d1                | fighter_flags_init_2
variant_side_chosen:
        move.w  %d0,-0x2966(%a5)                | scene_fighter_type
        move.b  %d1,-0x2962(%a5)                | scene_fighter_flags
        lea     0x284ae-0x28336(%pc),%a6        | scene_34_object_1
        nop
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_028346:
        lea     0x284d0-0x28348(%pc),%a6        | scene_34_object_2
        nop
        move.w  #0x9011,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_028358:
        move.l  #0x28360,(%a4)                  | scene_34_variant_latch_display_slots
        rts
at_028360:                                      | scene_34_variant_latch_display_slots
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)
        andi.b  #1,-0x2e1d(%a5)
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x2837a,(%a4)                  | scene_34_variant_start_sequences
        rts
at_02837A:                                      | scene_34_variant_start_sequences
        move.w  #1,128(%a4)                     | step 1
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0x76,%d0
        move.w  #0xb22,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_028398:
        move.w  #0x7b,%d0
        move.w  #0xb30,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l
at_0283AA:
        move.w  #60,22(%a4)
        move.l  #0x283b6,(%a4)                  | scene_34_variant_first_message, run now
at_0283B6:                                      | scene_34_variant_first_message
        subq.w  #1,22(%a4)
        bcs.w   variant_first_message
        rts
variant_first_message:
        moveq   #21,%d7
        moveq   #2,%d6
        jsr     0x22bcc.l                       | start_screen_message
at_0283CA:
        move.l  #0x283d0,(%a4)                  | scene_34_variant_step_first_message, run now
at_0283D0:                                      | scene_34_variant_step_first_message
        jsr     0x287f0-0x283d2(%pc)            | step_screen_message_with_sound
at_0283D4:
        .word   0x6b04                          | bmi.s variant_first_message_ended
        rts
        .section .at_0283DA,"ax"
variant_first_message_ended:
        move.w  #60,22(%a4)
        move.l  #0x283e6,(%a4)                  | scene_34_variant_message_pause, run now
at_0283E6:                                      | scene_34_variant_message_pause
        subq.w  #1,22(%a4)
        bcs.w   variant_pause_over
        rts
variant_pause_over:
        move.l  #0x283f8,(%a4)                  | scene_34_variant_second_message, next pass
        rts
at_0283F8:                                      | scene_34_variant_second_message
        moveq   #22,%d7
        moveq   #2,%d6
        jsr     0x22bcc.l
at_028402:
        move.l  #0x28408,(%a4)                  | scene_34_variant_step_second_message, run now
at_028408:                                      | scene_34_variant_step_second_message
        jsr     0x287f0-0x2840a(%pc)
at_02840C:
        bmi.w   variant_second_message_ended
        rts
variant_second_message_ended:
        move.w  #60,22(%a4)
        move.l  #0x2841e,(%a4)                  | scene_34_variant_fade_countdown, run now
at_02841E:                                      | scene_34_variant_fade_countdown
        subq.w  #1,22(%a4)
        bcs.w   variant_fade
        rts
variant_fade:
        move.w  #0,%d0
        move.w  #14,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_02843A:
        move.w  #0x76,%d0
        move.w  #14,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_02844C:
        move.w  #0x7b,%d0
        move.w  #14,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_02845E:
        move.w  #300,22(%a4)
        move.l  #0x2846a,(%a4)                  | scene_34_variant_clear_countdown, run now
at_02846A:                                      | scene_34_variant_clear_countdown
        subq.w  #1,22(%a4)
        bcs.w   variant_cleared
        rts
variant_cleared:
        move.b  #0xfb,-0x3e27(%a5)
        move.b  #0xff,-0x3e28(%a5)
        move.l  #0x28488,(%a4)                  | scene_34_variant_finished, next pass
        rts
at_028488:                                      | scene_34_variant_finished
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the parent's block
        move.w  #-21,34(%a3)                    | $FFEB: the scene is over
        move.w  #0,%d1
        move.w  #0,%d2
        jsr     0x72efe.l
at_0284A6:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
at_0284AE:                                      | scene_34_object_1
        lea     0x28532-0x284b0(%pc),%a0        | scene_34_object_record
        jsr     0x121c0.l                       | init_object_from_record
at_0284B8:
        move.w  #0xf1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0284C8:
        move.l  #0x28524,(%a4)                  | scene_34_object_step
        rts
at_0284D0:                                      | scene_34_object_2
        tst.b   0x6055(%a5)                     | game_setting_14
        bne.w   object_2_not_shown
        lea     0x28532-0x284da(%pc),%a0
        jsr     0x121c0.l
at_0284E2:
        move.w  #0x16f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0284F2:
        move.l  #0x28524,(%a4)
        rts
object_2_not_shown:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
at_028502:                                      | scene_34_object_3
        lea     0x28532-0x28504(%pc),%a0
        jsr     0x121c0.l
at_02850C:
        move.w  #0xf2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_02851C:
        move.l  #0x28524,(%a4)
        rts
at_028524:                                      | scene_34_object_step
        jsr     0xe9f8.l                        | update_object
at_02852A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_028530:
        rts
at_028532:                                      | scene_34_object_record, as code
        .word   0x0011, 0x0080                  | ori.b #$80,(a1)
        .section .at_02853E,"ax"
        .word   0x0080                          | ori.l, its immediate the starter's first words
at_028540:                                      | start_scene_set_34
        move.w  #34,-0x2968(%a5)                | palette_set_number
        ori.w   #0x8000,-0x2968(%a5)
        lea     0x28560-0x2854e(%pc),%a6        | scene_34_setup
        nop
        move.w  #0x8000,%d7
        move.l  %a4,%d6                         | the caller is the parent
        jsr     0x126e.l
at_02855E:
        rts
at_028560:                                      | scene_34_setup
        jsr     0xfb44.l
at_028566:
        lea     0x22d1a.l,%a6
        move.w  #0x9ff1,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_028578:
        lea     0x22d3c.l,%a6
        move.w  #0x9ff2,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_02858A:
        lea     0x22d5e.l,%a6
        move.w  #0x9ff3,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_02859C:
        lea     0x22d80.l,%a6
        move.w  #0x9ff4,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_0285AE:
        move.w  #0,%d1
        move.w  #0,%d2
        jsr     0x72efe.l
at_0285BC:
        move.w  #0x76,%d1
        move.w  #14,%d2
        jsr     0x72efe.l
at_0285CA:
        move.w  #0x7a,%d1
        move.w  #0xb2c,%d2
        jsr     0x72efe.l
at_0285D8:
        move.w  #0x7b,%d1
        move.w  #14,%d2
        jsr     0x72efe.l
at_0285E6:
        move.b  #0xfb,-0x3e27(%a5)
        move.b  #0xff,-0x3e28(%a5)
        move.w  #0,128(%a4)                     | step 0
        move.w  #60,22(%a4)
        move.l  #0x28606,(%a4)                  | scene_34_spawn_objects, next pass
        rts
at_028606:                                      | scene_34_spawn_objects
        subq.w  #1,22(%a4)
        .word   0x6504                          | bcs.s spawn
        rts
        .section .at_028610,"ax"
spawn:
        move.w  -0x29e4(%a5),%d0                | fighter_type_side_1
        move.b  -0x29dc(%a5),%d1                | fighter_flags_init_1
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides
at_02861E:
        beq.w   side_chosen
        move.w  -0x29e2(%a5),%d0                | fighter_type_side_2
        move.b  -0x29db(%a5),%d1                | fighter_flags_init_2
side_chosen:
        move.w  %d0,-0x2966(%a5)
        move.b  %d1,-0x2962(%a5)
        lea     0x284ae-0x28634(%pc),%a6        | scene_34_object_1
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_028642:
        lea     0x284d0-0x28644(%pc),%a6        | scene_34_object_2
        move.w  #0x9011,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_028652:
        lea     0x28502-0x28654(%pc),%a6        | scene_34_object_3
        move.w  #0x9020,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_028662:
        move.l  #0x2866a,(%a4)                  | scene_34_latch_display_slots, next pass
        rts
at_02866A:                                      | scene_34_latch_display_slots
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)
        andi.b  #1,-0x2e1d(%a5)
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x28684,(%a4)                  | scene_34_start_sequences, next pass
        rts
at_028684:                                      | scene_34_start_sequences
        move.w  #1,128(%a4)                     | step 1
        move.b  #7,-0x3e27(%a5)
        move.w  #0x76,%d0
        move.w  #0xb22,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l
at_0286A2:
        move.w  #0x7b,%d0
        move.w  #0xb30,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l
at_0286B4:
        move.w  #60,22(%a4)
        move.l  #0x286c0,(%a4)                  | scene_34_sequence_countdown, run now
at_0286C0:                                      | scene_34_sequence_countdown
        subq.w  #1,22(%a4)
        bcs.w   sequence_countdown_over
        rts
sequence_countdown_over:
        move.l  #0x286d2,(%a4)                  | scene_34_start_message, next pass
        rts
at_0286D2:                                      | scene_34_start_message
        moveq   #27,%d7
        moveq   #2,%d6
        jsr     0x22bcc.l
at_0286DC:
        move.l  #0x286e2,(%a4)                  | scene_34_step_first_page, run now
at_0286E2:                                      | scene_34_step_first_page
        jsr     0x22b1e.l                       | step_screen_message
at_0286E8:
        tst.w   %d0
        beq.w   scroll_wait_rts                 | the page goes on
        nop
        move.l  #0x18000,-0x75c8(%a5)           | scroll_height_step: 1.5 a pass
        move.l  #0x286fe,(%a4)                  | scene_34_scroll_wait, run now
at_0286FE:                                      | scene_34_scroll_wait
        cmpi.l  #0x500000,-0x75d8(%a5)          | scroll_height at 80.0?
        .word   0x6c04                          | bge.s scrolled
scroll_wait_rts:
        rts
        .section .at_02870C,"ax"
scrolled:
        clr.l   -0x75c8(%a5)
        move.l  #0x500000,-0x75d8(%a5)          | exactly 80.0
        move.w  #60,22(%a4)
        move.l  #0x28724,(%a4)                  | scene_34_pause_countdown, run now
at_028724:                                      | scene_34_pause_countdown
        subq.w  #1,22(%a4)
        bcs.w   pause_over
        rts
pause_over:
        move.l  #0x28734,(%a4)                  | scene_34_step_second_page, run now
at_028734:                                      | scene_34_step_second_page
        jsr     0x22b1e.l
at_02873A:
        tst.w   %d0
        beq.w   fade_wait_rts
        nop
        move.w  #120,22(%a4)
        move.l  #0x2874e,(%a4)                  | scene_34_fade_countdown, run now
at_02874E:                                      | scene_34_fade_countdown
        subq.w  #1,22(%a4)
        bcs.w   fade_out
fade_wait_rts:
        rts
fade_out:
        move.w  #0,%d0
        move.w  #14,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_02876A:
        move.w  #0x76,%d0
        move.w  #14,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_02877C:
        move.w  #0x7b,%d0
        move.w  #14,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_02878E:
        move.w  #0x7a,%d0
        move.w  #14,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_0287A0:
        move.w  #300,22(%a4)
        move.l  #0x287ac,(%a4)                  | scene_34_clear_countdown, run now
at_0287AC:                                      | scene_34_clear_countdown
        subq.w  #1,22(%a4)
        bcs.w   cleared
        rts
cleared:
        move.b  #0xfb,-0x3e27(%a5)
        move.b  #0xff,-0x3e28(%a5)
        move.l  #0x287ca,(%a4)                  | scene_34_finished, next pass
        rts
at_0287CA:                                      | scene_34_finished
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #-22,34(%a3)                    | $FFEA: the scene is over
        move.w  #0,%d1
        move.w  #0,%d2
        jsr     0x72efe.l
at_0287E8:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ inside 0282A8 0282A6
|@ decode 0282A8 "ORI.B #$6E,D0"
|@ inside 0282C4 0282C2
|@ decode 0282C4 "ORI.B #$B9,D0"
|@ decode 0282C8 "ORI.B #$FE,D7"
|@ inside 0283A2 0283A0
|@ decode 0283A2 "ORI.B #$B9,D7"
|@ decode 0283A6 "ORI.B #$BE,D7"
|@ decode 0283D4 "BMI.S $0283DA"
|@ decode 028334 "LEA $178(PC),A6"
|@ decode 028346 "LEA $188(PC),A6"
|@ decode 0283D0 "JSR $41E(PC)"
|@ decode 028408 "JSR $3E6(PC)"
|@ decode 0284AE "LEA $82(PC),A0"
|@ decode 0284D8 "LEA $58(PC),A0"
|@ decode 028502 "LEA $2E(PC),A0"
|@ inside 02852E 02852A
|@ decode 02852E "MOVE.L $4E75(A6),(A2)+"
|@ decode 028532 "ORI.B #$80,(A1)"
|@ decode 02853E "ORI.L #$3B7C0022,D0"
|@ inside 028544 028540
|@ decode 028544 "ADD.L (A0)+,D3"
|@ decode 02854C "LEA $12(PC),A6"
|@ decode 02860A "BCS.S $028610"
|@ decode 028632 "LEA -$186(PC),A6"
|@ decode 028642 "LEA -$174(PC),A6"
|@ decode 028652 "LEA -$152(PC),A6"
|@ inside 028700 0286FE
|@ decode 028700 "ORI.W #$0,(A0)"
|@ decode 028704 "OR.B $6C04(A0),D5"
|@ decode 028706 "BGE.S $02870C"
|@ inside 028720 02871E
|@ decode 028720 "ORI.B #$24,D2"
|@ chosen 02830C 4 : the branch's size
|@ chosen 028334 6 : the form of the address load
|@ chosen 028346 6 : the form of the address load
|@ chosen 0283BA 4 : the branch's size
|@ chosen 0283EA 4 : the branch's size
|@ chosen 02840C 4 : the branch's size
|@ chosen 028422 4 : the branch's size
|@ chosen 02846E 4 : the branch's size
|@ chosen 028534 1 ignored : the unused byte of the record's ORI.B immediate
|@ chosen 02854C 6 : the form of the address load
|@ chosen 0286C4 4 : the branch's size
|@ chosen 0286EA 14 : the RTS the branch goes to and a NOP as the filler (a short branch with a longer filler, or the NOP after the store, fill the same room)
|@ chosen 028728 4 : the branch's size
|@ chosen 02873C 6 : the RTS the branch goes to and a NOP as the filler
|@ chosen 028752 4 : the branch's size
|@ chosen 0287B0 4 : the branch's size
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0282EA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0282F0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 028368 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02836E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 028382 1 ignored : the unused high byte of the byte immediate word
|@ chosen 028476 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02847C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0284BE 1 ignored : the unused high byte of the bit number word
|@ chosen 0284E8 1 ignored : the unused high byte of the bit number word
|@ chosen 028512 1 ignored : the unused high byte of the bit number word
|@ chosen 0285E8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0285EE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 028672 1 ignored : the unused high byte of the byte immediate word
|@ chosen 028678 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02868C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0287B8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0287BE 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 0287CA 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 028488 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
