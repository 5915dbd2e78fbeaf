| step_palette_cycle: the colour-cycle step that the update pass runs for a slot in cycle mode
| (A0 = the record, A1 = its buffer). Every rate + 1 passes it rotates buffer colours 0..span
| by one place (the old colour span becomes colour 0) and then asks for a write-back. Its
| second entry rotates colours 0..D0.w from A1 without the countdown. The rotation is only
| safe for span 1-15: span 0 makes the DBF run 65,536 moves down from the buffer, spans above
| 15 move words past it; callers keep to the range.

        .section .at_0731EE,"ax"
at_0731EE:                                      | step_palette_cycle
        subq.b  #1,6(%a0)                       | count
        bcc.s   at_07321C                       | not run down yet
        move.b  5(%a0),6(%a0)                   | count := rate
        moveq   #0,%d0
        move.b  7(%a0),%d0                      | span
|@ words 0731EE 5328 0006 6428 1168 0005 0006 7000 1028 0007
|@ chosen 0731EE 18 : the countdown is known by its steps only; SUBQ.B with BCC.S to the closing RTS, MOVE.B between the two fields and MOVEQ before the byte load chosen to meet the second entry
at_073200:                                      | rotate_palette_colours: D0.w = last colour
        move.w  %d0,%d1
        add.w   %d0,%d0
        addq.w  #2,%d0                          | bytes up to the end of the run
        adda.w  %d0,%a1
        movea.l %a1,%a2
        move.w  -(%a1),%d2                      | the last colour goes round to colour 0
        subq.w  #1,%d1                          | span moves
|@ words 073200 3200 D040 5440 D2C0 2449 3421 5341
at_07320E:                                      | one colour up a place a pass, from the top
        move.w  -(%a1),-(%a2)
        dbf     %d1,at_07320E
        move.w  %d2,-(%a2)                      | colour 0
        bset    #7,4(%a0)                       | write-back request, once the run is stored
at_07321C:
        rts
|@ words 07320E 3521 51C9 FFFC 3502 08E8 0007 0004 4E75
|@ chosen 073200 30 : the rotation is known by its steps only; the forms of its moves (predecrement word moves, MOVEA.L for A2 := A1, SUBQ and DBF on D1) chosen to meet the loop head and the next routine
