| apply_system_game_settings and apply_home_game_settings: the operator's settings that the
| system keeps in game_settings ($10FD84-$10FD95) become the game's own settings variables at
| $10E04C-$10E05A. Each routine works in one mode only (arcade_mode non-zero: the system's
| settings; 0: fixed home values and a small table by region_code) and returns at once in the
| other, so exactly one of them sets the variables.
|
| Work RAM is reached through A5 = $108000 (A0 = A5 + $7D84 for the settings bytes); only the
| backup sound byte is read at an absolute address. Branches are word branches, as everywhere
| in the game's start-up code.

        .section .at_00AD52,"ax"
at_00AD52:                                      | apply_system_game_settings
        tst.b   0x7d82(%a5)                     | arcade_mode
        beq.w   at_00ADF2                       | home mode: nothing to take over
|@ words 00AD52 4A2D 7D82 6700 009A
|@ decode 00AD52 "TST.B $7D82(A5)"
|@ decode 00AD56 "BEQ.W $00ADF2"
        lea     0x7d84(%a5),%a0                 | game_settings
        moveq   #0,%d0
        move.b  0x7d8b(%a5),%d0                 | the second choice; A5-relative like the other
                                                | direct operands (7(A0) has the same length)
        or.b    0xd00046.l,%d0                  | backup_sound_setting
        move.b  %d0,0x6054(%a5)                 | sound_choice
|@ words 00AD5A 41ED 7D84 7000 102D 7D8B 8039 00D0 0046 1B40 6054
|@ decode 00AD5A "LEA $7D84(A5),A0"
|@ decode 00AD60 "MOVE.B $7D8B(A5),D0"
|@ decode 00AD64 "OR.B $D00046.L,D0"
|@ decode 00AD6A "MOVE.B D0,$6054(A5)"

| The setting byte v counted up in BCD: v passes of the loop (DBRA counter v - 1); v = 0 gives
| 256 passes, the first with X set by the SUBQ's borrow.
        moveq   #1,%d1
        moveq   #0,%d2
        move.b  4(%a0),%d0                      | $10FD88
        subq.b  #1,%d0
|@ words 00AD6E 7201 7400 1028 0004 5300
|@ decode 00AD72 "MOVE.B $4(A0),D0"
at_00AD78:                                      | loop head
        abcd    %d1,%d2
        dbra    %d0,at_00AD78
|@ words 00AD78 C501 51C8 FFFC
|@ decode 00AD78 "ABCD D1,D2"
|@ decode 00AD7A "DBF D0,$00AD78"
|@ cycles 00AD78 6
|@ cycles 00AD7A 10 t
|@ cycles 00AD7A 14 x

| A value below $10 is raised to $10. CMPI #$0F with BHI chosen over CMPI #$10 with BCC (same
| words' length and cycles).
        cmpi.b  #0x0f,%d2
        bhi.w   at_00AD88
        moveq   #0x10,%d2
at_00AD88:
        move.b  %d2,0x604e(%a5)                 | settings_bcd_value
|@ words 00AD7E 0C02 000F 6200 0004 7410 1B42 604E
|@ decode 00AD82 "BHI.W $00AD88"

        moveq   #0,%d0
        move.b  9(%a0),%d0                      | $10FD8D
        move.w  %d0,0x604c(%a5)                 | level_setting
        move.b  11(%a0),%d0                     | $10FD8F
        move.w  %d0,0x6052(%a5)                 | double_start_rule
        clr.b   0x6055(%a5)
        move.b  14(%a0),0x6055(%a5)             | $10FD92
        move.w  #47,0x6050(%a5)
|@ words 00AD8C 7000 1028 0009 3B40 604C 1028 000B 3B40 6052
|@ words 00AD9E 422D 6055 1B68 000E 6055 3B7C 002F 6050
|@ decode 00ADA2 "MOVE.B $E(A0),$6055(A5)"
|@ decode 00ADA8 "MOVE.W #$002F,$6050(A5)"
at_00ADAE:
        clr.b   0x604f(%a5)                     | settings_selector
|@ words 00ADAE 422D 604F
|@ decode 00ADAE "CLR.B $604F(A5)"
| The displacement word taken as code: BRA.S to the odd $00AE01.
|@ inside 00ADB0 00ADAE
|@ decode 00ADB0 "BRA.S $00AE01" 10
|@ cycles 00ADB0 10
|@ path 00ADB0 to 00AE01 = 10 1

        tst.b   0x7d83(%a5)                     | region_code
        beq.w   at_00ADE0                       | region 0: 47, selector 0
        move.w  #95,0x6050(%a5)
        move.b  #1,0x604f(%a5)                  | settings_selector
        cmpi.b  #1,0x7d83(%a5)
        beq.w   at_00ADE0                       | region 1: 95, selector 1
        move.b  15(%a0),0x604f(%a5)             | region 2: selector from $10FD93
        beq.w   at_00ADE0
        move.w  #95,0x6050(%a5)
