| The strike chain move of the block-7 fighter: actions $CA, $CB, $CC, $CB, $CC, $CB and $CD one
| after another, hit codes 94 and 95 switched on the way, sounds at the changes, an effect child
| at three animation events, and a slide on the extra X speed before return_to_neutral.
| States with an event (S1, S4, S7, S10) run the end test of the state after them while the
| event has not come.
| Task block: handler +0, frame flags +106, anim_flags +126, object_flags +127, hit_code +180,
| bytes +168/+169, +175/+183, attack_data +198, motion longs.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| create_task $00126E, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| queue_sound_command $075302, set_velocity_x_by_facing $00EFA6, set_extra_x_velocity $0311C2,
| set_extra_x_acceleration $0311CE, horizontal_motion_step $037D1C, return_to_neutral $0456E6;
| child: init_tagged_effect_43222 $0407C6.

        .section .at_051068,"ax"
at_051068:                                      | strike_chain_start
        jsr     0x45628.l                       | reset_fighter_action
at_05106E:
        move.l  #0x00008000,%d7
        jsr     0x31196.l                       | set_attack_data
at_05107A:
        move.b  #94,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0x00ca,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051098:
        move.l  #0x0005109E,(%a4)
at_05109E:                                      | S1: action $CA, until its event
        bclr    #3,106(%a4)
        beq.w   at_0510C0
        movea.l #0x000407C6,%a6                 | init_tagged_effect_43222
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0510BA:
        move.l  #0x000510C0,(%a4)
at_0510C0:                                      | S2: to the end of $CA
        btst    #7,126(%a4)
        bne.w   at_0510E6
        jsr     0xea14.l                        | update_fighter_object
at_0510D0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0510D6:
        tst.b   175(%a4)
        bne.s   at_0510E2
        move.b  #1,183(%a4)
at_0510E2:
        rts

        .section .at_0510E6,"ax"
at_0510E6:                                      | C1
        move.w  #0x1cab,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0510F0:
        move.w  #0x1a26,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0510FA:
        move.l  #0x0002C000,%d0                 | 2.75 along the facing
|@ inside 0510FC 0510FA
|@ decode 0510FC "ORI.B #$00,D2"
at_051100:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
|@ inside 051102 051100
|@ decode 051102 "ORI.B #$A6,D0"
at_051106:
        move.w  #0x00cb,%d0
        bset    #6,127(%a4)
|@ inside 05110C 05110A
|@ decode 05110C "ORI.B #$7F,D6"
        jsr     0xe9dc.l                        | set_object_action
at_051116:
        move.l  #0x0005111C,(%a4)
at_05111C:                                      | S3: to the end of $CB
        btst    #7,126(%a4)
        bne.w   at_051140
        jsr     0xea14.l                        | update_fighter_object
at_05112C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_051132:
        tst.b   175(%a4)
        bne.s   at_05113E
        move.b  #1,183(%a4)
at_05113E:
        rts
at_051140:                                      | C2
        move.w  #0x1a26,%d0
        jsr     0x75302.l                       | queue_sound_command
at_05114A:
        move.w  #0x1a26,%d0
        jsr     0x75302.l                       | queue_sound_command
at_051154:
        move.b  #95,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0x00cc,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051172:
        move.l  #0x00051178,(%a4)
at_051178:                                      | S4: action $CC, until its event
        btst    #3,106(%a4)
|@ inside 05117C 05117A
|@ decode 05117C "ORI.W #$6700,26(A2)"
        beq.w   at_05119A
        movea.l #0x000407C6,%a6                 | init_tagged_effect_43222
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_051194:
        move.l  #0x0005119A,(%a4)
at_05119A:                                      | S5: to the end of $CC
        btst    #7,126(%a4)
        bne.w   at_0511BE
        jsr     0xea14.l                        | update_fighter_object
at_0511AA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0511B0:
        tst.b   175(%a4)
        bne.s   at_0511BC
        move.b  #1,183(%a4)
at_0511BC:
        rts
at_0511BE:                                      | C3
        move.w  #0x1cac,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0511C8:
        move.w  #0x1a26,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0511D2:
        move.b  #94,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0x00cb,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0511F0:
        move.l  #0x000511F6,(%a4)
at_0511F6:                                      | S6: to the end of $CB
        btst    #7,126(%a4)
|@ inside 0511F8 0511F6
|@ decode 0511F8 "ORI.B #$7E,D7"
        bne.w   at_05121A
        jsr     0xea14.l                        | update_fighter_object
at_051206:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05120C:
        tst.b   175(%a4)
        bne.s   at_051218
        move.b  #1,183(%a4)
at_051218:
        rts
