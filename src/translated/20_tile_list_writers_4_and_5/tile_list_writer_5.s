| tile_list_writer_5: writes the tile lists of a sprite record's columns from its first sprite
| on. The set-up finds the palette increment after the tile words (A2 := A0 + 2 x D1), adds it
| to the high byte of the record's sprite word, and sends a horizontally flipped record to
| writer 6, which follows this routine's RTS. Otherwise it sets the column counter, clears D3 so
| that the first tile loads a flag byte, and points A3 at the first step of every column: 34
| bytes a step back from the sixteenth, so that a column of w + 1 tiles runs the last w + 1
| steps. Each step writes the next whole tile word from A0, then the attribute word: the sprite
| word with bits 7-1 cleared, bit 4 (tile number bit 16) from the first bit of the tile's pair,
| + 2 (vertical flip) from the second. The pairs come from A2, a byte every fourth tile, and run
| on across columns. The column end steps D5 to the next sprite, has sprite_writer_tail fill
| the rest of the tile list and loops on D7 to the column head.

        .section .at_004546,"ax"
at_004546:
        movea.l %a0,%a2
|@ words 004546 2448
|@ cycles 004546 4
|@ chosen 004546 6 : A2 := A0 + 2 x D1 as MOVEA.L and two ADDA.L D1, as in writer 1's set-up; other register orders are as long and as fast
at_004548:
        adda.l  %d1,%a2
|@ words 004548 D5C1
|@ cycles 004548 6
at_00454A:
        adda.l  %d1,%a2                         | A2: the palette increment
|@ words 00454A D5C1
|@ cycles 00454A 6
|@ path 004546 to 00454C = 16 3
at_00454C:
        move.w  14(%a4),-170(%a5)               | sprite_word := the record's sprite word
|@ words 00454C 3B6C 000E FF56
|@ cycles 00454C 20
at_004552:
        move.b  (%a2)+,%d0                      | the palette increment
|@ words 004552 101A
|@ cycles 004552 8
at_004554:
        add.b   %d0,-170(%a5)                   | onto the palette byte, modulo 256
|@ words 004554 D12D FF56
|@ cycles 004554 16
at_004558:
        move.w  -170(%a5),%d0                   | the attribute template
|@ words 004558 302D FF56
|@ cycles 004558 12
at_00455C:
        btst    #0,15(%a4)                      | horizontally flipped?
|@ words 00455C 082C 0000 000F
|@ cycles 00455C 16
at_004562:
        bne.w   0x47b6                          | writer 6 draws it, last sprite first
|@ words 004562 6600 0252
|@ cycles 004562 10 t
|@ cycles 004562 12 n
at_004566:
        moveq   #0,%d7
|@ words 004566 7E00
|@ cycles 004566 4
at_004568:
        move.b  18(%a4),%d7                     | columns after the first
|@ words 004568 1E2C 0012
|@ cycles 004568 12
at_00456C:
        moveq   #0,%d3                          | the first step loads a flag byte
|@ words 00456C 7600
|@ cycles 00456C 4
at_00456E:
        move.w  #0x40,%d4                       | 64 words a sprite
|@ words 00456E 383C 0040
|@ cycles 00456E 8
at_004572:
        move.w  16(%a4),%d6                     | w: tiles per column - 1
|@ words 004572 3C2C 0010
|@ cycles 004572 12
at_004576:
        mulu.w  #0x22,%d6                       | 34 bytes a step
|@ words 004576 CCFC 0022
|@ cycles 004576 42                             | the flat multiply of the runtime
at_00457A:
        lea     (0x4788-0x457c,%pc),%a3         | the sixteenth step
|@ words 00457A 47FA 020C
|@ cycles 00457A 8
|@ chosen 00457A 4 : A3 := $4788 as a PC-relative LEA like the sister writers' set-ups; LEA $4788.W,A3 and MOVEA.W #$4788,A3 are as long and as fast
at_00457E:
        suba.l  %d6,%a3                         | back w steps
|@ words 00457E 97C6
|@ cycles 00457E 6
| The column head, also reached from the column loop for each further column.
at_004580:
        andi.w  #0xffc0,%d5                     | the start of the sprite's tile list
|@ words 004580 0245 FFC0
|@ cycles 004580 8
at_004584:
        move.w  %d5,-2(%a6)                     | VRAM_ADDRESS
|@ words 004584 3D45 FFFE
|@ cycles 004584 12
at_004588:
        jmp     (%a3)                           | into the steps
|@ words 004588 4ED3
|@ cycles 004588 8

| step 1
at_00458A:
        dbf     %d3,at_004592                   | pairs left in D1?
