| dust_attack: action $B2 with hit code 70 and attack data $200000, then action $B3 with sound
| $1CA6, then action $B4 (hit code 71) played twice; actions $B3 and $B4 are steered frames
| with the first steering record, and a dust effect every fourth steered frame, alternately
| $040712 (with sound $1A24) and $04065E. The second end of $B4 goes on at halt_and_recover.
| Task block: handler +0, anim_flags +126, object_flags +127, word +164, routine_list_timer
| +167, bytes +168/+169, +175/+183, +182 steering state, +186 dust alternation, +187 dust
| countdown, hit_code +180.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| create_task $00126E, read_object_slot_bytes $031E9A; load_steer_record $0506C8 and
| steer_dispatch $0506D8 of the steering code.

        .section .at_0504BA,"ax"
at_0504BA:                                      | dust_attack
        jsr     0x45628.l                       | reset_fighter_action
|@ inside 0504BE 0504BA
|@ decode 0504BE "ADDQ.B #3,$2E3C(A0)"
at_0504C0:
        move.l  #0x00200000,%d7
|@ decode 0504C2 "ORI.B #0,-(A0)"
at_0504C6:
        jsr     0x31196.l                       | set_attack_data
at_0504CC:
        move.b  #70,180(%a4)                    | hit code
|@ inside 0504D0 0504CC
|@ decode 0504D0 "ORI.L #$422C00A9,44(A4,D4.W)"
        clr.b   169(%a4)
        clr.b   168(%a4)
|@ decode 0504D8 "ORI.L #$303C00B2,$08EC(A0)"
        move.w  #0xb2,%d0
        bset    #6,127(%a4)
|@ decode 0504E0 "ORI.B #$7F,D6"
at_0504E4:
        jsr     0xe9dc.l                        | set_object_action
at_0504EA:
        move.b  #0,167(%a4)                     | the first steering record
        move.l  #0x000504F6,(%a4)
at_0504F6:                                      | dust_attack_phase1_handler
        btst    #7,126(%a4)
        bne.w   at_05051A
at_050500:
        jsr     0xea14.l                        | update_fighter_object
|@ inside 050502 050500
|@ decode 050502 "ORI.B #$14,D0"
|@ inside 050504 050500
|@ decode 050504 "ROXR.B #5,D4"
at_050506:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ inside 050508 050506
|@ decode 050508 "ORI.B #$20,D3"
|@ inside 05050A 050506
|@ decode 05050A "MOVE.B -(A0),-(A0)"
at_05050C:
        tst.b   175(%a4)
        bne.s   at_050518
        move.b  #1,183(%a4)
at_050518:
        rts
at_05051A:                                      | phase 2 begins
        move.b  #3,187(%a4)                     | dust countdown
        clr.b   186(%a4)                        | dust alternation
        move.w  #0xb3,%d0
        bset    #6,127(%a4)
|@ inside 05052A 050528
|@ decode 05052A "ORI.B #$7F,D6"
at_05052E:
        jsr     0xe9dc.l                        | set_object_action
at_050534:
        move.w  #0x1ca6,%d0
        jsr     0x75302.l                       | queue_sound_command
at_05053E:
        move.l  #0x00050544,(%a4)
at_050544:                                      | dust_attack_phase2_handler
        btst    #7,126(%a4)
        bne.w   at_0505C6
        .word   0x6100, (0x506c8-0x050550)&0xffff | bsr.w load_steer_record
|@ decode 05054E "BSR.W $0506C8"
at_050552:
        jsr     0x31e9a.l                       | read_object_slot_bytes
at_050558:
        .word   0x6100, (0x506d8-0x05055a)&0xffff | bsr.w steer_dispatch
|@ decode 050558 "BSR.W $0506D8"
at_05055C:
        jsr     0xea14.l                        | update_fighter_object
at_050562:
        jsr     0x31120.l                       | add_object_to_hit_list
at_050568:
        tst.b   175(%a4)
at_05056C:
        bne.s   at_050574                       | Z set on entry (the byte was 0): the store
| The entry table of the code's description has the store made at $05056C unless Z is set on
| entry; the description's own steps (byte +183 := 1 when byte +175 is 0) say the opposite, and
| the code follows the steps: BNE.S skips the store when Z is clear, as in the other tails.
        move.b  #1,183(%a4)
at_050574:                                      | the dust spawn step
        subq.b  #1,187(%a4)
        .word   0x6d04                          | blt.s over the RTS and the unrun word behind it
|@ decode 050578 "BLT.S $05057E"
        rts

        .section .at_05057E,"ax"
at_05057E:
        move.b  #3,187(%a4)
        addq.b  #1,186(%a4)
        andi.b  #1,186(%a4)
        bne.w   at_0505A6
at_050592:
        movea.l #0x0004065E,%a6                 | dust of the first kind
|@ inside 050596 050592
|@ decode 050596 "ADDI.W #$3E3C,(A6)+"
        move.w  #0x6000,%d7
|@ decode 05059A "BRA.W $0531A8"
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0505A4:
        rts
at_0505A6:
        move.w  #0x1a24,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0505B0:
        movea.l #0x00040712,%a6                 | dust of the second kind
