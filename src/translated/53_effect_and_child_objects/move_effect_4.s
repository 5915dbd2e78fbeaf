| move_effect_4: stands on its owner while the owner stays in the action it belongs to (chosen
| with its own action from the owner's variant bit and attack data), is held with the owner,
| lets go of the owner when its frame data sets bit 3 of +106, and ends with its animation.
| The first handler's tag stores are the ROM's own and are left unplaced.
| Task block: handler +0, frame data byte +106, anim_flags +126, object_flags +127,
| bound_action +128, the motion longs; the owner's attack_data +198, byte +200, hold_flags +206.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82,
| set_object_action $00E9DC, check_owner_animation $03ECB0, update_object $00E9F8,
| add_object_to_display_list $0024EE, end_effect $03EC5A, save_handler_and_hold $03F02A.

        .section .at_0409B8,"ax"
at_0409B8:                                      | the record, after the tag
        .word   0x41fa, (0x43222-0x409ba)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_0409C4:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
at_0409D0:
        clr.l   220(%a4)
        clr.l   52(%a4)
at_0409D8:
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        jsr     0x46c82.l                       | copy_parent_position
at_0409F2:
        move.w  #0xd7,%d0
        move.w  #0xd0,%d1
        btst    #6,200(%a3)                     | the owner's variant bit
at_040A00:
        bne.w   at_040A30
at_040A04:
        move.w  #0xd3,%d0
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7                   | the owner's attack data
at_040A12:
        bne.w   at_040A1A
at_040A16:
        move.w  #0xd5,%d0
at_040A1A:
        move.w  #0xb3,%d1
at_040A1E:
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7
        bne.w   at_040A30
at_040A2C:
        move.w  #0xb7,%d1
at_040A30:
        move.w  %d1,128(%a4)                    | the owner action it belongs to
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040A40:
        .word   0x4eba, (0x3ecb0-0x40a42)&0xffff | jsr check_owner_animation(pc)
at_040A44:
        .word   0x6600, (0x3ec5a-0x40a46)&0xffff | bne.w end_effect
        move.l  #0x40a5c,(%a4)
        jsr     0xe9f8.l                        | update_object
at_040A54:
        jsr     0x24ee.l                        | add_object_to_display_list
at_040A5A:
        rts
at_040A5C:                                      | move_effect_4_handler
        btst    #3,106(%a4)                     | let go of the owner?
        beq.w   at_040A70
at_040A66:
        move.l  #0x40a88,(%a4)
        bra.w   at_040A88
at_040A70:
        jsr     0x46c82.l                       | copy_parent_position
at_040A76:
        .word   0x4eba, (0x3ecb0-0x40a78)&0xffff | jsr check_owner_animation(pc)
at_040A7A:
        .word   0x6600, (0x3ec5a-0x40a7c)&0xffff | bne.w end_effect
        btst    #7,206(%a3)                     | the owner held?
        .word   0x6600, (0x3f02a-0x40a86)&0xffff | bne.w save_handler_and_hold
at_040A88:                                      | move_effect_4_detached
        btst    #7,126(%a4)                     | the animation has ended?
at_040A8E:
        .word   0x6600, (0x3ec5a-0x40a90)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_040A98:
        jsr     0x24ee.l                        | add_object_to_display_list
at_040A9E:
        rts
|@ words 0409B8 41FA 2868 4E71 4EB9 0001 21C0
|@ chosen 040A0C 2 : the first mask of the attack long as ANDI.L, as the second one decodes (AND.L #,Dn is as long)
|@ decode 040A40 "JSR -$1D92(PC)"
|@ decode 040A76 "JSR -$1DC8(PC)"
|@ decode 040A44 "BNE.W $03EC5A"
|@ decode 040A7A "BNE.W $03EC5A"
|@ decode 040A84 "BNE.W $03F02A"
|@ decode 040A8E "BNE.W $03EC5A"
|@ path 0409B8 to exit = 32 3
|@ path 0409C4 to exit = 260 11
|@ path 0409F2 t to exit = 94 7
|@ path 040A04 t t to exit = 148 11
|@ path 040A04 n n to exit = 168 13
|@ path 040A44 t to 001326 = 22 2
|@ path 040A44 n to exit = 52 3
|@ path 040A5C t to exit = 46 3
|@ path 040A5C n n to exit = 106 7
|@ path 040A7A n n n to exit = 88 6
|@ path 040A88 n to exit = 48 3
|@ path 040A88 t to 001326 = 38 3
| The words entered as opcodes of their own.
|@ inside 040A1C 040A1A
|@ decode 040A1C "ORI.L #$2E2B00C6,-$79(A3,D0.W)"
|@ decode 040A24 "ORI.L #$00006600,$6(A2)"
|@ inside 040A50 040A4E
|@ decode 040A50 "ORI.B #$F8,D0"
|@ inside 040A94 040A92
|@ decode 040A94 "ORI.B #$F8,D0"
|@ inside 0409E2 0409E0
|@ decode 0409E2 "ORI.B #$AC,$44(A0)"
|@ inside 040A0E 040A0C
|@ decode 040A0E "ORI.L #$00006600,$6(A2)"
|@ inside 040A8A 040A88
|@ decode 040A8A "ORI.B #$7E,D7"
|@ inside 040A9C 040A98
|@ decode 040A9C "MOVE.L $4E75(A6),(A2)+"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0409FC 1 ignored : the unused high byte of the bit number word
|@ chosen 040A36 1 ignored : the unused high byte of the bit number word
|@ chosen 040A5E 1 ignored : the unused high byte of the bit number word
|@ chosen 040A80 1 ignored : the unused high byte of the bit number word
