| count_to_bcd: turns the count in D7.w into BCD by counting up in BCD that many times; the tens
| and ones end in D7.b, the hundreds and thousands in bits 8-15. Counts 0 and 1 give 0, since the
| loop runs only when the count minus one is above 0.

        .section .at_01B0EE,"ax"
at_01B0EE:                                      | count_to_bcd
        move.w  %d7,%d0
        moveq   #0,%d7                          | hundreds and thousands
        moveq   #0,%d6                          | tens and ones
        moveq   #1,%d1
        moveq   #0,%d2
        subq.w  #1,%d0
        ble.w   at_01B10A                       | nothing to count: the tail still clears X
        nop
at_01B100:
        nop
at_01B102:
        abcd    %d1,%d6
        abcd    %d2,%d7                         | the carry out of the ones pair
at_01B106:
        dbf     %d0,at_01B102
at_01B10A:
        lsl.w   #8,%d7
        move.b  %d6,%d7
        rts
|@ decode 01B0FA "BLE.W $01B10A"
|@ decode 01B106 "DBF D0,$01B102"
|@ chosen 01B0EE 12 : MOVE.W and MOVEQ for the stated loads and SUBQ.W, two bytes each
|@ chosen 01B0FA 8 : a word BLE to the shift and byte move (with D7 and D6 zero they give 0 and clear X, which a decrement of 0 set) and two NOPs, which leave X as the decrement set it and fill the room to the instruction at $01B100 and the loop head at $01B102
|@ chosen 01B10A 4 : LSL.W #8 (ASL.W would set V, which the byte move clears) and MOVE.B D6,D7
