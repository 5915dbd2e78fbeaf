| Button command dispatch: the reaction bytes cleared, the direction decoded, the command number
| looked up in the type's command grid (8 bytes a direction code, one a button code) and the
| command's routine called through command_routine_table ($031F60).

        .include "far_branches.inc"

        .include "fighter_steps.inc"

        .section .at_031EFA,"ax"
at_031EFA:                                      | dispatch_button_command
        clr.b   0xab(%a4)
        clr.b   0xaa(%a4)
        move.b  0xcd(%a4),%d1
at_031F06:
        bclr    #7,%d1
        bclr    #6,%d1
        bclr    #5,%d1
        move.b  %d1,0xcd(%a4)
        bsr_far 0x31f4a, 0x31f16                | select_command_grid_table
|@ decode 031F16 "BSR.W $031F4A"
at_031F1A:
        bsr_far 0x320d2, 0x31f1a                | set_direction_bytes_by_facing
|@ decode 031F1A "BSR.W $0320D2"
at_031F1E:
        command_grid_byte
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x31f60-0x31f40(%pc),%a1        | command_routine_table
        adda.w  %d1,%a1
        movea.l (%a1),%a0
        jsr     (%a0)
at_031F48:
        rts
|@ chosen 031F20 2 : MOVEQ #0 against CLR.L
|@ chosen 031F36 2 : MOVEQ #0 against CLR.L
|@ chosen 031F3E 6 : a PC-relative LEA and ADDA.W for the routine table
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 031F08 1 ignored : the unused high byte of the bit number word
|@ chosen 031F0C 1 ignored : the unused high byte of the bit number word
|@ chosen 031F10 1 ignored : the unused high byte of the bit number word
