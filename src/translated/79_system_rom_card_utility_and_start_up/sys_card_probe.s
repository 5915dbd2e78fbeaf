| sys_card_probe: finds how an unformatted card sits in the window (odd-lane, word or mirrored
| mode) and how large it is, then tests every word of it with two patterns and its addresses.
| Destroys the card's contents. A5 = $10F300, A6 = card base. Result: D6.w = size in window
| bytes, 0 when the card is refused; card_access_mode = the mode found.

        .section .at_C14A3A,"ax"
        .set    card_signature, at_C14A3A + (0xc144f0 - 0xc14a3a)       | 8 bytes of system ROM
        .set    sys_card_write_unlock, at_C14A3A + (0xc14e86 - 0xc14a3a)

at_C14A3A:                                      | sys_card_probe
        movea.l %a6,%a0
        moveq   #0,%d6
        clr.w   0xa14(%a5)                      | card_access_mode: odd-lane until shown otherwise
        lea     card_signature(%pc),%a1
        moveq   #3,%d7
at_C14A48:                                      | an already partitioned card keeps its contents
        cmpm.w  (%a1)+,(%a0)+
        bne.s   probe_write_test
        dbra    %d7,at_C14A48
        move.w  (%a1)+,%d6                      | the size, mode and offset that go with the signature
        bne.s   probe_partition
        rts
probe_partition:
        adda.l  (%a1)+,%a6
        move.w  (%a1)+,%d6
        move.w  %d6,0xa14(%a5)                  | card_access_mode
        rts
probe_write_test:
        bsr.w   sys_card_write_unlock
at_C14A64:                                      | which lanes keep a written word
        movea.l %a6,%a0
        move.w  #0xaaaa,(%a0)
        move.w  #0x5555,4(%a0)
        move.w  (%a0),%d0
        cmpi.w  #0xaaaa,%d0
        beq.w   probe_whole_words
        cmpi.b  #0xaa,%d0
        bne.w   probe_refused
        move.w  #0x55,(%a0)
        move.w  (%a0),%d0
        cmpi.b  #0x55,%d0
        bne.w   probe_refused
        move.l  #0x1000,%d5                     | odd-lane mode: step $1000
at_C14A96:                                      | odd-lane size: up to the first wrap or dead step
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        add.l   %d5,%d6
        cmpi.w  #0x8000,%d6
        beq.s   odd_size_found
        adda.l  %d5,%a0
        move.w  #0xaa,(%a0)
        clr.w   (%a6)                           | a wrapped write lands on the base and reads back 0
        move.w  (%a0),%d0
        cmpi.b  #0xaa,%d0
        bne.s   odd_size_found
        move.w  #0x55,(%a0)
        move.w  (%a0),%d0
        cmpi.b  #0x55,%d0
        bne.s   odd_size_found
        bra.s   at_C14A96
odd_size_found:
        tst.w   %d6
        beq.w   probe_refused
        move.w  %d6,%d5
        lsr.w   #1,%d5
        subq.w  #1,%d5                          | words to test, less one
        movea.l %a6,%a0
        move.w  %d5,%d7
        move.b  #0x55,%d0
at_C14AD6:
        move.b  %d0,0x300001.l
        move.w  %d0,(%a0)+
        dbra    %d7,at_C14AD6
        movea.l %a6,%a0
        move.w  %d5,%d7
at_C14AE6:
        move.b  %d0,0x300001.l
        move.w  (%a0)+,%d1
        cmp.b   %d1,%d0                         | the low byte only: the high lane carries nothing
        bne.w   probe_refused
        dbra    %d7,at_C14AE6
        move.w  %d5,%d7
        move.b  #0xaa,%d0
        movea.l %a6,%a0
at_C14B00:
        move.b  %d0,0x300001.l
        move.w  %d0,(%a0)+
        dbra    %d7,at_C14B00
        movea.l %a6,%a0
        move.w  %d5,%d7
at_C14B10:
        move.b  %d0,0x300001.l
        move.w  (%a0)+,%d1
        cmp.b   %d1,%d0
        bne.w   probe_refused
        dbra    %d7,at_C14B10
        movea.l %a6,%a0
        addq.w  #1,%d5
        lsr.w   #1,%d5
        subq.w  #1,%d5                          | pairs of words, less one
        move.w  %d5,%d7
at_C14B2C:                                      | each pair: the high and low byte of its address
        move.b  %d0,0x300001.l
        move.w  %a0,%d1
        move.w  %d1,%d0
        lsr.w   #8,%d0
        move.w  %d0,(%a0)+
        move.w  %d1,(%a0)+
        dbra    %d7,at_C14B2C
        movea.l %a6,%a0
        move.w  %d5,%d7
