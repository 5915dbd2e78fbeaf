| The fighter field panel: bytes +161 and +144 and words +146 and +164 of the current object and
| of player_object_2 as hexadecimal numbers, with three labels, through the transfer queue. The
| routine pushed A4 before its first entry and pops it at the end.

        .macro  panel_number size, field, digits, position
        moveq   #0,%d7
        move.\size \field(%a4),%d7
        move.w  #\digits-1,%d1
        move.w  #\position,%d3
        move.w  #0x5f00,%d0
        jsr     0x187c.l                        | queue_hex_number
        .endm
        .macro  panel_label text, position, here
        move.w  #0x6f00,%d0
        move.w  #6,%d1                          | seven cells
        move.w  #0,%d2
        move.w  #\position,%d3
        lea     \text-(\here+18)(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
        .endm

        .section .at_031A04,"ax"
at_031A04:                                      | show_fighter_field_panel
        panel_number b, 0xa1, 2, 0x714a         | action_request
at_031A1C:
        panel_label 0x31b27, 0x706b, 0x31a1c
at_031A38:
        panel_number b, 0x90, 2, 0x714b
at_031A50:
        panel_label 0x31b2e, 0x706c, 0x31a50
at_031A6C:
        panel_number w, 0x92, 4, 0x714c
at_031A84:
        panel_label 0x31b3c, 0x706d, 0x31a84
at_031AA0:
        panel_number w, 0xa4, 4, 0x714d
at_031AB8:
        lea     -0x7b00(%a5),%a4                | player_object_2
        panel_number b, 0xa1, 2, 0x742a
at_031AD4:
        panel_number b, 0x90, 2, 0x742b
at_031AEC:
        panel_number w, 0x92, 4, 0x742c
at_031B04:
        moveq   #0,%d7
        move.w  0xa4(%a4),%d7
        move.w  #3,%d1
        move.w  #0x742d,%d3
at_031B12:
        move.w  #0x5f00,%d0
        jsr     0x187c.l
at_031B1C:
        movea.l (%a7)+,%a4
        rts
|@ words 031A06 1E2C 00A1 323C 0001
|@ inside 031A08 031A06
|@ decode 031A08 "ORI.L #$323C0001,-(A1)"
|@ decode 031A3A "MOVE.B $90(A4),D7"
|@ decode 031A6E "MOVE.W $92(A4),D7"
|@ decode 031AB8 "LEA -$7B00(A5),A4"
|@ chosen 031A30 2 : NOP as the instruction without effect
|@ chosen 031A64 2 : NOP as the instruction without effect
|@ chosen 031A98 2 : NOP as the instruction without effect
