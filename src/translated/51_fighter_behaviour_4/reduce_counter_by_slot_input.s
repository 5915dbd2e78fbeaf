| Input counter reduction: from the current object's entry of object_slot_table, a held
| direction whose code (by the facing's direction table) maps to a non-zero byte of the table at
| $03E82E lowers the input counter of the object at +148 by 3, and any button bit (high nibble of
| byte +2) lowers it by 2.
| Task block: slot_index +19, facing_flags +88, player_1_object +148; the other object's
| input_counter +164. Globals: object_slot_table $1041AA (-$3E56(A5)).
| Tables: direction codes $03212A (facing bit set) and $03213A, counted codes $03E82E.

        .section .at_03E7C6,"ax"
at_03E7C6:                                      | reduce_counter_by_slot_input
        moveq   #0,%d0
        moveq   #0,%d6
        moveq   #0,%d7
        move.b  19(%a4),%d0                     | the slot
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     -15958(%a5),%a0                 | object_slot_table
        adda.l  %d0,%a0
        movea.l 148(%a4),%a3                    | the other object
        move.b  1(%a0),%d7                      | a direction held?
        beq.w   at_03E81A
        andi.b  #0x0f,%d7
        beq.w   at_03E81A
        lea     0x3212a.l,%a1                   | direction codes, facing bit set
        tst.b   88(%a4)
        bmi.w   at_03E802
        lea     0x3213a.l,%a1                   | facing bit clear
at_03E802:
        adda.l  %d7,%a1
        moveq   #0,%d0
        move.b  (%a1),%d0                       | its code
at_03E808:                                      | reduce_counter_by_slot_input_tail
        moveq   #0,%d1
        lea     0x3e82e-0x3e80c(%pc),%a1        | the counted codes
        move.b  0(%a1,%d0.w),%d0
        beq.w   at_03E81A
        subq.w  #3,164(%a3)                     | a counted direction
at_03E81A:
        move.b  2(%a0),%d6                      | buttons
        andi.b  #0xf0,%d6
        bne.s   at_03E826
        rts
at_03E826:
        subq.w  #2,164(%a3)                     | a button
        rts
|@ words 03E7C6 7000 7C00 7E00 102C 0013 D040 D040 41ED C1AA D1C0 266C 0094 1E28 0001 6700 0036
|@ words 03E7E6 0207 000F 6700 002E 43F9 0003 212A 4A2C 0058 6B00 0008 43F9 0003 213A D3C7 7000 1011
|@ words 03E808 7200 43FA 0022 1031 0000 6700 0006 576B 00A4 1C28 0002 0206 00F0 6602 4E75 556B 00A4 4E75
|@ decode 03E7D4 "LEA -$3E56(A5),A0"
|@ decode 03E80A "LEA $22(PC),A1"                  | $03E82E
|@ decode 03E80E "MOVE.B $0(A1,D0.W),D0"
|@ chosen 03E823 1 : the BNE.S's reach: the button's count right after the RTS of no button
|@ chosen 03E826 6 : the button's count and its RTS, placed in front of the unrun word rather than after it
        | $03E82C: a word that no path runs; $03E82E: the counted codes, ROM data
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03E7E8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E820 1 ignored : the unused high byte of the byte immediate word
