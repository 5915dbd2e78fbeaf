| raster_step: the raster-split effect's timer interrupt routine, called by game_timer_handler
| through raster_irq_routine with A5 = $108000. It walks the current raster entry's cycle: every
| interrupt but the last programs the line interval (and, while raster_countdown lasts, pokes
| $8000 into video RAM); the last one rewrites VIDEO_CONTROL, swaps the two entries when the main
| loop is between task passes, reloads the counter and programs the first interval.

        .section .at_01197C,"ax"
|@ chosen 01197C 114 : the instruction forms are rebuilt from the steps of raster_step
at_01197C:
        lea     -11784(%a5),%a0                 | raster_list
|@ words 01197C 41ED D1F8
at_011980:
        move.w  -11786(%a5),%d0                 | raster_list_index: the entry being played
|@ words 011980 302D D1F6
at_011984:
        subq.w  #1,(0,%a0,%d0.w)                | interrupts left in this cycle
|@ words 011984 5370 0000
at_011988:
        bcc.s   at_0119BE                       | no borrow: a line interrupt
|@ words 011988 6434
at_01198A:
        move.w  -11812(%a5),0x3c0006.l          | VIDEO_CONTROL := raster_timer_mode, unchanged
|@ words 01198A 33ED D1DC 003C 0006
at_011992:
        tst.w   -15984(%a5)                     | main_loop_busy: both flag bytes
|@ words 011992 4A6D C190
at_011996:
        bne.s   at_0119A6                       | inside a task pass: keep the same entry
|@ words 011996 660E
at_011998:
        move.w  -11788(%a5),%d0                 | the filled entry becomes the current one
|@ words 011998 302D D1F4
at_01199C:
        move.w  %d0,-11786(%a5)
|@ words 01199C 3B40 D1F6
at_0119A0:
        eori.w  #0x212,-11788(%a5)              | and the old current one is filled next
|@ words 0119A0 0A6D 0212 D1F4
at_0119A6:
        move.w  (2,%a0,%d0.w),(0,%a0,%d0.w)     | counter := its reload
|@ words 0119A6 31B0 0002 0000
at_0119AC:
        move.w  (4,%a0,%d0.w),0x3c0008.l        | first interval, high word first
|@ words 0119AC 33F0 0004 003C 0008
at_0119B4:
        move.w  (6,%a0,%d0.w),0x3c000a.l        | the low word restarts the timer
|@ words 0119B4 33F0 0006 003C 000A
at_0119BC:
        rts
|@ words 0119BC 4E75

at_0119BE:
        adda.w  %d0,%a0                         | the current entry
|@ words 0119BE D0C0
at_0119C0:
        subq.b  #1,-11793(%a5)                  | raster_countdown
|@ words 0119C0 532D D1EF
at_0119C4:
        bcs.s   at_0119DC                       | ran out: no video RAM write
|@ words 0119C4 6516
at_0119C6:
        move.w  12(%a0),0x3c0000.l              | VRAM_ADDRESS before VRAM_DATA
|@ words 0119C6 33E8 000C 003C 0000
at_0119CE:
        move.w  #0x8000,0x3c0002.l
|@ words 0119CE 33FC 8000 003C 0002
at_0119D6:
        move.w  16(%a0),12(%a0)                 | later writes go to the second address
|@ words 0119D6 3168 0010 000C
at_0119DC:
        move.w  8(%a0),0x3c0008.l               | line interval, high word first
|@ words 0119DC 33E8 0008 003C 0008
at_0119E4:
        move.w  10(%a0),0x3c000a.l
|@ words 0119E4 33E8 000A 003C 000A
at_0119EC:
        rts
|@ words 0119EC 4E75
