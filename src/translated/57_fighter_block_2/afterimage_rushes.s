| The two afterimage rushes of the second character: member A from $046F32 (voice $1C4A, dash
| 8.0 for 14 counts), member B from $0470FC (dash 10.0 for 17, and a braking slide when request 2
| comes while the stopped action plays). The start stores the per-player afterimage variables and
| creates the first afterimage task ($042C0A); every path ends in the landing action and $0458FE.
| The words in front of $046F32 are the end of the first character's afterimage records: read as
| code (from $046EF6, or from the priority word at $044308, a branch to $046F16) they are ORs
| into D4 that run on into member A's first call.
| Task block: handler +0, vel_x +52, motion longs, anim_flags +126, object_flags +127,
| player_index +136, request +161, count +164, hit code +180, extra_vel_x +216, extra_accel +220.
| Globals (A5 = $108000): afterimage_state $108A4C+p, afterimage_record_table $108A50+4p,
| afterimage_aux $108A60+p, afterimage_routine $108A64+4p, afterimage_work $108A74.

        .section .at_046EF6,"ax"
at_046EF6:
        .rept   8
        .word   0x0004, 0x00fe
        .endr
|@ decode 046EF6 "ORI.B #$FE,D4"
|@ path 046EF6 to exit = 140 16
at_046F16:
        .rept   7
        .word   0x0004, 0x00fe
        .endr
|@ decode 046F16 "ORI.B #$FE,D4"
|@ decode 046F2E "ORI.B #$FE,D4"
|@ path 044308 to exit = 86 9
|@ chosen 046EF6 60 : record words whose ORs into D4 make $FE
at_046F32:                                      | member A
        jsr     0x45628.l                       | reset_fighter_action
at_046F38:
        move.l  #0x00800000,%d7
        jsr     0x31196.l                       | set_attack_data
at_046F44:
        move.b  #0x3e,180(%a4)                  | hit code
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xaa,%d0                       | the wind-up
        bset    #6,127(%a4)
|@ chosen 046F56 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l                        | set_object_action
at_046F62:
        lea     0x108a4c.l,%a0                  | afterimage_state
        moveq   #0,%d0
        move.b  136(%a4),%d0                    | p
        move.b  #2,(0,%a0,%d0.w)
        lea     0x108a60.l,%a0                  | afterimage_aux
        clr.b   (0,%a0,%d0.w)
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0xa50(%a5),%a0                  | afterimage_record_table
        move.l  #0x000470da,(0,%a0,%d0.w)
        lea     0xa64(%a5),%a0                  | afterimage_routine
        move.l  #0x00043160,(0,%a0,%d0.w)       | afterimage_check_object
        lea     0xa74(%a5),%a0                  | afterimage_work
        lea     0x42c0a.l,%a6                   | afterimage_task_start
|@ chosen 046F9E 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
|@ chosen 046F62 8 : the afterimage_state store: LEA.L of its address, MOVEQ for the clear of D0
|@ chosen 046F74 10 : the afterimage_aux store: LEA.L of its address, CLR.B
at_046FB0:
        move.l  #0x00046fb6,(%a4)
at_046FB6:                                      | member A's wind-up
        btst    #7,126(%a4)
        bne.s   at_046FD8
        jsr     0xea14.l                        | update_fighter_object
at_046FC4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_046FCA:
        tst.b   175(%a4)
        bne.s   at_046FD6
        move.b  #1,183(%a4)
at_046FD6:
        rts
at_046FD8:                                      | the wind-up has ended
        move.w  #0x1c4a,%d0
        jsr     0x75302.l                       | queue_sound_command
at_046FE2:
        move.w  #0x1a11,%d0
        jsr     0x75302.l
at_046FEC:
        move.w  #14,164(%a4)                    | the dash count
        move.l  #0x00080000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_046FFE:
        move.w  #0xab,%d0                       | the dash
|@ inside 047000 046FFE
|@ decode 047000 "ORI.L #$08EC0006,$7F(A3)"
at_047002:
        bset    #6,127(%a4)
