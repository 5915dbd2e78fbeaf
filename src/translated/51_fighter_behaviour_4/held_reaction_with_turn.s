| Held reaction with turn: unless the object at +148 is linked (the actor code takes over), the
| fighter is detached, marked held, turned toward that object (turned round when that object
| faces away from it), takes it as related object and starts pose $01D3 ($022D when that
| object's variant flags lack bit 7) with bit 7, then only animates.
| Task block: handler +0, pos_x +32, facing_flags +88, facing_saved +89, object_flags +127,
| facing_hold +133, player_1_object +148, related_object +156, attack_flags/reaction_state +202,
| hold_mark +234; the other object's pos_x +32, facing_flags +88, link_state +140,
| variant_flags +200.
| Services: reset_actor_links $06061E, move_player_event_byte $037D84, fighter_face_object_148
| $031772, set_object_action $00E9DC, get_target_player_entry $068F4A, update_fighter_object
| $00EA14, add_object_to_hit_list $031120.

        .section .at_03E3EC,"ax"
at_03E3EC:                                      | held_reaction_1d3
        movea.l 148(%a4),%a3                    | the holder
        tst.b   140(%a3)                        | linked already?
        .word   0x6600, (0x3c066-0x3e3f6)&0xffff | bne.w the actor code's take-over
        jsr     0x6061e.l                       | reset_actor_links
at_03E3FE:
        jsr     0x37d84.l                       | move_player_event_byte
at_03E404:
        move.l  #8,202(%a4)                     | reaction state 8
        move.b  #0xff,234(%a4)                  | held
        move.b  88(%a4),89(%a4)
at_03E418:                                      | held_reaction_1d3_tail
        move.b  #0x80,133(%a4)
        bsr.w   at_03E466                       | turn_from_player_object
at_03E422:
        movea.l 148(%a4),%a3
        move.l  148(%a4),156(%a4)               | related object := the holder
        move.w  #0x1d3,%d0
        btst    #7,200(%a3)
        bne.w   at_03E43E
        move.w  #0x22d,%d0
at_03E43E:
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E44A:
        jsr     0x68f4a.l                       | get_target_player_entry
at_03E450:
        move.l  #0x3e456,(%a4)
at_03E456:                                      | held_reaction_1d3_handler
        jsr     0xea14.l                        | update_fighter_object
at_03E45C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E462:
        rts
        | $03E464: a word that no path runs, left unplaced

        .section .at_03E466,"ax"
at_03E466:                                      | turn_from_player_object
        move.b  #0,133(%a4)                     | facing_hold 0: the turn happens
        jsr     0x31772.l                       | fighter_face_object_148
at_03E472:
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)
        move.w  32(%a3),%d0                     | the other's x word
        tst.b   88(%a3)
        bne.w   at_03E49A
        cmp.w   32(%a4),%d0
        bgt.s   at_03E492
        rts
at_03E492:
        eori.b  #0x80,88(%a4)                   | it faces away: turn round
        rts
at_03E49A:
        cmp.w   32(%a4),%d0
        blt.s   at_03E4A2
        rts
at_03E4A2:
        eori.b  #0x80,88(%a4)                   | it faces away: turn round
        rts
|@ decode 03E3F4 "BNE.W $03C066"
|@ decode 03E41E "BSR.W $03E466"
|@ decode 03E486 "BNE.W $03E49A"
|@ decode 03E48E "BGT.S $03E492"
|@ decode 03E49E "BLT.S $03E4A2"
|@ chosen 03E466 6 : facing_hold cleared by MOVE.B #0 (the time and flags of a CLR.B), the form that puts the return point of fighter_face_object_148 at $03E472
|@ words 03E3EC 266C 0094 4A2B 008C 6600 DC70 4EB9 0006 061E 4EB9 0003 7D84 297C 0000 0008 00CA
|@ words 03E40C 197C 00FF 00EA 196C 0058 0059 197C 0080 0085 6100 0046 266C 0094 296C 0094 009C
|@ words 03E42C 303C 01D3 082B 0007 00C8 6600 0006 303C 022D 08EC 0007 007F 4EB9 0000 E9DC 4EB9
|@ words 03E44C 0006 8F4A 28BC 0003 E456 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03E466 197C 0000 0085 4EB9 0003 1772 196C 0058 0059 197C 0080 0085 302B 0020 4A2B 0058
|@ words 03E486 6600 0012 B06C 0020 6E02 4E75 0A2C 0080 0058 4E75 B06C 0020 6D02 4E75 0A2C 0080
|@ words 03E4A6 0058 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03E40E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E41A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E432 1 ignored : the unused high byte of the bit number word
|@ chosen 03E440 1 ignored : the unused high byte of the bit number word
|@ chosen 03E47A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E494 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E4A4 1 ignored : the unused high byte of the byte immediate word
