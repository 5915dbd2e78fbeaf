| actor_choose_by_direction_bits: a code byte from a banked table, chosen by the object at +148
| (its +160 rule, its action range, or its hit code), and the object's own situation class from
| count_direction_bits pick a word of two banked word tables: the first minus 1 is returned in
| D0, the low byte of the second goes to +171.

        .include "far_calls.inc"

        .section .at_060236,"ax"
at_060236:                                      | actor_choose_by_direction_bits
        movem.l %a3,-(%a7)
at_06023A:
        movea.l 148(%a4),%a3                    | the related object
at_06023E:
        tst.b   160(%a3)
at_060242:
        bne.w   at_0602D8                       | its +160 rule
at_060246:
        bsr_far 0x60196, 0x60246                | actor_check_related_state
at_06024A:
        beq.s   at_0602B4                       | in one of the action ranges
at_06024C:
        move.w  16(%a3),%d0                     | type
at_060250:
        add.w   %d0,%d0
at_060252:
        add.w   %d0,%d0
at_060254:
        lea     0x2c457e.l,%a0                  | per-type hit-code tables
at_06025A:
        movea.l 0(%a0,%d0.w),%a0
at_06025E:
        move.b  180(%a3),%d0                    | hit code
at_060262:
        beq.w   at_0602F6
at_060266:
        andi.w  #0x7f,%d0
at_06026A:
        move.b  0(%a0,%d0.w),%d5                | code byte
at_06026E:
        andi.w  #0xff,%d5
at_060272:
        bsr_far 0x5fc90, 0x60272                | count_direction_bits
at_060276:
        bset    #2,%d6
at_06027A:
        add.w   %d6,%d6
at_06027C:
        add.w   %d6,%d6                         | (class or 4) x 4
at_06027E:
        bclr    #6,%d5
at_060282:
        sne     %d2
at_060284:
        andi.w  #0x50,%d2                       | bit 6 of the code: $50 bytes on
at_060288:
        add.w   %d5,%d5
at_06028A:
        add.w   %d2,%d5
at_06028C:
        lea     0x2c0000.l,%a0
at_060292:
        lea     0x2c0530.l,%a1
at_060298:
        movea.l 0(%a0,%d6.w),%a0
at_06029C:
        movea.l 0(%a1,%d6.w),%a1
at_0602A0:
        move.w  0(%a0,%d5.w),%d0
at_0602A4:
        move.w  0(%a1,%d5.w),%d1
at_0602A8:
        move.b  %d1,171(%a4)
at_0602AC:
        subq.w  #1,%d0
at_0602AE:
        movem.l (%a7)+,%a3
at_0602B2:
        rts
at_0602B4:
        move.w  16(%a3),%d0                     | type
at_0602B8:
        add.w   %d0,%d0
at_0602BA:
        add.w   %d0,%d0
at_0602BC:
        lea     0x2c4ae4.l,%a0                  | per-type action tables
at_0602C2:
        movea.l 0(%a0,%d0.w),%a0
at_0602C6:
        move.w  96(%a3),%d0                     | action
at_0602CA:
        subi.w  #0x23c,%d0
at_0602CE:
        move.b  0(%a0,%d0.w),%d5
at_0602D2:
        andi.w  #0xff,%d5
at_0602D6:
        bra.s   at_060272
at_0602D8:
        movea.l 148(%a4),%a3
at_0602DC:
        movea.l 152(%a3),%a3                    | the object it holds at +152
at_0602E0:
        move.w  188(%a3),%d0
at_0602E4:
        lea     0x2c4cf0.l,%a0
at_0602EA:
        move.b  0(%a0,%d0.w),%d5
at_0602EE:
        andi.w  #0xff,%d5
at_0602F2:
        bra.w   at_060272
at_0602F6:
        moveq   #0,%d0                          | hit code 0: the saved A3 is popped as the return
at_0602F8:
        rts
|@ words 060236 48E7 0010 266C 0094 4A2B 00A0 6600 0094
|@ decode 060246 "BSR.W $060196"
|@ words 06024A 6768 302B 0010 D040 D040 41F9 002C 457E 2070 0000 102B 00B4 6700 0092
|@ words 060266 0240 007F 1A30 0000 0245 00FF
|@ decode 060272 "BSR.W $05FC90"
|@ words 060276 08C6 0002 DC46 DC46 0885 0006 56C2 0242 0050 DA45 DA42
|@ words 06028C 41F9 002C 0000 43F9 002C 0530 2070 6000 2271 6000
|@ words 0602A0 3030 5000 3231 5000 1941 00AB 5340 4CDF 0800 4E75
|@ words 0602B4 302B 0010 D040 D040 41F9 002C 4AE4 2070 0000 302B 0060 0440 023C 1A30 0000 0245 00FF 609A
|@ words 0602D8 266C 0094 266B 0098 302B 00BC 41F9 002C 4CF0 1A30 0000 0245 00FF 6000 FF7E 7000 4E75
|@ path 060276 n to 06029C = 96 11     | bit 6 of the code clear: SNE false, 4 cycles
|@ path 060276 t to 06029C = 98 11     | bit 6 set: SNE true costs 6
|@ inside 060240 06023E
|@ decode 060240 "ORI.L #$66000094,-(A0)" 30
|@ inside 060280 06027E
|@ decode 060280 "ORI.B #$C2,D6" 8
|@ path 060280 to 06029C = 66 7
|@ inside 06028E 06028C
|@ decode 06028E "ORI.B #$00,$43F9(A4)" 20
|@ inside 060294 060292
|@ decode 060294 "ORI.B #$30,$2070(A4)" 20
|@ inside 06029A 060298
|@ decode 06029A "BRA.W $06250D" 10
|@ inside 060296 060292
|@ decode 060296 "BTST D2,$70(A0,D2.W)" 14
|@ inside 0602A2 0602A0
|@ decode 0602A2 "ADDQ.B #8,D0"

|@ chosen 060278 1 ignored : the unused high byte of the bit number word
