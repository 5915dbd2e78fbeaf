| The hop attack, $048A68-$048BE8, and the jump attack, $048BE8-$048D3C. Each plays an opening
| action, then steps 16 pixels towards the facing and leaves the ground (sound $1A1B, effect
| task $03F6D4) with a cue sound $1C6C in the air. The hop lands on a negative gravity step into
| a landing action whose cue plays the type's sound and whose end leads to $0456E6; the jump
| plays the type's sound at touchdown and lands through $0458FE.
| Task block: handler +0, pos_x +32, motion longs, facing +88, action_flags +110, anim_flags
| +126, object_flags +127, hit code +180, attack bits +190.

        .section .at_048A68,"ax"
at_048A68:                                      | hop attack
        jsr     0x45628.l                       | reset_fighter_action
at_048A6E:
        move.l  #0x00200000,%d7
        jsr     0x31196.l                       | set_attack_data
at_048A7A:
        move.b  #0x46,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xb2,%d0                       | the opening
        bset    #6,127(%a4)
|@ chosen 048A8C 4 : BSET #6 for the action start
        jsr     0xe9dc.l                        | set_object_action
at_048A98:
        move.l  #0x00048a9e,(%a4)
at_048A9E:                                      | the hop's opening
        btst    #7,126(%a4)
        .word   0x661c                          | BNE.S the take-off at $048AC2
|@ decode 048AA4 "BNE.S $048AC2"
        jsr     0xea14.l                        | update_fighter_object
at_048AAC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_048AB2:
        tst.b   175(%a4)
        bne.s   at_048ABE
        move.b  #1,183(%a4)
at_048ABE:
        rts
|@ chosen 048A9E 8 : BTST #7 with BNE.S to the take-off
|@ chosen 048AB2 14 : the tail's end test with BNE.S over the store, which leaves two unrun bytes before the take-off that the return point $048ADA places; a BNE.W (or CMPI.B #0) would fill them
| The two bytes at $048AC0 lie between this tail's RTS and the take-off: nothing runs them, so
| they stay unplaced.

        .section .at_048AC2,"ax"
at_048AC2:                                      | the hop's take-off
        move.l  #0x00400000,190(%a4)
        move.w  #0xb3,%d0                       | the hop
        bset    #6,127(%a4)
|@ chosen 048ACE 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_048ADA:
        move.w  #16,%d0                         | 16 pixels towards the facing
        tst.b   88(%a4)
        beq.w   at_048AE8
        neg.w   %d0
at_048AE8:
        add.w   %d0,32(%a4)
        move.l  #0x00005000,72(%a4)
        move.l  #0x00037000,68(%a4)
|@ inside 048AF6 048AF4
|@ decode 048AF6 "ORI.B #0,D3"
|@ decode 048AFA "ORI.W #$203C,D4"
        move.l  #0x00050000,%d0
|@ decode 048AFE "ORI.B #0,D5"
        jsr     0xefa6.l                        | set_velocity_x_by_facing
|@ inside 048B06 048B02
|@ decode 048B06 "ASL.L D7,D6"
at_048B08:
        move.w  #0x1a1b,%d0
        jsr     0x75302.l                       | queue_sound_command
at_048B12:
        lea     0x3f6d4.l,%a6                   | the hop's effect
|@ chosen 048B12 2 : LEA against MOVEA.L # for the effect handler
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
|@ inside 048B20 048B1E
|@ decode 048B20 "ORI.B #$6E,D0"
at_048B24:
        move.l  #0x00048b2a,(%a4)
at_048B2A:                                      | hop
        bclr    #0,110(%a4)
        beq.w   at_048B3E
        move.w  #0x1c6c,%d0
        jsr     0x75302.l
at_048B3E:
        jsr     0xefce.l                        | gravity_step
at_048B44:
        tst.l   %d0
        bmi.s   at_048B62                       | touchdown
        jsr     0xea14.l
at_048B4E:
        jsr     0x31120.l
at_048B54:
        tst.b   175(%a4)
        bne.s   at_048B60
        move.b  #1,183(%a4)
at_048B60:
        rts
at_048B62:                                      | touchdown
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_048B6E:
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
        move.w  #0xb4,%d0                       | the landing
        bset    #6,127(%a4)
|@ chosen 048B9A 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_048BA6:
        move.l  #0x00048bac,(%a4)
at_048BAC:                                      | landing, waiting for the cue
        bclr    #0,110(%a4)
        beq.s   at_048BC0
        jsr     0x71aec.l                       | queue_object_type_sound
at_048BBA:
        move.l  #0x00048bc0,(%a4)
at_048BC0:                                      | landing, waiting for the end
        btst    #7,126(%a4)
        beq.s   at_048BCE
        jmp     0x456e6.l                       | end_move_to_neutral
at_048BCE:
        jsr     0xea14.l
