| The reach attack starters: each loads a planned attack and its fallback and branches to the
| shared tail, which starts the attack when the related object is within the reach of the pair of
| types and has kept its +142 at the move's threshold, and otherwise jumps to the fallback, one of
| the fighter move starts. Beside them the reach test, the threshold tests and the set-up of the
| window move.

        .include "reach_attack_starter.inc"


        .section .at_064B1E,"ax"
        reach_attack_starter 064B1E, 0x38, 0xd7, 0x80000000, 0x80000000, 0x064daa
|@ words 064B1E 3E3C 0038 3C3C 00D7 2A3C 8000 0000 283C 8000 0000 227C 0006 4DAA 6000 0200
        reach_attack_starter 064B3C, 0x38, 0xd7, 0x80000000, 0x80000000, 0x064db6
|@ words 064B3C 3E3C 0038 3C3C 00D7 2A3C 8000 0000 283C 8000 0000 227C 0006 4DB6 6000 01E2
        reach_attack_starter 064B5A, 0x38, 0xd7, 0x80000000, 0x10000000, 0x064db0
|@ words 064B5A 3E3C 0038 3C3C 00D7 2A3C 8000 0000 283C 1000 0000 227C 0006 4DB0 6000 01C4
        reach_attack_starter 064B78, 0x38, 0xd7, 0x80000000, 0x80000000, 0x064dd4
|@ words 064B78 3E3C 0038 3C3C 00D7 2A3C 8000 0000 283C 8000 0000 227C 0006 4DD4 6000 01A6

        .section .at_064BB4,"ax"
        reach_attack_starter 064BB4, 0x39, 0xd9, 0x40000000, 0x80000000, 0x064daa
|@ words 064BB4 3E3C 0039 3C3C 00D9 2A3C 4000 0000 283C 8000 0000 227C 0006 4DAA 6000 016A
        reach_attack_starter 064BD2, 0x39, 0xd9, 0x40000000, 0x80000000, 0x064db6
|@ words 064BD2 3E3C 0039 3C3C 00D9 2A3C 4000 0000 283C 8000 0000 227C 0006 4DB6 6000 014C
        reach_attack_starter 064BF0, 0x39, 0xd9, 0x40000000, 0x80000000, 0x064daa
|@ words 064BF0 3E3C 0039 3C3C 00D9 2A3C 4000 0000 283C 8000 0000 227C 0006 4DAA 6000 012E
|@ decode 064C0A "BRA.W $064D3A"
        reach_attack_starter 064C0E, 0x39, 0xd9, 0x40000000, 0x10000000, 0x064dbc
|@ words 064C0E 3E3C 0039 3C3C 00D9 2A3C 4000 0000 283C 1000 0000 227C 0006 4DBC 6000 0110
        reach_attack_starter 064C2C, 0x39, 0xd9, 0x40000000, 0x80000000, 0x064dc2
|@ words 064C2C 3E3C 0039 3C3C 00D9 2A3C 4000 0000 283C 8000 0000 227C 0006 4DC2 6000 00F2
        reach_attack_starter 064C4A, 0x3a, 0xdc, 0x20000000, 0x80000000, 0x064dc2
|@ words 064C4A 3E3C 003A 3C3C 00DC 2A3C 2000 0000 283C 8000 0000 227C 0006 4DC2 6000 00D4
        reach_attack_starter 064C68, 0x3a, 0xdc, 0x20000000, 0x80000000, 0x064daa
|@ words 064C68 3E3C 003A 3C3C 00DC 2A3C 2000 0000 283C 8000 0000 227C 0006 4DAA 6000 00B6

        .section .at_064CA4,"ax"
        reach_attack_starter 064CA4, 0x3d, 0xe7, 0x02000000, 0x80000000, 0x064db6
|@ words 064CA4 3E3C 003D 3C3C 00E7 2A3C 0200 0000 283C 8000 0000 227C 0006 4DB6 6000 007A
        reach_attack_starter 064CC2, 0x3d, 0xe7, 0x02000000, 0x10000000, 0x064dbc
