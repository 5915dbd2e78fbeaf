| The depth leap, entered in the air at $047B60: byte +135 := 2 and a rise to the top; there a new
| attack (bits $00001000, data $00100000, hit code $4A, action $B6), a drift in depth (1.5,
| gravity 0.8125) and this move's afterimages (state 2, records $047DCE); the glide's landing
| (depth 34.0, action $B7), the landing pose and its return phase (facing from +132, depth speed
| -0.5, 3.25 forward, action $B8, effect task $041526), and the end at depth 24.0 (action $B9).
| Task block: handler +0, pos_y +36, vel_x +52, vel_y +56, vspeed +68, gravity +72, motion
| longs, facing +88/+89, action_flags +110, anim_flags +126, object_flags +127, +132, +135,
| player_index +136, hit code +180, attack bits +190. Afterimage globals as for the rushes.

        .section .at_047B60,"ax"
at_047B60:                                      | the depth leap
        move.b  #2,135(%a4)
        move.l  #0x00047b6c,(%a4)
at_047B6C:                                      | rising
        jsr     0xefce.l                        | gravity_step
at_047B72:
        tst.l   68(%a4)
        .word   0x6f10                          | BLE.S the top at $047B88
|@ decode 047B76 "BLE.S $047B88"
        jsr     0xea14.l                        | update_fighter_object
at_047B7E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_047B84:
        rts

        .section .at_047B88,"ax"
at_047B88:                                      | the top
        jsr     0x45676.l                       | reset_action_flags
at_047B8E:
        move.l  #0x00001000,190(%a4)
        move.l  #0x00100000,%d7
        jsr     0x31196.l                       | set_attack_data
at_047BA2:
        move.b  #0x4a,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xb6,%d0
        bset    #6,127(%a4)
|@ chosen 047BB4 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l                        | set_object_action
at_047BC0:
        move.l  #0x00018000,56(%a4)             | 1.5 in depth
        move.l  #0x0000d000,72(%a4)             | gravity 0.8125
        move.b  #2,135(%a4)
        lea     0x108a4c.l,%a0                  | afterimage_state
        moveq   #0,%d0
        move.b  136(%a4),%d0
        move.b  #2,(0,%a0,%d0.w)
        lea     0x108a60.l,%a0                  | afterimage_aux
        clr.b   (0,%a0,%d0.w)
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0xa50(%a5),%a0                  | afterimage_record_table
        move.l  #0x00047dce,(0,%a0,%d0.w)
|@ inside 047C00 047BFA
|@ decode 047C00 "ORI.B #$ED,D0"
        lea     0xa64(%a5),%a0                  | afterimage_routine
|@ decode 047C04 "EORI.W #$21BC,-(A4)"
at_047C06:
        move.l  #0x00043160,(0,%a0,%d0.w)       | afterimage_check_object
|@ inside 047C08 047C06
|@ decode 047C08 "ORI.B #$60,D4"
|@ decode 047C0C "ORI.B #$ED,D0"
        lea     0xa74(%a5),%a0                  | afterimage_work
|@ inside 047C10 047C0E
|@ decode 047C10 "EORI.W #$4DF9,$4(A4,D0.W)"
|@ decode 047C16 "MOVE.L A2,D6"
        lea     0x42c0a.l,%a6                   | afterimage_task_start
|@ chosen 047C12 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
|@ inside 047C20 047C1E
|@ decode 047C20 "ORI.B #$6E,D0"
at_047C24:
        move.l  #0x00047c2a,(%a4)
|@ chosen 047BD6 8 : the afterimage_state store: LEA.L of its address, MOVEQ for the clear of D0
|@ chosen 047BE8 10 : the afterimage_aux store: LEA.L of its address, CLR.B
at_047C2A:                                      | glide
        bclr    #0,110(%a4)
        beq.w   at_047C3E
        move.w  #0x1c4e,%d0
        jsr     0x75302.l                       | queue_sound_command
at_047C3E:
        jsr     0xefce.l
at_047C44:
        tst.l   %d0
        ble.s   at_047C62                       | landed
        jsr     0xea14.l
at_047C4E:
        jsr     0x31120.l
at_047C54:
        tst.b   175(%a4)
        bne.s   at_047C60
        move.b  #1,183(%a4)
at_047C60:
        rts
at_047C62:                                      | the glide's landing
        jsr     0x71aec.l                       | queue_object_type_sound
at_047C68:
        move.w  #0x1a17,%d0
        jsr     0x75302.l
at_047C72:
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
        move.l  #0x00000800,190(%a4)
        move.l  #0x00220000,36(%a4)             | depth 34.0
        move.w  #0xb7,%d0
        bset    #6,127(%a4)
|@ chosen 047CAE 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_047CBA:
        moveq   #0,%d0
        move.b  136(%a4),%d0
        lea     0xa60(%a5),%a0
        move.b  #2,(0,%a0,%d0.w)                | afterimage_aux
        move.l  #0x00047cd0,(%a4)
|@ chosen 047CBA 10 : MOVEQ, the byte load of p and LEA of afterimage_aux
at_047CD0:                                      | landing pose
        btst    #7,126(%a4)
        bne.s   at_047CF2
        jsr     0xea14.l
at_047CDE:
        jsr     0x31120.l
at_047CE4:
        tst.b   175(%a4)
        bne.s   at_047CF0
        move.b  #1,183(%a4)
at_047CF0:
        rts
at_047CF2:                                      | the return phase
        move.b  132(%a4),88(%a4)
        move.b  132(%a4),89(%a4)
        move.l  #0x00000400,190(%a4)
        move.l  #0xffff8000,56(%a4)             | -0.5 in depth
        move.l  #0x00034000,%d0                 | 3.25 forward
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_047D1A:
        move.w  #0xb8,%d0
        bset    #6,127(%a4)
|@ chosen 047D1E 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_047D2A:
        lea     0x41526.l,%a6                   | the return effect
|@ chosen 047D2A 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_047D3C:
        move.w  #0x1a23,%d0
        jsr     0x75302.l
at_047D46:
        move.l  #0x00047d4c,(%a4)
at_047D4C:                                      | return state
        bclr    #0,110(%a4)
        beq.w   at_047D60
        move.w  #0x1c4f,%d0
        jsr     0x75302.l
at_047D60:
        btst    #7,126(%a4)
        bne.s   at_047D82
        jsr     0xea14.l
at_047D6E:
        jsr     0x31120.l
at_047D74:
        tst.b   175(%a4)
        bne.s   at_047D80
        move.b  #1,183(%a4)
at_047D80:
        rts
at_047D82:                                      | the end
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
at_047D96:
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.l  #0x00180000,36(%a4)             | depth 24.0
        move.b  #0,135(%a4)
        move.w  #0xb9,%d0
        bset    #6,127(%a4)
|@ chosen 047DBC 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_047DC8:
        jmp     0x458fe.l                       | end_fighter_move_after_animation
|@ chosen 047CD0 8 : BTST #7 with BNE.S for the end of the action
|@ chosen 047D60 8 : BTST #7 with BNE.S for the end of the action
|@ chosen 047DB2 6 : MOVE.B #0 for the clear of +135

|@ chosen 047BA4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047BD2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047BE4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047C5C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047CC6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047CEC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047D4E 1 ignored : the unused high byte of the bit number word
|@ chosen 047D7C 1 ignored : the unused high byte of the byte immediate word
