| The picked settings' other routines: select_record_by_setting_b (one of eight 8-byte records
| by picked_setting_b, one further while the fighter trails late in the round),
| pick_weighted_option (1 or 2 into +52 of the control block by the type's weights at $05C4B8),
| reset_picked_settings and adjust_picked_settings (player 2's buttons step the two settings in
| test mode, and both are shown on the text layer every frame).

        .section .at_05B5C0,"ax"
at_05B5C0:                                      | select_record_by_setting_b
        andi.w  #7,0x10e0ac.l                   | picked_setting_b
        move.w  0x10e0ac.l,%d0
        cmpi.w  #7,%d0
        beq.s   r_offset
        move.b  137(%a4),%d1                    | gauge
        cmp.b   137(%a3),%d1
        bge.s   r_offset
        cmpi.b  #0x20,-0x2980(%a5)              | seconds_clock
        bcc.s   r_offset
        addq.w  #1,%d0
r_offset:
        lsl.w   #3,%d0
        adda.w  %d0,%a0
        rts
|@ chosen 05B5C0 44 : known by its steps only, in the forms of choose_idle_countdown; the only fit of the room up to write_control_block_pad

        .section .at_05B680,"ax"
at_05B680:                                      | pick_weighted_option
        jsr     0x72e76.l                       | random_nibble
at_05B686:
        move.w  16(%a4),%d2                     | type
        add.w   %d2,%d2
        add.w   %d2,%d2
        lea     0x5c4b8.l,%a0                   | option_weight_table
        adda.w  %d2,%a0
        moveq   #2,%d7
        moveq   #0,%d2
at_05B69A:
        sub.b   (%a0)+,%d0
        bmi.s   o_negative
        addq.w  #1,%d2
        dbf     %d7,at_05B69A
        moveq   #2,%d2                          | three passes without a sign: 2 (not 0)
o_negative:
        tst.b   %d2
        bne.s   o_store
        moveq   #2,%d2                          | the first subtraction already negative
o_store:
        move.b  %d2,52(%a6)                     | weighted option
        rts

at_05B6B2:                                      | reset_picked_settings
        move.w  #3,0x60aa(%a5)
        move.w  #3,0x60ac(%a5)
        rts

at_05B6C0:                                      | adjust_picked_settings
        tst.b   0x1041d2.l
        beq.w   j_return
        btst    #4,0x6000(%a5)                  | game_flags
        beq.w   j_return
        nop                                     | the AND.W below forms all of D0.w
        move.b  0x7d9d(%a5),%d0                 | p2_input_pressed
        andi.w  #0x00f0,%d0
        beq.w   j_show
        btst    #4,%d0                          | A
        beq.s   j_b
        cmpi.w  #7,0x60aa(%a5)
        bge.s   j_b
        addq.w  #1,0x60aa(%a5)
j_b:
        btst    #5,%d0                          | B
        beq.s   j_c
        cmpi.w  #0,0x60aa(%a5)
        beq.s   j_c
        subq.w  #1,0x60aa(%a5)
j_c:
        btst    #6,%d0                          | C
        beq.s   j_d
        cmpi.w  #7,0x60ac(%a5)
        bge.s   j_d
        addq.w  #1,0x60ac(%a5)
j_d:
        btst    #7,%d0                          | D
        beq.s   j_show
        cmpi.w  #0,0x60ac(%a5)
        beq.s   j_show
        subq.w  #1,0x60ac(%a5)
j_show:
        move.w  #0x7f00,%d0
        move.w  #6,%d1                          | 7 columns
        move.w  #1,%d2                          | 2 rows
        move.w  #0x7210,%d3
        lea     0x5b778.l,%a0                   | the label
        jsr     0x1686.l                        | queue_text
at_05B746:
        move.w  0x60aa(%a5),%d7
        addq.w  #1,%d7
        move.w  #0,%d1                          | one digit
        move.w  #0x72f0,%d3
        move.w  #0x8f00,%d0
        jsr     0x187c.l                        | queue_hex_number
at_05B75E:
        move.w  0x60ac(%a5),%d7
        addq.w  #1,%d7
        move.w  #0,%d1
        move.w  #0x72f1,%d3
        move.w  #0x8f00,%d0
        jsr     0x187c.l
at_05B776:
j_return:
        rts
|@ inside 05B720 05B71E
|@ decode 05B71E "CMPI.W #$0,$60AC(A5)"
|@ decode 05B720 "ORI.B #$AC,D0"
|@ decode 05B724 "BEQ.S $05B72A"
|@ decode 05B726 "SUBQ.W #1,$60AC(A5)"
|@ chosen 05B686 16 : the row: MOVE.W, two ADD.W, LEA absolute long and ADDA.W
|@ chosen 05B6B2 12 : MOVE.W # through A5 for the defaults
|@ chosen 05B6C0 96 : the gates and the button steps: TST.B absolute long and BTST through A5 with word branches (the room up to the button of D), MOVE.B and ANDI.W for the buttons with a NOP filling the two bytes that MOVEQ #0 would (it would change D0's upper word, which the buttons' word leaves alone), CMPI.W and short signed branches, ADDQ.W on memory (the forms that the entry inside the step for D fixes)
|@ chosen 05B72A 76 : the queue calls: MOVE.W # for every register (the forms the readout's return points fix), LEA and JSR absolute long, the settings through A5 with ADDQ.W
