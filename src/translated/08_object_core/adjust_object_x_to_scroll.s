| adjust_object_x_to_scroll: keeps an object of kind 13 or lower inside the visible stretch of
| the stage, 40.0 to 280.0 pixels right of the first horizontal scroll long, while scene_phase is
| $44 or above (signed). D7 says which variant runs:
| - D7.W = 0 (no frame offset applied): inclusive limits; edge_flags bit 0 = at or beyond a
|   limit, bit 1 = moved back; a moved object gets the limit in pos_x and pos_x_copy.
| - D7.W <> 0 (apply_frame_display_offsets rebuilt pos_x from the base plus D5.W): exclusive
|   limits, edge_flags untouched; pos_x := the limit and the base pos_x_copy := the limit minus
|   the frame offset, which the linked object takes over too unless bit 5 of object_flags says the
|   object keeps its own base.
| A phase below $44 turns the clamp off and clears both edge bits.

        .section .at_00EDC6,"ax"
at_00EDC6:                                      | adjust_object_x_to_scroll
        cmpi.w  #13,16(%a4)                     | type
|@ words 00EDC6 0C6C 000D 0010
|@ cycles 00EDC6 16
|@ decode 00EDC6 "CMPI.W #$000D,$10(A4)"
at_00EDCC:
        .word   0x6f04                          | ble.s to the phase test past the word at $EDD0
|@ words 00EDCC 6F04
|@ decode 00EDCC "BLE.S $00EDD2"
|@ cycles 00EDCC 10 t
|@ cycles 00EDCC 8 n
at_00EDCE:
        rts                                     | kinds above 13 are never clamped
|@ words 00EDCE 4E75
|@ cycles 00EDCE 16

| The word at $00EDD0 is not known; the BLE.S steps over it and nothing else reaches it.

        .section .at_00EDD2,"ax"
at_00EDD2:
        cmpi.b  #0x44,-10630(%a5)               | scene_phase
|@ words 00EDD2 0C2D 0044 D67A
|@ cycles 00EDD2 16
|@ decode 00EDD2 "CMPI.B #$44,-$2986(A5)"
at_00EDD8:
        blt.w   at_00EE02                       | clamp off: clear the edge bits
|@ words 00EDD8 6D00 0028
|@ decode 00EDD8 "BLT.W $00EE02"
|@ cycles 00EDD8 10 t
|@ cycles 00EDD8 12 n
at_00EDDC:
        tst.w   %d7
|@ words 00EDDC 4A47
|@ cycles 00EDDC 4
at_00EDDE:
        bne.w   at_00EE3E                       | a frame offset was applied
|@ words 00EDDE 6600 005E
|@ decode 00EDDE "BNE.W $00EE3E"
|@ cycles 00EDDE 10 t
|@ cycles 00EDDE 12 n

| First variant: inclusive limits, edge_flags kept up to date.
at_00EDE2:
        move.l  #0x00280000,%d0                 | left limit 40.0
|@ words 00EDE2 203C 0028 0000
|@ cycles 00EDE2 12
at_00EDE8:
        move.l  32(%a4),%d1                     | pos_x
        sub.l   -30132(%a5),%d1                 | layer_scroll_x: D1 = position on the screen
        cmp.l   %d0,%d1
|@ words 00EDE8 222C 0020 92AD 8A4C B280
|@ cycles 00EDE8 16
|@ cycles 00EDEC 18
|@ cycles 00EDF0 6
|@ decode 00EDEC "SUB.L -$75B4(A5),D1"
|@ decode 00EDF0 "CMP.L D0,D1"
at_00EDF2:
        ble.w   at_00EE10                       | at or left of the left limit
|@ words 00EDF2 6F00 001C
|@ decode 00EDF2 "BLE.W $00EE10"
|@ cycles 00EDF2 10 t
|@ cycles 00EDF2 12 n
at_00EDF6:
        move.l  #0x01180000,%d0                 | right limit 280.0
        cmp.l   %d1,%d0
|@ words 00EDF6 203C 0118 0000 B081
|@ cycles 00EDF6 12
|@ cycles 00EDFC 6
|@ decode 00EDFC "CMP.L D1,D0"
at_00EDFE:
        ble.w   at_00EE10                       | at or right of the right limit
|@ words 00EDFE 6F00 0010
|@ decode 00EDFE "BLE.W $00EE10"
|@ cycles 00EDFE 10 t
|@ cycles 00EDFE 12 n
at_00EE02:                                      | inside the limits, or the clamp is off
        bclr    #0,181(%a4)                     | edge_flags
