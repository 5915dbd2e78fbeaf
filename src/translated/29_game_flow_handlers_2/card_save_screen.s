| The card save screen before the return to the system ROM: without a card (or with the save
| skipped by result_rank $FE) straight to leave_card_screen; otherwise a prompt in the large
| font, save attempts once per pass until the card code decides, then a result screen that
| stays 120 passes. Every path ends in leave_card_screen ($00DC76, placed with the closing scene).

        .section .at_00DAFC,"ax"
at_00DAFC:                                      | card_save_prompt, after read_card_detect_bits
        bne.w   0xdc76                          | a detect bit set: no card
        cmpi.b  #0xfe,-0x2955(%a5)              | result_rank $FE skips the save
        .word   0x6700,0x016e                   | beq.w leave_card_screen
        move.w  #0x7000,%d0
at_00DB0E:
        move.w  #7,%d1
        move.w  #2,%d2
at_00DB16:
        move.w  #0x70e4,%d3
        .word   0x41fa,0x0b88                   | lea $00E6A4(pc),a0
        nop
        jsr     0x17d2.l                        | queue_text_font_c
at_00DB26:
        move.w  #0x7000,%d0
        move.w  #7,%d1
        move.w  #2,%d2
        move.w  #0x7224,%d3
at_00DB36:
        .word   0x41fa,0x0b74                   | lea $00E6AC(pc),a0
        nop
        jsr     0x17d2.l
at_00DB42:
        move.w  #0x7000,%d0
at_00DB46:
        move.w  #5,%d1
        move.w  #2,%d2
        move.w  #0x7364,%d3
        .word   0x41fa,0x0b61                   | lea $00E6B5(pc),a0
at_00DB56:
        nop
        jsr     0x17d2.l
at_00DB5E:
        move.b  #1,2(%a5)                       | $108002: a save is under way
        move.l  #0x0000db6a,(%a4)               | card_save_attempt, run at once

at_00DB6A:                                      | card_save_attempt
        movem.l %a4,-(%a7)                      | the card code may change A4
        bsr.w   0xe432                          | save_record_to_card
at_00DB72:
        movem.l (%a7)+,%a4                      | keeps the card code's flags
        bne.s   at_00DB7C                       | decided
        rts
at_00DB7A:
        nop
at_00DB7C:
        cmpi.b  #1,%d0                          | 1: leave without a message
        .word   0x6700,0x00f4                   | beq.w leave_card_screen
        cmpi.b  #0xff,%d0                       | $FF: the record is written
        bne.w   at_00DB94
        move.l  #0x0000db9c,(%a4)               | card_save_done_screen
        rts
at_00DB94:
        move.l  #0x0000dc04,(%a4)               | card_save_failed_screen
        rts

at_00DB9C:                                      | card_save_done_screen
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0x7000,%d0
        move.w  #7,%d1
        move.w  #2,%d2
        move.w  #0x70eb,%d3
at_00DBB2:
        .word   0x41fa,0x0af0                   | lea $00E6A4(pc),a0
        nop
        jsr     0x17d2.l
at_00DBBE:
        move.w  #0x7000,%d0
        move.w  #7,%d1
        move.w  #2,%d2
        move.w  #0x722b,%d3
        .word   0x41fa,0x0adc                   | lea $00E6AC(pc),a0
        nop
        jsr     0x17d2.l
at_00DBDA:
        move.w  #0x7000,%d0
        move.w  #5,%d1
        move.w  #2,%d2
        move.w  #0x736b,%d3
        .word   0x41fa,0x0acc                   | lea $00E6B8(pc),a0
        nop
        jsr     0x17d2.l
at_00DBF6:
        move.w  #120,-0x3c(%a5)                 | card_timeout: frames of the message
        move.l  #0x0000dc6c,(%a4)               | card_message_wait
at_00DC02:
        rts

at_00DC04:                                      | card_save_failed_screen
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0x7000,%d0
        move.w  #7,%d1
        move.w  #2,%d2
        move.w  #0x70cb,%d3
        .word   0x41fa,0x0a88                   | lea $00E6A4(pc),a0
        nop
        jsr     0x17d2.l
