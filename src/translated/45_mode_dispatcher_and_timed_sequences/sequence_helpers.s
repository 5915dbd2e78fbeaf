| Helpers that the timed screen sequences share (A4 = the running task, A5 = $108000): a lone
| return, the input read that lets a button show a message's whole page, the start of the
| mode-22 sequence task, the countdown wait, the text-record printers in the large font and the
| per-pass handler of an object that steps and shows itself.
| A countdown wait C(n, x) stores n in countdown (+22) and installs countdown_handler with the
| continuation x through set_task_handler: x first runs n + 2 passes later.
| A text record: width - 1, height - 1 and attribute bytes, then the characters; the _at form
| has the video RAM address word in front.
| Services: read_active_players_input $00A458, create_task $00126E, queue_text_font_b $00174E,
| update_object $00E9F8, add_object_to_display_list $0024EE.
| Globals (from A5): message_shown_count $1056A8, message_delay $1056AA, scene_cue $1056A6,
| message_page_length $10E050.

        .section .at_028AA2,"ax"
at_028AA2:                                      | spare_return
        rts
at_028AA4:                                      | read_inputs_for_sequence
        jsr     0xa458.l                        | read_active_players_input
at_028AAA:
        andi.w  #0xf0,%d6                       | buttons A-D newly pressed
        bne.s   at_028AB4
        rts
        nop                                     | skipped by the branch
at_028AB4:
        move.w  0x6050(%a5),-0x2958(%a5)        | message_shown_count := message_page_length
        clr.b   -0x2956(%a5)                    | message_delay: the next step at once
        clr.w   -0x295a(%a5)                    | scene_cue
        rts
|@ words 028AA2 4E75 4EB9 0000 A458
|@ words 028AAA 0246 00F0 6604 4E75 4E71 3B6D 6050 D6A8 422D D6AA 426D D6A6 4E75
|@ chosen 028AAA 26 : the stated test and stores in the game's usual forms (ANDI.W, a test returning early as a branch over an RTS and a skipped word, A5-relative globals); the skipped word is a NOP

at_028AC4:                                      | start_sequence_028B72
        lea     0x28b72-0x28ac6(%pc),%a6        | mode_22_sequence_start
        nop
        move.w  #0x8001,%d7
        move.l  %a4,%d6                         | a child of the game-flow task
        jsr     0x126e.l                        | create_task, not tested
at_028AD6:
        rts
|@ words 028AC4 4DFA 00AC 4E71 3E3C 8001 2C0C 4EB9 0000 126E 4E75
|@ chosen 028AC4 18 : the handler address as a PC-relative LEA with the NOP the game's assembler leaves after a forward reference, the word and long loads, the long call that reaches $028AD6

at_028AD8:                                      | countdown_handler
        subq.w  #1,22(%a4)                      | countdown
        bcs.s   at_028AE2                       | it was 0: the continuation takes over
        rts
        nop                                     | skipped by the branch
at_028AE2:
        move.l  12(%a4),(%a4)                   | handler := the continuation
        rts
|@ words 028AD8 536C 0016 6504 4E75 4E71 28AC 000C 4E75
|@ chosen 028AD8 16 : the decrement and its borrow test as a branch over an RTS and a skipped word (a NOP), the long copy of +12 into +0

at_028AE8:                                      | print_text_record_at
        move.b  (%a0)+,%d3                      | video RAM address, high byte
        lsl.w   #8,%d3
        move.b  (%a0)+,%d3                      | and low byte
at_028AEE:                                      | print_text_record
        moveq   #0,%d1
        moveq   #0,%d2
        move.b  (%a0)+,%d1                      | width in tiles - 1
        move.b  (%a0)+,%d2                      | height in tiles - 1
        move.b  (%a0)+,%d0                      | attribute
        lsl.w   #8,%d0                          | into bits 8-15
        jsr     0x174e.l                        | queue_text_font_b
at_028B00:
        rts
|@ words 028AE8 1618 E14B 1618 7200 7400 1218 1418 1018 E148 4EB9 0000 174E 4E75
|@ chosen 028AE8 24 : the stated byte loads in the forms that fit $028AEE and $028B00 (byte moves with postincrement, MOVEQ clears, LSL.W #8 for the shifts, the long call)

at_028B02:                                      | update_and_display_object
        jsr     0xe9f8.l                        | update_object
at_028B08:
        jsr     0x24ee.l                        | add_object_to_display_list
at_028B0E:
        rts
|@ words 028B02 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ inside 028B04 028B02
|@ decode 028B04 "ORI.B #$F8,D0"
