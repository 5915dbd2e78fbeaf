| The move started at $053FD8: attack data $00004000, hit code 98, action $00CE with sound $1CDC
| and the side's request mark at A5 + $0A88 set; when it has ended sound $1A8E, the side's
| afterimage entries (state 1, aux 0, the record table $054168, afterimage_owner_test) and the
| first afterimage task, then a leap (3.5 up, gravity $4000, 6.5 forward) in action $00CF whose
| frames with bit 3 of +106 run check_grab_target_b. A landing (aux 2) ends in action $00D0. A
| grab (sound $1A6A, aux 2, the motion stopped, the opponent to $03DF84) is followed by riding in
| action $00D1 (bit 7 of +127 set, sound $1E14, place_on_grabbed_opponent from the table of six),
| the opponent to $03DFEC, the effects $040FAA and $040E4E, action $00E8 (the table of three),
| the opponent to $03E016 and the handler $0542FE.
| Task block: handler +0, motion longs, frame flags +106, anim_flags +126, object_flags +127,
| side +136, opponent +148, +156, hit_code +180, attack_bits +190, +206.
| Globals from A5: player_request_mark $0A88, afterimage_state $0A4C, afterimage_record_table
| $0A50, afterimage_aux $0A60, afterimage_routine $0A64, afterimage_work $0A74.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| create_task $00126E, set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE,
| check_grab_target_b $053B64, queue_object_type_sound $071AEC, set_attack_pointer $031186,
| place_on_grabbed_opponent $053CD8, end_fighter_move_after_animation $0458FE.

        .section .at_053FD8,"ax"
at_053FD8:                                      | the move start
        jsr     0x45628.l                       | reset_fighter_action
at_053FDE:
        move.l  #0x00004000,%d7
        jsr     0x31196.l                       | set_attack_data
at_053FEA:
        move.b  #98,180(%a4)                    | hit code
        clr.b   169(%a4)
        clr.b   168(%a4)
        bset    #5,206(%a4)
        move.w  #0xce,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_05400E:
        move.w  #0x1cdc,%d0
        jsr     0x75302.l                       | queue_sound_command
at_054018:
        lea     0xa88(%a5),%a0                  | the side's request mark
        moveq   #0,%d0
        move.b  136(%a4),%d0
        move.b  #0xff,0(%a0,%d0.w)
        move.l  #0x0005402e,(%a4)
at_05402E:                                      | action $00CE
        btst    #7,126(%a4)
        bne.w   at_054054                       | it has ended: leap
        jsr     0xea14.l                        | update_fighter_object
at_05403E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054044:
        tst.b   175(%a4)
        bne.s   at_054050
        move.b  #1,183(%a4)
at_054050:
        rts

        .section .at_054054,"ax"
at_054054:
        move.w  #0x1a8e,%d0
        jsr     0x75302.l                       | queue_sound_command
at_05405E:
        lea     0xa4c(%a5),%a0                  | afterimage_state
        moveq   #0,%d0
        move.b  136(%a4),%d0
        move.b  #1,0(%a0,%d0.w)
        beq.w   at_0540AC                       | never taken: 1 was stored
        lea     0xa60(%a5),%a0                  | afterimage_aux
        clr.b   0(%a0,%d0.w)
        lea     0xa50(%a5),%a0                  | afterimage_record_table
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  #0x00054168,0(%a0,%d0.w)
        lea     0xa64(%a5),%a0                  | afterimage_routine
        move.l  #0x00043160,0(%a0,%d0.w)        | afterimage_owner_test
        lea     0xa74(%a5),%a0                  | afterimage_work
        movea.l #0x00042c0a,%a6                 | afterimage_task_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0540AC:
        move.l  #0x00400000,190(%a4)
        move.l  #0x00004000,72(%a4)
        move.l  #0x00038000,68(%a4)             | vertical speed 3.5
        move.l  #0x00068000,%d0                 | 6.5 forward
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0540D0:
        move.w  #0xcf,%d0                       | the leap
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0540E0:
        move.l  #0x000540e6,(%a4)
at_0540E6:                                      | airborne state
        jsr     0xefce.l                        | gravity_step
at_0540EC:
        tst.l   %d0
        ble.w   at_05411C                       | landed at 0 and below
        btst    #3,106(%a4)                     | the grab frame
        beq.s   at_054102
        .word   0x6100, (0x53b64-0x540fc)&0xffff | bsr.w check_grab_target_b
at_0540FE:
        beq.w   at_05418A                       | a grab
at_054102:
        jsr     0xea14.l                        | update_fighter_object
at_054108:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05410E:
        tst.b   175(%a4)
        bne.s   at_05411A
        move.b  #1,183(%a4)
at_05411A:
        rts
