| Scene 27's controller from the box clear that ends the opening: the removal of the opening's
| tasks ($9000-$91FF), the closing palette slots and the three closing pieces, the latched
| display slots, message 7 of set 3 with sound $195A and a 90-pass pause; the four sequences,
| 90 passes, the fighter's line (set 5), 60 passes; message 8 of set 3 with the sound cues of
| scene_27_sound_cue_table (records of command, count and flag at +192/+194/+196); 180 passes,
| the five fading sequences, 60 passes, $FFEB for the parent with sounds 6 and 7, then idle.
| The words in front of $02740C are the opening's; the entries inside them are ours.
| Globals (from A5 = $108000): screen_state $1041D9, screen_state_request $1041D8,
| scene_fighter_type $10569A, scene_fighter_flags $10569E, display_slot_mask $1051E2 (latched
| copy $1051E3), message_skip_request $1056A6.
| Tables: fighter_palette_offsets_b $025872, fighter_palette_words_b $02589E,
| scene_27_fighter_line_table $027602, scene_27_sound_cue_table $0276B2.
| Services: request_task_removal_by_priority $001362, claim_palette_slot $072EFE, create_task
| $00126E, start_screen_message $022BCC, queue_sound_command $075302, step_screen_message
| $022B1E, start_palette_sequence $072EBE.
|@ inside 027400 0273FE
|@ decode 027400 "ORI.B #$3C,D5"
|@ inside 027404 027402
|@ decode 027404 "MOVEQ #-106,D0"
|@ decode 027406 "JSR $1A00.L"
|@ inside 02740A 027406
|@ decode 02740A "MOVE.B D0,D5"

        .section .at_02740C,"ax"
at_02740C:                                      | scene_27_remove_opening
        move.w  #0x9000,%d0
        move.w  #0x91ff,%d1                     | the speaker and its overlays
        jsr     0x1362.l                        | request_task_removal_by_priority
at_02741A:
        move.l  #0x27422,(%a4)                  | scene_27_closing_setup, next pass
at_027420:
        rts
at_027422:                                      | scene_27_closing_setup
        move.w  #4,128(%a4)                     | step 4
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.w  #0,%d1
        move.w  #0,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_027442:
        move.w  #112,%d1
        move.w  #14,%d2
        jsr     0x72efe.l
at_027450:                                      | the fighter's key
        move.w  -0x2966(%a5),%d0                | scene_fighter_type
        moveq   #0,%d1
        move.b  -0x2962(%a5),%d1                | scene_fighter_flags
        lea     0x25872-0x2745c(%pc),%a0        | fighter_palette_offsets_b
        add.b   0(%a0,%d0.w),%d1                | wraps within the byte
        moveq   #14,%d2
        jsr     0x72efe.l
at_02746A:
        move.w  #166,%d1
        move.w  #14,%d2
        jsr     0x72efe.l
at_027478:
        move.w  #167,%d1
        move.w  #14,%d2
        jsr     0x72efe.l
at_027486:
        move.w  #15,%d1
        move.w  #14,%d2
        jsr     0x72efe.l
at_027494:
        lea     0x27988-0x27496(%pc),%a6        | scene_27_closing_piece_a
        nop
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0274A6:
        lea     0x279b6-0x274a8(%pc),%a6        | scene_27_closing_piece_b
        nop
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_0274B8:
        lea     0x279fa-0x274ba(%pc),%a6        | scene_27_closing_piece_c
        nop
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_0274CA:
        move.l  #0x274d2,(%a4)                  | scene_27_latch_display_slots, next pass
        rts
at_0274D2:                                      | scene_27_latch_display_slots
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)
        andi.b  #2,-0x2e1d(%a5)
        move.l  #0x274e6,(%a4)                  | scene_27_closing_message, next pass
        rts
at_0274E6:                                      | scene_27_closing_message
        move.w  #5,128(%a4)                     | step 5
        moveq   #7,%d7
        moveq   #3,%d6
        .word   0x6100, (0x22bcc-0x274f2)&0xffff | bsr.w start_screen_message
at_0274F4:
        clr.w   -0x295a(%a5)                    | message_skip_request
        move.w  #0x195a,%d0
        jsr     0x75302.l                       | queue_sound_command
at_027502:
        move.l  #0x27508,(%a4)                  | scene_27_step_closing_message, run now
at_027508:                                      | scene_27_step_closing_message
        jsr     0x22b1e.l                       | step_screen_message
at_02750E:
        tst.w   %d0
        .word   0x6b04                          | bmi.s closing_message_ended
        rts
        .section .at_027516,"ax"
closing_message_ended:
        move.w  #90,22(%a4)
        move.l  #0x27522,(%a4)                  | scene_27_closing_pause, run now
at_027522:                                      | scene_27_closing_pause
        subq.w  #1,22(%a4)
        .word   0x6504                          | bcs.s closing_pause_over
        rts
        .section .at_02752C,"ax"
