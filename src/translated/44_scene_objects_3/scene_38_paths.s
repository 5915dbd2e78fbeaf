| Scene 38's controller after the choice of its path, and its last state.
| The general path: step 4 and the fifth object ($8103); step 5 and 30 passes; key 0 claimed
| again with $0B46 and the sequence on 196; step 6 and the list's message (with scene_variant 3
| first the byte at +192, advancing it, the clock read in arcade mode and 60 passes, then the
| next byte without advancing); 60 passes, step 7 and seven fading sequences from the fighter's
| key; 60 passes and the box clear.
| The special path (fighter type 5): step 10, two scene pieces, three slots; the latched display
| slots and the special figure ($8103); step 11 and two sequences, 60 passes; step 12 and every
| message of the list up to its end mark, the next in the pass the last one ends; 60 passes and
| three sequences, 60 passes and the box clear.
| scene_38_finished: step 15 and $FFEB for the parent, sound $47 and key 0 claimed with 0, every
| pass. scene_38_message_table follows it.
| Globals (from A5 = $108000): scene_variant $1056AB, arcade_mode $10FD82, display_slot_mask
| $1051E2 (latched copy $1051E3).
| Services: create_task $00126E, claim_palette_slot $072EFE, start_palette_sequence $072EBE,
| start_screen_message $022BCC, read_clock_then_dispatch_mode $028824, queue_fill_blank $001A00,
| step_screen_message_with_sound $0287F0, queue_sound_command $075302.
        .section .at_027CE2,"ax"
at_027CE2:                                      | scene_38_spawn_object_5
        move.w  #4,128(%a4)                     | step 4
        lea     0x28142-0x27cea(%pc),%a6        | scene_38_object_5
        nop
        move.w  #0x8103,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_027CFA:
        move.l  #0x27d02,(%a4)                  | scene_38_reveal_countdown, next pass
        rts
at_027D02:                                      | scene_38_reveal_countdown
        move.w  #5,128(%a4)                     | step 5
        move.w  #30,22(%a4)
        move.l  #0x27d14,(%a4)                  | scene_38_reveal_step, run now
at_027D14:                                      | scene_38_reveal_step
        subq.w  #1,22(%a4)
        bcc.w   second_message_rts              | no borrow: return
        move.w  #0,%d1
at_027D20:
        move.w  #0xb46,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_027D2A:
        move.w  #196,%d0
        move.w  #0xcad,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_027D3C:
        move.w  #45,22(%a4)
        move.l  #0x27d48,(%a4)                  | scene_38_second_message, run now
at_027D48:                                      | scene_38_second_message
        subq.w  #1,22(%a4)
        bcc.w   second_message
second_message_rts:
        rts
second_message:
        move.w  #6,128(%a4)                     | step 6
        cmpi.b  #3,-0x2955(%a5)                 | scene_variant
        bne.w   at_027DB0
        movea.l 192(%a4),%a0                    | the message list
        moveq   #0,%d7
        move.b  (%a0)+,%d7
        move.l  %a0,192(%a4)
        moveq   #2,%d6
        jsr     0x22bcc.l                       | start_screen_message
at_027D76:
        tst.b   0x7d82(%a5)                     | arcade_mode
        beq.s   at_027D82
        jsr     0x28824.l                       | read_clock_then_dispatch_mode
at_027D82:
        move.l  #0x27d88,(%a4)                  | scene_38_step_second_message, run now
at_027D88:                                      | scene_38_step_second_message
        jsr     0x287f0-0x27d8a(%pc)            | step_screen_message_with_sound
at_027D8C:
        bmi.w   second_message_ended
        rts
second_message_ended:
        move.w  #60,22(%a4)
        move.l  #0x27d9e,(%a4)                  | scene_38_second_pause, run now
at_027D9E:                                      | scene_38_second_pause
        subq.w  #1,22(%a4)
        bcs.w   second_pause_over
        rts
second_pause_over:
        move.l  #0x27db0,(%a4)                  | scene_38_last_message, next pass
        rts
at_027DB0:                                      | scene_38_last_message
        movea.l 192(%a4),%a0
        moveq   #0,%d7
at_027DB6:
        move.b  (%a0)+,%d7                      | the pointer is not stored back
        moveq   #2,%d6
        jsr     0x22bcc.l
