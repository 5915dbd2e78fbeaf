| The numbered marks of the board scenes (the stage map). Each of the thirteen first handlers
| (14 bytes apiece, at $021AC4 + 14 x (N - 1)) stores its mark number N in +136 and hands over to
| board_mark_task, which tags the object "MARK", initialises it from the record at $021CCC, puts
| it on square N of the scene position table and chooses its look: action 97 for the scene's own
| square, action $127 + N for a square whose done flag is set, action 98 for the other squares
| 1-11; squares 12 and 13 that are not the scene's square remove themselves. From then on
| board_mark_display_handler animates and draws the mark and plays sound $63 whenever the
| animation sets bit 0 of the action flags.
| Also called: mark_constructor_N (the first handlers), mark_setup (board_mark_task),
| mark_frame_step (board_mark_display_handler).
| Services: init_object_from_record $0121C0, load_table_target $02187C, set_object_action
| $00E9DC, queue_sound_command $075302, update_object $00E9F8, add_object_to_display_list $0024EE.

        .section .at_021AC4,"ax"
at_021AC4:                                      | board_mark_start_1
        move.w  #1,136(%a4)                    | board_mark_number
        move.l  #0x21b7c,(%a4)                  | board_mark_task, next turn
at_021AD0:
        rts
|@ words 021AC4 397C 0001 0088 28BC 0002 1B7C 4E75
|@ cycles 021AC4 16
|@ cycles 021ACA 20
|@ cycles 021AD0 16
|@ path 021AC4 to exit = 52 3
at_021AD2:                                      | board_mark_start_2
        move.w  #2,136(%a4)                    | board_mark_number
        move.l  #0x21b7c,(%a4)                  | board_mark_task, next turn
at_021ADE:
        rts
|@ words 021AD2 397C 0002 0088 28BC 0002 1B7C 4E75
|@ cycles 021AD2 16
|@ cycles 021AD8 20
|@ cycles 021ADE 16
|@ path 021AD2 to exit = 52 3
at_021AE0:                                      | board_mark_start_3
        move.w  #3,136(%a4)                    | board_mark_number
        move.l  #0x21b7c,(%a4)                  | board_mark_task, next turn
at_021AEC:
        rts
|@ words 021AE0 397C 0003 0088 28BC 0002 1B7C 4E75
|@ cycles 021AE0 16
|@ cycles 021AE6 20
|@ cycles 021AEC 16
|@ path 021AE0 to exit = 52 3
at_021AEE:                                      | board_mark_start_4
        move.w  #4,136(%a4)                    | board_mark_number
        move.l  #0x21b7c,(%a4)                  | board_mark_task, next turn
at_021AFA:
        rts
|@ words 021AEE 397C 0004 0088 28BC 0002 1B7C 4E75
|@ cycles 021AEE 16
|@ cycles 021AF4 20
|@ cycles 021AFA 16
|@ path 021AEE to exit = 52 3
at_021AFC:                                      | board_mark_start_5
        move.w  #5,136(%a4)                    | board_mark_number
        move.l  #0x21b7c,(%a4)                  | board_mark_task, next turn
at_021B08:
        rts
|@ words 021AFC 397C 0005 0088 28BC 0002 1B7C 4E75
|@ cycles 021AFC 16
|@ cycles 021B02 20
|@ cycles 021B08 16
|@ path 021AFC to exit = 52 3
at_021B0A:                                      | board_mark_start_6
        move.w  #6,136(%a4)                    | board_mark_number
        move.l  #0x21b7c,(%a4)                  | board_mark_task, next turn
at_021B16:
        rts
|@ words 021B0A 397C 0006 0088 28BC 0002 1B7C 4E75
|@ cycles 021B0A 16
|@ cycles 021B10 20
|@ cycles 021B16 16
|@ path 021B0A to exit = 52 3
at_021B18:                                      | board_mark_start_7
        move.w  #7,136(%a4)                    | board_mark_number
        move.l  #0x21b7c,(%a4)                  | board_mark_task, next turn
at_021B24:
        rts
