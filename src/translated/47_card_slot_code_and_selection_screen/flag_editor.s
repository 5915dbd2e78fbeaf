| run_hidden_flag_editor: the main loop's hook while bit 7 of $10E001 is set (A5 = $108000).
| While the game is paused, five presses of player 1 that match flag_editor_unlock_codes
| ($02FCF4) open a bit editor over game_flags ($10E000-$10E003): the directions move a cursor
| over the 4 x 8 bits, button A inverts the bit under it (never bit 7 of $10E001), and the box
| is queued again every frame. When the pause ends with the editor open, the box is blanked.
| flag_editor_state $108A1E (0-4 steps matched, $AC open), row $108A20, bit $108A22.

        .section .at_02FCAA,"ax"
at_02FCAA:                                      | run_hidden_flag_editor
        tst.b   -0x3e2e(%a5)                    | game_paused
at_02FCAE:
        beq.w   at_02FED2
at_02FCB2:
        cmpi.b  #0xac,0xa1e(%a5)                | open?
at_02FCB8:
        beq.w   at_02FCFA
at_02FCBC:
        andi.b  #7,0xa1e(%a5)                   | the unlock code: step n of five
        moveq   #0,%d0
        move.b  0xa1e(%a5),%d0
        move.b  0x2fcf4-0x2fcca(%pc,%d0.w),%d1  | flag_editor_unlock_codes
at_02FCCC:
        move.b  0x7d97(%a5),%d0                 | p1_input_pressed, the whole byte
at_02FCD0:
        cmp.b   %d0,%d1
at_02FCD2:
        bne.w   at_02FCF2
at_02FCD6:
        addq.b  #1,0xa1e(%a5)
at_02FCDA:
        cmpi.b  #5,0xa1e(%a5)
at_02FCE0:
        bne.w   at_02FCF2
at_02FCE4:
        move.b  #0xac,0xa1e(%a5)                | open, cursor at row 0, bit 0
        clr.w   0xa20(%a5)
        clr.w   0xa22(%a5)
at_02FCF2:
        rts

        .section .at_02FCFA,"ax"
at_02FCFA:                                      | the open editor
        move.b  0x7d98(%a5),%d0                 | p1_input_repeat
        andi.w  #0xf,%d0
at_02FD02:
        beq.w   at_02FD36
at_02FD06:
        btst    #0,%d0                          | up
        beq.w   at_02FD12
        subq.w  #1,0xa20(%a5)
at_02FD12:
        btst    #1,%d0                          | down
        beq.w   at_02FD1E
        addq.w  #1,0xa20(%a5)
at_02FD1E:
        btst    #2,%d0                          | left
        beq.w   at_02FD2A
        subq.w  #1,0xa22(%a5)
at_02FD2A:
        btst    #3,%d0                          | right
        beq.w   at_02FD36
        addq.w  #1,0xa22(%a5)
at_02FD36:
        andi.w  #3,0xa20(%a5)
        andi.w  #7,0xa22(%a5)
        move.b  0x7d97(%a5),%d0
        andi.w  #0x10,%d0                       | button A
at_02FD4A:
        beq.w   at_02FD76
        cmpi.w  #1,0xa20(%a5)
at_02FD54:
        bne.w   at_02FD62
        cmpi.w  #7,0xa22(%a5)                   | bit 7 of $10E001 stays
at_02FD5E:
        beq.w   at_02FD76
at_02FD62:
        moveq   #0,%d0                          | the toggle
        move.w  0xa22(%a5),%d1
        bset    %d1,%d0
        move.w  0xa20(%a5),%d1
        lea     0x6000(%a5),%a0                 | game_flags
        eor.b   %d0,(0,%a0,%d1.w)
