| The tail of the landing effects' last call (the JMP to run_animation_then_remove, whose
| address words also run as an ORI.B) and the opening of a move: attack data $100000, hit code
| $4A, action $B6 to its end; then the block at +152 is told to switch to $04DC3C, action $B7
| runs with one random sound on the first bit 0 of +110, and action $B8 lasts while +164 counts
| down from 300 and +160 stays set; action $B9 then closes through finish_animation_then_reset.
| Task block: handler +0, +110, +126, +127, +152, +160, +164, +168, +169, the end check
| +175/+183, hit code +180.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, the random sound $04DC20,
| finish_animation_then_reset $0458FE, run_animation_then_remove $03EC60.

        .include "block_6_steps.inc"

        .section .at_04DB08,"ax"
at_04DB08:
        jmp     0x3ec60.l                       | run_animation_then_remove
|@ decode 04DB04 "ORI.B #$DC,D0"
|@ cycles 04DB04 8
|@ cycles 04DB08 12
at_04DB0E:                                      | the move's start
        jsr     0x45628.l                       | reset_fighter_action
at_04DB14:
        move.l  #0x00100000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04DB20:
        move.b  #0x4a,180(%a4)                  | hit code
        clr.b   169(%a4)
        clr.b   168(%a4)
        action_change 0x00b6
at_04DB3E:
        move.l  #0x0004db44,(%a4)
at_04DB44:                                      | the first phase
        btst    #7,126(%a4)
        beq.s   at_04DB64
        movea.l 152(%a4),%a3
        hand_over 0x0004dc3c
        move.l  #0x0004db7e,(%a4)
at_04DB64:
        jsr     0xea14.l                        | update_fighter_object
at_04DB6A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04DB70:
        end_check
at_04DB7E:                                      | the second phase
        action_change 0x00b7
at_04DB8E:
        move.l  #0x0004db94,(%a4)
at_04DB94:                                      | until the first sound
        bclr    #0,110(%a4)
        beq.s   at_04DBA6
        .word   0x6100, (0x4dc20-0x4db9e)&0xffff | bsr.w the random sound
at_04DBA0:
        move.l  #0x0004dba6,(%a4)
at_04DBA6:
        btst    #7,126(%a4)
        bne.s   at_04DBC8
        jsr     0xea14.l                        | update_fighter_object
at_04DBB4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04DBBA:
        end_check
at_04DBC8:                                      | the third phase: 300 frames at most
        move.w  #0x012c,164(%a4)
        action_change 0x00b8
at_04DBDE:
        move.l  #0x0004dbe4,(%a4)
at_04DBE4:
        subq.w  #1,164(%a4)
        bcs.s   at_04DC0A
        tst.b   160(%a4)
        beq.s   at_04DC0A
        jsr     0xea14.l                        | update_fighter_object
at_04DBF6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04DBFC:
        end_check
at_04DC0A:
        action_change 0x00b9
at_04DC1A:
        jmp     0x458fe.l                       | finish_animation_then_reset
|@ path 04DB0E to exit = 20 1
|@ path 04DB14 to exit = 32 2
|@ cycles 04DB20 16
|@ cycles 04DB26 16
|@ cycles 04DB2A 16
|@ path 04DB2E to 04DB38 = 28 2
|@ path 04DB38 to exit = 20 1
|@ cycles 04DB3E 20
|@ cycles 04DB44 16
|@ cycles 04DB4A 10 t
|@ path 04DB4A n to 04DB50 = 24 2
|@ cycles 04DB50 24
|@ cycles 04DB58 20
|@ cycles 04DB5E 20
|@ path 04DB64 to exit = 20 1
|@ path 04DB6A to exit = 20 1
|@ cycles 04DB70 12
|@ cycles 04DB74 10 t
|@ path 04DB74 n to 04DB7C = 24 2
|@ path 04DB7C to exit = 16 1
|@ path 04DB7E to 04DB88 = 28 2
|@ path 04DB88 to exit = 20 1
|@ cycles 04DB8E 20
|@ cycles 04DB94 20
|@ decode 04DB9C "BSR.W $04DC20"
|@ cycles 04DB9A 10 t
|@ path 04DB9A n to exit = 26 2
|@ cycles 04DBA0 20
|@ cycles 04DBA6 16
|@ path 04DBAC n to exit = 28 2
|@ path 04DBB4 to exit = 20 1
|@ path 04DBBA n to exit = 52 4
|@ path 04DBBA t to exit = 38 3
|@ path 04DBAC t to 04DBCE = 26 2
|@ path 04DBCE to 04DBD8 = 28 2
|@ path 04DBD8 to exit = 20 1
|@ cycles 04DBDE 20
|@ cycles 04DBE4 16
|@ cycles 04DBE8 10 t
|@ path 04DBE8 n to 04DBEE = 20 2
|@ cycles 04DBEE 10 t
|@ path 04DBEE n to exit = 28 2
|@ path 04DBF6 to exit = 20 1
|@ path 04DBFC n to exit = 52 4
|@ path 04DC0A to 04DC14 = 28 2
|@ path 04DC14 to exit = 20 1
|@ cycles 04DC1A 12

|@ chosen 04DB22 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04DB46 1 ignored : the unused high byte of the bit number word
|@ chosen 04DB96 1 ignored : the unused high byte of the bit number word
|@ chosen 04DBA8 1 ignored : the unused high byte of the bit number word
