| The driven slot's handler states. Every state first places the slot (driven_slot_step, $0110F4)
| and then asks one of two tests: compare_slot_extent ($011202: the slot's y + 16 per row against
| 52) or compare_parent_with_slot_limit ($0111DE: the type's limit against the parent's split
| word). The slot is shown through its bit (slot number mod 8) in display_slot_mask_latched
| ($1051E3 = -$2E1D(A5)); two transitions post a step request to the parent (its word +162 := -1),
| A3 being the parent as driven_slot_step leaves it.
| Each "if X: return" is a word branch over an RTS, the form the slot pieces' handlers have too.

        .section .at_01102C,"ax"
| driven_slot_settle_handler: hidden, placed once, then wait-limit (extent above 52) or wait-extent.
at_01102C:
        move.w  68(%a4),%d0                     | slot number
|@ words 01102C 302C 0044
at_011030:
        bclr    %d0,-0x2e1d(%a5)                | hide: display_slot_mask_latched
|@ words 011030 01AD D1E3
| From the displacement word the bit clear decodes as ADDA.L -(A3),A0 and meets the call.
|@ inside 011032 011030
|@ decode 011032 "ADDA.L -(A3),A0"
|@ chosen 01102C 6 : the slot number goes through D0 into a dynamic bit clear; its displacement word is fixed by the decode
at_011034:
        .word   0x6100, 0x00be                  | bsr.w $0110F4: driven_slot_step
|@ words 011034 6100 00BE
|@ decode 011034 "BSR.W $0110F4"
at_011038:
        .word   0x6100, 0x01c8                  | bsr.w $011202: compare_slot_extent
|@ words 011038 6100 01C8
|@ decode 011038 "BSR.W $011202"
|@ chosen 011034 8 : the local calls are BSR.W like those of driven_slot_step (JSR d16(PC) has the same length and time)
at_01103C:
        ble.w   at_01105E                       | 52 or below: wait-extent
|@ words 01103C 6F00 0020
at_011040:
        move.l  #0x00011048,(%a4)               | above 52: wait-limit
|@ words 011040 28BC 0001 1048
at_011046:
        rts
|@ words 011046 4E75
|@ chosen 01103C 12 : twelve bytes hold one store and the RTS; the other store lies after the wait-limit state's code

| driven_slot_wait_limit_handler: shows the slot once the parent's split word reaches the limit.
at_011048:
        .word   0x6100, 0x00aa                  | bsr.w $0110F4: driven_slot_step
|@ words 011048 6100 00AA
|@ decode 011048 "BSR.W $0110F4"
at_01104C:
        .word   0x6100, 0x0190                  | bsr.w $0111DE: compare_parent_with_slot_limit
|@ words 01104C 6100 0190
|@ decode 01104C "BSR.W $0111DE"
at_011050:
        ble.w   at_011056                       | limit at or below the split word
|@ words 011050 6F00 0004
at_011054:
        rts
|@ words 011054 4E75
at_011056:
        move.l  #0x00011082,(%a4)               | show
|@ words 011056 28BC 0001 1082
at_01105C:
        rts
|@ words 01105C 4E75
| The settle state's second store.
at_01105E:
        move.l  #0x00011066,(%a4)               | wait-extent
|@ words 01105E 28BC 0001 1066
at_011064:
        rts
|@ words 011064 4E75
|@ chosen 011048 30 : calls as BSR.W; the test as a word branch over an RTS; the settle state's second store fills the rest up to $011066

| driven_slot_wait_extent_handler: once the slot reaches 52 lines, posts the step request and shows.
at_011066:
        .word   0x6100, 0x008c                  | bsr.w $0110F4: driven_slot_step
|@ words 011066 6100 008C
|@ decode 011066 "BSR.W $0110F4"
at_01106A:
        .word   0x6100, 0x0196                  | bsr.w $011202: compare_slot_extent
|@ words 01106A 6100 0196
|@ decode 01106A "BSR.W $011202"
at_01106E:
        bge.w   at_011074
|@ words 01106E 6C00 0004
at_011072:
        rts
