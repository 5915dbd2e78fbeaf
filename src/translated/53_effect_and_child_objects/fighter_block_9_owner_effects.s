| The owner-bound effects of fighter block 9: move_effect_6, 71 and 72 bind themselves to one
| owner action and hand over to the owner-tracking handler $03F006; move_effect_7, 73, 74, 75
| and 76 take the owner's byte +112, start their action and follow the owner until their
| animation ends (73 until the owner is no longer above the ground). The tag stores of the
| tagged types are the ROM's own and are left unplaced.
| Task block: handler +0, parent +10, the motion longs, byte +112, object_flags +127,
| bound_action +128; the owner's height +40 and byte +112.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82,
| set_object_action $00E9DC, check_owner_animation $03ECB0, update_object $00E9F8,
| add_object_to_display_list $0024EE, end_effect $03EC5A,
| start_follow_owner_until_animation_end $03EC86.

        .section .at_040B70,"ax"
at_040B70:                                      | move_effect_6: the record, after the tag
        .word   0x41fa, (0x43222-0x40b72)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_040B7C:
        clr.l   76(%a4)
at_040B80:
        clr.l   80(%a4)
at_040B84:
        clr.l   216(%a4)
at_040B88:
        clr.l   220(%a4)
at_040B8C:
        clr.l   52(%a4)
at_040B90:
        clr.l   56(%a4)
at_040B94:
        clr.l   60(%a4)
at_040B98:
        clr.l   40(%a4)
at_040B9C:
        clr.l   68(%a4)
at_040BA0:
        clr.l   72(%a4)
        jsr     0x46c82.l                       | copy_parent_position
at_040BAA:
        clr.b   112(%a4)
        move.w  #0xab,128(%a4)                  | the owner action it belongs to
        move.w  #0x75,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040BC4:
        move.l  #0x3f006,(%a4)                  | the owner-tracking handler
        .word   0x4eba, (0x3ecb0-0x40bcc)&0xffff | jsr check_owner_animation(pc)
at_040BCE:
        .word   0x6600, (0x3ec5a-0x40bd0)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_040BD8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_040BDE:
        rts

        .section .at_040BF0,"ax"
at_040BF0:                                      | move_effect_7: the record, after the tag
        .word   0x41fa, (0x43222-0x40bf2)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_040BFC:
        clr.l   76(%a4)
at_040C00:
        clr.l   80(%a4)
at_040C04:
        clr.l   216(%a4)
        | the clears from +220 on, the owner's byte +112, action $FF and its call are the attach code's
        .section .at_040C40,"ax"
at_040C40:
        .word   0x6000, (0x3ec86-0x40c42)&0xffff | bra.w start_follow_owner_until_animation_end

        .section .at_040C54,"ax"
at_040C54:                                      | move_effect_71: the record, after the tag
        .word   0x41fa, (0x43222-0x40c56)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_040C60:
        clr.l   76(%a4)
at_040C64:
        clr.l   80(%a4)
at_040C68:
        clr.l   216(%a4)
at_040C6C:
        clr.l   220(%a4)
at_040C70:
        clr.l   52(%a4)
at_040C74:
        clr.l   56(%a4)
at_040C78:
        clr.l   60(%a4)
at_040C7C:
        clr.l   40(%a4)
at_040C80:
        clr.l   68(%a4)
at_040C84:
        clr.l   72(%a4)
        jsr     0x46c82.l                       | copy_parent_position
at_040C8E:
        clr.b   112(%a4)
        move.w  #0xb3,128(%a4)                  | the owner action it belongs to
        move.w  #0x76,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040CA8:
        move.l  #0x3f006,(%a4)                  | the owner-tracking handler
        .word   0x4eba, (0x3ecb0-0x40cb0)&0xffff | jsr check_owner_animation(pc)
at_040CB2:
        .word   0x6600, (0x3ec5a-0x40cb4)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_040CBC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_040CC2:
        rts

        .section .at_040CC4,"ax"
at_040CC4:                                      | move_effect_73
        .word   0x41fa, (0x43222-0x40cc6)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_040CD0:
        jsr     0x46c82.l                       | copy_parent_position
at_040CD6:
        move.b  112(%a3),112(%a4)               | the owner's byte
        move.w  #0x77,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040CEC:
        move.l  #0x40cf2,(%a4)
at_040CF2:                                      | move_effect_73_handler
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        tst.l   40(%a3)                         | still above the ground?
        bgt.w   at_040D0A
        move.l  #0x1326,(%a4)                   | remove_task on the next turn
at_040D0A:
        jsr     0x46c82.l                       | copy_parent_position
at_040D10:
        jsr     0xe9f8.l                        | update_object
at_040D16:
        jsr     0x24ee.l                        | add_object_to_display_list
at_040D1C:
        rts

        .section .at_040D1E,"ax"
at_040D1E:                                      | move_effect_74
        .word   0x41fa, (0x43222-0x40d20)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_040D2A:
        jsr     0x46c82.l                       | copy_parent_position
at_040D30:
        move.b  112(%a3),112(%a4)               | the owner's byte
        move.w  #0x78,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040D46:
        .word   0x6000, (0x3ec86-0x40d48)&0xffff | bra.w start_follow_owner_until_animation_end

        .section .at_040D5A,"ax"
at_040D5A:                                      | move_effect_72: the record, after the tag
        .word   0x41fa, (0x43222-0x40d5c)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_040D66:
        clr.l   76(%a4)
