| Two leaping moves of fighter block 1 with the voice $1C26: a wind-up action, a jump forward
| with the voice $1C27 in the air, a landing with its sounds and the recovery action, then
| finish_action_then_end_move. The second leaps faster and higher and clears every motion long
| at the landing.

        .macro  closing_mark_w
        tst.b   0xaf(%a4)
        bne.w   9f
        move.b  #1,0xb7(%a4)
9:      rts
        .endm
        .macro  closing_mark_s
        tst.b   0xaf(%a4)
        bne.s   9f
        move.b  #1,0xb7(%a4)
9:      rts
        .endm

        .section .at_0457A0,"ax"
at_0457A0:                                      | the first leaping move
        .word   0x6100, (0x45628-0x457a2)&0xffff | reset_fighter_action
|@ decode 0457A0 "BSR.W $045628"
at_0457A4:
        move.l  #0x00800000,%d7
        jsr     0x31196.l                       | set_attack_data
at_0457B0:
        move.b  #62,0xb4(%a4)                   | hit_code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #0xaa,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0457CE:
        movea.l #0x3ed84,%a6                    | move_effect_1
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0457E0:
        move.l  #0x457e6,(%a4)
at_0457E6:                                      | wind-up
        bclr    #0,0x6e(%a4)                    | the voice cue
        beq.w   1f
        move.w  #0x1c26,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0457FA:
1:      btst    #7,0x7e(%a4)
        bne.w   at_045820
        jsr     0xea14.l                        | update_fighter_object
|@ words 045804 4EB9 0000 EA14
|@ inside 045806 045804
|@ decode 045806 "ORI.B #$14,D0"
at_04580A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_045810:
        closing_mark_w
at_045820:                                      | launch
        movea.l #0x3ee72,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_045832:
        move.w  #0xab,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_045842:
        move.l  #0x00060000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04584E:
        move.l  #0x00004000,0x48(%a4)           | gravity
        move.l  #0x00020000,0x44(%a4)           | vspeed
        move.w  #0x1a11,%d0
        jsr     0x75302.l
at_045868:
        move.l  #0x4586e,(%a4)
at_04586E:                                      | in the air, the voice still to come
        bclr    #0,0x6e(%a4)
        beq.s   at_045886
        move.w  #0x1c27,%d0
        jsr     0x75302.l
at_045880:
        move.l  #0x45886,(%a4)
at_045886:                                      | in the air
        bclr    #5,0x7e(%a4)
        beq.s   1f
        move.w  #0x1511,%d0
        jsr     0x75302.l
at_045898:
1:      jsr     0xefce.l                        | gravity_step
at_04589E:
        tst.l   %d0
        ble.w   at_0458BE                       | landed
        jsr     0xea14.l
at_0458AA:
        jsr     0x31120.l
at_0458B0:
        closing_mark_s
at_0458BE:                                      | landing
        move.w  #0x1511,%d0
        jsr     0x75302.l
at_0458C8:
        jsr     0x71aec.l                       | queue_object_type_sound
at_0458CE:
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_0458DA:
        clr.l   0x3c(%a4)                       | vel_height
        clr.l   0x28(%a4)                       | height
        clr.l   0x44(%a4)                       | vspeed
        clr.l   0x48(%a4)                       | gravity
        clr.l   0x34(%a4)                       | vel_x
        move.w  #0xac,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | returns into finish_action_then_end_move
|@ chosen 0457C2 4 : BSET #6 against ORI.B #$40
|@ chosen 0457CE 2 : MOVEA.L # against LEA abs.L for A6
|@ chosen 045810 8 : TST.B with BNE.W against CMPI.B #0 with BNE.S: both fill the 16 bytes to the launch
|@ chosen 045820 2 : MOVEA.L # against LEA abs.L for A6
|@ chosen 045836 4 : BSET #6 against ORI.B #$40
|@ chosen 0458F2 4 : BSET #6 against ORI.B #$40

        .section .at_045958,"ax"
