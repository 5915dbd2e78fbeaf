| The four-stage move: the start (every motion long cleared, fixed attack fields, action $89),
| stage 1 standing while it plays, stage 2 at X velocity 3.0 for a count of +164 with action
| $D9 and an effect task, stage 3 on a decaying extra velocity with action $DA and a second
| effect task, and stage 4 with action $DB until the move ends.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"

        .section .at_036E7C,"ax"
at_036E7C:                                      | start_four_stage_move
        facing_setup
        clear_ten_motion_longs
        clear_reaction_bytes
        move.l  #0x10000000,0xbe(%a4)
        clr.l   0xc2(%a4)
        move.l  #0x10,0xc6(%a4)
        move.b  #0x22,0xb4(%a4)                 | move code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #0x89,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_036F0A:
        move.l  #0x36f10,(%a4)
at_036F10:                                      | four_stage_move_handler_1
        btst    #7,0x7e(%a4)
        bne.w   stage_2_start
        jsr     0xea14.l                        | update_fighter_object
at_036F20:
        jsr     0x31120.l                       | add_object_to_hit_list
at_036F26:
        end_of_frame_test_short
stage_2_start:
        move.w  #15,0xa4(%a4)
        move.l  #0x30000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_036F46:
        move.w  #0xd9,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_036F56:
        lea     0x41530.l,%a6                   | the effect task's first handler
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_036F68:
        move.w  #0x1a93,%d0
        jsr     0x75302.l                       | queue_sound_command
at_036F72:
        move.l  #0x36f78,(%a4)
at_036F78:                                      | four_stage_move_handler_2
        bclr    #0,0x6e(%a4)
        beq.s   1f
        jsr     0x710fa.l                       | queue_move_sound
at_036F86:
1:      bclr    #1,0x6e(%a4)
        beq.s   1f
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_036F94:
1:      subq.w  #1,0xa4(%a4)
        ble.w   stage_3_start
        jsr     0xea14.l                        | update_fighter_object
at_036FA2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_036FA8:
        end_of_frame_test_short
stage_3_start:
        clr.l   0x34(%a4)                       | vel_x
        move.l  #0x30000,%d0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_036FC6:
        move.l  #0x1000,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_036FD2:
        move.w  #0xda,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_036FE2:
        lea     0x4153a.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_036FF4:
        move.l  #0x36ffa,(%a4)
at_036FFA:                                      | four_stage_move_handler_3
        btst    #7,0x7e(%a4)
at_037000:
        bne.w   stage_4_start
        jsr     (0x37d1c-0x37006)(%pc)          | horizontal_motion_step
at_037008:
        nop
        jsr     0xea14.l                        | update_fighter_object
at_037010:
        jsr     0x31120.l                       | add_object_to_hit_list
at_037016:
        tst.b   0xaf(%a4)
        bne.s   1f
at_03701C:
        move.b  #1,0xb7(%a4)
1:      rts
stage_4_start:
        clr.l   0x4c(%a4)
at_037028:
        clr.l   0x50(%a4)
        clr.l   0xd8(%a4)
        clr.l   0xdc(%a4)
        clr.l   0x34(%a4)
        clr.l   0x38(%a4)
        clr.l   0x3c(%a4)
at_037040:
        clr.l   0x28(%a4)                       | height
at_037044:
        clr.l   0x44(%a4)
at_037048:
        clr.l   0x48(%a4)
at_03704C:
        move.w  #0xdb,%d0
at_037050:
        bset    #6,0x7f(%a4)
at_037056:
        jsr     0xe9dc.l                        | set_object_action
at_03705C:
        move.l  #0x37062,(%a4)
at_037062:                                      | four_stage_move_handler_4
        btst    #7,0x7e(%a4)
at_037068:
        bcc_far 0x6600, 0x366b0, 0x37068        | end_fighter_move
|@ decode 037068 "BNE.W $0366B0"
        jsr     0xea14.l                        | update_fighter_object
at_037072:
        jsr     0x31120.l                       | add_object_to_hit_list
at_037078:
        tst.b   0xaf(%a4)
        bne.s   1f
at_03707E:
        move.b  #1,0xb7(%a4)
at_037084:                                      | return_037084
1:      rts
|@ decode 036EFE "BSET #6,$7F(A4)"
|@ decode 036F00 "ORI.B #$7F,D6"
|@ inside 036F00 036EFE
|@ decode 036F04 "JSR $E9DC.L"
|@ decode 036F06 "ORI.B #$DC,D0"
|@ inside 036F06 036F04
|@ decode 036F6C "JSR $75302.L"
|@ decode 036F70 "SUBQ.B #1,D2"
|@ inside 036F70 036F6C
|@ decode 037000 "BNE.W $037024"
|@ decode 037002 "ORI.B #$BA,-(A2)"
|@ inside 037002 037000
|@ decode 037004 "JSR $D16(PC)"
|@ decode 037006 "BTST D6,(A6)"
|@ decode 037020 "ORI.L #$4E7542AC,$4C(A7,D0.W)"
|@ inside 037020 03701C
|@ decode 037022 "RTS"
|@ decode 037042 "ORI.B #$AC,$44(A0)"
|@ inside 037042 037040
|@ decode 037052 "ORI.B #$7F,D6"
|@ inside 037052 037050
|@ decode 037058 "ORI.B #$DC,D0"
|@ inside 037058 037056
|@ decode 037064 "ORI.B #$7E,D7"
|@ inside 037064 037062
|@ decode 037070 "ROXR.B #5,D4"
|@ inside 037070 03706C
|@ chosen 036E7C 130 : the facing set-up, CLR.L for each long, CLR.B, the AND of +205 as three BCLR through D1, MOVE.L #, MOVE.B #, MOVE.W #: the forms that put the action's BSET at $036EFE
|@ chosen 036F26 32 : the frame test with a short branch, MOVE.W #, MOVE.L #, JSR abs.l: the forms that fit $036F46
|@ chosen 036F56 2 : LEA abs.l against MOVEA.L #
|@ chosen 036F94 8 : SUBQ.W with BLE.W against SUBI.W with BLE.S
|@ chosen 036FA8 30 : the frame test with a short branch, CLR.L, MOVE.L #, JSR abs.l: the forms that fit $036FC6
|@ chosen 036FE2 2 : LEA abs.l against MOVEA.L #
|@ chosen 037008 2 : NOP, the instruction without effect
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 036F12 1 ignored : the unused high byte of the bit number word
|@ chosen 036F4C 1 ignored : the unused high byte of the bit number word
|@ chosen 036F7A 1 ignored : the unused high byte of the bit number word
|@ chosen 036FD8 1 ignored : the unused high byte of the bit number word
|@ chosen 036FFC 1 ignored : the unused high byte of the bit number word
|@ chosen 03701E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 037080 1 ignored : the unused high byte of the byte immediate word