|@ words 00458A 51CB 0006
|@ cycles 00458A 10 t
|@ cycles 00458A 14 x
|@ inside 00458C 00458A
|@ decode 00458C "ORI.B #$1A,D6"
|@ cycles 00458C 8
at_00458E:
        move.b  (%a2)+,%d1                      | no: the next flag byte
|@ words 00458E 121A
|@ cycles 00458E 8
at_004590:
        moveq   #3,%d3
|@ words 004590 7603
|@ cycles 004590 4
at_004592:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 004592 3C98
|@ cycles 004592 12
at_004594:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 004594 0240 FF01
|@ cycles 004594 8
at_004598:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004598 D201
|@ cycles 004598 4
at_00459A:
        bcc.w   at_0045A2
|@ words 00459A 6400 0006
|@ cycles 00459A 10 t
|@ cycles 00459A 12 n
|@ inside 00459C 00459A
|@ decode 00459C "ORI.B #$40,D6"
|@ cycles 00459C 8
|@ inside 0045A0 00459E
|@ decode 0045A0 "ORI.B #$01,(A0)"
|@ cycles 0045A0 16
at_00459E:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 00459E 0040 0010
|@ cycles 00459E 8
at_0045A2:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 0045A2 D201
|@ cycles 0045A2 4
at_0045A4:
        bcc.w   at_0045AA
|@ words 0045A4 6400 0004
|@ cycles 0045A4 10 t
|@ cycles 0045A4 12 n
|@ inside 0045A6 0045A4
|@ decode 0045A6 "ORI.B #$40,D4"
|@ cycles 0045A6 8
at_0045A8:
        addq.w  #2,%d0                          | vertical flip
|@ words 0045A8 5440
|@ cycles 0045A8 4
at_0045AA:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0045AA 3C80
|@ cycles 0045AA 8
| step 2
at_0045AC:
        dbf     %d3,at_0045B4                   | pairs left in D1?
|@ words 0045AC 51CB 0006
|@ cycles 0045AC 10 t
|@ cycles 0045AC 14 x
|@ inside 0045AE 0045AC
|@ decode 0045AE "ORI.B #$1A,D6"
|@ cycles 0045AE 8
at_0045B0:
        move.b  (%a2)+,%d1                      | no: the next flag byte
|@ words 0045B0 121A
|@ cycles 0045B0 8
at_0045B2:
        moveq   #3,%d3
|@ words 0045B2 7603
|@ cycles 0045B2 4
at_0045B4:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0045B4 3C98
|@ cycles 0045B4 12
at_0045B6:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 0045B6 0240 FF01
|@ cycles 0045B6 8
at_0045BA:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 0045BA D201
|@ cycles 0045BA 4
at_0045BC:
        bcc.w   at_0045C4
|@ words 0045BC 6400 0006
|@ cycles 0045BC 10 t
|@ cycles 0045BC 12 n
|@ inside 0045BE 0045BC
|@ decode 0045BE "ORI.B #$40,D6"
|@ cycles 0045BE 8
|@ inside 0045C2 0045C0
|@ decode 0045C2 "ORI.B #$01,(A0)"
|@ cycles 0045C2 16
at_0045C0:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 0045C0 0040 0010
|@ cycles 0045C0 8
at_0045C4:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 0045C4 D201
|@ cycles 0045C4 4
at_0045C6:
        bcc.w   at_0045CC
|@ words 0045C6 6400 0004
|@ cycles 0045C6 10 t
|@ cycles 0045C6 12 n
|@ inside 0045C8 0045C6
|@ decode 0045C8 "ORI.B #$40,D4"
|@ cycles 0045C8 8
at_0045CA:
        addq.w  #2,%d0                          | vertical flip
|@ words 0045CA 5440
|@ cycles 0045CA 4
at_0045CC:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0045CC 3C80
|@ cycles 0045CC 8
| step 3
at_0045CE:
        dbf     %d3,at_0045D6                   | pairs left in D1?
|@ words 0045CE 51CB 0006
|@ cycles 0045CE 10 t
|@ cycles 0045CE 14 x
|@ inside 0045D0 0045CE
|@ decode 0045D0 "ORI.B #$1A,D6"
|@ cycles 0045D0 8
at_0045D2:
        move.b  (%a2)+,%d1                      | no: the next flag byte
|@ words 0045D2 121A
|@ cycles 0045D2 8
at_0045D4:
        moveq   #3,%d3
