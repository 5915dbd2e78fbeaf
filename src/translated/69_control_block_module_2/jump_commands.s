| Jump commands: the heads choose the air button's variant (+43) or raise start_flag (+42); the
| tails hold stick 1, 2 or 8, note the class in noted_class (+33) or put $FF there, and install
| await_jump_start (tails A-C, three copies) or run jump_air_state at once (tails D-F).
| jump_air_state releases the stick while the fighter falls (vel_height +60 negative), calls
| air_button_step and waits for bit 16 of attack_bits (+190); await_air_bit_clear then waits for
| it to clear and runs the follow-up check (the mode-1 path at $05F5A0 goes on from it).
| air_button_step presses a button of air_button_table ($05D91C, six bytes of ROM data) while
| the fighter is airborne, param_7 (+22) is not negative, a variant is chosen and the other
| fighter's reaction_level (+140) is 0, once test_landing_window returns 0.
| The word after each RTS that a Bcc.S skips is never run and not placed.
        .include "far_branches.inc"

        .section .at_05D71C,"ax"
at_05D71C:                                      | variant heads
        move.b  #1,43(%a6)                      | air_button_variant
        bra.w   at_05D79A                       | tail A
at_05D726:
        move.b  #2,43(%a6)
        bra.w   at_05D79A
at_05D730:
        move.b  #1,43(%a6)
        bra.w   at_05D824                       | tail B
at_05D73A:
        move.b  #2,43(%a6)
        bra.w   at_05D824
at_05D744:
        move.b  #1,43(%a6)
        bra.w   at_05D85A                       | tail C
at_05D74E:
        move.b  #2,43(%a6)
        bra.w   at_05D85A
at_05D758:
        move.b  #1,43(%a6)
        bra.w   at_05D7D2                       | tail D
at_05D762:
        move.b  #2,43(%a6)
        bra.w   at_05D7D2
at_05D76C:
        move.b  #1,43(%a6)
        bra.w   at_05D7EE                       | tail E
at_05D776:
        move.b  #2,43(%a6)
        bra.w   at_05D7EE
at_05D780:
        move.b  #1,43(%a6)
        bra.w   at_05D80A                       | tail F
at_05D78A:
        move.b  #2,43(%a6)
        bra.w   at_05D80A
at_05D794:                                      | start-flag head of tail A
        move.b  #0xff,42(%a6)                   | start_flag
at_05D79A:                                      | tail A
        move.b  20(%a6),33(%a6)                 | noted_class := distance_class
        move.b  #1,40(%a6)                      | stick
        move.l  #0x5d7ae,(%a6)                  | await_jump_start
        rts
at_05D7AE:                                      | await_jump_start
        move.l  190(%a4),%d0
        andi.l  #0xfc0000,%d0                   | airborne
        .word   0x6604                          | bne.s over the RTS
        rts
|@ decode 05D7B8 "BNE.S $05D7BE"
|@ chosen 05D7B9 1 : the release after the word that follows the RTS, as in the other copies' skips, against the word after the branch
|@ path 05D71C to exit = 98 6
|@ path 05D730 to exit = 94 6
|@ path 05D744 to exit = 98 6
|@ path 05D794 to exit = 88 5
|@ path 05D79A to exit = 72 4
|@ path 05D722 to 05D7A0 = 30 2
|@ path 05D736 to 05D82A = 26 2
|@ path 05D7AE n to exit = 54 4
|@ path 05D7AE t t to exit = 126 9
|@ path 05D7AE t n to exit = 140 10
|@ path 05D7B2 n to exit = 38 3
|@ path 05D7B2 t to 05D7C2 = 40 3
|@ path 05D72C to 05D7A0 = 30 2
|@ path 05D740 to 05D82A = 26 2
|@ path 05D74A to 05D860 = 30 2
|@ path 05D754 to 05D860 = 30 2
|@ path 05D768 to 05D7D8 = 26 2
|@ path 05D772 to 05D7F4 = 26 2
|@ path 05D77C to 05D7F4 = 26 2
|@ path 05D790 to 05D810 = 30 2