|@ words 064CC2 3E3C 003D 3C3C 00E7 2A3C 0200 0000 283C 1000 0000 227C 0006 4DBC 6000 005C
        reach_attack_starter 064CE0, 0x3d, 0xe7, 0x02000000, 0x80000000, 0x064dc2
|@ words 064CE0 3E3C 003D 3C3C 00E7 2A3C 0200 0000 283C 8000 0000 227C 0006 4DC2 6000 003E
        reach_attack_starter 064CFE, 0x3d, 0xe7, 0x02000000, 0x80000000, 0x064dce
|@ words 064CFE 3E3C 003D 3C3C 00E7 2A3C 0200 0000 283C 8000 0000 227C 0006 4DCE 6000 0020
        reach_attack_starter 064D1C, 0x3d, 0xe7, 0x02000000, 0x80000000, 0x064dda
|@ words 064D1C 3E3C 003D 3C3C 00E7 2A3C 0200 0000 283C 8000 0000 227C 0006 4DDA 6000 0002
|@ inside 064B28 064B26
|@ decode 064B28 "OR.B D0,D0"
|@ decode 064B2A "ORI.B #$3C,D0"
|@ decode 064B2E "OR.B D0,D0"
|@ decode 064B30 "ORI.B #$7C,D0"
|@ decode 064B34 "ORI.B #$AA,D6"

        .section .at_064D3A,"ax"
at_064D3A:                                      | start_reach_attack: the shared reach test
        bsr.w   at_064DE0                       | test_reach_to_related_object
at_064D3E:
        bne.s   at_064D46
        .word   0x6100, 0x659da-0x64d42         | bsr.w check_related_142_by_move
at_064D44:
        beq.s   at_064D48
at_064D46:
        jmp     (%a1)                           | the fallback
at_064D48:
        clr.b   171(%a4)
        clr.b   170(%a4)
        move.b  205(%a4),%d1
        bclr    #7,%d1
        bclr    #6,%d1
        bclr    #5,%d1
        move.b  %d1,205(%a4)
        jsr     0x3116a.l                       | clear_attack_state
at_064D6A:
        move.l  %d4,190(%a4)                    | attack_bits
        move.l  %d5,202(%a4)                    | attack_flags and +204
        move.b  %d7,180(%a4)                    | hit_code
        move.w  %d6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_064D84:
        moveq   #0,%d0
        .word   0x4eba, 0x68254-0x64d88         | jsr spawn_move_child(pc)
at_064D8A:
        lea     132(%a4),%a0                    | facing toward the related object
        move.b  (%a0),88(%a4)
        move.b  (%a0)+,89(%a4)
        move.b  88(%a4),89(%a4)                 | +89 := +88
        move.b  #0x80,(%a0)                     | +133
        clr.l   52(%a4)                         | vel_x
        jmp     0x34578.l                       | commit_started_move
|@ decode 064D40 "BSR.W $0659DA"
|@ decode 064D86 "JSR $34CC(PC)"
|@ chosen 064D3A 16 : BSR.W for the tests, short branches to a JMP (A1) between them
|@ chosen 064D48 34 : CLR.B, bits 5-7 of +205 cleared in D1 with BCLR, JSR by absolute long address
|@ chosen 064D78 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 064D84 2 : D0 cleared by MOVEQ; CLR.L is as long
|@ chosen 064D8A 22 : +132 and +133 through A0, which keeps every read and store in 26 bytes

at_064DAA:                                      | reach_fallback
        jmp     0x33bba.l                       | fighter_move_start_033bba
at_064DB0:
        jmp     0x34332.l                       | fighter_move_start_034332
at_064DB6:
        jmp     0x33c26.l                       | fighter_move_start_033c26
at_064DBC:
        jmp     0x343d6.l                       | fighter_move_start_0343d6
at_064DC2:
        jmp     0x38090.l                       | fighter_move_start_038090

        .section .at_064DCE,"ax"
at_064DCE:
        jmp     0x33e82.l                       | fighter_move_start_033e82
at_064DD4:
        jmp     0x33e42.l                       | fighter_move_start_033e42
at_064DDA:
        jmp     0x33c92.l                       | fighter_move_start_033c92

