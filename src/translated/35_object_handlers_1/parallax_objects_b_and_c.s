| Two more parallax scenery constructors: each starts its action, keeps the position and height
| as the base and sets the scroll factors 20/16 and 16/16 for layer_scroll_display_handler.

        .section .at_014F60,"ax"
at_014F60:                                      | parallax_object_create_b
        lea     0x15bae-0x14f62(%pc),%a0
        .word   0x4eba, 0xd25a                  | jsr init_object_from_record(pc)
|@ decode 014F64 "JSR -$2DA6(PC)"
at_014F68:
        move.w  #0xb1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014F78:
        move.l  32(%a4),128(%a4)                | parallax_base_x
        move.l  40(%a4),132(%a4)                | parallax_base_height
        move.w  #20,136(%a4)                    | parallax_factor_x
        move.w  #16,138(%a4)                    | parallax_factor_height
        move.l  #0x17952,(%a4)                  | layer_scroll_display_handler
        rts
at_014F98:                                      | parallax_object_create_c
        lea     0x15bbc-0x14f9a(%pc),%a0
        .word   0x4eba, 0xd222                  | jsr init_object_from_record(pc)
|@ decode 014F9C "JSR -$2DDE(PC)"
at_014FA0:
        move.w  #0xb2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014FB0:
        move.l  32(%a4),128(%a4)
        move.l  40(%a4),132(%a4)
        move.w  #20,136(%a4)
        move.w  #16,138(%a4)
        move.l  #0x17952,(%a4)
        rts
|@ words 014F60 41FA 0C4C 4EBA D25A 303C 00B1 08EC 0006 007F 4EB9 0000 E9DC
|@ words 014F78 296C 0020 0080 296C 0028 0084 397C 0014 0088 397C 0010 008A 28BC 0001 7952 4E75
|@ words 014F98 41FA 0C22 4EBA D222 303C 00B2 08EC 0006 007F 4EB9 0000 E9DC
|@ words 014FB0 296C 0020 0080 296C 0028 0084 397C 0014 0088 397C 0010 008A 28BC 0001 7952 4E75
|@ chosen 014F6C 4 : BSET #6 on +127 (ORI.B #$40 is as long)
|@ chosen 014FA4 4 : BSET #6 on +127 (ORI.B #$40 is as long)
