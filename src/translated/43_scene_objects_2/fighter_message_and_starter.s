| The countdown clear, start_fighter_scene_message and start_scene_sets_35_37.
| start_fighter_scene_message: A0 = a byte table of message numbers (type n at A0 + n - 1), D6 =
| the message set; clears the high byte of message_skip_request and starts the message of
| scene_fighter_type. start_scene_sets_35_37: flow_progress 6, 12 or 13 picks palette set 35, 37
| or 36 and creates its controller (priority $8000, the caller as parent); other values return.
| Globals (from A5 = $108000): flow_progress $10562A, palette_set_number $105698,
| scene_fighter_type $10569A, message_skip_request $1056A6.
| Services: create_task $00126E, start_screen_message $022BCC.

        .section .at_025902,"ax"
at_025902:
        nop                                     | no lasting effect, its flags overwritten
at_025904:                                      | clear_task_countdown
        clr.w   22(%a4)
        rts
|@ decode 025902 "NOP" 4
at_02590A:                                      | start_fighter_scene_message
        clr.b   -0x295a(%a5)                    | high byte of message_skip_request
        move.w  -0x2966(%a5),%d7                | scene_fighter_type
        move.b  -1(%a0,%d7.w),%d7               | its message number
        jsr     0x22bcc.l                       | start_screen_message
at_02591C:
        rts
at_02591E:                                      | start_scene_sets_35_37
        cmpi.w  #6,-0x29d6(%a5)                 | flow_progress
        beq.w   flow_6
        cmpi.w  #12,-0x29d6(%a5)
        beq.w   flow_12
        cmpi.w  #13,-0x29d6(%a5)
        beq.w   flow_13
        rts
flow_6:
        move.w  #35,-0x2968(%a5)                | palette_set_number
        lea     0x2598c.l,%a6                   | scene_35_setup
        move.w  #0x8000,%d7
        move.l  %a4,%d6                         | the caller is the parent
at_025950:
        jsr     0x126e.l                        | create_task, not tested
at_025956:
        rts
flow_12:
        move.w  #37,-0x2968(%a5)
        lea     0x26a62.l,%a6                   | scene 37's set-up
        move.w  #0x8000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_025970:
        rts
flow_13:
        move.w  #36,-0x2968(%a5)
        lea     0x26098.l,%a6                   | scene_36_setup
        move.w  #0x8000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_02598A:
        rts
|@ words 025902 4E71 426C 0016 4E75 422D D6A6 3E2D D69A 1E30 70FF 4EB9 0002 2BCC 4E75 0C6D 0006 D62A 6700
|@ words 025926 0018 0C6D 000C D62A 6700 0028 0C6D 000D D62A 6700 0038 4E75 3B7C 0023 D698 4DF9 0002 598C
|@ words 02594A 3E3C 8000 2C0C 4EB9 0000 126E 4E75 3B7C 0025 D698 4DF9 0002 6A62 3E3C 8000 2C0C 4EB9 0000
|@ words 02596E 126E 4E75 3B7C 0024 D698 4DF9 0002 6098 3E3C 8000 2C0C 4EB9 0000 126E 4E75
|@ chosen 025902 2 : a NOP as the filler
| The 18 bytes to the return point hold both globals A5-relative and the call as JSR abs.L, or one
| global absolute and the call as JSR (d16,PC): the forms are chosen together.
|@ chosen 02590A 18 : A5-relative addressing of both globals, and so the absolute-long call
|@ chosen 02591E 30 : A5-relative addressing, the branch and its form
|@ chosen 02593E 12 : A5-relative addressing, the form of the address load
|@ chosen 025958 12 : A5-relative addressing, the form of the address load
|@ chosen 025972 12 : A5-relative addressing, the form of the address load
