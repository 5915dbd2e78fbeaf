| sys_pulse_coin_output: shows the slot number in D5 on the board's outputs for a moment:
| COIN_OUTPUT_2 carries it complemented while COIN_OUTPUT_1 reads $F7, between two short
| delays; both outputs are back at rest ($FF on COIN_OUTPUT_1) afterwards. D5.b leaves
| complemented.

        .section .at_C1268A,"ax"
        .set    sys_short_delay, at_C1268A + (0xc184f0 - 0xc1268a)

at_C1268A:                                      | sys_pulse_coin_output
        move.b  #0xff,0x380031.l                | COIN_OUTPUT_1 at rest
        bsr.w   sys_short_delay
|@ words C1268A 13FC 00FF 0038 0031 6100 5E5C
|@ decode C12692 "BSR.W $C184F0"
|@ cycles C1268A 20
|@ cycles C12692 18
at_C12696:
        not.b   %d5
        move.b  %d5,0x380041.l                  | COIN_OUTPUT_2: the slot, complemented
        move.b  #0xf7,0x380031.l                | COIN_OUTPUT_1: a slot number is shown
        bsr.w   sys_short_delay
|@ words C12696 4605 13C5 0038 0041 13FC 00F7 0038 0031 6100 5E48
|@ decode C12698 "MOVE.B D5,$380041.L"
|@ decode C126A6 "BSR.W $C184F0"
|@ cycles C12696 4
|@ cycles C12698 16
|@ cycles C1269E 20
|@ cycles C126A6 18
at_C126AA:
        move.b  #0xff,0x380031.l                | COIN_OUTPUT_1 at rest
        rts
|@ words C126AA 13FC 00FF 0038 0031 4E75
|@ cycles C126AA 20
|@ cycles C126B2 16

|@ path C1268A to exit = 38 2
|@ path C12696 to exit = 58 4
|@ path C126AA to exit = 36 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1268C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C126A0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C126AC 1 ignored : the unused high byte of the byte immediate word