at_048BD4:
        jsr     0x31120.l
at_048BDA:
        tst.b   175(%a4)
        bne.s   at_048BE6
        move.b  #1,183(%a4)
at_048BE6:
        rts
|@ chosen 048AE2 6 : BEQ.W over the NEG.W of the step (BEQ.S over MOVE.W #-16,D0 is as long and as fast)
|@ chosen 048B44 4 : TST.L D0 with BMI.S to the touchdown
|@ chosen 048BC0 14 : BTST #7 with BEQ.S over a JMP.L

at_048BE8:                                      | jump attack
        jsr     0x45628.l
at_048BEE:
        move.l  #0x00100000,%d7
        jsr     0x31196.l
at_048BFA:
        move.b  #0x4a,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
|@ inside 048C06 048C04
|@ decode 048C06 "ORI.L #$303C00B6,$8EC(A0)"
at_048C08:
        move.w  #0xb6,%d0                       | the opening
        bset    #6,127(%a4)
|@ decode 048C0E "ORI.B #$7F,D6"
        jsr     0xe9dc.l
at_048C18:
        move.l  #0x00048c1e,(%a4)
at_048C1E:                                      | the jump's opening
        btst    #7,126(%a4)
|@ inside 048C20 048C1E
|@ decode 048C20 "ORI.B #$7E,D7"
        .word   0x661c                          | BNE.S the take-off at $048C42
|@ decode 048C24 "BNE.S $048C42"
|@ chosen 048C25 1 : the take-off's place, where the forms chosen back from the return point $048C6C start it
        jsr     0xea14.l
at_048C2C:
        jsr     0x31120.l
at_048C32:
        tst.b   175(%a4)
        bne.s   at_048C3E
        move.b  #1,183(%a4)
at_048C3E:
        rts
|@ chosen 048C32 14 : the room from the return point $048C32 to the next, $048C6C, holds the tail's end test, the take-off and two bytes to spare; where they go (a word branch in the tail, the unrun hole at $048C40 taken here, a longer form in the take-off) is open, so the tail's end and the whole take-off are marked
| The two bytes at $048C40 lie between this tail's RTS and the take-off: nothing runs them, so
| they stay unplaced.

        .section .at_048C42,"ax"
at_048C42:                                      | the jump's take-off
        move.l  #0x00400000,190(%a4)
        move.w  #16,%d0                         | 16 pixels towards the facing
        tst.b   88(%a4)
        beq.w   at_048C58
        neg.w   %d0
at_048C58:
        add.w   %d0,32(%a4)
        move.w  #0xb7,%d0                       | the jump
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_048C6C:
        move.l  #0x00004800,72(%a4)
        move.l  #0x0003a800,68(%a4)
        move.l  #0x00060000,%d0                 | 6.0 towards the facing, stored directly
        tst.b   88(%a4)
        beq.w   at_048C8C
        neg.l   %d0
at_048C8C:
        move.l  %d0,52(%a4)
        nop
        move.w  #0x1a1b,%d0
        jsr     0x75302.l
at_048C9C:
        lea     0x3f6d4.l,%a6                   | the jump's effect
|@ chosen 048C9C 2 : LEA against MOVEA.L # for the effect handler
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_048CAE:
        move.l  #0x00048cb4,(%a4)
at_048CB4:                                      | jump
        bclr    #0,110(%a4)
        beq.w   at_048CC8
        move.w  #0x1c6c,%d0
        jsr     0x75302.l
at_048CC8:
        jsr     0xefce.l
at_048CCE:
        tst.l   %d0
        bmi.s   at_048CEC                       | touchdown
        jsr     0xea14.l
at_048CD8:
        jsr     0x31120.l
at_048CDE:
        tst.b   175(%a4)
        bne.s   at_048CEA
        move.b  #1,183(%a4)
at_048CEA:
        rts
at_048CEC:                                      | touchdown
        jsr     0x71aec.l
at_048CF2:
        move.l  #0x80000000,%d0
        jsr     0x31186.l
at_048CFE:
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
at_048D26:
        move.w  #0xb8,%d0                       | the landing
        bset    #6,127(%a4)
|@ chosen 048D2A 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_048D36:
        jmp     0x458fe.l                       | wait_animation_then_neutral
|@ chosen 048C42 42 : as at 048C32
|@ chosen 048C6C 48 : the speed's facing test with BEQ.W over NEG.L, and the NOP that fills the room, which could sit anywhere between the return point $048C6C and the sound call
|@ chosen 048CCE 4 : TST.L D0 with BMI.S to the touchdown

|@ chosen 048A7C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048B5C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048BAE 1 ignored : the unused high byte of the bit number word
|@ chosen 048BE2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048BFC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048CB6 1 ignored : the unused high byte of the bit number word
|@ chosen 048CE6 1 ignored : the unused high byte of the byte immediate word
