| wave_line_scroll_handler, after its call of follow_parent_x ($010844, placed with the slot's
| start routine): hands the parent the address of the slot's word +96, then fills the write entry
| of raster_list with a first interval below the slot and 32 line words of a sine wave, one per
| raster line, four angle steps apart; the phase byte +128 moves the wave one step per frame.

        .section .at_010848,"ax"
|@ chosen 010848 136 : the instruction forms are rebuilt from the steps of the wave handler; a NOP fills the two bytes before $01087C (the MOVE.B, ANDI.W and LSL.W of D2 form all of D2.w, and MOVEQ #0 would clear the upper word they leave alone)
at_010848:
        lea     96(%a4),%a0
|@ words 010848 41EC 0060
at_01084C:
        move.l  %a0,116(%a3)                    | the parent reads its raster address there
|@ words 01084C 2748 0074
|@ inside 01084E 01084C
|@ decode 01084E "ORI.W #$323C,-$7C(A4,D0.W)"
at_010850:
        move.w  #132,%d1
|@ words 010850 323C 0084
at_010854:
        add.w   40(%a4),%d1                     | first interrupt 132 lines below the slot
|@ words 010854 D26C 0028
at_010858:
        mulu.w  #384,%d1
|@ words 010858 C2FC 0180
at_01085C:
        lea     -11784(%a5),%a1                 | raster_list
|@ words 01085C 43ED D1F8
at_010860:
        move.w  -11786(%a5),%d7                 | raster_list_index
|@ words 010860 3E2D D1F6
at_010864:
        eori.w  #0x212,%d7                      | the entry the interrupt is not reading
|@ words 010864 0A47 0212
at_010868:
        move.l  %d1,(4,%a1,%d7.w)               | first interval
|@ words 010868 2381 7004
at_01086C:
        move.l  #383,(8,%a1,%d7.w)              | then one interrupt per line
|@ words 01086C 23BC 0000 017F 7008
at_010874:
        lea     0xc04000.l,%a0                  | system_sine_table
|@ words 010874 41F9 00C0 4000
at_01087A:
        nop                                     | D2's word is formed below: its upper word stays
|@ words 01087A 4E71
at_01087C:
        moveq   #0,%d1
|@ words 01087C 7200
at_01087E:
        move.b  128(%a4),%d1                    | wave phase
|@ words 01087E 122C 0080
at_010882:
        andi.l  #0xff,%d1
|@ words 010882 0281 0000 00FF
at_010888:
        add.w   %d1,%d1                         | byte offset of its sine word
|@ words 010888 D241
at_01088A:
        move.b  33(%a4),%d2
|@ words 01088A 142C 0021
at_01088E:
        andi.w  #15,%d2                         | the slot's place within a 16-pixel column
|@ words 01088E 0242 000F
at_010892:
        lsl.w   #7,%d2
|@ words 010892 EF4A
at_010894:
        moveq   #31,%d3                         | 32 lines
|@ words 010894 761F
at_010896:
        moveq   #0,%d0
|@ words 010896 7000
at_010898:
        move.w  (0,%a0,%d1.w),%d0
|@ words 010898 3030 1000
at_01089C:
        lsl.l   #4,%d0                          | 16 x sine in the upper word
|@ words 01089C E988
at_01089E:
        beq.w   at_0108B6
|@ words 01089E 6700 0016
|@ inside 0108A0 01089E
|@ decode 0108A0 "ORI.B #$40,(A6)"
at_0108A2:
        cmpi.w  #0x10,%d0                       | table word 1 (low 12 bits): a full 16
|@ words 0108A2 0C40 0010
|@ decode 0108A4 "ORI.B #$0,(A0)"
at_0108A6:
        beq.w   at_0108AC
|@ words 0108A6 6700 0004
|@ inside 0108A8 0108A6
|@ decode 0108A8 "ORI.B #$40,D4"
at_0108AA:
        swap    %d0
|@ words 0108AA 4840
at_0108AC:
        btst    #8,%d1                          | angles 128-255 are negative
|@ words 0108AC 0801 0008
at_0108B0:
        beq.w   at_0108B6
|@ words 0108B0 6700 0004
at_0108B4:
        neg.w   %d0
|@ words 0108B4 4440
at_0108B6:
        lsl.w   #7,%d0
|@ words 0108B6 EF48
at_0108B8:
        sub.w   %d2,%d0
|@ words 0108B8 9042
at_0108BA:
        move.w  %d0,(18,%a1,%d7.w)              | this line's word
|@ words 0108BA 3380 7012
at_0108BE:
        addq.w  #2,%d7
|@ words 0108BE 5447
at_0108C0:
        addq.w  #8,%d1                          | four angle steps on
|@ words 0108C0 5041
at_0108C2:
        andi.w  #0x1fe,%d1
|@ words 0108C2 0241 01FE
at_0108C6:
        dbf     %d3,at_010896
|@ words 0108C6 51CB FFCE
at_0108CA:
        addq.b  #1,128(%a4)                     | the wave moves one step per frame
|@ words 0108CA 522C 0080
at_0108CE:
        rts
|@ words 0108CE 4E75
