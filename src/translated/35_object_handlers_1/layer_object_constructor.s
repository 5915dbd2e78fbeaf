| Layer object: keeps its start position and height as its place in a parallax layer that moves
| at eight sixteenths of the scroll horizontally and thirteen sixteenths vertically; the layer
| display handler places, animates and draws it from the next pass on.

        .section .at_014F28,"ax"
at_014F28:                                      | layer_object_constructor_014f28
        lea     0x15ba0-0x14f2a(%pc),%a0        | layer object record
        .word   0x4eba, 0xd292                  | jsr init_object_from_record(pc)
|@ decode 014F2C "JSR -$2D6E(PC)"
at_014F30:
        move.w  #0xb0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014F40:
        move.l  32(%a4),128(%a4)                | layer X: the whole 16.16 position
        move.l  40(%a4),132(%a4)                | layer height
        move.w  #8,136(%a4)                     | X parallax factor
        move.w  #13,138(%a4)                    | height parallax factor
        move.l  #0x17952,(%a4)                  | layer_scroll_display_handler
        rts
|@ words 014F28 41FA 0C76 4EBA D292 303C 00B0 08EC 0006 007F 4EB9 0000 E9DC
|@ words 014F40 296C 0020 0080 296C 0028 0084 397C 0008 0088 397C 000D 008A 28BC 0001 7952 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 014F36 1 ignored : the unused high byte of the bit number word
