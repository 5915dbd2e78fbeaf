| Round-opening emblem: waits for scene_phase $33, stays hidden for a delay, zooms to the scale
| word $8080, turns edge-on through the two scale bytes, flips, grows back until the scale word
| overflows (with a sound), creates the badge, holds 60 passes and ends with scene_phase $44.
| The badge shows the action that flow_selector picks for 60 passes and ends.
| Globals are reached through A5 = $108000: scene_phase $10567A, flow_selector $10562C.

        .section .at_019F52,"ax"
at_019F52:                                      | round_emblem_start
        cmpi.b  #0x33,-0x2986(%a5)              | scene_phase: the game flow's go
        beq.w   at_019F5E
        rts
|@ words 019F52 0C2D 0033 D67A 6700 0004 4E75
at_019F5E:
        lea     0x1a0ca-0x19f60(%pc),%a0        | round_emblem_record
        jsr     0x121c0.l                       | init_object_from_record
|@ words 019F5E 41FA 016A 4EB9 0001 21C0
at_019F68:
        move.l  #0x19f84,(%a4)                  | round_emblem_delay, run at once
        move.w  #120,22(%a4)                    | the long delay on flow selector 1
        cmpi.w  #1,-0x29d4(%a5)                 | flow_selector
        beq.w   at_019F84
        move.w  #30,22(%a4)                     | the short delay otherwise
|@ words 019F68 28BC 0001 9F84 397C 0078 0016 0C6D 0001 D62C 6700 0008 397C 001E 0016
at_019F84:                                      | round_emblem_delay
        subq.w  #1,22(%a4)
        bcs.w   at_019F8E                       | the count was 0: start
        rts
|@ words 019F84 536C 0016 6500 0004 4E75
at_019F8E:
        move.w  #0x138,%d0                      | the emblem's action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ words 019F8E 303C 0138 08EC 0006 007F 4EB9 0000 E9DC
at_019F9E:
        move.l  #0x19fa4,(%a4)                  | round_emblem_grow, run at once
|@ words 019F9E 28BC 0001 9FA4
at_019FA4:                                      | round_emblem_grow
        addi.w  #0x0808,114(%a4)                | both scale bytes grow
        cmpi.w  #0x8080,114(%a4)
        bne.w   at_019FBA
        move.l  #0x19fc8,(%a4)                  | round_emblem_turn
|@ words 019FA4 066C 0808 0072 0C6C 8080 0072 6600 0008 28BC 0001 9FC8
at_019FBA:
        jsr     0xe9f8.l                        | update_object
|@ words 019FBA 4EB9 0000 E9F8
at_019FC0:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 019FC0 4EB9 0000 24EE
at_019FC6:
        rts
|@ words 019FC6 4E75
at_019FC8:                                      | round_emblem_turn
        addi.b  #0x10,115(%a4)                  | the low scale byte grows
        subi.b  #0x20,114(%a4)                  | while the high one shrinks
        bne.w   at_019FE8
        bchg    #7,88(%a4)                      | edge-on: flip the facing
        clr.b   114(%a4)
        move.l  #0x19ff6,(%a4)                  | round_emblem_turn_back
|@ words 019FC8 062C 0010 0073 042C 0020 0072 6600 0012 086C 0007 0058 422C 0072 28BC 0001 9FF6
at_019FE8:
        jsr     0xe9f8.l                        | update_object
|@ words 019FE8 4EB9 0000 E9F8
at_019FEE:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 019FEE 4EB9 0000 24EE
at_019FF4:
        rts
|@ words 019FF4 4E75
at_019FF6:                                      | round_emblem_turn_back
        addi.w  #0x4010,114(%a4)
        bcc.w   at_01A016                       | until the scale word overflows
|@ words 019FF6 066C 4010 0072 6400 0018
at_01A000:
        move.w  #0x1ee9,%d0
|@ words 01A000 303C 1EE9
at_01A004:
        jsr     0x75302.l                       | queue_sound_command
|@ words 01A004 4EB9 0007 5302
at_01A00A:
        move.w  #0xffff,114(%a4)                | full scale
        move.l  #0x1a024,(%a4)                  | round_emblem_spawn_badge
|@ words 01A00A 397C FFFF 0072 28BC 0001 A024
at_01A016:
        jsr     0xe9f8.l                        | update_object
|@ words 01A016 4EB9 0000 E9F8
at_01A01C:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 01A01C 4EB9 0000 24EE
at_01A022:
        rts