|@ inside 0505B4 0505B0
|@ decode 0505B4 "BTST D3,(A2)"
at_0505B6:
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0505C2:
        rts

        .section .at_0505C6,"ax"
at_0505C6:                                      | phase 3 begins
        move.b  #71,180(%a4)                    | hit code
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xb4,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0505E4:
        move.w  #2,164(%a4)                     | two plays of action $B4
        move.b  #0,182(%a4)                     | steering state: not moving
        move.l  #0x000505F6,(%a4)
at_0505F6:                                      | dust_attack_phase3_handler
        btst    #7,126(%a4)
        beq.w   at_050618
at_050600:
        move.w  #0xb4,%d0                       | action $B4 again
|@ inside 050602 050600
|@ decode 050602 "ORI.L #$08EC0006,127(A4,D0.W)"
at_050604:
        bset    #6,127(%a4)
|@ inside 050606 050604
|@ decode 050606 "ORI.B #$7F,D6"
at_05060A:
        jsr     0xe9dc.l                        | set_object_action
at_050610:
        subq.w  #1,164(%a4)
|@ inside 050612 050610
|@ decode 050612 "ORI.L #$6700002C,-(A4)"
        .word   0x6700, (0x50642-0x050616)&0xffff | beq.w halt_and_recover
|@ decode 050614 "BEQ.W $050642"
at_050618:
        .word   0x6100, (0x506c8-0x05061a)&0xffff | bsr.w load_steer_record
|@ decode 050618 "BSR.W $0506C8"
|@ inside 05061A 050618
|@ decode 05061A "ORI.L #$4EB90003,$1E9A(A6)"
at_05061C:
        jsr     0x31e9a.l                       | read_object_slot_bytes
at_050622:
        .word   0x6100, (0x506d8-0x050624)&0xffff | bsr.w steer_dispatch
|@ decode 050622 "BSR.W $0506D8"
at_050626:
        jsr     0xea14.l                        | update_fighter_object
at_05062C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_050632:
        tst.b   175(%a4)
        bne.s   at_05063E
        move.b  #1,183(%a4)
at_05063E:
        bra.w   at_050574                       | the dust spawn step

|@ chosen 0504CE 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 0504EA 2 : MOVE.B #0 into +167 and MOVE.L # into (A4), against CLR.B and MOVE.L # into 0(A4)
|@ chosen 0504EC 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0504ED 9 : MOVE.B #0 into +167 and MOVE.L # into (A4), against CLR.B and MOVE.L # into 0(A4)
|@ chosen 0504F6 10 : BTST #7 with BNE.W to the next phase, against TST.B with BPL.S and BRA.W
|@ chosen 050514 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 05051A 2 : MOVE.B #, CLR.B and MOVE.W # for the countdown, the alternation and the action: their opcode words
|@ chosen 05051C 1 ignored : the unused high byte of the countdown's immediate word
|@ chosen 050520 2 : MOVE.B #, CLR.B and MOVE.W # for the countdown, the alternation and the action: their opcode words
|@ chosen 050524 2 : MOVE.B #, CLR.B and MOVE.W # for the countdown, the alternation and the action: their opcode words
|@ chosen 050544 10 : BTST #7 with BNE.W to the next phase, against TST.B with BPL.S and BRA.W
|@ chosen 050570 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 050574 8 : SUBQ.B with BLT.S over the RTS and an unrun word, against SUBQ.B with BLT.W or SUBI.B with BLT.S
|@ chosen 05057E 2 : MOVE.B #, ADDQ.B, ANDI.B and BNE.W to the second kind
|@ chosen 050580 1 ignored : the unused high byte of the countdown's immediate word
|@ chosen 050581 17 : MOVE.B #, ADDQ.B, ANDI.B and BNE.W to the second kind
|@ chosen 050592 2 : MOVEA.L # against LEA abs.l for the first kind's handler
|@ chosen 0505B0 2 : MOVEA.L # against LEA abs.l for the second kind's handler
|@ chosen 0505C6 2 : MOVE.B #, CLR.B and MOVE.W # for the hit code, the marks and the action: their opcode words
|@ chosen 0505C8 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 0505CC 2 : MOVE.B #, CLR.B and MOVE.W # for the hit code, the marks and the action: their opcode words
|@ chosen 0505D0 2 : MOVE.B #, CLR.B and MOVE.W # for the hit code, the marks and the action: their opcode words
|@ chosen 0505D4 2 : MOVE.B #, CLR.B and MOVE.W # for the hit code, the marks and the action: their opcode words
|@ chosen 0505EA 2 : MOVE.B #0 into +182 and MOVE.L # into (A4), against CLR.B with MOVE.L # into 0(A4) (MOVE.W #2 into +164 before them is the same in both)
|@ chosen 0505EC 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0505ED 9 : MOVE.B #0 into +182 and MOVE.L # into (A4), against CLR.B with MOVE.L # into 0(A4)
|@ chosen 0505F6 10 : BTST #7 with BEQ.W to the steered frame, against TST.B with BMI.S and BRA.W
|@ chosen 050600 2 : MOVE.W # into D0
|@ chosen 05063A 1 ignored : the unused high byte of the byte move's immediate word

|@ chosen 0505DA 1 ignored : the unused high byte of the bit number word
