| queue_type_sound_by_player_state: queues a word of the object's type from the table of pairs
| at $070B1E (types 1-13): the second word while flow_mode_flag is set or while the byte of the
| object's player side in player_state_bytes is above 1 (signed), else the first; nothing for
| type 0 or a zero word. Changes D1, D0 and, on the player-state path, A0.
|
| Its early return follows the family's form: a short branch over an RTS and a word that nothing
| runs, left unplaced, to the code after it.

        .section .at_070AE0,"ax"
at_070AE0:                                      | queue_type_sound_by_player_state
        move.w  16(%a4),%d1                     | type
        .word   0x6604                          | bne.s at_070AEA
        rts
|@ words 070AE0 322C 0010 6604 4E75
|@ decode 070AE4 "BNE.S $070AEA"
|@ chosen 070AE4 4 : the type-0 test as a short branch over an RTS, the family's form

| $070AE8-$070AE9: not known, unplaced.

        .section .at_070AEA,"ax"
at_070AEA:
        subq.w  #1,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1                         | (type - 1) x 4: the type's pair
at_070AF0:
        tst.w   -0x2982(%a5)                    | flow_mode_flag
        bne.w   at_070B0A                       | set: the second word
        lea     -0x2998(%a5),%a0                | player_state_bytes
        moveq   #0,%d0
        move.b  136(%a4),%d0                    | player_index
        cmpi.b  #1,0(%a0,%d0.w)
        ble.s   at_070B0C                       | 1 or less, signed: the first word
at_070B0A:
        addq.w  #2,%d1                          | the second word
at_070B0C:
        move.w  0x70b1e-0x70b0e(%pc,%d1.w),%d0  | the word of the table at $070B1E
|@ inside 070B0E 070B0C
|@ decode 070B0E "MOVE.B (A0),D0"
at_070B10:
        .word   0x6604                          | bne.s at_070B16
at_070B12:                                      | the RTS taken for a zero word
        rts
|@ words 070AEA 5341 D241 D241 4A6D D67E 6600 0014 41ED D668 7000 102C 0088 0C30 0001 0000
|@ words 070B08 6F02 5441 303B 1010 6604 4E75
|@ decode 070AF0 "TST.W -$2982(A5)"
|@ decode 070AF4 "BNE.W $070B0A"
|@ decode 070AF8 "LEA -$2998(A5),A0"
|@ decode 070B02 "CMPI.B #$1,$0(A0,D0.W)"
|@ decode 070B08 "BLE.S $070B0C"
|@ decode 070B0C "MOVE.W $10(PC,D1.W),D0"
|@ decode 070B10 "BNE.S $070B16"
|@ chosen 070AEA 6 : (type - 1) x 4 as SUBQ and two additions of D1 to itself, which fill the bytes up to $070AF0
|@ chosen 070AF0 8 : the flag word tested with TST.W and a word branch to the second word
|@ chosen 070B08 2 : the signed compare's branch as a short branch; with the word branch before it the bytes reach $070B0A

| $070B14-$070B15: not known, unplaced.

        .section .at_070B16,"ax"
at_070B16:
        jsr     0x75302.l                       | queue_sound_command
|@ words 070B16 4EB9 0007 5302
|@ inside 070B18 070B16
|@ decode 070B18 "ORI.B #$2,D7"
at_070B1C:                                      | return point
        rts
|@ words 070B1C 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 070B04 1 ignored : the unused high byte of the byte immediate word
