| Pieces that a scene figure creates as its child and that stay on it. All of them build their
| object from the init record at $022A14.
| - follower_piece_constructor: action $018A and the owner's side flags byte; then, every frame,
|   parent_mirror_handler (also the follow step $0228C2): while the owner's word +130 is 0 it
|   copies the integer words of the owner's x, y and height, its display flags, scale and facing,
|   animates and is displayed; otherwise it is neither moved nor displayed that frame.
| - scene_figure_task (action $00D8, the owner's side flags byte), jacket_task (" JACKET ",
|   action $009B) and the two " COAT L " types (actions $00F6 and $00F7): display attribute
|   $0100, then follow_parent_x_handler (also shared_follow_state) every frame, which copies the
|   owner's whole 16.16 x position and animates and displays the piece.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_022892,"ax"
at_022892:                                      | follower_piece_constructor
        lea     0x22a14-0x22894(%pc),%a0        | the pieces' init record
        jsr     0x121c0.l                       | init_object_from_record
at_02289C:
|@ decode 022892 "LEA $180(PC),A0"                | $022A14
        move.w  #0x18a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0228AC:
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        move.b  112(%a3),112(%a4)               | its side flags, once
at_0228BC:
        move.l  #0x228c2,(%a4)                  | parent_mirror_handler
at_0228C2:                                      | parent_mirror_handler
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        tst.w   130(%a3)                        | hidden while the owner's +130 is set
        bne.w   at_022904
        move.w  32(%a3),32(%a4)                 | integer words only: the fractions stay
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        move.b  116(%a3),116(%a4)               | display flags
        move.w  114(%a3),114(%a4)               | scale
        move.b  88(%a3),88(%a4)                 | facing
        jsr     0xe9f8.l                        | update_object
at_0228FE:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ inside 022900 0228FE
|@ decode 022900 "ORI.B #$EE,D0"
|@ path 022900 to exit = 24 2
at_022904:
        rts
|@ path 0228C2 t to exit = 66 5
|@ path 0228C2 n to exit = 192 11
|@ path 0228BC t to exit = 86 6
|@ path 0228BC n to exit = 212 12
|@ chosen 022892 42 : PC-relative record, immediate action and the parent link in the usual forms, which put the return points at $02289C and $0228AC and the handler store at $0228BC

at_022906:                                      | scene_figure_task
        move.l  #0x20464947,24(%a4)             | tag " FIG
        move.l  #0x55524520,28(%a4)             |      URE "
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        lea     0x22a14-0x22922(%pc),%a0        | the pieces' init record
        jsr     0x121c0.l                       | init_object_from_record
at_02292A:
|@ decode 022920 "LEA $F2(PC),A0"                 | $022A14
        move.w  #0xd8,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_02293A:
        move.b  112(%a3),112(%a4)               | the owner's side flags, once
at_022940:
        move.w  #0x100,90(%a4)                  | display attribute
        move.l  #0x229f6,(%a4)                  | follow_parent_x_handler
        rts
|@ chosen 022906 36 : the tag's characters are not known (" FIGURE " stands in for the character's name); the tag as two long stores, as the return point $02292A leaves 16 bytes for it; the parent link and the PC-relative record as the other pieces have them
|@ chosen 02292A 22 : the action call as the other pieces make it and the flags byte read through the A3 loaded before the calls

at_02294E:                                      | jacket_task
        move.l  #0x204a4143,24(%a4)             | tag " JAC
        move.l  #0x4b455420,28(%a4)             |      KET "
        lea     0x22a14-0x22960(%pc),%a0        | the pieces' init record
        jsr     0x121c0.l                       | init_object_from_record
at_022968:
|@ decode 02295E "LEA $B4(PC),A0"                 | $022A14
        move.w  #0x9b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_022978:
        move.w  #0x100,90(%a4)                  | display attribute
|@ inside 02297C 022978
|@ decode 02297C "ORI.W #$28BC,(A2)+"
|@ decode 022980 "ORI.B #$F6,D2"
|@ path 02297C to exit = 40 3
        move.l  #0x229f6,(%a4)                  | follow_parent_x_handler
        rts

at_022986:                                      | coat_l_task_a
        move.l  #0x20434f41,24(%a4)             | tag " COA
        move.l  #0x54204c20,28(%a4)             |      T L "
        lea     0x22a14-0x22998(%pc),%a0        | the pieces' init record
        jsr     0x121c0.l                       | init_object_from_record
at_0229A0:
|@ decode 022996 "LEA $7C(PC),A0"                 | $022A14
        move.w  #0xf6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0229B0:
        move.w  #0x100,90(%a4)                  | display attribute
        move.l  #0x229f6,(%a4)                  | follow_parent_x_handler
        rts
|@ path 022986 to exit = 76 4
|@ path 0229A0 to exit = 48 3
|@ path 0229B0 to exit = 52 3

at_0229BE:                                      | coat_l_task_b
        move.l  #0x20434f41,24(%a4)             | tag " COA
        move.l  #0x54204c20,28(%a4)             |      T L "
        lea     0x22a14-0x229d0(%pc),%a0        | the pieces' init record
        jsr     0x121c0.l                       | init_object_from_record
at_0229D8:
|@ decode 0229CE "LEA $44(PC),A0"                 | $022A14
        move.w  #0xf7,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0229E8:
        move.w  #0x100,90(%a4)                  | display attribute
        move.l  #0x229f6,(%a4)                  | follow_parent_x_handler
        rts
|@ path 0229BE to exit = 76 4
|@ path 0229D8 to exit = 48 3
|@ path 0229E8 to exit = 52 3

at_0229F6:                                      | follow_parent_x_handler
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
at_022A00:
        move.l  32(%a3),32(%a4)                 | the whole 16.16 x position
|@ inside 022A04 022A00
|@ decode 022A04 "ORI.B #$B9,-(A0)"
|@ decode 022A08 "ORI.B #$F8,D0"
|@ path 022A04 to exit = 46 3
at_022A06:
        jsr     0xe9f8.l                        | update_object
at_022A0C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_022A12:
        rts
|@ path 0229F6 to exit = 76 4
|@ path 022A00 to exit = 48 2
|@ path 022A06 to exit = 20 1
|@ path 022A0C to exit = 20 1
|@ path 022A12 to exit = 16 1
        | $022A14-$022A21: the pieces' init record, ROM data (entered as code by
        | prop_and_follower_record_entries)
|@ chosen 02296C 4 : bit 6 of +127 set by BSET, the form of the game's other constructors; ORI.B #$40 would take the same bytes and time
|@ chosen 0229A4 4 : the same bit set by BSET
|@ chosen 0229DC 4 : the same bit set by BSET
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 0228C2 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 0229F6 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
