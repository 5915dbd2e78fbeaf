| The panel followers: each of the four choice panels creates one (priorities $8111, $8121,
| $8131, $8141). A follower starts from the shared init record at $0206B0 with its panel's
| action ($7D, $7E, $7F, $80) and is not drawn in that pass; from the next pass on it sits on
| its panel's position and is drawn every pass for as long as its task exists.
| Task block: parent +10, pos_x +32, pos_y +36, height +40, object_flags +127.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_0205FE,"ax"
at_0205FE:                                      | panel_follower_init_0
        lea     0x206b0-0x20600(%pc),%a0        | the followers' init record
|@ words 0205FE 41FA 00B0
|@ cycles 0205FE 8
|@ inside 020600 0205FE
|@ decode 020600 "ORI.L #$4EB90001,-$40(A0,D2.W)" 34
at_020602:
        jsr     0x121c0.l                       | init_object_from_record
|@ words 020602 4EB9 0001 21C0
|@ inside 020604 020602
|@ decode 020604 "ORI.B #$C0,D1" 8
|@ path 0205FE to exit = 28 2
|@ path 020602 to exit = 20 1
|@ path 020600 to exit = 82 4
|@ path 020604 to exit = 56 4
at_020608:
        move.w  #0x007d,%d0
at_02060C:
        bset    #6,127(%a4)
|@ chosen 02060C 4 : BSET against ORI.B #$40 (same length and time)
at_020612:
        jsr     0xe9dc.l                        | set_object_action
|@ path 020608 to exit = 48 3
|@ path 02060C to exit = 40 2
|@ path 020612 to exit = 20 1
at_020618:
        move.l  #0x20686,(%a4)                  | panel_follower_handler from the next pass
        rts
|@ path 020618 to exit = 36 2

at_020620:                                      | panel_follower_init_1
        lea     0x206b0-0x20622(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
|@ path 020620 to exit = 28 2
at_02062A:
        move.w  #0x007e,%d0
        bset    #6,127(%a4)
|@ chosen 02062E 4 : as at $02060C: BSET against ORI.B #$40
        jsr     0xe9dc.l                        | set_object_action
|@ path 02062A to exit = 48 3
at_02063A:
        move.l  #0x20686,(%a4)
        rts
|@ path 02063A to exit = 36 2

at_020642:                                      | panel_follower_init_2
        lea     0x206b0-0x20644(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
|@ path 020642 to exit = 28 2
at_02064C:
        move.w  #0x007f,%d0
        bset    #6,127(%a4)
|@ chosen 020650 4 : as at $02060C: BSET against ORI.B #$40
        jsr     0xe9dc.l                        | set_object_action
|@ path 02064C to exit = 48 3
at_02065C:
        move.l  #0x20686,(%a4)
        rts
|@ path 02065C to exit = 36 2

at_020664:                                      | panel_follower_init_3 (choice_companion_5_start)
        lea     0x206b0-0x20666(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
|@ path 020664 to exit = 28 2
at_02066E:
        move.w  #0x0080,%d0
        bset    #6,127(%a4)
|@ chosen 020672 4 : as at $02060C: BSET against ORI.B #$40
        jsr     0xe9dc.l                        | set_object_action
|@ words 020678 4EB9 0000 E9DC
|@ inside 02067A 020678
|@ decode 02067A "ORI.B #$DC,D0" 8
|@ path 02066E to exit = 48 3
|@ path 02067A to exit = 44 3
at_02067E:
        move.l  #0x20686,(%a4)
        rts
|@ path 02067E to exit = 36 2

at_020686:                                      | panel_follower_handler
        movea.w 10(%a4),%a3                     | the panel
        adda.l  #0x100000,%a3
        move.l  32(%a3),32(%a4)
        move.l  36(%a3),36(%a4)
        move.l  40(%a3),40(%a4)
at_0206A2:
        jsr     0xe9f8.l                        | update_object
|@ path 020686 to exit = 132 6
|@ path 0206A2 to exit = 20 1
at_0206A8:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 0206A8 4EB9 0000 24EE
|@ inside 0206AA 0206A8
|@ decode 0206AA "ORI.B #$EE,D0" 8
|@ path 0206A8 to exit = 20 1
|@ path 0206AA to exit = 24 2
at_0206AE:
        rts
|@ path 0206AE to exit = 16 1
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 020686 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
