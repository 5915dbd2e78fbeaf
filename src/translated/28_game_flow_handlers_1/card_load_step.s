| The start settings and the memory-card attempt: the two setting values from the ROM tables,
| then card_load_step, which clears what a saved record can set and looks for a card; without a
| card, or when a card call fails, the new game starts. With a record the card texts and the
| notice text are shown and the card dialogue runs each pass until it answers.

        .section .at_00B602,"ax"
at_00B602:                                      | item 0 of the start menu: the removal request
        move.w  #0x8000,%d0                     | removal band: $8000 ...
        move.w  #0x8fff,%d1                     | ... to $8FFF
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00B610:
        bsr.w   0xe164                          | reset_raster_effects
at_00B614:                                      | set_start_settings
        moveq   #0,%d0
        move.b  0x6057(%a5),%d0                 | $10E057: setting index
        add.w   %d0,%d0                         | words
        move.w  at_00B602+(0xb636-0xb602)(%pc,%d0.w),0x604c(%a5)  | $10E04C
        moveq   #0,%d0
at_00B624:
        move.b  0x6056(%a5),%d0                 | $10E056: setting index
        move.b  at_00B602+(0xb646-0xb602)(%pc,%d0.w),0x604e(%a5)  | $10E04E
        move.l  #0x0000b810,(%a4)               | game-flow handler: card_load_step
        rts
|@ words 00B602 303C 8000
|@ decode 00B602 "MOVE.W #$8000,D0" 8
|@ decode 00B606 "MOVE.W #$8FFF,D1" 8
|@ decode 00B60A "JSR $1362.L" 20
|@ decode 00B610 "BSR.W $00E164" 18
|@ decode 00B614 "MOVEQ #0,D0" 4
|@ decode 00B616 "MOVE.B $6057(A5),D0" 12
|@ decode 00B61A "ADD.W D0,D0" 4
|@ decode 00B61C "MOVE.W $18(PC,D0.W),$604C(A5)" 22
|@ decode 00B622 "MOVEQ #0,D0" 4
|@ decode 00B624 "MOVE.B $6056(A5),D0" 12
|@ decode 00B628 "MOVE.B $1C(PC,D0.W),$604E(A5)" 22
|@ decode 00B62E "MOVE.L #$0000B810,(A4)" 20
|@ decode 00B634 "RTS" 16
|@ path 00B610 to exit = 18 1
|@ path 00B614 to exit = 116 9
|@ path 00B624 to exit = 70 4
| The MOVE.W's immediate $8000 taken as OR.B D0,D0, then the band's end and the call.
|@ inside 00B604 00B602
|@ decode 00B604 "OR.B D0,D0" 4
|@ path 00B604 to exit = 32 3
| The tables at $00B636 (words) and $00B646 (bytes) are game data read at run time.

        .section .at_00B810,"ax"
at_00B810:                                      | card_load_step
        move.w  #5,-0x3e30(%a5)                 | game_mode
        clr.b   -0x2983(%a5)                    | run_started
        clr.w   -0x48(%a5)                      | $107FB8
        clr.b   -0x294e(%a5)                    | $1056B2
        clr.b   -0x2955(%a5)                    | route_code
        clr.b   -0x2954(%a5)                    | resume_flag
        clr.b   -0x2953(%a5)                    | record_mark
        clr.b   -0x3f(%a5)                      | $107FC1
        move.b  #0xf0,-0x3e68(%a5)              | $104198
        bsr.w   0xe41e                          | read_card_detect_bits
at_00B83C:
        bne.w   at_00B8E6                       | no card
        jsr     0x164a.l                        | card_service_call_c: the game's file
at_00B846:
        beq.w   at_00B8E6                       | no file for the game
        lea     -0x3a(%a5),%a0                  | save_record
        movem.l %a4,-(%a7)
        jsr     0x15ec.l                        | card_service_call_b: read the record
