| sound_test_step: the hidden sound test, run once per main-loop pass while bit 7 of game_flags_2
| is set. While the game is paused, five presses of player 1's buttons that match unlock_sequence
| open it: the title is shown, and from then on player 1 edits sound_test_code (up/down change the
| selected digit of the low byte, left/right select the digit, C/D step the category that gives
| the high byte, B held keeps the step inside the digit) and A sends the code to the sound queue.
| Leaving the pause closes it and blanks its area. A5 = $108000.
|
| Game variables: pause_flag -$3E2E, code_entry_block -$3E6E, code_entry_progress $605E (0-4
| steps matched, 23 open), sound_test_code $6060 (word), sound_test_category $6062,
| sound_test_high_digit $6063. System inputs of player 1: held $7D96, pressed $7D97, repeat $7D98
| (bits 0 up, 1 down, 2 left, 3 right, 4 A, 5 B, 6 C, 7 D).

        .section .at_00A05A,"ax"
        .set    unlock_sequence, at_00A05A + (0xa0a0 - 0xa05a)  | 5 bytes: buttons of each step
at_00A05A:                                      | sound_test_step
        tst.b   -0x3e2e(%a5)                    | pause_flag
        beq.w   at_00A204                       | not paused: close the test if open
|@ words 00A05A 4A2D C1D2 6700 01A4
|@ decode 00A05E "BEQ.W $00A204"
        tst.b   -0x3e6e(%a5)                    | code_entry_block
        beq.w   at_00A06C
        rts
|@ words 00A062 4A2D C192 6700 0004 4E75
at_00A06C:
        cmpi.w  #23,0x605e(%a5)                 | code_entry_progress: open?
|@ words 00A06C 0C6D 0017 605E
|@ inside 00A070 00A06C
|@ decode 00A070 "BRA.S $00A0D0"
        beq.w   at_00A0D2
|@ words 00A072 6700 005E
|@ decode 00A072 "BEQ.W $00A0D2"

at_00A076:                                      | sound_test_sequence_check
        move.b  0x7d97(%a5),%d0                 | player 1 pressed
        andi.w  #0xf0,%d0                       | buttons only: directions neither count nor break
        bne.s   at_00A084
|@ words 00A076 102D 7D97 0240 00F0 6604
|@ decode 00A07E "BNE.S $00A084"
at_00A080:                                      | sound_test_rts
        rts
|@ words 00A080 4E75
at_00A082:                                      | sound_test_after_rts
        nop                                     | jumped over; NOP chosen as the no-effect word
|@ words 00A082 4E71
|@ chosen 00A082 2 : a two-byte instruction without visible effect, jumped over
at_00A084:
        move.w  0x605e(%a5),%d1                 | code_entry_progress
        cmp.b   unlock_sequence(%pc,%d1.w),%d0
|@ words 00A084 322D 605E B03B 1016
|@ decode 00A088 "CMP.B $16(PC,D1.W),D0"
        bne.w   at_00A204                       | a wrong button breaks the sequence
|@ words 00A08C 6600 0176
|@ inside 00A08E 00A08C
|@ decode 00A08E "BCHG D0,$6D(A6,D5.W)"
        addq.w  #1,0x605e(%a5)
|@ words 00A090 526D 605E
|@ inside 00A092 00A090
|@ decode 00A092 "BRA.S $00A0F2"
        cmpi.w  #5,0x605e(%a5)
        beq.w   at_00A0B0
        rts
|@ words 00A094 0C6D 0005 605E 6700 0014 4E75
| unlock_sequence ($00A0A0, 5 bytes), sound_test_title ($00A0A5, 10 characters) and the byte
| after it are data whose values are read at run time: unplaced.

        .section .at_00A0B0,"ax"
        .set    sound_test_title, at_00A0B0 - (0xa0b0 - 0xa0a5)
at_00A0B0:                                      | the fifth step matched: open the test
        move.w  #23,0x605e(%a5)                 | code_entry_progress
        move.w  #0xdf00,%d0
        move.w  #9,%d1
        move.w  #0,%d2
|@ words 00A0B0 3B7C 0017 605E 303C DF00 323C 0009 343C 0000
at_00A0C2:                                      | sound_test_show_title
        move.w  #0x71ea,%d3
        lea     sound_test_title(%pc),%a0       | PC-relative LEA with JSR.L (not LEA.L with JSR.W)
        jsr     0x1686.l                        | queue_text