|@ words 05D71C 1D7C 0001 002B 6000 0076 1D7C 0002 002B 6000 006C
|@ words 05D730 1D7C 0001 002B 6000 00EC 1D7C 0002 002B 6000 00E2
|@ words 05D744 1D7C 0001 002B 6000 010E 1D7C 0002 002B 6000 0104
|@ words 05D758 1D7C 0001 002B 6000 0072 1D7C 0002 002B 6000 0068
|@ words 05D76C 1D7C 0001 002B 6000 007A 1D7C 0002 002B 6000 0070
|@ words 05D780 1D7C 0001 002B 6000 0082 1D7C 0002 002B 6000 0078
|@ words 05D794 1D7C 00FF 002A 1D6E 0014 0021 1D7C 0001 0028 2CBC 0005 D7AE
|@ words 05D7AC 4E75 202C 00BE 0280 00FC 0000 6604 4E75
|@ cycles 05D71C 16
|@ cycles 05D722 10
|@ cycles 05D726 16
|@ cycles 05D72C 10
|@ cycles 05D730 16
|@ cycles 05D736 10
|@ cycles 05D73A 16
|@ cycles 05D740 10
|@ cycles 05D744 16
|@ cycles 05D74A 10
|@ cycles 05D74E 16
|@ cycles 05D754 10
|@ cycles 05D758 16
|@ cycles 05D75E 10
|@ cycles 05D762 16
|@ cycles 05D768 10
|@ cycles 05D76C 16
|@ cycles 05D772 10
|@ cycles 05D776 16
|@ cycles 05D77C 10
|@ cycles 05D780 16
|@ cycles 05D786 10
|@ cycles 05D78A 16
|@ cycles 05D790 10
|@ cycles 05D794 16
|@ cycles 05D79A 20
|@ cycles 05D7A0 16
|@ cycles 05D7A6 20
|@ cycles 05D7AC 16
|@ cycles 05D7AE 16
|@ cycles 05D7B2 14
|@ cycles 05D7B8 10 t
|@ cycles 05D7B8 8 n
|@ cycles 05D7BA 16
        .section .at_05D7BE,"ax"
at_05D7BE:
        clr.b   40(%a6)                         | stick released
        move.l  #0x5d888,(%a6)                  | jump_air_state
        bra.w   at_05D888
|@ chosen 05D7BE 14 : placed after the skipped word (see $05D7B9)
at_05D7CC:                                      | start-flag head of tail D
        move.b  #0xff,42(%a6)
at_05D7D2:                                      | tail D
        move.b  #0xff,33(%a6)                   | noted_class $FF
        move.b  #1,40(%a6)
        move.l  #0x5d888,(%a6)
        bra.w   at_05D888
at_05D7E8:                                      | start-flag head of tail E
        move.b  #0xff,42(%a6)
at_05D7EE:                                      | tail E
        move.b  #0xff,33(%a6)
        move.b  #2,40(%a6)
        move.l  #0x5d888,(%a6)
        bra.w   at_05D888
at_05D804:                                      | start-flag head of tail F
        move.b  #0xff,42(%a6)
at_05D80A:                                      | tail F
        move.b  20(%a6),33(%a6)
        move.b  #8,40(%a6)
        move.l  #0x5d888,(%a6)
        bra.s   at_05D888
at_05D81E:                                      | start-flag head of tail B
        move.b  #0xff,42(%a6)
at_05D824:                                      | tail B
        move.b  #0xff,33(%a6)
        move.b  #2,40(%a6)
        move.l  #0x5d838,(%a6)                  | await_jump_start
        rts
at_05D838:                                      | await_jump_start, second copy
        move.l  190(%a4),%d0
        andi.l  #0xfc0000,%d0
        bne.s   at_05D846
        rts
at_05D846:
        clr.b   40(%a6)
        move.l  #0x5d888,(%a6)
        bra.w   at_05D888
at_05D854:                                      | start-flag head of tail C
        move.b  #0xff,42(%a6)
at_05D85A:                                      | tail C
        move.b  20(%a6),33(%a6)
        move.b  #8,40(%a6)
        move.l  #0x5d86e,(%a6)                  | await_jump_start
        rts
