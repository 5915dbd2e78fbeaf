| dust_attack_b: action $B6 with hit code 74 and attack data $100000, then sound $1CA7 and
| action $B7, then action $B8 (hit code 75) played twice; actions $B7 and $B8 are steered
| frames with the second steering record, and a dust effect every fifth steered frame,
| alternately $040712 (with sound $1A24) and $04065E. The second end of $B8 goes back to
| halt_and_recover.
| Task block: handler +0, anim_flags +126, object_flags +127, word +164, routine_list_timer
| +167, bytes +168/+169, +175/+183, +186 dust alternation, +187 dust countdown, hit_code +180.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| create_task $00126E, read_object_slot_bytes $031E9A; load_steer_record $0506C8 and
| steer_dispatch $0506D8 of the steering code.

        .section .at_0507D0,"ax"
at_0507D0:                                      | dust_attack_b
        jsr     0x45628.l                       | reset_fighter_action
at_0507D6:
        move.l  #0x00100000,%d7
at_0507DC:
        jsr     0x31196.l                       | set_attack_data
at_0507E2:
        move.b  #74,180(%a4)                    | hit code
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xb6,%d0
        bset    #6,127(%a4)
at_0507FA:
        jsr     0xe9dc.l                        | set_object_action
at_050800:
        move.b  #12,167(%a4)                    | the second steering record
        move.l  #0x0005080C,(%a4)
|@ inside 050808 050806
|@ decode 050808 "ORI.B #$0C,D5"
at_05080C:                                      | dust_attack_b_phase1_handler
        btst    #7,126(%a4)
|@ inside 05080E 05080C
|@ decode 05080E "ORI.B #$7E,D7"
at_050812:
        bne.w   at_050830
at_050816:
        jsr     0xea14.l                        | update_fighter_object
at_05081C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_050822:
        tst.b   175(%a4)
        bne.s   at_05082E
        move.b  #1,183(%a4)
|@ inside 05082C 050828
|@ decode 05082C "ORI.L #$4E75303C,-89(A7,D1.L)"
at_05082E:
        rts
at_050830:                                      | phase 2 begins
        move.w  #0x1ca7,%d0
at_050834:
        jsr     0x75302.l                       | queue_sound_command
at_05083A:
        move.b  #4,187(%a4)                     | dust countdown
        clr.b   186(%a4)                        | dust alternation
        move.w  #0xb7,%d0
        bset    #6,127(%a4)
at_05084E:
        jsr     0xe9dc.l                        | set_object_action
at_050854:
        move.l  #0x0005085A,(%a4)
at_05085A:                                      | dust_attack_b_phase2_handler
        btst    #7,126(%a4)
        bne.w   at_0508DA
at_050864:
        .word   0x6100, (0x506c8-0x050866)&0xffff | bsr.w load_steer_record
|@ decode 050864 "BSR.W $0506C8"
at_050868:
        jsr     0x31e9a.l                       | read_object_slot_bytes
at_05086E:
        .word   0x6100, (0x506d8-0x050870)&0xffff | bsr.w steer_dispatch
|@ decode 05086E "BSR.W $0506D8"
at_050872:
        jsr     0xea14.l                        | update_fighter_object
at_050878:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05087E:
        tst.b   175(%a4)
        bne.s   at_05088A
        move.b  #1,183(%a4)
|@ inside 050888 050884
|@ decode 050888 "ORI.L #$532C00BB,4(A7,D6.L)"
at_05088A:                                      | the dust spawn step
        subq.b  #1,187(%a4)
        .word   0x6d04                          | blt.s over the RTS and the unrun word behind it
|@ decode 05088E "BLT.S $050894"
at_050890:
        rts

        .section .at_050894,"ax"
at_050894:
        move.b  #4,187(%a4)
        addq.b  #1,186(%a4)
        andi.b  #1,186(%a4)
        bne.w   at_0508BC
at_0508A8:
        movea.l #0x0004065E,%a6                 | dust of the first kind
|@ inside 0508AC 0508A8
|@ decode 0508AC "ADDI.W #$3E3C,(A6)+"
        move.w  #0x6000,%d7
|@ decode 0508B0 "BRA.W $0534BE"
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0508BA:
        rts
at_0508BC:
        move.w  #0x1a24,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0508C6:
        movea.l #0x00040712,%a6                 | dust of the second kind
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0508D8:
        rts
at_0508DA:                                      | phase 3 begins
        move.b  #75,180(%a4)                    | hit code
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xb8,%d0
at_0508EC:
        bset    #6,127(%a4)
