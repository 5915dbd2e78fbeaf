| The helpers of the pummel holds: the actor kept at the held object's offset for its type and
| frame, the strike count of the actor's type, and the count of frames with held-object input that
| lowers the strike limit once past 30.

        .section .at_0665E0,"ax"
at_0665E0:                                      | attach_to_held_object
        move.w  16(%a3),%d0                     | held object's type
        move.b  102(%a4),%d1                    | the actor's frame counter
        lsl.w   #4,%d0
        andi.w  #3,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        add.w   %d0,%d1                         | type * 16 + (frame & 3) * 4
        move.w  0x2a(%pc,%d1.w),%d0         | x offset
        move.w  0x28(%pc,%d1.w),%d1         | height
        move.w  %d0,%d2
        tst.b   88(%a3)                         | held object facing: any non-zero byte mirrors
at_066602:
        beq.s   at_066606
        neg.w   %d0
at_066606:
        add.w   32(%a3),%d0
        move.w  %d0,32(%a4)
at_06660E:
        move.w  %d1,40(%a4)
        move.w  32(%a4),44(%a4)
        move.w  40(%a4),48(%a4)
        rts
|@ words 0665E0 302B 0010 122C 0066 E948 0241 0003 D241 D241 D240 303B 102A 323B 1028 3400 4A2B 0058
|@ words 066602 6702 4440 D06B 0020 3940 0020 3941 0028 396C 0020 002C 396C 0028 0030 4E75
|@ decode 066600 "ORI.W #$6702,(A0)+"
|@ chosen 0665EA 2 : ANDI.W #3 rather than AND.W #imm of the same length and time

        .section .at_066700,"ax"
at_066700:                                      | get_pummel_count_for_type
        move.w  16(%a4),%d0
        move.b  4(%pc,%d0.w),%d0         | strike count of the type
        rts
|@ words 066700 302C 0010 103B 0004 4E75
|@ decode 066702 "ORI.B #$3B,(A0)"
|@ decode 066706 "ORI.B #$75,D4"

        .section .at_066718,"ax"
at_066718:                                      | count_held_object_input
        move.b  19(%a3),%d0                     | held object's slot; D0's second byte stays in the index
at_06671C:
        add.w   %d0,%d0
at_06671E:
        add.w   %d0,%d0
        lea     -0x3e56(%a5),%a0                | object_slot_table
        adda.w  %d0,%a0
        move.b  2(%a0),%d0                      | buttons in the high nibble
        move.b  1(%a0),%d1                      | directions in the low nibble
        andi.b  #0x0f,%d1
        andi.b  #0xf0,%d0
        or.b    %d0,%d1
        bne.s   at_06673C
        rts
at_06673C:
        addq.b  #1,139(%a4)
        cmpi.b  #30,139(%a4)
        bpl.s   at_06674A
        rts
at_06674A:
        subq.b  #1,239(%a4)                     | no floor
        rts
|@ words 066718 102B 0013 D040 D040
|@ decode 06671A "ORI.B #$40,(A3)"
|@ chosen 066720 6 : LEA from A5 and ADDA.W for the record address
|@ chosen 066738 4 : the return laid out after the input test
|@ chosen 066746 4 : the return laid out after the count test, by BPL

|@ chosen 066730 1 ignored : the unused high byte of the byte immediate word
|@ chosen 066734 1 ignored : the unused high byte of the byte immediate word
|@ chosen 066742 1 ignored : the unused high byte of the byte immediate word
