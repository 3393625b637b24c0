A[G]
B
C
D
