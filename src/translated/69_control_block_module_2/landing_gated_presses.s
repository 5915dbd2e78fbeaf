| Presses gated on the fighter's own action. The landing-gated states wait while the attack long
| (+190) has a bit of $00032400; then, unless test_landing_window finds the fighter in the
| landing part of an airborne attack (D7 = 1), they release the stick and press their button,
| and go to release_button_state through set_release_state ($05D922) when the fighter stands
| in the other lane (depth_lane +135), else to await_attack. The return point of the last one
| ($05DAE8) is the re-press chain's. The immediate presses give stick 5 and their button at
| once; the airborne press ends the sequence on the ground and presses button 3 with stick 5
| once param_7 (+22) is 0.
| The word after each RTS that a Bcc.S skips is never run and not placed.
        .include "far_branches.inc"

        .section .at_05DA02,"ax"
at_05DA02:                                      | landing-gated presses
        move.l  190(%a4),%d0
        andi.l  #0x32400,%d0
        .word   0x6704                          | beq.s over the RTS
        rts                                     | still in the move
|@ decode 05DA0C "BEQ.S $05DA12"

|@ words 05DA02 202C 00BE 0280 0003 2400 6704 4E75
|@ cycles 05DA02 16
|@ cycles 05DA06 14
|@ cycles 05DA0C 10 t
|@ cycles 05DA0C 8 n
|@ cycles 05DA0E 16
        .section .at_05DA12,"ax"
at_05DA12:
        move.l  190(%a4),%d0
        andi.l  #0xfc0000,%d0                   | airborne
        .word   0x670a                          | beq.s the press
        bsr_far 0x5d9e0, 0x5da1e                | test_landing_window
at_05DA22:
        .word   0x6704                          | beq.s over the RTS
        rts
|@ decode 05DA1C "BEQ.S $05DA28"
|@ decode 05DA22 "BEQ.S $05DA28"
|@ chosen 05DA1D 1 : the press after the word that follows the RTS, against the word after the press's RTS
|@ chosen 05DA23 1 : as above

|@ words 05DA12 202C 00BE 0280 00FC 0000 670A 6100 FFC0 6704 4E75
|@ decode 05DA1E "BSR.W $05D9E0" |g
|@ cycles 05DA12 16
|@ cycles 05DA16 14
|@ cycles 05DA1C 10 t
|@ cycles 05DA1C 8 n
|@ cycles 05DA1E 18
|@ cycles 05DA22 10 t
|@ cycles 05DA22 8 n
|@ cycles 05DA24 16
        .section .at_05DA28,"ax"
at_05DA28:
        move.b  #0,40(%a6)                      | stick
        move.b  #1,41(%a6)                      | buttons
        tst.b   135(%a4)                        | depth_lane
        bne_far 0x5d922, 0x5da38                | set_release_state
        move.l  #0x5d966,(%a6)                  | await_attack
        rts
|@ chosen 05DA28 28 : the press placed after the skipped word

|@ words 05DA28 1D7C 0000 0028 1D7C 0001 0029 4A2C 0087 6600 FEE8
|@ words 05DA3C 2CBC 0005 D966 4E75
|@ decode 05DA38 "BNE.W $05D922" |g
|@ cycles 05DA28 16
|@ cycles 05DA2E 16
|@ cycles 05DA34 12
|@ cycles 05DA38 10 t
|@ cycles 05DA38 12 n
|@ cycles 05DA3C 20
|@ cycles 05DA42 16
        .section .at_05DA44,"ax"
at_05DA44:
        move.l  190(%a4),%d0
        andi.l  #0x32400,%d0
        .word   0x6704                          | beq.s over the RTS
        rts                                     | still in the move
|@ decode 05DA4E "BEQ.S $05DA54"

|@ words 05DA44 202C 00BE 0280 0003 2400 6704 4E75
|@ cycles 05DA44 16
|@ cycles 05DA48 14
|@ cycles 05DA4E 10 t
|@ cycles 05DA4E 8 n
|@ cycles 05DA50 16
        .section .at_05DA54,"ax"
