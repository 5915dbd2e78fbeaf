| The move with actions $CE to $D1: with any of the attack flag bits $FF18 set the fighter first
| resets its motion and waits for its animation to end; then $CE with the player's byte at
| $108A88 at $FF and sounds $1CD1 (bit 1) and $1A34 (bit 0 of +110) until its animation ends,
| when the object at +152 is switched to $04FE18; then $CF for 91 frames with sound $1CD2 on
| the 30th, $D0 to its end, the attack pointer at $80000000 and $D1 finishes ($0458FE).
| Task block: handler +0, action_flags +110, byte +117, anim_flags +126, object_flags +127,
| player_index +136, the object at +152 (its pending handler +12), countdown +164, count +167,
| bytes +168, +169, +175, +183, hit_code +180, attack_flags +202.
| Services: reset_fighter_motion $0637D8, reset_fighter_action $045628, set_attack_data
| $031196, set_object_action $00E9DC, queue_sound_command $075302, update_fighter_object
| $00EA14, add_object_to_hit_list $031120, set_attack_pointer $031186,
| finish_animation_then_reset $0458FE.

        .include "block_6_steps.inc"

        .section .at_04FC84,"ax"
at_04FC84:                                      | the start test
        move.l  202(%a4),%d0                    | attack_flags
        andi.l  #0x0000ff18,%d0
        beq.w   at_04FCBA
        jsr     0x637d8.l                       | reset_fighter_motion
at_04FC98:
        move.b  #0x84,117(%a4)
        move.l  #0x0004fca4,(%a4)
at_04FCA4:                                      | the wait, each frame
        btst    #7,126(%a4)
        bne.s   at_04FCBA
        jsr     0xea14.l                        | update_fighter_object
at_04FCB2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04FCB8:
        rts
at_04FCBA:                                      | the start
        jsr     0x45628.l                       | reset_fighter_action
at_04FCC0:
        clr.b   117(%a4)
        move.l  #0x00004000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04FCD0:
        move.b  #0x62,180(%a4)                  | hit_code
        clr.b   169(%a4)
        clr.b   168(%a4)
at_04FCDE:
        action_change 0xce
|@ inside 04FCEA 04FCE8
|@ decode 04FCEA "ORI.B #$DC,D0"
at_04FCEE:
        lea     0x0a88(%a5),%a0                 | the per-player bytes at $108A88
        moveq   #0,%d0
        move.b  136(%a4),%d0                    | player_index
at_04FCF8:
        move.b  #0xff,(0,%a0,%d0.w)
|@ inside 04FCFC 04FCF8
|@ decode 04FCFC "ORI.B #$BC,D0"
at_04FCFE:
        move.l  #0x0004fd04,(%a4)
|@ inside 04FD00 04FCFE
|@ decode 04FD00 "ORI.B #$04,D4"
at_04FD04:                                      | first phase, each frame
        bclr    #1,110(%a4)
at_04FD0A:
        beq.w   at_04FD18
        move.w  #0x1cd1,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04FD18:
        bclr    #0,110(%a4)
at_04FD1E:
        beq.w   at_04FD2C
        move.w  #0x1a34,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04FD2C:
        btst    #7,126(%a4)
at_04FD32:
        beq.s   at_04FD4C
        movea.l 152(%a4),%a3                    | the object is handed over
        hand_over 0x0004fe18
        move.l  #0x0004fd66,(%a4)
at_04FD4C:
        jsr     0xea14.l                        | update_fighter_object
at_04FD52:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04FD58:
        end_check
at_04FD66:                                      | second phase, start
        action_change 0xcf
at_04FD76:
        move.w  #90,164(%a4)
        move.b  #30,167(%a4)
        move.l  #0x0004fd88,(%a4)
at_04FD88:                                      | second phase, each frame
        subq.b  #1,167(%a4)
at_04FD8C:
        bgt.s   at_04FD9E
        move.w  #0x1cd2,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04FD98:
        move.l  #0x0004fd9e,(%a4)
at_04FD9E:                                      | second phase after the sound
        subq.w  #1,164(%a4)
at_04FDA2:
        bcs.s   at_04FDBE                       | the count was 0
        jsr     0xea14.l                        | update_fighter_object
at_04FDAA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04FDB0:
        end_check
at_04FDBE:
        action_change 0xd0
at_04FDCE:
        move.l  #0x0004fdd4,(%a4)
at_04FDD4:                                      | third phase, each frame
        btst    #7,126(%a4)
at_04FDDA:
        bne.s   at_04FDF6
        jsr     0xea14.l                        | update_fighter_object
at_04FDE2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04FDE8:
        tst.b   175(%a4)                        | the end test
        bne.s   at_04FDF4
        move.b  #1,183(%a4)
|@ inside 04FDF0 04FDEE
|@ decode 04FDF0 "ORI.B #$B7,D1"
at_04FDF4:
        rts
at_04FDF6:
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_04FE02:
        move.w  #0xd1,%d0
