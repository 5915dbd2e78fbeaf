| Scroll-gated objects, the pieces that the zone objects' code leaves out: the constructor of
| variant c (it runs straight into that variant's wait), and variant f's constructor, wait, low
| set-up, low handler's scroll-block load and high set-up's call. Variant f is seen while the
| third layer's scroll word is below 352 (X 320.0, action $9E, facing kept) or above 448
| (X 800.0, facing $80, action $9F), and is hidden in between.

        .section .at_014344,"ax"
at_014344:                                      | scroll_gated_constructor_014344
        lea     0x1462c-0x14346(%pc),%a0        | zone_object_cd_record
        .word   0x4eba, 0xde76                  | jsr init_object_from_record(pc)
|@ decode 014348 "JSR -$218A(PC)"
at_01434C:
        move.l  #0x14352,(%a4)                  | zone_object_c_wait, its test at once
|@ words 014344 41FA 02E6 4EBA DE76 28BC 0001 4352
|@ chosen 014344 14 : the constructor in the PC-relative LEA and JSR (d16,PC) form of the other constructors, the only eight-byte load and call that bring the return to $01434C

        .section .at_01457A,"ax"
at_01457A:                                      | scroll_gated_constructor_01457a
        lea     0x14656-0x1457c(%pc),%a0        | zone_object_f_record
        .word   0x4eba, 0xdc40                  | jsr init_object_from_record(pc)
|@ decode 01457E "JSR -$23C0(PC)"
at_014582:
        move.l  #0x14588,(%a4)                  | scroll_gated_idle_014588, its test at once
at_014588:                                      | scroll_gated_idle_014588
        lea     -0x7600(%a5),%a3                | scroll_block
        cmpi.w  #352,-0x75ac(%a5)               | layer_scroll_x[2] below the low limit?
        .word   0x6d00, 0x000e                  | blt.w the low set-up at $0145A2
|@ decode 014592 "BLT.W $0145A2"
        cmpi.w  #448,84(%a3)                    | above the high limit?
        .word   0x6e00, 0x0046                  | bgt.w the high set-up at $0145E4
|@ decode 01459C "BGT.W $0145E4"
        rts                                     | between: neither moved nor drawn
        move.w  #0x9e,%d0                       | low set-up
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0145B2:
        move.l  #0x01400000,32(%a4)             | X 320.0, facing kept
        move.l  #0x145c0,(%a4)                  | scroll_gated_left_0145c0, its test at once
at_0145C0:                                      | scroll_gated_left_0145c0
        lea     -0x7600(%a5),%a3
|@ words 01457A 41FA 00DA 4EBA DC40 28BC 0001 4588
|@ words 014588 47ED 8A00 0C6D 0160 8A54 6D00 000E 0C6B 01C0 0054 6E00 0046 4E75
|@ words 0145A2 303C 009E 08EC 0006 007F 4EB9 0000 E9DC
|@ words 0145B2 297C 0140 0000 0020 28BC 0001 45C0 47ED 8A00
|@ chosen 01457A 74 : the constructor's usual shape and the wait in the forms of variant e's; word branches and the long calls are the sizes that put the set-up call's return at $0145B2 and the low handler's compare at $0145C4

        .section .at_0145E4,"ax"
at_0145E4:                                      | high set-up
        move.w  #0x9f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0145F4:
        move.b  #0x80,88(%a4)                   | facing $80, then X 800.0 at $0145FA
|@ words 0145E4 303C 009F 08EC 0006 007F 4EB9 0000 E9DC 197C 0080 0058
|@ chosen 0145E4 22 : the action start and the facing store in the forms of the other set-ups, which fit the return at $0145F4 and the X store at $0145FA
