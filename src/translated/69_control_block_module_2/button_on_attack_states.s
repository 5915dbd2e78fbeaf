| The button states of the two-stage commands. The attack-bit kind waits for a bit of $00FC0000
| in the fighter's attack long (+190), then releases the stick and presses its button; the timer
| kind waits for routine_list_timer (+167) to be 0 and presses its button, the stick left as
| the stub set it. Both go to await_attack_bit, which releases the stick while the fighter falls
| and waits for bit 16 of the attack long; await_attack_bit_clear ends the sequence once it
| clears.
| The word after each RTS that a Bcc.S skips is never run and not placed (after $05DBF2's it is
| a NOP, entered on its own).
        .include "far_branches.inc"

        .section .at_05DB5A,"ax"
at_05DB5A:                                      | await_attack_bit
        tst.w   60(%a4)                         | vel_height
        bpl.s   at_05DB66
        move.b  #0,40(%a6)                      | falling: stick 0
at_05DB66:
        btst    #0,191(%a4)                     | bit 16
        .word   0x6604                          | bne.s over the RTS
        rts
|@ decode 05DB6C "BNE.S $05DB72"
|@ chosen 05DB6D 1 : the state store after the word that follows the RTS, against the word after the store's RTS
|@ path 05DB5A t n to exit = 62 5
|@ path 05DB5A n n to exit = 76 6
|@ path 05DB5A t t to exit = 84 6
|@ path 05DB5A n t to exit = 98 7
|@ path 05DB5E n to 05DB66 = 24 2
|@ path 05DB66 n to exit = 40 3
|@ path 05DB66 t to exit = 62 4
|@ path 05DB6C t to 05DB78 = 30 2

|@ words 05DB5A 4A6C 003C 6A06 1D7C 0000 0028 082C 0000 00BF 6604 4E75
|@ cycles 05DB5A 12
|@ cycles 05DB5E 10 t
|@ cycles 05DB5E 8 n
|@ cycles 05DB60 16
|@ cycles 05DB66 16
|@ cycles 05DB6C 10 t
|@ cycles 05DB6C 8 n
|@ cycles 05DB6E 16
        .section .at_05DB72,"ax"
at_05DB72:
        move.l  #0x5db7a,(%a6)                  | await_attack_bit_clear
        rts
|@ chosen 05DB72 8 : the state store and its RTS, placed after the skipped word
at_05DB7A:                                      | await_attack_bit_clear
        btst    #0,191(%a4)
        beq_far 0x5f61a, 0x5db80                | cleared: end
        rts
|@ path 05DB7A t to exit = 44 3
|@ path 05DB7A n to exit = 44 3
|@ path 05DB80 n to exit = 28 2

|@ words 05DB72 2CBC 0005 DB7A 4E75 082C 0000 00BF 6700 1A98 4E75
|@ decode 05DB80 "BEQ.W $05F61A" |g
|@ cycles 05DB72 20
|@ cycles 05DB78 16
|@ cycles 05DB7A 16
|@ cycles 05DB80 10 t
|@ cycles 05DB80 12 n
|@ cycles 05DB84 16
        .section .at_05DB86,"ax"
at_05DB86:                                      | attack-bit button 1
        move.l  190(%a4),%d0
        andi.l  #0xfc0000,%d0
        .word   0x6604                          | bne.s over the RTS
        rts
|@ decode 05DB90 "BNE.S $05DB96"
|@ chosen 05DB91 1 : the press after the word that follows the RTS, as at $05DBF2, against the word after the press's RTS
|@ path 05DB86 n to exit = 54 4
|@ path 05DB86 t to exit = 108 7
|@ path 05DB8A n to exit = 38 3
|@ path 05DB8A t to 05DB9C = 40 3

|@ words 05DB86 202C 00BE 0280 00FC 0000 6604 4E75
|@ cycles 05DB86 16
|@ cycles 05DB8A 14
|@ cycles 05DB90 10 t
|@ cycles 05DB90 8 n
|@ cycles 05DB92 16
        .section .at_05DB96,"ax"
at_05DB96:
        move.b  #0,40(%a6)                      | stick
        move.b  #1,41(%a6)                      | buttons
        move.l  #0x5db5a,(%a6)                  | await_attack_bit
        rts
|@ chosen 05DB96 20 : the press placed after the skipped word

|@ words 05DB96 1D7C 0000 0028 1D7C 0001 0029 2CBC 0005 DB5A 4E75
|@ cycles 05DB96 16
|@ cycles 05DB9C 16
|@ cycles 05DBA2 20
|@ cycles 05DBA8 16
        .section .at_05DBAA,"ax"
at_05DBAA:                                      | attack-bit button 3
        move.l  190(%a4),%d0
        andi.l  #0xfc0000,%d0
        .word   0x6604                          | bne.s over the RTS
        rts
