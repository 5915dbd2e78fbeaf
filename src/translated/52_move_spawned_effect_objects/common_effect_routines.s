| The common ends, play-out loops and owner tests of the effect objects, with the stretches of
| effect code that run through them: the falling effect's launch tail ($041B40-$041BD0), the
| shadow's follow step ($0422F2-$042324) and the attach of an owner-following effect ($040C08).
| Task block: handler +0, parent +10, pos_x +32, height +40, facing_flags +88, action +96,
| byte +112, byte +117, anim_flags +126, object_flags +127, bound_action +128,
| bound_action_2 +142; the owner's byte +140.
| Services: remove_task $001326, set_object_action $00E9DC, update_object $00E9F8,
| set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE, add_object_to_display_list $0024EE,
| queue_sound_command $075302, copy_parent_position $046C82, test_past_area_edge $042BD4.

        .section .at_03EC46,"ax"
at_03EC46:                                      | final_frame_and_remove
        move.l  #0x1326,(%a4)                   | remove_task on the next turn
        jsr     0xe9f8.l                        | update_object
at_03EC52:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03EC58:
        rts
at_03EC5A:                                      | end_effect
        jmp     0x1326.l                        | remove_task now
at_03EC60:                                      | play_until_animation_end
        move.l  #0x3ec66,(%a4)
at_03EC66:                                      | play_until_animation_end_handler
        btst    #7,126(%a4)                     | the animation has ended?
        beq.w   at_03EC76
        move.l  #0x1326,(%a4)
at_03EC76:
        jsr     0xe9f8.l                        | update_object
at_03EC7C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03EC82:
        rts
|@ path 03EC46 to exit = 40 2
|@ path 03EC5A to 001326 = 12 1
|@ path 03EC60 t to exit = 66 4
|@ path 03EC60 n to exit = 88 5
|@ path 03EC66 t to exit = 46 3
|@ path 03EC66 n to exit = 68 4
|@ path 03EC82 to exit = 16 1
        | $03EC84: a word that no path runs, left unplaced

        .section .at_03EC86,"ax"
at_03EC86:                                      | start_follow_owner_until_animation_end
        move.l  #0x3ec8c,(%a4)
at_03EC8C:                                      | follow_owner_until_animation_end
        btst    #7,126(%a4)
        beq.w   at_03EC9C
        move.l  #0x1326,(%a4)
at_03EC9C:
        jsr     0x46c82.l                       | copy_parent_position
at_03ECA2:
        jsr     0xe9f8.l                        | update_object
at_03ECA8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03ECAE:
        rts
at_03ECB0:                                      | check_owner_animation
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        move.w  128(%a4),%d1                    | the bound action
        cmp.w   96(%a3),%d1                     | against the owner's action
        rts
at_03ECC4:                                      | test_owner_action_past_bounds
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  96(%a3),%d1
at_03ECD2:
        cmp.w   128(%a4),%d1                    | not above the first bound (signed)
        ble.s   at_03ECDE
        cmp.w   142(%a4),%d1                    | above the second as well?
        bgt.s   at_03ECE2
at_03ECDE:
        moveq   #0,%d0
        rts
at_03ECE2:
        moveq   #1,%d0
        rts
at_03ECE6:                                      | check_owner_action_changed
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  96(%a3),%d1
        cmp.w   128(%a4),%d1
        bne.s   at_03ECFE
        moveq   #0,%d0
        rts
at_03ECFE:
        cmp.w   142(%a4),%d1
        bne.s   at_03ED08
        moveq   #0,%d0
        rts
at_03ED08:
        bra.s   at_03ECE2                       | left both actions
|@ chosen 03ECB0 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 with ADDA.W of the parent word is as long)
|@ chosen 03ECC4 10 : the same
|@ chosen 03ECE6 10 : the same
|@ chosen 03ECF8 18 : the outcomes' layout after the first compare: a short branch over each D0 := 0 and RTS and the branch back last (the second test as BEQ.S over the branch back, or both tests branching to two returns at the end, are as long)
|@ words 03ECB0 366C 000A D7FC 0010 0000 322C 0080 B26B 0060 4E75
|@ path 03EC86 t to exit = 66 4
|@ path 03EC86 n to exit = 88 5
|@ path 03EC8C t to exit = 46 3
|@ path 03ECB0 to exit = 68 5
|@ path 03ECC4 t to exit = 82 7
|@ path 03ECC4 n t to exit = 102 9
|@ path 03ECC4 n n to exit = 100 9
|@ path 03ECE2 to exit = 20 2
|@ path 03ECE6 n to exit = 80 7
|@ path 03ECE6 t n to exit = 102 9
|@ path 03ECE6 t t to exit = 114 10

