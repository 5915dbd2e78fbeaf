| Box tests with a condition in front of test_box_overlap: the code of A3's record at least 20
| (signed), A4 on the ground, or bit 4 of A3's animation-flag byte. Each fails with D0 = -1.

        .section .at_00F452,"ax"
at_00F452:                                      | test_box_overlap_code_20
        moveq   #0,%d1
        move.b  (%a1),%d1                       | code of A3's record
        subi.b  #20,%d1
        blt.w   at_00F464                       | codes below 20, $80-$FF among them
at_00F45E:
        bsr.w   at_00F474                       | the flag test, then test_box_overlap
at_00F462:
        rts
at_00F464:
        moveq   #-1,%d0
        rts
at_00F468:
        moveq   #-1,%d0
        rts
at_00F46C:                                      | test_box_overlap_grounded
        tst.w   40(%a4)                         | height: 0 on the ground
        bne.w   at_00F47E
at_00F474:
        btst    #4,106(%a3)
        bne.w   0xf490                          | test_box_overlap
at_00F47E:
        moveq   #-1,%d0
        rts
at_00F482:                                      | test_box_overlap_flagged
        btst    #4,106(%a3)
        bne.w   0xf49c                          | test_box_overlap without the depth test
        moveq   #-1,%d0
at_00F48E:
        rts
|@ words 00F452 7200 1211 0401 0014 6D00 0008 6100 0014 4E75 70FF 4E75 70FF 4E75
|@ words 00F46C 4A6C 0028 6600 000C 082B 0004 006A 6600 0014 70FF 4E75
|@ words 00F482 082B 0004 006A 6600 0012 70FF 4E75
|@ chosen 00F45C 2 : the code test fails to the exit after its own RTS; the exit at $00F468 answers alike
|@ chosen 00F472 2 : the height test fails to the exit after the flag test: a backward branch would be a loop's back edge with a budget test, which this test has not
|@ cycles 00F452 4
|@ cycles 00F454 8
|@ cycles 00F456 8
|@ cycles 00F45A 10 t
|@ cycles 00F45A 12 n
|@ cycles 00F45E 18
|@ cycles 00F462 16
|@ cycles 00F464 4
|@ cycles 00F466 16
|@ cycles 00F468 4
|@ cycles 00F46A 16
|@ cycles 00F46C 12
|@ cycles 00F470 10 t
|@ cycles 00F470 12 n
|@ cycles 00F474 16
|@ cycles 00F47A 10 t
|@ cycles 00F47A 12 n
|@ cycles 00F47E 4
|@ cycles 00F480 16
|@ cycles 00F482 16
|@ cycles 00F488 10 t
|@ cycles 00F488 12 n
|@ cycles 00F48C 4
|@ cycles 00F48E 16
|@ path 00F452 t to exit = 50 6
|@ path 00F452 n to exit = 50 5
|@ path 00F462 to exit = 16 1
|@ path 00F46C t to exit = 42 4
|@ path 00F46C n n to exit = 72 6
|@ path 00F474 n to exit = 48 4
|@ path 00F482 n to exit = 48 4
|@ path 00F48E to exit = 16 1
| Entered on the BSR's displacement, its words and the RTS run as ORI.B to (A4), then the exit.
|@ inside 00F460 00F45E
|@ decode 00F460 "ORI.B #$75,(A4)"
|@ cycles 00F460 16
|@ path 00F460 to exit = 36 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00F458 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00F476 1 ignored : the unused high byte of the bit number word
|@ chosen 00F484 1 ignored : the unused high byte of the bit number word
