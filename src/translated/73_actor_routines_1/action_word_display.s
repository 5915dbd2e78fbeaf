| The debug display of both fighters' action and sequence words under a two-row caption, while
| bit 5 of debug_flags is set.

        .section .at_064340,"ax"
at_064340:                                      | print_text_when_flag_bit5
        btst    #5,0x10e001.l                   | debug_flags
        beq.w   at_0643A0
        move.w  #0x7f00,%d0                     | attribute
        move.w  #6,%d1                          | seven characters
        move.w  #1,%d2                          | two rows
        move.w  #0x719b,%d3
        lea     0x643a2.l,%a0                   | the caption
        jsr     0x1686.l                        | queue_text
at_064368:
        lea     -0x7c00(%a5),%a4                | player_object_1
        move.w  #0x729b,%d3
        bsr.s   at_06437A
at_064372:
        lea     -0x7b00(%a5),%a4                | player_object_2
        move.w  #0x731b,%d3
at_06437A:                                      | print_action_and_sequence
        move.w  96(%a4),%d7                     | action
        move.w  #2,%d1                          | three digits
        move.w  #0x7f00,%d0
        jsr     0x187c.l                        | queue_hex_number
at_06438C:
        addq.w  #1,%d3
        move.w  98(%a4),%d7                     | sequence
        move.w  #2,%d1
        move.w  #0x7f00,%d0
        jsr     0x187c.l                        | queue_hex_number
at_0643A0:
        rts
|@ chosen 064340 40 : BTST by absolute long address with a word branch to the RTS, MOVE.W #imm for each word, LEA abs.l for the caption, JSR by absolute long address
