| The start of the copy: A6 := the end of the COM TOOL block (the copy routines' save area),
| A3/A2 := the source and destination pointer trees by transfer_direction (+$80), then a call
| through transfer_routine_table ($06F3C6) by transfer_kind_set (+$84; transfer_start_all sets
| 4 for group 0). The kind-set routines call their copy routines (N set: one failed, its line and
| the wait handler are in place) and install transfer_done_handler after success.

        .section .at_06F396,"ax"
at_06F396:                                      | transfer_start_all
        move.w  #4,0x84(%a4)                    | all kinds
at_06F39C:                                      | transfer_start_handler
        lea     0x100(%a4),%a6
        lea     0x200010.l,%a3                  | edit_data_pointer_table
        lea     0x200f78.l,%a2                  | default_data_pointer_table
        tst.w   0x80(%a4)                       | transfer_direction
        beq.w   at_06F3B6
        exg     %a2,%a3
at_06F3B6:
        move.w  0x84(%a4),%d0                   | transfer_kind_set
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0x6f3c6-0x6f3c0(%pc,%d0.w),%a0  | transfer_routine_table
        jsr     (%a0)
at_06F3C4:
        rts

        .section .at_06F3DA,"ax"
at_06F3DA:                                      | transfer_all_kinds
        .word   0x6100, 0x6f414-0x6f3dc         | bsr.w copy_kinds_0_to_4
at_06F3DE:
        bmi.w   at_06F400
        .word   0x6100, 0x6f62a-0x6f3e4         | bsr.w copy_kinds_5_to_7
at_06F3E6:
        bmi.w   at_06F400
        .word   0x6100, 0x6f714-0x6f3ec         | bsr.w copy_kind_8
at_06F3EE:
        bmi.w   at_06F400
        .word   0x6100, 0x6f776-0x6f3f4         | bsr.w copy_kind_11
at_06F3F6:
        bmi.w   at_06F400
        move.l  #0x6f7ee,(%a4)                  | transfer_done_handler
at_06F400:
        rts

at_06F402:                                      | transfer_kinds_0_to_4
        .word   0x6100, 0x6f414-0x6f404         | bsr.w copy_kinds_0_to_4
at_06F406:
        bmi.w   at_06F412
        move.l  #0x6f7ee,(%a4)
        moveq   #0,%d0
at_06F412:
        rts

        .section .at_06F618,"ax"
at_06F618:                                      | transfer_kinds_5_to_7
        .word   0x6100, 0x06f62a-0x6f61a         | bsr.w the copy routine
at_06F61C:
        bmi.w   at_06F628
        move.l  #0x6f7ee,(%a4)                  | transfer_done_handler
        moveq   #0,%d0
at_06F628:
        rts

        .section .at_06F702,"ax"
at_06F702:                                      | transfer_kind_8
        .word   0x6100, 0x06f714-0x6f704         | bsr.w the copy routine
at_06F706:
        bmi.w   at_06F712
        move.l  #0x6f7ee,(%a4)                  | transfer_done_handler
        moveq   #0,%d0
at_06F712:
        rts

        .section .at_06F764,"ax"
at_06F764:                                      | transfer_kind_11
        .word   0x6100, 0x06f776-0x6f766         | bsr.w the copy routine
at_06F768:
        bmi.w   at_06F774
        move.l  #0x6f7ee,(%a4)                  | transfer_done_handler
        moveq   #0,%d0
at_06F774:
        rts

|@ words 06F396 397C 0004 0084 4DEC 0100 47F9 0020 0010 45F9 0020 0F78 4A6C 0080 6700 0004 C54B
|@ words 06F3B6 302C 0084 D040 D040 207B 0006 4E90 4E75
|@ words 06F3DA 6100 0038 6B00 0020 6100 0246 6B00 0018 6100 0328 6B00 0010 6100 0382 6B00 0008
|@ words 06F3FA 28BC 0006 F7EE 4E75 6100 0010 6B00 000A 28BC 0006 F7EE 7000 4E75
|@ words 06F618 6100 0010 6B00 000A 28BC 0006 F7EE 7000 4E75
|@ words 06F702 6100 0010 6B00 000A 28BC 0006 F7EE 7000 4E75
|@ words 06F764 6100 0010 6B00 000A 28BC 0006 F7EE 7000 4E75
|@ decode 06F3DA "BSR.W $06F414"
|@ decode 06F3E2 "BSR.W $06F62A"
|@ decode 06F3EA "BSR.W $06F714"
|@ decode 06F3F2 "BSR.W $06F776"
|@ decode 06F402 "BSR.W $06F414"
|@ path 06F396 t to exit = 124 11
|@ path 06F39C t to exit = 108 10
|@ path 06F39C n to exit = 116 11
|@ path 06F3C4 to exit = 16 1
|@ path 06F3DA to exit = 18 1
|@ path 06F3DE t to exit = 26 2
|@ path 06F3DE n to exit = 30 2
|@ path 06F3F6 n to exit = 48 3
|@ path 06F406 t to exit = 26 2
|@ path 06F406 n to exit = 52 4
|@ path 06F61C n to exit = 52 4
|@ path 06F706 n to exit = 52 4
|@ path 06F768 n to exit = 52 4
|@ chosen 06F3A0 12 : the trees' roots by absolute LEA against MOVEA.L #
