| The reaction step followed by a shared multi-frame handler: the head loads the opponent into
| A3 and steps the reaction counter (actor_step_byte_169); the install test then clears bit 4
| of +106 and, unless the actor is of type 2 with bit 5 of +199 set or of type 9 with bit 4 or
| bit 2 of +199 set, hands the actor to $0602FA (or $0603C2) through set_task_handler with the
| current handler as the continuation. The word after each of the test's RTSs is never run.
| react_by_partner_or_type sets reaction_level 3 and picks by player_index (signed) and the
| type of the object in A3.
        .section .at_05F87C,"ax"
at_05F87C:                                      | reaction_step_then_handler_a
        movea.l 148(%a4),%a3                    | opponent_object
        .word   0x6100, (0x5fd20-0x5f882)&0xffff | bsr.w actor_step_byte_169
at_05F884:
        bclr    #4,106(%a4)
        cmpi.w  #2,16(%a4)                      | type
        .word   0x660c                          | bne.s the type-9 test
        btst    #5,199(%a4)
        .word   0x6704                          | beq.s the type-9 test
        rts
        .section .at_05F89E,"ax"
at_05F89E:
        cmpi.w  #9,16(%a4)
        .word   0x660c
        btst    #4,199(%a4)
        .word   0x6704
        rts
        .section .at_05F8B2,"ax"
at_05F8B2:
        cmpi.w  #9,16(%a4)
        .word   0x660c
        btst    #2,199(%a4)
        .word   0x6704
        rts
        .section .at_05F8C6,"ax"
at_05F8C6:
        move.l  #0x602fa,%d0                    | shared_handler_0602fa
        move.l  (%a4),%d1                       | the continuation
        jsr     0x12e8.l                        | set_task_handler
at_05F8D4:
        rts
at_05F8D6:                                      | reaction_step_then_handler_b
        movea.l 148(%a4),%a3
        .word   0x6100, (0x5fd20-0x5f8dc)&0xffff | bsr.w actor_step_byte_169
at_05F8DE:
        bclr    #4,106(%a4)
at_05F8E4:
        cmpi.w  #2,16(%a4)
        .word   0x660c
        btst    #5,199(%a4)
        .word   0x6704
        rts
        .section .at_05F8F8,"ax"
at_05F8F8:
        cmpi.w  #9,16(%a4)
at_05F8FE:
        .word   0x660c
at_05F900:
        btst    #4,199(%a4)
        .word   0x6704
        rts
        .section .at_05F90C,"ax"
at_05F90C:
        cmpi.w  #9,16(%a4)
        .word   0x660c
        btst    #2,199(%a4)
        .word   0x6704
        rts
        .section .at_05F920,"ax"
at_05F920:
        move.l  #0x603c2,%d0                    | shared_handler_0603c2
        move.l  (%a4),%d1
        jsr     0x12e8.l                        | set_task_handler
at_05F92E:
        rts

        .section .at_05FABE,"ax"
at_05FABE:                                      | react_by_partner_or_type
        move.b  #3,140(%a4)                     | reaction_level
        cmpi.b  #2,136(%a4)                     | player_index
        bge.w   at_05FAEC
        cmpi.w  #11,16(%a3)                     | type of the object in A3
        .word   0x6700, (0x5f87c-0x5fad6)&0xffff | beq.w reaction_step_then_handler_a
        .word   0x6100, (0x5faf4-0x5fada)&0xffff | bsr.w dispatch_by_object_type
at_05FADC:
        .word   0x6100, (0x60166-0x5fade)&0xffff | bsr.w actor_player_record_entry
at_05FAE0:
        move.l  #0x67966,(%a4)                  | actor_handler_067966
        clr.b   226(%a4)                        | reaction_class
        rts
at_05FAEC:
        jsr     0x313d2.l                       | set_handler_by_move_index
at_05FAF2:
        rts
|@ inside 05F8E0 05F8DE
|@ decode 05F8E0 "ORI.B #$6A,D4"
|@ cycles 05F8E0 8
|@ chosen 05F891 1 : the three unplaced words after the install test's RTSs, one after each
|@ chosen 05F899 1 : (the branches to the type-9 tests)
|@ chosen 05F89E 18 : (the two type-9 tests)
|@ chosen 05F8B2 18 : (the second of them)
|@ chosen 05F8FF 1 : the two unplaced words after the second and third RTS of the second test, one each
|@ chosen 05F907 1 : (the branches to its bit-2 test)
|@ chosen 05F90C 18 : (its bit-2 test)
|@ path 05F87C to exit = 34 2
|@ path 05F884 n n to exit = 84 6
|@ path 05F884 t n n to exit = 110 8
|@ path 05F884 t n t n n to exit = 160 12
|@ path 05F884 t t t to exit = 142 10
|@ path 05F884 n t t t to exit = 166 12
|@ path 05F884 t n t n t to exit = 190 14
|@ path 05F8DE t t t to exit = 142 10
|@ path 05F8E0 t t t to exit = 130 10
|@ path 05F8FE n n to exit = 48 4
|@ path 05F8FE t t to exit = 80 6
|@ path 05F900 t t to exit = 96 7
|@ path 05F8D4 to exit = 16 1
|@ path 05F92E to exit = 16 1
|@ path 05FABE t to exit = 62 4
|@ path 05FABE n t to 05F87C = 70 5
|@ path 05FABE n n to exit = 90 6
|@ path 05FADC to exit = 18 1
|@ path 05FAE0 to exit = 52 3
|@ path 05FAF2 to exit = 16 1

