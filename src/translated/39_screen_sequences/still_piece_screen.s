| Still piece screen: the pieces of the piece sequence at rest, with its texts. A subroutine of
| the game flow (A5 = $108000): screen_state 7, palette set 11, then by region_code the still
| pieces and texts of variant A (0) or variant B (any other value). The pieces have no parent.
| Create steps are: handler address into A6 (a NOP after a forward reference), the priority into
| D7.w, CLR.L D6, JSR create_task. Every text is: D0-D3 as words, the string into A0, queue_text.
| The six still pieces set themselves up in their first pass and then only update and draw.
| Calls: load_palette_set $00FB44, create_task $00126E, queue_text $001686,
| init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_01F024,"ax"
at_01F024:                                      | start_scene_texts_set_11
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #11,-0x2968(%a5)                | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
at_01F036:
        tst.b   0x7d83(%a5)                     | region_code
        bne.w   at_01F0EA                       | variant B
        lea     0x1f1a6-0x1f040(%pc),%a6
        nop
        move.w  #0x9010,%d7
        clr.l   %d6
        jsr     0x126e.l                        | create_task, not tested
at_01F050:
        lea     0x1f1c8-0x1f052(%pc),%a6
        nop
        move.w  #0x9020,%d7
        clr.l   %d6
        jsr     0x126e.l                        | create_task, not tested
at_01F062:
        lea     0x1f1ea-0x1f064(%pc),%a6
        nop
        move.w  #0x9030,%d7
        clr.l   %d6
        jsr     0x126e.l                        | create_task, not tested
at_01F074:
        lea     0x1ef8c-0x1f076(%pc),%a6
        move.w  #0x9041,%d7
        clr.l   %d6
        jsr     0x126e.l                        | create_task, not tested
at_01F084:
        lea     0x1efae-0x1f086(%pc),%a6
        move.w  #0x9042,%d7
        clr.l   %d6
        jsr     0x126e.l                        | create_task, not tested
at_01F094:
        move.w  #0x9e00,%d0
        move.w  #0x1,%d1
        move.w  #0x0,%d2
        move.w  #0x7433,%d3
        lea     0x1f2ec.l,%a0
        jsr     0x1686.l                        | queue_text
at_01F0B0:
        move.w  #0x200,%d0
        move.w  #0x9,%d1
        move.w  #0x2,%d2
        move.w  #0x7079,%d3
        lea     0x1f29c.l,%a0
        jsr     0x1686.l                        | queue_text
at_01F0CC:
        move.w  #0x9300,%d0
        move.w  #0x16,%d1
        move.w  #0x0,%d2
        move.w  #0x71bb,%d3
        lea     0x1f2ba.l,%a0
        jsr     0x1686.l                        | queue_text
at_01F0E8:
        rts
at_01F0EA:                                      | variant B
        lea     0x1f20c-0x1f0ec(%pc),%a6
        nop
        move.w  #0x9010,%d7
        clr.l   %d6
        jsr     0x126e.l                        | create_task, not tested
at_01F0FC:
        lea     0x1f22e-0x1f0fe(%pc),%a6
        nop
at_01F102:                                      | start_scene_texts_set_11_b_tail
        move.w  #0x9020,%d7
at_01F106:
        clr.l   %d6
        jsr     0x126e.l
at_01F10E:
        lea     0x1f250-0x1f110(%pc),%a6
        nop
        move.w  #0x9030,%d7
        clr.l   %d6
        jsr     0x126e.l                        | create_task, not tested
at_01F120:
        lea     0x1ef3e-0x1f122(%pc),%a6
        move.w  #0x9040,%d7
        clr.l   %d6
        jsr     0x126e.l                        | create_task, not tested
at_01F130:
        lea     0x1ef8c-0x1f132(%pc),%a6
        move.w  #0x9041,%d7
        clr.l   %d6
        jsr     0x126e.l                        | create_task, not tested
at_01F140:
        lea     0x1efae-0x1f142(%pc),%a6
        move.w  #0x9042,%d7
        clr.l   %d6
        jsr     0x126e.l                        | create_task, not tested
at_01F150:
        move.w  #0x9e00,%d0
        move.w  #0x1,%d1
        move.w  #0x0,%d2
        move.w  #0x7433,%d3
        lea     0x1f2ea.l,%a0
        jsr     0x1686.l                        | queue_text
at_01F16C:
        move.w  #0x200,%d0
        move.w  #0x9,%d1
        move.w  #0x2,%d2
        move.w  #0x7079,%d3
        lea     0x1f29c.l,%a0
        jsr     0x1686.l                        | queue_text
at_01F188:
        move.w  #0x9300,%d0
        move.w  #0x18,%d1
        move.w  #0x0,%d2
        move.w  #0x71bb,%d3
        lea     0x1f2d1.l,%a0
        jsr     0x1686.l                        | queue_text
at_01F1A4:
        rts
