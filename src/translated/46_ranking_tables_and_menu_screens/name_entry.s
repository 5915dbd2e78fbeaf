| The three-letter name entry of the ranking screens and the initials entry (A4 = the entry's
| task, A2 = A4 + 128 while it runs, A5 = $108000): +128 the cursor (3 = done), +130..+132 the
| letter codes 0-43, +133 the player, +136..+138 the characters, +140 and +142 the attributes of
| the letters and of the cursor letter, +146 the seconds left (BCD) and +147 the frames to the
| next second. Button A moves the cursor on (and wins over B), B moves it back, not below 0;
| left and right step the letter under the cursor (right wins), wrapping within 0-43; the clock
| counts only in frames without a new press of A or B and ends the entry when its seconds run
| out. Each letter is one character of the second large font; all three take the cursor
| attribute once the player's bit of the owner's byte +38 is set.
| Services: queue_sound_command $075302, queue_text_font_b $00174E.

        .section .at_02C820,"ax"
at_02C820:                                      | init_name_entry_fields
        clr.b   128(%a4)                        | name_cursor
        clr.b   130(%a4)                        | name_codes
        clr.b   131(%a4)
        clr.b   132(%a4)
        move.b  #0x41,136(%a4)                  | name_text: the character of code 0
        move.b  #0x41,137(%a4)
        move.b  #0x41,138(%a4)
        rts
at_02C844:                                      | name_entry_step: Z set when the entry ended
        lea     128(%a4),%a2
        lea     0x10419e.l,%a6                  | input_records, player 1
        moveq   #0,%d0
        move.b  133(%a4),%d0                    | name_player
        lsl.w   #2,%d0
        adda.w  %d0,%a6
        btst    #4,1(%a6)                       | button A newly pressed
        bne.w   at_02C970
        btst    #5,1(%a6)                       | button B newly pressed
        bne.w   at_02C986
        bsr.w   at_02C87C                       | name_entry_tick: C set when the time is up
at_02C870:
        bcs.w   at_02C9A0
        bsr.w   at_02C8A4                       | change_letter_then_draw
at_02C878:
        moveq   #-1,%d0                         | Z clear: the entry goes on
        rts
at_02C87C:                                      | name_entry_tick
        subq.b  #1,147(%a4)                     | entry_frames
        bcc.w   at_02C8A2                       | C clear: the time goes on
        move.b  #60,147(%a4)
        moveq   #1,%d0
        move.b  146(%a4),%d1                    | entry_seconds
        andi.b  #0xef,%ccr                      | no borrow in
        sbcd    %d0,%d1
        bcs.w   at_02C8A2                       | from $00: C set, the seconds stay
        move.b  %d1,146(%a4)
        andi.b  #0xfe,%ccr
at_02C8A2:
        rts
at_02C8A4:                                      | change_letter_then_draw
        bsr.w   at_02C8E0                       | change_letter_at_cursor, returning into draw_name_letters
at_02C8A8:                                      | draw_name_letters
        moveq   #0,%d6
        move.b  133(%a4),%d6                    | name_player: the word of each table
        add.w   %d6,%d6
        moveq   #0,%d5
        move.w  0x2c8d0-0x2c8b4(%pc,%d6.w),%d3        | letter 0's address
        bsr.w   at_02C92A                       | draw_name_letter
at_02C8BA:
        moveq   #1,%d5
        move.w  0x2c8d4-0x2c8be(%pc,%d6.w),%d3
        bsr.w   at_02C92A
at_02C8C4:
        moveq   #2,%d5
        move.w  0x2c8d8-0x2c8c8(%pc,%d6.w),%d3
        bsr.w   at_02C92A
at_02C8CE:
        rts

        .section .at_02C8E0,"ax"
at_02C8E0:                                      | change_letter_at_cursor
        nop                                     | the AND.W below forms all of D0.w
        move.b  2(%a6),%d0                      | pressed or repeating
        andi.w  #0xc,%d0                        | left and right
        beq.w   at_02C928
        moveq   #0,%d5
        move.b  128(%a4),%d5                    | name_cursor
        move.b  2(%a2,%d5.w),%d4                | its letter code
        moveq   #1,%d1
        btst    #3,%d0                          | right wins
        bne.w   at_02C904
        moveq   #-1,%d1
