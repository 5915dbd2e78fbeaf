| classify_opponent_attack: the opponent's attack bits (+190) reduced to an attack class by a
| fixed priority list, the first bit set deciding; where none of bits 31-13, 7 and 6 decides,
| the opponent's class key (+135) chooses between two further lists (0: class 0). The class goes
| into +27 of the control block and stays in D7.

        .section .at_05AF14,"ax"
at_05AF14:                                      | classify_opponent_attack
        move.l  190(%a3),%d0                    | attack bits
at_05AF18:
        moveq   #0,%d7
at_05AF1A:
        btst    #31,%d0
        bne.w   c_store
        btst    #27,%d0
        bne.w   c_store
        btst    #17,%d0
        bne.w   c_store
        btst    #16,%d0
        bne.w   c_store
        btst    #7,%d0
        bne.w   c_store
        moveq   #1,%d7
        btst    #30,%d0
        bne.w   c_store
        moveq   #2,%d7
        btst    #29,%d0
        bne.w   c_store
        moveq   #3,%d7
        btst    #24,%d0
        bne.w   c_store
        moveq   #4,%d7
        btst    #25,%d0
        bne.w   c_store
        moveq   #5,%d7
        btst    #28,%d0
        bne.w   c_store
        btst    #6,%d0
        bne.w   c_store
        moveq   #6,%d7
        btst    #26,%d0
        bne.w   c_store
        moveq   #7,%d7
        btst    #23,%d0
        bne.w   c_store
        moveq   #8,%d7
        btst    #22,%d0
        bne.w   c_store
        moveq   #9,%d7
        btst    #21,%d0
at_05AFA0:                                      | classify_attack_bits_resume
        bne.w   c_store
        moveq   #10,%d7
        btst    #20,%d0
        bne.w   c_store
        moveq   #11,%d7
        btst    #19,%d0
        bne.w   c_store
        moveq   #12,%d7
        btst    #18,%d0
        bne.w   c_store
        moveq   #13,%d7
        btst    #15,%d0
        bne.w   c_store
        btst    #14,%d0
        bne.w   c_store
        btst    #13,%d0
        bne.w   c_store
        tst.b   135(%a3)                        | class key
        beq.w   c_none
        cmpi.b  #1,135(%a3)
        bne.s   c_other
        moveq   #14,%d7
        btst    #12,%d0
        bne.s   c_store
        moveq   #16,%d7
        btst    #10,%d0
        bne.s   c_store
        moveq   #14,%d7
        btst    #11,%d0
        bne.s   c_store
        btst    #5,%d0
        bne.s   c_store
        moveq   #17,%d7
        btst    #4,%d0
        bne.s   c_store
        moveq   #19,%d7
        btst    #3,%d0
        bne.s   c_store
        moveq   #17,%d7
        btst    #9,%d0
        bne.s   c_store
        moveq   #19,%d7
        btst    #8,%d0
        bne.s   c_store
        bra.s   c_none
c_other:
        moveq   #15,%d7
        btst    #12,%d0
        bne.s   c_store
        moveq   #16,%d7
        btst    #10,%d0
        bne.s   c_store
        moveq   #15,%d7
        btst    #11,%d0
        bne.s   c_store
        btst    #5,%d0
        bne.s   c_store
        moveq   #18,%d7
        btst    #4,%d0
        bne.s   c_store
        moveq   #20,%d7
        btst    #3,%d0
        bne.s   c_store
        moveq   #18,%d7
        btst    #9,%d0
        bne.s   c_store
        moveq   #20,%d7
        btst    #8,%d0
        bne.s   c_store
c_none:
        moveq   #0,%d7
at_05B06C:
c_store:
        move.b  %d7,27(%a6)                     | attack class
        rts
|@ inside 05AF1C 05AF1A
|@ decode 05AF1C "ORI.B #$00,(A7)+"
|@ decode 05AF20 "MOVEP.L $800(A4),D0"
|@ decode 05AF24 "ORI.B #$00,(A3)+"
|@ decode 05AF28 "BCHG D0,D4"
|@ decode 05AF2A "BTST #17,D0"
|@ decode 05AFA0 "BNE.W $05B06C"
|@ chosen 05AF14 6 : MOVE.L d16(A3) for the bits and MOVEQ for the first class
|@ chosen 05AF2A 322 : the list after the entry inside it in the forms the entry fixes (MOVEQ per class, BTST # and BNE.W to the store), short branches where the store is in reach, TST.B and CMPI.B #1 for the class key, the shared MOVEQ #0 before the store
