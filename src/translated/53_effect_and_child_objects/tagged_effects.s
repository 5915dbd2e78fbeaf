| The tagged owner-matched effects of fighter blocks 10 to 12: PB_EFCT (its action and bound
| owner action from the owner's attack bits), HB_EFCT and its second first handler, SM_EFCT
| (bound to two owner actions) and move_effect_81 (HB_EFCT's scheme with its own constants;
| its tag stores are the ROM's own and are left unplaced), with the two follow-owner effects
| of fighter block 12 between them.
| Task block: handler +0, tag +24, the motion longs, byte +112, object_flags +127,
| bound_action +128, bound_action_2 +142; the owner's +112, attack_data +198 and byte +200.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82,
| set_object_action $00E9DC, check_owner_animation $03ECB0, check_owner_action_changed $03ECE6,
| update_object $00E9F8, add_object_to_display_list $0024EE, end_effect $03EC5A,
| start_follow_owner_until_animation_end $03EC86.

        .section .at_041020,"ax"
at_041020:                                      | PB_EFCT
        move.l  #0x20504220,24(%a4)             | " PB EFCT"
        move.l  #0x45464354,28(%a4)
at_041030:
        .word   0x41fa, (0x43222-0x41032)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_04103C:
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
at_041064:
        jsr     0x46c82.l                       | copy_parent_position
at_04106A:
        move.b  112(%a3),112(%a4)               | the owner's byte, its bit 0 kept
        andi.b  #1,112(%a4)
        move.w  #0xbc,128(%a4)
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7                   | the owner's attack bits
        bne.w   at_041090
        move.w  #0xc0,128(%a4)
at_041090:
        move.w  #0x129,%d0
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7
        bne.w   at_0410A6
        move.w  #0x12a,%d0
at_0410A6:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0410B2:
        move.l  #0x3f006,(%a4)
        .word   0x6100, (0x3ecb0-0x410ba)&0xffff | bsr.w check_owner_animation
at_0410BC:
        .word   0x6600, (0x3ec5a-0x410be)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_0410C6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0410CC:
        rts
at_0410CE:                                      | HB_EFCT
        move.l  #0x20484220,24(%a4)             | " HB EFCT"
        move.l  #0x45464354,28(%a4)
at_0410DE:
        .word   0x41fa, (0x43222-0x410e0)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_0410EA:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
at_041102:
        clr.l   60(%a4)
at_041106:
        clr.l   40(%a4)
        clr.l   68(%a4)
at_04110E:
        clr.l   72(%a4)
at_041112:
        jsr     0x46c82.l                       | copy_parent_position
at_041118:
        move.w  #0xcb,128(%a4)
        btst    #7,200(%a3)                     | the owner's attack variant
        bne.w   at_04112E
        move.w  #0xcf,128(%a4)
at_04112E:
        move.w  #0xdf,%d0
        btst    #7,200(%a3)
        bne.w   at_041140
        move.w  #0xf7,%d0
at_041140:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04114C:
        move.l  #0x3f0f2,(%a4)
        .word   0x6100, (0x3ecb0-0x41154)&0xffff | bsr.w check_owner_animation
at_041156:
        .word   0x6600, (0x3ec5a-0x41158)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_041160:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041166:
        rts
at_041168:                                      | HB_EFCT, second first handler
        move.l  #0x20484220,24(%a4)             | " HB EFCT"
        move.l  #0x45464354,28(%a4)
at_041178:
        .word   0x41fa, (0x43222-0x4117a)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_041184:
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
at_0411AC:
        jsr     0x46c82.l                       | copy_parent_position
at_0411B2:
        move.w  #0xcc,128(%a4)
        btst    #7,200(%a3)                     | the owner's attack variant
        bne.w   at_0411C8
        move.w  #0xd0,128(%a4)
at_0411C8:
        move.w  #0xe0,%d0
        btst    #7,200(%a3)
        bne.w   at_0411DA
        move.w  #0xf8,%d0
at_0411DA:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0411E6:
        move.l  #0x3f0f2,(%a4)
        .word   0x4eba, (0x3ecb0-0x411ee)&0xffff | jsr check_owner_animation(pc)
at_0411F0:
        .word   0x6600, (0x3ec5a-0x411f2)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_0411FA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041200:
        rts
at_041202:                                      | SM_EFCT
        move.l  #0x20534d20,24(%a4)             | " SM EFCT"
        move.l  #0x45464354,28(%a4)
at_041212:
        .word   0x41fa, (0x43222-0x41214)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_04121E:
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
at_041246:
        jsr     0x46c82.l                       | copy_parent_position
at_04124C:
        move.w  #0xac,128(%a4)                  | the two owner actions it belongs to
        move.w  #0xae,142(%a4)
        move.w  #0x1e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041268:
        .word   0x6100, (0x3ece6-0x4126a)&0xffff | bsr.w check_owner_action_changed
at_04126C:
        .word   0x6600, (0x3ec5a-0x4126e)&0xffff | bne.w end_effect
        move.l  #0x41284,(%a4)                  | the SM_EFCT handler
        jsr     0xe9f8.l                        | update_object
at_04127C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041282:
        rts

        .section .at_0412B4,"ax"
at_0412B4:                                      | follow_owner_effect
        .word   0x41fa, (0x43222-0x412b6)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_0412C0:
        jsr     0x46c82.l                       | copy_parent_position
at_0412C6:
        clr.b   112(%a4)
        move.w  #0x21,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0412DA:
        .word   0x6000, (0x3ec86-0x412dc)&0xffff | bra.w start_follow_owner_until_animation_end
at_0412DE:                                      | follow_owner_effect
        .word   0x41fa, (0x43222-0x412e0)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_0412EA:
        jsr     0x46c82.l                       | copy_parent_position
at_0412F0:
        clr.b   112(%a4)
        move.w  #0x9a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041304:
        .word   0x6000, (0x3ec86-0x41306)&0xffff | bra.w start_follow_owner_until_animation_end

        .section .at_041318,"ax"
at_041318:
        .word   0x41fa, (0x43222-0x4131a)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_041324:
        clr.l   76(%a4)
at_041328:
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
at_04134C:
        jsr     0x46c82.l                       | copy_parent_position
at_041352:
        move.w  #0xca,128(%a4)
        btst    #7,200(%a3)                     | the owner's attack variant
        bne.w   at_041368
        move.w  #0xce,128(%a4)
at_041368:
        move.w  #0xc4,%d0
        btst    #7,200(%a3)
        bne.w   at_04137A
        move.w  #0xc5,%d0
at_04137A:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041386:
        move.l  #0x3f006,(%a4)
        .word   0x6100, (0x3ecb0-0x4138e)&0xffff | bsr.w check_owner_animation
at_041390:
        .word   0x6600, (0x3ec5a-0x41392)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_04139A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0413A0:
        rts
|@ chosen 04107C 10 : the attack long loaded into D7 and masked by ANDI.L (AND.L #,Dn, or the mask loaded and ANDed with the long, are as long)
|@ chosen 041094 10 : the same
|@ path 04106A t t to exit = 184 12
|@ path 04106A n n to exit = 212 14
|@ path 041020 to exit = 80 5
|@ path 04103C to exit = 260 11
|@ decode 0410B8 "BSR.W $03ECB0"
|@ decode 0410BC "BNE.W $03EC5A"
|@ path 0410B2 to exit = 38 2
|@ path 0410BC t to 001326 = 22 2
|@ path 0410BC n to exit = 32 2
|@ words 041020 297C 2050 4220 0018 297C 4546 4354 001C 41FA 21F0 4E71 4EB9 0001 21C0
|@ path 041118 t t to exit = 116 8
|@ path 041118 n n to exit = 144 10
|@ decode 041152 "BSR.W $03ECB0"
|@ decode 041156 "BNE.W $03EC5A"
|@ path 04114C to exit = 38 2
|@ path 041156 t to 001326 = 22 2
|@ path 041156 n to exit = 32 2
|@ words 0410CE 297C 2048 4220 0018 297C 4546 4354 001C
|@ path 0410CE to exit = 80 5
|@ path 0410EA to exit = 260 11
|@ path 0411B2 t t to exit = 116 8
|@ path 0411B2 n n to exit = 144 10
|@ decode 0411EC "JSR -$253E(PC)"
|@ decode 0411F0 "BNE.W $03EC5A"
|@ path 0411E6 to exit = 38 2
|@ path 0411F0 t to 001326 = 22 2
|@ path 0411F0 n to exit = 32 2
|@ path 041168 to exit = 80 5
|@ decode 041268 "BSR.W $03ECE6"
|@ decode 04126C "BNE.W $03EC5A"
|@ path 041202 to exit = 80 5
|@ path 04124C to exit = 80 5
|@ path 04126C t to 001326 = 22 2
|@ path 04126C n to exit = 52 3
|@ decode 0412DA "BRA.W $03EC86"
|@ path 0412B4 to exit = 32 3
|@ path 0412C6 to exit = 64 4
|@ path 0412DA to 03EC86 = 10 1
|@ decode 041304 "BRA.W $03EC86"
|@ path 0412DE to exit = 32 3
|@ path 0412F0 to exit = 64 4
|@ path 041304 to 03EC86 = 10 1
|@ path 041352 t t to exit = 116 8
|@ path 041352 n n to exit = 144 10
|@ decode 04138C "BSR.W $03ECB0"
|@ decode 041390 "BNE.W $03EC5A"
|@ path 041386 to exit = 38 2
|@ path 041390 t to 001326 = 22 2
|@ path 041390 n to exit = 32 2
|@ path 041318 to exit = 32 3
|@ path 041324 to exit = 260 11
|@ words 0410DE 41FA 2142 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
|@ words 041178 41FA 20A8 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
|@ words 041212 41FA 200E 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
|@ words 0412B4 41FA 1F6C 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
|@ words 0412DE 41FA 1F42 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
|@ words 041318 41FA 1F08 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
|@ words 041168 297C 2048 4220 0018 297C 4546 4354 001C   | " HB EFCT"
|@ words 041202 297C 2053 4D20 0018 297C 4546 4354 001C   | " SM EFCT"
| The words entered as opcodes of their own.
|@ inside 041032 041030
|@ decode 041032 "MOVE.L $71(A0,D4.L),$4EB9.W"
|@ decode 041038 "ORI.B #$C0,D1"
|@ inside 0410C2 0410C0
|@ decode 0410C2 "ORI.B #$F8,D0"
|@ inside 0410FC 0410FA
|@ decode 0410FC "ORI.B #$AC,$38(A4,D0.W)"
|@ inside 041100 0410FE
|@ decode 041100 "ORI.B #$AC,$003C.W"
|@ inside 041104 041102
|@ decode 041104 "ORI #$AC,CCR"
|@ inside 041108 041106
|@ decode 041108 "ORI.B #$AC,$44(A0)"
|@ inside 041114 041112
|@ decode 041114 "ORI.B #$82,D4"
|@ inside 041142 041140
|@ decode 041142 "ORI.B #$7F,D6"
|@ inside 04123C 04123A
|@ decode 04123C "ORI.B #$AC,$44(A0)"
|@ inside 041306 041304
|@ decode 041306 "ADDX.L D0,D4"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 041072 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0410A8 1 ignored : the unused high byte of the bit number word
|@ chosen 041120 1 ignored : the unused high byte of the bit number word
|@ chosen 041134 1 ignored : the unused high byte of the bit number word
|@ chosen 0411BA 1 ignored : the unused high byte of the bit number word
|@ chosen 0411CE 1 ignored : the unused high byte of the bit number word
|@ chosen 0411DC 1 ignored : the unused high byte of the bit number word
|@ chosen 04125E 1 ignored : the unused high byte of the bit number word
|@ chosen 0412D0 1 ignored : the unused high byte of the bit number word
|@ chosen 0412FA 1 ignored : the unused high byte of the bit number word
|@ chosen 04135A 1 ignored : the unused high byte of the bit number word
|@ chosen 04136E 1 ignored : the unused high byte of the bit number word
|@ chosen 04137C 1 ignored : the unused high byte of the bit number word
