| The series-A emitter: an invisible object on its owner that, while the owner stays in action
| 315, calls one spawner of its table a frame, in table order; the table and the eight
| spawners, each creating one member of the fragment series with the emitter as parent.
| The spawners' handler loads are PC-relative, each followed by a NOP.
| Task block: handler +0, parent +10, byte +138 (spawn countdown), byte +139 (next spawner);
| the owner's action +96.
| Services: copy_parent_position $046C82, create_task $00126E, end_effect $03EC5A.

        .section .at_04015E,"ax"
at_04015E:                                      | series_a_emitter
        clr.b   138(%a4)
        clr.b   139(%a4)
at_040166:
        move.l  #0x4016c,(%a4)                  | series_a_emitter_handler
at_04016C:                                      | series_a_emitter_handler
        jsr     0x46c82.l                       | copy_parent_position
at_040172:                                      | owner_action_spawn_cycle_step
        cmpi.w  #315,96(%a3)
        .word   0x6600, (0x3ec5a-0x4017a)&0xffff | bne.w end_effect
        subq.b  #1,138(%a4)
at_040180:
        ble.s   at_040186
at_040182:
        rts
at_040184:
        nop
at_040186:
        move.b  #0,138(%a4)
at_04018C:
        .word   0x41fa, (0x401ac-0x4018e)&0xffff | lea series_a_spawner_table(pc),a0
at_040190:
        moveq   #0,%d0
at_040192:
        move.b  139(%a4),%d0
at_040196:
        addq.b  #1,139(%a4)
at_04019A:
        andi.b  #7,139(%a4)
        add.w   %d0,%d0
        add.w   %d0,%d0
        adda.l  %d0,%a0
at_0401A6:
        movea.l (%a0),%a0
at_0401A8:
        jsr     (%a0)                           | the spawner
at_0401AA:
        rts
|@ chosen 040184 2 : a two-byte instruction with no effect that takes 4 cycles, between the RTS and the branch target
|@ words 04015E 422C 008A 422C 008B 28BC 0004 016C 4EB9 0004 6C82
|@ words 040172 0C6B 013B 0060 6600 EAE0 532C 008A 6F04 4E75
|@ words 040186 197C 0000 008A 41FA 001E 7000 102C 008B 522C 008B 022C 0007 008B D040 D040 D1C0
|@ words 0401A6 2050 4E90 4E75
|@ decode 040178 "BNE.W $03EC5A"
|@ path 04015E to exit = 72 4
|@ path 040172 t to 001326 = 38 3
|@ path 040172 n n to exit = 68 5
|@ path 040172 n t to exit = 172 15
| The words entered as opcodes of their own.
|@ inside 040168 040166
|@ decode 040168 "ORI.B #$6C,D4"
|@ inside 040170 04016C
|@ decode 040170 "BGE.S $0400F4"
|@ inside 040188 040186
|@ decode 040188 "ORI.B #$8A,D0"
|@ inside 04018E 04018C
|@ decode 04018E "ORI.B #$00,(A6)+"

| The spawner table: positions 3 to 7; the order of the spawners at positions 0 to 2 is the
| ROM's own.
        .section .at_0401B8,"ax"
at_0401B8:
        .long   0x40244                         | spawn_series_a_7
        .long   0x401e0                         | spawn_series_a_2
        .long   0x40208                         | spawn_series_a_4
        .long   0x40230                         | spawn_series_a_6
        .long   0x40258                         | spawn_series_a_8
|@ decode 0401B8 "ORI.B #$44,D4"
|@ decode 0401BA "ANDI.W #$0004,D4"
|@ decode 0401BC "ORI.B #$E0,D4"
|@ decode 0401BE "BSET D0,-(A0)"
|@ decode 0401C0 "ORI.B #$08,D4"
|@ decode 0401C4 "ORI.B #$30,D4"
|@ decode 0401C6 "ANDI.B #$04,$58(A0,D0.W)"
|@ decode 0401C8 "ORI.B #$58,D4"

