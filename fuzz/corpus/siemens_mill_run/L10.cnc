; L10: a half circle through its middle point, called by Example.cnc
G00 Z5
G00 X20 Y40
G01 Z-1 F200
CIP X40 Y40 I1=30 J1=50
G01 Z5
M17
