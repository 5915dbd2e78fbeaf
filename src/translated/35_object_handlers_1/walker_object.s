| walker_object: constructor and variant choice, the two walk-cycle variant starts, the run
| that follows the speed-up, and the two hops. All speeds are toward smaller X.

        .section .at_0150DA,"ax"
at_0150DA:                                      | walker_object_create
        lea     0x15bca-0x150dc(%pc),%a0        | the walker's init record
        jsr     0x121c0-0x150e0(%pc)            | init_object_from_record
at_0150E2:
        jsr     0x72e80.l                       | random_byte
at_0150E8:
        andi.w  #0x001f,%d0
        add.w   %d0,36(%a4)                     | depth + 0..31, 16-bit
        jsr     0x72e80.l
|@ chosen 0150E8 4 : ANDI.W for the depth's random mask (AND.W # is as long)
at_0150F6:
        andi.w  #7,%d0
        beq.w   at_0150F6+(0x1546e-0x150f6)                        | k = 0: remove
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0x15108-0x15104(%pc,%d0.w),%a0  | walker_variant_table
        jmp     (%a0)
|@ chosen 0150F6 4 : ANDI.W for the variant's mask (AND.W # is as long); the BEQ.W to the shared remove, the doubling and the table load fill the room to the table
|@ words 015102 207B 0004 4ED0

| $015108-$015127: walker_variant_table (ROM data).

        .section .at_015128,"ax"
at_015128:                                      | walker_variant_b5
        move.w  #0x00b5,132(%a4)                | walker_base_action
        move.l  #0x015144,(%a4)                 | walker_walk_cycle
        rts
at_015136:                                      | walker_variant_56
        move.w  #0x0056,132(%a4)
        move.l  #0x015144,(%a4)
        rts

        .section .at_0151CC,"ax"
        bset    #6,127(%a4)                     | start action base + 2
|@ inside 0151CE 0151CC
|@ decode 0151CE "ORI.B #$7F,D6"
        jsr     0xe9dc.l                        | set_object_action
at_0151D8:                                      | the run: -1.5 for 60 passes
        move.l  #0xfffe8000,52(%a4)
        move.w  #60,22(%a4)
        move.l  #0x0151ec,(%a4)
at_0151EC:                                      | the run step
        subq.w  #1,22(%a4)
        bcc.w   at_01521E
        move.l  #0xfffec000,52(%a4)             | first hop: -1.25
        move.l  #0x00020000,68(%a4)             | vspeed 2.0
|@ inside 015200 0151FC
|@ decode 015200 "ORI.B #$44,D0"
        move.l  #0x00002000,72(%a4)             | gravity
        move.l  #0x015440,%d0                   | airborne_step_handler
at_015212:
        move.l  #0x01522c,%d1                   | then walker_second_hop
        jsr     0x12e8.l                        | set_task_handler
|@ words 0151FC 297C 0002 0000 0044 297C 0000 2000 0048
at_01521E:
        jsr     0xe9f8.l                        | update_object
at_015224:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01522A:
        rts
at_01522C:                                      | walker_second_hop
        move.l  #0xfffee000,52(%a4)             | -1.125
|@ inside 015232 01522C
|@ decode 015232 "ORI.B #$7C,$1(A4,D0.W)"
        move.l  #0x00010000,68(%a4)             | vspeed 1.0
|@ decode 015238 "ORI.B #$44,D0"
        move.l  #0x00002000,72(%a4)
        move.l  #0x015440,%d0
        move.l  #0x015144,%d1                   | then walker_walk_cycle
        jsr     0x12e8.l
at_015256:
        jsr     0xe9f8.l
at_01525C:
        jsr     0x24ee.l
at_015262:
        rts

| The remove shared by the walker objects: the next handler is remove_task.
        .section .at_01546E,"ax"
        move.l  #0x001326,(%a4)
        rts
|@ chosen 01546E 8 : a shared remove in the free 8 bytes before orbit_trio_create
