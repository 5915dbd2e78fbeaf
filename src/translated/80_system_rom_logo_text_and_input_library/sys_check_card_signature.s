| sys_check_card_signature: does the slot hold a card that carries backup-RAM images? D5.l = 1
| when it does, 0 otherwise. The card must be present (both detect bits clear), show the eight
| signature bytes in the low bytes of every fourth word from $800040, have a type word whose low
| byte is $2x, and hold at least one page. Every refusal leaves through the one RTS at $C1B70C.

        .section .at_C1B6FE,"ax"
        .set    card_signature_table, at_C1B6FE + (0xc1b6c4 - 0xc1b6fe)    | 8 bytes of system ROM

at_C1B6FE:                                      | sys_check_card_signature
        moveq   #0,%d5                          | not a signed card until every test passes
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
        andi.b  #0x30,%d0                       | card detect: both bits clear with a card in
        beq.s   at_C1B70E
at_C1B70C:
        rts
at_C1B70E:
        lea     0x800000.l,%a6                  | MEMORY_CARD_WINDOW
        lea     0x40(%a6),%a0
        lea     card_signature_table(%pc),%a1
        moveq   #7,%d7
at_C1B71E:                                      | the signature, one byte in every fourth window word
        move.w  (%a0),%d0
        cmp.b   (%a1)+,%d0
        bne.s   at_C1B70C
        addq.l  #4,%a0
        dbra    %d7,at_C1B71E
        move.w  0x10(%a6),%d0                   | type word: $20-$2F in its low byte
        andi.b  #0xf0,%d0
        cmpi.b  #0x20,%d0
        bne.s   at_C1B70C
        tst.w   0x74(%a6)                       | card_page_count: a card without pages is refused
        beq.s   at_C1B70C
        moveq   #1,%d5
        rts
|@ decode C1B718 "LEA -$56(PC),A1"             | $C1B6C4
|@ chosen C1B6FE 68 : the stated steps in their order in the forms that fill $C1B6FE-$C1B741 with the RTS at $C1B70C and the loop head at $C1B71E; the signature set-up as the card identification has it