at_064DE0:                                      | test_reach_to_related_object
        movea.l 148(%a4),%a3                    | the related object
        tst.b   135(%a3)
        beq.s   at_064DFC
        btst    #2,192(%a3)                     | bit 10 of its attack_bits
        beq.w   at_064E3E
        tst.b   180(%a3)                        | its hit_code
        bne.w   at_064E3E
at_064DFC:
        btst    #2,205(%a4)
        bne.w   at_064E3E
        move.w  32(%a4),%d0
        move.w  32(%a3),%d1
        cmp.w   %d1,%d0
        bpl.s   at_064E14
        exg     %d0,%d1
at_064E14:
        sub.w   %d1,%d0                         | the distance
        move.w  16(%a4),%d1                     | own type x 4
        add.w   %d1,%d1
        add.w   %d1,%d1
        move.w  16(%a3),%d2                     | the related type x 16
        lsl.w   #4,%d2
        move.w  %d7,%d3                         | the reach column
        andi.w  #7,%d3
        add.w   %d3,%d3
        movea.l 0x14(%pc,%d1.w),%a0             | the type's block of $064E42
        adda.w  %d2,%a0
        sub.w   (0,%a0,%d3.w),%d0
        bgt.w   at_064E3E
        moveq   #0,%d1                          | in reach
        rts
at_064E3E:
        moveq   #-1,%d1
        rts
|@ decode 064E2C "MOVEA.L $14(PC,D1.W),A0"
|@ chosen 064DE4 2 : TST.B; MOVE.B to a data register is as long
|@ chosen 064DE8 90 : a short branch past the related object's tests, BTST to memory, word branches to the failure, CMP.W with BPL.S over EXG, the indexes by ADD.W and LSL.W, the table PC-relative, ADDA.W, SUB.W indexed, MOVEQ

        .section .at_0659DA,"ax"
at_0659DA:                                      | check_related_142_by_move
        movea.l 148(%a4),%a3
        move.w  16(%a4),%d0                     | type
        move.w  %d7,%d1
        subi.w  #0x38,%d1                       | the move's column
        lsl.w   #3,%d0
        add.w   %d1,%d0
        move.b  0x20(%pc,%d0.w),%d0             | the threshold of $065A0E
at_0659F0:
        cmp.b   142(%a3),%d0
        bhi.s   at_0659FA
at_0659F6:
        moveq   #0,%d0                          | met
        rts
at_0659FA:
        moveq   #1,%d0
        rts
at_0659FE:                                      | actor_compare_related_142
        movea.l 148(%a4),%a3
        move.b  0x54(%pc),%d0                   | the threshold at $065A58
        cmp.b   142(%a3),%d0
        bhi.s   at_0659FA
        bra.s   at_0659F6
|@ decode 0659EC "MOVE.B $20(PC,D0.W),D0"
|@ decode 065A02 "MOVE.B $54(PC),D0"
|@ chosen 0659DA 36 : MOVEA.L of +148, the column through D1 with SUBI.W, LSL.W #3, the table PC-relative, CMP.B with BHI.S, MOVEQ per result
|@ chosen 0659FE 16 : the same forms, the threshold PC-relative, short branches back to the results

        .section .at_065A7E,"ax"
at_065A7E:                                      | start_reaction_move
        movea.l 148(%a4),%a3
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)
        move.b  #0xff,175(%a4)
        clr.b   182(%a4)
        clr.b   186(%a4)
        clr.b   235(%a4)
        clr.b   245(%a4)
        move.l  #0x80000000,202(%a4)
        jsr     0x24ee.l                        | add_object_to_display_list
at_065AB2:
        jsr     0x70b52.l                       | queue_move_sound_b
at_065AB8:
        jsr     0x70f38.l                       | queue_type_sound_list
at_065ABE:
        move.l  #0x00060332,%d0                 | actor_react_state_handler_b
        move.l  #0x00065AD2,%d1                 | then the window move
        jsr     0x12e8.l                        | set_task_handler
at_065AD0:
        rts

|@ chosen 065A8A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 065A90 1 ignored : the unused high byte of the byte immediate word
