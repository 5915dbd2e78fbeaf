| The start of a new game: unless the setting byte skips it, game mode 6 with the fighter
| presentation, during which a sequence of eight directions can be entered; when the
| presentation reports its end, the text-layer transition, and after it the clean-up of the
| raster and player-slot tasks and of the priorities $6000-$9FFF before new_game_init.

        .section .at_00BB8E,"ax"
at_00BB8E:                                      | game_start_step
        tst.b   0x10fd8c.l                      | the setting that skips the presentation
        bne.w   at_00BBEA
        move.w  #6,-0x3e30(%a5)                 | game_mode
        move.b  #7,-0x3e27(%a5)                 | screen_state
        jsr     0x598c6.l                       | fighter_presentation_setup
at_00BBAA:
        clr.w   254(%a4)                        | position in the direction sequence
        move.l  #0x0000bbb4,(%a4)               | game-flow handler: code_entry_handler
at_00BBB4:                                      | code_entry_handler
        bsr.w   at_00BC08                       | read_direction_code
at_00BBB8:
        beq.w   at_00BBC2                       | nothing new, or a correct entry
        move.l  #0x0000bbc2,(%a4)               | wrong, or complete: only wait now
at_00BBC2:                                      | presentation_end_wait
        cmpi.w  #0xfffa,34(%a4)                 | the presentation's end code?
        beq.w   at_00BBCE
        rts
at_00BBCE:
        move.b  #0xfe,-0x3e27(%a5)              | screen_state: the transition
        move.l  #0x0000bbda,(%a4)               | game-flow handler: transition_wait_handler
at_00BBDA:                                      | transition_wait_handler
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        tst.b   -0x3e27(%a5)                    | the text layer back at state 0?
        beq.s   at_00BBEA
        rts
        nop
at_00BBEA:
        bsr.w   0xe164                          | reset_raster_effects
at_00BBEE:
        bsr.w   0xe118                          | park_player_slot_tasks
at_00BBF2:
        move.w  #0x6000,%d0                     | removal band: $6000 ...
        move.w  #0x9fff,%d1                     | ... to $9FFF
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00BC00:
        move.l  #0x0000bc52,(%a4)               | game-flow handler: new_game_init
at_00BC06:
        rts

| read_direction_code: Z set when no direction was newly pressed or a correct one that is not
| the eighth (D0 = 0 then); Z clear after a wrong one or the eighth correct one (D0 = -1 then).
at_00BC08:                                      | read_direction_code
        jsr     0xa458.l                        | read_active_players_input
at_00BC0E:
        andi.w  #0xf,%d6                        | directions only
        bne.s   at_00BC18
        rts
        nop
at_00BC18:
        move.w  254(%a4),%d0
        move.b  at_00BB8E+(0xbc4a-0xbb8e)(%pc,%d0.w),%d0  | the expected entry
at_00BC20:
        cmp.b   %d0,%d6
        beq.s   at_00BC28
        rts
at_00BC26:
        nop
at_00BC28:
        addq.w  #1,254(%a4)
        cmpi.w  #8,254(%a4)                     | the eighth?
        beq.w   at_00BC3A
        moveq   #0,%d0
        rts
at_00BC3A:
        move.b  #0xff,-0x3f(%a5)                | $107FC1
        move.w  #8,0x604c(%a5)                  | $10E04C
        moveq   #-1,%d0
        rts
