| After the landing of the rising jump attack: a marked fall (+182 non-zero) goes to $04D018,
| which runs the slot test each frame: the high nibble of byte 2 of the fighter's slot entry
| through the table at $031EE8; when that gives 4 the direction bytes are set by the facing
| and a new direction of 5 starts the follow-up attack (attack fields set directly, hit code
| 2, action $0240, frames at $04D0DA). An unmarked fall waits at $04D078. Each of them ends the
| move through end_move_keep_height at the end of its animation ($04D044, a loop head).
| Entries inside instructions: $04D000 (in the landing's BSET, placed with the fall) and
| $04D0EE (the last address word of the JSR at $04D0EA, MOVE.B -(A0),-(A0)).
| Task block: handler +0, +19, anim_flags +126, +168, +169, +175, +182, +183, hit_code +180,
| attack_bits +190, +194, +198, +202; +128, +129, +134 through the direction setter.
| Services: set_object_action $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, get_object_slot_entry $031EB6, set_direction_bytes_by_facing $0320D2,
| end_move_keep_height $0366B0.

        .include "block_6_steps.inc"

        .section .at_04D00A,"ax"
at_04D00A:                                      | the choice after the landing
        tst.b   182(%a4)
        beq.w   at_04D072                       | the fall was not marked
        move.l  #0x0004d018,(%a4)
at_04D018:                                      | after a marked fall
        btst    #7,126(%a4)
        bne.w   at_04D044
        bsr.w   at_04D04A                       | the slot test
at_04D026:
        beq.w   at_04D09A                       | the follow-up attack
        jsr     0xea14.l                        | update_fighter_object
at_04D030:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04D036:
        end_check
at_04D044:                                      | the end of the move
        jmp     0x366b0.l                       | end_move_keep_height
at_04D04A:                                      | slot test: Z set for direction 5
        jsr     0x31eb6.l                       | get_object_slot_entry
at_04D050:
        lea     0x31ee8.l,%a0
        lsr.w   #4,%d6                          | the high nibble of byte 2
        move.b  (0,%a0,%d6.w),%d6
        cmpi.b  #0x04,%d6
        beq.s   at_04D066
        rts

        .section .at_04D066,"ax"
at_04D066:
        jsr     0x320d2.l                       | set_direction_bytes_by_facing
at_04D06C:
        cmpi.b  #0x05,%d0
        rts
at_04D072:
        move.l  #0x0004d078,(%a4)
at_04D078:                                      | after an unmarked fall
        btst    #7,126(%a4)
        bne.s   at_04D044
        jsr     0xea14.l                        | update_fighter_object
at_04D086:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04D08C:
        end_check
at_04D09A:                                      | the follow-up attack
        move.l  #0x40000000,194(%a4)            | attack_extent
        clr.l   198(%a4)                        | attack_data
        move.l  #0x00000001,202(%a4)            | attack_flags
        move.l  #0x80000000,190(%a4)            | attack_bits
        move.b  #0x02,180(%a4)                  | hit_code
        clr.b   169(%a4)
at_04D0C0:
        clr.b   168(%a4)
        action_change 0x0240
at_04D0D4:
        move.l  #0x0004d0da,(%a4)
at_04D0DA:                                      | each frame of the follow-up attack
        btst    #7,126(%a4)
        bne.w   at_04D044
        jsr     0xea14.l                        | update_fighter_object
at_04D0EA:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ words 04D0EA 4EB9 0003 1120
|@ inside 04D0EE 04D0EA
|@ decode 04D0EE "MOVE.B -(A0),-(A0)"
at_04D0F0:
        end_check

|@ path 04D000 to exit = 28 2
|@ path 04D004 to exit = 20 1
|@ path 04D00A n t to 0366B0 = 82 6             | [1/12] [2/32], BTST [1/16], [2/22]
|@ path 04D00A n n to exit = 90 6               | [1/12] [2/32], [1/16], [2/30]
|@ path 04D00A t t to 0366B0 = 80 6             | [1/12] [2/30], [1/16], BNE.S taken and JMP [2/22]
|@ path 04D00A t n to exit = 86 6               | [1/12] [2/30], [1/16], [2/28]
|@ path 04D018 t to 0366B0 = 38 3
|@ path 04D018 n to exit = 46 3
|@ path 04D026 n to exit = 32 2
|@ path 04D026 t to exit = 202 11               | [2/34] [1/24] [1/24], [1/16] x3, [2/28], [1/20]
|@ path 04D030 to exit = 20 1
|@ path 04D036 t to exit = 38 3
|@ path 04D036 n to exit = 52 4
|@ path 04D044 to 0366B0 = 12 1
|@ path 04D04A to exit = 20 1
|@ path 04D050 n to exit = 72 6                 | [3/40], [3/32]
|@ path 04D050 t to exit = 78 6                 | [3/40], [3/38]
|@ path 04D06C to exit = 24 2
|@ path 04D078 t to 0366B0 = 38 3
|@ path 04D078 n to exit = 44 3
|@ path 04D086 to exit = 20 1
|@ path 04D08C n to exit = 52 4
|@ path 04D0C0 to exit = 64 4
|@ path 04D0D4 n to exit = 68 4
|@ path 04D0DA t to 0366B0 = 38 3
|@ path 04D0DA n to exit = 48 3
|@ path 04D0EA to exit = 20 1
|@ path 04D0EE t to exit = 52 4
|@ path 04D0EE n to exit = 66 5
|@ path 04D0F0 n to exit = 52 4

|@ chosen 04D01A 1 ignored : the unused high byte of the bit number word
|@ chosen 04D05E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04D06E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04D07A 1 ignored : the unused high byte of the bit number word
|@ chosen 04D0B8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04D0DC 1 ignored : the unused high byte of the bit number word
