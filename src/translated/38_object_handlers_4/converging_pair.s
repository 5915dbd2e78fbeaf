| Converging pair transition. Scene code creates the leader (priority $9000, itself as parent)
| and waits for its own word +22 to turn non-zero. The leader creates its partner ($9010),
| claims palette $E8, then both slide towards X 160 at 8 pixels a pass and snap there. The
| stopped leader starts palette sequence 3 on $E8, waits 31 passes, writes $FFFF into the
| scene task's +22, sets screen_state (+130: $FA or $FB) with a request, releases $E8 and ends;
| the partner sees the leader's +22 go negative in the same pass and ends with it.
| Leader: +128 = the sequence parameter (15 or 14), +130 = the screen state.
| Calls: create_task $00126E, claim_palette_slot $072EFE, start_palette_sequence $072EBE,
| release_palette_slot $072F4C, init_object_from_record $0121C0, set_object_action $00E9DC,
| update_object $00E9F8, add_object_to_display_list $0024EE, set_velocity_x_from_speed $00EFA2.

        .section .at_01B1B0,"ax"
at_01B1B0:                                      | converging_pair_task_250
        lea     0x1b2d2-0x1b1b2(%pc),%a6        | converging_pair_partner_init
at_01B1B4:
        move.w  #0x9010,%d7
        moveq   #0,%d6
        move.w  %a4,%d6                         | the leader is the partner's parent
        jsr     0x126e.l                        | create_task; a missing partner is not looked at
at_01B1C2:
        move.w  #0xe8,%d1
        move.w  #0xe8,%d2
        jsr     0x72efe.l                       | claim_palette_slot $E8, not tested
at_01B1D0:
        move.w  #15,128(%a4)                    | sequence 3's parameter
        move.b  #0xfa,130(%a4)                  | screen state 250 at the end
        move.l  #0x1b218,(%a4)                  | converging_pair_leader_init
        rts
|@ decode 01B1B0 "LEA $120(PC),A6"
|@ chosen 01B1B0 52 : a PC-relative LEA of A6 (the entry at $01B1B4 is its second instruction), D6 as MOVEQ and MOVE.W of A4 to fill the 14 bytes to $01B1C2, absolute long calls, immediates into +128/+130 and the handler

at_01B1E4:                                      | converging_pair_task_251
        lea     0x1b2d2.l,%a6                   | converging_pair_partner_init
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01B1F6:
        move.w  #0xe8,%d1
        move.w  #0xe8,%d2
at_01B1FE:
        jsr     0x72efe.l                       | claim_palette_slot $E8
at_01B204:
        move.w  #14,128(%a4)
        move.b  #0xfb,130(%a4)                  | screen state 251 at the end
        move.l  #0x1b218,(%a4)                  | converging_pair_leader_init
        rts
|@ words 01B1FE 4EB9 0007 2EFE
|@ inside 01B200 01B1FE
|@ decode 01B200 "ORI.B #$FE,D7"
|@ chosen 01B1E4 52 : the absolute LEA and MOVE.L A4,D6 of the other constructors (18 bytes to $01B1F6); the claim's JSR ends at $01B204 so that its low words decode as ORI.B #$FE,D7 from $01B200

at_01B218:                                      | converging_pair_leader_init
        lea     0x1b354-0x1b21a(%pc),%a0        | the leader's record
        jsr     0x121c0.l                       | init_object_from_record
at_01B222:
        move.w  #0x127,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01B232:
        move.l  #0x80000,64(%a4)                | speed 8.0
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_01B240:
        move.l  #0x1b246,(%a4)                  | converging_pair_leader_slide, run at once
at_01B246:                                      | converging_pair_leader_slide
        jsr     0xe9f8.l                        | update_object
at_01B24C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01B252:
        cmpi.w  #160,32(%a4)
        ble.w   at_01B25E                       | at or left of 160: stop
        rts
at_01B25E:
        move.l  #0xa00000,32(%a4)               | exactly 160.0
        clr.l   52(%a4)
        move.l  #0x1b272,(%a4)                  | converging_pair_leader_fade on the next pass
        rts
|@ decode 01B218 "LEA $13A(PC),A0"
|@ decode 01B258 "BLE.W $01B25E"
|@ chosen 01B218 90 : PC-relative record, absolute long calls, BLE.W over an RTS and CLR.L of the velocity, the forms that fit $01B222, $01B232, $01B240, $01B246, $01B24C, $01B252 and $01B272

at_01B272:                                      | converging_pair_leader_fade
        move.w  #0xe8,%d0
        move.w  128(%a4),%d2
        move.w  #3,%d1
at_01B27E:
        jsr     0x72ebe.l                       | start_palette_sequence 3 on $E8
at_01B284:
        move.w  #30,22(%a4)
        move.l  #0x1b290,(%a4)                  | converging_pair_leader_wait, run at once
at_01B290:                                      | converging_pair_leader_wait
        subq.w  #1,22(%a4)
        bcc.w   at_01B2C4                       | not yet from 0: draw only
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the scene task
        move.w  #0xffff,22(%a3)                 | its signal
        move.b  130(%a4),-0x3e27(%a5)           | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.w  #0xe8,%d0
        jsr     0x72f4c.l                       | release_palette_slot $E8
at_01B2BE:
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
at_01B2C4:
        jsr     0xe9f8.l                        | update_object
at_01B2CA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01B2D0:
        rts
|@ decode 01B294 "BCC.W $01B2C4"
|@ chosen 01B272 96 : MOVE.W #3 for D1 (12 bytes before the call at $01B27E), SUBQ/BCC.W to the shared draw, the parent through MOVEA.W/ADDA.L, the globals through A5, the forms that fit $01B284, $01B290, $01B2BE, $01B2CA, $01B2D0 and $01B2D2

at_01B2D2:                                      | converging_pair_partner_init
        lea     0x1b362-0x1b2d4(%pc),%a0        | the partner's record
        jsr     0x121c0.l                       | init_object_from_record
at_01B2DC:
        move.w  #0x126,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01B2EC:
        move.l  #0xfff80000,64(%a4)             | speed -8.0
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_01B2FA:
        move.l  #0x1b302,(%a4)                  | converging_pair_partner_slide from the next pass
        rts
at_01B302:                                      | converging_pair_partner_slide
        jsr     0xe9f8.l                        | update_object
at_01B308:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01B30E:
        cmpi.w  #160,32(%a4)
        bge.w   at_01B31A                       | at or right of 160: stop
        rts
at_01B31A:
        move.l  #0xa00000,32(%a4)
        clr.l   52(%a4)
        move.l  #0x1b32e,(%a4)                  | converging_pair_partner_hold on the next pass
        rts
at_01B32E:                                      | converging_pair_partner_hold
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the leader
        tst.w   22(%a3)
        bpl.w   at_01B346
        move.l  #0x1326,(%a4)                   | the leader ends: remove_task on the next pass
at_01B346:
        jsr     0xe9f8.l                        | update_object
at_01B34C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01B352:
        rts
|@ decode 01B2D2 "LEA $8E(PC),A0"
|@ decode 01B314 "BGE.W $01B31A"
|@ decode 01B33C "BPL.W $01B346"
|@ chosen 01B2D2 130 : the leader's forms mirrored, the parent through MOVEA.W/ADDA.L, TST.W and BPL.W over the removal, the forms that fit $01B2DC, $01B2EC, $01B2FA, $01B302, $01B308, $01B30E, $01B32E, $01B34C, $01B352 and the record at $01B354
