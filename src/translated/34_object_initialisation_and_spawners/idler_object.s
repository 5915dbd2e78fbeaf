| idler_object: constructor, the 60-pass idle, the random pick of a behaviour and two of them.

        .section .at_012D2C,"ax"
at_012D2C:                                      | idler_object_create
        .word   0x41fa, 0x06a4                  | LEA $0133D2(PC),A0: the initialisation record
        .word   0x4eba, 0xf48e                  | JSR init_object_from_record(PC)
|@ decode 012D2C "LEA $6A4(PC),A0"     | $0133D2
|@ decode 012D30 "JSR -$B72(PC)"       | $0121C0
at_012D34:
        move.l  #0x012d70,(%a4)                 | idler_object_idle
        rts
|@ chosen 012D34 8 : the handler as an immediate long store to (A4) and RTS; the store's (0,A4) form would also fit, up to $012D3E

        .section .at_012D3E,"ax"
at_012D3E:                                      | idler_object_pick
        jsr     0x072e80.l                      | random_byte
at_012D44:
        andi.w  #7,%d0
        moveq   #0,%d1
        .word   0x123b, 0x0008                  | MOVE.B table(PC,D0.W),D1: offset into the routine table
        .word   0x207b, 0x100c                  | MOVEA.L table(PC,D1.W),A0: the behaviour
        jmp     (%a0)
|@ decode 012D4A "MOVE.B $8(PC,D0.W),D1"       | $012D54
|@ decode 012D4E "MOVEA.L $C(PC,D1.W),A0"      | $012D5C
|@ chosen 012D44 6 : ANDI.W for the mask and MOVEQ to clear D1

        .section .at_012D70,"ax"
at_012D70:                                      | idler_object_idle
        move.w  #0x0090,%d0
        bset    #6,127(%a4)
        jsr     0x00e9dc.l
at_012D80:
        move.w  #60,22(%a4)
        move.l  #0x012d8c,(%a4)
at_012D8C:                                      | idler_object_idle_step
        subq.w  #1,22(%a4)
        .word   0x6500, 0xffac                  | BCS.W                  | idle over: the pick (loop head)
        jsr     0x00e9f8.l
at_012D9A:
        jsr     0x0024ee.l
at_012DA0:
        rts
|@ chosen 012D80 6 : word store of the count
|@ chosen 012D74 4 : BSET for bit 6 (ORI.B #$40 takes as long and is as long)
|@ decode 012D90 "BCS.W $012D3E"
|@ chosen 012D8C 8 : SUBQ on the count and a word branch

at_012DA2:                                      | idler_object_action_94
        move.w  #0x0094,%d0
        bset    #6,127(%a4)
|@ chosen 012DA6 4 : BSET for bit 6, as at $012D74
        jsr     0x00e9dc.l
at_012DB2:
        move.l  #0x012f94,%d0                   | idler_anim_end_wait
        move.l  #0x012d3e,%d1                   | then the pick
        jsr     0x0012e8.l
at_012DC4:
        jsr     0x00e9f8.l
at_012DCA:
        jsr     0x0024ee.l
at_012DD0:
        rts

at_012DD2:                                      | idler_object_action_91
        move.w  #0x0091,%d0
        bset    #6,127(%a4)
|@ chosen 012DD6 4 : BSET for bit 6, as at $012D74
        jsr     0x00e9dc.l
at_012DE2:
        move.l  #0x012f94,%d0
        move.l  #0x012e02,%d1                   | then idler_object_action_93
        jsr     0x0012e8.l
at_012DF4:
        jsr     0x00e9f8.l
at_012DFA:
        jsr     0x0024ee.l
at_012E00:
        rts