| The attach of an owner-following effect: the motion clear from extra_accel_x on, the owner's
| side byte and action $00FF; the code after the call goes on with the follow loop at $03EC86.
        .section .at_040C08,"ax"
at_040C08:                                      | attach_and_start_action_ff
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        jsr     0x46c82.l                       | copy_parent_position
at_040C2A:
        move.b  112(%a3),112(%a4)
        move.w  #0xff,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ path 040C08 to exit = 188 8
|@ path 040C2A to exit = 68 4

| The falling effect's tail: action $9F, and once it has played, the launch (sound $1A50,
| gravity $3000, vertical speed $12000, -2.0 by the facing, action $9E) and the fall until the
| area edge or the ground ends it through final_frame_and_remove.
        .section .at_041B40,"ax"
at_041B40:                                      | pop_and_fall_effect_tail
        move.w  #0x9f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041B50:
        move.l  #0x41b56,(%a4)
at_041B56:                                      | the falling effect's handler
        btst    #7,126(%a4)
        bne.w   at_041B6E
        jsr     0xe9f8.l                        | update_object
at_041B66:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041B6C:
        rts
at_041B6E:
        move.w  #0x1a50,%d0
        jsr     0x75302.l                       | queue_sound_command
at_041B78:
        move.l  #0x3000,72(%a4)                 | gravity
        move.l  #0x12000,68(%a4)                | vertical speed
        move.l  #0xfffe0000,%d0                 | -2.0, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_041B94:
        move.w  #0x9e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041BA4:
        move.b  #0x84,117(%a4)
        move.l  #0x41bb0,(%a4)
at_041BB0:                                      | the launched effect's handler
        .word   0x4eba, (0x42bd4-0x41bb2)&0xffff   | jsr 0x42bd4(pc): test_past_area_edge
at_041BB4:
        bne.w   at_03EC46                       | past the edge
        jsr     0xefce.l                        | gravity_step
at_041BBE:
        tst.l   %d0
        ble.w   at_03EC46                       | on the ground
        jsr     0xe9f8.l                        | update_object
at_041BCA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041BD0:
        rts
|@ path 041B40 to exit = 48 3
|@ path 041B50 n to exit = 68 4
|@ path 041B50 t to exit = 74 5
|@ path 041BB4 t to exit = 50 3
|@ path 041BBE t to exit = 54 4

| The shadow's follow step, entered with A3 the owner: the owner's end signal ends it at once,
| else it takes the owner's X and, when it differs, the owner's action.
        .section .at_0422F2,"ax"
at_0422F2:                                      | mirror_owner_action_step
        tst.b   140(%a3)
        bne.w   at_03EC5A                       | the owner's end signal
        move.w  32(%a3),32(%a4)
        move.w  96(%a3),%d0
        cmp.w   96(%a4),%d0
        beq.w   at_042318
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_042318:
        jsr     0xe9f8.l                        | update_object
at_04231E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_042324:
        rts
|@ path 0422F2 t to 001326 = 34 3
|@ path 0422F2 n t to exit = 98 7
|@ path 0422F2 n n to exit = 120 8
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03EC68 1 ignored : the unused high byte of the bit number word
|@ chosen 03EC8E 1 ignored : the unused high byte of the bit number word
|@ chosen 040C36 1 ignored : the unused high byte of the bit number word
|@ chosen 041B46 1 ignored : the unused high byte of the bit number word
|@ chosen 041B58 1 ignored : the unused high byte of the bit number word
|@ chosen 041B9A 1 ignored : the unused high byte of the bit number word
|@ chosen 041BA6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04230E 1 ignored : the unused high byte of the bit number word