|@ inside 047004 047002
|@ decode 047004 "ORI.B #$7F,D6"
at_047008:
        jsr     0xe9dc.l
at_04700E:
        move.l  #0x00047014,(%a4)
|@ inside 047010 04700E
|@ decode 047010 "ORI.B #$14,D4"
at_047014:                                      | member A's dash
        btst    #5,126(%a4)
        bne.s   at_047046
        btst    #4,126(%a4)
        bne.s   at_047046
        subq.w  #1,164(%a4)
        bcs.w   at_0470A4                       | counted out
        jsr     0xea14.l
at_047032:
        jsr     0x31120.l
at_047038:
        tst.b   175(%a4)
        bne.s   at_047044
        move.b  #1,183(%a4)
at_047044:
        rts
|@ chosen 047016 20 : BTST/BNE.S for the stop cue, SUBQ.W with BCS.W to the ending
at_047046:                                      | the stop cue
        move.w  #0x1511,%d0
        jsr     0x75302.l
at_047050:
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
        clr.b   161(%a4)                        | the request
        move.l  #0x00047082,(%a4)
at_047082:                                      | member A stopped
        btst    #7,126(%a4)
        bne.s   at_0470A4
        jsr     0xea14.l
at_047090:
        jsr     0x31120.l
at_047096:
        tst.b   175(%a4)
        bne.s   at_0470A2
        move.b  #1,183(%a4)
at_0470A2:
        rts
at_0470A4:                                      | member A's ending
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_0470B0:
        moveq   #0,%d0
        move.b  136(%a4),%d0
        lea     0xa60(%a5),%a0
        move.b  #2,(0,%a0,%d0.w)                | afterimage_aux
at_0470C0:
        clr.l   52(%a4)
        move.w  #0xad,%d0
        bset    #6,127(%a4)
|@ chosen 0470C8 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_0470D4:
        jmp     0x458fe.l                       | end_fighter_move_after_animation
|@ chosen 046FB6 8 : BTST #7 with BNE.S for the end of the action
|@ chosen 047082 8 : BTST #7 with BNE.S for the end of the action
|@ chosen 0470B0 10 : MOVEQ, the byte load of p and LEA of afterimage_aux

        .section .at_0470FC,"ax"
at_0470FC:                                      | member B
        jsr     0x45628.l
at_047102:
        move.l  #0x00400000,%d7
|@ inside 047106 047102
|@ decode 047106 "ORI.B #$B9,D0"
at_047108:
        jsr     0x31196.l
|@ inside 04710A 047108
|@ decode 04710A "ORI.B #$96,D3"
at_04710E:
        move.b  #0x42,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xae,%d0
at_047120:
        bset    #6,127(%a4)
|@ chosen 047120 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_04712C:
        lea     0x108a4c.l,%a0
        moveq   #0,%d0
        move.b  136(%a4),%d0
        move.b  #2,(0,%a0,%d0.w)
        lea     0x108a60.l,%a0
        clr.b   (0,%a0,%d0.w)
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0xa50(%a5),%a0
        move.l  #0x0004733e,(0,%a0,%d0.w)
        lea     0xa64(%a5),%a0
        move.l  #0x00043160,(0,%a0,%d0.w)
        lea     0xa74(%a5),%a0
        lea     0x42c0a.l,%a6
|@ chosen 047168 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
|@ chosen 04712C 8 : the afterimage_state store: LEA.L of its address, MOVEQ for the clear of D0
|@ chosen 04713E 10 : the afterimage_aux store: LEA.L of its address, CLR.B
at_04717A:
        move.l  #0x00047180,(%a4)
|@ inside 04717C 04717A
|@ decode 04717C "ORI.B #$80,D4"
at_047180:                                      | member B's wind-up
        btst    #7,126(%a4)
        bne.s   at_0471A2
        jsr     0xea14.l
at_04718E:
        jsr     0x31120.l
at_047194:
        tst.b   175(%a4)
        bne.s   at_0471A0
        move.b  #1,183(%a4)
at_0471A0:
        rts
