| Command test of attacks: the input refreshed, the command number of (direction code, button
| code) from the type's command grid, and Z set when the attack's hit code admits the command
| (command_hit_pairs, $034558); jump_by_command runs the command's routine.

        .include "far_branches.inc"

        .include "fighter_steps.inc"

        .section .at_0344F8,"ax"
at_0344F8:                                      | the frame test ending stationary_attack_body's tail
        tst.b   0xaf(%a4)
        bne.s   1f
        move.b  #1,0xb7(%a4)
1:      rts
        nop
|@ words 034502 00B7 4E75 4E71
|@ inside 034502 0344FE
|@ decode 034502 "ORI.L #$4E754E71,$0(A7,D6.W)"

at_034508:                                      | fighter_direction_lookup
        bsr_far 0x31eb6, 0x34508                | get_object_slot_entry
at_03450C:
        bsr_far 0x31ed4, 0x3450c                | update_button_code
at_034510:
        bsr_far 0x31f4a, 0x34510                | select_command_grid_table
at_034514:
        bsr_far 0x320d2, 0x34514                | set_direction_bytes_by_facing
at_034518:
        command_grid_byte
        cmpi.b  #8,%d1
        ble.s   at_03453E
        rts
        .section .at_03453E,"ax"
at_03453E:
        moveq   #0,%d0
        add.w   %d1,%d1
        lea     0x34558-0x34544(%pc),%a0        | command_hit_pairs
        adda.l  %d1,%a0
        move.b  0xb4(%a4),%d0                   | hit_code
        cmp.b   (%a0)+,%d0
        bne.s   at_034554
        rts
        .section .at_034554,"ax"
at_034554:
        cmp.b   (%a0),%d0
        rts
|@ decode 034508 "BSR.W $031EB6"
|@ decode 03450C "BSR.W $031ED4"
|@ decode 034510 "BSR.W $031F4A"
|@ decode 034514 "BSR.W $0320D2"
|@ decode 03450A "ADD.L D4,$6100(A4)"
|@ decode 03450E "ADDA.L D6,A4"
|@ words 034542 41FA 0014 D1C1
|@ inside 034544 034542
|@ decode 034544 "ORI.B #$C1,(A4)"
|@ chosen 03451A 2 : MOVEQ #0 against CLR.L
|@ chosen 03452A 2 : ADDA.L against ADDA.W
|@ chosen 034538 4 : BLE.S over the RTS and an unrun word, against BLE.W over the RTS
|@ chosen 03453E 4 : MOVEQ #0,D0 and ADD.W D1,D1
|@ chosen 03454E 2 : BNE.S over the RTS and an unrun word

        .section .at_03456A,"ax"
at_03456A:                                      | jump_by_command
        add.w   %d1,%d1
        lea     0x31f60.l,%a1                   | command_routine_table
        adda.l  %d1,%a1
        movea.l (%a1),%a0
        jmp     (%a0)
|@ chosen 03456C 2 : LEA abs.l against MOVEA.L #imm
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 034500 1 ignored : the unused high byte of the byte immediate word
|@ chosen 034536 1 ignored : the unused high byte of the byte immediate word
