| Two airborne attacks of fighter block 1 with the voices $1C2A and $1C2B: a first action, then
| at its end a jump forward and up with the flight action and the sound $1A12, hit codes that
| step up to a limit on the flight's bit-5 cues, and a landing that goes on into
| finish_action_then_end_move.

        .section .at_045E78,"ax"
at_045E78:                                      | move A
        .word   0x6100, (0x45628-0x45e7a)&0xffff | reset_fighter_action
|@ decode 045E78 "BSR.W $045628"
at_045E7C:
        move.l  #0x00080000,%d7
        jsr     0x31196.l                       | set_attack_data
at_045E88:
        move.b  #78,0xb4(%a4)                   | hit_code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #0xba,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_045EA6:
        move.l  #0x45eac,(%a4)
at_045EAC:                                      | first state
        bclr    #0,0x6e(%a4)
        beq.w   1f
        move.w  #0x1c2a,%d0
        jsr     0x75302.l                       | queue_sound_command
at_045EC0:
1:      btst    #7,0x7e(%a4)
        bne.w   at_045EE6
        jsr     0xea14.l                        | update_fighter_object
at_045ED0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_045ED6:
        tst.b   0xaf(%a4)
        bne.w   9f
        move.b  #1,0xb7(%a4)
9:      rts
at_045EE6:                                      | launch
        move.l  #0x00004000,0x48(%a4)           | gravity
        move.l  #0x00028000,0x44(%a4)           | vspeed
        move.l  #0x00050000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_045F02:
        move.w  #0xbb,%d0
        bset    #6,0x7f(%a4)
|@ words 045F06 08EC 0006 007F
|@ inside 045F08 045F06
|@ decode 045F08 "ORI.B #$7F,D6"
        jsr     0xe9dc.l
at_045F12:
        move.w  #0x1a12,%d0
        jsr     0x75302.l
at_045F1C:
        move.l  #0x45f22,(%a4)
at_045F22:                                      | second state
        bclr    #0,0x6e(%a4)
        beq.w   1f
        move.w  #0x1c2b,%d0
        jsr     0x75302.l
at_045F36:
1:      jsr     0xefce.l                        | gravity_step
at_045F3C:
        tst.l   %d0
        ble.w   at_045F82                       | landed
        cmpi.b  #80,0xb4(%a4)                   | the limit
        bge.w   at_045F68
        bclr    #5,0x7e(%a4)
        beq.w   at_045F68
        move.b  0xb4(%a4),%d1
        addq.b  #1,%d1
        move.b  %d1,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
at_045F68:
        jsr     0xea14.l
at_045F6E:
        jsr     0x31120.l
at_045F74:
        tst.b   0xaf(%a4)
        bne.s   9f
        move.b  #1,0xb7(%a4)
9:      rts
at_045F82:                                      | landing
        jsr     0x71aec.l                       | queue_object_type_sound
at_045F88:
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_045F94:
        clr.l   0x4c(%a4)                       | aux_vel_x
        clr.l   0x50(%a4)                       | aux_accel_x
        clr.l   0xd8(%a4)                       | extra_vel_x
        clr.l   0xdc(%a4)                       | extra_accel_x
        clr.l   0x34(%a4)                       | vel_x
        clr.l   0x38(%a4)                       | vel_y
        clr.l   0x3c(%a4)                       | vel_height
        clr.l   0x28(%a4)                       | height
        clr.l   0x44(%a4)                       | vspeed
        clr.l   0x48(%a4)                       | gravity
        move.w  #0xbc,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_045FCC:
        .word   0x6000, (0x458fe-0x45fce)&0xffff | finish_action_then_end_move
|@ decode 045FCC "BRA.W $0458FE"
|@ chosen 045E78 2 : BSR.W against JSR (d16,PC) for the call of reset_fighter_action
|@ chosen 045E9A 4 : BSET #6 against ORI.B #$40
|@ chosen 045ED6 8 : TST.B with BNE.W against CMPI.B #0 with BNE.S: both fill the 16 bytes to the launch
|@ chosen 045F3C 44 : the landing, limit and cue tests with word branches, the step through D1 with ADDQ.B: the 44 bytes to the call at $045F68 also fit short branches traded for CMPI.L #0 or ADDI.B #1
|@ chosen 045FC0 4 : BSET #6 against ORI.B #$40

        .section .at_045FD0,"ax"
at_045FD0:                                      | move B
        .word   0x6100, (0x45628-0x45fd2)&0xffff
|@ decode 045FD0 "BSR.W $045628"
at_045FD4:
        move.l  #0x00040000,%d7
        jsr     0x31196.l
at_045FE0:
        move.b  #82,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #0xbe,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_045FFE:
        move.l  #0x46004,(%a4)
|@ words 045FFE 28BC 0004 6004
|@ inside 046000 045FFE
|@ decode 046000 "ORI.B #$4,D4"
|@ inside 046002 045FFE
|@ decode 046002 "BRA.S $046008"
at_046004:                                      | first state
        bclr    #0,0x6e(%a4)
