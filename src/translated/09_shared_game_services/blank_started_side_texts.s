| blank_started_side_texts: once the text-layer screen machine is idle, blanks the one-row text
| of each side that has just started (its bit set both in the request and in saved_side_flags,
| the side_flags_28 of before the handler cleared it): 12 blank tiles from VRAM $70C3 for side 1
| and from $72C3 for side 2, through queue_fill_blank. Entered one word early, it runs the NOP
| in front of it first.

        .section .at_00E384,"ax"
at_00E384:
        nop
|@ words 00E384 4E71
at_00E386:                                      | blank_started_side_texts
        tst.b   -0x3e27(%a5)                    | screen_state: a clear or transition runs
        beq.w   at_00E390
        rts
|@ words 00E386 4A2D C1D9 6700 0004 4E75
|@ chosen 00E386 10 : TST.B from A5 and a word branch over an RTS of its own, as the mode frame hook's dispatcher opens
at_00E390:
        btst    #0,-0x3e2d(%a5)                 | mode_frame_hook_enable: side 1 asked
        beq.w   at_00E3B6
        btst    #0,-0x4b(%a5)                   | saved_side_flags: side 1 was flagged
        beq.w   at_00E3B6
        move.w  #0x000b,%d1                     | 12 tiles wide
        move.w  #0x0000,%d2                     | one row
        move.w  #0x70c3,%d3
        jsr     0x1a00.l                        | queue_fill_blank
|@ words 00E390 082D 0000 C1D3 6700 001E 082D 0000 FFB5 6700 0014
|@ words 00E3A4 323C 000B 343C 0000 363C 70C3 4EB9 0000 1A00
|@ chosen 00E390 20 : BTST from A5 with word branches; BTST by absolute long address with short branches is as long
|@ chosen 00E3A8 14 : MOVE.W #0 for D2 and a JSR by absolute long address; CLR.W D2 with the long JSR and a short JSR fill the same bytes
at_00E3B6:
        btst    #1,-0x3e2d(%a5)                 | side 2 asked
        beq.w   at_00E3DC
        btst    #1,-0x4b(%a5)                   | side 2 was flagged
        beq.w   at_00E3DC
        move.w  #0x000b,%d1
        move.w  #0x0000,%d2
        move.w  #0x72c3,%d3
        jsr     0x1a00.l                        | queue_fill_blank
|@ words 00E3B6 082D 0001 C1D3 6700 001E 082D 0001 FFB5 6700 0014
|@ words 00E3CA 323C 000B 343C 0000 363C 72C3 4EB9 0000 1A00
|@ chosen 00E3B6 20 : the side-1 tests' form
|@ chosen 00E3CE 14 : the side-1 fill's form
at_00E3DC:
        rts
|@ words 00E3DC 4E75
