| The request check by fighter type: a byte of the type's row picks one of the check routines
| of the address table at $044DD4, which keeps the action request (+161) or cancels it through
| the shared tail at $04561E. The close-range check also asks the type's byte table about the
| opponent's hit code; the limit-$38 gate at $04553A leads back into it.

        .section .at_044CBA,"ax"
at_044CBA:                                      | run_request_check_by_type
        moveq   #0,%d0
        move.b  0xa1(%a4),%d0                   | action_request
        beq.w   at_044CF2
        cmpi.b  #32,%d0
        bge.w   at_044CF2                       | 32-127 read as none; 128-255 go on
        moveq   #0,%d1
        move.w  0x10(%a4),%d1                   | type
        lsl.w   #4,%d1
        lea     0x44cf4.l,%a0                   | a row of 16 check numbers per type
        adda.l  %d1,%a0
        subq.b  #1,%d0
        move.b  0(%a0,%d0.w),%d0                | no bound: a request of 17 or more reads on
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x44dd4.l,%a0                   | the check routines' addresses
        adda.l  %d0,%a0
        movea.l (%a0),%a0
        jsr     (%a0)
at_044CF2:
        rts
|@ chosen 044CBA 56 : MOVEQ and the request load, the word branches to the RTS, LSL.W #4, the table loads with LEA.L and ADDA.L, JSR (A0)

        .section .at_044DEC,"ax"
        .long   0x00044ed0                      | the check routine of number 6: the close-range check
|@ decode 044DEE "JMP (A0)"

        .section .at_044E10,"ax"
        nop                                     | the word after the check table: 4 cycles and nothing else
|@ decode 044E10 "NOP"
|@ cycles 044E10 4

        .section .at_044E12,"ax"
at_044E12:                                      | start check: the special move's flags
        tst.l   0x28(%a4)                       | height
        bne.w   at_04561E
        lea     0xa84(%a5),%a0                  | special_request_flag
        moveq   #0,%d0
        move.b  0x88(%a4),%d0                   | player_index
        tst.b   0(%a0,%d0.w)
        beq.w   at_04561E
        lea     0xa88(%a5),%a0                  | special_block_flag
        tst.b   0(%a0,%d0.w)
        bne.w   at_04561E
        lea     0xa8a(%a5),%a0                  | special_start_flag
        move.b  #0xff,0(%a0,%d0.w)
        moveq   #0,%d0
        move.b  0x88(%a4),%d0
        lea     0xa86(%a5),%a0                  | special_condition_flag
        move.b  #0xff,0(%a0,%d0.w)
        rts
|@ words 044E48 41ED 0A86 11BC 00FF 0000 4E75
|@ inside 044E4A 044E48
|@ decode 044E4A "EORI.L #$11BC00FF,D6"
|@ decode 044E50 "ORI.B #$75,D0"
|@ chosen 044E12 54 : TST.L, MOVEQ and the player load, the tests through A0 with word branches to the tail, LEA d16(A5) for the first three flags
at_044E54:                                      | ground check
        tst.l   0x28(%a4)
        bne.w   at_04561E
        rts
at_044E5E:                                      | bit check +205
        btst    #0,0xcd(%a4)
        beq.w   at_04561E
        rts
at_044E6A:                                      | ground attack check
        tst.b   0xa0(%a4)
        bne.w   at_04561E
        tst.l   0x28(%a4)
        bne.w   at_04561E
        move.l  0xbe(%a4),%d0                   | attack_bits
        andi.l  #0x00fc0000,%d0
        bne.w   at_04561E
        rts
at_044E8A:                                      | high attack check
        move.l  0xbe(%a4),%d0
        andi.l  #0x00fc0000,%d0
        beq.w   at_04561E
        cmpi.l  #0x00200000,0x28(%a4)
        bcs.w   at_04561E
        movea.l 0x94(%a4),%a3                   | opponent_object
        tst.b   0x87(%a3)
        bne.w   at_04561E
        rts
