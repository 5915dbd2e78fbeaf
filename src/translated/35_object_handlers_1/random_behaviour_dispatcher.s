| Random-behaviour object: the dispatcher draws a random byte and jumps through the eight-long
| behaviour table at $01346C; the repeat, single-action, turn and hop behaviours below each end
| by installing the dispatcher again, so the next pass draws a new behaviour.
| Calls: set_object_action $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE,
| random_nibble $072E76.

        .section .at_013462,"ax"
at_013462:                                      | pick_random_behaviour, after random_byte
        andi.w  #0x1c,%d0                       | one of eight longs; the upper word stays
        movea.l 4(%pc,%d0.w),%a0                | behaviour table $01346C
        jmp     (%a0)
|@ words 013462 0240 001C 207B 0004 4ED0

| The table's last long is $00013622: its low word also runs as MOVE.W -(A2),D3 into the
| repeat behaviour's count store at $01348C.
        .section .at_01348A,"ax"
at_01348A:                                      | repeat_action_body
        .word   0x3622
|@ decode 01348A "MOVE.W -(A2),D3"

        .section .at_0134A2,"ax"
at_0134A2:
        move.l  #0x134a8,(%a4)                  | handler := wait_action_end_state
at_0134A8:                                      | wait_action_end_state
        btst    #7,126(%a4)                     | anim_flags: the action has ended
        bne.w   at_0134C0
        jsr     0xe9f8.l                        | update_object
at_0134B8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0134BE:
        rts
at_0134C0:
        move.w  #30,22(%a4)                     | countdown: the pause
        move.l  #0x134cc,(%a4)                  | handler := pause_frame_state
at_0134CC:                                      | pause_frame_state
        jsr     0xe9f8.l                        | update_object
at_0134D2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0134D8:
        subq.w  #1,22(%a4)                      | the pause ends on the borrow
        bcs.s   at_0134E0
        rts
at_0134E0:
        subq.w  #1,128(%a4)                     | repeat count
        beq.w   at_0134F2
        move.l  #0x13492,(%a4)                  | handler := repeat_action_state
        rts
|@ words 0134A8 082C 0007 007E 6600 0010
|@ words 0134C0 397C 001E 0016
|@ words 0134D8 536C 0016 6502 4E75 536C 0080 6700 000C
|@ chosen 0134E0 16 : the count step is two bytes shorter than the room up to the nibble call at $0134F2; the spare word is taken to lie after its RTS, at $0134F0, left unplaced
|@ chosen 0134DD 1 : the BCS.S displacement over the RTS, which the spare word's place decides (2 with the count step right after the RTS, 4 with the spare word there)

        .section .at_0134F2,"ax"
at_0134F2:
        jsr     0x72e76.l                       | random_nibble
at_0134F8:
        cmpi.w  #15,%d0                         | 1 chance in 16 of the turn
        beq.w   at_013508
        move.l  #0x1345c,(%a4)                  | handler := pick_random_behaviour
        rts
at_013508:
        move.w  #0xa7,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013518:
        move.l  #0x1351e,(%a4)                  | handler := the wait at $01351E
|@ words 0134F8 0C40 000F 6700 000A

        .section .at_013524,"ax"
at_013524:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01352A:
        btst    #7,126(%a4)                     | anim_flags: action $A7 has ended
        bne.s   at_013536
        rts
| The turn behaviour's entry: a filler the turn after action $A7 branches over.
at_013534:                                      | turn_behaviour_entry
        nop
at_013536:
        eori.b  #0x80,88(%a4)                   | facing_flags bit 7
        move.l  #0x1345c,(%a4)                  | handler := pick_random_behaviour
        rts
|@ words 01352A 082C 0007 007E 6604 4E75 4E71 0A2C 0080 0058 28BC 0001 345C 4E75
|@ cycles 013534 4
|@ inside 01353A 013536
|@ decode 01353A "ORI.W #$28BC,(A0)+"
|@ inside 01353E 01353C
|@ decode 01353E "ORI.B #$5C,D1"
|@ chosen 013534 2 : a filler of two bytes and four cycles with no effect the EORI does not replace

        .section .at_013544,"ax"
at_013544:                                      | single_action_behaviour
        move.w  #0xa4,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013554:
        move.l  #0x1355a,(%a4)                  | handler := the wait at $01355A
|@ inside 013556 013554
|@ decode 013556 "ORI.B #$5A,D1"

        .section .at_013560,"ax"
at_013560:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013566:
        btst    #7,126(%a4)                     | anim_flags: action $A4 has ended
        bne.s   at_013570
        rts
at_013570:
        move.l  #0x1345c,(%a4)                  | handler := pick_random_behaviour
        rts
|@ words 013566 082C 0007 007E 6602 4E75 28BC 0001 345C 4E75
| The word at $013578, between this RTS and the hop behaviour, is never run: left unplaced.

        .section .at_01357A,"ax"
at_01357A:                                      | hop_behaviour
        move.l  #0x10000,64(%a4)                | speed_x 1.0
        move.l  #0x2000,72(%a4)                 | gravity 0.125
        move.l  #0x10000,68(%a4)                | vspeed 1.0
        move.w  #0xa1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0135A2:
        move.l  #0x135a8,(%a4)                  | handler := the take-off wait at $0135A8
|@ words 01357A 297C 0001 0000 0040 297C 0000 2000 0048 297C 0001 0000 0044
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0134AA 1 ignored : the unused high byte of the bit number word
|@ chosen 01350E 1 ignored : the unused high byte of the bit number word
|@ chosen 01352C 1 ignored : the unused high byte of the bit number word
|@ chosen 013538 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01354A 1 ignored : the unused high byte of the bit number word
|@ chosen 013568 1 ignored : the unused high byte of the bit number word
|@ chosen 013598 1 ignored : the unused high byte of the bit number word
