| The input bodies of the windows: each records where its window was drawn, closes the window
| once the window system is off, and with the focus and no input hold either moves the window
| (button C held) or acts on the player-2 controls through its table of eight actions
| (dispatch_input_bits, lowest bit first) or by its own steps. The move step and its limits are
| shared. A4 = the window's block, A5 = $108000.

        .section .at_06BA1A,"ax"
at_06BA1A:
        move.b  32(%a4),33(%a4)                 | drawn_column := column
at_06BA20:
        move.b  36(%a4),37(%a4)                 | drawn_row := row
        btst    #6,0x6002(%a5)                  | game_flags_2: the window system on
        bne.s   at_06BA32
        .word   0x6000, 0x6b146-0x6ba30         | bra.w close_window
at_06BA32:
        btst    #0,130(%a4)                     | focus
        bne.s   at_06BA3C
        rts
at_06BA3C:
        tst.b   0xd48(%a5)                      | window_input_hold
        beq.s   at_06BA44
        rts
at_06BA44:
        btst    #3,0x10fdad.l                   | select 2 newly pressed
        beq.s   at_06BA52
        .word   0x6000, 0x6b146-0x6ba50
at_06BA52:
        move.b  0x7d9c(%a5),%d0                 | p2_input_held
        btst    #6,%d0                          | C: move the window
        .word   0x6600, 0x6bcd0-0x6ba5c         | bne.w the move step
        move.b  0x10fd9e.l,%d0
        btst    #7,%d0                          | D: send the window to the back
        beq.w   at_06BA70
        .word   0x6000, 0x6bee8-0x6ba6e         | bra.w send_window_to_back
at_06BA70:
        rts

        .section .at_06BA72,"ax"
at_06BA72:
        move.b  32(%a4),33(%a4)                 | drawn_column := column
at_06BA78:
        move.b  36(%a4),37(%a4)                 | drawn_row := row
        btst    #6,0x6002(%a5)                  | game_flags_2: the window system on
        bne.s   at_06BA8A
        .word   0x6000, 0x6b146-0x6ba88         | bra.w close_window
at_06BA8A:
        btst    #0,130(%a4)                     | focus
        bne.s   at_06BA94
        rts
at_06BA94:
        tst.b   0xd48(%a5)                      | window_input_hold
        beq.w   at_06BAC8
        btst    #3,0x10fdad.l                   | select 2 releases the hold
        bne.s   at_06BAA8
        rts
at_06BAA8:
        move.w  #7,%d1
        move.w  #4,%d2
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        .word   0x6100, 0x6b352-0x6baba         | bsr.w window_vram_address
at_06BABC:
        jsr     0x1a00.l                        | queue_fill_blank: the held block
at_06BAC2:
        not.b   0xd48(%a5)
        rts
at_06BAC8:
        move.b  0x7d9c(%a5),%d0
        btst    #6,%d0
        .word   0x6600, 0x6bcd0-0x6bad2         | bne.w the move step
        move.b  0x10fd9e.l,%d0                  | p2_input_repeat
        lea     0x6bae6.l,%a0
        moveq   #7,%d7
        .word   0x6000, 0x6bf5c-0x6bae4         | bra.w dispatch_input_bits

        .section .at_06BB06,"ax"
at_06BB06:
        move.b  32(%a4),33(%a4)                 | drawn_column := column
at_06BB0C:
        move.b  36(%a4),37(%a4)                 | drawn_row := row
        btst    #6,0x6002(%a5)                  | game_flags_2: the window system on
        bne.s   at_06BB1E
        .word   0x6000, 0x6b146-0x6bb1c         | bra.w close_window
at_06BB1E:
        btst    #0,130(%a4)                     | focus
        bne.s   at_06BB28
        rts
at_06BB28:
        tst.b   0xd48(%a5)                      | window_input_hold
        beq.s   at_06BB30
        rts
at_06BB30:
        btst    #3,0x10fdad.l                   | select 2 newly pressed
        beq.s   at_06BB3E
        .word   0x6000, 0x6b146-0x6bb3c
at_06BB3E:
        move.b  0x7d9c(%a5),%d0
        btst    #6,%d0
        .word   0x6600, 0x6bcd0-0x6bb48         | bne.w the move step
        move.b  0x10fd9e.l,%d0                  | p2_input_repeat
        lea     0x6bb5c.l,%a0
        moveq   #7,%d7
        .word   0x6000, 0x6bf5c-0x6bb5a         | bra.w dispatch_input_bits

        .section .at_06BB7C,"ax"
at_06BB7C:
        move.b  32(%a4),33(%a4)                 | drawn_column := column
at_06BB82:
        move.b  36(%a4),37(%a4)                 | drawn_row := row
        btst    #6,0x6002(%a5)                  | game_flags_2: the window system on
        bne.s   at_06BB94
        .word   0x6000, 0x6b146-0x6bb92         | bra.w close_window
at_06BB94:
        btst    #0,130(%a4)                     | focus
        bne.s   at_06BB9E
        rts
