| The opponent-open test and the attack-flag holds. test_other_fighter_open answers D0 = -1
| at once when bit 6 of the fighter's handler_flags (+206) is set, else 0 (closed) when the
| other fighter's long +202 has a bit of $EE000000, or for kind 2 bit 5 of +199, or for kind 9
| a bit of $0040C000 in +198. The heads end the sequence when closed or when the other fighter
| shows no attack field (read_other_attack_fields, $05F582), else write the flag long at +202
| and the stick. hold_while_other_attacks re-arms a 4-frame countdown (+34) while the other
| fighter attacks, bit 6 is up or flag_170 (+170) is 2, and ends the sequence when it runs out
| or flag_170 is 3. $05EF62 and $05EF76 follow bit 16 of the attack long (+190).
        .include "request_chain_sections.inc"

        .section .at_05EEAA,"ax"
        section_origin 05EEAA
at_05EEAA:                                      | start_extra_hold_80
        far     0x4eba, 0x5f070                 | test_other_fighter_open
at_05EEAE:
        far     0x6700, 0x5f61a                 | closed: end
        far     0x4eba, 0x5f582                 | read_other_attack_fields
at_05EEB6:
        far     0x6700, 0x5f61a                 | no attack field: end
        move.l  #0x00000080,202(%a4)            | attack_flags 0, attack_extra $0080
        move.b  #7,40(%a6)                      | stick
        move.w  #4,34(%a6)                      | countdown
        move.l  #0x5ef02,(%a6)                  | hold_while_other_attacks
        rts
|@ path 05EEAA to exit = 18 1
|@ path 05EEAE t to exit = 28 2
|@ path 05EEAE n to exit = 30 2
|@ path 05EEB6 t to exit = 28 2
|@ path 05EEB6 n to exit = 104 6
at_05EED6:                                      | start_extra_hold_40
        far     0x4eba, 0x5f070
at_05EEDA:
        far     0x6700, 0x5f61a
        far     0x4eba, 0x5f582
at_05EEE2:
        far     0x6700, 0x5f61a
        move.l  #0x00000040,202(%a4)
        move.b  #6,40(%a6)
        move.w  #4,34(%a6)
        move.l  #0x5ef02,(%a6)
        rts
|@ path 05EED6 to exit = 18 1
|@ path 05EEDA t to exit = 28 2
|@ path 05EEDA n to exit = 30 2
|@ path 05EEE2 t to exit = 28 2
|@ path 05EEE2 n to exit = 104 6
at_05EF02:                                      | hold_while_other_attacks
        far     0x4eba, 0x5f070
at_05EF06:
        far     0x6700, 0x5f61a
        far     0x4eba, 0x5f582
at_05EF0E:
        bne.s   1f                              | the other fighter attacks
        btst    #6,206(%a4)                     | handler_flags
        bne.s   1f
        cmpi.b  #2,170(%a4)                     | flag_170
        beq.s   1f
        subq.w  #1,34(%a6)                      | countdown
        far     0x6700, 0x5f61a                 | four quiet frames: end
        bra.s   2f
1:      move.w  #4,34(%a6)
2:      cmpi.b  #3,170(%a4)
        far     0x6700, 0x5f61a
        rts
|@ path 05EF02 to exit = 18 1
|@ path 05EF06 t to exit = 28 2
|@ path 05EF06 n to exit = 30 2
|@ inside 05EF08 05EF06
|@ decode 05EF08 "BTST D3,(A2)"
|@ path 05EF08 to exit = 26 2
|@ path 05EF0E t t to exit = 70 5
|@ path 05EF0E t n to exit = 70 5
|@ path 05EF0E n t t to exit = 94 7
|@ path 05EF0E n t n to exit = 94 7
|@ path 05EF0E n n t n to exit = 118 9
|@ path 05EF0E n n n t to exit = 100 8
|@ path 05EF0E n n n n n to exit = 138 11
|@ path 05EF0E n n n n t to exit = 138 11
at_05EF3C:                                      | start_extra_wait_20
        far     0x4eba, 0x5f070
at_05EF40:
        far     0x6700, 0x5f61a
        far     0x4eba, 0x5f582
at_05EF48:
        far     0x6700, 0x5f61a
        move.l  #0x00000020,202(%a4)
        move.b  #7,40(%a6)
        move.l  #0x5ef62,(%a6)
        rts
