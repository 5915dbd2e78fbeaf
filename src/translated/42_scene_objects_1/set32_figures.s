| The figures of scene set 32 (children of the set-32 master): each initialises its object from
| its record, takes its action with bit 6 of +127 set and hands over to scene_figure_handler
| ($0258BA). The fighter figure's kind is scene_fighter_index and its byte +112 the fighter's
| flags + $80; the second and third figures change action and stand at y = 72 for fighters above
| 3 (signed); the second and fourth set byte +112 := $80.
| Globals (from A5 = $108000): scene_fighter_index $10569A, scene_fighter_flags $10569E.
| Records $02462A, $024638, $024646, $024654 (ROM data). Services: init_object_from_record
| $0121C0, set_object_action $00E9DC.

        .section .at_02453A,"ax"
at_02453A:                                      | set32_fighter_figure
        lea     0x2462a-0x2453c(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_024544:
        move.w  -0x2966(%a5),16(%a4)            | kind := scene_fighter_index
        move.b  -0x2962(%a5),%d0                | scene_fighter_flags
        addi.b  #0x80,%d0
        move.b  %d0,112(%a4)
        move.w  #0x22,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_024566:
        move.l  #0x258ba,(%a4)                  | scene_figure_handler, next turn
        rts
at_02456E:                                      | set32_second_figure
        lea     0x24654-0x24570(%pc),%a0
        jsr     0x121c0.l
at_024578:
        move.w  #0xd9,%d0
        cmpi.w  #3,-0x2966(%a5)                 | scene_fighter_index, signed
        ble.s   second_flags
        move.w  #0xdd,%d0
        move.w  #72,36(%a4)                     | pos_y
second_flags:
        lea     127(%a4),%a0                    | object_flags
at_024592:
        bset    #6,(%a0)
        jsr     0xe9dc.l
at_02459C:
        move.b  #0x80,112(%a4)
        move.l  #0x258ba,(%a4)
        rts
at_0245AA:                                      | set32_third_figure
        lea     0x24654-0x245ac(%pc),%a0
        jsr     0x121c0.l
at_0245B4:
        move.w  #0xda,%d0
        cmpi.w  #3,-0x2966(%a5)
        ble.w   third_flags
        move.w  #0xde,%d0
        move.w  #72,36(%a4)
third_flags:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0245D8:
        move.l  #0x258ba,(%a4)
        rts
at_0245E0:                                      | set32_fourth_figure
        lea     0x24646-0x245e2(%pc),%a0
        jsr     0x121c0.l
at_0245EA:
        move.w  #0xdc,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0245FA:
        move.b  #0x80,112(%a4)
        move.l  #0x258ba,(%a4)
        rts
at_024608:                                      | set32_fifth_figure
        lea     0x24638-0x2460a(%pc),%a0
        jsr     0x121c0.l
at_024612:
        move.w  #0xdb,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_024622:
        move.l  #0x258ba,(%a4)
        rts
|@ words 02453A 41FA 00EE 4EB9 0001 21C0 396D D69A 0010 102D D69E 0600 0080 1940 0070
|@ words 024556 303C 0022 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 58BA 4E75
|@ words 02456E 41FA 00E4 4EB9 0001 21C0 303C 00D9 0C6D 0003 D69A 6F0A 303C 00DD 397C 0048 0024
|@ words 02458E 41EC 007F 08D0 0006 4EB9 0000 E9DC 197C 0080 0070 28BC 0002 58BA 4E75
|@ words 0245AA 41FA 00A8 4EB9 0001 21C0 303C 00DA 0C6D 0003 D69A 6F00 000C 303C 00DE 397C 0048 0024
|@ words 0245CC 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 58BA 4E75
|@ words 0245E0 41FA 0064 4EB9 0001 21C0 303C 00DC 08EC 0006 007F 4EB9 0000 E9DC 197C 0080 0070 28BC 0002 58BA 4E75
|@ words 024608 41FA 002E 4EB9 0001 21C0 303C 00DB 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 58BA 4E75
|@ chosen 02453A 4 : a PC-relative LEA of the record
|@ chosen 024544 28 : an A5-relative word move into the kind, a byte load, ADDI.B and store for the flags, MOVE.W # for the action, BSET for bit 6
|@ chosen 024566 8 : the handler store and RTS
|@ chosen 02456E 4 : a PC-relative LEA of the record
|@ chosen 024578 30 : MOVE.W # for the actions, CMPI.W on the A5-relative word, BLE.S over the changes, MOVE.W #,d16(A4) for pos_y, LEA of the flag byte and BSET #6,(A0): the forms whose lengths put the bit's setting at $024592 and the return point at $02459C
|@ chosen 02459C 14 : a byte immediate to +112, the handler store, RTS
|@ chosen 0245AA 4 : a PC-relative LEA of the record
|@ chosen 0245B4 30 : MOVE.W # for the actions, CMPI.W on the A5-relative word, BLE.W over the changes, MOVE.W #,d16(A4) for pos_y, BSET for bit 6
|@ chosen 0245D8 8 : the handler store and RTS
|@ chosen 0245E0 4 : a PC-relative LEA of the record
|@ chosen 0245EA 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 0245FA 14 : a byte immediate to +112, the handler store, RTS
|@ chosen 024608 4 : a PC-relative LEA of the record
|@ chosen 024612 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 024622 8 : the handler store and RTS
