| actor_set_byte_171: byte +171 of the struck actor from the related fighter's attack tables, or,
| when that fighter's +160 is set, 2 raised to $10 or $16 by the actor's own attack bits.

        .section .at_0609C0,"ax"
at_0609C0:                                      | actor_set_byte_171
        movea.l 148(%a4),%a3                    | the related fighter
        tst.b   160(%a3)
        bne.s   at_0609D2
        jsr     0x32ae0.l                       | set_byte_171_from_attack_tables
at_0609D0:
        rts
at_0609D2:
        move.b  #2,171(%a4)
at_0609D8:
        move.l  190(%a4),%d4                    | attack_bits
        move.l  %d4,%d3
        andi.l  #0x14000000,%d3
        beq.s   at_0609EE
        move.b  #0x10,171(%a4)
        bra.s   at_0609FC
at_0609EE:
        andi.l  #0x00e00000,%d4
        beq.s   at_0609FC
at_0609F6:
        move.b  #0x16,171(%a4)
at_0609FC:
        rts
|@ words 0609C0 266C 0094 4A2B 00A0 6608 4EB9 0003 2AE0 4E75 197C 0002 00AB
|@ words 0609D8 282C 00BE 2604 0283 1400 0000 6708 197C 0010 00AB 600E
|@ words 0609EE 0284 00E0 0000 6706 197C 0016 00AB 4E75
|@ cycles 0609DE 14
|@ cycles 0609EE 14

|@ chosen 0609D4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0609E8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0609F8 1 ignored : the unused high byte of the byte immediate word
