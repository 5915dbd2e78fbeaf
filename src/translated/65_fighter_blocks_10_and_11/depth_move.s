| Block 10's depth move: $B6 (hit code $4A, attack data $00100000), the run $B7 to the depth 8.0,
| $B8 held there, the run $B9 back to 24 and $E1 on to 34, with the follow-up window that byte
| +186 opens and byte +182 latches on an action request of 4. At 34 the unlatched path returns
| ($D9, $DA for 12 passes to 24.0, $DB); the latched one runs the follow-up ($DC, $DD to 24.0,
| $E2 to 8.0, $DE, $DF for 14 passes to 24.0, $E0). Byte +135 is the side of the depth 24.
| Task block: handler +0, pos_y +36, vel_x +52, vel_y +56, action_flags +110, anim_flags +126,
| object_flags +127, +135, action_request +161, +168, +169, +175, hit_code +180, +182, +183,
| +186, +187, attack_bits +190, +234.
        .include "fighter_steps.inc"

        .section .at_0548BE,"ax"
at_0548BE:                                      | move start
        jsr     0x45628.l                       | reset_fighter_action
at_0548C4:
        move.l  #0x1000,190(%a4)                | attack_bits
        move.l  #0x100000,%d7
        jsr     0x31196.l                       | set_attack_data
at_0548D8:
        hit_code 0x4a
        clr.b   186(%a4)                        | follow-up window closed
        start_action 0xb6
at_0548FA:
        move.l  #0x54900,(%a4)
at_054900:                                      | action $B6
        btst    #7,126(%a4)
        bne.w   .Lend_b6
        bclr    #1,110(%a4)
        beq.w   at_05491E
        queue_sound 0x1c86
at_05491E:
        jsr     0xea14.l                        | update_fighter_object
at_054924:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05492A:
        exit_steps
.Lend_b6:
        queue_sound 0x1ab3
at_054942:
        move.l  #0x1000,190(%a4)
        move.l  #0x34000,%d0                    | 3.25
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_054956:
        move.l  #-0x16000,56(%a4)               | depth speed -1.375
        move.b  #1,135(%a4)                     | the side of 8.0
        start_action 0xb7
at_054974:
        move.l  #0x5497a,(%a4)
at_05497A:                                      | action $B7
        cmpi.l  #0x80000,36(%a4)                | 8.0
        ble.w   .Lat_8
        jsr     0xea14.l                        | update_fighter_object
at_05498C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054992:
        exit_steps
.Lat_8:
        move.l  #0x800,190(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        move.l  #0x80000,36(%a4)
        start_action 0xb8
at_0549C8:
        move.l  #0x549ce,(%a4)
at_0549CE:                                      | action $B8
        btst    #7,126(%a4)
        bne.w   .Lend_b8
        jsr     0xea14.l                        | update_fighter_object
at_0549DE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0549E4:
        exit_steps
.Lend_b8:
        move.l  #0x400,190(%a4)
        queue_sound 0x1a21
at_054A04:
        move.l  #0x16000,56(%a4)                | depth speed +1.375
        move.l  #0x34000,%d0                    | 3.25
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_054A18:
        start_action 0xb9
at_054A28:
        move.l  #0x54a2e,(%a4)
at_054A2E:                                      | action $B9
        btst    #5,126(%a4)                     | the follow-up marker
        beq.s   .Lno_marker
        move.b  #1,186(%a4)
.Lno_marker:
        cmpi.w  #24,36(%a4)
        bge.w   .Lpast_24
        cmpi.w  #34,36(%a4)                     | never true after the test of 24
        bge.w   .Ldepth_34
        bclr    #1,110(%a4)
        beq.w   at_054A64
        queue_sound 0x1c87
at_054A64:
        jsr     0xea14.l                        | update_fighter_object
at_054A6A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054A70:
        exit_steps
.Lpast_24:
        move.l  #0x1000,190(%a4)
        move.b  #2,135(%a4)                     | the side of 34
        clr.b   182(%a4)                        | follow-up latch
        start_action 0xe1
at_054AA0:
        move.l  #0x54aa6,(%a4)
at_054AA6:                                      | action $E1 before the latch
        tst.b   186(%a4)
        beq.s   at_054AC0
        cmpi.b  #4,161(%a4)                     | action_request
        bne.s   at_054AC0
        move.b  #1,182(%a4)
        move.l  #0x54ac0,(%a4)
at_054AC0:                                      | action $E1 after the latch
        cmpi.w  #34,36(%a4)
        bge.w   .Ldepth_34
        jsr     0xea14.l                        | update_fighter_object
at_054AD0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054AD6:
        exit_steps
.Ldepth_34:
        move.l  #0x800,190(%a4)
        tst.b   182(%a4)
        bne.w   .Lto_dc
        clr.l   56(%a4)
        clr.l   52(%a4)
        move.l  #0x220000,36(%a4)               | 34.0
        move.b  #2,135(%a4)
|@ inside 054B06 054B04
|@ decode 054B06 "ORI.B #$87,D2"
        start_action 0xd9
at_054B1A:
        move.l  #0x54b20,(%a4)
at_054B20:                                      | action $D9
        tst.b   186(%a4)
        beq.s   .Lno_late_request
        cmpi.b  #4,161(%a4)                     | action_request
        bne.s   .Lno_late_request
        bra.w   .Lto_dc
.Lno_late_request:
        btst    #7,126(%a4)
        bne.w   .Lend_d9
        jsr     0xea14.l                        | update_fighter_object
at_054B42:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054B48:
        exit_steps
.Lend_d9:
        move.l  #0x400,190(%a4)
        move.b  #12,187(%a4)                    | passes of $DA
        move.l  #-0x16000,56(%a4)               | depth speed -1.375
        move.l  #0x20000,%d0                    | 2.0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_054B78:
        start_action 0xda
