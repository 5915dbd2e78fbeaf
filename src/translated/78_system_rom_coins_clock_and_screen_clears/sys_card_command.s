| sys_card_command: runs one memory-card command described by the card parameter block, and
| sys_card_error: shows the card error screen that the answer and the command select.
| Both push the address of their exit first, so every command routine and every screen ends
| there. A5 = $10F300 from here on.

        .section .at_C1334C,"ax"
at_C1334C:                                      | sys_card_command
        lea     0x10f300.l,%a5
        pea     0xc133ba.l                      | sys_card_command_exit
        move.l  %a7,0xa00(%a5)                  | the stack pointer the command routine returns from
        move.b  #0xff,0x9f4(%a5)                | card_type: none yet
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
        andi.b  #0x30,%d0                       | the card-slot detect bits
        beq.s   at_C13376
        move.b  #0x80,0xac6(%a5)                | card_answer: no card
        rts                                     | to sys_card_command_exit
at_C13376:
        clr.b   0xac6(%a5)                      | card_answer
        lea     0x800000.l,%a6                  | MEMORY_CARD_WINDOW
        moveq   #0,%d0
        move.b  %d0,0x3a0019.l                  | SYSTEM_LATCH_4_CLEAR
        move.b  %d0,0x380011.l                  | CARD_BANK_SELECT
        move.b  0xac4(%a5),%d0                  | card_command
        lsl.w   #2,%d0
        movea.l 4(%pc,%d0.w),%a0                | the command routine table at $C1339A
        jmp     (%a0)                           | its RTS takes sys_card_command_exit
|@ chosen C1334C 78 : the steps of the command service in the forms that fill the bytes up to the command table (no stated address divides the room: PEA (d16,PC) or MOVE.L #,-(A7) for the push, ST.B for card_type, CLR.B for the latch writes and the other open forms trade bytes within it)
|@ decode C13394 "MOVEA.L $4(PC,D0.W),A0"
|@ decode C13352 "PEA $C133BA.L"

| The command routine table ($C1339A, eight longs) is system-ROM data.

        .section .at_C133BA,"ax"
at_C133BA:                                      | sys_card_command_exit
        .word   0x6100, (0xc14e94-0xc133bc)&0xffff      | bsr.w sys_card_write_lock
at_C133BE:
        rts
|@ decode C133BA "BSR.W $C14E94"
|@ chosen C133BA 2 : the lock call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

at_C133C0:                                      | sys_card_error
        lea     0x10f300.l,%a5
        move.l  %a7,0xa00(%a5)
        moveq   #0,%d0
        move.b  0xac6(%a5),%d0                  | card_answer
        move.b  %d0,0xac7(%a5)                  | card_last_answer
        subi.b  #0x81,%d0
        bcs.s   at_C133E0                       | 0-$80: no screen
        cmpi.b  #5,%d0
        .word   0x652a                          | bcs.s $C1340A: an answer of $81-$85
at_C133E0:
        rts
|@ chosen C133C0 2 : LEA abs.L rather than MOVEA.L #imm (same length and time); the room up to the RTS before the table at $C133E2 fixes every other form
|@ chosen C133CA 2 : MOVEQ #0 rather than CLR.L D0 (same length and time)
|@ chosen C133D4 2 : SUBI.B rather than SUB.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C133DA 2 : CMPI.B rather than CMP.B # (same length and time)
|@ words C133D8 6506
|@ decode C133DE "BCS.S $C1340A"

| The screen choice table ($C133E2, five rows of eight bytes) is system-ROM data.

        .section .at_C1340A,"ax"
at_C1340A:
        lsl.w   #3,%d0                          | the answer's row
        move.b  0xac4(%a5),%d1                  | card_command
        andi.b  #7,%d1
        or.b    %d1,%d0
        move.b  -0x36(%pc,%d0.w),%d0            | the byte at $C133E2 + row + command
        .word   0x6bc4                          | bmi.s $C133E0: no screen for this answer and command
        move.l  #0x10ff00,0xabe(%a5)            | message_list_end: pending messages dropped
        clr.b   0xac2(%a5)                      | message_list_lock
        clr.b   0xbba(%a5)                      | text_layer_saved
        .word   0x487a, 0xc1345a-0xc1342e       | pea sys_card_error_exit(%pc)
        move.w  0xa80(%a5),0xb8e(%a5)           | sys_mode and $10FD81 kept
        bclr    #7,0xa80(%a5)                   | the system's vertical-blank service runs
at_C1343C:
        move.w  #0x2000,%sr                     | interrupts taken during the screen
at_C13440:
        movea.l 4(%pc,%d0.w),%a0                | the screen table at $C13446
        jmp     (%a0)                           | the screen returns to sys_card_error_exit
|@ chosen C1340A 2 : LSL.W rather than ASL.W (same length and time); the entry $C1343C and the table at $C13446 fix every other form
|@ chosen C13410 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C13424 2 : CLR.B rather than SF.B for message_list_lock
|@ chosen C13428 2 : CLR.B rather than SF.B for text_layer_saved
|@ chosen C13436 4 : BCLR #7 rather than ANDI.B #$7F (same length)
|@ decode C13416 "MOVE.B -$36(PC,D0.W),D0"
|@ decode C1342C "PEA $2C(PC)"
|@ decode C1341A "BMI.S $C133E0"
|@ words C1343C 46FC 2000

| The screen table ($C13446, five longs) is system-ROM data.

        .section .at_C1345A,"ax"
at_C1345A:                                      | sys_card_error_exit
        .word   0x6100, (0xc14e94-0xc1345c)&0xffff      | bsr.w sys_card_write_lock
at_C1345E:
        .word   0x6100, (0xc139ec-0xc13460)&0xffff      | bsr.w sys_restore_text_layer
at_C13462:
        move.w  0xb8e(%a5),0xa80(%a5)           | sys_mode back as the game had it
        rts
|@ decode C1345A "BSR.W $C14E94"
|@ decode C1345E "BSR.W $C139EC"
|@ chosen C1345A 2 : the lock call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1345E 2 : the restore call's opcode, as at $C1345A
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C133D6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C133DC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13412 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1335E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1336A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13370 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13438 1 ignored : the unused high byte of the bit number word
