| move_effect_5: plays action $D4 on its owner while the owner stays in action $D3, then its
| closing action $F9, following the owner until that animation ends; an owner with the variant
| bit goes through the owner-action effect tail with D0 and D1 as the first handler found them.
| The first handler's tag stores are the ROM's own and are left unplaced.
| Task block: handler +0, anim_flags +126, object_flags +127, bound_action +128, the motion
| longs; the owner's byte +200.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82,
| set_object_action $00E9DC, check_owner_animation $03ECB0, update_object $00E9F8,
| add_object_to_display_list $0024EE, end_effect $03EC5A,
| start_follow_owner_until_animation_end $03EC86, owner_action_effect_tail $04097C.

        .section .at_040AB0,"ax"
at_040AB0:                                      | the record, after the tag
        .word   0x41fa, (0x43222-0x40ab2)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_040ABC:
        clr.l   76(%a4)
        clr.l   80(%a4)
at_040AC4:
        clr.l   216(%a4)
at_040AC8:
        clr.l   220(%a4)
at_040ACC:
        clr.l   52(%a4)
at_040AD0:
        clr.l   56(%a4)
at_040AD4:
        clr.l   60(%a4)
at_040AD8:
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        jsr     0x46c82.l                       | copy_parent_position
at_040AEA:
        btst    #6,200(%a3)                     | the owner's variant bit
        .word   0x6600, (0x4097c-0x40af2)&0xffff | bne.w owner_action_effect_tail
        move.w  #0xd3,128(%a4)                  | the owner action it belongs to
        move.w  #0xd4,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040B0A:
        .word   0x4eba, (0x3ecb0-0x40b0c)&0xffff | jsr check_owner_animation(pc)
at_040B0E:
        .word   0x6600, (0x3ec5a-0x40b10)&0xffff | bne.w end_effect
at_040B12:
        move.l  #0x40b26,(%a4)
at_040B18:
        jsr     0xe9f8.l                        | update_object
at_040B1E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_040B24:
        rts
at_040B26:                                      | move_effect_5_handler
        .word   0x4eba, (0x3ecb0-0x40b28)&0xffff | jsr check_owner_animation(pc)
at_040B2A:
        .word   0x6600, (0x3ec5a-0x40b2c)&0xffff | bne.w end_effect
        btst    #7,126(%a4)                     | the animation has ended?
        bne.w   at_040B4C
        jsr     0x46c82.l                       | copy_parent_position
at_040B3E:
        jsr     0xe9f8.l                        | update_object
at_040B44:
        jsr     0x24ee.l                        | add_object_to_display_list
at_040B4A:
        rts
at_040B4C:
        move.w  #0xf9,%d0                       | the closing action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040B5C:
        .word   0x6000, (0x3ec86-0x40b5e)&0xffff | bra.w start_follow_owner_until_animation_end
|@ words 040AB0 41FA 2770 4E71 4EB9 0001 21C0
|@ decode 040AF0 "BNE.W $04097C"
|@ decode 040B0A "JSR -$1E5C(PC)"
|@ decode 040B26 "JSR -$1E78(PC)"
|@ decode 040B0E "BNE.W $03EC5A"
|@ decode 040B2A "BNE.W $03EC5A"
|@ decode 040B5C "BRA.W $03EC86"
|@ path 040AB0 to exit = 32 3
|@ path 040ABC to exit = 260 11
|@ path 040AEA n to exit = 92 6
|@ path 040B0A to exit = 18 1
|@ path 040B0E n to exit = 52 3
|@ path 040B0E t to 001326 = 22 2
|@ path 040B26 to exit = 18 1
|@ path 040B2A n n to exit = 60 4
|@ path 040B2A n t to exit = 86 6
|@ path 040B5C to 03EC86 = 10 1
| The words entered as opcodes of their own.
|@ inside 040AD2 040AD0
|@ decode 040AD2 "ORI.B #$AC,$003C.W"
|@ inside 040AF8 040AF4
|@ decode 040AF8 "ORI.L #$303C00D4,D0"
|@ inside 040B00 040AFE
|@ decode 040B00 "ORI.B #$7F,D6"
|@ inside 040B06 040B04
|@ decode 040B06 "ORI.B #$DC,D0"
|@ inside 040B0C 040B0A
|@ decode 040B0C "ASL.L D0,D4"
|@ inside 040B10 040B0E
|@ decode 040B10 "LSL.W #8,D2"
|@ inside 040B14 040B12
|@ decode 040B14 "ORI.B #$26,D4"
|@ inside 040B48 040B44
|@ decode 040B48 "MOVE.L $4E75(A6),(A2)+"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 040AEC 1 ignored : the unused high byte of the bit number word
|@ chosen 040B30 1 ignored : the unused high byte of the bit number word
|@ chosen 040B52 1 ignored : the unused high byte of the bit number word
