| The finish step shared by the command states (command_a := 1 for 6 frames, stick 3, the class
| noted), start_hold_b (command_a := 2, busy_flag, then the wait on bit 25 of attack_bits) and
| the follow-up check that closes that wait: it ends the sequence when the class has grown
| past noted_class (signed) or the mode is not 1, and otherwise goes on into the mode-1 path at
| $05F5A0 (mode 2 when the other fighter is in the other lane, else a command by weight).
| Fighter (A4): command_a +212, command_a_frames +213, attack_bits +190.
| The word after each RTS that a Bcc.S skips is never run and not placed.
        .include "far_branches.inc"

        .section .at_05D6A6,"ax"
at_05D6A6:                                      | control_block_finish_step
        move.b  #1,212(%a4)                     | command_a
        move.b  #6,213(%a4)                     | command_a_frames
        move.b  #3,40(%a6)                      | stick
        move.b  20(%a6),33(%a6)                 | noted_class := distance_class
        rts
at_05D6C0:                                      | start_hold_b
        move.b  #2,212(%a4)
        move.b  #6,213(%a4)
        move.b  #0xff,23(%a6)                   | busy_flag
        move.b  20(%a6),33(%a6)
        move.l  #0x5d6e0,(%a6)                  | await_hold_b_start
        rts
at_05D6E0:                                      | await_hold_b_start
        btst    #1,190(%a4)                     | bit 25 of attack_bits
        .word   0x6604                          | bne.s over the RTS
        rts
|@ decode 05D6E6 "BNE.S $05D6EC"
|@ path 05D6A6 to exit = 84 5
|@ path 05D6C0 to exit = 104 6
|@ path 05D6E0 n to exit = 40 3
|@ path 05D6E0 t n to exit = 102 7

|@ words 05D6A6 197C 0001 00D4 197C 0006 00D5 1D7C 0003 0028 1D6E 0014 0021
|@ words 05D6BE 4E75 197C 0002 00D4 197C 0006 00D5 1D7C 00FF 0017
|@ words 05D6D2 1D6E 0014 0021 2CBC 0005 D6E0 4E75 082C 0001 00BE 6604 4E75
|@ cycles 05D6A6 16
|@ cycles 05D6AC 16
|@ cycles 05D6B2 16
|@ cycles 05D6B8 20
|@ cycles 05D6BE 16
|@ cycles 05D6C0 16
|@ cycles 05D6C6 16
|@ cycles 05D6CC 16
|@ cycles 05D6D2 20
|@ cycles 05D6D8 20
|@ cycles 05D6DE 16
|@ cycles 05D6E0 16
|@ cycles 05D6E6 10 t
|@ cycles 05D6E6 8 n
|@ cycles 05D6E8 16
        .section .at_05D6EC,"ax"
at_05D6EC:
        clr.b   212(%a4)                        | command_a withdrawn
        move.l  #0x5d6f6,(%a6)                  | await_hold_b_end
at_05D6F6:                                      | await_hold_b_end
        btst    #1,190(%a4)
        .word   0x6704                          | beq.s the follow-up check
        rts
|@ decode 05D6FC "BEQ.S $05D702"
|@ chosen 05D6FD 1 : the follow-up check after the word that follows the RTS, as the waits' other skipped words lie, against the word after its end
|@ path 05D6F6 n to exit = 40 3
|@ path 05D6F6 t t to exit = 78 6
|@ path 05D6F6 t n n to exit = 118 9
|@ path 05D6F6 t n t t to exit = 144 11
|@ path 05D6F6 t n t n t to exit = 222 19
|@ path 05D6F6 t n t n n to exit = 244 21
|@ path 05D6FC t to 05D706 = 22 2

|@ words 05D6EC 422C 00D4 2CBC 0005 D6F6 082C 0001 00BE 6704 4E75
|@ cycles 05D6EC 16
|@ cycles 05D6F0 20
|@ cycles 05D6F6 16
|@ cycles 05D6FC 10 t
|@ cycles 05D6FC 8 n
|@ cycles 05D6FE 16
        .section .at_05D702,"ax"
at_05D702:                                      | follow_up_check
        move.b  20(%a6),%d0                     | distance_class
        cmp.b   33(%a6),%d0                     | noted_class
        bgt_far 0x5f61a, 0x5d70a                | grown: end
        cmpi.w  #1,16(%a6)                      | mode
        beq_far 0x5f5a0, 0x5d714                | mode 1: the mode-1 path
        bra_far 0x5f61a, 0x5d718
|@ chosen 05D702 26 : the check's place (after the skipped word, against before it) and its way into the mode-1 path at $05F5A0



|@ words 05D702 102E 0014 B02E 0021 6E00 1F0E 0C6E 0001 0010 6700 1E8A
|@ words 05D718 6000 1F00
|@ decode 05D70A "BGT.W $05F61A" |g
|@ decode 05D714 "BEQ.W $05F5A0" |g
|@ decode 05D718 "BRA.W $05F61A" |g
|@ cycles 05D702 12
|@ cycles 05D706 12
|@ cycles 05D70A 10 t
|@ cycles 05D70A 12 n
|@ cycles 05D70E 16
|@ cycles 05D714 10 t
|@ cycles 05D714 12 n
|@ cycles 05D718 10
|@ chosen 05D6A8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D6AE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D6B4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D6C2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D6C8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D6CE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D6E2 1 ignored : the unused high byte of the bit number word
|@ chosen 05D6F8 1 ignored : the unused high byte of the bit number word
