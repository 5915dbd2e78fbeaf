| driven_slot_step: places a driven slot (A4) from its parent's drive values, the sway value
| (+140) for x and the split position (+144) for y, each scaled by a factor of the slot's type
| (+128); writes the slot's x and y + height into the parent's per-slot words (+76 and +96,
| 4 bytes a slot), and when the type is one of the two the parent names (+166, +168) hands the
| parent the address A4 + 100 as hook A (+116) or B (+120) and counts it in raster_step_byte
| ($1051F0 = -$2E10(A5)). Then the two tests the handler states decide by.

        .section .at_0110F4,"ax"
at_0110F4:
        movea.w 10(%a4),%a3                     | the parent's offset, sign-extended
|@ words 0110F4 366C 000A
at_0110F8:
        adda.l  #0x100000,%a3                   | the parent's block
|@ words 0110F8 D7FC 0010 0000
| From the constant's low word: ORI.B #$2C,D0 (the type load's opcode as its immediate), then
| ORI.L, ORI.W and ORI.L over the displacement, the doubling and both calls, to $011110.
|@ inside 0110FC 0110F8
|@ decode 0110FC "ORI.B #$2C,D0"
| Ten bytes end in the constant's low word (fixed by the entry inside it): only MOVEA.W then
| ADDA.L # fit.
at_0110FE:
        move.w  128(%a4),%d7                    | type number
|@ words 0110FE 3E2C 0080
|@ inside 011100 0110FE
|@ decode 011100 "ORI.L #$DE476100,D0"
at_011102:
        add.w   %d7,%d7                         | 2 x type: index of the factor tables
|@ words 011102 DE47
at_011104:
        .word   0x6100, 0x0054                  | bsr.w $01115A: driven_slot_x_from_parent
|@ words 011104 6100 0054
|@ decode 011104 "BSR.W $01115A"
|@ inside 011106 011104
|@ decode 011106 "ORI.W #$6100,(A4)"
at_011108:
        .word   0x6100, 0x0094                  | bsr.w $01119E: driven_slot_y_from_parent
|@ words 011108 6100 0094
|@ decode 011108 "BSR.W $01119E"
|@ inside 01110A 011108
|@ decode 01110A "ORI.L #$302C0044,(A4)"
at_01110C:
        move.w  68(%a4),%d0                     | slot number
|@ words 01110C 302C 0044
at_011110:
        add.w   %d0,%d0
|@ words 011110 D040
at_011112:
        add.w   %d0,%d0                         | 4 x slot
|@ words 011112 D040
|@ chosen 011110 4 : the two doublings as ADD.W D0,D0
at_011114:
        move.w  32(%a4),76(%a3,%d0.w)           | the parent's x word of this slot
|@ words 011114 37AC 0020 004C
at_01111A:
        move.w  36(%a4),%d1
|@ words 01111A 322C 0024
at_01111E:
        add.w   40(%a4),%d1                     | y + height
|@ words 01111E D26C 0028
at_011122:
        move.w  %d1,96(%a3,%d0.w)               | the parent's height word of this slot
|@ words 011122 3781 0060
|@ chosen 011114 18 : the table stores indexed through A3 with D0, the sum formed in D1, as the entries at $01111A and $011122 describe
at_011126:
        move.w  128(%a4),%d7
|@ words 011126 3E2C 0080
at_01112A:
        cmp.w   166(%a3),%d7                    | type named for hook A
|@ words 01112A BE6B 00A6
at_01112E:
        beq.w   at_01113C
|@ words 01112E 6700 000C
at_011132:
        cmp.w   168(%a3),%d7                    | type named for hook B
|@ words 011132 BE6B 00A8
at_011136:
        beq.w   at_01114A
|@ words 011136 6700 0012
at_01113A:
        rts
|@ words 01113A 4E75
|@ chosen 011126 22 : the two compares with word branches to the hook stores, which begin at $01113C
at_01113C:
        lea     100(%a4),%a0
|@ words 01113C 41EC 0064
|@ chosen 01113C 4 : the hook address formed with LEA
at_011140:
        move.l  %a0,116(%a3)                    | hook A
|@ words 011140 2748 0074
| From the displacement word: ORI.W #$522D,-16(A4,A5.W) (the count's words as immediate and
| index), then the RTS.
|@ inside 011142 011140
|@ decode 011142 "ORI.W #$522D,-16(A4,A5.W)"
at_011144:
        addq.b  #1,-0x2e10(%a5)                 | raster_step_byte
|@ words 011144 522D D1F0
at_011148:
        rts
|@ words 011148 4E75
at_01114A:
        lea     100(%a4),%a0
|@ words 01114A 41EC 0064
at_01114E:
        move.l  %a0,120(%a3)                    | hook B
|@ words 01114E 2748 0078
at_011152:
        addq.b  #1,-0x2e10(%a5)
|@ words 011152 522D D1F0
at_011156:
        rts