at_00EE08:
        bclr    #1,181(%a4)
at_00EE0E:
        rts
|@ words 00EE02 08AC 0000 00B5 08AC 0001 00B5 4E75
|@ cycles 00EE02 20
|@ cycles 00EE08 20
|@ cycles 00EE0E 16
|@ decode 00EE02 "BCLR #0,$B5(A4)"
|@ decode 00EE08 "BCLR #1,$B5(A4)"

| Entered at $00EE00, the BLE.W's displacement and the first BCLR decode as two ORIs, which end
| where the second BCLR starts; entered at $00EE06, the BCLR's displacement, the second BCLR and
| its displacement form one ORI.L that ends at the RTS.
|@ inside 00EE00 00EDFE
|@ decode 00EE00 "ORI.B #$AC,(A0)" 16
|@ decode 00EE04 "ORI.B #$B5,D0" 8
|@ inside 00EE06 00EE02
|@ decode 00EE06 "ORI.L #$08AC0001,-75(A5,D0.W)" 34

at_00EE10:                                      | at a limit: the flags of the comparison
        blt.w   at_00EE22                       | beyond it
        bset    #0,181(%a4)                     | edge_flags: touching
        bclr    #1,181(%a4)                     | not moved
at_00EE20:
        rts
|@ words 00EE10 6D00 0010 08EC 0000 00B5 08AC 0001 00B5 4E75
|@ decode 00EE10 "BLT.W $00EE22"
|@ cycles 00EE10 10 t
|@ cycles 00EE10 12 n
|@ cycles 00EE14 20
|@ cycles 00EE1A 20
|@ cycles 00EE20 16
|@ decode 00EE14 "BSET #0,$B5(A4)"
|@ decode 00EE1A "BCLR #1,$B5(A4)"
at_00EE22:                                      | beyond: put back onto the limit (fraction 0)
        bset    #0,181(%a4)                     | edge_flags
        bset    #1,181(%a4)
at_00EE2E:
        move.l  %d0,%d2
        add.l   -30132(%a5),%d2                 | layer_scroll_x
        move.l  %d2,32(%a4)                     | pos_x
        move.l  %d2,44(%a4)                     | pos_x_copy
        rts
|@ words 00EE22 08EC 0000 00B5 08EC 0001 00B5
|@ words 00EE2E 2400 D4AD 8A4C 2942 0020 2942 002C 4E75
|@ cycles 00EE22 20
|@ cycles 00EE28 20
|@ cycles 00EE2E 4
|@ cycles 00EE30 18
|@ cycles 00EE34 16
|@ cycles 00EE38 16
|@ cycles 00EE3C 16
|@ decode 00EE28 "BSET #1,$B5(A4)"
|@ decode 00EE30 "ADD.L -$75B4(A5),D2"
|@ decode 00EE34 "MOVE.L D2,$20(A4)"
|@ decode 00EE38 "MOVE.L D2,$2C(A4)"

| Entered at $00EE1E, the BCLR's displacement, the RTS, the first BSET and the second BSET form
| two ORI.Ls through A5 + D0.W, which end at the MOVE.L D0,D2: the position is stored with the
| edge bits left alone.
|@ inside 00EE1E 00EE1A
|@ decode 00EE1E "ORI.L #$4E7508EC,0(A5,D0.W)" 34
|@ decode 00EE26 "ORI.L #$08EC0001,-75(A5,D0.W)" 34

| Second variant: exclusive limits; the base position follows the moved drawn position.
at_00EE3E:
        move.l  #0x00280000,%d0                 | left limit 40.0
        move.l  32(%a4),%d1                     | pos_x
        sub.l   -30132(%a5),%d1                 | layer_scroll_x
        cmp.l   %d0,%d1
|@ words 00EE3E 203C 0028 0000 222C 0020 92AD 8A4C B280
|@ cycles 00EE3E 12
|@ cycles 00EE44 16
|@ cycles 00EE48 18
|@ cycles 00EE4C 6
at_00EE4E:
        blt.w   at_00EE60                       | left of the left limit
        move.l  #0x01180000,%d0                 | right limit 280.0
        cmp.l   %d0,%d1