at_054B88:
        move.l  #0x54b8e,(%a4)
at_054B8E:                                      | action $DA
        subq.b  #1,187(%a4)
        ble.w   .Lend_da
        jsr     0xea14.l                        | update_fighter_object
at_054B9C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054BA2:
        exit_steps
.Lend_da:
        move.l  #0x180000,36(%a4)               | 24.0
        clr.b   234(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_054BD0:
        start_action 0xdb
at_054BE0:
        clr.b   135(%a4)
        jmp     0x458fe.l                       | end_fighter_move_after_animation
.Lto_dc:
        move.l  #0x800,190(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        start_action 0xdc
at_054C0A:
        move.l  #0x54c10,(%a4)
at_054C10:                                      | action $DC
        btst    #7,126(%a4)
        bne.w   .Lend_dc
        bclr    #1,110(%a4)
        beq.w   at_054C2E
        queue_sound 0x1c86
at_054C2E:
        jsr     0xea14.l                        | update_fighter_object
at_054C34:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054C3A:
        exit_steps
.Lend_dc:
        move.l  #0x1000,190(%a4)
        queue_sound 0x1a21
at_054C5A:
        move.l  #-0x12000,56(%a4)               | depth speed -1.125
        move.l  #0x34000,%d0                    | 3.25
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_054C6E:
        hit_code 0x4b
        start_action 0xdd
at_054C8C:
        move.l  #0x54c92,(%a4)
at_054C92:                                      | action $DD
        cmpi.l  #0x180000,36(%a4)               | 24.0
        ble.w   .Lat_24
        jsr     0xea14.l                        | update_fighter_object
at_054CA4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054CAA:
        exit_steps
.Lat_24:
        move.l  #0x400,190(%a4)
        move.b  #1,135(%a4)
        start_action 0xe2
at_054CD6:
        move.l  #0x54cdc,(%a4)
at_054CDC:                                      | action $E2
        cmpi.l  #0x80000,36(%a4)                | 8.0
        ble.w   .Lat_8_again
        bclr    #1,110(%a4)
        beq.w   at_054CFC
        queue_sound 0x1c87
at_054CFC:
        jsr     0xea14.l                        | update_fighter_object
at_054D02:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054D08:
        tst.b   175(%a4)
at_054D0C:
        bne.s   .Lexit_e2
at_054D0E:
        move.b  #1,183(%a4)
.Lexit_e2:
        rts
.Lat_8_again:
        move.l  #0x800,190(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        start_action 0xde
at_054D36:
        move.l  #0x54d3c,(%a4)
at_054D3C:                                      | action $DE
        btst    #7,126(%a4)
        bne.w   .Lend_de
        jsr     0xea14.l                        | update_fighter_object
at_054D4C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054D52:
        exit_steps
.Lend_de:
        move.l  #0x400,190(%a4)
        move.b  #14,187(%a4)                    | passes of $DF
        move.l  #0x12000,56(%a4)                | depth speed +1.125
        move.l  #0x20000,%d0                    | 2.0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_054D82:
        start_action 0xdf
at_054D92:
        move.l  #0x54d98,(%a4)
at_054D98:                                      | action $DF
        subq.b  #1,187(%a4)
        ble.w   .Lend_df
        jsr     0xea14.l                        | update_fighter_object
at_054DA6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054DAC:
        exit_steps
.Lend_df:
        move.l  #0x180000,36(%a4)               | 24.0
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_054DCE:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.b   234(%a4)
        start_action 0xe0
at_054DEA:
        clr.b   135(%a4)
        jmp     0x458fe.l                       | end_fighter_move_after_animation

| Bytes chosen: the rest is fixed by the room between the stated addresses, the decode at
| $054B06 and the exit steps' branch at $054D0C.
|@ chosen 054A34 38 : BEQ.S over the store of 1 with word branches to the steps past 24 and to the sound, against a word branch there and a short one after
|@ chosen 054B20 28 : the late request test and the end test before the call at $054B3C: TST.B, BEQ.S, CMPI.B, BNE.S and BRA.W against BEQ.W to the switch, CMPI.B #0, or TST.B with BPL
|@ chosen 054B8E 8 : SUBQ.B with BLE.W against SUBI.B with BLE.S
|@ chosen 054D98 8 : SUBQ.B with BLE.W against SUBI.B with BLE.S

|@ chosen 0548EE 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054968 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 0549BC 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054A1C 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054A94 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054B0E 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054B7C 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054BD4 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054BFE 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054C80 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054CCA 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054D2A 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054D86 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054DDE 4 : bit 6 set by BSET rather than ORI.B #$40

|@ chosen 054902 1 ignored : the unused high byte of the bit number word
|@ chosen 05490C 1 ignored : the unused high byte of the bit number word
|@ chosen 054960 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0549D0 1 ignored : the unused high byte of the bit number word
|@ chosen 054A30 1 ignored : the unused high byte of the bit number word
|@ chosen 054A88 1 ignored : the unused high byte of the byte immediate word
|@ chosen 054AAE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 054AB6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 054B60 1 ignored : the unused high byte of the byte immediate word
|@ chosen 054C12 1 ignored : the unused high byte of the bit number word
|@ chosen 054C1C 1 ignored : the unused high byte of the bit number word
|@ chosen 054CC2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 054CEA 1 ignored : the unused high byte of the bit number word
|@ chosen 054D10 1 ignored : the unused high byte of the byte immediate word
|@ chosen 054D3E 1 ignored : the unused high byte of the bit number word
|@ chosen 054D6A 1 ignored : the unused high byte of the byte immediate word
