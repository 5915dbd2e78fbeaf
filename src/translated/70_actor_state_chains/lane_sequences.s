| Lane sequences with probes. Each sequence state releases the stick and buttons; on the other
| depth lane (+135) it branches on the attack long (+190): a bit of $00000820 puts the stick on
| 3 or 7 (sequences c and d also give command_a +212 for 6 frames) and moves on, none releases
| the controls at $05ECEA and goes to await_attack_bits_1f38_clear ($05ECF8), whose test runs
| at once. On the near lane it ends the sequence when the other fighter is on the other lane or
| the fighter is in the air, else pick_random_button_5_or_8 ($05EC92) presses 5 or 8 and the
| probe state follows, which runs the same branch once lane_attack_probe ($05ECB2) clears Z.
        .include "request_chain_sections.inc"

        .section .at_05EAFE,"ax"
        section_origin 05EAFE
at_05EAFE:                                      | lane_sequence_a
        clr.b   40(%a6)                         | stick
        clr.b   41(%a6)                         | buttons
        tst.b   135(%a4)                        | the fighter's lane
        near    0x6600, 0x5eb32                 | the other lane: the attack-bits branch
        tst.b   135(%a3)                        | the other fighter's lane
        far     0x6600, 0x5f61a
        tst.l   40(%a4)                         | height
        far     0x6600, 0x5f61a
        far     0x6100, 0x5ec92                 | pick_random_button_5_or_8
at_05EB20:
        move.l  #0x5eb28,(%a6)                  | lane_probe_a
        rts
|@ inside 05EB08 05EB06
|@ decode 05EB08 "ORI.L #$66264A2B,D7"
|@ decode 05EB0E "ORI.L #$66000B08,D7"
|@ path 05EB08 to 05EB18 = 48 3
|@ path 05EB08 t to exit = 76 5
|@ path 05EB08 n to exit = 78 5
|@ path 05EAFE n t to exit = 92 7
|@ path 05EAFE n n t to exit = 120 9
|@ path 05EAFE n n n to exit = 122 9
|@ path 05EAFE t n to exit = 148 10
|@ path 05EAFE t t n to exit = 200 14
|@ path 05EAFE t t t to exit = 222 15
|@ path 05EB20 to exit = 36 2
at_05EB28:                                      | lane_probe_a
        far     0x6100, 0x5ecb2                 | lane_attack_probe
at_05EB2C:
        near    0x6600, 0x5eb32
        rts

|@ words 05EAFE 422E 0028 422E 0029 4A2C 0087 6626 4A2B 0087 6600 0B08
|@ words 05EB14 4AAC 0028 6600 0B00 6100 0174 2CBC 0005 EB28 4E75 6100 0188
|@ words 05EB2C 6604 4E75
|@ decode 05EB0A "BNE.S $05EB32"
|@ decode 05EB10 "BNE.W $05F61A"
|@ decode 05EB18 "BNE.W $05F61A"
|@ decode 05EB1C "BSR.W $05EC92"
|@ decode 05EB28 "BSR.W $05ECB2"
|@ decode 05EB2C "BNE.S $05EB32"
|@ cycles 05EAFE 16
|@ cycles 05EB02 16
|@ cycles 05EB06 12
|@ cycles 05EB0A 10 t
|@ cycles 05EB0A 8 n
|@ cycles 05EB0C 12
|@ cycles 05EB10 10 t
|@ cycles 05EB10 12 n
|@ cycles 05EB14 16
|@ cycles 05EB18 10 t
|@ cycles 05EB18 12 n
|@ cycles 05EB1C 18
|@ cycles 05EB20 20
|@ cycles 05EB26 16
|@ cycles 05EB28 18
|@ cycles 05EB2C 10 t
|@ cycles 05EB2C 8 n
|@ cycles 05EB2E 16
        .section .at_05EB32,"ax"
        section_origin 05EB32
        move.l  190(%a4),%d0
        andi.l  #0x00000820,%d0
        far     0x6700, 0x5ecea                 | none: release, then the $1F38 wait
        move.b  #3,40(%a6)                      | stick
        move.l  #0x5ecc8,(%a6)                  | watch_lane_attack
        rts
|@ path 05EB28 to exit = 18 1
|@ path 05EB2C n to exit = 24 2
|@ path 05EB2C t to 05EB36 = 26 2
|@ path 05EB2C t n to exit = 104 7
|@ path 05EB2C t t n to exit = 156 11
|@ path 05EB2C t t t to exit = 178 12

