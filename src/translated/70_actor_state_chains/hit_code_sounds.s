| Sound cues by hit code (+180, compared unsigned): $1514 for the other object's code $5F and
| $1511 for the actor's $3E-$45 (both in one call when both hold); $153B when the byte of
| hit_sound_flags ($05FB88, ROM data) at the actor's code - 62 is non-zero, or for its codes
| $46-$49. queue_sound_command takes the word in D0.
        .section .at_05FB3C,"ax"
at_05FB3C:                                      | queue_hit_code_sounds
        cmpi.b  #0x5f,180(%a3)
        bne.s   at_05FB4E
        move.w  #0x1514,%d0
        jsr     0x75302.l                       | queue_sound_command
at_05FB4E:
        cmpi.b  #0x3e,180(%a4)
        bcs.s   at_05FB68
        cmpi.b  #0x45,180(%a4)
        bhi.s   at_05FB68
        move.w  #0x1511,%d0
        jsr     0x75302.l
at_05FB68:
        rts
at_05FB6A:                                      | queue_hit_sound_by_code_table
        moveq   #0,%d0
        move.b  180(%a4),%d0
        subi.w  #62,%d0
        bmi.s   at_05FB86
        .word   0x103b, 0x0010                  | move.b hit_sound_flags(pc,d0.w),d0
        beq.s   at_05FB86
        move.w  #0x153b,%d0
        jsr     0x75302.l
at_05FB86:
        rts

        .section .at_05FBB0,"ax"
at_05FBB0:                                      | queue_hit_sound_46_49
        cmpi.b  #0x46,180(%a4)
        bcs.s   at_05FBCA
        cmpi.b  #0x49,180(%a4)
        bhi.s   at_05FBCA
        move.w  #0x153b,%d0
        jsr     0x75302.l
at_05FBCA:
        rts
|@ inside 05FB66 05FB62
|@ decode 05FB66 "SUBQ.B #1,D2"
|@ cycles 05FB66 4
|@ path 05FB66 to exit = 20 2
|@ path 05FB3C n to exit = 52 4
|@ path 05FB3C t to 05FB54 = 42 3
|@ path 05FB4E t to exit = 42 3
|@ path 05FB4E n t to exit = 66 5
|@ path 05FB4E n n to exit = 76 6
|@ path 05FB68 to exit = 16 1
|@ path 05FB6A t to exit = 50 5
|@ path 05FB6A n t to exit = 72 7
|@ path 05FB6A n n to exit = 82 8
|@ path 05FBB0 t to exit = 42 3
|@ path 05FBB0 n n to exit = 76 6

|@ words 05FB3C 0C2B 005F 00B4 660A 303C 1514 4EB9 0007 5302 0C2C
|@ words 05FB50 003E 00B4 6512 0C2C 0045 00B4 620A 303C 1511 4EB9
|@ words 05FB64 0007 5302 4E75 7000 102C 00B4 0440 003E 6B10 103B
|@ words 05FB78 0010 670A 303C 153B 4EB9 0007 5302 4E75
|@ words 05FBB0 0C2C 0046 00B4 6512 0C2C 0049 00B4 620A 303C 153B
|@ words 05FBC4 4EB9 0007 5302 4E75
|@ decode 05FB76 "MOVE.B $10(PC,D0.W),D0"
|@ cycles 05FB3C 16
|@ cycles 05FB42 10 t
|@ cycles 05FB42 8 n
|@ cycles 05FB44 8
|@ cycles 05FB48 20
|@ cycles 05FB4E 16
|@ cycles 05FB54 10 t
|@ cycles 05FB54 8 n
|@ cycles 05FB56 16
|@ cycles 05FB5C 10 t
|@ cycles 05FB5C 8 n
|@ cycles 05FB5E 8
|@ cycles 05FB62 20
|@ cycles 05FB68 16
|@ cycles 05FB6A 4
|@ cycles 05FB6C 12
|@ cycles 05FB70 8
|@ cycles 05FB74 10 t
|@ cycles 05FB74 8 n
|@ cycles 05FB76 14
|@ cycles 05FB7A 10 t
|@ cycles 05FB7A 8 n
|@ cycles 05FB7C 8
|@ cycles 05FB80 20
|@ cycles 05FB86 16
|@ cycles 05FBB0 16
|@ cycles 05FBB6 10 t
|@ cycles 05FBB6 8 n
|@ cycles 05FBB8 16
|@ cycles 05FBBE 10 t
|@ cycles 05FBBE 8 n
|@ cycles 05FBC0 8
|@ cycles 05FBC4 20
|@ cycles 05FBCA 16

|@ chosen 05FB50 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FB58 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FBB2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05FBBA 1 ignored : the unused high byte of the byte immediate word
