| The two effects that make a shadow follow them: the shadowed falling effect (thrown, falls
| until it lands or passes the screen edge) with its character shadow, and the walk-off effect
| with a companion shadow. Each clears its end signal +140 before it creates the shadow and sets
| it to $FF at its end, which removes the shadow. Task block as in the falling effects; besides:
| action_flags +110 (bit 0 the animation's sound marker), end_signal +140.
| Records: effect_init_record $043222, the walk-off effect's $041E8A, the shadow's $041A96.
| create_task $00126E takes A6 = the handler, D7.W = the priority, D6 = the parent block.

        .section .at_0418EE,"ax"
at_0418EE:                                      | shadowed_falling_effect
        .word   0x41fa, (0x43222-0x418f0)&0xffff | lea $043222(pc),a0: effect_init_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_0418FA:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
at_041906:
        clr.l   220(%a4)
at_04190A:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        jsr     0x46c82.l                       | copy_parent_position
at_041928:
        move.w  #32,%d0                         | 32 ahead of a facing byte of 0
at_04192C:
        tst.b   88(%a4)
        beq.w   at_041936
        neg.w   %d0                             | any other facing: 32 behind
at_041936:
        add.w   %d0,32(%a4)
        move.w  #0xa0,%d0
at_04193E:
        bset    #6,127(%a4)
at_041944:
        jsr     0xe9dc.l                        | set_object_action
at_04194A:
        jsr     0xe9f8.l                        | update_object
at_041950:
        clr.b   140(%a4)                        | no end signal for the new shadow
        .word   0x4dfa, (0x41a70-0x41956)&0xffff | lea $041A70(pc),a6: character_shadow
        nop
        move.w  #0x6000,%d7
        move.l  %a4,%d6                         | the shadow's owner is this effect
        jsr     0x126e.l                        | create_task
at_041966:
        move.w  #0x1e72,%d0
        jsr     0x75302.l                       | queue_sound_command
at_041970:
        move.l  #0x41976,(%a4)
at_041976:                                      | frozen while the fighters enter
        cmpi.b  #0x22,-0x2986(%a5)              | scene_phase
at_04197C:
        bne.w   at_041988
        jsr     0x24ee.l                        | add_object_to_display_list
at_041986:
        rts
at_041988:
        move.w  #0xa0,%d0                       | the action again from its first frame
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041998:
        move.l  #0x4199e,(%a4)
at_04199E:                                      | first animation
        btst    #7,126(%a4)
        bne.w   at_0419B6
        jsr     0xe9f8.l                        | update_object
at_0419AE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0419B4:
        rts
at_0419B6:
        move.w  #0xa1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0419C6:
        move.l  #0x419cc,(%a4)
at_0419CC:                                      | second animation
        bclr    #0,110(%a4)                     | the animation's sound marker
        beq.w   at_0419E0
        move.w  #0x1e73,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0419E0:
        btst    #7,126(%a4)
        bne.w   at_0419F8
        jsr     0xe9f8.l                        | update_object
at_0419F0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0419F6:
        rts
at_0419F8:
        move.w  #0x1ab1,%d0
        jsr     0x75302.l                       | queue_sound_command
at_041A02:
        move.l  #0x6800,72(%a4)                 | gravity
at_041A0A:
        move.l  #0x5b000,68(%a4)                | vertical speed
        move.l  #0xfffb0000,%d0                 | -5.0, by the facing
at_041A18:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_041A1E:
        move.w  #0xa2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041A2E:
        move.l  #0x41a34,(%a4)
at_041A34:                                      | fall
        .word   0x6100, (0x42bd4-0x41a36)&0xffff | bsr.w test_screen_edge_passed
at_041A38:
        .word   0x6600, (0x3ec46-0x41a3a)&0xffff | bne.w $03EC46: past the edge, no end signal
        jsr     0xefce.l                        | gravity_step
at_041A42:
        tst.l   %d0
        bgt.w   at_041A62                       | still in the air
        move.b  #0xff,140(%a4)                  | landed: the shadow goes
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
at_041A5A:
        clr.l   72(%a4)
        .word   0x6000, (0x3ec46-0x41a60)&0xffff | bra.w $03EC46
at_041A62:
        jsr     0xe9f8.l                        | update_object
at_041A68:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041A6E:
        rts
|@ chosen 0418EE 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ chosen 041954 6 : the handler loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ inside 04192E 04192C
|@ decode 04192E "ORI.W #$6700,(A0)+"
|@ decode 041932 "ORI.B #$40,D4"
|@ inside 041940 04193E
|@ decode 041940 "ORI.B #$7F,D6"
|@ decode 04197C "BNE.W $041988"
|@ inside 041A06 041A02
|@ decode 041A06 "BVC.W $041A50"
|@ decode 041A50 "ORI #$AC,CCR"
|@ decode 041A54 "ORI.B #$AC,68(A0)"
|@ inside 041A1A 041A18
|@ decode 041A1A "ORI.B #$A6,D0"
|@ decode 041A34 "BSR.W $042BD4"
|@ decode 041A38 "BNE.W $03EC46"
|@ decode 041A5E "BRA.W $03EC46"

at_041A70:                                      | character_shadow
        move.l  #0x53484144,24(%a4)             | "SHADOW" and its zero bytes
        move.l  #0x4f570000,28(%a4)
        .word   0x41fa, (0x41a96-0x41a82)&0xffff | lea $041A96(pc),a0: the shadow's record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_041A8C:
        move.b  #15,112(%a4)
        .word   0x6000, (0x422aa-0x41a94)&0xffff | bra.w shadow_setup_tail
|@ chosen 041A74 4 : the tag's text
|@ chosen 041A7C 4 : the tag's text
|@ chosen 041A80 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ decode 041A92 "BRA.W $0422AA"

        .section .at_041D3E,"ax"
at_041D3E:                                      | walk_off_effect
        move.l  #0x57414c4b,24(%a4)             | "WALKOFF" and its zero byte
        move.l  #0x4f464600,28(%a4)
        .word   0x41fa, (0x41e8a-0x41d50)&0xffff | lea $041E8A(pc),a0: the walk-off record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_041D5A:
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
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        move.w  32(%a3),32(%a4)                 | x and height from the owner, depth from the record
        move.w  40(%a3),40(%a4)
        move.b  88(%a3),88(%a4)
        clr.b   112(%a4)
        move.w  #34,%d0                         | 34 ahead of a facing byte of 0
        tst.b   88(%a4)
        beq.w   at_041DB0
        neg.w   %d0                             | any other facing: 34 behind
at_041DB0:
        add.w   %d0,32(%a4)
        addi.w  #0,40(%a4)
        move.w  #0xb5,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041DCA:
        jsr     0xe9f8.l                        | update_object
at_041DD0:
        clr.b   140(%a4)                        | no end signal for the new shadow
        .word   0x4dfa, (0x41e98-0x41dd6)&0xffff | lea $041E98(pc),a6: companion_shadow
        nop
        move.w  #0x6000,%d7
        move.l  %a4,%d6                         | the shadow's owner is this effect
        jsr     0x126e.l                        | create_task
at_041DE6:
        move.l  #0x41dec,(%a4)
at_041DEC:                                      | frozen while the fighters enter
        cmpi.b  #0x22,-0x2986(%a5)              | scene_phase
        bne.w   at_041DFE
        jsr     0x24ee.l                        | add_object_to_display_list
at_041DFC:
        rts
at_041DFE:
        move.w  #0x1cb7,%d0
at_041E02:
        jsr     0x75302.l                       | queue_sound_command
at_041E08:
        move.w  #0xb5,%d0
at_041E0C:
        bset    #6,127(%a4)
at_041E12:
        jsr     0xe9dc.l                        | set_object_action
at_041E18:
        move.l  #0x41e1e,(%a4)
at_041E1E:                                      | the action until its end
        bclr    #0,110(%a4)                     | the animation's sound marker
        beq.w   at_041E32
        move.w  #0x1a5c,%d0
        jsr     0x75302.l                       | queue_sound_command
at_041E32:
        btst    #7,126(%a4)
        bne.w   at_041E4A
        jsr     0xe9f8.l                        | update_object
at_041E42:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041E48:
        rts
at_041E4A:
        move.l  #0xfffe8000,%d0                 | -1.5, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_041E56:
        move.w  #0xb6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041E66:
        move.l  #0x41e6c,(%a4)
at_041E6C:                                      | walk until past the screen edge
        .word   0x6100, (0x42bd4-0x41e6e)&0xffff | bsr.w test_screen_edge_passed
at_041E70:
        beq.s   at_041E7C
        move.b  #0xff,140(%a4)                  | the shadow goes
        .word   0x6000, (0x3ec46-0x41e7a)&0xffff | bra.w $03EC46
at_041E7C:
        jsr     0xe9f8.l                        | update_object
at_041E82:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041E88:
        rts
|@ chosen 041D42 4 : the tag's text
|@ chosen 041D4A 4 : the tag's text
|@ chosen 041D4E 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ chosen 041D82 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 with ADDA.W of the parent word is as long)
|@ chosen 041D9E 16 : +112 cleared by CLR.B and the facing test's word branch (MOVE.B #0 with a short branch is as long)
|@ chosen 041DD4 6 : the handler loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ inside 041E06 041E02
|@ decode 041E06 "SUBQ.B #1,D2"
|@ inside 041E0A 041E08
|@ decode 041E0A "ORI.L #$08EC0006,127(A5,D0.W)"
|@ inside 041E1A 041E18
|@ decode 041E1A "ORI.B #$1E,D4"
|@ decode 041E6C "BSR.W $042BD4"
|@ decode 041E78 "BRA.W $03EC46"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 041978 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04198E 1 ignored : the unused high byte of the bit number word
|@ chosen 0419A0 1 ignored : the unused high byte of the bit number word
|@ chosen 0419BC 1 ignored : the unused high byte of the bit number word
|@ chosen 0419CE 1 ignored : the unused high byte of the bit number word
|@ chosen 0419E2 1 ignored : the unused high byte of the bit number word
|@ chosen 041A24 1 ignored : the unused high byte of the bit number word
|@ chosen 041A4A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 041A8E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 041DC0 1 ignored : the unused high byte of the bit number word
|@ chosen 041DEE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 041E0E 1 ignored : the unused high byte of the bit number word
|@ chosen 041E20 1 ignored : the unused high byte of the bit number word
|@ chosen 041E34 1 ignored : the unused high byte of the bit number word
|@ chosen 041E5C 1 ignored : the unused high byte of the bit number word
|@ chosen 041E74 1 ignored : the unused high byte of the byte immediate word
