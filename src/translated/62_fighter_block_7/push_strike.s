| The push strike move from the double strike to the landing: actions 207 and 208 twice with a
| sound and an effect child at each strike's event, 207 again, 209 with the push stopped at its
| end, 217 during which the afterimage is set up, a high leap with 218 and the landing with 219,
| all motion cleared, ended by finish_animation_then_neutral. Entered from the push at $05141C.
| Task block: handler +0, motion longs, frame flags +106, anim_flags +126, object_flags +127,
| player_index +136, hit_code +180, bytes +168/+169, +175/+183.
| Afterimage globals per side p: afterimage_state $108A4C + p, afterimage_record_table
| $108A50 + 4p, afterimage_aux $108A60 + p, afterimage_routine $108A64 + 4p, afterimage_work
| $108A74.
| Services: set_object_action $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, queue_sound_command $075302, create_task $00126E, set_velocity_x_by_facing $00EFA6,
| gravity_step $00EFCE, queue_object_type_sound $071AEC, finish_animation_then_neutral $0458FE;
| children: init_tagged_effect_43222 $0407C6, afterimage_task_start $042C0A.

        .section .at_051422,"ax"
at_051422:
        move.w  #207,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051432:
        move.l  #0x00051438,(%a4)
at_051438:                                      | S3: to the end of 207
        btst    #7,126(%a4)
        bne.w   at_05145C
        jsr     0xea14.l                        | update_fighter_object
at_051448:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05144E:
        tst.b   175(%a4)
        bne.s   at_05145A
        move.b  #1,183(%a4)
at_05145A:
        rts
at_05145C:
        move.b  #99,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #208,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_05147A:
        move.l  #0x00051480,(%a4)
at_051480:                                      | S4: 208, until its event
        bclr    #3,106(%a4)
        beq.w   at_0514B6
        move.w  #0x1a26,%d0
        jsr     0x75302.l                       | queue_sound_command
at_051494:
        move.w  #0x1a26,%d0
        jsr     0x75302.l                       | queue_sound_command
at_05149E:
        movea.l #0x000407C6,%a6                 | init_tagged_effect_43222
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0514B0:
        move.l  #0x000514B6,(%a4)
at_0514B6:                                      | S5: to the end of 208
        btst    #7,126(%a4)
        bne.w   at_0514DA
        jsr     0xea14.l                        | update_fighter_object
at_0514C6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0514CC:
        tst.b   175(%a4)
        bne.s   at_0514D8
        move.b  #1,183(%a4)
at_0514D8:
        rts
at_0514DA:
        move.w  #0x1a26,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0514E4:
        move.w  #207,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0514F4:
        move.l  #0x000514FA,(%a4)
at_0514FA:                                      | S6: to the end of 207
        btst    #7,126(%a4)
at_051500:
        bne.w   at_05151E
at_051504:
        jsr     0xea14.l                        | update_fighter_object
at_05150A:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ inside 05150E 05150A
|@ decode 05150E "MOVE.B -(A0),-(A0)"
at_051510:
        tst.b   175(%a4)
        bne.s   at_05151C
        move.b  #1,183(%a4)
at_05151C:
        rts
at_05151E:
        move.w  #208,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_05152E:
        move.l  #0x00051534,(%a4)
at_051534:                                      | S7: 208, until its event
        bclr    #3,106(%a4)
        beq.w   at_051560
        move.w  #0x1a26,%d0
        jsr     0x75302.l                       | queue_sound_command
at_051548:
        movea.l #0x000407C6,%a6                 | init_tagged_effect_43222
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_05155A:
        move.l  #0x00051560,(%a4)
at_051560:                                      | S8: to the end of 208
        btst    #7,126(%a4)
        bne.w   at_051584
        jsr     0xea14.l                        | update_fighter_object
at_051570:
        jsr     0x31120.l                       | add_object_to_hit_list
at_051576:
        tst.b   175(%a4)
        bne.s   at_051582
        move.b  #1,183(%a4)
at_051582:
        rts
at_051584:
        move.w  #207,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051594:
        move.l  #0x0005159A,(%a4)
