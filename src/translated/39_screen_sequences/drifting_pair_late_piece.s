| Stage-1 pieces of the mode-1 sequence created at phase $0104, children of the sequence task.
| - drifting pieces A and B: drawn in place until seq_phase (+132 of the parent) is $0105, then
|   drift by their own velocities (+128, +132) for 256 passes while the depth word shakes between
|   2 and 0, then stop, write $FEFA into the parent's seq_signal (+134) and stay drawn.
| - late piece: hidden until the phase is $0106, then drawn in place.
| Calls: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_01E034,"ax"
at_01E034:                                      | drifting_piece_a_start
        lea     0x1e172-0x1e036(%pc),%a0        | drifting piece A's record
        jsr     0x121c0.l                       | init_object_from_record
at_01E03E:
        move.w  #0x145,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E04E:
        move.l  #0x1f00,128(%a4)                | drift_vel_x +0.12109375
        move.l  #0xfffff800,132(%a4)            | drift_vel_height -0.03125
        move.l  #0x1e098,(%a4)                  | drifting_piece_wait from the next pass
        rts
at_01E066:                                      | drifting_piece_b_start
        lea     0x1e180-0x1e068(%pc),%a0        | drifting piece B's record
        jsr     0x121c0.l                       | init_object_from_record
at_01E070:
        move.w  #0x146,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E080:                                      | drifting_piece_b_velocities
        move.l  #0xffffc800,128(%a4)            | drift_vel_x -0.21875
        move.l  #0x1200,132(%a4)                | drift_vel_height +0.0703125
        move.l  #0x1e098,(%a4)                  | drifting_piece_wait from the next pass
        rts
at_01E098:                                      | drifting_piece_wait
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the sequence task
        cmpi.w  #0x0105,132(%a3)                | seq_phase
        beq.w   at_01E0BA
        jsr     0xe9f8.l                        | update_object
at_01E0B2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E0B8:
        rts
at_01E0BA:
        move.l  128(%a4),%d0
        move.l  %d0,52(%a4)                     | vel_x
        move.l  132(%a4),%d1
        move.l  %d1,60(%a4)                     | vel_height
        move.w  #0x100,22(%a4)                  | 256 moving passes
        move.l  #0x1e0d6,(%a4)                  | drifting_piece_move, stepped now
at_01E0D6:                                      | drifting_piece_move
        subq.w  #1,22(%a4)
        bcs.w   at_01E0F8                       | drift over
        move.w  22(%a4),%d0
        andi.w  #2,%d0
        move.w  %d0,36(%a4)                     | depth word: 2, 2, 0, 0, ...
        jsr     0xe9f8.l                        | update_object
at_01E0F0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E0F6:
        rts
at_01E0F8:
        clr.l   36(%a4)
        clr.l   52(%a4)
        clr.l   60(%a4)
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the sequence task
        move.w  #0xfefa,134(%a3)                | seq_signal: this piece has stopped
        move.l  #0x1e11a,(%a4)                  | drifting_piece_idle
at_01E11A:                                      | drifting_piece_idle
        jsr     0xe9f8.l                        | update_object
at_01E120:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E126:
        rts
at_01E128:                                      | late_piece_start
        lea     0x1e18e-0x1e12a(%pc),%a0        | the late piece's record
        jsr     0x121c0.l                       | init_object_from_record
at_01E132:
        move.w  #0x147,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E142:
        move.l  #0x1e148,(%a4)                  | late_piece_wait, tested now
at_01E148:                                      | late_piece_wait
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the sequence task
        cmpi.w  #0x0106,132(%a3)                | seq_phase
        beq.w   at_01E15E
        rts                                     | hidden until then
at_01E15E:
        move.l  #0x1e164,(%a4)                  | late_piece_idle
at_01E164:                                      | late_piece_idle
        jsr     0xe9f8.l                        | update_object
at_01E16A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E170:
        rts
|@ words 01E034 41FA 013C
|@ decode 01E066 "LEA $118(PC),A0"
|@ decode 01E0A8 "BEQ.W $01E0BA"
|@ decode 01E0DA "BCS.W $01E0F8"
|@ decode 01E128 "LEA $64(PC),A0"
|@ decode 01E158 "BEQ.W $01E15E"
|@ chosen 01E0E2 4 : ANDI.W for the shake's mask (AND.W #2,D0 is as long and as fast); every other form is fixed by the decodes, the bit-set rule and the stated return points
|@ chosen 01E0D6 8 : SUBQ.W with a word branch (SUBI.W with a short one is as long)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01E044 1 ignored : the unused high byte of the bit number word
|@ chosen 01E076 1 ignored : the unused high byte of the bit number word
|@ chosen 01E138 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 01E098 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01E104 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01E148 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
