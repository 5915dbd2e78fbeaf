| Facing toward the related object (+148), the depth clamp of the main fighters by byte +135,
| the depth limit in D0, and the step of the second phase code scene_phase_b ($10567B).

        .section .at_031772,"ax"
at_031772:                                      | fighter_face_object_148
        movea.l 0x94(%a4),%a3                   | related_object
        move.w  0x20(%a4),%d1                   | pos_x
        cmp.w   0x20(%a3),%d1
        beq.s   9f
        bhi.s   1f
        clr.b   0x84(%a4)                       | facing_to_related: it lies at a greater X
        move.b  0x85(%a4),%d0                   | facing_lock
        bne.s   9f
        move.b  0x58(%a4),0x59(%a4)             | facing_saved
        clr.b   0x58(%a4)                       | facing_flags
        rts
1:      move.b  #0x80,0x84(%a4)
        move.b  0x85(%a4),%d0
        bne.s   9f
        move.b  0x58(%a4),0x59(%a4)
        move.b  #0x80,0x58(%a4)
9:      rts
|@ chosen 03177E 2 : BEQ.S to the last RTS
|@ chosen 031780 2 : BHI.S to the lower half
|@ chosen 031788 2 : BNE.S to the last RTS
|@ chosen 0317A2 2 : BNE.S to the last RTS

        .section .at_0317C2,"ax"
at_0317C2:                                      | clamp_fighter_depth
        move.l  0xbe(%a4),%d0                   | attack_bits
        andi.l  #0x00001f38,%d0
        bne.s   at_0317E0
        tst.b   0x87(%a4)
        bne.w   at_0317E0
at_0317D6:
        move.l  #0x00180000,0x24(%a4)           | pos_y := 24.0
        rts
at_0317E0:
        tst.b   0x87(%a4)
        beq.s   at_0317D6
        cmpi.b  #1,0x87(%a4)
        bne.s   at_031818
        moveq   #8,%d0                          | band 8.0-24.0
        swap    %d0
        cmp.l   0x24(%a4),%d0
        bgt.s   at_031804
        moveq   #0x18,%d0
        swap    %d0
        cmp.l   0x24(%a4),%d0
        blt.s   at_031804
        rts
at_031804:
        move.l  %d0,0x24(%a4)
        rts
|@ chosen 0317CC 10 : BNE.S and BNE.W around the TST.B, against BNE.W and BNE.S: the forms that fit $0317D6

at_03180A:                                      | limit_depth_to_d0
        move.b  (%a0),(%a0)+
        cmp.l   0x24(%a4),%d0
        bge.s   1f
        move.l  %d0,0x24(%a4)
1:      rts
at_031818:                                      | clamp_fighter_depth: band 24.0-34.0
        moveq   #0x22,%d0
        swap    %d0
        cmp.l   0x24(%a4),%d0
        bge.s   1f
        move.l  %d0,0x24(%a4)
        rts
1:      moveq   #0x18,%d0
        swap    %d0
        cmp.l   0x24(%a4),%d0
        ble.s   2f
        move.l  %d0,0x24(%a4)
2:      rts
|@ chosen 031810 2 : BGE.S over the store
|@ chosen 031818 32 : the other band after limit_depth_to_d0, MOVEQ and SWAP for each bound, BGE.S and BLE.S over its own stores

        .section .at_03184A,"ax"
at_03184A:                                      | scene_phase_b_step
        moveq   #0,%d0
        move.b  -0x2985(%a5),%d0                | scene_phase_b
        bne.s   at_031856
        rts
        .section .at_031856,"ax"
at_031856:
        lea     -0x8000(%a5),%a0
        cmpi.b  #0x77,%d0
        bne.w   at_03189C
        move.w  #0xfad8,-0x7fde(%a5)            | the word $100022
        lea     -0x7c00(%a5),%a2                | player_object_1
        movea.l 0x100494.l,%a3                  | its related_object
        move.b  0x89(%a2),%d0
        cmp.b   0x89(%a3),%d0
        beq.s   at_03188C
        blt.s   1f
        moveq   #0,%d0
        move.b  0x12(%a2),%d0
        move.b  0x3188e-0x31886(%pc,%d0.w),%d0
        bra.s   at_03188C
1:      moveq   #0,%d0
at_03188C:
        rts
        .section .at_03189C,"ax"
at_03189C:
        cmpi.b  #0x33,%d0
        bne.w   at_0318BE
        lea     -0x7c00(%a5),%a2
        movea.l 0x100494.l,%a3
        move.b  0x89(%a2),%d0
        cmp.b   0x89(%a3),%d0
        bne.s   1f
        move.w  #0xfae2,-0x7fde(%a5)
at_0318BE:
        rts
1:      move.w  #0xfaec,-0x7fde(%a5)
        move.b  #0x38,-0x2985(%a5)
        bra.s   at_0318BE
|@ words 03184C 102D D67B 6604 4E75
|@ inside 03184E 03184C
|@ decode 03184E "ADD.W $4(PC,D6.W),D3"
|@ chosen 031856 54 : LEA d16(A5), CMPI.B #$77 with BNE.W, MOVE.W # d16(A5), LEA and MOVEA.L abs.l, BEQ.S and BLT.S, a PC-indexed MOVE.B, BRA.S over the MOVEQ #0: the forms that fit $03188C and the table at $03188E
|@ chosen 03189C 44 : CMPI.B #$33 with BNE.W to the RTS, the same loads, BNE.S to the stores after the RTS and BRA.S back: the forms that fit $0318BE
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0317AC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0317E8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0318C8 1 ignored : the unused high byte of the byte immediate word
