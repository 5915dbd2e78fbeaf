| The stop routines: the actor's attack state is recorded and cleared, its motion stopped, its
| facing kept in facing_saved, +133 := $80, the player's event counted and bit 6 of +206 set;
| actor_stop_and_continue then starts the action that bytes +226/+227 choose.
| Beside them actor_record_attack_state and get_player_actor_record (the 16-byte record of the
| actor's player side at $108CE6).

        .include "far_calls.inc"

        .section .at_0605C8,"ax"
at_0605C8:                                      | actor_stop_and_continue
        clr.b   234(%a4)
        clr.b   142(%a4)
        clr.b   236(%a4)
at_0605D4:
        bsr.w   at_060662                       | actor_record_attack_state
at_0605D8:
        jsr     0x3116a.l                       | clear_attack_state
at_0605DE:
        clr.l   52(%a4)                         | vel_x
        clr.l   56(%a4)                         | vel_y
        clr.l   60(%a4)                         | vel_height
        clr.l   76(%a4)                         | aux_vel_x
        clr.l   80(%a4)                         | aux_accel_x
        clr.l   68(%a4)                         | vspeed
at_0605F6:
        move.b  88(%a4),89(%a4)                 | facing_saved
at_0605FC:
        move.b  #0x80,133(%a4)
at_060602:
        bsr_far 0x62a1a, 0x60602                | actor_update_player_bcd_byte
at_060606:
        bsr_far 0x6296c, 0x60606                | actor_read_table_word_226_227
at_06060A:
        bset    #6,127(%a4)
at_060610:
        jsr     0xe9dc.l                        | set_object_action
at_060616:
        ori.b   #0x40,206(%a4)
at_06061C:
        rts

at_06061E:                                      | actor_stop_motion
        clr.b   234(%a4)
at_060622:
        clr.b   142(%a4)
        clr.b   236(%a4)
at_06062A:
        bsr.s   at_060662                       | actor_record_attack_state
at_06062C:
        jsr     0x3116a.l                       | clear_attack_state
at_060632:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
at_060642:
        clr.l   80(%a4)
at_060646:
        clr.l   68(%a4)
at_06064A:
        move.b  88(%a4),89(%a4)
at_060650:
        move.b  #0x80,133(%a4)
at_060656:
        bsr_far 0x62a1a, 0x60656                | actor_update_player_bcd_byte
at_06065A:
        ori.b   #0x40,206(%a4)
at_060660:
        rts

at_060662:                                      | actor_record_attack_state
        move.l  194(%a4),%d0
at_060666:
        or.l    198(%a4),%d0
at_06066A:
        beq.s   at_060672
at_06066C:
        bset    #2,236(%a4)                     | the attack fields held a value
at_060672:
        btst    #4,106(%a4)                     | the frame's flag
at_060678:
        beq.s   at_060690
at_06067A:
        movea.l 122(%a4),%a0                    | sprite_list_ptr
at_06067E:
        cmpi.b  #7,(%a0)
at_060682:
        bcs.s   at_060690
at_060684:
        bset    #3,236(%a4)
at_06068A:
        bsr.s   at_060692
at_06068C:
        move.b  180(%a4),(%a0)                  | the hit code to the record
at_060690:
        rts

at_060692:                                      | get_player_actor_record
        movem.l %d0,-(%a7)
        moveq   #0,%d0
        lea     0xce6(%a5),%a0                  | player_actor_records
at_06069C:
        move.b  136(%a4),%d0                    | player_index
at_0606A0:
        lsl.w   #4,%d0
at_0606A2:
        lea     0(%a0,%d0.w),%a0
at_0606A6:
        movem.l (%a7)+,%d0
at_0606AA:
        rts
|@ words 0605C8 422C 00EA 422C 008E 422C 00EC 6100 008C 4EB9 0003 116A
|@ words 0605DE 42AC 0034 42AC 0038 42AC 003C 42AC 004C 42AC 0050 42AC 0044 196C 0058 0059 197C 0080 0085
|@ decode 060602 "BSR.W $062A1A"
|@ decode 060606 "BSR.W $06296C"
|@ words 06060A 08EC 0006 007F 4EB9 0000 E9DC 002C 0040 00CE 4E75
|@ inside 060600 0605FC
|@ decode 060600 "ORI.L #$61002416,D5"
|@ inside 060604 060602
|@ decode 060604 "MOVE.L (A6),D2"
|@ inside 060608 060606
|@ decode 060608 "MOVE.L -(A4),$8EC(A1)"
|@ inside 06060C 06060A
|@ decode 06060C "ORI.B #$7F,D6"
|@ inside 060612 060610
|@ decode 060612 "ORI.B #$DC,D0"
|@ words 06061E 422C 00EA 422C 008E 422C 00EC 6136 4EB9 0003 116A
|@ words 060632 42AC 0034 42AC 0038 42AC 003C 42AC 004C 42AC 0050 42AC 0044 196C 0058 0059 197C 0080 0085
|@ decode 060656 "BSR.W $062A1A"
|@ words 06065A 002C 0040 00CE 4E75
|@ words 060662 202C 00C2 80AC 00C6 6706 08EC 0002 00EC 082C 0004 006A 6716 206C 007A 0C10 0007 650C
|@ words 060684 08EC 0003 00EC 6106 10AC 00B4 4E75
|@ words 060692 48E7 8000 7000 41ED 0CE6 102C 0088 E948 41F0 0000 4CDF 0001 4E75
|@ cycles 0606A2 12

|@ chosen 0605FE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060652 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06065C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06066E 1 ignored : the unused high byte of the bit number word
|@ chosen 060674 1 ignored : the unused high byte of the bit number word
|@ chosen 060680 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060686 1 ignored : the unused high byte of the bit number word
