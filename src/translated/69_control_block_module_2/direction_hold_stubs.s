| The direction-hold stubs: each holds a direction code (1, 2 or 8) in stick (+40) with the
| buttons released and installs one of the button states that press the button later.
        .section .at_05DC76,"ax"

at_05DC76:
        move.b  #1,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5db86,(%a6)                  | the button state
        rts
|@ path 05DC76 to exit = 68 4
at_05DC8A:
        move.b  #1,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dbaa,(%a6)                  | the button state
        rts
|@ path 05DC8A to exit = 68 4
at_05DC9E:
        move.b  #1,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dbce,(%a6)                  | the button state
        rts
|@ path 05DC9E to exit = 68 4
at_05DCB2:
        move.b  #1,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dbf2,(%a6)                  | the button state
        rts
|@ path 05DCB2 to exit = 68 4
at_05DCC6:
        move.b  #2,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5db86,(%a6)                  | the button state
        rts
|@ path 05DCC6 to exit = 68 4
at_05DCDA:
        move.b  #2,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dbaa,(%a6)                  | the button state
        rts
|@ path 05DCDA to exit = 68 4
at_05DCEE:
        move.b  #2,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dbce,(%a6)                  | the button state
        rts
|@ path 05DCEE to exit = 68 4
at_05DD02:
        move.b  #2,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dbf2,(%a6)                  | the button state
        rts
|@ path 05DD02 to exit = 68 4
at_05DD16:
        move.b  #8,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5db86,(%a6)                  | the button state
        rts
|@ path 05DD16 to exit = 68 4
at_05DD2A:
        move.b  #8,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dbaa,(%a6)                  | the button state
        rts
|@ path 05DD2A to exit = 68 4
at_05DD3E:
        move.b  #8,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dbce,(%a6)                  | the button state
        rts
|@ path 05DD3E to exit = 68 4
at_05DD52:
        move.b  #8,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dbf2,(%a6)                  | the button state
        rts
|@ path 05DD52 to exit = 68 4
at_05DD66:
        move.b  #1,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dc16,(%a6)                  | the button state
        rts
|@ path 05DD66 to exit = 68 4
at_05DD7A:
        move.b  #1,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dc2e,(%a6)                  | the button state
        rts
|@ path 05DD7A to exit = 68 4
at_05DD8E:
        move.b  #1,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dc46,(%a6)                  | the button state
        rts
|@ path 05DD8E to exit = 68 4
at_05DDA2:
        move.b  #1,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dc5e,(%a6)                  | the button state
        rts
|@ path 05DDA2 to exit = 68 4
at_05DDB6:
        move.b  #2,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dc16,(%a6)                  | the button state
        rts
|@ path 05DDB6 to exit = 68 4
at_05DDCA:
        move.b  #2,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dc2e,(%a6)                  | the button state
        rts
|@ path 05DDCA to exit = 68 4
at_05DDDE:
        move.b  #2,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dc46,(%a6)                  | the button state
        rts
|@ path 05DDDE to exit = 68 4
at_05DDF2:
        move.b  #2,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dc5e,(%a6)                  | the button state
        rts
|@ path 05DDF2 to exit = 68 4
at_05DE06:
        move.b  #8,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dc16,(%a6)                  | the button state
        rts
|@ path 05DE06 to exit = 68 4
at_05DE1A:
        move.b  #8,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dc2e,(%a6)                  | the button state
        rts
|@ path 05DE1A to exit = 68 4
at_05DE2E:
        move.b  #8,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dc46,(%a6)                  | the button state
        rts
|@ path 05DE2E to exit = 68 4
at_05DE42:
        move.b  #8,40(%a6)                      | stick
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5dc5e,(%a6)                  | the button state
        rts
