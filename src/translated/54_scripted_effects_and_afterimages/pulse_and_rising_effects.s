| The scale-pulse effect (grows above its owner, holds, shrinks away) and the rising effect
| (waits for its owner's action $1C2, then is launched upward until it is high enough).
| Task block as in the falling effects; besides: action_flags +110 (bit 0 the animation's sound
| marker), scale +114, hold_timer +138; the owner's player_index +136 and action +96.
| Records: the pulse's own at $0416EA, effect_init_record $043222.

        .section .at_04162C,"ax"
at_04162C:                                      | scale_pulse_effect
        .word   0x41fa, (0x416ea-0x4162e)&0xffff | lea $0416EA(pc),a0: the pulse's record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_041638:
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
        jsr     0x46c82.l                       | copy_parent_position
at_041666:
        move.b  #0x80,88(%a4)                   | always faces with bit 7 set
        addi.w  #104,40(%a4)
        move.w  #-24,%d0
        tst.b   136(%a3)                        | the owner's player index
        beq.s   at_041680
        move.w  #-40,%d0
at_041680:
        add.w   %d0,32(%a4)
        move.w  #0x9b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041694:
        move.l  #0x4169a,(%a4)
at_04169A:                                      | grow
        addi.w  #0x0808,114(%a4)
        bcc.s   at_0416B4
        move.b  #30,138(%a4)                    | full size: hold
        move.w  #0xffff,114(%a4)
        move.l  #0x416c2,(%a4)
at_0416B4:
        jsr     0xe9f8.l                        | update_object
at_0416BA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0416C0:
        rts
at_0416C2:                                      | hold
        subq.b  #1,138(%a4)
        bgt.s   at_0416B4
        move.l  #0x416ce,(%a4)
at_0416CE:                                      | shrink
        subi.w  #0x2020,114(%a4)
        bcc.s   at_0416DC
        jmp     0x1326.l                        | remove_task: gone without a last frame
at_0416DC:
        jsr     0xe9f8.l                        | update_object
at_0416E2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0416E8:
        rts
|@ chosen 04162C 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ chosen 0416D5 7 : the removal as a short branch over JMP.L (a word branch over JMP.W is as long)

        .section .at_041BD2,"ax"
at_041BD2:                                      | rising_effect
        .word   0x41fa, (0x43222-0x41bd4)&0xffff | lea $043222(pc),a0: effect_init_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_041BDE:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
at_041C02:
        clr.l   72(%a4)
at_041C06:
        jsr     0x46c82.l                       | copy_parent_position
at_041C0C:
        clr.b   112(%a4)
        move.w  #31,%d0                         | 31 ahead of a facing byte of 0
at_041C14:
        tst.b   88(%a4)
at_041C18:
        beq.w   at_041C1E
        neg.w   %d0                             | any other facing: 31 behind
at_041C1E:
        add.w   %d0,32(%a4)
        addi.w  #99,40(%a4)
        move.w  #0xad,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041C38:
        jsr     0xe9f8.l                        | update_object
at_041C3E:
        move.l  #0x41c44,(%a4)
at_041C44:                                      | frozen while the fighters enter
        cmpi.b  #0x22,-0x2986(%a5)              | scene_phase
        bne.w   at_041C56
        jsr     0x24ee.l                        | add_object_to_display_list
at_041C54:
        rts
at_041C56:
        move.w  #0xb2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041C66:
        move.l  #0x41c6c,(%a4)
at_041C6C:                                      | waiting for the owner's cue
        bclr    #0,110(%a4)                     | the animation's sound marker
        beq.w   at_041C80
        move.w  #0x18bb,%d0
        jsr     0x75302.l                       | queue_sound_command
at_041C80:
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        cmpi.w  #0x1c2,96(%a3)
        beq.w   at_041CA2
        jsr     0xe9f8.l                        | update_object
at_041C9A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041CA0:
        rts
at_041CA2:
        move.w  #0x18cf,%d0
        jsr     0x75302.l                       | queue_sound_command
at_041CAC:
        move.w  #0xb0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041CBC:
        move.l  #0x41cc2,(%a4)
at_041CC2:                                      | launch wait
        btst    #7,126(%a4)
        bne.w   at_041CDA
        jsr     0xe9f8.l                        | update_object
at_041CD2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041CD8:
        rts
at_041CDA:
        move.l  #0x4000,72(%a4)                 | gravity
        move.l  #0x6c000,68(%a4)                | vertical speed
at_041CEA:
        move.l  #0x50000,%d0                    | +5.0, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_041CF6:
        move.w  #0xb1,%d0
        bset    #6,127(%a4)
at_041D00:
        jsr     0xe9dc.l                        | set_object_action
at_041D06:
        move.l  #0x41d0c,(%a4)
at_041D0C:                                      | flight
        bclr    #0,110(%a4)
        beq.w   at_041D20
        move.w  #0x18cf,%d0
        jsr     0x75302.l                       | queue_sound_command
at_041D20:
        jsr     0xefce.l                        | gravity_step, its answer unused
at_041D26:
        cmpi.w  #192,40(%a4)
        .word   0x6200, (0x3ec46-0x41d2e)&0xffff | bhi.w $03EC46: high enough (unsigned)
        jsr     0xe9f8.l                        | update_object
at_041D36:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041D3C:
        rts
|@ chosen 041BD2 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ chosen 041C80 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 with ADDA.W of the parent word is as long)
|@ inside 041C08 041C06
|@ decode 041C08 "ORI.B #$82,D4"
|@ inside 041C16 041C14
|@ decode 041C16 "ORI.W #$6700,(A0)+"
|@ decode 041C1A "ORI.B #$40,D4"
|@ decode 041C18 "BEQ.W $041C1E"
|@ inside 041CEC 041CEA
|@ decode 041CEC "ORI.B #$00,D5"
|@ decode 041D2C "BHI.W $03EC46"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 041668 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04168A 1 ignored : the unused high byte of the bit number word
|@ chosen 0416A4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 041C2E 1 ignored : the unused high byte of the bit number word
|@ chosen 041C46 1 ignored : the unused high byte of the byte immediate word
|@ chosen 041C5C 1 ignored : the unused high byte of the bit number word
|@ chosen 041C6E 1 ignored : the unused high byte of the bit number word
|@ chosen 041CB2 1 ignored : the unused high byte of the bit number word
|@ chosen 041CC4 1 ignored : the unused high byte of the bit number word
|@ chosen 041CFC 1 ignored : the unused high byte of the bit number word
|@ chosen 041D0E 1 ignored : the unused high byte of the bit number word
