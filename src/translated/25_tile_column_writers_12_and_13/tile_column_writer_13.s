| tile_column_writer_13: the tiles of one sprite group into the sprites' tile maps in video RAM,
| one hardware sprite per column, from the group's first sprite on. The loop head masks D5 to
| tile entry 0 of the sprite and jumps through A3 into sixteen unrolled 42-byte tile steps: a
| column of n + 1 tiles starts n steps before the last, so no tile counter runs. Each step writes
| the tile-number word from (A0)+ and the attribute word: the template in D2 with bits 7-1
| rebuilt from the tile's two flag bits (OR $0010, tile-number bit 16; + 2, vertical flip). D3
| counts the four tiles of a flag byte from (A2)+; the byte and the count run on from one column
| to the next. After a column the common tail fills the rest of the sprite's tile map unless the
| group is drawn at full height (byte +13 = $FF), the sprite is counted in sprite_table_index and
| D5 moves on by 64 words to the next sprite. Entries inside a step's words decode as ORI.Bs and
| rejoin the step; each is asserted beside its step.

| The loop head, ANDI.L #$FFC00000,D5 and JMP (A3), and everything from step 14's tile-number
| write on ($0067A8-$00680B) are already placed with the data words at $0008A2, whose BCS.W runs
| into them; this source places the steps in between and asserts the rest beside them.
|@ words 00654A 0285 FFC0 0000
|@ cycles 00654A 14
|@ words 006550 4ED3
|@ cycles 006550 8
|@ path 00654A to exit = 22 2

        .section .at_006552,"ax"

| tile step 0: a column of 16 tiles starts here
at_006552:
        dbra    %d3,at_00655A                   | flag bits left in D1?
|@ words 006552 51CB 0006
|@ cycles 006552 10 t
|@ cycles 006552 14 x
at_006556:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 006556 121A
|@ cycles 006556 8
at_006558:
        moveq   #3,%d3
|@ words 006558 7603
|@ cycles 006558 4
at_00655A:
        move.w  (%a0)+,%d5                      | the tile-number word
|@ words 00655A 3A18
|@ cycles 00655A 8
at_00655C:
        move.l  %d5,(%a6)                       | address, then the tile number
|@ words 00655C 2C85
|@ cycles 00655C 12
at_00655E:
        add.l   %d4,%d5                         | next video RAM word
|@ words 00655E DA84
|@ cycles 00655E 6
at_006560:
        andi.w  #0xff01,%d2                     | keep the palette and the horizontal flip
|@ words 006560 0242 FF01
|@ cycles 006560 8
at_006564:
        add.b   %d1,%d1                         | first flag bit
|@ words 006564 D201
|@ cycles 006564 4
at_006566:
        bcc.w   at_00656E
|@ words 006566 6400 0006
|@ cycles 006566 10 t
|@ cycles 006566 12 n
|@ inside 006568 006566
|@ decode 006568 "ORI.B #$42,D6" 8
|@ decode 00656C "ORI.B #$01,(A0)" 16
at_00656A:
        ori.w   #0x0010,%d2                     | tile-number bit 16
|@ words 00656A 0042 0010
|@ cycles 00656A 8
at_00656E:
        add.b   %d1,%d1                         | second flag bit
|@ words 00656E D201
|@ cycles 00656E 4
at_006570:
        bcc.w   at_006576
|@ words 006570 6400 0004
|@ cycles 006570 10 t
|@ cycles 006570 12 n
at_006574:
        addq.w  #2,%d2                          | vertical flip
|@ words 006574 5442
|@ cycles 006574 4
at_006576:
        move.w  %d2,%d5                         | the attribute word
|@ words 006576 3A02
|@ cycles 006576 4
at_006578:
        move.l  %d5,(%a6)                       | address + 1, then the attribute word
|@ words 006578 2C85
|@ cycles 006578 12
at_00657A:
        add.l   %d4,%d5                         | the next tile entry
|@ words 00657A DA84
|@ cycles 00657A 6
|@ path 006552 t t t to 00657C = 94 12
|@ path 006552 x n n to 00657C = 126 16
|@ path 006568 t to 006576 = 34 3               | the BCC.W after ORI.B #$01,(A0) is taken
| tile step 1: a column of 15 tiles starts here
at_00657C:
        dbra    %d3,at_006584
|@ words 00657C 51CB 0006
|@ cycles 00657C 10 t
|@ cycles 00657C 14 x
at_006580:
        move.b  (%a2)+,%d1
|@ words 006580 121A
|@ cycles 006580 8
at_006582:
        moveq   #3,%d3
|@ words 006582 7603
|@ cycles 006582 4
at_006584:
        move.w  (%a0)+,%d5
|@ words 006584 3A18
|@ cycles 006584 8
at_006586:
        move.l  %d5,(%a6)
|@ words 006586 2C85
|@ cycles 006586 12
at_006588:
        add.l   %d4,%d5
|@ words 006588 DA84
|@ cycles 006588 6
at_00658A:
        andi.w  #0xff01,%d2
|@ words 00658A 0242 FF01
|@ cycles 00658A 8
at_00658E:
        add.b   %d1,%d1
|@ words 00658E D201
|@ cycles 00658E 4
at_006590:
        bcc.w   at_006598
