| Leaving the attract sequence for game mode 5: the last eight bytes of the title record table in
| front of the exit tail (they run as code when entered), and restart_task_system_step, which
| rebuilds the task system and, after the palette reload, chooses the first screen of game mode 5.

| The tail of the fourth title record ("P2 START"); entered as code it runs three ADDQs and then
| the exit tail at $00B480.
        .section .at_00B478,"ax"
at_00B478:
        .word   0x5032, 0x2053                  | addq.b #8,$53(a2,d2.w)
        .word   0x5441                          | addq.w #2,d1
        .word   0x5254                          | addq.w #1,(a4)
|@ words 00B478 5032 2053 5441 5254
|@ decode 00B478 "ADDQ.B #8,$53(A2,D2.W)" 18
|@ decode 00B47C "ADDQ.W #2,D1" 4
|@ decode 00B47E "ADDQ.W #1,(A4)" 12
|@ chosen 00B478 8 : the record's last eight characters, fixed only by their decoding as these three ADDQs
|@ path 00B478 to exit = 116 8                 | the three, then the tail up to its first call

        .section .at_00B4A6,"ax"
at_00B4A6:                                      | restart_task_system_step
        bsr.w   0xe6d4                          | clear_task_list_head
at_00B4AA:
        bsr.w   0xe93a                          | clear_sprite_vram
at_00B4AE:
        jsr     0x13b4.l                        | init_task_system
at_00B4B4:
        jsr     0x72f84.l                       | clear_palette_slots
at_00B4BA:
        jsr     0x752ce.l                       | reset_sound_queue
at_00B4C0:
        move.l  #0x0000e6e8,%d0                 | palette_reload_handler ...
        move.l  #0x0000b4d4,%d1                 | ... then the choice of the first screen
        jsr     0x12e8.l                        | set_task_handler
at_00B4D2:
        rts
|@ decode 00B4A6 "BSR.W $00E6D4" 18
|@ decode 00B4AA "BSR.W $00E93A" 18
|@ decode 00B4AE "JSR $13B4.L" 20
|@ decode 00B4B4 "JSR $72F84.L" 20
|@ decode 00B4BA "JSR $752CE.L" 20
|@ decode 00B4C0 "MOVE.L #$0000E6E8,D0" 12
|@ decode 00B4C6 "MOVE.L #$0000B4D4,D1" 12
|@ decode 00B4CC "JSR $12E8.L" 20
|@ decode 00B4D2 "RTS" 16
|@ path 00B4A6 to exit = 18 1
|@ path 00B4AA to exit = 18 1
|@ path 00B4AE to exit = 20 1
|@ path 00B4B4 to exit = 20 1
|@ path 00B4BA to exit = 20 1
|@ path 00B4C0 to exit = 44 3
|@ path 00B4D2 to exit = 16 1

| After the palette reload: the card bytes cleared, then the start menu when not in the
| coin-operated mode, else card_load_step or the start choice menu by the players' state bytes
| and start_choice.
at_00B4D4:
        clr.b   -0x2955(%a5)                    | $1056AB route_code
        clr.b   -0x2988(%a5)                    | $105678
        clr.w   -0x298a(%a5)                    | $105676
        tst.b   0x7d82(%a5)                     | arcade_mode
        bne.w   at_00B4F0
        move.l  #0x0000b516,(%a4)               | game-flow handler: the two-item start menu
        rts
at_00B4F0:
        tst.w   0x6052(%a5)                     | start_choice
        beq.w   at_00B50A
        cmpi.w  #0x0101,0x7db6(%a5)             | player1_state and player2_state both 1?
        beq.w   at_00B50A
        move.l  #0x0000b6d2,(%a4)               | game-flow handler: start_choice_menu_init
        rts
at_00B50A:
        clr.w   0x6052(%a5)                     | start_choice
        move.l  #0x0000b810,(%a4)               | game-flow handler: card_load_step
        rts
|@ decode 00B4D4 "CLR.B -$2955(A5)" 16
|@ decode 00B4D8 "CLR.B -$2988(A5)" 16
|@ decode 00B4DC "CLR.W -$298A(A5)" 16
|@ decode 00B4E0 "TST.B $7D82(A5)" 12
|@ decode 00B4E4 "BNE.W $00B4F0"
|@ decode 00B4E8 "MOVE.L #$0000B516,(A4)" 20
|@ decode 00B4EE "RTS" 16
|@ decode 00B4F0 "TST.W $6052(A5)" 12
|@ decode 00B4F4 "BEQ.W $00B50A"
|@ decode 00B4F8 "CMPI.W #$0101,$7DB6(A5)" 16
|@ decode 00B4FE "BEQ.W $00B50A"
|@ decode 00B502 "MOVE.L #$0000B6D2,(A4)" 20
|@ decode 00B508 "RTS" 16
|@ decode 00B50A "CLR.W $6052(A5)" 16
|@ decode 00B50E "MOVE.L #$0000B810,(A4)" 20
|@ decode 00B514 "RTS" 16
|@ path 00B4D4 n to exit = 108 7                | the start menu
|@ path 00B4D4 t t to exit = 144 10             | start_choice 0
|@ path 00B4D4 t n t to exit = 172 12          | both players' state bytes 1
|@ path 00B4D4 t n n to exit = 158 11          | the start choice menu
|@ path 00B50A to exit = 52 3
| The MOVE.L's address high word taken as ORI.B #$D2,D0, then the RTS.
|@ inside 00B504 00B502
|@ decode 00B504 "ORI.B #$D2,D0" 8
|@ path 00B504 to exit = 24 2
