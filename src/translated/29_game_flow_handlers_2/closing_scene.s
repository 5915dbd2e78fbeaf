| The closing scene of game mode 23 and the way out: the wait for the scene's signal, then the
| card save screens, or, when the records are skipped, the settings adjustment and the return to
| the system ROM.

        .section .at_00DACE,"ax"
at_00DACE:                                      | after start_scene_set_12
        move.l  #0x0000dad4,(%a4)               | wait_closing_scene, run at once
at_00DAD4:                                      | wait_closing_scene
        cmpi.w  #-23,34(%a4)                    | flow_signal: the closing scene is over
at_00DADA:
        beq.s   at_00DAE0
        rts
        nop
at_00DAE0:
        move.l  #0x0000daea,(%a4)               | next: leave_to_card_or_system
        rts
at_00DAE8:
        nop
at_00DAEA:                                      | leave_to_card_or_system
        move.b  #7,-0x3e27(%a5)                 | screen_state
        tst.w   0x6052(%a5)                     | skip_records_flag
        bne.w   at_00DC76
        .word   0x4eba,0x0924                   | read_card_detect_bits; card_save_prompt follows

        .section .at_00DC76,"ax"
at_00DC76:                                      | leave_card_screen
        tst.b   0x7d82(%a5)                     | arcade_mode
at_00DC7A:
        bne.w   at_00DC94
        cmpi.w  #8,0x604c(%a5)
        bne.w   at_00DC94
at_00DC88:
        move.w  #2,0x604c(%a5)
at_00DC8E:
        move.b  #2,0x6057(%a5)
at_00DC94:
        move.b  #7,-0x3e27(%a5)                 | screen_state
        clr.b   36(%a4)                         | flow_sides
        jmp     0xc00444.l                      | sys_return_to_system: no way back

|@ decode 00DACE "MOVE.L #$0000DAD4,(A4)" 20
|@ decode 00DAD4 "CMPI.W #$FFE9,$22(A4)" 16
|@ decode 00DADA "BEQ.S $00DAE0"
|@ decode 00DADE "NOP" 4
|@ decode 00DAE8 "NOP" 4
|@ decode 00DAF0 "TST.W $6052(A5)" 12
|@ decode 00DAF4 "BNE.W $00DC76"
|@ decode 00DAF8 "JSR $924(PC)" 18
|@ decode 00DC76 "TST.B $7D82(A5)" 12
|@ decode 00DC7E "CMPI.W #$0008,$604C(A5)" 16
|@ decode 00DC88 "MOVE.W #$0002,$604C(A5)" 16
|@ decode 00DC8E "MOVE.B #$02,$6057(A5)" 16
|@ decode 00DC9A "CLR.B $24(A4)" 16
|@ decode 00DC9E "JMP $C00444.L" 12
|@ path 00DABC to exit = 52 3
|@ path 00DAC2 to exit = 36 2
|@ path 00DACE n to exit = 60 4
|@ path 00DACE t to exit = 82 5
|@ path 00DAD4 n to exit = 40 3
|@ path 00DAD4 t to exit = 62 4
|@ path 00DAEA n to exit = 58 4
|@ path 00DAEA t t to C00444 = 104 8
|@ path 00DAEA t n n to C00444 = 166 12
|@ path 00DAE8 n to exit = 62 5
| The last word of the scene-set call with the next word taken as EOR.B D4,-$44(A2,D2.L).
|@ inside 00DACC 00DAC8
|@ decode 00DACC "EOR.B D4,-$44(A2,D2.L)" 18
|@ path 00DACC n to exit = 66 5
| The handler store's address long taken as ORI.B #$D4,D0.
|@ inside 00DAD0 00DACE
|@ decode 00DAD0 "ORI.B #$D4,D0" 8
|@ path 00DAD0 n to exit = 48 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00DAEC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00DC90 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00DC96 1 ignored : the unused high byte of the byte immediate word
