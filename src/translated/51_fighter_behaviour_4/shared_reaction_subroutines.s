| The pieces of code that the fighter reaction chains share: the common opening of a reaction
| (the related object's routine, the actor links cut, the facing turned toward the object at +148
| and held, the object marked linked), the shake wait that counts the state timer down and then
| makes the pending handler the handler, the sideways shake step, and the start of an action
| taken from a word table by the hit count in +167.
| Task block: handler +0, pending_handler +12, pos_x +32 (high word), facing_flags +88,
| facing_saved +89, object_flags +127, facing_to_related +132, facing_hold +133, link_state +140,
| player_1_object +148, routine_list_timer +167, state_timer +174.
| Services: call_linked_object_routine $064244, reset_actor_links $06061E,
| add_object_to_display_list $0024EE, set_object_action $00E9DC.

| In front of the opening lie the low word of a long and fourteen longs of routine addresses
| ($0003xxxx). Entered as code they are ROXL.W (A4)+ and fourteen ORI.B #imm,D3, whose immediates
| together set D3's low byte to OR $FE; the run goes on into the opening's JSR.
        .section .at_03C404,"ax"
at_03C404:
        .word   0xe5dc                          | low word of the long before the list
        .word   0x0003, 0xc46e
        .word   0x0003, 0xc584
        .word   0x0003, 0xc5dc
        .word   0x0003, 0xc62c
        .word   0x0003, 0xc69a
        .word   0x0003, 0xc6b4
        .word   0x0003, 0xc77c
        .word   0x0003, 0xc826
        .word   0x0003, 0xc83c
        .word   0x0003, 0xc8a4
        .word   0x0003, 0xc944
        .word   0x0003, 0xc9c2
        .word   0x0003, 0xca4e
        .word   0x0003, 0xcac0
|@ decode 03C404 "ROXL.W (A4)+" 12
|@ decode 03C406 "ORI.B #$6E,D3" 8
|@ decode 03C43A "ORI.B #$C0,D3" 8
|@ chosen 03C408 1 ignored : the ORI.B's unused immediate byte (the high byte of the address's low word)
|@ chosen 03C40C 1 ignored : the same
|@ chosen 03C410 1 ignored : the same
|@ chosen 03C414 1 ignored : the same
|@ chosen 03C418 1 ignored : the same
|@ chosen 03C41C 1 ignored : the same
|@ chosen 03C420 1 ignored : the same
|@ chosen 03C424 1 ignored : the same
|@ chosen 03C428 1 ignored : the same
|@ chosen 03C42C 1 ignored : the same
|@ chosen 03C430 1 ignored : the same
|@ chosen 03C434 1 ignored : the same
|@ chosen 03C438 1 ignored : the same
|@ chosen 03C43C 1 ignored : the same
|@ chosen 03C409 1 : the immediates' low bytes, even addresses of this band that OR to $FE
|@ chosen 03C40D 1 : the same
|@ chosen 03C411 1 : the same
|@ chosen 03C415 1 : the same
|@ chosen 03C419 1 : the same
|@ chosen 03C41D 1 : the same
|@ chosen 03C421 1 : the same
|@ chosen 03C425 1 : the same
|@ chosen 03C429 1 : the same
|@ chosen 03C42D 1 : the same
|@ chosen 03C431 1 : the same
|@ chosen 03C435 1 : the same
|@ chosen 03C439 1 : the same
|@ chosen 03C43D 1 : the same
|@ path 03C404 to exit = 144 16

at_03C43E:                                      | link_with_related_object
        jsr     0x64244.l                       | call_linked_object_routine
at_03C444:
        movea.l 148(%a4),%a3                    | the related fighter
        jsr     0x6061e.l                       | reset_actor_links
at_03C44E:
        move.b  132(%a4),88(%a4)                | facing := toward the related fighter
        move.b  132(%a4),89(%a4)
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)                  | hold that facing
        move.b  #1,140(%a4)                     | linked
        rts
