| Scene 27's objects. The speaker ($9010) creates its jitter overlay ($9020), waits for the
| controller's step 2, says the fighter's line of set 3 (a button hurries it; each step's status
| D7 goes into its +130), creates its talk overlay ($9030), then leaves upwards at -1.0 a pass
| and after 60 passes writes $FFFE into the controller's +130. The jitter overlay follows the
| speaker shaken by the top bits of two phase words (+128/+130, +128 a pass, 9 bits); the talk
| overlay plays while the speaker's +130 is 1 and removes itself when an action ends with
| $FFFF there. The three closing pieces share one record and carry the fighter's flags in +112:
| piece a plays $00DE + the fighter type, b and c their action tables' words (0: no piece c).
| Globals (from A5 = $108000): scene_fighter_type $10569A, scene_fighter_flags $10569E,
| message_skip_request $1056A6.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, create_task $00126E, start_screen_message $022BCC,
| read_inputs_for_sequence $028AA4, step_screen_message $022B1E.
        .section .at_02778E,"ax"
at_02778E:                                      | scene_27_speaker_init
        lea     0x27978-0x27790(%pc),%a0              | scene_27_speaker_record
        jsr     0x121c0.l                       | init_object_from_record
at_027798:
        move.w  #0x170,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0277A8:
        clr.w   128(%a4)
        lea     0x27876-0x277ae(%pc),%a6        | scene_27_jitter_overlay
        nop
        move.w  #0x9020,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0277BE:
        move.l  #0x277c6,(%a4)                  | scene_27_speaker_wait, next pass
        rts
at_0277C6:                                      | scene_27_speaker_wait
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the controller
        cmpi.w  #2,128(%a3)                     | step 2: the line
        bne.w   at_02781C
        moveq   #0,%d7
        move.w  -0x2966(%a5),%d0                | scene_fighter_type
        move.b  0x2782a-0x277e2(%pc,%d0.w),%d7  | scene_27_speaker_message_table
        moveq   #3,%d6
        jsr     0x22bcc.l                       | start_screen_message
at_0277EC:
        clr.w   -0x295a(%a5)                    | message_skip_request
        lea     0x278e6-0x277f2(%pc),%a6        | scene_27_talk_overlay
        nop
        move.w  #0x9030,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_027802:
        move.l  #0x27808,(%a4)                  | scene_27_speaker_talk, run now
at_027808:                                      | scene_27_speaker_talk
        .word   0x6100, (0x28aa4-0x2780a)&0xffff | bsr.w read_inputs_for_sequence
at_02780C:
        jsr     0x22b1e.l                       | step_screen_message
at_027812:
        move.w  %d7,130(%a4)                    | the status for the talk overlay
        tst.w   %d0
        bmi.w   at_027836
at_02781C:
        jsr     0xe9f8.l                        | update_object
at_027822:
        jsr     0x24ee.l                        | add_object_to_display_list
at_027828:
        rts
        .section .at_027836,"ax"
at_027836:                                      | the line has ended
        move.l  #0xffff0000,56(%a4)             | up at -1.0 a pass
        move.w  #60,22(%a4)
        move.l  #0x2784a,(%a4)                  | scene_27_speaker_leave, run now
at_02784A:                                      | scene_27_speaker_leave
        subq.w  #1,22(%a4)
        bcc.w   at_027868
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #-2,130(%a3)                    | $FFFE: the speaker is done
        move.l  #0x27868,(%a4)                  | scene_27_speaker_shown
at_027868:                                      | scene_27_speaker_shown
        jsr     0xe9f8.l
at_02786E:
        jsr     0x24ee.l
at_027874:
        rts
at_027876:                                      | scene_27_jitter_overlay_init
        lea     0x27978-0x27878(%pc),%a0
        jsr     0x121c0.l
at_027880:
        move.w  #0x171,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_027890:
        move.l  #0x27896,(%a4)                  | scene_27_jitter_overlay_step, run now
at_027896:                                      | scene_27_jitter_overlay_step
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the speaker
        move.w  32(%a3),32(%a4)
        move.w  36(%a3),36(%a4)
        addi.w  #128,128(%a4)
        addi.w  #128,130(%a4)
        andi.w  #0x1ff,128(%a4)
        andi.w  #0x1ff,130(%a4)
        moveq   #0,%d0
        moveq   #0,%d1
        move.b  128(%a4),%d0                    | bit 8 of each phase
        move.b  130(%a4),%d1
        add.w   %d0,32(%a4)
        move.w  %d1,40(%a4)
        jsr     0xe9f8.l
at_0278DE:
        jsr     0x24ee.l
at_0278E4:
        rts
at_0278E6:                                      | scene_27_talk_overlay_init
        lea     0x27978-0x278e8(%pc),%a0
        jsr     0x121c0.l
at_0278F0:
        move.l  #0x278f6,(%a4)                  | scene_27_talk_overlay_wait, run now
