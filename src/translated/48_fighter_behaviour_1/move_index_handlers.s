| Handler and action selection by a fighter's move index (+188): byte tables per type group
| turn the index into a handler number or a first-level number, and long tables give the
| handler address; a word table gives the action that starts the move. The tables at
| $0313A2-$0313D1, $031406-$03142D and $03144A-$0314F7 are ROM data between the code.

        .section .at_03135A,"ax"
at_03135A:                                      | set_handler_by_type_table
        lea     0x314a0-0x3135c(%pc),%a0        | move index -> first-level number, type 11
        lea     0x313a2-0x31360(%pc),%a1
        lea     0x313ae-0x31364(%pc),%a2
        cmpi.w  #11,0x10(%a4)
        beq.w   at_03137C
        lea     0x314cc-0x31372(%pc),%a0        | the other types
        lea     0x313ba-0x31376(%pc),%a1
        lea     0x313c6-0x3137a(%pc),%a2
at_03137C:
        movea.l 0x94(%a4),%a3                   | related_object
        movea.l 0x98(%a3),%a3                   | its linked_object
        move.w  0xbc(%a3),%d0                   | move_index
        moveq   #0,%d1
        move.b  0(%a0,%d0.w),%d1
        move.b  0(%a1,%d1.w),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        adda.l  %d1,%a2
        move.l  (%a2),%d0
        beq.w   at_0313A0
        move.l  %d0,(%a4)                       | handler
at_0313A0:
        rts
|@ chosen 031388 2 : MOVEQ #0 against CLR.L for D1 := 0

        .section .at_0313D2,"ax"
at_0313D2:                                      | set_handler_by_move_index
        lea     0x314a0-0x313d4(%pc),%a0
        movea.l 0x94(%a4),%a3
        cmpi.w  #11,0x10(%a3)
        beq.w   at_0313E8
        lea     0x314cc-0x313e6(%pc),%a0
at_0313E8:
        moveq   #0,%d0
        move.w  0xbc(%a4),%d1                   | move_index
        move.b  0(%a0,%d1.w),%d0                | handler number
        beq.w   at_031404
        subq.w  #1,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x31406-0x313fe(%pc),%a0        | handler addresses
at_031400:                                      | set_handler_from_long_table
        adda.l  %d0,%a0
        move.l  (%a0),(%a4)
at_031404:
        rts
|@ chosen 0313E0 24 : BEQ.W and SUBQ.W #1 against BEQ.S and SUBI.W #1 (either branch), MOVEQ #0 against CLR.L: the forms that fit $031400

        .section .at_03142E,"ax"
at_03142E:                                      | set_action_from_move_index
        move.w  0xbc(%a4),%d0
        add.w   %d0,%d0
        move.w  0x3144a-0x31436(%pc,%d0.w),%d0  | the move's action
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_031444:
        jmp     0x45928.l                       | set_handler_and_mark_move
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03143A 1 ignored : the unused high byte of the bit number word
