| add_play_to_player_counters: for each side whose bit is set in D2 (bit 0 side 1, bit 1 side 2)
| adds a play to the side's BCD counter, which stops at 99. Each half sets D1 = 1 with X clear
| before its ABCD: the first by MOVEQ #0 and ADDQ.W #1, the second by MOVEQ #1 and a clear of
| the condition codes.
|
| Entered inside the branch on bit 0, its displacement word runs as ORI.B #0,(A0)+ and joins the
| ADDQ; entered inside the MOVE to CCR, its zero word is an ORI.B into D0 that takes the side-2
| load's first word as its immediate, and the load's displacement word is BRA.S to the odd
| address $E41D.

        .section .at_00E3DE,"ax"
at_00E3DE:                                      | add_play_to_player_counters
        btst    #0,%d2
        beq.w   at_00E3FC
        moveq   #0,%d1
        addq.w  #1,%d1                          | D1 = 1, X = 0
        move.b  0x600b(%a5),%d0                 | play_counter_side_1
        abcd    %d1,%d0
        bcc.w   at_00E3F8
        move.b  #0x99,%d0                       | the counter stops at 99
|@ words 00E3DE 0802 0000 6700 0018 7200 5241 102D 600B C101 6400 0006 103C 0099
|@ inside 00E3E4 00E3E2
|@ decode 00E3E4 "ORI.B #$0,(A0)+"
|@ chosen 00E3EA 4 : the load from A5 as side 2 has it; by absolute long address with a short carry branch it fills the same bytes
|@ chosen 00E3F0 4 : the word carry branch that goes with the load from A5
at_00E3F8:
        move.b  %d0,0x600b(%a5)
at_00E3FC:
        btst    #1,%d2
|@ words 00E3F8 1B40 600B 0802 0001
at_00E400:
        beq.w   at_00E41C
|@ words 00E400 6700 001A
at_00E404:
        moveq   #1,%d1
at_00E406:
        move    #0,%ccr                         | X = 0
|@ words 00E404 7201 44FC 0000
|@ inside 00E408 00E406
|@ decode 00E408 "ORI.B #$2D,D0"
at_00E40A:
        move.b  0x600f(%a5),%d0                 | play_counter_side_2
        abcd    %d1,%d0
        bcc.w   at_00E418
        move.b  #0x99,%d0
|@ words 00E40A 102D 600F C101 6400 0006 103C 0099
|@ inside 00E40C 00E40A
|@ decode 00E40C "BRA.S $00E41D"
at_00E418:
        move.b  %d0,0x600f(%a5)
|@ words 00E418 1B40 600F
at_00E41C:
        rts
|@ words 00E41C 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00E3E0 1 ignored : the unused high byte of the bit number word
|@ chosen 00E3F6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00E3FE 1 ignored : the unused high byte of the bit number word
|@ chosen 00E416 1 ignored : the unused high byte of the byte immediate word