at_00DC26:
        move.w  #0x7000,%d0
        move.w  #7,%d1
        move.w  #2,%d2
        move.w  #0x71eb,%d3
        .word   0x41fa,0x0a74                   | lea $00E6AC(pc),a0
        nop
        jsr     0x17d2.l
at_00DC42:
        move.w  #0x7000,%d0
at_00DC46:
        move.w  #9,%d1
        move.w  #2,%d2
        move.w  #0x730b,%d3
        .word   0x41fa,0x0a5c                   | lea $00E6B0(pc),a0
        nop
        jsr     0x17d2.l
at_00DC5E:
        move.w  #120,-0x3c(%a5)                 | card_timeout
        move.l  #0x0000dc6c,(%a4)               | card_message_wait
at_00DC6A:
        rts

at_00DC6C:                                      | card_message_wait, every pass
        subq.w  #1,-0x3c(%a5)                   | card_timeout
        beq.s   at_00DC76
        rts
        nop
at_00DC76:                                      | leave_card_screen follows

| The prompt.
|@ words 00DAFC 6600 0178
|@ cycles 00DAFC 10 t
|@ cycles 00DAFC 12 n
|@ words 00DB00 0C2D 00FE D6AB
|@ cycles 00DB00 16
|@ words 00DB06 6700 016E
|@ cycles 00DB06 10 t
|@ cycles 00DB06 12 n
|@ decode 00DB06 "BEQ.W $00DC76"
|@ words 00DB0A 303C 7000 323C 0007 343C 0002 363C 70E4 41FA 0B88 4E71 4EB9 0000 17D2
|@ decode 00DB1A "LEA $B88(PC),A0" 8
|@ words 00DB26 303C 7000 323C 0007 343C 0002 363C 7224 41FA 0B74 4E71 4EB9 0000 17D2
|@ decode 00DB36 "LEA $B74(PC),A0" 8
|@ words 00DB42 303C 7000 323C 0005 343C 0002 363C 7364 41FA 0B61 4E71 4EB9 0000 17D2
|@ decode 00DB52 "LEA $B61(PC),A0" 8
|@ cycles 00DB0A 8
|@ cycles 00DB1E 4
|@ cycles 00DB20 20
|@ path 00DB0A to exit = 64 7
|@ path 00DB26 to exit = 64 7
|@ path 00DB42 to exit = 64 7
|@ path 00DAFC t to 00DC76 = 10 1
|@ path 00DAFC n t to 00DC76 = 38 3
|@ path 00DAFC n n to exit = 104 10
|@ path 00DB16 to exit = 40 4
|@ path 00DB36 to exit = 32 3
|@ path 00DB46 to exit = 56 6
|@ path 00DB56 to exit = 24 2
|@ words 00DB5E 1B7C 0001 0002 28BC 0000 DB6A
|@ cycles 00DB5E 16
|@ cycles 00DB64 20
| The last word of the compare, the branch and the first text step's D0 load taken as code.
|@ inside 00DB04 00DB00
|@ decode 00DB04 "ADD.L $6700(A3),D3" 18
|@ decode 00DB08 "BCHG D0,$303C(A6)" 16
|@ decode 00DB0C "MOVEQ #0,D0" 4
|@ path 00DB04 to exit = 94 9
| The save attempt.
|@ words 00DB6A 48E7 0008 6100 08C2 4CDF 1000 6604 4E75 4E71
|@ decode 00DB6A "MOVEM.L A4,-(A7)" 16
|@ decode 00DB6E "BSR.W $00E432" 18
|@ decode 00DB72 "MOVEM.L (A7)+,A4" 20
|@ cycles 00DB76 10 t
|@ cycles 00DB76 8 n
|@ cycles 00DB78 16
|@ decode 00DB7A "NOP" 4
|@ words 00DB7C 0C00 0001 6700 00F4 0C00 00FF 6600 000A 28BC 0000 DB9C 4E75 28BC 0000 DC04 4E75
|@ decode 00DB80 "BEQ.W $00DC76"
|@ cycles 00DB7C 8
|@ cycles 00DB84 8
|@ path 00DB6A to exit = 34 2
|@ path 00DB72 n to exit = 44 3
|@ path 00DB72 t t to 00DC76 = 48 4
|@ path 00DB72 t n n to exit = 106 8
|@ path 00DB72 t n t to exit = 104 8
|@ path 00DB7A n n to exit = 80 7
|@ path 00DB5E to exit = 70 4
| The result screens.
|@ words 00DB9C 1B7C 0007 C1D9
|@ cycles 00DB9C 16
|@ words 00DBA2 303C 7000 323C 0007 343C 0002 363C 70EB 41FA 0AF0 4E71 4EB9 0000 17D2
|@ words 00DBBE 303C 7000 323C 0007 343C 0002 363C 722B 41FA 0ADC 4E71 4EB9 0000 17D2
|@ words 00DBDA 303C 7000 323C 0005 343C 0002 363C 736B 41FA 0ACC 4E71 4EB9 0000 17D2
|@ decode 00DBB2 "LEA $AF0(PC),A0"
|@ decode 00DBCE "LEA $ADC(PC),A0"
|@ decode 00DBEA "LEA $ACC(PC),A0"
|@ words 00DBF6 3B7C 0078 FFC4 28BC 0000 DC6C 4E75
|@ cycles 00DBF6 16
|@ cycles 00DBFC 20
|@ cycles 00DC02 16
|@ path 00DB9C to exit = 80 8
|@ path 00DBBE to exit = 64 7
|@ path 00DBDA to exit = 64 7
|@ path 00DBF6 to exit = 52 3
|@ words 00DC04 1B7C 0007 C1D9
|@ cycles 00DC04 16
|@ words 00DC0A 303C 7000 323C 0007 343C 0002 363C 70CB 41FA 0A88 4E71 4EB9 0000 17D2
|@ words 00DC26 303C 7000 323C 0007 343C 0002 363C 71EB 41FA 0A74 4E71 4EB9 0000 17D2
|@ words 00DC42 303C 7000 323C 0009 343C 0002 363C 730B 41FA 0A5C 4E71 4EB9 0000 17D2
|@ decode 00DC1A "LEA $A88(PC),A0"
|@ decode 00DC36 "LEA $A74(PC),A0"
|@ decode 00DC52 "LEA $A5C(PC),A0"
|@ words 00DC5E 3B7C 0078 FFC4 28BC 0000 DC6C 4E75
|@ path 00DC04 to exit = 80 8
|@ path 00DC26 to exit = 64 7
|@ path 00DC42 to exit = 64 7
|@ path 00DC46 to exit = 56 6
|@ path 00DC5E to exit = 52 3
| Entries inside the result screens' instructions.
|@ inside 00DBB0 00DBAE
|@ decode 00DBB0 "MOVEQ #-21,D0" 4
|@ path 00DBB0 to exit = 36 4
|@ inside 00DBF8 00DBF6
|@ decode 00DBF8 "ORI.W #$FFC4,$28BC.W" 20
|@ decode 00DBFE "ORI.B #$6C,D0" 8
|@ path 00DBF8 to exit = 44 3
|@ inside 00DC60 00DC5E
|@ decode 00DC60 "ORI.W #$FFC4,$28BC.W" 20
|@ decode 00DC66 "ORI.B #$6C,D0" 8
|@ path 00DC60 to exit = 44 3
|@ inside 00DC00 00DBFC
|@ decode 00DC00 "ADD.W $4E75(A4),D6" 12
|@ path 00DC00 to exit = 92 9
| The message wait.
|@ words 00DC6C 536D FFC4 6704 4E75 4E71
|@ cycles 00DC6C 16
|@ cycles 00DC70 10 t
|@ cycles 00DC70 8 n
|@ path 00DC6C n to exit = 40 3
|@ path 00DC6C t to 00DC76 = 26 2
| leave_card_screen: with arcade_mode set, 12 + 10 + 16 + 16 + 12; else with the setting 8,
| 12 + 12 + 16 + 12 + 16 + 16 + 16 + 16 + 12.
|@ path 00DC6C t t to C00444 = 92 7
|@ path 00DC6C t n n to C00444 = 154 11
|@ path 00DC6C t n t to C00444 = 120 9
|@ path 00DAFC t t to C00444 = 76 6
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00DB02 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00DB60 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00DB7E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00DB86 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00DB9E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00DC06 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 00DB7C 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
|@ chosen 00DB84 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
