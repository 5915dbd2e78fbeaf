| Lane stick commands and the action-list wait. On the other depth lane (+135) a head puts the
| first direction on the stick for lane value 1 and the second for any other value (both
| writes), then the chain releases the stick when bit 10 of the attack long (+190) comes up,
| waits for it to clear and keeps the sequence while the action (+96) is one of eight.
| On the near lane a head ends the sequence.
        .include "request_chain_sections.inc"

        .section .at_05ED10,"ax"
        section_origin 05ED10
at_05ED10:                                      | lane_stick_command_1_5
        move.b  135(%a4),%d0                    | depth_lane
        far     0x6700, 0x5f61a                 | near lane: end
        move.b  #1,40(%a6)                      | stick
        cmpi.b  #1,%d0
        beq.s   1f
        move.b  #5,40(%a6)
1:      move.l  #0x5ed76,(%a6)                  | await_attack_bit_10
        rts
|@ path 05ED10 t to exit = 40 3
|@ path 05ED10 n t to exit = 94 7
|@ path 05ED10 n n to exit = 108 8
|@ inside 05ED20 05ED1E
|@ decode 05ED20 "ORI.B #$06,D1"
|@ path 05ED20 to 05ED2A = 24 2
|@ path 05ED20 to exit = 60 4
at_05ED32:                                      | lane_stick_command_2_4
        move.b  135(%a4),%d0
        far     0x6700, 0x5f61a
        move.b  #2,40(%a6)
        cmpi.b  #1,%d0
        beq.s   1f
        move.b  #4,40(%a6)
1:      move.l  #0x5ed76,(%a6)
        rts
|@ path 05ED32 t to exit = 40 3
|@ path 05ED32 n t to exit = 94 7
|@ path 05ED32 n n to exit = 108 8
at_05ED54:                                      | lane_stick_command_8_6
        move.b  135(%a4),%d0
        far     0x6700, 0x5f61a
        move.b  #8,40(%a6)
        cmpi.b  #1,%d0
        beq.s   1f
        move.b  #6,40(%a6)
1:      move.l  #0x5ed76,(%a6)
        rts
|@ path 05ED54 t to exit = 40 3
|@ path 05ED54 n t to exit = 94 7
|@ path 05ED54 n n to exit = 108 8
at_05ED76:                                      | await_attack_bit_10
        btst    #2,192(%a4)                     | bit 10
        bne.s   1f
        rts
1:      move.b  #0,40(%a6)                      | stick
        move.l  #0x5ed8c,(%a6)                  | await_attack_bit_10_clear, run at once
at_05ED8C:                                      | await_attack_bit_10_clear
        btst    #2,192(%a4)
        near    0x6700, 0x5ed98
        rts

|@ words 05ED10 102C 0087 6700 0904 1D7C 0001 0028 0C00 0001 6706
|@ words 05ED24 1D7C 0005 0028 2CBC 0005 ED76 4E75 102C 0087 6700 08E2
|@ words 05ED3A 1D7C 0002 0028 0C00 0001 6706 1D7C 0004 0028 2CBC 0005 ED76
|@ words 05ED52 4E75 102C 0087 6700 08C0 1D7C 0008 0028 0C00 0001 6706
|@ words 05ED68 1D7C 0006 0028 2CBC 0005 ED76 4E75 082C 0002 00C0 6602 4E75
|@ words 05ED80 1D7C 0000 0028 2CBC 0005 ED8C 082C 0002 00C0 6704 4E75
|@ decode 05ED14 "BEQ.W $05F61A"
|@ decode 05ED36 "BEQ.W $05F61A"
|@ decode 05ED58 "BEQ.W $05F61A"
|@ decode 05ED92 "BEQ.S $05ED98"
|@ chosen 05ED1A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05ED26 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05ED3C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05ED42 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05ED48 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05ED5E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05ED64 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05ED6A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05ED78 1 ignored : the unused high byte of the bit number word
|@ chosen 05ED8E 1 ignored : the unused high byte of the bit number word
|@ cycles 05ED10 12
|@ cycles 05ED14 10 t
|@ cycles 05ED14 12 n
|@ cycles 05ED18 16
|@ cycles 05ED1E 8
|@ cycles 05ED22 10 t
|@ cycles 05ED22 8 n
|@ cycles 05ED24 16
|@ cycles 05ED2A 20
|@ cycles 05ED30 16
|@ cycles 05ED32 12
|@ cycles 05ED36 10 t
|@ cycles 05ED36 12 n
|@ cycles 05ED3A 16
|@ cycles 05ED40 8
|@ cycles 05ED44 10 t
|@ cycles 05ED44 8 n
|@ cycles 05ED46 16
|@ cycles 05ED4C 20
|@ cycles 05ED52 16
|@ cycles 05ED54 12
|@ cycles 05ED58 10 t
|@ cycles 05ED58 12 n
|@ cycles 05ED5C 16
|@ cycles 05ED62 8
|@ cycles 05ED66 10 t
|@ cycles 05ED66 8 n
|@ cycles 05ED68 16
|@ cycles 05ED6E 20
|@ cycles 05ED74 16
|@ cycles 05ED76 16
|@ cycles 05ED7C 10 t
|@ cycles 05ED7C 8 n
|@ cycles 05ED7E 16
|@ cycles 05ED80 16
|@ cycles 05ED86 20
|@ cycles 05ED8C 16
|@ cycles 05ED92 10 t
|@ cycles 05ED92 8 n
|@ cycles 05ED94 16
        .section .at_05ED98,"ax"
        section_origin 05ED98
        move.l  #0x5ed9e,(%a6)                  | await_action_in_list, run at once
