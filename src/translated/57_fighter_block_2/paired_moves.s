| The second character's paired moves. The mover (A4) plays its actions and, when one ends,
| hands its second object (+152) a held state through that object's pending handler: move A
| starts at $047DF0 (action $C2, then $047E60/$047E80) and gives $047ECC; move B starts at
| $047FC4 (action $C6, then $048034/$048054) and gives $0480A0. Held, the second object is
| attached to its owner, plays its action and either ends early (bit 5 of +126: an effect task
| $03F336 first; bit 4) or is released with the speed of its move index and a countdown.
| Task block: handler +0, pending handler +12, action_flags +110, +112, +117, anim_flags +126,
| object_flags +127, second object +152, countdown +164, hit code +180, move index +188.

        .section .at_047DF0,"ax"
at_047DF0:                                      | paired move A
        jsr     0x45628.l                       | reset_fighter_action
at_047DF6:
        move.l  #0x00020000,%d7
        jsr     0x31196.l                       | set_attack_data
|@ inside 047E00 047DFC
|@ decode 047E00 "MOVE.B (A6),$7C(A0,D1.L)"
at_047E02:
        move.b  #0x56,180(%a4)
|@ inside 047E04 047E02
|@ decode 047E04 "ORI.W #$00B4,(A6)"
|@ decode 047E06 "ORI.L #$422C00A9,$2C(A4,D4.W)"
        clr.b   169(%a4)
        clr.b   168(%a4)
|@ decode 047E0E "ORI.L #$303C00C2,$08EC(A0)"
        move.w  #0xc2,%d0
        bset    #6,127(%a4)
|@ decode 047E16 "ORI.B #$7F,D6"
        jsr     0xe9dc.l                        | set_object_action
at_047E20:
        move.l  #0x00047e26,(%a4)
at_047E26:                                      | move A's first phase
        btst    #7,126(%a4)
        beq.s   at_047E46
        movea.l 152(%a4),%a3                    | the second object
        move.l  #0x00047e60,(%a4)
        move.l  #0x00047ecc,12(%a3)             | its held state from the next pass
        bset    #7,12(%a3)
