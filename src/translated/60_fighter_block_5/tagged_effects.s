| The tagged effects of the partner hold, $04BFBA-$04C18E: six task types (variants 0-5) that
| write their tag, take their placement record from $04C0E4, play the record's action, then the
| next action for at most 200 passes and the variant's end action, and jump to remove_task when
| that ends. They end early once the fighter (the owner's owner) has link_state 3.
| Task block: handler +0, parent +10, tag +24/+28, the motion longs, action +96, anim_flags +126,
| object_flags +127, effect variant +128, state_timer +164; the fighter's link_state +160.
| Data: the initialisation record at $04C0D4, the placement records at $04C0E4.

        .section .at_04BFBA,"ax"
at_04BFBA:                                      | tagged effect, type 1
        move.l  #0x4d4f5645,24(%a4)             | "MOVE"
        move.l  #0x46584231,28(%a4)             | "FXB1"
        move.b  #0,128(%a4)                     | the variant
        bra.w   at_04C052
|@ chosen 04BFBC 4 : the tag's first four characters
|@ chosen 04BFC4 3 : the first three characters of the tag's second half (its last is the type's digit)
at_04BFD4:                                      | tagged effect, type 2
        move.l  #0x4d4f5645,24(%a4)             | "MOVE"
        move.l  #0x46584232,28(%a4)             | "FXB2"
        move.b  #1,128(%a4)                     | the variant
        bra.w   at_04C052
|@ chosen 04BFD6 4 : the tag's first four characters
|@ chosen 04BFDE 3 : the first three characters of the tag's second half (its last is the type's digit)
at_04BFEE:                                      | tagged effect, type 3
        move.l  #0x4d4f5645,24(%a4)             | "MOVE"
        move.l  #0x46584233,28(%a4)             | "FXB3"
        move.b  #2,128(%a4)                     | the variant
|@ inside 04C000 04BFFE
|@ decode 04C000 "ORI.B #$80,D2"
        bra.w   at_04C052
|@ chosen 04BFF0 4 : the tag's first four characters
|@ chosen 04BFF8 3 : the first three characters of the tag's second half (its last is the type's digit)
at_04C008:                                      | tagged effect, type 4
        move.l  #0x4d4f5645,24(%a4)             | "MOVE"
        move.l  #0x46584234,28(%a4)             | "FXB4"
        move.b  #3,128(%a4)                     | the variant
        bra.w   at_04C052
|@ chosen 04C00A 4 : the tag's first four characters
|@ chosen 04C012 3 : the first three characters of the tag's second half (its last is the type's digit)
at_04C022:                                      | tagged effect, type 5
        move.l  #0x4d4f5645,24(%a4)             | "MOVE"
        move.l  #0x46584235,28(%a4)             | "FXB5"
        move.b  #4,128(%a4)                     | the variant
        bra.w   at_04C052
|@ chosen 04C024 4 : the tag's first four characters
|@ chosen 04C02C 3 : the first three characters of the tag's second half (its last is the type's digit)
at_04C03C:                                      | tagged effect, type 6
        move.l  #0x4d4f5645,24(%a4)             | "MOVE"
        move.l  #0x46584236,28(%a4)             | "FXB6"
        move.b  #5,128(%a4)                     | the variant
|@ chosen 04C03E 4 : the tag's first four characters
|@ chosen 04C046 3 : the first three characters of the tag's second half (its last is the type's digit)
at_04C052:                                      | the common start
        lea     0x4c0d4.l,%a0                   | the initialisation record
        jsr     0x121c0.l                       | init_object_from_record
at_04C05E:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        moveq   #0,%d0
        move.b  128(%a4),%d0
        lsl.w   #3,%d0
        lea     (0x4c0e4-0x4c090,%pc),%a0       | the placement records
|@ decode 04C08E "LEA $54(PC),A0"
        adda.w  %d0,%a0                         | the variant's
        .word   0x4eba, (0x4c5c2-0x4c096)&0xffff | JSR fb5_place_effect_from_record
|@ decode 04C094 "JSR $52C(PC)"
at_04C098:
        move.l  #0x0004c09e,(%a4)
at_04C09E:                                      | the first action
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the owner
        movea.w 10(%a3),%a3
        adda.l  #0x100000,%a3                   | its owner, the fighter
        cmpi.b  #3,160(%a3)
        beq.w   at_04C166
        btst    #7,126(%a4)
        bne.w   at_04C114
        jsr     0xe9f8.l                        | update_object
at_04C0CC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04C0D2:
        rts

        .section .at_04C114,"ax"
at_04C114:                                      | the first action ended: the next one
        move.w  #200,164(%a4)
        move.w  96(%a4),%d0
        addq.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04C12C:
        move.l  #0x0004c132,(%a4)
at_04C132:                                      | the follow-up action
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
|@ inside 04C138 04C136     |% fixed 04C138 4
|@ decode 04C138 "ORI.B #$00,(A0)"
at_04C13C:
        movea.w 10(%a3),%a3
        adda.l  #0x100000,%a3
        cmpi.b  #3,160(%a3)
|@ inside 04C14A 04C146     |% fixed 04C14A 6
|@ decode 04C14A "ORI.L #$67000018,-(A0)"
        beq.w   at_04C166
at_04C150:
        subq.w  #1,164(%a4)
        bcs.w   at_04C166
        jsr     0xe9f8.l
at_04C15E:
        jsr     0x24ee.l
at_04C164:
        rts
at_04C166:                                      | the end step
        bsr.w   at_04C18E                       | fb5_set_effect_end_action
at_04C16A:
        move.l  #0x0004c170,(%a4)
at_04C170:                                      | the end action
        btst    #7,126(%a4)
        beq.w   at_04C180
        jmp     0x1326.l                        | remove_task
at_04C180:
        jsr     0xe9f8.l
at_04C186:
        jsr     0x24ee.l
at_04C18C:
        rts
at_04C18E:                                      | fb5_set_effect_end_action
        moveq   #0,%d0
        move.b  128(%a4),%d0
        add.w   %d0,%d0
        move.w  (0x4c1a8-0x4c198,%pc,%d0.w),%d0 | the variant's end action
|@ decode 04C196 "MOVE.W $10(PC,D0.W),D0"
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04C1A6:
        rts

|@ chosen 04BFD0 4 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BFEA 4 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C004 4 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C01E 4 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C038 4 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C052 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C086 2 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C08C 8 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C0A2 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C0AC 26 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C11E 8 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C136 2 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C140 10 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C150 8 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C18E 2 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C194 2 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C19A 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04C09E 4 : MOVEA.W of the parent word against LEA of $100000 and ADDA.W, for A3 := $100000 + the word
|@ chosen 04C0A8 4 : MOVEA.W of the parent word against LEA of $100000 and ADDA.W, for A3 := $100000 + the word
|@ chosen 04C13C 4 : MOVEA.W of the parent word against LEA of $100000 and ADDA.W, for A3 := $100000 + the word

|@ chosen 04BFCC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04BFE6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C01A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C034 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C04E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C172 1 ignored : the unused high byte of the bit number word
