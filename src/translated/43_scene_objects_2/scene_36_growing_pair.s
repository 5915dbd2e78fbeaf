| Scene 36's growing pair: action $0102; every pass it flips bit 0 of its X word and runs the object
| step twice, each followed by its display entry, first mirrored (facing $80) and then not; after a
| delay of 60 it grows its scale by 4 a pass up to 255. Record $026960.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_02682A,"ax"
at_02682A:                                      | scene_36_growing_pair
        lea     0x26960-0x2682c(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_026834:
        move.w  #0x102,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_026844:
        move.w  #60,22(%a4)
        move.l  #0x26850,(%a4)                  | scene_36_growing_pair_delay, run now
at_026850:                                      | scene_36_growing_pair_delay
        subq.w  #1,22(%a4)
        bcc.w   at_026878
        move.l  #0x2685e,(%a4)                  | scene_36_growing_pair_grow, run now
at_02685E:                                      | scene_36_growing_pair_grow
        addq.w  #4,114(%a4)                     | scale
        cmpi.w  #0xff,114(%a4)                  | signed
        blt.w   at_026878
        move.w  #0xff,114(%a4)
        move.l  #0x26878,(%a4)                  | scene_36_growing_pair_show, run now
at_026878:                                      | scene_36_growing_pair_show
        eori.w  #1,32(%a4)                      | X flips between two neighbours
        move.b  #0x80,88(%a4)                   | mirrored
        jsr     0xe9f8.l                        | update_object
at_02688A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_026890:
        clr.b   88(%a4)                         | not mirrored
        jsr     0xe9f8.l
at_02689A:
        jsr     0x24ee.l
at_0268A0:
        rts
|@ words 02682A 41FA 0134 4EB9 0001 21C0 303C 0102 08EC 0006 007F 4EB9 0000 E9DC 397C 003C 0016 28BC 0002
|@ words 02684E 6850 536C 0016 6400 0022 28BC 0002 685E 586C 0072 0C6C 00FF 0072 6D00 000E 397C 00FF 0072
|@ words 026872 28BC 0002 6878 0A6C 0001 0020 197C 0080 0058 4EB9 0000 E9F8 4EB9 0000 24EE 422C 0058 4EB9
|@ words 026896 0000 E9F8 4EB9 0000 24EE 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02683A 1 ignored : the unused high byte of the bit number word
|@ chosen 026880 1 ignored : the unused high byte of the byte immediate word
