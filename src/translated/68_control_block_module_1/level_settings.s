| The level settings: pick_setting_from_table_a and _b read picked_setting_a ($10E0AA) and
| picked_setting_b ($10E0AC) from their tables by the level setting's row and a column of the
| flow progress and the side's byte; choose_idle_countdown takes the state timer from the
| countdown table by the setting, one row up while the fighter trails in gauge late in the round.
| Globals through A5 = $108000: game_flags $10E000, level_setting $10E04C, flow_progress $10562A,
| player_side_bytes $105668, seconds_clock $105680.

        .section .at_05B4EC,"ax"
at_05B4EC:                                      | pick_setting_from_table_a
        btst    #4,0x6000(%a5)                  | game_flags
        bne.w   a_return
        move.w  0x604c(%a5),%d0                 | level_setting
        andi.w  #15,%d0
        lsl.w   #5,%d0                          | 32 bytes a row
        move.w  -0x29d6(%a5),%d1                | flow_progress
        andi.w  #15,%d1
        add.w   %d1,%d1
        move.b  136(%a4),%d2                    | player index
        lea     -0x2998(%a5),%a0                | player_side_bytes
        move.b  0(%a0,%d2.w),%d2
        add.b   %d2,%d1
        add.w   %d1,%d0
        lea     0x5ca7c.l,%a0
at_05B520:
        move.b  0(%a0,%d0.w),%d7
        subq.b  #1,%d7
        andi.w  #7,%d7
        move.w  %d7,0x60aa(%a5)                 | picked_setting_a
a_return:
        rts

at_05B530:                                      | choose_idle_countdown
        andi.w  #7,0x10e0aa.l                   | picked_setting_a
        move.w  0x10e0aa.l,%d7
        moveq   #2,%d0
        cmpi.w  #6,%d7
        bgt.s   i_row
        bne.s   i_adjust
        moveq   #1,%d0
i_adjust:
        move.b  137(%a4),%d1                    | gauge
        cmp.b   137(%a3),%d1                    | the opponent's
        bge.s   i_row
        cmpi.b  #0x1f,0x105680.l                | seconds_clock
        bhi.s   i_row
        add.w   %d0,%d7
i_row:
        lsl.w   #3,%d7                          | 8 bytes a row
        jsr     0x72e80.l                       | random_byte
at_05B568:
        andi.w  #3,%d0
        add.w   %d0,%d0
at_05B56E:
        add.w   %d7,%d0
        lea     (0x5cb9c-0x5b572,%pc),%a0       | countdowns
        move.w  0(%a0,%d0.w),18(%a6)            | state timer
        rts

at_05B57C:                                      | pick_setting_from_table_b
        btst    #4,0x6000(%a5)
        bne.w   b_return
        move.w  0x604c(%a5),%d0
        andi.w  #15,%d0
        lsl.w   #5,%d0
        move.w  -0x29d6(%a5),%d1
        andi.w  #15,%d1
        add.w   %d1,%d1
        move.b  136(%a4),%d2
        lea     -0x2998(%a5),%a1
        move.b  0(%a1,%d2.w),%d2
        add.b   %d2,%d1
        add.w   %d1,%d0
        lea     0x5c95c.l,%a1
        move.b  0(%a1,%d0.w),%d0
        subq.b  #1,%d0
        andi.w  #7,%d0
        move.w  %d0,0x60ac(%a5)                 | picked_setting_b
b_return:
        rts
|@ decode 05B570 "LEA $162A(PC),A0"                      | $05CB9C
|@ chosen 05B4EC 52 : known by their steps only: BTST on game_flags through A5 with a word branch, ANDI.W and LSL.W for the row, ADD.W for the column, the side byte through A0, LEA absolute long for the table
|@ chosen 05B526 2 : ANDI.W against AND.W # of the same length (8 cycles against 10; no count is stated for it) for the mask
|@ chosen 05B530 50 : the countdown's gates: the setting through absolute long addresses (the fit of its return point), the compare by MOVEQ and signed short branches, the unsigned clock test by BHI, LSL.W #3
|@ chosen 05B568 2 : ANDI.W against AND.W # of the same length (8 cycles against 10; no count is stated for it) for the column
|@ chosen 05B56C 2 : ADD.W against a shift by one for the doubling
|@ chosen 05B57C 68 : in the forms of pick_setting_from_table_a, the side byte and the table through A1
