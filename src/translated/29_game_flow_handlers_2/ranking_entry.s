| The ranking entry of game mode 23: a palette slot and one frame's wait, then each marked side's
| record entered into the ranking tables with a ranking screen task for every row taken, the
| wait for those tasks, and the ranking kept on screen for 61 passes.

        .section .at_00D980,"ax"
at_00D980:                                      | start_ranking_entry
        tst.b   41(%a4)                         | ranking_sides
        beq.w   at_00DA9C                       | none marked: end the display at once
        move.w  #0xe5,%d1                       | palette slot key
        move.w  #0x1dd,%d2
        jsr     0x72efe.l                       | claim_palette_slot; its answer is not looked at
at_00D996:
        move.w  #1,%d0                          | the wait's count
        lea     0xd9a8.l,%a0                    | then enter_side_records
        jsr     0x12fc.l                        | task_wait_frames
at_00D9A6:
        rts
at_00D9A8:                                      | enter_side_records
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0xe5,%d0                       | colour cycle on the claimed slot
        move.w  #0xf,%d2
at_00D9B6:
        move.w  #1,%d1
        jsr     0x72ede.l                       | start_palette_cycle
at_00D9C0:
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | latch display_slot_mask
at_00D9C6:
        ori.b   #0x80,-0x2e1e(%a5)
        clr.b   38(%a4)                         | ranking_done
at_00D9D0:
        btst    #0,41(%a4)
        beq.w   at_00DA0C
        move.l  0x6008(%a5),%d0                 | side_1_record
        moveq   #0,%d1
        jsr     0x2c1ce.l                       | insert_ranking_entry: D7 = row or -1
at_00D9E6:
        cmpi.w  #-1,%d7
        beq.w   at_00DA0C                       | no row: no task for side 1
        movem.l %d7,-(%a7)                      | keep the row across create_task
at_00D9F2:
        lea     0x2c2c8.l,%a6                   | ranking_screen_task
        move.w  #0x8810,%d7
        move.l  %a4,%d6
at_00D9FE:
        jsr     0x126e.l                        | create_task; no free block is not looked at
at_00DA04:
        movem.l (%a7)+,%d7
        move.w  %d7,144(%a1)                    | ranking_row
at_00DA0C:
        btst    #1,41(%a4)
        beq.w   at_00DA48
        move.l  0x600c(%a5),%d0                 | side_2_record
        moveq   #1,%d1
        jsr     0x2c1ce.l
at_00DA22:
        cmpi.w  #-1,%d7
        beq.w   at_00DA48
        movem.l %d7,-(%a7)
        lea     0x2c574.l,%a6                   | ranking_screen_task_b
        move.w  #0x8820,%d7
at_00DA38:
        move.l  %a4,%d6
        jsr     0x126e.l
at_00DA40:
        movem.l (%a7)+,%d7
        move.w  %d7,144(%a1)
at_00DA48:
        tst.b   41(%a4)                         | no row taken for either side
        beq.w   at_00DA9C
        move.w  #0x3d,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00DA5A:
        move.l  #0x0000da62,(%a4)               | next: wait_ranking_screens
        rts
at_00DA62:                                      | wait_ranking_screens
        move.b  38(%a4),%d0                     | ranking_done
        cmp.b   41(%a4),%d0                     | every side that got a task
        beq.s   at_00DA70
        rts
        nop
at_00DA70:
        move.l  #0x0000da78,(%a4)               | next: hold_ranking_display
        rts
at_00DA78:                                      | hold_ranking_display
        move.w  #60,-0x50(%a5)                  | notice_timer
        move.l  #0x0000da84,(%a4)               | next: count_ranking_display
at_00DA84:                                      | count_ranking_display
        subq.w  #1,-0x50(%a5)
        bcs.s   at_00DA8E                       | the display time is over on the borrow
        rts
        nop
at_00DA8E:
        move.w  #0xf7cc,34(%a4)                 | flow_signal preset
        move.l  #0x0000da9c,(%a4)               | next: end_ranking_display
        rts
at_00DA9C:                                      | end_ranking_display
        move.b  #7,-0x3e27(%a5)
        .word   0x4eba,0x06c0                   | reset_raster_effects
at_00DAA6:
        move.w  #0x5000,%d0
        move.w  #0x8fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00DAB4:
        move.l  #0x0000dabc,(%a4)               | next: start_closing_scene
        rts

