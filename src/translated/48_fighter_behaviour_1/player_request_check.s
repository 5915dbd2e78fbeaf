| Player request check: a fighter of type 6 in an action whose flag bit 2 is set, with request
| 10 pending while its player's byte at $108A86 is set, marks the player's byte at $108A88 and
| answers -1; otherwise 0.

        .section .at_0314F8,"ax"
at_0314F8:                                      | check_player_request
        cmpi.w  #6,0x10(%a4)                    | type
        bne.w   at_031542
        btst    #2,0x6e(%a4)                    | action_flags
        beq.w   at_031542
at_03150C:
        moveq   #0,%d0
        move.b  0x88(%a4),%d0                   | player_index
        lea     0x108a86.l,%a0
        tst.b   0(%a0,%d0.w)
        beq.s   at_031542
at_03151E:
        moveq   #0,%d1
        move.b  0xa1(%a4),%d1                   | action_request
        beq.s   at_031542
        cmpi.b  #10,%d1
        bne.s   at_031542
        lea     0x108a88.l,%a0
        moveq   #0,%d0
        move.b  0x88(%a4),%d0
        move.b  #0xff,0(%a0,%d0.w)
        moveq   #-1,%d0
        rts
at_031542:
        moveq   #0,%d0
        rts
|@ words 031502 082C 0002 006E 6700 0038
|@ inside 031506 031502
|@ decode 031506 "ORI.W #$6700,$38(A6)"
|@ chosen 03150C 54 : MOVEQ #0 and MOVE.B, LEA abs.l, TST.B and CMPI.B with short branches to the shared MOVEQ #0 return, MOVE.B #$FF indexed: the forms that fit $03151E and $031546
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 031504 1 ignored : the unused high byte of the bit number word