|@ words 021B18 397C 0007 0088 28BC 0002 1B7C 4E75
|@ cycles 021B18 16
|@ cycles 021B1E 20
|@ cycles 021B24 16
|@ path 021B18 to exit = 52 3
at_021B26:                                      | board_mark_start_8
        move.w  #8,136(%a4)                    | board_mark_number
        move.l  #0x21b7c,(%a4)                  | board_mark_task, next turn
at_021B32:
        rts
|@ words 021B26 397C 0008 0088 28BC 0002 1B7C 4E75
|@ cycles 021B26 16
|@ cycles 021B2C 20
|@ cycles 021B32 16
|@ path 021B26 to exit = 52 3
at_021B34:                                      | board_mark_start_9
        move.w  #9,136(%a4)                    | board_mark_number
        move.l  #0x21b7c,(%a4)                  | board_mark_task, next turn
at_021B40:
        rts
|@ words 021B34 397C 0009 0088 28BC 0002 1B7C 4E75
|@ cycles 021B34 16
|@ cycles 021B3A 20
|@ cycles 021B40 16
|@ path 021B34 to exit = 52 3
at_021B42:                                      | board_mark_start_10
        move.w  #10,136(%a4)                    | board_mark_number
        move.l  #0x21b7c,(%a4)                  | board_mark_task, next turn
at_021B4E:
        rts
|@ words 021B42 397C 000A 0088 28BC 0002 1B7C 4E75
|@ cycles 021B42 16
|@ cycles 021B48 20
|@ cycles 021B4E 16
|@ path 021B42 to exit = 52 3
at_021B50:                                      | board_mark_start_11
        move.w  #11,136(%a4)                    | board_mark_number
        move.l  #0x21b7c,(%a4)                  | board_mark_task, next turn
at_021B5C:
        rts
|@ words 021B50 397C 000B 0088 28BC 0002 1B7C 4E75
|@ cycles 021B50 16
|@ cycles 021B56 20
|@ cycles 021B5C 16
|@ path 021B50 to exit = 52 3
at_021B5E:                                      | board_mark_start_12
        move.w  #12,136(%a4)                    | board_mark_number
        move.l  #0x21b7c,(%a4)                  | board_mark_task, next turn
at_021B6A:
        rts
|@ words 021B5E 397C 000C 0088 28BC 0002 1B7C 4E75
|@ cycles 021B5E 16
|@ cycles 021B64 20
|@ cycles 021B6A 16
|@ path 021B5E to exit = 52 3
at_021B6C:                                      | board_mark_start_13
        move.w  #13,136(%a4)                    | board_mark_number
        move.l  #0x21b7c,(%a4)                  | board_mark_task, next turn
at_021B78:
        rts
|@ words 021B6C 397C 000D 0088 28BC 0002 1B7C 4E75
|@ cycles 021B6C 16
|@ cycles 021B72 20
|@ cycles 021B78 16
|@ path 021B6C to exit = 52 3

| Entries inside the handler stores: $021B04 and $021B12 take the store's address words as
| ORI.B #$7C,D2 and run the RTS; $021B06 takes the low address word, the RTS and the next
| mark's first word as MOVE.B #$75,$397C(A5), the next mark's number and offset as ORI.B #$88,D6,
| and then stores the handler of that mark without its number.
|@ inside 021B04 021B02
|@ words 021B04 0002 1B7C
|@ decode 021B04 "ORI.B #$7C,D2"
|@ path 021B04 to exit = 24 2
|@ inside 021B06 021B02
|@ words 021B06 1B7C 4E75 397C
|@ decode 021B06 "MOVE.B #$75,$397C(A5)"
|@ words 021B0C 0006 0088
|@ decode 021B0C "ORI.B #$88,D6"
|@ path 021B06 to exit = 60 4
|@ inside 021B12 021B10
|@ decode 021B12 "ORI.B #$7C,D2"
|@ path 021B12 to exit = 24 2
|@ path 021B40 to exit = 16 1

| The word at $021B7A, between the last first handler and the set-up, is never executed and is
| left unplaced.
        .section .at_021B7C,"ax"
