| The travel move's travel and slide-out stages: the set-up at a per-type speed for a per-type
| count of frames (action $11), the handler that counts it down and dispatches a new button code
| or direction code, the slide-out (action $12) on the extra velocity with its per-type
| acceleration, and the lookups and dispatches they share.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"

        .section .at_037110,"ax"
at_037110:                                      | travel_run_037110
        nop
|@ cycles 037110 4
at_037112:                                      | travel_run_start
        jsr     0x71b96.l                       | queue_attack_sound
|@ cycles 037112 20
at_037118:
        clr.b   0xd4(%a4)
|@ cycles 037118 16
        lea     (0x371a6-0x3711e)(%pc),%a0
|@ cycles 03711C 8
at_037120:
        move.w  0x10(%a4),%d2                   | type
|@ cycles 037120 12
at_037124:
        move.b  (0x37102-0x37126)(%pc,%d2.w),0xa7(%a4) | frames of the travel stage
|@ cycles 037124 22
        bsr.w   at_037196                       | type_table_long_b
|@ cycles 03712A 18
at_03712E:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
|@ cycles 03712E 20
at_037134:
        move.w  #0x11,%d0
|@ cycles 037134 8
        bset    #6,0x7f(%a4)
|@ cycles 037138 20
        jsr     0xe9dc.l                        | set_object_action
|@ cycles 03713E 20
at_037144:
        move.l  #0x3714a,(%a4)
|@ cycles 037144 20
at_03714A:                                      | travel_run_handler
        jsr     0x448a8.l                       | get_action_request
|@ cycles 03714A 20
at_037150:
        beq.s   at_037160
|@ cycles 037150 10 t
|@ cycles 037150 8 n
at_037152:
        jsr     0x311dc.l                       | lookup_move_for_request
|@ cycles 037152 20
at_037158:
        bne.s   at_037160
|@ cycles 037158 10 t
|@ cycles 037158 8 n
at_03715A:
        jmp     0x448c2.l                       | run_request_routine
|@ cycles 03715A 12
at_037160:
        subq.b  #1,0xa7(%a4)
|@ cycles 037160 16
        ble.w   at_0372B4                       | the frames have run out
|@ cycles 037164 10 t
|@ cycles 037164 12 n
        bsr_far 0x31e9a, 0x37168                | read_object_slot_bytes
|@ decode 037168 "BSR.W $031E9A"
|@ cycles 037168 18
at_03716C:
        bsr_far 0x31ed4, 0x3716c                | fighter_shift_byte_130
|@ decode 03716C "BSR.W $031ED4"
|@ cycles 03716C 18
at_037170:
        bne.w   at_0371E0                       | a button code
|@ cycles 037170 10 t
|@ cycles 037170 12 n
        bsr.w   at_03723A                       | set_direction_bytes_by_facing_c
|@ cycles 037174 18
at_037178:
        bne.w   at_03728C                       | a direction code
|@ cycles 037178 10 t
|@ cycles 037178 12 n
        jsr     0xea14.l                        | update_fighter_object
|@ cycles 03717C 20
at_037182:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ cycles 037182 20
at_037188:
        tst.b   0xaf(%a4)
|@ cycles 037188 12
        bne.s   1f
|@ cycles 03718C 10 t
|@ cycles 03718C 8 n
        move.b  #1,0xb7(%a4)
|@ cycles 03718E 16
1:      rts
|@ cycles 037194 16
at_037196:                                      | type_table_long_b
        move.w  0x10(%a4),%d0
|@ cycles 037196 12
        add.w   %d0,%d0
|@ cycles 03719A 4
        add.w   %d0,%d0
|@ cycles 03719C 4
        move.l  (0x371a6-0x371a0)(%pc,%d0.w),%d0
|@ cycles 03719E 18
        rts
