| Four move starts that first ask test_reach_box whether the related object is in reach: in
| reach, with none of the bits $FF18 of the word +204 set and no handler switch pending, the
| move goes to the routine of the type table at $067C44; otherwise to its ordinary start.

        .include "far_calls_reactions.inc"

        .section .at_067BA4,"ax"
at_067BA4:                                      | reach_dispatch_move_1
        bsr_far 0x6814e, 0x67ba4                | test_reach_box
at_067BA8:
        bne.w   at_067BC4
        move.l  202(%a4),%d0
        andi.l  #0x0000ff18,%d0
        bne.w   at_067BC4
        btst    #7,12(%a4)                      | a handler switch pending
        beq.w   at_067C36
at_067BC4:
        jmp     0x38e5a.l                       | fighter_move_entry_1
at_067BCA:                                      | reach_dispatch_move_2
        bsr_far 0x6814e, 0x67bca
at_067BCE:
        bne.w   at_067BEA
        move.l  202(%a4),%d0
        andi.l  #0x0000ff18,%d0
        bne.w   at_067BEA
        btst    #7,12(%a4)
        beq.w   at_067C36
at_067BEA:
        jmp     0x38ecc.l                       | fighter_move_entry_2

        .section .at_067BF2,"ax"
at_067BF2:                                      | reach_dispatch_move_3
        bsr_far 0x6814e, 0x67bf2
at_067BF6:
        bne.s   at_067C0E
        move.l  202(%a4),%d0
        andi.l  #0x0000ff18,%d0
        bne.s   at_067C0E
        btst    #7,12(%a4)
        beq.w   at_067C36
at_067C0E:
        jmp     0x3928a.l                       | fighter_move_entry_3
at_067C14:                                      | reach_dispatch_move_4
        bsr_far 0x6814e, 0x67c14
at_067C18:
        bne.s   at_067C30
        move.l  202(%a4),%d0
        andi.l  #0x0000ff18,%d0
        bne.s   at_067C30
        btst    #7,12(%a4)
        beq.w   at_067C36
at_067C30:
        jmp     0x392fa.l                       | fighter_move_entry_4
at_067C36:                                      | the type's routine
        move.w  16(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0x67c44-0x67c40(%pc,%d0.w),%a0  | $067C44
        jmp     (%a0)
|@ decode 067BA4 "BSR.W $06814E"
|@ decode 067BCA "BSR.W $06814E"
|@ decode 067BF2 "BSR.W $06814E"
|@ decode 067C14 "BSR.W $06814E"
|@ inside 067C20 067C1E
|@ decode 067C20 "ORI.B #$18,D0"
|@ decode 067C24 "BNE.S $067C30"
|@ decode 067C3E "MOVEA.L $4(PC,D0.W),A0"
|@ chosen 067BA8 28 : word branches to the ordinary start, MOVE.L d16(A4) with ANDI.L #imm, BTST #7 with a word branch to the type's routine
|@ chosen 067BCE 28 : the same as the first
|@ chosen 067BF6 24 : short branches to the ordinary start, MOVE.L with ANDI.L, BTST #7 with a word branch
|@ chosen 067C18 2 : a short branch to the ordinary start
|@ chosen 067C1A 4 : MOVE.L d16(A4) into D0
|@ chosen 067C26 10 : BTST #7 with a word branch to the type's routine
|@ chosen 067C1E 2 : ANDI.L for the mask; AND.L #imm,D0 is as long
