| The attack fields of the current object (A4): clear_attack_state clears them when a fighter
| is set up, set_attack_bits and set_attack_data fill them when a move starts an attack. The
| control-block module and the actor code read them on the other fighter.

        .section .at_03116A,"ax"
at_03116A:                                      | clear_attack_state
        clr.l   194(%a4)                        | attack_extent, both words
        clr.l   198(%a4)                        | attack_data
        clr.b   180(%a4)                        | hit_code
        clr.b   168(%a4)                        | hit_mark
        clr.b   225(%a4)                        | attack_extra_byte
        bclr    #5,203(%a4)                     | attack_flags: no attack data
        rts
|@ words 03116A 42AC 00C2 42AC 00C6 422C 00B4 422C 00A8 422C 00E1 08AC 0005 00CB 4E75
|@ cycles 03116A 24
|@ cycles 03116E 24
|@ cycles 031172 16
|@ cycles 031176 16
|@ cycles 03117A 16
|@ cycles 03117E 20
|@ cycles 031184 16
|@ path 03116A to exit = 132 7

at_031186:                                      | set_attack_bits
        move.l  %d0,190(%a4)                    | attack_bits
        clr.b   180(%a4)                        | hit_code
        bclr    #5,203(%a4)                     | attack_flags: no attack data
        rts
|@ words 031186 2940 00BE 422C 00B4 08AC 0005 00CB 4E75
|@ cycles 031186 16
|@ cycles 03118A 16
|@ cycles 03118E 20
|@ cycles 031194 16
|@ path 031186 to exit = 68 4

at_031196:                                      | set_attack_data
        clr.l   194(%a4)                        | attack_extent
        move.l  %d7,198(%a4)                    | attack_data
        move.l  #0x00200000,202(%a4)            | attack_flags := $0020, attack_flags_2 := 0
        rts
|@ words 031196 42AC 00C2 2947 00C6 297C 0020 0000 00CA 4E75
|@ cycles 031196 24
|@ cycles 03119A 16
|@ cycles 03119E 24
|@ cycles 0311A6 16
|@ path 031196 to exit = 80 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 031180 1 ignored : the unused high byte of the bit number word
|@ chosen 031190 1 ignored : the unused high byte of the bit number word
