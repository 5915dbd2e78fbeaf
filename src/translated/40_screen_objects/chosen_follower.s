| The display step that ends the choice panels' exit countdown, and the chosen follower: a child
| of choice panel 1 (priority $8121) that sits on the panel's position every pass, shows action
| $10 until the panel stores a non-zero word in its +254 (chosen) and action $11 from then on,
| lights its byte +112 with its own +130 while the panel's +112 is lit, and removes itself when
| the panel's word +128 reads $FFFF (neither updated nor drawn in that pass).
| Task block: parent +10, pos_x +32, pos_y +36, height +40, highlight +112, object_flags +127,
| highlight value +130; the panel's highlight +112, position word +128 and chosen word +254.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, remove_task $001326.

        .section .at_020554,"ax"
at_020554:                                      | choice_object_entry_020554: the panel's display step
        jsr     0xe9f8.l                        | update_object
|@ cycles 020554 20
at_02055A:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ cycles 02055A 20
at_020560:
        rts
|@ path 020554 to exit = 20 1
|@ path 02055A to exit = 20 1
|@ path 020560 to exit = 16 1

at_020562:                                      | chosen_follower_init
        lea     0x207be-0x20564(%pc),%a0        | the init record of choice panel 1
|@ cycles 020562 8
        jsr     0x121c0.l                       | init_object_from_record
|@ path 020562 to exit = 28 2
at_02056C:
        move.w  #0x0010,%d0                     | action while not chosen
        bset    #6,127(%a4)
|@ chosen 020570 4 : BSET against ORI.B #$40 (same length and time); only the twin after $02059A is decoded
        jsr     0xe9dc.l                        | set_object_action
|@ path 02056C to exit = 48 3
at_02057C:
        move.b  #1,130(%a4)                     | highlight value
        move.l  #0x20588,(%a4)                  | chosen_follower_wait_handler, run now
|@ inside 020584 020582
|@ words 020584 0002 0588
|@ decode 020584 "ORI.B #$88,D2" 8
|@ path 020584 t to 0205BA = 58 5               | out of phase: the OR, then the wait handler
at_020588:                                      | chosen_follower_wait_handler
        movea.w 10(%a4),%a3                     | the panel
|@ cycles 020588 12
at_02058C:                                      | choice_follower_entry_02058C
        adda.l  #0x100000,%a3
|@ cycles 02058C 16
at_020592:
        tst.w   254(%a3)                        | chosen?
        beq.w   at_0205BA
|@ cycles 020596 10 t
|@ cycles 020596 12 n
        move.w  #0x0011,%d0                     | action once chosen
|@ inside 02059C 02059A
|@ words 02059C 0011 08EC
|@ decode 02059C "ORI.B #$EC,(A1)" 16
        bset    #6,127(%a4)
|@ inside 0205A0 02059E
|@ words 0205A0 0006 007F
|@ decode 0205A0 "ORI.B #$7F,D6" 8
        jsr     0xe9dc.l                        | set_object_action
|@ path 02059C to exit = 44 3
|@ path 02057C n to exit = 136 9
|@ path 02057C t to 0205BA = 86 6
|@ path 020588 n to exit = 100 7
|@ path 020588 t to 0205BA = 50 4
|@ path 020592 n to exit = 72 5
|@ path 020592 t to 0205BA = 22 2
|@ path 02058C n to exit = 88 6
|@ path 02058C t to 0205BA = 38 3
at_0205AA:
        move.l  #0x205b0,(%a4)                  | chosen_follower_handler, run now
|@ path 0205AA to 0205BA = 48 3
at_0205B0:                                      | chosen_follower_handler
        movea.w 10(%a4),%a3                     | the panel
        adda.l  #0x100000,%a3
|@ inside 0205B6 0205B4
|@ words 0205B6 0010 0000
|@ decode 0205B6 "ORI.B #$0,(A0)" 16
|@ path 0205B0 to 0205BA = 28 2
at_0205BA:                                      | the tail: sit on the panel
        move.l  32(%a3),32(%a4)
        move.l  36(%a3),36(%a4)
|@ cycles 0205BA 28
|@ inside 0205C4 0205C0
|@ words 0205C4 0024 296B
|@ decode 0205C4 "ORI.B #$6B,-(A4)" 18
at_0205C6:                                      | choice_follower_entry_0205C6
        move.l  40(%a3),40(%a4)
|@ words 0205C8 0028 0028 422C
|@ decode 0205C8 "ORI.B #$28,$422C(A0)" 20
        clr.b   112(%a4)                        | highlight off
|@ cycles 0205CC 16
|@ words 0205CE 0070 4A2B 0070
|@ decode 0205CE "ORI.W #$4A2B,$70(A0,D0.W)" 22
        tst.b   112(%a3)                        | the panel lit?
|@ cycles 0205D0 12
        beq.w   at_0205DE
|@ words 0205D4 6700 0008
|@ inside 0205D2 0205D0
|@ decode 0205D2 "ORI.W #$6700,$8(A0,D0.W)" 22
        move.b  130(%a4),112(%a4)               | our own highlight value, not the panel's
|@ cycles 0205D8 20
at_0205DE:
        cmpi.w  #0xffff,128(%a3)                | the panel gone?
|@ cycles 0205DE 16
        beq.w   at_0205F6
        jsr     0xe9f8.l                        | update_object
|@ path 0205BA t n to exit = 170 9
|@ path 0205BA n n to exit = 192 10
|@ path 0205BA t t to exit = 184 10
|@ path 0205BA n t to exit = 206 11
|@ path 0205C4 t n to exit = 118 7
|@ path 0205C4 n n to exit = 140 8
|@ path 0205D2 n to exit = 90 5
|@ path 0205C6 t n to exit = 114 7
|@ path 0205B6 t n to exit = 186 10
at_0205EE:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ path 0205EE to exit = 20 1
at_0205F4:
        rts
|@ path 0205F4 to exit = 16 1
at_0205F6:
        move.l  #0x1326,(%a4)                   | remove_task: released on the next pass
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02057E 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 020588 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