at_05DA54:
        move.l  190(%a4),%d0
        andi.l  #0xfc0000,%d0                   | airborne
        .word   0x670a                          | beq.s the press
        bsr_far 0x5d9e0, 0x5da60                | test_landing_window
at_05DA64:
        .word   0x6704                          | beq.s over the RTS
        rts
|@ decode 05DA5E "BEQ.S $05DA6A"
|@ decode 05DA64 "BEQ.S $05DA6A"
|@ chosen 05DA5F 1 : the press after the word that follows the RTS, against the word after the press's RTS
|@ chosen 05DA65 1 : as above

|@ words 05DA54 202C 00BE 0280 00FC 0000 670A 6100 FF7E 6704 4E75
|@ decode 05DA60 "BSR.W $05D9E0" |g
|@ cycles 05DA54 16
|@ cycles 05DA58 14
|@ cycles 05DA5E 10 t
|@ cycles 05DA5E 8 n
|@ cycles 05DA60 18
|@ cycles 05DA64 10 t
|@ cycles 05DA64 8 n
|@ cycles 05DA66 16
        .section .at_05DA6A,"ax"
at_05DA6A:
        move.b  #0,40(%a6)                      | stick
        move.b  #3,41(%a6)                      | buttons
        tst.b   135(%a4)                        | depth_lane
        bne_far 0x5d922, 0x5da7a                | set_release_state
        move.l  #0x5d966,(%a6)                  | await_attack
        rts
|@ chosen 05DA6A 28 : the press placed after the skipped word

|@ words 05DA6A 1D7C 0000 0028 1D7C 0003 0029 4A2C 0087 6600 FEA6
|@ words 05DA7E 2CBC 0005 D966 4E75
|@ decode 05DA7A "BNE.W $05D922" |g
|@ cycles 05DA6A 16
|@ cycles 05DA70 16
|@ cycles 05DA76 12
|@ cycles 05DA7A 10 t
|@ cycles 05DA7A 12 n
|@ cycles 05DA7E 20
|@ cycles 05DA84 16
        .section .at_05DA86,"ax"
at_05DA86:
        move.l  190(%a4),%d0
        andi.l  #0x32400,%d0
        .word   0x6704                          | beq.s over the RTS
        rts                                     | still in the move
|@ decode 05DA90 "BEQ.S $05DA96"

|@ words 05DA86 202C 00BE 0280 0003 2400 6704 4E75
|@ cycles 05DA86 16
|@ cycles 05DA8A 14
|@ cycles 05DA90 10 t
|@ cycles 05DA90 8 n
|@ cycles 05DA92 16
        .section .at_05DA96,"ax"
at_05DA96:
        move.l  190(%a4),%d0
        andi.l  #0xfc0000,%d0                   | airborne
        .word   0x670a                          | beq.s the press
        bsr_far 0x5d9e0, 0x5daa2                | test_landing_window
at_05DAA6:
        .word   0x6704                          | beq.s over the RTS
        rts
|@ decode 05DAA0 "BEQ.S $05DAAC"
|@ decode 05DAA6 "BEQ.S $05DAAC"
|@ chosen 05DAA1 1 : the press after the word that follows the RTS, against the word after the press's RTS
|@ chosen 05DAA7 1 : as above

|@ words 05DA96 202C 00BE 0280 00FC 0000 670A 6100 FF3C 6704 4E75
|@ decode 05DAA2 "BSR.W $05D9E0" |g
|@ cycles 05DA96 16
|@ cycles 05DA9A 14
|@ cycles 05DAA0 10 t
|@ cycles 05DAA0 8 n
|@ cycles 05DAA2 18
|@ cycles 05DAA6 10 t
|@ cycles 05DAA6 8 n
|@ cycles 05DAA8 16
        .section .at_05DAAC,"ax"
at_05DAAC:
        move.b  #0,40(%a6)                      | stick
        move.b  #2,41(%a6)                      | buttons
        tst.b   135(%a4)                        | depth_lane
        bne_far 0x5d922, 0x5dabc                | set_release_state
        move.l  #0x5d966,(%a6)                  | await_attack
        rts
|@ chosen 05DAAC 28 : the press placed after the skipped word