|@ words 006590 6400 0006
|@ cycles 006590 10 t
|@ cycles 006590 12 n
at_006594:
        ori.w   #0x0010,%d2
|@ words 006594 0042 0010
|@ cycles 006594 8
at_006598:
        add.b   %d1,%d1
|@ words 006598 D201
|@ cycles 006598 4
at_00659A:
        bcc.w   at_0065A0
|@ words 00659A 6400 0004
|@ cycles 00659A 10 t
|@ cycles 00659A 12 n
at_00659E:
        addq.w  #2,%d2
|@ words 00659E 5442
|@ cycles 00659E 4
at_0065A0:
        move.w  %d2,%d5
|@ words 0065A0 3A02
|@ cycles 0065A0 4
at_0065A2:
        move.l  %d5,(%a6)
|@ words 0065A2 2C85
|@ cycles 0065A2 12
at_0065A4:
        add.l   %d4,%d5
|@ words 0065A4 DA84
|@ cycles 0065A4 6
|@ path 00657C t t t to 0065A6 = 94 12
|@ path 00657C x n n to 0065A6 = 126 16
| tile step 2: a column of 14 tiles starts here
at_0065A6:
        dbra    %d3,at_0065AE
|@ words 0065A6 51CB 0006
|@ cycles 0065A6 10 t
|@ cycles 0065A6 14 x
at_0065AA:
        move.b  (%a2)+,%d1
|@ words 0065AA 121A
|@ cycles 0065AA 8
at_0065AC:
        moveq   #3,%d3
|@ words 0065AC 7603
|@ cycles 0065AC 4
at_0065AE:
        move.w  (%a0)+,%d5
|@ words 0065AE 3A18
|@ cycles 0065AE 8
at_0065B0:
        move.l  %d5,(%a6)
|@ words 0065B0 2C85
|@ cycles 0065B0 12
at_0065B2:
        add.l   %d4,%d5
|@ words 0065B2 DA84
|@ cycles 0065B2 6
at_0065B4:
        andi.w  #0xff01,%d2
|@ words 0065B4 0242 FF01
|@ cycles 0065B4 8
at_0065B8:
        add.b   %d1,%d1
|@ words 0065B8 D201
|@ cycles 0065B8 4
at_0065BA:
        bcc.w   at_0065C2
|@ words 0065BA 6400 0006
|@ cycles 0065BA 10 t
|@ cycles 0065BA 12 n
at_0065BE:
        ori.w   #0x0010,%d2
|@ words 0065BE 0042 0010
|@ cycles 0065BE 8
at_0065C2:
        add.b   %d1,%d1
|@ words 0065C2 D201
|@ cycles 0065C2 4
at_0065C4:
        bcc.w   at_0065CA
|@ words 0065C4 6400 0004
|@ cycles 0065C4 10 t
|@ cycles 0065C4 12 n
|@ inside 0065C6 0065C4
|@ decode 0065C6 "ORI.B #$42,D4" 8
at_0065C8:
        addq.w  #2,%d2
|@ words 0065C8 5442
|@ cycles 0065C8 4
at_0065CA:
        move.w  %d2,%d5
|@ words 0065CA 3A02
|@ cycles 0065CA 4
at_0065CC:
        move.l  %d5,(%a6)
|@ words 0065CC 2C85
|@ cycles 0065CC 12
at_0065CE:
        add.l   %d4,%d5
|@ words 0065CE DA84
|@ cycles 0065CE 6
|@ path 0065A6 t t t to 0065D0 = 94 12
|@ path 0065A6 x n n to 0065D0 = 126 16
|@ path 0065C6 to 0065CA = 8 1
| tile step 3: a column of 13 tiles starts here
at_0065D0:
        dbra    %d3,at_0065D8
|@ words 0065D0 51CB 0006
|@ cycles 0065D0 10 t
|@ cycles 0065D0 14 x
at_0065D4:
        move.b  (%a2)+,%d1
|@ words 0065D4 121A
|@ cycles 0065D4 8
at_0065D6:
        moveq   #3,%d3
|@ words 0065D6 7603
|@ cycles 0065D6 4
at_0065D8:
        move.w  (%a0)+,%d5
|@ words 0065D8 3A18
|@ cycles 0065D8 8
at_0065DA:
        move.l  %d5,(%a6)
|@ words 0065DA 2C85
|@ cycles 0065DA 12
at_0065DC:
        add.l   %d4,%d5
|@ words 0065DC DA84
|@ cycles 0065DC 6
at_0065DE:
        andi.w  #0xff01,%d2
|@ words 0065DE 0242 FF01
|@ cycles 0065DE 8
at_0065E2:
        add.b   %d1,%d1
|@ words 0065E2 D201
|@ cycles 0065E2 4
at_0065E4:
        bcc.w   at_0065EC
|@ words 0065E4 6400 0006
|@ cycles 0065E4 10 t
|@ cycles 0065E4 12 n
at_0065E8:
        ori.w   #0x0010,%d2
|@ words 0065E8 0042 0010
|@ cycles 0065E8 8
at_0065EC:
        add.b   %d1,%d1
