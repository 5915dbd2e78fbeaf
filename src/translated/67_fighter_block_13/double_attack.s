| The descriptor move, handed whole to the shared library with the descriptor at $05757A, and
| the double attack: attack data and hit code $5A, action $C6, then action $C7, and the end of
| the move when the second animation is over (through the end steps that the copy-shot wait
| shares).
| Task block: handler +0, anim_flags +126, object_flags +127, move_stage +168, hit_code +180,
| step_mark_hold +175, step_mark +183.
| Services: start_descriptor_move $0468DE, reset_fighter_action $045628, set_attack_data
| $031196, set_object_action $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list
| $031120.
        .include "block13_steps.inc"

        .section .at_057570,"ax"
at_057570:                                      | b13_descriptor_move_start
        .word   0x41fa, 0x0008                  | lea the move descriptor at $05757A (pc),a0
        jmp     0x468de.l                       | start_descriptor_move

        .section .at_0575AE,"ax"
at_0575AE:                                      | b13_double_attack_start
        jsr     0x45628.l                       | reset_fighter_action
at_0575B4:
        move_attack 0x10000, 0x5a, 169, 168
        start_action 0xc6
at_0575DE:
        move.l  #0x575e4,(%a4)
at_0575E4:                                      | b13_double_attack_first
        btst    #7,126(%a4)
        bne.s   at_057606
        update_and_list
at_0575F8:
        step_mark_and_return
at_057606:
        start_action 0xc7
at_057616:
        move.l  #0x5761c,(%a4)
at_05761C:                                      | b13_double_attack_second
        btst    #7,126(%a4)
        bcc_far 0x6600, 0x57756, 0x57622        | bne.w the end steps of b13_copy_shot_wait
        update_and_list
at_057632:
        step_mark_and_return
|@ inside 057600 0575FE
|@ decode 057570 "LEA $8(PC),A0"
|@ decode 0575FE "MOVE.B #$1,$B7(A4)"
|@ decode 057600 "ORI.B #$B7,D1"
|@ decode 057604 "RTS"
|@ decode 057622 "BNE.W $057756"

| The forms these steps leave open, as we chose them (the rest is fixed by the stated
| addresses and the room between them, the named operations and the decodes of the entries
| inside instructions). The ten bytes at $057570 are no choice: the descriptor follows at
| $05757A, so A0's load and the jump share ten bytes; JMP (d16,PC) from $057576 would need
| -68,762 to reach $0468DE, neither $05757A nor $0468DE fits an absolute word, and an absolute
| long load leaves four bytes for a jump that only an absolute long reaches.
| The action starts load D0 first and set bit 6 just before the call, as set_object_action's
| callers do and as the block's decode at $056A06 reads it (the words of the load of action $B7
| run into those of the BSET). The steps of this move, like those of partner move 3 and the
| sustained phase, list the bit-6 set before D0's load. The descriptions disagree on the order,
| so it is ours, and the marks at $0575CE and $057606 cover it with the form of the bit set.
|@ chosen 0575CE 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 0575E4 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI
|@ chosen 057606 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 057624 2 : the displacement: the end steps of the copy-shot wait against those of the slide wait

|@ chosen 05761E 1 ignored : the unused high byte of the bit number word