|@ words 0045D4 7603
|@ cycles 0045D4 4
at_0045D6:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0045D6 3C98
|@ cycles 0045D6 12
at_0045D8:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 0045D8 0240 FF01
|@ cycles 0045D8 8
at_0045DC:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 0045DC D201
|@ cycles 0045DC 4
at_0045DE:
        bcc.w   at_0045E6
|@ words 0045DE 6400 0006
|@ cycles 0045DE 10 t
|@ cycles 0045DE 12 n
|@ inside 0045E0 0045DE
|@ decode 0045E0 "ORI.B #$40,D6"
|@ cycles 0045E0 8
|@ inside 0045E4 0045E2
|@ decode 0045E4 "ORI.B #$01,(A0)"
|@ cycles 0045E4 16
at_0045E2:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 0045E2 0040 0010
|@ cycles 0045E2 8
at_0045E6:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 0045E6 D201
|@ cycles 0045E6 4
at_0045E8:
        bcc.w   at_0045EE
|@ words 0045E8 6400 0004
|@ cycles 0045E8 10 t
|@ cycles 0045E8 12 n
|@ inside 0045EA 0045E8
|@ decode 0045EA "ORI.B #$40,D4"
|@ cycles 0045EA 8
at_0045EC:
        addq.w  #2,%d0                          | vertical flip
|@ words 0045EC 5440
|@ cycles 0045EC 4
at_0045EE:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0045EE 3C80
|@ cycles 0045EE 8
| step 4
at_0045F0:
        dbf     %d3,at_0045F8                   | pairs left in D1?
|@ words 0045F0 51CB 0006
|@ cycles 0045F0 10 t
|@ cycles 0045F0 14 x
|@ inside 0045F2 0045F0
|@ decode 0045F2 "ORI.B #$1A,D6"
|@ cycles 0045F2 8
at_0045F4:
        move.b  (%a2)+,%d1                      | no: the next flag byte
|@ words 0045F4 121A
|@ cycles 0045F4 8
at_0045F6:
        moveq   #3,%d3
|@ words 0045F6 7603
|@ cycles 0045F6 4
at_0045F8:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0045F8 3C98
|@ cycles 0045F8 12
at_0045FA:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 0045FA 0240 FF01
|@ cycles 0045FA 8
at_0045FE:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 0045FE D201
|@ cycles 0045FE 4
at_004600:
        bcc.w   at_004608
|@ words 004600 6400 0006
|@ cycles 004600 10 t
|@ cycles 004600 12 n
|@ inside 004602 004600
|@ decode 004602 "ORI.B #$40,D6"
|@ cycles 004602 8
|@ inside 004606 004604
|@ decode 004606 "ORI.B #$01,(A0)"
|@ cycles 004606 16
at_004604:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 004604 0040 0010
|@ cycles 004604 8
at_004608:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 004608 D201
|@ cycles 004608 4
at_00460A:
        bcc.w   at_004610
|@ words 00460A 6400 0004
|@ cycles 00460A 10 t
|@ cycles 00460A 12 n
|@ inside 00460C 00460A
|@ decode 00460C "ORI.B #$40,D4"
|@ cycles 00460C 8
at_00460E:
        addq.w  #2,%d0                          | vertical flip
|@ words 00460E 5440
|@ cycles 00460E 4
at_004610:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004610 3C80
|@ cycles 004610 8
| step 5
at_004612:
        dbf     %d3,at_00461A                   | pairs left in D1?
|@ words 004612 51CB 0006
|@ cycles 004612 10 t
|@ cycles 004612 14 x
|@ inside 004614 004612
|@ decode 004614 "ORI.B #$1A,D6"
|@ cycles 004614 8
at_004616:
        move.b  (%a2)+,%d1                      | no: the next flag byte
|@ words 004616 121A
|@ cycles 004616 8
at_004618:
        moveq   #3,%d3
|@ words 004618 7603
|@ cycles 004618 4
at_00461A:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 00461A 3C98
|@ cycles 00461A 12
at_00461C:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 00461C 0240 FF01
|@ cycles 00461C 8
at_004620:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004620 D201
|@ cycles 004620 4
at_004622:
        bcc.w   at_00462A
|@ words 004622 6400 0006
|@ cycles 004622 10 t
|@ cycles 004622 12 n
|@ inside 004624 004622
|@ decode 004624 "ORI.B #$40,D6"
|@ cycles 004624 8
|@ inside 004628 004626
|@ decode 004628 "ORI.B #$01,(A0)"
|@ cycles 004628 16
at_004626:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 004626 0040 0010
|@ cycles 004626 8
at_00462A:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 00462A D201
|@ cycles 00462A 4
at_00462C:
        bcc.w   at_004632
