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
        nop                                     | the long LEA's length kept
        move.w  #0x9010,%d7
        move.l  %a4,%d6                         | the leader is the partner's parent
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
|@ chosen 01B1B4 2 : a NOP after the PC-relative LEA, as the game's other LEAs made short keep it: the two bytes the room has over the stated loads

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
|@ chosen 01B1E4 6 : LEA abs.L rather than MOVEA.L #imm, or LEA (d16,PC) with a NOP (same length)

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
|@ chosen 01B226 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01B254 2 : CMPI.W #160 with BLE.W against #161 with BLT.W
|@ chosen 01B258 1 : BLE.W against BLT.W with #161
|@ chosen 01B290 36 : SUBQ.W with BCC.W and MOVE.B #$FF against SUBI.W #1 with ST.B, or SUBI.W with BCC.S; MOVEA.W/ADDA.L #imm against LEA abs.L/ADDA.W of +10; all to the release's D0 load at $01B2B4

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
|@ chosen 01B2E0 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01B310 2 : CMPI.W #160 with BGE.W against #159 with BGT.W
|@ chosen 01B314 1 : BGE.W against BGT.W with #159
|@ chosen 01B32E 10 : MOVEA.W/ADDA.L #imm rather than LEA abs.L/ADDA.W of +10 (same length and effect)
|@ chosen 01B338 8 : TST.W with BPL.W rather than CMPI.W #0 with BPL.S (same length)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01B1D8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01B20C 1 ignored : the unused high byte of the byte immediate word
