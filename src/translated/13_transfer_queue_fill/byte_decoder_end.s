| The last words of the encoded-string byte decoder, just ahead of run_transfer_queue: its
| character-limit path branches to the MOVEQ, which clears D6 before the return. $001BA6 is the
| displacement word $0002 of the decoder's width patch at $001BA4; taken with the MOVEQ's word
| as its immediate it reads ORI.B #$00,D2, a test of D2's low byte, and runs into the return.

        .section .at_001BA6,"ax"
at_001BA6:
        .word   0x0002                          | displacement of the width patch at $001BA4
|@ decode 001BA6 "ORI.B #$00,D2" 8
at_001BA8:
        moveq   #0,%d6                          | character limit reached
|@ words 001BA8 7C00
|@ cycles 001BA8 4
at_001BAA:
        rts
|@ words 001BAA 4E75
|@ cycles 001BAA 16

|@ path 001BA6 to exit = 24 2
|@ path 001BA8 to exit = 20 2
