| The presentation objects' shared set-up and the indicator "H2P LV  ": it stands 60.0 right
| of scroll_x, shows a walk look while side 1's script walks and a long flash, a short flash
| or a blink for the markers 1, 2 and 3 of the controller, whose marker it clears when its look
| is over.
| Task block: handler +0, parent +10, type +16, tag +24, pos_x +32, height +40, facing_flags
| +88, object_flags +127, h2p_timer +128, h2p_phase +129; the motion longs +52, +56, +60,
| +68, +72, +76, +80, +216, +220. Controller: walking of side 1 +132, demo_marker +144.
| Globals: scroll_x $100A20 and the long $100A28.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object
| $00E9F8, add_object_to_display_list $0024EE.
        .include "presentation_objects.inc"

        .section .at_059DD2,"ax"
at_059DD2:                                      | init_h2p_object
        .word   0x41fa, (0x5a2a0-0x59dd4)&0xffff | lea the record(pc),a0
        jsr     0x121c0.l                       | init_object_from_record
at_059DDC:
        clr.l   76(%a4)                         | aux_vel_x
        clr.l   80(%a4)                         | aux_accel_x
        clr.l   216(%a4)                        | extra_vel_x
        clr.l   220(%a4)                        | extra_accel_x
        clr.l   52(%a4)                         | vel_x
        clr.l   56(%a4)                         | vel_y
        clr.l   60(%a4)                         | vel_height
        clr.l   40(%a4)                         | height
        clr.l   68(%a4)                         | vspeed
        clr.l   72(%a4)                         | gravity
        move.w  #0x11,16(%a4)                   | type
        move.b  #0x80,88(%a4)                   | facing_flags
        rts
        nop

at_059E14:                                      | h2p_indicator_task
        move.l  #0x48325020,24(%a4)             | "H2P "
        move.l  #0x4c562020,28(%a4)             | "LV  "
        bsr.w   at_059DD2                       | init_h2p_object
at_059E28:
        move.l  -0x75e0(%a5),%d0                | scroll_x
        addi.l  #0x3c0000,%d0
        move.l  %d0,32(%a4)                     | pos_x
        move.l  -0x75d8(%a5),%d0                | $100A28
        addi.l  #0x100000,%d0
        move.l  %d0,40(%a4)                     | height
        change_action 0x1b4
at_059E54:
        move.l  #0x59e5a,(%a4)
at_059E5A:                                      | h2p_indicator_frame
        controller_to_a3
        tst.b   132(%a3)                        | side 1 walks
        bne.w   at_059FE4
        move.b  144(%a3),%d0                    | demo_marker
        cmpi.b  #1,%d0
        beq.w   at_059E96
        cmpi.b  #2,%d0
        beq.w   at_059EEC
        cmpi.b  #3,%d0
        beq.w   at_059F42
        jsr     0xe9f8.l                        | update_object
at_059E8E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_059E94:
        rts

at_059E96:                                      | marker 1: the long flash
        change_action 0x1b5
at_059EA6:
        move.b  #24,128(%a4)                    | h2p_timer
        move.l  #0x59eb2,(%a4)
at_059EB2:                                      | h2p_indicator_flash_long
        subq.b  #1,128(%a4)
        bgt.w   1f
        controller_to_a3
        clr.b   144(%a3)                        | demo_marker
        change_action 0x1b4
at_059ED8:
        move.l  #0x59e5a,(%a4)
1:      jsr     0xe9f8.l                        | update_object
at_059EE4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_059EEA:
        rts

at_059EEC:                                      | marker 2: the short flash
        change_action 0x1b5
at_059EFC:
        move.b  #12,128(%a4)                    | h2p_timer
        move.l  #0x59f08,(%a4)
at_059F08:                                      | h2p_indicator_flash_short
        subq.b  #1,128(%a4)
at_059F0C:
        bgt.w   1f
        controller_to_a3
        clr.b   144(%a3)                        | demo_marker
        change_action 0x1b4
