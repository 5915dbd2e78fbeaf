| sys_memory_test_failed: where the power-on tests end when a check fails (D6.w = test number;
| for tests 0-4 A0 = address, D0.w = expected, D1.w = read). Never returns. A system ROM with
| a non-zero mode byte clears the text layer and draws the test's message, and for tests 0-4 a
| line with the address and the two values; otherwise both palette banks take a colour chosen
| by the test number. Then it kicks the watchdog for ever.

        .section .at_C16ADA,"ax"
        .set    sys_append_hex_byte, at_C16ADA + (0xc16aaa - 0xc16ada)
        .set    memory_test_messages, at_C16ADA + (0xc16ab6 - 0xc16ada)
        .set    colour_report, at_C16ADA + (0xc16bca - 0xc16ada)
        .set    sys_run_message_list, at_C16ADA + (0xc1871e - 0xc16ada)

at_C16ADA:                                      | sys_memory_test_failed
        lea     0x10f300.l,%a5
        move.w  #7,0x3c000c.l                   | IRQ_ACKNOWLEDGE: all three requests
        tst.b   0xc00400.l                      | sys_rom_arcade_flag
        beq.w   colour_report
        move.l  %a0,0xa00(%a5)                  | memory_test_failure: address
        move.w  %d0,0xa04(%a5)                  | expected
        move.w  %d1,0xa06(%a5)                  | read
        move.w  %d6,0xa08(%a5)                  | test number
        move.w  #0x7000,0x3c0000.l              | VRAM_ADDRESS: the text-layer map
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  #1,0x3c0004.l                   | VRAM_MODULO
        move.w  #0xf020,%d0                     | a blank in palette 15
        move.w  #0x04ff,%d7
at_C16B20:
        move.w  %d0,0x3c0002.l                  | VRAM_DATA
        dbra    %d7,at_C16B20
        move.l  #0x0eee0000,0x4001e2.l          | palette 15: colour 1 white, colour 2 black
        lea     0x10ff00.l,%a0                  | message_list
        move.w  0xa08(%a5),%d0
        lsl.w   #2,%d0
        lea     memory_test_messages(%pc),%a1
        move.l  0(%a1,%d0.w),(%a0)+             | the test's message record
        cmp.w   #20,%d0
        bcc.s   draw_list                       | tests 5 and up have no detail line
        lea     0xa00(%a5),%a1                  | memory_test_failure
        clr.l   (%a0)+                          | an inline record follows
        move.l  #0x0001f0ff,(%a0)+              | text in palette 15, ended by $FF
        move.w  #0x2002,(%a0)+                  | along a row
        move.l  #0x0003708d,(%a0)+              | column 4, row 13
        move.w  #7,(%a0)+                       | the text
        bsr.w   sys_append_hex_byte             | the address, four bytes
at_C16B6C:
        bsr.w   sys_append_hex_byte
at_C16B70:
        bsr.w   sys_append_hex_byte
at_C16B74:
        bsr.w   sys_append_hex_byte
at_C16B78:
        move.w  #0x2020,(%a0)+
        bsr.w   sys_append_hex_byte             | the expected value
at_C16B80:
        bsr.w   sys_append_hex_byte
at_C16B84:
        move.w  #0x2020,(%a0)+
        bsr.w   sys_append_hex_byte             | the value read
at_C16B8C:
        bsr.w   sys_append_hex_byte
at_C16B90:
        move.l  #0x20ff0000,(%a0)+              | a space, the text's end, end of record
draw_list:
        move.l  %a0,0xabe(%a5)                  | message_list_end
        clr.b   0xac2(%a5)                      | message_list_lock
        bsr.w   sys_run_message_list            | drawn at once
at_C16BA2:
        move.w  #7,0x3c000c.l                   | IRQ_ACKNOWLEDGE
at_C16BAA:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK, for ever
        bra.s   at_C16BAA
|@ chosen C16ADA 2 : LEA abs.L rather than MOVEA.L #imm (same length and time); the fill loop's head $C16B20 fixes every form before it
|@ chosen C16B34 6 : with $C16B4C, the room up to the first digit call: message_list loaded by LEA abs.L with a short BCC (LEA $C00(A5),A0 with BCC.W, or MOVEA.L #imm, fill it as well)
|@ chosen C16B3E 2 : LSL.W rather than ASL.W (same length and time)
|@ chosen C16B48 2 : CMPI.W rather than CMP.W # (same length and time)
|@ chosen C16B4C 2 : see $C16B34
|@ chosen C16B68 2 : the digit call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C16B6C 2 : the digit call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C16B70 2 : the digit call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C16B74 2 : the digit call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C16B7C 2 : the digit call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C16B80 2 : the digit call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C16B88 2 : the digit call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C16B8C 2 : the digit call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C16B9A 2 : CLR.B rather than SF.B for message_list_lock
|@ chosen C16B9E 2 : the list runner's call opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ decode C16AEE "BEQ.W $C16BCA"
|@ decode C16B4C "BCC.S $C16B96"
|@ decode C16B9E "BSR.W $C1871E"
|@ decode C16BB0 "BRA.S $C16BAA"

| The colour table lies between the two halves.
        .section .at_C16BCA,"ax"
        .set    memory_test_colours, at_C16BCA - (0xc16bca - 0xc16bb2)

at_C16BCA:                                      | colour report
        add.w   %d6,%d6
        add.w   %d6,%d6
        move.l  memory_test_colours(%pc,%d6.w),%d5      | no bound on the test number
        move.b  %d0,0x3a000f.l                  | PALETTE_BANK_1_SELECT
        lea     0x400000.l,%a0
        movea.l %a0,%a1
        move.w  #0x07ff,%d7
at_C16BE4:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.l  %d5,(%a0)+
        dbra    %d7,at_C16BE4
        move.b  %d0,0x3a001f.l                  | PALETTE_BANK_0_SELECT
        move.w  #0x07ff,%d7
at_C16BFA:
        move.b  %d0,0x300001.l
at_C16C00:
        move.l  %d5,(%a1)+
        dbra    %d7,at_C16BFA
        clr.w   0x400000.l                      | colour 0 of bank 0 stays black
        .word   0x6094                          | BRA.S $C16BA2, in the other section
|@ chosen C16BD8 2 : LEA abs.L rather than MOVEA.L #imm (same length and time); the loop heads $C16BE4, $C16BFA, $C16C00 and the next routine at $C16C0E fix every other form
|@ chosen C16BDE 2 : MOVEA.L A0,A1 rather than LEA (A0),A1 (same length and time)
|@ decode C16BCE "MOVE.L -$1E(PC,D6.W),D5"
|@ decode C16C00 "MOVE.L D5,(A1)+"
|@ decode C16C0C "BRA.S $C16BA2"
