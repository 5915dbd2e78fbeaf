| The partner's handlers in partner moves 3 and 4: attach to the owner with a per-move offset
| row and follow it each frame, hold action $11B while the owner's sustained phase lasts (300
| frames at most), and detach with sound $155A through detach_from_owner, which clears the
| owner's attach_state.
| Task block (the partner): handler +0, parent +10, anim_flags +126, object_flags +127,
| animation flag byte +106, side_flags +112, move_timer +164, move_table_index +188; the owner's
| type +16, action +96, detach_request +140.
| Services: queue_sound_command $075302, set_object_action $00E9DC,
| reset_motion_and_attach_to_owner $04693C, copy_parent_position $046C82,
| offset_position_by_table $04699A, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, detach_from_owner $046A70.
        .include "block13_steps.inc"

        .section .at_0571C2,"ax"
at_0571C2:                                      | b13_partner_attach_1
        owner_to_a3
        cmpi.w  #12,16(%a3)                     | the owner's type
        bne.s   at_0571E4
        queue_sound 0x1a5a
at_0571DE:
        move.w  #0x24,%d0                       | offset row, type 12
        bra.s   at_0571F2
at_0571E4:
        queue_sound 0x1a5a
at_0571EE:
        move.w  #0x27,%d0                       | offset row, other types
at_0571F2:
        move.w  %d0,188(%a4)                    | move_table_index
        start_action 0x11a
at_057206:
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_05720C:
        clr.b   112(%a4)                        | side_flags
at_057210:                                      | b13_partner_follow_owner
        move.l  #0x57216,(%a4)
at_057216:                                      | b13_partner_follow_step
        owner_to_a3
at_057220:                                      | b13_partner_follow_step_resume
        tst.b   140(%a3)                        | the owner's detach_request
        bne.w   at_057230
        btst    #7,126(%a4)                     | animation ended
        beq.s   at_057240
at_057230:
        queue_sound 0x155a
at_05723A:
        jmp     0x46a70.l                       | detach_from_owner
at_057240:
        jsr     0x46c82.l                       | copy_parent_position
at_057246:
        jsr     0x4699a.l                       | offset_position_by_table
at_05724C:
        update_and_list
at_057258:
        step_mark_and_return
at_057266:                                      | b13_partner_hold_1_start
        owner_to_a3
        move.w  #300,164(%a4)                   | move_timer
        start_action 0x11b
at_057286:
        move.l  #0x5728c,(%a4)
at_05728C:                                      | b13_partner_hold_1_step
        owner_to_a3
        word_by_type 0xcb, 0xc3, %a3            | the owner's follow-up action
        cmp.w   96(%a3),%d0                     | the owner's action
        bcc_far 0x6600, 0x57560, 0x572ac        | bne.w the detach
        subq.w  #1,164(%a4)                     | move_timer, 1 or less before: detach
        bcc_far 0x6f00, 0x57560, 0x572b4        | ble.w the detach
        update_and_list
at_0572C4:
        rts
at_0572C6:                                      | b13_partner_release_wait
        btst    #3,106(%a4)                     | the animation's detach bit
        beq.s   at_0572DE
        queue_sound 0x155a
at_0572D8:
        jmp     0x46a70.l                       | detach_from_owner
at_0572DE:
        update_and_list
at_0572EA:
        rts
|@ inside 057208 057206
|@ decode 057206 "JSR $04693C.L"
|@ decode 057208 "ORI.B #$3C,D4"
|@ decode 0572AC "BNE.W $057560"
|@ decode 0572B4 "BLE.W $057560"

        .section .at_0574FA,"ax"
at_0574FA:                                      | b13_partner_attach_2
        move.w  #0x26,188(%a4)                  | move_table_index
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_057506:
        start_action 0x11a
at_057516:
        clr.b   112(%a4)                        | side_flags
        bcc_far 0x6000, 0x57210, 0x5751a        | bra.w b13_partner_follow_owner
at_05751E:                                      | b13_partner_hold_2_start
        move.w  #300,164(%a4)                   | move_timer
        start_action 0x11b
at_057534:
        move.l  #0x5753a,(%a4)
at_05753A:                                      | b13_partner_hold_2_step
        owner_to_a3
        cmpi.w  #0xcf,96(%a3)                   | the owner's action
        bne.s   at_057560
        subq.w  #1,164(%a4)                     | move_timer
        ble.s   at_057560
        update_and_list
at_05755E:
        rts
at_057560:                                      | the detach
        queue_sound 0x155a
at_05756A:
        jmp     0x46a70.l                       | detach_from_owner
|@ decode 05751A "BRA.W $057210"

| The forms these steps leave open, as we chose them (the rest is fixed by the stated
| addresses and the room between them, the named operations and the decodes of the entries
| inside instructions).
|@ chosen 0571C2 10 : MOVEA.W and ADDA.L #$100000 against LEA $100000 and ADDA.W
|@ chosen 0571F6 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 057216 10 : MOVEA.W and ADDA.L #$100000 against LEA $100000 and ADDA.W
|@ chosen 057220 16 : the detach test: the sizes of its two branches and BTST #7 against TST.B
|@ chosen 057266 10 : MOVEA.W and ADDA.L #$100000 against LEA $100000 and ADDA.W
|@ chosen 057276 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 05728C 10 : MOVEA.W and ADDA.L #$100000 against LEA $100000 and ADDA.W
|@ chosen 057296 18 : the type choice's shape (load or compare first, branch sizes)
|@ chosen 057506 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 057524 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 05753A 10 : MOVEA.W and ADDA.L #$100000 against LEA $100000 and ADDA.W