|@ words 00EE4E 6D00 0010 203C 0118 0000 B280
|@ decode 00EE4E "BLT.W $00EE60"
|@ cycles 00EE4E 10 t
|@ cycles 00EE4E 12 n
|@ cycles 00EE52 12
|@ cycles 00EE58 6
|@ decode 00EE58 "CMP.L D0,D1"
at_00EE5A:
        bgt.w   at_00EE60                       | right of the right limit
        rts
|@ words 00EE5A 6E00 0004 4E75
|@ decode 00EE5A "BGT.W $00EE60"
|@ cycles 00EE5A 10 t
|@ cycles 00EE5A 12 n
|@ cycles 00EE5E 16
at_00EE60:
        add.l   -30132(%a5),%d0                 | layer_scroll_x
        move.l  %d0,32(%a4)                     | pos_x := the limit
        swap    %d5                             | the frame offset as 16.16
        clr.w   %d5
        sub.l   %d5,%d0
        move.l  %d0,44(%a4)                     | pos_x_copy := the base under the limit
|@ words 00EE60 D0AD 8A4C 2940 0020 4845 4245 9085 2940 002C
|@ cycles 00EE60 18
|@ cycles 00EE64 16
|@ cycles 00EE68 4
|@ cycles 00EE6A 4
|@ cycles 00EE6C 6
|@ cycles 00EE6E 16
|@ decode 00EE60 "ADD.L -$75B4(A5),D0"
|@ decode 00EE6C "SUB.L D5,D0"
at_00EE72:
        btst    #5,127(%a4)                     | object_flags: keeps its own base
        beq.s   at_00EE7C
at_00EE7A:
        rts
|@ words 00EE72 082C 0005 007F 6702 4E75
|@ cycles 00EE72 16
|@ cycles 00EE78 10 t
|@ cycles 00EE78 8 n
|@ cycles 00EE7A 16
|@ decode 00EE72 "BTST #5,$7F(A4)"
|@ decode 00EE78 "BEQ.S $00EE7C"
at_00EE7C:
        movea.l 156(%a4),%a3                    | linked_object
        move.l  %d0,32(%a3)                     | its pos_x
        move.l  %d0,44(%a3)                     | its pos_x_copy
        rts
|@ words 00EE7C 266C 009C 2740 0020 2740 002C 4E75
|@ cycles 00EE7C 16
|@ cycles 00EE80 16
|@ cycles 00EE84 16
|@ cycles 00EE88 16
|@ decode 00EE7C "MOVEA.L $9C(A4),A3"

| Stretches.
|@ path 00EDC6 n to exit = 40 3
|@ path 00EDC6 t to 00EDD8 = 42 3
|@ path 00EDD8 t to exit = 66 4
|@ path 00EDD8 n to 00EDDE = 16 2
|@ path 00EDDE n to 00EDF2 = 64 5
|@ path 00EDF2 t to 00EE10 = 10 1
|@ path 00EDF2 n to 00EDFE = 30 3
|@ path 00EDFE t to 00EE10 = 10 1
|@ path 00EDFE n to exit = 68 4
|@ path 00EE10 n to exit = 68 4
|@ path 00EE10 t to exit = 120 8
|@ path 00EDDE t to 00EE4E = 62 5
|@ path 00EE4E t to 00EE60 = 10 1
|@ path 00EE4E n to 00EE5A = 30 3
|@ path 00EE5A t to 00EE60 = 10 1
|@ path 00EE5A n to exit = 28 2
|@ path 00EE60 to 00EE78 = 80 7
|@ path 00EE78 n to exit = 24 2
|@ path 00EE78 t to exit = 74 5

| Whole calls: the first variant moving the object back from the left and from the right.
|@ path 00EDC6 t n n t t to exit = 252 19
|@ path 00EDC6 t n n n t t to exit = 282 22

| The other entries.
|@ path 00EDE8 t t to exit = 170 12
|@ path 00EE00 to exit = 60 4
|@ path 00EE06 to exit = 50 2
|@ path 00EE1E to exit = 138 7
|@ path 00EE72 t to exit = 90 6
|@ path 00EE7A to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00EDD4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00EE0A 1 ignored : the unused high byte of the bit number word
|@ chosen 00EE16 1 ignored : the unused high byte of the bit number word
|@ chosen 00EE1C 1 ignored : the unused high byte of the bit number word
|@ chosen 00EE24 1 ignored : the unused high byte of the bit number word
|@ chosen 00EE2A 1 ignored : the unused high byte of the bit number word
|@ chosen 00EE74 1 ignored : the unused high byte of the bit number word
