| Parallax pieces: scenery objects that keep their place in a parallax layer (+128 layer X,
| +132 layer height, +136/+138 the X and height factors in sixteenths of the scroll) and are
| drawn by layer_scroll_display_handler ($017952). Four of them hang until the stage event
| word holds $4156, then drop under gravity; on landing they start action $108 and, when on
| screen, queue sound $18D8 and create four fragments with themselves as parent. The pieces
| at $017590 and $0175C8 never drop.
| Calls: init_object_from_record $0121C0, set_object_action $00E9DC,
| apply_gravity_to_vertical_speed $00EFEE, apply_layer_scroll_x $01799E,
| queue_sound_command $075302, create_task $00126E, layer_scroll_display_handler $017952.

        .section .at_015FE4,"ax"
at_015FE4:                                      | parallax_piece_constructor_015fe4
        lea     0x16566-0x15fe6(%pc),%a0        | piece record 1
        .word   0x6100, 0xc1d6                  | bsr.w init_object_from_record
|@ decode 015FE8 "BSR.W $0121C0"
at_015FEC:
        move.w  #0x13,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015FFC:
        move.l  32(%a4),128(%a4)                | layer X: the whole 16.16 position
at_016002:
        move.l  40(%a4),132(%a4)                | layer height
        move.w  #18,136(%a4)                    | X parallax factor
at_01600E:
        move.w  #17,138(%a4)                    | height parallax factor
        move.l  #0x160c4,(%a4)                  | drop_signal_wait_handler
        rts
|@ words 015FE4 41FA 0580 6100 C1D6 303C 0013 08EC 0006 007F 4EB9 0000 E9DC
|@ words 015FFC 296C 0020 0080 296C 0028 0084 397C 0012 0088 397C 0011 008A 28BC 0001 60C4 4E75
|@ inside 016004 016002
|@ decode 016004 "ORI.B #$84,$397C(A0)"
|@ decode 01600A "ORI.B #$88,(A2)"
|@ chosen 015FE4 8 : the record load and call in the PC-relative LEA and BSR.W form of the other constructors, the only eight-byte pair that brings the return to $015FEC

at_01601C:                                      | parallax_piece_constructor_01601c
        lea     0x16574-0x1601e(%pc),%a0        | piece record 2
        .word   0x6100, 0xc19e                  | bsr.w init_object_from_record
|@ decode 016020 "BSR.W $0121C0"
at_016024:
        move.w  #0x13,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_016034:
        move.l  32(%a4),128(%a4)
        move.l  40(%a4),132(%a4)
        move.w  #18,136(%a4)
        move.w  #17,138(%a4)
        move.l  #0x160c4,(%a4)                  | drop_signal_wait_handler
        rts
|@ words 01601C 41FA 0556 6100 C19E 303C 0013 08EC 0006 007F 4EB9 0000 E9DC
|@ words 016034 296C 0020 0080 296C 0028 0084 397C 0012 0088 397C 0011 008A 28BC 0001 60C4 4E75
|@ chosen 01601C 8 : the record load and call in the PC-relative LEA and BSR.W form, the only eight-byte pair that brings the return to $016024

at_016054:                                      | parallax_piece_constructor_016054
        lea     0x16582-0x16056(%pc),%a0        | piece record 3
at_016058:
        .word   0x6100, 0xc166                  | bsr.w init_object_from_record
|@ decode 016058 "BSR.W $0121C0"
at_01605C:
        move.w  #0x13,%d0
        bset    #6,127(%a4)
at_016066:
        jsr     0xe9dc.l                        | set_object_action
at_01606C:
        move.l  32(%a4),128(%a4)
at_016072:
        move.l  40(%a4),132(%a4)
        move.w  #18,136(%a4)
        move.w  #17,138(%a4)
        move.l  #0x160c4,(%a4)                  | drop_signal_wait_handler
        rts
|@ words 016054 41FA 052C 6100 C166 303C 0013 08EC 0006 007F 4EB9 0000 E9DC
|@ words 01606C 296C 0020 0080 296C 0028 0084 397C 0012 0088 397C 0011 008A 28BC 0001 60C4 4E75
|@ inside 016056 016054
|@ decode 016056 "BTST D2,$6100(A4)"
|@ decode 01605A "AND.W D0,-(A6)"
|@ inside 01606E 01606C
|@ decode 01606E "ORI.B #$80,-(A0)"
|@ chosen 016054 8 : the record load and call in the PC-relative LEA and BSR.W form, the only eight-byte pair that brings the return to $01605C

