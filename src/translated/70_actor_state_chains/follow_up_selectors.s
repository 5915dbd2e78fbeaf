| The follow-up selectors: member n keeps n in follow_up_index (+56) and runs the finish step
| ($05D6A6: command_a held, stick 3), then waits in await_attack_bits_01fc0000 for a bit of
| $01FC0000 in the fighter's attack_bits (+190). Then command_a is withdrawn, the countdown
| (+34) starts at 18, and follow_up_countdown jumps through entry n of follow_up_table
| ($05F260, 19 longs of ROM data) when it runs out, with the state call's return address still
| on the stack.
        .section .at_05F182,"ax"
at_05F182:                                      | select_follow_up, n = 0
        move.w  #0,56(%a6)
        bra.w   at_05F21C
at_05F18C:
        move.w  #1,56(%a6)
        bra.w   at_05F21C
at_05F196:
        move.w  #2,56(%a6)
        bra.s   at_05F21C
at_05F19E:
        move.w  #3,56(%a6)
        bra.s   at_05F21C
at_05F1A6:
        move.w  #4,56(%a6)
        bra.s   at_05F21C
at_05F1AE:
        move.w  #5,56(%a6)
        bra.s   at_05F21C
at_05F1B6:
        move.w  #6,56(%a6)
        bra.s   at_05F21C
at_05F1BE:
        move.w  #7,56(%a6)
        bra.s   at_05F21C
at_05F1C6:
        move.w  #8,56(%a6)
        bra.s   at_05F21C
at_05F1CE:
        move.w  #9,56(%a6)
        bra.s   at_05F21C
at_05F1D6:
        move.w  #10,56(%a6)
        bra.s   at_05F21C
at_05F1DE:
        move.w  #11,56(%a6)
        bra.s   at_05F21C
at_05F1E6:
        move.w  #12,56(%a6)
        bra.s   at_05F21C
at_05F1EE:
        move.w  #13,56(%a6)
        bra.s   at_05F21C
at_05F1F6:
        move.w  #14,56(%a6)
        bra.s   at_05F21C
at_05F1FE:
        move.w  #15,56(%a6)
        bra.s   at_05F21C
at_05F206:
        move.w  #16,56(%a6)
at_05F20C:
        bra.s   at_05F21C
at_05F20E:
        move.w  #17,56(%a6)
at_05F214:
        bra.s   at_05F21C
at_05F216:
        move.w  #18,56(%a6)
at_05F21C:
        .word   0x4eba, (0x5d6a6-0x5f21e)&0xffff | jsr control_block_finish_step(pc)
at_05F220:
        move.l  #0x5f228,(%a6)                  | await_attack_bits_01fc0000
        rts
at_05F228:                                      | await_attack_bits_01fc0000
        move.l  190(%a4),%d0                    | attack_bits
        andi.l  #0x01fc0000,%d0
        bne.s   at_05F236
        rts
at_05F236:
        move.b  #0,212(%a4)                     | command_a
        move.w  #0x0012,34(%a6)                 | countdown
        move.l  #0x5f248,(%a6)                  | follow_up_countdown
        .section .at_05F248,"ax"
at_05F248:                                      | follow_up_countdown
        subq.w  #1,34(%a6)
        ble.s   at_05F250
        rts
at_05F250:
        move.w  56(%a6),%d0                     | follow_up_index
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x207b, 0x0006                  | movea.l follow_up_table(pc,d0.w),a0
        jmp     (%a0)
