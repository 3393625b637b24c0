; Trunovo example for the Siemens 802D Mill (billet 100 x 80 x 20)
; Drilling cycles and hole patterns. CYCLE81 drills one hole where the
; tool stands. MCALL stores a drilling cycle, which then drills after
; every positioning block and at every hole of HOLES1 (a row) and
; HOLES2 (a circle), until MCALL alone switches it off.
; CYCLE8x(retract plane, reference plane, safety distance,
;         final depth, or depth below the reference plane, ...)
N10 G17 G90 G40 G94
N20 T1 D1 M06
N30 S1500 M03 M08
N40 G00 X15 Y15 Z10
N50 F100
N60 CYCLE81(10,0,2,-5)
N70 MCALL CYCLE81(10,0,2,,6)
N80 G00 X85 Y15
N90 G00 X85 Y65
N100 HOLES1(15,65,0,0,15,4)
N110 MCALL CYCLE83(10,0,2,-12,,-3,,3)
N120 HOLES2(50,35,15,45,90,4)
N130 MCALL
N140 G00 Z20 M09
N150 M05
N160 M30
