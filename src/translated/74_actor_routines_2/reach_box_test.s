| Whether the related object lies in the actor's reach box, which bank 1 of the banked ROM holds
| per pair of types and which the actor's facing mirrors. Each bank switch is written until the
| bank's number reads back at $200002, at most $2061 times; then the start-up error stop.

        .section .at_06814E,"ax"
at_06814E:                                      | test_reach_box
        movea.l 148(%a4),%a3                    | the related object
        tst.l   40(%a3)
        beq.w   at_068250
        tst.l   40(%a4)
        beq.w   at_068250
        tst.b   135(%a3)                        | alt_motion_flag
        bne.w   at_068250
        cmpi.l  #0x00180000,36(%a3)             | at depth 24.0 exactly
        bne.w   at_068250
        tst.b   140(%a3)                        | smoke_motion_flag
        bne.w   at_068250
        move.w  #0x2061,%d0
at_068182:                                      | select bank 1
        subi.w  #1,%d0
        bcc.s   at_06818E
        jmp     0xaace.l                        | game_error_stop
at_06818E:
        move.w  #1,0x2ffff0.l                   | ROM_BANK_SELECT
        cmpi.w  #1,0x200002.l
        bne.s   at_068182
        lea     0x200f78.l,%a0
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
        andi.w  #0x30,%d0                       | both 0: a card is present
        bne.w   at_0681C8
        cmpi.l  #0x434f4d50,0x800100.l          | "COMP"
        bne.w   at_0681C8
        lea     0x200010.l,%a0
at_0681C8:
        moveq   #28,%d0
        movea.l 0(%a0,%d0.w),%a0                | the table per actor type
        move.w  16(%a4),%d0
        move.w  16(%a3),%d1
        move.w  %d1,%d2
        add.w   %d0,%d0
        add.w   %d0,%d0                         | actor type x 4
        add.w   %d1,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1                         | related type x 8
        lsl.w   #4,%d2                          | and x 16
        add.w   %d2,%d1
        movea.l 0(%a0,%d0.w),%a0
        adda.w  %d1,%a0                         | the end of the box record
        move.w  32(%a4),%d1
        move.w  40(%a4),%d3
        move.w  %d1,%d2
        move.w  %d3,%d4
        tst.b   88(%a4)
        bne.s   at_068208
        add.w   -(%a0),%d2
        add.w   -(%a0),%d1
        add.w   -(%a0),%d4
        add.w   -(%a0),%d3
        bra.s   at_068210
at_068208:                                      | mirrored
        sub.w   -(%a0),%d1
at_06820A:
        sub.w   -(%a0),%d2
        add.w   -(%a0),%d4
        add.w   -(%a0),%d3
at_068210:
        move.w  #0x2061,%d0
at_068214:                                      | back to bank 0
        subi.w  #1,%d0
        bcc.s   at_068220
        jmp     0xaace.l                        | game_error_stop
at_068220:
        move.w  #0,0x2ffff0.l
        tst.w   0x200002.l
        bne.s   at_068214
        cmp.w   32(%a3),%d1                     | signed, bounds inclusive
        blt.s   at_06824C
        cmp.w   32(%a3),%d2
        bgt.s   at_06824C
        cmp.w   40(%a3),%d3
        blt.s   at_06824C
        cmp.w   40(%a3),%d4
        bgt.s   at_06824C
        moveq   #0,%d0                          | inside
        rts
at_06824C:
        moveq   #-1,%d0
        rts
at_068250:                                      | a precondition failed
        moveq   #-1,%d0
        rts
|@ chosen 068158 2 : the failure exit at $068250 against the one at $06824C
|@ chosen 068160 2 : as at $068158
|@ chosen 068168 2 : as at $068158
|@ chosen 068174 2 : as at $068158
|@ chosen 06817C 2 : as at $068158
|@ chosen 068182 30 : SUBI.W #1 with a short branch over the JMP, MOVE.W #imm and CMPI.W #imm by absolute long address, a short branch back
|@ chosen 0681A0 40 : LEA abs.l for the tables, MOVE.B abs.l with ANDI.W #imm, word branches, CMPI.L #imm by absolute long address
|@ chosen 0681C8 2 : the MOVEQ moves with the forms before it
|@ chosen 0681CA 34 : indexed MOVEA.L, MOVE.W d16, ADD.W for x 4 and x 8, LSL.W #4, ADD.W, indexed MOVEA.L, ADDA.W
|@ chosen 0681EC 28 : MOVE.W d16 and MOVE.W Dn for the bounds, TST.B with a short branch, ADD.W/SUB.W -(A0) in the order read, a short branch
|@ chosen 068214 6 : SUBI.W #1 with a short branch over the JMP
|@ chosen 068228 44 : TST.W by absolute long address with a short branch back, CMP.W d16(A3) with short branches, the two returns; a shared failure exit or longer forms fill the room in other ways