at_C14B44:
        move.b  %d0,0x300001.l
        move.w  %a0,%d3
        move.w  %d3,%d2
        lsr.w   #8,%d2
        move.w  (%a0)+,%d0
        cmp.b   %d2,%d0
        bne.w   probe_refused
        move.w  (%a0)+,%d0
        cmp.b   %d3,%d0
        bne.w   probe_refused
        dbra    %d7,at_C14B44
        rts

probe_whole_words:                              | does window offset 2 show the word at offset 0?
        move.w  #0x5555,2(%a0)
        cmpi.w  #0x5555,(%a0)
        beq.w   probe_mirrored
        move.w  #0x5555,(%a0)
        move.w  (%a0),%d0
        cmpi.w  #0x5555,%d0
        bne.w   probe_refused
        move.w  #1,0xa14(%a5)                   | card_access_mode: word mode
        move.l  #0x800,%d5                      | step $800
        moveq   #0,%d6
        movea.l %a6,%a0
at_C14B92:                                      | word-mode size
        move.b  %d0,0x300001.l
        add.l   %d5,%d6
        cmpi.w  #0x4000,%d6
        beq.s   word_size_found
        adda.l  %d5,%a0
        move.w  #0xaaaa,(%a0)
        clr.w   (%a6)
        move.w  (%a0),%d0
        cmpi.w  #0xaaaa,%d0
        bne.s   word_size_found
        move.w  #0x5555,(%a0)
        move.w  (%a0),%d0
        cmpi.w  #0x5555,%d0
        bne.s   word_size_found
        bra.s   at_C14B92
word_size_found:
        tst.w   %d6
        beq.w   probe_refused
        move.w  %d6,%d5
        lsr.w   #1,%d5
        subq.w  #1,%d5
        movea.l %a6,%a0
        move.w  %d5,%d7
        move.w  #0x5555,%d0
at_C14BD2:
        move.b  %d0,0x300001.l
        move.w  %d0,(%a0)+
        dbra    %d7,at_C14BD2
        movea.l %a6,%a0
        move.w  %d5,%d7
at_C14BE2:
        move.b  %d0,0x300001.l
        move.w  (%a0)+,%d1
        cmp.w   %d1,%d0
        bne.w   probe_refused
        dbra    %d7,at_C14BE2
        move.w  %d5,%d7
        move.w  #0xaaaa,%d0
        movea.l %a6,%a0
at_C14BFC:
        move.b  %d0,0x300001.l
        move.w  %d0,(%a0)+
        dbra    %d7,at_C14BFC
        movea.l %a6,%a0
        move.w  %d5,%d7
at_C14C0C:
        move.b  %d0,0x300001.l
        move.w  (%a0)+,%d1
        cmp.w   %d1,%d0
        bne.w   probe_refused
        dbra    %d7,at_C14C0C
        movea.l %a6,%a0
        move.w  %d5,%d7
at_C14C22:                                      | each word: the low word of its address
        move.b  %d0,0x300001.l
        move.w  %a0,%d0
        move.w  %d0,(%a0)+
        dbra    %d7,at_C14C22
        movea.l %a6,%a0
        move.w  %d5,%d7
at_C14C34:
        move.b  %d0,0x300001.l
        move.w  %a0,%d2
        move.w  (%a0)+,%d0
        cmp.w   %d2,%d0
        bne.w   probe_refused
        dbra    %d7,at_C14C34
        rts

probe_mirrored:                                 | the card ignores window address bit 1
        move.w  #0x5555,(%a0)
        move.w  (%a0),%d0
        cmpi.w  #0x5555,%d0
        bne.w   probe_refused
        move.w  #0x80,0xa14(%a5)                | card_access_mode: mirrored mode
        move.l  #0x1000,%d5                     | step $1000
        moveq   #0,%d6
        movea.l %a6,%a0
at_C14C68:                                      | mirrored-mode size
        move.b  %d0,0x300001.l
        add.l   %d5,%d6
        cmpi.w  #0x8000,%d6
        beq.s   mirrored_size_found
        adda.l  %d5,%a0
        move.w  #0xaaaa,(%a0)
        clr.w   (%a6)
        move.w  (%a0),%d0
        cmpi.w  #0xaaaa,%d0
        bne.s   mirrored_size_found
        move.w  #0x5555,(%a0)
        move.w  (%a0),%d0
        cmpi.w  #0x5555,%d0
        bne.s   mirrored_size_found
        bra.s   at_C14C68
mirrored_size_found:
        tst.w   %d6
        beq.w   probe_refused
        move.w  %d6,%d5
        lsr.w   #1,%d5
        subq.w  #1,%d5
        movea.l %a6,%a0
        move.w  %d5,%d7
        move.w  #0x5555,%d0