at_05159A:                                      | S9: to the end of 207
        btst    #7,126(%a4)
        bne.w   at_0515BE
        jsr     0xea14.l                        | update_fighter_object
at_0515AA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0515B0:
        tst.b   175(%a4)
        bne.s   at_0515BC
        move.b  #1,183(%a4)
at_0515BC:
        rts
at_0515BE:
        move.w  #0x1caf,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0515C8:
        move.w  #209,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0515D8:
        move.l  #0x000515DE,(%a4)
at_0515DE:                                      | S10: to the end of 209
        btst    #7,126(%a4)
        bne.s   at_051600
        jsr     0xea14.l                        | update_fighter_object
at_0515EC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0515F2:
        tst.b   175(%a4)
        bne.s   at_0515FE
        move.b  #1,183(%a4)
at_0515FE:
        rts
at_051600:                                      | the push stops
        move.b  #100,180(%a4)
at_051606:
        clr.b   169(%a4)
        clr.b   168(%a4)
        clr.l   52(%a4)                         | vel_x
        move.w  #217,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051622:
        move.l  #0x00051628,(%a4)
at_051628:                                      | S11: 217, until the afterimage bit
        btst    #5,126(%a4)
        beq.w   at_051684
        moveq   #0,%d0
        move.b  136(%a4),%d0                    | player_index
        lea     0xa4c(%a5),%a0                  | afterimage_state
        move.b  #2,(0,%a0,%d0.w)
        lea     0xa60(%a5),%a0                  | afterimage_aux
        move.b  #0,(0,%a0,%d0.w)
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0xa50(%a5),%a0                  | afterimage_record_table
        move.l  #0x000517AC,(0,%a0,%d0.w)       | fighter7_afterimage_records
        lea     0xa64(%a5),%a0                  | afterimage_routine
        move.l  #0x00043160,(0,%a0,%d0.w)
        lea     0xa74(%a5),%a0                  | afterimage_work
        movea.l #0x00042C0A,%a6                 | afterimage_task_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_05167E:
        move.l  #0x00051684,(%a4)
at_051684:                                      | S12: to the end of 217
        btst    #7,126(%a4)
        .word   0x661c                          | bne.s at_0516A8, over the unrun word behind the RTS
|@ decode 05168A "BNE.S $0516A8"
        jsr     0xea14.l                        | update_fighter_object
at_051692:
        jsr     0x31120.l                       | add_object_to_hit_list
at_051698:
        tst.b   175(%a4)
        bne.s   at_0516A4
        move.b  #1,183(%a4)
at_0516A4:
        rts

        .section .at_0516A8,"ax"
at_0516A8:                                      | the launch
        move.w  #0x1a23,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0516B2:
        move.w  #0x1cb0,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0516BC:
        move.b  #101,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #218,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0516DA:
        move.l  #0x00004800,72(%a4)             | gravity 0.28125
        move.l  #0x00070800,68(%a4)             | vertical speed 7.03125
        move.l  #0x0002D000,%d0                 | 2.8125 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0516F6:
        move.l  #0x000516FC,(%a4)
at_0516FC:                                      | S13: rising
        jsr     0xefce.l                        | gravity_step
at_051702:
        tst.l   68(%a4)                         | vspeed
|@ inside 051704 051702
|@ decode 051704 "ORI.W #$6D1A,D4"
at_051706:
        blt.s   at_051722                       | the top of the leap
at_051708:
        jsr     0xea14.l                        | update_fighter_object
|@ inside 05170A 051708
|@ decode 05170A "ORI.B #$14,D0"
at_05170E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_051714:
        tst.b   175(%a4)
        bne.s   at_051720
        move.b  #1,183(%a4)
at_051720:
        rts
at_051722:
        move.l  #0x00010000,%d0                 | 1.0 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_05172E:
        move.l  #0x00051734,(%a4)
|@ inside 051730 05172E
|@ decode 051730 "ORI.B #$34,D5"
at_051734:                                      | S14: falling
        jsr     0xefce.l                        | gravity_step
at_05173A:
        tst.l   %d0
        ble.s   at_051758                       | landed
        jsr     0xea14.l                        | update_fighter_object