at_04FE06:
        bset    #6,127(%a4)
|@ inside 04FE08 04FE06
|@ decode 04FE08 "ORI.B #$7F,D6"
        jsr     0xe9dc.l                        | set_object_action
at_04FE12:
        jmp     0x458fe.l                       | finish_animation_then_reset

|@ words 04FC84 202C 00CA 0280 0000 FF18 6700 002A
|@ words 04FCA4 082C 0007 007E 660E
|@ words 04FCEE 41ED 0A88 7000 102C 0088 11BC 00FF 0000
|@ words 04FD8C 6E10
|@ words 04FDA2 651A
|@ words 04FDDA 661A
|@ cycles 04FC88 14
|@ cycles 04FC8E 10 t
|@ cycles 04FC8E 12 n
|@ cycles 04FCAA 10 t
|@ cycles 04FCAA 8 n
|@ cycles 04FD0A 10 t
|@ cycles 04FD0A 12 n
|@ cycles 04FD32 10 t
|@ cycles 04FD32 8 n
|@ cycles 04FD8C 10 t
|@ cycles 04FD8C 8 n
|@ cycles 04FDA2 10 t
|@ cycles 04FDA2 8 n
|@ cycles 04FDDA 10 t
|@ cycles 04FDDA 8 n
|@ path 04FC84 t to exit = 60 4                 | no flag bit: [1/16] [1/14] [1/10] [1/20]
|@ path 04FC84 n to exit = 62 4                 | [1/16] [1/14] [1/12] [1/20]
|@ path 04FC98 n to exit = 80 5                 | [1/16] [1/20] [1/16] [1/8] [1/20]
|@ path 04FC98 t to exit = 82 5                 | the animation has already ended
|@ path 04FCA4 n to exit = 44 3
|@ path 04FCA4 t to exit = 46 3
|@ path 04FCB2 to exit = 20 1
|@ path 04FCB8 to exit = 16 1
|@ path 04FCC0 to exit = 48 3
|@ path 04FCD0 to exit = 96 6
|@ path 04FCEA t t t to exit = 176 13           | ORI.B [1/8], then from $04FCEE with no bit of +110 and the animation running
|@ path 04FCEE t t t to exit = 168 12           | [3/24] [1/18] [1/20] [1/20] [1/10] [1/20] [1/10] [1/16] [1/10] [1/20]
|@ path 04FCFC t t t to exit = 122 9            | [1/8] [1/8], then the frame
|@ path 04FCFE t t t to exit = 126 8
|@ path 04FD04 t t t to exit = 106 7
|@ path 04FD04 n to exit = 60 4
|@ path 04FD0A t t t to exit = 86 6
|@ path 04FD0A n to exit = 40 3
|@ path 04FD18 n to exit = 60 4
|@ path 04FD2C t to exit = 46 3
|@ path 04FD2C n to exit = 124 7                | [1/16] [1/8] [1/16] [1/24] [1/20] [1/20] [1/20]
|@ path 04FD52 to exit = 20 1
|@ path 04FD58 t to exit = 38 3
|@ path 04FD58 n to exit = 52 4
|@ path 04FD66 to exit = 48 3
|@ path 04FD76 t n to exit = 122 8              | [1/16] [1/16] [1/20] [1/16] [1/10] [1/16] [1/8] [1/20]
|@ path 04FD88 t n to exit = 70 5
|@ path 04FD88 n to exit = 52 4                 | [1/16] [1/8] [1/8] [1/20]
|@ path 04FD98 n to exit = 64 4
|@ path 04FD9E n to exit = 44 3
|@ path 04FD9E t to exit = 74 5                 | [1/16] [1/10] [1/8] [1/20] [1/20]
|@ path 04FDAA to exit = 20 1
|@ path 04FDB0 t to exit = 38 3
|@ path 04FDB0 n to exit = 52 4
|@ path 04FDCE n to exit = 64 4
|@ path 04FDD4 n to exit = 44 3
|@ path 04FDD4 t to exit = 58 4                 | [1/16] [1/10] [1/12] [1/20]
|@ path 04FDE2 to exit = 20 1
|@ path 04FDE8 t to exit = 38 3
|@ path 04FDE8 n to exit = 52 4
|@ path 04FDF0 to exit = 24 2
|@ path 04FDF4 to exit = 16 1
|@ path 04FE02 to exit = 48 3
|@ path 04FE06 to exit = 40 2
|@ path 04FE08 to exit = 28 2
|@ path 04FE12 to 0458FE = 12 1

|@ chosen 04FC9A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04FCA6 1 ignored : the unused high byte of the bit number word
|@ chosen 04FCD2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04FCFA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04FD1A 1 ignored : the unused high byte of the bit number word
|@ chosen 04FD2E 1 ignored : the unused high byte of the bit number word
|@ chosen 04FD7E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04FDD6 1 ignored : the unused high byte of the bit number word
