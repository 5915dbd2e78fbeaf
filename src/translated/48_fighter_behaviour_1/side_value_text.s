| Side value text on the text layer: a two-digit value with a nine-cell label at the left or the
| right side's position, its blanking once the side's timer ($108A98 + side) has run out while
| its shown flag ($108A9A + side) is set, and a text of the right side.

        .section .at_031914,"ax"
at_031914:                                      | show_side_value
        tst.b   %d0
        bne.w   at_03194A
        move.w  #1,%d1                          | two digits
        move.w  #0x7068,%d3
        move.w  #0x5f00,%d0
at_031926:
        jsr     0x187c.l                        | queue_hex_number
at_03192C:
        move.w  #0x6f00,%d0
        move.w  #8,%d1                          | nine cells
        move.w  #0,%d2
        move.w  #0x70c8,%d3
        lea     0x319d2-0x3193e(%pc),%a0        | the label
at_031940:
        nop
        jsr     0x1686.l                        | queue_text
at_031948:
        rts
at_03194A:
        move.w  #1,%d1
        move.w  #0x7328,%d3
        move.w  #0x5f00,%d0
        jsr     0x187c.l
at_03195C:
        move.w  #0x6f00,%d0
        move.w  #8,%d1
        move.w  #0,%d2
        move.w  #0x7388,%d3
        lea     0x319d2-0x3196e(%pc),%a0
        nop
        jsr     0x1686.l
at_031978:
        rts
|@ chosen 031940 2 : NOP as the instruction without effect
|@ chosen 031970 2 : NOP as the instruction without effect

        .section .at_03197C,"ax"
at_03197C:                                      | expire_side_value
        lea     0xa98(%a5),%a0                  | side_value_timer
        move.b  0x88(%a4),%d0                   | player_index
        lea     0xa9a(%a5),%a1                  | side_value_shown
        tst.b   0(%a0,%d0.w)
        beq.w   at_031996
        subq.b  #1,0(%a0,%d0.w)
at_031994:
        rts
at_031996:
        tst.b   0(%a1,%d0.w)
        bne.s   at_0319A0
        rts
        .section .at_0319A0,"ax"
at_0319A0:
        clr.b   0(%a1,%d0.w)
        cmpi.b  #0,%d0
        bne.s   at_0319BE
        move.w  #14,%d1                         | fifteen cells
        move.w  #0,%d2
        move.w  #0x7068,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_0319BC:
        rts
at_0319BE:
        move.w  #14,%d1
        move.w  #0,%d2
        move.w  #0x72c8,%d3
        jsr     0x1a00.l
at_0319D0:
        rts
|@ chosen 03197C 34 : LEA d16(A5), indexed TST.B and SUBQ.B, BEQ.W, BNE.S over an RTS and the word after it
|@ chosen 0319A0 48 : indexed CLR.B, CMPI.B #0,D0 with BNE.S, MOVE.W # for D1, D2 and D3: the forms that fit $0319BC, $0319D0 and the label at $0319D2

        .section .at_031C00,"ax"
at_031C00:                                      | bytes before a text call, taken as code from $031C00
        .word   0x002a, 0x0071
at_031C04:
        jsr     0x1686.l                        | queue_text
        rts
|@ decode 031C00 "ORI.B #$71,$4EB9(A2)"
|@ decode 031C06 "ORI.B #$86,D0"
|@ inside 031C08 031C04
|@ decode 031C08 "MOVE.B D6,(A3)"

        .section .at_031C14,"ax"
at_031C14:                                      | print_right_side_text
        move.w  #0,%d2
        move.w  #0x72c8,%d3
at_031C1C:
        lea     0x31c2a-0x31c1e(%pc),%a0
        nop
at_031C22:
        jsr     0x1686.l                        | queue_text
at_031C28:
        rts
|@ words 031C14 343C 0000 363C 72C8
|@ inside 031C16 031C14
|@ decode 031C16 "ORI.B #$3C,D0"
|@ decode 031C1A "MOVEQ #-56,D1"
|@ inside 031C26 031C22
|@ decode 031C26 "MOVE.B D6,(A3)"
|@ chosen 031C20 2 : NOP as the instruction without effect
