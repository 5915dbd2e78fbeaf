| The game's card record on the system's card service: store it (ask about the file, remove it
| when the answer says so, then write the record with its checksum), fetch it and check its sum,
| ask about the file alone, and the 8-bit sum of the record's 61 data bytes. The service returns
| with the system's base in A5, so each wrapper loads the game's again before it returns. Many
| entries start inside these instructions; their decodes are asserted where they lie.

        .section .at_001534,"ax"
at_001534:
        move.w  0x0108.w,0x10fdce.l             | card_service_call: card_game_id := cart_game_id
|@ words 001534 33F8 0108 0010 FDCE
|@ cycles 001534 24
        move.b  #0,0x10fdd0.l                   | card_file_number := 0
|@ words 00153C 13FC 0000 0010 FDD0
|@ cycles 00153C 20
|@ inside 001540 00153C
|@ decode 001540 "ORI.B #$D0,(A0)" 16
        move.b  #1,0x10fdc4.l                   | command 1: the game's file
|@ words 001544 13FC 0001 0010 FDC4
|@ cycles 001544 20
        movem.l %a0,-(%a7)
|@ words 00154C 48E7 0080
|@ cycles 00154C 16
        jsr     0xc00468.l                      | sys_card_command
|@ words 001550 4EB9 00C0 0468
|@ cycles 001550 20
at_001556:
        movem.l (%a7)+,%a0
|@ words 001556 4CDF 0100
|@ cycles 001556 20
|@ inside 001558 001556
|@ decode 001558 "BTST D0,D0" 6
        tst.w   0x10fdd0.l
|@ words 00155A 4A79 0010 FDD0
|@ cycles 00155A 16
        beq.w   at_00158A
|@ words 001560 6700 0028
|@ cycles 001560 10 t
|@ cycles 001560 12 n
|@ inside 001562 001560
|@ decode 001562 "ORI.B #$F8,$108(A0)" 20
        move.w  0x0108.w,0x10fdce.l
|@ words 001564 33F8 0108 0010 FDCE
|@ cycles 001564 24
|@ inside 001568 001564
|@ decode 001568 "ORI.B #$CE,(A0)" 16
        move.b  #0,0x10fdd0.l
|@ words 00156C 13FC 0000 0010 FDD0
|@ cycles 00156C 20
at_001574:
        move.b  #4,0x10fdc4.l                   | command 4
|@ words 001574 13FC 0004 0010 FDC4
|@ cycles 001574 20
        movem.l %a0,-(%a7)
|@ words 00157C 48E7 0080
|@ cycles 00157C 16
        jsr     0xc00468.l
|@ words 001580 4EB9 00C0 0468
|@ cycles 001580 20
at_001586:
        movem.l (%a7)+,%a0
|@ words 001586 4CDF 0100
|@ cycles 001586 20
at_00158A:
        bsr.w   at_001676                       | sum_card_record
|@ words 00158A 6100 00EA
|@ cycles 00158A 18
at_00158E:
        move.b  %d1,61(%a0)                     | the checksum into byte 61
|@ words 00158E 1141 003D
|@ cycles 00158E 12
        move.w  0x0108.w,0x10fdce.l
|@ words 001592 33F8 0108 0010 FDCE
|@ cycles 001592 24
at_00159A:
        move.b  #0,0x10fdd0.l
|@ words 00159A 13FC 0000 0010 FDD0
|@ cycles 00159A 20
        move.l  %a0,0x10fdc8.l                  | card_buffer
|@ words 0015A2 23C8 0010 FDC8
|@ cycles 0015A2 20
        move.w  #0x003e,0x10fdcc.l              | card_size: 62
|@ words 0015A8 33FC 003E 0010 FDCC
|@ cycles 0015A8 20
        move.b  #3,0x10fdc4.l                   | command 3: write
|@ words 0015B0 13FC 0003 0010 FDC4
|@ cycles 0015B0 20
        movem.l %a0,-(%a7)
|@ words 0015B8 48E7 0080
|@ cycles 0015B8 16
        jsr     0xc00468.l
|@ words 0015BC 4EB9 00C0 0468
|@ cycles 0015BC 20
at_0015C2:
        movem.l (%a7)+,%a0
