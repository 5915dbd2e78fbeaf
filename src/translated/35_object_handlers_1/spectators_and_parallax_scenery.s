| Spectator objects and two parallax scenery objects: six constructors of static background
| objects that the stage spawner creates one after another. Each loads its own record, starts
| one action and hands the object to a generic drawing handler: the spectators (task tags
| " SPECT n") to animate_and_display_handler $017900, the parallax objects, with their base
| position and scroll factors saved, to layer_scroll_display_handler $017952.
| Calls: init_object_from_record $0121C0, set_object_action $00E9DC.

        .section .at_015C02,"ax"
at_015C02:                                      | spectator_constructor_1
        lea     0x15d32-0x15c04(%pc),%a0        | init record
        .word   0x4eba, 0xc5b8                  | jsr init_object_from_record(pc)
at_015C0A:
        move.l  #0x20535045,24(%a4)             | tag " SPE"
        move.l  #0x43542031,28(%a4)            | tag "CT 1"
        move.w  #0x001b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015C2A:
        move.l  #0x17900,(%a4)                  | handler := animate_and_display_handler
        rts
at_015C32:                                      | spectator_constructor_2
        lea     0x15d40-0x15c34(%pc),%a0        | init record
        .word   0x4eba, 0xc588                  | jsr init_object_from_record(pc)
at_015C3A:
        move.l  #0x20535045,24(%a4)             | tag " SPE"
        move.l  #0x43542032,28(%a4)            | tag "CT 2"
        move.w  #0x001c,%d0
at_015C4E:                                      | spectator_action_call
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015C5A:
        move.l  #0x17900,(%a4)                  | handler := animate_and_display_handler
        rts
at_015C62:                                      | spectator_constructor_3
        lea     0x15d4e-0x15c64(%pc),%a0        | init record
        .word   0x4eba, 0xc558                  | jsr init_object_from_record(pc)
at_015C6A:
        move.l  #0x20535045,24(%a4)             | tag " SPE"
        move.l  #0x43542033,28(%a4)            | tag "CT 3"
        move.w  #0x001d,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015C8A:
        move.l  #0x17900,(%a4)                  | handler := animate_and_display_handler
        rts
at_015C92:                                      | spectator_constructor_7
        lea     0x15d5c-0x15c94(%pc),%a0        | init record
        .word   0x4eba, 0xc528                  | jsr init_object_from_record(pc)
at_015C9A:
        move.l  #0x20535045,24(%a4)             | tag " SPE"
        move.l  #0x43542037,28(%a4)            | tag "CT 7"
        move.w  #0x0019,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015CBA:
        move.l  #0x17900,(%a4)                  | handler := animate_and_display_handler
        rts
at_015CC2:                                      | parallax_object_create_d
        lea     0x15d6a-0x15cc4(%pc),%a0        | init record
        .word   0x4eba, 0xc4f8                  | jsr init_object_from_record(pc)
at_015CCA:
        move.w  #0x001e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015CDA:
        move.l  32(%a4),128(%a4)                | parallax_base_x := pos_x as the record set it
        move.l  40(%a4),132(%a4)                | parallax_base_height := height
        move.w  #18,136(%a4)                    | parallax_factor_x
        move.w  #16,138(%a4)                    | parallax_factor_height
        move.l  #0x17952,(%a4)                  | handler := layer_scroll_display_handler
        rts
at_015CFA:                                      | parallax_object_create_e
        lea     0x15d78-0x15cfc(%pc),%a0        | init record
        .word   0x4eba, 0xc4c0                  | jsr init_object_from_record(pc)
at_015D02:
        move.w  #0x001f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015D12:
        move.l  32(%a4),128(%a4)                | parallax_base_x := pos_x as the record set it
        move.l  40(%a4),132(%a4)                | parallax_base_height := height
        move.w  #18,136(%a4)                    | parallax_factor_x
        move.w  #16,138(%a4)                    | parallax_factor_height
        move.l  #0x17952,(%a4)                  | handler := layer_scroll_display_handler
        rts
at_015D32:
|@ decode 015C02 "LEA $12E(PC),A0"          | $15D32
|@ decode 015C06 "JSR -$3A48(PC)"
|@ decode 015C32 "LEA $10C(PC),A0"          | $15D40
|@ decode 015C36 "JSR -$3A78(PC)"
|@ decode 015C62 "LEA $EA(PC),A0"          | $15D4E
|@ decode 015C66 "JSR -$3AA8(PC)"
|@ decode 015C92 "LEA $C8(PC),A0"          | $15D5C
|@ decode 015C96 "JSR -$3AD8(PC)"
|@ decode 015CC2 "LEA $A6(PC),A0"          | $15D6A
|@ decode 015CC6 "JSR -$3B08(PC)"
|@ decode 015CFA "LEA $7C(PC),A0"          | $15D78
|@ decode 015CFE "JSR -$3B40(PC)"
|@ words 015C0A 297C 2053 5045 0018 297C 4354 2031 001C
|@ words 015C4E 08EC 0006 007F
|@ chosen 015C06 2 : the init call's opcode: JSR (d16,PC) rather than BSR.W (same length and time)
|@ chosen 015C1E 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 015C36 2 : the init call's opcode: JSR (d16,PC) rather than BSR.W (same length and time)
|@ chosen 015C4E 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 015C66 2 : the init call's opcode: JSR (d16,PC) rather than BSR.W (same length and time)
|@ chosen 015C7E 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 015C96 2 : the init call's opcode: JSR (d16,PC) rather than BSR.W (same length and time)
|@ chosen 015CAE 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 015CC6 2 : the init call's opcode: JSR (d16,PC) rather than BSR.W (same length and time)
|@ chosen 015CCE 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 015CFE 2 : the init call's opcode: JSR (d16,PC) rather than BSR.W (same length and time)
|@ chosen 015D06 4 : BSET #6 rather than ORI.B #$40 (same length and time)
