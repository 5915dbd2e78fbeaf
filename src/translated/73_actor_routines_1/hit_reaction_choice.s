| The jump by hit class, the choice of the reaction to a hit, the three stage reactions and the
| knock-down start where every reaction that cannot be carried out ends.

        .include "far_calls.inc"

        .section .at_06302A,"ax"
at_06302A:                                      | jump_by_hit_class
        add.w   %d0,%d0
at_06302C:
        add.w   %d0,%d0
at_06302E:
        movea.l 4(%pc,%d0.w),%a0                | the routine for the class, from $063034
at_063032:
        jmp     (%a0)
|@ chosen 06302A 4 : two ADD.W doublings; LSL.W #1 is as long
|@ inside 063030 06302E
|@ decode 063030 "ORI.B #$D0,D4"

        .section .at_063044,"ax"
at_063044:                                      | choose_hit_reaction
        cmpi.b  #3,244(%a4)
at_06304A:
        beq.w   at_0631F6                       | knock down at once, +244 kept
at_06304E:
        tst.w   -0x2982(%a5)                    | $10567E
at_063052:
        bne.s   at_063068
at_063054:
        moveq   #0,%d0
at_063056:
        move.b  136(%a4),%d0                    | player_index
at_06305A:
        lea     -0x2998(%a5),%a0                | $105668, the hits counted per side
at_06305E:
        cmpi.b  #2,(0,%a0,%d0.w)
at_063064:
        bne.w   at_0631F0
at_063068:
        cmpi.b  #47,233(%a4)
at_06306E:
        blt.s   at_06307A
at_063070:
        cmpi.b  #50,233(%a4)
at_063076:
        ble.w   at_0631F0
at_06307A:
        move.w  -0x29da(%a5),%d0                | stage_number
at_06307E:
        move.b  0x24(%pc,%d0.w),%d0             | the stage's byte of $0630A4
at_063082:
        andi.w  #3,%d0
at_063086:
        move.b  %d0,247(%a4)                    | the stage reaction index
at_06308A:
        add.w   %d0,%d0
at_06308C:
        add.w   %d0,%d0
at_06308E:
        movea.l 4(%pc,%d0.w),%a0                | the stage reaction, from $063094
at_063092:
        jmp     (%a0)
|@ decode 06307E "MOVE.B $24(PC,D0.W),D0"
|@ chosen 063044 54 : the height and stance tests' forms: CMPI.B to memory, A5-relative globals, a short branch past the per-side test, word branches to the knock-down
|@ chosen 06307A 4 : stage_number A5-relative
|@ chosen 063082 2 : ANDI.W for the index; AND.W #imm is as long
|@ chosen 06308A 4 : ADD.W doublings; LSL.W #1 is as long

        .section .at_0630B4,"ax"
at_0630B4:                                      | stage_reaction_a
        bsr_far 0x632fc, 0x630b4                | test_grounded_stance_2
at_0630B8:
        bne.w   at_0631F0
at_0630BC:
        move.b  #0xff,168(%a4)
at_0630C2:
        move.b  #0xff,175(%a4)
at_0630C8:
        clr.l   52(%a4)                         | vel_x
        clr.l   56(%a4)                         | vel_y
        clr.l   60(%a4)                         | vel_height
        clr.l   76(%a4)                         | aux_vel_x
        clr.l   80(%a4)                         | aux_accel_x
        clr.l   68(%a4)                         | vspeed
at_0630E0:
        move.l  #0x00200000,190(%a4)            | attack_bits
at_0630E8:
        bset    #3,206(%a4)
at_0630EE:
        move.b  #2,135(%a4)                     | depth mode: toward smaller pos_y
at_0630F4:
        bsr_far 0x63374, 0x630f4                | set_motion_by_stage
at_0630F8:
        move.w  #0x198,%d0
at_0630FC:
        bset    #6,127(%a4)
at_063102:
        jsr     0xe9dc.l                        | set_object_action
at_063108:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
at_06310E:
        move.l  #0x0006385C,%d1                 | then start_stage_fall
at_063114:
        jsr     0x12e8.l                        | set_task_handler
at_06311A:
        move.b  #4,244(%a4)
at_063120:
        rts
