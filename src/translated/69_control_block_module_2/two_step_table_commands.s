| Two-step table commands: the first press gives the type's command of the table ($05E178 for
| chain A, $05E194 for chain B) through set_command_from_type_table; the hold ends the sequence
| when no attack field is set and, once bit 7 of handler_flags (+206) is up, releases the
| buttons; the re-press waits for the bit to drop, gives the command again and goes to
| await_hit_clear, which ends the sequence once hit_code (+180) is 0.
        .include "far_branches.inc"

        .section .at_05DEC6,"ax"
at_05DEC6:                                      | first press, chain A
        lea     (0x5e178-0x5dec8,%pc),%a0       | the command table
        bsr_far 0x5dfb2, 0x5deca                | set_command_from_type_table
at_05DECE:
        move.l  #0x5ded6,(%a6)                  | the hold
        rts
at_05DED6:                                      | the hold, chain A
        moveq   #0,%d0
        or.b    180(%a4),%d0                    | hit_code
        or.b    225(%a4),%d0                    | attack_aux
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        beq_far 0x5f61a, 0x5dee8                | no attack: end
        btst    #7,206(%a4)
        bne.s   at_05DEF6
        rts
at_05DEF6:
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5df04,(%a6)                  | the re-press
        rts
at_05DF04:                                      | the re-press, chain A
        btst    #7,206(%a4)
        .word   0x6704                          | beq.s over the RTS
at_05DF0C:
        rts
|@ decode 05DEC6 "LEA $2B0(PC),A0"
|@ decode 05DF0A "BEQ.S $05DF10"
|@ path 05DEC6 to exit = 26 2
|@ path 05DECE to exit = 36 2
|@ path 05DED6 t to exit = 92 7
|@ path 05DED6 n n to exit = 116 9
|@ path 05DED6 n t to exit = 154 11
|@ path 05DED6 to 05DEDC = 16 2
|@ path 05DEE8 n to 05DEF2 = 28 2
|@ path 05DEF2 n to exit = 24 2
|@ path 05DEF2 t to 05DEFC = 26 2
|@ path 05DF04 n to exit = 40 3
|@ path 05DF04 t to exit = 52 4
|@ path 05DF0A t to exit = 36 3
|@ path 05DF0C to exit = 16 1

|@ words 05DEC6 41FA 02B0 6100 00E6 2CBC 0005 DED6 4E75 7000 802C 00B4
|@ words 05DEDC 802C 00E1 80AC 00C2 80AC 00C6 6700 1730 082C 0007 00CE 6602
|@ words 05DEF4 4E75 1D7C 0000 0029 2CBC 0005 DF04 4E75 082C 0007 00CE 6704
|@ words 05DF0C 4E75
|@ decode 05DECA "BSR.W $05DFB2" |g
|@ decode 05DEE8 "BEQ.W $05F61A" |g
|@ cycles 05DEC6 8
|@ cycles 05DECA 18
|@ cycles 05DECE 20
|@ cycles 05DED4 16
|@ cycles 05DED6 4
|@ cycles 05DED8 12
|@ cycles 05DEDC 12
|@ cycles 05DEE0 18
|@ cycles 05DEE4 18
|@ cycles 05DEE8 10 t
|@ cycles 05DEE8 12 n
|@ cycles 05DEEC 16
|@ cycles 05DEF2 10 t
|@ cycles 05DEF2 8 n
|@ cycles 05DEF4 16
|@ cycles 05DEF6 16
|@ cycles 05DEFC 20
|@ cycles 05DF02 16
|@ cycles 05DF04 16
|@ cycles 05DF0A 10 t
|@ cycles 05DF0A 8 n
|@ cycles 05DF0C 16
        .section .at_05DF10,"ax"
at_05DF10:
        lea     (0x5e178-0x5df12,%pc),%a0
        bsr_far 0x5dfb2, 0x5df14                | set_command_from_type_table
at_05DF18:
        move.l  #0x5df7a,(%a6)                  | await_hit_clear
        rts
|@ decode 05DF10 "LEA $266(PC),A0"
|@ path 05DF18 to exit = 36 2

|@ words 05DF10 41FA 0266 6100 009C 2CBC 0005 DF7A 4E75
|@ decode 05DF14 "BSR.W $05DFB2" |g
|@ cycles 05DF10 8
|@ cycles 05DF14 18
|@ cycles 05DF18 20
|@ cycles 05DF1E 16
        .section .at_05DF20,"ax"
at_05DF20:                                      | first press, chain B
        lea     (0x5e194-0x5df22,%pc),%a0       | the command table
        bsr_far 0x5dfb2, 0x5df24                | set_command_from_type_table
