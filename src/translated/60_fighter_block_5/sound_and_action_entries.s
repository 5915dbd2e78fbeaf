| Three move entries, $04C6B2-$04C6EE: each queues its sound and starts play_action_then_neutral
| with its record ($04C6EE, $04C6F2, $04C6F6).

        .section .at_04C6B2,"ax"
at_04C6B2:
        move.w  #0x1e67,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04C6BC:
        lea     (0x4c6ee-0x4c6be,%pc),%a0       |% the only 4-byte load of the record address
|@ decode 04C6BC "LEA $30(PC),A0"
        jmp     0x468de.l                       | play_action_then_neutral
at_04C6C6:
        move.w  #0x1e6b,%d0
        jsr     0x75302.l
at_04C6D0:
        lea     (0x4c6f2-0x4c6d2,%pc),%a0       |% the only 4-byte load of the record address
|@ decode 04C6D0 "LEA $20(PC),A0"
        jmp     0x468de.l
at_04C6DA:
        move.w  #0x1e6d,%d0
        jsr     0x75302.l
at_04C6E4:
        lea     (0x4c6f6-0x4c6e6,%pc),%a0       |% the only 4-byte load of the record address
|@ decode 04C6E4 "LEA $10(PC),A0"
        jmp     0x468de.l
