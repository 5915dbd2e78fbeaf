| finish_actor_reaction: reaction_level (+140) and mode_flag (+139) cleared, bit 3 of the
| other object's and bit 5 of the actor's anim_flags (+126) set, then the next handler: $067830
| for type 5, $055772 for type 11 while bit 3 of +199 is clear, else the one that
| set_handler_by_type_table chooses.
        .section .at_05FA78,"ax"
at_05FA78:                                      | finish_actor_reaction
        clr.b   140(%a4)                        | reaction_level
        clr.b   139(%a4)                        | mode_flag
        bset    #3,126(%a3)
        bset    #5,126(%a4)
        cmpi.w  #5,16(%a4)                      | type
        bne.s   at_05FA9C
        move.l  #0x00067830,(%a4)
        rts
at_05FA9C:
        cmpi.w  #11,16(%a4)
        bne.s   at_05FAB4
        btst    #3,199(%a4)
        bne.s   at_05FAB4
        move.l  #0x00055772,(%a4)
        rts
at_05FAB4:
        jsr     0x3135a.l                       | set_handler_by_type_table
at_05FABA:
        rts
|@ path 05FA78 n to exit = 132 8
|@ path 05FA78 t n n to exit = 182 12
|@ path 05FA78 t n t to exit = 168 11
|@ path 05FA78 t t to exit = 144 9
|@ path 05FABA to exit = 16 1

|@ words 05FA78 422C 008C 422C 008B 08EB 0003 007E 08EC 0005 007E
|@ words 05FA8C 0C6C 0005 0010 6608 28BC 0006 7830 4E75 0C6C 000B
|@ words 05FAA0 0010 6610 082C 0003 00C7 6608 28BC 0005 5772 4E75
|@ words 05FAB4 4EB9 0003 135A 4E75
|@ cycles 05FA78 16
|@ cycles 05FA7C 16
|@ cycles 05FA80 20
|@ cycles 05FA86 20
|@ cycles 05FA8C 16
|@ cycles 05FA92 10 t
|@ cycles 05FA92 8 n
|@ cycles 05FA94 20
|@ cycles 05FA9A 16
|@ cycles 05FA9C 16
|@ cycles 05FAA2 10 t
|@ cycles 05FAA2 8 n
|@ cycles 05FAA4 16
|@ cycles 05FAAA 10 t
|@ cycles 05FAAA 8 n
|@ cycles 05FAAC 20
|@ cycles 05FAB2 16
|@ cycles 05FAB4 20
|@ cycles 05FABA 16

|@ chosen 05FA82 1 ignored : the unused high byte of the bit number word
|@ chosen 05FA88 1 ignored : the unused high byte of the bit number word
|@ chosen 05FAA6 1 ignored : the unused high byte of the bit number word
