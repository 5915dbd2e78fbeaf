| The drift objects of phase $0102 of the mode-1 sequence and their followers. Each drift object
| (A at $9010, B at $9020, parent = the sequence task) is drawn in place until the sequence's
| seq_phase is $0102, then moves with its drift velocities for 100 passes with a shake of its
| depth word (countdown AND 2), brakes over 32 passes by 1/32 of those velocities a pass, stops,
| stores $FEFE in the sequence's seq_signal and stays drawn. Each follower copies the integer
| words of its drift object's position every pass.
| Task block: countdown +22, pos_x +32, pos_y +36, height +40, vel_x +52, vel_height +60,
| object_flags +127, drift_vel_x +128, drift_vel_height +132, drift_passes +136; the parent's
| seq_phase +132 and seq_signal +134.
| Services: create_task $00126E, init_object_from_record $0121C0, set_object_action $00E9DC,
| update_object $00E9F8, add_object_to_display_list $0024EE.

        .section .at_01DBA6,"ax"
at_01DBA6:                                      | drift_object_a_start
        lea     0x1dffc-0x1dba8(%pc),%a0        | init record
        jsr     0x121c0.l                       | init_object_from_record
at_01DBB0:
        move.w  #0x0140,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01DBC0:
        move.l  #0xffff5000,128(%a4)            | drift_vel_x -0.6875
        move.l  #0x00008000,132(%a4)            | drift_vel_height +0.5
        move.w  #100,136(%a4)                   | drift_passes
        lea     0x1dbf0-0x1dbd8(%pc),%a6        | its follower
        move.w  #0x9011,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
|@ words 01DBDA 3E3C 9011 2C0C 4E71 4EB9 0000 126E
at_01DBE8:
        move.l  #0x1dc90,(%a4)                  | drift_object_wait_0102
        rts
at_01DBF0:                                      | drift_follower_a_start
        lea     0x1dffc-0x1dbf2(%pc),%a0        | the drift object's record
        jsr     0x121c0.l                       | init_object_from_record
at_01DBFA:
        move.w  #0x0141,%d0
|@ inside 01DBFC 01DBFA
|@ decode 01DBFC "BCHG D0,D1"
        bset    #6,127(%a4)
|@ inside 01DC00 01DBFE
|@ decode 01DC00 "ORI.B #$7F,D6"
        jsr     0xe9dc.l                        | set_object_action
at_01DC0A:
        move.l  #0x1dd50,(%a4)                  | drift_follower
        rts
at_01DC12:                                      | drift_object_b_start
        lea     0x1e00a-0x1dc14(%pc),%a0        | init record
        jsr     0x121c0.l                       | init_object_from_record
at_01DC1C:
        move.w  #0x0142,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01DC2C:                                      | drift_object_b_values
        move.l  #0x0000b000,128(%a4)            | drift_vel_x +0.6875
        move.l  #0xffff8000,132(%a4)            | drift_vel_height -0.5
        move.w  #100,136(%a4)                   | drift_passes
        lea     0x1dc6e-0x1dc44(%pc),%a6        | its follower
        move.w  #0x9021,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01DC54:
        lea     0x1de6a-0x1dc56(%pc),%a6        | the piece that rides along
        move.w  #0x9022,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_01DC66:
        move.l  #0x1dc90,(%a4)                  | drift_object_wait_0102
        rts
at_01DC6E:                                      | drift_follower_b_start
        lea     0x1e00a-0x1dc70(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01DC78:
        move.w  #0x0143,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01DC88:
        move.l  #0x1dd50,(%a4)                  | drift_follower
        rts
at_01DC90:                                      | drift_object_wait_0102
        movea.w 10(%a4),%a3                     | the sequence task
        adda.l  #0x100000,%a3
        cmpi.w  #0x0102,132(%a3)                | seq_phase
        beq.w   at_01DCB2
        jsr     0xe9f8.l                        | update_object
at_01DCAA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01DCB0:
        rts
at_01DCB2:
        move.l  128(%a4),%d0
        move.l  %d0,52(%a4)                     | vel_x
        move.l  132(%a4),%d1
        move.l  %d1,60(%a4)                     | vel_height
        asr.l   #5,%d0                          | a 32nd of each: the braking steps
        asr.l   #5,%d1
        move.l  %d0,128(%a4)
        move.l  %d1,132(%a4)
        move.w  136(%a4),22(%a4)                | countdown := drift_passes
        move.l  #0x1dcda,(%a4)                  | drift_object_cruise, stepped now
at_01DCDA:                                      | drift_object_cruise
        subq.w  #1,22(%a4)
        bcc.w   at_01DD06
        move.w  #32,22(%a4)                     | countdown of the braking
        move.l  #0x1dcee,(%a4)                  | drift_object_brake, stepped now
at_01DCEE:                                      | drift_object_brake
        subq.w  #1,22(%a4)
        bcs.w   at_01DD20
        move.l  128(%a4),%d0
        move.l  132(%a4),%d1
        sub.l   %d0,52(%a4)
        sub.l   %d1,60(%a4)
at_01DD06:                                      | drift_object_shake_tail
        move.w  22(%a4),%d0
        andi.w  #2,%d0
        move.w  %d0,36(%a4)                     | depth word shakes between 0 and 2
        jsr     0xe9f8.l                        | update_object
at_01DD18:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01DD1E:
        rts
at_01DD20:
        clr.l   36(%a4)                         | pos_y
        clr.l   52(%a4)                         | vel_x
        clr.l   60(%a4)                         | vel_height
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #0xfefe,134(%a3)                | seq_signal: stopped
        move.l  #0x1dd42,(%a4)                  | drift_object_idle, run now
at_01DD42:                                      | drift_object_idle
        jsr     0xe9f8.l                        | update_object
at_01DD48:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01DD4E:
        rts
at_01DD50:                                      | drift_follower
        movea.w 10(%a4),%a3                     | the drift object
        adda.l  #0x100000,%a3
        move.w  32(%a3),32(%a4)
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        jsr     0xe9f8.l                        | update_object
|@ chosen 01DCDA 8 : SUBQ.W with a word BCC to the shake tail (SUBI.W with a short one is as long)
|@ chosen 01DCEE 8 : SUBQ.W with a word BCS to the stop (SUBI.W with a short one is as long)
|@ chosen 01DD0A 2 : ANDI.W for the shake's mask (AND.W # into D0 is as long and as fast)
|@ chosen 01DBD6 18 : the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room)
|@ chosen 01DC42 18 : the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room)
|@ chosen 01DC54 18 : the create step (LEA (d16,PC) with JSR abs.l against LEA abs.l or MOVEA.L # with JSR abs.w: both fill the room)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01DBB6 1 ignored : the unused high byte of the bit number word
|@ chosen 01DC22 1 ignored : the unused high byte of the bit number word
|@ chosen 01DC7E 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 01DC90 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01DD2C 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01DD50 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
