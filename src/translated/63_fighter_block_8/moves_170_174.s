| Moves 170 and 174: a first action that either ends the move with its animation or, when the
| animation marks its point (bit 5 of +126 without bit 4) while the side-1 object stands on the
| ground, a follow-up action whose events queue sounds and whose animation can ask for a pause
| of 13 passes (drawn only, word +164 counting down from 12).
| Task block: handler +0, byte +106, action_flags +110, anim_flags +126, object_flags +127,
| player_1_object +148 (height +40 there), word +164, hit_code +180.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, add_object_to_display_list
| $0024EE, queue_sound_command $075302, return_to_neutral $0456E6.

        .section .at_051940,"ax"
at_051940:                                      | fighter8_move_170
        jsr     0x45628.l                       | reset_fighter_action
at_051946:
        move.l  #0x00800000,%d7
        jsr     0x31196.l                       | set_attack_data
at_051952:
        move.b  #62,180(%a4)                    | hit code
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #170,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051970:
        move.l  #0x00051976,(%a4)
at_051976:                                      | the follow-up check
        btst    #4,126(%a4)
at_05197C:
        bne.w   at_05198A
        btst    #5,126(%a4)
        bne.w   at_0519B4                       | the marked point: look at the side-1 object
at_05198A:
        btst    #7,126(%a4)
        beq.w   at_05199A
        jmp     0x456e6.l                       | return_to_neutral
at_05199A:
        jsr     0xea14.l                        | update_fighter_object
at_0519A0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0519A6:
        tst.b   175(%a4)
        bne.s   at_0519B2
        move.b  #1,183(%a4)
at_0519B2:
        rts
at_0519B4:
        movea.l 148(%a4),%a3
        tst.l   40(%a3)                         | its height
        beq.w   at_0519CA
        move.l  #0x0005198A,(%a4)               | in the air: no follow-up in this move
        bra.w   at_05198A
at_0519CA:
        move.b  #63,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #171,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0519E8:
        move.l  #0x000519EE,(%a4)
at_0519EE:                                      | the first sound event of the follow-up
        bclr    #1,110(%a4)
        beq.w   at_051A1C
        move.w  #0x1e41,%d0
        jsr     0x75302.l                       | queue_sound_command
at_051A02:
        move.l  #0x00051A08,(%a4)
at_051A08:                                      | every later sound event
        bclr    #1,110(%a4)
|@ inside 051A0A 051A08
|@ decode 051A0A "ORI.B #$6E,D1"
        beq.w   at_051A1C
        move.w  #0x1e42,%d0
        jsr     0x75302.l                       | queue_sound_command
at_051A1C:
        btst    #4,106(%a4)
        bne.w   at_051A44                       | the animation asks for a pause
at_051A26:                                      | after the pause
        btst    #7,126(%a4)
        beq.w   at_051A36
        jmp     0x456e6.l                       | return_to_neutral
at_051A36:
        jsr     0xea14.l                        | update_fighter_object
at_051A3C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_051A42:
        rts
at_051A44:
        move.w  #12,164(%a4)
        move.l  #0x00051A50,(%a4)
at_051A50:                                      | the pause: drawn only
        subq.w  #1,164(%a4)
        bcc.w   at_051A5E
        move.l  #0x00051A26,(%a4)
at_051A5E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_051A64:
        rts

        .section .at_051A68,"ax"
at_051A68:                                      | fighter8_move_174
        jsr     0x45628.l                       | reset_fighter_action
at_051A6E:
        move.l  #0x00400000,%d7
        jsr     0x31196.l                       | set_attack_data
at_051A7A:
        move.b  #66,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #174,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051A98:
        move.l  #0x00051A9E,(%a4)
at_051A9E:                                      | the follow-up check
        btst    #4,126(%a4)
        bne.w   at_051AB2
        btst    #5,126(%a4)
        bne.w   at_051ADA
at_051AB2:
        btst    #7,126(%a4)
        beq.s   at_051AC0
        jmp     0x456e6.l                       | return_to_neutral
at_051AC0:
        jsr     0xea14.l                        | update_fighter_object
