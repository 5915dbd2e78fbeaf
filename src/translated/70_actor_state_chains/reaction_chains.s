| Two reaction chains on the object already in A3: its hit data is recorded, the reaction
| class, strength and situation are worked out, and a strong reaction (reaction_level 2)
| takes its handler from the strong-reaction code at $060030; otherwise the type routine runs
| and the handler comes from select_reaction_handler_by_action (after the JSR at $05FEB0,
| when actor_check_related_state sets Z) or select_reaction_handler_by_opponent_type (after
| the JSR at $05FDA2): the entry of $05FDE4 chosen by the low six bits of a byte of the
| opponent type's row of the banked table $2C0BA6, at 8 x reaction_source + 2 x stance class.
| react_to_a3 does nothing in reaction mode 27.
        .section .at_05F930,"ax"
at_05F930:                                      | react_to_a3_by_action
        .word   0x6100, (0x60166-0x5f932)&0xffff | bsr.w actor_player_record_entry
at_05F934:
        .word   0x6100, (0x5fcb2-0x5f936)&0xffff | bsr.w set_actor_reaction_from_attack
at_05F938:
        .word   0x6100, (0x5fbce-0x5f93a)&0xffff | bsr.w decide_actor_reaction_flag
at_05F93C:
        .word   0x6100, (0x5fc7c-0x5f93e)&0xffff | bsr.w store_actor_situation
at_05F940:
        cmpi.b  #2,140(%a4)                     | reaction_level
        .word   0x6700, (0x60030-0x5f948)&0xffff | beq.w the strong-reaction code
        .word   0x6100, (0x5faf4-0x5f94c)&0xffff | bsr.w dispatch_by_object_type
at_05F94E:
        .word   0x6100, (0x60196-0x5f950)&0xffff | bsr.w actor_check_related_state
at_05F952:
        beq.s   at_05F958
        .word   0x6000, (0x5fda2-0x5f956)&0xffff | bra.w to the JSR before the type look-up
at_05F958:
        .word   0x6000, (0x5feb0-0x5f95a)&0xffff | bra.w to the JSR before the action look-up

        .section .at_05F9A8,"ax"
at_05F9A8:                                      | react_to_a3
        cmpi.b  #0x1b,230(%a4)                  | reaction_mode
        .word   0x6604                          | bne.s over the RTS
        rts
        .section .at_05F9B4,"ax"
at_05F9B4:
        .word   0x6100, (0x60166-0x5f9b6)&0xffff | bsr.w actor_player_record_entry
at_05F9B8:
        .word   0x6100, (0x5fcb2-0x5f9ba)&0xffff
at_05F9BC:
        .word   0x6100, (0x5fbce-0x5f9be)&0xffff
at_05F9C0:
        .word   0x6100, (0x5fc7c-0x5f9c2)&0xffff
at_05F9C4:
        cmpi.b  #2,140(%a4)
        .word   0x6700, (0x60030-0x5f9cc)&0xffff
        .word   0x6100, (0x5faf4-0x5f9d0)&0xffff
at_05F9D2:
        .word   0x6100, (0x601f8-0x5f9d4)&0xffff | bsr.w actor_call_06334e_entry
at_05F9D6:
        .word   0x6000, (0x5fda2-0x5f9d8)&0xffff

        .section .at_05FDA2,"ax"
        .word   0x4eba, (0x60122-0x5fda4)&0xffff | jsr actor_set_byte_226(pc)
at_05FDA6:                                      | select_reaction_handler_by_opponent_type
        movea.l 148(%a4),%a3                    | opponent_object
        move.w  16(%a3),%d0                     | its type
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2c0ba6.l,%a0
        movea.l 0(%a0,%d0.w),%a0
        move.b  233(%a4),%d0                    | reaction_source
        andi.w  #0xff,%d0
        lsl.w   #3,%d0
        move.b  227(%a4),%d1                    | actor_situation
        andi.w  #3,%d1
        add.w   %d1,%d1
        add.w   %d1,%d0
        move.b  0(%a0,%d0.w),%d1
        andi.w  #0x3f,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        .word   0x28bb, 0x1004                  | move.l reaction_handler_table(pc,d1.w),(a4)
        rts
