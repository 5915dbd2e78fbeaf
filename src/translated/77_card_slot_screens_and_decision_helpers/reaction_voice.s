| The reaction voice and the type sound, which share one register frame (D0-D3/A0-A1/A3) and
| its pull at $07034C.
| random_pick_entry_0702c8: on an odd random byte, for the object at A4: type 8 in one of four
| actions queues $1E48; otherwise the type's ReactionVoiceRecord (reaction_voice_table, $0703DC)
| maps the hit code of the object at +148 to a category: 0 nothing, 3 the type sound below,
| any other a word picked at random from the category's RandomSoundList.
| run_type_decision: the word of decision_sound_table ($0703C0) for the type, or nothing for 0.
| The words from $0702B0 are sound lists (count 3, mask 3, three words) in front of the code;
| the entries inside them and inside the instructions are translated from each word on.

        .section .at_0702B2,"ax"
        .word   0x1e85, 0x1e86                  | list words
at_0702B6:
        .word   0x1e87
at_0702B8:
        .word   0x0303, 0x1ea8, 0x1ea9, 0x1eaa  | the next list: count, mask, words
at_0702C0:
        .word   0x0303
at_0702C2:
        .word   0x1ec1, 0x1ec2, 0x1ec3
at_0702C8:                                      | random_pick_entry_0702c8
        movem.l %d0-%d3/%a0-%a1/%a3,-(%a7)
        jsr     0x72e80.l                       | random_byte
at_0702D2:                                      | reaction_voice_body
        andi.w  #1,%d0
        beq.w   at_07034C
        moveq   #0,%d1
        move.w  16(%a4),%d0                     | type
        cmpi.w  #8,16(%a4)
        bne.w   at_0702F2
        bsr.w   at_070352                       | test_listed_action
at_0702EE:
        beq.w   at_07037C                       | one of the four actions: $1E48
at_0702F2:
        lsl.w   #3,%d0
        lea     0x703dc-0x702f6(%pc),%a0        | reaction_voice_table
        adda.l  %d0,%a0
        movea.l (%a0),%a1                       | category_table
at_0702FC:
        movea.l 148(%a4),%a3                    | player_1_object
at_070300:
        move.b  180(%a3),%d1                    | its hit_code
at_070304:
        adda.l  %d1,%a1
        move.b  (%a1),%d1                       | category
at_070308:
        beq.w   at_07034C
        cmpi.b  #3,%d1
        beq.w   at_0703A6                       | the type sound on this frame
        add.w   %d1,%d1
        add.w   %d1,%d1
        movea.l 4(%a0),%a1                      | list_table
        adda.l  %d1,%a1
        movea.l (%a1),%a1                       | the RandomSoundList
        moveq   #0,%d1
        moveq   #0,%d2
        move.b  (%a1)+,%d1                      | count
        move.b  %d1,%d3
        subq.b  #1,%d3
        move.b  (%a1)+,%d2                      | mask
        jsr     0x72e80.l                       | random_byte
at_070332:
        and.w   %d2,%d0
        cmp.b   %d3,%d0
        ble.w   at_07033C                       | above count - 1 (signed): less count
        sub.b   %d1,%d0
at_07033C:
        add.w   %d0,%d0
        adda.l  %d0,%a1
        move.w  (%a1),%d0
        beq.w   at_07034C
        jsr     0x75302.l                       | queue_sound_command
at_07034C:
        movem.l (%a7)+,%d0-%d3/%a0-%a1/%a3
        rts

at_070352:                                      | test_listed_action: Z = action in the four
        move.w  96(%a4),%d3                     | action
        cmpi.w  #0x13e,%d3
        .word   0x6604                  | bne.s at_070360, over the RTS and an unused word
|@ decode 07035A "BNE.S $070360"
        rts
        .section .at_070360,"ax"
at_070360:
        cmpi.w  #0x13f,%d3
        .word   0x6604                  | bne.s at_07036A, over the RTS and an unused word
|@ decode 070364 "BNE.S $07036A"
        rts
        .section .at_07036A,"ax"
at_07036A:
        cmpi.w  #0x157,%d3
        .word   0x6604                  | bne.s at_070374, over the RTS and an unused word
|@ decode 07036E "BNE.S $070374"
        rts
        .section .at_070374,"ax"
at_070374:
        cmpi.w  #0x158,%d3
        rts

        .section .at_07037C,"ax"
at_07037C:                                      | type 8 in a listed action
        move.w  #0x1e48,%d0
        cmpi.w  #0x13e,%d3
        beq.w   at_070394
        cmpi.w  #0x157,%d3
        beq.w   at_070394
        move.w  #0x1e48,%d0
at_070394:
        jsr     0x75302.l                       | queue_sound_command