|@ words 00462C 6400 0004
|@ cycles 00462C 10 t
|@ cycles 00462C 12 n
|@ inside 00462E 00462C
|@ decode 00462E "ORI.B #$40,D4"
|@ cycles 00462E 8
at_004630:
        addq.w  #2,%d0                          | vertical flip
|@ words 004630 5440
|@ cycles 004630 4
at_004632:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004632 3C80
|@ cycles 004632 8
| step 6
at_004634:
        dbf     %d3,at_00463C                   | pairs left in D1?
|@ words 004634 51CB 0006
|@ cycles 004634 10 t
|@ cycles 004634 14 x
|@ inside 004636 004634
|@ decode 004636 "ORI.B #$1A,D6"
|@ cycles 004636 8
at_004638:
        move.b  (%a2)+,%d1                      | no: the next flag byte
|@ words 004638 121A
|@ cycles 004638 8
at_00463A:
        moveq   #3,%d3
|@ words 00463A 7603
|@ cycles 00463A 4
at_00463C:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 00463C 3C98
|@ cycles 00463C 12
at_00463E:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 00463E 0240 FF01
|@ cycles 00463E 8
at_004642:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004642 D201
|@ cycles 004642 4
at_004644:
        bcc.w   at_00464C
|@ words 004644 6400 0006
|@ cycles 004644 10 t
|@ cycles 004644 12 n
|@ inside 004646 004644
|@ decode 004646 "ORI.B #$40,D6"
|@ cycles 004646 8
|@ inside 00464A 004648
|@ decode 00464A "ORI.B #$01,(A0)"
|@ cycles 00464A 16
at_004648:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 004648 0040 0010
|@ cycles 004648 8
at_00464C:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 00464C D201
|@ cycles 00464C 4
at_00464E:
        bcc.w   at_004654
|@ words 00464E 6400 0004
|@ cycles 00464E 10 t
|@ cycles 00464E 12 n
|@ inside 004650 00464E
|@ decode 004650 "ORI.B #$40,D4"
|@ cycles 004650 8
at_004652:
        addq.w  #2,%d0                          | vertical flip
|@ words 004652 5440
|@ cycles 004652 4
at_004654:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004654 3C80
|@ cycles 004654 8
| step 7
at_004656:
        dbf     %d3,at_00465E                   | pairs left in D1?
|@ words 004656 51CB 0006
|@ cycles 004656 10 t
|@ cycles 004656 14 x
|@ inside 004658 004656
|@ decode 004658 "ORI.B #$1A,D6"
|@ cycles 004658 8
at_00465A:
        move.b  (%a2)+,%d1                      | no: the next flag byte
|@ words 00465A 121A
|@ cycles 00465A 8
at_00465C:
        moveq   #3,%d3
|@ words 00465C 7603
|@ cycles 00465C 4
at_00465E:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 00465E 3C98
|@ cycles 00465E 12
at_004660:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 004660 0240 FF01
|@ cycles 004660 8
at_004664:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004664 D201
|@ cycles 004664 4
at_004666:
        bcc.w   at_00466E
|@ words 004666 6400 0006
|@ cycles 004666 10 t
|@ cycles 004666 12 n
|@ inside 004668 004666
|@ decode 004668 "ORI.B #$40,D6"
|@ cycles 004668 8
|@ inside 00466C 00466A
|@ decode 00466C "ORI.B #$01,(A0)"
|@ cycles 00466C 16
at_00466A:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 00466A 0040 0010
|@ cycles 00466A 8
at_00466E:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 00466E D201
|@ cycles 00466E 4
at_004670:
        bcc.w   at_004676
|@ words 004670 6400 0004
|@ cycles 004670 10 t
|@ cycles 004670 12 n
|@ inside 004672 004670
|@ decode 004672 "ORI.B #$40,D4"
|@ cycles 004672 8
at_004674:
        addq.w  #2,%d0                          | vertical flip
|@ words 004674 5440
|@ cycles 004674 4
at_004676:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004676 3C80
|@ cycles 004676 8
| step 8
at_004678:
        dbf     %d3,at_004680                   | pairs left in D1?
|@ words 004678 51CB 0006
|@ cycles 004678 10 t
|@ cycles 004678 14 x
|@ inside 00467A 004678
|@ decode 00467A "ORI.B #$1A,D6"
|@ cycles 00467A 8
at_00467C:
        move.b  (%a2)+,%d1                      | no: the next flag byte
|@ words 00467C 121A
|@ cycles 00467C 8
at_00467E:
        moveq   #3,%d3