|@ words 0065EC D201
|@ cycles 0065EC 4
at_0065EE:
        bcc.w   at_0065F4
|@ words 0065EE 6400 0004
|@ cycles 0065EE 10 t
|@ cycles 0065EE 12 n
at_0065F2:
        addq.w  #2,%d2
|@ words 0065F2 5442
|@ cycles 0065F2 4
at_0065F4:
        move.w  %d2,%d5
|@ words 0065F4 3A02
|@ cycles 0065F4 4
at_0065F6:
        move.l  %d5,(%a6)
|@ words 0065F6 2C85
|@ cycles 0065F6 12
at_0065F8:
        add.l   %d4,%d5
|@ words 0065F8 DA84
|@ cycles 0065F8 6
|@ path 0065D0 t t t to 0065FA = 94 12
|@ path 0065D0 x n n to 0065FA = 126 16
| tile step 4: a column of 12 tiles starts here
at_0065FA:
        dbra    %d3,at_006602
|@ words 0065FA 51CB 0006
|@ cycles 0065FA 10 t
|@ cycles 0065FA 14 x
at_0065FE:
        move.b  (%a2)+,%d1
|@ words 0065FE 121A
|@ cycles 0065FE 8
at_006600:
        moveq   #3,%d3
|@ words 006600 7603
|@ cycles 006600 4
at_006602:
        move.w  (%a0)+,%d5
|@ words 006602 3A18
|@ cycles 006602 8
at_006604:
        move.l  %d5,(%a6)
|@ words 006604 2C85
|@ cycles 006604 12
at_006606:
        add.l   %d4,%d5
|@ words 006606 DA84
|@ cycles 006606 6
at_006608:
        andi.w  #0xff01,%d2
|@ words 006608 0242 FF01
|@ cycles 006608 8
at_00660C:
        add.b   %d1,%d1
|@ words 00660C D201
|@ cycles 00660C 4
at_00660E:
        bcc.w   at_006616
|@ words 00660E 6400 0006
|@ cycles 00660E 10 t
|@ cycles 00660E 12 n
|@ inside 006610 00660E
|@ decode 006610 "ORI.B #$42,D6" 8
|@ decode 006614 "ORI.B #$01,(A0)" 16
at_006612:
        ori.w   #0x0010,%d2
|@ words 006612 0042 0010
|@ cycles 006612 8
|@ inside 006614 006612
|@ decode 006614 "ORI.B #$01,(A0)" 16
at_006616:
        add.b   %d1,%d1
|@ words 006616 D201
|@ cycles 006616 4
at_006618:
        bcc.w   at_00661E
|@ words 006618 6400 0004
|@ cycles 006618 10 t
|@ cycles 006618 12 n
|@ inside 00661A 006618
|@ decode 00661A "ORI.B #$42,D4" 8
at_00661C:
        addq.w  #2,%d2
|@ words 00661C 5442
|@ cycles 00661C 4
at_00661E:
        move.w  %d2,%d5
|@ words 00661E 3A02
|@ cycles 00661E 4
at_006620:
        move.l  %d5,(%a6)
|@ words 006620 2C85
|@ cycles 006620 12
at_006622:
        add.l   %d4,%d5
|@ words 006622 DA84
|@ cycles 006622 6
|@ path 0065FA t t t to 006624 = 94 12
|@ path 0065FA x n n to 006624 = 126 16
|@ path 006610 t to 00661E = 34 3               | the BCC.W after ORI.B #$01,(A0) is taken
|@ path 006614 t to 00661E = 26 2
|@ path 00661A to 00661E = 8 1
| tile step 5: a column of 11 tiles starts here
at_006624:
        dbra    %d3,at_00662C
|@ words 006624 51CB 0006
|@ cycles 006624 10 t
|@ cycles 006624 14 x
|@ inside 006626 006624
|@ decode 006626 "ORI.B #$1A,D6" 8
at_006628:
        move.b  (%a2)+,%d1
|@ words 006628 121A
|@ cycles 006628 8
at_00662A:
        moveq   #3,%d3
|@ words 00662A 7603
|@ cycles 00662A 4
at_00662C:
        move.w  (%a0)+,%d5
|@ words 00662C 3A18
|@ cycles 00662C 8
at_00662E:
        move.l  %d5,(%a6)
|@ words 00662E 2C85
|@ cycles 00662E 12
at_006630:
        add.l   %d4,%d5
|@ words 006630 DA84
|@ cycles 006630 6
at_006632:
        andi.w  #0xff01,%d2
|@ words 006632 0242 FF01
|@ cycles 006632 8
at_006636:
        add.b   %d1,%d1
|@ words 006636 D201
|@ cycles 006636 4
at_006638:
        bcc.w   at_006640
|@ words 006638 6400 0006
|@ cycles 006638 10 t
|@ cycles 006638 12 n
at_00663C:
        ori.w   #0x0010,%d2
|@ words 00663C 0042 0010
|@ cycles 00663C 8
at_006640:
        add.b   %d1,%d1
|@ words 006640 D201
|@ cycles 006640 4
at_006642:
        bcc.w   at_006648
|@ words 006642 6400 0004
|@ cycles 006642 10 t
|@ cycles 006642 12 n
at_006646:
        addq.w  #2,%d2