at_02C904:
        add.b   %d1,%d4
at_02C906:
        cmpi.b  #0x2b,%d4
        ble.w   at_02C910                       | signed: 44 and up wrap to 0
        moveq   #0,%d4
at_02C910:
        tst.b   %d4
        bpl.w   at_02C91A                       | below 0 wraps to 43
        move.b  #0x2b,%d4
at_02C91A:
        move.b  %d4,2(%a2,%d5.w)
        move.w  #0x60,%d0
        jsr     0x75302.l                       | queue_sound_command
at_02C928:
        rts
at_02C92A:                                      | draw_name_letter: D5 = letter, D3 = VRAM address
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the owner
        move.w  140(%a4),%d0                    | name_attr
        move.b  133(%a4),%d1
        btst    %d1,38(%a3)                     | stored: every letter in the cursor attribute
        bne.w   at_02C94C
        cmp.b   128(%a4),%d5
        bne.w   at_02C950
at_02C94C:
        move.w  142(%a4),%d0                    | name_cursor_attr
at_02C950:
        lea     0x2c9b4-0x2c952(%pc),%a0        | the character of each code
        moveq   #0,%d4
        move.b  2(%a2,%d5.w),%d4
        adda.w  %d4,%a0
        move.b  (%a0),8(%a2,%d5.w)              | name_text
        move.w  #1,%d1
        move.w  #1,%d2
        jsr     0x174e.l                        | queue_text_font_b
at_02C96E:
        rts
at_02C970:                                      | button A: the next letter
        move.w  #0x61,%d0
        jsr     0x75302.l
at_02C97A:
        addq.b  #1,128(%a4)
        cmpi.b  #3,128(%a4)                     | Z set after the third letter
        rts
at_02C986:                                      | button B: the letter before
        move.w  #0x61,%d0
        jsr     0x75302.l
at_02C990:
        subq.b  #1,128(%a4)
        bcc.s   at_02C99C
        move.b  #0,128(%a4)                     | not below the first letter
at_02C99C:
        moveq   #-1,%d0
        rts
at_02C9A0:                                      | the time is up
        move.w  #0x61,%d0
        jsr     0x75302.l
at_02C9AA:
        move.b  #3,128(%a4)
        moveq   #0,%d0                          | Z set: the entry ended
        rts

|@ words 02C820 422C 0080 422C 0082 422C 0083 422C 0084 197C 0041 0088 197C 0041 0089 197C 0041
|@ words 02C840 008A 4E75 45EC 0080 4DF9 0010 419E 7000 102C 0085 E548 DCC0 082E 0004 0001 6600
|@ words 02C860 0110 082E 0005 0001 6600 011C 6100 000E 6500 012E 6100 002E 70FF 4E75 532C 0093
|@ words 02C880 6400 0020 197C 003C 0093 7001 122C 0092 023C 00EF 8300 6500 000A 1941 0092 023C
|@ words 02C8A0 00FE 4E75 6100 003A 7C00 1C2C 0085 DC46 7A00 363B 601C 6100 0072 7A01 363B 6016
|@ words 02C8C0 6100 0068 7A02 363B 6010 6100 005E 4E75
|@ chosen 02C844 140 : the steps of the entry, the tick and the letter drawing in forms of our choice that fit the entries
|@ chosen 02C8E0 16 : the left/right test and the cursor's zero extension in this form, with a NOP filling the two bytes that MOVEQ #0 would (it would change D0's upper word, which the test's byte and word leave alone)
|@ inside 02C8F2 02C8F0
|@ decode 02C8F2 "ORI.L #$18325002,D0"
|@ chosen 02C8F8 12 : the step of +1 or -1 in this form
|@ path 02C906 t t to 02C91A = 32 4
|@ path 02C906 n t to 02C91A = 38 5
|@ path 02C906 t n to 02C91A = 42 5
|@ cycles 02C91A 14
|@ path 02C91E to exit = 28 2
|@ path 02C928 to exit = 16 1
|@ chosen 02C92A 138 : the letter drawing and the button and time-out tails in forms of our choice that fit the entries
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02C832 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02C838 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02C83E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02C908 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02C918 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 02C906 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