at_05ED9E:                                      | await_action_in_list
        cmpi.w  #0x002c,96(%a4)                 | action
        beq.s   1f
        cmpi.w  #0x002f,96(%a4)
        beq.s   1f
        cmpi.w  #0x0044,96(%a4)
        beq.s   1f
        cmpi.w  #0x0047,96(%a4)
        beq.s   1f
        cmpi.w  #0x004a,96(%a4)
        beq.s   1f
        cmpi.w  #0x004d,96(%a4)
        beq.s   1f
        cmpi.w  #0x0224,96(%a4)
        beq.s   1f
        cmpi.w  #0x0227,96(%a4)
        beq.s   1f
        far     0x6000, 0x5f61a                 | none of them: end
1:      rts
|@ path 05ED76 n to exit = 40 3
|@ path 05ED76 t n to exit = 102 7
|@ path 05ED8C n to exit = 40 3
|@ path 05ED8C t to 05ED9E = 46 3
|@ path 05ED9E t to exit = 42 3
|@ path 05ED9E n t to exit = 66 5
|@ path 05ED9E n n n n n n n t to exit = 210 17
|@ path 05ED9E n n n n n n n n to exit = 220 18


|@ words 05ED98 2CBC 0005 ED9E 0C6C 002C 0060 673C 0C6C 002F 0060 6734
|@ words 05EDAE 0C6C 0044 0060 672C 0C6C 0047 0060 6724 0C6C 004A 0060 671C
|@ words 05EDC6 0C6C 004D 0060 6714 0C6C 0224 0060 670C 0C6C 0227 0060 6704
|@ words 05EDDE 6000 083A 4E75
|@ decode 05EDDE "BRA.W $05F61A"
|@ cycles 05ED98 20
|@ cycles 05ED9E 16
|@ cycles 05EDA4 10 t
|@ cycles 05EDA4 8 n
|@ cycles 05EDA6 16
|@ cycles 05EDAC 10 t
|@ cycles 05EDAC 8 n
|@ cycles 05EDAE 16
|@ cycles 05EDB4 10 t
|@ cycles 05EDB4 8 n
|@ cycles 05EDB6 16
|@ cycles 05EDBC 10 t
|@ cycles 05EDBC 8 n
|@ cycles 05EDBE 16
|@ cycles 05EDC4 10 t
|@ cycles 05EDC4 8 n
|@ cycles 05EDC6 16
|@ cycles 05EDCC 10 t
|@ cycles 05EDCC 8 n
|@ cycles 05EDCE 16
|@ cycles 05EDD4 10 t
|@ cycles 05EDD4 8 n
|@ cycles 05EDD6 16
|@ cycles 05EDDC 10 t
|@ cycles 05EDDC 8 n
|@ cycles 05EDDE 10
|@ cycles 05EDE2 16
