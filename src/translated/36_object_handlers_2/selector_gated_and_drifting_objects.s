| Three small objects: one that stands still and is updated and shown only while flow_selector
| is 3 (and only within its layer's visible span), a drifter that is made only when flow_selector
| is 3 and flies left at 8.0 until its X word is -320 or less, and a drifter that takes its depth
| from the block at A3 and rises to the left until its animation ends.

        .section .at_016D42,"ax"
at_016D42:                                      | selector_gated_display_constructor
        lea     0x1751c-0x16d44(%pc),%a0        | init record
        jsr     0x121c0-0x16d48(%pc)            | init_object_from_record
|@ decode 016D46 "JSR -$4B88(PC)"
at_016D4A:
        move.w  #0x30,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_016D5A:
        move.b  #0x84,117(%a4)
        move.l  #0x16d68,(%a4)
        rts
|@ words 016D42 41FA 07D8 4EBA B478 303C 0030 08EC 0006 007F 4EB9 0000 E9DC 197C 0084 0075 28BC 0001 6D68 4E75

at_016D68:                                      | selector_gated_display_handler
        cmpi.w  #3,-0x29d4(%a5)                 | flow_selector
        beq.w   at_016D74
        rts                                     | frozen and hidden in this frame
at_016D74:
        jsr     0xe9f8.l                        | update_object
at_016D7A:
        .word   0x6100, 0x0c22                  | bsr.w apply_layer_scroll_x
|@ decode 016D7A "BSR.W $01799E"
at_016D7E:
        beq.w   at_016D84
        rts                                     | outside the visible span
at_016D84:
        jsr     0x24ee.l                        | add_object_to_display_list
at_016D8A:
        rts
|@ words 016D68 0C6D 0003 D62C 6700 0004 4E75 4EB9 0000 E9F8 6100 0C22 6700 0004 4E75 4EB9 0000 24EE 4E75
|@ chosen 016D6E 6 : a BEQ.W over an RTS, the six-byte shape of the selector test that brings the update's return to $016D7A
|@ chosen 016D7E 6 : a BEQ.W over an RTS, the same shape for the visibility test, which brings the display call's return to $016D8A

at_016D8C:                                      | left_drifter_constructor
        cmpi.w  #3,-0x29d4(%a5)                 | flow_selector, at creation only
        bne.w   at_016DDC
        lea     0x1750e-0x16d98(%pc),%a0        | init record
        jsr     0x121c0-0x16d9c(%pc)            | init_object_from_record
|@ decode 016D9A "JSR -$4BDC(PC)"
at_016D9E:
        move.w  #0x31,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_016DAE:
        move.b  #0x84,117(%a4)
        move.l  #0xfff80000,52(%a4)             | vel_x -8.0
        move.l  #0x16dc4,(%a4)
        rts
|@ words 016D8C 0C6D 0003 D62C 6600 0048 41FA 0776 4EBA B424 303C 0031 08EC 0006 007F 4EB9 0000 E9DC
|@ words 016DAE 197C 0084 0075 297C FFF8 0000 0034 28BC 0001 6DC4 4E75
|@ chosen 016D92 4 : a BNE.W to the drifter's shared removal code, which with the constructor shape fits $016D9E

at_016DC4:                                      | left_drifter_handler
        cmpi.w  #0xfec0,32(%a4)                 | X word against -320
        ble.w   at_016DDC
        jsr     0xe9f8.l                        | update_object
at_016DD4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_016DDA:
        rts
at_016DDC:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 016DC4 0C6C FEC0 0020 6F00 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 28BC 0000 1326 4E75
|@ chosen 016DCA 4 : a BLE.W to the removal code that follows the RTS, which brings the update's return to $016DD4
|@ chosen 016DDC 8 : the removal store and its RTS after the handler, shared with the constructor

        .section .at_016E04,"ax"
at_016E04:                                      | rising_drifter_start
        ori.b   #0x6b,%d0
        ori.b   #0x20,-(%a0)
        move.w  36(%a3),36(%a4)                 | depth of the block at A3
        move.w  #0x10,40(%a4)                   | height 16
        move.l  #0xffff0000,52(%a4)             | vel_x -1.0
        move.l  #0x4000,60(%a4)                 | vel_height 0.25
        move.l  #0x16e2e,(%a4)
at_016E2E:                                      | rising_drifter_handler
        jsr     0xe9f8.l                        | update_object
at_016E34:
        jsr     0x24ee.l                        | add_object_to_display_list
at_016E3A:
        btst    #7,126(%a4)                     | animation ended
        beq.w   at_016E4A
        move.l  #0x1326,(%a4)                   | remove_task
at_016E4A:
        rts
|@ words 016E04 0000 006B 0020 0020 396B 0024 0024 397C 0010 0028 297C FFFF 0000 0034 297C 0000 4000 003C 28BC 0001 6E2E
|@ words 016E2E 4EB9 0000 E9F8 4EB9 0000 24EE 082C 0007 007E 6700 0008 28BC 0000 1326 4E75
|@ chosen 016E40 4 : a BEQ.W over the removal store to the RTS
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 016D50 1 ignored : the unused high byte of the bit number word
|@ chosen 016D5C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 016DA4 1 ignored : the unused high byte of the bit number word
|@ chosen 016DB0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 016E06 1 ignored : the unused high byte of the byte immediate word
|@ chosen 016E0A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 016E3C 1 ignored : the unused high byte of the bit number word
