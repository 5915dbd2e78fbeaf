| The gauges of the fight display (A3 = the side's object, A5 = $108000). A gauge has
| hud_gauge_length + 1 cells of 8 units in two rows of characters: empty $CE over $09, full $CD
| over $04, the partly filled cell from two 8-byte tables per side by (value AND 7). The first
| side fills from its cell 0 rightward, the second from its last cell leftward. Each frame the
| shown value (+138) moves one unit toward the actual value (+137, signed); the gauge is redrawn
| when it moves, and while it is below $20 it blinks between the attributes $3x and $4x (the
| first side by bit 2 of blink_timer, the second by bit 2 of bout_timer_frames when it moves). A
| negative shown value prints the two fixed rows $02E49E/$02E4AE instead.
| Services: queue_text $001686.

        .section .at_02D5D2,"ax"
at_02D5D2:                                      | the first side's gauge step (step_player_gauge)
        moveq   #1,%d1
        move.b  138(%a3),%d0                    | the shown value
        bmi.w   at_02D63A
        cmp.b   137(%a3),%d0                    | the actual value
        beq.w   at_02D618
        bge.w   at_02D5EA
        moveq   #-1,%d1
at_02D5EA:
        sub.b   %d1,138(%a3)                    | one unit toward the actual value
        blt.w   at_02D63A
        bsr.w   at_02D672                       | build_p1_gauge_strings (draw_gauge_cells)
at_02D5F6:
        move.w  #0x3000,%d0
        cmpi.b  #0x20,138(%a3)
        bge.w   at_02D612
        btst    #2,-0x3e6a(%a5)                 | blink_timer
        beq.w   at_02D612
        move.w  #0x4000,%d0
at_02D612:
        bsr.w   at_02D6DC                       | print_p1_gauge (queue_gauge_rows)
at_02D616:
        rts
at_02D618:
        cmpi.b  #0x20,138(%a3)
        bge.w   at_02D638
        move.w  #0x3000,%d0
        btst    #2,-0x3e6a(%a5)
at_02D62C:
        beq.w   at_02D634
        move.w  #0x4000,%d0
at_02D634:
        bsr.w   at_02D6DC
at_02D638:
        rts
at_02D63A:                                      | no gauge: the fixed rows
        move.w  0x830(%a5),%d3                  | hud_gauge_vram_address
        move.w  0x992(%a5),%d1                  | hud_gauge_length
        move.w  #0x3e00,%d0
        move.w  #0,%d2
        lea     0x2e49e-0x2d5d4-(.-at_02D5D2)(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
at_02D656:
        addq.w  #1,%d3
        move.w  0x992(%a5),%d1
        move.w  #0x3300,%d0
        move.w  #0,%d2
        lea     0x2e4ae-0x2d5d4-(.-at_02D5D2)(%pc),%a0
        nop
        jsr     0x1686.l
at_02D670:
        rts
at_02D672:                                      | build_p1_gauge_strings (draw_gauge_cells)
        lea     0x972(%a5),%a0                  | the end of p1_gauge_bottom
        move.l  #0x09090909,%d1                 | empty lower cells
        move.l  %d1,-(%a0)
        move.l  %d1,-(%a0)
        move.l  %d1,-(%a0)
        move.l  %d1,-(%a0)
        move.l  #0xcececece,%d1                 | empty upper cells
        move.l  %d1,-(%a0)
        move.l  %d1,-(%a0)
        move.l  %d1,-(%a0)
        move.l  %d1,-(%a0)
        move.b  138(%a3),%d0
        bmi.w   at_02D6CA
at_02D69A:
        move.b  %d0,%d1
        moveq   #0,%d3                          | cell 0
at_02D69E:
        subq.b  #8,%d1
        blt.w   at_02D6B6
        move.b  #0xcd,0(%a0,%d3.w)              | a full cell
        move.b  #4,16(%a0,%d3.w)
        addq.w  #1,%d3
        bra.w   at_02D69E
at_02D6B6:
        andi.w  #7,%d0
        move.b  0x2d6cc-0x2d6bc(%pc,%d0.w),%d1  | the partial cell, upper row
        move.b  %d1,0(%a0,%d3.w)
        move.b  0x2d6d4-0x2d6c4(%pc,%d0.w),%d1  | lower row
        move.b  %d1,16(%a0,%d3.w)
at_02D6CA:
        rts

        .section .at_02D6DC,"ax"
at_02D6DC:                                      | print_p1_gauge (queue_gauge_rows), D0.w = $3000 or $4000
        move.w  0x830(%a5),%d3
        ori.w   #0x0e00,%d0
        lea     0x952(%a5),%a0                  | p1_gauge_top
        move.w  0x992(%a5),%d1
        move.w  #0,%d2
        jsr     0x1686.l
at_02D6F6:
        andi.w  #0xf000,%d0
        ori.w   #0x0300,%d0
        addq.w  #1,%d3
        lea     0x962(%a5),%a0                  | p1_gauge_bottom
        move.w  0x992(%a5),%d1
        move.w  #0,%d2
        jsr     0x1686.l
at_02D712:
        rts
at_02D714:                                      | p2_gauge_step
        moveq   #1,%d1
        move.b  138(%a3),%d0
        bmi.w   at_02D77C
        cmp.b   137(%a3),%d0
        beq.w   at_02D75A
        bge.w   at_02D72C
        moveq   #-1,%d1
at_02D72C:
        sub.b   %d1,138(%a3)
        blt.w   at_02D77C
        bsr.w   at_02D7B6                       | build_p2_gauge_strings
at_02D738:
        move.w  #0x3000,%d0
        cmpi.b  #0x20,138(%a3)
        bge.w   at_02D754
        btst    #2,-0x297f(%a5)                 | bout_timer_frames
        beq.w   at_02D754
        move.w  #0x4000,%d0
at_02D754:
        bsr.w   at_02D822                       | print_p2_gauge
at_02D758:
        rts
at_02D75A:
        cmpi.b  #0x20,138(%a3)
        bge.w   at_02D758
        move.w  #0x3000,%d0
        btst    #2,-0x3e6a(%a5)                 | blink_timer
        beq.w   at_02D776
        move.w  #0x4000,%d0
at_02D776:
        bsr.w   at_02D822
at_02D77A:
        rts
at_02D77C:                                      | no gauge: the fixed rows
        move.w  0x992(%a5),%d1
        move.w  #0,%d2
        move.w  #0x3e00,%d0
        move.w  #0x72c4,%d3                     | column 22, row 4
        lea     0x2e49e-0x2d6de-(.-at_02D6DC)(%pc),%a0
        nop
        jsr     0x1686.l
at_02D798:
        move.w  0x992(%a5),%d1
        move.w  #0,%d2
        move.w  #0x3300,%d0
        move.w  #0x72c5,%d3
        lea     0x2e4ae-0x2d6de-(.-at_02D6DC)(%pc),%a0
        nop
        jsr     0x1686.l
at_02D7B4:
        rts
at_02D7B6:                                      | build_p2_gauge_strings
        move.b  138(%a3),%d0
        bmi.w   at_02D810                       | no gauge: the strings stay
        lea     0x992(%a5),%a0                  | the end of p2_gauge_bottom
        move.l  #0x09090909,%d1
        move.l  %d1,-(%a0)
        move.l  %d1,-(%a0)
        move.l  %d1,-(%a0)
        move.l  %d1,-(%a0)
        move.l  #0xcececece,%d1
        move.l  %d1,-(%a0)
        move.l  %d1,-(%a0)
        move.l  %d1,-(%a0)
        move.l  %d1,-(%a0)
        move.b  %d0,%d1
        move.w  0x992(%a5),%d3                  | the last cell
at_02D7E4:
        subq.b  #8,%d1
        blt.w   at_02D7FC
        move.b  #0xcd,0(%a0,%d3.w)
        move.b  #4,16(%a0,%d3.w)
        subq.w  #1,%d3
        bra.w   at_02D7E4
at_02D7FC:
        andi.w  #7,%d0
        move.b  0x2d812-0x2d802(%pc,%d0.w),%d1
        move.b  %d1,0(%a0,%d3.w)
        move.b  0x2d81a-0x2d80a(%pc,%d0.w),%d1
        move.b  %d1,16(%a0,%d3.w)
at_02D810:
        rts

        .section .at_02D822,"ax"
at_02D822:                                      | print_p2_gauge
        move.w  #0x72c4,%d3
        ori.w   #0x0e00,%d0
        lea     0x972(%a5),%a0                  | p2_gauge_top
        move.w  0x992(%a5),%d1
        move.w  #0,%d2
        jsr     0x1686.l
at_02D83C:
        andi.w  #0xf000,%d0
        ori.w   #0x0300,%d0
at_02D844:
        lea     0x982(%a5),%a0                  | p2_gauge_bottom
        move.w  #0x72c5,%d3
        move.w  0x992(%a5),%d1
        move.w  #0,%d2
        jsr     0x1686.l
at_02D85A:
        rts

|@ path 02D5D2 to 02D5D8 = 16 2
|@ cycles 02D5D8 10 t
|@ path 02D5D8 n to 02D5E0 = 24 2
|@ cycles 02D5E0 10 t
|@ cycles 02D5E0 12 n
|@ cycles 02D5E4 10 t
|@ path 02D5E4 n to 02D5EA = 16 2
|@ cycles 02D5EA 16
|@ cycles 02D5EE 10 t
|@ path 02D5EE n to exit = 30 2
|@ path 02D5F6 to 02D600 = 24 2
|@ cycles 02D600 10 t
|@ path 02D600 n to 02D60A = 28 2
|@ cycles 02D60A 10 t
|@ path 02D60A n to 02D612 = 20 2
|@ cycles 02D612 18
|@ inside 02D606 02D604
|@ decode 02D606 "ORI.B #$96,D2"
|@ path 02D618 to 02D61E = 16 1
|@ path 02D5E0 t to 02D61E = 26 2
|@ path 02D61E t to exit = 26 2
|@ path 02D61E n to 02D62C = 36 3
|@ cycles 02D62C 10 t
|@ path 02D62C n to 02D634 = 20 2
|@ cycles 02D634 18
|@ cycles 02D638 16
|@ path 02D63A to 02D642 = 24 2
|@ path 02D642 to exit = 48 5
|@ path 02D656 to 02D65C = 16 2
|@ path 02D65C to exit = 48 5
|@ cycles 02D670 16
|@ path 02D672 to 02D67E = 32 3
|@ inside 02D678 02D676
|@ decode 02D678 "MOVEP.W $909(A1),D4"
|@ path 02D67E to 02D684 = 36 3
|@ path 02D684 to 02D68C = 24 2
|@ path 02D68C to 02D692 = 36 3
|@ cycles 02D692 12
|@ path 02D696 t to exit = 26 2
|@ cycles 02D696 12 n
|@ inside 02D698 02D696
|@ decode 02D698 "ORI.B #$0,$0(A2,D7.W)"
|@ path 02D69A to 02D69E = 8 2
|@ path 02D69E n to 02D6AA = 34 3
|@ cycles 02D6AA 18
|@ path 02D6B0 to 02D69E = 14 2
|@ path 02D69E t to 02D6BE = 36 4
|@ cycles 02D6BE 14
|@ cycles 02D6C2 14
|@ cycles 02D6C6 14
|@ cycles 02D6CA 16
|@ chosen 02D6DC 54 : the two rows' loads in this form and order
|@ chosen 02D714 162 : the second side's step in the forms of the first side's
|@ chosen 02D7B6 52 : the second side's strings in the forms of the first side's
|@ chosen 02D7FC 20 : the partial cell in the form of the first side's
|@ chosen 02D822 56 : the second side's rows in the form of the first side's
|@ chosen 02D642 14 : the attribute and zero loads in this order, the zero as MOVE.W #0 with the text's PC-relative load (against CLR.W with an absolute LEA), and the one instruction that changes nothing
|@ chosen 02D65C 14 : the attribute and zero loads in this order, the zero as MOVE.W #0 with the text's PC-relative load (against CLR.W with an absolute LEA), and the one instruction that changes nothing
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02D5FC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02D61A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02D628 1 ignored : the unused high byte of the bit number word
|@ chosen 02D6A6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02D6AC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02D7EC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02D7F2 1 ignored : the unused high byte of the byte immediate word