|@ words 00467E 7603
|@ cycles 00467E 4
at_004680:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 004680 3C98
|@ cycles 004680 12
at_004682:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 004682 0240 FF01
|@ cycles 004682 8
at_004686:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004686 D201
|@ cycles 004686 4
at_004688:
        bcc.w   at_004690
|@ words 004688 6400 0006
|@ cycles 004688 10 t
|@ cycles 004688 12 n
|@ inside 00468A 004688
|@ decode 00468A "ORI.B #$40,D6"
|@ cycles 00468A 8
|@ inside 00468E 00468C
|@ decode 00468E "ORI.B #$01,(A0)"
|@ cycles 00468E 16
at_00468C:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 00468C 0040 0010
|@ cycles 00468C 8
at_004690:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 004690 D201
|@ cycles 004690 4
at_004692:
        bcc.w   at_004698
|@ words 004692 6400 0004
|@ cycles 004692 10 t
|@ cycles 004692 12 n
|@ inside 004694 004692
|@ decode 004694 "ORI.B #$40,D4"
|@ cycles 004694 8
at_004696:
        addq.w  #2,%d0                          | vertical flip
|@ words 004696 5440
|@ cycles 004696 4
at_004698:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004698 3C80
|@ cycles 004698 8
| step 9
at_00469A:
        dbf     %d3,at_0046A2                   | pairs left in D1?
|@ words 00469A 51CB 0006
|@ cycles 00469A 10 t
|@ cycles 00469A 14 x
|@ inside 00469C 00469A
|@ decode 00469C "ORI.B #$1A,D6"
|@ cycles 00469C 8
at_00469E:
        move.b  (%a2)+,%d1                      | no: the next flag byte
|@ words 00469E 121A
|@ cycles 00469E 8
at_0046A0:
        moveq   #3,%d3
|@ words 0046A0 7603
|@ cycles 0046A0 4
at_0046A2:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0046A2 3C98
|@ cycles 0046A2 12
at_0046A4:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 0046A4 0240 FF01
|@ cycles 0046A4 8
at_0046A8:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 0046A8 D201
|@ cycles 0046A8 4
at_0046AA:
        bcc.w   at_0046B2
|@ words 0046AA 6400 0006
|@ cycles 0046AA 10 t
|@ cycles 0046AA 12 n
|@ inside 0046AC 0046AA
|@ decode 0046AC "ORI.B #$40,D6"
|@ cycles 0046AC 8
|@ inside 0046B0 0046AE
|@ decode 0046B0 "ORI.B #$01,(A0)"
|@ cycles 0046B0 16
at_0046AE:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 0046AE 0040 0010
|@ cycles 0046AE 8
at_0046B2:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 0046B2 D201
|@ cycles 0046B2 4
at_0046B4:
        bcc.w   at_0046BA
|@ words 0046B4 6400 0004
|@ cycles 0046B4 10 t
|@ cycles 0046B4 12 n
|@ inside 0046B6 0046B4
|@ decode 0046B6 "ORI.B #$40,D4"
|@ cycles 0046B6 8
at_0046B8:
        addq.w  #2,%d0                          | vertical flip
|@ words 0046B8 5440
|@ cycles 0046B8 4
at_0046BA:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0046BA 3C80
|@ cycles 0046BA 8
| step 10
at_0046BC:
        dbf     %d3,at_0046C4                   | pairs left in D1?
|@ words 0046BC 51CB 0006
|@ cycles 0046BC 10 t
|@ cycles 0046BC 14 x
|@ inside 0046BE 0046BC
|@ decode 0046BE "ORI.B #$1A,D6"
|@ cycles 0046BE 8
at_0046C0:
        move.b  (%a2)+,%d1                      | no: the next flag byte
|@ words 0046C0 121A
|@ cycles 0046C0 8
at_0046C2:
        moveq   #3,%d3
|@ words 0046C2 7603
|@ cycles 0046C2 4
at_0046C4:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0046C4 3C98
|@ cycles 0046C4 12
at_0046C6:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 0046C6 0240 FF01
|@ cycles 0046C6 8
at_0046CA:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 0046CA D201
|@ cycles 0046CA 4
at_0046CC:
        bcc.w   at_0046D4
|@ words 0046CC 6400 0006
|@ cycles 0046CC 10 t
|@ cycles 0046CC 12 n
|@ inside 0046CE 0046CC
|@ decode 0046CE "ORI.B #$40,D6"
|@ cycles 0046CE 8
|@ inside 0046D2 0046D0
|@ decode 0046D2 "ORI.B #$01,(A0)"
|@ cycles 0046D2 16
at_0046D0:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 0046D0 0040 0010
|@ cycles 0046D0 8
at_0046D4:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 0046D4 D201
|@ cycles 0046D4 4
at_0046D6:
        bcc.w   at_0046DC
