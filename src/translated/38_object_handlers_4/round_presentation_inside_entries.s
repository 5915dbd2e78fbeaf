| Entries that lie inside instructions of the round emblem and the side-2 round marker. The
| code around them is placed here as far as those entries run: the emblem's draw call and
| badge creation, its hold, and the marker's set-up from its call of init_object_from_record.

        .section .at_01A01C,"ax"
        jsr     0x24ee.l                        | add_object_to_display_list
at_01A022:
        rts
at_01A024:                                      | round_emblem_spawn_badge
        lea     0x1a066-0x1a026(%pc),%a6        | round_badge_start
        nop
        move.w  #0x6010,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
at_01A036:
        move.w  #60,22(%a4)
        move.l  #0x1a042,(%a4)                  | round_emblem_hold, run at once
at_01A042:                                      | round_emblem_hold
        subq.w  #1,22(%a4)
at_01A046:
        bcs.w   at_01A058
at_01A04A:
        jsr     0xe9f8.l                        | update_object
at_01A050:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01A056:
        rts
at_01A058:
        move.b  #0x44,-0x2986(%a5)              | scene_phase
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
        rts
|@ inside 01A020 01A01C
|@ decode 01A020 "MOVE.L $4E75(A6),(A2)+"
|@ inside 01A044 01A042
|@ decode 01A044 "ORI.B #$00,(A6)"
|@ decode 01A048 "ORI.B #$B9,(A0)"
|@ decode 01A04C "ORI.B #$F8,D0"
|@ inside 01A048 01A046
|@ inside 01A054 01A050
|@ decode 01A054 "MOVE.L $4E75(A6),(A2)+"
|@ chosen 01A024 18 : the badge creation in the form of the game's other creation runs (PC-relative LEA of the handler, a NOP, MOVE.W of the priority, MOVEQ #0 and a long call), 18 bytes to the return point $01A036
|@ chosen 01A036 12 : the hold count and the handler store in their immediate forms, ending at round_emblem_hold
|@ chosen 01A058 14 : the end steps in 14 bytes before round_badge_start: scene_phase A5-relative, remove_task stored, RTS

        .section .at_01A406,"ax"
        jsr     0x121c0.l                       | init_object_from_record
at_01A40C:
        move.l  #0x1000000,128(%a4)             | final X 256.0
        move.w  #0x132,%d0
        bset    #6,127(%a4)
at_01A41E:
        jsr     0xe9dc.l                        | set_object_action
at_01A424:
        move.l  #0x1a42c,(%a4)                  | tally_piece_slide_start_side2
        rts
|@ inside 01A408 01A406
|@ decode 01A408 "ORI.B #$C0,D1"
|@ inside 01A420 01A41E
|@ decode 01A420 "ORI.B #$DC,D0"
|@ chosen 01A40C 32 : the marker's stated set-up steps from the return point $01A40C to the return point $01A424 and its handler store with the RTS before $01A42C