|@ words 006646 5442
|@ cycles 006646 4
at_006648:
        move.w  %d2,%d5
|@ words 006648 3A02
|@ cycles 006648 4
at_00664A:
        move.l  %d5,(%a6)
|@ words 00664A 2C85
|@ cycles 00664A 12
at_00664C:
        add.l   %d4,%d5
|@ words 00664C DA84
|@ cycles 00664C 6
|@ path 006624 t t t to 00664E = 94 12
|@ path 006624 x n n to 00664E = 126 16
|@ path 006626 to 00662C = 12 2                 | no flag byte, D3 := 3
| tile step 6: a column of 10 tiles starts here
at_00664E:
        dbra    %d3,at_006656
|@ words 00664E 51CB 0006
|@ cycles 00664E 10 t
|@ cycles 00664E 14 x
at_006652:
        move.b  (%a2)+,%d1
|@ words 006652 121A
|@ cycles 006652 8
at_006654:
        moveq   #3,%d3
|@ words 006654 7603
|@ cycles 006654 4
at_006656:
        move.w  (%a0)+,%d5
|@ words 006656 3A18
|@ cycles 006656 8
at_006658:
        move.l  %d5,(%a6)
|@ words 006658 2C85
|@ cycles 006658 12
at_00665A:
        add.l   %d4,%d5
|@ words 00665A DA84
|@ cycles 00665A 6
at_00665C:
        andi.w  #0xff01,%d2
|@ words 00665C 0242 FF01
|@ cycles 00665C 8
at_006660:
        add.b   %d1,%d1
|@ words 006660 D201
|@ cycles 006660 4
at_006662:
        bcc.w   at_00666A
|@ words 006662 6400 0006
|@ cycles 006662 10 t
|@ cycles 006662 12 n
|@ inside 006664 006662
|@ decode 006664 "ORI.B #$42,D6" 8
|@ decode 006668 "ORI.B #$01,(A0)" 16
at_006666:
        ori.w   #0x0010,%d2
|@ words 006666 0042 0010
|@ cycles 006666 8
at_00666A:
        add.b   %d1,%d1
|@ words 00666A D201
|@ cycles 00666A 4
at_00666C:
        bcc.w   at_006672
|@ words 00666C 6400 0004
|@ cycles 00666C 10 t
|@ cycles 00666C 12 n
at_006670:
        addq.w  #2,%d2
|@ words 006670 5442
|@ cycles 006670 4
at_006672:
        move.w  %d2,%d5
|@ words 006672 3A02
|@ cycles 006672 4
at_006674:
        move.l  %d5,(%a6)
|@ words 006674 2C85
|@ cycles 006674 12
at_006676:
        add.l   %d4,%d5
|@ words 006676 DA84
|@ cycles 006676 6
|@ path 00664E t t t to 006678 = 94 12
|@ path 00664E x n n to 006678 = 126 16
|@ path 006664 t to 006672 = 34 3               | the BCC.W after ORI.B #$01,(A0) is taken
| tile step 7: a column of 9 tiles starts here
at_006678:
        dbra    %d3,at_006680
|@ words 006678 51CB 0006
|@ cycles 006678 10 t
|@ cycles 006678 14 x
at_00667C:
        move.b  (%a2)+,%d1
|@ words 00667C 121A
|@ cycles 00667C 8
at_00667E:
        moveq   #3,%d3
|@ words 00667E 7603
|@ cycles 00667E 4
at_006680:
        move.w  (%a0)+,%d5
|@ words 006680 3A18
|@ cycles 006680 8
at_006682:
        move.l  %d5,(%a6)
|@ words 006682 2C85
|@ cycles 006682 12
at_006684:
        add.l   %d4,%d5
|@ words 006684 DA84
|@ cycles 006684 6
at_006686:
        andi.w  #0xff01,%d2
|@ words 006686 0242 FF01
|@ cycles 006686 8
at_00668A:
        add.b   %d1,%d1
|@ words 00668A D201
|@ cycles 00668A 4
at_00668C:
        bcc.w   at_006694
|@ words 00668C 6400 0006
|@ cycles 00668C 10 t
|@ cycles 00668C 12 n
|@ inside 00668E 00668C
|@ decode 00668E "ORI.B #$42,D6" 8
|@ decode 006692 "ORI.B #$01,(A0)" 16
at_006690:
        ori.w   #0x0010,%d2
|@ words 006690 0042 0010
|@ cycles 006690 8
at_006694:
        add.b   %d1,%d1
|@ words 006694 D201
|@ cycles 006694 4
at_006696:
        bcc.w   at_00669C
|@ words 006696 6400 0004
|@ cycles 006696 10 t
|@ cycles 006696 12 n
at_00669A:
        addq.w  #2,%d2
|@ words 00669A 5442
|@ cycles 00669A 4
at_00669C:
        move.w  %d2,%d5
|@ words 00669C 3A02
|@ cycles 00669C 4
at_00669E:
        move.l  %d5,(%a6)
|@ words 00669E 2C85
|@ cycles 00669E 12
at_0066A0:
        add.l   %d4,%d5