at_05DF28:
        move.l  #0x5df30,(%a6)                  | the hold
        rts
at_05DF30:                                      | the hold, chain B
        moveq   #0,%d0
        or.b    180(%a4),%d0                    | hit_code
        or.b    225(%a4),%d0                    | attack_aux
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        beq_far 0x5f61a, 0x5df42                | no attack: end
        btst    #7,206(%a4)
        bne.s   at_05DF50
        rts
at_05DF50:
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5df5e,(%a6)                  | the re-press
        rts
at_05DF5E:                                      | the re-press, chain B
        btst    #7,206(%a4)
        .word   0x6704                          | beq.s over the RTS
at_05DF66:
        rts
|@ decode 05DF20 "LEA $272(PC),A0"
|@ decode 05DF64 "BEQ.S $05DF6A"
|@ path 05DF20 to exit = 26 2
|@ path 05DF28 to exit = 36 2
|@ path 05DF30 t to exit = 92 7
|@ path 05DF30 n n to exit = 116 9
|@ path 05DF30 n t to exit = 154 11
|@ path 05DF30 to 05DF36 = 16 2
|@ path 05DF42 n to 05DF4C = 28 2
|@ path 05DF4C n to exit = 24 2
|@ path 05DF4C t to 05DF56 = 26 2
|@ path 05DF5E n to exit = 40 3
|@ path 05DF5E t to exit = 52 4
|@ path 05DF64 t to exit = 36 3
|@ path 05DF66 to exit = 16 1

|@ words 05DF20 41FA 0272 6100 008C 2CBC 0005 DF30 4E75 7000 802C 00B4
|@ words 05DF36 802C 00E1 80AC 00C2 80AC 00C6 6700 16D6 082C 0007 00CE 6602
|@ words 05DF4E 4E75 1D7C 0000 0029 2CBC 0005 DF5E 4E75 082C 0007 00CE 6704
|@ words 05DF66 4E75
|@ decode 05DF24 "BSR.W $05DFB2" |g
|@ decode 05DF42 "BEQ.W $05F61A" |g
|@ cycles 05DF20 8
|@ cycles 05DF24 18
|@ cycles 05DF28 20
|@ cycles 05DF2E 16
|@ cycles 05DF30 4
|@ cycles 05DF32 12
|@ cycles 05DF36 12
|@ cycles 05DF3A 18
|@ cycles 05DF3E 18
|@ cycles 05DF42 10 t
|@ cycles 05DF42 12 n
|@ cycles 05DF46 16
|@ cycles 05DF4C 10 t
|@ cycles 05DF4C 8 n
|@ cycles 05DF4E 16
|@ cycles 05DF50 16
|@ cycles 05DF56 20
|@ cycles 05DF5C 16
|@ cycles 05DF5E 16
|@ cycles 05DF64 10 t
|@ cycles 05DF64 8 n
|@ cycles 05DF66 16
        .section .at_05DF6A,"ax"
at_05DF6A:
        lea     (0x5e194-0x5df6c,%pc),%a0
        bsr_far 0x5dfb2, 0x5df6e                | set_command_from_type_table
at_05DF72:
        move.l  #0x5df7a,(%a6)                  | await_hit_clear
        rts
|@ decode 05DF6A "LEA $228(PC),A0"
|@ path 05DF72 to exit = 36 2

at_05DF7A:                                      | await_hit_clear
        tst.b   180(%a4)                        | hit_code
        beq_far 0x5f61a, 0x5df7e
        rts
|@ path 05DF7A t to exit = 40 3
|@ path 05DF7A n to exit = 40 3
|@ path 05DF7E n to exit = 28 2


|@ words 05DF6A 41FA 0228 6100 0042 2CBC 0005 DF7A 4E75 4A2C 00B4 6700 169A
|@ words 05DF82 4E75
|@ decode 05DF6E "BSR.W $05DFB2" |g
|@ decode 05DF7E "BEQ.W $05F61A" |g
|@ cycles 05DF6A 8
|@ cycles 05DF6E 18
|@ cycles 05DF72 20
|@ cycles 05DF78 16
|@ cycles 05DF7A 12
|@ cycles 05DF7E 10 t
|@ cycles 05DF7E 12 n
|@ cycles 05DF82 16

| The high bytes of the byte immediate and bit number words, which the processor never reads.
|@ chosen 05DEEE 1 ignored : the unused high byte of the bit number word
|@ chosen 05DEF8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DF06 1 ignored : the unused high byte of the bit number word
|@ chosen 05DF48 1 ignored : the unused high byte of the bit number word
|@ chosen 05DF52 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DF60 1 ignored : the unused high byte of the bit number word
