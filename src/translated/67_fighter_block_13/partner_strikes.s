| The partner's strikes for partner moves 1 and 2: placed 72 pixels beside and 52 above its
| owner, a strike action, then back on the owner, launched with the row's velocity and flown off
| the screen by the shared flight step.
| Task block (the partner): handler +0, parent +10, pos_x +32, height +40, facing_flags +88,
| side_flags +112, anim_flags +126, object_flags +127, move_table_index +188; the owner's type +16.
| Services: queue_sound_command $075302, reset_motion_and_attach_to_owner $04693C,
| copy_parent_position $046C82, offset_position_by_table $04699A, set_x_velocity_from_table
| $046A90, set_object_action $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, fly_until_off_screen $046B54.
        .include "block13_steps.inc"

| Strike 1: the partner 72 pixels beside the owner and 52 above it.
        .macro  strike_place action_12, action_other
        move.w  #0x48,%d0                       | 72
        tst.b   88(%a4)                         | facing_flags
        beq.w   .+6
        neg.w   %d0
        add.w   %d0,32(%a4)                     | pos_x
        addi.w  #0x34,40(%a4)                   | height + 52
        clr.b   112(%a4)                        | side_flags
        word_by_type \action_12, \action_other, %a3
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
        .endm

        .section .at_056882,"ax"
at_056882:                                      | b13_partner_strike_1_start
        queue_sound 0x1a58
at_05688C:
        owner_to_a3
        word_by_type 0x20, 0x22, %a3
        move.w  %d0,188(%a4)                    | move_table_index
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_0568B2:
        jsr     0x46c82.l                       | copy_parent_position
at_0568B8:
        strike_place 0x12e, 0x132
at_0568F2:
        move.l  #0x568f8,(%a4)
at_0568F8:                                      | b13_partner_strike_1_wait
        btst    #7,126(%a4)
        bne.s   at_05691A
        update_and_list
at_05690C:
        step_mark_and_return
at_05691A:                                      | the launch
        jsr     0x46c82.l                       | copy_parent_position
at_056920:
        jsr     0x4699a.l                       | offset_position_by_table
at_056926:
        start_action 0x26
at_056936:
        jsr     0x46a90.l                       | set_x_velocity_from_table
at_05693C:
        move.l  #0x56942,(%a4)
at_056942:                                      | b13_partner_strike_1_fly
        jmp     0x46b54.l                       | fly_until_off_screen

        .section .at_056A52,"ax"
at_056A52:                                      | b13_partner_strike_2_start
        owner_to_a3
        word_by_type 0x21, 0x23, %a3
        move.w  %d0,188(%a4)                    | move_table_index
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_056A78:
        jsr     0x46c82.l                       | copy_parent_position
at_056A7E:
        strike_place 0x130, 0x134
at_056AB8:
        move.l  #0x56abe,(%a4)
at_056ABE:                                      | b13_partner_strike_2_wait
        btst    #7,126(%a4)
        bne.s   at_056AE0
        update_and_list
at_056AD2:
        step_mark_and_return
at_056AE0:                                      | the launch: the velocity before the action here
        jsr     0x46c82.l                       | copy_parent_position
at_056AE6:
        jsr     0x4699a.l                       | offset_position_by_table
at_056AEC:
        jsr     0x46a90.l                       | set_x_velocity_from_table
at_056AF2:
        start_action 0x26
at_056B02:
        move.l  #0x56b08,(%a4)
at_056B08:                                      | b13_partner_strike_2_fly
        jmp     0x46b54.l                       | fly_until_off_screen
|@ inside 056B0A 056B08
|@ decode 056B08 "JMP $046B54.L"
|@ decode 056B0A "ORI.B #$54,D4"

| The forms these steps leave open, as we chose them (the rest is fixed by the stated
| addresses and the room between them, the named operations and the decodes of the entries
| inside instructions).
|@ chosen 05688C 10 : MOVEA.W and ADDA.L #$100000 against LEA $100000 and ADDA.W
|@ chosen 056896 18 : the type choice's shape (load or compare first, branch sizes)
|@ chosen 0568B8 14 : the offset's load and sign: MOVE.W #72 and a word BEQ over NEG.W against MOVEQ and other branch sizes
|@ chosen 0568D4 18 : the type choice's shape (load or compare first, branch sizes)
|@ chosen 0568E6 6 : the order of the type-chosen action and the bit-6 store; BSET against ORI.B #$40
|@ chosen 0568F8 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI
|@ chosen 056926 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 056A52 10 : MOVEA.W and ADDA.L #$100000 against LEA $100000 and ADDA.W
|@ chosen 056A5C 18 : the type choice's shape (load or compare first, branch sizes)
|@ chosen 056A7E 14 : the offset's load and sign: MOVE.W #72 and a word BEQ over NEG.W against MOVEQ and other branch sizes
|@ chosen 056A9A 18 : the type choice's shape (load or compare first, branch sizes)
|@ chosen 056AAC 6 : the order of the type-chosen action and the bit-6 store; BSET against ORI.B #$40
|@ chosen 056ABE 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI
|@ chosen 056AF2 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
