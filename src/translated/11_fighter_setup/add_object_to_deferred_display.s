| add_object_to_deferred_display: appends the object at A4 to the deferred display list in the
| block $100800 (count byte +128, 15 long entries from +130) unless it already holds 15.
|
| The operand words at the end of player_slot_4_setup decode, from the entries inside them, into
| instructions that run on into this routine past its LEA, so these bytes are placed with them.
| The increment's form and the branch size are ours: only their cost, 36 cycles together with
| the compare, is known.

        .section .at_031120,"ax"
at_031120:                                      | add_object_to_deferred_display
        lea     -0x7800(%a5),%a0                | deferred_display_block
|@ words 031120 41ED 8800
|@ cycles 031120 8
|@ inside 031122 031120
|@ decode 031122 "OR.B D0,D4" 4
at_031124:
        moveq   #0,%d0
        move.b  0x80(%a0),%d0                   | deferred_display_count
|@ words 031124 7000 1028 0080
|@ cycles 031124 4
|@ cycles 031126 12
at_03112A:
        cmpi.b  #15,%d0
|@ words 03112A 0C00 000F
|@ cycles 03112A 8
at_03112E:
        bge.s   at_031148                       | full: nothing listed
|@ decode 03112E "BGE.S $031148"
|@ cycles 03112E 10 t
|@ cycles 03112E 8 n
|@ chosen 03112E 2 : the short form, with the return straight after the store
at_031130:
        addi.b  #1,0x80(%a0)
|@ words 031130 0628 0001 0080
|@ cycles 031130 20
|@ chosen 031130 6 : ADDI.B #1 on the count through A0, with the short branch, against ADDQ.B #1 with a word branch
at_031136:
        andi.b  #0x0f,0x80(%a0)
|@ words 031136 0228 000F 0080
|@ cycles 031136 20
at_03113C:
        lea     0x82(%a0),%a1                   | deferred_display_entries
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  %a4,(0,%a1,%d0.w)
|@ words 03113C 43E8 0082 D040 D040 238C 0000
|@ cycles 03113C 8
|@ cycles 031140 4
|@ cycles 031142 4
|@ cycles 031144 18
|@ chosen 031146 1 : scale bits of the index word, which the 68000 ignores
at_031148:
        rts
|@ words 031148 4E75
|@ cycles 031148 16
|@ path 03112A t to exit = 34 3
|@ path 03112A n to exit = 106 9
|@ path 03112A n to 031136 = 36 3
|@ path 03113C to 031148 = 34 4
|@ path 031120 t to exit = 58 6
|@ path 031120 n to exit = 130 12

| The entries inside player_slot_4_setup, through the decoded words into the steps above.
|@ path 03110A t to exit = 154 11
|@ path 03110A n to exit = 226 17
|@ path 031114 to 03111C = 34 2
|@ path 03111C to 03112A = 42 4
|@ path 031122 to 03112A = 20 3
|@ path 03110E t to exit = 138 10
|@ path 03110E n to exit = 210 16
|@ path 03111C t to exit = 76 7
|@ path 03111C n to exit = 148 13