|@ words 05DAAC 1D7C 0000 0028 1D7C 0002 0029 4A2C 0087 6600 FE64
|@ words 05DAC0 2CBC 0005 D966 4E75
|@ decode 05DABC "BNE.W $05D922" |g
|@ cycles 05DAAC 16
|@ cycles 05DAB2 16
|@ cycles 05DAB8 12
|@ cycles 05DABC 10 t
|@ cycles 05DABC 12 n
|@ cycles 05DAC0 20
|@ cycles 05DAC6 16
        .section .at_05DAC8,"ax"
at_05DAC8:
        move.l  190(%a4),%d0
        andi.l  #0x32400,%d0
        .word   0x6704                          | beq.s over the RTS
        rts                                     | still in the move
|@ decode 05DAD2 "BEQ.S $05DAD8"

|@ words 05DAC8 202C 00BE 0280 0003 2400 6704 4E75
|@ cycles 05DAC8 16
|@ cycles 05DACC 14
|@ cycles 05DAD2 10 t
|@ cycles 05DAD2 8 n
|@ cycles 05DAD4 16
        .section .at_05DAD8,"ax"
at_05DAD8:
        move.l  190(%a4),%d0
        andi.l  #0xfc0000,%d0                   | airborne
        .word   0x670a                          | beq.s the press
        bsr_far 0x5d9e0, 0x5dae4                | test_landing_window
at_05DAE8:
        .word   0x6704                          | beq.s over the RTS
        rts
|@ decode 05DAE2 "BEQ.S $05DAEE"
|@ decode 05DAE8 "BEQ.S $05DAEE"
|@ chosen 05DAE3 1 : the press after the word that follows the RTS, against the word after the press's RTS
|@ chosen 05DAE9 1 : as above

|@ words 05DAD8 202C 00BE 0280 00FC 0000 670A 6100 FEFA 6704 4E75
|@ decode 05DAE4 "BSR.W $05D9E0" |g
|@ cycles 05DAD8 16
|@ cycles 05DADC 14
|@ cycles 05DAE2 10 t
|@ cycles 05DAE2 8 n
|@ cycles 05DAE4 18
|@ cycles 05DAE8 10 t
|@ cycles 05DAE8 8 n
|@ cycles 05DAEA 16
        .section .at_05DAEE,"ax"
at_05DAEE:
        move.b  #0,40(%a6)                      | stick
        move.b  #4,41(%a6)                      | buttons
        tst.b   135(%a4)                        | depth_lane
        bne_far 0x5d922, 0x5dafe                | set_release_state
        move.l  #0x5d966,(%a6)                  | await_attack
        rts
|@ chosen 05DAEE 28 : the press placed after the skipped word
|@ path 05DA02 n to exit = 54 4
|@ path 05DA02 t t n to exit = 172 12
|@ path 05DA02 t t t to exit = 170 12
|@ path 05DA02 t n to exit = 96 7
|@ path 05DA22 n to exit = 24 2
|@ path 05DA22 t n to exit = 102 7
|@ path 05DA22 t t to exit = 100 7
|@ path 05DA06 n to exit = 38 3
|@ path 05DA06 t to 05DA16 = 40 3
|@ path 05DA16 t to 05DA28 = 24 2
|@ path 05DA16 n to exit = 40 3
|@ path 05DA38 t to exit = 46 3
|@ path 05DA38 n to exit = 48 3
|@ path 05DAC8 t n to exit = 96 7
|@ path 05DAE8 t n to exit = 102 7
|@ path 05DAE8 t t to exit = 100 7
|@ path 05DAE8 n to exit = 24 2

|@ words 05DAEE 1D7C 0000 0028 1D7C 0004 0029 4A2C 0087 6600 FE22
|@ words 05DB02 2CBC 0005 D966 4E75
|@ decode 05DAFE "BNE.W $05D922" |g
|@ cycles 05DAEE 16
|@ cycles 05DAF4 16
|@ cycles 05DAFA 12
|@ cycles 05DAFE 10 t
|@ cycles 05DAFE 12 n
|@ cycles 05DB02 20
|@ cycles 05DB08 16
        .section .at_05DB0A,"ax"