at_07039A:
        movem.l (%a7)+,%d0-%d3/%a0-%a1/%a3
        rts

        .section .at_0703A2,"ax"
at_0703A2:                                      | run_type_decision
        movem.l %d0-%d3/%a0-%a1/%a3,-(%a7)
at_0703A6:
        moveq   #0,%d0
        move.w  16(%a4),%d0                     | type
        add.w   %d0,%d0
        move.w  0x703c0-0x703b0(%pc,%d0.w),%d0  | decision_sound_table
        .word   0x6700, (0x7034c-0x703b4)&0xffff | beq.w at_07034C
        jsr     0x75302.l                       | queue_sound_command
at_0703BC:
        .word   0x6000, (0x7034c-0x703be)&0xffff | bra.w at_07034C

|@ words 0702B2 1E85 1E86 1E87 0303 1EA8 1EA9 1EAA 0303 1EC1 1EC2 1EC3
|@ words 0702C8 48E7 F0D0 4EB9 0007 2E80
|@ words 0702D2 0240 0001 6700 0074 7200 302C 0010 0C6C 0008 0010 6600 000A 6100 0066 6700 008C
|@ words 0702F2 E748 41FA 00E6 D1C0 2250 266C 0094 122B 00B4 D3C1 1211 6700 0042 0C01 0003 6700 0094
|@ words 070314 D241 D241 2268 0004 D3C1 2251 7200 7400 1219 1601 5303 1419 4EB9 0007 2E80
|@ words 070332 C042 B003 6F00 0004 9001 D040 D3C0 3011 6700 0008 4EB9 0007 5302 4CDF 0B0F 4E75
|@ words 070352 362C 0060 0C43 013E 6604 4E75
|@ words 070360 0C43 013F 6604 4E75
|@ words 07036A 0C43 0157 6604 4E75
|@ words 070374 0C43 0158 4E75
|@ words 07037C 303C 1E48 0C43 013E 6700 000E 0C43 0157 6700 0006 303C 1E48 4EB9 0007 5302 4CDF 0B0F 4E75
|@ words 0703A2 48E7 F0D0 7000 302C 0010 D040 303B 0010 6700 FF98 4EB9 0007 5302 6000 FF8E
|@ decode 0702B2 "MOVE.B D5,(A7)"
|@ decode 0702B4 "MOVE.B D6,(A7)"
|@ decode 0702B6 "MOVE.B D7,(A7)"
|@ decode 0702B8 "BTST D1,D3"
|@ decode 0702BA "MOVE.B $1EA9(A0),(A7)"
|@ decode 0702BE "MOVE.B $303(A2),(A7)"
|@ decode 0702C0 "BTST D1,D3"
|@ decode 0702C2 "MOVE.B D1,(A7)+"
|@ decode 0702C4 "MOVE.B D2,(A7)+"
|@ decode 0702C6 "MOVE.B D3,(A7)+"
|@ decode 070302 "ORI.L #$D3C11211,$0(A4,D6.W)"
|@ decode 07030A "ORI.W #$C01,D2"
|@ decode 07030E "ORI.B #$00,D3"
|@ decode 070312 "ORI.L #$D241D241,(A4)"
|@ decode 0703B2 "BEQ.W $07034C"
|@ decode 0703BC "BRA.W $07034C"
|@ inside 070302 070300
|@ inside 07030A 070308
|@ inside 07030E 07030C
|@ inside 070312 070310
|@ cycles 0702C0 6
| No address is stated between test_listed_action at $070352 and the return at $07039A, so the
| layout of the four compares and of the type-8 block is ours, and with it the BEQ.W's
| displacement at $0702EE.
|@ chosen 0702F0 2 : the displacement to the type-8 block, whose place follows the layout from $070352
|@ chosen 0702F3 1 : LSL.W #3 against ASL.W #3 (as long and as fast; the MOVE.B at $070300 writes V before anything reads it)
|@ chosen 070356 8 : CMPI.W against CMP.W #imm of the same length and time (8 cycles), and the first equal compare's return, a short branch over its RTS and an unused word
|@ chosen 070360 8 : placed after that unused word; CMPI.W against CMP.W #imm; the returns of the equal compares, each a short branch over an RTS and an unused word
|@ chosen 07036A 8 : the same, CMPI.W against CMP.W #imm included
|@ chosen 070374 6 : the last compare's place, after the three returns, and CMPI.W against CMP.W #imm
|@ chosen 07037C 30 : the type-8 block: its place, CMPI.W against CMP.W #imm in both compares (8 cycles each), and JSR queue_sound_command by absolute long address against JSR (d16,PC), which is two bytes shorter and would start the block at $07037E
|@ chosen 0703BC 4 : the branch to the pull by BRA.W against BRA.S and an unused word
