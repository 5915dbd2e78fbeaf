| The rising jump, $048D3C-$048F2C, and the high leap, $048F2C-$0491C0. Openings with cue
| sounds, a take-off with effect task $03F81E, a rise (the rising jump drifts at half its
| vertical speed, the high leap brakes its forward speed by a growing term), an apex with the
| four effect tasks $03F71E-$03F790, a fall in action $BC and a landing through the type's
| sound to $0458FE.
| Task block: handler +0, pos_x +32, motion longs, facing +88, action_flags +110, anim_flags
| +126, object_flags +127, hit code +180, attack bits +190.

        .section .at_048D3C,"ax"
at_048D3C:                                      | rising jump
        jsr     0x45628.l                       | reset_fighter_action
at_048D42:
        move.l  #0x00080000,%d7
        jsr     0x31196.l                       | set_attack_data
at_048D4E:
        move.b  #0x4e,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x00008000,%d0                 | 0.5 forward in the opening
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_048D68:
        move.w  #0xba,%d0                       | the opening
        bset    #6,127(%a4)
|@ chosen 048D6C 4 : BSET #6 for the action start
        jsr     0xe9dc.l                        | set_object_action
at_048D78:
        move.l  #0x00048d7e,(%a4)
at_048D7E:                                      | opening
        bclr    #0,110(%a4)
        beq.w   at_048D92
        move.w  #0x1c6a,%d0
        jsr     0x75302.l                       | queue_sound_command
at_048D92:
        btst    #7,126(%a4)
        .word   0x6610                          | BNE.S the take-off at $048DAA
|@ decode 048D98 "BNE.S $048DAA"
        jsr     0xea14.l                        | update_fighter_object
at_048DA0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_048DA6:
        rts
|@ chosen 048D92 8 : BTST #7 with BNE.S to the take-off

        .section .at_048DAA,"ax"
at_048DAA:                                      | take-off
        lea     0x3f81e.l,%a6
|@ chosen 048DAA 2 : LEA against MOVEA.L # for the effect handler
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_048DBC:
        move.b  #0x4f,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x00006000,72(%a4)
        move.l  #0x00060000,68(%a4)
        move.w  #0xbb,%d0                       | the rise
        bset    #6,127(%a4)
|@ chosen 048DDE 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_048DEA:
        move.w  #0x1a1e,%d0
        jsr     0x75302.l
at_048DF4:
        move.l  #0x00048dfa,(%a4)
at_048DFA:                                      | rise, before the cue
        bclr    #0,110(%a4)
        beq.s   at_048E12
        move.w  #0x1c6b,%d0
        jsr     0x75302.l
at_048E0C:
        move.l  #0x00048e12,(%a4)
at_048E12:                                      | rise: drift at half the vertical speed
        move.l  68(%a4),%d0
        tst.b   88(%a4)
        beq.w   at_048E20
        neg.l   %d0
at_048E20:
        asr.l   #1,%d0
        move.l  %d0,52(%a4)
        nop
        jsr     0xefce.l                        | gravity_step
at_048E2E:
        tst.l   68(%a4)
        ble.s   at_048E42                       | the apex
        jsr     0xea14.l
at_048E3A:
        jsr     0x31120.l
at_048E40:
        rts
at_048E42:                                      | apex: four effects
        lea     0x3f71e.l,%a6
|@ chosen 048E42 2 : LEA against MOVEA.L # for the effect handler
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_048E54:
        lea     0x3f744.l,%a6
|@ chosen 048E54 2 : LEA against MOVEA.L # for the effect handler
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_048E66:
        lea     0x3f76a.l,%a6
|@ chosen 048E66 2 : LEA against MOVEA.L # for the effect handler
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_048E78:
        lea     0x3f790.l,%a6
|@ chosen 048E78 2 : LEA against MOVEA.L # for the effect handler
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_048E8A:
        move.l  #0x00800000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_048E96:
        move.l  #0x00003800,72(%a4)
        moveq   #0,%d0
        jsr     0xefa6.l
at_048EA6:
        move.w  #0xbc,%d0                       | the fall
        bset    #6,127(%a4)
|@ chosen 048EAA 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_048EB6:
        move.l  #0x00048ebc,(%a4)
