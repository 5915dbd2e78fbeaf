| Sinking side objects: they stand at the side spot chosen by place_at_scroll_side for a fixed
| number of passes, then sink at 0.5 a pass with a 0-2 pixel shake; once the height word is 40 or
| less they restart the shake, set display byte +117 to $48, and they are removed when the height
| long goes negative. The shake add and the display tail follow at $014C0E.

        .section .at_014B5C,"ax"
at_014B5C:                                      | side_sinker_constructor_014b5c
        lea     0x14cc2-0x14b5e(%pc),%a0        | init record
        .word   0x4eba, 0xd65e                  | jsr init_object_from_record(pc)
|@ decode 014B60 "JSR -$29A2(PC)"
at_014B64:
        move.w  #0x69,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014B74:
        move.w  #1800,22(%a4)                   | passes at the side spot
        move.l  #0x14ba8,(%a4)                  | side_sinker_wait_handler
        rts                                     | not shown in the frame it is built
at_014B82:                                      | side_sinker_constructor_014b82
        lea     0x14cd0-0x14b84(%pc),%a0        | init record
        .word   0x4eba, 0xd638                  | jsr init_object_from_record(pc)
|@ decode 014B86 "JSR -$29C8(PC)"
at_014B8A:
        move.w  #0x6a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014B9A:
        move.w  #2400,22(%a4)
        move.l  #0x14ba8,(%a4)
        rts
at_014BA8:                                      | side_sinker_wait_handler
        subq.w  #1,22(%a4)
        bcs.w   at_014BC2
        .word   0x4eba, 0x0076                  | jsr place_at_scroll_side(pc)
|@ decode 014BB0 "JSR $76(PC)"
at_014BB4:
        jsr     0xe9f8.l                        | update_object
at_014BBA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014BC0:
        rts
at_014BC2:
        clr.l   68(%a4)                         | vspeed
        move.l  #0xffff8000,60(%a4)             | vel_height -0.5
        move.l  #0x14bd4,(%a4)                  | side_sinker_descend_handler, run at once
at_014BD4:                                      | side_sinker_descend_handler
        cmpi.w  #40,40(%a4)                     | height word against 40
        bgt.w   at_014BF2
        clr.w   132(%a4)                        | shake counter restarts
        clr.l   128(%a4)
        move.b  #0x48,117(%a4)
        move.l  #0x14bf2,(%a4)                  | side_sinker_final_handler, run at once
at_014BF2:                                      | side_sinker_final_handler
        tst.l   40(%a4)
        .word   0x6b00, 0x0028                  | bmi.w the removal at $014C20
|@ decode 014BF6 "BMI.W $014C20"
        .word   0x4eba, 0x002c                  | jsr place_at_scroll_side(pc)
|@ decode 014BFA "JSR $2C(PC)"
at_014BFE:
        addq.w  #1,132(%a4)
        move.w  132(%a4),%d0                    | the count before the mask, halved, is the shake
        andi.w  #3,132(%a4)
        lsr.w   #1,%d0
|@ words 014B5C 41FA 0164 4EBA D65E 303C 0069 08EC 0006 007F 4EB9 0000 E9DC 397C 0708 0016 28BC 0001 4BA8 4E75
|@ words 014B82 41FA 014C 4EBA D638 303C 006A 08EC 0006 007F 4EB9 0000 E9DC 397C 0960 0016 28BC 0001 4BA8 4E75
|@ words 014BA8 536C 0016 6500 0014 4EBA 0076 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 014BD4 0C6C 0028 0028 6E00 0016
|@ words 014BF2 4AAC 0028 6B00 0028 4EBA 002C 526C 0084 302C 0084 026C 0003 0084 E248
|@ chosen 014BAC 8 : the wait's borrow test and call: BCS.W with JSR (d16,PC) (BCS.S with JSR abs.L is as long up to $014BB4)
|@ chosen 014BF6 8 : the removal test and call: BMI.W to the removal placed at $014C20 with JSR (d16,PC) (BMI.S with JSR abs.L is as long up to $014BFE)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 014B6A 1 ignored : the unused high byte of the bit number word
|@ chosen 014B90 1 ignored : the unused high byte of the bit number word
|@ chosen 014BE8 1 ignored : the unused high byte of the byte immediate word