|@ decode 0630B4 "BSR.W $0632FC"
|@ decode 0630F4 "BSR.W $063374"
|@ inside 0630C0 0630BC
|@ decode 0630C0 "ORI.L #$197C00FF,$AF(A0)"
|@ chosen 0630E8 4 : bit 3 set by BSET rather than ORI.B #8
|@ chosen 0630FC 4 : bit 6 set by BSET rather than ORI.B #$40

at_063122:                                      | stage_reaction_b
        bsr_far 0x63314, 0x63122                | test_stance_bits_20
at_063126:
        bne.w   at_0631F0
at_06312A:
        move.b  #0xff,168(%a4)
        move.b  #0xff,175(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
at_06314E:
        bsr_far 0x63374, 0x6314e                | set_motion_by_stage
at_063152:
        bsr_far 0x641e8, 0x63152                | set_unit_speed_by_side
at_063156:
        move.w  #0x1e2,%d0
        bset    #6,127(%a4)
at_063160:
        jsr     0xe9dc.l                        | set_object_action
at_063166:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x00063B9C,%d1                 | then start_grounded_state
at_063172:
        jsr     0x12e8.l                        | set_task_handler
at_063178:
        move.b  #4,244(%a4)
at_06317E:
        rts
|@ decode 063122 "BSR.W $063314"
|@ decode 06314E "BSR.W $063374"
|@ chosen 06315A 4 : bit 6 set by BSET rather than ORI.B #$40

at_063180:                                      | stage_reaction_c
        bsr_far 0x63322, 0x63180                | test_grounded_stance_4
at_063184:
        bne.w   at_0631F0
at_063188:
        move.b  #0xff,168(%a4)
        move.b  #0xff,175(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        move.l  #0x00200000,190(%a4)
        bset    #3,206(%a4)
        move.b  #1,135(%a4)                     | depth mode: toward larger pos_y
at_0631C0:
        bsr_far 0x63374, 0x631c0                | set_motion_by_stage
at_0631C4:
        move.w  #0x221,%d0
        bset    #6,127(%a4)
at_0631CE:
        jsr     0xe9dc.l                        | set_object_action
at_0631D4:
        move.l  #0x0006050C,%d0
        move.l  #0x00063CA8,%d1                 | then anim_fall_start
at_0631E0:
        jsr     0x12e8.l                        | set_task_handler
at_0631E6:
        move.b  #4,244(%a4)
at_0631EC:
        bra_far 0x6389a, 0x631ec                | actor_update_and_draw
|@ decode 063180 "BSR.W $063322"
|@ decode 0631C0 "BSR.W $063374"
|@ decode 0631EC "BRA.W $06389A"
|@ chosen 0631B4 4 : bit 3 set by BSET rather than ORI.B #8
|@ chosen 0631C8 4 : bit 6 set by BSET rather than ORI.B #$40

at_0631F0:                                      | start_knockdown
        move.b  #4,244(%a4)
at_0631F6:
        move.b  #0xff,168(%a4)
at_0631FC:
        move.b  #0xff,175(%a4)
at_063202:
        clr.l   52(%a4)
at_063206:
        clr.l   56(%a4)
at_06320A:
        clr.l   60(%a4)
at_06320E:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
at_06321A:
        move.w  #0x196,%d0                      | the knock-down action
        bset    #6,127(%a4)
at_063224:
        jsr     0xe9dc.l                        | set_object_action
at_06322A:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
at_063230:
        move.l  #0x00063492,%d1                 | then start_knockdown_fall
at_063236:
        jsr     0x12e8.l                        | set_task_handler
at_06323C:
        rts
|@ inside 063208 063206
|@ decode 063208 "ORI.B #$AC,$3C.W"
|@ inside 06322C 06322A
|@ decode 06322C "ORI.B #$22,D6"
|@ inside 063232 063230
|@ decode 063232 "ORI.B #$92,D6"
|@ chosen 06321E 4 : bit 6 set by BSET rather than ORI.B #$40

|@ chosen 0630BE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0630F0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06311C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06312C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 063132 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06317A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06318A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 063190 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0631BC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0631E8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0631F2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0631F8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0631FE 1 ignored : the unused high byte of the byte immediate word
