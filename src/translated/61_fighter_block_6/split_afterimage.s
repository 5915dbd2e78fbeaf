| The afterimage of the split: an object from the record at $043222 on the fighter's position
| and facing, with the side bit of the fighter's own parent, +117 := $84 and the stop action $3C
| played once by run_animation_then_remove.
| Task block: parent +10, the motion longs, +112, +117, +127.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, set_object_action
| $00E9DC, run_animation_then_remove $03EC60.

        .include "block_6_steps.inc"

        .section .at_04D7BA,"ax"
at_04D7BA:                                      | the afterimage's first turn
        lea     0x43222.l,%a0                   | the object record
        jsr     0x121c0.l                       | init_object_from_record
at_04D7C6:
        clear_ten_motion_longs
        jsr     0x46c82.l                       | copy_parent_position
at_04D7F4:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the fighter
        movea.w 10(%a3),%a3
        adda.l  #0x100000,%a3                   | its parent
        move.b  112(%a3),112(%a4)
        andi.b  #0x01,112(%a4)
        move.b  #0x84,117(%a4)
        action_change 0x003c
at_04D82A:
        jmp     0x3ec60.l                       | run_animation_then_remove
|@ path 04D7BA to exit = 32 2
|@ path 04D7C6 to 04D7EE = 240 10
|@ path 04D7EE to exit = 20 1
|@ cycles 04D7F4 12
|@ path 04D7F8 to 04D802 = 28 2
|@ path 04D802 to 04D80E = 36 2
|@ cycles 04D80E 20
|@ cycles 04D814 16
|@ path 04D81A to 04D824 = 28 2
|@ path 04D824 to exit = 20 1
|@ cycles 04D82A 12

|@ chosen 04D810 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04D816 1 ignored : the unused high byte of the byte immediate word
