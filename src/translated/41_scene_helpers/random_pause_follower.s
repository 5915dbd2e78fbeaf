| random_pause_follower (also figure_prop_setup / figure_prop_task): a piece that the first
| demonstration figure creates as its child. It stands at the figure's X, plays the action that
| the figure's word +128 picks from random_pause_action_table ($0223D6, 22 words), then stays
| invisible for 0, 64, 128 or 192 frames (random_byte) and plays it again, for as long as it
| lives. A table word of 0 removes it at once through the removal tail $022460, which the
| constructor at $02283C also branches to.
| Figure (A3 = $100000 + word +10): +32 X, +112 flag byte, +90 display attribute, +128 index.
| Piece (A4): +22 pause frames, +32 X, +90 attribute, +112, +126 bit 7 action ended, +127 bit 6,
| +128 the action.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, random_byte $072E80, remove_task $001326.

        .section .at_022394,"ax"
at_022394:                                      | random_pause_follower, first handler
        lea     0x2254a-0x22396(%pc),%a0        | the demonstration figures' init record
        jsr     0x121c0.l                       | init_object_from_record
|@ words 022394 41FA 01B4
|@ cycles 022394 8
|@ cycles 022398 20
|@ path 022394 to exit = 28 2
at_02239E:                                      | copy from the figure
        movea.w 10(%a4),%a3                     | the figure's block
        adda.l  #0x100000,%a3
        move.w  32(%a3),32(%a4)                 | X
        move.b  112(%a3),112(%a4)               | flag byte
        move.w  90(%a3),%d0
        add.w   %d0,90(%a4)                     | attribute: the record's plus the figure's
        move.w  128(%a3),%d0
        add.w   %d0,%d0
at_0223C2:
        move.w  0x223d6-0x223c4(%pc,%d0.w),%d0  | random_pause_action_table ($0223D6)
at_0223C6:
        move.w  %d0,128(%a4)                    | the action to play
        beq.w   at_022460                       | none: remove the piece
at_0223CE:
        move.l  #0x22402,(%a4)                  | play from the next turn
        rts
|@ cycles 02239E 12
|@ cycles 0223A2 16
|@ cycles 0223A8 20
|@ cycles 0223AE 20
|@ cycles 0223B4 12
|@ cycles 0223B8 16
|@ cycles 0223BC 12
|@ cycles 0223C0 4
|@ cycles 0223C2 14
|@ cycles 0223C6 12
|@ cycles 0223CA 12 n
|@ cycles 0223CA 10 t
|@ words 0223C2 303B 0012
|@ words 0223C6 3940 0080 6700 0094
|@ inside 0223C4 0223C2
|@ decode 0223C4 "ORI.B #$40,(A2)" 16
|@ decode 0223C8 "ORI.L #$67000094,D0" 16
|@ path 02239E n to exit = 186 13
|@ path 02239E t to exit = 184 13
|@ path 0223C4 to exit = 68 4
|@ chosen 02239E 36 : the figure link as MOVEA.W and ADDA.L, the copies memory to memory, the attribute sum through D0 with ADD.W to memory and the doubling as ADD.W, the forms that fit 186 cycles in 13 instructions and the decodes at $0223C4
|@ chosen 0223CE 8 : the handler as an immediate long store (20 cycles) and RTS

| $0223D6-$022401: random_pause_action_table, 22 words of ROM data.
        .section .at_022402,"ax"
at_022402:                                      | play: start the action in +128
        move.w  128(%a4),%d0
at_022406:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ cycles 022402 12
|@ cycles 022406 20
|@ path 022402 to exit = 52 3
|@ path 022406 to exit = 40 2
at_022412:
        move.l  #0x22418,(%a4)                  | follow from the next turn, and now
at_022418:                                      | follow: stand at the figure's X
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  32(%a3),32(%a4)
        btst    #7,126(%a4)                     | the action has ended?
        bne.w   at_022440
        jsr     0xe9f8.l                        | update_object
at_022438:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02243E:
        rts
at_022440:
        jsr     0x72e80.l                       | random_byte
at_022446:                                      | the pause: 0, 64, 128 or 192 frames
        andi.w  #3,%d0
        lsl.w   #6,%d0
        move.w  %d0,22(%a4)
        move.l  #0x22456,(%a4)
at_022456:                                      | pause: invisible until the count borrows
        subq.w  #1,22(%a4)
        bcs.w   at_022402                       | over: play again
        rts
at_022460:                                      | removal tail
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ cycles 022412 20
|@ cycles 022418 12
|@ cycles 02241C 16
|@ cycles 022422 20
|@ cycles 022428 16
|@ cycles 02242E 12 n
|@ cycles 02242E 10 t
|@ path 022412 n to exit = 116 7
|@ path 022412 t to exit = 114 7
|@ path 022418 n to exit = 96 6
|@ path 022418 t to exit = 94 6
|@ path 022438 to exit = 20 1
|@ path 02243E to exit = 16 1
|@ cycles 022446 8
|@ cycles 02244A 18
|@ cycles 02244C 12
|@ cycles 022450 20
|@ cycles 022456 16
|@ cycles 02245A 12 n
|@ cycles 02245A 10 t
|@ path 022446 n to exit = 102 7
|@ path 022446 t to exit = 136 9
|@ path 022446 t to 022402 = 84 6
|@ path 022456 n to exit = 44 3
|@ path 022456 t to exit = 78 5
|@ path 022456 t to 022402 = 26 2
|@ path 022460 to exit = 36 2
|@ chosen 022406 4 : BSET for bit 6 (ORI.B #$40 takes as long and is as long)
|@ chosen 022412 46 : the handler as an immediate long store, the figure link as MOVEA.W and ADDA.L, the X copy memory to memory, BTST #7 with a word branch to the random_byte call and absolute long calls, which fit 116 and 114 cycles and the return points $022438 and $022446
|@ chosen 02244A 2 : LSL.W #6 for the left shift (ASL.W takes as long and is as long)
