| apply_frame_display_offsets: rebuilds the drawn position (integer words of pos_x and height)
| from the base position plus the current frame's offsets, when the kind's sequence has an
| offset list. The base is the object's own (bit 5 of object_flags set) or that of the object in
| linked_object. Each list entry is a signed x byte and a signed height byte, used doubled; the x
| offset is mirrored for an unmirrored object. D7 = -1 and D5 = the x offset tell the edge clamp
| that runs next that the position was rebuilt; D7 = 0 says it was not.

        .section .at_00EEFE,"ax"
at_00EEFE:                                      | apply_frame_display_offsets
        moveq   #0,%d7                          | no offset applied yet
at_00EF00:
        moveq   #0,%d5
        moveq   #0,%d6
        move.w  16(%a4),%d2                     | type
|@ words 00EEFE 7E00 7A00 7C00 342C 0010
|@ cycles 00EEFE 4
|@ cycles 00EF00 4
|@ cycles 00EF02 4
|@ cycles 00EF04 12
|@ decode 00EF04 "MOVE.W $10(A4),D2"
at_00EF08:
        add.w   %d2,%d2
        lea     (0xecd2-0xef0c,%pc),%a1         | kind_bank_offset_table
at_00EF0E:
        move.w  (0,%a1,%d2.w),%d1               | the kind's byte offset into the banked tables
|@ words 00EF08 D442 43FA FDC6 3231 2000
|@ cycles 00EF08 4
|@ cycles 00EF0A 8
|@ cycles 00EF0E 14
|@ decode 00EF0A "LEA -$23A(PC),A1"
|@ decode 00EF0E "MOVE.W $0(A1,D2.W),D1"
|@ inside 00EF10 00EF0E
|@ decode 00EF10 "MOVE.L D0,D0" 4
at_00EF12:
        lea     0x200100.l,%a1                  | kind_sequence_tables
        movea.l (0,%a1,%d1.w),%a1               | the kind's sequence table
|@ words 00EF12 43F9 0020 0100 2271 1000
|@ cycles 00EF12 12
|@ cycles 00EF18 18
|@ decode 00EF12 "LEA $200100.L,A1"
|@ decode 00EF18 "MOVEA.L $0(A1,D1.W),A1"
at_00EF1C:
        moveq   #0,%d0
        move.w  98(%a4),%d0                     | sequence
        add.w   %d0,%d0
        add.w   %d0,%d0
        adda.l  %d0,%a1                         | its 4-byte entry
        cmpi.w  #0xffff,2(%a1)                  | no offset list?
|@ words 00EF1C 7000 302C 0062 D040 D040 D3C0 0C69 FFFF 0002
|@ cycles 00EF1C 4
|@ cycles 00EF1E 12
|@ cycles 00EF22 4
|@ cycles 00EF24 4
|@ cycles 00EF26 6
|@ cycles 00EF28 16
|@ decode 00EF1E "MOVE.W $62(A4),D0"
|@ decode 00EF26 "ADDA.L D0,A1"
|@ decode 00EF28 "CMPI.W #$FFFF,$2(A1)"
at_00EF2E:
        .word   0x6604                          | bne.s to the list, past the RTS and the NOP
|@ words 00EF2E 6604
|@ decode 00EF2E "BNE.S $00EF34"
|@ cycles 00EF2E 10 t
|@ cycles 00EF2E 8 n
at_00EF30:
        rts                                     | drawn position left as it is
at_00EF32:
        nop
|@ words 00EF30 4E75 4E71
|@ cycles 00EF30 16
|@ cycles 00EF32 4
at_00EF34:
        lea     0x200180.l,%a2                  | kind_frame_offset_tables
at_00EF3A:
        movea.l (0,%a2,%d1.w),%a2               | the kind's frame-offset data
|@ words 00EF34 45F9 0020 0180 2472 1000
|@ cycles 00EF34 12
|@ cycles 00EF3A 18
|@ decode 00EF34 "LEA $200180.L,A2"
|@ decode 00EF3A "MOVEA.L $0(A2,D1.W),A2"
|@ inside 00EF3C 00EF3A
|@ decode 00EF3C "MOVE.B D0,D0" 4
at_00EF3E:
        moveq   #-1,%d7                         | offset applied
        moveq   #0,%d0
        move.b  102(%a4),%d0                    | frame_index
        add.l   %d0,%d0                         | two bytes a frame
        add.w   2(%a1),%d0                      | plus the sequence's list offset
|@ words 00EF3E 7EFF 7000 102C 0066 D080 D069 0002
|@ cycles 00EF3E 4
|@ cycles 00EF40 4
|@ cycles 00EF42 12
|@ cycles 00EF46 6
|@ cycles 00EF48 12
|@ decode 00EF42 "MOVE.B $66(A4),D0"
|@ decode 00EF46 "ADD.L D0,D0"
|@ decode 00EF48 "ADD.W $2(A1),D0"
at_00EF4C:
        moveq   #0,%d5
        adda.l  %d0,%a2
at_00EF50:
        move.b  (%a2)+,%d5                      | x offset
        ext.w   %d5
        add.w   %d5,%d5
        moveq   #0,%d6
        move.b  (%a2)+,%d6                      | height offset
        ext.w   %d6
        add.w   %d6,%d6
        move.b  88(%a4),%d0                     | facing_flags