at_0508F2:
        jsr     0xe9dc.l                        | set_object_action
at_0508F8:
        move.w  #2,164(%a4)                     | two plays of action $B8
        move.l  #0x00050904,(%a4)
|@ inside 050900 0508FE
|@ decode 050900 "ORI.B #$04,D5"
at_050904:                                      | dust_attack_b_phase3_handler
        btst    #7,126(%a4)
|@ inside 050906 050904
|@ decode 050906 "ORI.B #$7E,D7"
at_05090A:
        beq.w   at_050926
|@ inside 05090C 05090A
|@ decode 05090C "ORI.B #$3C,(A2)+"
at_05090E:
        move.w  #0xb8,%d0                       | action $B8 again
|@ inside 050910 05090E
|@ decode 050910 "ORI.L #$08EC0006,$007F.W"
        bset    #6,127(%a4)
at_050918:
        jsr     0xe9dc.l                        | set_object_action
at_05091E:
        subq.w  #1,164(%a4)
|@ inside 050920 05091E
|@ decode 050920 "ORI.L #$6700FD1E,-(A4)"
        .word   0x6700, (0x50642-0x050924)&0xffff | beq.w halt_and_recover
|@ decode 050922 "BEQ.W $050642"
at_050926:
        .word   0x6100, (0x506c8-0x050928)&0xffff | bsr.w load_steer_record
|@ decode 050926 "BSR.W $0506C8"
at_05092A:
        jsr     0x31e9a.l                       | read_object_slot_bytes
|@ inside 05092C 05092A
|@ decode 05092C "ORI.B #$9A,D3"
at_050930:
        .word   0x6100, (0x506d8-0x050932)&0xffff | bsr.w steer_dispatch
|@ decode 050930 "BSR.W $0506D8"
at_050934:
        jsr     0xea14.l                        | update_fighter_object
at_05093A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_050940:
        tst.b   175(%a4)
        bne.s   at_05094C
        move.b  #1,183(%a4)
at_05094C:
        bra.w   at_05088A                       | the dust spawn step

| The words decoded from the entry at $0508AC branch into fighter block 9 at $0534BE, whose
| bytes that block places: ORI.B #$96,D3 from the middle of its JSR, then its code from $0534C2.
|@ decode 0534BE "ORI.B #$96,D3"
|@ decode 0534DA "JSR $E9DC.L"
|@ decode 0534E4 "JSR $075302.L"
|@ decode 0534FA "JSR $EA14.L"
|@ decode 053500 "JSR $031120.L"
|@ decode 05351A "JSR $075302.L"
|@ decode 05352C "JSR $00126E.L"

|@ chosen 0507E2 2 : MOVE.B #, CLR.B and MOVE.W # for the hit code, the marks and the action
|@ chosen 0507E4 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 0507E5 15 : MOVE.B #, CLR.B and MOVE.W # for the hit code, the marks and the action
|@ chosen 050800 2 : MOVE.B # into +167
|@ chosen 050802 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 05082A 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 05083A 2 : MOVE.B #, CLR.B and MOVE.W # for the countdown, the alternation and the action
|@ chosen 05083C 1 ignored : the unused high byte of the countdown's immediate word
|@ chosen 05083D 11 : MOVE.B #, CLR.B and MOVE.W # for the countdown, the alternation and the action
|@ chosen 05085A 10 : BTST #7 with BNE.W to the next phase, against TST.B with BPL.S and BRA.W
|@ chosen 050886 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 050894 2 : MOVE.B #, ADDQ.B, ANDI.B and BNE.W to the second kind
|@ chosen 050896 1 ignored : the unused high byte of the countdown's immediate word
|@ chosen 050897 17 : MOVE.B #, ADDQ.B, ANDI.B and BNE.W to the second kind
|@ chosen 0508A8 2 : MOVEA.L # against LEA abs.l for the first kind's handler
|@ chosen 0508C6 2 : MOVEA.L # against LEA abs.l for the second kind's handler
|@ chosen 0508DA 2 : MOVE.B #, CLR.B and MOVE.W # for the hit code, the marks and the action
|@ chosen 0508DC 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 0508DD 15 : MOVE.B #, CLR.B and MOVE.W # for the hit code, the marks and the action
|@ chosen 050948 1 ignored : the unused high byte of the byte move's immediate word

|@ chosen 0507F6 1 ignored : the unused high byte of the bit number word
|@ chosen 05084A 1 ignored : the unused high byte of the bit number word
|@ chosen 0508EE 1 ignored : the unused high byte of the bit number word
