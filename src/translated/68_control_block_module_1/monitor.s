| The control-block monitor: while bit 4 of game_flags is set, the control block's fields, the
| fighter's pad record and a few fighter bytes are shown at 32 item positions of the text layer,
| each side at its own ($05BC8A: 32 items x 2 words), in monitor_text_attr ($108BE4: $6F00, or
| $CF00 with a "COMP" card); the character-set viewer draws while game_flags is $FF. Each item:
| its number in D0, monitor_item_position for D3 (and D0 := the attribute), one queue call.
        .include "decision_calls.inc"

        .macro  item number, next
        moveq   #\number,%d0
        bsr_far 0x5bc72, \next                   | monitor_item_position
        .endm
        .macro  label4 text
        move.w  #3,%d1
        move.w  #0,%d2
        lea     \text\().l,%a0
        jsr     0x1686.l                        | queue_text
        .endm
        .macro  value2 source
        move.b  \source,%d7
        move.w  #1,%d1                          | two digits
        jsr     0x187c.l                        | queue_hex_number
        .endm

        .section .at_05B786,"ax"
at_05B786:                                      | draw_control_block_monitor
        btst    #4,0x10e000.l                   | game_flags
        beq.w   m_return
        move.w  #0x6f00,0xbe4(%a5)              | monitor_text_attr
        moveq   #0,%d0
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
        andi.w  #0x0030,%d0                     | card slot detect
        bne.w   m_steps
        cmpi.l  #0x434f4d50,0x800100.l          | "COMP"
        bne.w   m_steps
        move.w  #0xcf00,0xbe4(%a5)
m_steps:
        bsr_far 0x5b7ea, 0x5b7c0
at_05B7C0:
        bsr_far 0x5b81a, 0x5b7c4
at_05B7C4:
        bsr_far 0x5b84a, 0x5b7c8
at_05B7C8:
        bsr_far 0x5b87a, 0x5b7cc
at_05B7CC:
        bsr_far 0x5b8aa, 0x5b7d0
at_05B7D0:
        bsr_far 0x5b8da, 0x5b7d4
at_05B7D4:
        bsr_far 0x5b950, 0x5b7d8
at_05B7D8:
        bsr_far 0x5b9d0, 0x5b7dc
at_05B7DC:
        bsr_far 0x5baa8, 0x5b7e0
at_05B7E0:
        bsr_far 0x5bb34, 0x5b7e4
at_05B7E4:
        bsr_far 0x5bdce, 0x5b7e8
at_05B7E8:
m_return:
        rts
|@ inside 05B7BA 05B7B6
|@ decode 05B7BA "BSET D5,-(A4)"
|@ decode 05B7BC "BSR.W $05B7EA"
|@ chosen 05B786 48 : the gates are known by their steps only: BTST absolute long, the attribute stores through A5 (the form the entry inside the last store fixes), MOVEQ, MOVE.B and ANDI.W for the slot bits, CMPI.L absolute long, word branches (the fit of the room)


        .section .at_05B7EA,"ax"
at_05B7EA:                                      | show_monitor_items_0_1
        item    0, 0x5b7f0
at_05B7F0:
        label4  0x5bd0a
at_05B804:
        item    1, 0x5b80a
at_05B80A:
        value2  24(%a6)
at_05B818:
        rts
at_05B81A:                                      | show_monitor_items_2_3
        item    2, 0x5b820
at_05B820:
        label4  0x5bd0e
at_05B834:
        item    3, 0x5b83a
at_05B83A:
        value2  25(%a6)
at_05B848:
        rts
at_05B84A:                                      | show_monitor_items_4_5
        item    4, 0x5b850
at_05B850:
        label4  0x5bd12
at_05B864:
        item    5, 0x5b86a
at_05B86A:
        value2  26(%a6)
at_05B878:
        rts
at_05B87A:                                      | show_monitor_items_6_7
        item    6, 0x5b880
at_05B880:
        label4  0x5bd16
at_05B894:
        item    7, 0x5b89a
at_05B89A:
        value2  27(%a6)
at_05B8A8:
        rts
at_05B8AA:                                      | show_monitor_items_8_9
        item    8, 0x5b8b0
at_05B8B0:
        label4  0x5bd1a
at_05B8C4:
        item    9, 0x5b8ca