at_01F1A6:                                      | still_a_piece_1
        lea     0x1f280-0x1f1a8(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01F1B0:
        move.w  #0x160,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01F1C0:
        move.l  #0x1f272,(%a4)                  | still_piece_idle from the next pass
        rts
at_01F1C8:                                      | still_a_piece_2
        lea     0x1f280-0x1f1ca(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01F1D2:
        move.w  #0x162,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01F1E2:
        move.l  #0x1f272,(%a4)                  | still_piece_idle from the next pass
        rts
at_01F1EA:                                      | still_a_piece_3
        lea     0x1f280-0x1f1ec(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01F1F4:
        move.w  #0x161,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01F204:
        move.l  #0x1f272,(%a4)                  | still_piece_idle from the next pass
at_01F20A:                                      | still_piece_return
        rts
at_01F20C:                                      | still_b_piece_1
        lea     0x1f28e-0x1f20e(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01F216:
        move.w  #0x163,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01F226:
        move.l  #0x1f272,(%a4)                  | still_piece_idle from the next pass
        rts
at_01F22E:                                      | still_b_piece_2
        lea     0x1f28e-0x1f230(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01F238:
        move.w  #0x164,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01F248:
        move.l  #0x1f272,(%a4)                  | still_piece_idle from the next pass
        rts
at_01F250:                                      | still_b_piece_3
        lea     0x1f28e-0x1f252(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01F25A:
        move.w  #0x166,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01F26A:
        move.l  #0x1f272,(%a4)                  | still_piece_idle from the next pass
        rts
at_01F272:                                      | still_piece_idle
        jsr     0xe9f8.l                        | update_object
at_01F278:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01F27E:
        rts
| The records at $01F280 and $01F28E and the strings from $01F29C are ROM data, left unplaced.

|@ decode 01F03A "BNE.W $01F0EA"
|@ decode 01F074 "LEA -$EA(PC),A6"
|@ words 01F0FC 4DFA 0130 4E71 3E3C 9020 4286 4EB9 0000 126E
|@ inside 01F104 01F102
|@ decode 01F104 "SUB.B -(A0),D0"
|@ decode 01F102 "MOVE.W #$9020,D7"
|@ decode 01F030 "JSR $FB44.L"
|@ chosen 01F03E 18 : the create step as LEA (d16,PC), NOP, MOVE.W, CLR.L D6, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
|@ chosen 01F050 18 : the create step as LEA (d16,PC), NOP, MOVE.W, CLR.L D6, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
|@ chosen 01F062 18 : the create step as LEA (d16,PC), NOP, MOVE.W, CLR.L D6, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
|@ chosen 01F074 16 : the create step as LEA (d16,PC) and JSR abs.l (LEA abs.l or MOVEA.L # with JSR abs.w fills the 16 bytes too)
|@ chosen 01F084 16 : the create step as LEA (d16,PC) and JSR abs.l (LEA abs.l or MOVEA.L # with JSR abs.w fills the 16 bytes too)
|@ chosen 01F0A4 2 : the string by LEA abs.l (MOVEA.L # is as long; the shorter LEA (d16,PC) and JSR abs.w leave no form that fills the room)
|@ chosen 01F0C0 2 : the string by LEA abs.l (MOVEA.L # is as long; the shorter LEA (d16,PC) and JSR abs.w leave no form that fills the room)
|@ chosen 01F0DC 2 : the string by LEA abs.l (MOVEA.L # is as long; the shorter LEA (d16,PC) and JSR abs.w leave no form that fills the room)
|@ chosen 01F0EA 18 : the create step as LEA (d16,PC), NOP, MOVE.W, CLR.L D6, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
|@ chosen 01F0FC 6 : A6 := $01F22E in the six bytes before $01F102 as LEA (d16,PC) and a NOP (LEA abs.l or MOVEA.L # is as long)
|@ chosen 01F10E 18 : the create step as LEA (d16,PC), NOP, MOVE.W, CLR.L D6, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
|@ chosen 01F120 16 : the create step as LEA (d16,PC) and JSR abs.l (LEA abs.l or MOVEA.L # with JSR abs.w fills the 16 bytes too)
|@ chosen 01F130 16 : the create step as LEA (d16,PC) and JSR abs.l (LEA abs.l or MOVEA.L # with JSR abs.w fills the 16 bytes too)
|@ chosen 01F140 16 : the create step as LEA (d16,PC) and JSR abs.l (LEA abs.l or MOVEA.L # with JSR abs.w fills the 16 bytes too)
|@ chosen 01F160 2 : the string by LEA abs.l (MOVEA.L # is as long; the shorter LEA (d16,PC) and JSR abs.w leave no form that fills the room)
|@ chosen 01F17C 2 : the string by LEA abs.l (MOVEA.L # is as long; the shorter LEA (d16,PC) and JSR abs.w leave no form that fills the room)
|@ chosen 01F198 2 : the string by LEA abs.l (MOVEA.L # is as long; the shorter LEA (d16,PC) and JSR abs.w leave no form that fills the room)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01F026 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01F1B6 1 ignored : the unused high byte of the bit number word
|@ chosen 01F1D8 1 ignored : the unused high byte of the bit number word
|@ chosen 01F1FA 1 ignored : the unused high byte of the bit number word
|@ chosen 01F21C 1 ignored : the unused high byte of the bit number word
|@ chosen 01F23E 1 ignored : the unused high byte of the bit number word
|@ chosen 01F260 1 ignored : the unused high byte of the bit number word
