| The WINNER sound list task (first handler $023CFA, priority $8800, the result master as
| parent): when byte $107FC1 is non-zero or match_player_sides is 3, it plays the list of
| {sound command, delay} pairs chosen by opponent_fighter_type and the column byte through the
| table $023DAA, each command delay + 1 turns after the one before, ended by a command word with
| bit 15 set or by the master's phase -1; then commands 6 and 7. It reports -3 in the master's
| +132 at the end, or at once when there is no list.
| Globals (from A5 = $108000): $107FC1, match_player_sides $1041D6, opponent_fighter_type
| $105662, $10002D, column bytes $1056A0/$1056A1. Services: queue_sound_command $075302,
| remove_task $001326.

        .section .at_023CFA,"ax"
at_023CFA:                                      | winner_sound_list_start
        tst.b   -0x3f(%a5)                      | $107FC1
        bne.w   list_chosen
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides
        bne.w   at_023D92                       | no list: report at once
list_chosen:
        move.w  -0x299e(%a5),%d0                | opponent_fighter_type
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x23daa-0x23d16(%pc),%a0        | list tables by type
        movea.l 0(%a0,%d0.w),%a0
        moveq   #0,%d0                          | the column byte
        cmpi.b  #1,-0x7fd3(%a5)                 | $10002D
        bne.s   column_0
        move.b  -0x295f(%a5),%d0                | $1056A1
        bra.s   column_chosen
column_0:
        move.b  -0x2960(%a5),%d0                | $1056A0
column_chosen:
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  0(%a0,%d0.w),132(%a4)           | the list
        clr.w   130(%a4)                        | the first entry on the first step
        move.l  #0x23d46,(%a4)                  | winner_sound_list_step, next turn
at_023D44:
        rts
|@ words 023CFA 4A2D FFC1 6600 000C 0C6D 0003 C1D6 6600 0088 302D D662 D040 D040 41FA 0094 2070 0000
|@ words 023D1C 7000 0C2D 0001 802D 6606 102D D6A1 6004 102D D6A0 D040 D040 2970 0000 0084 426C 0082
|@ words 023D3E 28BC 0002 3D46 4E75
|@ inside 023D40 023D3E
|@ decode 023D40 "ORI.B #$46,D2"
|@ chosen 023CFA 68 : TST.B and CMPI.W on the A5-relative globals with word branches, ADD.W twice for the index, a PC-relative LEA and indexed MOVEA.L of the pointer table, MOVEQ #0 and byte loads for the zero-extended column byte, an indexed long move into +132, CLR.W of +130, the opcode of the handler store (its address words are fixed by the word taken as ORI.B); the forms that put the handler store at $023D3E

        .section .at_023D46,"ax"
at_023D46:                                      | winner_sound_list_step
        movea.w 10(%a4),%a3                     | the master
        adda.l  #0x100000,%a3
        cmpi.w  #0xffff,128(%a3)                | phase -1: the scene ends
        .word   0x6700, 0x23d7e-0x23d58         | beq.w $023D7E, the end steps
        subq.w  #1,130(%a4)                     | the delay
        .word   0x6504                          | bcs.s $023D64, over the RTS and the skipped word
        rts
| $023D62 holds a word that no path of the game runs.
        .section .at_023D64,"ax"
at_023D64:
        movea.l 132(%a4),%a0                    | the next entry
        move.w  (%a0)+,%d0                      | sound command, or the end
        bmi.w   at_023D7E
        move.w  (%a0)+,130(%a4)                 | its delay
        move.l  %a0,132(%a4)
        jsr     0x75302.l                       | queue_sound_command
at_023D7C:
        rts
at_023D7E:
        move.w  #6,%d0
        jsr     0x75302.l                       | queue_sound_command
at_023D88:
        move.w  #7,%d0
        jsr     0x75302.l                       | queue_sound_command
at_023D92:
        movea.w 10(%a4),%a3                     | the master
        adda.l  #0x100000,%a3
        move.w  #0xfffd,132(%a3)                | report: the list has ended
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 023D46 366C 000A D7FC 0010 0000 0C6B FFFF 0080 6700 0026 536C 0082 6504 4E75
|@ words 023D64 206C 0084 3018 6B00 0012 3958 0082 2948 0084 4EB9 0007 5302 4E75
|@ words 023D7E 303C 0006 4EB9 0007 5302 303C 0007 4EB9 0007 5302
|@ words 023D92 366C 000A D7FC 0010 0000 377C FFFD 0084 28BC 0000 1326 4E75
|@ decode 023D56 "BEQ.W $023D7E"
|@ decode 023D5E "BCS.S $023D64"
|@ inside 023D58 023D56
|@ decode 023D58 "ORI.B #$6C,-(A6)"
|@ inside 023D5C 023D5A
|@ decode 023D5C "ORI.L #$65044E75,D2"
|@ chosen 023D46 18 : the parent link as MOVEA.W and ADDA.L, CMPI.W on d16(A3), the opcode of a BEQ.W (its displacement is fixed by the word taken as ORI.B)
|@ chosen 023D5A 1 : the opcode byte of SUBQ.W #1 on d16(A4) (its low byte is fixed by the word taken as ORI.B)
|@ chosen 023D64 16 : MOVEA.L of the entry, a postincrement read, BMI.W to the end, postincrement move into +130, MOVE.L of A0
|@ chosen 023D7E 4 : MOVE.W # for command 6
|@ chosen 023D88 4 : MOVE.W # for command 7
|@ chosen 023D92 24 : the parent link as MOVEA.W and ADDA.L, MOVE.W #,d16(A3) for the report, the handler store of remove_task, RTS
