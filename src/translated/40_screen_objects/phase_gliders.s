| The phase gliders of the presentation screen (the drift objects of the matchup screen). The
| phase-2 glider (priority $8321) and the phase-4 glider ($8322) are children of the screen parent;
| each starts action 56 + its side's fighter number, is updated and drawn in place until the
| parent's phase word (+128) is its value, then glides at -0.25 (turned by the facing bit through
| set_velocity_x_from_speed) for 32 frames, stops and rests.
| Task block: countdown +22, vel_x +52, speed_x +64, display byte +112, object_flags +127.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| set_velocity_x_from_speed $00EFA2, add_object_to_display_list $0024EE.

        .section .at_020D92,"ax"
at_020D92:                                      | glider_2_init
        lea     0x20e62-0x20d94(%pc),%a0        | init record
        jsr     0x121c0.l                       | init_object_from_record
at_020D9C:
        clr.b   112(%a4)                        | display byte 0
        move.w  -0x29e4(%a5),%d0                | fighter_number_1
        addi.w  #56,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_020DB4:
        move.l  #0x20dba,(%a4)                  | glider_2_wait
at_020DBA:                                      | glider_2_wait
        movea.w 10(%a4),%a3                     | the parent block
        adda.l  #0x100000,%a3
        cmpi.w  #2,128(%a3)                     | parent phase 2?
        beq.w   at_020E28
        jsr     0xe9f8.l                        | update_object
at_020DD4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_020DDA:
        rts
at_020DDC:                                      | glider_4_init
        lea     0x20e70-0x20dde(%pc),%a0        | init record
        jsr     0x121c0.l                       | init_object_from_record
at_020DE6:
        move.b  #5,112(%a4)                     | display byte 5
        move.w  -0x29e2(%a5),%d0                | fighter_number_2
        addi.w  #56,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_020E00:                                      | glider_4_arm
        move.l  #0x20e06,(%a4)                  | glider_4_wait
|@ inside 020E02 020E00
|@ decode 020E02 "ORI.B #$06,D2"
at_020E06:                                      | glider_4_wait
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #4,128(%a3)                     | parent phase 4?
        beq.w   at_020E28
        jsr     0xe9f8.l                        | update_object
at_020E20:
        jsr     0x24ee.l                        | add_object_to_display_list
at_020E26:
        rts
at_020E28:                                      | glider_start
        move.l  #0xffffc000,64(%a4)             | speed_x -0.25
at_020E30:
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_020E36:
        move.w  #32,22(%a4)                     | 32 gliding frames
        move.l  #0x20e42,(%a4)                  | glider_glide
at_020E42:                                      | glider_glide
        subq.w  #1,22(%a4)
        bcc.w   at_020E54
        clr.l   52(%a4)                         | stop
        move.l  #0x20e54,(%a4)                  | glider_rest
at_020E54:                                      | glider_rest
        jsr     0xe9f8.l                        | update_object
at_020E5A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_020E60:
        rts

|@ chosen 020DA4 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 020DF0 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)

|@ words 020E00 28BC 0002 0E06
|@ cycles 020E00 20
|@ path 020E00 n to exit = 96 6                 | glider_4_arm, update path
|@ path 020E00 t to exit = 118 7                | glider_4_arm, start path
|@ cycles 020E02 8
|@ path 020E02 to 020E0A = 20 2                 | the OR and the parent word
|@ path 020E02 n to exit = 84 6
|@ path 020E02 t to exit = 106 7
|@ cycles 020E06 12
|@ cycles 020E0A 16
|@ path 020E06 n to exit = 76 5                 | glider_4_wait, update
|@ path 020E06 t to exit = 98 6                 | glider_4_wait, start
|@ path 020E42 t to exit = 46 3                 | glider_glide, counting
|@ path 020E42 n to exit = 92 5                 | glider_glide, last frame
|@ path 020E54 to exit = 20 1                   | glider_rest
|@ decode 020E42 "SUBQ.W #1,$16(A4)"
|@ decode 020E28 "MOVE.L #$FFFFC000,$40(A4)"
|@ decode 020E36 "MOVE.W #$20,$16(A4)"
|@ decode 020DBE "ADDA.L #$100000,A3"
|@ decode 020DA8 "BSET #6,$7F(A4)"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 020DAA 1 ignored : the unused high byte of the bit number word
|@ chosen 020DE8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 020DF6 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 020E06 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