at_06BB9E:
        tst.b   0xd48(%a5)                      | window_input_hold
        beq.s   at_06BBA6
        rts
at_06BBA6:
        btst    #3,0x10fdad.l                   | select 2 newly pressed
        beq.s   at_06BBB4
        .word   0x6000, 0x6b146-0x6bbb2
at_06BBB4:
        move.b  0x7d9c(%a5),%d0
        btst    #6,%d0
        .word   0x6600, 0x6bcd0-0x6bbbe         | bne.w the move step
        move.b  0x10fd9e.l,%d0                  | p2_input_repeat
        lea     0x6bbd2.l,%a0
        moveq   #7,%d7
        .word   0x6000, 0x6bf5c-0x6bbd0         | bra.w dispatch_input_bits

        .section .at_06BBF2,"ax"
at_06BBF2:
        move.b  32(%a4),33(%a4)                 | drawn_column := column
at_06BBF8:
        move.b  36(%a4),37(%a4)                 | drawn_row := row
        btst    #6,0x6002(%a5)                  | game_flags_2: the window system on
        bne.s   at_06BC0A
        .word   0x6000, 0x6b146-0x6bc08         | bra.w close_window
at_06BC0A:
        btst    #0,130(%a4)                     | focus
        bne.s   at_06BC14
        rts
at_06BC14:
        tst.b   0xd48(%a5)                      | window_input_hold
        beq.s   at_06BC1C
        rts
at_06BC1C:
        btst    #3,0x10fdad.l                   | select 2 newly pressed
        beq.s   at_06BC2A
        .word   0x6000, 0x6b146-0x6bc28
at_06BC2A:
        btst    #6,0x7d9c(%a5)                  | C held, tested in memory
at_06BC30:
        .word   0x6600, 0x6bcd0-0x6bc32         | bne.w the move step
        move.b  0x10fd9e.l,%d0                  | p2_input_repeat
        lea     0x6bc46.l,%a0
        moveq   #7,%d7
        .word   0x6000, 0x6bf5c-0x6bc44         | bra.w dispatch_input_bits

        .section .at_06BC66,"ax"
at_06BC66:
        move.b  32(%a4),33(%a4)                 | drawn_column := column
at_06BC6C:
        move.b  36(%a4),37(%a4)                 | drawn_row := row
        btst    #6,0x6002(%a5)                  | game_flags_2: the window system on
        bne.s   at_06BC7E
        .word   0x6000, 0x6b146-0x6bc7c         | bra.w close_window
at_06BC7E:
        btst    #0,130(%a4)                     | focus
        bne.s   at_06BC88
        rts
at_06BC88:
        tst.b   0xd48(%a5)                      | window_input_hold
        beq.s   at_06BC90
        rts
at_06BC90:
        btst    #3,0x10fdad.l                   | select 2 newly pressed
        beq.s   at_06BC9E
        .word   0x6000, 0x6b146-0x6bc9c
at_06BC9E:
        btst    #6,0x7d9c(%a5)
        .word   0x6600, 0x6bcd0-0x6bca6         | bne.w the move step
        move.b  0x7d9e(%a5),%d0
        btst    #0,%d0                          | up
        beq.s   at_06BCBE
        subq.b  #1,131(%a4)                     | cursor
        bpl.s   at_06BCBC
        clr.b   131(%a4)
at_06BCBC:
        rts
at_06BCBE:
        btst    #1,%d0                          | down: as cursor_down
        .word   0x6600, 0x6bd50-0x6bcc4         | bne.w cursor_down
        btst    #7,%d0                          | D
        .word   0x6600, 0x6bee8-0x6bccc
        rts
at_06BCD0:                                      | the move step
        move.b  0x7d9e(%a5),%d0
        andi.w  #0xf,%d0                        | the four direction bits
        add.w   %d0,%d0
        move.b  0x6bd24-0x6bcdc(%pc,%d0.w),%d1  | window_move_steps: column step
        move.b  0x6bd25-0x6bce0(%pc,%d0.w),%d2  | row step
        add.b   %d1,32(%a4)
        add.b   %d2,36(%a4)
at_06BCEA:
        tst.b   32(%a4)
        bpl.s   at_06BCF4
        clr.b   32(%a4)
at_06BCF4:
        tst.b   36(%a4)
        bpl.s   at_06BCFE
        clr.b   36(%a4)
at_06BCFE:
        move.b  32(%a4),%d0
        add.b   92(%a4),%d0                     | column + width
at_06BD06:                                      | window_move_limits
        cmpi.b  #40,%d0
        bls.s   at_06BD10
        subq.b  #1,32(%a4)
at_06BD10:
        move.b  36(%a4),%d0
        add.b   93(%a4),%d0                     | row + height
        cmpi.b  #32,%d0
        bls.s   at_06BD22
        subq.b  #1,36(%a4)
at_06BD22:
        rts

| dispatch_input_bits: D0.b = the control bits, A0 = the table, D7.w = 7.
        .section .at_06BF5C,"ax"
at_06BF5C:
        ror.b   #1,%d0
        bcs.s   at_06BF6A
        lea     4(%a0),%a0
        dbf     %d7,at_06BF5C
        rts