at_048EBC:                                      | fall
        jsr     0xefce.l
at_048EC2:
        tst.l   %d0
        bmi.s   at_048EE0                       | touchdown
        jsr     0xea14.l
at_048ECC:
        jsr     0x31120.l
at_048ED2:
        tst.b   175(%a4)
        bne.s   at_048EDE
        move.b  #1,183(%a4)
at_048EDE:
        rts
at_048EE0:                                      | touchdown
        jsr     0x71aec.l                       | queue_object_type_sound
at_048EE6:
        move.l  #0x80000000,190(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
|@ inside 048F08 048F06
|@ decode 048F08 "ORI #$AC,CCR"
|@ decode 048F0C "ORI.B #$AC,$44(A0)"
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #0xbd,%d0                       | the landing
        bset    #6,127(%a4)
|@ chosen 048F1A 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_048F26:
        jmp     0x458fe.l                       | wait_animation_then_neutral
|@ chosen 048E16 18 : the facing test with BEQ.W over NEG.L, the shift, the store and a NOP
|@ chosen 048E9E 2 : MOVEQ #0 for the zero speed
|@ chosen 048EC2 4 : TST.L D0 with BMI.S to the touchdown

at_048F2C:                                      | high leap
        jsr     0x45628.l
at_048F32:
        move.l  #0x00040000,%d7
        jsr     0x31196.l
at_048F3E:
        move.b  #0x52,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xbe,%d0                       | the first opening
        bset    #6,127(%a4)
|@ chosen 048F50 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_048F5C:
        move.l  #0x00048f62,(%a4)
at_048F62:                                      | first opening
        bclr    #0,110(%a4)
        beq.w   at_048F76
        move.w  #0x1c6a,%d0
        jsr     0x75302.l
at_048F76:
        btst    #7,126(%a4)
        bne.s   at_048F8C                       | the second opening
        jsr     0xea14.l
at_048F84:
        jsr     0x31120.l
at_048F8A:
        rts
at_048F8C:
        move.w  #0xbf,%d0                       | the second opening
        bset    #6,127(%a4)
|@ chosen 048F90 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_048F9C:
        move.b  #0x53,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x00048fb0,(%a4)
at_048FB0:                                      | second opening
        btst    #7,126(%a4)
        .word   0x6610                          | BNE.S the take-off at $048FC8
|@ decode 048FB6 "BNE.S $048FC8"
        jsr     0xea14.l
at_048FBE:
        jsr     0x31120.l
at_048FC4:
        rts
|@ chosen 048F76 8 : BTST #7 with BNE.S to the second opening
|@ chosen 048FB0 8 : BTST #7 with BNE.S to the take-off

        .section .at_048FC8,"ax"
at_048FC8:                                      | take-off
        lea     0x3f81e.l,%a6
|@ chosen 048FC8 2 : LEA against MOVEA.L # for the effect handler
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_048FDA:
        move.w  #16,%d0                         | 16 pixels towards the facing
        tst.b   88(%a4)
        beq.w   at_048FE8
        neg.w   %d0
at_048FE8:
        add.w   %d0,32(%a4)
        move.b  #0x54,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x0000a000,72(%a4)
        move.l  #0x000b4000,68(%a4)
        move.w  #0xc0,%d0                       | the leap
        bset    #6,127(%a4)
|@ chosen 04900E 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_04901A:
        move.l  #0x00001000,%d0                 | the braking term, by the whole facing byte
at_049020:
        tst.b   88(%a4)
at_049024:
        beq.w   at_04902A
        neg.l   %d0
at_04902A:
        move.l  %d0,216(%a4)
        move.l  #0x00060000,%d0
        jsr     0xefa6.l
at_04903A:
        move.w  #0x1a1e,%d0
        jsr     0x75302.l
at_049044:
        move.w  #0x1c6b,%d0
        jsr     0x75302.l
at_04904E:
        move.l  #0x00049054,(%a4)
at_049054:                                      | rise with braking
        addi.l  #0x00000c00,216(%a4)
        move.l  216(%a4),%d0
        tst.b   88(%a4)
        beq.w   at_04906A
        neg.l   %d0