at_01608C:                                      | parallax_piece_constructor_01608c
        lea     0x16590-0x1608e(%pc),%a0        | piece record 4
        .word   0x6100, 0xc12e                  | bsr.w init_object_from_record
|@ decode 016090 "BSR.W $0121C0"
at_016094:
        move.w  #0x13,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0160A4:
        move.l  32(%a4),128(%a4)
        move.l  40(%a4),132(%a4)
at_0160B0:
        move.w  #18,136(%a4)
        move.w  #17,138(%a4)
        move.l  #0x160c4,(%a4)                  | drop_signal_wait_handler
        rts
|@ words 01608C 41FA 0502 6100 C12E 303C 0013 08EC 0006 007F 4EB9 0000 E9DC
|@ words 0160A4 296C 0020 0080 296C 0028 0084 397C 0012 0088 397C 0011 008A 28BC 0001 60C4 4E75
|@ chosen 01608C 8 : the record load and call in the PC-relative LEA and BSR.W form, the only eight-byte pair that brings the return to $016094

| Hanging: drawn at the layer position until the stage event word releases the drop.
at_0160C4:                                      | drop_signal_wait_handler
        jsr     0x17952-0x160c6(%pc)            | layer_scroll_display_handler
at_0160C8:
        cmpi.w  #0x4156,18(%a5)                 | stage_event_word: the drop signal?
        beq.w   at_0160D4
        rts
at_0160D4:
        move.l  #0x160dc,(%a4)                  | start_parallax_drop on the next turn
        rts
|@ words 0160C4 4EBA 188C 0C6D 4156 0012 6700 0004 4E75 28BC 0001 60DC 4E75
|@ chosen 0160C4 4 : the call in the four-byte PC-relative JSR form, which returns to $0160C8
|@ chosen 0160CE 14 : the equal case as a word branch over the RTS to the handler store, which fills the fourteen bytes up to $0160DC

at_0160DC:                                      | start_parallax_drop
        clr.l   68(%a4)                         | vspeed
        move.l  #0x00004000,72(%a4)             | gravity 0.25
at_0160E8:
        move.l  #0x160ee,(%a4)                  | parallax_drop_handler, in this frame too
at_0160EE:                                      | parallax_drop_handler
        jsr     0xefee.l                        | apply_gravity_to_vertical_speed
at_0160F4:
        add.l   %d0,132(%a4)                    | the layer height falls by the new speed
at_0160F8:
        ble.w   at_016102                       | reached the ground
        .word   0x6100, 0x1854                  | bsr.w layer_scroll_display_handler
|@ decode 0160FC "BSR.W $017952"
at_016100:
        rts
|@ words 0160DC 42AC 0044 297C 0000 4000 0048 28BC 0001 60EE 4EB9 0000 EFEE
|@ words 0160F4 D1AC 0084 6F00 0008 6100 1854 4E75
|@ inside 0160EA 0160E8
|@ decode 0160EA "ORI.B #$EE,D1"
|@ chosen 0160DC 12 : the speed clear as CLR.L and the gravity as MOVE.L immediate, the forms that bring the handler store to $0160E8

at_016102:                                      | parallax_drop_landing
        clr.l   132(%a4)                        | layer height
        clr.l   40(%a4)                         | height
        move.w  #0x108,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01611A:
        jsr     0x1799e-0x1611c(%pc)            | apply_layer_scroll_x
at_01611E:
        bne.w   at_016174                       | off screen: no sound, no fragments
at_016122:
        move.w  #0x18d8,%d0
        jsr     0x75302.l                       | queue_sound_command
at_01612C:
        lea     0x161c0.l,%a6                   | scenery_fragment_constructor_0161c0
        move.w  #0x6351,%d7
        move.l  %a4,%d6                         | the piece is the fragments' parent
        jsr     0x126e.l                        | create_task
at_01613E:
        lea     0x161fe.l,%a6                   | scenery_fragment_constructor_0161fe
        move.w  #0x6352,%d7
        move.l  %a4,%d6
at_01614A:
        jsr     0x126e.l                        | create_task
at_016150:
        lea     0x1623a.l,%a6                   | scenery_fragment_constructor_01623a
        move.w  #0x6353,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_016162:
        lea     0x16278.l,%a6                   | scenery_fragment_constructor_016278
at_016168:
        move.w  #0x6354,%d7
        move.l  %a4,%d6
at_01616E:
        jsr     0x126e.l                        | create_task
