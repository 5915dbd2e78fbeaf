| Entries of the start-up range that land inside a ROM table, inside the extension words of
| longer instructions or in front of a routine. No code of the game stores any of them as a PC
| or return address; each runs what its words decode to until the words meet an instruction
| boundary of the code around them, and from there that code up to its first exit. Their words
| are placed by the sources of the code they lie in; what they decode to, and what each path
| costs, is pinned here, also for the display-slot code at $010722 that the BRA.W hidden in the
| pause step's BTST reaches.
|
| The run-in at $009A0E-$009A2D (ORI.B #imm,D2 words in front of clear_palette_copy_queue)
| is known only by the OR of its immediates, so its routines are written by hand.

| ---- The request table: SUBX.W, ORI.B, then request 0 --------------------------------------
|@ inside 009ABA 009AB8
|@ decode 009ABA "SUBX.W -(A2),-(A5)" 18
|@ decode 009ABC "ORI.B #$CA,D0" 8
|@ path 009ABA t t to 009B00 = 182 14          | $10FE80 zero: first bank write
|@ path 009ABA n t to 009B00 = 200 15          | $10FE80 non-zero: game_flags_2 := $80 first

| ---- The displacement of enter_player_start's BSR: BCLR D5,-(A0), then the RTS ---------------
|@ inside 009B46 009B44
|@ decode 009B46 "BCLR D5,-(A0)"
|@ path 009B46 to exit = 30 2

| ---- Request 2's BSET operand: ORI.B #$80,(A0), then the last clears into the main loop -------
|@ inside 009BBA 009BB6
|@ decode 009BBA "ORI.B #$80,(A0)" 16
|@ path 009BBA to 009C4C = 90 6

| ---- Request 3's SR immediate and its main_flow_handler displacement --------------------------
|@ inside 009C10 009C0E
|@ decode 009C10 "MOVE.L D0,D0" 4
|@ path 009C10 to exit = 24 2
|@ inside 009C24 009C1E
|@ decode 009C24 "OR.B D0,D0" 4
|@ path 009C24 to exit = 44 3                   | the interrupt acknowledge, then ANDI to SR

| ---- The main loop ---------------------------------------------------------------------------
| The latch test's displacement: BRA.S onto the BEQ.W's displacement word, an illegal word.
|@ inside 009C5E 009C5A
|@ decode 009C5E "BRA.S $009C62" 10
|@ inside 009C62 009C60
|@ decode 009C62 "ILLEGAL"
|@ path 009C5E to exit = 10 2                   | the word itself costs nothing; the exception
                                                | entry adds its 34 as it is taken
| The pause branch's displacement and the credit call: ORI.W, CMPI.W, ORI.B, then step 8.
|@ inside 009C7A 009C78
|@ decode 009C7A "ORI.W #$6100,-(A4)" 18
|@ inside 009C7E 009C7C
|@ decode 009C7E "CMPI.W #$4EB9,D4" 8
|@ inside 009C82 009C80
|@ decode 009C82 "ORI.B #$FE,D0" 8
|@ path 009C7A n to exit = 98 8                 | band 0 running: the main-flow routine
|@ path 009C7A t t to exit = 102 8              | band 0 paused, task_pass_skip: sprite step
|@ path 009C7A t n n t to exit = 162 13         | no slow motion: the task pass
|@ path 009C7A t n t t to exit = 170 14         | $FF, counter a multiple of 4: palette step
|@ path 009C7A t n n n n to exit = 224 18       | $FE, odd counter: the task pass
| The pass counter's ADDQ operand, and the home-credit call's displacement.
|@ inside 009CE6 009CE4
|@ decode 009CE6 "AND.L D0,(A6)" 20
|@ path 009CE6 to exit = 38 2
|@ inside 009CEA 009CE8
|@ decode 009CEA "ORI.L #$61000156,-(A0)" 30
|@ path 009CEA t t t t to exit = 152 10         | no coin, no flags: the status display
|@ path 009CEA n to exit = 102 6                | a coin: sound command $7F
|@ path 009CEA t n to exit = 104 6              | card-slot status
|@ path 009CEA t t n to exit = 128 8           | sound test (bit 7 read again)
|@ path 009CEA t t t n to exit = 154 10        | four-button check
|@ inside 009D04 009D02
|@ decode 009D04 "ORI.B #$02,D7" 8
|@ path 009D04 t t t to exit = 104 8

| ---- The palette-bank step's counter operand ------------------------------------------------
|@ inside 009D62 009D60
|@ decode 009D62 "AND.L D0,(A4)" 20
|@ path 009D62 to exit = 36 2

| ---- draw_home_credits ----------------------------------------------------------------------
| The game-mode BEQ.W's displacement and the CMPI.W after it: ORI.L, then MULS.W on the high
| word it wrote; a zero product takes the BEQ.W to the RTS.
|@ inside 009DA2 009DA0
|@ decode 009DA2 "ORI.L #$0C6D0016,-(A0)" 30
|@ inside 009DA8 009DA4
|@ decode 009DA8 "MULS (A0),D0"
|@ path 009DA2 t to exit = 98 4
|@ path 009DA2 n t to exit = 168 11
|@ path 009DA2 n n to exit = 182 12
|@ inside 009E02 009E00
|@ decode 009E02 "BRA.S $009E08" 10
|@ path 009E02 to exit = 68 7
|@ inside 009E3E 009E3C
|@ decode 009E3E "ORI.B #$86,D0" 8
|@ path 009E3E to exit = 24 2

| ---- update_pause ---------------------------------------------------------------------------
|@ inside 009F00 009EFC
|@ decode 009F00 "OR.B -(A4),D0" 10
|@ path 009F00 n n t to exit = 120 12            | no select from either player
|@ path 009F00 t t t to exit = 108 10            | player 1's select seen, player 2's test over it
|@ path 009F00 t t n t t n to exit = 196 18      | bit 0 in D0: paused with the mark -1
|@ path 009F00 t t n t n n t to exit = 240 23    | paused with that mark: resumed
|@ path 009F00 t t n t n t to exit = 180 17      | paused with another mark: no change
|@ inside 009FA8 009FA6
|@ decode 009FA8 "ORI #$2D,CCR" 20
|@ inside 009FAC 009FAA
|@ decode 009FAC "MULS (A2),D0"
|@ path 009FA8 t t to exit = 142 9              | product 0, bit 3 clear: the pause-text blank
|@ path 009FA8 t n to exit = 144 9              | product 0, bit 3 set: the wide blank
|@ path 009FA8 n to exit = 102 5                | product non-zero: sound command $61
|@ inside 009FEA 009FE8
|@ decode 009FEA "ORI.B #$2D,(A4)" 16
|@ inside 009FEE 009FEC
|@ decode 009FEE "EXG D0,A6" 6
|@ path 009FEA n to exit = 70 6
|@ inside 00A002 009FFE
|@ decode 00A002 "AND.L D0,(A1)" 20
|@ path 00A002 t to exit = 90 7                 | player 2's select: the pass runs
|@ path 00A002 n to exit = 72 6
| The BTST's displacement $6000 and the BEQ.W's opcode: BRA.W into the display-slot code.
|@ inside 00A020 00A01C
|@ decode 00A020 "BRA.W $010722" 10
|@ path 00A020 to exit = 82 6
|@ inside 00A024 00A022
|@ decode 00A024 "ORI.B #$3C,(A4)" 16
|@ inside 00A028 00A026
|@ decode 00A028 "ORI.B #$3C,D7" 8
|@ inside 00A02C 00A02A
|@ decode 00A02C "ORI.B #$3C,D1" 8
|@ inside 00A030 00A02E
|@ decode 00A030 "MOVEQ #16,D1" 4
|@ path 00A024 to exit = 56 5
|@ path 00A028 to exit = 40 4
|@ inside 00A036 00A032
|@ decode 00A036 "MOVE.B D0,D5" 4
|@ path 00A036 to exit = 48 5

| ---- Display slots: the X placement's tail -------------------------------------------------
| Inside the routine from $010720 (after its SWAP D2): the slot's X from the owner's position,
| then the Y placement is called.
|@ words 010722 3202 E881 D2AD 000E 2941 0020 6100 006C
|@ decode 010722 "MOVE.W D2,D1" 4
|@ decode 010724 "ASR.L #4,D1" 16
|@ decode 010726 "ADD.L $E(A5),D1" 18
|@ decode 01072A "MOVE.L D1,$20(A4)" 16
|@ decode 01072E "BSR.W $01079C" 18
|@ path 010722 to exit = 72 5
