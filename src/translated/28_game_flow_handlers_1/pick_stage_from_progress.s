| After the record choice: the progress taken from the record (forced to 13 for some route codes,
| with a late stage picked at random), or a new game with the route's bonus word; then the
| opponent for the progress as the stage, and the card notice shown for 91 passes.

        .section .at_00BA0C,"ax"
at_00BA0C:                                      | record_choice_first
        cmpi.b  #1,-0x2955(%a5)                 | route_code 1
        bne.w   at_00BA1C
        move.w  #13,-0x29d6(%a5)                | flow_progress
at_00BA1C:
        cmpi.b  #2,-0x2955(%a5)                 | route_code 2
        bne.w   at_00BA2C
        move.w  #13,-0x29d6(%a5)
at_00BA2C:
        cmpi.b  #3,-0x2955(%a5)                 | route_code 3: also a late stage
        bne.w   at_00BA4E
        move.w  #13,-0x29d6(%a5)
        jsr     0x72e80.l                       | random_byte
at_00BA42:
        andi.w  #3,%d0
        add.w   %d0,%d0
        move.w  at_00BA0C+(0xba84-0xba0c)(%pc,%d0.w),-0x44(%a5)  | late_stage_number
at_00BA4E:
        cmpi.b  #0xfe,-0x2955(%a5)              | route_code $FE: the same
        bne.w   at_00BA70
        move.w  #13,-0x29d6(%a5)
        jsr     0x72e80.l                       | random_byte
at_00BA64:
        andi.w  #3,%d0
        add.w   %d0,%d0
        move.w  at_00BA0C+(0xba84-0xba0c)(%pc,%d0.w),-0x44(%a5)  | late_stage_number
at_00BA70:
        clr.b   -0x2954(%a5)                    | resume_flag
        clr.b   -0x29b2(%a5)                    | fighter_met_flags entries 12 ...
        clr.b   -0x29b1(%a5)                    | ... and 13
        move.l  #0x0000bad0,(%a4)               | game-flow handler: pick_stage_from_progress
        rts
|@ decode 00BA0C "CMPI.B #$01,-$2955(A5)" 16
|@ decode 00BA12 "BNE.W $00BA1C"
|@ decode 00BA16 "MOVE.W #$000D,-$29D6(A5)" 16
|@ decode 00BA1C "CMPI.B #$02,-$2955(A5)" 16
|@ decode 00BA22 "BNE.W $00BA2C"
|@ decode 00BA2C "CMPI.B #$03,-$2955(A5)" 16
|@ decode 00BA32 "BNE.W $00BA4E"
|@ decode 00BA3C "JSR $72E80.L" 20
|@ decode 00BA42 "ANDI.W #$0003,D0" 8
|@ decode 00BA46 "ADD.W D0,D0" 4
|@ decode 00BA48 "MOVE.W $3A(PC,D0.W),-$44(A5)" 22
|@ decode 00BA4E "CMPI.B #$FE,-$2955(A5)" 16
|@ decode 00BA54 "BNE.W $00BA70"
|@ decode 00BA5E "JSR $72E80.L" 20
|@ decode 00BA6A "MOVE.W $18(PC,D0.W),-$44(A5)" 22
|@ decode 00BA70 "CLR.B -$2954(A5)" 16
|@ decode 00BA74 "CLR.B -$29B2(A5)" 16
|@ decode 00BA78 "CLR.B -$29B1(A5)" 16
|@ decode 00BA7C "MOVE.L #$0000BAD0,(A4)" 20
|@ decode 00BA82 "RTS" 16
|@ path 00BA0C n t t t to exit = 206 14        | route code 1
|@ path 00BA0C t n t t to exit = 206 14        | route code 2
|@ path 00BA0C t t n to exit = 116 8           | route code 3
|@ path 00BA0C t t t n to exit = 142 10        | route code $FE
|@ path 00BA0C t t t t to exit = 188 13        | another code
|@ path 00BA42 t to exit = 144 10
|@ path 00BA42 n to exit = 98 7
|@ path 00BA64 to exit = 118 8
| The four late stage numbers at $00BA84 are game data read at run time.

        .section .at_00BA8C,"ax"
at_00BA8C:                                      | record_choice_second
        clr.b   -0x2953(%a5)                    | record_mark
        move.w  #50,-0x42(%a5)                  | $107FBE: route code 1
        cmpi.b  #1,-0x2955(%a5)
        beq.w   at_00BABA
        move.w  #80,-0x42(%a5)                  | route code 2
        cmpi.b  #2,-0x2955(%a5)
        beq.w   at_00BABA
        clr.w   -0x42(%a5)                      | another code
        move.b  #0x84,-0x2953(%a5)              | record_mark
at_00BABA:
        clr.b   -0x2955(%a5)                    | route_code
        clr.b   -0x2954(%a5)                    | resume_flag
        move.b  #1,-0x2983(%a5)                 | run_started
        move.l  #0x0000bb8e,(%a4)               | game-flow handler: game_start_step
        rts

at_00BAD0:                                      | pick_stage_from_progress
        lea     -0x29ce(%a5),%a0                | opponent_order
        move.w  -0x29d6(%a5),%d0                | flow_progress
        moveq   #0,%d1
        move.b  0(%a0,%d0.w),%d1
        move.w  %d1,-0x29da(%a5)                | stage_number
        move.w  %d1,-0x29d8(%a5)                | previous_stage_number
        bsr.w   0xe3de                          | add_play_to_player_counters