|@ words 0066A0 DA84
|@ cycles 0066A0 6
|@ path 006678 t t t to 0066A2 = 94 12
|@ path 006678 x n n to 0066A2 = 126 16
|@ path 00668E t to 00669C = 34 3               | the BCC.W after ORI.B #$01,(A0) is taken
| tile step 8: a column of 8 tiles starts here
at_0066A2:
        dbra    %d3,at_0066AA
|@ words 0066A2 51CB 0006
|@ cycles 0066A2 10 t
|@ cycles 0066A2 14 x
at_0066A6:
        move.b  (%a2)+,%d1
|@ words 0066A6 121A
|@ cycles 0066A6 8
at_0066A8:
        moveq   #3,%d3
|@ words 0066A8 7603
|@ cycles 0066A8 4
at_0066AA:
        move.w  (%a0)+,%d5
|@ words 0066AA 3A18
|@ cycles 0066AA 8
at_0066AC:
        move.l  %d5,(%a6)
|@ words 0066AC 2C85
|@ cycles 0066AC 12
at_0066AE:
        add.l   %d4,%d5
|@ words 0066AE DA84
|@ cycles 0066AE 6
at_0066B0:
        andi.w  #0xff01,%d2
|@ words 0066B0 0242 FF01
|@ cycles 0066B0 8
at_0066B4:
        add.b   %d1,%d1
|@ words 0066B4 D201
|@ cycles 0066B4 4
at_0066B6:
        bcc.w   at_0066BE
|@ words 0066B6 6400 0006
|@ cycles 0066B6 10 t
|@ cycles 0066B6 12 n
|@ inside 0066B8 0066B6
|@ decode 0066B8 "ORI.B #$42,D6" 8
|@ decode 0066BC "ORI.B #$01,(A0)" 16
at_0066BA:
        ori.w   #0x0010,%d2
|@ words 0066BA 0042 0010
|@ cycles 0066BA 8
|@ inside 0066BC 0066BA
|@ decode 0066BC "ORI.B #$01,(A0)" 16
at_0066BE:
        add.b   %d1,%d1
|@ words 0066BE D201
|@ cycles 0066BE 4
at_0066C0:
        bcc.w   at_0066C6
|@ words 0066C0 6400 0004
|@ cycles 0066C0 10 t
|@ cycles 0066C0 12 n
|@ inside 0066C2 0066C0
|@ decode 0066C2 "ORI.B #$42,D4" 8
at_0066C4:
        addq.w  #2,%d2
|@ words 0066C4 5442
|@ cycles 0066C4 4
at_0066C6:
        move.w  %d2,%d5
|@ words 0066C6 3A02
|@ cycles 0066C6 4
at_0066C8:
        move.l  %d5,(%a6)
|@ words 0066C8 2C85
|@ cycles 0066C8 12
at_0066CA:
        add.l   %d4,%d5
|@ words 0066CA DA84
|@ cycles 0066CA 6
|@ path 0066A2 t t t to 0066CC = 94 12
|@ path 0066A2 x n n to 0066CC = 126 16
|@ path 0066B8 t to 0066C6 = 34 3               | the BCC.W after ORI.B #$01,(A0) is taken
|@ path 0066BC t to 0066C6 = 26 2
|@ path 0066C2 to 0066C6 = 8 1
| tile step 9: a column of 7 tiles starts here
at_0066CC:
        dbra    %d3,at_0066D4
|@ words 0066CC 51CB 0006
|@ cycles 0066CC 10 t
|@ cycles 0066CC 14 x
at_0066D0:
        move.b  (%a2)+,%d1
|@ words 0066D0 121A
|@ cycles 0066D0 8
at_0066D2:
        moveq   #3,%d3
|@ words 0066D2 7603
|@ cycles 0066D2 4
at_0066D4:
        move.w  (%a0)+,%d5
|@ words 0066D4 3A18
|@ cycles 0066D4 8
at_0066D6:
        move.l  %d5,(%a6)
|@ words 0066D6 2C85
|@ cycles 0066D6 12
at_0066D8:
        add.l   %d4,%d5
|@ words 0066D8 DA84
|@ cycles 0066D8 6
at_0066DA:
        andi.w  #0xff01,%d2
|@ words 0066DA 0242 FF01
|@ cycles 0066DA 8
at_0066DE:
        add.b   %d1,%d1
|@ words 0066DE D201
|@ cycles 0066DE 4
at_0066E0:
        bcc.w   at_0066E8
|@ words 0066E0 6400 0006
|@ cycles 0066E0 10 t
|@ cycles 0066E0 12 n
at_0066E4:
        ori.w   #0x0010,%d2
|@ words 0066E4 0042 0010
|@ cycles 0066E4 8
|@ inside 0066E6 0066E4
|@ decode 0066E6 "ORI.B #$01,(A0)" 16
at_0066E8:
        add.b   %d1,%d1
|@ words 0066E8 D201
|@ cycles 0066E8 4
at_0066EA:
        bcc.w   at_0066F0
|@ words 0066EA 6400 0004
|@ cycles 0066EA 10 t
|@ cycles 0066EA 12 n
|@ inside 0066EC 0066EA
|@ decode 0066EC "ORI.B #$42,D4" 8
at_0066EE:
        addq.w  #2,%d2