closing_pause_over:
        move.l  #0x27534,(%a4)                  | scene_27_fighter_sequences, next pass
        rts
at_027534:                                      | scene_27_fighter_sequences
        move.w  #6,128(%a4)                     | step 6
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #166,%d0
        move.w  #0xb3a,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_027552:
        move.w  #167,%d0
        move.w  #0xb3b,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_027564:
        move.w  #112,%d0
        move.w  #0xc6,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_027576:                                      | the fighter's key and word
        moveq   #0,%d0
        moveq   #0,%d2
        move.w  -0x2966(%a5),%d1                | scene_fighter_type
        lea     0x25872-0x27580(%pc),%a0        | fighter_palette_offsets_b
        move.b  0(%a0,%d1.w),%d0
        lea     0x2589e-0x27588(%pc),%a0        | fighter_palette_words_b
        add.w   %d1,%d1
        move.w  0(%a0,%d1.w),%d2
        add.b   -0x2962(%a5),%d0                | scene_fighter_flags
        add.b   -0x2962(%a5),%d2                | the low byte only
        moveq   #6,%d1
        jsr     0x72ebe.l
at_0275A0:
        move.w  #90,22(%a4)
        move.l  #0x275ac,(%a4)                  | scene_27_fighter_pause, run now
at_0275AC:                                      | scene_27_fighter_pause
        subq.w  #1,22(%a4)
        bcs.w   fighter_pause_over
        rts
fighter_pause_over:
        move.w  #7,128(%a4)                     | step 7
        bsr.w   at_0275EA                       | scene_27_start_fighter_line
at_0275C0:
        move.l  #0x275c6,(%a4)                  | scene_27_step_fighter_line, run now
at_0275C6:                                      | scene_27_step_fighter_line
        jsr     0x22b1e.l                       | step_screen_message
at_0275CC:
        tst.w   %d0
        .word   0x6b04                          | bmi.s fighter_line_ended
        rts
        .section .at_0275D4,"ax"
fighter_line_ended:
        move.w  #60,22(%a4)
        move.l  #0x275e0,(%a4)                  | scene_27_fighter_line_pause, run now
at_0275E0:                                      | scene_27_fighter_line_pause
        subq.w  #1,22(%a4)
        bcs.w   at_02760E
        rts
at_0275EA:                                      | scene_27_start_fighter_line
        move.w  -0x2966(%a5),%d1                | scene_fighter_type
        moveq   #0,%d7
        move.b  0x27602-0x275f2(%pc,%d1.w),%d7  | scene_27_fighter_line_table
        moveq   #5,%d6
        jsr     0x22bcc.l                       | start_screen_message
at_0275FC:
        clr.w   -0x295a(%a5)                    | message_skip_request
at_027600:
        rts
        .section .at_027606,"ax"
| The table's bytes from $027606, which its entry there runs as code.
at_027606:
        .word   0x1216, 0x1a04, 0x2024
        .section .at_02760E,"ax"
at_02760E:
        move.w  #8,128(%a4)                     | step 8
        moveq   #8,%d7
        moveq   #3,%d6
        jsr     0x22bcc.l                       | message 8 of set 3
at_02761E:
        clr.w   -0x295a(%a5)                    | message_skip_request
at_027622:
        clr.w   192(%a4)                        | cue countdown
        clr.w   194(%a4)                        | cue offset
        clr.w   196(%a4)                        | cue flag
        move.l  #0x27634,(%a4)                  | scene_27_cued_message_step, run now
at_027634:                                      | scene_27_cued_message_step
        bsr.w   at_027688                       | scene_27_sound_cue_step
at_027638:
        jsr     0x22b1e.l                       | step_screen_message
at_02763E:
        tst.w   %d0
at_027640:
        .word   0x6604                          | bne.s cued_message_moved
        rts
        .section .at_027646,"ax"
cued_message_moved:
        bmi.w   cued_message_ended
        move.l  #0x27652,(%a4)                  | scene_27_cue_wait, next pass
        rts
at_027652:                                      | scene_27_cue_wait
        bsr.w   at_027688
at_027656:
        tst.w   196(%a4)
        .word   0x6604                          | bne.s cue_wait_flagged
        rts
        .section .at_027660,"ax"
cue_wait_flagged:
        clr.w   196(%a4)
        move.l  #0x27634,(%a4)                  | back to the message, next pass
        rts
cued_message_ended:
        move.l  #0x27672,(%a4)                  | scene_27_final_cue_wait, run now
at_027672:                                      | scene_27_final_cue_wait
        bsr.w   at_027688
at_027676:
        tst.w   196(%a4)
        .word   0x6604                          | bne.s final_cue_flagged
        rts
        .section .at_027680,"ax"
