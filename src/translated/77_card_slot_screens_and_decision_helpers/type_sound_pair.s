| Two small routines of the type-sound shape: each queues the word its own table holds for the
| type of the object at A4 (type + type as a signed displacement), or nothing for a zero word.
| queue_type_sound_f clears D0 first and reads type_sound_table_f ($0700C2);
| queue_type_sound_g reads type_sound_table_g ($0700F8) from $0700E6 on. Each early return is a
| short branch over an RTS and the word before the call. Nothing of the game calls either; the
| entries inside their words are translated from each word on.

        .section .at_0700A6,"ax"
at_0700A6:
        move.b  %d0,(%a7)+                      | the last word of the data before the code
at_0700A8:                                      | queue_type_sound_f
        moveq   #0,%d0
at_0700AA:
        move.w  16(%a4),%d0                     | type
at_0700AE:
        add.w   %d0,%d0
at_0700B0:
        move.w  0x700c2-0x700b2(%pc,%d0.w),%d0  | type_sound_table_f
at_0700B4:
        bne.s   at_0700BA
        rts
at_0700B8:
        nop
at_0700BA:
        jsr     0x75302.l                       | queue_sound_command
at_0700C0:
        rts

        .section .at_0700E2,"ax"
        .word   0x0010                          | queue_type_sound_g's type load, its displacement
        .word   0xd040                          | add.w %d0,%d0
at_0700E6:
        move.w  0x700f8-0x700e8(%pc,%d0.w),%d0 | type_sound_table_g
at_0700EA:
        bne.s   at_0700F0
        rts
at_0700EE:
        nop
at_0700F0:
        jsr     0x75302.l                       | queue_sound_command
at_0700F6:
        rts

|@ words 0700A6 1EC0 7000 302C 0010 D040 303B 0010 6604 4E75 4E71 4EB9 0007 5302 4E75
|@ words 0700E2 0010 D040 303B 0010 6604 4E75 4E71 4EB9 0007 5302 4E75
|@ decode 0700A6 "MOVE.B D0,(A7)+"
|@ decode 0700AC "ORI.B #$40,(A0)"
|@ decode 0700BE "SUBQ.B #1,D2"
|@ decode 0700E2 "ORI.B #$40,(A0)"
|@ decode 0700F2 "ORI.B #$02,D7"
|@ decode 0700F4 "SUBQ.B #1,D2"
|@ inside 0700AC 0700AA
|@ inside 0700BE 0700BA
|@ inside 0700F2 0700F0
|@ inside 0700F4 0700F0
|@ chosen 0700B8 2 : the word between the RTS and the call, a NOP
|@ chosen 0700EE 2 : the word between the RTS and the call, a NOP
|@ chosen 0700E4 1 ignored : the high byte of the doubling, read only as an ORI.B's unused byte
|@ cycles 0700A6 8
|@ path 0700A8 to 0700B0 = 20 3
|@ path 0700AA to 0700B0 = 16 2
|@ path 0700AC to 0700B0 = 16 1
|@ path 0700B0 n to exit = 38 3
|@ path 0700B0 t to exit = 44 3
|@ path 0700B4 n to exit = 24 2
|@ path 0700B4 t to exit = 30 2
|@ path 0700B8 to exit = 24 2
|@ path 0700BA to exit = 20 1
|@ path 0700BE to exit = 20 2
|@ path 0700C0 to exit = 16 1
|@ path 0700E2 to 0700E6 = 16 1
|@ path 0700E6 n to exit = 38 3
|@ path 0700E6 t to exit = 44 3
|@ path 0700EA n to exit = 24 2
|@ path 0700EA t to exit = 30 2
|@ path 0700EC to exit = 16 1
|@ path 0700EE to exit = 24 2
|@ path 0700F0 to exit = 20 1
|@ path 0700F2 to exit = 24 2
|@ path 0700F4 to exit = 20 2
|@ path 0700F6 to exit = 16 1