at_051744:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05174A:
        tst.b   175(%a4)
        bne.s   at_051756
        move.b  #1,183(%a4)
at_051756:
        rts
at_051758:                                      | the landing
        moveq   #0,%d0
        move.b  136(%a4),%d0                    | player_index
        lea     0xa60(%a5),%a0                  | afterimage_aux
        move.b  #2,(0,%a0,%d0.w)
        jsr     0x71aec.l                       | queue_object_type_sound
at_05176E:
        move.w  #219,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_05177E:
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
        jmp     0x458fe.l                       | finish_animation_then_neutral

|@ chosen 051456 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 05145E 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 051487 5 : BEQ.W over MOVE.W #$1A26,D0 against BEQ.S over MOVE.L #$1A26,D0, both 8 bytes
|@ chosen 05149E 2 : MOVEA.L # against LEA abs.l for the child's first handler
|@ chosen 0514D4 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 051518 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 05153B 5 : BEQ.W over MOVE.W #$1A26,D0 against BEQ.S over MOVE.L #$1A26,D0, both 8 bytes
|@ chosen 051548 2 : MOVEA.L # against LEA abs.l for the child's first handler
|@ chosen 05157E 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0515B8 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0515FA 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 051602 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 05162E 4 : BEQ.W over the afterimage set-up, whose forms decide the branch's size
|@ chosen 051632 12 : the afterimage set-up's forms (D0 cleared by MOVEQ, the tables reached by LEA from A5 and indexed by D0.W, the long index made by two ADD.Ws, afterimage_aux cleared by a byte move), which fill the room up to the create_task set-up
|@ chosen 05163E 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 05163F 9 : the afterimage set-up's forms, as above
|@ chosen 051648 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 051649 35 : the afterimage set-up's forms, as above
|@ chosen 05166C 2 : MOVEA.L # against LEA abs.l for the afterimage task's first handler
|@ chosen 05168B 1 : the branch to the launch, whose first sound may start at $0516A6 (below)
|@ chosen 051698 8 : TST.B of +175 with an unrun word behind the RTS, against CMPI.B #0, which fills the room up to the launch at $0516A8
|@ chosen 0516A0 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0516A1 5 : the same trade, which moves the rest of the tail
|@ chosen 0516A8 2 : MOVE.W #$1A23,D0 behind an unrun word, against MOVE.L #$1A23,D0 straight after the RTS, both ending at the call at $0516AC
|@ chosen 0516BE 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 05171C 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 051752 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 051758 2 : MOVEQ #0 against CLR.L for clearing D0
|@ chosen 05175E 6 : the table's address register, A0 as at the afterimage set-up
|@ chosen 051764 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 051765 3 : the store's form: MOVE.B #2 indexed by D0.W, against the index as D0.L, or ADDA.W D0,A0 with MOVE.B #2,(A0), all 10 bytes with the LEA

|@ chosen 05143A 1 ignored : the unused high byte of the bit number word
|@ chosen 051470 1 ignored : the unused high byte of the bit number word
|@ chosen 051482 1 ignored : the unused high byte of the bit number word
|@ chosen 0514B8 1 ignored : the unused high byte of the bit number word
|@ chosen 0514EA 1 ignored : the unused high byte of the bit number word
|@ chosen 0514FC 1 ignored : the unused high byte of the bit number word
|@ chosen 051524 1 ignored : the unused high byte of the bit number word
|@ chosen 051536 1 ignored : the unused high byte of the bit number word
|@ chosen 051562 1 ignored : the unused high byte of the bit number word
|@ chosen 05158A 1 ignored : the unused high byte of the bit number word
|@ chosen 05159C 1 ignored : the unused high byte of the bit number word
|@ chosen 0515CE 1 ignored : the unused high byte of the bit number word
|@ chosen 0515E0 1 ignored : the unused high byte of the bit number word
|@ chosen 051618 1 ignored : the unused high byte of the bit number word
|@ chosen 05162A 1 ignored : the unused high byte of the bit number word
|@ chosen 051686 1 ignored : the unused high byte of the bit number word
|@ chosen 0516D0 1 ignored : the unused high byte of the bit number word
|@ chosen 051774 1 ignored : the unused high byte of the bit number word