|@ path 05DE42 to exit = 68 4
| Entered inside the stub at $05DDDE on the last word of its button write: ORI.B #$BC,5(A1) from
| its words and the state long's high word, ADD.W D6,D6 from the long's low word, then its RTS.
|@ inside 05DDE8 05DDE4
|@ decode 05DDE8 "ORI.B #$BC,$5(A1)"
|@ decode 05DDEE "ADD.W D6,D6"
|@ cycles 05DDE8 20 | inside the stub
|@ cycles 05DDEE 4 | inside the stub
|@ path 05DDE8 to exit = 40 3
|@ path 05DDEE to exit = 20 2


|@ words 05DC76 1D7C 0001 0028 1D7C 0000 0029 2CBC 0005 DB86 4E75
|@ words 05DC8A 1D7C 0001 0028 1D7C 0000 0029 2CBC 0005 DBAA 4E75
|@ words 05DC9E 1D7C 0001 0028 1D7C 0000 0029 2CBC 0005 DBCE 4E75
|@ words 05DCB2 1D7C 0001 0028 1D7C 0000 0029 2CBC 0005 DBF2 4E75
|@ words 05DCC6 1D7C 0002 0028 1D7C 0000 0029 2CBC 0005 DB86 4E75
|@ words 05DCDA 1D7C 0002 0028 1D7C 0000 0029 2CBC 0005 DBAA 4E75
|@ words 05DCEE 1D7C 0002 0028 1D7C 0000 0029 2CBC 0005 DBCE 4E75
|@ words 05DD02 1D7C 0002 0028 1D7C 0000 0029 2CBC 0005 DBF2 4E75
|@ words 05DD16 1D7C 0008 0028 1D7C 0000 0029 2CBC 0005 DB86 4E75
|@ words 05DD2A 1D7C 0008 0028 1D7C 0000 0029 2CBC 0005 DBAA 4E75
|@ words 05DD3E 1D7C 0008 0028 1D7C 0000 0029 2CBC 0005 DBCE 4E75
|@ words 05DD52 1D7C 0008 0028 1D7C 0000 0029 2CBC 0005 DBF2 4E75
|@ words 05DD66 1D7C 0001 0028 1D7C 0000 0029 2CBC 0005 DC16 4E75
|@ words 05DD7A 1D7C 0001 0028 1D7C 0000 0029 2CBC 0005 DC2E 4E75
|@ words 05DD8E 1D7C 0001 0028 1D7C 0000 0029 2CBC 0005 DC46 4E75
|@ words 05DDA2 1D7C 0001 0028 1D7C 0000 0029 2CBC 0005 DC5E 4E75
|@ words 05DDB6 1D7C 0002 0028 1D7C 0000 0029 2CBC 0005 DC16 4E75
|@ words 05DDCA 1D7C 0002 0028 1D7C 0000 0029 2CBC 0005 DC2E 4E75
|@ words 05DDDE 1D7C 0002 0028 1D7C 0000 0029 2CBC 0005 DC46 4E75
|@ words 05DDF2 1D7C 0002 0028 1D7C 0000 0029 2CBC 0005 DC5E 4E75
|@ words 05DE06 1D7C 0008 0028 1D7C 0000 0029 2CBC 0005 DC16 4E75
|@ words 05DE1A 1D7C 0008 0028 1D7C 0000 0029 2CBC 0005 DC2E 4E75
|@ words 05DE2E 1D7C 0008 0028 1D7C 0000 0029 2CBC 0005 DC46 4E75
|@ words 05DE42 1D7C 0008 0028 1D7C 0000 0029 2CBC 0005 DC5E 4E75
|@ cycles 05DC76 16
|@ cycles 05DC7C 16
|@ cycles 05DC82 20
|@ cycles 05DC88 16
|@ cycles 05DC8A 16
|@ cycles 05DC90 16
|@ cycles 05DC96 20
|@ cycles 05DC9C 16
|@ cycles 05DC9E 16
|@ cycles 05DCA4 16
|@ cycles 05DCAA 20
|@ cycles 05DCB0 16
|@ cycles 05DCB2 16
|@ cycles 05DCB8 16
|@ cycles 05DCBE 20
|@ cycles 05DCC4 16
|@ cycles 05DCC6 16
|@ cycles 05DCCC 16
|@ cycles 05DCD2 20
|@ cycles 05DCD8 16
|@ cycles 05DCDA 16
|@ cycles 05DCE0 16
|@ cycles 05DCE6 20
|@ cycles 05DCEC 16
|@ cycles 05DCEE 16
|@ cycles 05DCF4 16
|@ cycles 05DCFA 20
|@ cycles 05DD00 16
|@ cycles 05DD02 16
|@ cycles 05DD08 16
|@ cycles 05DD0E 20
|@ cycles 05DD14 16
|@ cycles 05DD16 16
|@ cycles 05DD1C 16
|@ cycles 05DD22 20
|@ cycles 05DD28 16
|@ cycles 05DD2A 16
|@ cycles 05DD30 16
|@ cycles 05DD36 20
|@ cycles 05DD3C 16
|@ cycles 05DD3E 16
|@ cycles 05DD44 16
|@ cycles 05DD4A 20
|@ cycles 05DD50 16
|@ cycles 05DD52 16
|@ cycles 05DD58 16
|@ cycles 05DD5E 20
|@ cycles 05DD64 16
|@ cycles 05DD66 16
|@ cycles 05DD6C 16
|@ cycles 05DD72 20
|@ cycles 05DD78 16
|@ cycles 05DD7A 16
|@ cycles 05DD80 16
|@ cycles 05DD86 20
|@ cycles 05DD8C 16
|@ cycles 05DD8E 16
|@ cycles 05DD94 16
|@ cycles 05DD9A 20
|@ cycles 05DDA0 16
|@ cycles 05DDA2 16
|@ cycles 05DDA8 16
|@ cycles 05DDAE 20
|@ cycles 05DDB4 16
|@ cycles 05DDB6 16
|@ cycles 05DDBC 16
|@ cycles 05DDC2 20
|@ cycles 05DDC8 16
|@ cycles 05DDCA 16
|@ cycles 05DDD0 16
|@ cycles 05DDD6 20
|@ cycles 05DDDC 16
|@ cycles 05DDDE 16
|@ cycles 05DDE4 16
|@ cycles 05DDEA 20
|@ cycles 05DDF0 16
|@ cycles 05DDF2 16
|@ cycles 05DDF8 16
|@ cycles 05DDFE 20
|@ cycles 05DE04 16
|@ cycles 05DE06 16
|@ cycles 05DE0C 16
|@ cycles 05DE12 20
|@ cycles 05DE18 16
|@ cycles 05DE1A 16
|@ cycles 05DE20 16
|@ cycles 05DE26 20
|@ cycles 05DE2C 16
|@ cycles 05DE2E 16
|@ cycles 05DE34 16
|@ cycles 05DE3A 20
|@ cycles 05DE40 16
|@ cycles 05DE42 16
|@ cycles 05DE48 16
|@ cycles 05DE4E 20
|@ cycles 05DE54 16

| The high bytes of the byte immediate and bit number words, which the processor never reads.
|@ chosen 05DC78 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DC7E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DC8C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DC92 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DCA0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DCA6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DCB4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DCBA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DCC8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DCCE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DCDC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DCE2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DCF0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DCF6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DD04 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DD0A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DD18 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DD1E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DD2C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DD32 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DD40 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DD46 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DD54 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DD5A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DD68 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DD6E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DD7C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DD82 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DD90 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DD96 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DDA4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DDAA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DDB8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DDBE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DDCC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DDD2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DDE0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DDE6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DDF4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DDFA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DE08 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DE0E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DE1C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DE22 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DE30 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DE36 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DE44 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05DE4A 1 ignored : the unused high byte of the byte immediate word
