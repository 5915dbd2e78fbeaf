| The routines every command chain shares. read_other_attack_fields ORs the other fighter's
| attack fields into D0 (Z set: no attack activity; of attack_flags only the bits $EE00
| count). enter_command_state starts the command in command_code (+26) through the
| command-state table code at $05B488. The end of a sequence: halt_and_end_control_sequence
| raises halt_flag (+64), the done-mask tail raises done_mask (+29), end_control_sequence
| resets the control block and, on the return at $05F61C, raises done_flag (+30).
| reset_control_block clears the command fields of the fighter (+212, +188) and of the control
| block, and its tail release_controls the stick, the buttons and the fighter's
| object_slot_table entry ($1041AA + 4 x slot_index, in the order +3, +0, +1, +2).
        .section .at_05F582,"ax"
at_05F582:                                      | read_other_attack_fields
        move.l  194(%a3),%d0                    | attack_extent
        or.l    198(%a3),%d0                    | attack_data
        or.b    160(%a3),%d0                    | attached_flag
        or.b    225(%a3),%d0                    | attack_aux
        move.l  202(%a3),%d1                    | attack_flags, attack_extra
        andi.l  #0xee000000,%d1
        or.l    %d1,%d0
        rts

        .section .at_05F5FE,"ax"
at_05F5FE:                                      | enter_command_state
        move.b  #0xff,42(%a6)                   | start_flag
        clr.b   28(%a6)                         | decide_flag
        .word   0x6000, (0x5b488-0x5f60a)&0xffff | bra.w install_command_state
at_05F60C:                                      | halt_and_end_control_sequence
        move.b  #0xff,64(%a6)                   | halt_flag
        bra.s   at_05F61A
at_05F614:                                      | done-mask tail
        move.b  #0xff,29(%a6)                   | done_mask
at_05F61A:                                      | end_control_sequence
        bsr.s   at_05F648                       | reset_control_block
at_05F61C:
        move.b  #0xff,30(%a6)                   | done_flag
        rts
at_05F624:                                      | clear_control_block_fields
        clr.b   212(%a4)                        | command_a
        clr.b   188(%a4)                        | high byte of move_index
        clr.b   23(%a6)                         | busy_flag
        clr.b   26(%a6)                         | command_code
        clr.b   28(%a6)                         | decide_flag
        clr.b   30(%a6)                         | done_flag
        clr.b   42(%a6)                         | start_flag
        clr.b   43(%a6)                         | air_button_variant
        clr.l   (%a6)                           | state
        rts
at_05F648:                                      | reset_control_block
        clr.b   212(%a4)
        clr.b   188(%a4)
        clr.b   23(%a6)
        clr.b   26(%a6)
        clr.b   28(%a6)
        clr.b   30(%a6)
        clr.b   42(%a6)
        clr.b   43(%a6)
        clr.l   (%a6)
        clr.b   50(%a6)                         | phase
at_05F66E:                                      | release_controls
        clr.b   40(%a6)                         | stick
        clr.b   41(%a6)                         | buttons
        moveq   #0,%d0
        move.b  19(%a4),%d0                     | slot_index
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     -0x3e56(%a5),%a0                | object_slot_table
        lea     0(%a0,%d0.w),%a0
        clr.b   3(%a0)
        clr.b   (%a0)
        clr.b   1(%a0)
        clr.b   2(%a0)
        rts
at_05F698:                                      | an empty routine
        rts

        .section .at_05F718,"ax"
at_05F718:                                      | an empty routine
        rts
|@ path 05F582 to exit = 110 8
|@ path 05F5FE to exit = 120 10
|@ path 05F5FE to 05B488 = 42 3
|@ path 05F60C to exit = 44 3
|@ path 05F614 to exit = 34 2
|@ path 05F61A to exit = 18 1
|@ path 05F61C to exit = 32 2
|@ path 05F624 to exit = 164 10
|@ path 05F648 to exit = 316 23
|@ path 05F66E to exit = 152 13
|@ path 05F698 to exit = 16 1
|@ path 05F718 to exit = 16 1

|@ words 05F582 202B 00C2 80AB 00C6 802B 00A0 802B 00E1 222B 00CA
|@ words 05F596 0281 EE00 0000 8081 4E75
|@ words 05F5FE 1D7C 00FF 002A 422E 001C 6000 BE7E 1D7C 00FF 0040
|@ words 05F612 6006 1D7C 00FF 001D 612C 1D7C 00FF 001E 4E75 422C
|@ words 05F626 00D4 422C 00BC 422E 0017 422E 001A 422E 001C 422E
|@ words 05F63A 001E 422E 002A 422E 002B 4296 4E75 422C 00D4 422C
|@ words 05F64E 00BC 422E 0017 422E 001A 422E 001C 422E 001E 422E
|@ words 05F662 002A 422E 002B 4296 422E 0032 422E 0028 422E 0029
|@ words 05F676 7000 102C 0013 D040 D040 41ED C1AA 41F0 0000 4228
|@ words 05F68A 0003 4210 4228 0001 4228 0002 4E75 4E75
|@ words 05F718 4E75
|@ decode 05F608 "BRA.W $05B488"
|@ cycles 05F582 16
|@ cycles 05F586 18
|@ cycles 05F58A 12
|@ cycles 05F58E 12
|@ cycles 05F592 16
|@ cycles 05F596 14
|@ cycles 05F59C 6
|@ cycles 05F59E 16
|@ cycles 05F5FE 16
|@ cycles 05F604 16
|@ cycles 05F608 10
|@ cycles 05F60C 16
|@ cycles 05F612 10
|@ cycles 05F614 16
|@ cycles 05F61A 18
|@ cycles 05F61C 16
|@ cycles 05F622 16
|@ cycles 05F624 16
|@ cycles 05F628 16
|@ cycles 05F62C 16
|@ cycles 05F630 16
|@ cycles 05F634 16
|@ cycles 05F638 16
|@ cycles 05F63C 16
|@ cycles 05F640 16
|@ cycles 05F644 20
|@ cycles 05F646 16
|@ cycles 05F648 16
|@ cycles 05F64C 16
|@ cycles 05F650 16
|@ cycles 05F654 16
|@ cycles 05F658 16
|@ cycles 05F65C 16
|@ cycles 05F660 16
|@ cycles 05F664 16
|@ cycles 05F668 20
|@ cycles 05F66A 16
|@ cycles 05F66E 16
|@ cycles 05F672 16
|@ cycles 05F676 4
|@ cycles 05F678 12
|@ cycles 05F67C 4
|@ cycles 05F67E 4
|@ cycles 05F680 8
|@ cycles 05F684 12
|@ cycles 05F688 16
|@ cycles 05F68C 12
|@ cycles 05F68E 16
|@ cycles 05F692 16
|@ cycles 05F696 16
|@ cycles 05F698 16
|@ cycles 05F718 16

|@ chosen 05F600 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05F60E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05F616 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05F61E 1 ignored : the unused high byte of the byte immediate word