|@ chosen 047E40 4 : bit 7 set by BSET (ORI.B #$80 is as long)
at_047E46:
        jsr     0xea14.l                        | update_fighter_object
at_047E4C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_047E52:
        tst.b   175(%a4)
        bne.s   at_047E5E
        move.b  #1,183(%a4)
at_047E5E:
        rts
|@ chosen 047E26 8 : BTST #7 with BEQ.S over the switch
at_047E60:                                      | move A's second phase
        move.w  #0x1a1a,%d0
        jsr     0x75302.l                       | queue_sound_command
at_047E6A:
        move.w  #0xc3,%d0
        bset    #6,127(%a4)
|@ chosen 047E6E 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_047E7A:
        move.l  #0x00047e80,(%a4)
at_047E80:
        bclr    #0,110(%a4)                     | the voice cue
        beq.w   at_047E94
        move.w  #0x1c50,%d0
        jsr     0x75302.l
at_047E94:
        btst    #7,126(%a4)
        bne.s   at_047EB6
        jsr     0xea14.l
at_047EA2:
        jsr     0x31120.l
at_047EA8:
        tst.b   175(%a4)
        bne.s   at_047EB4
        move.b  #1,183(%a4)
at_047EB4:
        rts
at_047EB6:
        move.w  #0xc4,%d0
        bset    #6,127(%a4)
|@ chosen 047EBA 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_047EC6:
        jmp     0x458fe.l                       | end_fighter_move_after_animation
|@ chosen 047E94 8 : BTST #7 with BNE.S to the end

at_047ECC:                                      | move A's held state, in the second object
        move.w  #5,188(%a4)                     | the move index
        .word   0x6100, (0x4693c-0x47ed4)&0xffff  | BSR.W reset_motion_and_attach_to_owner
|@ decode 047ED2 "BSR.W $04693C"
at_047ED6:
        move.b  112(%a3),112(%a4)               | the owner's byte, bit 0 kept
        andi.b  #1,112(%a4)
        move.b  #0x84,117(%a4)
        move.w  #0x3a,%d0
        bset    #6,127(%a4)
|@ inside 047EEE 047EEC
|@ decode 047EEE "ORI.B #$7F,D6"
        jsr     0xe9dc.l
at_047EF8:
        move.l  #0x00047efe,(%a4)
at_047EFE:                                      | held
        btst    #5,126(%a4)
        bne.w   at_047F9C                       | an early end with an effect
        btst    #4,126(%a4)
        bne.w   at_047FAE                       | an early end
        btst    #7,126(%a4)
        bne.s   at_047F34                       | the release
        jsr     0xea14.l
at_047F20:
        jsr     0x31120.l
|@ inside 047F24 047F20
|@ decode 047F24 "MOVE.B -(A0),-(A0)"
at_047F26:
        tst.b   175(%a4)
        bne.s   at_047F32
        move.b  #1,183(%a4)
at_047F32:
        rts
at_047F34:
        move.w  #50,164(%a4)
        move.w  #0x3b,%d0
        bset    #6,127(%a4)
|@ chosen 047F3E 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_047F4A:
        jsr     0x46a90.l                       | set_x_velocity_from_table
at_047F50:
        move.l  #0x00047f56,(%a4)
at_047F56:                                      | released
        btst    #5,126(%a4)
        bne.s   at_047FAE
        btst    #4,126(%a4)
        bne.s   at_047FAE
        subq.w  #1,164(%a4)
        bmi.s   at_047F86                       | counted out
        jsr     0xea14.l
at_047F72:
        jsr     0x31120.l
at_047F78:
        tst.b   175(%a4)
        bne.s   at_047F84
        move.b  #1,183(%a4)
at_047F84:
        rts
at_047F86:
        move.w  #0x127,%d0
        bset    #6,127(%a4)
|@ chosen 047F8A 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_047F96:
        jmp     0x45928.l                       | finish_child_action
at_047F9C:
        lea     0x3f336.l,%a6                   | the effect of the early end
|@ chosen 047F9C 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_047FAE:
        move.w  #0x3c,%d0
        bset    #6,127(%a4)
|@ chosen 047FB2 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_047FBE:
        jmp     0x45928.l
|@ chosen 047ED2 4 : BSR.W for the call of reset_motion_and_attach_to_owner
|@ chosen 047EFE 28 : BTST with BNE.W, BNE.W and BNE.S for the three marks
|@ chosen 047F56 22 : BTST with BNE.S for the marks, SUBQ.W with BMI.S

at_047FC4:                                      | paired move B
        jsr     0x45628.l
at_047FCA:
        move.l  #0x00010000,%d7
        jsr     0x31196.l
at_047FD6:
        move.b  #0x5a,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xc6,%d0
        bset    #6,127(%a4)
|@ chosen 047FE8 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_047FF4:
        move.l  #0x00047ffa,(%a4)
at_047FFA:                                      | move B's first phase
        btst    #7,126(%a4)
at_048000:
        beq.s   at_04801A
        movea.l 152(%a4),%a3
        move.l  #0x000480a0,12(%a3)
        bset    #7,12(%a3)
|@ chosen 04800E 4 : bit 7 set by BSET (ORI.B #$80 is as long)
        move.l  #0x00048034,(%a4)
at_04801A:
        jsr     0xea14.l
at_048020:
        jsr     0x31120.l
at_048026:
        tst.b   175(%a4)
        bne.s   at_048032
        move.b  #1,183(%a4)
at_048032:
        rts
at_048034:                                      | move B's second phase
        move.w  #0x1a1a,%d0
        jsr     0x75302.l
at_04803E:
        move.w  #0xc7,%d0
        bset    #6,127(%a4)
|@ chosen 048042 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_04804E:
        move.l  #0x00048054,(%a4)
at_048054:
        bclr    #0,110(%a4)
        beq.w   at_048068
        move.w  #0x1c50,%d0
        jsr     0x75302.l
at_048068:
        btst    #7,126(%a4)
        bne.s   at_04808A
        jsr     0xea14.l
at_048076:
        jsr     0x31120.l
at_04807C:
        tst.b   175(%a4)
        bne.s   at_048088
        move.b  #1,183(%a4)
at_048088:
        rts
at_04808A:
        move.w  #0xc4,%d0
        bset    #6,127(%a4)
|@ chosen 04808E 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_04809A:
        jmp     0x458fe.l
|@ chosen 048068 8 : BTST #7 with BNE.S to the end

at_0480A0:                                      | move B's held state
        move.w  #6,188(%a4)
        .word   0x6100, (0x4693c-0x480a8)&0xffff
|@ decode 0480A6 "BSR.W $04693C"
at_0480AA:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        move.b  #0x84,117(%a4)
        move.w  #0xc7,%d0
        bset    #6,127(%a4)
|@ chosen 0480C0 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_0480CC:
        move.l  #0x000480d2,(%a4)
at_0480D2:
        btst    #5,126(%a4)
        bne.w   at_048170
        btst    #4,126(%a4)
        bne.w   at_048182
        btst    #7,126(%a4)
        bne.s   at_048108
        jsr     0xea14.l
at_0480F4:
        jsr     0x31120.l
at_0480FA:
        tst.b   175(%a4)
        bne.s   at_048106
        move.b  #1,183(%a4)
at_048106:
        rts
at_048108:
        move.w  #42,164(%a4)
        move.w  #0xc8,%d0
        bset    #6,127(%a4)
|@ chosen 048112 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_04811E:
        jsr     0x46a90.l
|@ inside 048120 04811E
|@ decode 048120 "ORI.B #$90,D4"
at_048124:
        move.l  #0x0004812a,(%a4)
at_04812A:
        btst    #5,126(%a4)
        bne.s   at_048182
        btst    #4,126(%a4)
        bne.s   at_048182
        subq.w  #1,164(%a4)
        bmi.s   at_04815A
        jsr     0xea14.l
at_048146:
        jsr     0x31120.l
at_04814C:
        tst.b   175(%a4)
        bne.s   at_048158
        move.b  #1,183(%a4)
at_048158:
        rts
at_04815A:
        move.w  #0x128,%d0
        bset    #6,127(%a4)
|@ chosen 04815E 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_04816A:
        jmp     0x45928.l
at_048170:
        lea     0x3f336.l,%a6
|@ chosen 048170 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_048182:
        move.w  #0xc9,%d0
        bset    #6,127(%a4)
|@ chosen 048186 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_048192:
        jmp     0x45928.l
|@ chosen 0480A6 4 : BSR.W for the call of reset_motion_and_attach_to_owner
|@ chosen 0480D2 28 : BTST with BNE.W, BNE.W and BNE.S for the three marks
|@ chosen 04812A 22 : BTST with BNE.S for the marks, SUBQ.W with BMI.S

|@ chosen 047E5A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047E82 1 ignored : the unused high byte of the bit number word
|@ chosen 047EB0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047EDE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047EE4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047F80 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047FD8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047FFC 1 ignored : the unused high byte of the bit number word
|@ chosen 04802E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048056 1 ignored : the unused high byte of the bit number word
|@ chosen 048084 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0480B2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0480B8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048102 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048154 1 ignored : the unused high byte of the byte immediate word