|@ chosen 05F953 1 : the unplaced word after the two BRA.Ws lies after the second, not between them
|@ chosen 05F958 4 : (the second BRA.W right after the first)
|@ path 05F940 n to exit = 46 3
|@ path 05F952 n to exit = 36 3
|@ path 05F952 t to exit = 38 3
|@ path 05F9A8 n to exit = 40 3
|@ path 05F9A8 t to exit = 44 3
|@ path 05F9C4 n to exit = 46 3
|@ path 05F9D6 to exit = 28 2
|@ path 05FDA6 to exit = 198 19
|@ path 05F940 t to 060030 = 26 2

|@ words 05F930 6100 0834 6100 037C 6100 0294 6100 033E 0C2C 0002
|@ words 05F944 008C 6700 06E8 6100 01A8 6100 0846 6704 6000 044C
|@ words 05F958 6000 0556
|@ words 05F9A8 0C2C 001B 00E6 6604 4E75
|@ words 05F9B4 6100 07B0 6100 02F8 6100 0210 6100 02BA 0C2C 0002
|@ words 05F9C8 008C 6700 0664 6100 0124 6100 0824 6000 03CA
|@ words 05FDA2 4EBA 037E 266C 0094 302B 0010 D040 D040 41F9 002C
|@ words 05FDB6 0BA6 2070 0000 102C 00E9 0240 00FF E748 122C 00E3
|@ words 05FDCA 0241 0003 D241 D041 1230 0000 0241 003F D241 D241
|@ words 05FDDE 28BB 1004 4E75
|@ decode 05F930 "BSR.W $060166"
|@ decode 05F934 "BSR.W $05FCB2"
|@ decode 05F938 "BSR.W $05FBCE"
|@ decode 05F93C "BSR.W $05FC7C"
|@ decode 05F946 "BEQ.W $060030"
|@ decode 05F94A "BSR.W $05FAF4"
|@ decode 05F94E "BSR.W $060196"
|@ decode 05F954 "BRA.W $05FDA2"
|@ decode 05F958 "BRA.W $05FEB0"
|@ decode 05F9AE "BNE.S $05F9B4"
|@ decode 05F9B4 "BSR.W $060166"
|@ decode 05F9CA "BEQ.W $060030"
|@ decode 05F9D2 "BSR.W $0601F8"
|@ decode 05F9D6 "BRA.W $05FDA2"
|@ decode 05FDA2 "JSR $37E(PC)"
|@ decode 05FDDE "MOVE.L $4(PC,D1.W),(A4)"
|@ cycles 05F930 18
|@ cycles 05F934 18
|@ cycles 05F938 18
|@ cycles 05F93C 18
|@ cycles 05F940 16
|@ cycles 05F946 10 t
|@ cycles 05F946 12 n
|@ cycles 05F94A 18
|@ cycles 05F94E 18
|@ cycles 05F952 10 t
|@ cycles 05F952 8 n
|@ cycles 05F954 10
|@ cycles 05F958 10
|@ cycles 05F9A8 16
|@ cycles 05F9AE 10 t
|@ cycles 05F9AE 8 n
|@ cycles 05F9B0 16
|@ cycles 05F9B4 18
|@ cycles 05F9B8 18
|@ cycles 05F9BC 18
|@ cycles 05F9C0 18
|@ cycles 05F9C4 16
|@ cycles 05F9CA 10 t
|@ cycles 05F9CA 12 n
|@ cycles 05F9CE 18
|@ cycles 05F9D2 18
|@ cycles 05F9D6 10
|@ cycles 05FDA2 18
|@ cycles 05FDA6 16
|@ cycles 05FDAA 12
|@ cycles 05FDAE 4
|@ cycles 05FDB0 4
|@ cycles 05FDB2 12
|@ cycles 05FDB8 18
|@ cycles 05FDBC 12
|@ cycles 05FDC0 8
|@ cycles 05FDC4 12
|@ cycles 05FDC6 12
|@ cycles 05FDCA 8
|@ cycles 05FDCE 4
|@ cycles 05FDD0 4
|@ cycles 05FDD2 14
|@ cycles 05FDD6 8
|@ cycles 05FDDA 4
|@ cycles 05FDDC 4
|@ cycles 05FDDE 26
|@ cycles 05FDE2 16

|@ chosen 05F942 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05F9AA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05F9C6 1 ignored : the unused high byte of the byte immediate word
