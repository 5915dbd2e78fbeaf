| sys_logo_select_palette: makes palette record D0.W (12 bytes each, from $C1F03E) pending; the
| logo driver applies it at the start of its next pass. D0.W is taken unsigned.

        .section .at_C18346,"ax"

at_C18346:                                      | sys_logo_select_palette
        move.w  #12,%d1
        mulu.w  %d1,%d0
        addi.l  #0x00c1f03e,%d0                 | sys_logo_palette_records
        move.l  %d0,0x9e8(%a5)                  | sys_logo_palette_record
        move.w  #1,0x9e6(%a5)                   | sys_logo_palette_pending
        rts
|@ decode C1834A "MULU D1,D0"
|@ chosen C18346 24 : a word load of 12, the immediate form of the add, A5-relative stores, sized to fit the routine at $C1835E
