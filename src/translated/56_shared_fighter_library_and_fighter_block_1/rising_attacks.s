| Two rising attacks of fighter block 1 with the voice $1C28: a wind-up action, then a launch
| upwards with a new attack, a counted phase of rising frames and the rest of the rise. The
| top of the rise starts a second attack, and the landing goes on into
| finish_action_then_end_move; the second's rise after the count marks its close twice a frame.

        .macro  spawn_effect handler
        movea.l #\handler,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
        .endm

        .section .at_045AD8,"ax"
at_045AD8:                                      | the first rising attack
        .word   0x6100, (0x45628-0x45ada)&0xffff | reset_fighter_action
|@ decode 045AD8 "BSR.W $045628"
at_045ADC:
        move.l  #0x00200000,%d7
        jsr     0x31196.l                       | set_attack_data
at_045AE8:
        move.b  #70,0xb4(%a4)                   | hit_code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #0xb2,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_045B06:
        move.l  #0x45b0c,(%a4)
at_045B0C:                                      | wind-up
        bclr    #0,0x6e(%a4)                    | the voice cue
        beq.w   1f
        move.w  #0x1c28,%d0
        jsr     0x75302.l                       | queue_sound_command
at_045B20:
1:      btst    #7,0x7e(%a4)
        bne.w   at_045B38
        jsr     0xea14.l                        | update_fighter_object
at_045B30:
        jsr     0x31120.l                       | add_object_to_hit_list
at_045B36:
        rts
at_045B38:                                      | launch
        move.l  #0x00400000,%d0
        move.l  %d0,0xbe(%a4)                   | attack_bits
        spawn_effect 0x3ef58
at_045B54:
        move.b  #71,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.l  #0x00004800,0x48(%a4)           | gravity
        move.l  #0x00063000,0x44(%a4)           | vspeed
        move.l  #0x00028000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_045B7E:
        move.b  #4,0xbb(%a4)                    | rising frames
        move.w  #0xb3,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_045B94:
        move.w  #0x1a8f,%d0
        jsr     0x75302.l
at_045B9E:
        move.l  #0x45ba4,(%a4)
at_045BA4:                                      | counted rise
        subq.b  #1,0xbb(%a4)
        bge.w   at_045BBE                       | still counting: no closing mark
        move.l  #0x45bb2,(%a4)
at_045BB2:                                      | the rest of the rise
        tst.b   0xaf(%a4)                       | the closing mark
        bne.s   at_045BBE
        move.b  #1,0xb7(%a4)
at_045BBE:
        jsr     0xefce.l                        | gravity_step
at_045BC4:
        tst.l   0x44(%a4)
        ble.w   at_045BDA                       | the top
        jsr     0xea14.l
at_045BD2:
        jsr     0x31120.l
at_045BD8:
        rts
at_045BDA:
        spawn_effect 0x3f03a
at_045BEC:
        move.b  #72,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #0xb4,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_045C0A:
        move.l  #0x45c10,(%a4)
at_045C10:                                      | descent
        bclr    #0,0x6e(%a4)
        beq.w   1f
        move.w  #0x1c29,%d0
        jsr     0x75302.l
at_045C24:
        move.w  #0x1a11,%d0
        jsr     0x75302.l
at_045C2E:
1:      jsr     0xefce.l
at_045C34:
        tst.l   %d0
        ble.w   at_045C54                       | landed
        jsr     0xea14.l
at_045C40:
        jsr     0x31120.l
at_045C46:
        tst.b   0xaf(%a4)
        bne.s   9f
        move.b  #1,0xb7(%a4)
|@ words 045C4C 197C 0001 00B7
|@ inside 045C4E 045C4C
|@ decode 045C4E "ORI.B #$B7,D1"
9:      rts
at_045C54:                                      | landing
        jsr     0x71aec.l                       | queue_object_type_sound
at_045C5A:
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_045C66:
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
        move.w  #0xb5,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_045C9E:
        .word   0x6000, (0x458fe-0x45ca0)&0xffff | finish_action_then_end_move
