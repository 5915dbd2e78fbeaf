| Block 10's first two moves: the one-action move run from the record at $054476, and the move of
| actions $AA, $AB and $AC (hit codes $3E, $3E, $3F, attack data $00800000) closed by action $AD.
| The record and the 48 data bytes from $05447A come with the ROM; the word at $054504, between
| the exit steps and the sound step, is not known and nothing runs it.
| Task block: handler +0, action_flags +110, anim_flags +126, object_flags +127, +168, +169,
| +175, hit_code +180, +183.
        .include "fighter_steps.inc"

        .section .at_05446C,"ax"
at_05446C:                                      | record move
        .word   0x41fa, 0x54476-0x5446e         | lea the move record at $054476 (PC-relative)
|@ decode 05446C "LEA $8(PC),A0"
        jmp     0x468de.l                       | start_move_from_record

        .section .at_0544AA,"ax"
at_0544AA:                                      | move start
        jsr     0x45628.l                       | reset_fighter_action
at_0544B0:
        move.l  #0x800000,%d7
        jsr     0x31196.l                       | set_attack_data
at_0544BC:
        hit_code 0x3e
        start_action 0xaa
at_0544DA:
        move.l  #0x544e0,(%a4)
at_0544E0:                                      | action $AA
        btst    #7,126(%a4)
        bne.w   .Lend_aa
        jsr     0xea14.l                        | update_fighter_object
at_0544F0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0544F6:
        exit_steps

        .section .at_054506,"ax"
.Lend_aa:
        move.w  #0x1a20,%d0
at_05450A:
        jsr     0x75302.l                       | queue_sound_command
at_054510:
        move.w  #0xab,%d0
at_054514:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_054520:
        move.l  #0x54526,(%a4)
at_054526:                                      | action $AB
        bclr    #0,110(%a4)
        beq.w   at_05453A
        queue_sound 0x1c83
at_05453A:
        btst    #7,126(%a4)
        bne.w   .Lend_ab
        jsr     0xea14.l                        | update_fighter_object
at_05454A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054550:
        exit_steps
.Lend_ab:
        queue_sound 0x1a20
at_054568:
        hit_code 0x3f
        start_action 0xac
at_054586:
        move.l  #0x5458c,(%a4)
at_05458C:                                      | action $AC
        bclr    #0,110(%a4)
        beq.w   at_0545A0
        queue_sound 0x1c84
at_0545A0:
        btst    #7,126(%a4)
        bne.w   .Lend_ac
        jsr     0xea14.l                        | update_fighter_object
at_0545B0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0545B6:
        exit_steps
.Lend_ac:
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_0545D0:
        start_action 0xad
at_0545E0:
        jmp     0x458fe.l                       | end_fighter_move_after_animation

| No byte here is chosen: the room between the stated addresses fixes every form, with the
| exit steps of fourteen bytes and the unknown word at $054504 after the first of them.

|@ chosen 0544CE 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054514 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 05457A 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 0545D4 4 : bit 6 set by BSET rather than ORI.B #$40

|@ chosen 0544E2 1 ignored : the unused high byte of the bit number word
|@ chosen 054528 1 ignored : the unused high byte of the bit number word
|@ chosen 05453C 1 ignored : the unused high byte of the bit number word
|@ chosen 05458E 1 ignored : the unused high byte of the bit number word
|@ chosen 0545A2 1 ignored : the unused high byte of the bit number word