at_05D86E:                                      | await_jump_start, third copy
        move.l  190(%a4),%d0
        andi.l  #0xfc0000,%d0
        .word   0x6604                          | bne.s over the RTS
        rts
|@ decode 05D878 "BNE.S $05D87E"
|@ path 05D7D2 to 05D88C = 74 5
|@ path 05D7CC t to exit = 118 8
|@ path 05D80A to 05D88C = 78 5
|@ path 05D75E to 05D7D8 = 26 2
|@ path 05D786 to 05D810 = 30 2
|@ path 05D81E to exit = 84 5
|@ path 05D838 n to exit = 54 4
|@ path 05D838 t t to exit = 126 9
|@ path 05D86E n to exit = 54 4
|@ path 05D850 to 05D88C = 22 2
|@ path 05D7C8 to 05D88C = 22 2
|@ path 05D7E4 to 05D88C = 22 2
|@ path 05D800 to 05D88C = 22 2
|@ path 05D81C to 05D88C = 22 2
|@ path 05D83C n to exit = 38 3
|@ path 05D83C t to 05D84A = 40 3
|@ path 05D872 n to exit = 38 3
|@ path 05D872 t to 05D882 = 40 3

|@ words 05D7BE 422E 0028 2CBC 0005 D888 6000 00BE 1D7C 00FF 002A
|@ words 05D7D2 1D7C 00FF 0021 1D7C 0001 0028 2CBC 0005 D888 6000 00A2
|@ words 05D7E8 1D7C 00FF 002A 1D7C 00FF 0021 1D7C 0002 0028 2CBC 0005 D888
|@ words 05D800 6000 0086 1D7C 00FF 002A 1D6E 0014 0021 1D7C 0008 0028
|@ words 05D816 2CBC 0005 D888 606A 1D7C 00FF 002A 1D7C 00FF 0021
|@ words 05D82A 1D7C 0002 0028 2CBC 0005 D838 4E75 202C 00BE 0280 00FC 0000
|@ words 05D842 6602 4E75 422E 0028 2CBC 0005 D888 6000 0036 1D7C 00FF 002A
|@ words 05D85A 1D6E 0014 0021 1D7C 0008 0028 2CBC 0005 D86E 4E75 202C 00BE
|@ words 05D872 0280 00FC 0000 6604 4E75
|@ cycles 05D7BE 16
|@ cycles 05D7C2 20
|@ cycles 05D7C8 10
|@ cycles 05D7CC 16
|@ cycles 05D7D2 16
|@ cycles 05D7D8 16
|@ cycles 05D7DE 20
|@ cycles 05D7E4 10
|@ cycles 05D7E8 16
|@ cycles 05D7EE 16
|@ cycles 05D7F4 16
|@ cycles 05D7FA 20
|@ cycles 05D800 10
|@ cycles 05D804 16
|@ cycles 05D80A 20
|@ cycles 05D810 16
|@ cycles 05D816 20
|@ cycles 05D81C 10
|@ cycles 05D81E 16
|@ cycles 05D824 16
|@ cycles 05D82A 16
|@ cycles 05D830 20
|@ cycles 05D836 16
|@ cycles 05D838 16
|@ cycles 05D83C 14
|@ cycles 05D842 10 t
|@ cycles 05D842 8 n
|@ cycles 05D844 16
|@ cycles 05D846 16
|@ cycles 05D84A 20
|@ cycles 05D850 10
|@ cycles 05D854 16
|@ cycles 05D85A 20
|@ cycles 05D860 16
|@ cycles 05D866 20
|@ cycles 05D86C 16
|@ cycles 05D86E 16
|@ cycles 05D872 14
|@ cycles 05D878 10 t
|@ cycles 05D878 8 n
|@ cycles 05D87A 16
        .section .at_05D87E,"ax"
at_05D87E:
        clr.b   40(%a6)
        move.l  #0x5d888,(%a6)