at_C14CA8:                                      | every other word: the mirror words are the same card words
        move.b  %d0,0x300001.l
        move.w  %d0,(%a0)
        addq.l  #4,%a0
        dbra    %d7,at_C14CA8
        movea.l %a6,%a0
        move.w  %d5,%d7
at_C14CBA:
        move.b  %d0,0x300001.l
        move.w  (%a0),%d1
        addq.l  #4,%a0
        cmp.w   %d1,%d0
        bne.w   probe_refused
        dbra    %d7,at_C14CBA
        move.w  %d5,%d7
        move.w  #0xaaaa,%d0
        movea.l %a6,%a0
at_C14CD6:
        move.b  %d0,0x300001.l
        move.w  %d0,(%a0)
        addq.l  #4,%a0
        dbra    %d7,at_C14CD6
        movea.l %a6,%a0
        move.w  %d5,%d7
at_C14CE8:
        move.b  %d0,0x300001.l
        move.w  (%a0),%d1
        addq.l  #4,%a0
        cmp.w   %d1,%d0
        bne.w   probe_refused
        dbra    %d7,at_C14CE8
        movea.l %a6,%a0
        move.w  %d5,%d7
at_C14D00:
        move.b  %d0,0x300001.l
        move.w  %a0,%d0
        move.w  %d0,(%a0)
        addq.l  #4,%a0
        dbra    %d7,at_C14D00
        movea.l %a6,%a0
        move.w  %d5,%d7
at_C14D14:
        move.b  %d0,0x300001.l
        move.w  %a0,%d2
        move.w  (%a0),%d0
        addq.l  #4,%a0
        cmp.w   %d2,%d0
        bne.w   probe_refused
        dbra    %d7,at_C14D14
        rts
probe_refused:
        moveq   #0,%d6
        rts
|@ chosen C14A3C 2 : MOVEQ #0 rather than CLR.L for D6
|@ chosen C14A72 2 : CMPI rather than CMP # into a data register (same length and time)
|@ chosen C14A7A 2 : CMPI rather than CMP # into a data register (same length and time)
|@ chosen C14A88 2 : CMPI rather than CMP # into a data register (same length and time)
|@ chosen C14A9E 2 : CMPI rather than CMP # into a data register (same length and time)
|@ chosen C14AAE 2 : CMPI rather than CMP # into a data register (same length and time)
|@ chosen C14ABA 2 : CMPI rather than CMP # into a data register (same length and time)
|@ chosen C14B7A 2 : CMPI rather than CMP # into a data register (same length and time)
|@ chosen C14B8E 4 : MOVEQ #0,D6 and MOVEA.L A6,A0 before the size loop, which set the values they already hold; they fill the room from the mode test to the loop head, where other forms could take those four bytes
|@ chosen C14B9A 2 : CMPI rather than CMP # into a data register (same length and time)
|@ chosen C14BAA 2 : CMPI rather than CMP # into a data register (same length and time)
|@ chosen C14BB6 2 : CMPI rather than CMP # into a data register (same length and time)
|@ chosen C14C50 2 : CMPI rather than CMP # into a data register (same length and time)
|@ chosen C14C64 4 : MOVEQ #0,D6 and MOVEA.L A6,A0 before the size loop, as in word mode
|@ chosen C14C70 2 : CMPI rather than CMP # into a data register (same length and time)
|@ chosen C14C80 2 : CMPI rather than CMP # into a data register (same length and time)
|@ chosen C14C8C 2 : CMPI rather than CMP # into a data register (same length and time)
|@ chosen C14CB0 2 : ADDQ.L rather than ADDQ.W #4 into A0 (same length, time and effect)
|@ chosen C14CC2 2 : ADDQ.L rather than ADDQ.W #4 into A0 (same length, time and effect)
|@ chosen C14CDE 2 : ADDQ.L rather than ADDQ.W #4 into A0 (same length, time and effect)
|@ chosen C14CF0 2 : ADDQ.L rather than ADDQ.W #4 into A0 (same length, time and effect)
|@ chosen C14D0A 2 : ADDQ.L rather than ADDQ.W #4 into A0 (same length, time and effect)
|@ chosen C14D1E 2 : ADDQ.L rather than ADDQ.W #4 into A0 (same length, time and effect)
|@ chosen C14D2C 2 : MOVEQ #0 rather than CLR.L for D6
|@ decode C14A42 "LEA -$554(PC),A1"   | $C144F0
|@ decode C14A60 "BSR.W $C14E86"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C14A7C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C14A8A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C14AB0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C14ABC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C14AD4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C14AFC 1 ignored : the unused high byte of the byte immediate word
