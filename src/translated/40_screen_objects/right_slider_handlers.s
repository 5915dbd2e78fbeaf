| The right slider of the presentation screen (the side-2 flyer of the matchup screen), priority
| $8332, the left slider's mirror image. It sets display byte 5, claims palette slot $F5, starts
| action 42 + fighter_number_2 and stays invisible until the parent's phase word (+128) is 4; then
| it flies in at -16.0 and, once X is below 240, gains 4 on its velocity's integer word every frame
| until X is 240 or more again: palette sequence 0 on slot $F5, its sound, X := 240, vel_x := 0
| and screen_change_step as its handler, which one frame later starts palette sequence 5 on slot
| $F5 and leaves right_slider_rest (update and display) for good.
| The slowing step branches back to the shared tail at $020F30, the loop head of its routine.
| Task block: pos_x +32, vel_x +52, display byte +112, object_flags +127, sound code +128.

        .section .at_020F64,"ax"
at_020F64:                                      | right_slider_init
        lea     0x2107a-0x20f66(%pc),%a0        | init record
        jsr     0x121c0.l                       | init_object_from_record
at_020F6E:
        move.b  #5,112(%a4)                     | display byte 5
        move.w  #0xf5,%d1                       | palette key $F5
        move.w  #0xf5,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_020F82:
        move.w  -0x29e2(%a5),%d0                | fighter_number_2
        addi.w  #42,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_020F96:
        move.l  #0x20f9c,(%a4)                  | right_slider_wait
at_020F9C:                                      | right_slider_wait
        movea.w 10(%a4),%a3                     | the parent block
        adda.l  #0x100000,%a3
        cmpi.w  #4,128(%a3)                     | parent phase 4?
        .word   0x6704                          | beq.s $020FB2 past the RTS and the word after it
        rts                                     | not moved, not drawn
        | $020FB0: a word that no path runs, left unplaced

        .section .at_020FB2,"ax"
at_020FB2:
        move.w  -0x29e2(%a5),%d0                | fighter_number_2
        add.w   %d0,%d0
        lea     0x21050-0x20fba(%pc),%a0        | sound code per fighter
        move.w  0(%a0,%d0.w),128(%a4)
        move.l  #0xfff00000,52(%a4)             | vel_x -16.0
|@ inside 020FC8 020FC2
|@ decode 020FC8 "ORI.B #$BC,$2(A4,D0.W)"
|@ decode 020FCE "BSET D7,(A0)"
        move.l  #0x20fd0,(%a4)                  | right_slider_approach
at_020FD0:                                      | right_slider_approach
        cmpi.w  #240,32(%a4)
        bge.w   at_02101C
        move.l  #0x20fe0,(%a4)                  | right_slider_accelerate
at_020FE0:                                      | right_slider_accelerate
        subi.w  #0xfffc,52(%a4)                 | integer word of vel_x rises by 4
        cmpi.w  #240,32(%a4)
        .word   0x6d00, (0x20f30-0x20fee)&0xffff | blt.w $020F30, the shared tail
        move.w  #0xf5,%d0                       | arrival: sequence 0 on slot $F5
        move.w  #0x0f,%d2
        move.w  #0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_021002:                                      | right_slider_arrival_sound
        move.w  128(%a4),%d0                    | the slider's sound code
|@ inside 021004 021002
|@ decode 021004 "ORI.L #$4EB90007,D0"
at_021006:
        jsr     0x75302.l                       | queue_sound_command
|@ inside 02100A 021006
|@ decode 02100A "SUBQ.B #1,D2"
at_02100C:                                      | right_slider_arrival
        move.w  #240,32(%a4)                    | snap to X = 240
|@ inside 021010 02100C
|@ decode 021010 "ORI.B #$AC,-(A0)"
|@ decode 021014 "ORI.B #$BC,$2(A4,D0.W)"
|@ decode 02101A "MOVE.B $4EB9(A2),D0"
|@ decode 02101E "ORI.B #$F8,D0"
        clr.l   52(%a4)
        move.l  #0x2102a,(%a4)                  | screen_change_step
at_02101C:
        jsr     0xe9f8.l                        | update_object
at_021022:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ inside 021026 021022
|@ decode 021026 "MOVE.L $4E75(A6),(A2)+"
at_021028:
        rts
at_02102A:                                      | screen_change_step
        move.w  #0xf5,%d0                       | sequence 5 on slot $F5
        move.w  #0xf5,%d2
at_021032:
        move.w  #5,%d1
|@ inside 021034 021032
|@ decode 021034 "ORI.B #$B9,D5"
|@ decode 021038 "ORI.B #$BE,D7"
        jsr     0x72ebe.l                       | start_palette_sequence
at_02103C:
        move.l  #0x21042,(%a4)                  | right_slider_rest
at_021042:                                      | right_slider_rest
        jsr     0xe9f8.l                        | update_object
at_021048:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02104E:
        rts

|@ chosen 020F86 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)

|@ cycles 020F9C 12
|@ cycles 020FA0 16
|@ decode 020FAC "BEQ.S $020FB2"
|@ path 020F9C n to exit = 68 5                 | phase not 4
|@ path 020F9C t t to exit = 190 13             | phase 4, X >= 240
|@ path 020F9C t n t to 020F30 = 238 16         | phase 4, X < 240, up to the branch back
|@ path 020F9C t n t to exit = 258 17
|@ path 020FD0 t to exit = 46 3
|@ path 020FD0 n t to 020F30 = 94 6
|@ path 020FD0 n t to exit = 114 7
|@ path 020FE0 t to 020F30 = 46 3
|@ path 020FE0 t to exit = 66 4
|@ path 020FE0 n to exit = 92 7
|@ cycles 020FEC 10 t
|@ words 020FEC 6D00 FF42
|@ decode 020FE0 "SUBI.W #$FFFC,$34(A4)"
|@ path 021002 to exit = 32 2
|@ path 021006 to exit = 20 1
|@ path 021004 to exit = 100 6
|@ path 02100A to exit = 84 5
|@ path 021010 to exit = 80 5
|@ path 021026 to exit = 68 5
|@ path 021022 to exit = 20 1
|@ path 021028 to exit = 16 1
|@ path 021032 to exit = 28 2
|@ path 02103C to exit = 40 2
|@ path 021048 to exit = 20 1
|@ path 02104E to exit = 16 1
|@ path 021042 to exit = 20 1
|@ decode 02102A "MOVE.W #$F5,D0"
|@ decode 02102E "MOVE.W #$F5,D2"
|@ decode 02100C "MOVE.W #$F0,$20(A4)"
|@ decode 021016 "MOVE.L #$2102A,(A4)"
|@ chosen 020FF8 2 : MOVE.W #0,D1 for sequence 0; ANDI.W #0,D1 has the same length, time and flags
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 020F70 1 ignored : the unused high byte of the byte immediate word
|@ chosen 020F8C 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 020F9C 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
