| The object sent to $04F96A: it attaches to its owner (offset row $12) and plays action $71
| five times with sound $1AD7, stepping 24 along x by facing at each end; a non-zero +140 of the
| owner stops the repeats, and the next end of the animation lets go without a step.
| Task block: handler +0, parent +10, pos_x +32, facing +88, byte +112, anim_flags +126,
| object_flags +127, repeat count +167, bytes +168, +169, +175, +183, offset row +188.
| Owner: bytes +112, +140.
| Services: reset_motion_and_attach_to_owner $04693C, queue_sound_command $075302,
| set_object_action $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| detach_from_owner_and_idle $046A70.

        .include "block_6_steps.inc"

        .section .at_04F96A,"ax"
at_04F96A:                                      | attach
        move.w  #0x12,188(%a4)                  | offset row
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_04F976:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        move.b  #5,167(%a4)                     | five repeats
at_04F988:                                      | a repeat starts
        clr.b   168(%a4)
        clr.b   169(%a4)
        move.w  #0x1ad7,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04F99A:
        action_change 0x71
|@ inside 04F9A0 04F99E
|@ decode 04F9A0 "ORI.B #$7F,D6"
at_04F9AA:
        move.l  #0x0004f9b0,(%a4)
at_04F9B0:                                      | each frame
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        tst.b   140(%a3)
at_04F9BE:
        bne.s   at_04FA00
        btst    #7,126(%a4)
at_04F9C6:
        beq.s   at_04F9E6
        move.w  #0x18,%d0                       | 24 along x, back when +88 is non-zero
        tst.b   88(%a4)
at_04F9D0:
        beq.w   at_04F9D6
        neg.w   %d0
at_04F9D6:
        add.w   %d0,32(%a4)                     | the integer word of pos_x
        subq.b  #1,167(%a4)
at_04F9DE:
        bgt.s   at_04F988                       | the next repeat
        jmp     0x46a70.l                       | detach_from_owner_and_idle
at_04F9E6:
        jsr     0xea14.l                        | update_fighter_object
at_04F9EC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F9F2:
        tst.b   175(%a4)                        | the end test
        bne.s   at_04F9FE
        move.b  #1,183(%a4)
at_04F9FE:
        rts
at_04FA00:                                      | the owner has +140 set
        btst    #7,126(%a4)
|@ inside 04FA02 04FA00
|@ decode 04FA02 "ORI.B #$7E,D7"
at_04FA06:
        beq.s   at_04FA0E
at_04FA08:
        jmp     0x46a70.l                       | detach_from_owner_and_idle
at_04FA0E:
        jsr     0xea14.l                        | update_fighter_object
at_04FA14:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04FA1A:
        rts

|@ words 04F9BE 6640
|@ words 04F9C6 671E
|@ words 04F9DE 6EA8
|@ words 04FA06 6706
|@ cycles 04F9BE 10 t
|@ cycles 04F9BE 8 n
|@ cycles 04F9C6 10 t
|@ cycles 04F9C6 8 n
|@ cycles 04F9D0 10 t
|@ cycles 04F9D0 12 n
|@ cycles 04F9DE 10 t
|@ cycles 04F9DE 8 n
|@ cycles 04FA06 10 t
|@ cycles 04FA06 8 n
|@ path 04F96A to exit = 36 2
|@ path 04F976 to exit = 116 7
|@ path 04F988 to exit = 60 4
|@ path 04F99A to exit = 48 3
|@ path 04F9A0 to exit = 28 2
|@ path 04F9AA n t to exit = 114 8
|@ path 04F9B0 n t to exit = 94 7               | [1/12] [2/28] [2/24] [1/10] [1/20]
|@ path 04F9B0 n n t t to 04F988 = 144 12       | facing zero: [1/12] [2/28] [2/24] [3/28] [1/10] [1/16] [1/16] [1/10]
|@ path 04F9B0 n n n t to 04F988 = 150 13       | facing non-zero: the BEQ.W not taken [1/12] and the NEG.W [1/4]
|@ path 04F9B0 n n t n to 046A70 = 154 13         | the last repeat: BGT.S not taken [1/8], JMP [1/12]
|@ path 04F9B0 t t to exit = 96 7               | [1/12] [2/28] [1/10] [1/16] [1/10] [1/20]
|@ path 04F9B0 t n to 046A70 = 86 7               | [1/12] [2/28] [1/10] [1/16] [1/8] [1/12]
|@ path 04F9EC to exit = 20 1
|@ path 04F9F2 t to exit = 38 3
|@ path 04F9F2 n to exit = 52 4
|@ path 04F9FE to exit = 16 1
|@ path 04FA02 n to 046A70 = 28 3
|@ path 04FA06 t to exit = 30 2
|@ path 04FA06 n to 046A70 = 20 2
|@ path 04FA08 to 046A70 = 12 1
|@ path 04FA14 to exit = 20 1
|@ path 04FA1A to exit = 16 1

|@ chosen 04F97E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04F984 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04F9C2 1 ignored : the unused high byte of the bit number word
|@ chosen 04F9FA 1 ignored : the unused high byte of the byte immediate word
