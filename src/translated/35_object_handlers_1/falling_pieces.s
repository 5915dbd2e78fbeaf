| Falling pieces, created by the ambient spawner without a parent. Variant a falls under
| gravity inside the scroll window and plays a landing action on the ground; variants b and c
| sink at a constant speed. Each is removed once its last action's animation has ended, through
| the shared removal at $014A08. The eight words that variant c reads as X offsets from $014A08
| are that removal and the first words of the next constructor.

        .section .at_01487A,"ax"
at_01487A:                                      | falling_piece_a_create
        lea     0x14c7c-0x1487c(%pc),%a0        | falling_piece_ab_record
        .word   0x4eba, 0xd940                  | jsr init_object_from_record(pc)
|@ decode 01487E "JSR -$26C0(PC)"
at_014882:
        move.w  #0xac,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ inside 014884 014882
|@ decode 014884 "ORI.L #$08EC0006,$7F(A4)"
|@ inside 014888 014886
|@ decode 014888 "ORI.B #$7F,D6"
at_014892:
        jsr     0x72e80.l                       | random_byte
at_014898:
        andi.w  #3,%d0
        bne.w   at_0148AA                       | a sound one time in four
        move.w  #0x18c3,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0148AA:
        jsr     0x72e80.l                       | random_byte
at_0148B0:
        andi.w  #0x3f,%d0
        add.w   %d0,%d0
        lea     0x139e4-0x148b8(%pc),%a0        | falling_piece_x_table
        move.w  (0,%a0,%d0.w),32(%a4)
        clr.w   34(%a4)
        move.l  -0x75e0(%a5),%d0                | scroll_x
        add.l   %d0,32(%a4)
        jsr     0x72e80.l                       | random_byte
at_0148D2:
        andi.w  #0x1f,%d0
        add.w   %d0,36(%a4)                     | Y integer word
        move.l  #0x2000,72(%a4)                 | gravity
        move.l  #0xfffe0000,68(%a4)             | vspeed -2.0
        move.l  #0x148f0,(%a4)                  | falling_piece_a_fall_handler, run at once
at_0148F0:                                      | falling_piece_a_fall_handler
        jsr     0xefce.l                        | gravity_step
at_0148F6:
        tst.l   40(%a4)                         | height before this pass's motion
        ble.s   at_014910
        jsr     0x1790e.l                       | wrap_x_to_scroll_window
at_014902:
        jsr     0xe9f8.l                        | update_object
at_014908:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01490E:
        rts
at_014910:                                      | landed
        clr.l   60(%a4)                         | vel_height
        move.w  #0xad,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014924:
        move.l  #0x1492a,(%a4)                  | falling_piece_a_rest_handler, run at once
at_01492A:                                      | falling_piece_a_rest_handler
        btst    #7,126(%a4)
        bne.w   at_014A08
        jsr     0xe9f8.l                        | update_object
at_01493A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014940:
        rts

at_014942:                                      | falling_piece_b_create
        lea     0x14c7c-0x14944(%pc),%a0        | falling_piece_ab_record
        .word   0x4eba, 0xd878                  | jsr init_object_from_record(pc)
|@ decode 014946 "JSR -$2788(PC)"
at_01494A:
        jsr     0x72e80.l                       | random_byte
at_014950:
        andi.w  #0x3f,%d0
        add.w   %d0,%d0
        lea     0x139e4-0x14958(%pc),%a0        | falling_piece_x_table
        move.w  (0,%a0,%d0.w),32(%a4)
        clr.w   34(%a4)
        move.l  -0x75e0(%a5),%d0                | scroll_x
        add.l   %d0,32(%a4)
        jsr     0x72e80.l                       | random_byte
at_014972:
        andi.w  #0x1f,%d0
        add.w   %d0,36(%a4)                     | Y integer word
        move.w  #0xae,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01498A:
        move.l  #0xfffe4000,60(%a4)             | vel_height -1.75
        move.l  #0x14998,(%a4)                  | falling_piece_b_handler, run at once
at_014998:                                      | falling_piece_b_handler
        btst    #7,126(%a4)
        bne.s   at_014A08
        jsr     0x1790e.l                       | wrap_x_to_scroll_window
at_0149A6:
        jsr     0xe9f8.l                        | update_object
at_0149AC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0149B2:
        rts

at_0149B4:                                      | falling_piece_c_create
        lea     0x14c8a-0x149b6(%pc),%a0        | falling_piece_c_record
        .word   0x4eba, 0xd806                  | jsr init_object_from_record(pc)
|@ decode 0149B8 "JSR -$27FA(PC)"
at_0149BC:
        jsr     0x72e80.l                       | random_byte
at_0149C2:
        andi.w  #0xe,%d0
        .word   0x323b, 0x0040                  | move.w falling_piece_c_x_table(pc,d0.w),d1
|@ decode 0149C6 "MOVE.W $40(PC,D0.W),D1"
        add.w   -0x73e0(%a5),%d1                | falling_piece_anchor_x
        move.w  %d1,32(%a4)
        move.w  #0xaf,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0149E2:
        move.l  #0xfffe0000,60(%a4)             | vel_height -2.0
        move.l  #0x149f0,(%a4)                  | falling_piece_c_handler, run at once
at_0149F0:                                      | falling_piece_c_handler
        btst    #7,126(%a4)
        bne.w   at_014A08
        jsr     0xe9f8.l                        | update_object
at_014A00:                                      | falling_piece_c_display
        jsr     0x24ee.l                        | add_object_to_display_list
|@ inside 014A02 014A00
|@ decode 014A02 "ORI.B #$EE,D0"
at_014A06:
        rts
at_014A08:                                      | the removal shared by these objects
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ chosen 01487E 2 : the init call's opcode: JSR (d16,PC) rather than BSR.W (same length and time)
|@ chosen 014898 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 0148B0 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 0148B4 2 : the doubling as ADD.W D0,D0 (LSL.W #1 or ASL.W #1 is as long)
|@ chosen 0148D2 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 0148FA 8 : the landing test's branch and the wrap call: BLE.S with JSR abs.L (BLE.W with a PC-relative call is as long up to $014902)
|@ chosen 014918 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 014932 2 : the displacement to the shared removal placed at $014A08
|@ chosen 014946 2 : the init call's opcode, as at $01487E
|@ chosen 014950 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 014954 2 : the doubling, as at $0148B4
|@ chosen 014972 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 01497E 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 01499E 8 : the end test's branch and the wrap call: BNE.S with JSR abs.L (BNE.W with a PC-relative call is as long up to $0149A6)
|@ chosen 0149B8 2 : the init call's opcode, as at $01487E
|@ chosen 0149C2 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 0149D6 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 0149F8 2 : the displacement to the shared removal placed at $014A08
|@ chosen 014A08 8 : the shared removal in the eight bytes before the next constructor at $014A10 (no stated address places it)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01492C 1 ignored : the unused high byte of the bit number word
|@ chosen 01499A 1 ignored : the unused high byte of the bit number word
|@ chosen 0149F2 1 ignored : the unused high byte of the bit number word
