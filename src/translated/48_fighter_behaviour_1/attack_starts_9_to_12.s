| Attack starts for hit codes 9 to 12: the attack-state reset, the attack fields (+194 by hit
| code, +198 cleared, +190 := $10000000), the hit code, the action, then the move-condition check
| of a stationary attack body ($03442A for codes 9 and 11, $034578 for codes 10 and 12).

        .include "fighter_steps.inc"

        .macro  attack_start extent, code, action
        clear_reaction_bytes
        move.l  #\extent,0xc2(%a4)              | attack_extent
        clr.l   0xc6(%a4)                       | attack_data
        move.l  #0x10000000,0xbe(%a4)           | attack_bits
        move.b  #\code,0xb4(%a4)                | hit_code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #\action,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
        .endm

        .section .at_0342E0,"ax"
at_0342E0:                                      | start_attack_code_9
        attack_start 0x08000000, 9, 0x6c
at_03432E:
        bra.w   at_03442A
at_034332:                                      | start_attack_code_10
        clear_reaction_bytes
        move.l  #0x04000000,0xc2(%a4)
        clr.l   0xc6(%a4)
        move.l  #0x10000000,0xbe(%a4)
at_034362:
        move.b  #10,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #0x6d,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_034380:
        bra.w   at_034578
at_034384:                                      | start_attack_code_11
        attack_start 0x02000000, 11, 0x6e
at_0343D2:
        bra.w   at_03442A
at_0343D6:                                      | start_attack_code_12
        attack_start 0x01000000, 12, 0x6f
at_034424:
        bra.w   at_034578
|@ words 034406 197C 000C 00B4 422C 00A9 422C 00A8 303C 006F 08EC 0006 007F
|@ inside 03440A 034406
|@ decode 03440A "ORI.L #$422C00A9,$2C(A4,D4.W)"
|@ decode 034412 "ORI.L #$303C006F,$8EC(A0)"
|@ decode 03441A "ORI.B #$7F,D6"
|@ chosen 034316 8 : CLR.B against SF.B (the rest is named or fits only so)
|@ chosen 034368 8 : CLR.B against SF.B
|@ chosen 0343BA 8 : CLR.B against SF.B

        .section .at_03442A,"ax"
at_03442A:                                      | stationary_attack_body's move-condition check
        .word   0x6100, (0x346c0-0x3442c)&0xffff
|@ decode 03442A "BSR.W $0346C0"

        .section .at_034578,"ax"
at_034578:                                      | enter_stationary_attack_body_2
        .word   0x6100, (0x346c0-0x3457a)&0xffff
|@ decode 034578 "BSR.W $0346C0"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0342EE 1 ignored : the unused high byte of the bit number word
|@ chosen 0342F2 1 ignored : the unused high byte of the bit number word
|@ chosen 0342F6 1 ignored : the unused high byte of the bit number word
|@ chosen 034312 1 ignored : the unused high byte of the byte immediate word
|@ chosen 034324 1 ignored : the unused high byte of the bit number word
|@ chosen 034340 1 ignored : the unused high byte of the bit number word
|@ chosen 034344 1 ignored : the unused high byte of the bit number word
|@ chosen 034348 1 ignored : the unused high byte of the bit number word
|@ chosen 034364 1 ignored : the unused high byte of the byte immediate word
|@ chosen 034376 1 ignored : the unused high byte of the bit number word
|@ chosen 034392 1 ignored : the unused high byte of the bit number word
|@ chosen 034396 1 ignored : the unused high byte of the bit number word
|@ chosen 03439A 1 ignored : the unused high byte of the bit number word
|@ chosen 0343B6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0343C8 1 ignored : the unused high byte of the bit number word
|@ chosen 0343E4 1 ignored : the unused high byte of the bit number word
|@ chosen 0343E8 1 ignored : the unused high byte of the bit number word
|@ chosen 0343EC 1 ignored : the unused high byte of the bit number word
|@ chosen 034408 1 ignored : the unused high byte of the byte immediate word
