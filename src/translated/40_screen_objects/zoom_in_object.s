| The zoom object of the matchup screen (the controller's first child, priority $8100): set up
| from the record at $020C3C with action $38, it stays hidden until the controller's phase word
| (+128 of the parent) reads 3, then grows its scale word by 16 a pass; in the pass where the
| word reaches $100 (signed compare) it queues sound $1EE6, pins the scale at $00FF and from then
| on is only updated and drawn.
| Calls: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, queue_sound_command $075302.

        .section .at_020BBE,"ax"
at_020BBE:                                      | matchup_zoom_object_start
        lea     0x20c3c-0x20bc0(%pc),%a0        | the zoom record
        jsr     0x121c0.l                       | init_object_from_record
at_020BC8:
        move.w  #0x38,%d0
        bset    #6,127(%a4)                     | object_flags: action start
        jsr     0xe9dc.l                        | set_object_action
at_020BD8:
        move.l  #0x20bde,(%a4)                  | wait_step_3_then_zoom_in, run now
at_020BDE:                                      | wait_step_3_then_zoom_in
        movea.w 10(%a4),%a3                     | parent
        adda.l  #0x100000,%a3
        cmpi.w  #3,128(%a3)                     | the controller's phase
        .word   0x6704                          | beq.s $020BF4, over the RTS and the skipped word
at_020BF0:
        rts                                     | hidden: neither moved nor drawn

| $020BF2 holds the skipped word, which no path runs.
        .section .at_020BF4,"ax"
at_020BF4:
        move.l  #0x20bfa,(%a4)                  | zoom_in_step, run now
at_020BFA:                                      | zoom_in_step
        addi.w  #16,114(%a4)                    | scale
at_020C00:
        cmpi.w  #0x100,114(%a4)
at_020C06:
        bge.w   at_020C18                       | full size
        jsr     0xe9f8.l                        | update_object
at_020C10:
        jsr     0x24ee.l                        | add_object_to_display_list
at_020C16:
        rts
at_020C18:
        move.w  #0x1ee6,%d0
        jsr     0x75302.l                       | queue_sound_command
at_020C22:
        move.w  #0xff,114(%a4)                  | scale pinned below the sum
        move.l  #0x20c2e,(%a4)                  | zoom_in_done_handler, run now
at_020C2E:                                      | zoom_in_done_handler
        jsr     0xe9f8.l                        | update_object
at_020C34:
        jsr     0x24ee.l                        | add_object_to_display_list
at_020C3A:
        rts
| The zoom record: type $0011, X 160, Y 96, height 0; its display-attribute word at $020C44
| is left to the ROM.
at_020C3C:
        .word   0x0011, 0x00a0, 0x0060, 0x0000
        .section .at_020C46,"ax"
at_020C46:
        .word   0x0000, 0x0080                  | scale 0, display flags 0, facing $80

|@ decode 020BBE "LEA $7C(PC),A0"
|@ decode 020BC2 "JSR $0121C0.L"
|@ inside 020BC4 020BC2
|@ decode 020BC4 "ORI.B #$C0,D1"
|@ decode 020BC8 "MOVE.W #$38,D0"
|@ decode 020BDE "MOVEA.W $A(A4),A3"
|@ decode 020BE2 "ADDA.L #$100000,A3"
|@ decode 020BE8 "CMPI.W #$3,$80(A3)"
|@ decode 020BEE "BEQ.S $020BF4"
|@ decode 020BFA "ADDI.W #$10,$72(A4)"
|@ decode 020C00 "CMPI.W #$100,$72(A4)"
|@ inside 020C02 020C00
|@ decode 020C02 "BTST D0,D0"
|@ inside 020C04 020C00
|@ decode 020C04 "ORI.W #$6C00,$10(A2,D0.W)"
|@ decode 020C06 "BGE.W $020C18"
|@ inside 020C08 020C06
|@ decode 020C08 "ORI.B #$B9,(A0)"
|@ decode 020C0C "ORI.B #$F8,D0"
|@ decode 020C0A "JSR $E9F8.L"
|@ decode 020C10 "JSR $0024EE.L"
|@ inside 020C12 020C10
|@ decode 020C12 "ORI.B #$EE,D0"
|@ decode 020C18 "MOVE.W #$1EE6,D0"
|@ decode 020C1C "JSR $075302.L"
|@ decode 020C22 "MOVE.W #$FF,$72(A4)"
|@ decode 020C28 "MOVE.L #$20C2E,(A4)"
|@ decode 020C2E "JSR $E9F8.L"
|@ decode 020C34 "JSR $0024EE.L"
|@ decode 020C3C "ORI.B #$A0,(A1)"
|@ decode 020C40 "ORI.W #$0,-(A0)"
|@ decode 020C46 "ORI.B #$80,D0"
|@ path 020BDE n to exit = 68 5
|@ path 020BDE t n to exit = 142 9
|@ path 020BDE t t to exit = 148 10
|@ path 020BFA n to exit = 68 4
|@ path 020BFA t to exit = 74 5
|@ path 020C06 t to exit = 38 3
|@ path 020C06 n to exit = 32 2
|@ path 020C10 to exit = 20 1
|@ path 020C16 to exit = 16 1
|@ path 020C22 to exit = 56 3
|@ path 020C2E to exit = 20 1
|@ path 020C34 to exit = 20 1
|@ path 020C3A to exit = 16 1
|@ path 020C04 to exit = 42 2
|@ path 020C08 to exit = 44 3
|@ path 020C12 to exit = 24 2
|@ path 020C46 to exit = 36 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 020BCE 1 ignored : the unused high byte of the bit number word