|@ words 011072 4E75
at_011074:
        move.w  #0xffff,162(%a3)                | the parent's table step request
|@ words 011074 377C FFFF 00A2
at_01107A:
        move.l  #0x00011082,(%a4)               | show
|@ words 01107A 28BC 0001 1082
at_011080:
        rts
|@ words 011080 4E75
|@ chosen 011066 28 : calls as BSR.W; the test as a word branch over an RTS; the request stored as an immediate word through A3

| driven_slot_show_handler: sets the slot's bit and becomes the shown state in the same pass.
at_011082:
        move.w  68(%a4),%d0
|@ words 011082 302C 0044
at_011086:
        bset    %d0,-0x2e1d(%a5)                | show: display_slot_mask_latched
|@ words 011086 01ED D1E3
at_01108A:
        move.l  #0x00011090,(%a4)               | shown, and on into it
|@ words 01108A 28BC 0001 1090
|@ chosen 011082 14 : the slot number through D0 into a dynamic bit set, as the settle state clears it; the handler stored as an immediate long

| driven_slot_shown_handler: hides when the split word falls below the limit (the hide body, in
| this pass), or posts the step request and goes to hide when the extent falls below 52.
at_011090:
        .word   0x6100, 0x0062                  | bsr.w $0110F4: driven_slot_step
|@ words 011090 6100 0062
|@ decode 011090 "BSR.W $0110F4"
at_011094:
        .word   0x6100, 0x0148                  | bsr.w $0111DE: compare_parent_with_slot_limit
|@ words 011094 6100 0148
|@ decode 011094 "BSR.W $0111DE"
at_011098:
        bgt.w   at_0110B4                       | limit above the split word: the hide body
|@ words 011098 6E00 001A
at_01109C:
        .word   0x6100, 0x0164                  | bsr.w $011202: compare_slot_extent
|@ words 01109C 6100 0164
|@ decode 01109C "BSR.W $011202"
at_0110A0:
        blt.w   at_0110A6
|@ words 0110A0 6D00 0004
at_0110A4:
        rts
|@ words 0110A4 4E75
at_0110A6:
        move.w  #0xffff,162(%a3)                | the parent's table step request
|@ words 0110A6 377C FFFF 00A2
at_0110AC:
        move.l  #0x000110B4,(%a4)               | hide
|@ words 0110AC 28BC 0001 10B4
at_0110B2:
        rts
|@ words 0110B2 4E75
|@ chosen 011090 36 : calls as BSR.W; the hide branch a word branch (the call after it returns to $0110A0); the extent test as in the wait-extent state

| driven_slot_hide_handler, also the hide body of the shown state: hides the slot and calls the
| routine of driven_slot_routine_table ($0110D4) for the slot's type.
at_0110B4:
        move.w  68(%a4),%d0
|@ words 0110B4 302C 0044
at_0110B8:
        bclr    %d0,-0x2e1d(%a5)
|@ words 0110B8 01AD D1E3
at_0110BC:
        move.w  128(%a4),%d0                    | type number
|@ words 0110BC 302C 0080
at_0110C0:
        add.w   %d0,%d0
|@ words 0110C0 D040
at_0110C2:
        add.w   %d0,%d0                         | 4 x type
|@ words 0110C2 D040
at_0110C4:
        movea.l 0x0e(%pc,%d0.w),%a0             | driven_slot_routine_table at $0110D4
|@ words 0110C4 207B 000E
|@ decode 0110C4 "MOVEA.L $E(PC,D0.W),A0"
at_0110C8:
        jsr     (%a0)
|@ words 0110C8 4E90
at_0110CA:
        rts
|@ words 0110CA 4E75
|@ chosen 0110B4 24 : the bit clear as in the settle state; the table read PC-relative so that the routine fills the words up to $0110CC

| driven_slot_restart: back to the settle state from the next pass.
at_0110CC:
        move.l  #0x0001102C,(%a4)
|@ words 0110CC 28BC 0001 102C
at_0110D2:
        rts
|@ words 0110D2 4E75
|@ chosen 0110CC 8 : the store of the settle state's address and an RTS, ending where the routine table begins
