| The readers of the input records that game code everywhere calls. Bits of a record byte:
| 0 up, 1 down, 2 left, 3 right, 4-7 buttons A-D. They return bytes in D4-D7 (upper bytes
| as found unless said otherwise); callers mask what they need. A5 = $108000.

        .section .at_00A428,"ax"
| The record of the current task's player slot (byte +19 of A4): D7 held, D6 newly pressed,
| D5 pressed plus repeat.
at_00A428:                                      | read_player_input_by_slot
        moveq   #0,%d0
        move.b  19(%a4),%d0                     | player slot
        add.w   %d0,%d0
        add.w   %d0,%d0                         | 4 bytes a record
        lea     -0x3e66(%a5),%a0                | input_records
        adda.w  %d0,%a0
        move.b  2(%a0),%d5
        move.b  1(%a0),%d6
        move.b  (%a0),%d7
        rts
|@ words 00A428 7000 102C 0013 D040 D040 41ED C19A D0C0 1A28 0002 1C28 0001 1E10 4E75
|@ decode 00A42A "MOVE.B $13(A4),D0"
|@ decode 00A432 "LEA -$3E66(A5),A0"
|@ decode 00A436 "ADDA.W D0,A0"
|@ decode 00A440 "MOVE.B (A0),D7"

| The start/select pair of the current task's player slot: D7 held, D6 newly pressed.
at_00A444:                                      | read_player_input_d0
        moveq   #0,%d0
        move.b  19(%a4),%d0                     | player slot
        add.w   %d0,%d0                         | 2 bytes a pair
        lea     -0x3e36(%a5),%a0                | start_select_bits
        adda.w  %d0,%a0
        move.b  (%a0)+,%d7
        move.b  (%a0),%d6
        rts
|@ words 00A444 7000 102C 0013 D040 41ED C1CA D0C0 1E18 1C10 4E75
|@ decode 00A44C "LEA -$3E36(A5),A0"
|@ decode 00A452 "MOVE.B (A0)+,D7"

| The inputs of the players in play, ORed.
at_00A458:                                      | read_active_players_input
        lea     -0x8000(%a5),%a0                | game_globals_block
        move.b  0x27(%a0),%d1                   | active_player_bits
        bsr.w   at_00A474                       | merge_player_inputs
|@ words 00A458 41ED 8000 1228 0027 6100 0012
|@ decode 00A45C "MOVE.B $27(A0),D1"
|@ decode 00A460 "BSR.W $00A474"
at_00A464:
        rts
|@ words 00A464 4E75

| The same for the players named by player_selector_bits.
at_00A466:                                      | read_active_players_input_alt
        lea     -0x8000(%a5),%a0                | game_globals_block
        move.b  0x2b(%a0),%d1                   | player_selector_bits
        bsr.w   at_00A474                       | merge_player_inputs
|@ words 00A466 41ED 8000 1228 002B 6100 0004
|@ decode 00A46A "MOVE.B $2B(A0),D1"
|@ decode 00A46E "BSR.W $00A474"
at_00A472:
        rts
|@ words 00A472 4E75

| D1 bit 0 player 1, bit 1 player 2. Leaves D7 held, D6 newly pressed, D5 pressed plus
| repeat of those players ORed, and D4 their start/select presses (player 1 in bits 0-1,
| player 2 in bits 2-3). D0 changes only when player 2 is in.
at_00A474:                                      | merge_player_inputs
        moveq   #0,%d4
        moveq   #0,%d5
        moveq   #0,%d6
        moveq   #0,%d7
        lea     -0x3e62(%a5),%a1                | player 1's record
        btst    #0,%d1
        beq.w   at_00A49A
        move.b  2(%a1),%d5
        move.b  1(%a1),%d6
        move.b  (%a1),%d7
        move.b  0x7dad(%a5),%d4                 | start_buttons_pressed
        andi.w  #3,%d4
|@ words 00A474 7800 7A00 7C00 7E00 43ED C19E 0801 0000 6700 0014
|@ words 00A488 1A29 0002 1C29 0001 1E11 182D 7DAD 0244 0003
|@ decode 00A47C "LEA -$3E62(A5),A1"
|@ decode 00A480 "BTST #0,D1"
|@ decode 00A484 "BEQ.W $00A49A"
|@ decode 00A496 "ANDI.W #$0003,D4"
at_00A49A:
        lea     -0x3e5e(%a5),%a1                | player 2's record
        btst    #1,%d1
        beq.w   at_00A4BA
        or.b    2(%a1),%d5
        or.b    1(%a1),%d6
        or.b    (%a1),%d7
        move.b  0x7dad(%a5),%d0                 | start_buttons_pressed
        andi.w  #0x000c,%d0
        or.w    %d0,%d4
|@ words 00A49A 43ED C1A2 0801 0001 6700 0016
|@ words 00A4A6 8A29 0002 8C29 0001 8E11 102D 7DAD 0240 000C 8840
|@ decode 00A4A2 "BEQ.W $00A4BA"
|@ decode 00A4A6 "OR.B $2(A1),D5"
|@ decode 00A4B4 "ANDI.W #$000C,D0"
|@ decode 00A4B8 "OR.W D0,D4"
at_00A4BA:
        rts
|@ words 00A4BA 4E75
| The word at $00A4BC, before the button remapping at $00A4BE, is not known: left unplaced.
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00A482 1 ignored : the unused high byte of the bit number word
|@ chosen 00A4A0 1 ignored : the unused high byte of the bit number word