at_06BF6A:
        movea.l (%a0),%a0
        jmp     (%a0)

|@ inside 06BB0A 06BB06
|@ decode 06BB0A "ORI.B #$6C,-(A1)"
|@ decode 06BB0E "ORI.B #$25,-(A4)"
|@ inside 06BC00 06BBFE
|@ decode 06BC00 "ORI.B #$02,D6"
|@ inside 06BC0C 06BC0A
|@ decode 06BC0C "ORI.B #$82,D0"
|@ inside 06BC2C 06BC2A
|@ decode 06BC2C "ORI.B #$9C,D6"
|@ decode 06BC30 "BNE.W $06BCD0"
|@ decode 06BC42 "BRA.W $06BF5C"
|@ decode 06BA2E "BRA.W $06B146"
|@ decode 06BA4E "BRA.W $06B146"
|@ decode 06BA6C "BRA.W $06BEE8"
|@ decode 06BCCA "BNE.W $06BEE8"
|@ chosen 06BA2C 2 : the branch over BRA close_window
|@ chosen 06BA38 2 : the branch over an RTS
|@ chosen 06BA3C 4 : the hold test, TST.B off A5
|@ chosen 06BA84 2 : the branch over BRA close_window
|@ chosen 06BA90 2 : the branch over an RTS
|@ chosen 06BA94 4 : the hold test, TST.B off A5
|@ chosen 06BB18 2 : the branch over BRA close_window
|@ chosen 06BB24 2 : the branch over an RTS
|@ chosen 06BB28 4 : the hold test, TST.B off A5
|@ chosen 06BB8E 2 : the branch over BRA close_window
|@ chosen 06BB9A 2 : the branch over an RTS
|@ chosen 06BB9E 4 : the hold test, TST.B off A5
|@ chosen 06BC04 2 : the branch over BRA close_window
|@ chosen 06BC10 2 : the branch over an RTS
|@ chosen 06BC14 4 : the hold test, TST.B off A5
|@ chosen 06BC78 2 : the branch over BRA close_window
|@ chosen 06BC84 2 : the branch over an RTS
|@ chosen 06BC88 4 : the hold test, TST.B off A5
|@ chosen 06BA40 2 : the branch over an RTS
|@ chosen 06BA44 10 : the select-2 test by an absolute address and its branch over BRA close_window
|@ chosen 06BB2C 2 : the branch over an RTS
|@ chosen 06BB30 10 : the select-2 test by an absolute address and its branch over BRA close_window
|@ chosen 06BBA2 2 : the branch over an RTS
|@ chosen 06BBA6 10 : the select-2 test by an absolute address and its branch over BRA close_window
|@ chosen 06BC18 2 : the branch over an RTS
|@ chosen 06BC1C 10 : the select-2 test by an absolute address and its branch over BRA close_window
|@ chosen 06BC8C 2 : the branch over an RTS
|@ chosen 06BC90 10 : the select-2 test by an absolute address and its branch over BRA close_window
|@ chosen 06BA52 26 : the C test by a load into D0 and BNE.W to the move step; the D test by an absolute load and its branch over BRA
|@ chosen 06BA98 4 : BEQ.W to the C test
|@ chosen 06BA9C 10 : the select-2 test by an absolute address and its branch over an RTS
|@ chosen 06BAC8 26 : the C test and the table step's forms: absolute loads, LEA by an absolute address, MOVEQ
|@ chosen 06BB3E 26 : the C test and the table step's forms
|@ chosen 06BBB4 26 : the C test and the table step's forms
|@ chosen 06BC30 18 : BNE.W to the move step and the table step's forms
|@ chosen 06BCA4 20 : BNE.W to the move step, the controls' load and the up step's forms
|@ chosen 06BCBE 12 : the down test with its branch into cursor_down, the D test
|@ chosen 06BCCA 4 : BNE.W into send_window_to_back
|@ chosen 06BCD0 46 : the move step's forms: the step pair off PC, the clamps by TST and CLR
|@ chosen 06BF5C 14 : the dispatch loop's forms: the rotate, the branch, LEA for the step and the jump
|@ decode 06BCC2 "BNE.W $06BD50"

|@ chosen 06BA28 1 ignored : the unused high byte of the bit number word
|@ chosen 06BA34 1 ignored : the unused high byte of the bit number word
|@ chosen 06BA80 1 ignored : the unused high byte of the bit number word
|@ chosen 06BA8C 1 ignored : the unused high byte of the bit number word
|@ chosen 06BB20 1 ignored : the unused high byte of the bit number word
|@ chosen 06BB8A 1 ignored : the unused high byte of the bit number word
|@ chosen 06BB96 1 ignored : the unused high byte of the bit number word
|@ chosen 06BC74 1 ignored : the unused high byte of the bit number word
|@ chosen 06BC80 1 ignored : the unused high byte of the bit number word
|@ chosen 06BCA0 1 ignored : the unused high byte of the bit number word
|@ chosen 06BD08 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06BD1A 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 06BD06 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
|@ chosen 06BD18 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
