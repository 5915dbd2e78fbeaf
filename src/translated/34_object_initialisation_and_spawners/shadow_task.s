| The shadow that follows a fighter: the constructor copies the parent's type, tags the block
| " SHADOW ", takes its size byte from a per-stage table and picks the per-frame handler (a fixed
| size step in stage 10, a height-dependent one elsewhere). Each frame the handlers copy the
| parent's position, facing and display fields, push the depth 256.0 back, flatten the height to
| a thirty-second of the parent's minus 256.0 and draw the shadow. The parent is always the block
| at $100000 + the word +10, held in A3.

        .section .at_0121F6,"ax"
at_0121F6:                                      | shadow_task
        lea     0x123e0-0x121f8(%pc),%a0        | shadow_init_record
        jsr     0x121c0-0x121fc(%pc)            | init_object_from_record
|@ words 0121F6 41FA 01E8 4EBA FFC4
at_0121FE:
        move.l  #0x20534841,24(%a4)             | " SHA"
        move.l  #0x444f5720,28(%a4)             | "DOW "
        clr.b   0x17(%a5)                       | shadow_reset_byte ($108017)
|@ words 0121FE 297C 2053 4841 0018 297C 444F 5720 001C 422D 0017
|@ chosen 01220E 2 : CLR.B for the clear (SF.B is as long)
at_012212:                                      | A3 := the parent's block
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
|@ words 012212 366C 000A D7FC 0010 0000
|@ inside 01221A 012216
|@ decode 01221A "ORI.B #$2B,D0"
at_01221C:
        move.w  16(%a3),%d0                     | the parent's type
        move.w  %d0,16(%a4)
        move.w  -0x29da(%a5),%d0                | stage_number
|@ words 01221C 302B 0010 3940 0010 302D D626
|@ decode 01221E "ORI.B #$40,(A0)"
|@ inside 012222 012220
|@ decode 012222 "ORI.B #$2D,(A0)"
|@ inside 012226 012224
|@ decode 012226 "ADD.B -(A6),D3"
at_012228:
        move.b  0x12246-0x1222a(%pc,%d0.w),115(%a4)     | shadow_stage_byte_table
|@ words 012228 197B 001C 0073
|@ decode 012228 "MOVE.B $1C(PC,D0.W),$73(A4)"
        cmpi.w  #10,%d0
        beq.w   at_01223E
        move.l  #0x12256,(%a4)                  | shadow_follow_handler
at_01223C:
        rts
at_01223E:
        move.l  #0x12302,(%a4)                  | shadow_fixed_start
        rts
|@ words 01222E 0C40 000A 6700 000A 28BC 0001 2256 4E75 28BC 0001 2302 4E75
|@ chosen 01222E 8 : CMPI.W and a word branch for the stage test (CMP.W #imm is as long)

        .section .at_012256,"ax"
at_012256:                                      | shadow_follow_handler
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.b  88(%a3),88(%a4)                 | facing_flags
        move.l  32(%a3),32(%a4)                 | pos_x
        move.l  36(%a3),36(%a4)                 | pos_y
        cmpi.w  #56,36(%a4)
        blt.s   1f
        move.l  #0x1326,(%a4)                   | remove_task on the next turn
        rts
1:      addi.l  #0x01000000,36(%a4)             | depth + 256.0
        move.l  40(%a3),%d0
        asr.l   #5,%d0
        move.l  %d0,40(%a4)
        subi.l  #0x01000000,40(%a4)             | height / 32 - 256.0
        clr.b   117(%a4)
        move.w  40(%a3),%d0                     | size step from the parent's height word
        ble.s   2f
        asr.w   #4,%d0
        cmpi.w  #5,%d0
        blt.s   3f
        moveq   #5,%d0
        move.b  #0x84,117(%a4)
        bra.s   3f
2:      moveq   #0,%d0
3:      move.b  %d0,128(%a4)                    | shadow_size_step
        move.b  106(%a3),106(%a4)
        move.w  90(%a3),%d0
        subq.w  #1,%d0
        andi.w  #0x0fff,%d0
        move.w  %d0,90(%a4)                     | display_attr one below the parent's
        move.w  92(%a3),92(%a4)
        move.w  94(%a3),94(%a4)
        move.b  115(%a3),114(%a4)
        move.b  113(%a3),113(%a4)
        move.l  118(%a3),118(%a4)
        move.l  84(%a3),84(%a4)
        jsr     0x1238c-0x122f8(%pc)            | shadow_compute_byte_112
at_0122FA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_012300:
        rts
|@ words 012256 366C 000A D7FC 0010 0000
|@ words 0122F6 4EBA 0094 4EB9 0000 24EE 4E75
|@ chosen 012256 164 : reconstructed from the stated steps, in their order (the sizes fill the code up to the calls at $0122F6 and $0122FA)

        .section .at_012302,"ax"
at_012302:                                      | shadow_fixed_start
        clr.b   128(%a4)
        move.b  #0x84,117(%a4)
        move.l  #0x12312,(%a4)                  | shadow_fixed_handler
at_012312:                                      | shadow_fixed_handler
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.b  88(%a3),88(%a4)
        move.l  32(%a3),32(%a4)
        move.l  36(%a3),36(%a4)
        addi.l  #0x01000000,36(%a4)
        move.l  40(%a3),%d0
        asr.l   #5,%d0
        move.l  %d0,40(%a4)
        subi.l  #0x01000000,40(%a4)
        move.b  106(%a3),106(%a4)
        move.w  90(%a3),%d0
        subq.w  #1,%d0
        andi.w  #0x0fff,%d0
        move.w  %d0,90(%a4)
        move.w  92(%a3),92(%a4)
        move.w  94(%a3),94(%a4)
        move.b  115(%a3),114(%a4)
        move.b  113(%a3),113(%a4)
        move.l  118(%a3),118(%a4)
        move.l  84(%a3),84(%a4)
        jsr     0x1238c-0x12382(%pc)            | shadow_compute_byte_112
at_012384:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01238A:
        rts
|@ words 012380 4EBA 000A 4EB9 0000 24EE 4E75
|@ chosen 012302 136 : reconstructed from the stated steps, in their order (the sizes fill the code up to the calls at $012380 and $012384)

at_01238C:                                      | shadow_compute_byte_112
        moveq   #1,%d1
        moveq   #1,%d2
        add.b   92(%a4),%d1
        add.b   93(%a4),%d2
        andi.w  #0x1f,%d1
        andi.w  #0x1f,%d2
        mulu.w  %d1,%d2
        movea.l 118(%a4),%a0
        adda.l  %d2,%a0
        btst    #6,93(%a4)
        bne.s   1f
        adda.l  %d2,%a0
        bra.s   2f
1:      addq.l  #2,%a0
2:      move.w  #0xea,%d0
        sub.b   (%a0),%d0
        add.b   128(%a4),%d0
        move.b  %d0,112(%a4)
        rts
|@ chosen 01238C 58 : reconstructed from the stated steps, in their order
