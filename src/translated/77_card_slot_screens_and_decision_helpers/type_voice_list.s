| queue_random_type_voice_b: on an odd random byte, one word of the RandomSoundList that
| type_voice_list_table_b ($07023A, a long per type, type 0 included) gives for the object at
| A4: the second random byte masked, less count once when above count - 1 (signed); a zero
| word queues nothing. D0-D2, D7, A0 and A1 are saved and pulled back before the RTS; D3 is not
| saved, so it returns count - 1 in its low byte. The entries inside the instructions are
| translated from each word on.

        .section .at_0701E8,"ax"
at_0701E8:                                      | queue_random_type_voice_b
        movem.l %d0-%d2/%d7/%a0-%a1,-(%a7)
at_0701EC:
        jsr     0x72e80.l                       | random_byte
at_0701F2:                                      | type_voice_b_choose_list
        andi.w  #1,%d0
at_0701F6:
        beq.w   at_070234
at_0701FA:
        moveq   #0,%d0
at_0701FC:
        moveq   #0,%d1
at_0701FE:
        move.w  16(%a4),%d0                     | type
at_070202:
        add.w   %d0,%d0
at_070204:
        add.w   %d0,%d0
at_070206:
        lea     0x7023a-0x70208(%pc),%a0        | type_voice_list_table_b
at_07020A:
        adda.l  %d0,%a0
at_07020C:
        movea.l (%a0),%a0                       | the RandomSoundList
at_07020E:
        move.b  (%a0)+,%d1                      | count
at_070210:
        move.b  %d1,%d3
at_070212:
        subq.b  #1,%d3
at_070214:
        moveq   #0,%d2
at_070216:                                      | type_voice_b_queue_pick (its resume copy)
        move.b  (%a0)+,%d2                      | mask
at_070218:
        jsr     0x72e80.l                       | random_byte
at_07021E:                                      | type_voice_b_queue_pick
        and.w   %d2,%d0
at_070220:
        cmp.b   %d3,%d0
        ble.s   at_070226                       | above count - 1 (signed): less count
        sub.b   %d1,%d0
at_070226:
        add.w   %d0,%d0
        adda.l  %d0,%a0
        move.w  (%a0),%d0
        beq.s   at_070234
        jsr     0x75302.l                       | queue_sound_command
at_070234:
        movem.l (%a7)+,%d0-%d2/%d7/%a0-%a1
        rts

|@ words 0701E8 48E7 E1C0 4EB9 0007 2E80 0240 0001 6700 003C 7000 7200 302C 0010 D040 D040
|@ words 070206 41FA 0032 D1C0 2050 1218 1601 5303 7400 1418 4EB9 0007 2E80
|@ words 07021E C042 B003 6F02 9001 D040 D1C0 3010 6706 4EB9 0007 5302 4CDF 0387 4E75
|@ decode 0701EE "ORI.B #$80,D7"
|@ decode 0701F0 "MOVE.L D0,(A7)"
|@ decode 0701F4 "ORI.B #$00,D1"
|@ decode 0701F8 "ORI #$00,CCR"
|@ decode 070200 "ORI.B #$40,(A0)"
|@ decode 070208 "ORI.B #$C0,$50(A2,D2.W)"
|@ inside 0701EE 0701EC
|@ inside 0701F0 0701EC
|@ inside 0701F4 0701F2
|@ inside 0701F8 0701F6
|@ inside 070200 0701FE
|@ inside 070208 070206
