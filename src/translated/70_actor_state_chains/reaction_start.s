| start_actor_reaction: the reaction of the actor (A4) to its related object (+156). A6 keeps
| the caller's A3 while A3 is the related object, and the EXG swaps them back (A6 is not
| restored). After the move index is taken over and the class, strength and situation are set,
| a strong reaction (reaction_level 2) takes its handler from the strong-reaction code at
| $060030; otherwise the long +202 comes from the banked table $2C0900 (by stance class and
| move), the type routine and actor_call_06334e_entry run, and select_reaction_handler_by_move
| takes the handler of reaction_handler_table ($05FDE4, 51 longs of ROM data) through the low
| six bits of the first byte of the move's pair in $2C4426. select_reaction_handler_by_action
| does the same for a special action (572 on) of the opponent through its type's row of
| $2C354E.
        .section .at_05FA18,"ax"
at_05FA18:                                      | start_actor_reaction
        cmpi.b  #0x1b,230(%a4)                  | reaction_mode
        bne.s   at_05FA22
        rts
at_05FA22:
        movea.l %a3,%a6
        movea.l 156(%a4),%a3                    | related_object
        jsr     0x6018a.l                       | actor_take_move_index_from_a3
at_05FA2E:
        .word   0x6100, (0x5fd08-0x5fa30)&0xffff | bsr.w set_actor_reaction_class
at_05FA32:
        .word   0x6100, (0x5fbce-0x5fa34)&0xffff | bsr.w decide_actor_reaction_flag
at_05FA36:
        .word   0x6100, (0x5fc7c-0x5fa38)&0xffff | bsr.w store_actor_situation
at_05FA3A:
        exg     %a3,%a6
        cmpi.b  #2,140(%a4)                     | reaction_level
        .word   0x6700, (0x60030-0x5fa44)&0xffff | beq.w the strong-reaction code
| The strong-reaction code is actor_pick_next_handler's (71_actor_behaviour_routines). This
| routine's description has BEQ.S at $060090 (class 7 for bits 3-5 = $20 with bits 1-2 clear, 8
| for $22), actor_pick_next_handler's has BNE.S (8 for $20, 7 for $22); the bytes are that
| routine's, BNE.S.
        move.w  188(%a6),%d0                    | move_index of the related object
        move.b  227(%a4),%d1                    | actor_situation
        andi.w  #3,%d1
        add.w   %d0,%d0
        add.w   %d0,%d0
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x2c0900.l,%a0
        movea.l 0(%a0,%d1.w),%a0
        move.l  0(%a0,%d0.w),202(%a4)
        .word   0x6100, (0x5faf4-0x5fa6c)&0xffff | bsr.w dispatch_by_object_type
at_05FA6E:
        .word   0x6100, (0x601f8-0x5fa70)&0xffff | bsr.w actor_call_06334e_entry
at_05FA72:
        .word   0x6000, (0x5fef6-0x5fa74)&0xffff | bra.w to the JSR before the move look-up

        .section .at_05FEB0,"ax"
        .word   0x4eba, (0x60122-0x5feb2)&0xffff | jsr actor_set_byte_226(pc)
at_05FEB4:                                      | select_reaction_handler_by_action
        movea.l 148(%a4),%a3                    | opponent_object
        move.w  16(%a3),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2c354e.l,%a0
        movea.l 0(%a0,%d0.w),%a0
        move.w  96(%a3),%d0                     | action
        subi.w  #572,%d0
        lsl.w   #3,%d0
        move.b  227(%a4),%d1
        andi.w  #3,%d1
        add.w   %d1,%d1
        add.w   %d1,%d0
        move.b  0(%a0,%d0.w),%d1
        andi.w  #0x3f,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        .word   0x41fa, (0x5fde4-0x5feee)&0xffff | lea reaction_handler_table(pc),a0
        move.l  0(%a0,%d1.w),(%a4)              | handler
        rts
at_05FEF6:
        .word   0x4eba, (0x60122-0x5fef8)&0xffff | jsr actor_set_byte_226(pc)
at_05FEFA:                                      | select_reaction_handler_by_move
        movea.l 156(%a4),%a3                    | related_object
        move.w  188(%a3),%d0                    | move_index
        lsl.w   #3,%d0
        move.b  227(%a4),%d1
        andi.w  #3,%d1
        add.w   %d1,%d1
        add.w   %d1,%d0
at_05FF10:
        lea     0x2c4426.l,%a0
        move.b  0(%a0,%d0.w),%d1
        andi.w  #0x3f,%d1
        add.w   %d1,%d1
at_05FF20:
        add.w   %d1,%d1
        .word   0x41fa, (0x5fde4-0x5ff24)&0xffff | lea reaction_handler_table(pc),a0
        move.l  0(%a0,%d1.w),(%a4)
        rts