|@ words 0066EE 5442
|@ cycles 0066EE 4
at_0066F0:
        move.w  %d2,%d5
|@ words 0066F0 3A02
|@ cycles 0066F0 4
at_0066F2:
        move.l  %d5,(%a6)
|@ words 0066F2 2C85
|@ cycles 0066F2 12
at_0066F4:
        add.l   %d4,%d5
|@ words 0066F4 DA84
|@ cycles 0066F4 6
|@ path 0066CC t t t to 0066F6 = 94 12
|@ path 0066CC x n n to 0066F6 = 126 16
|@ path 0066E6 t to 0066F0 = 26 2
|@ path 0066EC to 0066F0 = 8 1
| tile step 10: a column of 6 tiles starts here
at_0066F6:
        dbra    %d3,at_0066FE
|@ words 0066F6 51CB 0006
|@ cycles 0066F6 10 t
|@ cycles 0066F6 14 x
at_0066FA:
        move.b  (%a2)+,%d1
|@ words 0066FA 121A
|@ cycles 0066FA 8
at_0066FC:
        moveq   #3,%d3
|@ words 0066FC 7603
|@ cycles 0066FC 4
at_0066FE:
        move.w  (%a0)+,%d5
|@ words 0066FE 3A18
|@ cycles 0066FE 8
at_006700:
        move.l  %d5,(%a6)
|@ words 006700 2C85
|@ cycles 006700 12
at_006702:
        add.l   %d4,%d5
|@ words 006702 DA84
|@ cycles 006702 6
at_006704:
        andi.w  #0xff01,%d2
|@ words 006704 0242 FF01
|@ cycles 006704 8
at_006708:
        add.b   %d1,%d1
|@ words 006708 D201
|@ cycles 006708 4
at_00670A:
        bcc.w   at_006712
|@ words 00670A 6400 0006
|@ cycles 00670A 10 t
|@ cycles 00670A 12 n
|@ inside 00670C 00670A
|@ decode 00670C "ORI.B #$42,D6" 8
|@ decode 006710 "ORI.B #$01,(A0)" 16
at_00670E:
        ori.w   #0x0010,%d2
|@ words 00670E 0042 0010
|@ cycles 00670E 8
|@ inside 006710 00670E
|@ decode 006710 "ORI.B #$01,(A0)" 16
at_006712:
        add.b   %d1,%d1
|@ words 006712 D201
|@ cycles 006712 4
at_006714:
        bcc.w   at_00671A
|@ words 006714 6400 0004
|@ cycles 006714 10 t
|@ cycles 006714 12 n
|@ inside 006716 006714
|@ decode 006716 "ORI.B #$42,D4" 8
at_006718:
        addq.w  #2,%d2
|@ words 006718 5442
|@ cycles 006718 4
at_00671A:
        move.w  %d2,%d5
|@ words 00671A 3A02
|@ cycles 00671A 4
at_00671C:
        move.l  %d5,(%a6)
|@ words 00671C 2C85
|@ cycles 00671C 12
at_00671E:
        add.l   %d4,%d5
|@ words 00671E DA84
|@ cycles 00671E 6
|@ path 0066F6 t t t to 006720 = 94 12
|@ path 0066F6 x n n to 006720 = 126 16
|@ path 00670C t to 00671A = 34 3               | the BCC.W after ORI.B #$01,(A0) is taken
|@ path 006710 t to 00671A = 26 2
|@ path 006716 to 00671A = 8 1
| tile step 11: a column of 5 tiles starts here
at_006720:
        dbra    %d3,at_006728
|@ words 006720 51CB 0006
|@ cycles 006720 10 t
|@ cycles 006720 14 x
|@ inside 006722 006720
|@ decode 006722 "ORI.B #$1A,D6" 8
at_006724:
        move.b  (%a2)+,%d1
|@ words 006724 121A
|@ cycles 006724 8
at_006726:
        moveq   #3,%d3
|@ words 006726 7603
|@ cycles 006726 4
at_006728:
        move.w  (%a0)+,%d5
|@ words 006728 3A18
|@ cycles 006728 8
at_00672A:
        move.l  %d5,(%a6)
|@ words 00672A 2C85
|@ cycles 00672A 12
at_00672C:
        add.l   %d4,%d5
|@ words 00672C DA84
|@ cycles 00672C 6
at_00672E:
        andi.w  #0xff01,%d2
|@ words 00672E 0242 FF01
|@ cycles 00672E 8
at_006732:
        add.b   %d1,%d1
|@ words 006732 D201
|@ cycles 006732 4
at_006734:
        bcc.w   at_00673C
|@ words 006734 6400 0006
|@ cycles 006734 10 t
|@ cycles 006734 12 n
at_006738:
        ori.w   #0x0010,%d2
|@ words 006738 0042 0010
|@ cycles 006738 8
at_00673C:
        add.b   %d1,%d1
|@ words 00673C D201
|@ cycles 00673C 4
at_00673E:
        bcc.w   at_006744
|@ words 00673E 6400 0004
|@ cycles 00673E 10 t
|@ cycles 00673E 12 n
|@ inside 006740 00673E
|@ decode 006740 "ORI.B #$42,D4" 8
at_006742:
        addq.w  #2,%d2
