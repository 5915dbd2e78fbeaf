| move_effect_61's start after its record (the attack variant picks its action and the owner
| action it is bound to) and the tail shared by the owner-action effects: the bound action, the
| action start, the owner-following handler $03F0F2 and its first test and frame.
| The first handler's tag stores are the ROM's own; of them only the low word of the second
| store's immediate is known, from the entry that decodes it.
| Task block: handler +0, the motion longs, object_flags +127, bound_action +128; the owner's
| attack_data +198 and byte +200.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82,
| set_object_action $00E9DC, check_owner_animation $03ECB0, update_object $00E9F8,
| add_object_to_display_list $0024EE, end_effect $03EC5A.

        .section .at_040900,"ax"
at_040900:                                      | the low word of the second tag long
        .word   0x6541
        .word   0x001c
at_040904:
        .word   0x41fa, (0x43222-0x40906)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_040910:
        clr.l   76(%a4)
at_040914:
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
at_04093E:
        move.w  #0xd6,%d0
        move.w  #0xd0,%d1
        btst    #6,200(%a3)                     | the owner's variant bit
        bne.w   at_04097C
        move.w  #0xd2,%d0
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7                   | the owner's attack data
        bne.w   at_040966
        move.w  #0xd4,%d0
at_040966:
        move.w  #0xb2,%d1
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7
        bne.w   at_04097C
        move.w  #0xb6,%d1
at_04097C:                                      | owner_action_effect_tail
        move.w  %d1,128(%a4)                    | the owner action it belongs to
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04098C:
        move.l  #0x3f0f2,(%a4)                  | the owner-following handler
        .word   0x4eba, (0x3ecb0-0x40994)&0xffff | jsr check_owner_animation(pc)
at_040996:
        .word   0x6600, (0x3ec5a-0x40998)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_0409A0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0409A6:
        rts
|@ words 040904 41FA 291C 4E71
|@ chosen 040954 10 : the attack data masked as MOVE.L into D7 and ANDI.L (AND.L #,Dn, or the mask loaded first and ANDed with the long, are as long)
|@ chosen 04096A 10 : the same
|@ decode 040996 "BNE.W $03EC5A"
|@ decode 040992 "JSR -$1CE4(PC)"
|@ path 040904 to exit = 32 3
|@ path 040910 to exit = 260 11
|@ path 04093E t to exit = 94 7
|@ path 04093E n t t to exit = 192 15
|@ path 04093E n n n to exit = 212 17
|@ path 04098C to exit = 38 2
|@ path 040996 t to 001326 = 22 2
|@ path 040996 n to exit = 32 2
| The words entered as opcodes of their own.
|@ decode 040900 "BCS.S $040943"
|@ decode 040902 "ORI.B #$FA,(A4)+"
|@ inside 040906 040904
|@ decode 040906 "MOVE.L (A4)+,-(A4)"
|@ inside 04090C 04090A
|@ decode 04090C "ORI.B #$C0,D1"
|@ inside 040948 040946
|@ decode 040948 "ORI.B #$C8,D6"
|@ inside 040988 040986
|@ decode 040988 "ORI.B #$DC,D0"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 040982 1 ignored : the unused high byte of the bit number word
