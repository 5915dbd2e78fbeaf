| set_action_from_index_table: starts the action at index +128 of the word table at A0. The two
| tables of the pieces lie in front of it; entered at their first words they run as MOVEP.L
| into its code.
| Task block: +127, index +128.  Services: set_object_action $00E9DC.

        .section .at_04D794,"ax"
at_04D794:                                      | the hold's end actions, by piece
        .word   0x0148, 0x0147, 0x0148
at_04D79A:                                      | the landing actions, by piece
        .word   0x014b, 0x014a, 0x014c
|@ decode 04D794 "MOVEP.L $147(A0),D0"
|@ decode 04D798 "MOVEP.L $14B(A0),D0"
|@ decode 04D79C "MOVEP.L $14C(A2),D0"
|@ decode 04D79A "MOVEP.L $14A(A3),D0"
|@ decode 04D79E "MOVEP.L $7000(A4),D0"
|@ path 04D794 to 04D7A0 = 72 3
|@ path 04D79A to 04D7A2 = 48 2
at_04D7A0:                                      | set_action_from_index_table
        moveq   #0,%d0
        move.w  128(%a4),%d0
        add.w   %d0,%d0
        adda.l  %d0,%a0
        move.w  (%a0),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04D7B8:
        rts
|@ path 04D7A0 to 04D7A6 = 16 2
|@ path 04D7A6 to 04D7AC = 18 3
|@ path 04D7A2 to 04D7A6 = 12 1
|@ cycles 04D7AC 20
|@ path 04D7B2 to exit = 20 1
|@ path 04D7B8 to exit = 16 1

|@ chosen 04D7AE 1 ignored : the unused high byte of the bit number word