at_05121A:                                      | C4
        move.w  #0x1cad,%d0
        jsr     0x75302.l                       | queue_sound_command
at_051224:
        move.w  #0x1a26,%d0
        jsr     0x75302.l                       | queue_sound_command
at_05122E:
        move.b  #95,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0x00cc,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_05124C:
        move.l  #0x00051252,(%a4)
at_051252:                                      | S7: action $CC, until its event
        bclr    #3,106(%a4)
        beq.w   at_051274
        movea.l #0x000407C6,%a6                 | init_tagged_effect_43222
        move.w  #0x6000,%d7
at_051266:
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_05126E:
        move.l  #0x00051274,(%a4)
at_051274:                                      | S8: to the end of $CC
        btst    #7,126(%a4)
        bne.w   at_051298
        jsr     0xea14.l                        | update_fighter_object
at_051284:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05128A:
        tst.b   175(%a4)
        bne.s   at_051296
        move.b  #1,183(%a4)
at_051296:
        rts
at_051298:                                      | C5
        move.w  #0x00cb,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0512A8:
        move.l  #0x000512AE,(%a4)
at_0512AE:                                      | S9: to the end of $CB
        btst    #7,126(%a4)
        bne.w   at_0512D4
        jsr     0xea14.l                        | update_fighter_object
at_0512BE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0512C4:
        tst.b   175(%a4)
        bne.s   at_0512D0
        move.b  #1,183(%a4)
at_0512D0:
        rts

        .section .at_0512D4,"ax"
at_0512D4:                                      | C6
        move.w  #0x00cd,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0512E4:
        move.l  #0x000512EA,(%a4)
at_0512EA:                                      | S10: action $CD, until its event
        bclr    #3,106(%a4)
        beq.s   at_05133E
        clr.l   76(%a4)                         | the slide
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.l  #0x00010000,%d0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_051326:
        move.l  #0x00001000,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_051332:
        move.l  #0x00051338,(%a4)
at_051338:                                      | S11: the slide
        jsr     0x37d1c.l                       | horizontal_motion_step
at_05133E:                                      | the final end test
        btst    #7,126(%a4)
        beq.s   at_05134C
        jmp     0x456e6.l                       | return_to_neutral
at_05134C:
        jsr     0xea14.l                        | update_fighter_object
at_051352:
        jsr     0x31120.l                       | add_object_to_hit_list
at_051358:
        tst.b   175(%a4)
        bne.s   at_051364
        move.b  #1,183(%a4)
at_051364:
        rts

|@ chosen 05107C 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 0510D6 8 : TST.B of +175 with an unrun word behind the RTS, against CMPI.B #0, which fills the room up to C1 at $0510E6
|@ chosen 0510DE 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0510DF 5 : the same trade, which moves the rest of the tail
|@ chosen 05113A 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 051156 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 0511B8 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0511D4 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 051214 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 051230 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 051292 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0512C4 8 : TST.B of +175 with an unrun word behind the RTS, against CMPI.B #0, which fills the room up to C6 at $0512D4
|@ chosen 0512CC 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0512CD 5 : the same trade, which moves the rest of the tail
|@ chosen 051360 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0510A8 2 : MOVEA.L # against LEA abs.l for the child's first handler
|@ chosen 051182 2 : MOVEA.L # against LEA abs.l for the child's first handler
|@ chosen 05125C 2 : MOVEA.L # against LEA abs.l for the child's first handler

|@ chosen 05108E 1 ignored : the unused high byte of the bit number word
|@ chosen 0510A0 1 ignored : the unused high byte of the bit number word
|@ chosen 0510C2 1 ignored : the unused high byte of the bit number word
|@ chosen 05111E 1 ignored : the unused high byte of the bit number word
|@ chosen 051168 1 ignored : the unused high byte of the bit number word
|@ chosen 05117A 1 ignored : the unused high byte of the bit number word
|@ chosen 05119C 1 ignored : the unused high byte of the bit number word
|@ chosen 0511E6 1 ignored : the unused high byte of the bit number word
|@ chosen 051242 1 ignored : the unused high byte of the bit number word
|@ chosen 051254 1 ignored : the unused high byte of the bit number word
|@ chosen 051276 1 ignored : the unused high byte of the bit number word
|@ chosen 05129E 1 ignored : the unused high byte of the bit number word
|@ chosen 0512B0 1 ignored : the unused high byte of the bit number word
|@ chosen 0512DA 1 ignored : the unused high byte of the bit number word
|@ chosen 0512EC 1 ignored : the unused high byte of the bit number word
|@ chosen 051340 1 ignored : the unused high byte of the bit number word