at_04906A:
        sub.l   %d0,52(%a4)
        tst.b   88(%a4)
        bne.w   at_04908E
        tst.l   52(%a4)                         | facing zero: stop at zero or below
        bgt.w   at_0490A2
        moveq   #0,%d0
        move.l  %d0,52(%a4)
        move.l  #0x000490a2,(%a4)
        bra.w   at_0490A2
at_04908E:
        tst.l   52(%a4)                         | facing non-zero: stop at zero or above
        blt.w   at_0490A2
        moveq   #0,%d0
        move.l  %d0,52(%a4)
        move.l  #0x000490a2,(%a4)
at_0490A2:                                      | rise without braking
        jsr     0xefce.l
at_0490A8:
        tst.l   68(%a4)
        ble.w   at_0490CA                       | the apex
        jsr     0xea14.l
at_0490B6:
        jsr     0x31120.l
at_0490BC:
        tst.b   175(%a4)
        bne.s   at_0490C8
        move.b  #1,183(%a4)
at_0490C8:
        rts
at_0490CA:                                      | apex: four effects
        lea     0x3f71e.l,%a6
|@ chosen 0490CA 2 : LEA against MOVEA.L # for the effect handler
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_0490DC:
        lea     0x3f744.l,%a6
|@ chosen 0490DC 2 : LEA against MOVEA.L # for the effect handler
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_0490EE:
        lea     0x3f76a.l,%a6
|@ chosen 0490EE 2 : LEA against MOVEA.L # for the effect handler
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_049100:
        lea     0x3f790.l,%a6
|@ chosen 049100 2 : LEA against MOVEA.L # for the effect handler
        move.w  #0x6000,%d7
|@ inside 049108 049106
|@ decode 049108 "BRA.W $04BD16"
|@ decode 04BD16 "ORI.B #$EC,-(A0)"
|@ decode 04BD1A "ORI.B #$7F,D6"
|@ decode 04BD1E "JSR $E9DC.L"
        move.l  %a4,%d6
        jsr     0x126e.l
at_049112:
        move.l  #0x00800000,%d0
        jsr     0x31186.l
at_04911E:
        move.l  #0x00004000,72(%a4)
        moveq   #0,%d0                          | no speed, by the facing all the same
        tst.b   88(%a4)
        beq.w   at_049132
        neg.l   %d0
at_049132:
        move.l  %d0,52(%a4)
        nop
        move.w  #0xbc,%d0                       | the fall
        bset    #6,127(%a4)
|@ chosen 04913C 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_049148:
        move.l  #0x0004914e,(%a4)
at_04914E:                                      | fall
        jsr     0xefce.l
at_049154:
        tst.l   %d0
        bmi.w   at_049174                       | touchdown
        jsr     0xea14.l
at_049160:
        jsr     0x31120.l
at_049166:
        tst.b   175(%a4)
        bne.s   at_049172
        move.b  #1,183(%a4)
at_049172:
        rts
at_049174:                                      | touchdown
        jsr     0x71aec.l
at_04917A:
        move.l  #0x80000000,190(%a4)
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
        move.w  #0xc1,%d0                       | the landing
        bset    #6,127(%a4)
|@ chosen 0491AE 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_0491BA:
        jmp     0x458fe.l
|@ chosen 048FE2 6 : BEQ.W over the NEG.W of the step (BEQ.S over MOVE.W #-16,D0 is as long and as fast)
|@ chosen 049060 66 : the facing test of the braking term, the subtraction and the stop tests with word branches
|@ chosen 049126 18 : MOVEQ #0, the facing test with BEQ.W over NEG.L, the store and a NOP
|@ chosen 049154 6 : TST.L D0 with BMI.W to the touchdown
|@ chosen 0491BA 6 : JMP.L, which no later address fixes

|@ chosen 048D50 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048D80 1 ignored : the unused high byte of the bit number word
|@ chosen 048DBE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048DFC 1 ignored : the unused high byte of the bit number word
|@ chosen 048EDA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048F40 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048F64 1 ignored : the unused high byte of the bit number word
|@ chosen 048F9E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048FEE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0490C4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04916E 1 ignored : the unused high byte of the byte immediate word
