| The object sent to $04FE18: sound $1A31, then it attaches to its owner (offset row $1E),
| plays action $B3 and takes the next block's follow handler ($04FE56), whose first run the
| same routine carries up to its first call.
| Task block: handler +0, byte +112, byte +117, object_flags +127, offset row +188.
| Owner: byte +112.
| Services: queue_sound_command $075302, reset_motion_and_attach_to_owner $04693C,
| set_object_action $00E9DC.

        .include "block_6_steps.inc"

        .section .at_04FE18,"ax"
at_04FE18:                                      | attach
        move.w  #0x1a31,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04FE22:
        move.w  #0x1e,188(%a4)                  | offset row
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_04FE2E:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        move.b  #0x84,117(%a4)
at_04FE40:
        action_change 0xb3
at_04FE50:
        move.l  #0x0004fe56,(%a4)               | the follow handler, run at once

|@ words 04FE2E 196B 0070 0070 022C 0001 0070 197C 0084 0075
|@ words 04FE50 28BC 0004 FE56
|@ path 04FE18 to exit = 28 2
|@ path 04FE22 to exit = 36 2
|@ path 04FE2E to exit = 104 6
|@ path 04FE50 t n to exit = 130 9              | the handler store, then the follow: [1/12] [2/28] [1/10] [1/16] [1/8] [1/16] [1/20]
|@ path 04FE50 n to 046A70 = 80 6                 | the owner has +140 set: [1/12] [2/28] [1/8] [1/12]
|@ path 04FE50 t t t to exit = 190 14           | the animation has ended, facing zero: [1/12] [2/28] [1/10] [1/16] [1/10] [2/20] [1/10] [1/16] [2/28] [1/20]
|@ path 04FE50 t t n to exit = 196 15           | facing non-zero: the BEQ.W not taken [1/12] and the NEG.W [1/4]

|@ chosen 04FE36 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04FE3C 1 ignored : the unused high byte of the byte immediate word
