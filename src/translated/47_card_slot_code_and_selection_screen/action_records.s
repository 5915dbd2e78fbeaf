| action_record_address ($03053A): A0 := the record of the chosen action (+134) of the kind
| (+16) from action_record_tables ($030572): base + 32 x action, the shifted word zero-extended;
| current_action_record_address ($030556) the same for the object's action (+96).
| unlock_card_writes ($0305D4) and lock_card_writes ($0305E6) write $FF to the latch pairs.

        .section .at_03053A,"ax"
at_03053A:                                      | action_record_address
        lea     0x30572-0x3053c(%pc),%a0        | action_record_tables
        move.w  16(%a4),%d0                     | the kind
        add.w   %d0,%d0
at_030544:
        add.w   %d0,%d0
at_030546:
        movea.l (0,%a0,%d0.w),%a0
        moveq   #0,%d0
        move.w  134(%a4),%d0                    | tool_action
        lsl.w   #5,%d0                          | 32 bytes a record
        adda.l  %d0,%a0
        rts
at_030556:                                      | current_action_record_address
        lea     0x30572-0x30558(%pc),%a0
        move.w  16(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l (0,%a0,%d0.w),%a0
        moveq   #0,%d0
        move.w  96(%a4),%d0                     | action
        lsl.w   #5,%d0
        adda.l  %d0,%a0
        rts

        .section .at_0305C6,"ax"
at_0305C6:                                      | the tool object's record taken as code
        .word   0x0000, 0x00a0
at_0305CA:
        .word   0x0050, 0x0000
at_0305CE:
        .word   0x0000, 0x00ff
at_0305D2:
        .word   0x4080
at_0305D4:                                      | unlock_card_writes
        move.b  #0xff,0x3a0005.l                | CARD_UNLOCK_1
        move.b  #0xff,0x3a0017.l                | CARD_UNLOCK_2
        rts
at_0305E6:                                      | lock_card_writes
        move.b  #0xff,0x3a0015.l                | CARD_LOCK_1
        move.b  #0xff,0x3a0007.l                | CARD_LOCK_2
        rts

|@ words 03053A 41FA 0036 302C 0010 D040 D040 2070 0000 7000 302C 0086 EB48 D1C0 4E75 41FA 001A
|@ words 03055A 302C 0010 D040 D040 2070 0000 7000 302C 0060 EB48 D1C0 4E75
|@ words 0305C6 0000 00A0 0050 0000 0000 00FF 4080 13FC 00FF 003A 0005 13FC 00FF 003A 0017 4E75
|@ words 0305E6 13FC 00FF 003A 0015 13FC 00FF 003A 0007 4E75
|@ path 03053A to exit = 100 10
|@ path 030544 to exit = 76 7
|@ path 030546 to exit = 72 6
|@ cycles 030546 18
|@ cycles 030550 16
|@ path 030556 to exit = 100 10
|@ path 0305D4 to exit = 56 3
|@ cycles 0305D4 20
|@ path 0305E6 to exit = 56 3
|@ cycles 0305E6 20
|@ decode 0305C6 "ORI.B #$A0,D0"
|@ decode 0305CA "ORI.W #$0000,(A0)"
|@ decode 0305CE "ORI.B #$FF,D0"
|@ decode 0305D2 "NEGX.L D0"
|@ path 0305C6 to exit = 94 7
|@ path 0305CA to exit = 86 6
|@ chosen 0305C8 1 ignored : the unused byte of the ORI.B's immediate word
|@ chosen 0305CA 4 : the record's word read and written back unchanged, as an ORI.W of 0
|@ chosen 0305D0 1 ignored : the unused byte of the ORI.B's immediate word
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0305D6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0305DE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0305E8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0305F0 1 ignored : the unused high byte of the byte immediate word