|@ chosen 044E7A 10 : the masked attack bits: MOVE.L and ANDI.L against MOVE.L # and AND.L, or AND.L #imm
|@ chosen 044E8A 10 : the masked attack bits: MOVE.L and ANDI.L against MOVE.L # and AND.L, or AND.L #imm
at_044EB2:                                      | height check
        move.l  0x28(%a4),%d0
        beq.w   at_04561E
|@ words 044EB6 6700 0766
|@ inside 044EB8 044EB6
|@ decode 044EB8 "BCHG D3,-(A6)"
at_044EBA:
        cmpi.w  #0x20,%d0                       | the low word of the height
        bcs.w   at_04561E
        rts
|@ chosen 044EBA 2 : CMPI.W against CMP.W #imm,D0: no count given
at_044EC4:                                      | bit check +202
        btst    #7,0xca(%a4)
        beq.w   at_04561E
        rts
at_044ED0:                                      | close-range check, limit $4A
        move.w  #0x4a,%d7
at_044ED4:                                      | from the limit in D7.w
        movea.l 0x94(%a4),%a3                   | opponent_object
        jsr     0x31346.l                       | distance_x_to_object_148
|@ words 044ED4 266C 0094 4EB9 0003 1346
|@ inside 044ED6 044ED4
|@ decode 044ED6 "ORI.L #$4EB90003,(A4)"
|@ decode 044EDC "MOVE.B D6,-$4FB9(A1)"
at_044EDE:
        cmp.w   %d7,%d0
        bgt.w   at_04561E
        move.b  0x87(%a4),%d0
        cmp.b   0x87(%a3),%d0
        bne.w   at_04561E
        cmpi.b  #0,0x87(%a4)
        bne.w   at_04561E
        tst.l   0x28(%a4)                       | both on the ground
        bne.w   at_04561E
        tst.l   0x28(%a3)
        bne.w   at_04561E
|@ words 044F02 4AAB 0028 6600 0716
|@ inside 044F04 044F02
|@ decode 044F04 "ORI.B #$0,$716(A0)"
        move.l  0xca(%a3),%d0                   | its attack flags
        andi.l  #0x0001ff18,%d0
        bne.w   at_04561E
        move.b  0x58(%a4),%d0                   | facing_flags against +132
        cmp.b   0x84(%a4),%d0
        bne.w   at_04561E
        moveq   #0,%d0
        move.b  0xb4(%a3),%d0                   | its hit_code
        beq.w   9f
        jsr     0x44f3a.l                       | lookup_type_byte
at_044F34:
        bne.w   at_04561E
9:      rts
|@ words 044F2E 4EB9 0004 4F3A
|@ chosen 044EF0 6 : CMPI.B #0 for the own +135, which fills the room to $044F02
|@ chosen 044F0A 42 : MOVE.L and ANDI.L, the facing compare, MOVEQ and the hit-code load, BEQ.W to the RTS, JSR.L of lookup_type_byte

        .section .at_04553A,"ax"
at_04553A:                                      | close-range check, limit $38
        btst    #6,0xcb(%a4)
        .word   0x6700, (0x4561e-0x45542)&0xffff
        btst    #6,0xc0(%a4)                    | bit 14 of the attack bits
        .word   0x6700, (0x4561e-0x4554c)&0xffff
        jsr     0x659fe.l                       | actor_compare_related_142
at_045554:
        .word   0x6600, (0x4561e-0x45556)&0xffff
        move.w  #0x38,%d7
        .word   0x6000, (0x44ed4-0x4555e)&0xffff
|@ decode 045540 "BEQ.W $04561E"
|@ decode 04554A "BEQ.W $04561E"
|@ decode 04554E "JSR $659FE.L"
|@ decode 045554 "BNE.W $04561E"
|@ decode 04555C "BRA.W $044ED4"

        .section .at_04561E,"ax"
at_04561E:                                      | the cancel tail shared with the other checks
        clr.b   0xa1(%a4)
        rts
|@ words 04561E 422C 00A1 4E75

|@ chosen 044E60 1 ignored : the unused high byte of the bit number word
|@ chosen 044EC6 1 ignored : the unused high byte of the bit number word
|@ chosen 04553C 1 ignored : the unused high byte of the bit number word
|@ chosen 045546 1 ignored : the unused high byte of the bit number word
