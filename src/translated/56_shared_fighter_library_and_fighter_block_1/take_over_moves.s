| Two take-over moves of fighter block 1 with the voices $1C2C and $1C2D: when the first action
| ends, the fighter switches its second object (+152) to a held state through that object's
| pending handler and plays two more actions before end_fighter_move. The held object attaches to
| its owner, plays action $14 and is then released into a flight off screen.

        .macro  closing_mark
        tst.b   0xaf(%a4)
        bne.s   9f
        move.b  #1,0xb7(%a4)
9:      rts
        .endm
        .macro  start_action action
        move.w  #\action,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
        .endm

        .section .at_046128,"ax"
at_046128:                                      | move A
        .word   0x6100, (0x45628-0x4612a)&0xffff | reset_fighter_action
|@ decode 046128 "BSR.W $045628"
at_04612C:
        move.l  #0x00020000,%d7
        jsr     0x31196.l                       | set_attack_data
at_046138:
        move.b  #86,0xb4(%a4)                   | hit_code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        start_action 0xc2
at_046156:
        move.l  #0x4615c,(%a4)
at_04615C:                                      | take-over state
        bclr    #0,0x6e(%a4)
        beq.w   1f
        move.w  #0x1c2c,%d0
        jsr     0x75302.l                       | queue_sound_command
at_046170:
1:      btst    #7,0x7e(%a4)
        beq.w   1f
        movea.l 0x98(%a4),%a3                   | second_object
        move.l  #0x46234,0xc(%a3)               | its pending handler, then the switch bit
        bset    #7,0xc(%a3)
        move.l  #0x461ac,(%a4)
1:      jsr     0xea14.l                        | update_fighter_object
at_046198:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04619E:
        closing_mark
at_0461AC:                                      | second state
        start_action 0xc3
at_0461BC:
        move.l  #0x461c2,(%a4)
at_0461C2:                                      | third state
        btst    #7,0x7e(%a4)
        bne.w   1f
        jsr     0xea14.l
at_0461D2:
        jsr     0x31120.l
at_0461D8:
        closing_mark
1:      start_action 0xc4
at_0461F6:
        move.l  #0x461fc,(%a4)
at_0461FC:                                      | fourth state
        btst    #7,0x7e(%a4)
        .word   0x6600, (0x456e6-0x46204)&0xffff | end_fighter_move
|@ decode 046202 "BNE.W $0456E6"
at_046206:
        bclr    #0,0x6e(%a4)
        beq.w   1f
        move.w  #0x1c2d,%d0
        jsr     0x75302.l
at_04621A:
1:      jsr     0xea14.l
at_046220:
        jsr     0x31120.l
at_046226:
        closing_mark
at_046234:                                      | held state, in the second object
        move.w  #1,0xbc(%a4)                    | move index
        .word   0x6100, (0x4693c-0x4623c)&0xffff | reset_motion_and_attach_to_owner: A3 := the owner
|@ decode 04623A "BSR.W $04693C"
at_04623E:
        move.w  #0x1a15,%d0
        jsr     0x75302.l
at_046248:
        move.b  0x70(%a3),0x70(%a4)
        andi.b  #1,0x70(%a4)
        bset    #7,0x74(%a4)                    | display_flags
        start_action 0x14
at_04626A:
        move.l  #0x46270,(%a4)
at_046270:                                      | release state
        btst    #7,0x7e(%a4)
        bne.w   1f
        jsr     0xea14.l
at_046280:
        jsr     0x31120.l
at_046286:
        closing_mark
1:      movea.l #0x3f140,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0462A6:
        start_action 0x15
at_0462B6:
        .word   0x6100, (0x46a90-0x462b8)&0xffff | set_x_velocity_from_table
|@ decode 0462B6 "BSR.W $046A90"
at_0462BA:
        move.l  #0x462c0,(%a4)
at_0462C0:                                      | flight
        .word   0x6000, (0x46b54-0x462c2)&0xffff | step_until_off_screen
|@ decode 0462C0 "BRA.W $046B54"
|@ chosen 046128 2 : BSR.W against JSR (d16,PC) for the call of reset_fighter_action
|@ chosen 04614A 4 : BSET #6 against ORI.B #$40
|@ chosen 046186 4 : BSET #7 against ORI.B #$80 for the switch bit of the held object's +12
|@ chosen 0461B0 4 : BSET #6 against ORI.B #$40
|@ chosen 0461EA 4 : BSET #6 against ORI.B #$40
|@ chosen 04623A 2 : BSR.W against JSR (d16,PC) for the call
|@ chosen 046254 4 : BSET #7 against ORI.B #$80 for the display flag
|@ chosen 04625E 4 : BSET #6 against ORI.B #$40
|@ chosen 046294 2 : MOVEA.L # against LEA abs.L for A6
|@ chosen 0462AA 4 : BSET #6 against ORI.B #$40
|@ chosen 0462B6 2 : BSR.W against JSR (d16,PC) for the call

        .section .at_0462C4,"ax"