at_05D888:                                      | jump_air_state
        tst.w   60(%a4)                         | vel_height
        bpl.s   at_05D892
        clr.b   40(%a6)                         | falling: stick released
at_05D892:
        .word   0x6100, 0x003a                  | bsr.w air_button_step
at_05D896:
        btst    #0,191(%a4)                     | bit 16 of attack_bits
        .word   0x6604                          | bne.s over the RTS
        rts
|@ decode 05D892 "BSR.W $05D8CE"
|@ decode 05D89C "BNE.S $05D8A2"
|@ path 05D86E t t to exit = 116 8
|@ path 05D888 t to exit = 40 3
|@ path 05D888 n to exit = 54 4
|@ path 05D896 n to exit = 40 3

|@ words 05D87E 422E 0028 2CBC 0005 D888 4A6C 003C 6A04 422E 0028 6100 003A
|@ words 05D896 082C 0000 00BF 6604 4E75
|@ cycles 05D87E 16
|@ cycles 05D882 20
|@ cycles 05D888 12
|@ cycles 05D88C 10 t
|@ cycles 05D88C 8 n
|@ cycles 05D88E 16
|@ cycles 05D892 18
|@ cycles 05D896 16
|@ cycles 05D89C 10 t
|@ cycles 05D89C 8 n
|@ cycles 05D89E 16
        .section .at_05D8A2,"ax"
at_05D8A2:
        move.l  #0x5d8a8,(%a6)                  | await_air_bit_clear
at_05D8A8:                                      | await_air_bit_clear
        btst    #0,191(%a4)
        .word   0x6704                          | beq.s the follow-up check
        rts
|@ decode 05D8AE "BEQ.S $05D8B4"
|@ chosen 05D8AF 1 : the follow-up check after the word that follows the RTS, against the word after its end
|@ path 05D896 t n to exit = 86 6
|@ path 05D89C t to 05D8A8 = 30 2
|@ path 05D8A8 n to exit = 40 3
|@ path 05D8A8 t t to exit = 78 6
|@ path 05D8AE t to 05D8B8 = 22 2
|@ path 05D8A8 t n n to exit = 118 9

|@ words 05D8A2 2CBC 0005 D8A8 082C 0000 00BF 6704 4E75
|@ cycles 05D8A2 20
|@ cycles 05D8A8 16
|@ cycles 05D8AE 10 t
|@ cycles 05D8AE 8 n
|@ cycles 05D8B0 16
        .section .at_05D8B4,"ax"
at_05D8B4:                                      | follow_up_check
        move.b  20(%a6),%d0
        cmp.b   33(%a6),%d0
        bgt_far 0x5f61a, 0x5d8bc                | grown: end
        cmpi.w  #1,16(%a6)
        beq_far 0x5f5a0, 0x5d8c6                | mode 1: the mode-1 path
        bra_far 0x5f61a, 0x5d8ca
|@ chosen 05D8B4 26 : the check's place (after the skipped word, against before it) and its way into the mode-1 path at $05F5A0



|@ words 05D8B4 102E 0014 B02E 0021 6E00 1D5C 0C6E 0001 0010 6700 1CD8
|@ words 05D8CA 6000 1D4E
|@ decode 05D8BC "BGT.W $05F61A" |g
|@ decode 05D8C6 "BEQ.W $05F5A0" |g
|@ decode 05D8CA "BRA.W $05F61A" |g
|@ cycles 05D8B4 12
|@ cycles 05D8B8 12
|@ cycles 05D8BC 10 t
|@ cycles 05D8BC 12 n
|@ cycles 05D8C0 16
|@ cycles 05D8C6 10 t
|@ cycles 05D8C6 12 n
|@ cycles 05D8CA 10
|@ chosen 05D71E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D728 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D732 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D73C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D746 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D750 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D75A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D764 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D76E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D778 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D782 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D78C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D796 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D7A2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D7CE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D7D4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D7DA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D7EA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D7F0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D7F6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D806 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D812 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D820 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D826 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D82C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D856 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D862 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D898 1 ignored : the unused high byte of the bit number word
|@ chosen 05D8AA 1 ignored : the unused high byte of the bit number word
