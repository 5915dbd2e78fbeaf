| Copies of what the related object (A3) is doing into the actor (A4): its hit code, flag byte
| +205 and action, and its two attack longs into the record of the actor's player side; or its
| move index +188 alone.

        .include "far_calls.inc"

        .section .at_060166,"ax"
at_060166:                                      | actor_player_record_entry
        bsr_far 0x60692, 0x60166                | get_player_actor_record
at_06016A:
        move.b  180(%a3),233(%a4)               | related_hit_code
at_060170:
        move.b  205(%a3),251(%a4)               | related_attack_flags
at_060176:
        move.l  194(%a3),8(%a0)                 | attack extent to the record
at_06017C:
        move.l  198(%a3),12(%a0)                | attack data to the record
at_060182:
        move.w  96(%a3),254(%a4)                | related_move
at_060188:
        rts

at_06018A:                                      | actor_take_move_index_from_a3
        clr.b   233(%a4)
at_06018E:
        move.w  188(%a3),254(%a4)
at_060194:
        rts
|@ decode 060166 "BSR.W $060692"
|@ words 06016A 196B 00B4 00E9 196B 00CD 00FB 216B 00C2 0008 216B 00C6 000C 396B 0060 00FE 4E75
|@ inside 060184 060182
|@ decode 060184 "ORI.W #$00FE,-(A0)"
|@ words 06018A 422C 00E9 396B 00BC 00FE 4E75