|@ cycles 0371A2 16
|@ decode 037114 "ORI.B #$96,D7"
|@ inside 037114 037112
|@ cycles 037114 8
|@ decode 037124 "MOVE.B -$24(PC,D2.W),$A7(A4)"
|@ decode 037126 "MOVE.L (A4)+,(A0)+"
|@ inside 037126 037124
|@ cycles 037126 20
|@ decode 037128 "ORI.L #$6100006A,-(A7)"
|@ cycles 037128 30
|@ decode 03712A "BSR.W $037196"
|@ decode 03712C "ORI.W #$4EB9,$0(A2)"
|@ inside 03712C 03712A
|@ cycles 03712C 20
|@ decode 037132 "ASL.L D7,D6"
|@ inside 037132 03712E
|@ cycles 037132 8 c0
|@ cycles 037132 12 c2
|@ decode 037146 "ORI.B #$4A,D3"
|@ inside 037146 037144
|@ cycles 037146 8
|@ decode 03714C "ORI.B #$A8,D4"
|@ inside 03714C 03714A
|@ cycles 03714C 8
|@ decode 03714E "MOVEM.W D1-D3/A0-A2/A5-A6,$4EB9(A0)"
|@ inside 03714E 03714A
|@ cycles 03714E 44
|@ decode 037154 "ORI.B #$DC,D3"
|@ inside 037154 037152
|@ cycles 037154 8
|@ decode 037172 "ORI.W #$6100,$C4(A6)"
|@ inside 037172 037170
|@ cycles 037172 20
|@ decode 037186 "MOVE.B -(A0),-(A0)"
|@ inside 037186 037182
|@ cycles 037186 14
|@ decode 03718A "ORI.L #$6606197C,$1(A7)"
|@ inside 03718A 037188
|@ cycles 03718A 32
|@ decode 037192 "ORI.L #$4E75302C,$10(A7,D0.W)"
|@ inside 037192 03718E
|@ cycles 037192 34
|@ path 037110 to exit = 24 2
|@ path 037118 to exit = 76 5
|@ path 037150 t n to exit = 56 4
|@ path 037170 n to exit = 30 2
|@ path 037178 n to exit = 32 2
|@ path 037188 n to exit = 52 4
|@ path 037188 t to exit = 38 3
|@ path 037160 t to 0372B4 = 26 2
|@ path 037196 to exit = 54 5
|@ chosen 037110 2 : NOP, the instruction without effect before the branch target

        .section .at_0371E0,"ax"
at_0371E0:                                      | dispatch_by_type_and_code
        move.l  #4,0xca(%a4)
|@ cycles 0371E0 24
        moveq   #0,%d0
|@ cycles 0371E8 4
        move.w  0x10(%a4),%d1                   | type
|@ cycles 0371EA 12
at_0371EE:
        move.b  (0x37212-0x371f0)(%pc,%d1.w),%d0 | the type's row
|@ cycles 0371EE 14
        lsl.w   #3,%d0
|@ cycles 0371F2 12
        lea     (0x3721f-0x371f6)(%pc),%a0
|@ cycles 0371F4 8
        adda.l  %d0,%a0
|@ cycles 0371F8 6
        moveq   #0,%d1
|@ cycles 0371FA 4
        move.b  0x82(%a4),%d1                   | button code
|@ cycles 0371FC 12
at_037200:
        move.b  0(%a0,%d1.w),%d1                | the move
|@ cycles 037200 14
at_037204:
        add.w   %d1,%d1
|@ cycles 037204 4
        add.w   %d1,%d1
|@ cycles 037206 4
        lea     (0x31f60-0x3720a)(%pc),%a0      | the command routines
|@ cycles 037208 8
        movea.l 0(%a0,%d1.w),%a0
|@ cycles 03720C 18
        jmp     (%a0)
|@ cycles 037210 8
|@ decode 0371F6 "ORI.B #$C0,$7200(A1)"
|@ inside 0371F6 0371F4
|@ cycles 0371F6 20
|@ path 0371E0 to exit = 152 15
|@ path 037204 to exit = 42 5

        .section .at_03723A,"ax"
at_03723A:                                      | set_direction_bytes_by_facing_c
        andi.b  #0x0f,%d7
|@ cycles 03723A 8
        lea     (0x3212a-0x37240)(%pc),%a0      | the table while facing $80
|@ cycles 03723E 8
        cmpi.b  #0x80,0x58(%a4)
|@ cycles 037242 16
        beq.w   1f
|@ cycles 037248 10 t
|@ cycles 037248 12 n
        lea     (0x3213a-0x3724e)(%pc),%a0
|@ cycles 03724C 8
1:      moveq   #0,%d0
|@ cycles 037250 4
        move.b  0(%a0,%d7.w),%d0                | the direction code
|@ cycles 037252 14
        move.b  0x80(%a4),0x81(%a4)
|@ cycles 037256 20
        move.b  %d0,0x80(%a4)
