| The handlers of two window moves whose other code is the stationary attack body's (placed with
| it), and the end handler they share: what these handlers rely on of those bytes.

|@ decode 0377C2 "BSR.W $036736"
|@ cycles 0377C2 18
|@ cycles 0377DC 16
|@ decode 0377E2 "BNE.W $0377F0"
|@ cycles 0377E2 10 t
|@ cycles 0377E2 12 n
|@ cycles 0377E6 16
|@ decode 0377EC "BEQ.W $037814"
|@ cycles 0377EC 10 t
|@ cycles 0377EC 12 n
|@ decode 0377F0 "JSR $448A8.L"
|@ cycles 0377F0 20
|@ decode 0377E8 "ORI.B #$7E,D4"
|@ inside 0377E8 0377E6
|@ cycles 0377E8 8
|@ decode 037800 "JMP $448C2.L"
|@ cycles 037800 12
|@ cycles 037814 18
|@ cycles 03786C 18
|@ cycles 03789A 16
|@ cycles 0378A0 10 t
|@ cycles 0378A0 12 n
|@ cycles 0378A4 16
|@ cycles 0378AA 10 t
|@ cycles 0378AA 12 n
|@ decode 0378E0 "MOVE.L #$378E6,(A4)"
|@ cycles 0378E0 20
|@ cycles 0378AE 16
|@ cycles 0378B4 10 t
|@ cycles 0378B4 12 n
|@ cycles 0378B8 16
|@ cycles 0378BE 10 t
|@ cycles 0378BE 12 n
|@ cycles 0378C2 20
|@ cycles 0378E6 18
|@ decode 037A06 "CLR.L $3C(A4)"
|@ cycles 037A06 24
|@ cycles 037A0A 24
|@ cycles 037A0E 24
|@ cycles 037A12 24
|@ decode 037A16 "MOVE.L #$37A1C,(A4)"
|@ cycles 037A16 20
|@ decode 037A1C "BTST #7,$7E(A4)"
|@ cycles 037A1C 16
|@ cycles 037A22 10 t
|@ cycles 037A22 12 n
|@ decode 037A26 "JSR $EA14.L"
|@ cycles 037A26 20
|@ path 0377DC n t to exit = 72 5
|@ path 0377DC t to exit = 46 3
|@ path 03789A t t to exit = 72 5
|@ path 03789A n t to exit = 92 6
|@ path 037A06 t to 0366B0 = 142 7
|@ path 037A1C n to exit = 48 3