at_027DC0:
        move.l  #0x27dc6,(%a4)                  | scene_38_step_last_message, run now
at_027DC6:                                      | scene_38_step_last_message
        jsr     0x287f0-0x27dc8(%pc)
at_027DCA:
        bmi.w   last_message_ended
        rts
last_message_ended:
        move.l  #0x27dd8,(%a4)                  | scene_38_fade_countdown, next pass
        rts
at_027DD8:                                      | scene_38_fade_countdown
        move.w  #60,22(%a4)
        move.l  #0x27de4,(%a4)                  | scene_38_fade_step, run now
at_027DE4:                                      | scene_38_fade_step
        subq.w  #1,22(%a4)
        bcs.w   fade
        rts
fade:
        move.w  #7,128(%a4)                     | step 7
        move.w  160(%a4),%d0                    | the fighter's key
        moveq   #14,%d2
        moveq   #6,%d1
        jsr     0x72ebe.l
at_027E02:
        move.w  #0,%d0
        move.w  #14,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_027E14:
        move.w  #196,%d0
        move.w  #14,%d2
        move.w  #6,%d1
at_027E20:
        jsr     0x72ebe.l
at_027E26:
        move.w  #197,%d0
        move.w  #14,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_027E38:
        move.w  #198,%d0
        move.w  #14,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_027E4A:
        move.w  #122,%d0
        move.w  #14,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_027E5C:
        move.w  #123,%d0
        move.w  #14,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_027E6E:
        move.w  #60,22(%a4)
        move.l  #0x27e7a,(%a4)                  | scene_38_clear_countdown, run now
at_027E7A:                                      | scene_38_clear_countdown
        subq.w  #1,22(%a4)
        bcc.w   general_clear_rts               | no borrow: return
        move.w  #0x1f,%d1                       | clear the message box
        move.w  #5,%d2
        move.w  #0x7096,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_027E94:
        move.l  #0x2800c,(%a4)                  | scene_38_finished, next pass
general_clear_rts:
        rts

at_027E9C:                                      | scene_38_special_setup
        move.w  #10,128(%a4)                    | step 10
        lea     0x22d1a.l,%a6                   | scene_piece_constructor_a
        move.w  #0x9ff1,%d7
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l
at_027EB4:
        lea     0x22d3c.l,%a6                   | scene_piece_constructor_b
        move.w  #0x9ff2,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_027EC6:
        move.w  #0,%d1
        move.w  #0xb46,%d2
        jsr     0x72efe.l
at_027ED4:
        move.w  #0xac,%d1
        move.w  #14,%d2
        jsr     0x72efe.l
at_027EE2:
        move.w  #0xad,%d1
        move.w  #14,%d2
        jsr     0x72efe.l
at_027EF0:
        move.l  #0x27ef8,(%a4)                  | scene_38_special_spawn, next pass
        rts
at_027EF8:                                      | scene_38_special_spawn
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)
        andi.b  #2,-0x2e1d(%a5)
        ori.b   #0x80,-0x2e1e(%a5)
        lea     0x281f4-0x27f0c(%pc),%a6        | scene_38_special_figure
        nop
        move.w  #0x8103,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_027F1C:
        move.l  #0x27f24,(%a4)                  | scene_38_special_sequences, next pass
        rts
at_027F24:                                      | scene_38_special_sequences
        move.w  #11,128(%a4)                    | step 11
        move.w  #0xac,%d0
        move.w  #0xaa3,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_027F3C:
        move.w  #0xad,%d0
        move.w  #0xaa6,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_027F4E:
        move.w  #60,22(%a4)
        move.l  #0x27f5a,(%a4)                  | scene_38_special_countdown, run now
at_027F5A:                                      | scene_38_special_countdown
        subq.w  #1,22(%a4)
        bcs.w   at_027F64
        rts
at_027F64:                                      | scene_38_special_next_message
        move.w  #12,128(%a4)                    | step 12
        movea.l 192(%a4),%a0
        moveq   #0,%d7
        move.b  (%a0)+,%d7
        bmi.w   list_ended                      | the end mark stays addressed
        move.l  %a0,192(%a4)
        moveq   #2,%d6
        jsr     0x22bcc.l
at_027F82:
        move.l  #0x27f88,(%a4)                  | scene_38_step_special_message, run now