|@ decode 00D980 "TST.B $29(A4)" 12
|@ decode 00D984 "BEQ.W $00DA9C"
|@ decode 00D99A "LEA $D9A8.L,A0" 12
|@ decode 00D9C0 "MOVE.B -$2E1E(A5),-$2E1D(A5)" 20
|@ decode 00D9C6 "ORI.B #$80,-$2E1E(A5)" 20
|@ decode 00D9CC "CLR.B $26(A4)" 16
|@ decode 00D9D0 "BTST #0,$29(A4)" 16
|@ decode 00D9DA "MOVE.L $6008(A5),D0" 16
|@ decode 00D9E6 "CMPI.W #$FFFF,D7" 8
|@ decode 00D9EE "MOVEM.L D7,-(A7)" 16
|@ decode 00DA04 "MOVEM.L (A7)+,D7" 20
|@ decode 00DA08 "MOVE.W D7,$90(A1)" 12
|@ decode 00DA62 "MOVE.B $26(A4),D0" 12
|@ decode 00DA66 "CMP.B $29(A4),D0" 12
|@ decode 00DA6A "BEQ.S $00DA70"
|@ decode 00DA6E "NOP" 4
|@ decode 00DA84 "SUBQ.W #1,-$50(A5)" 16
|@ decode 00DA88 "BCS.S $00DA8E"
|@ decode 00DA8C "NOP" 4
|@ chosen 00DA8C 2 : a word nothing executes, needed for the stated end of the count at $00DA9B: the NOP of the waiting steps
|@ decode 00DA8E "MOVE.W #$F7CC,$22(A4)" 16
|@ decode 00DAA2 "JSR $6C0(PC)" 18
|@ chosen 00D99A 2 : the six-byte load of the continuation address taken as LEA absolute long
|@ path 00D980 n to exit = 60 5
|@ path 00D980 t to exit = 56 4
|@ path 00D996 to exit = 40 3
|@ path 00D9A6 to exit = 16 1
|@ path 00D9A8 to exit = 60 5
|@ path 00D9B6 to exit = 28 2
|@ path 00D9C0 n to exit = 124 8
|@ path 00D9C0 t n to exit = 150 10
|@ path 00D9C0 t t n to exit = 160 11
|@ path 00D9C0 t t t to exit = 164 11
|@ path 00D9C6 n to exit = 104 7
|@ path 00D9D0 n to exit = 68 5
|@ path 00D9E6 n to exit = 80 7
|@ path 00D9E6 t n to exit = 86 7
|@ path 00D9F2 to exit = 44 4
|@ path 00D9FE to exit = 20 1
|@ path 00DA04 n to exit = 100 7
|@ path 00DA22 n to exit = 80 7
|@ path 00DA22 t n to exit = 70 6
|@ path 00DA38 to exit = 24 2
|@ path 00DA40 n to exit = 84 6
|@ path 00DA40 t to exit = 88 6
|@ path 00DA5A to exit = 36 2
|@ path 00DA62 n to exit = 48 4
|@ path 00DA62 t to exit = 70 5
|@ path 00DA78 n to exit = 76 5
|@ path 00DA78 t to exit = 114 7
|@ path 00DA84 n to exit = 40 3
|@ path 00DA84 t to exit = 78 5
|@ path 00DA9C to exit = 34 2
|@ path 00DAA6 to exit = 36 3
|@ path 00DAB4 to exit = 36 2
| The last long of the screen-state store taken as ORI.B #$D9,D7, its last word as MULS.W (A1)+,D0.
|@ inside 00D9AA 00D9A8
|@ decode 00D9AA "ORI.B #$D9,D7" 8
|@ path 00D9AA to exit = 52 5
|@ inside 00D9AC 00D9A8
|@ decode 00D9AC "MULS (A1)+,D0" 42
|@ path 00D9AC to exit = 86 5
| The last word of the mask's ORI.B taken as ADDA.L -(A2),A0.
|@ inside 00D9CA 00D9C6
|@ decode 00D9CA "ADDA.L -(A2),A0" 16
|@ path 00D9CA n to exit = 100 7
| The displacement of the row test's BEQ.W taken as ORI.B #$E7,-(A0), then BTST D0,D0.
|@ inside 00D9EC 00D9EA
|@ decode 00D9EC "ORI.B #$E7,-(A0)" 18
|@ decode 00D9F0 "BTST D0,D0" 6
|@ path 00D9EC to exit = 68 6
| The register mask of the pop and the row store taken as ORI.L #$33470090,D0.
|@ inside 00DA06 00DA04
|@ decode 00DA06 "ORI.L #$33470090,D0" 16
|@ path 00DA06 n to exit = 84 6
| The displacement of the CMP.B taken as ORI.B #$04,$4E75(A1), then the NOP.
|@ inside 00DA68 00DA66
|@ decode 00DA68 "ORI.B #$04,$4E75(A1)" 20
|@ path 00DA68 to exit = 60 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00D9C8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D9D2 1 ignored : the unused high byte of the bit number word
|@ chosen 00DA0E 1 ignored : the unused high byte of the bit number word
|@ chosen 00DA9E 1 ignored : the unused high byte of the byte immediate word
