| clear_palette_slots: zeroes the 32 colour buffers and frees every record (target 0, key
| $FFFF, the four bytes after them 0). Palette RAM is left as it is.

        .section .at_072F84,"ax"
at_072F84:                                      | clear_palette_slots
        lea     0x10a6(%a5),%a0                 | palette_buffers
        moveq   #0,%d0
        moveq   #31,%d6
|@ words 072F84 41ED 10A6 7000 7C1F
|@ chosen 072F84 8 : the order of the set-up and MOVEQ for D0 := 0 chosen
at_072F8C:                                      | one buffer a pass
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        dbf     %d6,at_072F8C
|@ words 072F8C 20C0 20C0 20C0 20C0 20C0 20C0 20C0 20C0 51CE FFEE
        lea     0x14a6(%a5),%a0                 | palette_slots
        moveq   #31,%d6
at_072FA6:                                      | one record a pass
        move.l  #0x0000ffff,(%a0)
        move.l  #0,4(%a0)
        lea     8(%a0),%a0
        dbf     %d6,at_072FA6
        rts
|@ words 072FA0 41ED 14A6 7C1F 20BC 0000 FFFF 217C 0000 0000 0004 41E8 0008 51CE FFEC 4E75
|@ chosen 072FA0 30 : the record loop's forms (MOVE.L immediates, LEA for the step) chosen to end where the update pass begins
