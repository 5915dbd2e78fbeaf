| fill_raster_entry: puts the raster-split effect's split into the write entry of raster_list.
| The first interval runs to the split line, the line interval covers the rest of the frame less
| four lines; the split line moves down with the block's height word +40 and word +124 and up
| with the reference word +176.

        .section .at_010DC6,"ax"
|@ chosen 010DC6 66 : the instruction forms are rebuilt from the steps of fill_raster_entry
at_010DC6:
        move.w  24668(%a5),%d1                  | raster_reload_base
|@ words 010DC6 322D 605C
at_010DCA:
        sub.w   176(%a4),%d1
|@ words 010DCA 926C 00B0
at_010DCE:
        add.w   40(%a4),%d1
|@ words 010DCE D26C 0028
at_010DD2:
        add.w   124(%a4),%d1
|@ words 010DD2 D26C 007C
at_010DD6:
        mulu.w  #384,%d1                        | lines to pixel clocks
|@ words 010DD6 C2FC 0180
at_010DDA:
        lea     -11784(%a5),%a1                 | raster_list
|@ words 010DDA 43ED D1F8
at_010DDE:
        move.w  -11788(%a5),%d0                 | raster_list_write_index
|@ words 010DDE 302D D1F4
at_010DE2:
        move.l  %d1,(4,%a1,%d0.w)               | first interval
|@ words 010DE2 2381 0004
at_010DE6:
        move.w  176(%a4),%d1
|@ words 010DE6 322C 00B0
at_010DEA:
        subq.w  #4,%d1
|@ words 010DEA 5941
at_010DEC:
        sub.w   40(%a4),%d1
|@ words 010DEC 926C 0028
at_010DF0:
        sub.w   124(%a4),%d1
|@ words 010DF0 926C 007C
at_010DF4:
        mulu.w  #384,%d1
|@ words 010DF4 C2FC 0180
at_010DF8:
        move.l  %d1,(8,%a1,%d0.w)               | line interval
|@ words 010DF8 2381 0008
at_010DFC:
        move.w  #2,(2,%a1,%d0.w)                | two line interrupts before the final one
|@ words 010DFC 33BC 0002 0002
|@ inside 010E00 010DFC
|@ decode 010E00 "ORI.B #$2D,D2"
at_010E02:
        clr.b   -11792(%a5)                     | raster_step_byte: no video RAM writes
|@ words 010E02 422D D1F0
|@ inside 010E04 010E02
|@ decode 010E04 "ADDA.L $75(A0,D4.L),A0"
at_010E06:
        rts
|@ words 010E06 4E75
