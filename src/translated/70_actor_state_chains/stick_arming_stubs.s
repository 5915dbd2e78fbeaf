| Stick-arming stubs: each notes no distance class (noted_class +33 := $FF), holds a direction
| on the stick (+40) and hands over to an airborne request wait.
        .include "request_chain_sections.inc"


        .section .at_05E72C,"ax"
        section_origin 05E72C
at_05E72C:
        move.b  #0xff,33(%a6)                   | noted_class
        move.b  #2,40(%a6)                      | stick
        move.l  #0x5e796,(%a6)                  | await_descent_request_4
        rts
at_05E740:
        move.b  #0xff,33(%a6)
        move.b  #2,40(%a6)
        move.l  #0x5e754,(%a6)                  | await_bits_fc0000_arm_8
        rts
|@ path 05E72C to exit = 68 4
|@ path 05E740 to exit = 68 4


|@ words 05E72C 1D7C 00FF 0021 1D7C 0002 0028 2CBC 0005 E796 4E75
|@ words 05E740 1D7C 00FF 0021 1D7C 0002 0028 2CBC 0005 E754 4E75
|@ chosen 05E72E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E734 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E742 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E748 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E72C 16
|@ cycles 05E732 16
|@ cycles 05E738 20
|@ cycles 05E73E 16
|@ cycles 05E740 16
|@ cycles 05E746 16
|@ cycles 05E74C 20
|@ cycles 05E752 16
        .section .at_05E76E,"ax"
        section_origin 05E76E
at_05E76E:                                      | also the tail of $05E754
        move.b  #0xff,33(%a6)
        move.b  #8,40(%a6)
        move.l  #0x5e796,(%a6)
        rts
at_05E782:
        move.b  #0xff,33(%a6)
        move.b  #8,40(%a6)
        move.l  #0x5e754,(%a6)
        rts
|@ path 05E76E to exit = 68 4
|@ path 05E782 to exit = 68 4


|@ words 05E76E 1D7C 00FF 0021 1D7C 0008 0028 2CBC 0005 E796 4E75
|@ words 05E782 1D7C 00FF 0021 1D7C 0008 0028 2CBC 0005 E754 4E75
|@ chosen 05E770 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E776 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E784 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E78A 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E76E 16
|@ cycles 05E774 16
|@ cycles 05E77A 20
|@ cycles 05E780 16
|@ cycles 05E782 16
|@ cycles 05E788 16
|@ cycles 05E78E 20
|@ cycles 05E794 16
        .section .at_05E7B4,"ax"
        section_origin 05E7B4
at_05E7B4:
        move.b  #0xff,33(%a6)
        move.b  #2,40(%a6)
        move.l  #0x5e7c8,(%a6)                  | await_descent_request_8
        rts
|@ path 05E7B4 to exit = 68 4


|@ words 05E7B4 1D7C 00FF 0021 1D7C 0002 0028 2CBC 0005 E7C8 4E75
|@ chosen 05E7B6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E7BC 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E7B4 16
|@ cycles 05E7BA 16
|@ cycles 05E7C0 20
|@ cycles 05E7C6 16
        .section .at_05E7E6,"ax"
        section_origin 05E7E6
at_05E7E6:
        move.b  #0xff,33(%a6)
        move.b  #2,40(%a6)
        move.l  #0x5e7fa,(%a6)                  | await_bit_17_then_timer
        rts
|@ path 05E7E6 to exit = 68 4


|@ words 05E7E6 1D7C 00FF 0021 1D7C 0002 0028 2CBC 0005 E7FA 4E75
|@ chosen 05E7E8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E7EE 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E7E6 16
|@ cycles 05E7EC 16
|@ cycles 05E7F2 20
|@ cycles 05E7F8 16
        .section .at_05E85A,"ax"
        section_origin 05E85A
at_05E85A:
        move.b  #0xff,33(%a6)
        move.b  #1,40(%a6)
        move.l  #0x5e8ec,(%a6)                  | await_descent_request_7
        rts
at_05E86E:
        move.b  #0xff,33(%a6)
        move.b  #2,40(%a6)
        move.l  #0x5e8ec,(%a6)
        rts
at_05E882:
        move.b  #0xff,33(%a6)
        move.b  #8,40(%a6)
        move.l  #0x5e8ec,(%a6)
        rts
at_05E896:
        move.b  #0xff,33(%a6)
        move.b  #1,40(%a6)
        move.l  #0x5e8d2,(%a6)                  | await_bits_fc0000_request_7
        rts
at_05E8AA:
        move.b  #0xff,33(%a6)
        move.b  #2,40(%a6)
        move.l  #0x5e8d2,(%a6)
        rts
at_05E8BE:
        move.b  #0xff,33(%a6)
        move.b  #8,40(%a6)
        move.l  #0x5e8d2,(%a6)
        rts
|@ path 05E85A to exit = 68 4
|@ path 05E86E to exit = 68 4
|@ path 05E882 to exit = 68 4
|@ path 05E896 to exit = 68 4
|@ path 05E8AA to exit = 68 4
|@ path 05E8BE to exit = 68 4


|@ words 05E85A 1D7C 00FF 0021 1D7C 0001 0028 2CBC 0005 E8EC 4E75
|@ words 05E86E 1D7C 00FF 0021 1D7C 0002 0028 2CBC 0005 E8EC 4E75
|@ words 05E882 1D7C 00FF 0021 1D7C 0008 0028 2CBC 0005 E8EC 4E75
|@ words 05E896 1D7C 00FF 0021 1D7C 0001 0028 2CBC 0005 E8D2 4E75
|@ words 05E8AA 1D7C 00FF 0021 1D7C 0002 0028 2CBC 0005 E8D2 4E75
|@ words 05E8BE 1D7C 00FF 0021 1D7C 0008 0028 2CBC 0005 E8D2 4E75
|@ chosen 05E85C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E862 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E870 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E876 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E884 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E88A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E898 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E89E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E8AC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E8B2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E8C0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E8C6 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E85A 16
|@ cycles 05E860 16
|@ cycles 05E866 20
|@ cycles 05E86C 16
|@ cycles 05E86E 16
|@ cycles 05E874 16
|@ cycles 05E87A 20
|@ cycles 05E880 16
|@ cycles 05E882 16
|@ cycles 05E888 16
|@ cycles 05E88E 20
|@ cycles 05E894 16
|@ cycles 05E896 16
|@ cycles 05E89C 16
|@ cycles 05E8A2 20
|@ cycles 05E8A8 16
|@ cycles 05E8AA 16
|@ cycles 05E8B0 16
|@ cycles 05E8B6 20
|@ cycles 05E8BC 16
|@ cycles 05E8BE 16
|@ cycles 05E8C4 16
|@ cycles 05E8CA 20
|@ cycles 05E8D0 16