|@ words 0015C2 4CDF 0100
|@ cycles 0015C2 20
|@ inside 0015C4 0015C2
|@ decode 0015C4 "BTST D0,D0" 6
        move.b  0x10fdc6.l,%d0                  | card_answer
|@ words 0015C6 1039 0010 FDC6
|@ cycles 0015C6 16
        beq.w   at_0015E4
|@ words 0015CC 6700 0016
|@ cycles 0015CC 10 t
|@ cycles 0015CC 12 n
        move.b  #0,0x10fdc2.l                   | message_list_lock := 0
|@ words 0015D0 13FC 0000 0010 FDC2
|@ cycles 0015D0 20
|@ inside 0015D4 0015D0
|@ decode 0015D4 "ORI.B #$C2,(A0)" 16
        jsr     0xc0046e.l                      | sys_card_error
|@ words 0015D8 4EB9 00C0 046E
|@ cycles 0015D8 20
at_0015DE:
        move.b  0x10fdc6.l,%d0
|@ words 0015DE 1039 0010 FDC6
|@ cycles 0015DE 16
at_0015E4:
        lea     0x108000.l,%a5                  | the game's base again
|@ words 0015E4 4BF9 0010 8000
|@ cycles 0015E4 12
        rts
|@ words 0015EA 4E75
|@ cycles 0015EA 16
at_0015EC:
        move.w  0x0108.w,0x10fdce.l             | card_service_call_b
|@ words 0015EC 33F8 0108 0010 FDCE
|@ cycles 0015EC 24
        move.b  #0,0x10fdd0.l
|@ words 0015F4 13FC 0000 0010 FDD0
|@ cycles 0015F4 20
        move.l  %a0,0x10fdc8.l
|@ words 0015FC 23C8 0010 FDC8
|@ cycles 0015FC 20
|@ inside 0015FE 0015FC
|@ decode 0015FE "ORI.B #$C8,(A0)" 16
at_001602:
        move.w  #0x003e,0x10fdcc.l
|@ words 001602 33FC 003E 0010 FDCC
|@ cycles 001602 20
|@ inside 001606 001602
|@ decode 001606 "ORI.B #$CC,(A0)" 16
at_00160A:
        move.b  #2,0x10fdc4.l                   | command 2: read
|@ words 00160A 13FC 0002 0010 FDC4
|@ cycles 00160A 20
|@ inside 00160E 00160A
|@ decode 00160E "ORI.B #$C4,(A0)" 16
at_001612:
        movem.l %a0,-(%a7)
|@ words 001612 48E7 0080
|@ cycles 001612 16
at_001616:
        jsr     0xc00468.l
|@ words 001616 4EB9 00C0 0468
|@ cycles 001616 20
at_00161C:
        movem.l (%a7)+,%a0
|@ words 00161C 4CDF 0100
|@ cycles 00161C 20
|@ inside 00161E 00161C
|@ decode 00161E "BTST D0,D0" 6
at_001620:
        move.b  0x10fdc6.l,%d0
|@ words 001620 1039 0010 FDC6
|@ cycles 001620 16
        bne.w   at_001640
|@ words 001626 6600 0018
|@ cycles 001626 10 t
|@ cycles 001626 12 n
        bsr.w   at_001676
|@ words 00162A 6100 004A
|@ cycles 00162A 18
at_00162E:
        cmp.b   61(%a0),%d1
|@ words 00162E B228 003D
|@ cycles 00162E 12
at_001632:
        bne.w   at_001640
|@ words 001632 6600 000C
|@ cycles 001632 10 t
|@ cycles 001632 12 n
        moveq   #0,%d0                          | accepted
|@ words 001636 7000
|@ cycles 001636 4
        lea     0x108000.l,%a5
|@ words 001638 4BF9 0010 8000
|@ cycles 001638 12
        rts
|@ words 00163E 4E75
|@ cycles 00163E 16
at_001640:
        moveq   #-1,%d0                         | refused
|@ words 001640 70FF
|@ cycles 001640 4
at_001642:
        lea     0x108000.l,%a5
|@ words 001642 4BF9 0010 8000
|@ cycles 001642 12
|@ inside 001644 001642
|@ decode 001644 "ORI.B #$0,(A0)" 16
at_001648:
        rts
|@ words 001648 4E75
|@ cycles 001648 16
at_00164A:
        move.w  0x0108.w,0x10fdce.l             | card_service_call_c
