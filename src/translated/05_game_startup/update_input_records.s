| update_input_records: once per main-loop pass, the game's own input records from the system's
| player blocks. One 4-byte record per slot (+0 held, +1 newly pressed, +2 pressed plus
| repeat, +3 previous state) and a start/select pair per slot (+0 held, +1 newly pressed).
|   - input_mode 0: the four records read 0 (no player gets input);
|   - any other mode: slots 1 and 2 from the system's blocks;
|   - mode $F0: then the per-object processing for both player objects.
| A5 = $108000.

        .section .at_00A24E,"ax"
at_00A24E:                                      | update_input_records
        tst.b   -0x3e68(%a5)                    | input_mode
        beq.w   at_00A278
        bsr.w   at_00A28A                       | copy_system_inputs
|@ words 00A24E 4A2D C198 6700 0024 6100 0032
|@ decode 00A24E "TST.B -$3E68(A5)"
|@ decode 00A252 "BEQ.W $00A278"
|@ decode 00A256 "BSR.W $00A28A"
at_00A25A:
        cmpi.b  #0xf0,-0x3e68(%a5)              | input_mode: objects driven by their inputs?
        bne.w   at_00A276
| Of the two player-object loads, the first is the absolute long LEA and the second the short
| A5-relative one: only that pair of sizes puts both calls where they return.
        lea     0x100400.l,%a4                  | player_object_1
        bsr.w   0xa2ec                          | process_object_input
|@ words 00A25A 0C2D 00F0 C198 6600 0014 49F9 0010 0400 6100 0080
|@ decode 00A25A "CMPI.B #$F0,-$3E68(A5)"
|@ decode 00A260 "BNE.W $00A276"
|@ decode 00A264 "LEA $100400.L,A4"
|@ decode 00A26A "BSR.W $00A2EC"
at_00A26E:
        lea     -0x7b00(%a5),%a4                | player_object_2
        bsr.w   0xa2ec                          | process_object_input
|@ words 00A26E 49ED 8500 6100 0078
|@ decode 00A26E "LEA -$7B00(A5),A4"
|@ decode 00A272 "BSR.W $00A2EC"
at_00A276:
        rts
|@ words 00A276 4E75
at_00A278:                                      | input off: all four records zero
        clr.l   -0x3e66(%a5)                    | slot 0
        clr.l   -0x3e62(%a5)                    | slot 1
        clr.l   -0x3e5e(%a5)                    | slot 2
        clr.l   -0x3e5a(%a5)                    | slot 3
        rts
|@ words 00A278 42AD C19A 42AD C19E 42AD C1A2 42AD C1A6 4E75
|@ decode 00A278 "CLR.L -$3E66(A5)"
|@ decode 00A284 "CLR.L -$3E5A(A5)"

| copy_system_inputs: player 1's block into slot 1, player 2's into slot 2. A block is +1
| previous state, +2 held, +3 pressed, +4 repeat (+0, the controller kind, is not copied).
| The start/select bytes hold player 1 in bits 0-1 and player 2 in bits 2-3; each player's
| pair gets them in bits 0-1.
at_00A28A:                                      | copy_system_inputs
        clr.l   -0x3e62(%a5)                    | slot 1
        lea     0x7d95(%a5),%a0                 | p1_input_block+1
        move.b  (%a0)+,-0x3e5f(%a5)             | +3 previous
        move.b  (%a0)+,-0x3e62(%a5)             | +0 held
        move.b  (%a0)+,-0x3e61(%a5)             | +1 pressed
        move.b  (%a0)+,-0x3e60(%a5)             | +2 pressed plus repeat
|@ words 00A28A 42AD C19E 41ED 7D95 1B58 C1A1 1B58 C19E 1B58 C19F 1B58 C1A0
|@ decode 00A28E "LEA $7D95(A5),A0"
|@ decode 00A292 "MOVE.B (A0)+,-$3E5F(A5)"
at_00A2A2:                                      | copy_system_inputs_tail_a
        move.b  0x7dac(%a5),-0x3e34(%a5)        | start_buttons_held: player 1's pair
|@ words 00A2A2 1B6D 7DAC C1CC
|@ decode 00A2A2 "MOVE.B $7DAC(A5),-$3E34(A5)"
at_00A2A8:                                      | copy_system_inputs_tail_b
        andi.b  #3,-0x3e34(%a5)
|@ words 00A2A8 022D 0003 C1CC
|@ decode 00A2A8 "ANDI.B #$03,-$3E34(A5)"
|@ inside 00A2AA 00A2A8
|@ decode 00A2AA "ORI.B #$CC,D3"                | copy_system_inputs_misaligned
at_00A2AE:
        move.b  0x7dad(%a5),-0x3e33(%a5)        | start_buttons_pressed
        andi.b  #3,-0x3e33(%a5)
|@ words 00A2AE 1B6D 7DAD C1CD 022D 0003 C1CD
|@ decode 00A2AE "MOVE.B $7DAD(A5),-$3E33(A5)"
        clr.l   -0x3e5e(%a5)                    | slot 2
        lea     0x7d9b(%a5),%a0                 | p2_input_block+1
        move.b  (%a0)+,-0x3e5b(%a5)             | +3 previous
        move.b  (%a0)+,-0x3e5e(%a5)             | +0 held
        move.b  (%a0)+,-0x3e5d(%a5)             | +1 pressed
        move.b  (%a0)+,-0x3e5c(%a5)             | +2 pressed plus repeat
|@ words 00A2BA 42AD C1A2 41ED 7D9B 1B58 C1A5 1B58 C1A2 1B58 C1A3 1B58 C1A4
|@ decode 00A2BA "CLR.L -$3E5E(A5)"
        moveq   #12,%d0                         | player 2's start/select
        and.b   0x7dac(%a5),%d0                 | start_buttons_held
        lsr.b   #2,%d0
        move.b  %d0,-0x3e32(%a5)
        moveq   #12,%d0
        and.b   0x7dad(%a5),%d0                 | start_buttons_pressed
        lsr.b   #2,%d0
        move.b  %d0,-0x3e31(%a5)
        rts
|@ words 00A2D2 700C C02D 7DAC E408 1B40 C1CE 700C C02D 7DAD E408 1B40 C1CF 4E75
|@ decode 00A2D4 "AND.B $7DAC(A5),D0"
|@ decode 00A2D8 "LSR.B #2,D0"
|@ decode 00A2E6 "MOVE.B D0,-$3E31(A5)"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00A25C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A2B6 1 ignored : the unused high byte of the byte immediate word
