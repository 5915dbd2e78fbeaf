| Fighter-spawned object, first states: created by a fighter with the fighter as parent. It takes
| the fighter's facing and ground position, creates its own child (the launched object) with
| itself as parent, steps 52 pixels against its facing and 4 deeper, then is animated and drawn
| every frame until scene_phase holds $33, when it starts action $21 and goes on in its later
| states at $016708.
| Calls: init_object_from_record $0121C0, set_object_action $00E9DC, create_task $00126E,
| negate_by_facing $00EFB6, update_object $00E9F8, add_object_to_display_list $0024EE.

        .section .at_016670,"ax"
at_016670:                                      | fighter_spawned_object_constructor
        lea     0x169fe-0x16672(%pc),%a0        | fighter-spawned object record
        .word   0x6100, 0xbb4a                  | bsr.w init_object_from_record
|@ decode 016674 "BSR.W $0121C0"
at_016678:
        move.w  #0x20,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_016688:
        movea.w 10(%a4),%a3                     | parent offset
        adda.l  #0x00100000,%a3                 | the fighter's block
at_016692:
        move.b  88(%a3),88(%a4)                 | the fighter's facing
        move.w  32(%a3),32(%a4)                 | X integer word only
        move.w  36(%a3),36(%a4)                 | depth integer word only
        clr.l   40(%a4)                         | on the ground
        clr.w   128(%a4)                        | release word the child watches
        lea     0x16908.l,%a6                   | the launched object
        move.w  #0x6201,%d7
        move.l  %a4,%d6                         | this object is its parent
        jsr     0x126e.l                        | create_task
at_0166BE:
        move.l  #0x166c6,(%a4)                  | fighter_spawned_object_place
        rts
|@ words 016670 41FA 038C 6100 BB4A 303C 0020 08EC 0006 007F 4EB9 0000 E9DC
|@ words 016688 366C 000A D7FC 0010 0000 196B 0058 0058 396B 0020 0020 396B 0024 0024
|@ words 0166A4 42AC 0028 426C 0080 4DF9 0001 6908 3E3C 6201 2C0C 4EB9 0000 126E 28BC 0001 66C6 4E75
|@ chosen 0166A4 26 : the clears as CLR.L/CLR.W, the child's constructor loaded with LEA absolute long and create_task called absolute long; a PC-relative LEA or a short-address JSR with MOVE.W #0 for the word clear would also bring the call's return to $0166BE

| Second turn: step away from the fighter, then wait in the same frame.
at_0166C6:                                      | fighter_spawned_object_place
        move.w  #0xffcc,%d0                     | -52: behind the fighter's front
        jsr     0xefb6.l                        | negate_by_facing
at_0166D0:
        add.w   %d0,32(%a4)                     | X integer word
        addi.w  #4,36(%a4)                      | depth integer word
        move.l  #0x166e0,(%a4)                  | fighter_spawned_object_handler, in this frame too
at_0166E0:                                      | fighter_spawned_object_handler
        cmpi.b  #0x33,-0x2986(%a5)              | scene_phase $10567A
        .word   0x6700, 0x0010                  | beq.w $0166F8: the scene moves on, the later states
        jsr     0xe9f8.l                        | update_object
at_0166F0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0166F6:
        rts
|@ words 0166C6 303C FFCC 4EB9 0000 EFB6 D16C 0020 066C 0004 0024 28BC 0001 66E0
|@ words 0166E0 0C2D 0033 D67A 6700 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ chosen 0166E0 16 : scene_phase addressed from A5 with update_object called absolute long; the compare absolute long with a PC-relative call would fill the same sixteen bytes up to $0166F0
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01667E 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 016688 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