|@ cycles 03725C 12
        lea     (0x37282-0x37262)(%pc),%a0
|@ cycles 037260 8
        btst    #2,0xcd(%a4)
|@ cycles 037264 16
        bne.w   1f
|@ cycles 03726A 10 t
|@ cycles 03726A 12 n
        lea     (0x37278-0x37270)(%pc),%a0
|@ cycles 03726E 8
1:      move.b  0(%a0,%d0.w),%d0
|@ cycles 037272 14
        rts
|@ cycles 037276 16
|@ decode 037258 "ORI.L #$00811940,D0"
|@ inside 037258 037256
|@ cycles 037258 16
|@ decode 03725E "ORI.L #$41FA0020,D0"
|@ inside 03725E 03725C
|@ cycles 03725E 16
|@ path 03723A t t to exit = 156 13
|@ path 03723A n n to exit = 176 15
|@ chosen 037248 8 : BEQ.W with LEA (PC) (equal in length and time to BEQ.S with LEA abs.l)
|@ chosen 03726A 8 : BNE.W with LEA (PC) (equal in length and time to BNE.S with LEA abs.l)

        .section .at_03728C,"ax"
at_03728C:                                      | dispatch_by_direction_code
        move.l  #4,0xca(%a4)
|@ cycles 03728C 24
        lea     (0x372a2-0x37296)(%pc),%a0
|@ cycles 037294 8
        add.w   %d0,%d0
|@ cycles 037298 4
        add.w   %d0,%d0
|@ cycles 03729A 4
        movea.l 0(%a0,%d0.w),%a0
|@ cycles 03729C 18
        jmp     (%a0)
|@ cycles 0372A0 8
|@ path 03728C to exit = 66 6

        .section .at_0372B4,"ax"
at_0372B4:                                      | travel_slide_start
        clr.l   0x4c(%a4)
        clr.l   0x50(%a4)
        clr.l   0xd8(%a4)
        clr.l   0xdc(%a4)
        clr.l   0x34(%a4)
        clr.l   0x38(%a4)
        clr.l   0x3c(%a4)
at_0372D0:
        clr.l   0x28(%a4)
        clr.l   0x44(%a4)
        clr.l   0x48(%a4)
|@ cycles 0372B4 24
|@ cycles 0372D8 24
        move.w  #0x12,%d0
|@ cycles 0372DC 8
        bset    #6,0x7f(%a4)
|@ cycles 0372E0 20
        jsr     0xe9dc.l                        | set_object_action
|@ cycles 0372E6 20
at_0372EC:
        clr.l   0x34(%a4)
|@ cycles 0372EC 24
        bsr_far 0x37196, 0x372f0                | type_table_long_b
|@ decode 0372F0 "BSR.W $037196"
|@ cycles 0372F0 18
at_0372F4:
        jsr     0x311c2.l                       | set_extra_x_velocity
|@ cycles 0372F4 20
at_0372FA:
        bsr.w   at_037364                       | type_table_long_c
|@ cycles 0372FA 18
at_0372FE:
        jsr     0x311ce.l                       | set_extra_x_acceleration
|@ cycles 0372FE 20
at_037304:
        move.l  #0x3730a,(%a4)
|@ cycles 037304 20
at_03730A:                                      | travel_slide_handler
        jsr     0x448a8.l                       | get_action_request
|@ cycles 03730A 20
at_037310:
        beq.s   at_037320
|@ cycles 037310 10 t
|@ cycles 037310 8 n
        jsr     0x311dc.l                       | lookup_move_for_request
|@ cycles 037312 20
at_037318:
        bne.s   at_037320
|@ cycles 037318 10 t
|@ cycles 037318 8 n
        jmp     0x448c2.l                       | run_request_routine
|@ cycles 03731A 12
at_037320:
        tst.l   0xd8(%a4)                       | the extra velocity
|@ cycles 037320 16
        bcc_far 0x6700, 0x376d0, 0x37324        | run out: the end of the move
|@ decode 037324 "BEQ.W $0376D0"
|@ cycles 037324 10 t
|@ cycles 037324 12 n
        bsr.w   at_0373CE                       | check_action_request_by_type
|@ cycles 037328 18
at_03732C:
        beq.w   at_0373AA
|@ cycles 03732C 10 t
|@ cycles 03732C 12 n
        bsr_far 0x31e9a, 0x37330                | read_object_slot_bytes
