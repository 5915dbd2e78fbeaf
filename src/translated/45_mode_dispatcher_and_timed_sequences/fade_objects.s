| The two page fade objects of the paged screen (priorities $9101 and $9102, children of the
| sequence task), one code with the constants of its kind: key $EE, record $02A186, action base
| 100, second sequence word $EE; key $F0, record $02A232, base 43, word $F5. An object starts a
| palette sequence on its key, sets itself up, takes its action from the word +130 of the block
| that A3 holds when it starts (it does not load A3: the page slider that runs before it in the
| pass leaves the parent there), fades in on the next pass and is shown every pass until the
| parent's page_phase (+134) is $2345; then it fades out and removes itself 26 passes later.
| Palette calls load key, ROM palette and sequence (D0, D2, D1).
| Services: start_palette_sequence $072EBE, init_object_from_record $0121C0, set_object_action
| $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE; remove_task $001326 as a
| handler.

        .section .at_02A0E8,"ax"
at_02A0E8:                                      | fade_object_ee_start
        move.w  #0xee,%d0                       | palette 0xee: sequence 0 to 0xf
        move.w  #0xf,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A0FA:
        lea     0x2a186-0x2a0fc(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_02A104:
        move.w  130(%a3),%d0                    | word +130 of the block A3 holds: not loaded here
        addi.w  #100,%d0                        | action base
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_02A118:
        move.l  #0x2a120,(%a4)
        rts
at_02A120:                                      | fade in
        move.w  #0xee,%d0                       | palette 0xee: sequence 5 to 0xee
        move.w  #0xee,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A132:
        move.l  #0x2a138,(%a4)                  | and its code at once
at_02A138:                                      | hold
        movea.w 10(%a4),%a3                     | the sequence task
        adda.l  #0x100000,%a3
        cmpi.w  #0x2345,134(%a3)                | page_phase: sliding out?
        bne.w   at_02A178                       | no: shown
        move.w  #0xee,%d0                       | palette 0xee: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A15E:
        move.w  #25,22(%a4)                     | countdown
at_02A164:
        move.l  #0x2a16a,(%a4)                  | and its code at once
at_02A16A:                                      | expire
        subq.w  #1,22(%a4)
        bcc.w   at_02A178
        move.l  #0x1326,(%a4)                   | it was 0: remove_task, shown once more
at_02A178:
        jsr     0xe9f8.l                        | update_object
at_02A17E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02A184:
        rts
|@ words 02A0E8 303C 00EE 343C 000F 323C 0000 4EB9 0007 2EBE 41FA 008A 4EB9 0001 21C0 302B 0082
|@ words 02A108 0640 0064 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 A120 4E75 303C 00EE 343C 00EE
|@ words 02A128 323C 0005 4EB9 0007 2EBE 28BC 0002 A138 366C 000A D7FC 0010 0000 0C6B 2345 0086
|@ words 02A148 6600 002E 303C 00EE 343C 000E 323C 0005 4EB9 0007 2EBE 397C 0019 0016 28BC 0002 A16A
|@ words 02A16A 536C 0016 6400 0008 28BC 0000 1326 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ inside 02A106 02A104
|@ decode 02A106 "ORI.L #$06400064,D2"
|@ chosen 02A0E8 12 : the stated steps in the game's forms: word loads in the stated order (a sequence 0 as MOVE.W #0), the record as a PC-relative LEA, MOVE.W and ADDI.W for the action, BSET on the flags byte, the parent pointer as MOVEA.W and ADDA.L, the phase test as CMPI.W, word branches to the shared show, SUBQ.W with its borrow test, immediate stores
|@ chosen 02A0FA 4 : as above
|@ chosen 02A104 2 : as above
|@ chosen 02A10C 6 : as above
|@ chosen 02A118 20 : as above
|@ chosen 02A132 38 : as above
|@ chosen 02A15E 26 : as above

        .section .at_02A194,"ax"
at_02A194:                                      | fade_object_f0_start
        move.w  #0xf0,%d0                       | palette 0xf0: sequence 0 to 0xf
        move.w  #0xf,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A1A6:
        lea     0x2a232-0x2a1a8(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_02A1B0:
        move.w  130(%a3),%d0                    | word +130 of the block A3 holds: not loaded here
        addi.w  #43,%d0                         | action base
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_02A1C4:
        move.l  #0x2a1cc,(%a4)
        rts
at_02A1CC:                                      | fade in
        move.w  #0xf0,%d0                       | palette 0xf0: sequence 5 to 0xf5
        move.w  #0xf5,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A1DE:
        move.l  #0x2a1e4,(%a4)                  | and its code at once
at_02A1E4:                                      | hold
        movea.w 10(%a4),%a3                     | the sequence task
        adda.l  #0x100000,%a3
        cmpi.w  #0x2345,134(%a3)                | page_phase: sliding out?
        bne.w   at_02A224                       | no: shown
        move.w  #0xf0,%d0                       | palette 0xf0: sequence 5 to 0xe
        move.w  #0xe,%d2
at_02A200:                                      | the D1 load
        move.w  #0x5,%d1
at_02A204:                                      | the call
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A20A:
        move.w  #25,22(%a4)                     | countdown
at_02A210:
        move.l  #0x2a216,(%a4)                  | and its code at once
at_02A216:                                      | expire
        subq.w  #1,22(%a4)
        bcc.w   at_02A224
        move.l  #0x1326,(%a4)                   | it was 0: remove_task, shown once more
at_02A224:
        jsr     0xe9f8.l                        | update_object
at_02A22A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02A230:
        rts
|@ words 02A194 303C 00F0 343C 000F 323C 0000 4EB9 0007 2EBE 41FA 008A 4EB9 0001 21C0 302B 0082
|@ words 02A1B4 0640 002B 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 A1CC 4E75 303C 00F0 343C 00F5
|@ words 02A1D4 323C 0005 4EB9 0007 2EBE 28BC 0002 A1E4 366C 000A D7FC 0010 0000 0C6B 2345 0086
|@ words 02A1F4 6600 002E 303C 00F0 343C 000E 323C 0005 4EB9 0007 2EBE 397C 0019 0016 28BC 0002 A216
|@ words 02A216 536C 0016 6400 0008 28BC 0000 1326 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ inside 02A1F6 02A1F4
|@ decode 02A1F6 "ORI.B #$3C,$F0(A6)"
|@ inside 02A220 02A21E
|@ decode 02A220 "ORI.B #$26,D0"
|@ chosen 02A194 12 : as in the $EE kind
|@ chosen 02A1A6 4 : as above
|@ chosen 02A1B0 14 : as above
|@ chosen 02A1C4 20 : as above
|@ chosen 02A1DE 24 : as above
|@ chosen 02A1FC 8 : as above
|@ chosen 02A20A 22 : as above
