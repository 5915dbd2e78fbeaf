| After a grab: move_effect_7, the riding action $00B1 placed on the opponent each pass by
| place_on_opponent ($052FF0, the offset table at $052E4E by the opponent's type and the
| animation counter), then action $00AD; the end of each action hands the opponent its next
| held state ($03DB0E, then $03DB4E) and the end of $00AD goes on to the release at $052D22.
| Task block: handler +0, pos_x +32, height +40, height_copy +48, facing +88, frame counter
| +102, anim_flags +126, object_flags +127, opponent +148.
| Opponent (A3): pending handler +12, type +16, pos_x +32, height +40.
| Services: create_task $00126E, set_object_action $00E9DC, update_fighter_object $00EA14,
| add_object_to_hit_list $031120.

        .section .at_052C68,"ax"
at_052C68:                                      | the first pass after a grab
        movea.l #0x00040be0,%a6                 | move_effect_7
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_052C7A:
        move.w  #0xb1,%d0                       | riding
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052C8A:
        move.l  #0x00052c90,(%a4)
at_052C90:                                      | riding state
        btst    #7,126(%a4)
        beq.w   at_052CC0
        movea.l 148(%a4),%a3                    | riding over: the opponent's next held state
        move.l  #0x0003db0e,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x00052cd8,(%a4)
        jsr     0xea14.l                        | update_fighter_object
at_052CB8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_052CBE:
        rts
at_052CC0:
        jsr     0xea14.l                        | update_fighter_object
at_052CC6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_052CCC:
        bsr.w   at_052FF0                       | place_on_opponent
at_052CD0:
        move.l  40(%a4),48(%a4)
        rts
at_052CD8:                                      | after riding, first pass
        clr.l   40(%a4)
        move.w  #0xad,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052CEC:
        move.l  #0x00052cf2,(%a4)
at_052CF2:                                      | after riding
        btst    #7,126(%a4)
        beq.w   at_052D14
        movea.l 148(%a4),%a3
        move.l  #0x0003db4e,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x00052d22,(%a4)               | the release
at_052D14:
        jsr     0xea14.l                        | update_fighter_object
at_052D1A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_052D20:
        rts

        .section .at_052FF0,"ax"
at_052FF0:                                      | place_on_opponent
        movea.l 148(%a4),%a3
        move.w  32(%a3),32(%a4)                 | the integer words only
        move.w  40(%a3),40(%a4)
        .word   0x41fa, (0x52e4e-0x53002)&0xffff | lea the offset pairs (a row of 32 bytes per type),%a0
at_053004:
        moveq   #0,%d0
        moveq   #0,%d1
        move.b  102(%a4),%d0                    | the animation counter picks the pair
        andi.w  #0xf,%d0
        add.w   %d0,%d0
        move.w  16(%a3),%d1                     | type 0 has no offsets
        beq.w   at_05303E
        subq.w  #1,%d1
        lsl.w   #5,%d1
        add.w   %d0,%d1
        lea     0(%a0,%d1.w),%a0
        move.b  (%a0)+,%d0
        ext.w   %d0
        tst.b   88(%a4)
        bne.w   at_053032
at_053030:
        neg.w   %d0                             | facing 0 mirrors the X offset
at_053032:
        add.w   %d0,32(%a4)
        move.b  (%a0),%d0
        ext.w   %d0
        add.w   %d0,40(%a4)
at_05303E:
        rts
|@ chosen 052C68 12 : MOVEA.L # (against LEA abs.l), MOVE.W # and MOVE.L A4,D6
|@ chosen 052C7A 10 : MOVE.W # and BSET
|@ chosen 052C90 34 : BTST with BEQ.W past the hand-over, MOVEA.L, MOVE.L # and BSET on the opponent
|@ chosen 052CCC 12 : BSR.W against JSR (d16,PC), MOVE.L d16(A4) to d16(A4), RTS
|@ chosen 052CD8 14 : CLR.L, MOVE.W # and BSET
|@ chosen 052CF2 34 : BTST with BEQ.W past the hand-over, MOVEA.L, MOVE.L # and BSET on the opponent
|@ decode 053000 "LEA -$1B4(PC),A0"
|@ chosen 052FF0 80 : the placing's forms: MOVE.W between the blocks, a PC-relative LEA, MOVEQ #0, ANDI.W, ADD.W, LSL.W #5, an indexed LEA, BEQ.W and BNE.W, MOVE.B (A0)+ with EXT.W
