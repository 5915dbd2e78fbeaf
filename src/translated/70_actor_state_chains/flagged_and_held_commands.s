| Flagged and held-command sequences. start_flagged_sequence releases the controls
| ($05F66E), writes 1 into the high byte of move_index (+188), waits for bit 3 of +203 and
| then for the fighter's code to clear +188, and ends the sequence. hold_command_b_22 holds
| command_b $22 (+214) for 6 frames (+215), sets busy_flag (+23) and ends the sequence once the
| attack long (+190) has no bit of $0000E000.
        .include "request_chain_sections.inc"

        .section .at_05E90E,"ax"
        section_origin 05E90E
at_05E90E:                                      | start_flagged_sequence
        far     0x6100, 0x5f66e                 | release the controls
at_05E912:
        move.b  #1,188(%a4)                     | high byte of move_index
        move.l  #0x5e920,(%a6)                  | await_attack_flag_bit_3
        rts
|@ path 05E90E to exit = 18 1
|@ path 05E912 to exit = 52 3
at_05E920:                                      | await_attack_flag_bit_3
        btst    #3,203(%a4)
        near    0x6600, 0x5e92c
        rts

|@ words 05E90E 6100 0D5E 197C 0001 00BC 2CBC 0005 E920 4E75 082C 0003 00CB
|@ words 05E926 6604 4E75
|@ decode 05E90E "BSR.W $05F66E"
|@ decode 05E926 "BNE.S $05E92C"
|@ chosen 05E914 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E922 1 ignored : the unused high byte of the bit number word
|@ cycles 05E90E 18
|@ cycles 05E912 16
|@ cycles 05E918 20
|@ cycles 05E91E 16
|@ cycles 05E920 16
|@ cycles 05E926 10 t
|@ cycles 05E926 8 n
|@ cycles 05E928 16
        .section .at_05E92C,"ax"
        section_origin 05E92C
        move.l  #0x5e932,(%a6)                  | await_move_byte_clear, run at once
at_05E932:                                      | await_move_byte_clear
        tst.b   188(%a4)
        far     0x6700, 0x5f61a                 | cleared: end
        rts
|@ path 05E920 n to exit = 40 3
|@ path 05E920 t to 05E932 = 46 3
|@ path 05E920 t t to exit = 86 6
|@ path 05E932 t to exit = 40 3
|@ path 05E932 n to exit = 40 3

at_05E93C:                                      | hold_command_b_22
        clr.b   40(%a6)                         | stick
        move.b  #0x22,214(%a4)                  | command_b
        move.b  #6,215(%a4)                     | command_b_frames
        move.b  #0xff,23(%a6)                   | busy_flag
        move.l  #0x5e95a,(%a6)                  | await_attack_bits_e000_clear
        rts
|@ path 05E93C to exit = 100 6
|@ inside 05E948 05E946
|@ decode 05E948 "ORI.B #$D7,D6"
|@ path 05E948 to 05E952 = 24 2
|@ path 05E948 to exit = 60 4
at_05E95A:                                      | await_attack_bits_e000_clear
        move.l  190(%a4),%d0
        andi.l  #0x0000e000,%d0
        far     0x6700, 0x5f61a
        rts
|@ path 05E95A t to exit = 58 4
|@ path 05E95A n to exit = 58 4


|@ words 05E92C 2CBC 0005 E932 4A2C 00BC 6700 0CE2 4E75 422E 0028
|@ words 05E940 197C 0022 00D6 197C 0006 00D7 1D7C 00FF 0017 2CBC 0005 E95A
|@ words 05E958 4E75 202C 00BE 0280 0000 E000 6700 0CB4 4E75
|@ decode 05E936 "BEQ.W $05F61A"
|@ decode 05E964 "BEQ.W $05F61A"
|@ chosen 05E942 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E94E 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E92C 20
|@ cycles 05E932 12
|@ cycles 05E936 10 t
|@ cycles 05E936 12 n
|@ cycles 05E93A 16
|@ cycles 05E93C 16
|@ cycles 05E940 16
|@ cycles 05E946 16
|@ cycles 05E94C 16
|@ cycles 05E952 20
|@ cycles 05E958 16
|@ cycles 05E95A 16
|@ cycles 05E95E 14
|@ cycles 05E964 10 t
|@ cycles 05E964 12 n
|@ cycles 05E968 16