|@ decode 05DBB4 "BNE.S $05DBBA"
|@ chosen 05DBB5 1 : the press after the word that follows the RTS, as at $05DBF2, against the word after the press's RTS
|@ path 05DBAA n to exit = 54 4
|@ path 05DBAA t to exit = 108 7
|@ path 05DBAE n to exit = 38 3
|@ path 05DBAE t to 05DBC0 = 40 3

|@ words 05DBAA 202C 00BE 0280 00FC 0000 6604 4E75
|@ cycles 05DBAA 16
|@ cycles 05DBAE 14
|@ cycles 05DBB4 10 t
|@ cycles 05DBB4 8 n
|@ cycles 05DBB6 16
        .section .at_05DBBA,"ax"
at_05DBBA:
        move.b  #0,40(%a6)                      | stick
        move.b  #3,41(%a6)                      | buttons
        move.l  #0x5db5a,(%a6)                  | await_attack_bit
        rts
|@ chosen 05DBBA 20 : the press placed after the skipped word

|@ words 05DBBA 1D7C 0000 0028 1D7C 0003 0029 2CBC 0005 DB5A 4E75
|@ cycles 05DBBA 16
|@ cycles 05DBC0 16
|@ cycles 05DBC6 20
|@ cycles 05DBCC 16
        .section .at_05DBCE,"ax"
at_05DBCE:                                      | attack-bit button 2
        move.l  190(%a4),%d0
        andi.l  #0xfc0000,%d0
        .word   0x6604                          | bne.s over the RTS
        rts
|@ decode 05DBD8 "BNE.S $05DBDE"
|@ chosen 05DBD9 1 : the press after the word that follows the RTS, as at $05DBF2, against the word after the press's RTS
|@ path 05DBCE n to exit = 54 4
|@ path 05DBCE t to exit = 108 7
|@ path 05DBD2 n to exit = 38 3
|@ path 05DBD2 t to 05DBE4 = 40 3

|@ words 05DBCE 202C 00BE 0280 00FC 0000 6604 4E75
|@ cycles 05DBCE 16
|@ cycles 05DBD2 14
|@ cycles 05DBD8 10 t
|@ cycles 05DBD8 8 n
|@ cycles 05DBDA 16
        .section .at_05DBDE,"ax"
at_05DBDE:
        move.b  #0,40(%a6)                      | stick
        move.b  #2,41(%a6)                      | buttons
        move.l  #0x5db5a,(%a6)                  | await_attack_bit
        rts
|@ chosen 05DBDE 20 : the press placed after the skipped word

|@ words 05DBDE 1D7C 0000 0028 1D7C 0002 0029 2CBC 0005 DB5A 4E75
|@ cycles 05DBDE 16
|@ cycles 05DBE4 16
|@ cycles 05DBEA 20
|@ cycles 05DBF0 16
        .section .at_05DBF2,"ax"
at_05DBF2:                                      | attack-bit button 4
        move.l  190(%a4),%d0
        andi.l  #0xfc0000,%d0
        bne.s   at_05DC02                       | past the NOP
        rts
at_05DC00:
        nop
at_05DC02:
        move.b  #0,40(%a6)
        move.b  #4,41(%a6)
        move.l  #0x5db5a,(%a6)
        rts
|@ path 05DBF2 n to exit = 54 4
|@ path 05DBF2 t to exit = 108 7
|@ path 05DC00 to exit = 72 5
|@ path 05DC00 to 05DC08 = 20 2

|@ words 05DBF2 202C 00BE 0280 00FC 0000 6604 4E75 4E71 1D7C 0000 0028
|@ words 05DC08 1D7C 0004 0029 2CBC 0005 DB5A 4E75
|@ cycles 05DBF2 16
|@ cycles 05DBF6 14
|@ cycles 05DBFC 10 t
|@ cycles 05DBFC 8 n
|@ cycles 05DBFE 16
|@ cycles 05DC00 4
|@ cycles 05DC02 16
|@ cycles 05DC08 16
|@ cycles 05DC0E 20
|@ cycles 05DC14 16
        .section .at_05DC16,"ax"
at_05DC16:                                      | timer button 1
        tst.b   167(%a4)                        | routine_list_timer
        .word   0x6704                          | beq.s over the RTS
        rts
|@ decode 05DC1A "BEQ.S $05DC20"
|@ chosen 05DC1B 1 : the press after the word that follows the RTS, against the word after the press's RTS
|@ path 05DC16 n to exit = 36 3
|@ path 05DC16 t to exit = 74 5
|@ path 05DC1A n to exit = 24 2
|@ path 05DC1A t to 05DC26 = 26 2