|@ chosen 05FA1A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FA3E 1 ignored : the unused high byte of the byte immediate word
|@ inside 05FF0A 05FF08
|@ decode 05FF0A "ORI.B #$41,D3"
|@ cycles 05FF0A 8
|@ path 05FA18 n to exit = 40 3
|@ path 05FA18 t to exit = 66 5
|@ path 05FA3A n to exit = 160 14
|@ path 05FA72 to exit = 28 2
|@ path 05FEFA to exit = 160 15
|@ path 05FF10 to exit = 92 8
|@ path 05FF20 to exit = 54 4
|@ path 05FF0A to exit = 104 10
| The code's description gives $05FF0A "11 instructions, 104 cycles": its own count is ORI.B
| #$41,D3 (which takes the word $D241 of step 6 as its immediate) and steps 7-15, 1 + 9 = 10
| instructions, and 8 + 4 + 12 + 14 + 8 + 4 + 4 + 8 + 26 + 16 = 104 cycles; the 104 holds, the 11
| does not.
|@ path 05FEB4 to exit = 206 20
|@ path 05FA3A t n t to 060098 = 100 9
|@ path 05FA3A t n n n to 060098 = 136 13
|@ path 05FA3A t t n t to 060098 = 124 12
|@ path 05FA3A t t t n n t to 060098 = 182 19
|@ path 05FA3A t t t n t to 060098 = 150 16
|@ path 060098 n to exit = 104 7
|@ path 060098 t to exit = 76 6

|@ words 05FA18 0C2C 001B 00E6 6602 4E75 2C4B 266C 009C 4EB9 0006
|@ words 05FA2C 018A 6100 02D8 6100 019A 6100 0244 C74E 0C2C 0002
|@ words 05FA40 008C 6700 05EC 302E 00BC 122C 00E3 0241 0003 D040
|@ words 05FA54 D040 D241 D241 41F9 002C 0900 2070 1000 2970 0000
|@ words 05FA68 00CA 6100 0088 6100 0788 6000 0482
|@ words 05FEB0 4EBA 0270 266C 0094 302B 0010 D040 D040 41F9 002C
|@ words 05FEC4 354E 2070 0000 302B 0060 0440 023C E748 122C 00E3
|@ words 05FED8 0241 0003 D241 D041 1230 0000 0241 003F D241 D241
|@ words 05FEEC 41FA FEF6 28B0 1000 4E75 4EBA 022A 266C 009C 302B
|@ words 05FF00 00BC E748 122C 00E3 0241 0003 D241 D041 41F9 002C
|@ words 05FF14 4426 1230 0000 0241 003F D241 D241 41FA FEC0 28B0
|@ words 05FF28 1000 4E75
|@ decode 05FA2E "BSR.W $05FD08"
|@ decode 05FA32 "BSR.W $05FBCE"
|@ decode 05FA36 "BSR.W $05FC7C"
|@ decode 05FA42 "BEQ.W $060030"
|@ decode 05FA6A "BSR.W $05FAF4"
|@ decode 05FA6E "BSR.W $0601F8"
|@ decode 05FA72 "BRA.W $05FEF6"
|@ decode 05FEB0 "JSR $270(PC)"
|@ decode 05FEEC "LEA -$10A(PC),A0"
|@ decode 05FEF6 "JSR $22A(PC)"
|@ decode 05FF22 "LEA -$140(PC),A0"
|@ cycles 05FA18 16
|@ cycles 05FA1E 10 t
|@ cycles 05FA1E 8 n
|@ cycles 05FA20 16
|@ cycles 05FA22 4
|@ cycles 05FA24 16
|@ cycles 05FA28 20
|@ cycles 05FA2E 18
|@ cycles 05FA32 18
|@ cycles 05FA36 18
|@ cycles 05FA3A 6
|@ cycles 05FA3C 16
|@ cycles 05FA42 10 t
|@ cycles 05FA42 12 n
|@ cycles 05FA46 12
|@ cycles 05FA4A 12
|@ cycles 05FA4E 8
|@ cycles 05FA52 4
|@ cycles 05FA54 4
|@ cycles 05FA56 4
|@ cycles 05FA58 4
|@ cycles 05FA5A 12
|@ cycles 05FA60 18
|@ cycles 05FA64 30
|@ cycles 05FA6A 18
|@ cycles 05FA6E 18
|@ cycles 05FA72 10
|@ cycles 05FEB0 18
|@ cycles 05FEB4 16
|@ cycles 05FEB8 12
|@ cycles 05FEBC 4
|@ cycles 05FEBE 4
|@ cycles 05FEC0 12
|@ cycles 05FEC6 18
|@ cycles 05FECA 12
|@ cycles 05FECE 8
|@ cycles 05FED2 12
|@ cycles 05FED4 12
|@ cycles 05FED8 8
|@ cycles 05FEDC 4
|@ cycles 05FEDE 4
|@ cycles 05FEE0 14
|@ cycles 05FEE4 8
|@ cycles 05FEE8 4
|@ cycles 05FEEA 4
|@ cycles 05FEEC 8
|@ cycles 05FEF0 26
|@ cycles 05FEF4 16
|@ cycles 05FEF6 18
|@ cycles 05FEFA 16
|@ cycles 05FEFE 12
|@ cycles 05FF02 12
|@ cycles 05FF04 12
|@ cycles 05FF08 8
|@ cycles 05FF0C 4
|@ cycles 05FF0E 4
|@ cycles 05FF10 12
|@ cycles 05FF16 14
|@ cycles 05FF1A 8
|@ cycles 05FF1E 4
|@ cycles 05FF20 4
|@ cycles 05FF22 8
|@ cycles 05FF26 26
|@ cycles 05FF2A 16