at_0278F6:                                      | scene_27_talk_overlay_wait
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #1,130(%a3)                     | typing?
        bne.w   at_02796E
        move.w  #0x172,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_02791A:
        move.l  #0x27920,(%a4)                  | scene_27_talk_overlay_play, run now
at_027920:                                      | scene_27_talk_overlay_play
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  32(%a3),32(%a4)
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        jsr     0xe9f8.l
at_027942:
        jsr     0x24ee.l
at_027948:
        tst.b   126(%a4)                        | the action's end
        .word   0x6b06                          | bmi.s talk_action_ended
        rts
        .section .at_027954,"ax"
talk_action_ended:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #-1,130(%a3)                    | the line's end?
        beq.w   talk_overlay_done
        move.l  #0x278f6,(%a4)                  | wait for typing again
at_02796E:
        rts
talk_overlay_done:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
        .section .at_027988,"ax"
at_027988:                                      | scene_27_closing_piece_a
        lea     0x27a58-0x2798a(%pc),%a0        | scene_27_piece_record
        jsr     0x121c0.l
at_027992:
        move.b  -0x2962(%a5),112(%a4)           | scene_fighter_flags
        move.w  #0xde,%d0
        add.w   -0x2966(%a5),%d0                | scene_fighter_type
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0279AC:
        move.l  #0x27a42,(%a4)                  | scene_27_closing_piece_show
        rts
        .section .at_0279B6,"ax"
at_0279B6:                                      | scene_27_closing_piece_b
        lea     0x27a58-0x279b8(%pc),%a0
        jsr     0x121c0.l
at_0279C0:
        move.b  -0x2962(%a5),112(%a4)
        move.w  -0x2966(%a5),%d0
        add.w   %d0,%d0
        move.w  0x279e4-0x279ce(%pc,%d0.w),%d0  | scene_27_piece_actions_b
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0279DC:
        move.l  #0x27a42,(%a4)
        rts
        .section .at_0279FA,"ax"
at_0279FA:                                      | scene_27_closing_piece_c
        lea     0x27a58-0x279fc(%pc),%a0
        jsr     0x121c0.l
at_027A04:
        move.b  -0x2962(%a5),112(%a4)
        move.w  -0x2966(%a5),%d0
        add.w   %d0,%d0
        move.w  0x27a2c-0x27a12(%pc,%d0.w),%d0  | scene_27_piece_actions_c
        beq.w   no_piece_c
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_027A24:
        move.l  #0x27a42,(%a4)
        rts
        .section .at_027A3A,"ax"
no_piece_c:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
at_027A42:                                      | scene_27_closing_piece_show
        jsr     0xe9f8.l
at_027A48:
        jsr     0x24ee.l
at_027A4E:
        rts
|@ decode 0277A2 "JSR $E9DC.L"
|@ inside 0277A4 0277A2
|@ decode 0277A4 "ORI.B #$DC,D0"
|@ decode 0277E0 "MOVE.B $48(PC,D0.W),D7"
|@ inside 027804 027802
|@ decode 027804 "ORI.B #$08,D2"
|@ decode 027808 "BSR.W $028AA4"
|@ inside 027866 027862
|@ decode 027866 "MOVEQ #$68,D4"
|@ inside 027904 027900
|@ decode 027904 "ORI.L #$66000066,D2"
|@ words 027906 6600 0066
|@ decode 02794C "BMI.S $027954"
|@ inside 027A00 0279FE
|@ decode 027A00 "ORI.B #$C0,D1"
|@ decode 027A10 "MOVE.W $1A(PC,D0.W),D0"
|@ decode 0279CC "MOVE.W $16(PC,D0.W),D0"
|@ decode 02778E "LEA $1E8(PC),A0"
|@ decode 027876 "LEA $100(PC),A0"
|@ decode 0278E6 "LEA $90(PC),A0"
|@ decode 027988 "LEA $CE(PC),A0"
|@ decode 0279B6 "LEA $A0(PC),A0"
|@ decode 0279FA "LEA $5C(PC),A0"
|@ decode 0277AC "LEA $C8(PC),A6"
|@ decode 0277F0 "LEA $F4(PC),A6"
|@ chosen 0277AC 6 : the form of the address load
|@ chosen 0277F0 6 : the form of the address load
|@ chosen 027964 4 : where the removal's branch goes: the shared RTS at $02796E before it
|@ chosen 027A14 4 : where the removal path lies, after piece c's action table
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02779E 1 ignored : the unused high byte of the bit number word
|@ chosen 027886 1 ignored : the unused high byte of the bit number word
|@ chosen 027910 1 ignored : the unused high byte of the bit number word
|@ chosen 0279A2 1 ignored : the unused high byte of the bit number word
|@ chosen 0279D2 1 ignored : the unused high byte of the bit number word
|@ chosen 027A1A 1 ignored : the unused high byte of the bit number word