|@ decode 037330 "BSR.W $031E9A"
|@ cycles 037330 18
at_037334:
        bsr_far 0x31ed4, 0x37334                | fighter_shift_byte_130
|@ decode 037334 "BSR.W $031ED4"
|@ cycles 037334 18
at_037338:
        bne.w   at_0371E0                       | a button code
|@ decode 037338 "BNE.W $0371E0"
|@ cycles 037338 10 t
|@ cycles 037338 12 n
        bsr_far 0x3723a, 0x3733c                | set_direction_bytes_by_facing_c
|@ decode 03733C "BSR.W $03723A"
|@ cycles 03733C 18
at_037340:
        bcc_far 0x6600, 0x3728c, 0x37340        | a direction code
|@ decode 037340 "BNE.W $03728C"
|@ cycles 037340 10 t
|@ cycles 037340 12 n
        bsr_far 0x37d1c, 0x37344                | horizontal_motion_step
|@ decode 037344 "BSR.W $037D1C"
|@ cycles 037344 18
at_037348:
        nop
|@ cycles 037348 4
at_03734A:
        jsr     0xea14.l                        | update_fighter_object
|@ cycles 03734A 20
at_037350:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ cycles 037350 20
at_037356:
        tst.b   0xaf(%a4)
|@ cycles 037356 12
        bne.s   1f
|@ cycles 03735A 10 t
|@ cycles 03735A 8 n
        move.b  #1,0xb7(%a4)
|@ cycles 03735C 16
1:      rts
|@ cycles 037362 16
at_037364:                                      | type_table_long_c
        move.w  0x10(%a4),%d0
|@ cycles 037364 12
        add.w   %d0,%d0
|@ cycles 037368 4
        add.w   %d0,%d0
|@ cycles 03736A 4
        move.l  (0x37372-0x3736e)(%pc,%d0.w),%d0
|@ cycles 03736C 18
        rts
|@ cycles 037370 16
|@ decode 0372CA "ORI.B #$AC,$3C.W"
|@ inside 0372CA 0372C8
|@ cycles 0372CA 20
|@ decode 03730C "ORI.B #$A8,D4"
|@ inside 03730C 03730A
|@ cycles 03730C 8
|@ path 0372B4 to exit = 288 13
|@ path 0372D0 to exit = 120 6
|@ path 037320 n to exit = 46 3
|@ path 037320 t to 0376D0 = 26 2
|@ path 037364 to exit = 54 5
|@ chosen 037348 2 : NOP, the instruction without effect

        .section .at_0373AA,"ax"
at_0373AA:                                      | the follow-up taken, then the request's routine
        lea     0xa88(%a5),%a0
|@ cycles 0373AA 8
        moveq   #0,%d0
|@ cycles 0373AE 4
        move.b  0x88(%a4),%d0                   | player index
|@ cycles 0373B0 12
        move.b  #0xff,0(%a0,%d0.w)
|@ cycles 0373B4 18
        jmp     0x448c2.l                       | run_request_routine
|@ cycles 0373BA 12
|@ path 0373AA to 0373BA = 42 4

        .section .at_0373CE,"ax"
at_0373CE:                                      | check_action_request_by_type
        moveq   #0,%d0
|@ cycles 0373CE 4
        move.w  0x10(%a4),%d1                   | type
|@ cycles 0373D0 12
        move.b  (0x373c0-0x373d6)(%pc,%d1.w),%d0
|@ cycles 0373D4 14
        beq.s   1f
|@ cycles 0373D8 10 t
|@ cycles 0373D8 8 n
        cmp.b   0xa1(%a4),%d0                   | action request
|@ cycles 0373DA 12
        rts
|@ cycles 0373DE 16
1:      moveq   #-1,%d0
|@ cycles 0373E0 4
        rts
|@ cycles 0373E2 16
|@ path 0373CE n to exit = 66 6
|@ path 0373CE t to exit = 60 6
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03713A 1 ignored : the unused high byte of the bit number word
|@ chosen 037190 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03723C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 037244 1 ignored : the unused high byte of the byte immediate word
|@ chosen 037266 1 ignored : the unused high byte of the bit number word
|@ chosen 0372E2 1 ignored : the unused high byte of the bit number word
|@ chosen 03735E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0373B6 1 ignored : the unused high byte of the byte immediate word
