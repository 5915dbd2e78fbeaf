| Stance and reaction helpers of an actor (A4) against the other object (A3).
| classify_actor_stance: D6 = 2 in the air (+40), 3 on the other depth lane (+135), 1 with any
| of the attack bits $14000040 (+190), else 0. store_actor_situation ORs in the caller's D7
| (0 or 4) and keeps it in actor_situation (+227); the value 7 stops the game through the
| illegal instruction at $00000C. The reaction class (+226) comes from banked tables by the
| other object's move, hit code or special action (572 on); the two counters step
| reaction_frames (+169) and set reaction_due (+168) when it meets the table byte.
        .section .at_05FC7C,"ax"
at_05FC7C:                                      | store_actor_situation
        bsr.s   at_05FC90
at_05FC7E:
        or.b    %d7,%d6
        move.b  %d6,227(%a4)                    | actor_situation
        cmpi.b  #7,%d6
        beq.s   at_05FC8C
        rts
at_05FC8C:
        jmp     0x000c.w                        | illegal_instruction_at_00000C
at_05FC90:                                      | classify_actor_stance
        moveq   #2,%d6
        tst.l   40(%a4)                         | height
        bne.s   at_05FCB0
        moveq   #3,%d6
        tst.b   135(%a4)                        | depth_lane
        bne.s   at_05FCB0
        moveq   #1,%d6
        move.l  190(%a4),%d0                    | attack_bits
        andi.l  #0x14000040,%d0
        bne.s   at_05FCB0
        moveq   #0,%d6
at_05FCB0:
        rts
at_05FCB2:                                      | set_actor_reaction_from_attack
        .word   0x4eba, (0x60196-0x5fcb4)&0xffff | jsr actor_check_related_state(pc)
at_05FCB6:
        beq.s   at_05FCE0
        move.w  16(%a3),%d0                     | type of A3
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2c457e.l,%a0
        movea.l 0(%a0,%d0.w),%a0
        move.b  180(%a3),%d0                    | hit_code of A3
        andi.w  #0x007f,%d0
        move.b  0(%a0,%d0.w),%d5
        andi.w  #0x00ff,%d5
        move.b  %d5,226(%a4)                    | reaction_class
        rts
at_05FCE0:
        move.w  16(%a3),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2c4ae4.l,%a0
        movea.l 0(%a0,%d0.w),%a0
        move.w  96(%a3),%d0                     | action of A3
        subi.w  #572,%d0
        move.b  0(%a0,%d0.w),%d5
        andi.w  #0x00ff,%d5
        move.b  %d5,226(%a4)
        rts
at_05FD08:                                      | set_actor_reaction_class
        move.w  188(%a3),%d0                    | move_index of A3
        lea     0x2c4cf0.l,%a0
at_05FD12:
        move.b  0(%a0,%d0.w),%d5
        andi.w  #0x00ff,%d5
        move.b  %d5,226(%a4)
        rts
at_05FD20:                                      | actor_step_byte_169
        addq.b  #1,169(%a4)                     | reaction_frames
        .word   0x4eba, (0x60196-0x5fd26)&0xffff | jsr actor_check_related_state(pc)