|@ words 0046D6 6400 0004
|@ cycles 0046D6 10 t
|@ cycles 0046D6 12 n
|@ inside 0046D8 0046D6
|@ decode 0046D8 "ORI.B #$40,D4"
|@ cycles 0046D8 8
at_0046DA:
        addq.w  #2,%d0                          | vertical flip
|@ words 0046DA 5440
|@ cycles 0046DA 4
at_0046DC:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0046DC 3C80
|@ cycles 0046DC 8
| step 11
at_0046DE:
        dbf     %d3,at_0046E6                   | pairs left in D1?
|@ words 0046DE 51CB 0006
|@ cycles 0046DE 10 t
|@ cycles 0046DE 14 x
|@ inside 0046E0 0046DE
|@ decode 0046E0 "ORI.B #$1A,D6"
|@ cycles 0046E0 8
at_0046E2:
        move.b  (%a2)+,%d1                      | no: the next flag byte
|@ words 0046E2 121A
|@ cycles 0046E2 8
at_0046E4:
        moveq   #3,%d3
|@ words 0046E4 7603
|@ cycles 0046E4 4
at_0046E6:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0046E6 3C98
|@ cycles 0046E6 12
at_0046E8:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 0046E8 0240 FF01
|@ cycles 0046E8 8
at_0046EC:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 0046EC D201
|@ cycles 0046EC 4
at_0046EE:
        bcc.w   at_0046F6
|@ words 0046EE 6400 0006
|@ cycles 0046EE 10 t
|@ cycles 0046EE 12 n
|@ inside 0046F0 0046EE
|@ decode 0046F0 "ORI.B #$40,D6"
|@ cycles 0046F0 8
|@ inside 0046F4 0046F2
|@ decode 0046F4 "ORI.B #$01,(A0)"
|@ cycles 0046F4 16
at_0046F2:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 0046F2 0040 0010
|@ cycles 0046F2 8
at_0046F6:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 0046F6 D201
|@ cycles 0046F6 4
at_0046F8:
        bcc.w   at_0046FE
|@ words 0046F8 6400 0004
|@ cycles 0046F8 10 t
|@ cycles 0046F8 12 n
|@ inside 0046FA 0046F8
|@ decode 0046FA "ORI.B #$40,D4"
|@ cycles 0046FA 8
at_0046FC:
        addq.w  #2,%d0                          | vertical flip
|@ words 0046FC 5440
|@ cycles 0046FC 4
at_0046FE:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0046FE 3C80
|@ cycles 0046FE 8
| step 12
at_004700:
        dbf     %d3,at_004708                   | pairs left in D1?
|@ words 004700 51CB 0006
|@ cycles 004700 10 t
|@ cycles 004700 14 x
|@ inside 004702 004700
|@ decode 004702 "ORI.B #$1A,D6"
|@ cycles 004702 8
at_004704:
        move.b  (%a2)+,%d1                      | no: the next flag byte
|@ words 004704 121A
|@ cycles 004704 8
at_004706:
        moveq   #3,%d3
|@ words 004706 7603
|@ cycles 004706 4
at_004708:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 004708 3C98
|@ cycles 004708 12
at_00470A:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 00470A 0240 FF01
|@ cycles 00470A 8
at_00470E:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 00470E D201
|@ cycles 00470E 4
at_004710:
        bcc.w   at_004718
|@ words 004710 6400 0006
|@ cycles 004710 10 t
|@ cycles 004710 12 n
|@ inside 004712 004710
|@ decode 004712 "ORI.B #$40,D6"
|@ cycles 004712 8
|@ inside 004716 004714
|@ decode 004716 "ORI.B #$01,(A0)"
|@ cycles 004716 16
at_004714:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 004714 0040 0010
|@ cycles 004714 8
at_004718:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 004718 D201
|@ cycles 004718 4
at_00471A:
        bcc.w   at_004720
|@ words 00471A 6400 0004
|@ cycles 00471A 10 t
|@ cycles 00471A 12 n
|@ inside 00471C 00471A
|@ decode 00471C "ORI.B #$40,D4"
|@ cycles 00471C 8
at_00471E:
        addq.w  #2,%d0                          | vertical flip
|@ words 00471E 5440
|@ cycles 00471E 4
at_004720:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004720 3C80
|@ cycles 004720 8
| step 13
at_004722:
        dbf     %d3,at_00472A                   | pairs left in D1?