at_02FD76:
        move.w  #0xcf00,%d0                     | the title
        move.w  #0xd,%d1
        move.w  #0,%d2
        move.w  #0x71ab,%d3
        lea     0x2fef8-0x2fd88(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
at_02FD92:
        move.w  #0xcf00,%d0                     | the bit labels
        move.w  #7,%d1
        move.w  #0,%d2
        move.w  #0x724d,%d3
at_02FDA2:
        lea     0x2ff06-0x2fda4(%pc),%a0
        nop
        jsr     0x1686.l
at_02FDAE:
        move.w  #0xcf00,%d0                     | the row labels
        move.w  #3,%d1
        move.w  #6,%d2
        move.w  #0x71ae,%d3
        lea     0x2ff0e-0x2fdc0(%pc),%a0
        nop
        jsr     0x1686.l
at_02FDCA:
        move.b  0x6000(%a5),%d0                 | the four value rows
        bsr.w   at_02FEBE
at_02FDD2:
        move.w  #7,%d1
        move.w  #0x724e,%d3
        move.w  #0x6f00,%d0
        jsr     0x187c.l                        | queue_hex_number
at_02FDE4:
        move.b  0x6001(%a5),%d0
        bsr.w   at_02FEBE
at_02FDEC:
        move.w  #7,%d1
        move.w  #0x7250,%d3
        move.w  #0x6f00,%d0
        jsr     0x187c.l
at_02FDFE:
        move.b  0x6002(%a5),%d0
at_02FE02:
        bsr.w   at_02FEBE
at_02FE06:
        move.w  #7,%d1
        move.w  #0x7252,%d3
at_02FE0E:
        move.w  #0x6f00,%d0
        jsr     0x187c.l
at_02FE18:
        move.b  0x6003(%a5),%d0
        bsr.w   at_02FEBE
at_02FE20:
        move.w  #7,%d1
        move.w  #0x7254,%d3
        move.w  #0x6f00,%d0
        jsr     0x187c.l
at_02FE32:
        move.w  0xa20(%a5),%d0                  | the row highlight
        add.w   %d0,%d0
        move.w  %d0,%d3
        addi.w  #0x71ae,%d3
        lsl.w   #2,%d0
        lea     0x2ff0e-0x2fe42(%pc),%a0
        adda.w  %d0,%a0
        move.w  #0x5f00,%d0
        move.w  #3,%d1
        move.w  #0,%d2
        jsr     0x1686.l
at_02FE58:
        lea     0x2ff06-0x2fe5a(%pc),%a0        | the bit-label highlight
        move.w  0xa22(%a5),%d0
        adda.w  %d0,%a0
        lsl.w   #5,%d0
        move.w  #0x724d,%d3
        add.w   %d0,%d3
        move.w  #0x5f00,%d0
        move.w  #0,%d1
        move.w  #0,%d2
        jsr     0x1686.l
at_02FE7C:
        move.w  0xa20(%a5),%d0                  | the highlighted digit
        lea     0x6000(%a5),%a0
        move.b  (0,%a0,%d0.w),%d1
        moveq   #0,%d2
        move.w  0xa22(%a5),%d0
        moveq   #0,%d7
        bset    %d0,%d2
        and.b   %d1,%d2
at_02FE94:
        beq.w   at_02FE9A
        moveq   #1,%d7
at_02FE9A:
        move.w  #0x724e,%d3
at_02FE9E:
        move.w  0xa20(%a5),%d0
        add.w   %d0,%d0
        add.w   %d0,%d3
        move.w  0xa22(%a5),%d0
        lsl.w   #5,%d0
        add.w   %d0,%d3
        move.w  #0,%d1
        move.w  #0x5f00,%d0
        jsr     0x187c.l
at_02FEBC:
        rts

| byte_to_binary_digits: D0.b as eight nibbles 0/1 in D7, bit 0 in bits 28-31.
at_02FEBE:
        moveq   #0,%d7
        moveq   #7,%d1
at_02FEC2:
        lsl.l   #4,%d7
        lsr.b   #1,%d0
at_02FEC6:
        bcc.w   at_02FECC
        addq.w  #1,%d7
at_02FECC:
        dbf     %d1,at_02FEC2
        rts

at_02FED2:                                      | not paused
        cmpi.b  #0xac,0xa1e(%a5)
at_02FED8:
        bne.w   at_02FEF6
        clr.b   0xa1e(%a5)                      | the pause ended with the editor open
        clr.b   -0x3e6e(%a5)                    | tool_task_active
        move.w  #0xd,%d1
        move.w  #9,%d2
        move.w  #0x71ab,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_02FEF6:
        rts

|@ words 02FCAA 4A2D C1D2 6700 0222 0C2D 00AC 0A1E 6700 0040 022D 0007 0A1E 7000 102D 0A1E 123B
|@ words 02FCCA 002A 102D 7D97 B200 6600 001E 522D 0A1E 0C2D 0005 0A1E 6600 0010 1B7C 00AC 0A1E
|@ words 02FCEA 426D 0A20 426D 0A22 4E75
|@ words 02FCFA 102D 7D98 0240 000F 6700 0032 0800 0000 6700 0006 536D 0A20 0800 0001 6700 0006
|@ words 02FD1A 526D 0A20 0800 0002 6700 0006 536D 0A22 0800 0003 6700 0006 526D 0A22 026D 0003
|@ words 02FD3A 0A20 026D 0007 0A22 102D 7D97 0240 0010 6700 002A 0C6D 0001 0A20 6600 000C 0C6D
|@ words 02FD5A 0007 0A22 6700 0016 7000 322D 0A22 03C0 322D 0A20 41ED 6000 B130 1000 303C CF00
|@ words 02FD7A 323C 000D 343C 0000 363C 71AB 41FA 0170 4E71 4EB9 0000 1686 303C CF00 323C 0007
|@ words 02FD9A 343C 0000 363C 724D 41FA 0162 4E71 4EB9 0000 1686 303C CF00 323C 0003 343C 0006
|@ words 02FDBA 363C 71AE 41FA 014E 4E71 4EB9 0000 1686 102D 6000 6100 00EE 323C 0007 363C 724E
|@ words 02FDDA 303C 6F00 4EB9 0000 187C 102D 6001 6100 00D4 323C 0007 363C 7250 303C 6F00 4EB9
|@ words 02FDFA 0000 187C 102D 6002 6100 00BA 323C 0007 363C 7252 303C 6F00 4EB9 0000 187C 102D
|@ words 02FE1A 6003 6100 00A0 323C 0007 363C 7254 303C 6F00 4EB9 0000 187C 302D 0A20 D040 3600
|@ words 02FE3A 0643 71AE E548 41FA 00CC D0C0 303C 5F00 323C 0003 343C 0000 4EB9 0000 1686 41FA
|@ words 02FE5A 00AC 302D 0A22 D0C0 EB48 363C 724D D640 303C 5F00 323C 0000 343C 0000 4EB9 0000
|@ words 02FE7A 1686 302D 0A20 41ED 6000 1230 0000 7400 302D 0A22 7E00 01C2 C401 6700 0004 7E01
|@ words 02FE9A 363C 724E 302D 0A20 D040 D640 302D 0A22 EB48 D640 323C 0000 303C 5F00 4EB9 0000
|@ words 02FEBA 187C 4E75 7E00 7207 E98F E208 6400 0004 5247 51C9 FFF4 4E75 0C2D 00AC 0A1E 6600
|@ words 02FEDA 001C 422D 0A1E 422D C192 323C 000D 343C 0009 363C 71AB 4EB9 0000 1A00 4E75
|@ cycles 02FCAA 12
|@ path 02FCAA t to 02FED8 = 38 3
|@ path 02FED2 t to exit = 42 3
|@ path 02FED8 n to exit = 88 7
|@ path 02FEF6 to exit = 16 1
|@ path 02FCAE n to 02FCB8 = 28 2
|@ path 02FCB8 n to 02FCC2 = 32 2
|@ path 02FCC2 to 02FCCC = 30 3
|@ cycles 02FCCC 12
|@ path 02FCD0 t to exit = 30 3
|@ path 02FCD0 n to 02FCDA = 32 3
|@ cycles 02FCDA 16
|@ path 02FCE0 t to exit = 26 2
|@ path 02FCE0 n to 02FCEA = 28 2
|@ cycles 02FCEA 16
|@ cycles 02FCEE 16
|@ path 02FCF2 to exit = 16 1
|@ path 02FCB8 t to 02FCFE = 22 2
|@ cycles 02FCFA 12
|@ path 02FCFE t to 02FD36 = 18 2
|@ path 02FCFE n to 02FD06 = 20 2
|@ path 02FD06 t to 02FD12 = 20 2
|@ path 02FD06 n to 02FD12 = 38 3
|@ path 02FD12 n to 02FD1E = 38 3
|@ path 02FD1E n to 02FD2A = 38 3
|@ path 02FD2A t to 02FD36 = 20 2
|@ cycles 02FD36 20
|@ cycles 02FD3C 20
|@ cycles 02FD42 12
|@ path 02FD46 t to 02FD76 = 18 2
|@ path 02FD46 n to 02FD4E = 20 2
|@ cycles 02FD4E 16
|@ path 02FD54 t to 02FD62 = 10 1
|@ path 02FD54 n to 02FD58 = 12 1
|@ cycles 02FD58 16
|@ path 02FD5E t to 02FD76 = 10 1
|@ path 02FD5E n to 02FD62 = 12 1
|@ path 02FD62 to 02FD76 = 62 6
|@ path 02FD76 to exit = 64 7
|@ path 02FD92 to exit = 64 7
|@ path 02FDAE to exit = 64 7
|@ path 02FDCA to exit = 30 2
|@ path 02FDD2 to exit = 44 4
|@ path 02FDE4 to exit = 30 2
|@ path 02FDEC to exit = 44 4
|@ path 02FDFE to exit = 30 2
|@ path 02FE06 to exit = 44 4
|@ path 02FE0E to exit = 28 2
|@ path 02FE18 to exit = 30 2
|@ path 02FE20 to exit = 44 4
|@ path 02FE32 to exit = 98 11
|@ path 02FE58 to exit = 100 10
|@ cycles 02FE7C 12
|@ path 02FE80 to 02FE88 = 22 2
|@ path 02FE88 to 02FE8E = 16 2
|@ path 02FE8E t to 02FE9A = 26 4
|@ path 02FE8E n to 02FE9A = 32 5
|@ path 02FE9A to exit = 96 10
|@ path 02FE9E to exit = 88 9
|@ path 02FEBC to exit = 16 1
|@ path 02FEBE to 02FEC2 = 8 2
|@ path 02FEC2 n to 02FECC = 40 4
|@ path 02FEC2 t to 02FECC = 34 3
|@ path 02FECC t to 02FEC2 = 10 1
|@ path 02FECC x to exit = 30 2
|@ inside 02FDA4 02FDA2
|@ decode 02FDA4 "BCHG D0,-(A2)"
|@ cycles 02FDA4 14
|@ path 02FDA4 to exit = 38 3
|@ decode 02FDFE "MOVE.B $6002(A5),D0"
|@ inside 02FE00 02FDFE
|@ decode 02FE00 "BRA.S $02FE04"
|@ cycles 02FE00 10
|@ chosen 02FCD4 2 : the mismatch's return shares the RTS of the code's last step
|@ chosen 02FCE2 2 : the unmatched step's return shares the same RTS
|@ chosen 02FE36 16 : the row's two products formed by a doubling, a copy, an addition and a shift, in this order
|@ chosen 02FE58 16 : the bit label's address and the column's product in this order and form
|@ chosen 02FE8E 4 : the clear of D7 ahead of the bit set (it may also stand between the set and the AND, whose flags the branch must see)
|@ chosen 02FEA2 12 : the digit's place formed by a doubling, a shift and two additions
|@ chosen 02FD8A 2 : the instruction that changes nothing before each call, a NOP
|@ chosen 02FDA6 2 : as above
|@ chosen 02FDC2 2 : as above
|@ chosen 02FEC2 2 : the logical form of the long shift
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02FCB4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02FCBE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02FCDC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02FCE6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02FD08 1 ignored : the unused high byte of the bit number word
|@ chosen 02FD14 1 ignored : the unused high byte of the bit number word
|@ chosen 02FD20 1 ignored : the unused high byte of the bit number word
|@ chosen 02FD2C 1 ignored : the unused high byte of the bit number word
|@ chosen 02FED4 1 ignored : the unused high byte of the byte immediate word