|@ decode 05F20A "ORI.B #$0E,$3D7C.W"
|@ inside 05F20A 05F206
|@ inside 05F210 05F20E
|@ decode 05F210 "ORI.B #$38,(A1)"
|@ cycles 05F20A 20
|@ cycles 05F210 16
|@ path 05F20A to exit = 64 4
|@ path 05F182 to exit = 44 3
|@ path 05F18C to exit = 44 3
|@ path 05F196 to exit = 44 3
|@ path 05F206 to exit = 44 3
|@ path 05F20E to exit = 44 3
|@ path 05F216 to exit = 34 2
|@ path 05F220 to exit = 36 2
|@ path 05F228 n to exit = 54 4
|@ path 05F228 t n to exit = 132 9
|@ path 05F248 n to exit = 40 3
|@ path 05F248 t to exit = 72 7
|@ chosen 05F24D 1 : the word left open between the countdown's RTS and follow_up_table lies after the JMP
|@ chosen 05F250 14 : (the jump code placed right after the countdown's RTS)

|@ words 05F182 3D7C 0000 0038 6000 0092 3D7C 0001 0038 6000 0088
|@ words 05F196 3D7C 0002 0038 607E 3D7C 0003 0038 6076 3D7C 0004
|@ words 05F1AA 0038 606E 3D7C 0005 0038 6066 3D7C 0006 0038 605E
|@ words 05F1BE 3D7C 0007 0038 6056 3D7C 0008 0038 604E 3D7C 0009
|@ words 05F1D2 0038 6046 3D7C 000A 0038 603E 3D7C 000B 0038 6036
|@ words 05F1E6 3D7C 000C 0038 602E 3D7C 000D 0038 6026 3D7C 000E
|@ words 05F1FA 0038 601E 3D7C 000F 0038 6016 3D7C 0010 0038 600E
|@ words 05F20E 3D7C 0011 0038 6006 3D7C 0012 0038 4EBA E488 2CBC
|@ words 05F222 0005 F228 4E75 202C 00BE 0280 01FC 0000 6602 4E75
|@ words 05F236 197C 0000 00D4 3D7C 0012 0022 2CBC 0005 F248 536E
|@ words 05F24A 0022 6F02 4E75 302E 0038 D040 D040 207B 0006 4ED0
|@ decode 05F21C "JSR -$1B78(PC)"
|@ decode 05F258 "MOVEA.L $6(PC,D0.W),A0"
|@ cycles 05F182 16
|@ cycles 05F188 10
|@ cycles 05F18C 16
|@ cycles 05F192 10
|@ cycles 05F196 16
|@ cycles 05F19C 10
|@ cycles 05F19E 16
|@ cycles 05F1A4 10
|@ cycles 05F1A6 16
|@ cycles 05F1AC 10
|@ cycles 05F1AE 16
|@ cycles 05F1B4 10
|@ cycles 05F1B6 16
|@ cycles 05F1BC 10
|@ cycles 05F1BE 16
|@ cycles 05F1C4 10
|@ cycles 05F1C6 16
|@ cycles 05F1CC 10
|@ cycles 05F1CE 16
|@ cycles 05F1D4 10
|@ cycles 05F1D6 16
|@ cycles 05F1DC 10
|@ cycles 05F1DE 16
|@ cycles 05F1E4 10
|@ cycles 05F1E6 16
|@ cycles 05F1EC 10
|@ cycles 05F1EE 16
|@ cycles 05F1F4 10
|@ cycles 05F1F6 16
|@ cycles 05F1FC 10
|@ cycles 05F1FE 16
|@ cycles 05F204 10
|@ cycles 05F206 16
|@ cycles 05F20C 10
|@ cycles 05F20E 16
|@ cycles 05F214 10
|@ cycles 05F216 16
|@ cycles 05F21C 18
|@ cycles 05F220 20
|@ cycles 05F226 16
|@ cycles 05F228 16
|@ cycles 05F22C 14
|@ cycles 05F232 10 t
|@ cycles 05F232 8 n
|@ cycles 05F234 16
|@ cycles 05F236 16
|@ cycles 05F23C 16
|@ cycles 05F242 20
|@ cycles 05F248 16
|@ cycles 05F24C 10 t
|@ cycles 05F24C 8 n
|@ cycles 05F24E 16
|@ cycles 05F250 12
|@ cycles 05F254 4
|@ cycles 05F256 4
|@ cycles 05F258 18
|@ cycles 05F25C 8

|@ chosen 05F238 1 ignored : the unused high byte of the byte immediate word
