| The raster task's slot handlers. Once the display slots are ready (bit 7 of display_slot_mask)
| each picks a raster routine through a byte table and a list of routine addresses and calls it:
| handler b by stage and flow selector, handler a by palette set. The routine installs the task's
| next handler; the slot handler then writes the timer mode to VIDEO_CONTROL, hands the pending
| sprite pass over and releases the display slots. park_raster_task is routine 0 of handler b.
| The two byte tables and all routine addresses of handler a but entry 2 are the ROM's own data.

        .section .at_010126,"ax"
at_010126:
        move.b  -11806(%a5),%d0                 | display_slot_mask
|@ words 010126 102D D1E2
|@ cycles 010126 12
at_01012A:
        bmi.s   at_010130                       | bit 7: the slots are ready
|@ words 01012A 6B04
|@ cycles 01012A 10 t
|@ cycles 01012A 8 n
at_01012C:
        rts
|@ words 01012C 4E75
|@ cycles 01012C 16

        .section .at_010130,"ax"
at_010130:
        move.w  -10714(%a5),%d0                 | stage_number
|@ words 010130 302D D626
|@ cycles 010130 12
at_010134:
        mulu.w  #6,%d0
|@ words 010134 C0FC 0006
|@ cycles 010134 42
at_010138:
        move.w  -10708(%a5),%d1                 | flow_selector
|@ words 010138 322D D62C
|@ cycles 010138 12
at_01013C:
        add.w   %d1,%d0
|@ words 01013C D041
|@ cycles 01013C 4
at_01013E:
        moveq   #0,%d1
|@ words 01013E 7200
|@ cycles 01013E 4
at_010140:
        move.b  0x26(%pc,%d0.w),%d1             | stage_raster_index_table: routine number
|@ words 010140 123B 0026
|@ cycles 010140 14
at_010144:
        add.w   %d1,%d1
|@ words 010144 D241
|@ cycles 010144 4
at_010146:
        add.w   %d1,%d1
|@ words 010146 D241
|@ cycles 010146 4
at_010148:
        movea.l 0x7e(%pc,%d1.w),%a0             | stage_raster_routines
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
        move.b  #0xff,64(%a4)                   | slot_release
|@ words 010160 197C 00FF 0040
|@ cycles 010160 16
at_010166:
        rts
|@ words 010166 4E75
|@ cycles 010166 16

| stage_raster_routines: routine numbers 0-3 of handler b.
        .section .at_0101C8,"ax"
at_0101C8:
        .long   0x10260                         | park_raster_task
        .long   0x10270                         | display set-up with display_slot_step
        .long   0x108d0                         | stage raster effect set-up
        .long   0x10268                         | the same as $010270 with +60 := $2000
|@ words 0101C8 0001 0260 0001 0270 0001 08D0 0001 0268

at_0101D8:
        move.b  -11806(%a5),%d0                 | display_slot_mask
|@ words 0101D8 102D D1E2
|@ cycles 0101D8 12
at_0101DC:
        bmi.s   at_0101E2
|@ words 0101DC 6B04
|@ cycles 0101DC 10 t
|@ cycles 0101DC 8 n
at_0101DE:
        rts
|@ words 0101DE 4E75
|@ cycles 0101DE 16

        .section .at_0101E2,"ax"
at_0101E2:
        move.w  -10600(%a5),%d0                 | palette_set_number
|@ words 0101E2 302D D698
|@ cycles 0101E2 12
at_0101E6:
        andi.w  #0x7f,%d0
|@ words 0101E6 0240 007F
|@ cycles 0101E6 8
at_0101EA:
        moveq   #0,%d1
|@ words 0101EA 7200
|@ cycles 0101EA 4
at_0101EC:
        move.b  0x22(%pc,%d0.w),%d1             | palette_raster_index_table: routine number
|@ words 0101EC 123B 0022
|@ cycles 0101EC 14
at_0101F0:
        add.w   %d1,%d1
|@ words 0101F0 D241
|@ cycles 0101F0 4
at_0101F2:
        add.w   %d1,%d1
|@ words 0101F2 D241
|@ cycles 0101F2 4
at_0101F4:
        movea.l 0x52(%pc,%d1.w),%a0             | palette_raster_routines
|@ words 0101F4 207B 1052
|@ cycles 0101F4 18
at_0101F8:
        jsr     (%a0)
|@ words 0101F8 4E90
|@ cycles 0101F8 16
at_0101FA:
        move.w  -11812(%a5),0x3c0006.l          | VIDEO_CONTROL := raster_timer_mode
