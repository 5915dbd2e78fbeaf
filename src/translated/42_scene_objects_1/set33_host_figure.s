| The host figure of scene set 33 (priority $9010, the master as parent): action $94 from the
| record $024EF6, then scene_figure_handler ($0258BA); it creates the loop overlay ($9011,
| display attribute 2, action $C1 replayed after a random pause of 0, 64, 128 or 192 turns) and
| the message overlay ($9012, display attribute 1, action $C0 played whenever the master's +130
| is 1 at the start of a run; a run ending while it is -1 removes it).
| Services: create_task $00126E, init_object_from_record $0121C0, set_object_action $00E9DC,
| update_object $00E9F8, add_object_to_display_list $0024EE, random_byte $072E80, remove_task
| $001326.

| The departing figure's record (kind 17, X 176), run as ORI.B #$B0,(A1), ORI.W #0,(A0) and
| ORI.L #$41FA01FF,D0.
        .section .at_024DA4,"ax"
at_024DA4:
        .word   0x0011, 0x00b0, 0x0050, 0x0000, 0x0080, 0x41fa, 0x01ff
|@ decode 024DA4 "ORI.B #$B0,(A1)"
|@ decode 024DA8 "ORI.W #$0,(A0)"
|@ decode 024DAC "ORI.L #$41FA01FF,D0"
at_024DB2:                                      | host_figure_start
        lea     0x24ef6-0x24db4(%pc),%a0        | the record
        jsr     0x121c0.l                       | init_object_from_record
at_024DBC:
        move.w  #0x94,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_024DCC:
        lea     0x24df8-0x24dce(%pc),%a6        | loop_overlay_start
        nop
        move.w  #0x9011,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_024DDE:
        lea     0x24e66-0x24de0(%pc),%a6        | message_overlay_start
        nop
        move.w  #0x9012,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_024DF0:
        move.l  #0x258ba,(%a4)                  | scene_figure_handler, next turn
        rts
at_024DF8:                                      | loop_overlay_start
        lea     0x24ef6-0x24dfa(%pc),%a0
        jsr     0x121c0.l
at_024E02:
        move.w  #2,90(%a4)                      | display_attr
        move.l  #0x24e0e,(%a4)                  | loop_overlay_play, run now
at_024E0E:                                      | loop_overlay_play
        move.w  #0xc1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_024E1E:
        move.l  #0x24e24,(%a4)                  | loop_overlay_watch, run now
at_024E24:                                      | loop_overlay_watch
        movea.w 10(%a4),%a3                     | the host
        adda.l  #0x100000,%a3
        btst    #7,126(%a4)                     | anim_flags: the run has ended
        bne.w   loop_run_ended
        jsr     0xe9f8.l                        | update_object
at_024E3E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_024E44:
        rts
loop_run_ended:
        jsr     0x72e80.l                       | random_byte
at_024E4C:
        andi.w  #3,%d0
        lsl.w   #6,%d0                          | 0, 64, 128 or 192
        move.w  %d0,22(%a4)
        move.l  #0x24e5c,(%a4)                  | loop_overlay_pause, run now
at_024E5C:                                      | loop_overlay_pause
        subq.w  #1,22(%a4)
        bcs.w   at_024E0E                       | the pause is over: play again
        rts
at_024E66:                                      | message_overlay_start
        lea     0x24ef6-0x24e68(%pc),%a0
        jsr     0x121c0.l
at_024E70:
        move.w  #1,90(%a4)                      | display_attr
        move.l  #0x24e7c,(%a4)                  | message_overlay_wait, run now
at_024E7C:                                      | message_overlay_wait
        movea.w 10(%a4),%a3                     | the host
        adda.l  #0x100000,%a3
        movea.w 10(%a3),%a3                     | the master
        adda.l  #0x100000,%a3
        cmpi.w  #1,130(%a3)                     | the message is being typed
        beq.s   message_run
        rts
