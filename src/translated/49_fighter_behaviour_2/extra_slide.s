| The extra-velocity slide: action 5 with the type's travel speed as extra velocity and a fixed
| extra acceleration, action 4 once its animation ends, a new button code dispatched, and the
| end of the move when the extra velocity has run out.

        .include "../48_fighter_behaviour_1/far_branches.inc"

        .section .at_0373E4,"ax"
at_0373E4:                                      | extra_slide_start
        move.l  #0x10000000,0xbe(%a4)
|@ cycles 0373E4 24
        move.w  #5,%d0
|@ cycles 0373EC 8
        bset    #6,0x7f(%a4)
|@ cycles 0373F0 20
        jsr     0xe9dc.l                        | set_object_action
|@ cycles 0373F6 20
at_0373FC:
        clr.l   0x34(%a4)
|@ cycles 0373FC 24
at_037400:
        bsr_far 0x37196, 0x37400                | type_table_long_b
|@ decode 037400 "BSR.W $037196"
|@ cycles 037400 18
at_037404:
        jsr     0x311c2.l                       | set_extra_x_velocity
|@ cycles 037404 20
at_03740A:
        move.l  #0x7000,%d0
|@ cycles 03740A 12
        jsr     0x311ce.l                       | set_extra_x_acceleration
|@ cycles 037410 20
at_037416:
        move.l  #0x3741c,(%a4)
|@ cycles 037416 20
at_03741C:                                      | extra_slide_wait_handler
        btst    #7,0x7e(%a4)
|@ cycles 03741C 16
        beq.s   at_03743A
|@ cycles 037422 10 t
|@ cycles 037422 8 n
        move.w  #4,%d0
|@ cycles 037424 8
        bset    #6,0x7f(%a4)
|@ cycles 037428 20
        jsr     0xe9dc.l                        | set_object_action
|@ cycles 03742E 20
at_037434:
        move.l  #0x3743a,(%a4)
|@ cycles 037434 20
at_03743A:                                      | extra_slide_handler
        tst.l   0xd8(%a4)
|@ cycles 03743A 16
        bcc_far 0x6700, 0x376d0, 0x3743e        | run out: the end of the move
|@ decode 03743E "BEQ.W $0376D0"
|@ cycles 03743E 10 t
|@ cycles 03743E 12 n
        bsr_far 0x37d1c, 0x37442                | horizontal_motion_step
|@ decode 037442 "BSR.W $037D1C"
|@ cycles 037442 18
at_037446:
        bsr_far 0x31e9a, 0x37446                | read_object_slot_bytes
|@ decode 037446 "BSR.W $031E9A"
|@ cycles 037446 18
at_03744A:
        bsr_far 0x31ed4, 0x3744a                | fighter_shift_byte_130
|@ decode 03744A "BSR.W $031ED4"
|@ cycles 03744A 18
at_03744E:
        bcc_far 0x6600, 0x371e0, 0x3744e        | a new button code: dispatch_by_type_and_code
|@ decode 03744E "BNE.W $0371E0"
|@ cycles 03744E 10 t
|@ cycles 03744E 12 n
        jsr     0xea14.l                        | update_fighter_object
|@ cycles 037452 20
at_037458:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ cycles 037458 20
at_03745E:
        tst.b   0xaf(%a4)
|@ cycles 03745E 12
        bne.s   1f
|@ cycles 037462 10 t
|@ cycles 037462 8 n
        move.b  #1,0xb7(%a4)
|@ cycles 037464 16
1:      rts
|@ cycles 03746A 16
|@ decode 037406 "ORI.B #$C2,D3"
|@ inside 037406 037404
|@ cycles 037406 8
|@ path 0373E4 to exit = 72 4
|@ path 03741C t t to 0376D0 = 52 4
|@ path 03741C n to exit = 72 5
|@ path 03743A n to exit = 46 3
|@ path 03744E n to exit = 32 2
|@ path 03745E n to exit = 52 4
|@ path 03745E t to exit = 38 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0373F2 1 ignored : the unused high byte of the bit number word
|@ chosen 03741E 1 ignored : the unused high byte of the bit number word
|@ chosen 03742A 1 ignored : the unused high byte of the bit number word
|@ chosen 037466 1 ignored : the unused high byte of the byte immediate word