at_027F88:                                      | scene_38_step_special_message
        jsr     0x287f0-0x27f8a(%pc)
at_027F8C:
        bmi.w   at_027F64                       | the next message in this pass
        rts
list_ended:
        move.w  #60,22(%a4)
        move.l  #0x27f9e,(%a4)                  | scene_38_special_fade_countdown, run now
at_027F9E:                                      | scene_38_special_fade_countdown
        subq.w  #1,22(%a4)
        bcs.w   special_fade
        rts
special_fade:
        move.w  #0,%d0
        move.w  #14,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_027FBA:
        move.w  #0xac,%d0
        move.w  #14,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_027FCC:
        move.w  #0xad,%d0
        move.w  #14,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_027FDE:
        move.w  #60,22(%a4)
        move.l  #0x27fea,(%a4)                  | scene_38_special_clear_countdown, run now
at_027FEA:                                      | scene_38_special_clear_countdown
        subq.w  #1,22(%a4)
        bcc.w   at_02800A                       | no borrow: return
        move.w  #0x1f,%d1
        move.w  #5,%d2
        move.w  #0x7096,%d3
        jsr     0x1a00.l
at_028004:
        move.l  #0x2800c,(%a4)                  | scene_38_finished, next pass
at_02800A:
        rts
at_02800C:                                      | scene_38_finished, every pass
        move.w  #15,128(%a4)                    | step 15
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the parent's block
        move.w  #-21,34(%a3)                    | $FFEB: the scene is over
at_028022:
        move.w  #0x47,%d0
        jsr     0x75302.l                       | queue_sound_command
at_02802C:
        move.w  #0,%d1
        move.w  #0,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_02803A:
        rts
|@ decode 027CE8 "LEA $458(PC),A6"
|@ inside 027D06 027D02
|@ decode 027D06 "ORI.L #$397C001E,D0"
|@ decode 027D0C "ORI.B #$BC,(A6)"
|@ decode 027D10 "ORI.B #$14,D2"
|@ decode 027D88 "JSR $A66(PC)"
|@ decode 027DC6 "JSR $A28(PC)"
|@ decode 027F0A "LEA $2E8(PC),A6"
|@ decode 027F88 "JSR $866(PC)"
|@ decode 027F8C "BMI.W $027F64"
|@ decode 027F72 "BMI.W $027F92"
|@ decode 027F5E "BCS.W $027F64"
|@ decode 027D18 "BCC.W $027D50"
|@ decode 027E7E "BCC.W $027E9A"
|@ decode 027FEE "BCC.W $02800A"
|@ inside 028002 027FFE
|@ decode 028002 "MOVE.B D0,D5"
|@ inside 028020 02801C
|@ decode 028020 "ORI.B #$3C,-(A2)"
|@ decode 028024 "ORI.W #$4EB9,D7"
|@ inside 028028 028026
|@ decode 028028 "ORI.B #$02,D7"
|@ inside 02802A 028026
|@ decode 02802A "SUBQ.B #1,D2"
|@ inside 02802E 02802C
|@ decode 02802E "ORI.B #$3C,D0"
|@ decode 028032 "ORI.B #$B9,D0"
|@ decode 028036 "ORI.B #$FE,D7"
|@ chosen 027CE8 6 : the form of the address load
|@ chosen 027D1A 2 : the RTS the branch goes to
|@ chosen 027D4C 4 : the branch's size
|@ chosen 027D8C 4 : the branch's size
|@ chosen 027DA2 4 : the branch's size
|@ chosen 027DCA 4 : the branch's size
|@ chosen 027DE8 4 : the branch's size
|@ chosen 027E80 2 : the RTS the branch goes to
|@ chosen 027F0A 6 : the form of the address load
|@ chosen 027EA2 2 : LEA for the piece's address, one of its two six-byte loads (MOVEA.L # the other)
|@ chosen 027EB4 2 : LEA for the piece's address, one of its two six-byte loads (MOVEA.L # the other)
|@ chosen 027FA2 4 : the branch's size
|@ chosen 027FF0 2 : the RTS the branch goes to
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 027D5A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 027F00 1 ignored : the unused high byte of the byte immediate word
|@ chosen 027F06 1 ignored : the unused high byte of the byte immediate word