at_05B8CA:
        move.w  18(%a6),%d7                     | the state timer: its low byte shown
        move.w  #1,%d1
        jsr     0x187c.l
at_05B8D8:
        rts
|@ chosen 05B7F0 20 : the items are known by their steps only: MOVEQ for the item (the BSR is named), MOVE.W # for the widths (the forms the readout's return points fix), LEA and JSR absolute long
|@ chosen 05B80A 14 : the items are known by their steps only: MOVEQ for the item (the BSR is named), MOVE.W # for the widths (the forms the readout's return points fix), LEA and JSR absolute long
|@ chosen 05B820 20 : the items are known by their steps only: MOVEQ for the item (the BSR is named), MOVE.W # for the widths (the forms the readout's return points fix), LEA and JSR absolute long
|@ chosen 05B83A 14 : the items are known by their steps only: MOVEQ for the item (the BSR is named), MOVE.W # for the widths (the forms the readout's return points fix), LEA and JSR absolute long
|@ chosen 05B850 20 : the items are known by their steps only: MOVEQ for the item (the BSR is named), MOVE.W # for the widths (the forms the readout's return points fix), LEA and JSR absolute long
|@ chosen 05B86A 14 : the items are known by their steps only: MOVEQ for the item (the BSR is named), MOVE.W # for the widths (the forms the readout's return points fix), LEA and JSR absolute long
|@ chosen 05B880 20 : the items are known by their steps only: MOVEQ for the item (the BSR is named), MOVE.W # for the widths (the forms the readout's return points fix), LEA and JSR absolute long
|@ chosen 05B89A 14 : the items are known by their steps only: MOVEQ for the item (the BSR is named), MOVE.W # for the widths (the forms the readout's return points fix), LEA and JSR absolute long
|@ chosen 05B8B0 20 : the items are known by their steps only: MOVEQ for the item (the BSR is named), MOVE.W # for the widths (the forms the readout's return points fix), LEA and JSR absolute long
|@ chosen 05B8CA 14 : the items are known by their steps only: MOVEQ for the item (the BSR is named), MOVE.W # for the widths (the forms the readout's return points fix), LEA and JSR absolute long

at_05B8DA:                                      | show_monitor_state_names
        item    10, 0x5b8e0
at_05B8E0:
        moveq   #0,%d7
        move.w  16(%a6),%d7                     | state
        add.w   %d7,%d7
        add.w   %d7,%d7
        lea     0x5bd1e.l,%a0                   | state_name_table
        lea     0(%a0,%d7.w),%a0
        move.w  #3,%d1
        move.w  #0,%d2
        jsr     0x1686.l
at_05B902:
        item    11, 0x5b908
at_05B908:
        lea     0x5bd46.l,%a0                   | short_name_table
        move.w  #4,%d1                          | stride
        move.w  16(%a6),%d7
        cmpi.w  #6,%d7
        beq.s   n_long
        cmpi.w  #7,%d7
        bne.s   n_index
n_long:
        lea     0x5bd6b.l,%a0                   | long_name_table
        move.w  #5,%d1
n_index:
        move.b  53(%a6),%d2                     | sub-index, signed
        ext.w   %d2
        cmpi.w  #0,%d7
        bne.s   n_text
        move.w  #-1,%d2                         | state 0: the entry before the table
n_text:
        muls.w  %d1,%d2
        adda.w  %d2,%a0
        move.w  #3,%d1
        move.w  #0,%d2
        jsr     0x1686.l
at_05B94E:
        rts
|@ chosen 05B8E0 34 : known by their steps only: the state's offset by two ADD.W and an indexed LEA, the table and stride by signed compares with short branches, EXT.W and MULS.W for the signed entry, ADDA.W of the product's low word
|@ chosen 05B908 70 : known by their steps only: the state's offset by two ADD.W and an indexed LEA, the table and stride by signed compares with short branches, EXT.W and MULS.W for the signed entry, ADDA.W of the product's low word

at_05B950:                                      | show_monitor_index_names
        item    12, 0x5b956
at_05B956:
        moveq   #0,%d7
        move.b  20(%a6),%d7                     | distance class
        add.w   %d7,%d7
        add.w   %d7,%d7
        lea     0x5bd46.l,%a0
        adda.w  %d7,%a0
at_05B968:
        move.w  0x108be4.l,%d0                  | monitor_text_attr
        moveq   #3,%d1
        move.w  #0,%d2
        jsr     0x1686.l
