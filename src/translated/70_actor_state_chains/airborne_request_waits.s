| Airborne request waits behind the stick-arming stubs. They wait for the attack long (+190)
| to show a bit of $00FC0000 (then release the stick and re-arm it with 8, or go to the
| descent wait), for the integer vertical velocity (+60) to turn negative (then request 4 or
| 8 for 16 frames, or 7 for 32 with the stick released, and go to await_request_taken), or in
| the chain of $05E7FA for bit 17, then the routine-list timer (+167), then a landing command
| chosen from bit 16 and param_7 (+22).
        .include "request_chain_sections.inc"

        .section .at_05E754,"ax"
        section_origin 05E754
at_05E754:                                      | await_bits_fc0000_arm_8
        move.l  190(%a4),%d0
        andi.l  #0x00fc0000,%d0
        near    0x6600, 0x5e764
        rts

|@ words 05E754 202C 00BE 0280 00FC 0000 6604 4E75
|@ decode 05E75E "BNE.S $05E764"
|@ cycles 05E754 16
|@ cycles 05E758 14
|@ cycles 05E75E 10 t
|@ cycles 05E75E 8 n
|@ cycles 05E760 16
        .section .at_05E764,"ax"
        section_origin 05E764
at_05E764:
        clr.b   40(%a6)                         | stick
        move.l  #0x5e796,(%a6)                  | await_descent_request_4, rewritten by the stub
|@ path 05E754 n to exit = 54 4
|@ path 05E754 t to exit = 144 9
|@ path 05E764 to exit = 104 6


|@ words 05E764 422E 0028 2CBC 0005 E796
|@ cycles 05E764 16
|@ cycles 05E768 20
        .section .at_05E796,"ax"
        section_origin 05E796
at_05E796:                                      | await_descent_request_4
        tst.w   60(%a4)                         | vel_height
        near    0x6b00, 0x5e7a0                 | descending
        rts
|@ chosen 05E79B 1 : the request after the word that follows the RTS, against the word after its own RTS

|@ words 05E796 4A6C 003C 6B04 4E75
|@ decode 05E79A "BMI.S $05E7A0"
|@ cycles 05E796 12
|@ cycles 05E79A 10 t
|@ cycles 05E79A 8 n
|@ cycles 05E79C 16
        .section .at_05E7A0,"ax"
        section_origin 05E7A0
        move.b  #4,161(%a4)                     | action_request
        move.b  #0x10,162(%a4)                  | request_frames
        move.l  #0x5e52e,(%a6)                  | await_request_taken
        rts
|@ chosen 05E7A0 20 : placed after the skipped word
|@ path 05E796 n to exit = 36 3
|@ path 05E796 t to exit = 90 6


|@ words 05E7A0 197C 0004 00A1 197C 0010 00A2 2CBC 0005 E52E 4E75
|@ chosen 05E7A2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E7A8 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E7A0 16
|@ cycles 05E7A6 16
|@ cycles 05E7AC 20
|@ cycles 05E7B2 16
        .section .at_05E7C8,"ax"
        section_origin 05E7C8
at_05E7C8:                                      | await_descent_request_8
        tst.w   60(%a4)
        near    0x6b00, 0x5e7d2
        rts
|@ chosen 05E7CD 1 : the request after the word that follows the RTS, against the word after its own RTS

|@ words 05E7C8 4A6C 003C 6B04 4E75
|@ decode 05E7CC "BMI.S $05E7D2"
|@ cycles 05E7C8 12
|@ cycles 05E7CC 10 t
|@ cycles 05E7CC 8 n
|@ cycles 05E7CE 16
        .section .at_05E7D2,"ax"
        section_origin 05E7D2
        move.b  #8,161(%a4)
        move.b  #0x10,162(%a4)
        move.l  #0x5e52e,(%a6)
        rts
|@ chosen 05E7D2 20 : placed after the skipped word
|@ path 05E7C8 n to exit = 36 3
|@ path 05E7C8 t to exit = 90 6


|@ words 05E7D2 197C 0008 00A1 197C 0010 00A2 2CBC 0005 E52E 4E75
|@ chosen 05E7D4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E7DA 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E7D2 16
|@ cycles 05E7D8 16
|@ cycles 05E7DE 20
|@ cycles 05E7E4 16
        .section .at_05E7FA,"ax"
        section_origin 05E7FA
at_05E7FA:                                      | await_bit_17_then_timer
        btst    #1,191(%a4)                     | bit 17
at_05E800:
        near    0x6600, 0x5e806
        rts
|@ chosen 05E801 1 : the state store after the word that follows the RTS, against the word after its own RTS

|@ words 05E7FA 082C 0001 00BF 6604 4E75
|@ decode 05E800 "BNE.S $05E806"
|@ chosen 05E7FC 1 ignored : the unused high byte of the bit number word
|@ cycles 05E7FA 16
|@ cycles 05E800 10 t
|@ cycles 05E800 8 n
|@ cycles 05E802 16
        .section .at_05E806,"ax"
        section_origin 05E806
        move.l  #0x5e80e,(%a6)                  | await_timer_then_release
        rts