at_05411C:
        jsr     0x71aec.l                       | queue_object_type_sound
at_054122:
        moveq   #0,%d0
        move.b  136(%a4),%d0
        lea     0xa60(%a5),%a0                  | afterimage_aux
        move.b  #2,0(%a0,%d0.w)
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_05413E:
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        clr.l   52(%a4)
        move.w  #0xd0,%d0                       | the landing action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_054162:
        jmp     0x458fe.l                       | end_fighter_move_after_animation

        .section .at_05418A,"ax"
at_05418A:                                      | the grab
        move.w  #0x1a6a,%d0
        jsr     0x75302.l                       | queue_sound_command
at_054194:
        moveq   #0,%d0
        move.b  136(%a4),%d0
        lea     0xa60(%a5),%a0                  | afterimage_aux
        move.b  #2,0(%a0,%d0.w)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        movea.l 148(%a4),%a3
        move.l  #0x000541e0,(%a4)               | riding
        move.l  #0x0003df84,12(%a3)             | the opponent's grabbed state
        bset    #7,12(%a3)
        jsr     0xea14.l                        | update_fighter_object
at_0541D6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0541DC:
        rts

        .section .at_0541E0,"ax"
at_0541E0:                                      | riding after the grab
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
at_0541F0:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
|@ inside 0541FA 0541F8
|@ decode 0541FA "ORI #$AC,CCR"
|@ decode 0541FE "ORI.B #$AC,$44(A0)"
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.l  148(%a4),156(%a4)
        move.w  #0xd1,%d0
        bset    #7,127(%a4)                     | bit 7 here, where the others set bit 6
        jsr     0xe9dc.l                        | set_object_action
at_05421E:
        move.w  #0x1e14,%d0
        jsr     0x75302.l                       | queue_sound_command
at_054228:
        move.l  #0x0005422e,(%a4)
|@ inside 05422C 054228
|@ decode 05422C "CLR.B $82C(A6)"
|@ decode 054230 "ORI.B #$7E,D7"
at_05422E:                                      | riding, action $00D1
        btst    #7,126(%a4)
        beq.w   at_05425E
        jsr     0xea14.l                        | update_fighter_object
at_05423E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054244:
        movea.l 148(%a4),%a3                    | $00D1 has ended: the opponent's next state
        move.l  #0x0003dfec,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x00054278,(%a4)
        rts
at_05425E:
        jsr     0xea14.l                        | update_fighter_object
at_054264:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05426A:
        moveq   #0,%d0                          | the table of six entries a row
        .word   0x4eba, (0x53cd8-0x5426e)&0xffff | jsr place_on_grabbed_opponent(pc)
at_054270:
        move.l  40(%a4),48(%a4)
        rts
at_054278:                                      | between the two riding actions
        movea.l #0x00040faa,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_05428A:
        movea.l #0x00040e4e,%a6
        move.w  #0x6000,%d7
at_054294:
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_05429C:
        move.w  #0xe8,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0542AC:
        move.l  #0x000542b2,(%a4)
at_0542B2:                                      | riding, action $00E8
        btst    #7,126(%a4)
        beq.w   at_0542E2
        jsr     0xea14.l                        | update_fighter_object
at_0542C2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0542C8:
        movea.l 148(%a4),%a3                    | $00E8 has ended: the opponent's next state
        move.l  #0x0003e016,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x000542fe,(%a4)               | the closing leap
        rts
at_0542E2:
        jsr     0xea14.l                        | update_fighter_object
at_0542E8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0542EE:
        moveq   #4,%d0                          | the table of three entries a row
        .word   0x4eba, (0x53cd8-0x542f2)&0xffff | jsr place_on_grabbed_opponent(pc)
at_0542F4:
        move.l  40(%a4),48(%a4)
        rts
|@ decode 0540FA "BSR.W $053B64"
|@ chosen 0540FA 2 : BSR.W against JSR (d16,PC) for the call of the grab test
|@ decode 05426C "JSR -$596(PC)"
|@ decode 0542F0 "JSR -$61A(PC)"
|@ chosen 053FDE 6 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 053FEA 30 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 05400E 4 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 054018 32 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 054044 14 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 054054 4 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 05405E 72 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 0540AC 30 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 0540D0 10 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 0540EC 14 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 0540FE 4 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 054116 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 054122 22 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 05413E 30 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 05418A 4 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 054194 60 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 0541E0 56 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 05421E 4 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 05422E 10 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 054244 26 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 05426A 2 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 054270 20 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 05428A 12 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 05429C 10 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 0542B2 10 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 0542C8 26 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 0542EE 2 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
|@ chosen 0542F4 8 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BTST, TST, LEA d16(A5), indexed stores, ADD.W and the branch forms that fit the stated addresses
