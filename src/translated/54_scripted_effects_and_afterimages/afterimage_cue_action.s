| The afterimage cue-action switch: once a copy's parent shows the cue action ($CB for copies
| 2-8; for copy 1 $AC when the fighter's attack data +198 has any of the bits $00AA0000, else
| $B0), the copy counts its delay +129 down in +143 (armed in +142) and then starts $DD, or $DE
| when the linked fighter's attack data has none of those bits.
| Services: set_object_action $00E9DC.

| The last words in front of the body, entered as ORI.L #$00006600,6(A2).
        .section .at_043184,"ax"
at_043184:
        .word   0x00aa, 0x0000, 0x6600, 0x0006
|@ decode 043184 "ORI.L #$00006600,$6(A2)"
at_04318C:                                      | afterimage_cue_action_switch
        move.w  #0xde,%d0
        cmp.w   96(%a4),%d0
        bne.w   at_04319A
        rts                                     | already switched to $DE
at_04319A:
        tst.b   142(%a4)
        bne.w   at_0431B8                       | armed: count down
        bsr.w   at_0431EA                       | check_owner_cue_action
at_0431A6:
        beq.w   at_0431AC
        rts                                     | not yet
at_0431AC:
        move.b  129(%a4),143(%a4)
        move.b  #1,142(%a4)
at_0431B8:
        subq.b  #1,143(%a4)
        blt.w   at_0431C2
        rts
at_0431C2:
        movea.l 136(%a4),%a3                    | the linked fighter
        move.w  #0xdd,%d0
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7
        bne.w   at_0431DC
        move.w  #0xde,%d0
at_0431DC:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0431E8:
        rts
|@ chosen 043190 50 : the switch's forms: each test a word branch over a lone RTS, the cue test by BSR.W, the countdown by SUBQ.B with BLT.W
|@ chosen 0431DC 4 : bit 6 set by BSET (ORI.B #$40 is as long)
|@ chosen 0431C2 26 : the fighter's address by MOVEA.L, the attack bits by MOVE.L and ANDI.L with a BNE.W over the load of $DE

| check_owner_cue_action: Z set iff the parent shows the cue.
at_0431EA:                                      | check_owner_cue_action
        movea.w 10(%a4),%a3                     | the parent
        adda.l  #0x100000,%a3
        tst.b   130(%a4)
        beq.w   at_043206                       | copy 1
        move.w  #0xcb,%d0
        cmp.w   96(%a3),%d0
        rts
at_043206:
        move.w  #0xac,%d0
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7
        bne.w   at_04321C
        move.w  #0xb0,%d0
at_04321C:
        cmp.w   96(%a3),%d0
        rts
|@ chosen 0431EA 10 : the parent's address as MOVEA.W and ADDA.L #$100000
|@ inside 043208 043206
|@ decode 043208 "ORI.L #$2E2B00C6,$287(A4)"
|@ decode 043210 "ORI.L #$00006600,$6(A2)"
|@ words 043206 303C 00AC 2E2B 00C6 0287 00AA 0000 6600 0006 303C 00B0