|@ words 046004 08AC 0000 006E
|@ inside 046006 046004
|@ decode 046006 "ORI.B #$6E,D0"
|@ inside 046008 046004
|@ decode 046008 "ORI.W #$6700,$C(A6)"
        beq.w   at_046018
|@ words 04600A 6700 000C
        move.w  #0x1c2a,%d0
        jsr     0x75302.l
at_046018:
        btst    #7,0x7e(%a4)
        bne.w   at_04603E
|@ words 04601E 6600 001E
|@ inside 046020 04601E
|@ decode 046020 "ORI.B #$B9,(A6)+"
        jsr     0xea14.l
|@ words 046022 4EB9 0000 EA14
|@ decode 046024 "ORI.B #$14,D0"
at_046028:
        jsr     0x31120.l
at_04602E:
        tst.b   0xaf(%a4)
        bne.w   9f
        move.b  #1,0xb7(%a4)
9:      rts
at_04603E:                                      | launch
        move.l  #0x00004000,0x48(%a4)
        move.l  #0x00030000,0x44(%a4)
|@ words 046046 297C 0003 0000 0044
|@ inside 04604A 046046
|@ decode 04604A "ORI.B #$44,D0"
        move.l  #0x00060000,%d0
        jsr     0xefa6.l
at_04605A:
        move.w  #0xbf,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_04606A:
        move.w  #0x1a12,%d0
        jsr     0x75302.l
at_046074:
        move.l  #0x4607a,(%a4)
at_04607A:                                      | second state
        bclr    #0,0x6e(%a4)
        beq.w   1f
        move.w  #0x1c2b,%d0
        jsr     0x75302.l
at_04608E:
1:      jsr     0xefce.l
at_046094:
        tst.l   %d0
        ble.w   at_0460DA
        cmpi.b  #84,0xb4(%a4)
        bge.w   at_0460C0
        bclr    #5,0x7e(%a4)
        beq.w   at_0460C0
at_0460AE:                                      | the hit-code step through D1
        move.b  0xb4(%a4),%d1
at_0460B2:
        addq.b  #1,%d1
        move.b  %d1,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
at_0460C0:
        jsr     0xea14.l
|@ words 0460C0 4EB9 0000 EA14
|@ inside 0460C2 0460C0
|@ decode 0460C2 "ORI.B #$14,D0"
at_0460C6:
        jsr     0x31120.l
|@ words 0460C6 4EB9 0003 1120
|@ inside 0460CA 0460C6
|@ decode 0460CA "MOVE.B -(A0),-(A0)"
at_0460CC:
        tst.b   0xaf(%a4)
        bne.s   9f
        move.b  #1,0xb7(%a4)
9:      rts
at_0460DA:                                      | landing
        jsr     0x71aec.l
at_0460E0:
        move.l  #0x80000000,%d0
        jsr     0x31186.l
|@ words 0460E0 203C 8000 0000 4EB9 0003 1186
|@ inside 0460E2 0460E0
|@ decode 0460E2 "OR.B D0,D0"
|@ decode 0460E4 "ORI.B #$B9,D0"
|@ decode 0460E8 "ORI.B #$86,D3"
at_0460EC:
        clr.l   0x4c(%a4)
        clr.l   0x50(%a4)
        clr.l   0xd8(%a4)
        clr.l   0xdc(%a4)
        clr.l   0x34(%a4)
at_046100:
        clr.l   0x38(%a4)
        clr.l   0x3c(%a4)
        clr.l   0x28(%a4)
        clr.l   0x44(%a4)
|@ words 046100 42AC 0038 42AC 003C 42AC 0028 42AC 0044
|@ inside 046102 046100
|@ decode 046102 "ORI.B #$AC,$3C.W"
|@ inside 046106 046104
|@ decode 046106 "ORI #$AC,CCR"
|@ decode 04610A "ORI.B #$AC,$44(A0)"
        clr.l   0x48(%a4)
        move.w  #0xbc,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_046124:
        .word   0x6000, (0x458fe-0x46126)&0xffff
|@ decode 046124 "BRA.W $0458FE"
|@ chosen 045FD0 2 : BSR.W against JSR (d16,PC) for the call of reset_fighter_action
|@ chosen 045FF2 4 : BSET #6 against ORI.B #$40
|@ chosen 04602E 8 : TST.B with BNE.W against CMPI.B #0 with BNE.S: both fill the 16 bytes to the launch
|@ chosen 04605E 4 : BSET #6 against ORI.B #$40
|@ chosen 046094 26 : the landing, limit and cue tests with word branches (TST.L D0 with BLE.W, CMPI.B with BGE.W, BCLR with BEQ.W) against CMPI.L #0 with two short branches, in the 26 bytes to the step at $0460AE
|@ chosen 046118 4 : BSET #6 against ORI.B #$40

|@ chosen 045E8A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045EAE 1 ignored : the unused high byte of the bit number word
|@ chosen 045EE0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045F24 1 ignored : the unused high byte of the bit number word
|@ chosen 045F7C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045FE2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04601A 1 ignored : the unused high byte of the bit number word
|@ chosen 046038 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04607C 1 ignored : the unused high byte of the bit number word