at_051AC6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_051ACC:
        tst.b   175(%a4)
        bne.s   at_051AD8
        move.b  #1,183(%a4)
at_051AD8:
        rts
at_051ADA:
        movea.l 148(%a4),%a3
        tst.l   40(%a3)
        beq.w   at_051AF0
        move.l  #0x00051AB2,(%a4)
        bra.w   at_051AB2
at_051AF0:
        move.b  #67,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #175,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051B0E:
        move.l  #0x00051B14,(%a4)
at_051B14:
        btst    #4,106(%a4)
        bne.w   at_051B50                       | the animation asks for a pause
at_051B1E:                                      | after the pause
        btst    #7,126(%a4)
        beq.w   at_051B2E
at_051B28:
        jmp     0x456e6.l                       | return_to_neutral
at_051B2E:
        bclr    #1,110(%a4)
        beq.w   at_051B42
        move.w  #0x1e4a,%d0
        jsr     0x75302.l                       | queue_sound_command
at_051B42:
        jsr     0xea14.l                        | update_fighter_object
at_051B48:
        jsr     0x31120.l                       | add_object_to_hit_list
at_051B4E:
        rts
at_051B50:
        move.w  #12,164(%a4)
        move.l  #0x00051B5C,(%a4)
at_051B5C:                                      | the pause: drawn only
        subq.w  #1,164(%a4)
        bcc.w   at_051B6A
        move.l  #0x00051B1E,(%a4)
at_051B6A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_051B70:
        rts

|@ chosen 051954 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 05197C 14 : BNE.W, BTST and BNE.W to the follow-up against BNE.S, BTST, BEQ.S and BRA.W
|@ chosen 0519A6 8 : TST.B of +175 against CMPI.B #0, whose two more bytes the height test's short branches would give back
|@ chosen 0519AE 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0519AF 27 : the same trade, which moves the rest of the frame tail; the height test placed straight after the frame tail with TST.L, BEQ.W and a BRA.W back against CMPI.L #0, BEQ.S and BRA.S
|@ chosen 0519CC 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 051A7C 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 051AA4 14 : BNE.W, BTST and BNE.W to the follow-up against BNE.S, BTST, BEQ.S and BRA.W
|@ chosen 051ACC 8 : TST.B of +175 against CMPI.B #0, whose two more bytes the height test's short branches would give back
|@ chosen 051AD4 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 051AD5 27 : the same trade, which moves the rest of the frame tail; the height test placed straight after the frame tail with TST.L, BEQ.W and a BRA.W back against CMPI.L #0, BEQ.S and BRA.S
|@ chosen 051AF2 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 05198A 10 : BTST #7 with BEQ.W for the end of the action, against CMPI.B #$80 with BCS.W or TST.B with a short branch over a BRA.W, which are as long
|@ chosen 051A26 10 : BTST #7 with BEQ.W for the end of the action, against CMPI.B #$80 with BCS.W or TST.B with a short branch over a BRA.W, which are as long
|@ chosen 051B1E 10 : BTST #7 with BEQ.W for the end of the action, against CMPI.B #$80 with BCS.W or TST.B with a short branch over a BRA.W, which are as long
|@ chosen 051AB2 8 : BTST #7 with BEQ.S for the end of the action, against TST.B with BPL.W, which is as long

|@ chosen 051966 1 ignored : the unused high byte of the bit number word
|@ chosen 051978 1 ignored : the unused high byte of the bit number word
|@ chosen 0519DE 1 ignored : the unused high byte of the bit number word
|@ chosen 0519F0 1 ignored : the unused high byte of the bit number word
|@ chosen 051A1E 1 ignored : the unused high byte of the bit number word
|@ chosen 051A8E 1 ignored : the unused high byte of the bit number word
|@ chosen 051AA0 1 ignored : the unused high byte of the bit number word
|@ chosen 051B04 1 ignored : the unused high byte of the bit number word
|@ chosen 051B16 1 ignored : the unused high byte of the bit number word
|@ chosen 051B30 1 ignored : the unused high byte of the bit number word
