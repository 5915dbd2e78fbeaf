| new_game_init: the per-game variables, and unless a run was restored from a card the run's
| stage, progress, opponent order and met flags; then game mode 7 with palette set 5, the
| palette fade task, and watch_mode_7_scene_end as the handler.

        .section .at_00BC52,"ax"
at_00BC52:                                      | new_game_init
        btst    #4,0x6001(%a5)                  | game_flags_2 bit 4: mark the record
        beq.w   at_00BC62
        move.b  #0x27,-0x2953(%a5)              | record_mark
at_00BC62:
        clr.b   38(%a4)
        clr.w   -0x29dc(%a5)                    | fighter_flags_init_1 and _2
        clr.w   0x2a(%a5)                       | $10802A
        move.w  #1,-0x29e0(%a5)                 | $105620
        move.w  #1,-0x29de(%a5)                 | $105622
        tst.b   -0x2983(%a5)                    | run_started: a restored run keeps its state
        bmi.w   at_00BCEE
        bra.s   at_00BC92
|@ decode 00BC52 "BTST #4,$6001(A5)" 16
|@ decode 00BC58 "BEQ.W $00BC62"
|@ decode 00BC5C "MOVE.B #$27,-$2953(A5)" 16
|@ decode 00BC62 "CLR.B $26(A4)" 16
|@ decode 00BC66 "CLR.W -$29DC(A5)" 16
|@ decode 00BC6A "CLR.W $2A(A5)" 16
|@ decode 00BC6E "MOVE.W #$0001,-$29E0(A5)" 16
|@ decode 00BC74 "MOVE.W #$0001,-$29DE(A5)" 16
|@ decode 00BC7A "TST.B -$2983(A5)" 12
|@ decode 00BC7E "BMI.W $00BCEE"
|@ decode 00BC82 "BRA.S $00BC92" 10
|@ chosen 00BC82 2 : a BRA.S over fourteen bytes nothing describes gives the third instruction of 10 cycles that the run's reset is charged and fits the stated address of the third long clear
| The fourteen bytes from $00BC84 are not reached and not known: left unplaced.

        .section .at_00BC92,"ax"
at_00BC92:                                      | a fresh run
        clr.w   -0x29da(%a5)                    | stage_number
        clr.w   -0x29d8(%a5)                    | previous_stage_number
        move.w  #1,-0x29d6(%a5)                 | flow_progress
        lea     -0x29ce(%a5),%a0                | opponent_order: the opening order
        clr.b   (%a0)+
        move.b  #7,(%a0)+
        move.b  #9,(%a0)+
        move.b  #10,(%a0)+
        move.b  #3,(%a0)+
        move.b  #11,(%a0)+
        move.b  #4,(%a0)+
        move.b  #2,(%a0)+
        move.b  #8,(%a0)+
        move.b  #6,(%a0)+
        move.b  #1,(%a0)+
        move.b  #5,(%a0)+
        move.b  #11,(%a0)+
        move.b  #12,(%a0)+
        move.b  #13,(%a0)
        clr.l   -0x29be(%a5)                    | fighter_met_flags: sixteen bytes
        clr.l   -0x29ba(%a5)
at_00BCE6:
        clr.l   -0x29b6(%a5)
        clr.l   -0x29b2(%a5)
at_00BCEE:                                      | enter_mode_7_set_5
        clr.b   -0x2952(%a5)                    | $1056AE
        move.w  #7,-0x3e30(%a5)                 | game_mode
        move.w  #5,-0x2968(%a5)                 | palette_set_number
        jsr     0x1f2ee.l                       | spawn_task_007A8C: the palette fade task
at_00BD04:
        clr.w   34(%a4)                         | the scene's end code
        move.l  #0x0000bd10,(%a4)               | game-flow handler: watch_mode_7_scene_end
        rts
|@ decode 00BC92 "CLR.W -$29DA(A5)" 16
|@ decode 00BC96 "CLR.W -$29D8(A5)" 16
|@ decode 00BC9A "MOVE.W #$0001,-$29D6(A5)" 16
|@ decode 00BCA0 "LEA -$29CE(A5),A0" 8
|@ decode 00BCA4 "CLR.B (A0)+" 12
|@ chosen 00BCA0 6 : LEA of the table's start and CLR.B (A0)+ give the 20 cycles charged and leave A0 at entry 1
|@ decode 00BCA6 "MOVE.B #$07,(A0)+" 12
|@ decode 00BCD6 "MOVE.B #$0C,(A0)+" 12
|@ decode 00BCDA "MOVE.B #$0D,(A0)" 12
|@ decode 00BCDE "CLR.L -$29BE(A5)" 24
|@ decode 00BCE2 "CLR.L -$29BA(A5)" 24
|@ decode 00BCE6 "CLR.L -$29B6(A5)" 24
|@ decode 00BCEA "CLR.L -$29B2(A5)" 24
|@ decode 00BCEE "CLR.B -$2952(A5)" 16
|@ decode 00BCF2 "MOVE.W #$0007,-$3E30(A5)" 16
|@ decode 00BCF8 "MOVE.W #$0005,-$2968(A5)" 16
|@ decode 00BCFE "JSR $1F2EE.L" 20
|@ decode 00BD04 "CLR.W $22(A4)" 16
|@ decode 00BD08 "MOVE.L #$0000BD10,(A4)" 20
|@ decode 00BD0E "RTS" 16
|@ path 00BC52 n n to exit = 558 38             | bit 4 set, a fresh run
|@ path 00BC52 t t to exit = 196 13             | bit 4 clear, a restored run
|@ path 00BCE6 to exit = 116 6
|@ path 00BCEE to exit = 68 4
|@ path 00BD04 to exit = 52 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00BC54 1 ignored : the unused high byte of the bit number word
|@ chosen 00BC5E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BCA8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BCAC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BCB0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BCB4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BCB8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BCBC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BCC0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BCC4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BCC8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BCCC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BCD0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BCD4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BCD8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BCDC 1 ignored : the unused high byte of the byte immediate word
