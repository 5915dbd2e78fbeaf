| Hopping object: a scenery animal that picks one of four states at random (idle, pose, hop,
| leap check) through an eight-long table of state addresses at $01346C, and after the leap
| away moves onto the background layer, lands, plays a last action and removes itself.
| Only the code these routines run is placed here; the state choice, the idle pause, the leap
| check and the leap fall sit between the fragments and keep their own code.
| Calls: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, gravity_step $00EFCE, set_velocity_x_from_speed $00EFA2,
| random_byte $072E80, multiply_fixed_by_word $072B82, remove_task $001326.

        .section .at_013450,"ax"
at_013450:                                      | hopping_object_create
        lea     0x13a9e-0x13452(%pc),%a0        | hopping_object_record
        .word   0x4eba, 0xed6a                  | jsr init_object_from_record(pc)
at_013458:
        clr.w   130(%a4)                        | hop_visit_count
at_01345C:                                      | hopping_object_choose_state
        jsr     0x72e80.l                       | random_byte
at_013462:
|@ decode 013450 "LEA $64C(PC),A0"              | $013A9E
|@ decode 013454 "JSR -$1296(PC)"

        .section .at_01348C,"ax"
at_01348C:                                      | hopping_object_idle_state
        move.w  #2,128(%a4)                     | hop_repeat_count: action $A5 twice
at_013492:                                      | hopping_object_idle_repeat
        move.w  #0xa5,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0134A2:

        .section .at_01351E,"ax"
at_01351E:                                      | hopping_object_turn_wait
        jsr     0xe9f8.l                        | update_object
at_013524:

| The turn at $013534 (its filler, the byte EOR on the facing byte and the handler store) is
| placed with the random-behaviour dispatcher's repeat behaviour, which branches into it.

        .section .at_01355A,"ax"
at_01355A:                                      | hopping_object_pose_wait
        jsr     0xe9f8.l                        | update_object
at_013560:

        .section .at_0135A8,"ax"
at_0135A8:                                      | hopping_object_hop_takeoff_wait
        btst    #3,106(%a4)                     | take-off frame of the animation script
        bne.w   at_0135C0
        jsr     0xe9f8.l                        | update_object
at_0135B8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0135BE:
        rts
at_0135C0:
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_0135C6:
        move.l  #0x135cc,(%a4)                  | handler := hopping_object_hop_air
at_0135CC:                                      | hopping_object_hop_air
        jsr     0xefce.l                        | gravity_step
at_0135D2:
        ble.w   at_0135E4                       | landed (result zero or below)
        jsr     0xe9f8.l                        | update_object
at_0135DC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0135E2:
        rts
at_0135E4:
        clr.l   52(%a4)                         | vel_x
        clr.l   60(%a4)                         | vel_height
        move.w  #0xa2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0135FC:
        move.l  #0x13602,(%a4)                  | handler := hopping_object_hop_land_wait
at_013602:                                      | hopping_object_hop_land_wait
        jsr     0xe9f8.l                        | update_object
at_013608:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01360E:
        btst    #7,126(%a4)                     | the landing action has ended
at_013614:                                      | hopping_object_hop_land_branch
        beq.w   at_01361E
        move.l  #0x1345c,(%a4)                  | handler := hopping_object_choose_state
at_01361E:
        rts
|@ chosen 0135F0 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 013614 12 : the landing wait's end: BEQ.W over the handler store to the RTS, a word left unplaced before $013622 (BEQ.S, or BNE.S over an RTS of its own, fit the room as well)

        .section .at_013660,"ax"
at_013660:                                      | hopping_object_leap_wait
        jsr     0xe9f8.l                        | update_object
at_013666:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01366C:                                      | hopping_object_leap_steps
        subq.w  #1,22(%a4)                      | countdown: 180 down to the borrow
        bcs.w   at_013676
        rts
at_013676:
        move.l  #0x2000,72(%a4)                 | gravity
        move.l  #0x30000,68(%a4)                | vspeed 3.0
        move.w  #0xa3,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013696:
        move.l  #0x1369c,(%a4)                  | handler := hopping_object_leap_takeoff_wait
at_01369C:                                      | hopping_object_leap_takeoff_wait
        btst    #3,106(%a4)                     | take-off frame of the animation script
        bne.w   at_0136B4
        jsr     0xe9f8.l                        | update_object
at_0136AC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0136B2:
        rts
at_0136B4:
        move.l  #0x2000,56(%a4)                 | vel_y
        move.l  #0x136c2,(%a4)                  | handler := hopping_object_leap_rise
at_0136C2:                                      | hopping_object_leap_rise
        jsr     0xefce.l                        | gravity_step
at_0136C8:
        tst.l   68(%a4)                         | vspeed: still rising while positive
        ble.w   at_0136DE
        jsr     0xe9f8.l                        | update_object
at_0136D6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0136DC:
        rts
at_0136DE:                                      | top of the leap: onto the background layer
        move.w  0x100a20.l,%d0                  | scroll_x integer word
        move.w  -0x75de(%a5),%d1                | scroll_x fraction word
        move.w  #12,%d2                         | the factor's word only
        jsr     0x72b82.l                       | multiply_fixed_by_word: D0 = 12 * scroll_x
at_0136F2:
        asr.l   #4,%d0                          | three quarters of scroll_x
        move.l  -0x75e0(%a5),%d1                | scroll_x
        sub.l   %d0,%d1                         | the quarter the layer scrolls less
        sub.l   %d1,32(%a4)                     | pos_x
        move.b  #4,116(%a4)                     | display_flags: background layer
        move.w  #0x2000,90(%a4)                 | display_attr
        move.l  #0x1371e,(%a4)                  | handler := hopping_object_leap_fall
        jsr     0xe9f8.l                        | update_object
at_013716:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01371C:
        rts
|@ chosen 01366C 8 : the countdown's decrement and test: SUBQ.W with BCS.W over the RTS (SUBI.W with BCS.S is as long up to $013676)
|@ chosen 0136DE 10 : the scroll word loads: the integer word absolute and the fraction word off A5 (the other way round is as long; two absolute loads leave no room for the factor's MOVE.W)
|@ chosen 0136F4 4 : with $013710, the room up to $013716: scroll_x read off A5 with the update call by JSR abs.L (an absolute read with a PC-relative JSR is as long)
|@ chosen 013710 6 : see $0136F4

        .section .at_01377C,"ax"
at_01377C:                                      | hopping_object_leap_remove
        jsr     0x1326.l                        | remove_task
at_013782:
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 013498 1 ignored : the unused high byte of the bit number word
|@ chosen 0135AA 1 ignored : the unused high byte of the bit number word
|@ chosen 013610 1 ignored : the unused high byte of the bit number word
|@ chosen 01368C 1 ignored : the unused high byte of the bit number word
|@ chosen 01369E 1 ignored : the unused high byte of the bit number word
|@ chosen 013700 1 ignored : the unused high byte of the byte immediate word