at_05FD28:
        beq.s   at_05FD54
        move.w  16(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2c4d1c.l,%a0
        movea.l 0(%a0,%d0.w),%a0
        moveq   #0,%d0
        move.b  180(%a4),%d0                    | hit_code
        move.b  0(%a0,%d0.w),%d0
        cmp.b   169(%a4),%d0
        bne.s   at_05FD52
        move.b  #0xff,168(%a4)                  | reaction_due
at_05FD52:
        rts
at_05FD54:
        move.w  16(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2c526a.l,%a0
        movea.l 0(%a0,%d0.w),%a0
        move.w  96(%a3),%d0
        subi.w  #572,%d0
        move.b  0(%a0,%d0.w),%d0
        cmp.b   169(%a4),%d0
        bne.s   at_05FD7E
        move.b  #0xff,168(%a4)
at_05FD7E:
        rts
at_05FD80:                                      | step_actor_reaction_by_move
        addq.b  #1,169(%a4)
        move.w  188(%a4),%d0                    | move_index
        lea     0x2c5476.l,%a0
        move.b  0(%a0,%d0.w),%d0
        cmp.b   169(%a4),%d0
        bne.s   at_05FD9E
        move.b  #0xff,168(%a4)
at_05FD9E:
        rts
|@ path 05FC7C to exit = 18 1
|@ path 05FC7E n to exit = 48 5
|@ path 05FC7E t to 05FC8C = 34 4
|@ path 05FC90 t to exit = 46 4
|@ path 05FC90 n t to exit = 70 7
|@ path 05FC90 n n t to exit = 112 11
|@ path 05FC90 n n n to exit = 114 12
|@ path 05FD08 to exit = 74 6
|@ path 05FD12 to exit = 50 4
|@ path 05FCB2 to exit = 18 1
|@ path 05FCB6 n to exit = 128 12
|@ path 05FCB6 t to exit = 130 12
|@ path 05FD20 to exit = 34 2
|@ path 05FD28 n n to exit = 140 13
|@ path 05FD28 n t to exit = 126 12
|@ path 05FD28 t n to exit = 146 13
|@ path 05FD80 n to exit = 106 8
|@ path 05FD80 t to exit = 92 7

|@ words 05FC7C 6112 8C07 1946 00E3 0C06 0007 6702 4E75 4EF8 000C
|@ words 05FC90 7C02 4AAC 0028 6618 7C03 4A2C 0087 6610 7C01 202C
|@ words 05FCA4 00BE 0280 1400 0040 6602 7C00 4E75 4EBA 04E2 6728
|@ words 05FCB8 302B 0010 D040 D040 41F9 002C 457E 2070 0000 102B
|@ words 05FCCC 00B4 0240 007F 1A30 0000 0245 00FF 1945 00E2 4E75
|@ words 05FCE0 302B 0010 D040 D040 41F9 002C 4AE4 2070 0000 302B
|@ words 05FCF4 0060 0440 023C 1A30 0000 0245 00FF 1945 00E2 4E75
|@ words 05FD08 302B 00BC 41F9 002C 4CF0 1A30 0000 0245 00FF 1945
|@ words 05FD1C 00E2 4E75 522C 00A9 4EBA 0470 672A 302C 0010 D040
|@ words 05FD30 D040 41F9 002C 4D1C 2070 0000 7000 102C 00B4 1030
|@ words 05FD44 0000 B02C 00A9 6606 197C 00FF 00A8 4E75 302C 0010
|@ words 05FD58 D040 D040 41F9 002C 526A 2070 0000 302B 0060 0440
|@ words 05FD6C 023C 1030 0000 B02C 00A9 6606 197C 00FF 00A8 4E75
|@ words 05FD80 522C 00A9 302C 00BC 41F9 002C 5476 1030 0000 B02C
|@ words 05FD94 00A9 6606 197C 00FF 00A8 4E75
|@ decode 05FCB2 "JSR $4E2(PC)"
|@ decode 05FD24 "JSR $470(PC)"
|@ cycles 05FC7C 18
|@ cycles 05FC7E 4
|@ cycles 05FC80 12
|@ cycles 05FC84 8
|@ cycles 05FC88 10 t
|@ cycles 05FC88 8 n
|@ cycles 05FC8A 16
|@ cycles 05FC8C 10
|@ cycles 05FC90 4
|@ cycles 05FC92 16
|@ cycles 05FC96 10 t
|@ cycles 05FC96 8 n
|@ cycles 05FC98 4
|@ cycles 05FC9A 12
|@ cycles 05FC9E 10 t
|@ cycles 05FC9E 8 n
|@ cycles 05FCA0 4
|@ cycles 05FCA2 16
|@ cycles 05FCA6 14
|@ cycles 05FCAC 10 t
|@ cycles 05FCAC 8 n
|@ cycles 05FCAE 4
|@ cycles 05FCB0 16
|@ cycles 05FCB2 18
|@ cycles 05FCB6 10 t
|@ cycles 05FCB6 8 n
|@ cycles 05FCB8 12
|@ cycles 05FCBC 4
|@ cycles 05FCBE 4
|@ cycles 05FCC0 12
|@ cycles 05FCC6 18
|@ cycles 05FCCA 12
|@ cycles 05FCCE 8
|@ cycles 05FCD2 14
|@ cycles 05FCD6 8
|@ cycles 05FCDA 12
|@ cycles 05FCDE 16
|@ cycles 05FCE0 12
|@ cycles 05FCE4 4
|@ cycles 05FCE6 4
|@ cycles 05FCE8 12
|@ cycles 05FCEE 18
|@ cycles 05FCF2 12
|@ cycles 05FCF6 8
|@ cycles 05FCFA 14
|@ cycles 05FCFE 8
|@ cycles 05FD02 12
|@ cycles 05FD06 16
|@ cycles 05FD08 12
|@ cycles 05FD0C 12
|@ cycles 05FD12 14
|@ cycles 05FD16 8
|@ cycles 05FD1A 12
|@ cycles 05FD1E 16
|@ cycles 05FD20 16
|@ cycles 05FD24 18
|@ cycles 05FD28 10 t
|@ cycles 05FD28 8 n
|@ cycles 05FD2A 12
|@ cycles 05FD2E 4
|@ cycles 05FD30 4
|@ cycles 05FD32 12
|@ cycles 05FD38 18
|@ cycles 05FD3C 4
|@ cycles 05FD3E 12
|@ cycles 05FD42 14
|@ cycles 05FD46 12
|@ cycles 05FD4A 10 t
|@ cycles 05FD4A 8 n
|@ cycles 05FD4C 16
|@ cycles 05FD52 16
|@ cycles 05FD54 12
|@ cycles 05FD58 4
|@ cycles 05FD5A 4
|@ cycles 05FD5C 12
|@ cycles 05FD62 18
|@ cycles 05FD66 12
|@ cycles 05FD6A 8
|@ cycles 05FD6E 14
|@ cycles 05FD72 12
|@ cycles 05FD76 10 t
|@ cycles 05FD76 8 n
|@ cycles 05FD78 16
|@ cycles 05FD7E 16
|@ cycles 05FD80 16
|@ cycles 05FD84 12
|@ cycles 05FD88 12
|@ cycles 05FD8E 14
|@ cycles 05FD92 12
|@ cycles 05FD96 10 t
|@ cycles 05FD96 8 n
|@ cycles 05FD98 16
|@ cycles 05FD9E 16

|@ chosen 05FC86 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FD4E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FD7A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FD9A 1 ignored : the unused high byte of the byte immediate word
