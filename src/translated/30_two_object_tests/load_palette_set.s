| load_palette_set: queues every palette copy of the list of set palette_set_number (bits 0-11)
| and posts the set's raster long as a raster request, marked $FE.
| load_palette_list walks list D3/4 of the table at $00FB86, one palette copy per entry, until a
| negative destination word or a non-zero end mark.

        .section .at_00FB44,"ax"
at_00FB44:                                      | load_palette_set
        moveq   #0,%d3
at_00FB46:
        move.w  -0x2968(%a5),%d3                | palette_set_number
        andi.w  #0x0fff,%d3                     | sets 0-4095
at_00FB4E:
        add.w   %d3,%d3
        add.w   %d3,%d3                         | set x 4
        bsr.w   at_00FB6A                       | load_palette_list
at_00FB56:
        lea     0x2f1ce.l,%a0                   | raster table of the sets
|@ chosen 00FB56 2 : LEA rather than MOVEA.L #imm, as long and as fast
at_00FB5C:
        move.l  0(%a0,%d3.w),-0x2e22(%a5)       | raster_slot_word
at_00FB62:
        move.b  #0xfe,-0x2e22(%a5)              | marked as a palette set's request
        rts
|@ words 00FB44 7600 362D D698 0243 0FFF D643 D643 6100 0016
|@ words 00FB56 41F9 0002 F1CE 2B70 3000 D1DE 1B7C 00FE D1DE 4E75
|@ cycles 00FB44 4
|@ cycles 00FB46 12
|@ cycles 00FB4A 8
|@ cycles 00FB4E 4
|@ cycles 00FB50 4
|@ cycles 00FB52 18
|@ cycles 00FB56 12
|@ cycles 00FB5C 30
|@ cycles 00FB62 16
|@ cycles 00FB68 16
|@ path 00FB44 to exit = 50 6
|@ path 00FB56 to exit = 74 4
| Entered on the displacement word of the set number load, which runs as ADD.L.
|@ inside 00FB48 00FB46
|@ decode 00FB48 "ADD.L (A0)+,D3"
|@ cycles 00FB48 14
|@ path 00FB48 to exit = 48 5

at_00FB6A:                                      | load_palette_list
        movea.l 0x1a(%pc,%d3.w),%a1             | palette list table ($00FB86)
at_00FB6E:                                      | loop head: one entry
        move.w  (%a1)+,%d7                      | destination palette
        bmi.w   at_00FB84                       | the list ends
at_00FB74:
        move.w  (%a1)+,%d6                      | source palette
        move.w  (%a1)+,%d5                      | number of palettes
at_00FB78:
        jsr     0x9a72.l                        | queue_palette_copy
at_00FB7E:
        move.w  (%a1)+,%d0                      | end mark
        beq.w   at_00FB6E                       | 0: another entry follows
at_00FB84:
        rts
|@ words 00FB6A 227B 301A 3E19 6B00 0012 3C19 3A19 4EB9 0000 9A72 3019 6700 FFEC 4E75
|@ cycles 00FB6A 18
|@ cycles 00FB6E 8
|@ cycles 00FB70 10 t
|@ cycles 00FB70 12 n
|@ cycles 00FB74 8
|@ cycles 00FB76 8
|@ cycles 00FB78 20
|@ cycles 00FB7E 8
|@ cycles 00FB80 10 t
|@ cycles 00FB80 12 n
|@ cycles 00FB84 16
|@ path 00FB6A n to exit = 74 6
|@ path 00FB6A t to exit = 52 4                 | a negative first word
|@ path 00FB7E t to 00FB6E = 18 2
|@ path 00FB7E n to exit = 36 3
| Entered inside the BMI.W and inside the JSR: their extension words run as ORI.B.
|@ inside 00FB72 00FB70
|@ decode 00FB72 "ORI.B #$19,(A2)"
|@ cycles 00FB72 16
|@ path 00FB72 to exit = 44 3
|@ inside 00FB7A 00FB78
|@ decode 00FB7A "ORI.B #$72,D0"
|@ cycles 00FB7A 8
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00FB64 1 ignored : the unused high byte of the byte immediate word