|@ words 05DC16 4A2C 00A7 6704 4E75
|@ cycles 05DC16 12
|@ cycles 05DC1A 10 t
|@ cycles 05DC1A 8 n
|@ cycles 05DC1C 16
        .section .at_05DC20,"ax"
at_05DC20:
        move.b  #1,41(%a6)                      | buttons
        move.l  #0x5db5a,(%a6)                  | await_attack_bit
        rts
|@ chosen 05DC20 14 : the press placed after the skipped word

|@ words 05DC20 1D7C 0001 0029 2CBC 0005 DB5A 4E75
|@ cycles 05DC20 16
|@ cycles 05DC26 20
|@ cycles 05DC2C 16
        .section .at_05DC2E,"ax"
at_05DC2E:                                      | timer button 3
        tst.b   167(%a4)                        | routine_list_timer
        .word   0x6704                          | beq.s over the RTS
        rts
|@ decode 05DC32 "BEQ.S $05DC38"
|@ chosen 05DC33 1 : the press after the word that follows the RTS, against the word after the press's RTS
|@ path 05DC2E n to exit = 36 3
|@ path 05DC2E t to exit = 74 5
|@ path 05DC32 n to exit = 24 2
|@ path 05DC32 t to 05DC3E = 26 2

|@ words 05DC2E 4A2C 00A7 6704 4E75
|@ cycles 05DC2E 12
|@ cycles 05DC32 10 t
|@ cycles 05DC32 8 n
|@ cycles 05DC34 16
        .section .at_05DC38,"ax"
at_05DC38:
        move.b  #3,41(%a6)                      | buttons
        move.l  #0x5db5a,(%a6)                  | await_attack_bit
        rts
|@ chosen 05DC38 14 : the press placed after the skipped word

|@ words 05DC38 1D7C 0003 0029 2CBC 0005 DB5A 4E75
|@ cycles 05DC38 16
|@ cycles 05DC3E 20
|@ cycles 05DC44 16
        .section .at_05DC46,"ax"
at_05DC46:                                      | timer button 2
        tst.b   167(%a4)                        | routine_list_timer
        .word   0x6704                          | beq.s over the RTS
        rts
|@ decode 05DC4A "BEQ.S $05DC50"
|@ chosen 05DC4B 1 : the press after the word that follows the RTS, against the word after the press's RTS
|@ path 05DC46 n to exit = 36 3
|@ path 05DC46 t to exit = 74 5
|@ path 05DC4A n to exit = 24 2
|@ path 05DC4A t to 05DC56 = 26 2

|@ words 05DC46 4A2C 00A7 6704 4E75
|@ cycles 05DC46 12
|@ cycles 05DC4A 10 t
|@ cycles 05DC4A 8 n
|@ cycles 05DC4C 16
        .section .at_05DC50,"ax"
at_05DC50:
        move.b  #2,41(%a6)                      | buttons
        move.l  #0x5db5a,(%a6)                  | await_attack_bit
        rts
|@ chosen 05DC50 14 : the press placed after the skipped word

|@ words 05DC50 1D7C 0002 0029 2CBC 0005 DB5A 4E75
|@ cycles 05DC50 16
|@ cycles 05DC56 20
|@ cycles 05DC5C 16
        .section .at_05DC5E,"ax"
at_05DC5E:                                      | timer button 4
        tst.b   167(%a4)                        | routine_list_timer
        .word   0x6704                          | beq.s over the RTS
        rts
|@ decode 05DC62 "BEQ.S $05DC68"
|@ chosen 05DC63 1 : the press after the word that follows the RTS, against the word after the press's RTS
|@ path 05DC5E n to exit = 36 3
|@ path 05DC5E t to exit = 74 5
|@ path 05DC62 n to exit = 24 2
|@ path 05DC62 t to 05DC6E = 26 2

|@ words 05DC5E 4A2C 00A7 6704 4E75
|@ cycles 05DC5E 12
|@ cycles 05DC62 10 t
|@ cycles 05DC62 8 n
|@ cycles 05DC64 16
        .section .at_05DC68,"ax"
at_05DC68:
        move.b  #4,41(%a6)                      | buttons
        move.l  #0x5db5a,(%a6)                  | await_attack_bit
        rts
|@ chosen 05DC68 14 : the press placed after the skipped word


|@ words 05DC68 1D7C 0004 0029 2CBC 0005 DB5A 4E75
|@ cycles 05DC68 16
|@ cycles 05DC6E 20
|@ cycles 05DC74 16

| The high bytes of the byte immediate and bit number words, which the processor never reads.
|@ chosen 05DB62 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DB68 1 ignored : the unused high byte of the bit number word
|@ chosen 05DB7C 1 ignored : the unused high byte of the bit number word
|@ chosen 05DC04 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DC0A 1 ignored : the unused high byte of the byte immediate word