|@ path 05EF3C to exit = 18 1
|@ path 05EF40 t to exit = 28 2
|@ path 05EF40 n to exit = 30 2
|@ path 05EF48 t to exit = 28 2
|@ path 05EF48 n to exit = 88 5
at_05EF62:                                      | await bit 16
        btst    #0,191(%a4)
        near    0x6600, 0x5ef6e
        rts
|@ chosen 05EF67 1 : the state store after the word that follows the RTS, against the word after its own RTS

|@ words 05EEAA 4EBA 01C4 6700 076A 4EBA 06CE 6700 0762 297C 0000 0080 00CA
|@ words 05EEC2 1D7C 0007 0028 3D7C 0004 0022 2CBC 0005 EF02 4E75 4EBA 0198
|@ words 05EEDA 6700 073E 4EBA 06A2 6700 0736 297C 0000 0040 00CA
|@ words 05EEEE 1D7C 0006 0028 3D7C 0004 0022 2CBC 0005 EF02 4E75 4EBA 016C
|@ words 05EF06 6700 0712 4EBA 0676 661A 082C 0006 00CE 6612 0C2C 0002 00AA
|@ words 05EF1E 670A 536E 0022 6700 06F4 6006 3D7C 0004 0022 0C2C 0003 00AA
|@ words 05EF36 6700 06E2 4E75 4EBA 0132 6700 06D8 4EBA 063C 6700 06D0
|@ words 05EF4C 297C 0000 0020 00CA 1D7C 0007 0028 2CBC 0005 EF62 4E75
|@ words 05EF62 082C 0000 00BF 6604 4E75
|@ decode 05EEAA "JSR $1C4(PC)"
|@ decode 05EEAE "BEQ.W $05F61A"
|@ decode 05EEB2 "JSR $6CE(PC)"
|@ decode 05EEB6 "BEQ.W $05F61A"
|@ decode 05EED6 "JSR $198(PC)"
|@ decode 05EEDA "BEQ.W $05F61A"
|@ decode 05EEDE "JSR $6A2(PC)"
|@ decode 05EEE2 "BEQ.W $05F61A"
|@ decode 05EF02 "JSR $16C(PC)"
|@ decode 05EF06 "BEQ.W $05F61A"
|@ decode 05EF0A "JSR $676(PC)"
|@ decode 05EF24 "BEQ.W $05F61A"
|@ decode 05EF36 "BEQ.W $05F61A"
|@ decode 05EF3C "JSR $132(PC)"
|@ decode 05EF40 "BEQ.W $05F61A"
|@ decode 05EF44 "JSR $63C(PC)"
|@ decode 05EF48 "BEQ.W $05F61A"
|@ decode 05EF68 "BNE.S $05EF6E"
|@ chosen 05EEC4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05EEF0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05EF12 1 ignored : the unused high byte of the bit number word
|@ chosen 05EF1A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05EF56 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05EF64 1 ignored : the unused high byte of the bit number word
|@ cycles 05EEAA 18
|@ cycles 05EEAE 10 t
|@ cycles 05EEAE 12 n
|@ cycles 05EEB2 18
|@ cycles 05EEB6 10 t
|@ cycles 05EEB6 12 n
|@ cycles 05EEBA 24
|@ cycles 05EEC2 16
|@ cycles 05EEC8 16
|@ cycles 05EECE 20
|@ cycles 05EED4 16
|@ cycles 05EED6 18
|@ cycles 05EEDA 10 t
|@ cycles 05EEDA 12 n
|@ cycles 05EEDE 18
|@ cycles 05EEE2 10 t
|@ cycles 05EEE2 12 n
|@ cycles 05EEE6 24
|@ cycles 05EEEE 16
|@ cycles 05EEF4 16
|@ cycles 05EEFA 20
|@ cycles 05EF00 16
|@ cycles 05EF02 18
|@ cycles 05EF06 10 t
|@ cycles 05EF06 12 n
|@ cycles 05EF0A 18
|@ cycles 05EF0E 10 t
|@ cycles 05EF0E 8 n
|@ cycles 05EF10 16
|@ cycles 05EF16 10 t
|@ cycles 05EF16 8 n
|@ cycles 05EF18 16
|@ cycles 05EF1E 10 t
|@ cycles 05EF1E 8 n
|@ cycles 05EF20 16
|@ cycles 05EF24 10 t
|@ cycles 05EF24 12 n
|@ cycles 05EF28 10
|@ cycles 05EF2A 16
|@ cycles 05EF30 16
|@ cycles 05EF36 10 t
|@ cycles 05EF36 12 n
|@ cycles 05EF3A 16
|@ cycles 05EF3C 18
|@ cycles 05EF40 10 t
|@ cycles 05EF40 12 n
|@ cycles 05EF44 18
|@ cycles 05EF48 10 t
|@ cycles 05EF48 12 n
|@ cycles 05EF4C 24
|@ cycles 05EF54 16
|@ cycles 05EF5A 20
|@ cycles 05EF60 16
|@ cycles 05EF62 16
|@ cycles 05EF68 10 t
|@ cycles 05EF68 8 n
|@ cycles 05EF6A 16
        .section .at_05EF6E,"ax"
        section_origin 05EF6E
        move.l  #0x5ef76,(%a6)
        rts
