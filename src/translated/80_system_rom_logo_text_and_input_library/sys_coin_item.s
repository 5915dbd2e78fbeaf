| The coin item of a settings page: a pair of values 1-9 in backup_coin_settings for the item
| under sys_menu_cursor. Left or right moves the highlight between the two values (bit 0 of
| sys_menu_column); A raises and B lowers the highlighted value, wrapping. After a change the
| item runs into its drawer, which shows the pair of item 0 as two digits, each with a letter "S"
| (a blank for 1). A5 = $10F300; A4 = $D08000, both set by the page.

        .section .at_C19D98,"ax"

at_C19D98:                                      | sys_coin_item_edit
        move.b  0xa98(%a5),%d0                  | p1_input_repeat
        andi.b  #0x30,%d0                       | A, B
        bne.w   change_value
        move.b  0xa97(%a5),%d0                  | p1_input_pressed
        andi.b  #0x0c,%d0                       | left, right
        bne.s   other_value
        rts
other_value:
        bchg    #0,0x9e8(%a5)                   | sys_menu_column
        bra.w   at_C19DF2
change_value:
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        moveq   #1,%d1
        andi.b  #0x10,%d0                       | A, also with B
        bne.s   have_step
        moveq   #-1,%d1                         | B alone
have_step:
        lea     -0x7fc6(%a4),%a3                | backup_coin_settings
        move.w  0x9e2(%a5),%d0                  | sys_menu_cursor: the item's pair
        add.w   %d0,%d0
        adda.w  %d0,%a3
        btst    #0,0x9e8(%a5)                   | sys_menu_column: the second value
        beq.s   first_value
        addq.l  #1,%a3
first_value:
        move.b  (%a3),%d0
        add.b   %d1,%d0
        bne.s   not_zero
        moveq   #9,%d0                          | 1 - 1 wraps to 9
not_zero:
        cmpi.b  #9,%d0
        bls.s   in_range
        moveq   #1,%d0                          | 9 + 1 (and 0 - 1) wrap to 1
in_range:
        move.b  %d0,(%a3)
|@ decode C19DA0 "BNE.W $C19DBA"
|@ decode C19DB6 "BRA.W $C19DF2"
|@ chosen C19D9C 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C19DA8 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C19DC2 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C19DE8 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C19DA0 4 : the branch to the value change as BNE.W: this word branch and the one at $C19DB6 fill the room up to $C19DF2 (the four bytes could lie elsewhere)
|@ chosen C19DB6 4 : the branch to the drawer as BRA.W, with the one at $C19DA0

at_C19DF2:                                      | sys_coin_item_draw: the pair of item 0
        lea     -0x7fc6(%a4),%a3                | backup_coin_settings
        moveq   #0,%d2                          | item 0
        move.w  #0x7008,%d6                     | row 8
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        clr.l   (%a0)+                          | the records follow inline
        move.w  #0x0220,%d4                     | digit at column 17
        move.w  #0x02c0,%d3                     | letter at column 22
        moveq   #0,%d7
        bsr.w   at_C19E2E
at_C19E14:
        move.w  #0x0300,%d4                     | digit at column 24
        move.w  #0x03e0,%d3                     | letter at column 31
        moveq   #1,%d7
        bsr.w   at_C19E2E
at_C19E22:
        clr.w   (%a0)+                          | end of the records
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ chosen C19DF6 2 : MOVEQ #0 rather than CLR.L for D2
|@ chosen C19E0E 2 : MOVEQ #0 rather than CLR.L for D7

| sys_coin_item_line: the records of one value at (A3)+: its digit at D6 + D4, highlighted when
| D7 is the column and D2 the item under the cursor, and "S" (a blank for 1) at D6 + D3.
at_C19E2E:                                      | sys_coin_item_line
        move.w  #3,(%a0)+                       | set the text address
        add.w   %d6,%d4
        move.w  %d4,(%a0)+
        move.w  #0x0108,(%a0)+
        cmp.b   0x9e8(%a5),%d7                  | sys_menu_column, the whole byte
        bne.s   plain
        cmp.w   0x9e2(%a5),%d2                  | sys_menu_cursor
        bne.s   plain
        move.w  #0x1108,-2(%a0)                 | highlighted
plain:
        move.b  (%a3)+,%d1
        addi.b  #0x30,%d1
        move.b  %d1,(%a0)+
        move.b  #0xff,(%a0)+
        move.w  #3,(%a0)+
        add.w   %d6,%d3
        move.w  %d3,(%a0)+
        move.w  #0x0108,(%a0)+
        move.b  #0x53,(%a0)+                    | "S"
        cmpi.b  #0x31,%d1
        bne.s   plural
        move.b  #0x20,-1(%a0)                   | one: no "S"
plural:
        move.b  #0xff,(%a0)+
        rts
|@ chosen C19E4E 2 : ADDI.B rather than ADD.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C19E68 2 : CMPI.B rather than CMP.B # of the same length and time
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C19D9E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19DAA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19DB2 1 ignored : the unused high byte of the bit number word
|@ chosen C19DC4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19DD8 1 ignored : the unused high byte of the bit number word
|@ chosen C19DEA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19E50 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19E56 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19E66 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19E6A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19E70 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19E76 1 ignored : the unused high byte of the byte immediate word
