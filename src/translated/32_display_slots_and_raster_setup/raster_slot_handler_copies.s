| The two raster-slot handlers from their later words. Handler b picks the raster routine by
| stage and flow selector, handler a by palette set; after the routine each writes the video
| control word, hands the pending sprite pass over and releases the display slots (+64 of A4).

        .section .at_010134,"ax"
at_010134:
        mulu.w  #6,%d0                          | stage_number x 6
|@ words 010134 C0FC 0006
|@ cycles 010134 42
at_010138:
        move.w  -10708(%a5),%d1                 | flow_selector
|@ words 010138 322D D62C
|@ cycles 010138 12
at_01013C:
        add.w   %d1,%d0                         | index into the stage table
|@ words 01013C D041
|@ cycles 01013C 4
at_01013E:
        moveq   #0,%d1
|@ words 01013E 7200
|@ cycles 01013E 4
at_010140:
        move.b  0x26(%pc,%d0.w),%d1             | routine number from the table at $010168
|@ words 010140 123B 0026
|@ cycles 010140 14
|@ inside 010142 010140
|@ decode 010142 "ORI.B #$41,-(A6)"
|@ cycles 010142 18
at_010144:
        add.w   %d1,%d1
|@ words 010144 D241
|@ cycles 010144 4
at_010146:
        add.w   %d1,%d1                         | x 4: offset into the routine list
|@ words 010146 D241
|@ cycles 010146 4
at_010148:
        movea.l 0x7e(%pc,%d1.w),%a0             | routine list at $0101C8
|@ words 010148 207B 107E
|@ cycles 010148 18
at_01014C:
        jsr     (%a0)
|@ words 01014C 4E90
|@ cycles 01014C 16
at_01014E:
        move.w  -11812(%a5),0x3c0006.l          | VIDEO_CONTROL := raster_timer_mode
|@ words 01014E 33ED D1DC 003C 0006
|@ cycles 01014E 24
at_010156:
        move.b  126(%a4),-11794(%a5)            | sprite_pass_enable := pending_sprite_pass
|@ words 010156 1B6C 007E D1EE
|@ cycles 010156 20
at_01015C:
        clr.b   126(%a4)
|@ words 01015C 422C 007E
|@ cycles 01015C 16
at_010160:
        move.b  #0xff,64(%a4)                   | slot_release: the display slots start
|@ words 010160 197C 00FF 0040
|@ cycles 010160 16
at_010166:
        rts
|@ words 010166 4E75
|@ cycles 010166 16

|@ path 010134 to exit = 118 9
|@ path 010142 to exit = 56 4
|@ path 010156 to exit = 68 4
|@ path 010166 to exit = 16 1

| Handler b's routine list, read as code by the entries that run through it into handler a:
| each high word $0001 is ORI.B to D1 with the low byte of the address.
        .section .at_0101C8,"ax"
at_0101C8:
        .long   0x00010260                      | park_raster_task
        .long   0x00010270                      | display_slot_step set-up
        .long   0x000108d0                      | start_stage_raster_effect
        .long   0x00010268                      | display_slot_step set-up with the offset
|@ decode 0101C8 "ORI.B #$60,D1"
|@ cycles 0101C8 8
|@ decode 0101CC "ORI.B #$70,D1"
|@ cycles 0101CC 8
|@ decode 0101D0 "ORI.B #$D0,D1"
|@ cycles 0101D0 8
|@ decode 0101D4 "ORI.B #$68,D1"
|@ cycles 0101D4 8
at_0101D8:                                      | raster_slot_handler_a
        move.b  -11806(%a5),%d0                 | display_slot_mask
|@ words 0101D8 102D D1E2
|@ cycles 0101D8 12
at_0101DC:
        bmi.s   at_0101E2                       | bit 7: the slots are ready
|@ words 0101DC 6B04
|@ cycles 0101DC 10 t
|@ cycles 0101DC 8 n
at_0101DE:
        rts
|@ words 0101DE 4E75
|@ cycles 0101DE 16

| The word at $0101E0 is skipped by the branch and never executed.
        .section .at_0101E2,"ax"
at_0101E2:
        move.w  -10600(%a5),%d0                 | palette_set_number
|@ words 0101E2 302D D698
|@ cycles 0101E2 12
at_0101E6:
        andi.w  #0x007f,%d0
|@ words 0101E6 0240 007F
|@ cycles 0101E6 8
at_0101EA:
        moveq   #0,%d1
|@ words 0101EA 7200
|@ cycles 0101EA 4
at_0101EC:
        move.b  0x22(%pc,%d0.w),%d1             | routine number from the table at $010210
|@ words 0101EC 123B 0022
|@ cycles 0101EC 14
|@ inside 0101EE 0101EC
|@ decode 0101EE "ORI.B #$41,-(A2)"
|@ cycles 0101EE 18
at_0101F0:
        add.w   %d1,%d1
|@ words 0101F0 D241
|@ cycles 0101F0 4
at_0101F2:
        add.w   %d1,%d1
|@ words 0101F2 D241
|@ cycles 0101F2 4
at_0101F4:
        movea.l 0x52(%pc,%d1.w),%a0             | routine list at $010248
|@ words 0101F4 207B 1052
|@ cycles 0101F4 18
at_0101F8:
        jsr     (%a0)
|@ words 0101F8 4E90
|@ cycles 0101F8 16

|@ path 0101C8 n to exit = 68 7
|@ path 0101C8 t to exit = 134 14
|@ path 0101EE to exit = 56 4
