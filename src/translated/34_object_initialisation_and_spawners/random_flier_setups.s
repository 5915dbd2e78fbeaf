| The random-pattern flier's constructor and its eight set-ups, $012FB2-$01311C, and its two
| random start helpers at $013326-$01334E. The constructor jumps through a table of eight
| set-up addresses (bits 2-4 of a random byte); each set-up loads its own initialisation
| record, moves the flier relative to flier_anchor_x (the long at $100D20, A5 - $72E0) and
| hands it to one of the flight patterns. Local calls are BSR.W, far ones JSR abs.l.

        .section .at_012FB2,"ax"
at_012FB2:                                      | random_flier_task
        jsr     0x72e80.l                       | random_byte
at_012FB8:
        andi.w  #0x001c,%d0                     | one of eight longs
        movea.l (0x04,%pc,%d0.w),%a0            | flier_variant_table at $012FC2
        jmp     (%a0)
|@ words 012FB2 4EB9 0007 2E80 0240 001C 207B 0004 4ED0
|@ decode 012FBC "MOVEA.L $4(PC,D0.W),A0"
|@ chosen 012FB8 4 : ANDI.W for the mask (AND.W #imm is as long)
| The eight longs of flier_variant_table at $012FC2 are ROM data: left unplaced.

        .section .at_012FE2,"ax"
at_012FE2:                                      | flier_setup_1
        lea     (0x3fc,%pc),%a0                 | record $0133E0
        .word   0x6100, 0xf1d8                  | bsr.w init_object_from_record
|@ decode 012FE6 "BSR.W $0121C0"
at_012FEA:
        .word   0x6100, 0x0354                  | bsr.w flier_random_raise
|@ decode 012FEA "BSR.W $013340"
at_012FEE:
        move.l  -0x72e0(%a5),%d0                | flier_anchor_x
        add.l   %d0,32(%a4)                     | pos_x
        move.l  #0x0001311e,(%a4)               | handler := flier_cruise_a_start
        rts
|@ words 012FE2 41FA 03FC 6100 F1D8 6100 0354 202D 8D20 D1AC 0020 28BC 0001 311E 4E75
|@ decode 012FE2 "LEA $3FC(PC),A0"
|@ chosen 012FE6 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)
|@ chosen 012FEA 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)

at_012FFE:                                      | flier_setup_2
        lea     (0x418,%pc),%a0                 | record $013418
at_013002:
        .word   0x6100, 0xf1bc                  | bsr.w init_object_from_record
|@ decode 013002 "BSR.W $0121C0"
at_013006:
        .word   0x6100, 0x0338                  | bsr.w flier_random_raise
|@ decode 013006 "BSR.W $013340"
at_01300A:
        move.l  -0x72e0(%a5),%d0
        add.l   %d0,32(%a4)
        move.l  #0x0001311e,(%a4)               | handler := flier_cruise_a_start
        rts
|@ words 012FFE 41FA 0418 6100 F1BC 6100 0338 202D 8D20 D1AC 0020 28BC 0001 311E 4E75
|@ inside 013008 013006
|@ decode 013008 "BTST D1,$202D.W"
|@ decode 01300C "OR.B D6,-(A0)"
|@ inside 013010 01300E
|@ decode 013010 "ORI.B #$BC,-(A0)"
|@ decode 013014 "ORI.B #$1E,D1"
|@ chosen 013002 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)
|@ chosen 013006 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)

at_01301A:                                      | flier_setup_3
        lea     (0x3d2,%pc),%a0                 | record $0133EE
        .word   0x6100, 0xf1a0                  | bsr.w 0x121c0
|@ decode 01301E "BSR.W $0121C0"
at_013022:
        .word   0x6100, 0x031c                  | bsr.w 0x13340
|@ decode 013022 "BSR.W $013340"
at_013026:
        move.l  -0x72e0(%a5),%d0
        add.l   %d0,32(%a4)
        move.l  #0x000131ba,(%a4)               | handler := flier_cruise_b_start
        rts
|@ words 01301A 41FA 03D2 6100 F1A0 6100 031C 202D 8D20 D1AC 0020 28BC 0001 31BA 4E75
|@ inside 01302C 01302A
|@ decode 01302C "ORI.B #$BC,-(A0)"
|@ decode 013030 "ORI.B #$BA,D1"
|@ chosen 01301E 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)
|@ chosen 013022 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)

at_013036:                                      | flier_setup_4
        lea     (0x3ee,%pc),%a0                 | record $013426
        .word   0x6100, 0xf184                  | bsr.w 0x121c0
|@ decode 01303A "BSR.W $0121C0"
at_01303E:
        .word   0x6100, 0x0300                  | bsr.w 0x13340
|@ decode 01303E "BSR.W $013340"
at_013042:
        move.l  -0x72e0(%a5),%d0
        add.l   %d0,32(%a4)
        move.l  #0x000131ba,(%a4)               | handler := flier_cruise_b_start
        rts
|@ words 013036 41FA 03EE 6100 F184 6100 0300 202D 8D20 D1AC 0020 28BC 0001 31BA 4E75
|@ chosen 01303A 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)
|@ chosen 01303E 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)

at_013052:                                      | flier_setup_5
        lea     (0x3a8,%pc),%a0                 | record $0133FC
        .word   0x6100, 0xf168                  | bsr.w 0x121c0
|@ decode 013056 "BSR.W $0121C0"
at_01305A:
        bra.w   at_013066
|@ words 013052 41FA 03A8 6100 F168 6000 000A
|@ chosen 013056 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)
|@ chosen 01305A 4 : a word branch into flier_setup_6 (4 bytes to $01305E)
at_01305E:                                      | flier_setup_6
        lea     (0x3d4,%pc),%a0                 | record $013434
        .word   0x6100, 0xf15c                  | bsr.w 0x121c0
