| The choice controller's first child (priority $8100): it waits for the controller's
| choice_phase to show $FFDC, sets itself up from its init record at $0202B2 with action $1B,
| then grows its scale byte +115 by $10 a pass; the pass in which the add carries sets the
| scale word to $FFFF and leaves display_only_handler_b as the handler, which only updates and
| displays the object from then on.
        .section .at_020258,"ax"
at_020258:                                      | choice_scale_in_handler (also choice_object_1_start)
        movea.w 10(%a4),%a3                     | the parent: the choice controller
|@ words 020258 366C 000A
|@ cycles 020258 12
at_02025C:
        adda.l  #0x100000,%a3
|@ words 02025C D7FC 0010 0000
|@ cycles 02025C 16
at_020262:
        cmpi.w  #0xffdc,130(%a3)                | choice_phase: the panels' start signal
|@ words 020262 0C6B FFDC 0082
|@ cycles 020262 16
|@ inside 020266 020262
|@ decode 020266 "ORI.L #$67044E75,D2"
at_020268:
        beq.s   at_02026E
|@ words 020268 6704
|@ cycles 020268 10 t
|@ cycles 020268 8 n
at_02026A:
        rts                                     | not yet: nothing shown
|@ words 02026A 4E75
|@ cycles 02026A 16
at_02026C:
        nop                                     | skipped by the branch above
|@ cycles 02026C 4
|@ chosen 02026C 2 : a word that the branch skips; only its 4 cycles and lack of effect are known
at_02026E:
        lea     0x202b2-(0x02026E+2)(%pc),%a0  | the object's init record
|@ decode 02026E "LEA $42(PC),A0"
|@ cycles 02026E 8
at_020272:
        jsr     0x121c0.l                       | init_object_from_record
|@ words 020272 4EB9 0001 21C0
|@ cycles 020272 20
at_020278:
        move.w  #0x1b,%d0                       | action $1B
|@ words 020278 303C 001B
|@ cycles 020278 8
|@ inside 02027A 020278
|@ decode 02027A "ORI.B #$EC,(A3)+"
at_02027C:
        bset    #6,127(%a4)                     | object_flags: a new action
|@ words 02027C 08EC 0006 007F
|@ cycles 02027C 20
|@ inside 02027E 02027C
|@ decode 02027E "ORI.B #$7F,D6"
at_020282:
        jsr     0xe9dc.l                        | set_object_action
|@ words 020282 4EB9 0000 E9DC
|@ cycles 020282 20
at_020288:
        move.l  #0x2028e,(%a4)                  | handler: choice_scale_in_step
|@ words 020288 28BC 0002 028E
|@ cycles 020288 20
|@ inside 02028A 020288
|@ decode 02028A "ORI.B #$8E,D2"
at_02028E:                                      | choice_scale_in_step (also choice_object_1_grow)
        addi.b  #0x10,115(%a4)                  | the low byte of the scale word
|@ words 02028E 062C 0010 0073
|@ cycles 02028E 20
at_020294:
        bcc.w   at_0202A4                       | no carry: still growing
|@ words 020294 6400 000E
|@ cycles 020294 10 t
|@ cycles 020294 12 n
at_020298:
        move.w  #0xffff,114(%a4)                | full scale
|@ words 020298 397C FFFF 0072
|@ cycles 020298 16
at_02029E:
        move.l  #0x202a4,(%a4)                  | handler: display_only_handler_b
|@ words 02029E 28BC 0002 02A4
|@ cycles 02029E 20
|@ inside 0202A0 02029E
|@ decode 0202A0 "ORI.B #$A4,D2"
at_0202A4:                                      | display_only_handler_b
        jsr     0xe9f8.l                        | update_object
|@ words 0202A4 4EB9 0000 E9F8
|@ cycles 0202A4 20
at_0202AA:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 0202AA 4EB9 0000 24EE
|@ cycles 0202AA 20
|@ inside 0202AC 0202AA
|@ decode 0202AC "ORI.B #$EE,D0"
at_0202B0:
        rts
|@ words 0202B0 4E75
|@ cycles 0202B0 16
| $0202B2-$0202BF: the init record, ROM data (its last word decodes as a BTST of D0).

|@ path 02026C to exit = 32 3
|@ path 020266 to exit = 48 4
|@ path 02027A to exit = 44 3
|@ path 02028A t to exit = 58 4
|@ path 02028A n to exit = 96 6
|@ path 0202A0 to exit = 28 2
|@ path 0202A4 to exit = 20 1
|@ path 0202AA to exit = 20 1
|@ path 0202B0 to exit = 16 1
|@ path 0202AC to exit = 24 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 020290 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 020258 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