|@ words 00A0C2 363C 71EA 41FA FFDD 4EB9 0000 1686
|@ decode 00A0C6 "LEA -$23(PC),A0"
|@ decode 00A0CA "JSR $1686.L"
at_00A0D0:
        rts
|@ words 00A0D0 4E75

at_00A0D2:                                      | the test is open
        move.b  0x7d97(%a5),%d0                 | pressed: A, C, D
        andi.w  #0xd0,%d0
        move.b  0x7d96(%a5),%d1                 | held: B
        andi.w  #0x20,%d1
        move.b  0x7d98(%a5),%d7                 | auto-repeat: the directions
        andi.w  #0x000f,%d7
        or.w    %d0,%d1
        or.w    %d1,%d7
        beq.w   at_00A18A
|@ words 00A0D2 102D 7D97 0240 00D0 122D 7D96 0241 0020 1E2D 7D98 0247 000F
|@ words 00A0EA 8240 8E41 6700 009A
at_00A0F2:                                      | category: C up, D down (D wins), 0-8 wrapping
        move.w  %d7,%d0
        andi.w  #0xc0,%d0
        beq.w   at_00A124
|@ words 00A0F2 3007 0240 00C0 6700 002A
at_00A0FC:                                      | sound_test_from_category
        moveq   #1,%d1
        andi.w  #0x80,%d0
|@ words 00A0FC 7201 0240 0080
|@ inside 00A100 00A0FE
|@ decode 00A100 "ORI.L #$67000004,D0"
        beq.w   at_00A108
|@ words 00A102 6700 0004
|@ inside 00A104 00A102
|@ decode 00A104 "ORI.B #$FF,D4"
        moveq   #-1,%d1
|@ words 00A106 72FF
at_00A108:
        add.b   %d1,0x6062(%a5)                 | sound_test_category
        bge.w   at_00A116
        move.b  #8,0x6062(%a5)                  | below 0: to 8
at_00A116:
        cmpi.b  #8,0x6062(%a5)
        ble.w   at_00A124
|@ words 00A108 D32D 6062 6C00 0008 1B7C 0008 6062 0C2D 0008 6062 6F00 0006
at_00A120:                                      | sound_test_from_wrap: above 8, to 0
        clr.b   0x6062(%a5)
|@ words 00A120 422D 6062
at_00A124:                                      | sound_test_from_digit: left selects the high digit
        move.w  %d7,%d0
        andi.w  #0x0c,%d0
        beq.w   at_00A140
        clr.b   0x6063(%a5)                     | sound_test_high_digit
        andi.w  #4,%d0
        beq.w   at_00A140
        move.b  #1,0x6063(%a5)
|@ words 00A124 3007 0240 000C 6700 0014 422D 6063 0240 0004 6700 0008 1B7C 0001 6063
at_00A140:                                      | value: up +1, down -1, on the selected digit
        move.w  %d7,%d0
        andi.w  #3,%d0
        beq.w   at_00A18A
        moveq   #1,%d1
        andi.w  #2,%d0
        beq.w   at_00A156
        moveq   #-1,%d1
|@ words 00A140 3007 0240 0003 6700 0042 7201 0240 0002 6700 0004 72FF
at_00A156:
        move.w  #0x000f,%d2                     | the selected digit's mask
        move.w  #0x00f0,%d3                     | the other digit's mask
        tst.b   0x6063(%a5)
        beq.w   at_00A16A
        lsl.w   #4,%d1
        exg     %d2,%d3
|@ words 00A156 343C 000F 363C 00F0 4A2D 6063 6700 0006 E949 C543
at_00A16A:
        btst    #5,%d7                          | B held
        bne.w   at_00A17A
        add.w   %d1,0x6060(%a5)                 | a plain add: carries reach the high byte
|@ words 00A16A 0807 0005 6600 000A D36D 6060
at_00A176:
        bra.w   at_00A18A
|@ words 00A176 6000 0012
|@ inside 00A178 00A176
|@ decode 00A178 "ORI.B #$6D,(A2)"
at_00A17A:                                      | B held: the digit wraps within itself
        and.w   0x6060(%a5),%d3