at_00B858:
        movem.l (%a7)+,%a4
        cmpi.w  #0xffff,%d0                     | failed?
        beq.w   at_00B8E6
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0x7000,%d0                     | the three card texts, attribute $70
        move.w  #7,%d1
        move.w  #2,%d2
        move.w  #0x70e4,%d3
        lea     at_00B810+(0xe6a4-0xb810)(%pc),%a0
        nop
        jsr     0x17d2.l                        | queue_text_font_c
at_00B886:
        move.w  #0x7000,%d0
        move.w  #7,%d1
        move.w  #2,%d2
        move.w  #0x7224,%d3
        lea     at_00B810+(0xe6a8-0xb810)(%pc),%a0
        nop
        jsr     0x17d2.l                        | queue_text_font_c
at_00B8A2:
        move.w  #0x7000,%d0
        move.w  #5,%d1
        move.w  #2,%d2
        move.w  #0x7364,%d3
at_00B8B2:
        lea     at_00B810+(0xe6b5-0xb810)(%pc),%a0
        nop
at_00B8B8:
        jsr     0x17d2.l                        | queue_text_font_c
at_00B8BE:
        bsr.w   0xb14c                          | queue_notice_text
at_00B8C2:
        move.b  #0xff,2(%a5)                    | record_choice: none yet
        move.l  #0x0000b8ce,(%a4)               | game-flow handler: card_prompt_handler
at_00B8CE:                                      | card_prompt_handler
        movem.l %a4,-(%a7)
        bsr.w   0xe4dc                          | card_access_with_prompt
at_00B8D6:
        movem.l (%a7)+,%a4
        bne.s   at_00B8DE
        rts                                     | the dialogue goes on
at_00B8DE:
        cmpi.b  #1,%d0                          | answer 1: a new game
        bne.w   at_00B8EE
at_00B8E6:                                      | also the exit of every card failure
        move.l  #0x0000bb8e,(%a4)               | game-flow handler: game_start_step
        rts
at_00B8EE:
        move.b  #0xff,-0x2983(%a5)              | run_started
        tst.b   -0x2954(%a5)                    | resume_flag
        beq.w   0xbad0                          | pick_stage_from_progress
        clr.b   -0x2954(%a5)
        cmpi.b  #0xff,-0x2955(%a5)              | route_code
        bne.w   at_00B922
        clr.b   -0x2955(%a5)
        move.w  #12,-0x29d6(%a5)                | flow_progress
        clr.b   -0x29b3(%a5)                    | fighter_met_flags entry 11
        move.l  #0x0000bad0,(%a4)               | game-flow handler: pick_stage_from_progress
        rts
at_00B920:
        rts
at_00B922:
        move.l  #0x0000b92a,(%a4)               | game-flow handler: record_choice_screen
        rts
