| display_slot_start_gate: every display slot's first handler. It waits until the owner block
| (the parent link) sets slot_release, then makes the slot's behaviour routine the handler and
| runs it in the same pass.

        .section .at_01050E,"ax"
at_01050E:
        movea.w 10(%a4),%a3                     | the parent link
|@ words 01050E 366C 000A
|@ cycles 01050E 12
at_010512:
        adda.l  #0x00100000,%a3                 | the owner block
|@ words 010512 D7FC 0010 0000
|@ cycles 010512 16
|@ inside 010514 010512
|@ decode 010514 "ORI.B #$00,(A0)"
|@ cycles 010514 16
at_010518:
        tst.b   64(%a3)                         | slot_release
|@ words 010518 4A2B 0040
|@ cycles 010518 12
at_01051C:
        bne.s   at_010522
|@ words 01051C 6604
|@ cycles 01051C 10 t
|@ cycles 01051C 8 n
at_01051E:
        rts
|@ words 01051E 4E75
|@ cycles 01051E 16

        .section .at_010522,"ax"
at_010522:
        movea.l 64(%a4),%a0                     | slot_behaviour
|@ words 010522 206C 0040
|@ cycles 010522 16
at_010526:
        move.l  %a0,(%a4)                       | the handler from the next pass on
|@ words 010526 2888
|@ cycles 010526 12
at_010528:
        jmp     (%a0)                           | and its first pass now
|@ words 010528 4ED0
|@ cycles 010528 8
|@ path 01050E n to exit = 64 5
|@ path 01050E t to exit = 86 7
|@ path 010514 n to exit = 52 4
|@ path 010514 t to exit = 74 6


| The same code as stated where view_step_late_entries enters it:
|@ inside 010516 010512
|@ decode 010516 "ORI.B #$2B,D0"
|@ cycles 010516 8
|@ decode 01051A "ORI.W #$6604,D0"
|@ cycles 01051A 8
|@ path 010516 to exit = 32 3
