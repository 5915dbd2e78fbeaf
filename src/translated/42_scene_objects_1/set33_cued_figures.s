| The six cued figures of scene set 33 (priorities $9021-$9026, the master as parent): each
| from its record at $025136 + 14 (n - 1), with its standing action, delay and speed; from the
| master's phase 7 it counts its delay down (only while the phase is 7), then takes the next
| action and goes on to walk_off_wait ($0250EC).
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_024F04,"ax"
at_024F04:                                      | cued_figure_start_1
        lea     0x25136-0x24f06(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_024F0E:
        move.w  #0xe9,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_024F1E:
        clr.w   22(%a4)                         | no delay
        move.l  #0x14000,64(%a4)                | speed_x
        move.l  #0x25020,(%a4)                  | cued_figure_await_cue, next turn
        rts
at_024F32:                                      | cued_figure_start_2
        lea     0x25144-0x24f34(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_024F3C:
        move.w  #0xe9,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_024F4C:
        clr.w   22(%a4)                         | no delay
        move.l  #0x14000,64(%a4)                | speed_x
        move.l  #0x25020,(%a4)                  | cued_figure_await_cue, next turn
        rts
at_024F60:                                      | cued_figure_start_3
        lea     0x25152-0x24f62(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_024F6A:
        move.w  #0xeb,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_024F7A:
        move.w  #30,22(%a4)                    | the delay
        move.l  #0x12000,64(%a4)                | speed_x
        move.l  #0x25020,(%a4)                  | cued_figure_await_cue, next turn
        rts
at_024F90:                                      | cued_figure_start_4
        lea     0x25160-0x24f92(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_024F9A:
        move.w  #0xeb,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_024FAA:
        move.w  #30,22(%a4)                    | the delay
        move.l  #0x12000,64(%a4)                | speed_x
        move.l  #0x25020,(%a4)                  | cued_figure_await_cue, next turn
        rts
at_024FC0:                                      | cued_figure_start_5
        lea     0x2516e-0x24fc2(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_024FCA:
        move.w  #0xed,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_024FDA:
        move.w  #60,22(%a4)                    | the delay
        move.l  #0x10000,64(%a4)                | speed_x
        move.l  #0x25020,(%a4)                  | cued_figure_await_cue, next turn
        rts
at_024FF0:                                      | cued_figure_start_6
        lea     0x2517c-0x24ff2(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_024FFA:
        move.w  #0xed,%d0
        bset    #6,127(%a4)
at_025004:
        jsr     0xe9dc.l
at_02500A:
        move.w  #60,22(%a4)                    | the delay
        move.l  #0x10000,64(%a4)                | speed_x
        move.l  #0x25020,(%a4)                  | cued_figure_await_cue, next turn
        rts
at_025020:                                      | cued_figure_await_cue
        movea.w 10(%a4),%a3                     | the master
        adda.l  #0x100000,%a3
        cmpi.w  #7,128(%a3)                     | phase 7: count the delay
        beq.w   count_delay
        jsr     0xe9f8.l                        | update_object
at_02503A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_025040:
        rts
count_delay:
        subq.w  #1,22(%a4)
        bcc.w   cue_display
        move.w  96(%a4),%d0                     | the next action
        addq.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_02505C:
        move.l  #0x250ec,(%a4)                  | walk_off_wait
cue_display:
        jsr     0xe9f8.l
at_025068:
        jsr     0x24ee.l
at_02506E:
        rts
|@ words 024F04 41FA 0230 4EB9 0001 21C0 303C 00E9 08EC 0006 007F 4EB9 0000 E9DC 426C 0016 297C 0001 4000 0040 28BC 0002 5020 4E75
|@ words 024F32 41FA 0210 4EB9 0001 21C0 303C 00E9 08EC 0006 007F 4EB9 0000 E9DC 426C 0016 297C 0001 4000 0040 28BC 0002 5020 4E75
|@ words 024F60 41FA 01F0 4EB9 0001 21C0 303C 00EB 08EC 0006 007F 4EB9 0000 E9DC 397C 001E 0016 297C 0001 2000 0040 28BC 0002 5020 4E75
|@ words 024F90 41FA 01CE 4EB9 0001 21C0 303C 00EB 08EC 0006 007F 4EB9 0000 E9DC 397C 001E 0016 297C 0001 2000 0040 28BC 0002 5020 4E75
|@ words 024FC0 41FA 01AC 4EB9 0001 21C0 303C 00ED 08EC 0006 007F 4EB9 0000 E9DC 397C 003C 0016 297C 0001 0000 0040 28BC 0002 5020 4E75
|@ words 024FF0 41FA 018A 4EB9 0001 21C0 303C 00ED 08EC 0006 007F 4EB9 0000 E9DC 397C 003C 0016 297C 0001 0000 0040 28BC 0002 5020 4E75
|@ words 025020 366C 000A D7FC 0010 0000 0C6B 0007 0080 6700 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 025042 536C 0016 6400 001A 302C 0060 5240 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 50EC
|@ words 025062 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ inside 025012 025010
|@ decode 025012 "ORI.B #$0,D1"
|@ decode 025016 "ORI.W #$28BC,D0"
|@ decode 02501A "ORI.B #$20,D2"
|@ chosen 024F04 4 : a PC-relative LEA of the record
|@ chosen 024F0E 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 024F1E 20 : CLR.W of the countdown, a long immediate store of the speed, the handler store, RTS
|@ chosen 024F32 4 : a PC-relative LEA of the record
|@ chosen 024F3C 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 024F4C 20 : CLR.W of the countdown, a long immediate store of the speed, the handler store, RTS
|@ chosen 024F60 4 : a PC-relative LEA of the record
|@ chosen 024F6A 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 024F7A 22 : MOVE.W #,d16(A4) for the delay, a long immediate store of the speed, the handler store, RTS
|@ chosen 024F90 4 : a PC-relative LEA of the record
|@ chosen 024F9A 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 024FAA 22 : MOVE.W #,d16(A4) for the delay, a long immediate store of the speed, the handler store, RTS
|@ chosen 024FC0 4 : a PC-relative LEA of the record
|@ chosen 024FCA 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 024FDA 22 : MOVE.W #,d16(A4) for the delay, a long immediate store of the speed, the handler store, RTS
|@ chosen 024FF0 4 : a PC-relative LEA of the record
|@ chosen 024FFA 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 02500A 8 : MOVE.W #,d16(A4) for the delay, the opcode of the speed's store (its immediate and the handler store are fixed by the words taken as ORIs)
|@ chosen 025020 20 : the parent link as MOVEA.W and ADDA.L, CMPI.W on d16(A3), BEQ.W to the count
|@ chosen 025042 26 : SUBQ.W on d16(A4), BCC.W to the drawing, MOVE.W and ADDQ.W for the next action, BSET for bit 6
|@ chosen 02505C 6 : the handler store
