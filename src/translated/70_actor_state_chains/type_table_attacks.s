| Type-table attacks with follow-up requests. After the head's stick and button codes, the
| chain waits for the fighter's attack, then (ending the sequence if the attack is over) for
| bit 2 of the other fighter's byte +204, then for the animation step counter (+102) to equal
| 6 (chain A, then request_or_landing_press $05E248) or 3 (chain B, then request_air_follow_up
| $05E26E). press_type_command_b reads its stick and buttons from the per-type pairs at
| $05E15C (ROM data). Attack fields of the fighter: hit_code +180, attack_aux +225, the longs
| +194 and +198.
        .include "request_chain_sections.inc"

| The copy's stick and button writes entered two bytes into the stick write (69's bytes).
|@ inside 05E000 05DFFE
|@ decode 05E000 "ORI.B #$28,D0"
|@ path 05E000 to 05E00A = 30 2
|@ path 05E000 to exit = 66 4

        .section .at_05E012,"ax"
        section_origin 05E012
at_05E012:                                      | attack wait, chain A
        moveq   #0,%d0
        move.b  180(%a4),%d0
        or.b    225(%a4),%d0
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        near    0x6600, 0x5e02a
        rts
|@ chosen 05E025 1 : the state store after the word that follows the RTS, against the word after its own RTS

|@ words 05E012 7000 102C 00B4 802C 00E1 80AC 00C2 80AC 00C6 6604 4E75
|@ decode 05E024 "BNE.S $05E02A"
|@ cycles 05E012 4
|@ cycles 05E014 12
|@ cycles 05E018 12
|@ cycles 05E01C 18
|@ cycles 05E020 18
|@ cycles 05E024 10 t
|@ cycles 05E024 8 n
|@ cycles 05E026 16
        .section .at_05E02A,"ax"
        section_origin 05E02A
        move.l  #0x5e032,(%a6)                  | the bit wait
        rts
|@ chosen 05E02A 8 : placed after the skipped word
|@ path 05E012 n to exit = 88 7
|@ path 05E012 t to exit = 110 8
at_05E032:                                      | bit wait, chain A
        moveq   #0,%d0
        move.b  180(%a4),%d0
        or.b    225(%a4),%d0
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        far     0x6700, 0x5f61a                 | the attack is over: end
        btst    #2,204(%a3)                     | the other fighter's bit
        near    0x6600, 0x5e054
        rts
|@ chosen 05E04F 1 : the state store after the word that follows the RTS, against the word after its own RTS

|@ words 05E02A 2CBC 0005 E032 4E75 7000 102C 00B4 802C 00E1 80AC 00C2
|@ words 05E040 80AC 00C6 6700 15D4 082B 0002 00CC 6604 4E75
|@ decode 05E044 "BEQ.W $05F61A"
|@ decode 05E04E "BNE.S $05E054"
|@ chosen 05E04A 1 ignored : the unused high byte of the bit number word
|@ cycles 05E02A 20
|@ cycles 05E030 16
|@ cycles 05E032 4
|@ cycles 05E034 12
|@ cycles 05E038 12
|@ cycles 05E03C 18
|@ cycles 05E040 18
|@ cycles 05E044 10 t
|@ cycles 05E044 12 n
|@ cycles 05E048 16
|@ cycles 05E04E 10 t
|@ cycles 05E04E 8 n
|@ cycles 05E050 16
        .section .at_05E054,"ax"
        section_origin 05E054
        move.l  #0x5e05c,(%a6)                  | the animation wait
        rts
|@ chosen 05E054 8 : placed after the skipped word
|@ path 05E032 t to exit = 92 7
|@ path 05E032 n n to exit = 116 9
|@ path 05E032 n t to exit = 138 10
at_05E05C:                                      | animation wait, chain A
        cmpi.b  #6,102(%a4)                     | animation step counter
        near    0x6700, 0x5e068
        rts
|@ chosen 05E063 1 : the state store after the word that follows the RTS, against the word after its own RTS

|@ words 05E054 2CBC 0005 E05C 4E75 0C2C 0006 0066 6704 4E75
|@ decode 05E062 "BEQ.S $05E068"
|@ chosen 05E05E 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E054 20
|@ cycles 05E05A 16
|@ cycles 05E05C 16
|@ cycles 05E062 10 t
|@ cycles 05E062 8 n
|@ cycles 05E064 16
        .section .at_05E068,"ax"
        section_origin 05E068
        move.l  #0x5e248,(%a6)                  | request_or_landing_press
        rts
|@ chosen 05E068 8 : placed after the skipped word
|@ path 05E05C n to exit = 40 3
|@ path 05E05C t to exit = 62 4

at_05E070:                                      | press_type_command_b
        lea     (0x5e15c-0x5e072,%pc),%a0       | the per-type pairs
        move.w  16(%a4),%d0                     | type
        add.w   %d0,%d0
        move.b  0(%a0,%d0.w),40(%a6)            | stick
        move.b  1(%a0,%d0.w),41(%a6)            | buttons
        move.l  #0x5e08e,(%a6)
        rts
