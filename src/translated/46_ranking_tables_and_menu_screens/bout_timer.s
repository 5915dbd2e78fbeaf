| The bout timer (A5 = $108000). While scene_phase is $44 the frame byte bout_timer_frames runs
| down from 60 and each borrow takes one BCD second off bout_timer_seconds; a change of second
| redraws the two big digits, a new value of $10 or less also requests sound $64, and below $10
| the digits are drawn every frame, blinking between $3E and $4E with bit 2 of the frame byte.
| Past 00 the digits show 00 in $4E and, unless bit 0 of game_flags is set, sound $65 and the
| time-over mark follow (while the mark $100022 is 0). With bit 0 of game_flags set a held start
| button (bits 0 or 2) ends the timer at once. With timer_setting 3 only the elapsed frames count,
| up to 5999. build_timer_digit_blocks keeps the two digit blocks of 2 x 5 characters.
| Services: queue_sound_command $075302, queue_text $001686.

        .section .at_02D3AE,"ax"
at_02D3AE:                                      | the bout timer step (timer_countdown_step)
        cmpi.b  #3,0x6056(%a5)                  | timer_setting
        bne.w   at_02D3EA
        cmpi.b  #0x44,-0x2986(%a5)              | scene_phase
        bne.w   at_02D3E8
        cmpi.w  #5999,-0x297e(%a5)              | bout_elapsed_frames (timer_elapsed_frames)
        bcc.w   at_02D3D0
        addq.w  #1,-0x297e(%a5)
at_02D3D0:
        btst    #0,0x6000(%a5)                  | game_flags
        .word   0x6604                          | bne.s $02D3DC
        rts

        .section .at_02D3DC,"ax"
at_02D3DC:
        move.b  0x7dac(%a5),%d0                 | start_buttons_held
        andi.w  #5,%d0
at_02D3E4:
        bne.w   at_02D4C4                       | the time-over sound
at_02D3E8:
        rts
at_02D3EA:
        cmpi.b  #0x44,-0x2986(%a5)
        bne.w   at_02D420
        btst    #0,0x6000(%a5)
        beq.w   at_02D40A
        move.b  0x7dac(%a5),%d0
        andi.w  #5,%d0
        bne.w   at_02D4C4
at_02D40A:
        subq.b  #1,-0x297f(%a5)                 | bout_timer_frames
        bcs.w   at_02D422
        addq.w  #1,-0x297e(%a5)
        cmpi.b  #0x10,-0x2980(%a5)              | bout_timer_seconds
        bcs.w   at_02D44E
at_02D420:
        rts
at_02D422:
        move.b  #60,-0x297f(%a5)
        move.b  -0x2980(%a5),%d1
        moveq   #0,%d0
        addq.b  #1,%d0
        sbcd    %d0,%d1                         | one second off
        bcs.w   at_02D4B0                       | past 00
        move.b  %d1,-0x2980(%a5)
        cmpi.b  #0x10,-0x2980(%a5)
        bhi.w   at_02D44E
        move.w  #0x64,%d0
        jsr     0x75302.l                       | queue_sound_command
at_02D44E:
        move.w  #0x3e00,%d0
        cmpi.b  #0x10,-0x2980(%a5)
        bhi.w   at_02D46A
        btst    #2,-0x297f(%a5)
        beq.w   at_02D46A
        move.w  #0x4e00,%d0                     | the blink attribute
at_02D46A:                                      | the timer digits (draw_timer_digits), attribute in D0
        move.b  -0x2980(%a5),%d1
        andi.w  #0xf0,%d1
        lea     0x2d522-0x2d474(%pc),%a0        | the tens digits
        lsr.w   #1,%d1                          | tens x 8
        adda.w  %d1,%a0
        move.w  #1,%d1
        move.w  #3,%d2
        move.w  #0x7243,%d3                     | column 18, row 3
        jsr     0x1686.l                        | queue_text
at_02D48C:
        move.b  -0x2980(%a5),%d1
        andi.w  #0xf,%d1
        lea     0x2d57a-0x2d496(%pc),%a0        | the ones digits
        lsl.w   #3,%d1                          | ones x 8
        adda.w  %d1,%a0
        move.w  #1,%d1
        move.w  #3,%d2
        move.w  #0x7283,%d3                     | column 20, row 3
        jsr     0x1686.l
at_02D4AE:
        rts
at_02D4B0:
        move.w  #0x4e00,%d0
at_02D4B4:
        bsr.w   at_02D46A
at_02D4B8:
        btst    #0,0x6000(%a5)
        .word   0x6704                          | beq.s $02D4C4
        rts

        .section .at_02D4C4,"ax"
at_02D4C4:
        tst.w   -0x7fde(%a5)                    | the time-over mark at $100022
        .word   0x6704                          | beq.s $02D4CE
        rts

        .section .at_02D4CE,"ax"
