| The thrown piece series of fighter block 4: five types whose first handlers clear the motion
| and load the x speed (D0), gravity (D1), upward speed (D2), x offset (D3.w, negated when the
| facing byte is 0) and height offset (D4.w) before the shared launch: action $0020, the speed
| by the facing (which leaves the facing byte in D1's low byte, and so in the gravity), then a
| gravity step each pass until the ground or the animation's end removes the piece at once.
| Task block: handler +0, pos_x +32, height +40, vel_x +52, vspeed +68, gravity +72, the
| motion longs, facing_flags +88, byte +112, anim_flags +126, object_flags +127.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82,
| set_velocity_x_by_facing $00EFA6, set_object_action $00E9DC, gravity_step $00EFCE,
| update_object $00E9F8, add_object_to_display_list $0024EE.

        .include "piece_series.inc"

        .section .at_03F8FA,"ax"
        thrown_piece_first 03F8FA, 0xfffe4000, 0x2000, 0x30000, 0xffe2, 0x3e, 03F8FE  | type 1
        bra.w   at_03FA54
        thrown_piece_first 03F940, 0xfffe0000, 0x1000, 0x2c000, 0xffec, 0x34  | type 2
        bra.w   at_03FA54
        thrown_piece_first 03F986, 0xfffdc000, 0x1000, 0x20000, 0xfff4, 0x28  | type 3
        bra.w   at_03FA54
        thrown_piece_first 03F9CC, 0xfffd8000, 0x1000, 0x1c000, 0xfffa, 0x1e  | type 4
        bra.w   at_03FA54
        thrown_piece_first 03FA12, 0xfffd4000, 0x1000, 0x10000, 0x4, 0x14  | type 5
at_03FA54:
        .word   0x41fa, (0x43222-0x3fa56)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03FA60:
        jsr     0x46c82.l                       | copy_parent_position
at_03FA66:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03FA78:
        move.l  %d1,72(%a4)                     | the gravity, with the facing byte
        move.l  %d2,68(%a4)
        tst.b   88(%a4)
        bne.w   at_03FA8A
        neg.w   %d3
at_03FA8A:
        add.w   %d3,32(%a4)
        add.w   %d4,40(%a4)
        move.w  #0x20,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03FAA2:
        move.l  #0x3faa8,(%a4)
at_03FAA8:                                      | move_effect_series_n handler
        jsr     0xefce.l                        | gravity_step
at_03FAAE:
        tst.l   %d0
        .word   0x6f00, (0x3ec5a-0x3fab2)&0xffff | ble.w end_effect
        btst    #7,126(%a4)
        .word   0x6600, (0x3ec5a-0x3fabc)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_03FAC4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03FACA:
        rts
|@ decode 03FAB0 "BLE.W $03EC5A"
|@ decode 03FABA "BNE.W $03EC5A"
|@ cycles 03F93C 10
|@ path 03F8FA to exit = 334 19
|@ path 03FA12 to exit = 324 18
|@ path 03F8FE to exit = 310 18
|@ path 03FAAE t to 001326 = 26 3
|@ path 03FAAE n t to 001326 = 54 5
|@ path 03FAAE n n to exit = 64 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03FA6E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03FA98 1 ignored : the unused high byte of the bit number word
|@ chosen 03FAB6 1 ignored : the unused high byte of the bit number word