at_05B97A:
        item    13, 0x5b980
at_05B980:
        moveq   #0,%d7
        move.b  21(%a6),%d7                     | second distance class
        add.w   %d7,%d7
        add.w   %d7,%d7
        lea     0x5bd46.l,%a0
        adda.w  %d7,%a0
        move.w  0x108be4.l,%d0
        moveq   #3,%d1
        move.w  #0,%d2
        jsr     0x1686.l
at_05B9A4:
        item    14, 0x5b9aa
at_05B9AA:
        move.b  22(%a6),%d7                     | position zone, signed
        ext.w   %d7
        muls.w  #5,%d7
        lea     0x5bd6b.l,%a0
        adda.w  %d7,%a0
        move.w  0x108be4.l,%d0
        moveq   #4,%d1
        move.w  #0,%d2
        jsr     0x1686.l
at_05B9CE:
        rts
|@ decode 05B968 "MOVE.W $108BE4.L,D0"
|@ decode 05B96E "MOVEQ #3,D1"
|@ decode 05B970 "MOVE.W #$0,D2"
|@ chosen 05B956 18 : the item's offset by MOVEQ, MOVE.B and two ADD.W, LEA absolute long and ADDA.W (the room up to the attribute load the entry at $05B968 gives)
|@ chosen 05B980 36 : items 13 and 14 in the form the entry at $05B968 gives, EXT.W and MULS.W #5 for the signed zone
|@ chosen 05B9AA 36 : items 13 and 14 in the form the entry at $05B968 gives, EXT.W and MULS.W #5 for the signed zone

at_05B9D0:                                      | show_monitor_pad_bytes
        item    15, 0x5b9d6
at_05B9D6:
        label4  0x5bd89
at_05B9EA:
        item    16, 0x5b9f0
at_05B9F0:
        moveq   #0,%d1
        move.b  19(%a4),%d1                     | slot
        lsl.w   #2,%d1
        lea     -0x3e56(%a5),%a0                | object_slot_table
        lea     0(%a0,%d1.w),%a0
        move.b  1(%a0),%d7                      | latched
        move.w  0x108be4.l,%d0
        move.w  #1,%d1
        jsr     0x187c.l
at_05BA14:
        item    17, 0x5ba1a
at_05BA1A:
        moveq   #0,%d1
        move.b  19(%a4),%d1
at_05BA20:
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     -0x3e56(%a5),%a0
        lea     0(%a0,%d1.w),%a0
at_05BA2C:
        move.b  (%a0),%d7                       | held
        move.w  0x108be4.l,%d0
        moveq   #1,%d1
        jsr     0x187c.l
at_05BA3C:
        rts
