| The thrown catch effect: placed at its owner and frozen through the entrance, it waits for the
| owner's actions $1C2 and $1C3, is thrown, and is either caught by the owner's second object
| (its long +152, bit 3 of that object's byte +106 the catch), carried until it leaves the screen,
| or lands and lies for 18 frames.
| Task block as in the falling effects; besides: player_2_object +152 (the target),
| move_counter +164 (the lying countdown); the target's frame_data_ptr top byte +106 and
| height long +40.

        .section .at_041EBE,"ax"
at_041EBE:                                      | thrown_catch_effect
        .word   0x41fa, (0x43222-0x41ec0)&0xffff | lea $043222(pc),a0: effect_init_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_041ECA:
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
at_041EF8:
        clr.b   112(%a4)
        move.w  #0x7b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041F0C:
        jsr     0xe9f8.l                        | update_object
at_041F12:
        move.l  #0x41f18,(%a4)
at_041F18:                                      | frozen while the fighters enter
        cmpi.b  #0x22,-0x2986(%a5)              | scene_phase
        bne.w   at_041F2A
        jsr     0x24ee.l                        | add_object_to_display_list
at_041F28:
        rts
at_041F2A:
        move.w  #0x7b,%d0                       | the action again from its first frame
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041F3A:
        move.l  #0x41f40,(%a4)
at_041F40:                                      | waiting for the owner's $1C2
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        cmpi.w  #0x1c2,96(%a3)
        beq.w   at_041F62
        jsr     0xe9f8.l                        | update_object
at_041F5A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041F60:
        rts
at_041F62:
        move.w  #0x7c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041F72:
        move.l  #0x41f78,(%a4)
at_041F78:                                      | waiting for the owner's $1C3
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #0x1c3,96(%a3)
        beq.w   at_041F9A
        jsr     0xe9f8.l                        | update_object
at_041F92:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041F98:
        rts
at_041F9A:
        jsr     0x46c82.l                       | copy_parent_position: thrown from the owner
at_041FA0:
        move.w  #32,%d0                         | 32 ahead of a facing byte of 0
        tst.b   88(%a4)
        beq.w   at_041FAE
        neg.w   %d0                             | any other facing: 32 behind
at_041FAE:
        add.w   %d0,32(%a4)
        addi.w  #48,40(%a4)
        move.l  152(%a3),152(%a4)               | the target: the owner's second object
        move.l  #0x2800,72(%a4)                 | gravity
        move.l  #0x20800,68(%a4)                | vertical speed
        move.l  #0x28000,%d0                    | +2.5, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_041FDA:
        move.w  #0x7d,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041FEA:
        move.l  #0x41ff0,(%a4)
at_041FF0:                                      | flight
        movea.l 152(%a4),%a3                    | the target
        btst    #3,106(%a3)                     | its catch signal
        bne.w   at_042018
at_041FFE:
        jsr     0xefce.l                        | gravity_step
at_042004:
        tst.l   %d0
at_042006:
        ble.w   at_0420A8                       | on the ground
        jsr     0xe9f8.l                        | update_object
at_042010:
        jsr     0x24ee.l                        | add_object_to_display_list
at_042016:
        rts
at_042018:
        move.w  #0x7e,%d0                       | caught
        bset    #6,127(%a4)
at_042022:
        jsr     0xe9dc.l                        | set_object_action
at_042028:
        move.l  #0x4202e,(%a4)
at_04202E:                                      | carried
        movea.l 152(%a4),%a3
at_042032:
        tst.l   40(%a3)                         | the target on the ground?
        beq.w   at_042060
at_04203A:
        move.b  88(%a3),88(%a4)
at_042040:
        move.w  32(%a3),32(%a4)                 | the target's integer words
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        jsr     0xe9f8.l                        | update_object
at_042058:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04205E:
        rts
at_042060:
        move.w  #0xb7,%d0
        bset    #6,127(%a4)
at_04206A:
        jsr     0xe9dc.l                        | set_object_action
at_042070:
        move.l  #0x42076,(%a4)
at_042076:                                      | carried on the ground
        .word   0x6100, (0x42bd4-0x42078)&0xffff | bsr.w test_screen_edge_passed
at_04207A:
        .word   0x6600, (0x3ec46-0x4207c)&0xffff | bne.w $03EC46: past the screen edge
        movea.l 152(%a4),%a3
        move.b  88(%a3),88(%a4)
        move.w  32(%a3),32(%a4)
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        jsr     0xe9f8.l                        | update_object
at_0420A0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0420A6:
        rts
at_0420A8:                                      | landed
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
at_0420C0:
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.b  #0x84,117(%a4)
        move.w  #18,164(%a4)                    | lying frames
        move.l  #0x420e2,(%a4)
at_0420E2:                                      | lying
        subq.w  #1,164(%a4)
        .word   0x6500, (0x3ec46-0x420e8)&0xffff | bcs.w $03EC46: the word was 0
at_0420EA:
        jsr     0xe9f8.l                        | update_object
at_0420F0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0420F6:
        rts
|@ chosen 041EBE 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ chosen 041F40 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 with ADDA.W of the parent word is as long)
|@ chosen 041F78 10 : the same
|@ chosen 041FA4 8 : the facing test as TST.B with a word branch over the NEG (a CMPI.B #0 with a short branch is as long)
|@ inside 042000 041FFE
|@ decode 042000 "ORI.B #$CE,D0"
|@ inside 042024 042022
|@ decode 042024 "ORI.B #$DC,D0"
|@ inside 04202C 042028
|@ decode 04202C "MOVE.L $266C(A6),D0"
|@ decode 042030 "ORI.L #$4AAB0028,(A0)+"
|@ decode 04202E "MOVEA.L $98(A4),A3"
|@ inside 04203C 04203A
|@ decode 04203C "ORI.W #$0058,(A0)+"
|@ inside 042042 042040
|@ decode 042042 "ORI.B #$20,-(A0)"
|@ inside 0420E4 0420E2
|@ decode 0420E4 "ORI.L #$6500CB5E,-(A4)"
|@ decode 0420E6 "BCS.W $03EC46"
|@ inside 0420EC 0420EA
|@ decode 0420EC "ORI.B #$F8,D0"
|@ inside 0420F2 0420F0
|@ decode 0420F2 "ORI.B #$EE,D0"
|@ decode 042076 "BSR.W $042BD4"
|@ decode 04207A "BNE.W $03EC46"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 041F02 1 ignored : the unused high byte of the bit number word
|@ chosen 041F1A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 041F30 1 ignored : the unused high byte of the bit number word
|@ chosen 041F68 1 ignored : the unused high byte of the bit number word
|@ chosen 041FE0 1 ignored : the unused high byte of the bit number word
|@ chosen 041FF6 1 ignored : the unused high byte of the bit number word
|@ chosen 04201E 1 ignored : the unused high byte of the bit number word
|@ chosen 042066 1 ignored : the unused high byte of the bit number word
|@ chosen 0420D2 1 ignored : the unused high byte of the byte immediate word
