| decide_actor_reaction_flag: D7 = 4 (a strong reaction) when the reaction mode (the low five
| bits of +230) is above 3 and either react_override (+137) is set or the other object (A3)
| is a main fighter (player_index below 2, signed) with a hit code below $3E (signed), and the
| mode is 5, or 4 in the air with A3's action code $15, $16, $19 (or $0C with A3 in the air
| too), or 4 on the ground unless bits 3-5 of reaction_class (+226) are $10 or $18. The
| outcome goes to flag_170 (+170: 2 or 0) and reaction_level (+140: 2 or 1), with the
| animation flag bits of both objects (+126).
        .section .at_05FBCE,"ax"
at_05FBCE:                                      | decide_actor_reaction_flag
        move.b  230(%a4),%d0                    | reaction_mode
        andi.w  #0x001f,%d0
        moveq   #0,%d7
        cmpi.b  #3,%d0
        bls.s   at_05FC4A
        tst.b   137(%a4)                        | react_override
        bne.s   at_05FBF4
        cmpi.b  #2,136(%a3)                     | player_index of A3
        bge.s   at_05FC4A
        cmpi.b  #0x3e,180(%a3)                  | hit_code of A3
        bge.s   at_05FC4A
at_05FBF4:
        cmpi.b  #5,%d0
        beq.s   at_05FC48
at_05FBFA:
        cmpi.b  #4,%d0
        bne.s   at_05FC4A
        tst.l   40(%a4)                         | height
at_05FC04:
        beq.s   at_05FC2E
        cmpi.b  #0x15,231(%a3)                  | action_code of A3
        beq.s   at_05FC48
        cmpi.b  #0x16,231(%a3)
        beq.s   at_05FC48
        cmpi.b  #0x19,231(%a3)
        beq.s   at_05FC48
        cmpi.b  #0x0c,231(%a3)
        bne.s   at_05FC4A
        tst.l   40(%a3)
        beq.s   at_05FC4A
        bra.s   at_05FC48
at_05FC2E:
        move.b  226(%a4),%d2                    | reaction_class
        andi.b  #0x38,%d2
        move.b  %d2,%d3
        cmpi.b  #0x10,%d2
        seq     %d2
        cmpi.b  #0x18,%d3
        seq     %d3
        or.b    %d3,%d2
        bne.s   at_05FC4A
at_05FC48:
        moveq   #4,%d7
at_05FC4A:
        tst.w   %d7
        sne     170(%a4)                        | flag_170
        andi.b  #2,170(%a4)
        tst.b   %d7
        bne.s   at_05FC6E
        move.b  #1,140(%a4)                     | reaction_level
        bset    #3,126(%a4)                     | anim_flags
        bset    #5,126(%a3)
        bra.s   at_05FC7A
at_05FC6E:
        move.b  #2,140(%a4)
        bset    #4,126(%a3)
at_05FC7A:
        rts
|@ path 05FBCE t n to exit = 176 15
|@ path 05FBCE n t t t to exit = 190 18
|@ path 05FBFA t n to exit = 152 12
|@ path 05FC04 t n n n t to exit = 180 19

|@ words 05FBCE 102C 00E6 0240 001F 7E00 0C00 0003 636C 4A2C 0089
|@ words 05FBE2 6610 0C2B 0002 0088 6C5E 0C2B 003E 00B4 6C56 0C00
|@ words 05FBF6 0005 674E 0C00 0004 664A 4AAC 0028 6728 0C2B 0015
|@ words 05FC0A 00E7 673A 0C2B 0016 00E7 6732 0C2B 0019 00E7 672A
|@ words 05FC1E 0C2B 000C 00E7 6624 4AAB 0028 671E 601A 142C 00E2
|@ words 05FC32 0202 0038 1602 0C02 0010 57C2 0C03 0018 57C3 8403
|@ words 05FC46 6602 7E04 4A47 56EC 00AA 022C 0002 00AA 4A07 6614
|@ words 05FC5A 197C 0001 008C 08EC 0003 007E 08EB 0005 007E 600C
|@ words 05FC6E 197C 0002 008C 08EB 0004 007E 4E75
|@ cycles 05FBCE 12
|@ cycles 05FBD2 8
|@ cycles 05FBD6 4
|@ cycles 05FBD8 8
|@ cycles 05FBDC 10 t
|@ cycles 05FBDC 8 n
|@ cycles 05FBDE 12
|@ cycles 05FBE2 10 t
|@ cycles 05FBE2 8 n
|@ cycles 05FBE4 16
|@ cycles 05FBEA 10 t
|@ cycles 05FBEA 8 n
|@ cycles 05FBEC 16
|@ cycles 05FBF2 10 t
|@ cycles 05FBF2 8 n
|@ cycles 05FBF4 8
|@ cycles 05FBF8 10 t
|@ cycles 05FBF8 8 n
|@ cycles 05FBFA 8
|@ cycles 05FBFE 10 t
|@ cycles 05FBFE 8 n
|@ cycles 05FC00 16
|@ cycles 05FC04 10 t
|@ cycles 05FC04 8 n
|@ cycles 05FC06 16
|@ cycles 05FC0C 10 t
|@ cycles 05FC0C 8 n
|@ cycles 05FC0E 16
|@ cycles 05FC14 10 t
|@ cycles 05FC14 8 n
|@ cycles 05FC16 16
|@ cycles 05FC1C 10 t
|@ cycles 05FC1C 8 n
|@ cycles 05FC1E 16
|@ cycles 05FC24 10 t
|@ cycles 05FC24 8 n
|@ cycles 05FC26 16
|@ cycles 05FC2A 10 t
|@ cycles 05FC2A 8 n
|@ cycles 05FC2C 10
|@ cycles 05FC2E 12
|@ cycles 05FC32 8
|@ cycles 05FC36 4
|@ cycles 05FC38 8
|@ cycles 05FC3C 6 t
|@ cycles 05FC3C 4 n
|@ cycles 05FC3E 8
|@ cycles 05FC42 6 t
|@ cycles 05FC42 4 n
|@ cycles 05FC44 4
|@ cycles 05FC46 10 t
|@ cycles 05FC46 8 n
|@ cycles 05FC48 4
|@ cycles 05FC4A 4
|@ cycles 05FC4C 16
|@ cycles 05FC50 20
|@ cycles 05FC56 4
|@ cycles 05FC58 10 t
|@ cycles 05FC58 8 n
|@ cycles 05FC5A 16
|@ cycles 05FC60 20
|@ cycles 05FC66 20
|@ cycles 05FC6C 10
|@ cycles 05FC6E 16
|@ cycles 05FC74 20
|@ cycles 05FC7A 16

|@ chosen 05FBDA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FBE6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FBEE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FBF6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FBFC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FC08 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FC10 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FC18 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FC20 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FC34 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FC3A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FC40 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FC52 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FC5C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FC62 1 ignored : the unused high byte of the bit number word
|@ chosen 05FC68 1 ignored : the unused high byte of the bit number word
|@ chosen 05FC70 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FC76 1 ignored : the unused high byte of the bit number word