|@ words 004722 51CB 0006
|@ cycles 004722 10 t
|@ cycles 004722 14 x
|@ inside 004724 004722
|@ decode 004724 "ORI.B #$1A,D6"
|@ cycles 004724 8
at_004726:
        move.b  (%a2)+,%d1                      | no: the next flag byte
|@ words 004726 121A
|@ cycles 004726 8
at_004728:
        moveq   #3,%d3
|@ words 004728 7603
|@ cycles 004728 4
at_00472A:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 00472A 3C98
|@ cycles 00472A 12
at_00472C:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 00472C 0240 FF01
|@ cycles 00472C 8
at_004730:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004730 D201
|@ cycles 004730 4
at_004732:
        bcc.w   at_00473A
|@ words 004732 6400 0006
|@ cycles 004732 10 t
|@ cycles 004732 12 n
|@ inside 004734 004732
|@ decode 004734 "ORI.B #$40,D6"
|@ cycles 004734 8
|@ inside 004738 004736
|@ decode 004738 "ORI.B #$01,(A0)"
|@ cycles 004738 16
at_004736:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 004736 0040 0010
|@ cycles 004736 8
at_00473A:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 00473A D201
|@ cycles 00473A 4
at_00473C:
        bcc.w   at_004742
|@ words 00473C 6400 0004
|@ cycles 00473C 10 t
|@ cycles 00473C 12 n
|@ inside 00473E 00473C
|@ decode 00473E "ORI.B #$40,D4"
|@ cycles 00473E 8
at_004740:
        addq.w  #2,%d0                          | vertical flip
|@ words 004740 5440
|@ cycles 004740 4
at_004742:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004742 3C80
|@ cycles 004742 8
| step 14
at_004744:
        dbf     %d3,at_00474C                   | pairs left in D1?
|@ words 004744 51CB 0006
|@ cycles 004744 10 t
|@ cycles 004744 14 x
|@ inside 004746 004744
|@ decode 004746 "ORI.B #$1A,D6"
|@ cycles 004746 8
at_004748:
        move.b  (%a2)+,%d1                      | no: the next flag byte
|@ words 004748 121A
|@ cycles 004748 8
at_00474A:
        moveq   #3,%d3
|@ words 00474A 7603
|@ cycles 00474A 4
at_00474C:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 00474C 3C98
|@ cycles 00474C 12
at_00474E:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 00474E 0240 FF01
|@ cycles 00474E 8
at_004752:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004752 D201
|@ cycles 004752 4
at_004754:
        bcc.w   at_00475C
|@ words 004754 6400 0006
|@ cycles 004754 10 t
|@ cycles 004754 12 n
|@ inside 004756 004754
|@ decode 004756 "ORI.B #$40,D6"
|@ cycles 004756 8
|@ inside 00475A 004758
|@ decode 00475A "ORI.B #$01,(A0)"
|@ cycles 00475A 16
at_004758:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 004758 0040 0010
|@ cycles 004758 8
at_00475C:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 00475C D201
|@ cycles 00475C 4
at_00475E:
        bcc.w   at_004764
|@ words 00475E 6400 0004
|@ cycles 00475E 10 t
|@ cycles 00475E 12 n
|@ inside 004760 00475E
|@ decode 004760 "ORI.B #$40,D4"
|@ cycles 004760 8
at_004762:
        addq.w  #2,%d0                          | vertical flip
|@ words 004762 5440
|@ cycles 004762 4
at_004764:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004764 3C80
|@ cycles 004764 8
| step 15
at_004766:
        dbf     %d3,at_00476E                   | pairs left in D1?
|@ words 004766 51CB 0006
|@ cycles 004766 10 t
|@ cycles 004766 14 x
|@ inside 004768 004766
|@ decode 004768 "ORI.B #$1A,D6"
|@ cycles 004768 8
at_00476A:
        move.b  (%a2)+,%d1                      | no: the next flag byte
|@ words 00476A 121A
|@ cycles 00476A 8
at_00476C:
        moveq   #3,%d3
|@ words 00476C 7603
|@ cycles 00476C 4
at_00476E:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 00476E 3C98
|@ cycles 00476E 12
at_004770:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 004770 0240 FF01
|@ cycles 004770 8
at_004774:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004774 D201
|@ cycles 004774 4
at_004776:
        bcc.w   at_00477E
