| Lane-press sequences: on the near lane for both fighters (depth_lane +135 of A3 and A4 is 0)
| the start state presses button 5 or 8 for one call; the release state clears it and, with
| bit 12 of the attack long (+190) set, goes to await_attack_bit_12_clear, else back to the
| start state. A depth lane that is not 0 ends the sequence.
        .include "request_chain_sections.inc"

        .section .at_05EA64,"ax"
        section_origin 05EA64
at_05EA64:                                      | start_lane_press_5
        tst.b   135(%a3)                        | the other fighter's lane
        far     0x6600, 0x5f61a
        tst.b   135(%a4)                        | the fighter's lane
        far     0x6600, 0x5f61a
        move.b  #5,41(%a6)                      | buttons
        clr.b   40(%a6)                         | stick
        move.b  #0xff,23(%a6)                   | busy_flag
        move.l  #0x5ea8c,(%a6)                  | release_or_repeat_5
        rts
|@ path 05EA64 t to exit = 40 3
|@ path 05EA64 n t to exit = 64 5
|@ path 05EA64 n n to exit = 132 9
at_05EA8C:                                      | release_or_repeat_5
        btst    #4,192(%a4)                     | bit 12
        bne.s   1f
        clr.b   41(%a6)                         | buttons
        move.l  #0x5ea64,(%a6)                  | press again
        rts
1:      clr.b   41(%a6)
        move.l  #0x5eaf2,(%a6)                  | await_attack_bit_12_clear
        rts
|@ path 05EA8C n to exit = 76 5
|@ path 05EA8C t to exit = 78 5

at_05EAAC:                                      | start_lane_press_8
        tst.b   135(%a3)
        far     0x6600, 0x5f61a
        tst.b   135(%a4)
        far     0x6600, 0x5f61a
        move.b  #8,41(%a6)
        clr.b   40(%a6)
        move.b  #0xff,23(%a6)
        move.l  #0x5ead4,(%a6)                  | release_or_repeat_8
        rts
|@ path 05EAAC t to exit = 40 3
|@ path 05EAAC n t to exit = 64 5
|@ path 05EAAC n n to exit = 132 9
at_05EAD4:                                      | release_or_repeat_8
        btst    #4,192(%a4)
        bne.s   1f
        clr.b   41(%a6)
        move.l  #0x5eaac,(%a6)
        rts
1:      clr.b   41(%a6)
        move.l  #0x5eaf2,(%a6)                  | run at once
at_05EAF2:                                      | await_attack_bit_12_clear
        btst    #4,192(%a4)
        far     0x6700, 0x5f61a                 | clear: end
        rts
|@ path 05EAD4 n to exit = 76 5
|@ path 05EAD4 t n to exit = 106 7
|@ path 05EAD4 t t to exit = 106 7
|@ path 05EAF2 t to exit = 44 3
|@ path 05EAF2 n to exit = 44 3


|@ words 05EA64 4A2B 0087 6600 0BB0 4A2C 0087 6600 0BA8 1D7C 0005 0029
|@ words 05EA7A 422E 0028 1D7C 00FF 0017 2CBC 0005 EA8C 4E75 082C 0004 00C0
|@ words 05EA92 660C 422E 0029 2CBC 0005 EA64 4E75 422E 0029 2CBC 0005 EAF2
|@ words 05EAAA 4E75 4A2B 0087 6600 0B68 4A2C 0087 6600 0B60 1D7C 0008 0029
|@ words 05EAC2 422E 0028 1D7C 00FF 0017 2CBC 0005 EAD4 4E75 082C 0004 00C0
|@ words 05EADA 660C 422E 0029 2CBC 0005 EAAC 4E75 422E 0029 2CBC 0005 EAF2
|@ words 05EAF2 082C 0004 00C0 6700 0B20 4E75
|@ decode 05EA68 "BNE.W $05F61A"
|@ decode 05EA70 "BNE.W $05F61A"
|@ decode 05EAB0 "BNE.W $05F61A"
|@ decode 05EAB8 "BNE.W $05F61A"
|@ decode 05EAF8 "BEQ.W $05F61A"
|@ chosen 05EA76 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05EA80 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05EA8E 1 ignored : the unused high byte of the bit number word
|@ chosen 05EABE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05EAC8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05EAD6 1 ignored : the unused high byte of the bit number word
|@ chosen 05EAF4 1 ignored : the unused high byte of the bit number word
|@ cycles 05EA64 12
|@ cycles 05EA68 10 t
|@ cycles 05EA68 12 n
|@ cycles 05EA6C 12
|@ cycles 05EA70 10 t
|@ cycles 05EA70 12 n
|@ cycles 05EA74 16
|@ cycles 05EA7A 16
|@ cycles 05EA7E 16
|@ cycles 05EA84 20
|@ cycles 05EA8A 16
|@ cycles 05EA8C 16
|@ cycles 05EA92 10 t
|@ cycles 05EA92 8 n
|@ cycles 05EA94 16
|@ cycles 05EA98 20
|@ cycles 05EA9E 16
|@ cycles 05EAA0 16
|@ cycles 05EAA4 20
|@ cycles 05EAAA 16
|@ cycles 05EAAC 12
|@ cycles 05EAB0 10 t
|@ cycles 05EAB0 12 n
|@ cycles 05EAB4 12
|@ cycles 05EAB8 10 t
|@ cycles 05EAB8 12 n
|@ cycles 05EABC 16
|@ cycles 05EAC2 16
|@ cycles 05EAC6 16
|@ cycles 05EACC 20
|@ cycles 05EAD2 16
|@ cycles 05EAD4 16
|@ cycles 05EADA 10 t
|@ cycles 05EADA 8 n
|@ cycles 05EADC 16
|@ cycles 05EAE0 20
|@ cycles 05EAE6 16
|@ cycles 05EAE8 16
|@ cycles 05EAEC 20
|@ cycles 05EAF2 16
|@ cycles 05EAF8 10 t
|@ cycles 05EAF8 12 n
|@ cycles 05EAFC 16
