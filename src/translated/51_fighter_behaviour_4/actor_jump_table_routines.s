| The start of the band: the first four longs of actor_jump_table (routine addresses, $0003xxxx
| and $0005xxxx) entered as code are ORI.B #imm to D3 and D5, followed by an RTS; then two
| routines the table's computed jump reaches: action $00AC with one update step and bit 5 of
| anim_flags set before the actor code's divert, and the actor step of byte 169 with bit 4 of
| the flag byte +106 cleared.
| Task block: frame_data_ptr top byte +106, anim_flags +126, object_flags +127.
| Services: set_object_action $00E9DC, update_object $00E9F8, actor_divert_to_0602fa $05F87C,
| actor_step_byte_169 $05FD20.
        .section .at_03C024,"ax"
at_03C024:                                      | actor_jump_table
        .word   0x0005, 0xf9a2
        .word   0x0005, 0xfc5c
        .word   0x0003, 0xc036                  | actor_pose_ac
        .word   0x0003, 0xc058                  | actor_step_169_clear_anim_bit_4
at_03C034:
        rts
|@ decode 03C024 "ORI.B #$A2,D5" 8
|@ decode 03C028 "ORI.B #$5C,D5" 8
|@ decode 03C02C "ORI.B #$36,D3" 8
|@ decode 03C030 "ORI.B #$58,D3" 8
|@ words 03C034 4E75
|@ chosen 03C024 2 : which of the first three longs are $0005xxxx (ORI.B to D5); the last is an ORI.B to D3, whose result gives N
|@ chosen 03C028 2 : the same
|@ chosen 03C02C 2 : the same
|@ chosen 03C026 1 ignored : the ORI.B's unused immediate byte
|@ chosen 03C02A 1 ignored : the same
|@ chosen 03C02E 1 ignored : the same
|@ chosen 03C032 1 ignored : the same
|@ chosen 03C027 1 : low bytes of two actor routine addresses that OR to $FE
|@ chosen 03C02B 1 : the same
|@ chosen 03C02F 1 : the low bytes of the two routines that follow ($36 OR $58 = $7E)
|@ chosen 03C033 1 : the same
|@ path 03C024 to exit = 48 5
|@ path 03C034 to exit = 16 1

at_03C036:                                      | actor_pose_ac
        move.w  #0xac,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03C046:
        jsr     0xe9f8.l                        | update_object
at_03C04C:
        bset    #5,126(%a4)
        jmp     0x5f87c.l                       | actor_divert_to_0602fa
at_03C058:                                      | actor_step_169_clear_anim_bit_4
        jsr     0x5fd20.l                       | actor_step_byte_169
at_03C05E:
        bclr    #4,106(%a4)
        rts
|@ words 03C036 303C 00AC 08EC 0006 007F 4EB9 0000 E9DC 4EB9 0000 E9F8 08EC 0005 007E 4EF9 0005 F87C
|@ words 03C058 4EB9 0005 FD20 08AC 0004 006A 4E75
|@ cycles 03C036 8
|@ cycles 03C03A 20
|@ cycles 03C040 20
|@ cycles 03C046 20
|@ cycles 03C04C 20
|@ cycles 03C052 12
|@ cycles 03C058 20
|@ cycles 03C05E 20
|@ cycles 03C064 16
|@ path 03C036 to exit = 48 3
|@ path 03C046 to exit = 20 1
|@ path 03C04C to 03C052 = 20 1
|@ path 03C058 to exit = 20 1
|@ path 03C05E to exit = 36 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03C03C 1 ignored : the unused high byte of the bit number word
|@ chosen 03C04E 1 ignored : the unused high byte of the bit number word
|@ chosen 03C060 1 ignored : the unused high byte of the bit number word