|@ words 004776 6400 0006
|@ cycles 004776 10 t
|@ cycles 004776 12 n
|@ inside 004778 004776
|@ decode 004778 "ORI.B #$40,D6"
|@ cycles 004778 8
|@ inside 00477C 00477A
|@ decode 00477C "ORI.B #$01,(A0)"
|@ cycles 00477C 16
at_00477A:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 00477A 0040 0010
|@ cycles 00477A 8
at_00477E:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 00477E D201
|@ cycles 00477E 4
at_004780:
        bcc.w   at_004786
|@ words 004780 6400 0004
|@ cycles 004780 10 t
|@ cycles 004780 12 n
|@ inside 004782 004780
|@ decode 004782 "ORI.B #$40,D4"
|@ cycles 004782 8
at_004784:
        addq.w  #2,%d0                          | vertical flip
|@ words 004784 5440
|@ cycles 004784 4
at_004786:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004786 3C80
|@ cycles 004786 8
| step 16
at_004788:
        dbf     %d3,at_004790                   | pairs left in D1?
|@ words 004788 51CB 0006
|@ cycles 004788 10 t
|@ cycles 004788 14 x
|@ inside 00478A 004788
|@ decode 00478A "ORI.B #$1A,D6"
|@ cycles 00478A 8
at_00478C:
        move.b  (%a2)+,%d1                      | no: the next flag byte
|@ words 00478C 121A
|@ cycles 00478C 8
at_00478E:
        moveq   #3,%d3
|@ words 00478E 7603
|@ cycles 00478E 4
at_004790:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 004790 3C98
|@ cycles 004790 12
at_004792:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 004792 0240 FF01
|@ cycles 004792 8
at_004796:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004796 D201
|@ cycles 004796 4
at_004798:
        bcc.w   at_0047A0
|@ words 004798 6400 0006
|@ cycles 004798 10 t
|@ cycles 004798 12 n
|@ inside 00479A 004798
|@ decode 00479A "ORI.B #$40,D6"
|@ cycles 00479A 8
|@ inside 00479E 00479C
|@ decode 00479E "ORI.B #$01,(A0)"
|@ cycles 00479E 16
at_00479C:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 00479C 0040 0010
|@ cycles 00479C 8
at_0047A0:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 0047A0 D201
|@ cycles 0047A0 4
at_0047A2:
        bcc.w   at_0047A8
|@ words 0047A2 6400 0004
|@ cycles 0047A2 10 t
|@ cycles 0047A2 12 n
|@ inside 0047A4 0047A2
|@ decode 0047A4 "ORI.B #$40,D4"
|@ cycles 0047A4 8
at_0047A6:
        addq.w  #2,%d0                          | vertical flip
|@ words 0047A6 5440
|@ cycles 0047A6 4
at_0047A8:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0047A8 3C80
|@ cycles 0047A8 8
| The column end: the next sprite's tile list, the tail, the column loop.
at_0047AA:
        add.w   %d4,%d5
|@ words 0047AA DA44
|@ cycles 0047AA 4
at_0047AC:
        jsr     0x4f70.w                        | sprite_writer_tail
|@ words 0047AC 4EB8 4F70
|@ cycles 0047AC 18
at_0047B0:
        dbf     %d7,at_004580                   | the next column
|@ words 0047B0 51CF FDCE
|@ cycles 0047B0 10 t
|@ cycles 0047B0 14 x
at_0047B4:
        rts
|@ words 0047B4 4E75
|@ cycles 0047B4 16

| The set-up and the column head: to the jump into the steps, or through writer 6's set-up (one
| column, then more than one) to its jump.
|@ path 004546 to 004562 = 88 8
|@ path 004546 n to exit = 224 20
|@ path 004546 t t to exit = 224 20
|@ path 004546 t n to exit = 252 23
|@ path 004566 to exit = 124 11
|@ path 004580 to exit = 28 3
|@ path 004588 to exit = 8 1
| One step: no load and both bits clear; a load; the first bit; the second bit; the first tile
| of the worked block (load, first bit), its second tile (second bit).
|@ path 004788 t t t to 0047AA = 66 8
|@ path 004788 x t t to 0047AA = 82 10
|@ path 004788 t n t to 0047AA = 76 9
|@ path 004788 t t n to 0047AA = 72 9
|@ path 004788 x n t to 0047AA = 92 11
|@ path 004788 x n n to 0047AA = 98 12
| The column end and the column loop: the next column's head, or the return.
|@ path 0047AA to exit = 22 2
|@ path 0047B0 t to exit = 38 4
|@ path 0047B0 x to exit = 30 2
| Steps 15 and 16 from the jump for w = 1, with no load and both bits clear, to the tail.
|@ path 004766 t t t t t t to exit = 154 18
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00455E 1 ignored : the unused high byte of the bit number word
