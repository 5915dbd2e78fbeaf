| One-action effect types placed on their owner in the first frame: owner_loop_effect (action
| $16 from its own record, restarted on the owner while the owner keeps action $15 and the
| player-2 object's byte +160 is set), spot_effect (action $157 where the owner stood),
| offset_spot_effect (action $0C or $0D four pixels in front of or behind the owner) and
| table_action_effect (the action of the player-1 object's type from a word table, following
| the owner until the animation ends).
| Task block: handler +0, pos_x +32, the motion longs, facing_flags +88, byte +112, byte +117,
| anim_flags +126, object_flags +127; the owner's action +96, byte +112, player_1_object +148,
| player_2_object +152, byte +188.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, set_object_action
| $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE.

        .section .at_03F140,"ax"
at_03F140:                                      | owner_loop_effect, first handler
        .word   0x41fa, (0x3f1d2-0x3f142)&0xffff | lea $03F1D2(pc),a0: its own record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03F14C:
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
at_03F174:                                      | the restart on the owner
        jsr     0x46c82.l                       | copy_parent_position
at_03F17A:
        move.b  112(%a3),112(%a4)
        move.w  #0x16,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03F190:
        move.l  #0x3f196,(%a4)
at_03F196:                                      | owner_loop_effect_handler
        btst    #7,126(%a4)
        beq.w   at_03F1C4
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        movea.l 152(%a3),%a0                    | the player-2 object
        tst.b   160(%a0)
        .word   0x6700, (0x3ec46-0x3f1b4)&0xffff | beq.w final_frame_and_remove
        cmpi.w  #0x15,96(%a3)
        .word   0x6600, (0x3ec46-0x3f1be)&0xffff | bne.w final_frame_and_remove
        bra.w   at_03F174
at_03F1C4:
        jsr     0xe9f8.l                        | update_object
at_03F1CA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03F1D0:
        rts
|@ chosen 03F1A0 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 with ADDA.W of the parent word is as long)
|@ decode 03F1B2 "BEQ.W $03EC46"
|@ decode 03F1BC "BNE.W $03EC46"
|@ path 03F196 n n n to 03F174 = 134 10
|@ path 03F196 t to exit = 46 3

        .section .at_03F1E0,"ax"
at_03F1E0:                                      | spot_effect, first handler
        .word   0x41fa, (0x43222-0x3f1e2)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03F1EC:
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
at_03F21A:
        move.w  #0x157,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03F22A:
        move.b  #0x84,117(%a4)
        .word   0x6000, (0x3ec60-0x3f232)&0xffff | bra.w play_until_animation_end
|@ decode 03F230 "BRA.W $03EC60"
|@ path 03F22A to 03EC60 = 26 2

        .section .at_03F2E2,"ax"
at_03F2E2:                                      | table_action_effect, first handler
        .word   0x41fa, (0x43222-0x3f2e4)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03F2EE:
        jsr     0x46c82.l                       | copy_parent_position
at_03F2F4:
        move.b  112(%a3),112(%a4)
        movea.l 148(%a3),%a1                    | the player-1 object
        moveq   #0,%d0
        move.w  16(%a1),%d0                     | its type
        add.w   %d0,%d0
at_03F306:
        move.w  at_03F31A(%pc,%d0.w),%d0        | the action of that type
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03F316:
        .word   0x6000, (0x3ec86-0x3f318)&0xffff | bra.w start_follow_owner_until_animation_end
at_03F31A:                                      | the action table (data)
|@ chosen 03F2FE 2 : D0 := 0 by MOVEQ (CLR.L is as long)
|@ decode 03F306 "MOVE.W $12(PC,D0.W),D0"
|@ decode 03F316 "BRA.W $03EC86"
|@ inside 03F2F2 03F2EE
|@ decode 03F2F2 "BGE.S $03F276"
|@ cycles 03F2F2 10 t
|@ cycles 03F2F2 8 n
|@ path 03F2F2 n to 03F2F4 = 8 1
|@ path 03F2F2 t to exit = 10 2
|@ path 03F306 to exit = 54 3

        .section .at_03F336,"ax"
at_03F336:                                      | offset_spot_effect, first handler
        .word   0x41fa, (0x43222-0x3f338)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03F342:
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
at_03F370:
        move.b  112(%a3),112(%a4)
        move.b  #0x84,117(%a4)
        move.w  #4,%d0
        tst.b   88(%a4)
        beq.w   at_03F38A
        neg.w   %d0
at_03F38A:
        add.w   %d0,32(%a4)
        move.w  #0xc,%d0
        cmpi.b  #5,188(%a3)
        beq.w   at_03F3A0
        move.w  #0xd,%d0
at_03F3A0:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03F3AC:
        .word   0x6000, (0x3ec60-0x3f3ae)&0xffff | bra.w play_until_animation_end
|@ chosen 03F384 6 : the offset's sign by a word BEQ over NEG.W (a short BEQ over MOVE.W #-4 is as long)
|@ decode 03F3AC "BRA.W $03EC60"
|@ path 03F370 t t to exit = 156 11
|@ path 03F370 n n to exit = 172 13
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03F186 1 ignored : the unused high byte of the bit number word
|@ chosen 03F198 1 ignored : the unused high byte of the bit number word
|@ chosen 03F220 1 ignored : the unused high byte of the bit number word
|@ chosen 03F22C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03F30C 1 ignored : the unused high byte of the bit number word
|@ chosen 03F378 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03F394 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03F3A2 1 ignored : the unused high byte of the bit number word