|@ words 03C43E 4EB9 0006 4244 266C 0094 4EB9 0006 061E
|@ words 03C44E 196C 0084 0058 196C 0084 0059 196C 0058 0059 197C 0080 0085 197C 0001 008C 4E75
|@ cycles 03C43E 20
|@ cycles 03C444 16
|@ cycles 03C448 20
|@ cycles 03C44E 20
|@ cycles 03C454 20
|@ cycles 03C45A 20
|@ cycles 03C460 16
|@ cycles 03C466 16
|@ cycles 03C46C 16
|@ path 03C43E to exit = 20 1
|@ path 03C444 to exit = 36 2
|@ path 03C44E to exit = 108 6

        .section .at_03C62C,"ax"
at_03C62C:                                      | state_timer_shake_wait_handler
        bsr.w   at_03C648                       | shake_step_by_state_timer
at_03C630:
        subq.b  #1,174(%a4)                     | state timer
        bcc.w   at_03C640
        clr.b   174(%a4)                        | it borrowed: the continuation takes over
        move.l  12(%a4),(%a4)
at_03C640:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03C646:
        rts
|@ words 03C62C 6100 001A 532C 00AE 6400 000A 422C 00AE 28AC 000C 4EB9 0000 24EE 4E75
|@ cycles 03C62C 18
|@ cycles 03C630 16
|@ cycles 03C634 10 t
|@ cycles 03C634 12 n
|@ cycles 03C638 16
|@ cycles 03C63C 24
|@ cycles 03C640 20
|@ cycles 03C646 16
|@ path 03C62C to exit = 18 1
|@ path 03C630 t to exit = 46 3
|@ path 03C630 n to exit = 88 5
|@ path 03C646 to exit = 16 1

at_03C648:                                      | shake_step_by_state_timer
        move.b  174(%a4),%d1
        andi.w  #1,%d1                          | the timer's parity
        add.w   %d1,%d1
        move.w  0x3c668-0x3c654(%pc,%d1.w),%d0  | shake_offset_table
        cmpi.b  #0,88(%a4)                      | facing the other way?
        beq.w   at_03C662
        neg.w   %d0
at_03C662:
        add.w   %d0,32(%a4)                     | the integer part of pos_x
        rts
|@ words 03C648 122C 00AE 0241 0001 D241 303B 1014 0C2C 0000 0058 6700 0004 4440 D16C 0020 4E75
|@ decode 03C652 "MOVE.W $14(PC,D1.W),D0"       | $03C668
|@ cycles 03C648 12
|@ cycles 03C64C 8
|@ cycles 03C650 4
|@ cycles 03C652 14
|@ cycles 03C656 16
|@ cycles 03C65C 10 t
|@ cycles 03C65C 12 n
|@ cycles 03C660 4
|@ cycles 03C662 16
|@ cycles 03C666 16
|@ path 03C648 t to exit = 96 8
|@ path 03C648 n to exit = 102 9
        | $03C668: shake_offset_table, two words of ROM data

        .section .at_03C762,"ax"
at_03C762:                                      | start_action_from_table
        moveq   #0,%d0
        move.b  167(%a4),%d0                    | the hit count
        add.w   %d0,%d0
        adda.l  %d0,%a0
        move.w  (%a0),%d0                       | the action of that entry
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03C77A:
        rts
|@ words 03C762 7000 102C 00A7 D040 D1C0 3010 08EC 0006 007F 4EB9 0000 E9DC 4E75
|@ cycles 03C762 4
|@ cycles 03C764 12
|@ cycles 03C768 4
|@ cycles 03C76A 6
|@ cycles 03C76C 8
|@ cycles 03C76E 20
|@ cycles 03C774 20
|@ cycles 03C77A 16
|@ path 03C762 to exit = 74 7
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03C462 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03C468 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03C658 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03C770 1 ignored : the unused high byte of the bit number word