|@ decode 013062 "BSR.W $0121C0"
at_013066:
        .word   0x6100, 0x02be                  | bsr.w flier_random_start_x
|@ decode 013066 "BSR.W $013326"
at_01306A:
        move.l  -0x72e0(%a5),%d0
        add.l   %d0,32(%a4)
        jsr     0x72e80.l                       | random_byte
at_013078:
        andi.w  #0x001e,%d0
        add.w   %d0,40(%a4)                     | height word += 0..30
at_013080:                                      | turn-start tail
        move.l  #0x0003c000,64(%a4)             | speed_x 3.75
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_01308E:
        move.w  #2,128(%a4)                     | flier_turn_row
        move.l  #0xfffe8000,60(%a4)             | vel_height -1.5
        move.l  #0x00002000,56(%a4)             | vel_y 0.125
        move.w  #0x0099,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0130B4:
        move.l  #0x000132aa,%d0                 | flier_turn_handler
        move.l  #0x000131ba,%d1                 | then flier_cruise_b_start
at_0130C0:
        jsr     0x12e8.l                        | set_task_handler
at_0130C6:
        rts
|@ words 01305E 41FA 03D4 6100 F15C 6100 02BE 202D 8D20 D1AC 0020 4EB9 0007 2E80
|@ words 013078 0240 001E D16C 0028 297C 0003 C000 0040 4EB9 0000 EFA2
|@ words 01308E 397C 0002 0080 297C FFFE 8000 003C 297C 0000 2000 0038 303C 0099 08EC 0006 007F 4EB9 0000 E9DC
|@ words 0130B4 203C 0001 32AA 223C 0001 31BA 4EB9 0000 12E8 4E75
|@ chosen 013062 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)
|@ chosen 013066 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)
|@ chosen 013078 4 : ANDI.W for the mask (AND.W #imm is as long)
|@ chosen 0130A4 6 : BSET for bit 6 (ORI.B #$40 takes as long and is as long)
|@ chosen 0130B4 12 : the two handler loads, D0 first

at_0130C8:                                      | flier_setup_7
        lea     (0x340,%pc),%a0                 | record $01340A
        .word   0x6100, 0xf0f2                  | bsr.w 0x121c0
|@ decode 0130CC "BSR.W $0121C0"
at_0130D0:
        bra.w   at_0130DC
|@ words 0130C8 41FA 0340 6100 F0F2 6000 000A
|@ chosen 0130CC 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)
|@ chosen 0130D0 4 : a word branch into flier_setup_8 (4 bytes to $0130D4)
at_0130D4:                                      | flier_setup_8
        lea     (0x36c,%pc),%a0                 | record $013442
        .word   0x6100, 0xf0e6                  | bsr.w 0x121c0
|@ decode 0130D8 "BSR.W $0121C0"
at_0130DC:
        .word   0x6100, 0x0262                  | bsr.w flier_random_raise
|@ decode 0130DC "BSR.W $013340"
at_0130E0:
        move.l  -0x72e0(%a5),%d0
        add.l   %d0,32(%a4)
        move.w  #0x0095,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0130F8:                                      | cruise-start tail
        move.l  #0x00040000,64(%a4)             | speed_x 4.0
at_013100:
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_013106:
        move.l  #0xffffe000,68(%a4)             | vspeed -0.125
        move.l  #0xfffffff0,72(%a4)             | gravity
        move.l  #0x0001326c,(%a4)               | handler := flier_timed_cruise_start
        rts
|@ words 0130D4 41FA 036C 6100 F0E6 6100 0262 202D 8D20 D1AC 0020 303C 0095 08EC 0006 007F 4EB9 0000 E9DC
|@ words 0130F8 297C 0004 0000 0040 4EB9 0000 EFA2
|@ words 013106 297C FFFF E000 0044 297C FFFF FFF0 0048 28BC 0001 326C 4E75
|@ inside 0130FC 0130F8
|@ decode 0130FC "ORI.B #$40,D0"
|@ chosen 0130D8 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)
|@ chosen 0130DC 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)
|@ chosen 0130EC 4 : BSET for bit 6 (ORI.B #$40 takes as long and is as long)

        .section .at_013326,"ax"
at_013326:                                      | flier_random_start_x
        jsr     0x72e80.l                       | random_byte
at_01332C:
        andi.w  #6,%d0
        move.w  (0x06,%pc,%d0.w),32(%a4)        | integer X from flier_start_x_table
        rts
|@ words 013326 4EB9 0007 2E80 0240 0006 397B 0006 0020 4E75
|@ inside 013332 013330
|@ decode 013332 "ORI.B #$20,D6"
|@ chosen 01332C 4 : ANDI.W for the mask (AND.W #imm is as long)
| Three words of flier_start_x_table ($013338-$01333D) are ROM data: left unplaced. The fourth
| is also run as an instruction (BTST D0,D0 falling into flier_random_raise), which fixes it.

        .section .at_01333E,"ax"
at_01333E:
        .word   0x0100                          | last X of flier_start_x_table: 256
|@ decode 01333E "BTST D0,D0"
at_013340:                                      | flier_random_raise
        jsr     0x72e80.l                       | random_byte
at_013346:
        andi.w  #0x0038,%d0
        add.w   %d0,40(%a4)                     | height word += 0..56
        rts
|@ words 013340 4EB9 0007 2E80 0240 0038 D16C 0028 4E75
|@ chosen 013346 4 : ANDI.W for the mask (AND.W #imm is as long)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0130AA 1 ignored : the unused high byte of the bit number word