| The spawners: A6 := the member's first handler, the emitter as parent, create_task.
        .section .at_0401CC,"ax"
at_0401CC:                                      | spawn_series_a_1
        .word   0x4dfa, (0x4026e-0x401ce)&0xffff | lea $04026E(pc),a6
        nop
at_0401D2:
        move.w  #0x6000,%d7
at_0401D6:
        move.l  %a4,%d6
at_0401D8:
        jsr     0x126e.l                        | create_task
at_0401DE:
        rts
at_0401E0:                                      | spawn_series_a_2
        .word   0x4dfa, (0x402c8-0x401e2)&0xffff | lea $0402C8(pc),a6
at_0401E4:
        nop
at_0401E6:
        move.w  #0x6000,%d7
at_0401EA:
        move.l  %a4,%d6
at_0401EC:
        jsr     0x126e.l
at_0401F2:
        rts
at_0401F4:                                      | spawn_series_a_3
        .word   0x4dfa, (0x40326-0x401f6)&0xffff | lea $040326(pc),a6
at_0401F8:
        nop
at_0401FA:
        move.w  #0x6000,%d7
at_0401FE:
        move.l  %a4,%d6
at_040200:
        jsr     0x126e.l
at_040206:
        rts
at_040208:                                      | spawn_series_a_4
        .word   0x4dfa, (0x40380-0x4020a)&0xffff | lea $040380(pc),a6
        nop
at_04020E:
        move.w  #0x6000,%d7
at_040212:
        move.l  %a4,%d6
at_040214:
        jsr     0x126e.l
at_04021A:
        rts
at_04021C:                                      | spawn_series_a_5
        .word   0x4dfa, (0x403da-0x4021e)&0xffff | lea $0403DA(pc),a6
        nop
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04022E:
        rts
at_040230:                                      | spawn_series_a_6
        .word   0x4dfa, (0x40434-0x40232)&0xffff | lea $040434(pc),a6
        nop
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_040242:
        rts
at_040244:                                      | spawn_series_a_7
        .word   0x4dfa, (0x40492-0x40246)&0xffff | lea $040492(pc),a6
        nop
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_040256:
        rts
at_040258:                                      | spawn_series_a_8
        .word   0x4dfa, (0x404f0-0x4025a)&0xffff | lea $0404F0(pc),a6
        nop
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04026A:
        rts
|@ chosen 0401D0 2 : the instruction with no effect after the PC-relative handler load, a NOP
|@ chosen 0401E4 2 : the same
|@ chosen 0401F8 2 : the same
|@ chosen 04020C 2 : the same
|@ chosen 040220 2 : the same
|@ chosen 040234 2 : the same
|@ chosen 040248 2 : the same
|@ chosen 04025C 2 : the same
|@ words 0401D2 3E3C 6000 2C0C 4EB9 0000 126E 4E75
|@ words 0401CC 4DFA 00A0
|@ words 0401E0 4DFA 00E6
|@ words 0401F4 4DFA 0130
|@ words 040208 4DFA 0176
|@ words 04021C 4DFA 01BC
|@ words 040230 4DFA 0202
|@ words 040244 4DFA 024C
|@ words 040258 4DFA 0296
|@ path 0401CC to exit = 44 5
|@ path 0401DE to exit = 16 1
| The words entered as opcodes of their own.
|@ inside 0401D4 0401D2
|@ decode 0401D4 "BRA.W $042DE2"
|@ inside 0401E8 0401E6
|@ decode 0401E8 "BRA.W $042DF6"
|@ decode 040202 "ORI.B #$6E,D0"
|@ inside 040202 040200
|@ inside 040210 04020E
|@ decode 040210 "BRA.W $042E1E"
|@ inside 040216 040214
|@ decode 040216 "ORI.B #$6E,D0"
|@ decode 040224 "BRA.W $042E32"
|@ decode 040238 "BRA.W $042E46"
|@ decode 04023E "ORI.B #$6E,D0"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 04019C 1 ignored : the unused high byte of the byte immediate word
