| The ambient spawners: long-lived tasks that wait a random 2-257 passes and then turn their own
| block into a stage figure through a constructor picked at random from a jump table. The figure's
| exit test stores one of these handlers again, so the block is recycled for the whole stage.

        .section .at_018908,"ax"
at_018908:                                      | rejoin_ambient_wait_a
        move.l  #0x18910,(%a4)                  | ambient_wait_a_handler from the next pass
        rts
at_018910:                                      | ambient_wait_a_handler
        .word   0x6100, (0x188c6-0x18912)&0xffff| bsr.w set_random_countdown
|@ decode 018910 "BSR.W $0188C6"
at_018914:
        move.l  #0x188b6,%d0                    | countdown_wait_handler
        move.l  #0x18928,%d1                    | then pick_ambient_a
        jsr     0x12e8.l                        | set_task_handler
at_018926:
        rts
at_018928:                                      | pick_ambient_a
        jsr     0x72e76.l                       | random_nibble
at_01892E:
        add.w   %d0,%d0
        add.w   %d0,%d0                         | slot 0-15 times 4
        movea.l 0x18938-0x18934(%pc,%d0.w),%a0  | ambient_table_a
        jmp     (%a0)                           | the constructor builds on this block
|@ decode 018932 "MOVEA.L $4(PC,D0.W),A0"

        .section .at_018978,"ax"
at_018978:                                      | ambient_wait_b_handler
        .word   0x6100, (0x188c6-0x1897a)&0xffff| bsr.w set_random_countdown
|@ decode 018978 "BSR.W $0188C6"
at_01897C:
        move.l  #0x188b6,%d0                    | countdown_wait_handler
        move.l  #0x18990,%d1                    | then pick_ambient_b
        jsr     0x12e8.l                        | set_task_handler
at_01898E:
        rts
at_018990:                                      | pick_ambient_b
        jsr     0x72e80.l                       | random_byte
at_018996:
        andi.w  #7,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0                         | slot 0-7 times 4
        movea.l 0x189a4-0x189a0(%pc,%d0.w),%a0  | ambient_table_b
        jmp     (%a0)
|@ decode 01899E "MOVEA.L $4(PC,D0.W),A0"
|@ chosen 018996 4 : ANDI.W over AND.W # for the mask (the other forms are fixed by the return points and the table's place)

        .section .at_0189C4,"ax"
at_0189C4:                                      | pick_ambient_c
        jsr     0x72e80.l                       | random_byte
at_0189CA:
        andi.w  #7,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0x189d8-0x189d4(%pc,%d0.w),%a0  | ambient_table_c
        jmp     (%a0)
|@ decode 0189D2 "MOVEA.L $4(PC,D0.W),A0"
|@ chosen 0189CA 4 : ANDI.W over AND.W # for the mask

        .section .at_018F90,"ax"
at_018F90:                                      | ambient_kind_1_start
        move.w  #1,128(%a4)                     | ambient_kind
        move.l  #0x18f9c,(%a4)
at_018F9C:                                      | ambient_wait_kind_1_handler
        .word   0x6100, (0x188c6-0x18f9e)&0xffff| bsr.w set_random_countdown
|@ decode 018F9C "BSR.W $0188C6"
at_018FA0:
        move.l  #0x188b6,%d0                    | countdown_wait_handler
        move.l  #0x18fb4,%d1                    | then pick_ambient_kind_1
        jsr     0x12e8.l                        | set_task_handler
at_018FB2:
        rts
at_018FB4:                                      | pick_ambient_kind_1
        jsr     0x72e80.l                       | random_byte
at_018FBA:
        andi.w  #7,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0x18fc8-0x18fc4(%pc,%d0.w),%a0  | ambient_table_kind_1
        jmp     (%a0)
|@ decode 018FC2 "MOVEA.L $4(PC,D0.W),A0"
|@ chosen 018FBA 4 : ANDI.W over AND.W # for the mask

        .section .at_018FE8,"ax"
at_018FE8:                                      | ambient_kind_2_start
        move.w  #2,128(%a4)
        move.l  #0x18ff4,(%a4)
at_018FF4:                                      | ambient_wait_kind_2_handler
        .word   0x6100, (0x188c6-0x18ff6)&0xffff| bsr.w set_random_countdown
|@ decode 018FF4 "BSR.W $0188C6"
at_018FF8:
        move.l  #0x188b6,%d0                    | countdown_wait_handler
        move.l  #0x1900c,%d1                    | then pick_ambient_kind_2
        jsr     0x12e8.l                        | set_task_handler
at_01900A:
        rts
|@ decode 019000 "ORI.B #$0C,D1"