at_016174:
        move.l  #0x1617a,(%a4)                  | parallax_piece_rest_handler, in this frame too
at_01617A:                                      | parallax_piece_rest_handler
        .word   0x6100, 0x17d6                  | bsr.w layer_scroll_display_handler
|@ decode 01617A "BSR.W $017952"
at_01617E:
        rts
|@ words 016102 42AC 0084 42AC 0028 303C 0108 08EC 0006 007F 4EB9 0000 E9DC
|@ words 01611A 4EBA 1882 6600 0054 303C 18D8 4EB9 0007 5302
|@ words 01612C 4DF9 0001 61C0 3E3C 6351 2C0C 4EB9 0000 126E
|@ words 01613E 4DF9 0001 61FE 3E3C 6352 2C0C 4EB9 0000 126E
|@ words 016150 4DF9 0001 623A 3E3C 6353 2C0C 4EB9 0000 126E
|@ words 016162 4DF9 0001 6278 3E3C 6354 2C0C 4EB9 0000 126E
|@ words 016174 28BC 0001 617A 6100 17D6 4E75
|@ inside 016120 01611E
|@ decode 016120 "ORI.W #$303C,(A4)"
|@ inside 016124 016122
|@ decode 016124 "MOVE.B (A0)+,(A4)+"
|@ inside 01616A 016168
|@ decode 01616A "BLS.S $0161C0"
|@ inside 016170 01616E
|@ decode 016170 "ORI.B #$6E,D0"
|@ chosen 016102 8 : the two clears as CLR.L, the form that brings the action call to its return at $01611A
|@ chosen 01611A 4 : the visibility call in the four-byte PC-relative JSR form, which returns to $01611E
|@ chosen 01612C 6 : the fragment constructor loaded with LEA absolute long, one of the two six-byte forms
|@ chosen 01613E 6 : as at $01612C
|@ chosen 016150 6 : as at $01612C
|@ chosen 016162 6 : as at $01612C

        .section .at_017590,"ax"
at_017590:                                      | parallax_piece_constructor_017590
        lea     0x17706-0x17592(%pc),%a0        | far layer record
        .word   0x6100, 0xac2a                  | bsr.w init_object_from_record
|@ decode 017594 "BSR.W $0121C0"
at_017598:
        move.w  #0x7b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0175A8:
        move.l  32(%a4),128(%a4)
        move.l  40(%a4),132(%a4)
        move.w  #4,136(%a4)                     | a far layer: a quarter of the scroll
        move.w  #12,138(%a4)
        move.l  #0x17952,(%a4)                  | layer_scroll_display_handler
        rts
|@ words 017590 41FA 0174 6100 AC2A 303C 007B 08EC 0006 007F 4EB9 0000 E9DC
|@ words 0175A8 296C 0020 0080 296C 0028 0084 397C 0004 0088 397C 000C 008A 28BC 0001 7952 4E75
|@ chosen 017590 8 : the record load and call in the PC-relative LEA and BSR.W form, the only eight-byte pair that brings the return to $017598

at_0175C8:                                      | parallax_piece_constructor_0175c8
        lea     0x17706-0x175ca(%pc),%a0        | far layer record
        .word   0x6100, 0xabf2                  | bsr.w init_object_from_record
|@ decode 0175CC "BSR.W $0121C0"
at_0175D0:
        move.w  #0x7c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0175E0:
        move.l  32(%a4),128(%a4)
        move.l  40(%a4),132(%a4)
        move.w  #4,136(%a4)
        move.w  #12,138(%a4)
        move.l  #0x17952,(%a4)                  | layer_scroll_display_handler
        rts
|@ words 0175C8 41FA 013C 6100 ABF2 303C 007C 08EC 0006 007F 4EB9 0000 E9DC
|@ words 0175E0 296C 0020 0080 296C 0028 0084 397C 0004 0088 397C 000C 008A 28BC 0001 7952 4E75
|@ chosen 0175C8 8 : the record load and call in the PC-relative LEA and BSR.W form, the only eight-byte pair that brings the return to $0175D0
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 015FF2 1 ignored : the unused high byte of the bit number word
|@ chosen 01602A 1 ignored : the unused high byte of the bit number word
|@ chosen 016062 1 ignored : the unused high byte of the bit number word
|@ chosen 01609A 1 ignored : the unused high byte of the bit number word
|@ chosen 016110 1 ignored : the unused high byte of the bit number word
|@ chosen 01759E 1 ignored : the unused high byte of the bit number word
|@ chosen 0175D6 1 ignored : the unused high byte of the bit number word
