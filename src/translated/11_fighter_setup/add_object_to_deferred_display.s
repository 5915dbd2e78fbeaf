| add_object_to_deferred_display: appends the object at A4 to the deferred display list in the
| block $100800 (count byte +128, 15 long entries from +130) unless it already holds 15. The
| compare is signed, so a count of $80-$FF counts as room: the ANDI then folds the incremented
| count into 0-15 while the entry still goes to old count x 4.
|
| Only the cost of the branch and the increment is known, 36 cycles together with the compare:
| a short BGE with ADDI.B #1 and a word BGE with ADDQ.B #1 both give it in the same eight bytes.
| The words from $03111C to $031127 also decode as the tail of the entries inside the operand
| words of player_slot_4_setup, which run on into this routine past its LEA.
| Nothing is known of the 32 bytes between the RTS and clear_attack_state: left unplaced.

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
|@ chosen 03112E 2 : the short form, which the increment's ADDI pairs with for the known cost
at_031130:
        addi.b  #1,0x80(%a0)                    | count + 1
|@ words 031130 0628 0001 0080
|@ cycles 031130 20
|@ chosen 031130 6 : ADDI.B #1 through A0 after a short branch, against ADDQ.B #1 after a word branch
at_031136:
        andi.b  #0x0f,0x80(%a0)
|@ words 031136 0228 000F 0080
|@ cycles 031136 20
at_03113C:
        lea     0x82(%a0),%a1                   | deferred_display_entries
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  %a4,(0,%a1,%d0.w)               | entry [old count] := the object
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
|@ path 031120 to 03112A = 24 3
|@ path 03112A t to exit = 34 3
|@ path 03112A n to 031136 = 36 3
|@ path 03112A n to exit = 106 9
|@ path 03113C to 031148 = 34 4
|@ path 031120 t to exit = 58 6
|@ path 031120 n to exit = 130 12
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03112C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 031138 1 ignored : the unused high byte of the byte immediate word
