| Stick 5 while the other fighter attacks: stick_5_while_attacked writes stick 5 and, while none
| of the bits $FF18 of the other fighter's attack_extra is set, ends the sequence once
| read_other_attack_fields finds no attack; with one of the bits set it moves on to
| wait_attack_bits_clear, which ends the sequence once they are all clear again.
| Other fighter (A3): the long +202 (attack_flags, attack_extra). Control block (A6): state +0,
| stick +40.
        .include "far_branches.inc"

        .section .at_05D32C,"ax"
at_05D32C:                                      | stick_5_while_attacked
        move.b  #5,40(%a6)                      | stick
at_05D332:
        move.l  202(%a3),%d0
        andi.l  #0xff18,%d0                     | attack_extra's bits $FF18
        bne.s   at_05D348
        bsr_far 0x5f582, 0x5d33e                | read_other_attack_fields
at_05D342:
        beq_far 0x5f61a, 0x5d342                | no attack: end
        rts
at_05D348:
        move.l  #0x5d34e,(%a6)                  | wait_attack_bits_clear
at_05D34E:                                      | wait_attack_bits_clear
        move.l  202(%a3),%d0
        andi.l  #0xff18,%d0
        beq_far 0x5f61a, 0x5d358                | released: end
        rts
|@ path 05D32C n to exit = 72 5
|@ path 05D32C t t to exit = 134 9
|@ path 05D32C t n to exit = 134 9
|@ path 05D332 n to exit = 56 4
|@ path 05D332 t n to exit = 118 8
|@ path 05D336 n to exit = 40 3
|@ path 05D336 t to 05D34E = 44 3
|@ path 05D342 t to exit = 28 2
|@ path 05D342 n to exit = 28 2
|@ path 05D34E t to exit = 58 4
|@ path 05D34E n to exit = 58 4



|@ words 05D32C 1D7C 0005 0028 202B 00CA 0280 0000 FF18 660A 6100 2242
|@ words 05D342 6700 22D6 4E75 2CBC 0005 D34E 202B 00CA 0280 0000 FF18
|@ words 05D358 6700 22C0 4E75
|@ decode 05D33E "BSR.W $05F582" |g
|@ decode 05D342 "BEQ.W $05F61A" |g
|@ decode 05D358 "BEQ.W $05F61A" |g
|@ cycles 05D32C 16
|@ cycles 05D332 16
|@ cycles 05D336 14
|@ cycles 05D33C 10 t
|@ cycles 05D33C 8 n
|@ cycles 05D33E 18
|@ cycles 05D342 10 t
|@ cycles 05D342 12 n
|@ cycles 05D346 16
|@ cycles 05D348 20
|@ cycles 05D34E 16
|@ cycles 05D352 14
|@ cycles 05D358 10 t
|@ cycles 05D358 12 n
|@ cycles 05D35C 16
|@ chosen 05D32E 1 ignored : the unused high byte of the byte immediate word