|@ decode 00BB8E "TST.B $10FD8C.L" 16
|@ decode 00BB94 "BNE.W $00BBEA"
|@ decode 00BB98 "MOVE.W #$0006,-$3E30(A5)" 16
|@ decode 00BB9E "MOVE.B #$07,-$3E27(A5)" 16
|@ decode 00BBA4 "JSR $598C6.L" 20
|@ decode 00BBAA "CLR.W $FE(A4)" 16
|@ decode 00BBAE "MOVE.L #$0000BBB4,(A4)" 20
|@ decode 00BBB4 "BSR.W $00BC08" 18
|@ decode 00BBB8 "BEQ.W $00BBC2"
|@ decode 00BBBC "MOVE.L #$0000BBC2,(A4)" 20
|@ decode 00BBC2 "CMPI.W #$FFFA,$22(A4)" 16
|@ decode 00BBC8 "BEQ.W $00BBCE"
|@ decode 00BBCC "RTS" 16
|@ decode 00BBCE "MOVE.B #$FE,-$3E27(A5)" 16
|@ decode 00BBD4 "MOVE.L #$0000BBDA,(A4)" 20
|@ decode 00BBDA "MOVE.B #$FF,-$3E28(A5)" 16
|@ decode 00BBE0 "TST.B -$3E27(A5)" 12
|@ decode 00BBE4 "BEQ.S $00BBEA"
|@ cycles 00BBE4 10 t
|@ cycles 00BBE4 8 n
|@ decode 00BBE6 "RTS" 16
|@ decode 00BBE8 "NOP" 4
|@ decode 00BBEA "BSR.W $00E164" 18
|@ decode 00BBEE "BSR.W $00E118" 18
|@ decode 00BBF2 "MOVE.W #$6000,D0" 8
|@ decode 00BBF6 "MOVE.W #$9FFF,D1" 8
|@ decode 00BBFA "JSR $1362.L" 20
|@ decode 00BC00 "MOVE.L #$0000BC52,(A4)" 20
|@ decode 00BC06 "RTS" 16
|@ decode 00BC08 "JSR $A458.L" 20
|@ decode 00BC0E "ANDI.W #$000F,D6" 8
|@ decode 00BC12 "BNE.S $00BC18"
|@ decode 00BC14 "RTS" 16
|@ decode 00BC16 "NOP" 4
|@ decode 00BC18 "MOVE.W $FE(A4),D0" 12
|@ decode 00BC1C "MOVE.B $2C(PC,D0.W),D0" 14
|@ decode 00BC20 "CMP.B D0,D6" 4
|@ decode 00BC22 "BEQ.S $00BC28"
|@ decode 00BC24 "RTS" 16
|@ decode 00BC26 "NOP" 4
|@ decode 00BC28 "ADDQ.W #1,$FE(A4)" 16
|@ decode 00BC2C "CMPI.W #$0008,$FE(A4)" 16
|@ decode 00BC32 "BEQ.W $00BC3A"
|@ decode 00BC36 "MOVEQ #0,D0" 4
|@ decode 00BC38 "RTS" 16
|@ decode 00BC3A "MOVE.B #$FF,-$3F(A5)" 16
|@ decode 00BC40 "MOVE.W #$0008,$604C(A5)" 16
|@ decode 00BC46 "MOVEQ #-1,D0" 4
|@ decode 00BC48 "RTS" 16
|@ chosen 00BBE8 2 : a no-operation instruction between the return and the branch target
|@ chosen 00BC16 2 : a no-operation instruction between the return and the branch target
|@ path 00BB8E t to exit = 44 3                 | the presentation skipped
|@ path 00BB8E n to exit = 80 5
|@ path 00BBAA to exit = 54 3
|@ path 00BBB4 to exit = 18 1
|@ path 00BBB8 t n to exit = 54 4              | the presentation goes on
|@ path 00BBB8 t t n to exit = 124 9           | its end: the transition starts
|@ path 00BBB8 n n to exit = 76 5              | a wrong or the eighth entry
|@ path 00BBC2 n to exit = 44 3
|@ path 00BBC2 t n to exit = 114 8
|@ path 00BBC2 t t to exit = 118 8
|@ path 00BBDA n to exit = 52 4
|@ path 00BBDA t to exit = 56 4
|@ path 00BBEE to exit = 18 1
|@ path 00BBF2 to exit = 36 3
|@ path 00BC00 to exit = 36 2
|@ path 00BC06 to exit = 16 1
|@ path 00BC08 to exit = 20 1
|@ path 00BC0E n to exit = 32 3                 | no direction
|@ path 00BC0E t n to exit = 72 7               | a wrong one
|@ path 00BC0E t t n to exit = 122 11           | a correct one
|@ path 00BC0E t t t to exit = 152 13           | the eighth
|@ path 00BC20 n to exit = 28 3
|@ path 00BC20 t n to exit = 78 7
|@ path 00BC20 t t to exit = 108 9
|@ path 00BC26 n to exit = 68 6
|@ path 00BC26 t to exit = 98 8
| The direction sequence at $00BC4A is game data read at run time.
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00BBA0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BBD0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BBDC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BC3C 1 ignored : the unused high byte of the byte immediate word