|@ words 011156 4E75
|@ chosen 01114A 14 : hook B as hook A, with its own count and RTS

        .section .at_01115A,"ax"
| driven_slot_x_from_parent: x = 8 x (+72) - 160 + (sway x factor / 65536) >> 4, all in words.
at_01115A:
        move.l  140(%a3),%d0                    | the parent's sway value
|@ words 01115A 202B 008C
at_01115E:
        move.w  0x1c(%pc,%d7.w),%d1             | driven_slot_x_factors at $01117C
|@ words 01115E 323B 701C
|@ decode 01115E "MOVE.W $1C(PC,D7.W),D1"
at_011162:
        jsr     0x72b5a.l                       | mul_long_by_word_signed
|@ words 011162 4EB9 0007 2B5A
at_011168:
        asr.w   #4,%d0
|@ words 011168 E840
at_01116A:
        move.w  72(%a4),%d1                     | x base
|@ words 01116A 322C 0048
at_01116E:
        asl.w   #3,%d1
|@ words 01116E E741
at_011170:
        subi.w  #160,%d1
|@ words 011170 0441 00A0
at_011174:
        add.w   %d0,%d1
|@ words 011174 D240
at_011176:
        move.w  %d1,32(%a4)
|@ words 011176 3941 0020
at_01117A:
        rts
|@ words 01117A 4E75
|@ chosen 01116A 16 : x 8 as a shift; SUBI for the 160; the sum in D1 (the factor read, the call and the shift fill the bytes up to the return point and the entry after it)

        .section .at_01119E,"ax"
| driven_slot_y_from_parent: y = (+130) - (split y factor / 65536) >> 5, in words; then the
| height from the parent through follow_parent_y.
at_01119E:
        move.l  144(%a3),%d0                    | the parent's split position
|@ words 01119E 202B 0090
at_0111A2:
        move.w  0x1a(%pc,%d7.w),%d1             | driven_slot_y_factors at $0111BE
|@ words 0111A2 323B 701A
|@ decode 0111A2 "MOVE.W $1A(PC,D7.W),D1"
at_0111A6:
        jsr     0x72b5a.l                       | mul_long_by_word_signed
|@ words 0111A6 4EB9 0007 2B5A
at_0111AC:
        asr.w   #5,%d0
|@ words 0111AC EA40
at_0111AE:
        move.w  130(%a4),%d1                    | y base
|@ words 0111AE 322C 0082
at_0111B2:
        sub.w   %d0,%d1
|@ words 0111B2 9240
at_0111B4:
        move.w  %d1,36(%a4)
|@ words 0111B4 3941 0024
at_0111B8:
        .word   0x6100, 0xf5e2                  | bsr.w $01079C: follow_parent_y
|@ words 0111B8 6100 F5E2
|@ decode 0111B8 "BSR.W $01079C"
at_0111BC:
        rts
|@ words 0111BC 4E75
|@ chosen 0111AE 10 : the difference formed in D1
|@ chosen 0111B8 2 : follow_parent_y called with BSR.W (JSR d16(PC) has the same length, time and displacement)

        .section .at_0111DE,"ax"
| compare_parent_with_slot_limit: flags of limit[type] - the parent's split word, signed words.
at_0111DE:
        move.w  144(%a3),%d0                    | the split word
|@ words 0111DE 302B 0090
at_0111E2:
        move.w  128(%a4),%d1
|@ words 0111E2 322C 0080
at_0111E6:
        add.w   %d1,%d1
|@ words 0111E6 D241
at_0111E8:
        move.w  0x08(%pc,%d1.w),%d1             | driven_slot_limits at $0111F2
|@ words 0111E8 323B 1008
|@ decode 0111E8 "MOVE.W $8(PC,D1.W),D1"
at_0111EC:
        cmp.w   %d0,%d1
|@ words 0111EC B240
at_0111EE:
        rts
|@ words 0111EE 4E75
|@ chosen 0111DE 18 : the limit read PC-relative like the factors; the words $0111F0-$0111F1 before the table are unknown and left unplaced

        .section .at_011202,"ax"
| compare_slot_extent: flags of (+36) + 16 x (+74) - 52, signed words.
at_011202:
        move.w  36(%a4),%d0                     | y
|@ words 011202 302C 0024
at_011206:
        move.w  74(%a4),%d1                     | row count
|@ words 011206 322C 004A
at_01120A:
        asl.w   #4,%d1
|@ words 01120A E941
at_01120C:
        add.w   %d1,%d0
|@ words 01120C D041
at_01120E:
        cmpi.w  #52,%d0
|@ words 01120E 0C40 0034
| From the compare's immediate: ORI.B #$75,-6(A4,D4.W), whose immediate is the RTS and whose
| extension is the first word of start_slot_piece_7a.
|@ inside 011210 01120E
at_011212:
        rts
|@ words 011212 4E75
|@ chosen 011202 14 : the two loads into D0 and D1; the shift as ASL (LSL leaves the same word, X and, after the compare, flags); the add and CMPI (CMP.W #imm has the same length and time)
