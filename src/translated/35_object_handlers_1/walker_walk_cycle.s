| walker_walk_cycle: the walking object's start, walk and speed-up. The start sets the base
| action (+132) and walks left at 1.0 for 120 passes; the walk's last pass starts the next action
| and speeds up by 1/16 per pass down to -1.5; that pass starts the action after it, and the
| call returns into the run set-up at $0151D8. Only the walk removes the object (X -16 or less).

        .section .at_015144,"ax"
at_015144:                                      | walker_start_handler
        move.w  132(%a4),%d0                    | the base action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015154:
        clr.l   128(%a4)                        | hop acceleration
        move.l  #0xffff0000,52(%a4)             | vel_x -1.0
        move.w  #0x0078,22(%a4)                 | countdown: 120 walking passes
        move.l  #0x01516c,(%a4)
at_01516C:                                      | walker_walk_handler
        cmpi.w  #0xfff0,32(%a4)
        ble.w   at_01516C+(0x1546e-0x1516c)     | X -16 or less: the shared remove
        subq.w  #1,22(%a4)
        bcs.w   at_01518C
        jsr     0xe9f8.l                        | update_object
at_015184:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01518A:
        rts
at_01518C:                                      | the walk is over: the next action
        move.w  132(%a4),%d0
        addq.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01519E:
        move.l  #0x0151a4,(%a4)
at_0151A4:                                      | walker_speedup_handler
        addi.l  #0xfffff000,52(%a4)             | vel_x - 1/16
        cmpi.l  #0xfffe8000,52(%a4)
        ble.w   at_0151C6                       | at -1.5 or below: the third action
        jsr     0xe9f8.l
at_0151BE:
        jsr     0x24ee.l
at_0151C4:
        rts
at_0151C6:
        move.w  132(%a4),%d0
|@ inside 0151C8 0151C6
|@ decode 0151C8 "ORI.L #$544008EC,D4"
        addq.w  #2,%d0                          | then the BSET and call at $0151CC
|@ words 015144 302C 0084 08EC 0006 007F 4EB9 0000 E9DC
|@ words 01516C 0C6C FFF0 0020
|@ words 015176 536C 0016
|@ words 0151A4 06AC FFFF F000 0034 0CAC FFFE 8000 0034
|@ words 0151C6 302C 0084 5440
|@ chosen 015174 2 : the displacement to the shared remove placed at $01546E
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01514A 1 ignored : the unused high byte of the bit number word
|@ chosen 015194 1 ignored : the unused high byte of the bit number word
