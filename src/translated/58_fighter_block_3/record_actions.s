| The record-driven actions, $0499EA-$049A26: each queues its sound and starts the one-shot
| action of its 4-byte record through play_action_then_neutral ($0468DE). The records
| ($049A26-$049A32) and the table of fourteen longs after them ($049A32-$049A6A) are data.

        .section .at_0499EA,"ax"
at_0499EA:                                      | record action A
        move.w  #0x1c68,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0499F4:
        lea     0x49a26.l,%a0
        jmp     (0x468de-0x499fc,%pc)          | play_action_then_neutral
at_0499FE:                                      | record action B
        move.w  #0x1c6a,%d0
        jsr     0x75302.l
at_049A08:
        lea     0x49a2a.l,%a0
        jmp     (0x468de-0x49a10,%pc)
at_049A12:                                      | record action C
        move.w  #0x1c6d,%d0
        jsr     0x75302.l
at_049A1C:
        lea     0x49a2e.l,%a0
        jmp     (0x468de-0x49a24,%pc)
|@ chosen 0499F4 10 : LEA.L of the record and JMP (d16,PC)
|@ chosen 049A08 10 : LEA.L of the record and JMP (d16,PC)
|@ chosen 049A1C 10 : LEA.L of the record and JMP (d16,PC)
