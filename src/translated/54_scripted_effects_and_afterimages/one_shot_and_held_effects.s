| The one-shot effect (one action at the owner, then the end tail), the two-phase held effect
| (one action, then a second one held until something else removes it), the looping effect
| (its own record, one action held), the holds until scene phase $33, and the closing state of
| the falling object (its landing action played out, then the end tail).
| Task block as in the falling effects. scene_phase is A5-$2986 ($10567A).
| Records: effect_init_record $043222, looping_effect_record $0429E2.

        .section .at_042412,"ax"
at_042412:                                      | the falling object's landing action
        move.l  #0x42418,(%a4)
at_042418:                                      | end of the animation: the end tail
        btst    #7,126(%a4)
        .word   0x6600, (0x3ec46-0x42420)&0xffff | bne.w $03EC46
at_042422:
        jsr     0xe9f8.l                        | update_object
at_042428:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04242E:
        rts
|@ inside 042424 042422
|@ decode 042424 "ORI.B #$F8,D0"
|@ decode 04241E "BNE.W $03EC46"
        | $042430-$042487: words that no entry reaches, left unplaced

        .section .at_042488,"ax"
at_042488:                                      | hold_until_scene_phase_33
        cmpi.b  #0x33,-0x2986(%a5)              | scene_phase
        .word   0x6700, (0x3ec46-0x42490)&0xffff | beq.w $03EC46
        jsr     0x24ee.l                        | add_object_to_display_list, not moved
at_042498:
        rts
|@ decode 04248E "BEQ.W $03EC46"
        | $04249A-$0424F1: words that no entry reaches, left unplaced

        .section .at_0424F2,"ax"
at_0424F2:                                      | the same hold again
        cmpi.b  #0x33,-0x2986(%a5)              | scene_phase
        .word   0x6700, (0x3ec46-0x424fa)&0xffff | beq.w $03EC46
        jsr     0x24ee.l                        | add_object_to_display_list, not moved
at_042502:
        rts
|@ decode 0424F8 "BEQ.W $03EC46"

        .section .at_042738,"ax"
at_042738:                                      | one_shot_effect
        .word   0x41fa, (0x43222-0x4273a)&0xffff | lea $043222(pc),a0: effect_init_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_042744:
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
at_042772:
        clr.b   112(%a4)
        move.w  #169,%d0
at_04277A:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_042786:
        move.l  #0x4278c,(%a4)
at_04278C:                                      | end of the animation: the end tail
        btst    #7,126(%a4)
        .word   0x6600, (0x3ec46-0x42794)&0xffff | bne.w $03EC46
        jsr     0xe9f8.l                        | update_object
at_04279C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0427A2:
        rts
at_0427A4:                                      | two_phase_held_effect
        .word   0x41fa, (0x43222-0x427a6)&0xffff | lea $043222(pc),a0: effect_init_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_0427B0:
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
at_0427DE:
        move.w  #189,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0427EE:
        move.l  #0x427f4,(%a4)
at_0427F4:                                      | first action until its end
        btst    #7,126(%a4)
        beq.s   at_042812
        move.w  #198,%d0
        bset    #6,127(%a4)
at_042806:
        jsr     0xe9dc.l                        | set_object_action
at_04280C:
        move.l  #0x42812,(%a4)
at_042812:                                      | held
        jsr     0xe9f8.l                        | update_object
at_042818:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04281E:
        rts
|@ chosen 042738 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ chosen 0427A4 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ inside 04277C 04277A
|@ decode 04277C "ORI.B #$7F,D6"
|@ decode 042792 "BNE.W $03EC46"

        .section .at_042984,"ax"
at_042984:                                      | looping_effect
        .word   0x41fa, (0x429e2-0x42986)&0xffff | lea $0429E2(pc),a0: looping_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_042990:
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
at_0429BE:
        move.w  #220,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0429CE:
        move.l  #0x429d4,(%a4)
at_0429D4:                                      | held
        jsr     0xe9f8.l                        | update_object
at_0429DA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0429E0:
        rts
|@ chosen 042984 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 04241A 1 ignored : the unused high byte of the bit number word
|@ chosen 04248A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0424F4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04278E 1 ignored : the unused high byte of the bit number word
|@ chosen 0427E4 1 ignored : the unused high byte of the bit number word
|@ chosen 0427F6 1 ignored : the unused high byte of the bit number word
|@ chosen 042802 1 ignored : the unused high byte of the bit number word
|@ chosen 0429C4 1 ignored : the unused high byte of the bit number word
