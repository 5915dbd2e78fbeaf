| The three landing effects: copies of the fighter thrown up from the landing point with their
| own action, speed by the facing, gravity and vertical speed; on the ground again they play
| their action + 2 while +164 runs 24 frames, then action $30 (the JMP behind its call hands
| them to run_animation_then_remove). The first also takes the fighter's side byte. Entries
| inside its set-up read its words as other instructions.
| Task block: handler +0, the motion longs, action +96, +112, +127, +164.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, set_object_action
| $00E9DC, set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .include "block_6_steps.inc"

        .section .at_04D966,"ax"
at_04D966:                                      | effect 0
        lea     0x43222.l,%a0                   | the object record
        jsr     0x121c0.l                       | init_object_from_record
at_04D972:
        clear_ten_motion_longs
        jsr     0x46c82.l                       | copy_parent_position
at_04D9A0:
        move.b  112(%a3),112(%a4)               | the fighter's side byte
|@ decode 04D9A4 "ORI.W #$303C,$48(A0,D0.W)"
        move.w  #0x0148,%d0                     | action
        move.l  #0x00010000,%d1                 | 1.0 by the facing
|@ decode 04D9AC "ORI.B #$00,D1"
        move.l  #0x00005000,%d2                 | gravity
|@ decode 04D9B4 "ADDQ.B #8,D0"
        move.l  #0x00037000,%d3                 | vertical speed
        bra.w   at_04DA64
at_04D9C0:                                      | effect 1
        lea     0x43222.l,%a0
        jsr     0x121c0.l                       | init_object_from_record
at_04D9CC:
        clear_ten_motion_longs
        jsr     0x46c82.l                       | copy_parent_position
at_04D9FA:
        move.w  #0x0147,%d0
        move.l  #0x00010000,%d1
        move.l  #0x00005000,%d2
        move.l  #0x00037000,%d3
        bra.w   at_04DA64
at_04DA14:                                      | effect 2
        lea     0x43222.l,%a0
        jsr     0x121c0.l                       | init_object_from_record
at_04DA20:
        clear_ten_motion_longs
        jsr     0x46c82.l                       | copy_parent_position
at_04DA4E:
        move.w  #0x0147,%d0
        move.l  #0xfffee000,%d1                 | -1.125 by the facing
        move.l  #0x00005800,%d2
        move.l  #0x0002c000,%d3
at_04DA64:                                      | the shared tail
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04DA70:
        move.l  %d1,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04DA78:
        move.l  %d2,72(%a4)                     | gravity
        move.l  %d3,68(%a4)                     | vertical speed
        move.l  #0x0004da86,(%a4)
at_04DA86:                                      | flying, each frame
        jsr     0xefce.l                        | gravity_step
at_04DA8C:
        tst.l   %d0
        ble.s   at_04DA9E
        jsr     0xe9f8.l                        | update_object
at_04DA96:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04DA9C:
        rts
at_04DA9E:                                      | down: the action two above
        move.w  96(%a4),%d0
        addq.w  #2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04DAB0:
        clear_ten_motion_longs
        move.w  #0x0018,164(%a4)
        move.l  #0x0004dae4,(%a4)
at_04DAE4:                                      | lying, each frame
        subq.w  #1,164(%a4)
        bcs.s   at_04DAF8
        jsr     0xe9f8.l                        | update_object
at_04DAF0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04DAF6:
        rts
at_04DAF8:
        action_change 0x0030
|@ path 04D966 to exit = 32 2
|@ path 04D972 to 04D99A = 240 10
|@ path 04D99A to exit = 20 1
|@ cycles 04D9A0 20
|@ path 04D9A6 to 04DA6A = 74 6
|@ path 04D9A4 to 04DA6A = 88 6
|@ path 04D9AC to 04DA6A = 62 5
|@ path 04D9B4 to 04DA6A = 46 4
|@ chosen 04D9BC 4 : BRA.W to the shared tail; a BRA.S with two unknown bytes behind it fits the room as well
|@ path 04D9C0 to exit = 32 2
|@ path 04D9CC to 04D9F4 = 240 10
|@ path 04D9F4 to exit = 20 1
|@ path 04D9FA to 04DA6A = 74 6
|@ chosen 04DA10 4 : BRA.W to the shared tail; a BRA.S with two unknown bytes behind it fits the room as well
|@ path 04DA14 to exit = 32 2
|@ path 04DA20 to 04DA48 = 240 10
|@ path 04DA48 to exit = 20 1
|@ path 04DA4E to 04DA64 = 44 4
|@ cycles 04DA64 20
|@ path 04DA6A to exit = 20 1
|@ path 04DA70 to exit = 24 2
|@ cycles 04DA78 16
|@ cycles 04DA7C 16
|@ cycles 04DA80 20
|@ path 04DA86 to exit = 20 1
|@ cycles 04DA8C 4
|@ cycles 04DA8E 8 n
|@ cycles 04DA8E 10 t
|@ path 04DA90 to exit = 20 1
|@ path 04DA96 to exit = 20 1
|@ path 04DA9C to exit = 16 1
|@ cycles 04DA9E 12
|@ cycles 04DAA2 4
|@ cycles 04DAA4 20
|@ path 04DAAA to exit = 20 1
|@ path 04DAB0 to 04DAD8 = 240 10
|@ cycles 04DAD8 16
|@ cycles 04DADE 20
|@ cycles 04DAE4 16
|@ cycles 04DAE8 8 n
|@ cycles 04DAE8 10 t
|@ path 04DAEA to exit = 20 1
|@ path 04DAF0 to exit = 20 1
|@ path 04DAF6 to exit = 16 1
|@ path 04DAF8 to 04DB02 = 28 2
|@ path 04DB02 to exit = 20 1

|@ chosen 04DA66 1 ignored : the unused high byte of the bit number word
|@ chosen 04DAA6 1 ignored : the unused high byte of the bit number word