|@ decode 045C9E "BRA.W $0458FE"
|@ chosen 045AFA 4 : BSET #6 against ORI.B #$40
|@ chosen 045B38 10 : the attack bits through D0 (MOVE.L # to D0, MOVE.L D0 to +190), the form that fills the 28 bytes to $045B54 with the effect's loads; D0 is loaded again before it is read
|@ chosen 045B42 2 : MOVEA.L # against LEA abs.L for A6
|@ chosen 045B88 4 : BSET #6 against ORI.B #$40
|@ chosen 045BA4 8 : SUBQ.B with BGE.W against SUBI.B #1 with BGE.S
|@ chosen 045BDA 2 : MOVEA.L # against LEA abs.L for A6
|@ chosen 045BFE 4 : BSET #6 against ORI.B #$40
|@ chosen 045C92 4 : BSET #6 against ORI.B #$40

        .section .at_045CA2,"ax"
at_045CA2:                                      | the second rising attack
        .word   0x6100, (0x45628-0x45ca4)&0xffff
|@ decode 045CA2 "BSR.W $045628"
at_045CA6:
        move.l  #0x00100000,%d7
        jsr     0x31196.l
at_045CB2:
        move.b  #74,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #0xb6,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_045CD0:
        move.l  #0x45cd6,(%a4)
at_045CD6:                                      | wind-up
        bclr    #0,0x6e(%a4)
        beq.w   1f
        move.w  #0x1c28,%d0
        jsr     0x75302.l
at_045CEA:
1:      btst    #7,0x7e(%a4)
        bne.w   at_045D02
        jsr     0xea14.l
at_045CFA:
        jsr     0x31120.l
at_045D00:
        rts
at_045D02:                                      | launch
        move.l  #0x00400000,%d0
        move.l  %d0,0xbe(%a4)
        spawn_effect 0x3ef58
at_045D1E:
        move.b  #75,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.l  #0x00005800,0x48(%a4)
        move.l  #0x00079000,0x44(%a4)
        move.l  #0x00030000,%d0
        jsr     0xefa6.l
at_045D48:
        move.b  #6,0xbb(%a4)
        move.w  #0xb7,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_045D5E:
        move.w  #0x1a8f,%d0
        jsr     0x75302.l
at_045D68:
        move.l  #0x45d6e,(%a4)
at_045D6E:                                      | counted rise
        subq.b  #1,0xbb(%a4)
        bge.w   at_045D88
        move.l  #0x45d7c,(%a4)
at_045D7C:                                      | the rest of the rise
        tst.b   0xaf(%a4)
        bne.s   at_045D88
        move.b  #1,0xb7(%a4)
at_045D88:
        jsr     0xefce.l
at_045D8E:
        tst.l   0x44(%a4)                       | vspeed
        ble.w   at_045DB0                       | the top
        jsr     0xea14.l
at_045D9C:
        jsr     0x31120.l
at_045DA2:
        tst.b   0xaf(%a4)
        bne.s   9f
        move.b  #1,0xb7(%a4)
9:      rts
at_045DB0:
        spawn_effect 0x3f03a
at_045DC2:
        move.b  #76,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #0xb8,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_045DE0:
        move.l  #0x45de6,(%a4)
at_045DE6:                                      | descent
        bclr    #0,0x6e(%a4)
        beq.w   at_045E04
        move.w  #0x1c29,%d0
        jsr     0x75302.l
at_045DFA:
        move.w  #0x1a11,%d0
        jsr     0x75302.l
at_045E04:
        jsr     0xefce.l
at_045E0A:
        tst.l   %d0
        ble.w   at_045E2A                       | landed
        jsr     0xea14.l
at_045E16:
        jsr     0x31120.l
at_045E1C:
        tst.b   0xaf(%a4)
        bne.s   9f
        move.b  #1,0xb7(%a4)
9:      rts
at_045E2A:                                      | landing
        jsr     0x71aec.l
at_045E30:
        move.l  #0x80000000,%d0
        jsr     0x31186.l
at_045E3C:
        clr.l   0x4c(%a4)
        clr.l   0x50(%a4)
        clr.l   0xd8(%a4)
        clr.l   0xdc(%a4)
        clr.l   0x34(%a4)
        clr.l   0x38(%a4)
        clr.l   0x3c(%a4)
        clr.l   0x28(%a4)
        clr.l   0x44(%a4)
        clr.l   0x48(%a4)
        move.w  #0xb9,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_045E74:
        .word   0x6000, (0x458fe-0x45e76)&0xffff | finish_action_then_end_move
|@ decode 045E74 "BRA.W $0458FE"
|@ chosen 045CC4 4 : BSET #6 against ORI.B #$40
|@ chosen 045D02 10 : the attack bits through D0, as the first attack's launch
|@ chosen 045D0C 2 : MOVEA.L # against LEA abs.L for A6
|@ chosen 045D52 4 : BSET #6 against ORI.B #$40
|@ chosen 045D6E 8 : SUBQ.B with BGE.W against SUBI.B #1 with BGE.S
|@ chosen 045DB0 2 : MOVEA.L # against LEA abs.L for A6
|@ chosen 045DD4 4 : BSET #6 against ORI.B #$40
|@ chosen 045E68 4 : BSET #6 against ORI.B #$40

|@ chosen 045AEA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045B0E 1 ignored : the unused high byte of the bit number word
|@ chosen 045B56 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045B80 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045BBA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045BEE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045C12 1 ignored : the unused high byte of the bit number word
|@ chosen 045CB4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045CD8 1 ignored : the unused high byte of the bit number word
|@ chosen 045D20 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045D4A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045D84 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045DAA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045DC4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045DE8 1 ignored : the unused high byte of the bit number word
|@ chosen 045E24 1 ignored : the unused high byte of the byte immediate word