|@ words 05F87C 266C 0094 6100 049E 08AC 0004 006A 0C6C 0002 0010
|@ words 05F890 660C 082C 0005 00C7 6704 4E75
|@ words 05F89E 0C6C 0009 0010 660C 082C 0004 00C7 6704 4E75
|@ words 05F8B2 0C6C 0009 0010 660C 082C 0002 00C7 6704 4E75
|@ words 05F8C6 203C 0006 02FA 2214 4EB9 0000 12E8 4E75 266C 0094
|@ words 05F8DA 6100 0444 08AC 0004 006A 0C6C 0002 0010 660C 082C
|@ words 05F8EE 0005 00C7 6704 4E75
|@ words 05F8F8 0C6C 0009 0010 660C 082C 0004 00C7 6704 4E75
|@ words 05F90C 0C6C 0009 0010 660C 082C 0002 00C7 6704 4E75
|@ words 05F920 203C 0006 03C2 2214 4EB9 0000 12E8 4E75
|@ words 05FABE 197C 0003 008C 0C2C 0002 0088 6C00 0020 0C6B 000B
|@ words 05FAD2 0010 6700 FDA6 6100 001A 6100 0688 28BC 0006 7966
|@ words 05FAE6 422C 00E2 4E75 4EB9 0003 13D2 4E75
|@ decode 05F880 "BSR.W $05FD20"
|@ decode 05F890 "BNE.S $05F89E"
|@ decode 05F898 "BEQ.S $05F89E"
|@ decode 05F8A4 "BNE.S $05F8B2"
|@ decode 05F8AC "BEQ.S $05F8B2"
|@ decode 05F8B8 "BNE.S $05F8C6"
|@ decode 05F8C0 "BEQ.S $05F8C6"
|@ decode 05F8DA "BSR.W $05FD20"
|@ decode 05F8EA "BNE.S $05F8F8"
|@ decode 05F8F2 "BEQ.S $05F8F8"
|@ decode 05F8FE "BNE.S $05F90C"
|@ decode 05F906 "BEQ.S $05F90C"
|@ decode 05F912 "BNE.S $05F920"
|@ decode 05F91A "BEQ.S $05F920"
|@ decode 05FAD4 "BEQ.W $05F87C"
|@ decode 05FAD8 "BSR.W $05FAF4"
|@ decode 05FADC "BSR.W $060166"
|@ cycles 05F87C 16
|@ cycles 05F880 18
|@ cycles 05F884 20
|@ cycles 05F88A 16
|@ cycles 05F890 10 t
|@ cycles 05F890 8 n
|@ cycles 05F892 16
|@ cycles 05F898 10 t
|@ cycles 05F898 8 n
|@ cycles 05F89A 16
|@ cycles 05F89E 16
|@ cycles 05F8A4 10 t
|@ cycles 05F8A4 8 n
|@ cycles 05F8A6 16
|@ cycles 05F8AC 10 t
|@ cycles 05F8AC 8 n
|@ cycles 05F8AE 16
|@ cycles 05F8B2 16
|@ cycles 05F8B8 10 t
|@ cycles 05F8B8 8 n
|@ cycles 05F8BA 16
|@ cycles 05F8C0 10 t
|@ cycles 05F8C0 8 n
|@ cycles 05F8C2 16
|@ cycles 05F8C6 12
|@ cycles 05F8CC 12
|@ cycles 05F8CE 20
|@ cycles 05F8D4 16
|@ cycles 05F8D6 16
|@ cycles 05F8DA 18
|@ cycles 05F8DE 20
|@ cycles 05F8E4 16
|@ cycles 05F8EA 10 t
|@ cycles 05F8EA 8 n
|@ cycles 05F8EC 16
|@ cycles 05F8F2 10 t
|@ cycles 05F8F2 8 n
|@ cycles 05F8F4 16
|@ cycles 05F8F8 16
|@ cycles 05F8FE 10 t
|@ cycles 05F8FE 8 n
|@ cycles 05F900 16
|@ cycles 05F906 10 t
|@ cycles 05F906 8 n
|@ cycles 05F908 16
|@ cycles 05F90C 16
|@ cycles 05F912 10 t
|@ cycles 05F912 8 n
|@ cycles 05F914 16
|@ cycles 05F91A 10 t
|@ cycles 05F91A 8 n
|@ cycles 05F91C 16
|@ cycles 05F920 12
|@ cycles 05F926 12
|@ cycles 05F928 20
|@ cycles 05F92E 16
|@ cycles 05FABE 16
|@ cycles 05FAC4 16
|@ cycles 05FACA 10 t
|@ cycles 05FACA 12 n
|@ cycles 05FACE 16
|@ cycles 05FAD4 10 t
|@ cycles 05FAD4 12 n
|@ cycles 05FAD8 18
|@ cycles 05FADC 18
|@ cycles 05FAE0 20
|@ cycles 05FAE6 16
|@ cycles 05FAEA 16
|@ cycles 05FAEC 20
|@ cycles 05FAF2 16

|@ chosen 05F886 1 ignored : the unused high byte of the bit number word
|@ chosen 05F894 1 ignored : the unused high byte of the bit number word
|@ chosen 05F8EE 1 ignored : the unused high byte of the bit number word
|@ chosen 05F902 1 ignored : the unused high byte of the bit number word
