| Attack starters from a parameter record: four voice-coded starts of fighter block 1 queue
| their voice and hand their record to the shared starter at $0468DE, which resets the fighter,
| sets the hit code $33, plays the record's action once and ends the move.

        .macro  voice_start voice, record
        move.w  #\voice,%d0
        jsr     0x75302.l                       | queue_sound_command
        lea     \record\().l,%a0
        bra.s   at_0468DE
        .endm

        .section .at_046886,"ax"
at_046886:
        voice_start 0x1c26, 0x468ce
at_046898:
        voice_start 0x1c2a, 0x468d2
at_0468AA:
        voice_start 0x1c2c, 0x468d6
at_0468BC:
        voice_start 0x1c2e, 0x468da
|@ chosen 046890 8 : LEA abs.L (or MOVEA.L #) with BRA.S against LEA (d16,PC) with BRA.W for the record and the branch to the starter
|@ chosen 0468A2 8 : LEA abs.L (or MOVEA.L #) with BRA.S against LEA (d16,PC) with BRA.W for the record and the branch to the starter
|@ chosen 0468B4 8 : LEA abs.L (or MOVEA.L #) with BRA.S against LEA (d16,PC) with BRA.W for the record and the branch to the starter
|@ chosen 0468C6 8 : LEA abs.L (or MOVEA.L #) with BRA.S against LEA (d16,PC) with BRA.W for the record and the branch to the starter

        .section .at_0468DA,"ax"
at_0468DA:                                      | the fourth record: byte 0, byte 1, the action
        .word   0x0600, 0x002b
|@ decode 0468DA "ADDI.B #$2B,D0"
|@ chosen 0468DC 1 : the action's high byte
at_0468DE:                                      | the starter
        .word   0x6100, (0x45628-0x468e0)&0xffff | reset_fighter_action
|@ decode 0468DE "BSR.W $045628"
at_0468E2:
        move.b  #0x33,0xb4(%a4)                 | hit_code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.l  #0x01000000,0xca(%a4)           | attack_flags and +204
        move.b  (%a0),0xe1(%a4)
        addq.l  #2,%a0
        move.w  (%a0),%d0                       | the action
        bset    #6,0x7f(%a4)
at_046906:
        jsr     0xe9dc.l                        | set_object_action
at_04690C:
        move.b  #1,0xa8(%a4)
        move.l  #0x46918,(%a4)
at_046918:                                      | each frame until the action has ended
        btst    #7,0x7e(%a4)
        .word   0x6600, (0x456e6-0x46920)&0xffff | end_fighter_move
|@ decode 04691E "BNE.W $0456E6"
        jsr     0xea14.l                        | update_fighter_object
at_046928:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04692E:
        tst.b   0xaf(%a4)
        bne.s   9f
        move.b  #1,0xb7(%a4)
9:      rts
|@ chosen 0468DE 2 : BSR.W against JSR (d16,PC) for the call of reset_fighter_action
|@ chosen 0468F8 8 : the record read as MOVE.B (A0), ADDQ.L #2, MOVE.W (A0) against (A0)+ with ADDQ #1, or ADDQ.W
|@ chosen 046900 4 : BSET #6 against ORI.B #$40

|@ chosen 0468E4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04690E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04691A 1 ignored : the unused high byte of the bit number word
|@ chosen 046936 1 ignored : the unused high byte of the byte immediate word