|@ words 0101FA 33ED D1DC 003C 0006
|@ cycles 0101FA 24
at_010202:
        move.b  126(%a4),-11794(%a5)            | the pending byte keeps its value here
|@ words 010202 1B6C 007E D1EE
|@ cycles 010202 20
at_010208:
        move.b  #0xff,64(%a4)                   | slot_release
|@ words 010208 197C 00FF 0040
|@ cycles 010208 16
at_01020E:
        rts
|@ words 01020E 4E75
|@ cycles 01020E 16

| Entry 2 of palette_raster_routines; the other five are the ROM's.
        .section .at_010250,"ax"
        .long   0x11a90                         | start_palette_raster_effect
|@ words 010250 0001 1A90

        .section .at_010260,"ax"
at_010260:
        move.l  #0x10266,(%a4)                  | park_raster_task: raster_task_parked_handler
|@ words 010260 28BC 0001 0266
|@ cycles 010260 20
at_010266:
        rts                                     | also the whole of raster_task_parked_handler
|@ words 010266 4E75
|@ cycles 010266 16

| Entries inside the handlers' instructions and inside the routine list decode their own words.
|@ inside 010128 010126
|@ decode 010128 "ADDA.L -(A2),A0"
|@ inside 010132 010130
|@ decode 010132 "ADD.B -(A6),D3"
|@ inside 010136 010134
|@ decode 010136 "ORI.B #$2D,D6"
|@ inside 01013A 010138
|@ decode 01013A "ADD.B -$2FBF(A4),D3"
|@ decode 0101CA "ANDI.W #$0001,-(A0)"
|@ decode 0101CE "ANDI.W #$0001,-$30(A0,D0.L)"
|@ decode 0101CC "ORI.B #$70,D1"
|@ decode 0101D0 "ORI.B #$D0,D1"
|@ decode 0101D4 "ORI.B #$68,D1"
|@ decode 0101D2 "BSET #1,(A0)"
|@ decode 0101D6 "ANDI.W #$102D,-$2E1E(A0)"
|@ inside 0101DA 0101D8
|@ decode 0101DA "ADDA.L -(A2),A0"

| Totals from each entry to its exit: the early rts, the call of the routine, or the final rts.
|@ path 010126 n to exit = 36 3
|@ path 010126 t to exit = 152 12
|@ path 010128 n to exit = 40 3
|@ path 010128 t to exit = 156 12
|@ path 010132 to exit = 128 10
|@ path 010136 to exit = 80 8
|@ path 01013A to exit = 72 7
|@ path 010148 to exit = 34 2
|@ path 01014C to exit = 16 1
|@ path 01014E to exit = 92 5
|@ path 0101CA n to exit = 84 6
|@ path 0101CA t to exit = 150 13
|@ path 0101CC n to exit = 60 6
|@ path 0101CC t to exit = 126 13
|@ path 0101CE n to exit = 66 5
|@ path 0101CE t to exit = 132 12
|@ path 0101D2 n to exit = 60 4
|@ path 0101D6 n to exit = 44 3
|@ path 0101D8 n to exit = 36 3
|@ path 0101D8 t to exit = 102 10
|@ path 0101DA n to exit = 40 3
|@ path 0101DA t to exit = 106 10
|@ path 0101E2 to exit = 80 8
|@ path 0101EA to exit = 60 6
|@ path 0101EC to exit = 56 5
|@ path 0101F0 to exit = 42 4
|@ path 0101FA to exit = 76 4
|@ path 010202 to exit = 52 3
|@ path 010208 to exit = 32 2
|@ path 01020E to exit = 16 1
|@ path 010260 to exit = 36 2
|@ path 010266 to exit = 16 1

| The handlers' later entries ($010134, $010142, $010156, $010166, $0101C8, $0101EE): decodes,
| times and paths to the handler's exit.
|@ inside 010142 010140
|@ decode 010142 "ORI.B #$41,-(A6)"
|@ cycles 010142 18
|@ path 010134 to exit = 118 9
|@ path 010142 to exit = 56 4
|@ path 010156 to exit = 68 4
|@ path 010166 to exit = 16 1
|@ decode 0101C8 "ORI.B #$60,D1"
|@ cycles 0101C8 8
|@ cycles 0101CC 8
|@ cycles 0101D0 8
|@ cycles 0101D4 8
|@ inside 0101EE 0101EC
|@ decode 0101EE "ORI.B #$41,-(A2)"
|@ cycles 0101EE 18
|@ path 0101C8 n to exit = 68 7
|@ path 0101C8 t to exit = 134 14
|@ path 0101EE to exit = 56 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 010162 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01020A 1 ignored : the unused high byte of the byte immediate word
