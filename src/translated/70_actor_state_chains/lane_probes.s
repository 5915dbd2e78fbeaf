| Lane probes and lane follow-up states. pick_random_button_5_or_8 releases the stick and
| presses 8 on an odd random byte, 5 on an even one; lane_attack_probe answers D0 = 0 (Z set)
| only on the other depth lane (+135) with bit 11 of the attack long (+190). The states wait on
| the other lane for bit 8, keep the sequence while a bit of $0318 is up and the action is none
| of find_action_in_list's eight, and wait for the bits of $1F38 to clear. The lane sequences'
| release ($05ECEA) runs on into that wait.
        .include "request_chain_sections.inc"

        .section .at_05EC72,"ax"
        section_origin 05EC72
at_05EC72:                                      | await_lane_then_release_b
        tst.b   135(%a4)
        far     0x6700, 0x5f61a                 | near lane: end
        btst    #0,192(%a4)                     | bit 8
        bne.s   1f
        rts
1:      move.b  #0,212(%a4)                     | command_a
        move.l  #0x5ecc8,(%a6)                  | watch_lane_attack
        rts
|@ path 05EC72 t to exit = 40 3
|@ path 05EC72 n n to exit = 64 5
|@ path 05EC72 n t to exit = 102 7
at_05EC92:                                      | pick_random_button_5_or_8
        move.b  #5,%d1
        jsr     0x72e80.l                       | random_byte
at_05EC9C:
        andi.b  #1,%d0
        beq.s   1f
        move.b  #8,%d1
1:      move.b  #0,40(%a6)                      | stick
        move.b  %d1,41(%a6)                     | buttons
        rts
|@ path 05EC92 to exit = 28 2
|@ path 05EC9C t to exit = 62 5
|@ path 05EC9C n to exit = 68 6
at_05ECB2:                                      | lane_attack_probe
        tst.b   135(%a4)
        beq.s   1f
        btst    #3,192(%a4)                     | bit 11
        beq.s   1f
        moveq   #0,%d0
        rts
1:      moveq   #1,%d0
        rts
|@ path 05ECB2 t to exit = 42 4
|@ path 05ECB2 n t to exit = 66 6
|@ path 05ECB2 n n to exit = 64 6
at_05ECC8:                                      | watch_lane_attack
        tst.b   135(%a4)
        far     0x6700, 0x5f61a
        move.l  190(%a4),%d0
        andi.l  #0x00000318,%d0
        far     0x6700, 0x5f61a
        jsr     0x5a9f6.l                       | find_action_in_list
at_05ECE4:
        far     0x6700, 0x5f61a                 | a listed action: end
        rts
|@ path 05ECC8 t to exit = 40 3
|@ path 05ECC8 n t to exit = 82 6
|@ path 05ECC8 n n to exit = 86 6
|@ path 05ECE4 t to exit = 28 2
|@ path 05ECE4 n to exit = 28 2
| The lane sequences' release on the other lane without a bit of $0820.
        clr.b   41(%a6)                         | buttons
        clr.b   40(%a6)                         | stick
        move.l  #0x5ecf8,(%a6)                  | run at once
at_05ECF8:                                      | await_attack_bits_1f38_clear
        move.l  190(%a4),%d0
        andi.l  #0x00001f38,%d0
        near    0x6700, 0x5ed08
        rts

|@ words 05EC72 4A2C 0087 6700 09A2 082C 0000 00C0 6602 4E75 197C 0000 00D4
|@ words 05EC8A 2CBC 0005 ECC8 4E75 123C 0005 4EB9 0007 2E80 0200 0001 6704
|@ words 05ECA2 123C 0008 1D7C 0000 0028 1D41 0029 4E75 4A2C 0087 670C
|@ words 05ECB8 082C 0003 00C0 6704 7000 4E75 7001 4E75 4A2C 0087 6700 094C
|@ words 05ECD0 202C 00BE 0280 0000 0318 6700 093E 4EB9 0005 A9F6 6700 0934
|@ words 05ECE8 4E75 422E 0029 422E 0028 2CBC 0005 ECF8 202C 00BE
|@ words 05ECFC 0280 0000 1F38 6704 4E75
|@ decode 05EC76 "BEQ.W $05F61A"
|@ decode 05ECCC "BEQ.W $05F61A"
|@ decode 05ECDA "BEQ.W $05F61A"
|@ decode 05ECE4 "BEQ.W $05F61A"
|@ decode 05ED02 "BEQ.S $05ED08"
|@ chosen 05EC7C 1 ignored : the unused high byte of the bit number word
|@ chosen 05EC94 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05EC9E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05ECA4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05ECBA 1 ignored : the unused high byte of the bit number word
|@ cycles 05EC72 12
|@ cycles 05EC76 10 t
|@ cycles 05EC76 12 n
|@ cycles 05EC7A 16
|@ cycles 05EC80 10 t
|@ cycles 05EC80 8 n
|@ cycles 05EC82 16
|@ cycles 05EC84 16
|@ cycles 05EC8A 20
|@ cycles 05EC90 16
|@ cycles 05EC92 8
|@ cycles 05EC96 20
|@ cycles 05EC9C 8
|@ cycles 05ECA0 10 t
|@ cycles 05ECA0 8 n
|@ cycles 05ECA2 8
|@ cycles 05ECA6 16
|@ cycles 05ECAC 12
|@ cycles 05ECB0 16
|@ cycles 05ECB2 12
|@ cycles 05ECB6 10 t
|@ cycles 05ECB6 8 n
|@ cycles 05ECB8 16
|@ cycles 05ECBE 10 t
|@ cycles 05ECBE 8 n
|@ cycles 05ECC0 4
|@ cycles 05ECC2 16
|@ cycles 05ECC4 4
|@ cycles 05ECC6 16
|@ cycles 05ECC8 12
|@ cycles 05ECCC 10 t
|@ cycles 05ECCC 12 n
|@ cycles 05ECD0 16
|@ cycles 05ECD4 14
|@ cycles 05ECDA 10 t
|@ cycles 05ECDA 12 n
|@ cycles 05ECDE 20
|@ cycles 05ECE4 10 t
|@ cycles 05ECE4 12 n
|@ cycles 05ECE8 16
|@ cycles 05ECEA 16
|@ cycles 05ECEE 16
|@ cycles 05ECF2 20
|@ cycles 05ECF8 16
|@ cycles 05ECFC 14
|@ cycles 05ED02 10 t
|@ cycles 05ED02 8 n
|@ cycles 05ED04 16
        .section .at_05ED08,"ax"
        section_origin 05ED08
        move.l  #0x5ed9e,(%a6)                  | await_action_in_list
        rts
|@ path 05ECEA n to exit = 106 7
|@ path 05ECEA t to exit = 128 8
|@ path 05ECF8 n to exit = 54 4
|@ path 05ECF8 t to exit = 76 5
|@ inside 05ECFE 05ECFC
|@ decode 05ECFE "ORI.B #$38,D0"
|@ path 05ECFE n to exit = 32 3
|@ inside 05ED0C 05ED08
|@ decode 05ED0C "ROL.L #6,D6"
|@ path 05ED0C to exit = 36 2


|@ words 05ED08 2CBC 0005 ED9E 4E75
|@ cycles 05ED08 20
|@ cycles 05ED0E 16
