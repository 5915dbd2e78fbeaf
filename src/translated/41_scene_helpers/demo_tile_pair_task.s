| The tile pair of one DEMOCHR1 kind (also called talk_marker_task; created by kind routine 13
| with priority $9FFF and the figure as parent). It waits until the figure starts its caption
| (the figure's byte +255 non-zero), claims palette key 15 with the word $0B10 whose low byte is
| raised by scene_fighter_flags (a byte addition: no carry into the high byte), waits one frame
| and writes the two tiles of the text at $022242 to text-layer address $72E9 with attribute $FC,
| then ends. Neither the palette claim nor the text write is checked.
| Services: claim_palette_slot $072EFE, task_wait_frames $0012FC, queue_text $001686,
| remove_task $001326.

        .section .at_0221E8,"ax"
at_0221E8:                                      | demo_tile_pair_task
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the figure
        tst.b   255(%a3)                        | demo_talk_started
        .word   0x6604                          | bne.s $0221FC, over the RTS and the skipped word
at_0221F8:
        rts
| $0221FA holds the skipped word, which no path runs.
|@ decode 0221F6 "BNE.S $0221FC"
|@ chosen 0221F2 4 : TST.B d16(A3) for the flag, the form that puts the branch over the RTS and the skipped word at $0221F6

        .section .at_0221FC,"ax"
at_0221FC:
        moveq   #15,%d1                         | palette key 15, the whole register
        move.w  #0xb10,%d2
        add.b   -0x2962(%a5),%d2                | + scene_fighter_flags ($10569E), low byte only
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02220C:
        move.w  #1,%d0                          | one frame
        lea     0x2221e.l,%a0                   | then the text write
        jsr     0x12fc.l                        | task_wait_frames
at_02221C:
        rts
at_02221E:
        move.w  #0x72e9,%d3                     | text-layer address
        move.w  #0xfc00,%d0                     | attribute byte $FC
        move.w  #1,%d1                          | two characters
        move.w  #0,%d2                          | one row
        lea     0x22242.l,%a0                   | the text
        jsr     0x1686.l                        | queue_text
at_02223A:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 0221FE 343C 0B10
|@ words 022202 D42D D69E
|@ inside 022200 0221FE
|@ decode 022200 "BTST D5,(A0)"
|@ inside 022204 022202
|@ decode 022204 "ADD.L (A6)+,D3"
|@ cycles 022204 14
|@ path 022204 to exit = 34 2
|@ path 02220C to exit = 40 3
|@ path 02221C to exit = 16 1
|@ chosen 0221FC 2 : MOVEQ for the whole-register 15, the form that puts the palette word's load at $0221FE
|@ chosen 022210 6 : LEA of the absolute long continuation, as the game's other one-frame waits load it (MOVEA.L #,A0 has the same length and time)
|@ chosen 02221E 28 : word immediates for D3, D0, D1 and D2 in the stated order, LEA of the absolute long text address and an absolute long call, as the game's other queue_text calls have them; the forms whose lengths put the return point at $02223A
|@ chosen 02223A 8 : the MOVE.L #,(A4) handler store
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 0221E8 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