at_05EB4E:                                      | lane_sequence_b
        clr.b   40(%a6)
        clr.b   41(%a6)
        tst.b   135(%a4)
        near    0x6600, 0x5eb82
        tst.b   135(%a3)
        far     0x6600, 0x5f61a
        tst.l   40(%a4)
        far     0x6600, 0x5f61a
        far     0x6100, 0x5ec92
at_05EB70:
        move.l  #0x5eb78,(%a6)                  | lane_probe_b
        rts
|@ chosen 05EB5B 1 : the attack-bits branch of the probe placed after the word that follows its RTS, as in lane_probe_a
|@ path 05EB4E n t to exit = 92 7
|@ path 05EB4E n n t to exit = 120 9
|@ path 05EB4E n n n to exit = 122 9
|@ path 05EB4E t n to exit = 148 10
|@ path 05EB4E t t n to exit = 200 14
|@ path 05EB4E t t t to exit = 222 15
|@ path 05EB70 to exit = 36 2
at_05EB78:                                      | lane_probe_b
        far     0x6100, 0x5ecb2
at_05EB7C:
        near    0x6600, 0x5eb82
        rts
|@ chosen 05EB7D 1 : the attack-bits branch placed after the word that follows the RTS, as in lane_probe_a

|@ words 05EB32 202C 00BE 0280 0000 0820 6700 01AC 1D7C 0003 0028
|@ words 05EB46 2CBC 0005 ECC8 4E75 422E 0028 422E 0029 4A2C 0087 6626
|@ words 05EB5C 4A2B 0087 6600 0AB8 4AAC 0028 6600 0AB0 6100 0124
|@ words 05EB70 2CBC 0005 EB78 4E75 6100 0138 6604 4E75
|@ decode 05EB3C "BEQ.W $05ECEA"
|@ decode 05EB5A "BNE.S $05EB82"
|@ decode 05EB60 "BNE.W $05F61A"
|@ decode 05EB68 "BNE.W $05F61A"
|@ decode 05EB6C "BSR.W $05EC92"
|@ decode 05EB78 "BSR.W $05ECB2"
|@ decode 05EB7C "BNE.S $05EB82"
|@ chosen 05EB42 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05EB32 16
|@ cycles 05EB36 14
|@ cycles 05EB3C 10 t
|@ cycles 05EB3C 12 n
|@ cycles 05EB40 16
|@ cycles 05EB46 20
|@ cycles 05EB4C 16
|@ cycles 05EB4E 16
|@ cycles 05EB52 16
|@ cycles 05EB56 12
|@ cycles 05EB5A 10 t
|@ cycles 05EB5A 8 n
|@ cycles 05EB5C 12
|@ cycles 05EB60 10 t
|@ cycles 05EB60 12 n
|@ cycles 05EB64 16
|@ cycles 05EB68 10 t
|@ cycles 05EB68 12 n
|@ cycles 05EB6C 18
|@ cycles 05EB70 20
|@ cycles 05EB76 16
|@ cycles 05EB78 18
|@ cycles 05EB7C 10 t
|@ cycles 05EB7C 8 n
|@ cycles 05EB7E 16
        .section .at_05EB82,"ax"
        section_origin 05EB82
        move.l  190(%a4),%d0
        andi.l  #0x00000820,%d0
        far     0x6700, 0x5ecea
        move.b  #7,40(%a6)
        move.l  #0x5ecc8,(%a6)
        rts
|@ chosen 05EB82 28 : placed after the skipped word
|@ path 05EB78 to exit = 18 1
|@ path 05EB7C n to exit = 24 2
|@ path 05EB7C t n to exit = 104 7
|@ path 05EB7C t t n to exit = 156 11
|@ path 05EB7C t t t to exit = 178 12

at_05EB9E:                                      | lane_sequence_c
        clr.b   40(%a6)
        clr.b   41(%a6)
        tst.b   135(%a4)
        near    0x6600, 0x5ebd2
        tst.b   135(%a3)
        far     0x6600, 0x5f61a
        tst.l   40(%a4)
        far     0x6600, 0x5f61a
        far     0x6100, 0x5ec92
at_05EBC0:
        move.l  #0x5ebc8,(%a6)                  | lane_probe_c
        rts
|@ chosen 05EBAB 1 : the attack-bits branch of the probe placed after the word that follows its RTS, as in lane_probe_a
|@ path 05EB9E n t to exit = 92 7
|@ path 05EB9E n n t to exit = 120 9
|@ path 05EB9E n n n to exit = 122 9
|@ path 05EB9E t n to exit = 180 12
|@ path 05EB9E t t n to exit = 200 14
|@ path 05EB9E t t t to exit = 222 15
|@ path 05EBC0 to exit = 36 2
at_05EBC8:                                      | lane_probe_c
        far     0x6100, 0x5ecb2