at_02D4CE:
        move.w  #0x65,%d0
        jsr     0x75302.l
at_02D4D8:                                      | the time-over marking (timer_expired)
        move.b  #0xff,-0x2980(%a5)
        move.b  #0x66,-0x2986(%a5)
        move.w  #0xface,-0x7fde(%a5)
        rts
at_02D4EC:                                      | build_timer_digit_blocks
        move.b  -0x2980(%a5),%d1
        andi.w  #0xf0,%d1
        lsr.w   #1,%d1
        lea     0x2d522-0x2d4f8(%pc,%d1.w),%a0
        lea     0x81c(%a5),%a1                  | the tens block
        move.w  #0x7474,(%a1)+                  | its top row
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
at_02D506:                                      | build_timer_ones_block
        move.b  -0x2980(%a5),%d1
        andi.w  #0xf,%d1
        lsl.w   #3,%d1
        lea     0x2d57a-0x2d512(%pc,%d1.w),%a0
        lea     0x826(%a5),%a1                  | the ones block
        move.w  #0x7474,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        rts

|@ cycles 02D3AE 16
|@ cycles 02D3B4 10 t
|@ cycles 02D3B4 12 n
|@ cycles 02D3B8 16
|@ path 02D3BE t to exit = 26 2
|@ cycles 02D3BE 12 n
|@ cycles 02D3C2 16
|@ cycles 02D3C8 10 t
|@ cycles 02D3C8 12 n
|@ cycles 02D3CC 16
|@ inside 02D3CE 02D3CC
|@ decode 02D3CE "ADD.L D2,D3"
|@ cycles 02D3D0 16
|@ path 02D3D6 n to exit = 24 2
|@ path 02D3D6 t to 02D3E0 = 22 2
|@ cycles 02D3E0 8
|@ path 02D3E4 n to exit = 28 2
|@ cycles 02D3E4 10 t
|@ path 02D3EA to 02D3F0 = 16 1
|@ path 02D3F0 t to exit = 26 2
|@ path 02D3F0 n to 02D3FA = 28 2
|@ path 02D3FA n to 02D402 = 24 2
|@ cycles 02D3FA 10 t
|@ path 02D402 t to 02D4C4 = 18 2
|@ path 02D402 n to 02D40A = 20 2
|@ cycles 02D40A 16
|@ path 02D40E n to 02D416 = 28 2
|@ cycles 02D416 16
|@ cycles 02D41C 10 t
|@ path 02D41C n to exit = 28 2
|@ path 02D40E t to 02D428 = 26 2
|@ cycles 02D428 12
|@ path 02D42C to 02D432 = 14 3
|@ path 02D432 t to exit = 36 3
|@ path 02D432 n to 02D43A = 24 2
|@ cycles 02D43A 16
|@ cycles 02D440 10 t
|@ path 02D440 n to exit = 40 3
|@ path 02D44E to 02D458 = 24 2
|@ cycles 02D458 10 t
|@ path 02D458 n to 02D462 = 28 2
|@ cycles 02D462 10 t
|@ path 02D462 n to 02D46A = 20 2
|@ inside 02D454 02D452
|@ decode 02D454 "ORI.B #$80,(A0)"
|@ path 02D454 to 02D458 = 16 1
|@ cycles 02D46A 12
|@ path 02D46E to exit = 76 8
|@ inside 02D474 02D472
|@ decode 02D474 "ORI.L #$E249D0C1,$323C(A6)"
|@ path 02D474 to 02D47C = 32 1
|@ decode 02D47C "ORI.B #$3C,D1"
|@ decode 02D480 "ORI.B #$3C,D3"
|@ decode 02D484 "MOVEQ #$43,D1"
|@ path 02D47C to exit = 40 4
|@ cycles 02D48C 12
|@ path 02D490 to exit = 80 8
|@ cycles 02D4AE 16
|@ cycles 02D4B4 18
|@ cycles 02D4B8 16
|@ path 02D4BE n to exit = 24 2
|@ path 02D4BE t to 02D4C8 = 22 2
|@ path 02D4C8 n to exit = 24 2
|@ path 02D4C8 t to exit = 38 3
|@ path 02D4D8 to exit = 64 4
|@ chosen 02D4EC 54 : the digit blocks' copies in forms of our choice
|@ chosen 02D490 10 : the ones digit's mask, table and shift in the order of the tens digit's
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02D3B0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02D3BA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02D3D2 1 ignored : the unused high byte of the bit number word
|@ chosen 02D3EC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02D3F6 1 ignored : the unused high byte of the bit number word
|@ chosen 02D418 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02D424 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02D43C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02D45E 1 ignored : the unused high byte of the bit number word
|@ chosen 02D4BA 1 ignored : the unused high byte of the bit number word
|@ chosen 02D4DA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02D4E0 1 ignored : the unused high byte of the byte immediate word
