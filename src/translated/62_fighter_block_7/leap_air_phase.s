| The air phase of leap attack 198, its two holds and the landing: the first animation event of
| the air phase switches the side-1 object to $03D942 and holds the fighter for 8 passes with a
| child effect, after which (or on touching down) it lands with hit code 91 and the secondary
| slide; the first event of the recovery switches that object to $03D9DA and holds for 12 passes.
| Task block: handler +0, pending handler +12 (of the object at +148), frame flags +106,
| action_flags +110, anim_flags +126, object_flags +127, player_1_object +148, hold count +164,
| hit_code +180, bytes +168/+169, motion longs.
| Services: queue_sound_command $075302, add_object_to_display_list $0024EE, gravity_step
| $00EFCE, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| set_secondary_x_velocity $0311A8, set_secondary_x_acceleration $0311B4, set_object_action
| $00E9DC, create_task $00126E, return_to_neutral $0456E6.

        .section .at_050EF2,"ax"
at_050EF2:                                      | air_phase_handler
        bclr    #0,110(%a4)
        beq.w   at_050F06
        move.w  #0x1caa,%d0
at_050F00:
        jsr     0x75302.l                       | queue_sound_command
at_050F06:
        btst    #3,106(%a4)
at_050F0C:
        beq.w   at_050F30                       | no event: fall
        movea.l 148(%a4),%a3                    | player_1_object
        move.l  #0x0003D942,12(%a3)             | its pending handler
        bset    #7,12(%a3)                      | switch pending
        move.l  #0x00050FF6,(%a4)
        jsr     0x24ee.l                        | add_object_to_display_list
at_050F2E:
        rts
at_050F30:
        jsr     0xefce.l                        | gravity_step
at_050F36:
        tst.l   %d0
        ble.w   at_050F4A                       | touched down
        jsr     0xea14.l                        | update_fighter_object
at_050F42:
        jsr     0x31120.l                       | add_object_to_hit_list
at_050F48:
        rts
at_050F4A:                                      | landing_recovery
        move.b  #91,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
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
        move.l  #0x00040000,%d0                 | slide 4.0
        jsr     0x311a8.l                       | set_secondary_x_velocity
at_050F8C:
        move.l  #0x00003000,%d0                 | slowing by 0.1875
        jsr     0x311b4.l                       | set_secondary_x_acceleration
at_050F98:
        move.w  #0x00c8,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_050FA8:
        move.l  #0x00050FAE,(%a4)
at_050FAE:                                      | the recovery
        btst    #4,106(%a4)
        beq.w   at_050FD8                       | no event
        movea.l 148(%a4),%a3                    | player_1_object
        move.l  #0x0003D9DA,12(%a3)             | its pending handler
        bset    #7,12(%a3)                      | switch pending
        move.l  #0x00051032,(%a4)
        jsr     0x24ee.l                        | add_object_to_display_list
at_050FD6:
        rts
at_050FD8:                                      | the recovery's end test
        btst    #7,126(%a4)
        beq.w   at_050FE8
        jmp     0x456e6.l                       | return_to_neutral
at_050FE8:
        jsr     0xea14.l                        | update_fighter_object
at_050FEE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_050FF4:
        rts
at_050FF6:                                      | the first hold
        move.w  #8,164(%a4)
        bclr    #4,106(%a4)
        movea.l #0x0003EBD8,%a6
|@ inside 051004 051002
|@ decode 051004 "ORI.B #$D8,D3"
at_051008:
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
|@ inside 051010 05100E
|@ decode 051010 "ORI.B #$6E,D0"
at_051014:
        move.l  #0x0005101A,(%a4)
at_05101A:                                      | drawn only
        jsr     0x24ee.l                        | add_object_to_display_list
|@ inside 05101C 05101A
|@ decode 05101C "ORI.B #$EE,D0"
at_051020:
        subq.w  #1,164(%a4)
        tst.w   164(%a4)
        bgt.s   at_051030
        move.l  #0x00050F4A,(%a4)               | landing_recovery
|@ inside 05102C 05102A
|@ decode 05102C "ORI.B #$4A,D5"
at_051030:
        rts
at_051032:                                      | the second hold
        move.w  #12,164(%a4)
        movea.l #0x0003EBEE,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_05104A:
        move.l  #0x00051050,(%a4)
at_051050:                                      | drawn only
        jsr     0x24ee.l                        | add_object_to_display_list
at_051056:
        subq.w  #1,164(%a4)
        tst.w   164(%a4)
        bgt.s   at_051066
        move.l  #0x00050FD8,(%a4)               | the recovery's end test
at_051066:
        rts

|@ chosen 050EF9 5 : BEQ.W over MOVE.W #$1CAA,D0 against BEQ.S over MOVE.L #$1CAA,D0 (the same room, 20 cycles not taken)
|@ chosen 050F1C 4 : BSET #7 against ORI.B #$80 for the switch bit
|@ chosen 050F4C 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 050FC4 4 : BSET #7 against ORI.B #$80 for the switch bit
|@ chosen 050FFC 4 : BCLR #4 against ANDI.B #$EF
|@ chosen 051002 2 : MOVEA.L # against LEA abs.l for the child's first handler
|@ chosen 051024 6 : TST.W of the count after the SUBQ.W with BGT.S, against SUBQ.W with BGT.W and a filler
|@ chosen 051038 2 : MOVEA.L # against LEA abs.l for the child's first handler
|@ chosen 05105A 6 : TST.W of the count after the SUBQ.W with BGT.S, against SUBQ.W with BGT.W and a filler

|@ chosen 050F08 1 ignored : the unused high byte of the bit number word
|@ chosen 050F9E 1 ignored : the unused high byte of the bit number word
|@ chosen 050FB0 1 ignored : the unused high byte of the bit number word
|@ chosen 050FDA 1 ignored : the unused high byte of the bit number word