at_05EBCC:
        near    0x6600, 0x5ebd2
        rts
|@ chosen 05EBCD 1 : the attack-bits branch placed after the word that follows the RTS, as in lane_probe_a

|@ words 05EB82 202C 00BE 0280 0000 0820 6700 015C 1D7C 0007 0028
|@ words 05EB96 2CBC 0005 ECC8 4E75 422E 0028 422E 0029 4A2C 0087 6626
|@ words 05EBAC 4A2B 0087 6600 0A68 4AAC 0028 6600 0A60 6100 00D4
|@ words 05EBC0 2CBC 0005 EBC8 4E75 6100 00E8 6604 4E75
|@ decode 05EB8C "BEQ.W $05ECEA"
|@ decode 05EBAA "BNE.S $05EBD2"
|@ decode 05EBB0 "BNE.W $05F61A"
|@ decode 05EBB8 "BNE.W $05F61A"
|@ decode 05EBBC "BSR.W $05EC92"
|@ decode 05EBC8 "BSR.W $05ECB2"
|@ decode 05EBCC "BNE.S $05EBD2"
|@ chosen 05EB92 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05EB82 16
|@ cycles 05EB86 14
|@ cycles 05EB8C 10 t
|@ cycles 05EB8C 12 n
|@ cycles 05EB90 16
|@ cycles 05EB96 20
|@ cycles 05EB9C 16
|@ cycles 05EB9E 16
|@ cycles 05EBA2 16
|@ cycles 05EBA6 12
|@ cycles 05EBAA 10 t
|@ cycles 05EBAA 8 n
|@ cycles 05EBAC 12
|@ cycles 05EBB0 10 t
|@ cycles 05EBB0 12 n
|@ cycles 05EBB4 16
|@ cycles 05EBB8 10 t
|@ cycles 05EBB8 12 n
|@ cycles 05EBBC 18
|@ cycles 05EBC0 20
|@ cycles 05EBC6 16
|@ cycles 05EBC8 18
|@ cycles 05EBCC 10 t
|@ cycles 05EBCC 8 n
|@ cycles 05EBCE 16
        .section .at_05EBD2,"ax"
        section_origin 05EBD2
        move.l  190(%a4),%d0
        andi.l  #0x00000820,%d0
        far     0x6700, 0x5ecea
        move.b  #1,212(%a4)                     | command_a
        move.b  #6,213(%a4)                     | command_a_frames
        move.b  #3,40(%a6)
        move.l  #0x5ebfa,(%a6)                  | await_lane_then_release
        rts
|@ chosen 05EBD2 40 : placed after the skipped word
|@ path 05EBC8 to exit = 18 1
|@ path 05EBCC n to exit = 24 2
|@ path 05EBCC t n to exit = 136 9
|@ path 05EBCC t t n to exit = 156 11
|@ path 05EBCC t t t to exit = 178 12


|@ words 05EBD2 202C 00BE 0280 0000 0820 6700 010C 197C 0001 00D4
|@ words 05EBE6 197C 0006 00D5 1D7C 0003 0028 2CBC 0005 EBFA 4E75
|@ decode 05EBDC "BEQ.W $05ECEA"
|@ chosen 05EBE2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05EBE8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05EBEE 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05EBD2 16
|@ cycles 05EBD6 14
|@ cycles 05EBDC 10 t
|@ cycles 05EBDC 12 n
|@ cycles 05EBE0 16
|@ cycles 05EBE6 16
|@ cycles 05EBEC 16
|@ cycles 05EBF2 20
|@ cycles 05EBF8 16
        .section .at_05EBFA,"ax"
        section_origin 05EBFA
at_05EBFA:                                      | await_lane_then_release
        tst.b   135(%a4)
        far     0x6700, 0x5f61a                 | back on the near lane: end
        btst    #1,192(%a4)                     | bit 9
        near    0x6600, 0x5ec0e
        rts
|@ chosen 05EC09 1 : the release after the word that follows the RTS, against the word after its own RTS

|@ words 05EBFA 4A2C 0087 6700 0A1A 082C 0001 00C0 6604 4E75
|@ decode 05EBFE "BEQ.W $05F61A"
|@ decode 05EC08 "BNE.S $05EC0E"
|@ chosen 05EC04 1 ignored : the unused high byte of the bit number word
|@ cycles 05EBFA 12
|@ cycles 05EBFE 10 t
|@ cycles 05EBFE 12 n
|@ cycles 05EC02 16
|@ cycles 05EC08 10 t
|@ cycles 05EC08 8 n
|@ cycles 05EC0A 16
        .section .at_05EC0E,"ax"
        section_origin 05EC0E
        clr.b   212(%a4)                        | command_a
        move.l  #0x5ecc8,(%a6)                  | watch_lane_attack
        rts