at_0462C4:                                      | move B
        .word   0x6100, (0x45628-0x462c6)&0xffff
|@ decode 0462C4 "BSR.W $045628"
at_0462C8:
        move.l  #0x00010000,%d7
        jsr     0x31196.l
at_0462D4:
        move.b  #90,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        start_action 0xc6
at_0462F2:
        move.l  #0x462f8,(%a4)
at_0462F8:                                      | take-over state
        bclr    #0,0x6e(%a4)
        beq.w   1f
        move.w  #0x1c2c,%d0
at_046306:
        jsr     0x75302.l
at_04630C:
1:      btst    #7,0x7e(%a4)
        beq.w   1f
        movea.l 0x98(%a4),%a3
        move.l  #0x463d0,0xc(%a3)
        bset    #7,0xc(%a3)
        move.l  #0x46348,(%a4)
1:      jsr     0xea14.l
at_046334:
        jsr     0x31120.l
at_04633A:
        closing_mark
at_046348:                                      | second state
        start_action 0xc7
at_046358:
        move.l  #0x4635e,(%a4)
at_04635E:                                      | third state
        btst    #7,0x7e(%a4)
        bne.w   1f
        jsr     0xea14.l
at_04636E:
        jsr     0x31120.l
at_046374:
        closing_mark
1:      start_action 0xc8
at_046392:
        move.l  #0x46398,(%a4)
at_046398:                                      | fourth state
        btst    #7,0x7e(%a4)
        .word   0x6600, (0x456e6-0x463a0)&0xffff
|@ decode 04639E "BNE.W $0456E6"
        bclr    #0,0x6e(%a4)
        beq.w   1f
        move.w  #0x1c2d,%d0
        jsr     0x75302.l
at_0463B6:
1:      jsr     0xea14.l
at_0463BC:
        jsr     0x31120.l
at_0463C2:
        closing_mark
at_0463D0:                                      | held state, in the second object
        move.w  #2,0xbc(%a4)
        .word   0x6100, (0x4693c-0x463d8)&0xffff
|@ decode 0463D6 "BSR.W $04693C"
at_0463DA:
        move.w  #0x1a15,%d0
        jsr     0x75302.l
at_0463E4:
        move.b  0x70(%a3),0x70(%a4)
        andi.b  #1,0x70(%a4)
        start_action 0x14
at_046400:
        move.l  #0x46406,(%a4)                  | the release flight
|@ words 046400 28BC 0004 6406
|@ inside 046402 046400
|@ decode 046402 "ORI.B #$6,D4"
|@ chosen 0462C4 2 : BSR.W against JSR (d16,PC) for the call of reset_fighter_action
|@ chosen 0462E6 4 : BSET #6 against ORI.B #$40
|@ chosen 046322 4 : BSET #7 against ORI.B #$80 for the switch bit of the held object's +12
|@ chosen 04634C 4 : BSET #6 against ORI.B #$40
|@ chosen 046386 4 : BSET #6 against ORI.B #$40
|@ chosen 0463D6 2 : BSR.W against JSR (d16,PC) for the call
|@ chosen 0463F4 4 : BSET #6 against ORI.B #$40

|@ chosen 04613A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04615E 1 ignored : the unused high byte of the bit number word
|@ chosen 0461C4 1 ignored : the unused high byte of the bit number word
|@ chosen 0461FE 1 ignored : the unused high byte of the bit number word
|@ chosen 046208 1 ignored : the unused high byte of the bit number word
|@ chosen 046250 1 ignored : the unused high byte of the byte immediate word
|@ chosen 046272 1 ignored : the unused high byte of the bit number word
|@ chosen 0462D6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0462FA 1 ignored : the unused high byte of the bit number word
|@ chosen 046360 1 ignored : the unused high byte of the bit number word
|@ chosen 04639A 1 ignored : the unused high byte of the bit number word
|@ chosen 0463A4 1 ignored : the unused high byte of the bit number word
|@ chosen 0463EC 1 ignored : the unused high byte of the byte immediate word
