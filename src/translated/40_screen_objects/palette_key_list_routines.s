| The two palette-key-list subroutines of the presentation screen.
|
| claim_palette_slots_from_list: D0.w = list number (a side's fighter number), D7.w = key offset
| (the side's flag byte), A3 = where to record. The long at $020AF4 + 4 x list number points at a
| key list of three-word items (key, slot word, second word) ended by a key with bit 15 set.
| Per item: claim the slot of key + offset with the slot word, and record key + offset and
| second word + offset; at the end record $FFFF. D7 is saved around the claim, which changes it.
|
| start_palette_sequences_from_list: A3 = a recorded list; starts palette sequence 5 on every
| recorded key with its recorded word, up to the first word with bit 15 set.
|
| Calls: claim_palette_slot $072EFE, start_palette_sequence $072EBE. The list table and the key
| lists ($020AF4-$020BA5) are program-ROM data read at run time.

        .section .at_020AC2,"ax"
at_020AC2:                                      | claim_palette_slots_from_list
        add.w   %d0,%d0
|@ words 020AC2 D040
at_020AC4:
        add.w   %d0,%d0                         | 4 x list number
|@ words 020AC4 D040
at_020AC6:
        movea.l 0x2c(%pc,%d0.w),%a6             | the list's address from the table at $020AF4
|@ words 020AC6 2C7B 002C
|@ decode 020AC6 "MOVEA.L $2C(PC,D0.W),A6"
at_020ACA:                                      | loop head: next item
        move.w  (%a6)+,%d1                      | key
|@ words 020ACA 321E
at_020ACC:
        bmi.w   at_020AEE                       | bit 15 set: end of the list
|@ words 020ACC 6B00 0020
at_020AD0:
        move.w  (%a6)+,%d2                      | slot word
|@ words 020AD0 341E
        move.w  (%a6)+,%d3                      | second word
|@ words 020AD2 361E
        add.w   %d7,%d1
|@ words 020AD4 D247
at_020AD6:
        add.w   %d7,%d3
|@ words 020AD6 D647
        move.w  %d1,(%a3)+
|@ words 020AD8 36C1
        move.w  %d3,(%a3)+
|@ words 020ADA 36C3
        movem.l %d7,-(%a7)                      | claim_palette_slot changes D7
|@ words 020ADC 48E7 0100
        jsr     0x72efe.l                       | claim_palette_slot, result not used
|@ words 020AE0 4EB9 0007 2EFE
at_020AE6:
        movem.l (%a7)+,%d7
|@ words 020AE6 4CDF 0080
at_020AEA:
        bra.w   at_020ACA
|@ words 020AEA 6000 FFDE
at_020AEE:
        move.w  #0xffff,(%a3)+                  | end of the recorded list
|@ words 020AEE 36FC FFFF
at_020AF2:
        rts
|@ words 020AF2 4E75
|@ chosen 020AEA 10 : the back edge as a word branch with the end code after it, up to the table
|@ path 020AC2 n to exit = 122 13
|@ path 020AC2 t to exit = 72 7
|@ path 020AC4 n to exit = 118 12
|@ path 020AC4 t to exit = 68 6
|@ path 020AC6 n to exit = 114 11
|@ path 020AC6 t to exit = 64 5
|@ path 020ACA n to exit = 96 10
|@ path 020ACA t to exit = 46 4
|@ path 020ACC n to exit = 88 9
|@ path 020ACC t to exit = 38 3
|@ path 020AD0 to exit = 76 8
|@ path 020AD6 to exit = 56 5
|@ path 020AE6 to 020ACA = 30 2
|@ path 020AE6 n to exit = 126 12
|@ path 020AE6 t to exit = 76 6

        .section .at_020BA6,"ax"
at_020BA6:                                      | start_palette_sequences_from_list; loop head
        move.w  (%a3)+,%d0                      | key
|@ words 020BA6 301B
        bmi.w   at_020BBC                       | bit 15 set: end of the list
|@ words 020BA8 6B00 0012
        move.w  (%a3)+,%d2                      | the slot's new word +0
|@ words 020BAC 341B
        move.w  #5,%d1                          | palette sequence 5
|@ words 020BAE 323C 0005
        jsr     0x72ebe.l                       | start_palette_sequence
|@ words 020BB2 4EB9 0007 2EBE
at_020BB8:
        bra.w   at_020BA6
|@ words 020BB8 6000 FFEC
at_020BBC:
        rts
|@ words 020BBC 4E75
|@ chosen 020BB8 6 : the back edge as a word branch with the RTS after it
|@ path 020BA6 n to exit = 56 5
|@ path 020BA6 t to exit = 34 3
|@ path 020BB8 to 020BA6 = 10 1
|@ path 020BB8 n to exit = 66 6
|@ path 020BB8 t to exit = 44 4