|@ decode 00B810 "MOVE.W #$0005,-$3E30(A5)" 16
|@ decode 00B816 "CLR.B -$2983(A5)" 16
|@ decode 00B81A "CLR.W -$48(A5)" 16
|@ decode 00B81E "CLR.B -$294E(A5)" 16
|@ decode 00B822 "CLR.B -$2955(A5)" 16
|@ decode 00B826 "CLR.B -$2954(A5)" 16
|@ decode 00B82A "CLR.B -$2953(A5)" 16
|@ decode 00B82E "CLR.B -$3F(A5)" 16
|@ decode 00B832 "MOVE.B #$F0,-$3E68(A5)" 16
|@ decode 00B838 "BSR.W $00E41E" 18
|@ decode 00B83C "BNE.W $00B8E6"
|@ decode 00B840 "JSR $164A.L" 20
|@ decode 00B846 "BEQ.W $00B8E6"
|@ decode 00B84A "LEA -$3A(A5),A0" 8
|@ decode 00B84E "MOVEM.L A4,-(A7)" 16
|@ decode 00B852 "JSR $15EC.L" 20
|@ decode 00B858 "MOVEM.L (A7)+,A4" 20
|@ decode 00B85C "CMPI.W #$FFFF,D0" 8
|@ decode 00B860 "BEQ.W $00B8E6"
|@ decode 00B864 "MOVE.B #$07,-$3E27(A5)" 16
|@ decode 00B86A "MOVE.W #$7000,D0" 8
|@ decode 00B87A "LEA $2E28(PC),A0" 8
|@ decode 00B87E "NOP" 4
|@ decode 00B880 "JSR $17D2.L" 20
|@ decode 00B8B2 "LEA $2E01(PC),A0" 8
|@ decode 00B8B8 "JSR $17D2.L" 20
|@ decode 00B8BE "BSR.W $00B14C" 18
|@ decode 00B8C2 "MOVE.B #$FF,$2(A5)" 16
|@ decode 00B8C8 "MOVE.L #$0000B8CE,(A4)" 20
|@ decode 00B8CE "MOVEM.L A4,-(A7)" 16
|@ decode 00B8D2 "BSR.W $00E4DC" 18
|@ decode 00B8D6 "MOVEM.L (A7)+,A4" 20
|@ decode 00B8DA "BNE.S $00B8DE"
|@ cycles 00B8DA 10 t
|@ cycles 00B8DA 8 n
|@ decode 00B8DC "RTS" 16
|@ decode 00B8DE "CMPI.B #$01,D0" 8
|@ decode 00B8E2 "BNE.W $00B8EE"
|@ decode 00B8E6 "MOVE.L #$0000BB8E,(A4)" 20
|@ decode 00B8EC "RTS" 16
|@ decode 00B8EE "MOVE.B #$FF,-$2983(A5)" 16
|@ decode 00B8F4 "TST.B -$2954(A5)" 12
|@ decode 00B8F8 "BEQ.W $00BAD0"
|@ decode 00B8FC "CLR.B -$2954(A5)" 16
|@ decode 00B900 "CMPI.B #$FF,-$2955(A5)" 16
|@ decode 00B906 "BNE.W $00B922"
|@ decode 00B90A "CLR.B -$2955(A5)" 16
|@ decode 00B90E "MOVE.W #$000C,-$29D6(A5)" 16
|@ decode 00B914 "CLR.B -$29B3(A5)" 16
|@ decode 00B918 "MOVE.L #$0000BAD0,(A4)" 20
|@ decode 00B91E "RTS" 16
|@ decode 00B920 "RTS" 16
|@ decode 00B922 "MOVE.L #$0000B92A,(A4)" 20
|@ decode 00B928 "RTS" 16
|@ chosen 00B86A 84 : the order of the text calls' loads, LEA (d16,PC) and the no-operation instruction before each call
|@ chosen 00B8E6 8 : the failure exits share the store of game_start_step with the answer 1
|@ chosen 00B920 2 : a second RTS fills the two bytes in front of the store of record_choice_screen
|@ path 00B810 to exit = 162 10
|@ path 00B83C t to exit = 46 3                 | no card
|@ path 00B83C n to exit = 32 2
|@ path 00B846 t to exit = 46 3                 | no file
|@ path 00B846 n to exit = 56 4
|@ path 00B858 t to exit = 74 5                 | the read failed
|@ path 00B858 n to exit = 120 11               | the first text
|@ path 00B886 to exit = 64 7
|@ path 00B8A2 to exit = 64 7
|@ path 00B8B2 to exit = 32 3
|@ path 00B8B8 to exit = 20 1
|@ path 00B8BE to exit = 18 1
|@ path 00B8C2 to exit = 70 4
|@ path 00B8CE to exit = 34 2
|@ path 00B8D6 n to exit = 44 3                 | the dialogue goes on
|@ path 00B8D6 t n to exit = 86 6               | answer 1
|@ path 00B8D6 t t t to exit = 166 14            | resume_flag 0: on to pick_stage_from_progress
|@ path 00B8D6 t t n t to exit = 166 12         | route_code not $FF
|@ path 00B8D6 t t n n to exit = 216 15         | route_code $FF
|@ path 00B920 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00B834 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B866 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B8C4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B8E0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B8F0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B902 1 ignored : the unused high byte of the byte immediate word