|@ words 006742 5442
|@ cycles 006742 4
at_006744:
        move.w  %d2,%d5
|@ words 006744 3A02
|@ cycles 006744 4
at_006746:
        move.l  %d5,(%a6)
|@ words 006746 2C85
|@ cycles 006746 12
at_006748:
        add.l   %d4,%d5
|@ words 006748 DA84
|@ cycles 006748 6
|@ path 006720 t t t to 00674A = 94 12
|@ path 006720 x n n to 00674A = 126 16
|@ path 006722 to 006728 = 12 2                 | no flag byte, D3 := 3
|@ path 006740 to 006744 = 8 1
| tile step 12: a column of 4 tiles starts here
at_00674A:
        dbra    %d3,at_006752
|@ words 00674A 51CB 0006
|@ cycles 00674A 10 t
|@ cycles 00674A 14 x
at_00674E:
        move.b  (%a2)+,%d1
|@ words 00674E 121A
|@ cycles 00674E 8
at_006750:
        moveq   #3,%d3
|@ words 006750 7603
|@ cycles 006750 4
at_006752:
        move.w  (%a0)+,%d5
|@ words 006752 3A18
|@ cycles 006752 8
at_006754:
        move.l  %d5,(%a6)
|@ words 006754 2C85
|@ cycles 006754 12
at_006756:
        add.l   %d4,%d5
|@ words 006756 DA84
|@ cycles 006756 6
at_006758:
        andi.w  #0xff01,%d2
|@ words 006758 0242 FF01
|@ cycles 006758 8
at_00675C:
        add.b   %d1,%d1
|@ words 00675C D201
|@ cycles 00675C 4
at_00675E:
        bcc.w   at_006766
|@ words 00675E 6400 0006
|@ cycles 00675E 10 t
|@ cycles 00675E 12 n
at_006762:
        ori.w   #0x0010,%d2
|@ words 006762 0042 0010
|@ cycles 006762 8
at_006766:
        add.b   %d1,%d1
|@ words 006766 D201
|@ cycles 006766 4
at_006768:
        bcc.w   at_00676E
|@ words 006768 6400 0004
|@ cycles 006768 10 t
|@ cycles 006768 12 n
|@ inside 00676A 006768
|@ decode 00676A "ORI.B #$42,D4" 8
at_00676C:
        addq.w  #2,%d2
|@ words 00676C 5442
|@ cycles 00676C 4
at_00676E:
        move.w  %d2,%d5
|@ words 00676E 3A02
|@ cycles 00676E 4
at_006770:
        move.l  %d5,(%a6)
|@ words 006770 2C85
|@ cycles 006770 12
at_006772:
        add.l   %d4,%d5
|@ words 006772 DA84
|@ cycles 006772 6
|@ path 00674A t t t to 006774 = 94 12
|@ path 00674A x n n to 006774 = 126 16
|@ path 00676A to 00676E = 8 1
| tile step 13: a column of 3 tiles starts here
at_006774:
        dbra    %d3,at_00677C
|@ words 006774 51CB 0006
|@ cycles 006774 10 t
|@ cycles 006774 14 x
|@ inside 006776 006774
|@ decode 006776 "ORI.B #$1A,D6" 8
at_006778:
        move.b  (%a2)+,%d1
|@ words 006778 121A
|@ cycles 006778 8
at_00677A:
        moveq   #3,%d3
|@ words 00677A 7603
|@ cycles 00677A 4
at_00677C:
        move.w  (%a0)+,%d5
|@ words 00677C 3A18
|@ cycles 00677C 8
at_00677E:
        move.l  %d5,(%a6)
|@ words 00677E 2C85
|@ cycles 00677E 12
at_006780:
        add.l   %d4,%d5
|@ words 006780 DA84
|@ cycles 006780 6
at_006782:
        andi.w  #0xff01,%d2
|@ words 006782 0242 FF01
|@ cycles 006782 8
at_006786:
        add.b   %d1,%d1
|@ words 006786 D201
|@ cycles 006786 4
at_006788:
        bcc.w   at_006790
|@ words 006788 6400 0006
|@ cycles 006788 10 t
|@ cycles 006788 12 n
at_00678C:
        ori.w   #0x0010,%d2
|@ words 00678C 0042 0010
|@ cycles 00678C 8
at_006790:
        add.b   %d1,%d1
|@ words 006790 D201
|@ cycles 006790 4
at_006792:
        bcc.w   at_006798
|@ words 006792 6400 0004
|@ cycles 006792 10 t
|@ cycles 006792 12 n
at_006796:
        addq.w  #2,%d2
|@ words 006796 5442
|@ cycles 006796 4
at_006798:
        move.w  %d2,%d5
|@ words 006798 3A02
|@ cycles 006798 4
at_00679A:
        move.l  %d5,(%a6)
|@ words 00679A 2C85
|@ cycles 00679A 12
at_00679C:
        add.l   %d4,%d5
|@ words 00679C DA84
|@ cycles 00679C 6
|@ path 006774 t t t to 00679E = 94 12
|@ path 006774 x n n to 00679E = 126 16
|@ path 006776 to 00677C = 12 2                 | no flag byte, D3 := 3
| tile step 14: a column of 2 tiles starts here
at_00679E:
        dbra    %d3,at_0067A6