|@ inside 01A020 01A01C
|@ decode 01A020 "MOVE.L $4E75(A6),(A2)+"
|@ chosen 019F58 16 : BEQ.W over an RTS with LEA (d16,PC) of the record and JSR abs.L, against BNE.W to another RTS or BEQ.S, with LEA abs.L (or MOVEA.L #imm) or JSR (d16,PC): all 16 bytes to $019F68
|@ chosen 019F84 8 : SUBQ.W with BCS.W rather than SUBI.W #1 with BCS.S (same length)
|@ chosen 019F92 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 019FD4 14 : BNE.W with CLR.B against BNE.S with MOVE.B #0 (or SF.B), and BCHG #7 rather than EORI.B #$80 (same length to the handler store)
|@ chosen 01A024 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01A02E 2 : MOVEQ #0 rather than CLR.L for D6 := 0
|@ words 01A022 4E75
at_01A024:                                      | round_emblem_spawn_badge
        lea     0x1a066-0x1a026(%pc),%a6        | round_badge_start
        nop                                     | the long LEA's length kept
        move.w  #0x6010,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task; a missing badge is not looked at
|@ words 01A024 4DFA 0040 4E71 3E3C 6010 7C00 4EB9 0000 126E
at_01A036:
        move.w  #60,22(%a4)                     | the hold
        move.l  #0x1a042,(%a4)                  | round_emblem_hold, run at once
|@ words 01A036 397C 003C 0016 28BC 0001 A042
at_01A042:                                      | round_emblem_hold
        subq.w  #1,22(%a4)
|@ words 01A042 536C 0016
at_01A046:
        bcs.w   at_01A058
|@ words 01A046 6500 0010
at_01A04A:
        jsr     0xe9f8.l                        | update_object
|@ words 01A04A 4EB9 0000 E9F8
at_01A050:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 01A050 4EB9 0000 24EE
at_01A056:
        rts
|@ words 01A056 4E75
at_01A058:
        move.b  #0x44,-0x2986(%a5)              | scene_phase: the emblem is done
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
        rts
|@ inside 01A044 01A042
|@ decode 01A044 "ORI.B #$00,(A6)"
|@ inside 01A048 01A046
|@ decode 01A048 "ORI.B #$B9,(A0)"
|@ decode 01A04C "ORI.B #$F8,D0"
|@ inside 01A054 01A050
|@ decode 01A054 "MOVE.L $4E75(A6),(A2)+"
|@ words 01A058 1B7C 0044 D67A 28BC 0000 1326 4E75
at_01A066:                                      | round_badge_start
        lea     0x1a0bc-0x1a068(%pc),%a0        | round_badge_record
        jsr     0x121c0.l                       | init_object_from_record
|@ words 01A066 41FA 0054 4EB9 0001 21C0
at_01A070:
        move.w  -0x29d4(%a5),%d0                | flow_selector
        add.w   %d0,%d0
        move.w  0x1a0b0-0x1a078(%pc,%d0.w),%d0  | round_badge_action_table
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ words 01A070 302D D62C D040 303B 0038 08EC 0006 007F 4EB9 0000 E9DC
at_01A086:
        move.w  #60,22(%a4)
        move.l  #0x1a092,(%a4)                  | round_badge_hold, run at once
|@ words 01A086 397C 003C 0016 28BC 0001 A092
at_01A092:                                      | round_badge_hold
        subq.w  #1,22(%a4)
        bcs.w   at_01A0A8
        jsr     0xe9f8.l                        | update_object
|@ words 01A092 536C 0016 6500 0010 4EB9 0000 E9F8
at_01A0A0:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 01A0A0 4EB9 0000 24EE
at_01A0A6:
        rts
|@ words 01A0A6 4E75
at_01A0A8:
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
        rts
|@ chosen 01A066 10 : LEA (d16,PC) of the record with JSR abs.L rather than LEA abs.L or MOVEA.L #imm with JSR (d16,PC) or BSR.W (both 10 bytes to $01A070)
|@ chosen 01A074 2 : ADD.W rather than LSL.W #1 or ASL.W #1
|@ chosen 01A07A 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01A092 8 : SUBQ.W with BCS.W rather than SUBI.W #1 with BCS.S (same length)
|@ words 01A0A8 28BC 0000 1326 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 019F54 1 ignored : the unused high byte of the byte immediate word
|@ chosen 019FCA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 019FD0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01A05A 1 ignored : the unused high byte of the byte immediate word
