| The left slider of the presentation screen (the side-1 flyer of the matchup screen), priority
| $8331, a child of the screen parent. It claims palette slot $F0, starts action 42 +
| fighter_number_1 and stays invisible until the parent's phase word (+128) is 2; then it takes its
| sound code from the table at $021050, flies in at +16.0 and, once X is beyond 80, loses 4 of its
| velocity's integer word every frame until X is 80 or less again: palette sequence 0 on slot $F0,
| its sound, X := 80, vel_x := 0; one frame later palette sequence 5 on slot $F0, then it rests.
| The update and display tail at $020F30 is shared with the right slider (its loop head).
| Task block: pos_x +32, vel_x +52, display byte +112, object_flags +127, sound code +128.
| Services: init_object_from_record $0121C0, claim_palette_slot $072EFE, set_object_action $00E9DC,
| start_palette_sequence $072EBE, queue_sound_command $075302, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_020E7E,"ax"
at_020E7E:                                      | left_slider_init
        lea     0x2106c-0x20e80(%pc),%a0        | init record
        jsr     0x121c0.l                       | init_object_from_record
at_020E88:
        move.w  #0xf0,%d1                       | palette key $F0
at_020E8C:
        move.w  #0xf0,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_020E96:
        move.w  -0x29e4(%a5),%d0                | fighter_number_1
        addi.w  #42,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_020EAA:
        move.l  #0x20eb0,(%a4)                  | left_slider_wait
at_020EB0:                                      | left_slider_wait
        movea.w 10(%a4),%a3                     | the parent block
        adda.l  #0x100000,%a3
        cmpi.w  #2,128(%a3)                     | parent phase 2?
        .word   0x6704                          | beq.s $020EC6 past the RTS and the word after it
        rts                                     | not moved, not drawn
        | $020EC4: a word that no path runs, left unplaced

        .section .at_020EC6,"ax"
at_020EC6:                                      | left_slider_start
        move.w  -0x29e4(%a5),%d0                | fighter_number_1
        add.w   %d0,%d0
        lea     0x21050-0x20ece(%pc),%a0        | sound code per fighter
        move.w  0(%a0,%d0.w),128(%a4)
        move.l  #0x00100000,52(%a4)             | vel_x +16.0
        move.l  #0x20ee4,(%a4)                  | left_slider_approach
at_020EE4:                                      | left_slider_approach
        cmpi.w  #80,32(%a4)
        ble.w   at_020F30
        move.l  #0x20ef4,(%a4)                  | left_slider_accelerate
at_020EF4:                                      | left_slider_accelerate
        subi.w  #4,52(%a4)                      | integer word of vel_x
        cmpi.w  #80,32(%a4)
at_020F00:
        bgt.w   at_020F30
|@ inside 020F02 020F00
|@ decode 020F02 "ORI.B #$3C,$F0(A6)"
        move.w  #0xf0,%d0                       | arrival: sequence 0 on slot $F0
        move.w  #0x0f,%d2
        move.w  #0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_020F16:                                      | left_slider_arrival
        move.w  128(%a4),%d0                    | the slider's sound code
        jsr     0x75302.l                       | queue_sound_command
at_020F20:
        move.w  #80,32(%a4)                     | snap to X = 80
        clr.l   52(%a4)
        move.l  #0x20f3e,(%a4)                  | left_slider_flash
at_020F30:                                      | slider_display_tail
        jsr     0xe9f8.l                        | update_object
at_020F36:
        jsr     0x24ee.l                        | add_object_to_display_list
at_020F3C:
        rts
at_020F3E:                                      | left_slider_flash
        move.w  #0xf0,%d0                       | sequence 5 on slot $F0
        move.w  #0xf0,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_020F50:
        move.l  #0x20f56,(%a4)                  | left_slider_rest
at_020F56:                                      | left_slider_rest
        jsr     0xe9f8.l                        | update_object
at_020F5C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_020F62:
        rts

|@ chosen 020E9A 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)

|@ cycles 020EB0 12
|@ cycles 020EB4 16
|@ decode 020EC0 "BEQ.S $020EC6"
|@ path 020EB0 n to exit = 68 5                 | phase not 2
|@ path 020EB0 t t to exit = 190 13             | phase 2, X <= 80
|@ path 020EB0 t n t to exit = 258 17           | phase 2, X > 80
|@ path 020EC6 t to exit = 136 9
|@ path 020EC6 n t to exit = 204 13
|@ path 020EE4 t to exit = 46 3
|@ path 020EE4 n t to exit = 114 7
|@ path 020EF4 t to exit = 66 4
|@ path 020EF4 n to exit = 92 7
|@ decode 020EF4 "SUBI.W #4,$34(A4)"
|@ decode 020ED0 "MOVE.W $0(A0,D0.W),$80(A4)"
|@ decode 020ED6 "MOVE.L #$100000,$34(A4)"
|@ words 020F00 6E00 002E
|@ path 020F02 to exit = 56 4
|@ path 020F3E to exit = 44 4
|@ path 020F50 to exit = 40 2
|@ path 020F56 to exit = 20 1
|@ path 020F5C to exit = 20 1
|@ path 020F62 to exit = 16 1
|@ path 020F30 to exit = 20 1
|@ path 020F36 to exit = 20 1
|@ path 020F3C to exit = 16 1
|@ decode 020E8C "MOVE.W #$F0,D2"
|@ chosen 020F0C 2 : MOVE.W #0,D1 for sequence 0; ANDI.W #0,D1 has the same length, time and flags
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 020EA0 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 020EB0 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
