| The card's allocation-table and directory primitives, one member per access mode (odd-lane,
| word, mirrored). A1 = an allocation-table copy, A0 = a directory entry, A6 = the card base,
| A5 = $10F300. Only the registers each routine names change.

        .section .at_C144F8,"ax"

| sys_card_free_chain_odd: clears every entry of the chain that starts at block D3.b.
at_C144F8:
        andi.w  #0xff,%d3                       | the block number n
        add.w   %d3,%d3                         | entry n is the word at A1 + 2n
        move.w  0(%a1,%d3.w),%d4
        clr.w   0(%a1,%d3.w)
        move.w  %d4,%d3
        cmpi.b  #3,%d3                          | 3 and above name the next block
        bcc.w   at_C144F8
        rts
|@ chosen C144F8 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C144FC 2 : the doubling as ADD.W D3,D3 (LSL.W #1 is as long)
|@ chosen C14508 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C1450C 4 : the loop's word branch back (a short one would leave a word unrun before $C14512)

| sys_card_free_chain_word: entry n is byte A1 + n, always reached through its word.
at_C14512:
        andi.w  #0xff,%d3
        btst    #0,%d3
        bne.w   chain_word_odd
        move.w  0(%a1,%d3.w),%d4                | even: the high byte of the word at A1 + n
        move.w  %d4,%d0
        andi.w  #0x00ff,%d0
        move.w  %d0,0(%a1,%d3.w)
        lsr.w   #8,%d4
        bra.w   chain_word_next
chain_word_odd:
        move.w  -1(%a1,%d3.w),%d4               | odd: the low byte of the word at A1 + n - 1
        move.w  %d4,%d0
        andi.w  #0xff00,%d0
        move.w  %d0,-1(%a1,%d3.w)
chain_word_next:
        move.w  %d4,%d3
        cmpi.b  #3,%d3
        bcc.w   at_C14512
        rts
|@ chosen C14512 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1451A 34 : the two byte arms: their order, ANDI.W against AND.W # and the word branches that fill the room
|@ chosen C14542 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C14546 4 : the loop's word branch back, with the arms' word branches

| sys_card_free_chain_mirror: entry n through the word at A1 + 2n (high byte for even n, low
| byte of the mirror word for odd n).
at_C1454C:
        andi.w  #0xff,%d3
        add.w   %d3,%d3
        move.w  0(%a1,%d3.w),%d4
        btst    #1,%d3
        bne.w   chain_mirror_odd
        move.w  %d4,%d0                         | even block: its entry is the high byte
        andi.w  #0x00ff,%d0
        move.w  %d0,0(%a1,%d3.w)
        lsr.w   #8,%d4
        move.w  %d4,%d3
        cmpi.b  #3,%d3
        bcc.s   at_C1454C
        rts
chain_mirror_odd:
        move.w  %d4,%d0                         | odd block: its entry is the low byte
        andi.w  #0xff00,%d0
        move.w  %d0,0(%a1,%d3.w)
        move.w  %d4,%d3
        cmpi.b  #3,%d3
        bcc.s   at_C1454C
        rts
|@ chosen C1454C 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C14550 2 : the doubling as ADD.W D3,D3 (LSL.W #1 is as long)
|@ chosen C1455A 46 : the two byte arms with their tests and returns: their order, ANDI.W/CMPI.B against AND.W #/CMP.B # and the word branch into the odd arm

| sys_card_find_free_block_odd: D3.w = 2 x the index of the first free entry, D0.b = 0 when found.
at_C14588:
        swap    %d7                             | keep the caller's D7.w
        moveq   #0,%d3
        move.w  0xa08(%a5),%d7                  | card_last_entry
at_C14590:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  0(%a1,%d3.w),%d0
        tst.b   %d0
        beq.s   at_C145A4
        addq.w  #2,%d3
        dbra    %d7,at_C14590
at_C145A4:
        swap    %d7
        rts
|@ chosen C1458A 2 : MOVEQ #0 rather than CLR.L for D3

| sys_card_find_free_block_word: two entries per word, high byte first; D3.w = the index.
at_C145A8:
        swap    %d7
        moveq   #0,%d3
        move.w  0xa08(%a5),%d7
at_C145B0:
        move.b  %d0,0x300001.l
        move.w  0(%a1,%d3.w),%d1
        move.w  %d1,%d0
        lsr.w   #8,%d0                          | the even entry
        beq.s   at_C145D4
        addq.w  #1,%d3
        dbra    %d7,at_C145CA
        swap    %d7
at_C145C8:
        rts
at_C145CA:
        move.b  %d1,%d0                         | the odd entry
        beq.s   at_C145D4
        addq.w  #1,%d3
        dbra    %d7,at_C145B0
at_C145D4:
        swap    %d7
        rts
|@ chosen C145AA 2 : MOVEQ #0 rather than CLR.L for D3

| sys_card_find_free_block_mirror: entries n and n + 1 from the word at A1 + 2n.
at_C145D8:
        swap    %d7
        moveq   #0,%d3
        move.w  0xa08(%a5),%d7
at_C145E0:
        move.b  %d0,0x300001.l
        add.w   %d3,%d3
        move.w  0(%a1,%d3.w),%d1
        lsr.w   #1,%d3
        move.w  %d1,%d0
        lsr.w   #8,%d0
        beq.s   free_mirror_done
        addq.w  #1,%d3
        dbra    %d7,free_mirror_low
        swap    %d7
        rts
free_mirror_low:
        move.b  %d1,%d0
        beq.s   free_mirror_done
        addq.w  #1,%d3
        dbra    %d7,at_C145E0
free_mirror_done:
        swap    %d7
        rts
|@ chosen C145DA 2 : MOVEQ #0 rather than CLR.L for D3
|@ chosen C145E6 2 : the doubling as ADD.W D3,D3 (LSL.W #1 is as long)

| sys_card_find_free_entry_odd: A0 at the first entry whose file number is $FF, Z set when found.
at_C1460C:
        move.w  (%a0),%d0
        addq.b  #1,%d0                          | $FF + 1 = 0: a free entry
        beq.s   at_C14618
        addq.w  #8,%a0
        dbra    %d7,at_C1460C
at_C14618:
        rts

| sys_card_find_free_entry_word
at_C1461A:
        move.b  (%a0),%d0
        addq.b  #1,%d0
        beq.s   at_C14618
        lea     4(%a0),%a0
        dbra    %d7,at_C1461A
        rts

| sys_card_find_free_entry_mirror
at_C1462A:
        move.b  (%a0),%d0
        addq.b  #1,%d0
        beq.s   at_C14618
        lea     8(%a0),%a0
        dbra    %d7,at_C1462A
        rts
|@ chosen C14612 2 : ADDQ.W rather than ADDQ.L #8 into A0 (same length, time and effect)
|@ chosen C14620 4 : A0 += 4 as LEA 4(A0),A0, which fills the room to the next member (ADDQ would leave a word unrun)
|@ chosen C14630 4 : A0 += 8 as LEA 8(A0),A0, which fills the room to the next member

| sys_card_next_block_odd: D3 := the entry of block D3.b, then its window address.
at_C1463A:
        andi.w  #0xff,%d3
        add.w   %d3,%d3
        move.w  0(%a1,%d3.w),%d3
| sys_card_block_address_odd: A3 := A6 + 128 x D3.b.
at_C14644:
        move.l  %d3,%d4
        andi.l  #0xff,%d4
        lsl.l   #7,%d4
        lea     0(%a6,%d4.l),%a3
        rts

| sys_card_next_block_word
at_C14654:
        andi.w  #0xff,%d3
        btst    #0,%d3
        beq.s   at_C14664
        move.w  -1(%a1,%d3.w),%d3               | odd: the low byte of the word before
        bra.s   at_C1466A
at_C14664:
        move.w  0(%a1,%d3.w),%d3
        lsr.w   #8,%d3
| sys_card_block_address_word: A3 := A6 + 64 x D3.b.
at_C1466A:
        move.l  %d3,%d4
        andi.l  #0xff,%d4
        lsl.l   #6,%d4
        lea     0(%a6,%d4.l),%a3
        rts

| sys_card_next_block_mirror
at_C1467A:
        andi.w  #0xff,%d3
        add.w   %d3,%d3
        btst    #1,%d3
        beq.s   at_C1468C
        move.w  0(%a1,%d3.w),%d3                | odd block: the low byte of the mirror word
        bra.s   at_C14692
at_C1468C:
        move.w  0(%a1,%d3.w),%d3
        lsr.w   #8,%d3
| sys_card_block_address_mirror: A3 := A6 + 128 x D3.b.
at_C14692:
        move.l  %d3,%d4
        andi.l  #0xff,%d4
        lsl.l   #7,%d4
        lea     0(%a6,%d4.l),%a3
        rts
|@ chosen C1463A 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1463E 2 : the doubling as ADD.W D3,D3 (LSL.W #1 is as long)
|@ chosen C14644 16 : the block address: the zero extension by MOVE.L and ANDI.L, the shift and an indexed LEA, the forms that fill the room to the next member
|@ chosen C14654 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1465C 14 : the two arms for the entry's byte: their order
|@ chosen C1466A 16 : the block address: the zero extension by MOVE.L and ANDI.L, the shift and an indexed LEA, the forms that fill the room to the next member
|@ chosen C1467A 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1467E 2 : the doubling as ADD.W D3,D3 (LSL.W #1 is as long)
|@ chosen C14684 14 : the two arms for the entry's byte: their order
|@ chosen C14692 16 : the block address: the zero extension by MOVE.L and ANDI.L, the shift and an indexed LEA, the forms that fill the room to the next member

| sys_card_find_file: D3.w = 0 and A0 at the entry of (card_game_id, card_file_number), or
| D3.w = $FFFF. Any non-zero card_access_mode takes the word-mode loop.
at_C146A2:
        moveq   #0,%d3
        tst.w   0xa14(%a5)                      | card_access_mode
        bne.w   at_C146E6
        movea.l 0xa04(%a5),%a0                  | card_dir_start
        move.w  0xa08(%a5),%d7                  | card_last_entry
at_C146B4:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  (%a0),%d1                       | the file number in the low byte
        cmpi.b  #0xff,%d1
        beq.s   at_C146DC
        move.w  2(%a0),%d0
        cmp.b   0xace(%a5),%d0                  | game number, high byte
        bne.s   at_C146DC
        move.w  4(%a0),%d0
        cmp.b   0xacf(%a5),%d0                  | game number, low byte
        bne.s   at_C146DC
        cmp.b   0xad0(%a5),%d1                  | card_file_number
        beq.s   at_C146E4
at_C146DC:
        addq.w  #8,%a0
        dbra    %d7,at_C146B4
        move.w  %d7,%d3
at_C146E4:
        rts
at_C146E6:
        movea.l 0xa04(%a5),%a0
        move.w  0xa08(%a5),%d7
at_C146EE:
        move.w  (%a0),%d1
        lsr.w   #8,%d1                          | the file number in the high byte
        cmpi.b  #0xff,%d1
        beq.s   at_C14712
        move.w  (%a0),%d0
        cmp.b   0xace(%a5),%d0
        bne.s   at_C14712
at_C14700:
        move.w  2(%a0),%d0
        lsr.w   #8,%d0
        cmp.b   0xacf(%a5),%d0
        bne.s   at_C14712
        cmp.b   0xad0(%a5),%d1
        beq.s   at_C1471A
at_C14712:
        addq.w  #4,%a0
        dbra    %d7,at_C146EE
        move.w  %d7,%d3
at_C1471A:
        rts

| sys_card_find_file_mirror: card bytes 0-1 in the word at +0, bytes 2-3 in the word at +4.
at_C1471C:
        moveq   #0,%d3
        movea.l 0xa04(%a5),%a0
        move.w  0xa08(%a5),%d7
at_C14726:
        move.w  (%a0),%d1
        lsr.w   #8,%d1
        cmpi.b  #0xff,%d1
        beq.s   at_C1474A
        move.w  (%a0),%d0
        cmp.b   0xace(%a5),%d0
        bne.s   at_C1474A
        move.w  4(%a0),%d0
        lsr.w   #8,%d0
        cmp.b   0xacf(%a5),%d0
        bne.s   at_C1474A
        cmp.b   0xad0(%a5),%d1
        beq.s   at_C14752
at_C1474A:
        addq.w  #8,%a0
        dbra    %d7,at_C14726
        move.w  %d7,%d3
at_C14752:
        rts
|@ chosen C146A2 2 : MOVEQ #0 rather than CLR.L for D3
|@ chosen C146BC 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C146DC 2 : ADDQ.W rather than ADDQ.L #8 into A0 (same length, time and effect)
|@ chosen C146F2 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C14712 2 : ADDQ.W rather than ADDQ.L #4 into A0 (same length, time and effect)
|@ chosen C1471C 2 : MOVEQ #0 rather than CLR.L for D3
|@ chosen C1472A 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C1474A 2 : ADDQ.W rather than ADDQ.L #8 into A0 (same length, time and effect)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1450A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C14518 1 ignored : the unused high byte of the bit number word
|@ chosen C14544 1 ignored : the unused high byte of the byte immediate word
|@ chosen C14558 1 ignored : the unused high byte of the bit number word
|@ chosen C1465A 1 ignored : the unused high byte of the bit number word
|@ chosen C14682 1 ignored : the unused high byte of the bit number word
|@ chosen C146BE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C146F4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1472C 1 ignored : the unused high byte of the byte immediate word