|@ chosen 05E806 8 : placed after the skipped word
|@ path 05E7FA n to exit = 40 3
|@ path 05E7FA t to exit = 62 4
|@ path 05E800 t to exit = 46 3
|@ path 05E800 n to exit = 24 2
at_05E80E:                                      | await_timer_then_release
        tst.b   167(%a4)                        | routine_list_timer
        near    0x6700, 0x5e818
        rts
|@ chosen 05E813 1 : the release after the word that follows the RTS, against the word after its own RTS

|@ words 05E806 2CBC 0005 E80E 4E75 4A2C 00A7 6704 4E75
|@ decode 05E812 "BEQ.S $05E818"
|@ cycles 05E806 20
|@ cycles 05E80C 16
|@ cycles 05E80E 12
|@ cycles 05E812 10 t
|@ cycles 05E812 8 n
|@ cycles 05E814 16
        .section .at_05E818,"ax"
        section_origin 05E818
        clr.b   40(%a6)                         | stick
        move.l  #0x5e824,(%a6)                  | choose_landing_command
        rts
|@ chosen 05E818 12 : placed after the skipped word
|@ path 05E80E n to exit = 36 3
|@ path 05E80E t to exit = 74 5
at_05E824:                                      | choose_landing_command
        btst    #0,191(%a4)                     | bit 16
        bne.w   at_05E852
        tst.b   22(%a6)                         | param_7
        beq.s   at_05E83E
        cmpi.b  #2,22(%a6)
        beq.s   at_05E83E
        rts
at_05E83E:
        move.b  #5,40(%a6)                      | stick
        move.b  #4,41(%a6)                      | buttons
        move.l  #0x5db66,(%a6)
        rts
at_05E852:
        move.l  #0x5db7a,(%a6)
        rts
|@ path 05E824 n n n to exit = 88 7
|@ path 05E824 n t to exit = 118 8
|@ path 05E824 n n t to exit = 142 10
|@ path 05E824 t to exit = 62 4


|@ words 05E818 422E 0028 2CBC 0005 E824 4E75 082C 0000 00BF 6600 0026
|@ words 05E82E 4A2E 0016 670A 0C2E 0002 0016 6702 4E75 1D7C 0005 0028
|@ words 05E844 1D7C 0004 0029 2CBC 0005 DB66 4E75 2CBC 0005 DB7A 4E75
|@ chosen 05E826 1 ignored : the unused high byte of the bit number word
|@ chosen 05E836 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E840 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E846 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E818 16
|@ cycles 05E81C 20
|@ cycles 05E822 16
|@ cycles 05E824 16
|@ cycles 05E82A 10 t
|@ cycles 05E82A 12 n
|@ cycles 05E82E 12
|@ cycles 05E832 10 t
|@ cycles 05E832 8 n
|@ cycles 05E834 16
|@ cycles 05E83A 10 t
|@ cycles 05E83A 8 n
|@ cycles 05E83C 16
|@ cycles 05E83E 16
|@ cycles 05E844 16
|@ cycles 05E84A 20
|@ cycles 05E850 16
|@ cycles 05E852 20
|@ cycles 05E858 16
        .section .at_05E8D2,"ax"
        section_origin 05E8D2
at_05E8D2:                                      | await_bits_fc0000_request_7
        move.l  190(%a4),%d0
        andi.l  #0x00fc0000,%d0
        near    0x6600, 0x5e8e2
        rts

|@ words 05E8D2 202C 00BE 0280 00FC 0000 6604 4E75
|@ decode 05E8DC "BNE.S $05E8E2"
|@ cycles 05E8D2 16
|@ cycles 05E8D6 14
|@ cycles 05E8DC 10 t
|@ cycles 05E8DC 8 n
|@ cycles 05E8DE 16
        .section .at_05E8E2,"ax"
        section_origin 05E8E2
        clr.b   40(%a6)
        move.l  #0x5e8ec,(%a6)                  | await_descent_request_7, run at once
at_05E8EC:                                      | await_descent_request_7
        tst.w   60(%a4)
        bmi.w   1f
        rts
1:      clr.b   40(%a6)                         | stick
        move.b  #7,161(%a4)                     | action_request
        move.b  #0x20,162(%a4)                  | request_frames
        move.l  #0x5e52e,(%a6)                  | await_request_taken
        rts
|@ path 05E8D2 n to exit = 54 4
|@ path 05E8D2 t to 05E8EC = 76 5
|@ path 05E8D2 t n to exit = 116 8
|@ path 05E8EC n to exit = 40 3
|@ path 05E8EC t to exit = 106 7


|@ words 05E8E2 422E 0028 2CBC 0005 E8EC 4A6C 003C 6B00 0004 4E75 422E 0028
|@ words 05E8FA 197C 0007 00A1 197C 0020 00A2 2CBC 0005 E52E 4E75
|@ chosen 05E8FC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E902 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E8E2 16
|@ cycles 05E8E6 20
|@ cycles 05E8EC 12
|@ cycles 05E8F0 10 t
|@ cycles 05E8F0 12 n
|@ cycles 05E8F4 16
|@ cycles 05E8F6 16
|@ cycles 05E8FA 16
|@ cycles 05E900 16
|@ cycles 05E906 20
|@ cycles 05E90C 16