|@ words 00A17A C66D 6060
|@ inside 00A17C 00A17A
|@ decode 00A17C "BRA.S $00A1DE"
        add.w   0x6060(%a5),%d1
        and.w   %d1,%d2
        or.w    %d2,%d3
        move.b  %d3,0x6061(%a5)                 | the low byte of sound_test_code
|@ words 00A17E D26D 6060 C441 8642 1B43 6061
at_00A18A:                                      | the high byte from the category
        moveq   #0,%d0
        move.b  0x6062(%a5),%d0
        lea     at_00A1FA(%pc),%a1              | sound_category_table
        move.b  0(%a1,%d0.w),%d1
        move.b  %d1,0x6060(%a5)
|@ words 00A18A 7000 102D 6062 43FA 0068 1231 0000 1B41 6060
|@ decode 00A190 "LEA $68(PC),A1"
        btst    #4,%d7                          | A: send the code
        beq.w   at_00A1AE
        move.w  0x6060(%a5),%d0
        jsr     0x75302.l                       | queue_sound_command
|@ words 00A19C 0807 0004 6700 000C 302D 6060 4EB9 0007 5302
at_00A1AE:                                      | the code, four digits
        move.w  0x6060(%a5),%d7
        move.w  #3,%d1
        move.w  #0x724b,%d3
        move.w  #0x6f00,%d0
        jsr     0x187c.l                        | queue_hex_number
|@ words 00A1AE 3E2D 6060 323C 0003 363C 724B 303C 6F00 4EB9 0000 187C
at_00A1C4:                                      | the selected digit, highlighted
        move.w  0x6060(%a5),%d7
|@ words 00A1C4 3E2D 6060
at_00A1C8:                                      | sound_test_cursor
        tst.b   0x6063(%a5)
        bne.w   at_00A1E4
        move.w  #0,%d1
        move.w  #0x72ab,%d3
        move.w  #0x5f00,%d0
|@ words 00A1C8 4A2D 6063 6600 0016 323C 0000 363C 72AB 303C 5F00
at_00A1DC:
        jsr     0x187c.l                        | queue_hex_number
|@ words 00A1DC 4EB9 0000 187C
|@ inside 00A1DE 00A1DC
|@ decode 00A1DE "ORI.B #$7C,D0"
at_00A1E2:
        rts
|@ words 00A1E2 4E75
at_00A1E4:
        lsr.w   #4,%d7
        move.w  #0,%d1
        move.w  #0x728b,%d3
        move.w  #0x5f00,%d0
        jsr     0x187c.l                        | queue_hex_number
|@ words 00A1E4 E84F 323C 0000 363C 728B 303C 5F00 4EB9 0000 187C
at_00A1F8:
        rts
|@ words 00A1F8 4E75

| sound_category_table: 9 bytes, the high byte of the code for each category, and the byte after
| it. Decoded from $00A1FA they are ORI.B #imm,(A0)+; MOVE.B (A3)+,D7; MOVE.B (A5),D2;
| MOVE.B (A3)+,-(A4), which fixes every byte but the two of the ORI's immediate word ($00A1FC,
| $00A1FD): those stay unplaced.
at_00A1FA:
        .word   0x0018
|@ words 00A1FA 0018

        .section .at_00A1FE,"ax"
        .word   0x1e1b
|@ words 00A1FE 1E1B
|@ decode 00A1FE "MOVE.B (A3)+,D7"
at_00A200:
        .word   0x1415, 0x191b
|@ words 00A200 1415 191B
|@ decode 00A200 "MOVE.B (A5),D2"
|@ decode 00A202 "MOVE.B (A3)+,-(A4)"
at_00A204:                                      | close: the pause was left
        tst.w   0x605e(%a5)                     | code_entry_progress
        beq.w   at_00A222
        clr.w   0x605e(%a5)
        move.w  #9,%d1
        move.w  #1,%d2
        move.w  #0x71ea,%d3
        jsr     0x1a00.l                        | queue_fill_blank: title and code rows
|@ words 00A204 4A6D 605E 6700 0018 426D 605E 323C 0009 343C 0001 363C 71EA 4EB9 0000 1A00
|@ decode 00A21C "JSR $1A00.L"
at_00A222:
        rts
|@ words 00A222 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00A112 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A118 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A13C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A16C 1 ignored : the unused high byte of the bit number word
|@ chosen 00A19E 1 ignored : the unused high byte of the bit number word