|@ inside 05BA0C 05BA0A
|@ decode 05BA0A "MOVE.W #$1,D1"
|@ decode 05BA0C "ORI.B #$B9,D1"
|@ decode 05BA0E "JSR $00187C.L"
|@ decode 05BA10 "ORI.B #$7C,D0"
|@ decode 05BA14 "MOVEQ #17,D0"
|@ inside 05BA26 05BA24
|@ decode 05BA24 "LEA -$3E56(A5),A0"
|@ decode 05BA26 "AND.L D0,$41F0(A2)"
|@ decode 05BA28 "LEA $0(A0,D1.W),A0"
|@ decode 05BA2A "MOVE.B D0,D0"
|@ chosen 05B9D6 20 : item 15 and the record address of item 16 in the forms of the other items and of the virtual pad (LSL.W #2 the fit of the room), the attribute reloaded absolute long
|@ chosen 05B9F0 26 : item 15 and the record address of item 16 in the forms of the other items and of the virtual pad (LSL.W #2 the fit of the room), the attribute reloaded absolute long
|@ chosen 05BA1A 10 : MOVEQ and MOVE.B for the slot, two ADD.W
|@ chosen 05BA2C 16 : MOVE.B (A0), the attribute reloaded absolute long, MOVEQ #1 (the fit of the room) and the call

        .section .at_05BA3E,"ax"
at_05BA3E:                                      | print_object_pair_numbers
        move.b  0x10e000.l,%d0                  | game_flags
        btst    #4,%d0
        beq.w   o_return
        move.w  #0xcf00,%d0
        move.w  #8,%d1                          | 9 characters
        move.w  #0,%d2
        move.w  #0x719d,%d3
        lea     0x5bd8d.l,%a0
        jsr     0x1686.l                        | queue_text
at_05BA68:
        move.w  #0xcf00,%d0
        move.w  #2,%d1
        move.w  #0,%d2
        move.w  #0x733d,%d3
        lea     0x5bd96.l,%a0
        jsr     0x1686.l
at_05BA84:
        movea.l 148(%a4),%a3                    | the other object
        move.w  32(%a4),%d7
        sub.w   32(%a3),%d7
        bpl.s   o_shown
        neg.w   %d7                             | $8000 stays $8000
o_shown:
        move.w  #3,%d1                          | four digits
        move.w  #0x72bd,%d3
        move.w  #0x5f00,%d0
        jsr     0x187c.l                        | queue_hex_number
at_05BAA6:
o_return:
        rts
|@ chosen 05BA3E 104 : known by its steps only: MOVE.B absolute long and BTST for the flag, a word branch, MOVE.W # for every register, LEA and JSR absolute long, SUB.W with BPL over NEG.W; the only fit of the return points

        .section .at_05BAA8,"ax"
at_05BAA8:                                      | show_monitor_object_bytes
        item    18, 0x5baae
at_05BAAE:
        move.w  #4,%d1
        move.w  #0,%d2
        lea     0x5bd7a.l,%a0
        jsr     0x1686.l
at_05BAC2:
        item    19, 0x5bac8
at_05BAC8:
        move.b  145(%a4),%d7
        move.w  0x108be4.l,%d0
        move.w  #1,%d1
        jsr     0x187c.l
at_05BADC:
        item    20, 0x5bae2
at_05BAE2:
        move.w  #4,%d1
        move.w  #0,%d2
        lea     0x5bd7f.l,%a0
        jsr     0x1686.l
at_05BAF6:
        item    21, 0x5bafc
at_05BAFC:
        value2  144(%a4)
at_05BB0A:
        item    22, 0x5bb10
at_05BB10:
        moveq   #4,%d1
        moveq   #0,%d2
        lea     (0x5bd84-0x5bb16,%pc),%a0
        jsr     0x1686.l
at_05BB1E:
        item    23, 0x5bb24
at_05BB24:
        value2  247(%a4)                        | the low byte of the word +246
at_05BB32:
        rts
|@ decode 05BB14 "LEA $26E(PC),A0"                       | $05BD84
|@ chosen 05BAAE 20 : the items in the forms of items 0-9, the attribute reloaded for item 19 and MOVEQ with LEA (d16,PC) for item 22 (the fits of their return points)
|@ chosen 05BAC8 20 : the items in the forms of items 0-9, the attribute reloaded for item 19 and MOVEQ with LEA (d16,PC) for item 22 (the fits of their return points)
|@ chosen 05BAE2 20 : the items in the forms of items 0-9, the attribute reloaded for item 19 and MOVEQ with LEA (d16,PC) for item 22 (the fits of their return points)
|@ chosen 05BAFC 14 : the items in the forms of items 0-9, the attribute reloaded for item 19 and MOVEQ with LEA (d16,PC) for item 22 (the fits of their return points)
|@ chosen 05BB10 14 : the items in the forms of items 0-9, the attribute reloaded for item 19 and MOVEQ with LEA (d16,PC) for item 22 (the fits of their return points)
|@ chosen 05BB24 14 : the items in the forms of items 0-9, the attribute reloaded for item 19 and MOVEQ with LEA (d16,PC) for item 22 (the fits of their return points)

at_05BB34:                                      | show_monitor_saved_state
        tst.b   58(%a6)                         | panel timer
        bne.s   v_saved
        item    24, 0x5bb40
at_05BB40:
        move.w  #0x5f00,%d0
        move.w  #8,%d1
        move.w  #0,%d2
        lea     0x5bd99.l,%a0
        jsr     0x1686.l
at_05BB58:
        item    25, 0x5bb5e
at_05BB5E:
        move.w  #0x5f00,%d0
        move.w  #3,%d1                          | 4 columns
        move.w  #10,%d2                         | 11 rows
        lea     0x5bd99.l,%a0
        jsr     0x1686.l
at_05BB76:
        rts
v_saved:
        item    24, 0x5bb7e
at_05BB7E:
        move.w  #0x5f00,%d0
        move.w  #8,%d1
        move.w  #0,%d2
        lea     0x5bdc5.l,%a0
        jsr     0x1686.l
at_05BB96:
        item    26, 0x5bb9c
at_05BB9C:
        move.w  #0x5f00,%d0
        value2  59(%a6)
at_05BBAE:
        item    27, 0x5bbb4
at_05BBB4:
        move.w  #0x5f00,%d0
        value2  60(%a6)
at_05BBC6:
        item    28, 0x5bbcc
at_05BBCC:
        move.w  #0x5f00,%d0
        value2  61(%a6)
at_05BBDE:
        item    29, 0x5bbe4
at_05BBE4:
        move.w  #0x5f00,%d0
        value2  63(%a6)
at_05BBF6:
        item    30, 0x5bbfc
at_05BBFC:
        moveq   #0,%d7
        move.b  61(%a6),%d7                     | the saved state
        add.w   %d7,%d7
        add.w   %d7,%d7
        lea     0x5bd1e.l,%a0
        adda.w  %d7,%a0
        move.w  #0x5f00,%d0
        move.w  #3,%d1
        move.w  #0,%d2
        jsr     0x1686.l
at_05BC20:
        item    31, 0x5bc26
at_05BC26:
        lea     0x5bd46.l,%a0
        moveq   #4,%d1
        move.b  61(%a6),%d7
        cmpi.b  #6,%d7
        beq.s   v_long
        cmpi.b  #7,%d7
        bne.s   v_index
v_long:
        lea     0x5bd6b.l,%a0
        moveq   #5,%d1
v_index:
        move.b  62(%a6),%d2                     | the saved sub-index, signed
        ext.w   %d2
        cmpi.b  #0,%d7
        bne.s   v_text
        move.w  #-1,%d2
v_text:
        muls.w  %d1,%d2
        adda.w  %d2,%a0
        move.w  #0x5f00,%d0
        move.w  #3,%d1
        move.w  #0,%d2
        jsr     0x1686.l
at_05BC6C:
        subq.b  #1,58(%a6)
        rts
|@ chosen 05BB34 6 : the panel in the forms of the other items: TST.B and a short branch for the timer, MOVE.W #$5F00 for the attribute, the saved names as items 10 and 11 with byte compares and MOVEQ strides (the fit of the return points), SUBQ.B for the count
|@ chosen 05BB40 24 : the panel in the forms of the other items: TST.B and a short branch for the timer, MOVE.W #$5F00 for the attribute, the saved names as items 10 and 11 with byte compares and MOVEQ strides (the fit of the return points), SUBQ.B for the count
|@ chosen 05BB5E 24 : the panel in the forms of the other items: TST.B and a short branch for the timer, MOVE.W #$5F00 for the attribute, the saved names as items 10 and 11 with byte compares and MOVEQ strides (the fit of the return points), SUBQ.B for the count
|@ chosen 05BB7E 24 : the panel in the forms of the other items: TST.B and a short branch for the timer, MOVE.W #$5F00 for the attribute, the saved names as items 10 and 11 with byte compares and MOVEQ strides (the fit of the return points), SUBQ.B for the count
|@ chosen 05BB9C 18 : the panel in the forms of the other items: TST.B and a short branch for the timer, MOVE.W #$5F00 for the attribute, the saved names as items 10 and 11 with byte compares and MOVEQ strides (the fit of the return points), SUBQ.B for the count
|@ chosen 05BBB4 18 : the panel in the forms of the other items: TST.B and a short branch for the timer, MOVE.W #$5F00 for the attribute, the saved names as items 10 and 11 with byte compares and MOVEQ strides (the fit of the return points), SUBQ.B for the count
|@ chosen 05BBCC 18 : the panel in the forms of the other items: TST.B and a short branch for the timer, MOVE.W #$5F00 for the attribute, the saved names as items 10 and 11 with byte compares and MOVEQ strides (the fit of the return points), SUBQ.B for the count
|@ chosen 05BBE4 18 : the panel in the forms of the other items: TST.B and a short branch for the timer, MOVE.W #$5F00 for the attribute, the saved names as items 10 and 11 with byte compares and MOVEQ strides (the fit of the return points), SUBQ.B for the count
|@ chosen 05BBFC 36 : the panel in the forms of the other items: TST.B and a short branch for the timer, MOVE.W #$5F00 for the attribute, the saved names as items 10 and 11 with byte compares and MOVEQ strides (the fit of the return points), SUBQ.B for the count
|@ chosen 05BC26 74 : the panel in the forms of the other items: TST.B and a short branch for the timer, MOVE.W #$5F00 for the attribute, the saved names as items 10 and 11 with byte compares and MOVEQ strides (the fit of the return points), SUBQ.B for the count

at_05BC72:                                      | monitor_item_position
        moveq   #0,%d1
        move.b  136(%a4),%d1                    | player index
        add.w   %d1,%d1
        lsl.w   #2,%d0
        add.w   %d1,%d0
        move.w  (0x5bc8a-0x5bc80,%pc,%d0.w),%d3 | monitor_position_table
        move.w  0x108be4.l,%d0
        rts
|@ decode 05BC7E "MOVE.W $A(PC,D0.W),D3"                | $05BC8A
|@ chosen 05BC72 22 : MOVEQ and MOVE.B for the side, ADD.W and LSL.W for the offsets, the table read PC-relative indexed, the attribute absolute long

        .section .at_05BDCE,"ax"
at_05BDCE:                                      | draw_charset_viewer
        cmpi.b  #0xff,0x10e000.l                | game_flags
        bne.w   x_return
        move.b  0x10fd97.l,%d0                  | p1_input_pressed
        btst    #4,%d0                          | A
        beq.s   x_palette
        addq.b  #1,0xbe2(%a5)                   | charset_view_palette
x_palette:
        andi.b  #0x0f,0xbe2(%a5)
        btst    #5,%d0                          | B
        beq.s   x_bank
        addq.b  #1,0xbe3(%a5)                   | charset_view_bank
x_bank:
        andi.b  #0x0f,0xbe3(%a5)
        move.b  0x108be2.l,%d0
        lsl.b   #4,%d0
        or.b    0xbe3(%a5),%d0
        lsl.w   #8,%d0                          | the attribute: palette and bank
        move.w  #15,%d1
        move.w  #15,%d2
        move.w  #0x7188,%d3
        lea     0x5befa.l,%a0                   | charset_grid_text
        jsr     0x1686.l
at_05BE26:
        move.w  #0x7f00,%d0
        move.w  #15,%d1
        move.w  #0,%d2
        move.w  #0x7187,%d3
        lea     0x5bec4.l,%a0
        jsr     0x1686.l
at_05BE42:
        move.w  #0x7f00,%d0
        move.w  #1,%d1
        move.w  #15,%d2
        move.w  #0x7148,%d3
        lea     0x5bed4.l,%a0
        jsr     0x1686.l
at_05BE5E:
        move.w  #0x7f00,%d0
        move.w  #2,%d1
        move.w  #0,%d2
        move.w  #0x7198,%d3
        lea     0x5bef4.l,%a0
        jsr     0x1686.l
at_05BE7A:
        move.w  #0x7f00,%d0
        move.w  #2,%d1
        move.w  #0,%d2
        move.w  #0x7199,%d3
        lea     0x5bef7.l,%a0
        jsr     0x1686.l
at_05BE96:
        move.w  #0x7f00,%d0
        move.w  #0,%d1
        move.w  #0x7218,%d3
        move.b  0xbe2(%a5),%d7
        jsr     0x187c.l
at_05BEAC:
        move.w  #0x7f00,%d0
        move.w  #0,%d1
        move.w  #0x7219,%d3
        move.b  0xbe3(%a5),%d7
        jsr     0x187c.l
at_05BEC2:
x_return:
        rts
|@ inside 05BE0A 05BE08
|@ decode 05BE08 "OR.B $BE3(A5),D0"
|@ decode 05BE0A "BSET D5,-(A3)"
|@ decode 05BE0C "LSL.W #8,D0"
|@ chosen 05BDCE 58 : the viewer's gates and steps are known by their effects only: CMPI.B absolute long and a word branch, the buttons through A5 with BTST and short branches, ADDQ.B and ANDI.B on the nibbles, MOVE.B absolute long and LSL.B #4 (the fit of the entry inside the OR)
|@ chosen 05BE0E 180 : the queue calls: MOVE.W # for every register, LEA and JSR absolute long, the nibbles through A5 (the fit of the return points)

| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 05BE0D 1 : LSL.W rather than ASL.W (same length and time; V is written again before anything reads it)
