| The release after riding: action $00C2 with its two sound cues and spawn_effect_by_flag, the
| turn about and action $00C4, then a backward leap (4.5 up, gravity 0.25, -4.0 by the new
| facing) in action $0014. The landing at $052E06 (landing sound, +234 and the ten motion longs
| cleared, action $0015) also ends the backward leap whose airborne state is $053A64.
| Task block: handler +0, motion longs, facing +88, action_flags +110, anim_flags +126,
| object_flags +127, +234, +245.
| Services: set_object_action $00E9DC, queue_sound_command $075302, spawn_effect_by_flag $068F12,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, set_velocity_x_by_facing
| $00EFA6, gravity_step $00EFCE, queue_object_type_sound $071AEC,
| end_fighter_move_after_animation $0458FE.

        .section .at_052D22,"ax"
at_052D22:                                      | the release
        move.w  #0xc2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052D32:
        move.l  #0x00052d38,(%a4)
at_052D38:                                      | action $00C2
        bclr    #0,110(%a4)                     | the first sound cue
        beq.w   at_052D4C
        move.w  #0x1a96,%d0
        jsr     0x75302.l                       | queue_sound_command
at_052D4C:
        bclr    #1,110(%a4)                     | the second sound cue
        beq.w   at_052D60
        move.w  #0x1cdd,%d0
        jsr     0x75302.l                       | queue_sound_command
at_052D60:
        btst    #7,126(%a4)
        bne.w   at_052D82                       | $00C2 has ended: turn about
        clr.b   245(%a4)
        jsr     0x68f12.l                       | spawn_effect_by_flag
at_052D74:
        jsr     0xea14.l                        | update_fighter_object
at_052D7A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_052D80:
        rts
at_052D82:
        eori.b  #0x80,88(%a4)
        move.w  #0xc4,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052D98:
        move.l  #0x00052d9e,(%a4)
at_052D9E:                                      | action $00C4
        btst    #7,126(%a4)
        bne.s   at_052DB4
        jsr     0xea14.l                        | update_fighter_object
at_052DAC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_052DB2:
        rts
at_052DB4:
        move.b  #1,234(%a4)
        move.l  #0x00004000,72(%a4)             | gravity 0.25
        move.l  #0x00048000,68(%a4)             | vertical speed 4.5
        move.l  #0xfffc0000,%d0                 | -4.0 by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_052DD6:
        move.w  #0x14,%d0                       | the backward leap
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052DE6:
        move.l  #0x00052dec,(%a4)
at_052DEC:                                      | airborne state
        jsr     0xefce.l                        | gravity_step
at_052DF2:
        tst.l   %d0
        ble.w   at_052E06                       | landed at 0 and below
        jsr     0xea14.l                        | update_fighter_object
at_052DFE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_052E04:
        rts
at_052E06:                                      | the shared landing
        jsr     0x71aec.l                       | queue_object_type_sound
at_052E0C:
        clr.b   234(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #0x15,%d0                       | the landing action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052E48:
        jmp     0x458fe.l                       | end_fighter_move_after_animation

        .section .at_053A64,"ax"
at_053A64:                                      | airborne state of the leap started at $053A10
        jsr     0xefce.l                        | gravity_step
at_053A6A:
        tst.l   %d0
        .word   0x6f00, (0x52e06-0x53a6e)&0xffff | ble.w the shared landing
        jsr     0xea14.l                        | update_fighter_object
at_053A76:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053A7C:
        rts
|@ decode 053A6C "BLE.W $052E06"
|@ chosen 052D22 10 : MOVE.W # and BSET
|@ chosen 052D38 14 : BCLR with BEQ.W over the sound, MOVE.W #
|@ chosen 052D4C 14 : BCLR with BEQ.W over the sound, MOVE.W #
|@ chosen 052D60 14 : BTST with BNE.W to the turn, CLR.B
|@ chosen 052D84 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 052D88 10 : MOVE.W # and BSET
|@ chosen 052D9E 8 : BTST with BNE.S to the leap
|@ chosen 052DB4 28 : MOVE.B #1 and the MOVE.L # into the fields and D0
|@ chosen 052DD6 10 : MOVE.W # and BSET
|@ chosen 052DF2 6 : TST.L D0 with BLE.W to the landing
|@ chosen 052E0C 54 : CLR.B, CLR.L d16(A4) for the ten motion longs, MOVE.W # and BSET
|@ chosen 053A6A 6 : TST.L D0 with BLE.W back to the landing