at_045958:                                      | the second leaping move
        .word   0x6100, (0x45628-0x4595a)&0xffff
|@ decode 045958 "BSR.W $045628"
at_04595C:
        move.l  #0x00400000,%d7
        jsr     0x31196.l
at_045968:
        move.b  #66,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #0xae,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_045986:
        movea.l #0x3ed84,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_045998:
        move.l  #0x4599e,(%a4)
at_04599E:                                      | wind-up
        bclr    #0,0x6e(%a4)
        beq.w   1f
        move.w  #0x1c26,%d0
        jsr     0x75302.l
at_0459B2:
1:      btst    #7,0x7e(%a4)
        bne.w   at_0459D8
        jsr     0xea14.l
at_0459C2:
        jsr     0x31120.l
at_0459C8:
        closing_mark_w
at_0459D8:                                      | launch
        movea.l #0x3ee72,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_0459EA:
        move.w  #0xaf,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_0459FA:
        move.l  #0x000a8000,%d0
        jsr     0xefa6.l
at_045A06:
        move.l  #0x00004800,0x48(%a4)
        move.l  #0x0002d000,0x44(%a4)
        move.w  #0x1a11,%d0
        jsr     0x75302.l
at_045A20:
        move.l  #0x45a26,(%a4)
at_045A26:                                      | in the air, the voice still to come
        bclr    #0,0x6e(%a4)
        beq.s   at_045A3E
        move.w  #0x1c27,%d0
        jsr     0x75302.l
at_045A38:
        move.l  #0x45a3e,(%a4)
at_045A3E:                                      | in the air
        bclr    #5,0x7e(%a4)
        beq.s   1f
        move.w  #0x1511,%d0
        jsr     0x75302.l
at_045A50:
1:      jsr     0xefce.l
at_045A56:
        tst.l   %d0
        ble.s   at_045A74
        jsr     0xea14.l
at_045A60:
        jsr     0x31120.l
at_045A66:
        closing_mark_s
at_045A74:                                      | landing
        move.w  #0x1511,%d0
        jsr     0x75302.l
at_045A7E:
        jsr     0x71aec.l
at_045A84:
        move.l  #0x80000000,%d0
        jsr     0x31186.l
at_045A90:
        clr.l   0x4c(%a4)                       | aux_vel_x
        clr.l   0x50(%a4)                       | aux_accel_x
        clr.l   0xd8(%a4)                       | extra_vel_x
        clr.l   0xdc(%a4)                       | extra_accel_x
        clr.l   0x34(%a4)
        clr.l   0x38(%a4)                       | vel_y
        clr.l   0x3c(%a4)
        clr.l   0x28(%a4)
        clr.l   0x44(%a4)
        clr.l   0x48(%a4)
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | once more
at_045AC4:
        move.w  #0xb0,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_045AD4:
        .word   0x6000, (0x458fe-0x45ad6)&0xffff | finish_action_then_end_move
|@ decode 045AD4 "BRA.W $0458FE"
|@ chosen 04597A 4 : BSET #6 against ORI.B #$40
|@ chosen 045986 2 : MOVEA.L # against LEA abs.L for A6
|@ chosen 0459C8 8 : TST.B with BNE.W against CMPI.B #0 with BNE.S: both fill the 16 bytes to the launch
|@ chosen 0459D8 2 : MOVEA.L # against LEA abs.L for A6
|@ chosen 0459EE 4 : BSET #6 against ORI.B #$40
|@ chosen 045AC8 4 : BSET #6 against ORI.B #$40

|@ chosen 0457B2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0457E8 1 ignored : the unused high byte of the bit number word
|@ chosen 045870 1 ignored : the unused high byte of the bit number word
|@ chosen 045888 1 ignored : the unused high byte of the bit number word
|@ chosen 04596A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0459A0 1 ignored : the unused high byte of the bit number word
|@ chosen 045A28 1 ignored : the unused high byte of the bit number word
|@ chosen 045A40 1 ignored : the unused high byte of the bit number word