at_021B7C:                                      | board_mark_task
        move.l  #0x4d41524b,24(%a4)             | tag "MARK"; +28..+31 stay as they are
        lea     0x21ccc-0x21b86(%pc),%a0        | board_mark_record
        jsr     0x121c0.l                       | init_object_from_record
|@ cycles 021B7C 24
|@ decode 021B84 "LEA $146(PC),A0"
|@ path 021B7C to exit = 52 3
at_021B8E:
        move.w  136(%a4),%d0                    | the mark's square
        jsr     0x2187c-0x21b94(%pc)            | load_table_target
|@ decode 021B92 "JSR -$318(PC)"
|@ cycles 021B92 18
|@ path 021B8E to exit = 30 2
at_021B96:
        move.l  128(%a4),32(%a4)                | pos_x := the square's X
        move.l  132(%a4),36(%a4)                | pos_y := the square's Y
        move.w  #97,%d0                         | the scene's own square
        move.w  136(%a4),%d1
        cmp.w   0x606c(%a5),%d1                 | scene_stage_number
        beq.w   at_021BDC
        cmpi.w  #12,%d1
        bge.w   at_021C10                       | squares 12 and 13 only mark the scene's square
        lea     -0x29ae(%a5),%a0                | board_mark_object_flags $105652
        move.b  0(%a0,%d1.w),112(%a4)
        move.w  #98,%d0
        lea     -0x29be(%a5),%a0                | board_mark_done_flags $105642
        tst.b   0(%a0,%d1.w)
        beq.w   at_021BDC
        move.w  #0x127,%d0                      | a square already done
        add.w   136(%a4),%d0
at_021BDC:
        bset    #6,127(%a4)                     | object_flags: start the action
        jsr     0xe9dc.l                        | set_object_action
|@ path 021B96 t to exit = 138 8
|@ path 021B96 n t to exit = 154 10
|@ path 021B96 n n t to exit = 230 16
|@ path 021B96 n n n to exit = 252 18
|@ chosen 021BB2 4 : the test against 12 as CMPI.W (CMP.W #12,D1 has the same length and time)
|@ chosen 021BBA 10 : A0 as the register that reaches board_mark_object_flags
|@ chosen 021BC8 8 : A0 again for board_mark_done_flags
|@ chosen 021BD4 8 : $127 + N as an immediate load and an add of +136 (the other order costs the same)
|@ chosen 021BDC 4 : bit 6 of +127 set by BSET; ORI.B #$40 would take the same bytes and time
at_021BE8:
        move.l  #0x21bee,(%a4)                  | board_mark_display_handler, run now
at_021BEE:                                      | board_mark_display_handler
        bclr    #0,110(%a4)                     | action_flags: the animation's sound cue
        beq.w   at_021C02
        move.w  #0x63,%d0
        jsr     0x75302.l                       | queue_sound_command
at_021C02:
        jsr     0xe9f8.l                        | update_object
at_021C08:
        jsr     0x24ee.l                        | add_object_to_display_list
at_021C0E:
        rts
at_021C10:
        move.l  #0x1326,(%a4)                   | remove_task: the mark is never shown
        rts
|@ path 021BE8 t to exit = 70 4
|@ path 021BE8 n to exit = 80 5
|@ path 021BEE t to exit = 50 3
|@ path 021BEE n to exit = 60 4
|@ words 021BFC 4EB9 0007 5302
|@ path 021C02 to exit = 20 1
|@ path 021C08 to exit = 20 1
|@ path 021C0E to exit = 16 1
| Entries inside the calls: $021C00 takes the sound call's address word $5302 as SUBQ.B #1,D2
| and goes on with the update; $021C0C takes the display call's address word and the RTS as
| MOVE.L $4E75(A6),(A2)+ and goes on with the removal.
|@ inside 021C00 021BFC
|@ words 021C00 5302
|@ decode 021C00 "SUBQ.B #1,D2"
|@ path 021C00 to exit = 24 2
|@ inside 021C0C 021C08
|@ words 021C0C 24EE 4E75
|@ decode 021C0C "MOVE.L $4E75(A6),(A2)+"
|@ path 021C0C to exit = 60 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 021BF0 1 ignored : the unused high byte of the bit number word