at_05DB0A:                                      | immediate presses
        move.b  #5,40(%a6)                      | stick
        move.b  #1,41(%a6)                      | buttons
        move.l  #0x5d966,(%a6)                  | await_attack
        rts
at_05DB1E:
        move.b  #5,40(%a6)
        move.b  #3,41(%a6)
        move.l  #0x5d966,(%a6)
        rts
at_05DB32:
        move.b  #5,40(%a6)
        move.b  #2,41(%a6)
        move.l  #0x5d966,(%a6)
        rts
at_05DB46:
        move.b  #5,40(%a6)
        move.b  #4,41(%a6)
        move.l  #0x5d966,(%a6)
        rts
|@ path 05DB0A to exit = 68 4
|@ path 05DB1E to exit = 68 4
|@ path 05DB32 to exit = 68 4
|@ path 05DB46 to exit = 68 4

|@ words 05DB0A 1D7C 0005 0028 1D7C 0001 0029 2CBC 0005 D966 4E75
|@ words 05DB1E 1D7C 0005 0028 1D7C 0003 0029 2CBC 0005 D966 4E75
|@ words 05DB32 1D7C 0005 0028 1D7C 0002 0029 2CBC 0005 D966 4E75
|@ words 05DB46 1D7C 0005 0028 1D7C 0004 0029 2CBC 0005 D966 4E75
|@ cycles 05DB0A 16
|@ cycles 05DB10 16
|@ cycles 05DB16 20
|@ cycles 05DB1C 16
|@ cycles 05DB1E 16
|@ cycles 05DB24 16
|@ cycles 05DB2A 20
|@ cycles 05DB30 16
|@ cycles 05DB32 16
|@ cycles 05DB38 16
|@ cycles 05DB3E 20
|@ cycles 05DB44 16
|@ cycles 05DB46 16
|@ cycles 05DB4C 16
|@ cycles 05DB52 20
|@ cycles 05DB58 16
        .section .at_05DFCC,"ax"
at_05DFCC:                                      | airborne press
        tst.l   40(%a4)                         | height
        beq_far 0x5f61a, 0x5dfd0                | on the ground: end
        cmpi.b  #0,22(%a6)                      | param_7
        .word   0x6704                          | beq.s over the RTS
        rts
|@ decode 05DFDA "BEQ.S $05DFE0"
|@ chosen 05DFDB 1 : the press after the word that follows the RTS, against the word after the press's RTS
|@ path 05DFCC t to exit = 44 3
|@ path 05DFCC n n to exit = 68 5
|@ path 05DFCC n t to exit = 122 8
|@ path 05DFD0 n to 05DFDA = 28 2
|@ path 05DFDA n to exit = 24 2
|@ path 05DFDA t to 05DFE6 = 26 2

|@ words 05DFCC 4AAC 0028 6700 1648 0C2E 0000 0016 6704 4E75
|@ decode 05DFD0 "BEQ.W $05F61A" |g
|@ cycles 05DFCC 16
|@ cycles 05DFD0 10 t
|@ cycles 05DFD0 12 n
|@ cycles 05DFD4 16
|@ cycles 05DFDA 10 t
|@ cycles 05DFDA 8 n
|@ cycles 05DFDC 16
        .section .at_05DFE0,"ax"
at_05DFE0:
        move.b  #3,41(%a6)                      | buttons first
        move.b  #5,40(%a6)                      | then the stick
        move.l  #0x5d966,(%a6)                  | await_attack
        rts
|@ chosen 05DFE0 20 : the press placed after the skipped word



|@ words 05DFE0 1D7C 0003 0029 1D7C 0005 0028 2CBC 0005 D966 4E75
|@ cycles 05DFE0 16
|@ cycles 05DFE6 16
|@ cycles 05DFEC 20
|@ cycles 05DFF2 16

| The high bytes of the byte immediate and bit number words, which the processor never reads.
|@ chosen 05DB0C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DB12 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DB20 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DB26 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DB34 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DB3A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DB48 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DB4E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DFD6 1 ignored : the unused high byte of the byte immediate word