message_run:
        move.w  #0xc0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_024EAA:
        move.l  #0x24eb0,(%a4)                  | message_overlay_play, run now
at_024EB0:                                      | message_overlay_play
        jsr     0xe9f8.l
at_024EB6:
        jsr     0x24ee.l
        btst    #7,126(%a4)                     | the run has ended
        bne.w   message_run_ended
        rts
message_run_ended:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        movea.w 10(%a3),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #0xffff,130(%a3)                | the message has ended
        beq.w   message_ended
        move.l  #0x24e7c,(%a4)                  | message_overlay_wait, next turn
        rts
message_ended:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 024DB2 41FA 0142 4EB9 0001 21C0 303C 0094 08EC 0006 007F 4EB9 0000 E9DC
|@ words 024DCC 4DFA 002A 4E71 3E3C 9011 2C0C 4EB9 0000 126E 4DFA 0086 4E71 3E3C 9012 2C0C 4EB9 0000 126E
|@ words 024DF0 28BC 0002 58BA 4E75 41FA 00FC 4EB9 0001 21C0 397C 0002 005A 28BC 0002 4E0E
|@ words 024E0E 303C 00C1 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 4E24
|@ words 024E24 366C 000A D7FC 0010 0000 082C 0007 007E 6600 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 024E46 4EB9 0007 2E80 0240 0003 ED48 3940 0016 28BC 0002 4E5C 536C 0016 6500 FFAC 4E75
|@ words 024E66 41FA 008E 4EB9 0001 21C0 397C 0001 005A 28BC 0002 4E7C
|@ words 024E7C 366C 000A D7FC 0010 0000 366B 000A D7FC 0010 0000 0C6B 0001 0082 6702 4E75
|@ words 024E9A 303C 00C0 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 4EB0 4EB9 0000 E9F8 4EB9 0000 24EE
|@ words 024EBC 082C 0007 007E 6600 0004 4E75 366C 000A D7FC 0010 0000 366B 000A D7FC 0010 0000
|@ words 024EDC 0C6B FFFF 0082 6700 000A 28BC 0002 4E7C 4E75 28BC 0000 1326 4E75
|@ inside 024E06 024E02
|@ decode 024E06 "ORI.W #$28BC,(A2)+"
|@ decode 024E0A "ORI.B #$0E,D2"
|@ inside 024EBA 024EB6
|@ decode 024EBA "MOVE.L $082C(A6),(A2)+"
|@ decode 024EBE "ORI.B #$7E,D7"
|@ chosen 024DB2 4 : a PC-relative LEA of the record
|@ chosen 024DBC 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 024DCC 24 : the two creation steps (PC-relative A6, a NOP, MOVE.W # into D7, MOVE.L A4,D6)
|@ chosen 024DF0 12 : the handler store and RTS, a PC-relative LEA of the record
|@ chosen 024E02 2 : the attribute store's opcode (its displacement and the handler store are fixed by the words taken as ORIs)
|@ chosen 024E0E 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 024E1E 26 : the handler store, the owner link as MOVEA.W and ADDA.L, BTST #7, BNE.W to the pause's choice
|@ chosen 024E44 2 : RTS
|@ chosen 024E4C 26 : ANDI.W and LSL.W #6 for the pause, MOVE.W into the countdown, the handler store, SUBQ.W on d16(A4), BCS.W back to the play state, RTS
|@ chosen 024E66 4 : a PC-relative LEA of the record
|@ chosen 024E70 12 : MOVE.W #,d16(A4) for the attribute, the handler store
|@ chosen 024E7C 42 : the two owner links as MOVEA.W and ADDA.L, CMPI.W on d16(A3), BEQ.S over the RTS, MOVE.W # for the action, BSET for bit 6
|@ chosen 024EAA 6 : the handler store
|@ chosen 024EC2 52 : BNE.W over the RTS, the two owner links, CMPI.W on d16(A3), BEQ.W to the removal, the handler stores and RTS