|@ chosen 05EF6E 8 : placed after the skipped word
|@ path 05EF62 n to exit = 40 3
|@ path 05EF62 t to exit = 62 4
at_05EF76:                                      | end once bit 16 is clear
        btst    #0,191(%a4)
        far     0x6700, 0x5f61a
        rts
|@ path 05EF76 t to exit = 44 3
|@ path 05EF76 n to exit = 44 3


|@ words 05EF6E 2CBC 0005 EF76 4E75 082C 0000 00BF 6700 069C 4E75
|@ decode 05EF7C "BEQ.W $05F61A"
|@ chosen 05EF78 1 ignored : the unused high byte of the bit number word
|@ cycles 05EF6E 20
|@ cycles 05EF74 16
|@ cycles 05EF76 16
|@ cycles 05EF7C 10 t
|@ cycles 05EF7C 12 n
|@ cycles 05EF80 16
        .section .at_05F070,"ax"
        section_origin 05F070
at_05F070:                                      | test_other_fighter_open
        btst    #6,206(%a4)                     | the fighter's handler_flags
        bne.s   2f                              | open at once
        move.l  202(%a3),%d0                    | the other's attack_flags and attack_extra
        andi.l  #0xee000000,%d0
        bne.s   3f
        move.w  16(%a3),%d0                     | type
        cmpi.w  #2,%d0
        bne.s   1f
        btst    #5,199(%a3)
        bne.s   3f
1:      cmpi.w  #9,%d0
        bne.s   2f
        move.l  198(%a3),%d0                    | attack_data
        andi.l  #0x0040c000,%d0
        bne.s   3f
2:      moveq   #-1,%d0                         | open
        rts
3:      moveq   #0,%d0                          | closed
        rts
|@ path 05F070 t to exit = 46 4
|@ path 05F070 n t to exit = 84 7
|@ path 05F070 n n t t to exit = 130 12
|@ path 05F070 n n n t to exit = 136 12
|@ path 05F070 n n n n t to exit = 152 14
|@ path 05F070 n n t n t to exit = 168 15
|@ path 05F070 n n t n n to exit = 166 15


|@ words 05F070 082C 0006 00CE 6630 202B 00CA 0280 EE00 0000 6628 302B 0010
|@ words 05F088 0C40 0002 6608 082B 0005 00C7 6616 0C40 0009 660C 202B 00C6
|@ words 05F0A0 0280 0040 C000 6604 70FF 4E75 7000 4E75
|@ chosen 05F072 1 ignored : the unused high byte of the bit number word
|@ chosen 05F090 1 ignored : the unused high byte of the bit number word
|@ cycles 05F070 16
|@ cycles 05F076 10 t
|@ cycles 05F076 8 n
|@ cycles 05F078 16
|@ cycles 05F07C 14
|@ cycles 05F082 10 t
|@ cycles 05F082 8 n
|@ cycles 05F084 12
|@ cycles 05F088 8
|@ cycles 05F08C 10 t
|@ cycles 05F08C 8 n
|@ cycles 05F08E 16
|@ cycles 05F094 10 t
|@ cycles 05F094 8 n
|@ cycles 05F096 8
|@ cycles 05F09A 10 t
|@ cycles 05F09A 8 n
|@ cycles 05F09C 16
|@ cycles 05F0A0 14
|@ cycles 05F0A6 10 t
|@ cycles 05F0A6 8 n
|@ cycles 05F0A8 4
|@ cycles 05F0AA 16
|@ cycles 05F0AC 4
|@ cycles 05F0AE 16
