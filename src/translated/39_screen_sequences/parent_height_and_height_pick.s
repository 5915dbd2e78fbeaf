| The height follower's per-pass handler and the hover height pick of its parents.
| follow_parent_height copies the parent's whole height long, then updates the object and returns
| through the follower's draw tail at $01E3B8. pick_height_by_pass_counter sets the integer word of
| the caller's height to 2, 1 or 0 from bits 2-4 of main_loop_pass_count ($104194 = A5 - $3E6C),
| leaving its fraction word alone.

        .section .at_01E3A2,"ax"
at_01E3A2:                                      | follow_parent_height
        movea.w 10(%a4),%a3                     | the parent's offset, sign-extended
        adda.l  #0x100000,%a3                   | the parent's block
        move.l  40(%a3),40(%a4)                 | its height
        jsr     0xe9f8.l                        | update_object
|@ words 01E3A2 366C 000A D7FC 0010 0000 296B 0028 0028 4EB9 0000 E9F8
|@ chosen 01E3A2 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA $100000.L or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast, 28 cycles)

        .section .at_01E3C0,"ax"
at_01E3C0:                                      | pick_height_by_pass_counter
        move.w  #2,40(%a4)
        move.w  -0x3e6c(%a5),%d0                | main_loop_pass_count
        andi.w  #0x1c,%d0
        beq.w   at_01E3E6                       | bits 4-2 000: height 2
        move.w  #1,40(%a4)
        andi.w  #8,%d0
        bne.w   at_01E3E6                       | bit 3: height 1
        move.w  #0,40(%a4)
|@ words 01E3C0 397C 0002 0028 302D C194 0240 001C 6700 0016 397C 0001 0028
|@ words 01E3D8 0240 0008 6600 0008 397C 0000 0028
at_01E3E6:
        rts
|@ words 01E3E6 4E75
|@ chosen 01E3C6 34 : the steps after the first in the game's usual forms: the counter's A5-relative load before ANDI.W (MOVE.W #$1C with AND.W from the counter is as long and as fast), immediate word stores, word branches to the one RTS (the first store has one encoding)