|@ chosen 05EC0E 12 : placed after the skipped word
|@ path 05EBFA t to exit = 40 3
|@ path 05EBFA n n to exit = 64 5
|@ path 05EBFA n t to exit = 102 7


|@ words 05EC0E 422C 00D4 2CBC 0005 ECC8 4E75
|@ cycles 05EC0E 16
|@ cycles 05EC12 20
|@ cycles 05EC18 16
        .section .at_05EC1A,"ax"
        section_origin 05EC1A
at_05EC1A:                                      | lane_sequence_d
        clr.b   40(%a6)
        clr.b   41(%a6)
        tst.b   135(%a4)
        near    0x6600, 0x5ec4a
        tst.l   40(%a4)                         | height first
        far     0x6600, 0x5f61a
        tst.b   135(%a3)
        far     0x6600, 0x5f61a
        near    0x6100, 0x5ec92                 | pick_random_button_5_or_8
at_05EC3A:
        move.l  #0x5ec42,(%a6)                  | lane_probe_d
        rts
|@ chosen 05EC27 1 : the attack-bits branch of the probe placed after the word that follows its RTS, as in lane_probe_a
|@ path 05EC1A n t to exit = 96 7
|@ path 05EC1A n n t to exit = 120 9
|@ path 05EC1A n n n to exit = 122 9
|@ path 05EC1A t n to exit = 180 12
|@ path 05EC1A t t n to exit = 200 14
|@ path 05EC1A t t t to exit = 222 15
|@ path 05EC3A to exit = 36 2
at_05EC42:                                      | lane_probe_d
        near    0x6100, 0x5ecb2                 | lane_attack_probe
at_05EC44:
        near    0x6600, 0x5ec4a
        rts
|@ chosen 05EC45 1 : the attack-bits branch placed after the word that follows the RTS, as in lane_probe_a

|@ words 05EC1A 422E 0028 422E 0029 4A2C 0087 6622 4AAC 0028 6600 09EC
|@ words 05EC30 4A2B 0087 6600 09E4 6158 2CBC 0005 EC42 4E75 616E 6604 4E75
|@ decode 05EC26 "BNE.S $05EC4A"
|@ decode 05EC2C "BNE.W $05F61A"
|@ decode 05EC34 "BNE.W $05F61A"
|@ decode 05EC38 "BSR.S $05EC92"
|@ decode 05EC42 "BSR.S $05ECB2"
|@ decode 05EC44 "BNE.S $05EC4A"
|@ cycles 05EC1A 16
|@ cycles 05EC1E 16
|@ cycles 05EC22 12
|@ cycles 05EC26 10 t
|@ cycles 05EC26 8 n
|@ cycles 05EC28 16
|@ cycles 05EC2C 10 t
|@ cycles 05EC2C 12 n
|@ cycles 05EC30 12
|@ cycles 05EC34 10 t
|@ cycles 05EC34 12 n
|@ cycles 05EC38 18
|@ cycles 05EC3A 20
|@ cycles 05EC40 16
|@ cycles 05EC42 18
|@ cycles 05EC44 10 t
|@ cycles 05EC44 8 n
|@ cycles 05EC46 16
        .section .at_05EC4A,"ax"
        section_origin 05EC4A
        move.l  190(%a4),%d0
        andi.l  #0x00000820,%d0
        far     0x6700, 0x5ecea
        move.b  #2,212(%a4)
        move.b  #6,213(%a4)
        move.b  #7,40(%a6)
        move.l  #0x5ec72,(%a6)                  | await_lane_then_release_b
        rts
|@ chosen 05EC4A 40 : placed after the skipped word
|@ path 05EC42 to exit = 18 1
|@ path 05EC44 n to exit = 24 2
|@ path 05EC44 t n to exit = 136 9
|@ path 05EC44 t t n to exit = 156 11
|@ path 05EC44 t t t to exit = 178 12


|@ words 05EC4A 202C 00BE 0280 0000 0820 6700 0094 197C 0002 00D4
|@ words 05EC5E 197C 0006 00D5 1D7C 0007 0028 2CBC 0005 EC72 4E75
|@ decode 05EC54 "BEQ.W $05ECEA"
|@ chosen 05EC5A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05EC60 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05EC66 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05EC4A 16
|@ cycles 05EC4E 14
|@ cycles 05EC54 10 t
|@ cycles 05EC54 12 n
|@ cycles 05EC58 16
|@ cycles 05EC5E 16
|@ cycles 05EC64 16
|@ cycles 05EC6A 20
|@ cycles 05EC70 16
