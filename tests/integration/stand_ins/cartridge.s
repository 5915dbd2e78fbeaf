| Cartridge data the reconstruction leaves unplaced and the run reads.

| Bank identification words at the start of each 1 MB bank of program ROM 2: bank 0 shows
| in the window at $200000; bank 1's word is placed by the ROM set writer.
        .section .at_200002,"a"
        .word   0

| The words between the LEA and the bank-0 wait of requests 2 and 3 are not known; a branch
| over them stands in, since nothing is stated of them.
        .section .at_009B50,"ax"
        bra.w   0x009B62
        .section .at_009BD0,"ax"
        bra.w   0x009BE2