|@ decode 05E070 "LEA $EA(PC),A0"
|@ path 05E070 to exit = 104 7
|@ path 05E070 to 05E078 = 20 2
|@ path 05E078 to 05E080 = 26 2

at_05E08E:                                      | attack wait, chain B
        moveq   #0,%d0
        move.b  180(%a4),%d0
        or.b    225(%a4),%d0
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        near    0x6600, 0x5e0a6
        rts
|@ chosen 05E0A1 1 : the state store after the word that follows the RTS, against the word after its own RTS

|@ words 05E068 2CBC 0005 E248 4E75 41FA 00EA 302C 0010 D040 1D70 0000 0028
|@ words 05E080 1D70 0001 0029 2CBC 0005 E08E 4E75 7000 102C 00B4 802C 00E1
|@ words 05E098 80AC 00C2 80AC 00C6 6604 4E75
|@ decode 05E0A0 "BNE.S $05E0A6"
|@ cycles 05E068 20
|@ cycles 05E06E 16
|@ cycles 05E070 8
|@ cycles 05E074 12
|@ cycles 05E078 4
|@ cycles 05E07A 22
|@ cycles 05E080 22
|@ cycles 05E086 20
|@ cycles 05E08C 16
|@ cycles 05E08E 4
|@ cycles 05E090 12
|@ cycles 05E094 12
|@ cycles 05E098 18
|@ cycles 05E09C 18
|@ cycles 05E0A0 10 t
|@ cycles 05E0A0 8 n
|@ cycles 05E0A2 16
        .section .at_05E0A6,"ax"
        section_origin 05E0A6
        move.l  #0x5e0ae,(%a6)
        rts
|@ chosen 05E0A6 8 : placed after the skipped word
|@ path 05E08E n to exit = 88 7
|@ path 05E08E t to exit = 110 8
at_05E0AE:                                      | bit wait, chain B
        moveq   #0,%d0
        move.b  180(%a4),%d0
        or.b    225(%a4),%d0
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        far     0x6700, 0x5f61a
        btst    #2,204(%a3)
        near    0x6600, 0x5e0d0
        rts
|@ chosen 05E0CB 1 : the state store after the word that follows the RTS, against the word after its own RTS

|@ words 05E0A6 2CBC 0005 E0AE 4E75 7000 102C 00B4 802C 00E1 80AC 00C2
|@ words 05E0BC 80AC 00C6 6700 1558 082B 0002 00CC 6604 4E75
|@ decode 05E0C0 "BEQ.W $05F61A"
|@ decode 05E0CA "BNE.S $05E0D0"
|@ chosen 05E0C6 1 ignored : the unused high byte of the bit number word
|@ cycles 05E0A6 20
|@ cycles 05E0AC 16
|@ cycles 05E0AE 4
|@ cycles 05E0B0 12
|@ cycles 05E0B4 12
|@ cycles 05E0B8 18
|@ cycles 05E0BC 18
|@ cycles 05E0C0 10 t
|@ cycles 05E0C0 12 n
|@ cycles 05E0C4 16
|@ cycles 05E0CA 10 t
|@ cycles 05E0CA 8 n
|@ cycles 05E0CC 16
        .section .at_05E0D0,"ax"
        section_origin 05E0D0
        move.l  #0x5e0d8,(%a6)
        rts
|@ chosen 05E0D0 8 : placed after the skipped word
|@ path 05E0AE t to exit = 92 7
|@ path 05E0AE n n to exit = 116 9
|@ path 05E0AE n t to exit = 138 10
at_05E0D8:                                      | animation wait, chain B
        cmpi.b  #3,102(%a4)
        near    0x6700, 0x5e0e4
        rts
|@ chosen 05E0DF 1 : the state store after the word that follows the RTS, against the word after its own RTS

|@ words 05E0D0 2CBC 0005 E0D8 4E75 0C2C 0003 0066 6704 4E75
|@ decode 05E0DE "BEQ.S $05E0E4"
|@ chosen 05E0DA 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E0D0 20
|@ cycles 05E0D6 16
|@ cycles 05E0D8 16
|@ cycles 05E0DE 10 t
|@ cycles 05E0DE 8 n
|@ cycles 05E0E0 16
        .section .at_05E0E4,"ax"
        section_origin 05E0E4
        move.l  #0x5e26e,(%a6)                  | request_air_follow_up
        rts
|@ chosen 05E0E4 8 : placed after the skipped word
|@ path 05E0D8 n to exit = 40 3
|@ path 05E0D8 t to exit = 62 4


|@ words 05E0E4 2CBC 0005 E26E 4E75
|@ cycles 05E0E4 20
|@ cycles 05E0EA 16