|@ words 00164A 33F8 0108 0010 FDCE
|@ cycles 00164A 24
|@ inside 00164E 00164A
|@ decode 00164E "ORI.B #$CE,(A0)" 16
        move.b  #0,0x10fdd0.l
|@ words 001652 13FC 0000 0010 FDD0
|@ cycles 001652 20
        move.b  #1,0x10fdc4.l
|@ words 00165A 13FC 0001 0010 FDC4
|@ cycles 00165A 20
        jsr     0xc00468.l                      | A0 is not saved
|@ words 001662 4EB9 00C0 0468
|@ cycles 001662 20
|@ inside 001666 001662
|@ decode 001666 "SUBI.W #$4BF9,$10(A0)" 20
at_001668:
        lea     0x108000.l,%a5
|@ words 001668 4BF9 0010 8000
|@ cycles 001668 12
|@ inside 00166C 001668
|@ decode 00166C "OR.B D0,D0" 4
        tst.w   0x10fdd0.l
|@ words 00166E 4A79 0010 FDD0
|@ cycles 00166E 16
|@ inside 001670 00166E
|@ decode 001670 "ORI.B #$D0,(A0)" 16
        rts
|@ words 001674 4E75
|@ cycles 001674 16
at_001676:
        move.w  #0x003c,%d2                     | sum_card_record: 61 passes
|@ words 001676 343C 003C
|@ cycles 001676 8
|@ inside 001678 001676
|@ decode 001678 "ORI #$0,CCR" 20
        moveq   #0,%d1
|@ words 00167A 7200
|@ cycles 00167A 4
        movea.l %a0,%a1
|@ words 00167C 2248
|@ cycles 00167C 4
at_00167E:
        add.b   (%a1)+,%d1                      | loop head
|@ words 00167E D219
|@ cycles 00167E 8
        dbf     %d2,at_00167E
|@ words 001680 51CA FFFC
|@ cycles 001680 10 t
|@ cycles 001680 14 x
        rts
|@ words 001684 4E75
|@ cycles 001684 16

| Paths from each entry to where it leaves (a call, a return) or to a return point.
|@ path 001534 to exit = 100 5
|@ path 001540 to exit = 72 4
|@ path 001556 t to exit = 64 4
|@ path 001556 n to exit = 148 8
|@ path 001558 t to exit = 50 4
|@ path 001562 to exit = 112 6
|@ path 001574 to exit = 56 3
|@ path 001586 to exit = 38 2
|@ path 00158E to exit = 152 8
|@ path 00159A to exit = 116 6
|@ path 0015C2 t to exit = 74 5
|@ path 0015C2 n to exit = 88 5
|@ path 0015C4 t to exit = 60 5
|@ path 0015D4 to exit = 36 2
|@ path 0015DE to exit = 44 3
|@ path 0015EC to exit = 140 7
|@ path 0015FE to exit = 92 5
|@ path 001602 to exit = 76 4
|@ path 001606 to exit = 72 4
|@ path 00160A to exit = 56 3
|@ path 00160E to exit = 52 3
|@ path 001612 to exit = 36 2
|@ path 001616 to exit = 20 1
|@ path 00161C n to exit = 66 4
|@ path 00161C t to exit = 78 6
|@ path 00161E n to exit = 52 4
|@ path 001620 t to exit = 58 5
|@ path 00162E n to exit = 56 5
|@ path 00162E t to exit = 54 5
|@ path 001632 n to exit = 44 4
|@ path 001632 t to exit = 42 4
|@ path 001642 to exit = 28 2
|@ path 001644 to exit = 32 2
|@ path 001648 to exit = 16 1
|@ path 00164A to exit = 84 4
|@ path 00164E to exit = 76 4
|@ path 001666 to exit = 56 4
|@ path 001668 to exit = 44 3
|@ path 001670 to exit = 32 2
|@ path 001676 x to exit = 54 6
|@ path 00167E t to 00167E = 18 2
|@ path 00167E x to exit = 38 3
|@ path 001678 x to exit = 62 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00153E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001546 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00156E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001576 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00159C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0015B2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0015D2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0015F6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00160C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 001654 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00165C 1 ignored : the unused high byte of the byte immediate word
