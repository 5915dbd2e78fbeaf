| actor_set_byte_226: the three-bit field in bits 3-5 of byte +226 is left alone when it holds
| 2, 3 or 4 and otherwise becomes 0 (byte +230 is 1) or 1 (any other +230).
|
| In front of it lies pick_handler_table_alt, the third handler table of actor_pick_next_handler:
| nine longs $000606AE and $00060842 (two handler addresses). Its words are also entered as code:
| from a high word they run as ORI.B #$AE/#$42,D6, from a low word as ADDI.L and BCHG, and both
| streams meet the routine below.

        .section .at_0600FE,"ax"
at_0600FE:                                      | pick_handler_table_alt
        .long   0x000606ae
        .long   0x000606ae
        .long   0x000606ae
        .long   0x000606ae
        .long   0x00060842
        .long   0x00060842
        .long   0x000606ae
        .long   0x000606ae
        .long   0x000606ae
|@ decode 0600FE "ORI.B #$AE,D6" 8
|@ decode 060102 "ORI.B #$AE,D6" 8
|@ decode 060106 "ORI.B #$AE,D6" 8
|@ decode 06010A "ORI.B #$AE,D6" 8
|@ decode 06010E "ORI.B #$42,D6" 8
|@ decode 060112 "ORI.B #$42,D6" 8
|@ decode 060116 "ORI.B #$AE,D6" 8
|@ decode 06011A "ORI.B #$AE,D6" 8
|@ decode 06011E "ORI.B #$AE,D6" 8
|@ path 0600FE to 060122 = 72 9
|@ path 060102 to 060122 = 64 8
|@ path 060116 to 060122 = 24 3
|@ decode 060100 "ADDI.L #$000606AE,$6(A6)"
|@ decode 060104 "ADDI.L #$000606AE,$6(A6)"
|@ decode 060108 "ADDI.L #$000606AE,$6(A6)"
|@ decode 06010C "ADDI.L #$00060842,$6(A6)"
|@ decode 060110 "BCHG #6,D2"
|@ decode 060114 "BCHG #6,D2"
|@ decode 060118 "ADDI.L #$000606AE,$6(A6)"
|@ decode 060120 "ADDI.L #$1A2C00E2,$1005(A6)"

        .section .at_060122,"ax"
at_060122:                                      | actor_set_byte_226
        move.b  226(%a4),%d5
at_060126:
        move.b  %d5,%d0
at_060128:
        andi.b  #0x38,%d0                       | the field, bits 3-5 in place
at_06012C:
        cmpi.b  #0x10,%d0
at_060130:
        bne.s   at_060136
at_060132:
        rts                                     | field 2
at_060134:
        nop
at_060136:
        cmpi.b  #0x18,%d0
at_06013A:
        bne.s   at_060140
at_06013C:
        rts                                     | field 3

        .section .at_060140,"ax"
at_060140:
        cmpi.b  #0x20,%d0
at_060144:
        bne.s   at_06014A
at_060146:
        rts                                     | field 4
at_060148:
        nop
at_06014A:
        move.b  #0,%d0
at_06014E:
        cmpi.b  #1,230(%a4)
at_060154:
        beq.s   at_06015A
at_060156:
        move.b  #8,%d0                          | field 1 unless +230 is 1
at_06015A:
        andi.b  #0xc7,%d5
at_06015E:
        or.b    %d0,%d5
at_060160:
        move.b  %d5,226(%a4)
at_060164:
        rts
|@ words 060122 1A2C 00E2 1005 0200 0038 0C00 0010 6604 4E75
|@ words 060136 0C00 0018 6604 4E75
|@ words 060140 0C00 0020 6604 4E75
|@ cycles 060134 4
|@ cycles 060148 4
|@ chosen 060134 2 : the 4-cycle instruction without effect is a NOP
|@ chosen 060148 2 : the 4-cycle instruction without effect is a NOP
|@ cycles 06014A 8
|@ chosen 06014A 4 : D0.b := 0 by MOVE.B #0 (X kept, N, Z, V, C as stated), one of the 8-cycle immediate byte forms
|@ words 06014E 0C2C 0001 00E6 6704 103C 0008 0205 00C7 8A00 1945 00E2 4E75
|@ inside 06012A 060128
|@ decode 06012A "ORI.B #$00,$0010.W"
|@ inside 06012E 06012C
|@ decode 06012E "ORI.B #$04,(A0)"
|@ inside 060142 060140
|@ decode 060142 "ORI.B #$04,-(A0)"
|@ inside 060150 06014E
|@ decode 060150 "ORI.B #$E6,D1"
