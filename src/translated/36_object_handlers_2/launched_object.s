| Launched object: stands beside its parent (depth one greater) until the parent's word +128 is
| non-zero, then is thrown up at 6.0 (gravity 0.25), forward at 4.0 by facing and deeper at 0.5,
| shrinking its scale by 2 a frame; falling at a depth word of 56 or less it moves to the next
| display list, and it ends once its height word is -128 or less.

        .section .at_016908,"ax"
at_016908:                                      | launched_object_constructor
        lea     0x169f0-0x1690a(%pc),%a0        | init record
        .word   0x6100, 0xb8b2                  | bsr.w init_object_from_record
|@ decode 01690C "BSR.W $0121C0"
at_016910:
        move.w  #0x25,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_016920:
        movea.w 10(%a4),%a3                     | the parent's block
        adda.l  #0x100000,%a3
        move.b  88(%a3),88(%a4)                 | facing
        move.w  32(%a3),32(%a4)                 | X word
        move.w  36(%a3),36(%a4)                 | depth word, one deeper
        addq.w  #1,36(%a4)
        move.w  40(%a3),40(%a4)                 | height word
        move.l  #0x1694e,(%a4)
        rts
|@ words 016908 41FA 00E6 6100 B8B2 303C 0025 08EC 0006 007F 4EB9 0000 E9DC
|@ words 016920 366C 000A D7FC 0010 0000 196B 0058 0058 396B 0020 0020 396B 0024 0024 526C 0024
|@ words 016940 396B 0028 0028 28BC 0001 694E 4E75

at_01694E:                                      | launched_object_wait_handler
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        tst.w   128(%a3)                        | the parent's launch signal
        bne.w   at_01696E
        jsr     0xe9f8.l                        | update_object
at_016966:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01696C:
        rts
at_01696E:
        move.w  #0x26,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01697E:
        move.l  #0x4000,72(%a4)                 | gravity 0.25
        move.l  #0x60000,68(%a4)                | vspeed 6.0
        move.l  #0x40000,%d0                    | 4.0 by facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_01699A:
        move.l  #0x8000,56(%a4)                 | vel_y 0.5
        move.l  #0x169a8,(%a4)                  | rising, run at once
|@ words 01694E 366C 000A D7FC 0010 0000 4A6B 0080 6600 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 01696E 303C 0026 08EC 0006 007F 4EB9 0000 E9DC
|@ words 01697E 297C 0000 4000 0048 297C 0006 0000 0044 203C 0004 0000 4EB9 0000 EFA6
|@ words 01699A 297C 0000 8000 0038 28BC 0001 69A8

at_0169A8:                                      | launched_object_rise_handler
        tst.l   68(%a4)                         | still rising (or at the top)
        bpl.w   at_0169C6
        cmpi.w  #56,36(%a4)
        bgt.w   at_0169C6
        ori.w   #0x1000,90(%a4)                 | next display list
at_0169C0:
        move.l  #0x169c6,(%a4)
|@ inside 0169C2 0169C0
|@ decode 0169C2 "ORI.B #$C6,D1"
|@ words 0169A8 4AAC 0044 6A00 0018 0C6C 0038 0024 6E00 000E 006C 1000 005A 28BC 0001 69C6

at_0169C6:                                      | launched_object_fall_handler
        subq.w  #2,114(%a4)                     | shrink
        jsr     0xefce.l                        | gravity_step
at_0169D0:
        cmpi.w  #0xff80,40(%a4)                 | sunk to -128
        ble.w   at_0169E8
        jsr     0xe9f8.l                        | update_object
at_0169E0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0169E6:
        rts
at_0169E8:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 0169C6 556C 0072 4EB9 0000 EFCE 0C6C FF80 0028 6F00 0010 4EB9 0000 E9F8 4EB9 0000 24EE
|@ words 0169E6 4E75 28BC 0000 1326 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 016916 1 ignored : the unused high byte of the bit number word
|@ chosen 016974 1 ignored : the unused high byte of the bit number word