at_00BAEA:
        move.w  #0x1d,%d1                       | the text area
        move.w  #0x15,%d2
        move.w  #0x70a0,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_00BAFC:                                      | the three card notice texts, attribute $70
        move.w  #0x7000,%d0
        move.w  #7,%d1
at_00BB04:
        move.w  #2,%d2
        move.w  #0x70ec,%d3
        lea     at_00BA8C+(0xe6a4-0xba8c)(%pc),%a0
        nop
        jsr     0x17d2.l                        | queue_text_font_c
at_00BB18:
        move.w  #0x7000,%d0
        move.w  #7,%d1
        move.w  #2,%d2
        move.w  #0x722c,%d3
        lea     at_00BA8C+(0xe6a8-0xba8c)(%pc),%a0
        nop
        jsr     0x17d2.l                        | queue_text_font_c
at_00BB34:
        move.w  #0x7000,%d0
        move.w  #5,%d1
        move.w  #2,%d2
        move.w  #0x736c,%d3
        lea     at_00BA8C+(0xe6b8-0xba8c)(%pc),%a0
        nop
at_00BB4A:
        jsr     0x17d2.l                        | queue_text_font_c
at_00BB50:
        move.w  #90,-0x3c(%a5)                  | card_timeout
        move.l  #0x0000bb5c,(%a4)               | game-flow handler: card_notice_wait
at_00BB5C:                                      | card_notice_wait
        subq.w  #1,-0x3c(%a5)
at_00BB60:
        bcs.s   at_00BB64
        rts
at_00BB64:
        move.b  #0xff,-0x294e(%a5)              | $1056B2: the notice was shown
        move.l  #0x0000bb8e,(%a4)               | game-flow handler: game_start_step
        rts
|@ decode 00BA8C "CLR.B -$2953(A5)" 16
|@ decode 00BA90 "MOVE.W #$0032,-$42(A5)" 16
|@ decode 00BA96 "CMPI.B #$01,-$2955(A5)" 16
|@ decode 00BA9C "BEQ.W $00BABA"
|@ decode 00BAA0 "MOVE.W #$0050,-$42(A5)" 16
|@ decode 00BAA6 "CMPI.B #$02,-$2955(A5)" 16
|@ decode 00BAAC "BEQ.W $00BABA"
|@ decode 00BAB0 "CLR.W -$42(A5)" 16
|@ decode 00BAB4 "MOVE.B #$84,-$2953(A5)" 16
|@ decode 00BABA "CLR.B -$2955(A5)" 16
|@ decode 00BABE "CLR.B -$2954(A5)" 16
|@ decode 00BAC2 "MOVE.B #$01,-$2983(A5)" 16
|@ decode 00BAC8 "MOVE.L #$0000BB8E,(A4)" 20
|@ decode 00BACE "RTS" 16
|@ decode 00BAD0 "LEA -$29CE(A5),A0" 8
|@ decode 00BAD4 "MOVE.W -$29D6(A5),D0" 12
|@ decode 00BAD8 "MOVEQ #0,D1" 4
|@ decode 00BADA "MOVE.B $0(A0,D0.W),D1" 14
|@ decode 00BADE "MOVE.W D1,-$29DA(A5)" 12
|@ decode 00BAE2 "MOVE.W D1,-$29D8(A5)" 12
|@ decode 00BAE6 "BSR.W $00E3DE" 18
|@ decode 00BAEA "MOVE.W #$001D,D1" 8
|@ decode 00BAF6 "JSR $1A00.L" 20
|@ decode 00BB04 "MOVE.W #$0002,D2" 8
|@ decode 00BB0C "LEA $2B96(PC),A0" 8
|@ decode 00BB10 "NOP" 4
|@ decode 00BB4A "JSR $17D2.L" 20
|@ decode 00BB50 "MOVE.W #$005A,-$3C(A5)" 16
|@ decode 00BB56 "MOVE.L #$0000BB5C,(A4)" 20
|@ decode 00BB5C "SUBQ.W #1,-$3C(A5)" 16
|@ decode 00BB60 "BCS.S $00BB64"
|@ cycles 00BB60 10 t
|@ cycles 00BB60 8 n
|@ decode 00BB62 "RTS" 16
|@ decode 00BB64 "MOVE.B #$FF,-$294E(A5)" 16
|@ decode 00BB6A "MOVE.L #$0000BB8E,(A4)" 20
|@ decode 00BB70 "RTS" 16
|@ chosen 00BAFC 84 : the order of the text calls' loads, LEA (d16,PC) and the no-operation instruction before each call
|@ path 00BA8C t to exit = 142 9                | route code 1
|@ path 00BA8C n t to exit = 186 12             | route code 2
|@ path 00BA8C n n to exit = 220 14             | another code
|@ path 00BAD0 to exit = 80 7
|@ path 00BAEA to exit = 44 4
|@ path 00BAFC to exit = 64 7
|@ path 00BB04 to exit = 48 5
|@ path 00BB18 to exit = 64 7
|@ path 00BB34 to exit = 64 7
|@ path 00BB4A to exit = 20 1
|@ path 00BB50 t to exit = 114 7
|@ path 00BB50 n to exit = 76 5
|@ path 00BB5C t to exit = 78 5
|@ path 00BB5C n to exit = 40 3
|@ path 00BB60 t to exit = 62 4
|@ path 00BB60 n to exit = 24 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00BA0E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BA1E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BA2E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BA50 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BA98 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BAA8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BAB6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BAC4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BB66 1 ignored : the unused high byte of the byte immediate word
