| Repeated presses of button 3 while the fighter's attack lasts: $05DE56 and $05DE64 set the
| repeat count (countdown +34) to $FFFF or 1 and press at $05DE70; release_and_check_repeat
| releases the button every call, ends the sequence once attack_extent (+194) and attack_data
| (+198) are both 0, and goes to repeat_press while bit 7 of handler_flags (+206) is set and
| a repeat is left; repeat_press counts one off and presses again.
| The word after each RTS that a Bcc.S skips is never run and not placed.
        .include "far_branches.inc"

        .section .at_05DE56,"ax"
at_05DE56:                                      | unlimited repeats
        move.w  #0xffff,34(%a6)                 | countdown
        move.l  #0x5de70,(%a6)
        bra.s   at_05DE70
at_05DE64:                                      | one repeat
        move.w  #1,34(%a6)
        move.l  #0x5de70,(%a6)
at_05DE70:                                      | the first press
        move.b  #0,40(%a6)                      | stick
        move.b  #3,41(%a6)                      | buttons
        move.l  #0x5de84,(%a6)                  | release_and_check_repeat
        rts
at_05DE84:                                      | release_and_check_repeat
        move.b  #0,41(%a6)                      | released
        move.l  194(%a4),%d0
        or.l    198(%a4),%d0
        beq_far 0x5f61a, 0x5de92                | the attack is over: end
        btst    #7,206(%a4)
        .word   0x6604                          | bne.s over the RTS
        rts
|@ decode 05DE9C "BNE.S $05DEA2"
|@ chosen 05DE9D 1 : the count test after the word that follows the RTS
|@ path 05DE56 to exit = 114 7
|@ path 05DE64 to exit = 104 6
|@ path 05DE62 to 05DE76 = 26 2
|@ path 05DE70 to exit = 68 4
|@ path 05DE84 t to exit = 78 5
|@ path 05DE84 n n to exit = 102 7
|@ path 05DE84 n t n to exit = 124 9
|@ path 05DE84 n t t to exit = 146 10
|@ path 05DE92 n to 05DE9C = 28 2
|@ path 05DE9C n to exit = 24 2

|@ words 05DE56 3D7C FFFF 0022 2CBC 0005 DE70 600C 3D7C 0001 0022
|@ words 05DE6A 2CBC 0005 DE70 1D7C 0000 0028 1D7C 0003 0029 2CBC 0005 DE84
|@ words 05DE82 4E75 1D7C 0000 0029 202C 00C2 80AC 00C6 6700 1786
|@ words 05DE96 082C 0007 00CE 6604 4E75
|@ decode 05DE92 "BEQ.W $05F61A" |g
|@ cycles 05DE56 16
|@ cycles 05DE5C 20
|@ cycles 05DE62 10
|@ cycles 05DE64 16
|@ cycles 05DE6A 20
|@ cycles 05DE70 16
|@ cycles 05DE76 16
|@ cycles 05DE7C 20
|@ cycles 05DE82 16
|@ cycles 05DE84 16
|@ cycles 05DE8A 16
|@ cycles 05DE8E 18
|@ cycles 05DE92 10 t
|@ cycles 05DE92 12 n
|@ cycles 05DE96 16
|@ cycles 05DE9C 10 t
|@ cycles 05DE9C 8 n
|@ cycles 05DE9E 16
        .section .at_05DEA2,"ax"
at_05DEA2:
        tst.w   34(%a6)                         | repeats left
        .word   0x6604                          | bne.s over the RTS
        rts
|@ decode 05DEA6 "BNE.S $05DEAC"
|@ chosen 05DEA2 8 : the count test and its RTS, placed after the skipped word, the state store after the word that follows that RTS
|@ path 05DE9C t to 05DEA6 = 22 2
|@ path 05DEA6 n to exit = 24 2
|@ path 05DEA6 t to 05DEB2 = 30 2

|@ words 05DEA2 4A6E 0022 6604 4E75
|@ cycles 05DEA2 12
|@ cycles 05DEA6 10 t
|@ cycles 05DEA6 8 n
|@ cycles 05DEA8 16
        .section .at_05DEAC,"ax"
at_05DEAC:
        move.l  #0x5deb4,(%a6)                  | repeat_press
        rts
|@ chosen 05DEAC 8 : placed after the skipped words
at_05DEB4:                                      | repeat_press
        subq.w  #1,34(%a6)
        move.b  #3,41(%a6)
        move.l  #0x5de84,(%a6)
        rts
|@ path 05DEB4 to exit = 68 4


|@ words 05DEAC 2CBC 0005 DEB4 4E75 536E 0022 1D7C 0003 0029 2CBC 0005 DE84
|@ words 05DEC4 4E75
|@ cycles 05DEAC 20
|@ cycles 05DEB2 16
|@ cycles 05DEB4 16
|@ cycles 05DEB8 16
|@ cycles 05DEBE 20
|@ cycles 05DEC4 16

| The high bytes of the byte immediate and bit number words, which the processor never reads.
|@ chosen 05DE72 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DE78 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DE86 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DE98 1 ignored : the unused high byte of the bit number word
|@ chosen 05DEBA 1 ignored : the unused high byte of the byte immediate word
