| The owner-matched effects of fighter blocks 9 and 10 (a fixed action, bound to one owner
| action, handed over to the owner-tracking handler $03F006) and the two follow-owner effects
| of fighter block 9 beside them (the owner's byte +112, an action, the follow-owner loop).
| Task block: handler +0, byte +112, object_flags +127, bound_action +128; the owner's +112.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82,
| set_object_action $00E9DC, check_owner_animation $03ECB0, update_object $00E9F8,
| add_object_to_display_list $0024EE, end_effect $03EC5A,
| start_follow_owner_until_animation_end $03EC86.

        .section .at_040F34,"ax"
at_040F34:                                      | follow_owner_effect_1
        .word   0x41fa, (0x43222-0x40f36)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_040F40:
        jsr     0x46c82.l                       | copy_parent_position
at_040F46:
        move.b  112(%a3),112(%a4)               | the owner's byte
        move.w  #0x74,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040F5C:
        .word   0x6000, (0x3ec86-0x40f5e)&0xffff | bra.w start_follow_owner_until_animation_end
at_040F60:                                      | owner_matched_effect_1
        .word   0x41fa, (0x43222-0x40f62)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_040F6C:
        jsr     0x46c82.l                       | copy_parent_position
at_040F72:
        move.b  112(%a3),112(%a4)               | the owner's byte
        move.w  #0xfe,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040F88:
        move.w  #0xd7,128(%a4)                  | the owner action it belongs to
at_040F8E:
        .word   0x6100, (0x3ecb0-0x40f90)&0xffff | bsr.w check_owner_animation
at_040F92:
        .word   0x6600, (0x3ec5a-0x40f94)&0xffff | bne.w end_effect
        move.l  #0x3f006,(%a4)                  | the owner-tracking handler
        jsr     0xe9f8.l                        | update_object
at_040FA2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_040FA8:
        rts
at_040FAA:                                      | follow_owner_effect_2
        .word   0x41fa, (0x43222-0x40fac)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_040FB6:
        jsr     0x46c82.l                       | copy_parent_position
at_040FBC:
        move.b  112(%a3),112(%a4)               | the owner's byte
        move.w  #0xfc,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040FD2:
        .word   0x6000, (0x3ec86-0x40fd4)&0xffff | bra.w start_follow_owner_until_animation_end
at_040FD6:                                      | owner_matched_effect_2
        .word   0x41fa, (0x43222-0x40fd8)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_040FE2:
        jsr     0x46c82.l                       | copy_parent_position
at_040FE8:
        move.b  112(%a3),112(%a4)               | the owner's byte
        move.w  #0xfd,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040FFE:
        move.w  #0xe9,128(%a4)                  | the owner action it belongs to
        .word   0x6100, (0x3ecb0-0x41006)&0xffff | bsr.w check_owner_animation
at_041008:
        .word   0x6600, (0x3ec5a-0x4100a)&0xffff | bne.w end_effect
at_04100C:
        move.l  #0x3f006,(%a4)                  | the owner-tracking handler
        jsr     0xe9f8.l                        | update_object
at_041018:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04101E:
        rts
|@ decode 040F5C "BRA.W $03EC86"
|@ path 040F34 to exit = 32 3
|@ path 040F46 to exit = 68 4
|@ path 040F5C to 03EC86 = 10 1
|@ decode 040F8E "BSR.W $03ECB0"
|@ decode 040F92 "BNE.W $03EC5A"
|@ path 040F60 to exit = 32 3
|@ path 040F72 to exit = 68 4
|@ path 040F88 to exit = 34 2
|@ path 040F92 t to 001326 = 22 2
|@ path 040F92 n to exit = 52 3
|@ decode 040FD2 "BRA.W $03EC86"
|@ path 040FAA to exit = 32 3
|@ path 040FBC to exit = 68 4
|@ path 040FD2 to 03EC86 = 10 1
|@ decode 041004 "BSR.W $03ECB0"
|@ decode 041008 "BNE.W $03EC5A"
|@ path 040FD6 to exit = 32 3
|@ path 040FE8 to exit = 68 4
|@ path 040FFE to exit = 34 2
|@ path 041008 t to 001326 = 22 2
|@ path 041008 n to exit = 52 3
|@ words 040F34 41FA 22EC 4E71
|@ words 040F60 41FA 22C0 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
|@ words 040FAA 41FA 2276 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
|@ words 040FD6 41FA 224A 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
| The words entered as opcodes of their own.
|@ inside 041002 040FFE
|@ decode 041002 "ORI.L #$6100DCAA,D0"
|@ inside 041006 041004
|@ decode 041006 "ADD.L $6600(A2),D6"
|@ decode 04100A "ADD.W (A0),D6"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 040F52 1 ignored : the unused high byte of the bit number word
|@ chosen 040F7E 1 ignored : the unused high byte of the bit number word
|@ chosen 040FC8 1 ignored : the unused high byte of the bit number word
|@ chosen 040FF4 1 ignored : the unused high byte of the bit number word