final_cue_flagged:
        move.l  #0x276ca,(%a4)                  | scene_27_closing_fade, next pass
        rts
at_027688:                                      | scene_27_sound_cue_step
        subq.w  #1,192(%a4)
        .word   0x6504                          | bcs.s next_cue
        rts
        .section .at_027692,"ax"
next_cue:
        move.w  194(%a4),%d1                    | the record's offset
        move.w  0x276b2-0x27698(%pc,%d1.w),%d0  | its sound command
        move.w  0x276b4-0x2769c(%pc,%d1.w),192(%a4) | its count
        move.w  0x276b6-0x276a2(%pc,%d1.w),196(%a4) | its flag
        jsr     0x75302.l                       | queue_sound_command
at_0276AC:
        addq.w  #6,194(%a4)                     | the next record, unbounded
        rts
        .section .at_0276CA,"ax"
at_0276CA:                                      | scene_27_closing_fade
        move.w  #9,128(%a4)                     | step 9
        move.w  #180,22(%a4)
        move.l  #0x276dc,(%a4)                  | scene_27_closing_fade_wait, run now
at_0276DC:                                      | scene_27_closing_fade_wait
        subq.w  #1,22(%a4)
        .word   0x6504                          | bcs.s fade_wait_over
        rts
        .section .at_0276E6,"ax"
fade_wait_over:
        move.w  #0,%d0
        move.w  #14,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0276F8:
        move.w  #166,%d0
        move.w  #14,%d2
at_027700:
        move.w  #5,%d1
        jsr     0x72ebe.l
at_02770A:
        move.w  #167,%d0
        move.w  #14,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l
at_02771C:
        move.w  #112,%d0
at_027720:
        move.w  #14,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l
at_02772E:                                      | the fighter's key
        moveq   #0,%d0
        moveq   #0,%d2
        move.w  -0x2966(%a5),%d1                | scene_fighter_type
        lea     0x25872-0x27738(%pc),%a0        | fighter_palette_offsets_b
        move.b  0(%a0,%d1.w),%d0
        add.b   -0x2962(%a5),%d0                | scene_fighter_flags
        moveq   #14,%d2
        moveq   #5,%d1
        jsr     0x72ebe.l
at_02774C:
        move.w  #60,22(%a4)
        move.l  #0x27758,(%a4)                  | scene_27_end_wait, run now
at_027758:                                      | scene_27_end_wait
        subq.w  #1,22(%a4)
        .word   0x6504                          | bcs.s end_wait_over
        rts
        .section .at_027762,"ax"
end_wait_over:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the parent's block
        move.w  #-21,34(%a3)                    | $FFEB: the scene is over
        move.w  #6,%d0
        jsr     0x75302.l                       | queue_sound_command
at_02777C:
        move.w  #7,%d0
        jsr     0x75302.l
at_027786:
        move.l  #0x2778c,(%a4)                  | scene_27_idle, next pass
at_02778C:                                      | scene_27_idle
        rts
|@ decode 0274F0 "BSR.W $022BCC"
|@ decode 027510 "BMI.S $027516"
|@ decode 027526 "BCS.S $02752C"
|@ decode 0275CE "BMI.S $0275D4"
|@ decode 0275E4 "BCS.W $02760E"
|@ decode 0275F0 "MOVE.B $10(PC,D1.W),D7"
|@ decode 027606 "MOVE.B (A6),D1"
|@ decode 027608 "MOVE.B D4,D5"
|@ decode 02760A "MOVE.L -(A4),D0"
|@ inside 027620 02761E
|@ decode 027620 "ADD.L -(A6),D3"
|@ decode 027646 "BMI.W $02766C"
|@ decode 02768C "BCS.S $027692"
|@ decode 0276E0 "BCS.S $0276E6"
|@ decode 02775C "BCS.S $027762"
|@ decode 02745A "LEA -$1BEA(PC),A0"
|@ decode 02757E "LEA -$1D0E(PC),A0"
|@ decode 027586 "LEA -$1CEA(PC),A0"
|@ decode 027736 "LEA -$1EC6(PC),A0"
|@ decode 027494 "LEA $4F2(PC),A6"
|@ decode 0274A6 "LEA $50E(PC),A6"
|@ decode 0274B8 "LEA $540(PC),A6"
|@ decode 027696 "MOVE.W $1A(PC,D1.W),D0"
|@ decode 02769A "MOVE.W $18(PC,D1.W),$C0(A4)"
|@ decode 0276A0 "MOVE.W $14(PC,D1.W),$C4(A4)"
|@ chosen 027494 6 : the form of the address load
|@ chosen 0274A6 6 : the form of the address load
|@ chosen 0274B8 6 : the form of the address load
|@ chosen 02767A 1 : the branch's condition (BNE or BHI after the TST)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02742A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 027430 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0274DA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02753C 1 ignored : the unused high byte of the byte immediate word
