| slow_walker_object: after its constructor starts action $B3 or $B4, it moves at -0.375 and
| removes itself once its X is -32 or less.

        .section .at_0153F4,"ax"
at_0153F4:                                      | slow_walker_create
        lea     0x15bd8-0x153f6(%pc),%a0        | its init record
        jsr     0x121c0-0x153fa(%pc)            | init_object_from_record
at_0153FC:
        jsr     0x72e80.l                       | random_byte
at_015402:
        andi.w  #1,%d0
|@ inside 015404 015402
|@ decode 015404 "ORI.B #$40,D1"
        addi.w  #0x00b3,%d0                     | action $B3 or $B4
|@ decode 015408 "ORI.L #$08EC0006,$7F(A3,D0.W)"
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015416:                                      | slow_walker_setup
        clr.l   128(%a4)                        | accel_x
        move.l  #0xffffa000,52(%a4)             | -0.375
        move.l  #0x015428,(%a4)
at_015428:                                      | slow_walker_step
        cmpi.w  #-32,32(%a4)
        ble.w   at_015428+(0x1546e-0x15428)                       | remove
        jsr     0xe9f8.l                        | update_object
at_015438:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01543E:
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01540C 1 ignored : the unused high byte of the bit number word