|@ words 00679E 51CB 0006
|@ cycles 00679E 10 t
|@ cycles 00679E 14 x
at_0067A2:
        move.b  (%a2)+,%d1
|@ words 0067A2 121A
|@ cycles 0067A2 8
at_0067A4:
        moveq   #3,%d3
|@ words 0067A4 7603
|@ cycles 0067A4 4
at_0067A6:
        move.w  (%a0)+,%d5
|@ words 0067A6 3A18
|@ cycles 0067A6 8
|@ words 0067A8 2C85
|@ cycles 0067A8 12
|@ words 0067AA DA84
|@ cycles 0067AA 6
|@ words 0067AC 0242 FF01
|@ cycles 0067AC 8
|@ words 0067B0 D201
|@ cycles 0067B0 4
|@ words 0067B2 6400 0006
|@ cycles 0067B2 10 t
|@ cycles 0067B2 12 n
|@ words 0067B6 0042 0010
|@ cycles 0067B6 8
|@ words 0067BA D201
|@ cycles 0067BA 4
|@ words 0067BC 6400 0004
|@ cycles 0067BC 10 t
|@ cycles 0067BC 12 n
|@ words 0067C0 5442
|@ cycles 0067C0 4
|@ words 0067C2 3A02
|@ cycles 0067C2 4
|@ words 0067C4 2C85
|@ cycles 0067C4 12
|@ words 0067C6 DA84
|@ cycles 0067C6 6
|@ path 00679E t t t to 0067C8 = 94 12
|@ path 00679E x n n to 0067C8 = 126 16
| tile step 15: a column of 1 tile starts here (asserted only: placed with the data words)
|@ words 0067C8 51CB 0006
|@ cycles 0067C8 10 t
|@ cycles 0067C8 14 x
|@ words 0067CC 121A
|@ cycles 0067CC 8
|@ words 0067CE 7603
|@ cycles 0067CE 4
|@ words 0067D0 3A18
|@ cycles 0067D0 8
|@ words 0067D2 2C85
|@ cycles 0067D2 12
|@ words 0067D4 DA84
|@ cycles 0067D4 6
|@ words 0067D6 0242 FF01
|@ cycles 0067D6 8
|@ words 0067DA D201
|@ cycles 0067DA 4
|@ words 0067DC 6400 0006
|@ cycles 0067DC 10 t
|@ cycles 0067DC 12 n
|@ inside 0067DE 0067DC
|@ decode 0067DE "ORI.B #$42,D6" 8
|@ decode 0067E2 "ORI.B #$01,(A0)" 16
|@ words 0067E0 0042 0010
|@ cycles 0067E0 8
|@ words 0067E4 D201
|@ cycles 0067E4 4
|@ words 0067E6 6400 0004
|@ cycles 0067E6 10 t
|@ cycles 0067E6 12 n
|@ inside 0067E8 0067E6
|@ decode 0067E8 "ORI.B #$42,D4" 8
|@ words 0067EA 5442
|@ cycles 0067EA 4
|@ words 0067EC 3A02
|@ cycles 0067EC 4
|@ words 0067EE 2C85
|@ cycles 0067EE 12
|@ words 0067F0 DA84
|@ cycles 0067F0 6
|@ path 0067C8 t t t to 0067F2 = 94 12
|@ path 0067C8 x n n to 0067F2 = 126 16
|@ path 0067DE t to 0067EC = 34 3               | the BCC.W after ORI.B #$01,(A0) is taken
|@ path 0067E8 to 0067EC = 8 1
| The column end: MOVEQ #1,D6; ADD.B 13(A4),D6, which carries when byte +13 is $FF (full
| height, no tail); BCS.W past the call; JSR $712E.W, the common tail. The loop step:
| ADDQ.W #1 to sprite_table_index, ADD.L D0,D5 (the next sprite), DBRA D7 to the loop head, RTS.
|@ words 0067F2 7C01
|@ cycles 0067F2 4
|@ words 0067F4 DC2C 000D
|@ cycles 0067F4 12
|@ words 0067F8 6500 0006
|@ cycles 0067F8 10 t
|@ cycles 0067F8 12 n
|@ words 0067FC 4EB8 712E
|@ decode 0067FC "JSR $712E.W" 18
|@ words 006800 526D F662
|@ cycles 006800 16
|@ words 006804 DA80
|@ cycles 006804 6
|@ words 006806 51CF FD42
|@ decode 006806 "DBF D7,$00654A"
|@ cycles 006806 10 t
|@ cycles 006806 14 x
|@ words 00680A 4E75
|@ cycles 00680A 16
|@ path 0067F2 n to exit = 46 4                 | the tail called
|@ path 0067F2 t t to 00654A = 58 6             | no tail, back to the loop head
|@ path 0067F2 t t to exit = 80 8               | and the loop head run on
|@ path 0067F2 t x to exit = 78 7               | no tail, the last column
|@ path 006800 t to 00654A = 32 3               | from the tail's return
|@ path 006800 t to exit = 54 5
|@ path 006800 x to exit = 52 4
|@ path 0067F4 n to exit = 42 3