|@ words 00EF4C 7A00 D5C0 1A1A 4885 DA45 7C00 1C1A 4886 DC46 102C 0058
|@ cycles 00EF4C 4
|@ cycles 00EF4E 6
|@ cycles 00EF50 8
|@ cycles 00EF52 4
|@ cycles 00EF54 4
|@ cycles 00EF56 4
|@ cycles 00EF58 8
|@ cycles 00EF5A 4
|@ cycles 00EF5C 4
|@ cycles 00EF5E 12
|@ decode 00EF4E "ADDA.L D0,A2"
|@ decode 00EF50 "MOVE.B (A2)+,D5"
|@ decode 00EF52 "EXT.W D5"
|@ decode 00EF58 "MOVE.B (A2)+,D6"
|@ decode 00EF5E "MOVE.B $58(A4),D0"
at_00EF62:
        bmi.w   at_00EF68                       | mirrored: the offset as listed
        neg.w   %d5
|@ words 00EF62 6B00 0004 4445
|@ decode 00EF62 "BMI.W $00EF68"
|@ cycles 00EF62 10 t
|@ cycles 00EF62 12 n
|@ cycles 00EF66 4
at_00EF68:
        btst    #5,127(%a4)                     | object_flags: anchored at the own position
        beq.w   at_00EF88
|@ words 00EF68 082C 0005 007F 6700 0018
|@ decode 00EF68 "BTST #5,$7F(A4)"
|@ decode 00EF6E "BEQ.W $00EF88"
|@ cycles 00EF68 16
|@ cycles 00EF6E 10 t
|@ cycles 00EF6E 12 n
at_00EF72:
        move.w  44(%a4),32(%a4)                 | pos_x := own pos_x_copy
        move.w  48(%a4),40(%a4)                 | height := own height_copy
        add.w   %d5,32(%a4)
        add.w   %d6,40(%a4)
        rts
|@ words 00EF72 396C 002C 0020 396C 0030 0028 DB6C 0020 DD6C 0028 4E75
|@ decode 00EF72 "MOVE.W $2C(A4),$20(A4)"
|@ decode 00EF78 "MOVE.W $30(A4),$28(A4)"
|@ decode 00EF7E "ADD.W D5,$20(A4)"
|@ decode 00EF82 "ADD.W D6,$28(A4)"
|@ cycles 00EF72 20
|@ cycles 00EF78 20
|@ cycles 00EF7E 16
|@ cycles 00EF82 16
|@ cycles 00EF86 16
at_00EF88:
        movea.l 156(%a4),%a3                    | linked_object
        move.w  44(%a3),32(%a4)                 | pos_x := its pos_x_copy
        move.w  48(%a3),40(%a4)                 | height := its height_copy
        add.w   %d5,32(%a4)
        add.w   %d6,40(%a4)
        rts
|@ words 00EF88 266C 009C 396B 002C 0020 396B 0030 0028 DB6C 0020 DD6C 0028 4E75
|@ decode 00EF88 "MOVEA.L $9C(A4),A3"
|@ decode 00EF8C "MOVE.W $2C(A3),$20(A4)"
|@ decode 00EF92 "MOVE.W $30(A3),$28(A4)"
|@ cycles 00EF88 16
|@ cycles 00EF8C 20
|@ cycles 00EF92 20
|@ cycles 00EF98 16
|@ cycles 00EF9C 16
|@ cycles 00EFA0 16

| Stretches.
|@ path 00EEFE to 00EF08 = 24 4
|@ path 00EF08 to 00EF12 = 26 3
|@ path 00EF12 to 00EF1C = 30 2
|@ path 00EF1C to 00EF22 = 16 2
|@ path 00EF22 to 00EF2E = 30 4
|@ path 00EF2E n to exit = 24 2
|@ path 00EF2E t to 00EF3E = 40 3
|@ path 00EF3E to 00EF46 = 20 3
|@ path 00EF46 to 00EF4C = 18 2
|@ path 00EF4C to 00EF52 = 18 3
|@ path 00EF52 to 00EF56 = 8 2
|@ path 00EF56 to 00EF5A = 12 2
|@ path 00EF5A to 00EF5E = 8 2
|@ path 00EF5E to 00EF62 = 12 1
|@ path 00EF62 t to 00EF68 = 10 1
|@ path 00EF62 n to 00EF68 = 16 2
|@ path 00EF68 to 00EF6E = 16 1
|@ path 00EF6E n to 00EF7E = 52 3
|@ path 00EF6E t to 00EF98 = 66 4
|@ path 00EF7E to exit = 48 3
|@ path 00EF98 to exit = 48 3

| Whole calls: no list; offsets with the own base, mirrored; with the linked base, unmirrored.
|@ path 00EEFE n to exit = 150 17
|@ path 00EEFE t t n to exit = 388 41
|@ path 00EEFE t n t to exit = 408 43

| The other entries.
|@ path 00EF00 n to exit = 146 16
|@ path 00EF08 n to exit = 126 13
|@ path 00EF10 n to exit = 104 11
|@ path 00EF32 t n to exit = 256 26
|@ path 00EF3C t n to exit = 226 24
|@ path 00EF4C t n to exit = 184 18
|@ path 00EF50 t n to exit = 174 16
|@ path 00EF62 t n to exit = 126 8
|@ path 00EF62 n t to exit = 146 10
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00EF6A 1 ignored : the unused high byte of the bit number word