at_059F2E:
        move.l  #0x59e5a,(%a4)
1:      jsr     0xe9f8.l                        | update_object
at_059F3A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_059F40:
        rts

at_059F42:                                      | marker 3: the blink
        clr.b   129(%a4)                        | h2p_phase
        change_action 0x1b6
at_059F56:                                      | a blink phase starts
        move.b  #8,128(%a4)                     | h2p_timer
        move.l  #0x59f62,(%a4)
at_059F62:                                      | h2p_indicator_blink
        subq.b  #1,128(%a4)
        bgt.w   3f
        move.b  129(%a4),%d0                    | h2p_phase
        cmpi.b  #2,%d0
        beq.w   2f
        cmpi.b  #1,%d0
        beq.w   1f
        move.b  #1,129(%a4)
        change_action 0x1b4
at_059F94:
        bra.w   at_059F56
1:      change_action 0x1b6
at_059FA8:
        move.b  #2,129(%a4)
        bra.w   at_059F56
2:      controller_to_a3
        clr.b   144(%a3)                        | demo_marker
        change_action 0x1b4
at_059FD0:
        move.l  #0x59e5a,(%a4)
3:      jsr     0xe9f8.l                        | update_object
at_059FDC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_059FE2:
        rts

at_059FE4:                                      | side 1 walks
        change_action 0x1b8
at_059FF4:
        move.l  #0x59ffa,(%a4)
at_059FFA:                                      | h2p_indicator_walk_wait
        controller_to_a3
at_05A004:
        tst.b   132(%a3)
        bne.w   1f
        change_action 0x1b4
at_05A01C:
        move.l  #0x59e5a,(%a4)
1:      jsr     0xe9f8.l                        | update_object
at_05A028:
        jsr     0x24ee.l                        | add_object_to_display_list
at_05A02E:
        rts

| Entered inside the set-up's last two moves, the words decode to two ORs and a NOP.
|@ inside 059E08 059E04
|@ decode 059E08 "ORI.B #$7C,(A0)"
|@ decode 059E0C "ORI.L #$00584E75,D0"
|@ decode 059E12 "NOP"
| Entered inside the ADDA.L that forms A3: the byte at A0 read and written back.
|@ inside 05A000 059FFE
|@ decode 05A000 "ORI.B #$00,(A0)"
| Entered inside the handler long: the low word subtracts from D7, then update_object.
|@ inside 05A020 05A01C
|@ decode 05A020 "SUB.W (A2)+,D7"
|@ decode 05A022 "JSR $E9F8.L"

| Bytes that nothing fixes: the forms chosen for the described steps.
|@ chosen 059E12 20 : the forms of the described steps
|@ chosen 059E28 28 : the forms of the described steps
|@ chosen 059E48 4 : the forms of the described steps
|@ chosen 059E5A 10 : the forms of the described steps
|@ chosen 059E70 24 : the forms of the described steps
|@ chosen 059E9A 4 : the forms of the described steps
|@ chosen 059EB2 22 : the forms of the described steps
|@ chosen 059ECC 4 : the forms of the described steps
|@ chosen 059EF0 4 : the forms of the described steps
|@ chosen 059F0C 18 : the forms of the described steps
|@ chosen 059F22 4 : the forms of the described steps
|@ chosen 059F4A 4 : the forms of the described steps
|@ chosen 059F62 28 : the forms of the described steps
|@ chosen 059F88 4 : the forms of the described steps
|@ chosen 059F9C 4 : the forms of the described steps
|@ chosen 059FAE 18 : the forms of the described steps
|@ chosen 059FC4 4 : the forms of the described steps
|@ chosen 059FE8 4 : the forms of the described steps
|@ chosen 05A010 4 : the forms of the described steps

|@ chosen 059EA8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 059EFE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 059F58 1 ignored : the unused high byte of the byte immediate word
|@ chosen 059F80 1 ignored : the unused high byte of the byte immediate word
|@ chosen 059FAA 1 ignored : the unused high byte of the byte immediate word
