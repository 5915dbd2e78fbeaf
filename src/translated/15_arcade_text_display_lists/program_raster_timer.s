| program_raster_timer: empties the raster record list (head and tail records linked to each
| other, the next free record at offset 28), clears the slot and enable bytes $1051E2-$1051E5 and
| switches the raster timer off: control word 8, reload $00018900 written while the reload bit is
| clear, so the timer does not restart. Two of the four stores of zero are two bytes longer than a
| CLR, at the same cost; the record's are the immediate forms, like the stores beside them.

        .section .at_002344,"ax"
at_002344:
        move.w  #14,%d0                         | the tail record's offset
|@ words 002344 303C 000E
|@ cycles 002344 8
at_002348:
        lea     -10540(%a5),%a1                 | raster_records
|@ words 002348 43ED D6D4
|@ cycles 002348 8
at_00234C:
        move.w  #0x0000,(%a1)                   | head: sort_key 0
|@ words 00234C 32BC 0000
|@ cycles 00234C 12
|@ chosen 00234C 4 : two of the four word clears are immediate stores; this one and the tail's prev, beside the record's other immediate stores
at_002350:
        move.w  %d0,2(%a1)                      | head: next = the tail
|@ words 002350 3340 0002
|@ cycles 002350 12
at_002354:
        move.w  #0xffff,4(%a1)                  | head: no prev
|@ words 002354 337C FFFF 0004
|@ cycles 002354 16
at_00235A:
        move.w  #0x7fff,6(%a1)                  | head: param
|@ words 00235A 337C 7FFF 0006
|@ cycles 00235A 16
at_002360:
        move.w  #0xffff,0(%a1,%d0.w)            | tail: sort_key $FFFF ends every walk
|@ words 002360 33BC FFFF 0000
|@ cycles 002360 18
at_002366:
        move.w  #0xffff,2(%a1,%d0.w)            | tail: no next
|@ words 002366 33BC FFFF 0002
|@ cycles 002366 18
at_00236C:
        move.w  #0x0000,4(%a1,%d0.w)            | tail: prev = the head
|@ words 00236C 33BC 0000 0004
|@ cycles 00236C 18
|@ chosen 00236C 4 : the immediate store rather than a CLR, as at $00234C
at_002372:
        move.w  #0x7fff,6(%a1,%d0.w)            | tail: param
|@ words 002372 33BC 7FFF 0006
|@ cycles 002372 18
at_002378:
        move.w  #28,-10400(%a5)                 | raster_records_end: the first free record
|@ words 002378 3B7C 001C D760
|@ cycles 002378 16
at_00237E:
        clr.w   -11806(%a5)                     | display_slot_mask and its latched copy
|@ words 00237E 426D D1E2
|@ cycles 00237E 16
|@ chosen 00237E 2 : a CLR for the globals, the immediate stores being in the record
at_002382:
        clr.w   -11804(%a5)                     | raster_slot_mask and display_list_enable
|@ words 002382 426D D1E4
|@ cycles 002382 16
|@ chosen 002382 2 : a CLR, as at $00237E
|@ inside 002384 002382
|@ decode 002384 "ADDA.L -(A4),A0" 16
at_002386:
        move.w  #8,0x3c0006.l                   | VIDEO_CONTROL: timer interrupt off
|@ words 002386 33FC 0008 003C 0006
|@ cycles 002386 20
at_00238E:
        move.w  #8,-11812(%a5)                  | raster_timer_mode
|@ words 00238E 3B7C 0008 D1DC
|@ cycles 00238E 16
at_002394:
        move.w  #0x8900,0x3c000a.l              | TIMER_RELOAD_LOW, no restart
|@ words 002394 33FC 8900 003C 000A
|@ cycles 002394 20
at_00239C:
        move.w  #1,0x3c0008.l                   | TIMER_RELOAD_HIGH
|@ words 00239C 33FC 0001 003C 0008
|@ cycles 00239C 20
at_0023A4:
        rts
|@ words 0023A4 4E75
|@ cycles 0023A4 16

|@ path 002344 to exit = 284 18
|@ path 002384 to exit = 108 6
|@ path 002386 to exit = 92 5
|@ path 00238E to exit = 72 4