at_0471A2:
        move.w  #0x1c4a,%d0
        jsr     0x75302.l
at_0471AC:
        move.w  #0x1a11,%d0
        jsr     0x75302.l
at_0471B6:
        move.w  #17,164(%a4)
        move.l  #0x000a0000,%d0
        jsr     0xefa6.l
at_0471C8:
        move.w  #0xaf,%d0
        bset    #6,127(%a4)
|@ chosen 0471CC 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_0471D8:
        move.l  #0x000471de,(%a4)
at_0471DE:                                      | member B's dash
        btst    #4,126(%a4)
        bne.s   at_047212
        btst    #5,126(%a4)
        bne.s   at_047212
        subq.w  #1,164(%a4)
        bcs.w   at_047308
        jsr     0xea14.l
at_0471FC:
        jsr     0x31120.l
|@ inside 047200 0471FC
|@ decode 047200 "MOVE.B -(A0),-(A0)"
at_047202:
        tst.b   175(%a4)
at_047206:
        bne.w   at_047210
        move.b  #1,183(%a4)
at_047210:
        rts
|@ chosen 047180 8 : BTST #7 with BNE.S for the end of the action
|@ chosen 0471E0 20 : BTST/BNE.S for the stop cue, SUBQ.W with BCS.W to the ending
|@ chosen 047206 4 : BNE.W over the closing mark
at_047212:                                      | the stop cue
        move.w  #0x1511,%d0
        jsr     0x75302.l
at_04721C:
        clr.l   76(%a4)
at_047220:
        clr.l   80(%a4)
at_047224:
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.l  #0x0004724a,(%a4)
at_04724A:                                      | member B stopped
        cmpi.b  #2,161(%a4)
        beq.w   at_04727A                       | request 2: the slide
        btst    #7,126(%a4)
        bne.w   at_047308
        jsr     0xea14.l
at_047264:
        jsr     0x31120.l
at_04726A:
        tst.b   175(%a4)
        bne.w   at_047278
        move.b  #1,183(%a4)
at_047278:
        rts
|@ chosen 04726E 4 : BNE.W over the closing mark
at_04727A:                                      | the follow-up slide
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
        move.b  #0x43,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x00060000,%d0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_0472BC:
        move.l  #0x00008000,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_0472C8:
        move.w  #0xb1,%d0
        bset    #6,127(%a4)
|@ chosen 0472CC 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_0472D8:
        move.l  #0x000472de,(%a4)
at_0472DE:                                      | member B's slide
        btst    #7,126(%a4)
        bne.w   at_047308
        jsr     0x37d1c.l                       | horizontal_motion_step
at_0472EE:
        jsr     0xea14.l
at_0472F4:
        jsr     0x31120.l
at_0472FA:
        tst.b   175(%a4)
at_0472FE:
        bne.s   at_047306
        move.b  #1,183(%a4)
at_047306:
        rts
at_047308:                                      | member B's ending
        move.l  #0x80000000,%d0
        jsr     0x31186.l
at_047314:
        moveq   #0,%d0
        move.b  136(%a4),%d0
        lea     0xa60(%a5),%a0
        move.b  #2,(0,%a0,%d0.w)
|@ inside 047320 04731E
|@ decode 047320 "ORI.B #0,D2"
at_047324:
        clr.l   52(%a4)
        move.w  #0xb0,%d0
        bset    #6,127(%a4)
|@ chosen 04732C 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_047338:
        jmp     0x458fe.l
|@ chosen 0472DE 8 : BTST #7 with BNE.W for the end of the action
|@ chosen 047314 10 : MOVEQ, the byte load of p and LEA of afterimage_aux

|@ chosen 046F46 1 ignored : the unused high byte of the byte immediate word
|@ chosen 046F70 1 ignored : the unused high byte of the byte immediate word
|@ chosen 046FD2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047040 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04709E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0470BC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04713A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04719C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04724C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047256 1 ignored : the unused high byte of the bit number word
|@ chosen 047274 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0472A4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047302 1 ignored : the unused high byte of the byte immediate word
