| Fixed-pose reaction states, installed as pending heads by fighter block 9: the other fighter
| becomes the related object, one pose starts (bit 7 of object_flags for $01CA, $01CD and $01F2,
| bit 6 for $01F4 and $022C) and the handler then animates the fighter each pass.
| Task block: handler +0, object_flags +127, player_1_object +148, related_object +156.
| Services: set_object_action $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list
| $031120.

        .section .at_03DD88,"ax"
at_03DD88:                                      | pose_reaction_1ca
        move.l  148(%a4),156(%a4)               | related object := the other fighter
        move.w  #0x1ca,%d0
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DD9E:
        move.l  #0x3dda4,(%a4)
at_03DDA4:                                      | pose_reaction_1ca_handler
        jsr     0xea14.l                        | update_fighter_object
at_03DDAA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03DDB0:
        rts
|@ words 03DD88 296C 0094 009C 303C 01CA 08EC 0007 007F 4EB9 0000 E9DC
|@ words 03DD9E 28BC 0003 DDA4 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ cycles 03DD88 28
|@ cycles 03DD8E 8
|@ cycles 03DD92 20
|@ cycles 03DD9E 20
|@ path 03DD88 to exit = 76 4
|@ path 03DD9E to exit = 40 2
|@ path 03DDB0 to exit = 16 1

        .section .at_03DEAC,"ax"
at_03DEAC:                                      | pose_reaction_1f4
        move.l  148(%a4),156(%a4)               | related object := the other fighter
        move.w  #0x1f4,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DEC2:
        move.l  #0x3dec8,(%a4)
at_03DEC8:                                      | pose_reaction_1f4_handler
        jsr     0xea14.l                        | update_fighter_object
at_03DECE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03DED4:
        rts
|@ words 03DEAC 296C 0094 009C 303C 01F4 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03DEC2 28BC 0003 DEC8 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ cycles 03DEAC 28
|@ cycles 03DEB2 8
|@ cycles 03DEB6 20
|@ cycles 03DEC2 20
|@ path 03DEAC to exit = 76 4
|@ path 03DEC2 to exit = 40 2
|@ path 03DED4 to exit = 16 1

        .section .at_03DED6,"ax"
at_03DED6:                                      | pose_reaction_1cd
        move.l  148(%a4),156(%a4)               | related object := the other fighter
        move.w  #0x1cd,%d0
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DEEC:
        move.l  #0x3def2,(%a4)
at_03DEF2:                                      | pose_reaction_1cd_handler
        jsr     0xea14.l                        | update_fighter_object
at_03DEF8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03DEFE:
        rts
|@ words 03DED6 296C 0094 009C 303C 01CD 08EC 0007 007F 4EB9 0000 E9DC
|@ words 03DEEC 28BC 0003 DEF2 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ cycles 03DED6 28
|@ cycles 03DEDC 8
|@ cycles 03DEE0 20
|@ cycles 03DEEC 20
|@ path 03DED6 to exit = 76 4
|@ path 03DEEC to exit = 40 2
|@ path 03DEFE to exit = 16 1
|@ inside 03DEE2 03DEE0
|@ decode 03DEE2 "ORI.B #$7F,D7" 8
|@ path 03DEE2 to exit = 28 2

        .section .at_03DFEC,"ax"
at_03DFEC:                                      | pose_reaction_22c
        move.l  148(%a4),156(%a4)               | related object := the other fighter
        move.w  #0x22c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E002:
        move.l  #0x3e008,(%a4)
at_03E008:                                      | pose_reaction_22c_handler
        jsr     0xea14.l                        | update_fighter_object
at_03E00E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E014:
        rts
|@ words 03DFEC 296C 0094 009C 303C 022C 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03E002 28BC 0003 E008 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ cycles 03DFEC 28
|@ cycles 03DFF2 8
|@ cycles 03DFF6 20
|@ cycles 03E002 20
|@ path 03DFEC to exit = 76 4
|@ path 03E002 to exit = 40 2
|@ path 03E014 to exit = 16 1

        .section .at_03E016,"ax"
at_03E016:                                      | pose_reaction_1f2
        move.l  148(%a4),156(%a4)               | related object := the other fighter
        move.w  #0x1f2,%d0
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E02C:
        move.l  #0x3e032,(%a4)
at_03E032:                                      | pose_reaction_1f2_handler
        jsr     0xea14.l                        | update_fighter_object
at_03E038:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E03E:
        rts
|@ words 03E016 296C 0094 009C 303C 01F2 08EC 0007 007F 4EB9 0000 E9DC
|@ words 03E02C 28BC 0003 E032 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ cycles 03E016 28
|@ cycles 03E01C 8
|@ cycles 03E020 20
|@ cycles 03E02C 20
|@ path 03E016 to exit = 76 4
|@ path 03E02C to exit = 40 2
|@ path 03E03E to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03DD94 1 ignored : the unused high byte of the bit number word
|@ chosen 03DEB8 1 ignored : the unused high byte of the bit number word
|@ chosen 03DFF8 1 ignored : the unused high byte of the bit number word
|@ chosen 03E022 1 ignored : the unused high byte of the bit number word