at_040D6A:
        clr.l   80(%a4)
at_040D6E:
        clr.l   216(%a4)
at_040D72:
        clr.l   220(%a4)
at_040D76:
        clr.l   52(%a4)
at_040D7A:
        clr.l   56(%a4)
at_040D7E:
        clr.l   60(%a4)
at_040D82:
        clr.l   40(%a4)
at_040D86:
        clr.l   68(%a4)
at_040D8A:
        clr.l   72(%a4)
        jsr     0x46c82.l                       | copy_parent_position
at_040D94:
        clr.b   112(%a4)
        move.w  #0xbb,128(%a4)                  | the owner action it belongs to
        move.w  #0x79,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040DAE:
        move.l  #0x3f006,(%a4)                  | the owner-tracking handler
        .word   0x4eba, (0x3ecb0-0x40db6)&0xffff | jsr check_owner_animation(pc)
at_040DB8:
        .word   0x6600, (0x3ec5a-0x40dba)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_040DC2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_040DC8:
        rts

        .section .at_040DCA,"ax"
at_040DCA:                                      | move_effect_75
        .word   0x41fa, (0x43222-0x40dcc)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_040DD6:
        jsr     0x46c82.l                       | copy_parent_position
at_040DDC:
        move.b  112(%a3),112(%a4)               | the owner's byte
        move.w  #0x7a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040DF2:
        .word   0x6000, (0x3ec86-0x40df4)&0xffff | bra.w start_follow_owner_until_animation_end

        .section .at_040DF6,"ax"
at_040DF6:                                      | move_effect_76
        .word   0x41fa, (0x43222-0x40df8)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_040E02:
        jsr     0x46c82.l                       | copy_parent_position
at_040E08:
        move.b  112(%a3),112(%a4)               | the owner's byte
        move.w  #0x100,%d0
at_040E12:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040E1E:
        .word   0x6000, (0x3ec86-0x40e20)&0xffff | bra.w start_follow_owner_until_animation_end
|@ decode 040BCA "JSR -$1F1C(PC)"
|@ decode 040BCE "BNE.W $03EC5A"
|@ path 040BAA to exit = 80 5
|@ path 040BCE t to 001326 = 22 2
|@ path 040BCE n to exit = 32 2
|@ decode 040C40 "BRA.W $03EC86"
|@ path 040C40 to 03EC86 = 10 1
|@ path 040BF0 to exit = 32 3
|@ decode 040CAE "JSR -$2000(PC)"
|@ decode 040CB2 "BNE.W $03EC5A"
|@ path 040C8E to exit = 80 5
|@ path 040CB2 t to 001326 = 22 2
|@ path 040CB2 n to exit = 32 2
|@ path 040CD6 to exit = 68 4
|@ path 040CEC t to exit = 94 6
|@ path 040CEC n to exit = 116 7
|@ path 040D10 to exit = 20 1
|@ path 040D30 to exit = 68 4
|@ decode 040D46 "BRA.W $03EC86"
|@ path 040D46 to 03EC86 = 10 1
|@ decode 040DB4 "JSR -$2106(PC)"
|@ decode 040DB8 "BNE.W $03EC5A"
|@ path 040D94 to exit = 80 5
|@ path 040DB8 t to 001326 = 22 2
|@ path 040DB8 n to exit = 32 2
|@ path 040DDC to exit = 68 4
|@ decode 040DF2 "BRA.W $03EC86"
|@ path 040DF2 to 03EC86 = 10 1
|@ decode 040E1E "BRA.W $03EC86"
|@ path 040E1E to 03EC86 = 10 1
|@ path 040DF6 to exit = 32 3
|@ path 040E08 to exit = 68 4
|@ words 040B70 41FA 26B0 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
|@ words 040BF0 41FA 2630 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
|@ words 040C54 41FA 25CC 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
|@ words 040CC4 41FA 255C 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
|@ words 040D1E 41FA 2502 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
|@ words 040D5A 41FA 24C6 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
|@ words 040DCA 41FA 2456 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
|@ words 040DF6 41FA 242A 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
| The words entered as opcodes of their own.
|@ inside 040BA6 040BA4
|@ decode 040BA6 "ORI.B #$82,D4"
|@ inside 040C42 040C40
|@ decode 040C42 "ASR.W #8,D4"
|@ inside 040C9E 040C9C
|@ decode 040C9E "ORI.B #$7F,D6"
|@ inside 040D08 040D04
|@ decode 040D08 "MOVE.B -(A6),-(A1)"
|@ inside 040E00 040DFC
|@ decode 040E00 "MOVE.L D0,$4EB9.W"
|@ decode 040E04 "ORI.B #$82,D4"
|@ inside 040E0C 040E08
|@ decode 040E0C "ORI.W #$303C,$0(A0,D0.W)"
|@ inside 040C12 040C10
|@ decode 040C12 "ORI.B #$AC,$003C.W"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 040BBA 1 ignored : the unused high byte of the bit number word
|@ chosen 040CE2 1 ignored : the unused high byte of the bit number word
|@ chosen 040D3C 1 ignored : the unused high byte of the bit number word
|@ chosen 040DA4 1 ignored : the unused high byte of the bit number word
|@ chosen 040DE8 1 ignored : the unused high byte of the bit number word
|@ chosen 040E14 1 ignored : the unused high byte of the bit number word
