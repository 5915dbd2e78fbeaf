| queue_d7_sound_tail: queues the word at D7.w of the table at $072B50 through
| queue_table_sound_by_d7, then takes back D0 and A0 from the two longs that the code jumping
| here left on the stack and returns past them.

        .section .at_071F08,"ax"
at_071F08:                                      | queue_d7_sound_tail
        lea     0x72b50-0x71f0a(%pc),%a0        | the table at $072B50
        .word   0x6100, 0x0008                  | bsr.w queue_table_sound_by_d7 ($071F16)
at_071F10:                                      | return point
        movem.l (%a7)+,%d0/%a0                  | the caller's D0 and A0; the flags stay
        rts
|@ words 071F08 41FA 0C46 6100 0008 4CDF 0101 4E75
|@ decode 071F08 "LEA $C46(PC),A0"
|@ decode 071F0C "BSR.W $071F16"
|@ decode 071F10 "MOVEM.L (A7)+,D0/A0"
|@ chosen 071F08 8 : the table as a PC-relative LEA and the call as BSR.W, which fill the bytes up to the return point
