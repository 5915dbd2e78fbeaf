| queue_random_type_sound_b: the RandomSoundList of type_sound_list_table_b ($07017C, a long per
| type) for the object at A4 gives one word: with count 1 the word after the mask byte, with a
| larger count the random byte masked, less count once when above count - 1 (signed). Type 0,
| count 0 and a zero word queue nothing. No registers are saved. Each early return is a short
| branch over an RTS and the no-operation word after it; the entries on those words and inside
| the instructions are translated from each word on.

        .section .at_070114,"ax"
at_070114:                                      | queue_random_type_sound_b
        moveq   #0,%d0
at_070116:
        moveq   #0,%d1
at_070118:
        move.w  16(%a4),%d0                     | type
at_07011C:
        .word   0x6604                  | bne.s at_070122, over the RTS and an unused word
|@ decode 07011C "BNE.S $070122"
at_07011E:
        rts
        nop
        .section .at_070122,"ax"
at_070122:
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x7017c-0x70128(%pc),%a0        | type_sound_list_table_b
at_07012A:
        adda.l  %d0,%a0
        movea.l (%a0),%a0                       | the RandomSoundList
at_07012E:
        move.b  (%a0)+,%d1                      | count
        bne.s   at_070136
at_070132:
        rts
at_070134:
        nop
at_070136:
        cmpi.b  #1,%d1
        beq.w   at_07016A
        move.b  %d1,%d3
        subq.b  #1,%d3
        moveq   #0,%d2
at_070144:
        move.b  (%a0)+,%d2                      | mask
at_070146:
        jsr     0x72e80.l                       | random_byte
at_07014C:                                      | type_sound_b_queue_pick
        and.w   %d2,%d0
at_07014E:
        cmp.b   %d3,%d0
at_070150:
        ble.w   at_070156                       | above count - 1 (signed): less count
at_070154:
        sub.b   %d1,%d0
at_070156:
        add.w   %d0,%d0
        adda.l  %d0,%a0
        move.w  (%a0),%d0
        bne.s   at_070162
        rts
at_070160:
        nop
at_070162:
        jsr     0x75302.l                       | queue_sound_command
at_070168:
        rts
at_07016A:                                      | count 1: the word after the mask
        addq.l  #1,%a0
        move.w  (%a0),%d0
        bne.s   at_070174
        rts
at_070172:
        nop
at_070174:
        jsr     0x75302.l
at_07017A:
        rts

|@ words 070114 7000 7200 302C 0010 6604 4E75 4E71
|@ words 070122 D040 D040 41FA 0054 D1C0 2050 1218 6604 4E75 4E71 0C01 0001 6700 002E
|@ words 07013E 1601 5303 7400 1418 4EB9 0007 2E80
|@ words 07014C C042 B003 6F00 0004 9001 D040 D1C0 3010 6604 4E75 4E71 4EB9 0007 5302 4E75
|@ words 07016A 5288 3010 6604 4E75 4E71 4EB9 0007 5302 4E75
|@ decode 07011A "ORI.B #$04,(A0)"
|@ decode 070128 "ORI.W #$D1C0,(A4)"
|@ decode 07014A "MOVE.L D0,(A7)"
|@ decode 070164 "ORI.B #$02,D7"
|@ decode 070166 "SUBQ.B #1,D2"
|@ inside 07011A 070118
|@ inside 070128 070126
|@ inside 07014A 070146
|@ inside 070164 070162
|@ inside 070166 070162
|@ chosen 07016A 2 : the step over the mask byte by ADDQ.L against ADDQ.W
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 070138 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 070136 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
