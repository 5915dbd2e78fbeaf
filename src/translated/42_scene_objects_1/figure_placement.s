| place_figure_from_row: a result-scene figure's start from one 8-byte row of the table at A1,
| the row index in word +128 (unsigned, times 8 in 16 bits): pos_x := X + d (fraction 0),
| speed_x := d x 2048 with its sign, display attribute, bit 6 of +127, then set_object_action
| ($00E9DC) with the row's action. Out: A1 past the row, D0.w the action, D1 the speed.
| $023B7C takes the row at A1 as it is.

        .section .at_023B72,"ax"
at_023B72:                                      | place_figure_from_row
        moveq   #0,%d1
        move.w  128(%a4),%d1                    | the row index
        lsl.w   #3,%d1                          | 8 bytes a row
        adda.l  %d1,%a1
at_023B7C:
        move.w  (%a1)+,32(%a4)                  | X
        clr.w   34(%a4)
        moveq   #0,%d1
        move.w  (%a1)+,%d1                      | the distance d
        add.w   %d1,32(%a4)
        swap    %d1
        asr.l   #5,%d1                          | d x 2048, d / 32 pixels a frame
        move.l  %d1,64(%a4)                     | speed_x
        move.w  (%a1)+,90(%a4)                  | display_attr
        move.w  (%a1)+,%d0                      | the action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_023BA6:
        rts
|@ words 023B72 7200 322C 0080 E749 D3C1 3959 0020 426C 0022 7200 3219 D36C 0020 4841 EA81
|@ words 023B90 2941 0040 3959 005A 3019 08EC 0006 007F 4EB9 0000 E9DC 4E75
|@ chosen 023B72 46 : MOVEQ #0 and MOVE.W for the zero-extended words, LSL.W #3, ADDA.L, postincrement reads into d16(A4) fields, CLR.W of the fraction, ADD.W into the field, SWAP and ASR.L #5, BSET for bit 6, an absolute long call; the forms that put the second entry at $023B7C and the return point at $023BA6
