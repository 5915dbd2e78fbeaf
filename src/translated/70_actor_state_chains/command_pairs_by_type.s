| set_command_pair_by_type: a one-frame command by command_code (+26, from $B7 on) and the
| fighter's kind (+16). Kind 7 with code $B8 posts action request $10 for $20 frames instead;
| every other pair copies stick and buttons from pair (code - $B7) of the kind's list, whose
| address is the kind's long of command_pair_lists ($05F2FE, ROM data). Either way the
| sequence ends on the next call ($05F61A as the state).
        .section .at_05F2AC,"ax"
at_05F2AC:                                      | set_command_pair_by_type
        move.w  16(%a4),%d0                     | type
        cmpi.w  #7,%d0
        bne.s   at_05F2BE
        cmpi.b  #0xb8,26(%a6)                   | command_code
        beq.s   at_05F2EA
at_05F2BE:
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x41fa, 0x5f2fe-0x5f2c4         | lea command_pair_lists(pc),a0
        movea.l 0(%a0,%d0.w),%a0
        moveq   #0,%d0
        move.b  26(%a6),%d0
        subi.w  #0x00b7,%d0
        add.w   %d0,%d0
        move.b  0(%a0,%d0.w),40(%a6)            | stick
        move.b  1(%a0,%d0.w),41(%a6)            | buttons
        move.l  #0x5f61a,(%a6)                  | end_control_sequence next
        rts
at_05F2EA:
        move.b  #0x10,161(%a4)                  | action_request
        move.w  #0x0020,162(%a4)                | request_frames 0, +163 := $20
        move.l  #0x5f61a,(%a6)
        rts
|@ path 05F2AC n t to exit = 122 9
|@ path 05F2AC n n to exit = 194 17
|@ path 05F2AC t to exit = 172 15
|@ path 05F2BE to 05F2CA = 34 4

|@ words 05F2AC 302C 0010 0C40 0007 6608 0C2E 00B8 001A 672C D040
|@ words 05F2C0 D040 41FA 003A 2070 0000 7000 102E 001A 0440 00B7
|@ words 05F2D4 D040 1D70 0000 0028 1D70 0001 0029 2CBC 0005 F61A
|@ words 05F2E8 4E75 197C 0010 00A1 397C 0020 00A2 2CBC 0005 F61A
|@ words 05F2FC 4E75
|@ decode 05F2C2 "LEA $3A(PC),A0"
|@ cycles 05F2AC 12
|@ cycles 05F2B0 8
|@ cycles 05F2B4 10 t
|@ cycles 05F2B4 8 n
|@ cycles 05F2B6 16
|@ cycles 05F2BC 10 t
|@ cycles 05F2BC 8 n
|@ cycles 05F2BE 4
|@ cycles 05F2C0 4
|@ cycles 05F2C2 8
|@ cycles 05F2C6 18
|@ cycles 05F2CA 4
|@ cycles 05F2CC 12
|@ cycles 05F2D0 8
|@ cycles 05F2D4 4
|@ cycles 05F2D6 22
|@ cycles 05F2DC 22
|@ cycles 05F2E2 20
|@ cycles 05F2E8 16
|@ cycles 05F2EA 16
|@ cycles 05F2F0 16
|@ cycles 05F2F6 20
|@ cycles 05F2FC 16

|@ chosen 05F2B8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05F2EC 1 ignored : the unused high byte of the byte immediate word
