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
|@ chosen C132C2 24 : the game ID, the buffer copy set-up and loop in the forms that fill the bytes up to the save loop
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
|@ chosen C132DA 94 : the parameter block set-up, the answer test and the file counter in the forms that fill the bytes up to the record's ROM bytes
|@ decode C132F6 "BSR.W $C1334C"
|@ decode C13302 "JSR $C133C0.L"
|@ cycles C1330A 10