|@ words 00ADB2 4A2D 7D83 6700 0028 3B7C 005F 6050 1B7C 0001 604F
|@ words 00ADC6 0C2D 0001 7D83 6700 0012 1B68 000F 604F 6700 0008 3B7C 005F 6050
|@ decode 00ADB6 "BEQ.W $00ADE0"
|@ decode 00ADC6 "CMPI.B #$01,$7D83(A5)"
|@ decode 00ADCC "BEQ.W $00ADE0"
|@ decode 00ADD0 "MOVE.B $F(A0),$604F(A5)"
|@ decode 00ADD6 "BEQ.W $00ADE0"

at_00ADE0:                                      | apply_system_game_settings_tail
        tst.b   0x6054(%a5)                     | sound_choice
        beq.w   at_00ADF2
        move.w  #4,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00ADF2:                                      | settings_sound_return
        rts
|@ words 00ADE0 4A2D 6054 6700 000C 303C 0004 4EB9 0007 5302 4E75
|@ decode 00ADE4 "BEQ.W $00ADF2"
|@ decode 00ADE8 "MOVE.W #$0004,D0"
|@ decode 00ADEC "JSR $75302.L"
|@ decode 00ADF2 "RTS"

| Home mode: fixed values, and three of them from home_settings_table by region_code.
at_00ADF4:                                      | apply_home_game_settings
        tst.b   0x7d82(%a5)                     | arcade_mode
        bne.w   at_00AE4C
        clr.b   0x6054(%a5)                     | sound_choice
        clr.w   0x6052(%a5)                     | double_start_rule
|@ words 00ADF4 4A2D 7D82 6600 0052 422D 6054 426D 6052
|@ decode 00ADF8 "BNE.W $00AE4C"
at_00AE04:                                      | apply_home_game_settings_region
        moveq   #0,%d0
        move.b  0x7d83(%a5),%d0                 | region_code
        add.w   %d0,%d0
        add.w   %d0,%d0                         | 4 bytes a record
| The table's address PC-relative and the index added apart: the one pair of instructions that
| fills the words between the region read and the table's record reads.
        lea     at_00AE4E(%pc),%a0              | home_settings_table
        adda.w  %d0,%a0
        move.b  (%a0)+,0x6055(%a5)
        move.b  (%a0)+,0x604f(%a5)              | settings_selector
        move.w  (%a0)+,0x6050(%a5)
|@ words 00AE04 7000 102D 7D83 D040 D040 41FA 003E D0C0 1B58 6055 1B58 604F 3B58 6050
|@ decode 00AE0E "LEA $3E(PC),A0"
|@ decode 00AE12 "ADDA.W D0,A0"
|@ decode 00AE14 "MOVE.B (A0)+,$6055(A5)"
|@ decode 00AE1C "MOVE.W (A0)+,$6050(A5)"
        move.b  #0x60,0x604e(%a5)               | settings_bcd_value
        move.b  #1,0x6056(%a5)
        move.w  #2,0x604c(%a5)                  | level_setting
        move.b  #2,0x6057(%a5)
        clr.w   0x6058(%a5)                     | button_map_a
        clr.w   0x605a(%a5)                     | button_map_b
        move.b  #4,0x6004(%a5)                  | home_credits, player 1
        move.b  #4,0x6005(%a5)                  | home_credits, player 2
|@ words 00AE20 1B7C 0060 604E 1B7C 0001 6056 3B7C 0002 604C 1B7C 0002 6057
|@ words 00AE38 426D 6058 426D 605A 1B7C 0004 6004 1B7C 0004 6005
at_00AE4C:
        rts
|@ words 00AE4C 4E75

| home_settings_table: one 4-byte record per region (byte for $10E055, settings_selector, word
| for $10E050). Its contents come with the program ROM; nothing is placed here.
at_00AE4E:                                      | home_settings_table

| The early returns in the other mode: the mode test, the taken branch and the RTS.
|@ path 00AD52 t to exit = 38 3
|@ path 00ADF4 t to exit = 38 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00AD80 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00ADC2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00ADC8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00AE22 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00AE28 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00AE34 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00AE42 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00AE48 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 00AD7E 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
