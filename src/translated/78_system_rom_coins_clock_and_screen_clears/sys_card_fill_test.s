| sys_card_fill_test: fills a memory card with 64-byte records under game ID $1234 upwards,
| file numbers counting from the byte at $108000 to 15, until a card command fails; then lets
| sys_card_error deal with the answer and stays in a loop of its own. A5 = $10F300.

        .section .at_C132C2,"ax"
        .set    sys_card_command, at_C132C2 + (0xc1334c - 0xc132c2)
        .set    sys_card_error, 0xc133c0
        .set    card_fill_record_bytes, at_C132C2 + (0xc13338 - 0xc132c2)

at_C132C2:                                      | sys_card_fill_test
        move.w  #0x1234,0xace(%a5)              | card_game_id
        lea     0x100000.l,%a0                  | the record buffer
        lea     card_fill_record_bytes(%pc),%a1               | its first 20 bytes
        moveq   #4,%d7
at_C132D4:
        move.l  (%a1)+,(%a0)+
        dbra    %d7,at_C132D4
|@ chosen C132C8 2 : LEA abs.L rather than MOVEA.L #imm for the buffer (same length and time; the PC-relative LEA and MOVEQ #4 fill the rest of the room to $C132D4)
|@ decode C132D6 "DBF D7,$C132D4"

at_C132DA:                                      | sys_card_fill_test_loop
        move.w  #0x0300,0xac4(%a5)              | card_command 3 (save), card_saved_command 0
        move.l  #0x100000,0xac8(%a5)            | card_buffer
        move.w  #0x40,0xacc(%a5)                | card_size
        move.b  0x108000.l,0xad0(%a5)           | card_file_number
        bsr.w   sys_card_command
at_C132FA:
        nop
at_C132FC:
        tst.b   0xac6(%a5)                      | card_answer
        beq.s   at_C1330C
        jsr     sys_card_error.l
at_C13308:
        nop
at_C1330A:                                      | sys_card_fill_halt_loop
        bra.s   at_C1330A
at_C1330C:
        addq.b  #1,0x100013.l                   | one save more
        move.b  0x108000.l,%d0
        addq.b  #1,%d0
        cmpi.b  #0x10,%d0
        bcs.s   at_C1332E
        addq.b  #1,0xacf(%a5)                   | the next game ID (low byte only)
        move.b  #0xc4,0x100000.l
        moveq   #0,%d0
at_C1332E:
        move.b  %d0,0x108000.l
        bra.w   at_C132DA
|@ chosen C132EE 12 : the file number's copy and the command call: an absolute read of $108000 with BSR.W (the read as -$7300(A5) with JSR abs.L is as long up to $C132FA)
|@ chosen C132FC 12 : the answer test and error call: TST.B off A5 with BEQ.S and JSR abs.L (an absolute TST.B with a PC-relative JSR is as long up to $C13308)
|@ chosen C1330A 46 : the halt loop's BRA.S and the counter step (ADDQ.B to $100013, absolute reads and writes of $108000, CMPI.B with BCS.S, MOVEQ #0, BRA.W back) fill the room up to the ROM bytes at $C13338; A5-relative access to $108000, CLR.L D0 or other branch widths fill it as well
|@ decode C132F6 "BSR.W $C1334C"
|@ decode C13302 "JSR $C133C0.L"
|@ cycles C1330A 10
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1331C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13326 1 ignored : the unused high byte of the byte immediate word
